// The AHP priority page, "Priority Computation Wizard: AHP": the MAVT page's steps with priorities by the
// rule of the top node's scale, for the whole hierarchy or below a target criterion chosen on the results
// step; Finish exports the whole hierarchy's priorities with the selected weights source.
#pragma once

#include "PlvPriorityPage.h"

#include <vector>

namespace prilvane {

class frmPlvAHP : public PlvPriorityPage {
public:
    frmPlvAHP(std::shared_ptr<PCMainData> data, std::shared_ptr<common::mdPlvGraphs> charts);

    // Page state.
    std::vector<Integer> TargetCritIDs{0, 0};
    Integer TargetCritCount = 0;
    Integer SelTargetCrit = 0;
    Integer UsedAttNum = 0;

    // Controls.
    platform::Label* lblTargetCrit;
    platform::ComboBox* cmbTargetCrit;

    void BuildTargetCritList();
    void CalAltPriorities() override;
    void CalTargetPriorities(Integer TargetCrit);
    void ShowPriorityChart() override;
    void ShowPriorityStackChart() override;
    void cmdNext_Click() override;
    void cmbTargetCrit_Click();

protected:
    void onLoad() override; // Form_Load
    void exportResults() override;

private:
    // The weights source the list selects (-1: none).
    int weightsSource() const;
};

} // namespace prilvane
