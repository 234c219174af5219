/*
 * Checks message boxes, common dialogs and the ScriptedUi that answers them in place of a user.
 * ScopedUiServices makes a ScriptedUi the current one; MsgBox and the Show functions then take the
 * next queued answer from it and leave a record of their request. Answers therefore have to be
 * queued before the call and in the order of the calls. Mismatches and leftovers become faults,
 * unless the mode is lenient. The last test converts filter strings and needs no user interface.
 */
#include <platform/ui/Dialogs.h>
#include <platform/ui/MsgBox.h>
#include <platform/testing/ScriptedUi.h>

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Collects faults instead of stopping the test program, so a test can look at them.
struct FaultLog {
    std::vector<QString> faults;
    void attach(ScriptedUi& ui)
    {
        // The handler captures this, so the log must outlive the ScriptedUi, which still reports a
        // fault when it is destroyed.
        ui.setFailureHandler([this](const QString& fault) { faults.push_back(fault); });
    }
};

} // namespace

TEST(MsgBox, StyleIsSplitIntoButtonsIconAndDefaultAndTheAnswerComesBack)
{
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    ui.answerMessage(vbNo);
    ui.answerMessage(vbRetry);

    // The style is one sum of three parts, and the recorded message must show them separated
    // again.
    EXPECT_EQ(MsgBox("Delete?\r Do you want to continue?", vbYesNo + vbQuestion + vbDefaultButton2, "Orvex"), vbNo);
    EXPECT_EQ(MsgBox("Form", vbAbortRetryIgnore + vbExclamation + vbDefaultButton3, "Other"), vbRetry);

    ASSERT_EQ(ui.messages().size(), 2u);
    const auto& first = ui.messages()[0];
    EXPECT_EQ(first.text, "Delete?\r Do you want to continue?");
    EXPECT_EQ(first.title, "Orvex");
    EXPECT_EQ(first.buttons, vbYesNo);
    EXPECT_EQ(first.icon, vbQuestion);
    EXPECT_EQ(first.defaultButton, vbDefaultButton2);
    EXPECT_EQ(first.answer, vbNo);
    const auto& second = ui.messages()[1];
    EXPECT_EQ(second.buttons, vbAbortRetryIgnore);
    EXPECT_EQ(second.icon, vbExclamation);
    EXPECT_EQ(second.defaultButton, vbDefaultButton3);
    // Nothing may be left in the queue once both boxes have taken their answers.
    EXPECT_EQ(ui.pending(), 0u);
}

TEST(MsgBox, NoTitleGivesTheApplicationTitle)
{
    const QString before = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Orvex");
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    ui.answerMessage(vbOK);
    MsgBox("Starting Server ");
    // The display name belongs to the whole program. It is put back before the checks because a
    // failing ASSERT leaves the test at once.
    QGuiApplication::setApplicationDisplayName(before);

    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0].title, "Orvex");
    EXPECT_EQ(ui.messages()[0].icon, 0);
    EXPECT_EQ(ui.messages()[0].buttons, vbOKOnly);
}

TEST(MsgBox, ButtonsAndDefaultResults)
{
    struct Case {
        int buttons;
        int defaultButton;
        std::vector<int> results;
        int enterAnswers;
    };
    // A default button that the box does not have falls back to the first one: vbYesNo with the
    // third button as default answers vbYes, and vbOKOnly with the second answers vbOK.
    const Case cases[] = {
        {vbOKOnly, vbDefaultButton1, {vbOK}, vbOK},
        {vbOKOnly, vbDefaultButton2, {vbOK}, vbOK},
        {vbOKCancel, vbDefaultButton2, {vbOK, vbCancel}, vbCancel},
        {vbAbortRetryIgnore, vbDefaultButton3, {vbAbort, vbRetry, vbIgnore}, vbIgnore},
        {vbYesNoCancel, vbDefaultButton1, {vbYes, vbNo, vbCancel}, vbYes},
        {vbYesNo, vbDefaultButton2, {vbYes, vbNo}, vbNo},
        {vbYesNo, vbDefaultButton3, {vbYes, vbNo}, vbYes},
        {vbRetryCancel, vbDefaultButton1, {vbRetry, vbCancel}, vbRetry},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "buttons " << c.buttons << " default " << c.defaultButton);
        EXPECT_EQ(buttonResults(c.buttons), c.results);
        EXPECT_EQ(defaultResult(c.buttons, c.defaultButton), c.enterAnswers);
    }
}

TEST(MsgBox, BeepIsRecorded)
{
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    Beep();
    Beep();
    EXPECT_EQ(ui.beeps(), 2);
}

TEST(ScriptedUi, ScopesNestAndRestore)
{
    ScriptedUi outer;
    ScopedUiServices outerScope(outer);
    {
        ScriptedUi inner;
        ScopedUiServices innerScope(inner);
        // innerScope is destroyed before inner, so the outer responder is current again by the
        // time the inner one goes.
        EXPECT_EQ(&currentUi(), &inner);
    }
    EXPECT_EQ(&currentUi(), &outer);
}

