// The score-effect analysis (form 3): every alternative's value efficiency as a bar; the shown
// alternative's scores as bars between each attribute's minimum and maximum. On the release of a drag the
// alternative's values follow its scores through the value functions, the aggregated values are rebuilt
// and its one program is solved again; only its bar moves. Print puts both panels on paper. Nothing goes
// back to the document.
#pragma once

#include "SndForm.h"

#include <DeaEngine.h>


#include <memory>
#include <optional>

namespace common {
class ScoreEffectPanels;
}
namespace platform {
class CommandButton;
}

namespace snddea {

class frmDEASEA final : public SndEngineForm {
public:
    frmDEASEA(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts);
    ~frmDEASEA() override;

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
    // Loads the document's data with the alternative shown and builds both panels (load, Restore, a
    // click on another alternative's bar).
    void ReloadDecision(int shownAlt);
    void PrintCharts();

    // EngineView
    void Progress(int) override {}

    common::ScoreEffectPanels* panels_;
    std::unique_ptr<DeaEngine> engine_;
};

} // namespace snddea
