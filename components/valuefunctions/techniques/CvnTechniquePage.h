// The frame every technique page shares: the attribute list, the sample-size list, the current score and
// value, the risk-attitude display, Linear, Restore, Specification, Print and the wizard's buttons, the
// value-function chart and the draggable sample-point markers.
//
// A page works on one attribute at a time (run.CurAttID) and on the working data only. The markers stand
// for the sample points by their centres; their boxes are kept in chart units of the marker chart (the
// value chart for the page that drags vertically, the rating picture below it otherwise), and the widgets
// are placed from those numbers. Mouse positions reach the marker handlers in the marker's own twips.
//
// What a page varies: its caption and number, its sample sizes, the chart procedure that draws the marker
// chart and places the markers, the move procedure, the point labels, the drag direction, and any of the
// list clicks, the set-up of an attribute, Linear, Restore and the release.
#pragma once

#include <CvnPage.h>
#include <MarkerImages.h>
#include <PointMoves.h>
#include <TechniqueRules.h>

#include <platform/controls/ControlArray.h>
#include <platform/controls/Toolbar.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>

#include <QPoint>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <array>
#include <vector>

namespace platform {
class Canvas;
class ComboBox;
class CommandButton;
class Frame;
class Label;
} // namespace platform

namespace curvana {

// Fills the polygon through points 1 to pointNum of `points` (pixels of the picture's drawing area; element
// 0 is not used) in fillColor under the winding rule. The picture's scale, fill and text colour are the
// same afterwards.
void DrawFilledPolygon(platform::Canvas& pic, int pointNum, const std::vector<QPoint>& points,
                       platform::OleColor fillColor);

// The width and height of a canvas's drawing area in twips.
double canvasWidthTwips(const platform::Canvas& pic);
double canvasHeightTwips(const platform::Canvas& pic);

// Where the pages with a rating picture below their value chart have the two, in twips.
inline const QRectF RatingPageChart{240, 240, 5895, 3180};
inline const QRectF RatingPicture{240, 3540, 5895, 1935};

class CvnTechniquePage : public CvnPage {
    Q_OBJECT
public:
    static constexpr int MarkerCount = MaxSmpIndex + 1; // markers a page can have

    // What a page's design fixes; positions and sizes in twips.
    struct Design {
        std::int16_t technique = 0;
        QString caption;
        // The sample-size list's entries; none: the page has no such list.
        std::vector<int> sampleSizes{5, 7, 9, 11};
        // Markers move up and down; otherwise sideways.
        bool vertical = true;
        QSize markerPixels{8, 8};
        MarkerShape markerShape = MarkerShape::Knob;
        int markerCount = MaxSmpIndex + 1;
        // The attribute list resets the markers from this one on (the rating pages keep marker 0's image).
        int firstListMarker = 0;
        // The caption beside the second point label; empty: the page shows no point labels.
        QString pointCaption = QStringLiteral("Current value:");
        // The value chart, and the rating picture that holds the markers (none: they stand on the chart).
        QRectF vfChart{240, 240, 5895, 5235};
        QRectF ratingChart{};
        // The lower edge of the content, above the wizard's buttons.
        double contentBottom = 5475;
    };

    // The controls, for tests and screenshots.
    platform::ComboBox& cmbAttributes() { return *cmbAttributes_; }
    platform::ComboBox& cmbSmpSize() { return *cmbSmpSize_; }
    platform::Label& lblCurScore() { return *lblCurScore_; }
    platform::Label& lblCurValue() { return *lblCurValue_; }
    platform::Label& lblRiskAttitude(int index) { return *lblRiskAttitude_.at(index); }
    platform::PictureBox& picVFChart() { return *picVFChart_; }
    platform::PictureBox& picScorePoint(int index) { return *picScorePoint_[index]; }
    platform::CommandButton& cmdLinear() { return *cmdLinear_; }
    platform::CommandButton& cmdRestore() { return *cmdRestore_; }
    platform::CommandButton& cmdS() { return *cmdS_; }
    platform::CommandButton& cmdCUFPrint() { return *cmdCUFPrint_; }
    platform::CommandButton& cmdHelp() { return *cmdHelp_; }
    platform::CommandButton& cmdCancel() { return *cmdCancel_; }
    platform::CommandButton& cmdBack() { return *cmdBack_; }
    platform::CommandButton& cmdNext() { return *cmdNext_; }
    platform::CommandButton& cmdFinish() { return *cmdFinish_; }

    // Marker i's box in chart units and the image of imgListMark it shows (1 at rest, 2 pressed last).
    const MarkerBox& marker(int index) const { return markers_.at(index); }
    int markerImage(int index) const { return markerImage_.at(index); }
    double DragFactor() const { return DragFactor_; }
    int BusyState() const { return BusyState_; }
    int PrevSmpSize() const { return PrevSmpSize_; }

