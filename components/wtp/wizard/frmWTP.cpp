/*
 * Leads the user through three pages, from the weight source over the monetary attribute and the
 * form of the result to a grid of WTPs. CurPage decides what Next and Back do, and the calculation
 * runs on the step from page 1 to page 2, after the near-zero checks have passed. Weights and WTPs
 * are handled in attribute order and are put into group order just before they go into the grid.
 */
#include "frmWTP.h"

#include <widgets/PanelControls.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>

#include <algorithm>

namespace paywick {

namespace {

// Selects among the three weight sets in weights(), which takes it as a plain int.
enum Which { Exact, Lower, Upper };

} // namespace

frmWTP::frmWTP(std::shared_ptr<WtpMainData> data)
    : WtpForm(std::move(data), 3)
{
    addWeightSource(*picContainer[0], optAttW1, optAttW2);
    addMonetaryList(*picContainer[1], 120, 2760);
    auto* frame2 = new platform::Frame(QStringLiteral("WTPs"), picContainer[1]);
    platform::moveControl(*frame2, 2760, 2400, 3480, 1200);
    optWTPNums = new platform::OptionButton(QStringLiteral("In exict numbers"), frame2);
    platform::moveControl(*optWTPNums, 240, 300, 3000, 300);
    optWTPIntvls = new platform::OptionButton(QStringLiteral("In intervals"), frame2);
    platform::moveControl(*optWTPIntvls, 240, 720, 3000, 300);
    optWTPNums->setValue(true);
    gridWTPs = addResultGrid(*picContainer[2], 420);
    common::NameControls({{optWTPNums, "optWTPNums"}, {optWTPIntvls, "optWTPIntvls"}, {gridWTPs, "gridWTPs"}});
    // Connected after the default option is set, so setting it cannot run this handler while the
    // form is still being built.
    for (auto* option : {optWTPNums, optWTPIntvls})
        connect(option, &platform::OptionButton::Click, this, [this] { cmdWTPNext->setFocus(); });
    connect(cmdWTPNext, &platform::CommandButton::Click, this, [this] { cmdWTPNext_Click(); });
    connect(cmdWTPBack, &platform::CommandButton::Click, this, [this] { cmdWTPBack_Click(); });
}

void frmWTP::onLoad()
{
    const platform::Hourglass busy;
    FillingList = 1;
    cmdWTPBack->setEnabled(false);
    cmdWTPClose->setEnabled(false);
    showPage(0);
    raiseMessage(QStringLiteral(" Select attribute weights for calculating WTPs."));
}

void frmWTP::cmdWTPNext_Click()
{
    const platform::Hourglass busy;
    switch (CurPage) {
    case 0: {
        cmdWTPBack->setEnabled(true);
        cmdWTPClose->setEnabled(false);
        FillingList = 1;
        BuildAttGroupLists(data());
        // Lists each attribute index once, so 4 attributes give 0, 1, 2, 3. A row of the monetary
        // list is therefore the attribute index itself, and MonetaryAtt can index the weights
        // directly in the next step.
        std::vector<int> all(static_cast<std::size_t>(std::clamp(data().AttNum(), 0, common::MaxAttributes)));
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<int>(i);
        fillMonetaryList(all);
        FillWTPGrid(*gridWTPs);
        showPage(1);
        raiseMessage(QStringLiteral(" Select a monetary attribute as a standard for calculating WTPs."));
        raiseMessage(QStringLiteral(" Ready."));
        break;
    }
    case 1: {
        raiseMessage(QStringLiteral(" Calculating WTPs ..."));
        cmdWTPBack->setEnabled(true);
        cmdWTPClose->setEnabled(true);
        cmdWTPNext->setEnabled(false);
        const int m = MonetaryAtt;
        // The document's final weight is checked as ever (no final analysis: no WTPs); the weight the
        // formula divides by is checked as well, so no division by zero reaches the grid unannounced.
        const bool intervals = optWTPIntvls->value();
        bool refused = IsNearZero(platform::CDbl(data().DocResults.FinalWeights[m]));
        // An interval needs two calculations with different monetary weights, so both bounds must
        // pass; a single number needs only the exact weights.
        if (intervals)
            refused = refused || WeightsRefused(weights(Lower), m, ranges()) || WeightsRefused(weights(Upper), m, ranges());
        else
            refused = refused || WeightsRefused(weights(Exact), m, ranges());
        if (refused) {
            refuseNearZero();
            return;
        }
        // With the DEA model neither calculation runs, and page 2 shows the grid as FillWTPGrid
        // left it.
        if (data().DecisionFileHeader.SelMCDAMethod != common::ModelDEA) {
            if (intervals)
                CalWTPIntervals();
            else
                CalWTPs();
        }
        showPage(2);
        raiseMessage(QStringLiteral(" Ready."));
        break;
    }
    default: raiseMessage(QStringLiteral(" Ready.")); break;
    }
}

void frmWTP::cmdWTPBack_Click()
{
    if (CurPage == 1) {
        showPage(0);
        cmdWTPBack->setEnabled(false);
        cmdWTPClose->setEnabled(false);
        cmdWTPNext->setEnabled(true);
    } else if (CurPage == 2) {
        showPage(1);
        cmdWTPBack->setEnabled(true);
        // Next was switched off on the way to page 2. Pressing it again repeats the checks and the
        // calculation with the choices page 1 then holds.
        cmdWTPNext->setEnabled(true);
        cmdWTPClose->setEnabled(true);
    }
}

// With optAttW1 chosen the values come from DocWeights, otherwise from the final weights in
// DocResults; Lower with optAttW1 reads WeightsL, for instance. The choice is read from the button
// on every call, so the check and the calculation in one Next step see the same source.
std::vector<double> frmWTP::weights(int which) const
{
    const WtpMainData& d = data();
    const int n = std::clamp(d.AttNum(), 0, common::MaxAttributes);
    std::vector<double> w(static_cast<std::size_t>(n));
    const bool tradeoffs = optAttW1->value();
    for (int i = 0; i < n; ++i) {
        if (tradeoffs)
            w[i] = which == Exact ? d.DocWeights.Weights[i] : which == Lower ? d.DocWeights.WeightsL[i] : d.DocWeights.WeightsH[i];
        else
            w[i] = platform::CDbl(which == Exact   ? d.DocResults.FinalWeights[i]
                                  : which == Lower ? d.DocResults.FinalWeightsL[i]
                                                   : d.DocResults.FinalWeightsU[i]);
    }
    return w;
}

// If positions 0, 1, 2 stand for attributes 2, 0, 1, the result is the texts of attributes 2, 0,
// 1. The input needs an entry for every attribute AttOfPosition returns, as the index is not
// checked.
std::vector<QString> frmWTP::byPosition(const std::vector<QString>& byAttribute) const
{
    std::vector<QString> texts;
    for (int p = 0; p < data().BAttCount + data().CAttCount; ++p)
        texts.push_back(byAttribute[AttOfPosition(data(), p)]);
    return texts;
}

void frmWTP::CalWTPs()
{
    const auto wtp = MavtWtps(weights(Exact), ranges(), MonetaryAtt);
    std::vector<QString> texts;
    for (const auto& v : wtp)
        texts.push_back(WtpText(v));
    fillColumn(*gridWTPs, byPosition(texts));
}

// Runs the whole calculation twice, so the attribute's weight and the monetary weight in one
// figure come from the same bound. The two ends are then paired by attribute index, before the
// reordering.
void frmWTP::CalWTPIntervals()
{
    const auto lower = MavtWtps(weights(Lower), ranges(), MonetaryAtt);
    const auto upper = MavtWtps(weights(Upper), ranges(), MonetaryAtt);
    std::vector<QString> texts;
    for (std::size_t i = 0; i < lower.size(); ++i)
        texts.push_back(IntervalText(lower[i], upper[i]));
    fillColumn(*gridWTPs, byPosition(texts));
}

} // namespace paywick
