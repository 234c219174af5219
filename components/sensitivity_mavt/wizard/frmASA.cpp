/*
 * Shows the name and description of the alternative that the wizard's shared data marks as
 * selected, read once when the dialog loads.
 */
#include "frmASA.h"

#include "InfoDialogLayout.h"

#include <widgets/PanelControls.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/StaticControls.h>

namespace sendora {

frmASA::frmASA(std::shared_ptr<SndMainData> data)
    : SndForm(std::move(data), 3)
{
    setCaption(QStringLiteral("About the Selected Alternative"));
    setClientSize(InfoDialogWidth, 2760);
    labASAAltName = AddInfoField(*this, QStringLiteral("Name of the Selected Alternative:"), 120, 315);
    labASAAltDescrip = AddInfoField(*this, QStringLiteral("Description:"), 840, 1020);
    cmdASAOK = AddInfoOk(*this, 2250);
    common::NameControls({{labASAAltName, "labASAAltName"}, {labASAAltDescrip, "labASAAltDescrip"}});
    connect(cmdASAOK, &platform::CommandButton::Click, this, [this] { cmdASAOK_Click(); });
}

void frmASA::onLoad()
{
    const auto& alternatives = data().DocAlternatives;
    // The index must be stored before the dialog loads, as it is not followed afterwards. Outside
    // 0 to MaxAlternatives - 1 both fields stay empty, and the arrays are not touched.
    const int i = data().SelAltIndex;
    if (i < 0 || i >= common::MaxAlternatives)
        return;
    labASAAltName->setCaption(alternatives.AltName[i]);
    labASAAltDescrip->setCaption(alternatives.AltDescription[i]);
}

} // namespace sendora
