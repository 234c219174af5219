/*
 * Shows the name, definition and cost or benefit direction of the attribute that the wizard's
 * shared data marks as selected, read once when the dialog loads.
 */
#include "frmASC.h"

#include "InfoDialogLayout.h"

#include <widgets/PanelControls.h>

#include <decision/CountBenefitAtts.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>
#include <platform/core/Conversions.h>

namespace sendora {

frmASC::frmASC(std::shared_ptr<SndMainData> data)
    : SndForm(std::move(data), 4)
{
    setCaption(QStringLiteral("About the Selected Attribute"));
    setClientSize(InfoDialogWidth, 3480);
    labASCCritName = AddInfoField(*this, QStringLiteral("Name of the Selected Criterion:"), 120, 315);
    labASCCritDefinition = AddInfoField(*this, QStringLiteral("Definition:"), 840, 1020);
    labASCCritProperty = AddInfoField(*this, QStringLiteral("Criterion's Property:"), 2280, 315);
    cmdASCOK = AddInfoOk(*this, 2970);
    common::NameControls({{labASCCritName, "labASCCritName"}, {labASCCritDefinition, "labASCCritDefinition"}, {labASCCritProperty, "labASCCritProperty"}});
    connect(cmdASCOK, &platform::CommandButton::Click, this, [this] { cmdASCOK_Click(); });
}

void frmASC::onLoad()
{
    const auto& attributes = data().DocAttributes;
    // The analysis form stores this index before it asks for the dialog. An index outside 0 to
    // MaxAttributes - 1 leaves all three fields empty instead of reading past the arrays.
    const int j = data().SelAttIndex;
    if (j < 0 || j >= common::MaxAttributes)
        return;
    labASCCritName->setCaption(attributes.AttName[j]);
    // The direction comes from the attribute's group, and only Cost is tested: whatever else
    // GroupOf returns is shown as benefit-oriented.
    labASCCritProperty->setCaption(common::GroupOf(attributes, j) == common::AttGroup::Cost
                                       ? QStringLiteral("Cost-oriented")
                                       : QStringLiteral("Benefit-oriented"));
    labASCCritDefinition->setCaption(attributes.AttDefinition[j]);
}

} // namespace sendora
