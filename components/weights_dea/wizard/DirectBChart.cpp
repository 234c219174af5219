// The direct page's judgement of one pair: the handles placed from the ratios (or from where Enter left
// them), the check after every placement, drag and typed bound with the lamps it lights, and Enter's
// recording with its spread and propagation.
#include "frmDirectB.h"

#include <TradeOffSetup.h>
#include <WeightRatioJudgement.h>

#include <widgets/RatioChart.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ImageCombo.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>

#include <algorithm>

namespace tlvdea {

using namespace weightratios;

namespace {

double number(const Variant& v) { return v.numberOrZero(); }

// The centres of an attribute's two handles from its ratios: one point for equal bounds (its point
// ratio), else the lower bound's and the upper bound's.
std::array<ChartPoint, 2> centresOf(const TlvMainData& d, int k, float chartSize)
{
    const double lower = number(d.WeightsL(k));
    const double upper = number(d.WeightsH(k));
    if (lower == upper) {
        const ChartPoint p = RatioToPosition(number(d.Weights(k)), chartSize);
        return {p, p};
    }
    return {RatioToPosition(lower, chartSize), RatioToPosition(upper, chartSize)};
}

} // namespace

bool frmDirectB::allJudged() const
{
    const std::vector<bool>& judged = data().Judged;
    return std::all_of(judged.begin(), judged.end(), [](bool j) { return j; });
}

void frmDirectB::IniJudgmentStatusA(std::int16_t k)
{
    const auto c = centresOf(data(), k, ChartSize);
    placeAndCheck(c[0], c[1], false);
}

void frmDirectB::IniJudgmentStatusB(std::int16_t k)
{
    const auto c = centresOf(data(), k, ChartSize);
    HandlePos[static_cast<std::size_t>(k)] = {c[0].x, c[0].y, c[1].x, c[1].y};
}

void frmDirectB::ShowPreJudgmentStatus(std::int16_t k)
{
    const HandleCentres& p = HandlePos[static_cast<std::size_t>(k)];
    placeAndCheck({p.X0, p.Y0}, {p.X1, p.Y1}, false);
}

void frmDirectB::IniRefJudgmentStatus()
{
    const ChartPoint p = RatioToPosition(number(data().RefAttWR), ChartSize);
    placeAndCheck(p, p, true);
}

void frmDirectB::placeAndCheck(ChartPoint c0, ChartPoint c1, bool reference)
{
    const TlvMainData& d = data();
    // The references' pair has one ratio: a drag moves both handles.
    chart->dragsBothHandles = reference;
    chart->placeHandles(c0, c1);
    chart->Draw_PreferenceCone(HandleCentre[0], HandleCentre[1]);
    AlarmState = NotChecked;
    if (reference)
        Check_RefJudgment_Status(HandleCentre[0], HandleCentre[1]);
    else
        Check_Judgment_Status(TargetAttID, HandleCentre[0], HandleCentre[1]);
    if (AlarmState == Invalid) {
        // A ratio the chart cannot show validly (above 29.4 or below 0.034) leaves the boxes with the
        // previous pair's interval; Enter must record this pair's own.
        const double lower = reference ? number(d.RefAttWR) : number(d.WeightsL(TargetAttID));
        const double upper = reference ? number(d.RefAttWR) : number(d.WeightsH(TargetAttID));
        txtWRLower->setText(ShownRatio(lower));
        txtWRUpper->setText(ShownRatio(upper));
    }
    // Every pair shown starts as accepted, whatever the check found.
    Lamps.show(JudgmentDisplay::Accepted, *cmdEnter, *Timer1);
}

void frmDirectB::Check_Judgment_Status(std::int16_t target, ChartPoint c0, ChartPoint c1)
{
    AlarmState = NotChecked;
    applyCheck(tlvdea::Check_Judgment_Status(data(), target, c0, c1, chart->frame()));
}

void frmDirectB::Check_RefJudgment_Status(ChartPoint c0, ChartPoint c1)
{
    AlarmState = NotChecked;
    applyCheck(tlvdea::Check_RefJudgment_Status(c0, c1, chart->frame()));
}

void frmDirectB::applyCheck(const JudgmentOutcome& outcome)
{
    AlarmState = outcome.AlarmState;
    Lamps.show(outcome.display, *cmdEnter, *Timer1);
    if (outcome.boxes) {
        txtWRLower->setText((*outcome.boxes)[0]);
        txtWRUpper->setText((*outcome.boxes)[1]);
    }
}

void frmDirectB::RecordWeightRatios(std::int16_t target)
{
    TlvMainData& d = data();
    const RecordOutcome r =
        tlvdea::RecordWeightRatios(d, target, DirectJudgement{txtWRLower->text(), txtWRUpper->text(), HandlePos});
    for (const int j : r.marked)
        imgcmbTargetAtt->setItemText(j + 1, JudgedText(d.AttName(j)));
    cmdEnter->setEnabled(false);
    cmdReStart->setEnabled(true);
    if (r.allJudged) {
        cmdFinish->setEnabled(true);
        cmdNext->setEnabled(true);
    }
}

} // namespace tlvdea
