// The ranges step of the settings window (its panel 0): attribute by attribute, the range of scores over
// which the value function is defined. The range can only be widened beyond the scores the document
// holds, by dragging the two end markers on the range chart or by typing the ends.
//
// Chart: x from -6 to 106 across the picture, the scores mapped by ScopeChartScale onto 0..100; the band,
// the bar (the stored range pink, the widening cyan) and the two markers centred on the range's ends.
#pragma once

#include <ScopeChartScale.h>
#include <mdCvnMain.h>

#include <QWidget>

#include <array>
#include <initializer_list>

namespace platform {
class ComboBox;
class PictureBox;
class TextBox;
} // namespace platform

namespace curvana {

class CvnRangesStep : public QWidget {
    Q_OBJECT
public:
    CvnRangesStep(CvnMainData& data, QWidget* parent);

    platform::ComboBox& cmbSelAtt() { return *cmbSelAtt_; }
    platform::TextBox& txtMinScore() { return *txtMinScore_; }
    platform::TextBox& txtMaxScore() { return *txtMaxScore_; }
    platform::PictureBox& picScopeChart() { return *picScopeChart_; }
    platform::PictureBox& picEndPoint(int index) { return *picEndPoint_.at(index); }
    // The scale of the chart as last drawn in full; its topScore() is ChartTopScore.
    const ScopeChartScale& chartScale() const { return scale_; }
    double DragFactor() const { return DragFactor_; }
    // Where marker `index`'s centre stands, in chart units.
    double markerCentre(int index) const;

    // While set, choosing an attribute draws nothing (the window is loading).
    void setLoading(bool on) { loading_ = on; }
    // Fills the attribute list with the attribute names.
    void fillAttributes();
    // The check Next runs on the current attribute before the step is left: false (after telling the
    // user) when a box holds no number or a range narrower than the stored one; the boxes' ends are taken.
    bool checkOnNext();

    // The markers' mouse handlers (X in the marker's own twips); public so tests can drag to exact places.
    void picEndPoint_MouseDown(int index, int button, int shift, double x, double y);
    void picEndPoint_MouseMove(int index, int button, int shift, double x, double y);
    void picEndPoint_MouseUp(int index, int button, int shift, double x, double y);

private:
    void cmbSelAtt_Click();
    void DrawScopeChart(int att, const Variant& low, const Variant& high);
    void DrawChangedScopeChart(int att, const Variant& low, const Variant& high);
    void drawChart(const Variant& low, const Variant& high, bool changed);
    void RedrawScopeBar(double leftPos, double rightPos);
    void drawBar(double xL, double xH, double storedL, double storedH, bool cyanUnder, bool cyanSides);
    void placeMarker(int index, double left);

    // Text boxes: index 0 the minimum, 1 the maximum.
    platform::TextBox& box(int index) { return index == 0 ? *txtMinScore_ : *txtMaxScore_; }
    void box_KeyUp(int index, int keyCode);
    void box_LostFocus(int index);
    // The check of one box: false after the message and the box's reset (text that starts with no number
    // is refused, as a range narrower than the stored one is).
    // With `focusLeaving` (the box is losing the focus) the caller gives it back later.
    bool acceptTyped(int index, bool focusLeaving = false);
    // What a refused box is told: that its text is no number, else the stored end its number passed.
    QString refusalText(int index);
    // The message, then the box back at the working end.
    void refuse(int index);
    // The box's text selected, with the focus, for the user to type again.
    void selectForRetyping(int index);
    // Takes the numbers of the boxes `indexes` (checked before) as the working ends.
    void takeTyped(std::initializer_list<int> indexes);

    double storedMinimum() const;
    double storedMaximum() const;
    Variant stored(int index) const;
    // The current attribute's working end (index 0 the minimum).
    Variant working(int index) const;

    CvnMainData& data_;
    platform::ComboBox* cmbSelAtt_;
    platform::TextBox* txtMinScore_;
    platform::TextBox* txtMaxScore_;
    platform::PictureBox* picScopeChart_;
    std::array<platform::PictureBox*, 2> picEndPoint_;
    std::array<double, 2> markerLeft_{}; // chart units, kept exactly (the widget stands on whole pixels)
    double markerWidth_ = 0;              // chart units

    bool loading_ = false;
    bool refusing_ = false;
    ScopeChartScale scale_{0, 1};
    double DragFactor_ = 1;
    float DragStartX_ = 0;
};

} // namespace curvana
