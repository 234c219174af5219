// The attributes dialog frmATT through its widgets, in list mode (every attribute, a working copy written
// back by OK) and in single mode (the selected criterion).
#include <MainWindowHarness.h>

#include <state/DocumentState.h>
#include <document/frmATT.h>
#include <document/HierarchyServices.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Units.h>
#include <platform/ui/MsgBox.h>

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using harness::MainWindowHarness;
using document::frmATT;
using document::frmTemplate;

namespace {

// Opens the dialog as its opener does and runs `drive` on it once it shows; returns when it has closed.
void withDialog(bool selectedOnly, const std::function<void(frmATT&)>& drive)
{
    // ShowAttributesDialog does not return until the dialog has closed, so the driver is queued
    // first and runs from the event loop while the dialog is open. The lambda takes its own copy
    // of `drive`.
    QTimer::singleShot(0, [drive] {
        // The dialog is created by the code under test, so it is found among the application's
        // top-level windows. The visibility check passes over an instance that exists but is not
        // showing.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmATT*>(w); dialog && dialog->isVisible()) {
                drive(*dialog);
                return;
            }
        ADD_FAILURE() << "the dialog did not show";
    });
    // The mode is shared state, so it is set on each call, before the dialog opens; otherwise the
    // mode of an earlier call would carry over.
    state::DefineSelectedOnly = selectedOnly;
    document::ShowAttributesDialog();
}

// Sends real key events instead of setting the text, so the box's length limit and key handling
// take part as they do for a user.
void type(QWidget& box, const QString& text)
{
    box.setFocus();
    QTest::keyClicks(&box, text);
}

// Selecting everything first makes the typed text replace the old name instead of being inserted
// into it.
void retype(platform::TextBox& box, const QString& text)
{
    box.selectAll();
    type(box, text);
}

QStringList entries(const platform::ListBox& list)
{
    QStringList items;
    for (int i = 0; i < list.listCount(); ++i)
        items << list.list(i);
    return items;
}

} // namespace

TEST(AttributesDialog, ListModeWalksTheAttributesRefusesADuplicateAndWritesBackOnOK)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    doc.records.DocAttributes.AttName[0] = QStringLiteral("Crit.1");
    doc.records.DocAttributes.AttName[1] = QStringLiteral("  Crit.2  ");
    // Cleared after the setup so that the flag found set at the end must come from OK.
    doc.state.IsModified = false;
    // The answer to the duplicate message is queued before the dialog opens, since the message
    // appears in the middle of the driver.
    app.ui.answerMessage(platform::vbOK);

    // List and status text are captured while the dialog is open and compared afterwards; by then
    // the status panel reads " Ready." again.
    QStringList listed;
    QString status;
    withDialog(false, [&](frmATT& d) {
        listed = entries(*d.lstAttributes);
        status = app.main->sbStatusBar->panelText(1);
        EXPECT_EQ(d.caption(), "Defining Attributes");
        EXPECT_DOUBLE_EQ(d.height(), 5565);
        EXPECT_TRUE(d.lstAttributes->isVisibleTo(&d));
        EXPECT_FALSE(d.Frame2->isVisibleTo(&d));
        EXPECT_EQ(d.txtCIName->text(), "Crit.1");
        // The second attribute, renamed like the first one: refused, its own name returns.
        d.lstAttributes->setListIndex(1);
        EXPECT_EQ(d.txtCIName->text(), "  Crit.2") << "a list click trims trailing blanks only";
        // The name differs from "Crit.1" in case alone, so a refusal here shows that the
        // comparison of names ignores case.
        retype(*d.txtCIName, "crit.1");
        d.cmdEnter->click();
        EXPECT_EQ(d.txtCIName->text(), "  Crit.2");
        EXPECT_EQ(d.lstAttributes->listIndex(), 1);
        // Enter on the last entry wraps to the first and gives OK the focus.
        retype(*d.txtCIName, " Price ");
        // One option of the first pair is clicked and its counterpart in the second pair is
        // checked; this choice is stored as property "1".
        d.optCICost->click();
        EXPECT_TRUE(d.optMinimizing->value()) << "both pairs show the same orientation";
        d.cmdEnter->click();
        EXPECT_EQ(d.lstAttributes->listIndex(), 0);
        // The list is refreshed by Enter from the working copy, and " Price " has lost its blanks
        // on both sides, unlike the name box after a list click.
        EXPECT_EQ(entries(*d.lstAttributes), (QStringList{"Crit.1", "Price"}));
        EXPECT_EQ(d.focusWidget(), d.CmdOK);
        // Return presses OK.
        QTest::keyClick(d.txtCIName, Qt::Key_Return);
    });
    EXPECT_EQ(listed, (QStringList{"Crit.1", "Crit.2"}));
    EXPECT_EQ(status, " Press &Enter button to save the name and definition for each criterion.");
    ASSERT_EQ(app.ui.messages().size(), 1u);
    EXPECT_EQ(app.ui.messages()[0].text, QStringLiteral("The entered name is the same as the 1st attribute's name!")
                                             + QChar(13) + "Please use other name for the current attribute.");
    EXPECT_EQ(app.ui.messages()[0].icon, platform::vbExclamation);

    const common::DecisionRecords& r = doc.records;
    // OK writes each attribute twice: into the attribute table and into the hierarchy node it
    // belongs to. In a new document attribute 0 belongs to node 2 and attribute 1 to node 3, hence
    // the indexes 1 and 3 for "Price".
    EXPECT_EQ(r.DocAttributes.AttName[1], "Price");
    EXPECT_EQ(r.DocAttributes.AttProperty[1], "1");
    EXPECT_EQ(r.DocHierarchy.CritName[3], "Price");
    EXPECT_EQ(r.DocHierarchy.CritProperty[3], "1");
    EXPECT_EQ(r.DocHierarchy.CritName[2], "Crit.1");
    EXPECT_EQ(window.hierarchy().ovslCrit[2]->caption(), "Crit.1");
    EXPECT_EQ(window.hierarchy().ovslCrit[3]->caption(), "Price");
    EXPECT_EQ(r.DocStatus.WorkflowStage, 10);
    EXPECT_TRUE(doc.state.IsModified);
    EXPECT_EQ(app.main->sbStatusBar->panelText(1), " Ready.");
}

