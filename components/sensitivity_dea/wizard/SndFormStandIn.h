// An analysis form until its own is built: the wizard's caption, one line saying so, and Cancel (the
// close box too), which asks to close the form as the form's Cancel does. Nothing is exported.
#pragma once

#include "SndForm.h"

namespace platform {
class CommandButton;
}

namespace snddea {

class SndFormStandIn : public SndForm {
public:
    SndFormStandIn(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts, std::int16_t FormID);

    platform::CommandButton& cancelButton() { return *cancel_; }

private:
    platform::CommandButton* cancel_;
};

} // namespace snddea
