// The dialog about the alternative whose name was clicked on an analysis form (form 3).
#pragma once

#include "SndForm.h"

namespace platform {
class CommandButton;
class Label;
}

namespace sendora {

class frmASA final : public SndForm {
public:
    explicit frmASA(std::shared_ptr<SndMainData> data);

    platform::Label* labASAAltName = nullptr;
    platform::Label* labASAAltDescrip = nullptr;
    platform::CommandButton* cmdASAOK = nullptr;

protected:
    void onLoad() override;

private:
    void cmdASAOK_Click() { raiseUnloadSendora(); }
};

} // namespace sendora
