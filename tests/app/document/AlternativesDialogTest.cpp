// The alternatives dialog as the document window opens it: list mode from the Process menu and the main
// toolbar, single mode from a double click or the boxes' Describe; the working copy, the Enter walk,
// the duplicate and completeness checks, OK and Cancel, the keys, and the tables refilled by stage.
#include <MainWindowHarness.h>

#include <state/DocumentState.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <document/frmALT.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/TextBox.h>
#include <platform/core/Strings.h>
#include <platform/core/Units.h>
#include <platform/grid/FlexGrid.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using document::frmALT;
using document::frmTemplate;
using harness::MainWindowHarness;

namespace {

// Runs `act` on the alternatives dialog once it shows; a dialog the script leaves open is cancelled, so
// a faulty script ends the test instead of blocking it.
class DialogScript final : public QObject {
public:
    // The filter sits on the application object, so it sees the Show event of a dialog that does
    // not exist yet. The script therefore has to be constructed before the command that opens the
    // dialog, and it must outlive that command, because its timer callback uses `this`.
    explicit DialogScript(std::function<void(frmALT&)> act) : act_(std::move(act)) { qApp->installEventFilter(this); }
    ~DialogScript() override { qApp->removeEventFilter(this); }
    // Counts the openings, not the runs of the script. Tests compare it with an exact number, so a
    // command that opens no dialog, or opens it twice, fails instead of passing without having run
    // the script.
    int shown = 0;
    bool leftOpen = false;

protected:
    // Acts on a Show event of an frmALT and leaves other objects and events alone. The script is
    // not run from inside the Show event: it is queued, and so starts once the dialog has finished
    // showing and events are being processed again.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* dialog = qobject_cast<frmALT*>(watched)) {
                ++shown;
                // The script may close the dialog, and closing may destroy it. The guarded pointer
                // turns null in that case, which is why it is tested both before the script and
                // again after it.
                const QPointer<frmALT> open = dialog;
                // The dialog is the timer's context object, so the callback is dropped if the
                // dialog is destroyed before the timer fires.
                QTimer::singleShot(0, dialog, [this, open] {
                    if (open)
                        act_(*open);
                    // This is also reached when an ASSERT inside the script fails: such an
                    // assertion returns from the script only, and the dialog would otherwise stay
                    // open with the menu command still waiting for it.
                    if (open && open->isVisible()) {
                        leftOpen = true;
                        open->CmdCancel_Click();
                    }
                });
            }
        // Returning false passes the event on; returning true would swallow the Show event of
        // whatever object was being watched.
        return false;
    }

private:
    std::function<void(frmALT&)> act_;
};

// Gives a reference into the document's slot, so a test can prepare records through it and later
// read through it what the dialog stored. Where the earlier state matters, the tests take a copy.
common::DecisionRecords& recordsOf(frmTemplate& window) { return state::docSlot(window.slot()).records; }

// Reads the entries as the list displays them. This can differ from the stored names: an
// alternative with an empty name is listed by its number.
QStringList listed(const frmALT& dialog)
{
    QStringList entries;
    for (int i = 0; i < dialog.lstAIAlternatives->listCount(); ++i)
        entries << dialog.lstAIAlternatives->list(i);
    return entries;
}

QString statusText(MainWindowHarness& app) { return app.main->sbStatusBar->panelText(1); }

