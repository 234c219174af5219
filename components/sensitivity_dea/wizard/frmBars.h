// The weight-ratio bars form (form 0): every weight ratio of both groups as a bar on one ratio scale, one
// picture per group on two tabs, with an arrow mark under each end. Dragging a mark inwards with the left
// button narrows the interval (and those of its rank); its release prepares the model again, evaluates
// every alternative and charts the new efficiencies beside the document's. Close exports the region and
// its efficiencies.
#pragma once

#include "SndForm.h"

#include <DeaEngine.h>
#include <RatioBars.h>

#include <platform/controls/ControlArray.h>
#include <platform/controls/Toolbar.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class CommandButton;
class Frame;
class ImageBox;
class Label;
class TabStrip;
} // namespace platform

namespace snddea {

class frmBars : public SndForm, private EngineView {
public:
    frmBars(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts);
    ~frmBars() override;

    using MarkArray = platform::ControlArray<platform::PictureBox>;
    enum MarkEnd { Lower = 0, Upper = 1 };

    platform::TabStrip* tsVPRs;
    platform::PictureBox* picTabs;
    std::array<platform::Frame*, 2> frameVPR{};   // frameVPRB, frameVPRC
    std::array<platform::PictureBox*, 2> picVPR{}; // picVPRB, picVPRC
    // picMarkBL, picMarkBU, picMarkCL, picMarkCU: [group][end]
    std::array<std::array<std::unique_ptr<MarkArray>, 2>, 2> picMark;
    // picBScaleMarkL, picBScaleMarkU, picCScaleMarkL, picCScaleMarkU: [group][end]
    std::array<std::array<platform::PictureBox*, 2>, 2> picScaleMark{};
    std::array<platform::PictureBox*, 2> picAttIndicator{};
    std::array<platform::Label*, 2> lblChartTarAtt{};
    std::array<platform::Label*, 2> lblChartRefAtt{};
    std::array<platform::ImageBox*, 2> imgTargetAtt{};
    std::array<platform::ImageBox*, 2> imgRefAtt{};
    platform::Frame* frameWR;
    platform::Label* lblWRLower;
    platform::Label* lblWRUpper;
    platform::PictureBox* picEnvelopmentChart;
    platform::ImageList imgListMarks;
    platform::CommandButton* cmdReEval;
    platform::CommandButton* cmdRestore;
    platform::CommandButton* cmdEnvelopChart;
    platform::CommandButton* cmdSimploSettings;
    platform::CommandButton* cmdClose;
    platform::CommandButton* cmdCancel;
    platform::CommandButton* cmdHelp;

    // The form's variables, per group (B, C).
    float MarkDownX = 0;
    std::array<double, 2> TwipsPerUnit{}; // BTwipsPerUnit, CTwipsPerUnit
    // BUnit and BRefX, CUnit and CRefX
    std::array<RatioScale, 2> Scale{RatioScale::ofRange(1, 1), RatioScale::ofRange(1, 1)};
    std::array<std::vector<BarRect>, 2> BarRects;  // BBarRects, CBarRects: as drawn
    std::array<std::vector<BarRect>, 2> MarkRects; // BMarkRects, CMarkRects: between the marks

    // --- handlers ---
    void picMark_MouseDown(int group, MarkEnd end, int Index, int Button, double X);
    void picMark_MouseMove(int group, MarkEnd end, int Index, int Button, double X);
    void picMark_MouseUp(int group, MarkEnd end, int Index, int Button);
    void picMark_LostFocus(int group, MarkEnd end, int Index);
    void tsVPRs_Click();
    void cmdReEval_Click();
    void cmdRestore_Click();
    void cmdEnvelopChart_Click();
    void cmdSimploSettings_Click();
    void cmdClose_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

    // --- procedures ---
    void DrawRatioBars();
    void RedrawRatioBars();
    void ShowScaleMarks(int Index, int Group);
    void ShowRatioPanel(int Index, int Group);
    void UpdateRatioFromMarks(int Index, int Group);

    DeaEngine& engine() { return *engine_; }

protected:
    void onLoad() override; // Form_Load

private:
    // EngineView
    void SendMasseges(const QString& Msg) override;
    void BeginBusy() override;
    void EndBusy() override;
    void Progress(int evaluated) override;

    void buildControls();
    // The first drawing creates the mark elements 1 .. N - 1; every drawing places the marks.
    void drawGroup(int group, const RatioScale& scale, bool createMarks);
    platform::PictureBox* mark(int group, MarkEnd end, int index) const;
    void connectMark(int group, MarkEnd end, platform::PictureBox& element, int index);

    std::unique_ptr<DeaEngine> engine_;
    std::optional<platform::Hourglass> busy_;
    int busyDepth_ = 0;
};

} // namespace snddea
