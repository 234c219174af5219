// The document window's decision situation: the font lists, the two toolbars over the text, and the
// text's own keys and focus.
#include "frmTemplate.h"

#include "DecisionSituation.h"
#include "frmDDG.h"
#include "Selection.h"

#include <state/DocumentState.h>

#include <state/DocSlots.h>
#include <state/WorkflowStage.h>

#include <platform/controls/ListControls.h>
#include <platform/richtext/RichTextBox.h>

namespace document {

void frmTemplate::connectDecisionSituation()
{
    using platform::ControlEvents;
    connect(cmbFontName, &platform::ComboBox::Click, this, &frmTemplate::cmbFontName_Click);
    connect(cmbFontSize, &platform::ComboBox::Click, this, &frmTemplate::cmbFontSize_Click);
    connect(tbDS1, &platform::Toolbar::ButtonClick, this, &frmTemplate::tbDS1_ButtonClick);
    connect(tbDS2, &platform::Toolbar::ButtonClick, this, &frmTemplate::tbDS2_ButtonClick);
    connect(&RTBoxDS->events(), &ControlEvents::KeyDown, this, &frmTemplate::RTBoxDS_KeyDown);
    connect(&RTBoxDS->events(), &ControlEvents::KeyPress, this, &frmTemplate::RTBoxDS_KeyPress);
    connect(&RTBoxDS->events(), &ControlEvents::GotFocus, this, &frmTemplate::RTBoxDS_GotFocus);
}

// Every change the user makes to the situation, its formatting included, is a change of the document.
// The lists also click when code fills them while the window loads: that is no change.
void frmTemplate::markSituationChanged()
{
    if (hasTag() && state::BusyState == state::Busy::Idle)
        state::docSlot(slot()).state.IsModified = true;
}

void frmTemplate::cmbFontName_Click()
{
    if (ApplySituationFontName(*RTBoxDS, cmbFontName->listIndex()))
        markSituationChanged();
}

void frmTemplate::cmbFontSize_Click()
{
    if (ApplySituationFontSize(*RTBoxDS, cmbFontSize->listIndex()))
        markSituationChanged();
}

void frmTemplate::tbDS2_ButtonClick(const QString& key)
{
    if (ApplySituationFormat(*RTBoxDS, key) == SituationFormatResult::Applied)
        markSituationChanged();
}

// The same as a double click on the goal box: the objective selected, without highlighting, and defined.
void frmTemplate::tbDS1_ButtonClick(const QString& key)
{
    if (key != QLatin1String("SetObj"))
        return;
    SetSelectedCrit(hierarchy(), 1);
    ShowDecisionGoalDialog(*this);
}

void frmTemplate::RTBoxDS_KeyDown(int& KeyCode, int Shift)
{
    HandleSituationShortcut(*RTBoxDS, KeyCode, Shift);
}

void frmTemplate::RTBoxDS_KeyPress(int&)
{
    if (hasTag())
        state::docSlot(slot()).state.IsModified = true;
}

void frmTemplate::RTBoxDS_GotFocus()
{
    state::EditTargetKind = state::EditTarget::Situation;
    state::UpdateEditMenus(*this);
}

} // namespace document