// OK is pressed here without Enter, so the name and description must come straight from the text
// boxes. Records count from 0 and boxes from 1: AltName[0] belongs to ovslAlt[1]. The untouched
// second alternative gets its own name as a tool tip too.
TEST(AlternativesDialog, ListModeOnANewDocumentStoresTheBoxesAtOK)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    // Cleared first, so that the flag found set at the end comes from OK and not from creating the
    // document.
    doc.state.IsModified = false;
    // These locals carry out what can be seen only while the dialog is open. They are declared
    // before the script because its lambda holds references to them.
    QStringList shownList;
    QString statusWhileOpen, caption;
    double height = 0;
    DialogScript script([&](frmALT& dialog) {
        shownList = listed(dialog);
        statusWhileOpen = statusText(app);
        caption = dialog.caption();
        height = dialog.scaleHeight();
        EXPECT_EQ(dialog.lstAIAlternatives->listIndex(), 0);
        EXPECT_EQ(dialog.txtAIName->text(), "Alt.1");
        EXPECT_EQ(dialog.txtAIName->selectedText(), "Alt.1");
        EXPECT_TRUE(dialog.cmdEnter->isVisible());
        dialog.txtAIName->setText("Volvo");
        dialog.txtAIDescription->setText("estate car");
        dialog.CmdOK_Click();
    });
    // The command returns after the dialog has closed, so the expectations below see the finished
    // result.
    window.menus.click("mnuPDescribeAlt");

    EXPECT_EQ(script.shown, 1);
    EXPECT_FALSE(script.leftOpen);
    EXPECT_EQ(shownList, QStringList({"Alt.1", "Alt.2"}));
    EXPECT_EQ(statusWhileOpen, " Press Enter button to save the name and decription for each alternative.");
    EXPECT_EQ(caption, "Describing Alternatives");
    EXPECT_DOUBLE_EQ(height, 3615) << "the designed client area";
    EXPECT_EQ(doc.records.DocAlternatives.AltName[0], "Volvo");
    EXPECT_EQ(doc.records.DocAlternatives.AltDescription[0], "estate car");
    EXPECT_EQ(window.hierarchy().ovslAlt[1]->toolTipText(), "Volvo");
    EXPECT_EQ(window.hierarchy().ovslAlt[2]->toolTipText(), "Alt.2");
    EXPECT_TRUE(doc.state.IsModified);
    // A new document starts at stage 0; storing the descriptions moves it on to 10.
    EXPECT_EQ(doc.records.DocStatus.WorkflowStage, 10);
    EXPECT_EQ(statusText(app), " Ready.");
}

TEST(AlternativesDialog, OKAtStage30ShowsTheNewNamesInTheDecisionTableAndBelowItTouchesNoTable)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    platform::FlexGrid& grid = *window.gridDTScores;
    // Each call makes its own script, which lives for one opening only. With a longer life, the
    // first script would also act on the second dialog.
    const auto rename = [&](const char* name) {
        DialogScript script([&](frmALT& dialog) {
            dialog.txtAIName->setText(QString::fromLatin1(name));
            dialog.CmdOK_Click();
        });
        window.menus.click("mnuPDescribeAlt");
    };
    rename("Volvo");
    EXPECT_EQ(recordsOf(window).DocStatus.WorkflowStage, 10);
    // No table at stage 10: the grid keeps its empty two by two design.
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.textMatrix(0, 1), QString());

    window.menus.click("mnuPSetLayout");
    ASSERT_EQ(recordsOf(window).DocStatus.WorkflowStage, 30);
    rename("Saab");
    EXPECT_EQ(grid.textMatrix(0, 1).trimmed(), "Saab"); // headings leave room for their picture
    // OK raises a lower stage to 10 but does not pull a later one back: the document was at 30 and
    // stays there.
    EXPECT_EQ(recordsOf(window).DocStatus.WorkflowStage, 30);
}

// The records of a finished calculation are written by hand, so the test needs no run of the
// earlier steps. The dialog then has to bring the new name into a results table that shows those
// figures.
TEST(AlternativesDialog, OKAfterThePrioritiesRenamesTheAlternativeInTheResultsTable)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    common::DecisionRecords& r = doc.records;
    r.DocWeights.VJType = QStringLiteral("MAVT_DIRECT");
    r.DocResults.ResultModel = QStringLiteral("Multiple Attributes Additive Value Function");
    r.DocValueFunctions.MaxVal = 1;
    // The share 0.6 is what the table prints as "60.00%" in the first alternative's row.
    r.DocResults.AltPriorityVal[0] = platform::Variant(0.6);
    r.DocResults.AltPriOrder[0] = platform::Variant(common::Integer(1));
    state::SetWorkflowStage(window, 70);
    // Comes after all the preparation, so the flag checked at the end reflects the dialog alone.
    doc.state.IsModified = false;
    DialogScript script([&](frmALT& dialog) {
        dialog.txtAIName->setText("Volvo");
        dialog.txtAIDescription->setText("estate car");
        dialog.cmdEnter->setValue(true);
        // Enter has moved on to the second alternative, so this description is typed for that one.
        // Its name is left alone, which is why row 8 still reads "Alt.2".
        dialog.txtAIDescription->setText("saloon");
        dialog.CmdOK_Click();
    });
    window.menus.click("mnuPDescribeAlt");
    ASSERT_EQ(script.shown, 1);
    ASSERT_FALSE(script.leftOpen);
    // The results table had never been laid out for this document: the refill lays it out first.
    const platform::FlexGrid& results = *window.gridPCInfo;
    // With the two alternatives and two attributes of a new document this is 2 + 2 + 14 = 18 rows.
    // The alternatives' own rows start at 7, in the order of the records.
    EXPECT_EQ(results.rows(), r.DecisionFileHeader.AltNum + r.DecisionFileHeader.AttNum + 14);
    EXPECT_EQ(results.textMatrix(7, 1), "Volvo");
    EXPECT_EQ(results.textMatrix(7, 2), "60.00%");
    EXPECT_EQ(results.textMatrix(8, 1), "Alt.2");
    EXPECT_TRUE(doc.state.IsModified);
}

