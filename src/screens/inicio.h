#pragma once

#include "forms.h"

namespace screens {

// The title screen, the first window of the program.
class Inicio : public Form
{
    Q_OBJECT
public:
    explicit Inicio(Forms &forms);

private:
    void jogar();
};

} // namespace screens