TEST(AttributesDialog, CancelAfterSeveralEntersChangesNothing)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    doc.state.IsModified = false;
    // A full copy of the records, so the comparison after Escape covers the whole record set and
    // not just the names that were typed.
    const common::DecisionRecords before = doc.records;
    withDialog(false, [&](frmATT& d) {
        retype(*d.txtCIName, "First");
        d.cmdEnter->click();
        retype(*d.txtCIName, "Second");
        d.cmdEnter->click();
        // Both Enters have changed the working copy by now; Escape must drop it without touching
        // the document.
        QTest::keyClick(d.txtCIName, Qt::Key_Escape);
    });
    EXPECT_TRUE(doc.records == before);
    EXPECT_FALSE(doc.state.IsModified);
    EXPECT_EQ(window.hierarchy().ovslCrit[2]->caption(), "Untitled Criterion");
}

TEST(AttributesDialog, SingleModeWritesTheNodeAndItsAttribute)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    // The name has 41 characters, while the box takes 25. Writing the box's text back
    // unconditionally would cut the stored name.
    doc.records.DocHierarchy.CritName[3] = QStringLiteral("A name longer than twenty-five characters");
    // Single mode edits the selected node, so the selection has to be made before the dialog
    // opens.
    document::SetSelectedCrit(window.hierarchy(), 3);

    // Opening and confirming keeps a stored name the box cannot hold whole.
    withDialog(true, [&](frmATT& d) {
        EXPECT_EQ(d.caption(), "Defining the selected Criterion");
        EXPECT_DOUBLE_EQ(d.height(), 4620);
        EXPECT_FALSE(d.lstAttributes->isVisibleTo(&d));
        EXPECT_FALSE(d.cmdEnter->isVisibleTo(&d));
        EXPECT_TRUE(d.Frame2->isVisibleTo(&d));
        EXPECT_NEAR(platform::controlLeft(*d.CmdOK), 1000, 15) << "to the pixel";
        d.CmdOK->click();
    });
    EXPECT_EQ(doc.records.DocHierarchy.CritName[3], "A name longer than twenty-five characters");

    withDialog(true, [&](frmATT& d) {
        retype(*d.txtCIName, "Price and what else it costs");
        EXPECT_EQ(d.txtCIName->text(), "Price and what else it co") << "at most 25 characters";
        retype(*d.txtCIName, "Price");
        // Setting the text directly fills the box to 200 characters; the "x" typed at the end must
        // then be refused, leaving the size at 200.
        d.txtCIDefinition->setPlainText(QString(200, QLatin1Char('d')));
        d.txtCIDefinition->moveCursor(QTextCursor::End);
        type(*d.txtCIDefinition, "x");
        EXPECT_EQ(d.txtCIDefinition->text().size(), 200);
        d.optMinimizing->click();
        EXPECT_TRUE(d.optCICost->value());
        d.CmdOK->click();
    });
    const common::DecisionRecords& r = doc.records;
    EXPECT_EQ(r.DocHierarchy.CritName[3], "Price");
    EXPECT_EQ(r.DocHierarchy.CritProperty[3], "1");
    EXPECT_EQ(window.hierarchy().ovslCrit[3]->caption(), "Price");
    EXPECT_EQ(r.DocAttributes.AttName[1], "Price");
    EXPECT_EQ(r.DocAttributes.AttDefinition[1], QString(200, QLatin1Char('d')));
    EXPECT_EQ(r.DocAttributes.AttProperty[1], "1");

    // An inner node: its texts change, no attribute does.
    window.menus.click("mnuCBM_CrtSubcrit");
    // Copied after the menu command, because `r` refers to the live records and the command itself
    // may alter the attributes.
    const common::DocAttributes attributes = r.DocAttributes;
    withDialog(true, [&](frmATT& d) {
        retype(*d.txtCIName, "Costs");
        d.CmdOK->click();
    });
    EXPECT_EQ(r.DocHierarchy.CritName[3], "Costs");
    EXPECT_TRUE(r.DocAttributes == attributes);
}