TEST(ScriptedUi, ScriptFaultsAreReportedAndGetTheDocumentedDefaults)
{
    FaultLog log;
    {
        ScriptedUi ui;
        log.attach(ui);
        ScopedUiServices scope(ui);

        // No answer queued: the default button answers.
        EXPECT_EQ(MsgBox("Unexpected", vbYesNo + vbDefaultButton2), vbNo);
        // An answer that is not a button of the box.
        ui.answerMessage(vbYes);
        // The unsuitable vbYes is used up and reported, and the box gets its default answer
        // instead.
        EXPECT_EQ(MsgBox("Only OK"), vbOK);
        // A dialog asked while the next answer is for a message box, and the reverse.
        ui.answerMessage(vbOK);
        // An answer of the wrong kind stays in the queue. That vbOK and the two cancels below are
        // the three left over at the end.
        EXPECT_TRUE(ShowOpen({"Open a template", {}, {}, {}, 1, 0}).cancelled);
        ui.cancelDialog(ScriptedUi::DialogKind::Open);
        ui.cancelDialog(ScriptedUi::DialogKind::Save);
        // Three answers stay queued until the responder ends.
    }
    // The three calls give one fault each; the leftover answers are reported together in a single
    // fourth when ui is destroyed.
    ASSERT_EQ(log.faults.size(), 4u);
    EXPECT_TRUE(log.faults[0].contains("Unexpected"));
    EXPECT_TRUE(log.faults[1].contains("Only OK"));
    EXPECT_TRUE(log.faults[2].contains("Open a template"));
    EXPECT_TRUE(log.faults[3].contains("never asked for"));
}

TEST(ScriptedUi, LenientModeAnswersUnscriptedQuestionsWithTheirDefaults)
{
    ScriptedUi ui(ScriptedUi::Mode::Lenient);
    ScopedUiServices scope(ui);
    // The third button of vbYesNoCancel is Cancel, so the default answer is vbCancel. No fault is
    // noted, but the message is still recorded.
    EXPECT_EQ(MsgBox("Save?", vbYesNoCancel + vbDefaultButton3), vbCancel);
    EXPECT_TRUE(ShowSave({"Save As", {}, {}, {}, 1, 0}).cancelled);
    EXPECT_FALSE(ShowColor({}).has_value());
    EXPECT_TRUE(ui.faults().empty());
    EXPECT_EQ(ui.messages().size(), 1u);
}

TEST(ScriptedUi, DialogsAreAnsweredInOrderAndTheirRequestsRecorded)
{
    ScriptedUi ui;
    ScopedUiServices scope(ui);
    // All kinds of answer share one queue, so the calls below must come in this same order: open,
    // save, colour, font, colour.
    ui.answerOpen("/data/a.orx");
    ui.cancelDialog(ScriptedUi::DialogKind::Save);
    ui.answerColor(QColor(255, 0, 0));
    ui.answerFont(QFont("Arial", 12));
    ui.cancelDialog(ScriptedUi::DialogKind::Color);

    const FileDialogRequest open{"Open a template", "Orvex Files (*.ORX)|*.ORX", "/prog/My Decisions/", {}, 1,
                                 cdlOFNHideReadOnly};
    const FileDialogResult opened = ShowOpen(open);
    EXPECT_FALSE(opened.cancelled);
    EXPECT_EQ(opened.fileName, "/data/a.orx");
    EXPECT_TRUE(ShowSave({"Save As", "Orvex Files (*.ORX)|*.ORX", {}, "Untitled1", 1, cdlOFNOverwritePrompt}).cancelled);
    EXPECT_EQ(ShowColor({"Color", Qt::black}), QColor(255, 0, 0));
    EXPECT_EQ(ShowFont({}).value().family(), "Arial");
    EXPECT_FALSE(ShowColor({}).has_value());

    ASSERT_EQ(ui.fileDialogs().size(), 2u);
    EXPECT_EQ(ui.fileDialogs()[0].title, "Open a template");
    EXPECT_EQ(ui.fileDialogs()[0].initialDir, "/prog/My Decisions/");
    EXPECT_EQ(ui.fileDialogs()[0].flags, cdlOFNHideReadOnly);
    EXPECT_EQ(ui.fileDialogs()[1].fileName, "Untitled1");
    // A cancelled dialog is recorded like an answered one, hence two colour requests.
    EXPECT_EQ(ui.colorDialogs().size(), 2u);
    EXPECT_EQ(ui.fontDialogs().size(), 1u);
}

TEST(Dialogs, ClassicFiltersBecomeQtNameFilters)
{
    // The filter alternates descriptions and patterns, separated by bars. The pattern is listed in
    // both cases so that it also matches where file names are case-sensitive, and the one in the
    // description is replaced.
    EXPECT_EQ(qtNameFilters("Orvex Files (*.ORX)|*.ORX"), QStringList{"Orvex Files (*.ORX *.orx)"});
    // Patterns split at the semicolon, and the given spelling comes before its other case. *.*
    // turns into * because Qt would otherwise demand a dot in the name.
    EXPECT_EQ(qtNameFilters("Rich Text|*.rtf;*.TXT|All Files (*.*)|*.*"),
              (QStringList{"Rich Text (*.rtf *.RTF *.TXT *.txt)", "All Files (*)"}));
    EXPECT_TRUE(qtNameFilters("").isEmpty());
}
