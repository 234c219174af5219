// A priority page until its own is built: its caption, one line saying so, and Cancel, which ends the
// wizard as the page's Cancel does. Nothing is exported.
#pragma once

#include "PlvPage.h"

namespace platform {
class CommandButton;
}

namespace prilvane {

class PlvPageStandIn : public PlvPage {
public:
    // model: "MAVT", "AHP" or "DEA".
    PlvPageStandIn(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts,
                   const QString& model);

    platform::CommandButton& cancelButton() { return *cancel_; }

private:
    platform::CommandButton* cancel_;
};

} // namespace prilvane
