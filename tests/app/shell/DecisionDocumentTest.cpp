// A decision as a user makes it exist and persist: File New with its default hierarchy and goal dialog,
// Save and Save As into real files, and Open of a file into a new document window.
#include <MainWindowHarness.h>

#include <state/DocumentState.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <state/DocumentFiles.h>
#include <document/DefaultHierarchy.h>
#include <document/DS.h>
#include <document/frmDDG.h>
#include <document/Selection.h>
#include <shell/DecisionFileCommands.h>

#include <decision/DecisionFile.h>
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/RangeControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TextBox.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/ui/MsgBox.h>

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

using harness::MainWindowHarness;
using platform::ScriptedUi;
using platform::Variant;

namespace {

// Panels are counted from 1. In these tests panel 1 holds the status text and panel 2 the short
// name of the decision model.
QString panel(shell::frmMDI& main, int index) { return main.sbStatusBar->panelText(index); }

// A file that cannot be opened gives an empty array, the same as an empty file. Callers that
// compare contents therefore check a size or the save's own result as well.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The live records of the window's slot, not a copy. The tests also write through this reference
// to set up a state without going through the menus, which leaves IsModified as it was.
common::DecisionRecords& recordsOf(const document::frmTemplate& window)
{
    return state::docSlot(window.slot()).records;
}

state::DocSlotState& stateOf(const document::frmTemplate& window)
{
    return state::docSlot(window.slot()).state;
}

// Forwards to the scripted responder and notes the status text each message box appeared under.
class StatusAtMessages final : public platform::UiServices {
public:
    // scope_ is the last member, so the two references are bound before this object is put in
    // place as the UI services, and it is the first to go when the object is destroyed.
    StatusAtMessages(ScriptedUi& ui, shell::frmMDI& main) : ui_(ui), main_(main), scope_(*this) {}
    int messageBox(const platform::MessageBoxRequest& request) override
    {
        // The text is read before the request is forwarded, so it is what the user would see
        // behind the box, not what the program writes once the box is answered.
        statuses.push_back(panel(main_, 1));
        return ui_.messageBox(request);
    }
    void beep() override { ui_.beep(); }
    platform::FileDialogResult openFile(const platform::FileDialogRequest& r) override { return ui_.openFile(r); }
    platform::FileDialogResult saveFile(const platform::FileDialogRequest& r) override { return ui_.saveFile(r); }
    std::optional<QColor> chooseColor(const platform::ColorDialogRequest& r) override { return ui_.chooseColor(r); }
    std::optional<QFont> chooseFont(const platform::FontDialogRequest& r) override { return ui_.chooseFont(r); }
    QStringList statuses;

private:
    ScriptedUi& ui_;
    shell::frmMDI& main_;
    platform::ScopedUiServices scope_;
};

// The program's own saving and opening in place of the harness's double.
struct RealFiles {
    // Each test declares this after its harness, so it is destroyed first and the harness is still
    // there when the scope ends.
    state::ScopedDocumentFiles scope{shell::ProgramDocumentFiles()};
};

// A colour with its top bit set, such as 0x8000000F, becomes a negative 32-bit number here. The
// comparison is made on that signed form; 255 stays 255.
Variant longColor(std::uint32_t ole) { return Variant(static_cast<std::int32_t>(ole)); }

} // namespace