// The message for a duplicate of alternative j (0-based), as the user reads it.
QString duplicateMessage(const char* ordinal)
{
    return QStringLiteral("The entered name is the same as the %1 alternative's name!\rPlease use other name for the "
                          "current alternative.")
        .arg(QString::fromLatin1(ordinal));
}

TEST(AlternativesDialog, EnterRefusesAnotherAlternativesNameAndRestoresTheEntrysOwn)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    // AddAlt takes the 1-based place of the new alternative, so the current count plus one
    // appends. The loop relies on each call raising AltNum.
    while (recordsOf(window).DecisionFileHeader.AltNum < 22)
        window.AddAlt(recordsOf(window).DecisionFileHeader.AltNum + 1);
    for (int i = 0; i < 22; ++i)
        recordsOf(window).DocAlternatives.AltName[i] = QStringLiteral("Car %1").arg(i + 1);
    // A copy, not a reference: it has to keep the old names for the comparison after Cancel.
    const common::DocAlternatives before = recordsOf(window).DocAlternatives;
    struct Case {
        int entry;         // the entry being edited
        const char* typed; // into its name box
        const char* ordinal;
    };
    // Names are compared without regard to case or outer blanks: " car 2 " typed for entry 0 hits
    // "Car 2". Entries count from 0 while the ordinal in the message counts from 1, so "car 21"
    // matches index 20. Only 1, 2 and 3 get endings of their own; 21 is announced as "21th".
    const Case cases[] = {{1, "CAR 1", "1st"}, {0, " car 2 ", "2nd"}, {5, "car 3", "3rd"},
                          {0, "Car 4", "4th"}, {3, "car 21", "21th"}};
    DialogScript script([&](frmALT& dialog) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            dialog.lstAIAlternatives->setListIndex(c.entry);
            dialog.txtAIName->setText(QString::fromLatin1(c.typed));
            // Messages pile up over the cases, so each case remembers the count before Enter and
            // expects exactly one more.
            const std::size_t shown = app.ui.messages().size();
            // The answer has to be ready before Enter is pressed, since the message appears within
            // that call.
            app.ui.answerMessage(platform::vbOK);
            dialog.cmdEnter_Click();
            ASSERT_EQ(app.ui.messages().size(), shown + 1);
            EXPECT_EQ(app.ui.messages().back().text, duplicateMessage(c.ordinal));
            EXPECT_EQ(app.ui.messages().back().icon, platform::vbExclamation);
            EXPECT_EQ(app.ui.messages().back().title, "Orvex");
            EXPECT_EQ(dialog.txtAIName->text(), QStringLiteral("Car %1").arg(c.entry + 1)) << "the entry's own name again";
            EXPECT_EQ(dialog.lstAIAlternatives->listIndex(), c.entry) << "Enter went nowhere";
        }
        // Its own name in other letters is no duplicate.
        dialog.lstAIAlternatives->setListIndex(2);
        dialog.txtAIName->setText("CAR 3");
        dialog.cmdEnter_Click();
        // The accepted name is in the working copy alone; the document still reads "Car 3", which
        // the comparison after Cancel relies on.
        EXPECT_EQ(dialog.workingCopy().AltName[2], "CAR 3");
        dialog.CmdCancel_Click();
    });
    window.menus.click("mnuPDescribeAlt");
    EXPECT_EQ(script.shown, 1);
    EXPECT_EQ(recordsOf(window).DocAlternatives, before) << "Cancel stores nothing";
}

