/*
 * Supplies the parts of a shared priority page that depend on one weighting rule: the computation,
 * the two charts and the export, all working on the same data(). Priorities must be calculated
 * before the results are shown.
 */
#include "frmPlvMAVT.h"

#include <MavtPriorities.h>

namespace prilvane {

namespace {

const QString ChartTitle = QStringLiteral("Alternatives' Overall Performances");

} // namespace

frmPlvMAVT::frmPlvMAVT(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts)
    : PlvPriorityPage(std::move(data), std::move(charts), QStringLiteral("Priority Computation Wizard: MAVT"),
                      QStringLiteral("Prioritizing Alternatives by using Multiple Attribute Value Theoty."))
{
}

void frmPlvMAVT::CalAltPriorities() { CalMAVTPriorities(data()); }

void frmPlvMAVT::ShowPriorityChart() { drawPriorityChart(ChartTitle, PriorityChart(data())); }

void frmPlvMAVT::ShowPriorityStackChart() { drawStackChart(ChartTitle, MAVTStackChart(data())); }

// A stage below 50 opens no step; 50 to 59, say 55, goes straight to the results; from 60 on the
// weights step comes first.
void frmPlvMAVT::onLoad()
{
    if (stage() < 50)
        return;
    if (stage() < 60) {
        // Results only; the weights list stays empty and quiet.
        IsBusy = 1;
        enterResultsStep();
        CalAltPriorities();
        showResults();
        return;
    }
    openWeightsStep();
}

void frmPlvMAVT::cmdNext_Click()
{
    // Only step 0 leads anywhere, so a click on the results step does nothing.
    if (CurStep != 0)
        return;
    IsBusy = 1;
    enterResultsStep();
    CalAltPriorities();
    showResults();
    IsBusy = 0;
}

void frmPlvMAVT::exportResults()
{
    PriorityExport out = MAVTExport(data());
    raise([&](PlvPageEvents& e) {
        e.ExportMAVTData(out.FinalWeights, out.FinalWeightsU, out.FinalWeightsL, out.AltPriorityVal, out.AltPriOrder);
    });
}

} // namespace prilvane
