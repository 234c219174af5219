// The trade-offs page until its steps are built: it says so and offers only Back (to the method
// selection) and Cancel; it exports nothing.
#pragma once

#include "TlvPage.h"

namespace platform {
class CommandButton;
class Label;
} // namespace platform

namespace tolvane {

class frmTradeOffsA : public TlvPage {
    Q_OBJECT
public:
    explicit frmTradeOffsA(std::shared_ptr<TlvMainData> data);

    void cmdBack_Click();

    platform::Label* lblNotBuilt;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdBack;

protected:
    void onLoad() override;
};

} // namespace tolvane
