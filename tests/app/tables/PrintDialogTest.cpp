// The print dialog in the running main window: its two openers, its buttons' states, keys and focus, and
// OK printing the current document's report on the recording printer, or asking for the PDF file first
// where the program's printer has nowhere to print.
#include "ReportFixture.h"
#include "TableFixture.h"

#include <PdfWords.h>

#include <tables/frmPR.h>

#include <shell/DocumentWindows.h>
#include <shell/DecisionFileCommands.h>
#include <shell/FileCommands.h>
#include <shell/frmMDI.h>
#include <state/Program.h>
#include <state/DocumentFiles.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/ListControls.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/StatusBar.h>
#include <platform/controls/Toolbar.h>
#include <platform/core/Clock.h>
#include <platform/drawing/Printer.h>
#include <platform/testing/RecordingPrinter.h>


#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

using platform::RecordingPrinter;
using tabletest::TableFixture;

namespace {

// Opens the dialog by menu or toolbar, works its controls and checks what reached the printer, the
// status bar or a PDF. The dialog is looked up among Qt's visible top-level widgets, so one search
// serves both to find it and to prove it closed. PrintFixture puts a recording printer in place of
// the program's own and unloads a dialog left open. The tests that need the PDF question override
// the printer with a PrinterCanvas and hide the installed printers while they run.
tables::frmPR* openDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<tables::frmPR*>(w); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

QStringList items(const platform::ListBox& list)
{
    QStringList texts;
    for (int k = 0; k < list.listCount(); ++k)
        texts << list.list(k);
    return texts;
}

QStringList printedTexts(const RecordingPrinter& printer)
{
    QStringList texts;
    // Calls of other kinds are left out, so the text checks do not depend on what is drawn between
    // the texts.
    for (const platform::CanvasCall& call : printer.calls())
        if (call.kind == platform::CanvasCall::Kind::Print)
            texts << call.text;
    return texts;
}

void press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    // Closing and focus changes set off by the key are carried out before the caller looks at the
    // result.
    QApplication::processEvents();
}

struct PrintFixture : TableFixture {
    RecordingPrinter printer;
    // Declared after the printer it points to, so it is destroyed first and the override never
    // outlasts its target.
    platform::PrinterOverride target{printer};

    PrintFixture()
    {
        describe({"Alder", "Birch"}, {{"Speed", "0"}, {"Cost", "1"}});
        // The two captions carry the same counts as the alternatives and attributes described
        // above.
        window.lblAlternativeNo->setCaption("2");
        window.lblAttributeNo->setCaption("2");
        state::SetWorkflowStage(window, 70);
        // Cleared last, after the setup calls, so a set flag seen later comes from the test's own
        // actions.
        doc.state.IsModified = 0;
    }
    ~PrintFixture()
    {
        // Some tests end with the dialog still open. It is unloaded in the destructor's body,
        // while the window and the printer it may use still exist, since members are destroyed
        // only afterwards.
        if (tables::frmPR* dialog = openDialog())
            dialog->unload();
        QApplication::processEvents();
    }

    QString status() const { return app.main->sbStatusBar->panelText(1); }

    tables::frmPR& openFromMenu()
    {
        window.menus.click(QStringLiteral("mnuFPrintR"));
        QApplication::processEvents();
        tables::frmPR* dialog = openDialog();
        // A failed ASSERT can only return from a void function, and this one must return a
        // reference, so a missing dialog ends the test by an exception.
        if (!dialog)
            throw std::runtime_error("no print dialog");
        return *dialog;
    }
};

TEST(PrintDialog, OpensWithTheSixSectionsAndNothingChosen)
{
    PrintFixture f;
    tables::frmPR& dialog = f.openFromMenu();
    EXPECT_EQ(dialog.caption(), "Print Report");
    EXPECT_EQ(dialog.scaleWidth(), 5910);
    EXPECT_EQ(dialog.scaleHeight(), 3855);
    EXPECT_FALSE(dialog.isShownModally());
    EXPECT_EQ(items(*dialog.lstRange), (QStringList{"About Alternatives", "About Criteria", "Decision Data",
                                                     "Utility Data", "Protocol Data", "Results"}));
    // The first section is selected from the start, so Add works without a choice in the list.
    EXPECT_EQ(dialog.lstRange->listIndex(), 0);
    EXPECT_TRUE(items(*dialog.lstContent).isEmpty());
    // These four act on chosen sections, and none is chosen yet.
    for (const QWidget* off : {static_cast<QWidget*>(dialog.cmdPROK), static_cast<QWidget*>(dialog.cmdRemove),
                               static_cast<QWidget*>(dialog.cmdRemoveAll), static_cast<QWidget*>(dialog.chkReportCover)})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(dialog.cmdAdd->isEnabled());
    EXPECT_TRUE(dialog.cmdAddAll->isEnabled());
    EXPECT_EQ(f.status(), " Choose print contents.");

    // The menu item again brings the same dialog forward, its choice unchanged.
    dialog.cmdAdd_Click();
    EXPECT_EQ(&f.openFromMenu(), &dialog);
    EXPECT_EQ(items(*dialog.lstContent), QStringList{"1 - About Alternatives"});
}