TEST(AlternativesDialog, EnterWalksTheEntriesAndWrapsToOKAfterTheLast)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.AddAlt(3);
    // The number stands in for the missing name in the list only. The name box stays empty, so
    // "Alternative 2" cannot slip into the records as if the user had typed it.
    recordsOf(window).DocAlternatives.AltName[1] = QString(); // listed by its number
    DialogScript script([&](frmALT& dialog) {
        EXPECT_EQ(listed(dialog), QStringList({"Alt.1", "Alternative 2", "Alt.3"}));
        // The duplicate of the example: "ALT.1" for the second, then restored.
        dialog.lstAIAlternatives->setListIndex(1);
        EXPECT_EQ(dialog.txtAIName->text(), "") << "an empty name shows an empty name box";
        // "ALT.1" matches the first entry's "Alt.1". The refusal puts back the second entry's own
        // name, and that is the empty string, not the text shown for it in the list.
        dialog.txtAIName->setText("ALT.1");
        app.ui.answerMessage(platform::vbOK);
        dialog.cmdEnter_Click();
        EXPECT_EQ(dialog.txtAIName->text(), "");

        dialog.lstAIAlternatives->setListIndex(0);
        // Enter trims both boxes before it stores them, and the list entry is rewritten with the
        // trimmed name.
        dialog.txtAIName->setText("  Volvo ");
        dialog.txtAIDescription->setText(" estate ");
        dialog.cmdEnter_Click();
        EXPECT_EQ(dialog.workingCopy().AltName[0], "Volvo");
        EXPECT_EQ(dialog.workingCopy().AltDescription[0], "estate");
        EXPECT_EQ(dialog.lstAIAlternatives->list(0), "Volvo");
        EXPECT_EQ(dialog.lstAIAlternatives->listIndex(), 1);
        // The dialog's own focusWidget() is asked, not the application's: it names the focused
        // child even while another window is the active one.
        EXPECT_EQ(dialog.focusWidget(), dialog.txtAIName);

        dialog.txtAIName->setText("Saab");
        dialog.cmdEnter_Click();
        dialog.cmdEnter_Click(); // the third as it stands
        EXPECT_EQ(dialog.lstAIAlternatives->listIndex(), 0) << "after the last entry the first";
        EXPECT_EQ(dialog.txtAIName->text(), "Volvo");
        EXPECT_EQ(dialog.txtAIName->selectedText(), "Volvo");
        // After the last entry the focus goes to OK and not back to the name box, so a user who
        // walks the list with Enter ends on the button that stores everything.
        EXPECT_EQ(dialog.focusWidget(), dialog.CmdOK);
        EXPECT_EQ(listed(dialog), QStringList({"Volvo", "Saab", "Alt.3"}));
        dialog.CmdOK_Click();
    });
    window.menus.click("mnuPDescribeAlt");
    EXPECT_EQ(script.shown, 1);
    EXPECT_EQ(recordsOf(window).DocAlternatives.AltName[1], "Saab");
    EXPECT_EQ(window.hierarchy().ovslAlt[2]->toolTipText(), "Saab");
}