TEST(AttributesDialog, HelpNamesTheHelpFileAndContext)
{
    MainWindowHarness app;
    app.newDocument();
    // Help is reported through a message box, which needs its answer queued beforehand.
    app.ui.answerMessage(platform::vbOK);
    withDialog(false, [](frmATT& d) {
        d.CmdHelp->click();
        d.CmdCancel->click();
    });
    ASSERT_EQ(app.ui.messages().size(), 1u);
    EXPECT_TRUE(app.ui.messages()[0].text.contains("Orvex.HLP"));
    EXPECT_TRUE(app.ui.messages()[0].text.contains("400500503"));
}

TEST(AttributesDialog, DuplicateMessagesNameThePositionAsOrdinal)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    // Twenty-two attributes; the 21st is named "Cost".
    doc.records.DecisionFileHeader.AttNum = 22;
    for (int j = 0; j < 22; ++j)
        doc.records.DocAttributes.AttName[j] = QStringLiteral("N%1").arg(j);
    // Index 1 is the 2nd attribute and index 20 the 21st, which are the positions the two messages
    // must name. The last name is left empty, so the list shows a substitute built from its
    // position: index 21 gives "Attribute22".
    doc.records.DocAttributes.AttName[1] = QStringLiteral("Cost");
    doc.records.DocAttributes.AttName[20] = QStringLiteral("Total");
    doc.records.DocAttributes.AttName[21] = QString();
    for (int i = 0; i < 2; ++i)
        app.ui.answerMessage(platform::vbOK);
    QStringList listed;
    withDialog(false, [&](frmATT& d) {
        listed = entries(*d.lstAttributes);
        // The refused Enter keeps the 7th entry current, so the second name is tried on the same
        // attribute.
        d.lstAttributes->setListIndex(6);
        retype(*d.txtCIName, "cost");
        d.cmdEnter->click();
        retype(*d.txtCIName, "TOTAL");
        d.cmdEnter->click();
        d.CmdCancel->click();
    });
    EXPECT_EQ(listed.last(), "Attribute22");
    ASSERT_EQ(app.ui.messages().size(), 2u);
    EXPECT_TRUE(app.ui.messages()[0].text.startsWith("The entered name is the same as the 2nd attribute's name!"));
    EXPECT_TRUE(app.ui.messages()[1].text.startsWith("The entered name is the same as the 21th attribute's name!"));
}

TEST(AttributesDialog, AttributesOfAFileThatNameNoNodeAndAnEmptyListStoreNothingAmiss)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    // Attribute 1 names a node beyond the boxes in use, as a damaged file may.
    doc.records.DocAttributes.AttCritID[1] = 77;
    const auto names = doc.records.DocHierarchy.CritName;
    withDialog(false, [](frmATT& d) {
        retype(*d.txtCIName, "Quality");
        d.CmdOK->click();
    });
    // Attribute 0 still names a valid node and is stored, although its neighbour's node number is
    // unusable.
    EXPECT_EQ(doc.records.DocHierarchy.CritName[2], "Quality");
    // Starts behind node 2, the one just renamed; a write for attribute 1 that landed on another
    // node from 3 on would show here.
    for (int k = 3; k < common::NodeArraySize; ++k)
        EXPECT_EQ(doc.records.DocHierarchy.CritName[k], names[k]) << k;
    EXPECT_EQ(window.hierarchy().ovslCrit[3]->caption(), "Untitled Criterion");

    // No attribute at all: the list is empty and OK stores nothing.
    doc.records.DecisionFileHeader.AttNum = 0;
    doc.state.IsModified = false;
    // Taken after the count is set to 0, so that the comparison sees OK's effect and not the
    // setup's.
    const common::DecisionRecords before = doc.records;
    // Starts at -1 so that 0 can come from the dialog's list alone.
    int listed = -1;
    withDialog(false, [&](frmATT& d) {
        listed = d.lstAttributes->listCount();
        d.CmdOK->click();
    });
    EXPECT_EQ(listed, 0);
    EXPECT_TRUE(doc.records == before);
    EXPECT_FALSE(doc.state.IsModified);
}
