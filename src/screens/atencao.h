#pragma once

#include "forms.h"

namespace screens {

// The warning that no spin has been made yet.
class atencao : public Form
{
    Q_OBJECT
public:
    explicit atencao(Forms &forms);
};

} // namespace screens
