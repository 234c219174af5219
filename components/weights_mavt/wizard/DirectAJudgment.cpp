// The ratio step's verdict and record: the status lamps of the interval shown, Enter with the carrying
// over to the other levels, the restart, the side tabs, and the results step's grid of the weights that
// Finish stores.
#include "frmDirectA.h"

#include <widgets/RatioChart.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TabStrip.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/core/Format.h>
#include <platform/core/Units.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace tolvane {

namespace {

constexpr int flexAlignCenterCenter = 4;

// Copies elements 0 to n - 1 into a vector of exactly n numbers. An array without one dimension,
// or an index outside its bounds, leaves 0 there, so callers can run before the arrays are sized.
std::vector<double> numbers(const VariantArray& a, int n)
{
    std::vector<double> v(n, 0.0);
    for (int i = 0; i < n; ++i)
        if (a.dims() == 1 && a.contains(i))
            v[i] = a(i).numberOrZero();
    return v;
}

// Every attribute is judged against the one reference.
std::vector<double> oneGroup(const TlvMainData& d) { return std::vector<double>(d.AttNum(), 0.0); }

} // namespace

void frmDirectA::buildResultsStep()
{
    using platform::moveControl;
    QWidget* panel = picPanel[3];
    lblWeightsCaption = new platform::Label(QStringLiteral("Attribute weights:"), panel);
    moveControl(*lblWeightsCaption, 240, 240, 2400, 255);
    gridVJ = new platform::FlexGrid(panel);
    moveControl(*gridVJ, 240, 540, 9000, 4200);
    lblNote = new platform::Label(QStringLiteral("Note: The likelihood attribute weights are normalized."), panel);
    moveControl(*lblNote, 240, 4860, 9000, 255);
}

// Returns a copy: changes to it reach the shared data only through storeIntervals.
RatioIntervals frmDirectA::intervals() const
{
    const TlvMainData& d = data();
    const int n = d.AttNum();
    return {numbers(d.WeightsL, n), numbers(d.Weights, n), numbers(d.WeightsH, n), d.Judged};
}

// Writes a whole set of intervals back. Unlike numbers it makes no bounds check, so the three
// arrays must already span 0 to AttNum - 1 and the vectors in v must be as long.
void frmDirectA::storeIntervals(const RatioIntervals& v)
{
    TlvMainData& d = data();
    for (int i = 0; i < d.AttNum(); ++i) {
        d.WeightsL(i) = Variant(v.WeightsL[i]);
        d.Weights(i) = Variant(v.Weights[i]);
        d.WeightsH(i) = Variant(v.WeightsH[i]);
    }
    d.Judged = v.Judged;
}

// Turns two handle centres into a ratio pair and a status, then sets the lamps and the text boxes.
// The boxes are more than display: RecordWeightRatios reads the judgment back from them.
void frmDirectA::Check_Judgment_Status(ChartPoint c0, ChartPoint c1)
{
    const TlvMainData& d = data();
    JudgmentStatus = 0;
    const ChartFrame frame = chart->frame();
    const JudgmentCheck c =
        CheckJudgment(c0, c1, frame, TargetAttID, d.ImportanceOrder, oneGroup(d), d.OrderGrpNum, intervals());
    JudgmentStatus = c.status;
    Lamps.show(weightratios::DisplayOf(c.status), *cmdEnter, *Timer1);
    // An invalid pair leaves the boxes with their earlier text; ShowPreJudgmentStatus then fills
    // them with the stored bounds itself.
    if (c.status == Invalid)
        return;
    txtWRLower->setText(weightratios::ShownRatio(c.lo));
    txtWRUpper->setText(weightratios::ShownRatio(c.hi));
}

// Brings back the handles recorded for an attribute and checks them again. The cone and the check
// read HandleCentre, so they come after the handles are placed.
void frmDirectA::ShowPreJudgmentStatus(std::int16_t att)
{
    const HandleCentres& p = HandlePos[att];
    chart->placeHandles({p.LowerX, p.LowerY}, {p.UpperX, p.UpperY});
    chart->Draw_PreferenceCone(HandleCentre[0], HandleCentre[1]);
    JudgmentStatus = 0;
    Check_Judgment_Status(HandleCentre[0], HandleCentre[1]);
    if (JudgmentStatus == Invalid) {
        const TlvMainData& d = data();
        txtWRLower->setText(weightratios::ShownRatio(d.WeightsL(att).numberOrZero()));
        txtWRUpper->setText(weightratios::ShownRatio(d.WeightsH(att).numberOrZero()));
    }
    // Replaces the lamp display the check has just set, so a recorded interval shows as accepted
    // whatever its status. JudgmentStatus keeps the result of the check.
    Lamps.show(JudgmentDisplay::Accepted, *cmdEnter, *Timer1);
}

void frmDirectA::cmdEnter_Click()
{
    const platform::Hourglass busy;
    // Saved before recording, because RecordWeightRatios copies this entry to the peers.
    HandlePos[TargetAttID] = {HandleCentre[0].x, HandleCentre[0].y, HandleCentre[1].x, HandleCentre[1].y};
    RecordWeightRatios(TargetAttID);
}