TEST(NewDecision, UntitledBySlotWithTheDefaultRecordsAndPicture)
{
    MainWindowHarness app;
    // A value the new document cannot end up with, so that the 3 found further down must have been
    // set by making the document.
    document::SelectedCrit = 9;
    document::frmTemplate& first = app.newDocument();
    EXPECT_EQ(first.caption(), "Untitled1.ORX");
    EXPECT_EQ(first.slot(), 0);

    const common::DecisionRecords& r = recordsOf(first);
    // The goal counts as node 1, so three nodes give a CritCount of 2: one node on level 1 and two
    // on level 2.
    EXPECT_EQ(r.DocHierarchy.TotalCritNum, 3);
    EXPECT_EQ(r.DecisionFileHeader.CritCount, 2);
    EXPECT_EQ(r.DecisionFileHeader.AttNum, 2);
    EXPECT_EQ(r.DecisionFileHeader.AltNum, 2);
    EXPECT_EQ(r.DocHierarchy.LevelCritNum[1], 1);
    EXPECT_EQ(r.DocHierarchy.LevelCritNum[2], 2);
    EXPECT_EQ(r.DocHierarchy.CritTag[3], "101202");
    EXPECT_EQ(r.DocHierarchy.CritDefinition[1], "Unknown");
    EXPECT_EQ(r.DocAttributes.AttName[0], "Crit.1");
    // Names are filled in well beyond the two attributes in use: thirty for attributes and fifty
    // for alternatives, counted from 0 in the records and from 1 in the names.
    EXPECT_EQ(r.DocAttributes.AttName[29], "Crit.30");
    EXPECT_EQ(r.DocAttributes.AttName[30], "") << "attribute 30 is not written";
    EXPECT_EQ(r.DocAttributes.AttDefinition[0], "(None)");
    EXPECT_EQ(r.DocAttributes.AttProperty[29], "0");
    // Attributes count from 0 and nodes from 1 with the goal first, so attribute 0 belongs to node
    // 2 and attribute 1 to node 3.
    EXPECT_EQ(r.DocAttributes.AttCritID[0], 2);
    EXPECT_EQ(r.DocAttributes.AttCritID[1], 3);
    EXPECT_EQ(r.DocAlternatives.AltName[0], "Alt.1");
    EXPECT_EQ(r.DocAlternatives.AltName[49], "Alt.50");
    EXPECT_EQ(r.DocAlternatives.AltName[50], "") << "alternative 50 is not written";
    EXPECT_EQ(r.DocAlternatives.AltDescription[1], "(None)");
    EXPECT_EQ(r.DocStatus.SimplexSettings.IterationTimes, 100);
    EXPECT_EQ(r.DocStatus.SimplexSettings.ZeroApproxVal, 1E-09);
    EXPECT_EQ(r.DocStatus.SpareValue, 0.001);
    EXPECT_EQ(r.DocStatus.WorkflowStage, 0) << "the goal dialog was cancelled";
    EXPECT_FALSE(stateOf(first).IsModified) << "filling the font lists changed nothing";
    EXPECT_EQ(panel(*app.main, 2), "MAVT");

    // The worked example, read from the boxes in twips.
    const document::HierarchyControls& c = first.hierarchy();
    EXPECT_DOUBLE_EQ(c.ovslCrit[1]->leftTwips(), 15000);
    EXPECT_DOUBLE_EQ(c.ovslCrit[1]->topTwips(), 532);
    EXPECT_DOUBLE_EQ(c.ovslCrit[1]->widthTwips(), 727.5);
    EXPECT_DOUBLE_EQ(c.ovslCrit[1]->heightTwips(), 532);
    // The two criteria stand evenly about the goal's left edge: their centres are 13408.75 +
    // 363.75 = 13772.5 and 15863.75 + 363.75 = 16227.5, and halfway between them lies 15000.
    EXPECT_DOUBLE_EQ(c.ovslCrit[2]->leftTwips(), 13408.75);
    EXPECT_DOUBLE_EQ(c.ovslCrit[3]->leftTwips(), 15863.75);
    EXPECT_DOUBLE_EQ(c.ovslCrit[3]->topTwips(), 1349);
    // A line's x2 is its box's left plus the full width: 13408.75 + 727.5 = 14136.25 for box 2 and
    // 15863.75 + 727.5 = 16591.25 for box 3.
    EXPECT_DOUBLE_EQ(c.HierarchyLine[2]->x2(), 14136.25);
    EXPECT_DOUBLE_EQ(c.HierarchyLine[3]->x2(), 16591.25);
    EXPECT_FALSE(c.HierarchyLine[1]->isShown());
    // The frame colour 255 marks the selected node, here box 3, in agreement with SelectedCrit
    // below.
    EXPECT_EQ(c.ovslCrit[3]->fillFrameColor(), longColor(255));
    EXPECT_EQ(document::SelectedCrit, 3);
    EXPECT_DOUBLE_EQ(r.DocHierarchy.HierarchyLeft, 15000);
    EXPECT_DOUBLE_EQ(r.DocHierarchy.HierarchyTop, 532);
    // A1 at ((W - 880) - 60) \ 2 for the panel's width W (a whole number of twips), A2 495 to its right.
    const long W = std::lround(platform::controlWidth(*first.picAltPanel));
    // The division is done in whole numbers before the conversion to double. With W = 10001, 9061
    // / 2 gives 4530, so A1 stands at 4530 and A2 at 5025.
    EXPECT_DOUBLE_EQ(c.ovslAlt[1]->leftTwips(), double((W - 940) / 2));
    EXPECT_DOUBLE_EQ(c.ovslAlt[2]->leftTwips(), double((W - 940) / 2 + 495));
    EXPECT_DOUBLE_EQ(c.ovslAlt[2]->topTwips(), 30);
    EXPECT_EQ(c.ovslAlt[1]->caption(), "A1");
    EXPECT_TRUE(first.tbViewBar->buttonValue("VArrange"));
    EXPECT_EQ(first.hscrHierarchy->value(), 0);
    EXPECT_EQ(first.vscrHierarchy->value(), 0);
    // These entries belong to the horizontal arrangement; a new document starts in the vertical
    // one. The open test below checks the reverse for a file saved with the horizontal
    // arrangement.
    for (const char* item : {"mnuCBM_DislpayV", "mnuCBM_AddTop", "mnuCBM_AddBottom", "mnuCBMPopUp_AddTop",
                             "mnuCBMPopUp_AddBottom"})
        EXPECT_FALSE(first.menus.isVisible(item)) << item;
    EXPECT_EQ(first.lblTitle->caption(), "[unknown]");
    EXPECT_EQ(first.lblCriterionNo->caption(), "2");

    document::frmTemplate& second = app.newDocument();
    EXPECT_EQ(second.caption(), "Untitled2.ORX");
    EXPECT_EQ(second.slot(), 1);
    // The second document is current at this point, so the first is brought forward before its own
    // menu closes it.
    app.main->activateChild(&first);
    first.menus.click("mnuFClose");
    QApplication::processEvents();
    // Slot 0 is free again while slot 1 is still taken. The new document gets the freed slot and
    // with it the number in its caption, which is the slot plus one.
    document::frmTemplate& again = app.newDocument();
    EXPECT_EQ(again.caption(), "Untitled1.ORX");
    EXPECT_EQ(again.slot(), 0);
}

