// What the cone and bar forms share: a region of weight ratios shown per group on two tabs ("VPR on
// benefits", "VPR on costs"), each tab's frame naming the selected ratio's target and reference
// attribute; the ratio panel and the "Overall Efficiencies" chart beside them; and the row of seven
// buttons with the commands that work alike in both (Evaluate again, Envelopment Chart, Model Settings,
// Help, Close). Each form draws its own pictures into the frames and handles the rest.
#pragma once

#include "SndForm.h"

#include <DeaEngine.h>

#include <array>
#include <memory>

namespace platform {
class CommandButton;
class Frame;
class ImageBox;
class Label;
class PictureBox;
class TabStrip;
} // namespace platform

namespace snddea {

class RegionForm : public SndEngineForm {
public:
    RegionForm(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts, std::int16_t FormID);
    ~RegionForm() override;

    platform::TabStrip* tsVPRs;
    platform::PictureBox* picTabs;
    std::array<platform::Frame*, 2> frameVPR{}; // frameVPRB, frameVPRC
    std::array<platform::Label*, 2> lblChartRefAtt{};
    std::array<platform::Label*, 2> lblChartTarAtt{};
    std::array<platform::ImageBox*, 2> imgRefAtt{};
    std::array<platform::ImageBox*, 2> imgTargetAtt{};
    platform::Frame* frameWR;
    platform::Label* lblWRLower;
    platform::Label* lblWRUpper;
    platform::PictureBox* picEnvelopmentChart;
    platform::CommandButton* cmdRestore;
    platform::CommandButton* cmdEnvelopChart;
    platform::CommandButton* cmdReEval;
    platform::CommandButton* cmdSimploSettings;
    platform::CommandButton* cmdHelp;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdClose;

    virtual void tsVPRs_Click() = 0;
    virtual void cmdRestore_Click() = 0;
    virtual void cmdCancel_Click() = 0;
    // Evaluates every alternative on the tables of the last change (the region's own before any).
    void cmdReEval_Click();
    void cmdEnvelopChart_Click();
    void cmdSimploSettings_Click();
    void cmdHelp_Click();
    // Exports the region with its efficiencies and ranks, asks to be closed, releases the solver.
    void cmdClose_Click();

    DeaEngine& engine() { return *engine_; }

protected:
    // The engine on a new solver, unless one with a solver is there; the bar form's status texts say
    // "Value-Focused" under constant returns.
    void makeEngine(EngineOptions options = {});
    // The tab's target and reference captions (with the definitions as tips) for the ratio at `sel` of the
    // group against its reference at `ref`.
    void showRatioCaptions(int group, int sel, int ref);
    // The ratio panel: "Relative importance (weight ratio W<num>/W<den>)" of the group's positions, and
    // the bounds in "0.00" over 1.
    void showRatioPanel(int group, int numerator, int denominator);
    void showRatioBounds(double lower, double upper);

    std::unique_ptr<DeaEngine> engine_;

private:
    // EngineView: the comparison chart filled alternative by alternative.
    void Progress(int evaluated) override;
};

} // namespace snddea