TEST(AlternativesDialog, OKWithAnEmptyDescriptionKeepsTheDialogAndWhatWasTyped)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    window.AddAlt(3);
    // Only the third description is empty. The first two entries come with text of their own, so
    // index 2 is the first incomplete one.
    recordsOf(window).DocAlternatives.AltDescription[2] = QString();
    const common::DocAlternatives before = recordsOf(window).DocAlternatives;
    state::docSlot(window.slot()).state.IsModified = false;
    // The beep counter runs on from the start of the harness, so only the difference is
    // meaningful.
    const int beeps = app.ui.beeps();
    DialogScript script([&](frmALT& dialog) {
        dialog.txtAIName->setText("Volvo");
        dialog.cmdEnter_Click();
        // "Saab" is typed for the second entry and never confirmed with Enter. OK has to take it
        // into the working copy before it checks for completeness, or the refusal would lose it.
        dialog.txtAIName->setText("Saab");
        app.ui.answerMessage(platform::vbOK);
        dialog.CmdOK_Click();

        ASSERT_EQ(app.ui.messages().size(), 1u);
        EXPECT_EQ(app.ui.messages()[0].text,
                  "You should give all the names and the descriptions of the alternatives before you process ahead!");
        EXPECT_EQ(app.ui.messages()[0].icon, platform::vbExclamation);
        EXPECT_EQ(app.ui.beeps() - beeps, 1);
        EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        EXPECT_EQ(recordsOf(window).DocAlternatives, before) << "nothing is stored";
        // The refusal is an early way out of OK, and it too must take back any pointer set for the
        // work.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the pointer is back";
        EXPECT_EQ(dialog.lstAIAlternatives->listIndex(), 2) << "the first incomplete entry";
        EXPECT_EQ(dialog.focusWidget(), dialog.txtAIDescription) << "its empty box";
        EXPECT_EQ(dialog.workingCopy().AltName[1], "Saab") << "what was typed is kept";

        // The refusal left the third entry selected, so this fills the very gap that was reported,
        // and the second OK goes through in the same dialog.
        dialog.txtAIDescription->setText("hatchback");
        dialog.CmdOK_Click();
    });
    window.menus.click("mnuPDescribeAlt");
    EXPECT_EQ(script.shown, 1);
    EXPECT_FALSE(script.leftOpen);
    const common::DocAlternatives& stored = recordsOf(window).DocAlternatives;
    EXPECT_EQ(stored.AltName[0], "Volvo");
    EXPECT_EQ(stored.AltName[1], "Saab");
    EXPECT_EQ(stored.AltDescription[2], "hatchback");
}

TEST(AlternativesDialog, CancelAndEscapeLeaveTheDocumentAsItWas)
{
    // Both ways out run against a fresh harness, so nothing one of them changed can hide a failure
    // of the other.
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        MainWindowHarness app;
        frmTemplate& window = app.newDocument();
        state::DocSlot& doc = state::docSlot(window.slot());
        doc.state.IsModified = false;
        const common::DocAlternatives before = doc.records.DocAlternatives;
        DialogScript script([&](frmALT& dialog) {
            dialog.txtAIName->setText("Volvo");
            // Both names go into the working copy through Enter, so leaving the dialog has
            // confirmed changes to throw away, not just text in a box.
            dialog.cmdEnter_Click();
            dialog.txtAIName->setText("Saab");
            dialog.cmdEnter_Click();
            if (escape)
                QTest::keyClick(dialog.txtAIName, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.CmdCancel, Qt::LeftButton);
        });
        window.menus.click("mnuPDescribeAlt");
        // Shows that the key or the click closed the dialog itself; otherwise the script's
        // fallback would have cancelled it and the checks below would pass all the same.
        EXPECT_FALSE(script.leftOpen);
        EXPECT_EQ(doc.records.DocAlternatives, before);
        EXPECT_EQ(doc.records.DocStatus.WorkflowStage, 0);
        EXPECT_FALSE(doc.state.IsModified);
        EXPECT_EQ(statusText(app), " Ready.");
    }
}