TEST(PrintDialog, PressSequences)
{
    enum Kind { Add, AddAll, Remove, RemoveAll, Cover };
    // One press of a button, with the selection that goes before it.
    struct Step {
        Kind kind;
        int select = -1; // the range (Add) or content (Remove) item selected first; -1 as it is
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        QStringList content;
        int contentSelected;
        int rangeSelected;
        // Stands for Add and Add All together; they go off only when every section is chosen.
        bool addOn;
        // Stands for OK, Remove and the cover box, which are on exactly while the content list has
        // an item.
        bool okOn;
        const char* focus; // objectName of the focused control, or "" for not checked
        int beeps;
    };
    // Each add moves the range selection on by one, from the last section back to the first. In
    // the first case, adding item 5 (Results) moves it to 0, the next Add takes About Alternatives
    // and moves it to 1, and the content selection is on the new item, index 1. A refused add
    // leaves the range selection where it was, as the second case shows with 2.
    const Case cases[] = {
        {"numbered in the order chosen", {{Add, 5}, {Add}}, {"1 - Results", "2 - About Alternatives"}, 1, 1, true, true, "", 0},
        {"a chosen section beeps", {{Add, 2}, {Add, 2}}, {"1 - Decision Data"}, 0, 2, true, true, "", 1},
        {"the sixth add", {{Add}, {Add}, {Add}, {Add}, {Add}, {Add}},
         {"1 - About Alternatives", "2 - About Criteria", "3 - Decision Data", "4 - Utility Data", "5 - Protocol Data",
          "6 - Results"}, 5, 0, false, true, "cmdPROK", 0},
        {"removing the first renumbers", {{Add, 5}, {Add, 0}, {Add, 2}, {Remove, 0}},
         {"1 - About Alternatives", "2 - Decision Data"}, 0, 3, true, true, "", 0},
        {"removing the last selects the new last", {{Add, 1}, {Add, 3}, {Remove, 1}}, {"1 - About Criteria"}, 0, 4, true, true, "", 0},
        {"removing the only item", {{Add, 4}, {Cover}, {Remove, 0}}, {}, -1, 5, true, false, "cmdAdd", 0},
        {"all after a partial choice", {{Add, 3}, {AddAll}},
         {"1 - About Alternatives", "2 - About Criteria", "3 - Decision Data", "4 - Utility Data", "5 - Protocol Data",
          "6 - Results"}, 0, 0, false, true, "cmdPROK", 0},
        {"remove all", {{AddAll}, {Cover}, {RemoveAll}}, {}, -1, 0, true, false, "cmdAdd", 0},
    };
    for (const Case& c : cases) {
        // A new window and dialog for each case, so no chosen section or cover tick carries over.
        PrintFixture f;
        tables::frmPR& dialog = f.openFromMenu();
        dialog.activateWindow();
        // Without an active window there is no focus widget, and the focus check further down
        // would have nothing to look at.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // Counted from here, so that beeps during setup and opening do not enter the comparison.
        const int beepsBefore = f.app.ui.beeps();
        for (const Step& s : c.steps) {
            switch (s.kind) {
            case Add:
                // With -1 the selection stays where the last add moved it, which is the very thing
                // some cases test.
                if (s.select >= 0)
                    dialog.lstRange->setListIndex(s.select);
                QTest::mouseClick(dialog.cmdAdd, Qt::LeftButton);
                break;
            case AddAll: QTest::mouseClick(dialog.cmdAddAll, Qt::LeftButton); break;
            case Remove:
                // There is no guard for -1 here, so each Remove step in the table must name its
                // item.
                dialog.lstContent->setListIndex(s.select);
                QTest::mouseClick(dialog.cmdRemove, Qt::LeftButton);
                break;
            case RemoveAll: QTest::mouseClick(dialog.cmdRemoveAll, Qt::LeftButton); break;
            case Cover: QTest::mouseClick(dialog.chkReportCover, Qt::LeftButton); break;
            }
            QApplication::processEvents();
        }
        EXPECT_EQ(items(*dialog.lstContent), c.content) << c.what;
        EXPECT_EQ(dialog.lstContent->listIndex(), c.contentSelected) << c.what;
        EXPECT_EQ(dialog.lstRange->listIndex(), c.rangeSelected) << c.what;
        EXPECT_EQ(dialog.cmdAdd->isEnabled(), c.addOn) << c.what;
        EXPECT_EQ(dialog.cmdAddAll->isEnabled(), c.addOn) << c.what;
        EXPECT_EQ(dialog.cmdPROK->isEnabled(), c.okOn) << c.what;
        EXPECT_EQ(dialog.cmdRemove->isEnabled(), c.okOn) << c.what;
        EXPECT_EQ(dialog.chkReportCover->isEnabled(), c.okOn) << c.what;
        // Emptying the content must also clear the cover tick, not just disable the box. The two
        // removal cases that end empty tick it beforehand for this reason.
        if (!c.okOn) {
            EXPECT_EQ(dialog.chkReportCover->value(), 0) << c.what;
        }
        // In these cases the button just clicked is disabled by its own action, so the focus has
        // to go to one that still works: OK once all sections are chosen, Add once none are.
        if (*c.focus) {
            EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus) << c.what;
        }
        EXPECT_EQ(f.app.ui.beeps() - beepsBefore, c.beeps) << c.what;
    }
}

