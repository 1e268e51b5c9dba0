/*
 * Opens the display before building the model and the windows that use it, shows the title screen
 * and runs the event loop.
 */
#include "application.h"
#include "forms.h"
#include "inicio.h"
#include "module1.h"

int main(int argc, char *argv[])
{
    const auto app = screens::openDisplay(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quibarne"));
    QApplication::setDesktopFileName(QStringLiteral("quibarne"));

    game::Module1 model;
    screens::Forms forms(model);
    forms.show<screens::Inicio>();
    return app->exec();
}
