// The score-effect analysis (form 2): the selected alternative's scores as bars between each
// attribute's minimum and maximum; on the release of a drag the alternative's values follow its scores
// through the value functions and its overall value is recomputed as the weighted sum.
#pragma once

#include "SndForm.h"

#include <memory>
#include <vector>

namespace common {
class ScoreEffectPanels;
}
namespace platform {
class CommandButton;
}

namespace sendora {

class frmSEA final : public SndForm {
public:
    explicit frmSEA(std::shared_ptr<SndMainData> data);
    ~frmSEA() override;

    common::ScoreEffectPanels& panels() const { return *panels_; }
    platform::CommandButton* cmdSEAClose = nullptr;
    platform::CommandButton* cmdSEAPrint = nullptr;
    platform::CommandButton* cmdSEACancel = nullptr;
    platform::CommandButton* cmdSEAResume = nullptr;
    platform::CommandButton* cmdSEAHelp = nullptr;

protected:
    void onLoad() override;

private:
    void UpdatePerformanceBars();
    void PrintCharts();
    void labAltName_Click(int Index);
    void labAttName_Click(int Index);
    // The panels keep the selection; the dialogs read it from the wizard's data.
    void shareSelection();

    common::ScoreEffectPanels* panels_;
    std::vector<double> AttWeights;
};

} // namespace sendora