TEST(PrintDialog, KeysHelpAndCancel)
{
    PrintFixture f;
    tables::frmPR& dialog = f.openFromMenu();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // A chosen section turns OK on. Without it, Enter printing nothing further down would prove
    // little.
    QTest::mouseClick(dialog.cmdAdd, Qt::LeftButton);

    press(&dialog, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.lstContent);
    press(&dialog, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.lstRange);
    // Enter from a list presses nothing: no default button.
    dialog.lstRange->setFocus();
    press(dialog.lstRange, Qt::Key_Return);
    EXPECT_EQ(openDialog(), &dialog);
    EXPECT_TRUE(f.printer.calls().empty());

    // The answer is scripted before the click, because the message box is answered while the click
    // is still running.
    f.app.ui.answerMessage(platform::vbOK);
    QTest::mouseClick(dialog.cmdPRHelp, Qt::LeftButton);
    // An ASSERT, since the next lines index the first message.
    ASSERT_EQ(f.app.ui.messages().size(), 1u);
    EXPECT_TRUE(f.app.ui.messages()[0].text.contains(state::HelpFilePath()));
    EXPECT_TRUE(f.app.ui.messages()[0].text.contains("103125"));

    // Sent to whichever control has the focus, as a real key press would be; the dialog must close
    // from there without starting a job.
    press(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(f.status(), " Ready.");
    EXPECT_EQ(f.printer.jobsEnded(), 0);
}

TEST(PrintDialog, OkPrintsTheCurrentDocumentAndLeavesItAsItWas)
{
    PrintFixture f;
    f.setTableLayout();
    // Set to 70 again after laying out the table, so printing starts from the same stage as in the
    // other tests.
    state::SetWorkflowStage(f.window, 70);
    // The cell (2, 1), the typed text and the cleared flag are marks that are compared again once
    // the job is done.
    f.grid.setRow(2);
    f.grid.setCol(1);
    f.window.txtEditBox->setText("typed");
    f.doc.state.IsModified = 0;
    tables::frmPR& dialog = f.openFromMenu();
    dialog.lstRange->setListIndex(2);
    dialog.cmdAdd_Click();
    // The second add needs no selection: the first took Decision Data at index 2 and moved on to
    // Utility Data at 3.
    dialog.cmdAdd_Click();
    // Enter presses OK only because OK itself has the focus; the dialog has no default button.
    dialog.cmdPROK->setFocus();
    press(dialog.cmdPROK, Qt::Key_Return);

    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(f.printer.jobsEnded(), 1);
    const QStringList texts = printedTexts(f.printer);
    ASSERT_GE(texts.size(), 4);
    // The page header reaches the printer as two calls, its wording and then the number, so " 1"
    // is an entry of its own.
    EXPECT_EQ(texts.mid(0, 3), (QStringList{"Orvex Analysis Report -- Page: ", " 1", "DECISION TABLE DATA"}));
    EXPECT_TRUE(texts.contains("Decision Data"));
    EXPECT_TRUE(texts.contains("UTILITY TABLE DATA"));
    EXPECT_EQ(f.status(), " Ready.");
    // Null once each override cursor set during the job has been restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(f.doc.state.IsModified, 0);
    EXPECT_EQ(f.grid.row(), 2);
    EXPECT_EQ(f.grid.col(), 1);
    EXPECT_EQ(f.window.txtEditBox->text(), "typed");
}

TEST(PrintDialog, FailedJobIsReported)
{
    PrintFixture f;
    f.printer.failWith("paper jam");
    f.app.ui.answerMessage(platform::vbOK);
    tables::frmPR& dialog = f.openFromMenu();
    dialog.cmdAdd_Click();
    dialog.cmdPROK_Click();
    ASSERT_EQ(f.app.ui.messages().size(), 1u);
    EXPECT_EQ(f.app.ui.messages()[0].text, "Printing failed: paper jam");
    EXPECT_EQ(f.app.ui.messages()[0].title, "Orvex");
    // A failed job closes the dialog just as a finished one does, whereas a cancelled PDF question
    // leaves it open.
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(f.status(), " Ready.");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(PrintDialog, CancelledPdfQuestionKeepsTheDialog)
{
    PrintFixture f;
    // A static switch that outlives this test's objects, so it is set back at the end for the
    // tests that follow.
    platform::PrinterCanvas::setPrintersHidden(true);
    platform::PrinterCanvas paper;
    // Laid over the fixture's recording printer until the end of this test.
    const platform::PrinterOverride toPaper(paper);
    tables::frmPR& dialog = f.openFromMenu();
    dialog.cmdAddAll_Click();
    f.app.ui.cancelDialog(platform::ScriptedUi::DialogKind::Save);
    dialog.cmdPROK_Click();
    // Cancelling returns the user to the dialog with all six sections still chosen.
    EXPECT_EQ(openDialog(), &dialog);
    EXPECT_EQ(items(*dialog.lstContent).size(), 6);
    EXPECT_EQ(f.app.ui.fileDialogs().size(), 1u);
    // Cancelling is a choice and not a failed job, so no message appears.
    EXPECT_TRUE(f.app.ui.messages().empty());
    EXPECT_EQ(f.status(), " Choose print contents.");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    platform::PrinterCanvas::setPrintersHidden(false);
}

TEST(PrintDialog, WithoutADocumentWindowOkPrintsNothing)
{
    PrintFixture f;
    tables::frmPR& dialog = f.openFromMenu();
    dialog.cmdAdd_Click();
    // The modeless dialog stays open when its document closes, so OK meets a null active window
    // and must end without a job.
    shell::CloseActiveDocument();
    QApplication::processEvents();
    ASSERT_EQ(shell::ActiveDocumentWindow(), nullptr);
    dialog.cmdPROK_Click();
    EXPECT_EQ(f.printer.jobsEnded(), 0);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(f.status(), " Ready.");
}

TEST(PrintDialog, ToolbarOpensItModallyAndEndsUnpressed)
{
    PrintFixture f;
    platform::Toolbar& bar = *f.app.main->tbFileAndEdit;
    ASSERT_TRUE(bar.buttonEnabled("FilePrint"));
    // Stays false if the dialog never appears, so the check below fails in that case too.
    bool wasModal = false;
    // The click on the toolbar does not return while the modal dialog is open. The timer fires
    // inside the dialog's own event loop, reads its state and cancels it, which lets the click
    // finish.
    QTimer::singleShot(0, [&] {
        if (tables::frmPR* dialog = openDialog()) {
            wasModal = dialog->isShownModally();
            dialog->cmdPRCancel_Click();
        }
    });
    QTest::mouseClick(bar.buttonWidget("FilePrint"), Qt::LeftButton);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(bar.buttonValue("FilePrint"));
    EXPECT_EQ(openDialog(), nullptr);

    // Opened again at once, a new dialog; with it open modeless, the button brings it forward and returns.
    tables::frmPR& dialog = f.openFromMenu();
    // No timer is needed this time: the dialog is already open modeless, so the click starts no
    // modal loop.
    QTest::mouseClick(bar.buttonWidget("FilePrint"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(openDialog(), &dialog);
    EXPECT_FALSE(dialog.isShownModally());
    EXPECT_FALSE(bar.buttonValue("FilePrint"));
}

// Returns standard output only, after waiting at most 30 seconds. A program that cannot start
// gives an empty string, so the text checks of the caller fail.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The whole road as a user takes it, with no printer: the file opened, the report chosen, the PDF named.
TEST(PrintDialog, ReportOfAnOpenedFileIntoAPdf)
{
    harness::MainWindowHarness app(harness::closeWelcome, platform::ScriptedUi::Mode::Lenient);
    const state::ScopedDocumentFiles real(shell::ProgramDocumentFiles());
    platform::PrinterCanvas::setPrintersHidden(true);
    platform::PrinterCanvas paper;
    const platform::PrinterOverride toPaper(paper);
    const QString path = state::MyDecisionsFolder() + QStringLiteral("CAR.ORX");
    ASSERT_TRUE(common::writeDecisionFile(path, reporttest::ReportDecision()).succeeded());
    app.ui.answerOpen(path);
    app.main->menus().click(QStringLiteral("mnuFOpen"));
    QApplication::processEvents();
    document::frmTemplate* window = shell::ActiveDocumentWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->menus.isEnabled("mnuFPrintR"));

    QTemporaryDir out;
    const QString pdf = out.filePath("car.pdf");
    // Fixes the day printed on the cover, which is expected below as Friday, December 15, 2023.
    const platform::ClockOverride clock(QDateTime(QDate(2023, 12, 15), QTime(10, 0)));
    window->menus.click(QStringLiteral("mnuFPrintR"));
    QApplication::processEvents();
    tables::frmPR* dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    dialog->cmdAddAll_Click();
    // Ticked after Add All, because the cover box is disabled while no section is chosen.
    dialog->chkReportCover->setValue(1);
    app.ui.answerSave(pdf);
    dialog->cmdPROK_Click();
    QApplication::processEvents();
    ASSERT_FALSE(app.ui.fileDialogs().empty());
    // The suggested name and folder come from the opened decision, CAR.ORX giving CAR.pdf, though
    // the scripted answer puts the file elsewhere.
    EXPECT_EQ(app.ui.fileDialogs().back().fileName, "CAR.pdf");
    // Compared as QDir objects, so a trailing separator makes no difference.
    EXPECT_EQ(QDir(app.ui.fileDialogs().back().initialDir), QDir(state::MyDecisionsFolder()));
    EXPECT_EQ(state::docSlot(window->slot()).state.IsModified, 0);

    // Line by line as printed: a table row and the centred title above it stay in their order.
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    const QStringList expected = {"ANALYSIS REPORT", "from", "MCDM ANALYSIS TOOL", "Orvex", "for Windows v1.0", "TITLE",
                                  "Company car", "DECISION GOAL", "Choose the car", "DATE", "Friday, December 15, 2023",
                                  "Orvex Analysis Report -- Page:", "ALTERNATIVES' INFORMATION", "Alder", "Cedar",
                                  "CRITERIA'S INFORMATION", "Cost-oriented", "DECISION TABLE DATA", "Decision Data",
                                  "UTILITY TABLE DATA", "Utility Data", "TRADE-OFF PROTOCOL",
                                  "DATA ON RESULT AND ANALYSIS"};
    // Each search starts behind the previous match, so the parts must appear in this order. A
    // missing part leaves the position unchanged, and the rest are still checked.
    qsizetype at = 0;
    for (const QString& part : expected) {
        const qsizetype found = text.indexOf(part, at);
        EXPECT_GE(found, 0) << part.toStdString();
        if (found >= 0)
            at = found + part.size();
    }
    EXPECT_TRUE(text.contains("0.38")); // Birch's comfort in the value table
    // Every page after the cover carries its own number.
    const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // Index 0 is the cover. The cover counts as a page, so index 1 must show number 2; the word
    // boundary keeps 2 from matching 20.
    for (qsizetype p = 1; p < pages.size(); ++p) {
        if (!pages[p].trimmed().isEmpty()) {
            EXPECT_TRUE(pages[p].contains(QRegularExpression(QStringLiteral("Page:\\s+%1\\b").arg(p + 1)))) << p;
        }
    }
    const QString fonts = run("pdffonts", {pdf});
    // Searched as a part of the output, since an embedded subset is listed with a prefix before
    // its font name.
    EXPECT_TRUE(fonts.contains("LiberationSerif"));
    EXPECT_TRUE(fonts.contains("LiberationSans"));

    // On every page, the cover's included, each word lies inside the text block the header rule spans
    // and apart from the others: the value table's fourth data column (tab 94) among them.
    const std::vector<orvex::test::PdfPage> sheets = orvex::test::readPdfWords(pdf);
    // The header rule is measured on the second sheet, the first one after the cover, so at least
    // two must exist.
    ASSERT_GE(sheets.size(), 2u);
    const double ruleEnd = orvex::test::headerRuleEnd(sheets[1]);
    ASSERT_GT(ruleEnd, 0);
    for (std::size_t p = 0; p < sheets.size(); ++p) {
        const QStringList faults = orvex::test::misplacedWords(sheets[p], ruleEnd);
        EXPECT_TRUE(faults.isEmpty()) << "page " << p + 1 << ": " << faults.join("; ").toStdString();
    }
    platform::PrinterCanvas::setPrintersHidden(false);
}

} // namespace
