// The weight-ratio sliders form (form 2): every weight ratio of both groups as a bar centred on one
// scale, with a slider (an arrow above and one below the bar) that fixes one ratio inside the interval.
// Each left release of a slider aggregates the alternatives' values at the sliders' weights into one
// benefit and one cost value, solves every alternative's two-input program and adds a run to the
// "Value-efficiency Scores" chart. Nothing of it goes back: Close hands the document's own results back.
#pragma once

#include "SndForm.h"

#include <DeaEngine.h>
#include <SliderScale.h>

#include <platform/controls/ControlArray.h>
#include <platform/drawing/PictureBox.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class CommandButton;
class Frame;
} // namespace platform

namespace snddea {

class frmSliders : public SndEngineForm {
public:
    frmSliders(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts);
    ~frmSliders() override;

    using MarkArray = platform::ControlArray<platform::PictureBox>;
    enum SliderMark { Top = 0, Bottom = 1 };

    platform::PictureBox* picTabs;
    platform::PictureBox* picRobstDist;
    std::array<platform::Frame*, 2> frameVPR{};           // frameVPRB, frameVPRC
    std::array<platform::PictureBox*, 2> picVPR{};         // picVPRB, picVPRC
    std::array<platform::PictureBox*, 2> picAttIndicator{}; // picAttIndicatorB, picAttIndicatorC
    // picBSliderTop, picBSliderBottom, picCSliderTop, picCSliderBottom: [group][mark]
    std::array<std::array<std::unique_ptr<MarkArray>, 2>, 2> picSlider;
    platform::Frame* Frame1;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdReset;
    platform::CommandButton* cmdViewLegend;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdClose;

    // The form's variables, per group (B, C).
    float SliderDownX = 0;
    std::array<double, 2> TwipsPerUnit{}; // BTwipsPerUnit, CTwipsPerUnit
    std::array<SliderScale, 2> Scale{};    // BUnit and BCenterX, CUnit and CCenterX
    std::array<std::vector<BarRect>, 2> BarRects;
    int RunCount = 0;

    // --- handlers ---
    void picSlider_MouseDown(int group, SliderMark which, int Index, int Button, double X);
    void picSlider_MouseMove(int group, SliderMark which, int Index, int Button, double X);
    void picSlider_MouseUp(int group, SliderMark which, int Index, int Button);
    void cmdClose_Click();
    void cmdCancel_Click();
    void cmdReset_Click();
    void cmdViewLegend_Click();
    void cmdHelp_Click();

    // --- procedures ---
    void BuildSliderPanels();
    void DrawSliderPanel(int group, float MaxRange);
    void EvaluateAllAlts();
    void ShowIntervalTip(int Index, int Group);
    void UpdateSliderRatio(int Index, int Group, float X);

    DeaEngine& engine() { return *engine_; }
    const std::vector<std::vector<double>>& RunScores() const { return engine_->RunScores; }

protected:
    void onLoad() override; // Form_Load

private:
    // EngineView
    void Progress(int evaluated) override;

    void buildControls();
    // The run loop: the aggregated pair at the sliders' weights, then every alternative's program.
    void runLoop();
    platform::PictureBox* slider(int group, SliderMark which, int index) const;

    std::unique_ptr<DeaEngine> engine_;
};

} // namespace snddea
