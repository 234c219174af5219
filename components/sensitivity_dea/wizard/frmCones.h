// The weight-cone form (form 1): every weight-ratio interval of the document's region as a cone in a
// square chart, one chart per attribute group on two tabs. A press selects a cone, its two edge handles
// narrow it by the layer's drag, and each drop on a handle re-evaluates every alternative, charting the
// new efficiencies beside the document's. Close exports the region and its efficiencies.
#pragma once

#include "RegionForm.h"

#include <ConeModel.h>
#include <DeaEngine.h>

#include <platform/controls/Toolbar.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class CommandButton;
class Frame;
class ImageBox;
class Label;
class Line;
class PictureBox;
class TabStrip;
} // namespace platform

namespace snddea {

class frmCones : public RegionForm {
public:
    frmCones(std::shared_ptr<mdMain> data, std::shared_ptr<mdGraphs> charts);
    ~frmCones() override;

    std::array<platform::PictureBox*, 2> picVPR{}; // picVPRB, picVPRC
    std::array<std::array<platform::PictureBox*, 2>, 2> picHandle{}; // [group][0 lower, 1 upper]
    std::array<std::array<platform::Line*, 2>, 2> BorderL{};        // [group][0 lower, 1 upper]
    platform::ImageList imgListMarks;

    // The selected cone of each group (BSelPos, CSelPos) and the cones' end points.
    std::array<int, 2> SelPos{};
    std::array<std::vector<ConeEndPoints>, 2> ConeEnds;    // ConeEndsB, ConeEndsC
    std::array<std::vector<ConeEndPoints>, 2> CurConeEnds; // CurConeEndsB, CurConeEndsC
    std::vector<QPoint> ConeVertices;                      // pixels; vertex 0 the drawing point (0.2, 0.2)

    // --- handlers ---
    void tsVPRs_Click() override;
    void picVPR_MouseDown(int group, double X, double Y);
    // The pointer over the chart while a handle is dragged, in the chart's scale.
    void picVPR_DragOver(int group, QWidget* Source, double X, double Y);
    void picHandle_DragDrop(int group);
    void cmdRestore_Click() override;
    void cmdCancel_Click() override;

    // --- cone drawing ---
    void InitConePanels();
    void DrawCones(int group);
    void FillCone(platform::PictureBox& pic);
    void FillChangedCone(platform::PictureBox& pic);
    void StoreConeVertex(platform::PictureBox& pic, int n);
    void ShowSelectedCone(int group, int sel, int ref);
    void SelectConeAt(int group, double X, double Y);
    void SetConeBound(int group, int handle, float v);
    void RepaintInitialCone(platform::PictureBox& pic, int group, int sel);

protected:
    void onLoad() override; // Form_Load

private:
    void buildControls();
    void fillPolygon(platform::PictureBox& pic, platform::OleColor color, platform::OleColor outline);
    // The chart's point in its scale for a position in twips relative to the chart.
    QPointF chartPoint(platform::PictureBox& pic, double xTwips, double yTwips) const;
    void setLineEnds(int group, int k, double x, double y);
};

} // namespace snddea
