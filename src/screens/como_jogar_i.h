#pragma once

#include "forms.h"

namespace screens {

// The rules, opened from the title screen and leading back to it.
class Como_Jogar_i : public Form
{
    Q_OBJECT
public:
    explicit Como_Jogar_i(Forms &forms);
};

} // namespace screens