// Records the numbers as the boxes show them, not as the chart computed them, and carries them
// over to the attributes that RecordInterval returns.
void frmDirectA::RecordWeightRatios(std::int16_t att)
{
    TlvMainData& d = data();
    const double lower = platform::Val(txtWRLower->text());
    const double upper = platform::Val(txtWRUpper->text());
    RatioIntervals v = intervals();
    const std::vector<int> peers =
        RecordInterval(att, lower, upper, std::array<int, 1>{d.RefAttID}, d.ImportanceOrder, oneGroup(d), d.OrderGrpNum, v);
    storeIntervals(v);
    // The peers share the interval, so they take the same handle positions and get the mark in the
    // target list. Item numbers there are one above the attribute index: attribute 2 is item 3.
    for (const int j : peers) {
        HandlePos[j] = HandlePos[att];
        imgcmbTargetAtt->setItemText(j + 1, QStringLiteral(" \u00A4 ") + d.AttName(j));
    }
    cmdEnter->setEnabled(false);
    cmdReStart->setEnabled(true);
    // Attributes that the restart marked as judged count too, so the user need not enter those
    // before Next and Finish open.
    if (std::count(d.Judged.begin(), d.Judged.end(), true) == d.AttNum()) {
        cmdFinish->setEnabled(true);
        cmdNext->setEnabled(true);
    }
}

void frmDirectA::cmdReStart_Click()
{
    ReStartJudgments();
    // The buttons are set after the restart so that these states win over any set while the
    // judgments were reset.
    cmdEnter->setEnabled(true);
    cmdReStart->setEnabled(false);
    cmdNext->setEnabled(false);
    // The restarted intervals are no judgement of the user's: nothing to finish with.
    cmdFinish->setEnabled(false);
}

// Puts each interval back to its starting ratio and clears the judged flags, except for attributes
// InitialRatios reports as sameLevel, which need no judgment. The target list is emptied before
// ListAtt runs.
void frmDirectA::ReStartJudgments()
{
    TlvMainData& d = data();
    const platform::Hourglass busy;
    std::fill(d.Judged.begin(), d.Judged.end(), false);
    imgcmbTargetAtt->clearItems();
    const std::vector<InitialRatio> initial = InitialRatios(d.ImportanceOrder, d.RefAttID);
    for (int j = 0; j < d.AttNum(); ++j) {
        // Lower, middle and upper start equal, an interval of no width.
        d.WeightsL(j) = Variant(initial[j].ratio);
        d.Weights(j) = Variant(initial[j].ratio);
        d.WeightsH(j) = Variant(initial[j].ratio);
        if (initial[j].sameLevel)
            d.Judged[j] = true;
    }
    if (ListAtt())
        IniJudgmentStatusA(TargetAttID);
}

// Sizes the grid and writes its header row. Fill_gridVJ relies on the n + 1 rows and five columns
// set here.
void frmDirectA::SetJVTable()
{
    const int n = data().AttNum();
    QFont plain = gridVJ->font();
    plain.setBold(false);
    gridVJ->setFont(plain);
    gridVJ->setCols(5);
    gridVJ->setRows(n + 1);
    const QFontMetrics metrics(font());
    // Column widths follow the text width in the page's font, converted from pixels to twips, and
    // so adapt to the font in use.
    const auto twips = [&](const QString& text) { return platform::pixelsToTwips(metrics.horizontalAdvance(text)); };
    gridVJ->setColWidth(0, std::trunc(twips(QStringLiteral("Weights"))));
    // The names get a third of the grid: about 3000 of the 9000 twips given in buildResultsStep.
    gridVJ->setColWidth(1, static_cast<int>(std::lround(platform::controlWidth(*gridVJ))) / 3);
    gridVJ->setColWidth(2, std::trunc(1.6 * twips(QStringLiteral("Weights"))));
    gridVJ->setColWidth(3, std::trunc(1.6 * twips(QStringLiteral("Likelihood"))));
    gridVJ->setColWidth(4, std::trunc(2.5 * twips(QStringLiteral("Likelihood"))));
    const std::array<QString, 5> headers{QStringLiteral("ID"), QStringLiteral("Attributes"), QStringLiteral("Weights"),
                                         QStringLiteral("Middle Points"), QStringLiteral("Weight ranges")};
    for (int c = 0; c < 5; ++c) {
        gridVJ->setColAlignment(c, flexAlignCenterCenter);
        gridVJ->setFixedAlignment(c, flexAlignCenterCenter);
        gridVJ->setTextMatrix(0, c, headers[c]);
    }
}

// Shows normalised weights computed from the lower and upper ratios alone; the stored middle
// ratios are not used. Row 0 holds the headers, so attribute j goes to row j + 1.
void frmDirectA::Fill_gridVJ()
{
    const TlvMainData& d = data();
    const int n = d.AttNum();
    // The numbers Finish stores, so the user approves what the decision receives.
    const DirectWeights w = NormaliseRatioIntervals(numbers(d.WeightsL, n), numbers(d.WeightsH, n));
    const auto four = [](double v) { return platform::Format(Variant(v), QStringLiteral("0.0000")); };
    for (int j = 0; j < n; ++j) {
        gridVJ->setTextMatrix(j + 1, 0, QString::number(j + 1));
        gridVJ->setTextMatrix(j + 1, 1, d.AttName(j).trimmed());
        gridVJ->setTextMatrix(j + 1, 2, QStringLiteral("W%1").arg(j + 1));
        gridVJ->setTextMatrix(j + 1, 3, four(w.W[j]));
        gridVJ->setTextMatrix(j + 1, 4, four(w.WL[j]) + QStringLiteral(",     ") + four(w.WH[j]));
    }
}

// Both tab contents stay in place and the chosen one is raised to the front; another key changes
// nothing.
void frmDirectA::tsTab_Click()
{
    const QString key = tsTab->tabKey(tsTab->selectedItem());
    if (key == QStringLiteral("PreOrder"))
        platform::zOrder(*picOrderTab, 0);
    else if (key == QStringLiteral("PerfRange"))
        platform::zOrder(*framePerfRange, 0);
}

} // namespace tolvane