TEST(AlternativesDialog, KeysLimitsTabOrderReturnAndHelp)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    const QString longName = "A name of thirty characters...";
    // The test needs a name longer than the 25 characters the box accepts by typing.
    ASSERT_EQ(longName.size(), 30);
    recordsOf(window).DocAlternatives.AltName[1] = longName;
    DialogScript script([&](frmALT& dialog) {
        // Opening the document leaves activations still to come, which may take the focus from the dialog:
        // it is activated until it is the active window after every event queued so far.
        ASSERT_TRUE(QTest::qWaitFor([&dialog] {
            dialog.activateWindow();
            QApplication::processEvents();
            return QApplication::activeWindow() == &dialog;
        }));
        // The application's focus widget is null unless one of its windows is active, so this
        // check and the Tab walk depend on the activation above.
        EXPECT_EQ(QApplication::focusWidget(), dialog.txtAIName);
        dialog.txtAIName->clear();
        QTest::keyClicks(dialog.txtAIName, QString(30, 'n'));
        EXPECT_EQ(dialog.txtAIName->text(), QString(25, 'n')) << "typing stops at 25 characters";
        dialog.txtAIDescription->clear();
        dialog.txtAIDescription->setFocus();
        QTest::keyClicks(dialog.txtAIDescription, QString(510, 'd'));
        EXPECT_EQ(dialog.txtAIDescription->text(), QString(500, 'd'));

        // Tab: name, description, Help, then the list, which hands the focus on to the name box.
        dialog.txtAIName->setFocus();
        // Each item is the widget expected after one more Tab. The key goes to whatever has the
        // focus at that moment, so every step starts where the last one ended.
        const QWidget* walk[] = {dialog.txtAIDescription, dialog.CmdHelp, dialog.txtAIName};
        for (const QWidget* next : walk) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
        }
        // The labels' access keys.
        QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.txtAIDescription);
        QTest::keyClick(&dialog, Qt::Key_N, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), dialog.txtAIName);

        app.ui.answerMessage(platform::vbOK);
        QTest::mouseClick(dialog.CmdHelp, Qt::LeftButton);
        ASSERT_EQ(app.ui.messages().size(), 1u);
        EXPECT_TRUE(app.ui.messages()[0].text.contains("Orvex.HLP"));
        EXPECT_TRUE(app.ui.messages()[0].text.contains("400500505"));

        // The second entry's long name is shown whole; Return in the name box presses OK.
        dialog.lstAIAlternatives->setListIndex(1);
        EXPECT_EQ(dialog.txtAIName->text(), longName);
        dialog.txtAIName->setFocus();
        // End drops any selection and puts the caret behind the text. With the name still
        // selected, the "x" would replace it instead of being refused.
        QTest::keyClick(dialog.txtAIName, Qt::Key_End);
        QTest::keyClicks(dialog.txtAIName, "x");
        EXPECT_EQ(dialog.txtAIName->text(), longName) << "nothing more fits";
        QTest::keyClick(dialog.txtAIName, Qt::Key_Return);
    });
    window.menus.click("mnuPDescribeAlt");
    EXPECT_FALSE(script.leftOpen) << "Return pressed OK";
    EXPECT_EQ(recordsOf(window).DocAlternatives.AltName[1], longName) << "a stored long name is not cut";
}

// Equal names can already be in a document, so the dialog has to find an entry's data by its
// index. A search by name would show "first" for both entries.
TEST(AlternativesDialog, TwoEntriesOfOneNameEachShowTheirOwnDescription)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    common::DocAlternatives& alternatives = recordsOf(window).DocAlternatives;
    alternatives.AltName[0] = alternatives.AltName[1] = "Same";
    alternatives.AltDescription[0] = "first";
    alternatives.AltDescription[1] = "second";
    DialogScript script([&](frmALT& dialog) {
        // Moving away and back makes the dialog load entry 0 again, instead of showing what it
        // held on opening.
        dialog.lstAIAlternatives->setListIndex(1);
        dialog.lstAIAlternatives->setListIndex(0);
        EXPECT_EQ(dialog.txtAIDescription->text(), "first");
        dialog.txtAIName->setText("Other");
        dialog.cmdEnter_Click();
        dialog.CmdOK_Click();
    });
    window.menus.click("mnuPDescribeAlt");
    EXPECT_EQ(alternatives.AltName[0], "Other");
    EXPECT_EQ(alternatives.AltDescription[0], "first");
    EXPECT_EQ(alternatives.AltDescription[1], "second");
}

// Where box k's caption area shows in its top-level window, in pixels.
QPoint boxPoint(frmTemplate& window, int k)
{
    // The point is in coordinates of the top-level window because the mouse events are sent to
    // that window's handle; they then find the box the way a real click does.
    kontura::Ovalis& b = *window.hierarchy().ovslAlt[k];
    return b.mapTo(b.window(), QPoint(b.width() / 2, b.height() / 2));
}