TEST(GoalDialog, OkStoresTheTrimmedTextsAndRaisesTheStage)
{
    MainWindowHarness app;
    bool shown = false;
    // The goal dialog comes up inside newDocument, so the answer must be in place before that
    // call. The flag matters: if the dialog never appeared, the checks in this function would not
    // run and nothing in it could fail.
    app.goalDialog.answer = [&](document::frmDDG& dialog) {
        shown = true;
        EXPECT_EQ(dialog.caption(), "Set Overall Objective (Decision Goal)");
        EXPECT_EQ(dialog.TextOfTitle->text(), "[unknown]") << "from the window's label";
        EXPECT_EQ(dialog.TextOfDecisionGoal->text(),
                  "Select the most desirable alternative through Multiple Criteria Decision Analysis.");
        EXPECT_EQ(dialog.TextOfTitle->maxLength(), 250);
        EXPECT_EQ(dialog.TextOfDecisionGoal->maxLength(), 500);
        EXPECT_EQ(panel(*app.main, 1), " Establish or modify your decision problem.");
        const QRect screen = dialog.screen()->availableGeometry();
        EXPECT_NEAR(dialog.frameGeometry().center().x(), screen.center().x(), 2);
        dialog.TextOfTitle->setText("  Car choice ");
        dialog.TextOfDecisionGoal->setText("Choose a car ");
        dialog.CmdOK_Click();
    };
    document::frmTemplate& window = app.newDocument();
    ASSERT_TRUE(shown);
    const common::DecisionRecords& r = recordsOf(window);
    EXPECT_EQ(r.DecisionFileHeader.DecisionTitle, "Car choice");
    EXPECT_EQ(r.DecisionFileHeader.DecisionGoal, "Choose a car");
    EXPECT_EQ(r.DecisionFileHeader.FormatTag, "2000");
    EXPECT_EQ(window.lblTitle->caption(), "Car choice");
    EXPECT_EQ(window.lblObjective->caption(), "Choose a car");
    EXPECT_EQ(window.lblAlternativeNo->caption(), "2");
    // OK has written the trimmed texts to both the header and the window's labels, marked the
    // document modified and raised the stage from 0 to 10.
    EXPECT_TRUE(stateOf(window).IsModified);
    EXPECT_EQ(r.DocStatus.WorkflowStage, 10);
    EXPECT_EQ(panel(*app.main, 1), " Specify criteria and alternatives.");
    EXPECT_EQ(state::BusyState, state::Busy::Idle);

    // A later stage stays; the document is still marked modified.
    recordsOf(window).DocStatus.WorkflowStage = 40;
    // Cleared so that the flag found after the next OK was set by that OK, which is pressed
    // without changing either text.
    stateOf(window).IsModified = false;
    app.goalDialog.answer = [](document::frmDDG& dialog) { dialog.CmdOK_Click(); };
    document::ShowDecisionGoalDialog(window);
    EXPECT_EQ(recordsOf(window).DocStatus.WorkflowStage, 40);
    EXPECT_TRUE(stateOf(window).IsModified);
}

