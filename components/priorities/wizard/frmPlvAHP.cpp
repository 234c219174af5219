/*
 * Computes and shows AHP priorities for the whole hierarchy or for one target criterion chosen in
 * a list. Each computation stores its result in UsedAttNum, which the stacked chart reads, so it
 * has to run before that chart is drawn. Next selects the first target and leaves the computing to
 * the list's click handler; the load handler computes directly, because IsBusy silences that
 * handler.
 */
#include "frmPlvAHP.h"

#include <AhpPriorities.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/drawing/PictureBox.h>
#include <platform/grid/FlexGrid.h>

namespace prilvane {

namespace {

const QString ChartTitle = QStringLiteral("Alternatives' Performances");

} // namespace

frmPlvAHP::frmPlvAHP(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts)
    : PlvPriorityPage(std::move(data), std::move(charts), QStringLiteral("Priority Computation Wizard: AHP"),
                      QStringLiteral("Prioritizing Alternatives by using Analytic Hierarchy Process.")),
      lblTargetCrit(new platform::Label(QStringLiteral("Target criterion:"), picTabs[1])),
      cmbTargetCrit(new platform::ComboBox(platform::ComboBox::DropdownList, picTabs[1]))
{
    using platform::moveControl;
    moveControl(*lblTargetCrit, 120, 180, 1575, 255);
    moveControl(*cmbTargetCrit, 1740, 120, 3255, 315);
    // The grid starts at 540, below the list, which ends at 120 + 315 = 435, and shares its right
    // edge: 120 + 4875 = 1740 + 3255 = 4995.
    moveControl(*gridPriorities, 120, 540, 4875, 5040);
    connect(cmbTargetCrit, &platform::ComboBox::Click, this, [this] { cmbTargetCrit_Click(); });
}

int frmPlvAHP::weightsSource() const { return cmbAttWeightGrp->listIndex(); }

void frmPlvAHP::BuildTargetCritList()
{
    const ahp::TargetCriteria t = prilvane::BuildTargetCritList(data());
    TargetCritIDs = t.TargetCritIDs;
    TargetCritCount = t.TargetCritCount;
}

void frmPlvAHP::CalAltPriorities() { UsedAttNum = CalAHPPriorities(data(), weightsSource()); }

void frmPlvAHP::CalTargetPriorities(Integer TargetCrit)
{
    UsedAttNum = prilvane::CalTargetPriorities(data(), TargetCrit, weightsSource());
}

void frmPlvAHP::ShowPriorityChart() { drawPriorityChart(ChartTitle, PriorityChart(data())); }

void frmPlvAHP::ShowPriorityStackChart() { drawStackChart(ChartTitle, AHPStackChart(data(), UsedAttNum)); }

void frmPlvAHP::onLoad()
{
    IsBusy = 1;
    BuildTargetCritList();
    cmbTargetCrit->setEnabled(true);
    cmbTargetCrit->clearItems();
    // Row i stands for TargetCritIDs[i]; cmbTargetCrit_Click turns the chosen row back into an ID
    // that way.
    for (int i = 0; i < TargetCritCount; ++i)
        cmbTargetCrit->addItem(data().CritName[TargetCritIDs[i]]);
    // Stage 59 still opens on the results and stage 60 on the weights step; below 50 just the
    // target list is filled.
    if (stage() >= 50 && stage() < 60) {
        // Results only, with the weights list still empty: every weight is 0.
        IsBusy = 1;
        enterResultsStep();
        // Set by hand, since the click handler returns at once while IsBusy is 1.
        SelTargetCrit = TargetCritIDs[0];
        cmbTargetCrit->setListIndex(0);
        CalAltPriorities();
        showResults();
    } else if (stage() >= 60) {
        openWeightsStep();
    }
    IsBusy = 0;
}

void frmPlvAHP::cmbTargetCrit_Click()
{
    if (IsBusy == 1)
        return;
    const int index = cmbTargetCrit->listIndex();
    if (index >= 0 && index < TargetCritCount) {
        SelTargetCrit = TargetCritIDs[index];
        CalTargetPriorities(SelTargetCrit);
    } else {
        // No target chosen (no judged criterion at all): the whole hierarchy.
        CalAltPriorities();
    }
    showPriorities();
}

// IsBusy has to be 0 when the list is set, or the click handler would return before computing and
// showResults would present older values.
void frmPlvAHP::cmdNext_Click()
{
    if (CurStep != 0)
        return;
    enterResultsStep();
    // The list computes for its first target: it clicks on every selection from code, also an unchanged one.
    cmbTargetCrit->setListIndex(0);
    showResults();
    IsBusy = 0;
}

void frmPlvAHP::exportResults()
{
    // Not const, because ExportAHPData takes the arrays by non-const reference.
    PriorityExport out = AHPExport(data(), weightsSource());
    raise([&](PlvPageEvents& e) {
        e.ExportAHPData(out.FinalWeights, out.FinalWeightsU, out.FinalWeightsL, out.AltPriorityVal, out.AltPriOrder);
    });
}

} // namespace prilvane
