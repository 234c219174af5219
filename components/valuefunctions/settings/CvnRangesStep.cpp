/*
 * Lets the user widen an attribute's score range by dragging two chart markers or typing into two
 * boxes. Choosing an attribute sets run.CurAttID and redraws the chart, which renews scale_, the
 * marker positions and both box texts that the drag handlers build on. A drag stores its ends when
 * the button is released; typed ends pass acceptTyped and are stored on Enter, on loss of focus or
 * in checkOnNext. The received ends are the limits for both ways: the range may grow beyond them
 * but not shrink inside them. Each way also sets RangeChanged for InitVFunWorkData.
 */
#include "CvnRangesStep.h"

#include <PageLayout.h>

#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/KeyCodes.h>
#include <platform/drawing/OleColor.h>
#include <platform/drawing/PictureBox.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>
#include <decision/StripTrailingPoint.h>
#include <widgets/CheckPeriod.h>
#include <widgets/Draw3DFrame.h>

#include <QTimer>


namespace curvana {

namespace {

using platform::CanvasPoint;
using platform::LineForm;

// Pink fills the stored range on the bar, Cyan what an edit adds to it.
const platform::OleColor Pink = platform::RGB(255, 128, 255);
const platform::OleColor Cyan = platform::RGB(0, 255, 255);
const platform::OleColor White = platform::RGB(255, 255, 255);

// This one is in chart units, just below the bar's frame that ends at 50; the two sizes that
// follow are in twips.
constexpr double MarkerTop = 53;
constexpr double MarkerWidthTwips = 180;
constexpr double MarkerHeightTwips = 330;

// L(x): a limit as the messages name it, to two decimals without a trailing point.
QString limitText(double x) { return common::StripTrailingPoint(platform::Format(Variant(x), QStringLiteral("0.##"))); }

double number(const platform::TextBox& box) { return platform::Val(box.text()); }

// The number a box holds; none when its text does not start with one.
std::optional<double> typedNumber(const platform::TextBox& box) { return platform::leadingNumber(box.text()); }

// Whether a box's text starts with no number at all (Val reads it as 0), as against a number too large for
// a Double, which typedNumber refuses as well.
bool startsWithNoNumber(const platform::TextBox& box)
{
    return !typedNumber(box) && platform::tryVal(box.text()).has_value();
}

// The marker: a pointer up to the bar's end over a small grip.
void drawMarker(platform::PictureBox& marker)
{
    marker.setAutoRedraw(true);
    marker.setBackColor(platform::vbButtonFace);
    marker.cls();
    marker.scale(0, 0, 12, 22);
    const platform::OleColor blue = platform::RGB(0, 0, 160);
    // Row 0 starts and ends at x = 6 and row 7 reaches from 0.75 to 11.25. The tip thus sits in
    // the middle of the 12-unit width, the spot that markerCentre returns.
    for (int row = 0; row < 8; ++row) // a filled triangle, one line per row
        marker.line(CanvasPoint{6.0 - row * 0.75, 1.0 + row}, CanvasPoint{6.0 + row * 0.75, 1.0 + row}, blue);
    marker.line(CanvasPoint{4, 9}, CanvasPoint{8, 21}, blue, LineForm::FilledBox);
    marker.line(CanvasPoint{4, 9}, CanvasPoint{8, 21}, platform::RGB(0, 0, 0), LineForm::Box);
}

} // namespace

CvnRangesStep::CvnRangesStep(CvnMainData& data, QWidget* parent)
    : QWidget(parent), data_(data), cmbSelAtt_(new platform::ComboBox(platform::ComboBox::DropdownList, this)),
      txtMinScore_(new platform::TextBox), txtMaxScore_(new platform::TextBox),
      picScopeChart_(new platform::PictureBox(this))
{
    wrappedLabel(QStringLiteral("    Please appoint suitable scopes of performance scores associated with each "
                                "attribute."),
                 this, 240, 180, 8700, 300);
    wrappedLabel(QStringLiteral("The relevant attribute:"), this, 240, 840, 2160, 285);
    platform::moveControl(*cmbSelAtt_, 2400, 780, 3240, 315);
    cmbSelAtt_->setObjectName(QStringLiteral("cmbSelAtt"));
    txtMinScore_->setObjectName(QStringLiteral("txtMinScore"));
    txtMaxScore_->setObjectName(QStringLiteral("txtMaxScore"));
    picScopeChart_->setObjectName(QStringLiteral("picScopeChart"));

    auto* frame = new platform::Frame(QStringLiteral("End points"), this);
    platform::moveControl(*frame, 5880, 540, 3060, 1260);
    wrappedLabel(QStringLiteral("Min score:"), frame, 180, 360, 1080, 285);
    wrappedLabel(QStringLiteral("Max score:"), frame, 180, 780, 1080, 285);
    txtMinScore_->setParent(frame);
    txtMaxScore_->setParent(frame);
    platform::moveControl(*txtMinScore_, 1260, 300, 1620, 315);
    platform::moveControl(*txtMaxScore_, 1260, 720, 1620, 315);

    platform::moveControl(*picScopeChart_, 240, 2040, 8700, 1260);
    picScopeChart_->setBackColor(platform::vbButtonFace);
    for (int i = 0; i < 2; ++i) {
        auto* marker = new platform::PictureBox(picScopeChart_);
        platform::moveControl(*marker, 0, 0, MarkerWidthTwips, MarkerHeightTwips);
        drawMarker(*marker);
        marker->setCursor(Qt::SizeHorCursor);
        marker->hide();
        picEndPoint_[i] = marker;
        // The index is captured by value because the loop variable is gone when an event arrives.
        // 0 stands for the minimum and 1 for the maximum, as in stored() and working().
        connect(marker, &platform::PictureBox::MouseDown, this,
                [this, i](int b, int s, double x, double y) { picEndPoint_MouseDown(i, b, s, x, y); });
        connect(marker, &platform::PictureBox::MouseMove, this,
                [this, i](int b, int s, double x, double y) { picEndPoint_MouseMove(i, b, s, x, y); });
        connect(marker, &platform::PictureBox::MouseUp, this,
                [this, i](int b, int s, double x, double y) { picEndPoint_MouseUp(i, b, s, x, y); });
    }

    wrappedLabel(QStringLiteral("    With respect to each attribute, there are two end points that describe a scope of "
                                "the relevant performance scores. One is for the minimum scores , another for the "
                                "maximum scores. As default, the end points come from actual scopes of performance "
                                "scores. But it might be useful to choose end points very likely to include any "
                                "possible performance scores."),
                 this, 240, 3540, 8700, 1200);

    connect(cmbSelAtt_, &platform::ComboBox::Click, this, [this] { cmbSelAtt_Click(); });
    for (int i = 0; i < 2; ++i) {
        platform::ControlEvents& events = box(i).events();
        // Pasting is blocked: Shift+Insert and Ctrl+V.
        connect(&events, &platform::ControlEvents::KeyDown, this, [](int& keyCode, int shift) {
            if (keyCode == platform::vbKey::Insert && (shift & platform::ShiftMask))
                keyCode = 0;
        });
        connect(&events, &platform::ControlEvents::KeyPress, this, [](int& keyAscii) {
            if (keyAscii == 22)
                keyAscii = 0;
        });
        connect(&events, &platform::ControlEvents::KeyUp, this, [this, i](int& keyCode, int) { box_KeyUp(i, keyCode); });
        connect(&events, &platform::ControlEvents::LostFocus, this, [this, i] { box_LostFocus(i); });
    }
}

void CvnRangesStep::fillAttributes()
{
    cmbSelAtt_->clearItems();
    // Every attribute gets an item, with an empty text when its name is missing, so that a list
    // index is also the attribute index which cmbSelAtt_Click takes from it.
    for (int j = 0; j < data_.decision.AttNum; ++j)
        cmbSelAtt_->addItem(data_.decision.AttName.contains(j) ? platform::CStr(data_.decision.AttName(j)) : QString());
}

Variant CvnRangesStep::stored(int index) const
{
    const int att = data_.run.CurAttID;
    const VariantArray& ends = index == 0 ? data_.received.ScoreMinimum : data_.received.ScoreMaximum;
    return ends.contains(att) ? ends(att) : Variant();
}

double CvnRangesStep::storedMinimum() const { return CDbl(stored(0)); }
double CvnRangesStep::storedMaximum() const { return CDbl(stored(1)); }

double CvnRangesStep::markerCentre(int index) const { return markerLeft_.at(index) + markerWidth_ / 2; }

void CvnRangesStep::cmbSelAtt_Click()
{
    if (loading_)
        return;
    const int att = cmbSelAtt_->listIndex();
    if (att < 0 || att >= data_.decision.AttNum)
        return;
    // Set before anything is drawn, because stored() and the limits built on it look up this
    // attribute.
    data_.run.CurAttID = static_cast<std::int16_t>(att);
    const bool changed = att < static_cast<int>(data_.run.RangeChanged.size()) && data_.run.RangeChanged[att];
    const WorkingVFunData& w = data_.working;
    // A range edited earlier in the run comes back when the user returns to its attribute;
    // otherwise the received range is drawn.
    if (changed && w.ScoreMinimum.contains(att) && w.ScoreMaximum.contains(att))
        DrawChangedScopeChart(att, w.ScoreMinimum(att), w.ScoreMaximum(att));
    else
        DrawScopeChart(att, stored(0), stored(1));
}

void CvnRangesStep::DrawScopeChart(int, const Variant& low, const Variant& high) { drawChart(low, high, false); }

void CvnRangesStep::DrawChangedScopeChart(int, const Variant& low, const Variant& high)
{
    drawChart(low, high, true);
    picScopeChart_->refresh();
}

void CvnRangesStep::drawChart(const Variant& low, const Variant& high, bool changed)
{
    platform::PictureBox& pic = *picScopeChart_;
    for (platform::PictureBox* marker : picEndPoint_)
        marker->hide();
    pic.setAutoRedraw(true);
    pic.cls();
    pic.setDrawWidth(1);
    pic.setDrawStyle(platform::DrawStyle::Solid);
    pic.scale(-6, 0, 106, 100);
    // The chart is 112 units wide (-6 to 106), so this is the number of twips per unit. A width of
    // 8700 gives about 77.7, which makes a marker of 180 twips about 2.3 units wide.
    DragFactor_ = platform::controlWidth(pic) / 112;
    markerWidth_ = MarkerWidthTwips / DragFactor_;

    pic.line(CanvasPoint{-3, 30}, CanvasPoint{103, 50}, platform::vbButtonFace, LineForm::FilledBox);
    common::Draw_3DFrame(pic, 1, -3, 30, 103, 50);

    // The scale follows the range being drawn, not the stored one, and has to exist before any
    // position is computed. Raising the maximum from 100 to 120 moves the right end of the axis
    // from 130 to 156.
    scale_ = ScopeChartScale(CDbl(low), CDbl(high));
    for (int j = 0; j <= 20; ++j)
        pic.line(CanvasPoint{scale_.tick(j), 25}, CanvasPoint{scale_.tick(j), 18});

    const double xL = scale_.position(CDbl(low));
    const double xH = scale_.position(CDbl(high));
    if (changed) {
        // The whole range is filled first and the stored range painted over it, so that Cyan
        // remains just where the range was widened.
        pic.line(CanvasPoint{xL, 34}, CanvasPoint{xH, 46}, Cyan, LineForm::FilledBox);
        pic.line(CanvasPoint{scale_.position(storedMinimum()), 34}, CanvasPoint{scale_.position(storedMaximum()), 46},
                 Pink, LineForm::FilledBox);
    } else {
        pic.line(CanvasPoint{xL, 34}, CanvasPoint{xH, 46}, Pink, LineForm::FilledBox);
    }
    // The edges come after the fills, which would otherwise paint over them.
    pic.line(CanvasPoint{xL, 34}, CanvasPoint{xL, 46}, platform::vbApplicationWorkspace);
    pic.line(CanvasPoint{xL, 34}, CanvasPoint{xH, 34}, platform::vbApplicationWorkspace);
    pic.line(CanvasPoint{xH, 34}, CanvasPoint{xH, 46}, White);
    pic.line(CanvasPoint{xL, 46}, CanvasPoint{xH, 46}, White);

    placeMarker(0, xL - markerWidth_ / 2);
    placeMarker(1, xH - markerWidth_ / 2);
    for (platform::PictureBox* marker : picEndPoint_) {
        marker->raise();
        marker->show();
    }
    // Both boxes are refilled from the range drawn, so a text typed but not yet stored is lost
    // with any redraw of the chart.
    txtMinScore_->setText(platform::CStr(low));
    txtMaxScore_->setText(platform::CStr(high));
}

void CvnRangesStep::placeMarker(int index, double left)
{
    markerLeft_[index] = left;
    picScopeChart_->placeChild(*picEndPoint_[index], left, MarkerTop);
}

void CvnRangesStep::RedrawScopeBar(double leftPos, double rightPos)
{
    platform::PictureBox& pic = *picScopeChart_;
    // The cleared box stays inside the frame at -3 and 103 and below the ticks, so a drag can
    // repaint the bar without clearing the whole chart or renewing the scale.
    pic.line(CanvasPoint{-2, 34}, CanvasPoint{102, 46}, platform::vbButtonFace, LineForm::FilledBox);
    const double storedL = scale_.position(storedMinimum());
    const double storedH = scale_.position(storedMaximum());
    pic.line(CanvasPoint{storedL, 34}, CanvasPoint{storedH, 46}, Pink, LineForm::FilledBox);
    // With a stored range at 20..60 and markers at 10 and 60, Cyan covers 10 to 20 and nothing on
    // the right.
    if (leftPos < storedL)
        pic.line(CanvasPoint{leftPos, 34}, CanvasPoint{storedL, 46}, Cyan, LineForm::FilledBox);
    if (rightPos > storedH)
        pic.line(CanvasPoint{storedH, 34}, CanvasPoint{rightPos, 46}, Cyan, LineForm::FilledBox);
    pic.line(CanvasPoint{leftPos, 34}, CanvasPoint{leftPos, 46}, platform::vbApplicationWorkspace);
    pic.line(CanvasPoint{leftPos, 34}, CanvasPoint{rightPos, 34}, platform::vbApplicationWorkspace);
    pic.line(CanvasPoint{rightPos, 34}, CanvasPoint{rightPos, 46}, White);
    pic.line(CanvasPoint{leftPos, 46}, CanvasPoint{rightPos, 46}, White);
}

void CvnRangesStep::picEndPoint_MouseDown(int, int, int, double x, double)
{
    // Keeps the spot where the marker was gripped, so that it moves by the distance dragged
    // instead of jumping to the pointer.
    DragStartX_ = static_cast<float>(x);
}

void CvnRangesStep::picEndPoint_MouseMove(int index, int button, int, double x, double)
{
    if (button != platform::LeftButton)
        return;
    // x is measured within the marker, which itself follows the pointer, so this is the step since
    // the marker was last placed and is added to its current position.
    const double move = (x - DragStartX_) / DragFactor_;
    const double pos = markerLeft_[index] + move + markerWidth_ / 2;
    // The marker's centre is tested, not its left edge. Outside the range the marker stays where
    // it was and the box takes the limit, so the limit can be reached even when the pointer skips
    // past it between two moves.
    if (scale_.IsEndPointInRange(index, pos, storedMinimum(), storedMaximum())) {
        placeMarker(index, markerLeft_[index] + move);
        box(index).setText(
            common::StripTrailingPoint(platform::Format(Variant(scale_.score(pos)), QStringLiteral("0.00"))));
    } else if (index == 0) {
        // The limit passed: the chart's left end, or the stored minimum itself.
        box(0).setText(pos < 0 ? limitText(scale_.score(0)) : platform::CStr(stored(0)));
    } else {
        box(1).setText(pos > 100 ? limitText(scale_.score(100)) : platform::CStr(stored(1)));
    }
    // The bar's ends come from the marker centres, so the marker has to be placed first.
    RedrawScopeBar(markerCentre(0), markerCentre(1));
    // The flag is set during the drag already, while the working ends wait for
    // picEndPoint_MouseUp.
    const int att = data_.run.CurAttID;
    if (att >= 0 && att < static_cast<int>(data_.run.RangeChanged.size()))
        data_.run.RangeChanged[att] = true;
}

void CvnRangesStep::picEndPoint_MouseUp(int, int, int, double, double)
{
    const int att = data_.run.CurAttID;
    WorkingVFunData& w = data_.working;
    if (!w.ScoreMinimum.contains(att) || !w.ScoreMaximum.contains(att) || !w.ScoreMiddle.contains(att))
        return;
    // The box texts are the source, so a dragged end is stored with the two decimals shown: 12.347
    // becomes 12.35. Both ends are written, whichever marker moved.
    const double minimum = number(*txtMinScore_);
    const double maximum = number(*txtMaxScore_);
    w.ScoreMinimum(att) = Variant(minimum);
    w.ScoreMaximum(att) = Variant(maximum);
    // This middle is provisional: InitVFunWorkData computes it again for a changed attribute.
    w.ScoreMiddle(att) = Variant((minimum + maximum) / 2);
}

Variant CvnRangesStep::working(int index) const
{
    const int att = data_.run.CurAttID;
    const VariantArray& ends = index == 0 ? data_.working.ScoreMinimum : data_.working.ScoreMaximum;
    return ends.contains(att) ? ends(att) : stored(index);
}

QString CvnRangesStep::refusalText(int index)
{
    // Told a limit instead, the user would look for a wrong number where there is none.
    if (startsWithNoNumber(box(index)))
        return QStringLiteral("The score should be a number!");
    return index == 0
        ? QStringLiteral("The score should be less than or equal to ") + limitText(storedMinimum()) + QStringLiteral("!")
        : QStringLiteral("The score should be larger than or equal to ") + limitText(storedMaximum()) +
            QStringLiteral("!");
}

void CvnRangesStep::refuse(int index)
{
    // Built before the box is reset, because the wording depends on the text being refused.
    const QString text = refusalText(index);
    // The focus moves while the message is up and when the box takes it back: no check runs meanwhile.
    refusing_ = true;
    platform::MsgBox(text, platform::vbExclamation + platform::vbOKOnly, QStringLiteral("Orvex"));
    // The working end in full: what the chart shows and the analysis uses, and it passes the check again.
    box(index).setText(platform::CStr(working(index)));
    refusing_ = false;
}

void CvnRangesStep::selectForRetyping(int index)
{
    box(index).setFocus(Qt::OtherFocusReason);
    box(index).selectAll();
}

bool CvnRangesStep::acceptTyped(int index, bool focusLeaving)
{
    const std::optional<double> typed = typedNumber(box(index));
    // The test for a number comes first, since the comparisons need one. With stored ends 10 and
    // 100, a minimum of 10 or 8 passes and 12 is refused; a maximum of 100 or 120 passes and 90 is
    // refused.
    if (!typed || (index == 0 ? *typed > storedMinimum() : *typed < storedMaximum())) {
        refuse(index);
        // Enter and checkOnNext take the focus back at once; box_LostFocus does so later through
        // its timer.
        if (!focusLeaving)
            selectForRetyping(index);
        return false;
    }
    return true;
}

void CvnRangesStep::box_KeyUp(int index, int keyCode)
{
    common::CheckPeriod(box(index));
    if (keyCode != platform::vbKey::Return)
        return;
    const int att = data_.run.CurAttID;
    // acceptTyped stands last because it can show a message, which should not appear when no valid
    // attribute is selected.
    if (att < 0 || att >= static_cast<int>(data_.run.RangeChanged.size()) || !acceptTyped(index))
        return;
    data_.run.RangeChanged[att] = true;
    WorkingVFunData& w = data_.working;
    (index == 0 ? w.ScoreMinimum : w.ScoreMaximum)(att) = Variant(*typedNumber(box(index)));
    DrawChangedScopeChart(att, w.ScoreMinimum(att), w.ScoreMaximum(att));
}

void CvnRangesStep::box_LostFocus(int index)
{
    // The message box in refuse() takes the focus itself; without refusing_ that loss would start
    // a second check and a second message.
    if (refusing_ || data_.run.CurAttID < 0
        || data_.run.CurAttID >= static_cast<int>(data_.run.RangeChanged.size()))
        return;
    const platform::Hourglass busy;
    if (!acceptTyped(index, true)) {
        // The chart and both boxes show the attribute's working range again; the box takes the focus back
        // once the focus has gone where it was going (taken now, the move would undo it).
        cmbSelAtt_->setListIndex(data_.run.CurAttID);
        // A timeout of 0 runs the call when the event loop next gets control. The box is passed as
        // context, so the call is dropped if the box has been destroyed by then.
        QTimer::singleShot(0, &box(index), [this, index] { selectForRetyping(index); });
        return;
    }
    takeTyped({index});
}

void CvnRangesStep::takeTyped(std::initializer_list<int> indexes)
{
    // An accepted end is the working end, also when it equals the stored one (which narrows a range that
    // was widened before), as Enter makes it: the box, the chart and the analysis never disagree.
    const int att = data_.run.CurAttID;
    WorkingVFunData& w = data_.working;
    bool changed = false;
    for (int index : indexes) {
        VariantArray& ends = index == 0 ? w.ScoreMinimum : w.ScoreMaximum;
        const std::optional<double> typed = typedNumber(box(index));
        // Without the equality test, merely leaving a box would set RangeChanged, and
        // InitVFunWorkData would then replace the received function by a linear one.
        if (!typed || !ends.contains(att) || CDbl(ends(att)) == *typed)
            continue;
        ends(att) = Variant(*typed);
        changed = true;
    }
    // Drawing waits until the loop has ended, because it refills both boxes from the working ends
    // and would wipe a second typed end before it was read.
    if (!changed)
        return;
    // The index is not tested here; both callers have already checked CurAttID against the size of
    // RangeChanged.
    data_.run.RangeChanged[att] = true;
    DrawChangedScopeChart(att, w.ScoreMinimum(att), w.ScoreMaximum(att));
}

bool CvnRangesStep::checkOnNext()
{
    const int att = data_.run.CurAttID;
    if (att < 0 || att >= static_cast<int>(data_.run.RangeChanged.size()))
        return true;
    // Both boxes are checked before takeTyped stores either, so a refused maximum keeps this call
    // from storing the minimum too. The first refusal ends the check, so the user sees one message
    // at a time.
    if (!acceptTyped(0) || !acceptTyped(1))
        return false;
    takeTyped({0, 1});
    return true;
}

} // namespace curvana
