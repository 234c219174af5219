// The settings page until its steps are built: it prepares the working data as the settings page does
// when it loads and offers only Finish (the value functions as they stand) and Cancel.
#pragma once

#include "CvnPage.h"

namespace platform {
class CommandButton;
}

namespace curvana {

class CvnSettingsStandIn : public CvnPage {
    Q_OBJECT
public:
    explicit CvnSettingsStandIn(std::shared_ptr<CvnMainData> data);

    platform::CommandButton& finishButton() { return *finish_; }
    platform::CommandButton& cancelButton() { return *cancel_; }

protected:
    void onLoad() override;
    void onUnload(bool& cancel) override;

private:
    platform::CommandButton* finish_;
    platform::CommandButton* cancel_;
};

} // namespace curvana
