#pragma once

#include "forms.h"

namespace screens {

// The rules, opened from the game screen and leading back to it.
class Como_Jogar : public Form
{
    Q_OBJECT
public:
    explicit Como_Jogar(Forms &forms);
};

} // namespace screens
