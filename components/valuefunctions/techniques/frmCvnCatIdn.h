// The category identification page (technique 3): the attribute's score range cut into seven categories
// on an order-of-magnitude sequence anchored at the maximum or the minimum (the sequence orientation).
// The categorization chart shows which category each score falls into; the user orders the categories'
// values by dragging their arrow markers on a vertical value scale; the value chart shows the function
// through the category points.
#pragma once

#include "CvnTechniquePage.h"

namespace platform {
class Frame;
class OptionButton;
class TabStrip;
} // namespace platform

namespace curvana {

class frmCvnCatIdn : public CvnTechniquePage {
    Q_OBJECT
public:
    explicit frmCvnCatIdn(std::shared_ptr<CvnMainData> data);

    platform::OptionButton& optMinToMax() { return *optMinToMax_; }
    platform::OptionButton& optMaxToMin() { return *optMaxToMin_; }
    platform::TabStrip& tsCurves() { return *tsCurves_; }
    platform::PictureBox& picCatChart() { return *picCatChart_; }
    platform::PictureBox& picRatingChart() { return *ratingChart(); }

    // The value scale of att with its markers and their category numbers.
    void PlaceCatPoints(platform::Canvas& pic, int att);
    // The category numbers beside the markers where they now stand.
    void ShowCatPointNumbers(platform::Canvas& pic, int att);
    // The categorization chart of att: its category scale and the curve of each score's category.
    void DrawCatChart(platform::Canvas& pic, int att);
    // Marker `index` dragged to the tip height `pos`.
    void SetCatPointValue(int index, double pos);
    // The set-up of att after its orientation changed: points, charts, value scale, risk attitude.
    void RefreshCatIdn(int att);

protected:
    void onLoad() override;
    void ShowAttValueFunction(int att) override;
    void cmdLinear_Click() override;
    void cmdRestore_Click() override;
    void placeMarkers(int att) override;
    void movePoint(int index, double pos) override;
    void showPointLabels(int) override {}
    void beforeJudgedRelease() override;

private:
    void orientation_MouseUp(int flag, int button);
    void showOrientation();
    // The set-up of att; with showOptions the orientation options follow its anchor.
    void setUp(int att, bool showOptions);
    void tsCurves_Click();
    void printCatNumbers(platform::Canvas& pic, int att);

    platform::Frame* frameOrientation_;
    platform::OptionButton* optMinToMax_;
    platform::OptionButton* optMaxToMin_;
    platform::TabStrip* tsCurves_;
    platform::PictureBox* picCatChart_;
    platform::Frame* frameOrdVal_;
};

} // namespace curvana