TEST(AlternativesDialog, ADoubleClickDescribesThatAlternativeAlone)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::DocSlot& doc = state::docSlot(window.slot());
    kontura::Ovalis& a2 = *window.hierarchy().ovslAlt[2];
    // A marker text that no run types, so a tool tip that was not written shows up at once.
    a2.setToolTipText("before");
    doc.records.DocAlternatives.AltName[0] = "Car";
    struct Step {
        const char* name;
        const char* tip; // box 2's tool tip afterwards
    };
    // Each run types a name for the second alternative; keeping "Alt.2" keeps the tool tip, a name equal
    // to the first alternative's is stored without a word.
    const Step steps[] = {{"  Car ", "Car"}, {"Alt.2", "Car"}, {"alt.2", "alt.2"}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        QString caption;
        double height = 0;
        bool listShown = true;
        DialogScript script([&](frmALT& dialog) {
            caption = dialog.caption();
            height = dialog.scaleHeight();
            listShown = dialog.lstAIAlternatives->isVisible() || dialog.cmdEnter->isVisible();
            dialog.txtAIName->setText(QString::fromLatin1(step.name));
            dialog.txtAIDescription->setText(" a car ");
            dialog.CmdOK_Click();
        });
        QTest::mouseDClick(a2.window()->windowHandle(), Qt::LeftButton, {}, boxPoint(window, 2));
        ASSERT_EQ(script.shown, 1);
        EXPECT_EQ(caption, "Describing the selected Alternative");
        // The height goes through whole pixels. At 15 twips a pixel, 2900 - 384 = 2516 twips are
        // 167.7 pixels, rounded to 168, which gives 2520 twips.
        EXPECT_DOUBLE_EQ(height, platform::pixelsToTwips(platform::twipsToPixelsRounded(2900 - 384)));
        EXPECT_FALSE(listShown);
        EXPECT_EQ(state::SelectedAlt, 2);
        EXPECT_EQ(doc.records.DocAlternatives.AltName[1], platform::Trim(QString::fromLatin1(step.name)));
        EXPECT_EQ(doc.records.DocAlternatives.AltDescription[1], "a car");
        EXPECT_EQ(a2.toolTipText(), step.tip);
        // In single mode the duplicate name "Car" is stored without the message that Enter shows
        // in list mode.
        EXPECT_TRUE(app.ui.messages().empty());
    }
}

TEST(AlternativesDialog, DescribeOnTheBoxIsSingleModeWhileTheCommandsForAllAreListMode)
{
    MainWindowHarness app;
    frmTemplate& window = app.newDocument();
    state::SetWorkflowStage(window, 10); // where the main toolbar's button is on
    kontura::Ovalis& a1 = *window.hierarchy().ovslAlt[1];
    // The press selects the box and sets DefineSelectedOnly. With the flag set, the commands for
    // all alternatives must still open list mode.
    QTest::mouseClick(a1.window()->windowHandle(), Qt::LeftButton, {}, boxPoint(window, 1));
    ASSERT_TRUE(state::DefineSelectedOnly);

    QStringList captions;
    // One script serves all three openings, so the captions gather in the order of the commands
    // and `shown` counts across them.
    DialogScript script([&](frmALT& dialog) {
        captions << dialog.caption();
        dialog.CmdCancel_Click();
    });
    window.menus.click("mnuABMPopUp_Describe");
    window.menus.click("mnuPDescribeAlt");
    // Pressed again so that the flag is set once more when the toolbar button is used, whatever
    // the commands before it left behind.
    QTest::mouseClick(a1.window()->windowHandle(), Qt::LeftButton, {}, boxPoint(window, 1));
    auto* describe = app.main->findChild<QToolButton*>("DescriAlt");
    ASSERT_NE(describe, nullptr);
    EXPECT_TRUE(describe->isEnabled());
    EXPECT_TRUE(describe->isVisible());
    QTest::mouseClick(describe, Qt::LeftButton);
    EXPECT_EQ(captions, QStringList({"Describing the selected Alternative", "Describing Alternatives",
                                     "Describing Alternatives"}));

    // A selection that names none of this document's alternatives opens nothing.
    state::DefineSelectedOnly = true;
    // The document has two alternatives, so 5 is out of range. The count staying at 3 shows that
    // no fourth dialog opened.
    state::SelectedAlt = 5;
    window.menus.click("mnuABMPopUp_Describe");
    EXPECT_EQ(script.shown, 3);
}

} // namespace