TEST(GoalDialog, EnterShowsTheTextsAsTypedEscapeCancelsAndHelpAndPaint)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    // A copy, not a reference, since the check after Cancel compares it with the live header.
    const common::DecisionFileHeader before = recordsOf(window).DecisionFileHeader;
    QImage painted;
    QRect goalBox;
    QRect titleBox;
    app.goalDialog.answer = [&](document::frmDDG& dialog) {
        dialog.TextOfTitle->setText(" Van ");
        dialog.TextOfDecisionGoal->setText("");
        dialog.TextOfDecisionGoal->setFocus();
        QTest::keyClicks(dialog.TextOfDecisionGoal, "Go far ");
        // Enter in the goal box sends both texts to the window's labels, untrimmed and without
        // touching the header. The goal label gets the text as it stood before the line break,
        // while the box itself ends with the break.
        QTest::keyClick(dialog.TextOfDecisionGoal, Qt::Key_Return);
        EXPECT_EQ(window.lblObjective->caption(), "Go far ") << "blanks kept";
        EXPECT_EQ(window.lblTitle->caption(), " Van ");
        EXPECT_EQ(dialog.TextOfDecisionGoal->text(), "Go far \r\n") << "the line break stays in the box";
        EXPECT_TRUE(dialog.isVisible()) << "Enter in the goal box is not OK";

        // The answer is queued before Help is pressed, because the message box is answered from
        // the script while CmdHelp_Click is still running.
        app.ui.answerMessage(platform::vbOK);
        dialog.CmdHelp_Click();
        ASSERT_EQ(app.ui.messages().size(), 1u);
        EXPECT_TRUE(app.ui.messages()[0].text.contains("Orvex.HLP"));
        EXPECT_TRUE(app.ui.messages()[0].text.contains("400500501"));

        // The picture and the two rectangles are taken while the dialog is open and are examined
        // after it has closed. Both use the dialog's own coordinates, so box positions can be used
        // directly as pixel positions.
        painted = dialog.grab().toImage();
        goalBox = dialog.TextOfDecisionGoal->geometry();
        titleBox = dialog.TextOfTitle->geometry();
        QTest::keyClick(dialog.TextOfDecisionGoal, Qt::Key_Escape);
    };
    document::ShowDecisionGoalDialog(window);
    EXPECT_EQ(panel(*app.main, 1), " Ready.");
    // The two kinds of change part here: Cancel leaves the header as it was, yet the labels have
    // already been changed by Enter.
    EXPECT_EQ(recordsOf(window).DecisionFileHeader, before);
    EXPECT_EQ(window.lblObjective->caption(), "Go far ") << "the labels keep what Enter put there";
    EXPECT_FALSE(stateOf(window).IsModified);

    // The light grey drop shadow, 3 pixels down and right of the goal box.
    ASSERT_FALSE(painted.isNull());
    // right() and bottom() name the last pixel inside the box, so the shadow covers offsets 1 to
    // 3. An offset of 2 falls within it and an offset of 5 lies past it.
    EXPECT_EQ(QColor(painted.pixel(goalBox.right() + 2, goalBox.bottom() + 2)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_NE(QColor(painted.pixel(goalBox.right() + 5, goalBox.bottom() + 5)), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(QColor(painted.pixel(titleBox.right() + 2, titleBox.bottom() + 2)), QColor(0xC0, 0xC0, 0xC0));

    // The next showing starts from the labels, not from the header.
    QString shownGoal;
    app.goalDialog.answer = [&](document::frmDDG& dialog) {
        shownGoal = dialog.TextOfDecisionGoal->text();
        dialog.CmdCancel_Click();
    };
    document::ShowDecisionGoalDialog(window);
    EXPECT_EQ(shownGoal, "Go far ");
}

TEST(SaveDocument, AnUntitledDocumentGoesThroughSaveAsAndATitledOneIsSavedInPlace)
{
    MainWindowHarness app;
    RealFiles real;
    document::frmTemplate& window = app.newDocument();
    stateOf(window).IsModified = true;
    // The path ends with a separator; the file names below are appended to it directly.
    const QString folder = state::MyDecisionsFolder();

    app.ui.cancelDialog(ScriptedUi::DialogKind::Save);
    // Without a file name of its own the document is sent to the Save As dialog, and cancelling
    // that makes the whole save return false. The caller can then tell that nothing was stored.
    EXPECT_FALSE(state::SaveActiveDocument(window.slot(), window));
    ASSERT_EQ(app.ui.fileDialogs().size(), 1u);
    const platform::FileDialogRequest& request = app.ui.fileDialogs()[0];
    EXPECT_EQ(request.title, "Save As");
    EXPECT_EQ(request.filter, "Orvex Files (*.ORX)|*.ORX");
    EXPECT_EQ(request.initialDir, folder);
    // The suggested name is the caption without its extension.
    EXPECT_EQ(request.fileName, "Untitled1");
    EXPECT_EQ(request.flags, platform::cdlOFNOverwritePrompt);
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty()) << "Cancel writes nothing";
    EXPECT_EQ(window.caption(), "Untitled1.ORX");

    app.ui.answerSave(folder + "plan.orx");
    EXPECT_TRUE(state::SaveActiveDocument(window.slot(), window));
    EXPECT_TRUE(QFile::exists(folder + "plan.orx"));
    EXPECT_TRUE(QFile::exists(folder + "plan.RTF"));
    // The caption shows the name in capitals, while FileName and the file on disk keep the letters
    // the user typed.
    EXPECT_EQ(window.caption(), "PLAN.ORX");
    EXPECT_EQ(stateOf(window).FileFolder, folder);
    EXPECT_EQ(stateOf(window).FileName, "plan.orx");
    EXPECT_TRUE(stateOf(window).IsModified) << "Save As leaves the flag as it was";
    EXPECT_EQ(panel(*app.main, 1), " Ready");

    // The document now has a file, so this save asks nothing: the two dialogs counted are the
    // cancelled one and the answered one. Unlike Save As, it clears the modified flag.
    EXPECT_TRUE(state::SaveActiveDocument(window.slot(), window));
    EXPECT_EQ(app.ui.fileDialogs().size(), 2u) << "a titled document is saved without a dialog";
    EXPECT_FALSE(stateOf(window).IsModified);
    // Reading the file into separate records shows that the hierarchy really reached the disk.
    common::DecisionRecords read;
    ASSERT_TRUE(common::readDecisionFile(folder + "plan.orx", read).succeeded());
    EXPECT_EQ(read.DocHierarchy, recordsOf(window).DocHierarchy);
    QStringList files = QDir(folder).entryList(QDir::Files);
    // The sort compares character codes, where capitals come before small letters, so plan.RTF
    // stands before plan.orx.
    files.sort();
    EXPECT_EQ(files, (QStringList{"plan.RTF", "plan.orx"}));
}

TEST(SaveDocument, AFailedSaveNamesTheFileAndWhyAndLeavesTheDocumentModified)
{
    MainWindowHarness app;
    RealFiles real;
    document::frmTemplate& window = app.newDocument();
    const QString folder = state::MyDecisionsFolder();
    // Places that refuse a file, the superuser too: a folder where the file should be, a folder under a
    // plain file, the decision situation's file taken by a folder; a read-only folder refuses only others.
    ASSERT_TRUE(QDir(folder).mkdir("taken.orx"));
    QFile note(folder + "note.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    ASSERT_TRUE(QDir(folder).mkdir("beside.RTF"));
    ASSERT_TRUE(QDir(folder).mkdir("locked"));
    // The owner may still list and enter the folder but cannot create a file in it.
    QFile::setPermissions(folder + "locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct Case {
        QString chosen;
        QString named; // the file the message names
        QString reason;
    };
    // In the third case the chosen name itself is free; it is the rich text file saved beside it
    // that cannot be written. The message must name that file, not the one the user chose.
    std::vector<Case> cases = {
        {folder + "taken.orx", folder + "taken.orx", "is a directory"},
        {folder + "note.txt/plan.ORX", folder + "note.txt/plan.ORX", "not a directory"},
        {folder + "beside.orx", folder + "beside.RTF", "is a directory"},
    };
    // The superuser is not held back by permission bits, so the save into the locked folder would
    // succeed and the case is left out.
    if (geteuid() != 0)
        cases.push_back({folder + "locked/plan.ORX", folder + "locked/plan.ORX", "permission denied"});
    stateOf(window).IsModified = true;
    // This stands in front of the scripted responder for the rest of the test; answers are still
    // queued on app.ui, and its message list still fills up.
    StatusAtMessages seen(app.ui, *app.main);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        // Messages pile up over the cases, so each case counts from here and expects exactly one
        // more. That check also guarantees that the last message and the last recorded status
        // belong to this case.
        const std::size_t before = app.ui.messages().size();
        app.ui.answerSave(c.chosen);
        app.ui.answerMessage(platform::vbOK);
        window.menus.click("mnuFSaveAs");
        ASSERT_EQ(app.ui.messages().size(), before + 1);
        const platform::MessageBoxRequest& shown = app.ui.messages().back();
        EXPECT_EQ(shown.text, "The file " + QDir::toNativeSeparators(c.named) + " cannot be saved: " + c.reason + ".");
        EXPECT_EQ(shown.icon, platform::vbExclamation);
        EXPECT_EQ(shown.title, "Orvex");
        EXPECT_EQ(seen.statuses.back(), " Ready") << "the status bar no longer says it is saving";
        EXPECT_EQ(panel(*app.main, 1), " Ready");
        EXPECT_TRUE(stateOf(window).IsModified);
        EXPECT_EQ(window.caption(), "Untitled1.ORX") << "a document not saved keeps its name";
    }
    QFile::setPermissions(folder + "locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Closing still asks; Cancel keeps the window.
    app.ui.answerMessage(platform::vbCancel);
    // IsModified is still set after the failed saves, so closing asks about the changes, and the
    // queued Cancel must leave the one window open.
    window.menus.click("mnuFClose");
    QApplication::processEvents();
    EXPECT_TRUE(app.ui.messages().back().text.contains("Do you want to save the changes?"));
    EXPECT_EQ(document::DocumentWindows().size(), 1);
}

namespace {

// A new document in the given harness, its goal dialog cancelled, saved at stage 0 to `name` in My
// Decisions; the file's bytes.
QByteArray savedNewDocument(MainWindowHarness& app, const QString& name)
{
    document::frmTemplate& window = app.newDocument();
    const QString path = state::MyDecisionsFolder() + name;
    // The path is given directly, so no dialog is involved. The helper returns a value, which
    // rules out ASSERT here: a failed save is reported, and the function goes on to read whatever
    // is there.
    EXPECT_TRUE(state::SaveDecisionFile(window.slot(), window, path));
    return fileBytes(path);
}

} // namespace

TEST(SaveDocument, ANewDocumentsFileHasTheHandWorkedBytes)
{
    MainWindowHarness app;
    RealFiles real;
    const QByteArray bytes = savedNewDocument(app, "new.ORX");
    // 25,120 + S + 3F with S = 18 ("Decision Context: ") and F = 13 ("MS Sans Serif").
    ASSERT_EQ(bytes.size(), 25177);
    // Where each group starts: group 1 is 118 + S bytes, then 30, 795, 659, 3,162, 12,648, 3,784, 754,
    // 392, 614, 1,818, 310 + 3F and 36.
    const QByteArray status = QByteArray::fromHex("000000000000000000000000640095d626e80b2e113efca9f1d24d62503f");
    // Group 1 takes 118 + 18 = 136 bytes, so group 2 starts there. Numbers are stored low byte
    // first: the 100 appears as 64 00 after twelve zero bytes, and two doubles of eight bytes
    // complete the 30.
    EXPECT_EQ(bytes.mid(136, 30), status) << "stage 0, vertical, unprotected, 100, 1E-09, 0.001";
    // 136 + 30 = 166. Text is stored as a two-byte length followed by its characters, so five
    // letters take seven bytes. The literal is split because the A of Alt would otherwise be read
    // as another hex digit, and the explicit 7 keeps the zero byte from ending the array.
    EXPECT_EQ(bytes.mid(166, 7), QByteArray("\x05\x00" "Alt.1", 7)) << "group 3";
    EXPECT_EQ(bytes.mid(961, 8), QByteArray("\x06\x00" "Crit.1", 8)) << "group 4";
    EXPECT_EQ(bytes.mid(1620, 2), QByteArray("\x00\x00", 2)) << "group 5: Empty scores";
    // 961 + 659 = 1,620 for group 5 and a further 3,162 gives 4,782. The whole group is compared,
    // so a single value other than zero fails.
    EXPECT_EQ(bytes.mid(4782, 12648), QByteArray(12648, '\0')) << "group 6: zero values";
    // 4,782 + 12,648 + 3,784 + 754 + 392 = 22,360.
    EXPECT_EQ(bytes.mid(22360, 2), QByteArray("\x03\x00", 2)) << "group 10: three nodes";
    // 22,360 + 614 + 1,818 = 24,792. The first text in the group is the goal box's caption, 13
    // letters after its length.
    EXPECT_EQ(bytes.mid(24792, 15), QByteArray("\x0d\x00" "Decision Goal", 15)) << "group 12";
    // 24,792 + 310 + 39 = 25,141, which leaves the last 36 bytes of the file for group 13.
    EXPECT_EQ(bytes.mid(25141, 2), QByteArray("\x00\x00", 2)) << "group 13";
    // The length 0x15 is 21: seventeen characters up to the colon, two blanks, the marker as the
    // single byte A4, and one more blank.
    EXPECT_EQ(bytes.mid(105, 23), QByteArray("\x15\x00" "Decision Context:  \xa4 ", 23)) << "the situation's copy";
}

TEST(SaveDocument, ANewDocumentInAReusedSlotWritesTheSameBytesAsInAFreshOne)
{
    QByteArray fresh;
    {
        // The inner block ends this harness before the next one is made, so the first file comes
        // from a program that has held no other document.
        MainWindowHarness app;
        RealFiles real;
        fresh = savedNewDocument(app, "fresh.ORX");
    }
    MainWindowHarness app;
    RealFiles real;
    document::frmTemplate& dea = app.newDocument();
    common::DecisionRecords& r = recordsOf(dea);
    // Values unlike a new document's are put into many of the record groups. Anything the slot
    // kept after closing would change the bytes of the next document saved from it.
    r.DecisionFileHeader.SelMCDAMethod = common::ModelDEA;
    r.DocStatus.WorkflowStage = 70;
    r.DocScores.AltPScore(0, 0) = Variant(3.5);
    r.DocValues.AttVData(1, 1) = 0.25;
    r.DocWeights.VJType = "DEA_DIRECT";
    r.DocResults.AltPriorityVal[0] = Variant(0.9);
    r.DocPCData[1].Created = -1;
    r.DocABCoords[0].AX = Variant(1.0);
    r.DEAAttWeights.redim(0, 1, 0, 1);
    // The records were changed directly, so the document does not count as modified and closes
    // without a question; no answer is queued for one.
    dea.menus.click("mnuFClose");
    QApplication::processEvents();
    ASSERT_TRUE(document::DocumentWindows().isEmpty());
    const QByteArray reused = savedNewDocument(app, "reused.ORX");
    EXPECT_EQ(reused.size(), fresh.size());
    // Compared as a plain truth value, so a difference is reported without printing both files in
    // full.
    EXPECT_TRUE(reused == fresh);
}

namespace {

// The records of a saved new document, read back, as the start of a fixture file.
common::DecisionRecords newDocumentRecords(MainWindowHarness& app)
{
    // The program's own saving must be in force, so callers set up RealFiles first. Reading the
    // saved file back gives records exactly as they come from disk, which a test then alters and
    // writes as its fixture.
    savedNewDocument(app, "template.ORX");
    common::DecisionRecords records;
    EXPECT_TRUE(common::readDecisionFile(state::MyDecisionsFolder() + "template.ORX", records).succeeded());
    for (document::frmTemplate* window : document::DocumentWindows()) {
        // Each window is brought forward before its own menu closes it. Afterwards no document is
        // open and the slots are free for the file under test.
        app.main->activateChild(window);
        window->menus.click("mnuFClose");
    }
    QApplication::processEvents();
    return records;
}

void writeSituation(const QString& path, const QString& text)
{
    // The file is written by the same kind of control that shows the situation in the document
    // window, so the fixture has the format the program reads. A failed ASSERT leaves only this
    // helper, not the calling test.
    platform::RichTextBox box;
    box.setText(text);
    ASSERT_TRUE(box.saveFile(path));
}

} // namespace

TEST(OpenDocument, AFileComesBackInANewWindowWithItsDrawingProtectionAndAlternatives)
{
    MainWindowHarness app;
    RealFiles real;
    common::DecisionRecords r = newDocumentRecords(app);
    QTemporaryDir folder;
    // The blanks at the end of both texts are there to be trimmed: the labels checked below show
    // them without.
    r.DecisionFileHeader.DecisionTitle = "Car choice   ";
    r.DecisionFileHeader.DecisionGoal = "The best car  ";
    r.DecisionFileHeader.SelMCDAMethod = common::ModelAHP;
    r.DecisionFileHeader.AltNum = 3;
    r.DocAlternatives.AltName[0] = "Volvo";
    // Small letters on purpose: the third box is captioned A3, and a name differing from its
    // caption only in case gets no tooltip.
    r.DocAlternatives.AltName[2] = "a3";
    r.DocStatus.HierarchyArrange = 1;
    // Flags are stored as whole numbers with -1 for true, so both protections are on. The 100.5
    // below has an exact binary form, so it passes through the single-precision field and still
    // compares equal.
    r.DocStatus.HierarchyProtected = -1;
    r.DocStatus.ScoresProtected = -1;
    r.DocHierarchyShapes.CritBox[2].Left = 100.5f;
    r.DocHierarchyShapes.CritBox[2].Top = 7000;
    r.DocHierarchyShapes.CritBox[3].Visible = 0;
    ASSERT_TRUE(common::writeDecisionFile(folder.filePath("car.orx"), r).succeeded());
    writeSituation(folder.filePath("car.RTF"), "Two cars\r\nOne van");

    // The slot the file goes into held a document at stage 70.
    document::frmTemplate& old = app.newDocument();
    state::SetWorkflowStage(old, 70);
    // The save button must be on here; otherwise finding it off after the open would not show that
    // opening had set the commands.
    ASSERT_TRUE(app.main->tbFileAndEdit->buttonEnabled("FileSave"));
    old.menus.click("mnuFClose");
    QApplication::processEvents();

    state::OpenDecisionFile(folder.filePath("car.orx"));
    QApplication::processEvents();
    ASSERT_EQ(document::DocumentWindows().size(), 1);
    document::frmTemplate& window = *document::ActiveDocumentWindow();
    EXPECT_EQ(window.caption(), "CAR.ORX");
    EXPECT_EQ(window.slot(), 0);
    // The folder is stored with its closing slash, which QTemporaryDir's path lacks.
    EXPECT_EQ(stateOf(window).FileFolder, folder.path() + "/");
    EXPECT_EQ(stateOf(window).FileName, "car.orx");
    EXPECT_FALSE(stateOf(window).IsModified);
    EXPECT_EQ(window.RTBoxDS->text(), "Two cars\r\nOne van");
    EXPECT_EQ(window.lblTitle->caption(), "Car choice");
    EXPECT_EQ(window.lblObjective->caption(), "The best car");
    EXPECT_EQ(window.lblAlternativeNo->caption(), "3");
    EXPECT_EQ(window.lblCriterionNo->caption(), "2");
    EXPECT_EQ(panel(*app.main, 2), "AHP");
    EXPECT_EQ(panel(*app.main, 1), " Ready.");
    EXPECT_EQ(state::BusyState, state::Busy::Idle);

    // A protected part offers only the item that lifts the protection. The hierarchy and the
    // scores each have their own pair, and the lock picture is compared by its pixels.
    EXPECT_TRUE(window.menus.isVisible("mnuTPUnprotCrtHirchy"));
    EXPECT_FALSE(window.menus.isVisible("mnuTPProtCrtHirchy"));
    EXPECT_FALSE(window.menus.isVisible("mnuTPProtPerfScor"));
    EXPECT_TRUE(window.menus.isVisible("mnuTPUnprotPerfScor"));
    EXPECT_EQ(window.imgCHProtection->pixmap().toImage(), window.imgHierarchyLock->pixmap().toImage());

    const document::HierarchyControls& c = window.hierarchy();
    EXPECT_DOUBLE_EQ(c.ovslCrit[2]->leftTwips(), 100.5);
    EXPECT_DOUBLE_EQ(c.ovslCrit[2]->topTwips(), 7000);
    EXPECT_FALSE(c.ovslCrit[3]->isShown());
    EXPECT_DOUBLE_EQ(c.ovslCrit[3]->leftTwips(), 15863.75) << "hidden with its geometry";
    EXPECT_EQ(c.ovslCrit[1]->fillFrameColor(), longColor(255));
    EXPECT_EQ(c.ovslCrit[3]->fillFrameColor(), longColor(255)) << "as it was saved";
    // Opening selects the goal, whichever node was selected when the file was saved. Box 3 keeps
    // its stored frame colour, so two boxes carry 255 while only node 1 is selected.
    EXPECT_EQ(document::SelectedCrit, 1);
    EXPECT_TRUE(window.tbViewBar->buttonValue("HArrange"));
    // The goal stands where the vertical arrangement put it, outside the horizontal one's view: the window
    // scrolls to it rather than opening on an empty canvas.
    const kontura::Ovalis& goal = *c.ovslCrit[1];
    // The canvas position is negative, and its opposite is the left edge of what can be seen. The
    // goal must lie wholly between that edge and the edge plus the width of picMask; the vertical
    // check works the same way.
    EXPECT_GE(goal.leftTwips(), -window.canvasLeft());
    EXPECT_LE(goal.leftTwips() + goal.widthTwips(), -window.canvasLeft() + platform::controlWidth(*window.picMask));
    EXPECT_GE(goal.topTwips(), -window.canvasTop());
    EXPECT_LE(goal.topTwips() + goal.heightTwips(), -window.canvasTop() + platform::controlHeight(*window.picMask));
    EXPECT_DOUBLE_EQ(window.canvasLeft(), -7000 - window.hscrHierarchy->value()) << "the bars and the canvas agree";
    // A bar value of 7000 puts the canvas top at -10000 and a value of 0 puts it at -3000. The
    // horizontal bar has no such shift: at 0 the canvas left is -7000.
    EXPECT_DOUBLE_EQ(window.canvasTop(), -10000 - (window.vscrHierarchy->value() - 7000));
    EXPECT_TRUE(window.menus.isVisible("mnuCBM_AddTop"));
    EXPECT_FALSE(window.menus.isVisible("mnuCBM_AddRight"));
    EXPECT_FALSE(window.menus.isVisible("mnuCBM_DislpayH"));

    // Three alternatives fit: the row is centred right of the toolbar, 500 twips per alternative.
    const double W = platform::controlWidth(*window.picAltPanel);
    const double toolbar = platform::controlWidth(*window.tbAddAlt);
    // The centring formula below holds only while the row fits, so this is asserted first: 3 x 500
    // = 1,500 twips must not exceed the panel less the toolbar and four button widths.
    ASSERT_LE(1500, W - 4 * platform::controlWidth(*window.cmdBack) - toolbar);
    EXPECT_DOUBLE_EQ(c.ovslAlt[1]->leftTwips(), (W + toolbar - 1500) / 2);
    // Room is reckoned at 500 twips per alternative, but the boxes stand 495 apart, so the third
    // is 2 x 495 = 990 to the right of the first.
    EXPECT_DOUBLE_EQ(c.ovslAlt[3]->leftTwips(), (W + toolbar - 1500) / 2 + 2 * 495);
    EXPECT_FALSE(window.cmdGo->isEnabled());
    EXPECT_EQ(c.ovslAlt[1]->toolTipText(), "Volvo");
    EXPECT_EQ(c.ovslAlt[3]->toolTipText(), "") << "a3 is its caption";
    EXPECT_EQ(c.ovslAlt[3]->caption(), "A3");

    EXPECT_FALSE(app.main->tbFileAndEdit->buttonEnabled("FileSave")) << "the stage-0 command state";
    EXPECT_EQ(recordsOf(window).DocStatus.WorkflowStage, 0);
}

TEST(OpenDocument, AMissingSituationFileGivesThePlainCopyAndAnOpenNameIsRefused)
{
    MainWindowHarness app;
    RealFiles real;
    common::DecisionRecords r = newDocumentRecords(app);
    QTemporaryDir folder;
    ASSERT_TRUE(common::writeDecisionFile(folder.filePath("van.ORX"), r).succeeded());

    app.ui.answerMessage(platform::vbOK);
    {
        // The block ends the recording right after the open. The status list must equal a single
        // entry, so exactly one message box appeared, and it appeared while the file was still
        // being opened.
        StatusAtMessages seen(app.ui, *app.main);
        state::OpenDecisionFile(folder.filePath("van.ORX"));
        EXPECT_EQ(seen.statuses, QStringList{" Opening a selected file ..."});
    }
    EXPECT_EQ(panel(*app.main, 1), " Ready.");
    ASSERT_EQ(app.ui.messages().size(), 1u);
    EXPECT_EQ(app.ui.messages()[0].text, "The relevant Rich Text Format file about the decision context can not be "
                                          "shown.\rBut anyway, you can get a plain text about the decision context.");
    EXPECT_EQ(app.ui.messages()[0].icon, platform::vbInformation);
    document::frmTemplate& window = *document::ActiveDocumentWindow();
    EXPECT_EQ(window.RTBoxDS->text(), QString("Decision Context:  \u00A4 "));
    EXPECT_FALSE(stateOf(window).IsModified);

    app.ui.answerMessage(platform::vbOK);
    // The check takes a bare file name and ignores case: van.orx is refused because van.ORX is
    // open, although the letters differ.
    EXPECT_FALSE(shell::CheckFileNotOpen("van.orx"));
    ASSERT_EQ(app.ui.messages().size(), 2u);
    EXPECT_EQ(app.ui.messages()[1].text, "The file with the same name has been already opened. If you want to open "
                                          "the file, please open it with the other name.");
    EXPECT_EQ(app.ui.messages()[1].icon, platform::vbExclamation);
    EXPECT_TRUE(shell::CheckFileNotOpen("car.orx"));

    // A file that cannot be read takes no slot and no window.
    app.ui.answerMessage(platform::vbOK);
    // The file does not exist. The failure is met before a window is made, so the document opened
    // earlier is still the only one.
    state::OpenDecisionFile(folder.filePath("none.ORX"));
    EXPECT_EQ(app.ui.messages().back().text, "Exit the file open.\rYour can open other Orvex file or establish a new templet.");
    EXPECT_EQ(document::DocumentWindows().size(), 1);
    EXPECT_EQ(state::DocSlots.size(), 2u);
}

TEST(OpenDocument, OpenAndSaveChangeOnlyTheGoalsFrameAndKeepTheUsersFileName)
{
    MainWindowHarness app;
    RealFiles real;
    // The new document's own bytes are the yardstick. Its window is closed before the cycles
    // begin, so the file can be opened under the same name.
    const QByteArray saved = savedNewDocument(app, "cycle.orx");
    const QString path = state::MyDecisionsFolder() + "cycle.orx";
    app.main->activateChild(document::ActiveDocumentWindow());
    document::ActiveDocumentWindow()->menus.click("mnuFClose");
    QApplication::processEvents();

    // One full cycle: open, save in place, close, read the bytes. The opened document already has
    // a file name, so saving shows no dialog and writes over the same path.
    auto openAndSave = [&] {
        state::OpenDecisionFile(path);
        document::frmTemplate& window = *document::ActiveDocumentWindow();
        EXPECT_TRUE(state::SaveActiveDocument(window.slot(), window));
        window.menus.click("mnuFClose");
        QApplication::processEvents();
        return fileBytes(path);
    };
    const QByteArray once = openAndSave();
    // Equal length is required first; otherwise the same offset would not point at the same field
    // in both files.
    ASSERT_EQ(once.size(), saved.size());
    // Box 1's FillFrameColor: group 12 starts at 24,792; the caption (15), Left, Height, Top (12), the tag
    // (5), Width (4), BackColor and BorderColor (12) come first, then the Variant's type (2) and its Long.
    const qsizetype frame = 24792 + 15 + 12 + 5 + 4 + 12 + 2;
    // The offset adds up to 24,842. Stored low byte first, the colour is 0x8000000F in the new
    // document, where node 3 was selected. It becomes 255 after the open, because opening selects
    // the goal and gives it the selected frame colour.
    EXPECT_EQ(saved.mid(frame, 4), QByteArray("\x0f\x00\x00\x80", 4));
    EXPECT_EQ(once.mid(frame, 4), QByteArray("\xff\x00\x00\x00", 4));
    // Everything before the four colour bytes, and in the next check everything after them, must
    // match, so the frame is the only difference the cycle may leave.
    EXPECT_EQ(once.left(frame), saved.left(frame));
    EXPECT_EQ(once.mid(frame + 4), saved.mid(frame + 4));
    EXPECT_EQ(openAndSave(), once) << "a second cycle changes no byte";
    QStringList files = QDir(state::MyDecisionsFolder()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, (QStringList{"cycle.RTF", "cycle.orx"})) << "no CYCLE.ORX beside the user's file";
}

TEST(OpenDocument, APlainSituationWithoutItsRichTextIsSavedTheSameOnEveryCycle)
{
    // The file alone, without the rich text beside it: the plain copy shows, and saving it again must not
    // append a second marker; the rich text written by the first save is read from then on.
    MainWindowHarness app;
    RealFiles real;
    common::DecisionRecords r = newDocumentRecords(app);
    // The text already ends with the marker and a blank, the ending a saved plain copy carries. A
    // save that added the marker without looking would make it longer each time.
    r.DecisionFileHeader.SituationText = QStringLiteral("Sites near the river \u00A4 ");
    const QString path = state::MyDecisionsFolder() + "river.ORX";
    ASSERT_TRUE(common::writeDecisionFile(path, r).succeeded());
    const QByteArray written = fileBytes(path);

    // Besides returning the bytes, each cycle reads the file back and checks the text itself, so a
    // second marker would be caught in the cycle that added it.
    auto openAndSave = [&] {
        state::OpenDecisionFile(path);
        document::frmTemplate& window = *document::ActiveDocumentWindow();
        EXPECT_TRUE(state::SaveActiveDocument(window.slot(), window));
        window.menus.click("mnuFClose");
        QApplication::processEvents();
        common::DecisionRecords read;
        EXPECT_TRUE(common::readDecisionFile(path, read).succeeded());
        EXPECT_EQ(read.DecisionFileHeader.SituationText, "Sites near the river \u00A4 ");
        return fileBytes(path);
    };
    app.ui.answerMessage(platform::vbOK); // the rich text cannot be shown, the first time only
    const QByteArray first = openAndSave();
    // Only the sizes are compared here, because opening also changes the goal's frame colour. From
    // the first save onward the files must match byte for byte.
    EXPECT_EQ(first.size(), written.size());
    const QByteArray second = openAndSave();
    EXPECT_EQ(second, first);
    EXPECT_EQ(openAndSave(), second);
    // One message over three openings: the first save wrote the rich text beside the file, and the
    // later openings found it.
    EXPECT_EQ(app.ui.messages().size(), 1u);
}
