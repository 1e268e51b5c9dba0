// The yardstick: a bare Qt Widgets window with one label and one button.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.resize(464, 399);
    auto *label = new QLabel(QStringLiteral("QUIBARNE"), &window);
    label->move(200, 20);
    auto *button = new QPushButton(QStringLiteral("Jogar"), &window);
    button->setGeometry(48, 288, 89, 49);
    window.show();
    return app.exec();
}
