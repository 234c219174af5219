// The MAVT priority page, "Priority Computation Wizard: MAVT": overall values as weighted sums of the
// single-attribute values under the recorded weights, normalised; ranks, the grid and the two charts;
// Finish exports the recorded weights, the values and the ranks.
#pragma once

#include "PlvPriorityPage.h"

namespace prilvane {

class frmPlvMAVT : public PlvPriorityPage {
public:
    frmPlvMAVT(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts);

    void CalAltPriorities() override;
    void ShowPriorityChart() override;
    void ShowPriorityStackChart() override;
    void cmdNext_Click() override;

protected:
    void onLoad() override; // Form_Load
    void exportResults() override;
};

} // namespace prilvane
