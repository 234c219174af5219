// The weight-ratio bars form (form 0): every weight ratio of both groups as a bar on one ratio scale, one
// picture per group on two tabs, with an arrow mark under each end. Dragging a mark inwards with the left
// button narrows the interval (and those of its rank); its release prepares the model again, evaluates
// every alternative and charts the new efficiencies beside the document's. Close exports the region and
// its efficiencies.
#pragma once

#include "RegionForm.h"

#include <DeaEngine.h>
#include <RatioBars.h>

#include <platform/controls/ControlArray.h>
#include <platform/controls/Toolbar.h>
#include <platform/drawing/PictureBox.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace snddea {

class frmBars : public RegionForm {
public:
    frmBars(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts);
    ~frmBars() override;

    using MarkArray = platform::ControlArray<platform::PictureBox>;
    enum MarkEnd { Lower = 0, Upper = 1 };

    std::array<platform::PictureBox*, 2> picVPR{}; // picVPRB, picVPRC
    // picMarkBL, picMarkBU, picMarkCL, picMarkCU: [group][end]
    std::array<std::array<std::unique_ptr<MarkArray>, 2>, 2> picMark;
    // picBScaleMarkL, picBScaleMarkU, picCScaleMarkL, picCScaleMarkU: [group][end]
    std::array<std::array<platform::PictureBox*, 2>, 2> picScaleMark{};
    std::array<platform::PictureBox*, 2> picAttIndicator{};
    platform::ImageList imgListMarks;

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
    void tsVPRs_Click() override;
    void cmdRestore_Click() override;
    void cmdCancel_Click() override;

    // --- procedures ---
    void DrawRatioBars();
    void RedrawRatioBars();
    void ShowScaleMarks(int Index, int Group);
    void ShowRatioPanel(int Index, int Group);
    void UpdateRatioFromMarks(int Index, int Group);


protected:
    void onLoad() override; // Form_Load

private:

    void buildControls();
    // The first drawing creates the mark elements 1 .. N - 1; every drawing places the marks.
    void drawGroup(int group, const RatioScale& scale, bool createMarks);
    void drawBothGroups(bool createMarks);
    platform::PictureBox* mark(int group, MarkEnd end, int index) const;
    void connectMark(int group, MarkEnd end, platform::PictureBox& element, int index);

};

} // namespace snddea
