/*
 * Calculates WTPs for a DEA decision over five pages, with a fork after page 1: one alternative's
 * weights lead through page 2 to the results on page 3, while intervals go straight to page 4.
 * Weights are handled by group position, benefit attributes first and cost attributes after them,
 * and the money is a cost attribute. MonetaryAtt counts within the cost group, so its position is
 * BAttCount + MonetaryAtt. Both routes check their weights first and then go through wtpsOf, which
 * scales the groups and calculates.
 */
#include "frmWTP_DEA.h"

#include <widgets/PanelControls.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/Hourglass.h>

#include <algorithm>
#include <cmath>

namespace paywick {

namespace {

// Puts the caption at the given top and the grid 270 below it. With top 1020 the grid runs from
// 1290 to 2490, just clear of the next caption at 2520.
platform::FlexGrid* weightGrid(platform::Frame& frame, const QString& caption, double top)
{
    common::NewLabel(&frame, caption, 240, top, 2600, 255);
    auto* grid = new platform::FlexGrid(&frame);
    platform::moveControl(*grid, 240, top + 270, 3000, 1200);
    return grid;
}

} // namespace

frmWTP_DEA::frmWTP_DEA(std::shared_ptr<WtpMainData> data)
    : WtpForm(std::move(data), 5)
{
    addWeightSource(*picContainer[0], optAttW1, optAttW2);

    platform::PictureBox& page1 = *picContainer[1];
    auto* frame = new platform::Frame(QStringLiteral("WTPs"), &page1);
    platform::moveControl(*frame, 120, 120, 3480, 1200);
    optWTPtoAlt = new platform::OptionButton(QStringLiteral("Related to a specific alternative"), frame);
    platform::moveControl(*optWTPtoAlt, 120, 300, 3300, 300);
    optWTPIntvls = new platform::OptionButton(QStringLiteral("In intervals"), frame);
    platform::moveControl(*optWTPIntvls, 120, 720, 3300, 300);
    optWTPtoAlt->setValue(true);
    addMonetaryList(page1, 120, 3840);
    // Moved below the WTPs frame, which ends at 120 + 1200 = 1320.
    platform::moveControl(*lstWTPCriteria, 120, 1440, 3480, 2640);

    auto* weights = new platform::Frame(QStringLiteral("Attribute weights"), picContainer[2]);
    platform::moveControl(*weights, 120, 120, 6120, 3960);
    common::NewLabel(weights, QStringLiteral("Selected alternative:"), 240, 300, 2600, 255);
    cmbAltList = new platform::ComboBox(platform::ComboBox::DropdownList, weights);
    platform::moveControl(*cmbAltList, 240, 570, 3000, 315);
    common::NewLabel(weights, QStringLiteral("Select a value efficient alternative."), 3360, 480, 2640, 540)
        ->setWordWrap(true);
    gridBWeights = weightGrid(*weights, QStringLiteral("Benefit-oriented:"), 1020);
    gridCWeights = weightGrid(*weights, QStringLiteral("Cost-oriented:"), 2520);
    // At the helper's height of 1200 this grid would end at 3990, past the frame's height of 3960;
    // 1080 ends it at 3870.
    platform::moveControl(*gridCWeights, 240, 2790, 3000, 1080);
    gridWTPs = addResultGrid(*picContainer[3], 420);
    gridWTPIntvls = addResultGrid(*picContainer[4], 420);
    common::NameControls({{optWTPtoAlt, "optWTPtoAlt"}, {optWTPIntvls, "optWTPIntvls"}, {cmbAltList, "cmbAltList"},
                          {gridBWeights, "gridBWeights"}, {gridCWeights, "gridCWeights"}, {gridWTPs, "gridWTPs"},
                          {gridWTPIntvls, "gridWTPIntvls"}});
    for (auto* option : {optWTPtoAlt, optWTPIntvls})
        connect(option, &platform::OptionButton::Click, this, [this] { cmdWTPNext->setFocus(); });
    connect(cmbAltList, &platform::ComboBox::Click, this, [this] { cmbAltList_Click(); });
    connect(cmdWTPNext, &platform::CommandButton::Click, this, [this] { cmdWTPNext_Click(); });
    connect(cmdWTPBack, &platform::CommandButton::Click, this, [this] { cmdWTPBack_Click(); });
}

// Reads CAttCount as it stands and does not build the group lists itself. The size tests come
// first so that AltNum() - 1 is not negative, and dims() is tested before two indices are used.
// The two opposite corners then cover the whole table: 3 alternatives and 4 attributes need cells
// (0, 0) and (2, 3).
bool frmWTP_DEA::CanAnalyse(const WtpMainData& d)
{
    const platform::VariantArray& w = d.AttW;
    return d.AltNum() >= 1 && d.CAttCount >= 1 && w.dims() == 2 && w.contains(0, 0)
           && w.contains(d.AltNum() - 1, d.AttNum() - 1);
}

void frmWTP_DEA::onLoad()
{
    const platform::Hourglass busy;
    // The form builds the group lists only here, and the later pages rely on their counts and
    // order.
    BuildAttGroupLists(data());
    FillingList = 1;
    cmdWTPBack->setEnabled(false);
    cmdWTPClose->setEnabled(false);
    optAttW1->setEnabled(true);
    // Without optAttW1 boundWeights reads the final weight bounds, so that source can be chosen
    // only from stage 70 on; stage 69 leaves it disabled.
    optAttW2->setEnabled(data().DocStatus.WorkflowStage >= 70);
    showPage(0);
    FillWTPGrid(*gridWTPs);
    FillWTPGrid(*gridWTPIntvls);
    raiseMessage(QStringLiteral(" Select a monetary attribute as a standard for calculating WTPs."));
}

// Maps group position to attribute index. Its length, BAttCount + CAttCount, sets how many weights
// boundWeights returns.
std::vector<int> frmWTP_DEA::attributesByPosition() const
{
    std::vector<int> attOf;
    for (int p = 0; p < data().BAttCount + data().CAttCount; ++p)
        attOf.push_back(AttOfPosition(data(), p));
    return attOf;
}

void frmWTP_DEA::cmdWTPNext_Click()
{
    const platform::Hourglass busy;
    switch (CurPage) {
    case 0: {
        cmdWTPBack->setEnabled(true);
        cmdWTPNext->setEnabled(true);
        // Takes only the first CAttCount entries of CAttList. Row 0 of the monetary list is thus
        // CAttList[0], which makes MonetaryAtt an index into the cost group and not an attribute
        // index.
        std::vector<int> costs(data().CAttList.begin(), data().CAttList.begin() + data().CAttCount);
        fillMonetaryList(costs);
        showPage(1);
        break;
    }
    case 1:
        raiseMessage(QStringLiteral(" Calculating attribute weights ..."));
        if (optWTPtoAlt->value()) {
            // Keeps cmbAltList_Click from acting while the list is rebuilt. The flag must be back
            // at 0 before setListIndex(0) below, or a Click from that selection would be ignored
            // and the weight columns would stay empty.
            FillingList = 1;
            FillAltList();
            FillingList = 0;
            cmdWTPBack->setEnabled(true);
            cmdWTPClose->setEnabled(false);
            cmdWTPNext->setEnabled(true);
            showPage(2);
            cmbAltList->setListIndex(0);
        } else {
            raiseMessage(QStringLiteral(" Calculating WTPs ..."));
            // The bounds the intervals divide by: a monetary bound of (almost) zero is refused.
            const int pm = data().BAttCount + MonetaryAtt;
            if (weightsRefused(boundWeights(0), pm) || weightsRefused(boundWeights(1), pm)) {
                refuseNearZero();
                return;
            }
            CalDEAWTPIntervals();
            cmdWTPBack->setEnabled(true);
            cmdWTPClose->setEnabled(true);
            cmdWTPNext->setEnabled(false);
            showPage(4);
            raiseMessage(QStringLiteral(" Ready."));
        }
        break;
    case 2: {
        raiseMessage(QStringLiteral(" Calculating WTPs ..."));
        // The same attribute in two orders: m indexes the document's arrays, pm the group
        // positions. With BAttCount 3 and MonetaryAtt 1, m is CAttList[1] and pm is 4.
        const int m = data().CAttList[MonetaryAtt];
        const int pm = data().BAttCount + MonetaryAtt;
        // The document's final weight as ever, and the weight the formula divides by.
        if (IsNearZero(platform::CDbl(data().DocResults.FinalWeights[m])) || weightsRefused(alternativeWeights(SelAlt), pm)) {
            refuseNearZero();
            return;
        }
        // Changed only once the weights have passed, so a refusal returns before this step touches
        // the buttons.
        cmdWTPBack->setEnabled(true);
        cmdWTPClose->setEnabled(true);
        cmdWTPNext->setEnabled(false);
        CalDEAWTPs();
        showPage(3);
        raiseMessage(QStringLiteral(" Ready."));
        break;
    }
    default: break;
    }
}

void frmWTP_DEA::cmdWTPBack_Click()
{
    switch (CurPage) {
    case 1:
        cmdWTPBack->setEnabled(false);
        cmdWTPClose->setEnabled(false);
        showPage(0);
        break;
    case 2: showPage(1); break;
    case 3:
        cmdWTPClose->setEnabled(false);
        cmdWTPNext->setEnabled(true);
        showPage(2);
        break;
    // The interval route skipped pages 2 and 3, so Back returns to page 1, where the fork was
    // taken.
    case 4:
        cmdWTPBack->setEnabled(true);
        cmdWTPNext->setEnabled(true);
        showPage(1);
        break;
    default: break;
    }
}

// Items are added in alternative order, so the list index is the alternative's row in AttW, while
// the label counts from 1: index 0 reads "1 -- " and the name. The weight columns stay blank until
// cmbAltList_Click fills them.
void frmWTP_DEA::FillAltList()
{
    cmbAltList->clearItems();
    for (int i = 0; i < data().AltNum(); ++i)
        cmbAltList->addItem(QStringLiteral("%1 -- %2").arg(i + 1).arg(data().DocAlternatives.AltName[i].trimmed()));
    FillWeightGrids(0, *gridBWeights);
    FillWeightGrids(1, *gridCWeights);
}

// Group 0 is the benefit group; other values give the cost group. Row 0 is the header, so
// attribute list[r - 1] stands in row r, the same offset cmbAltList_Click uses to write the
// weights.
void frmWTP_DEA::FillWeightGrids(int Group, platform::FlexGrid& Grid)
{
    const WtpMainData& d = data();
    const int count = Group == 0 ? d.BAttCount : d.CAttCount;
    const std::vector<Integer>& list = Group == 0 ? d.BAttList : d.CAttList;
    Grid.setCols(3);
    Grid.setColWidth(0, 240);
    Grid.setColWidth(1, 1500);
    Grid.setColWidth(2, 1000); // the designed 800 clips "Weights" in the program's font
    Grid.setRows(count + 1);
    Grid.setTextMatrix(0, 1, QStringLiteral("Attributes"));
    Grid.setTextMatrix(0, 2, QStringLiteral("Weights"));
    for (int r = 1; r < Grid.rows(); ++r) {
        Grid.setTextMatrix(r, 0, QString::number(r));
        Grid.setTextMatrix(r, 1, d.DocAttributes.AttName[list[r - 1]]);
        Grid.setTextMatrix(r, 2, QString());
    }
}

// The second index is a group position, not an attribute index. A cell outside the table counts as
// weight 0.
double frmWTP_DEA::alternativeWeight(int alternative, int position) const
{
    const platform::VariantArray& w = data().AttW;
    return w.contains(alternative, position) ? platform::CDbl(w(alternative, position)) : 0.0;
}

void frmWTP_DEA::cmbAltList_Click()
{
    if (FillingList == 1)
        return;
    SelAlt = cmbAltList->listIndex();
    const WtpMainData& d = data();
    // Conversion to Currency affects only the text shown; the calculation reads the weights from
    // AttW again.
    const auto text = [&](int p) {
        return platform::CStr(platform::Variant(platform::Currency::fromDouble(alternativeWeight(SelAlt, p))));
    };
    for (int r = 1; r <= d.BAttCount; ++r)
        gridBWeights->setTextMatrix(r, 2, text(r - 1));
    // Cost weights follow the benefit weights in AttW: with 3 benefit attributes, row 1 of this
    // grid shows position 3.
    for (int r = 1; r <= d.CAttCount; ++r)
        gridCWeights->setTextMatrix(r, 2, text(d.BAttCount + r - 1));
}

// Expects weights in group order and returns one entry per position, empty where there is no WTP.
// The scaled weights are kept in GroupWeights and replaced on each call, so after an interval
// calculation it holds the upper set.
std::vector<std::optional<double>> frmWTP_DEA::wtpsOf(std::vector<double> w)
{
    const WtpMainData& d = data();
    GroupWeights = ScaleGroupWeights(std::move(w), d.BAttCount, d.BRefPos, d.CRefPos,
                                     platform::CDbl(d.DocWeights.RefAttWR));
    return DeaWtps(GroupWeights, attributesByPosition(), ranges(), d.BAttCount + MonetaryAtt);
}

std::vector<double> frmWTP_DEA::alternativeWeights(int alternative) const
{
    const int n = data().BAttCount + data().CAttCount;
    std::vector<double> w(static_cast<std::size_t>(n));
    for (int p = 0; p < n; ++p)
        w[p] = alternativeWeight(alternative, p);
    return w;
}

bool frmWTP_DEA::weightsRefused(const std::vector<double>& weights, int pm) const
{
    // The benefit group is put on the cost group's scale by the ratio of the references.
    const double ratio = platform::CDbl(data().DocWeights.RefAttWR);
    // NaN is caught by isfinite, as the comparison with 0 would let it through.
    return WeightsRefused(weights, pm, ranges()) || !std::isfinite(ratio) || ratio < 0;
}

// Uses the alternative last stored in SelAlt. The results are already in group order, so they go
// into the grid without the reordering frmWTP needs.
void frmWTP_DEA::CalDEAWTPs()
{
    std::vector<QString> texts;
    for (const auto& v : wtpsOf(alternativeWeights(SelAlt)))
        texts.push_back(WtpText(v));
    fillColumn(*gridWTPs, texts);
}

// Picks from arrays in attribute order by group position: if the positions stand for attributes 2,
// 0, 1, k = 0 returns the lower weights of 2, 0, 1.
std::vector<double> frmWTP_DEA::boundWeights(int k) const
{
    const WtpMainData& d = data();
    std::vector<double> w;
    for (int a : attributesByPosition()) {
        if (optAttW1->value())
            w.push_back(k == 0 ? d.DocWeights.WeightsL[a] : d.DocWeights.WeightsH[a]);
        else
            w.push_back(platform::CDbl(k == 0 ? d.DocResults.FinalWeightsL[a] : d.DocResults.FinalWeightsU[a]));
    }
    return w;
}

// Each bound set is scaled and calculated on its own. Both cover the same positions, so one index
// pairs the two ends.
void frmWTP_DEA::CalDEAWTPIntervals()
{
    const auto lower = wtpsOf(boundWeights(0));
    const auto upper = wtpsOf(boundWeights(1));
    std::vector<QString> texts;
    for (std::size_t p = 0; p < lower.size(); ++p)
        texts.push_back(IntervalText(lower[p], upper[p]));
    fillColumn(*gridWTPIntvls, texts);
}

} // namespace paywick