    // The markers' mouse handlers: X and Y in the marker's own twips.
    virtual void picScorePoint_MouseDown(int index, int button, int shift, double x, double y);
    virtual void picScorePoint_MouseMove(int index, int button, int shift, double x, double y);
    virtual void picScorePoint_MouseUp(int index, int button, int shift, double x, double y);

protected:
    CvnTechniquePage(std::shared_ptr<CvnMainData> data, const Design& design);

    // The page's chart procedure: draws the marker chart of att and places markers 0 to SmpSize - 1.
    virtual void placeMarkers(int att) = 0;
    // The page's move procedure: marker `index` proposed at centre `pos` (chart units).
    virtual void movePoint(int index, double pos) = 0;
    // The labels of a pressed or released point.
    virtual void showPointLabels(int index) { ShowScorePointLabels(index); }
    // Runs when the sample size changes, before the points are rebuilt for the new size.
    virtual void beforePreparePoints(int) {}
    // Runs at a release that counts as a judgement, before the frame's own steps.
    virtual void beforeJudgedRelease() {}

    void onLoad() override;
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;
    void onUnload(bool& cancel) override;
    virtual void cmbAttributes_Click();
    virtual void cmbSmpSize_Click();
    virtual void ShowAttValueFunction(int att);
    virtual void cmdLinear_Click();
    virtual void cmdRestore_Click();

    // Frame procedures the pages share.
    void ShowScorePointLabels(int index);
    void ShowRiskAttitude(int att);
    // Refills the attribute list with its marks, the list's click held off meanwhile.
    void refillAttributes();
    // Points of att rebuilt for newSize; a function without points gets linear ones.
    void preparePoints(int att, int newSize, int oldSize);

    // The picture the markers stand in, and the rating picture of the sideways pages (null otherwise).
    platform::PictureBox& markerChart();
    platform::PictureBox* ratingChart() { return picRatingChart_; }
    // A chart drawing begins: persistent drawing, marker 0 hidden, the picture cleared, thin solid lines,
    // the user scale (x1, y1)-(x2, y2). It ends with refreshChart, which shows it.
    void beginChart(platform::Canvas& pic, double x1, double y1, double x2, double y2);
    static void refreshChart(platform::Canvas& pic);
    // The received function of att again, unjudged: type, technique and size, and when it has points its
    // elements 0 .. copied - 1; markers 1 .. hideBelow - 1 hidden first; then the set-up.
    void restoreReceived(int att, int hideBelow, int copied);
    // A marker's width and height on `pic`, in its current scale.
    QSizeF markerSizeOn(const platform::Canvas& pic) const;
    // Marker i's box, measured on `pic` in its current scale, with its upper-left corner at (left, top);
    // the widget follows when `pic` is the marker chart.
    void placeMarker(platform::Canvas& pic, int index, double left, double top);
    // Marker i moved to a new Left or Top (chart units), its size kept.
    void moveMarkerLeft(int index, double left);
    void moveMarkerTop(int index, double top);
    void showMarker(int index, const QString& toolTip);
    void hideMarker(int index);
    void setMarkerImage(int index, int image);
    void setDragFactor(double factor) { DragFactor_ = factor; }

    int smpSize(int att) const;
    int currentAttribute() const { return data().run.CurAttID; }
    bool hasAttribute(int att) const;
    const Design& design() const { return design_; }

private:
    void cmdBack_Click();
    void resetMarkers(int from);
    void placeWidget(int index);

    Design design_;
    int BusyState_ = 0;
    double DragFactor_ = 1;
    double DragStartY_ = 0;
    double DragStartTop_ = 0;
    double DragStartX_ = 0;
    double DragStartLeft_ = 0;
    int PrevSmpSize_ = 0;

    QWidget* picPanel_;
    platform::ComboBox* cmbAttributes_;
    platform::ComboBox* cmbSmpSize_;
    platform::Label* lblCurScore_;
    platform::Label* lblCurValue_;
    std::array<platform::Label*, 3> lblRiskAttitude_{};
    platform::PictureBox* picVFChart_;
    platform::PictureBox* picRatingChart_ = nullptr;
    platform::ControlArray<platform::PictureBox> picScorePoint_;
    platform::ImageList imgListMark_;
    std::array<MarkerBox, MarkerCount> markers_{};
    std::array<int, MarkerCount> markerImage_{};
    platform::CommandButton* cmdLinear_;
    platform::CommandButton* cmdRestore_;
    platform::CommandButton* cmdS_;
    platform::CommandButton* cmdCUFPrint_;
    platform::CommandButton* cmdHelp_;
    platform::CommandButton* cmdCancel_;
    platform::CommandButton* cmdBack_;
    platform::CommandButton* cmdNext_;
    platform::CommandButton* cmdFinish_;
};

} // namespace curvana
