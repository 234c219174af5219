// The dialog about the attribute whose name was clicked on an analysis form (form 4).
#pragma once

#include "SndForm.h"

namespace platform {
class CommandButton;
class Label;
}

namespace sendora {

class frmASC final : public SndForm {
public:
    explicit frmASC(std::shared_ptr<SndMainData> data);

    platform::Label* labASCCritName = nullptr;
    platform::Label* labASCCritDefinition = nullptr;
    platform::Label* labASCCritProperty = nullptr;
    platform::CommandButton* cmdASCOK = nullptr;

protected:
    void onLoad() override;

private:
    void cmdASCOK_Click() { raiseUnloadSendora(); }
};

} // namespace sendora
