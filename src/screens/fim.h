#pragma once

#include "forms.h"

namespace screens {

// The credits, with the button that ends the program.
class Fim : public Form
{
    Q_OBJECT
public:
    explicit Fim(Forms &forms);
};

} // namespace screens
