// Searching the focused text of a document window: the search itself as a table, the Find dialog that sets
// it up, and F3 repeating it through the window's keys.
#include <MainWindowHarness.h>

#include <shell/FindText.h>
#include <shell/frmFind.h>

#include <platform/controls/Buttons.h>
#include <platform/controls/TextBox.h>
#include <platform/grid/FlexGrid.h>
#include <platform/richtext/RichTextBox.h>
#include <platform/ui/MsgBox.h>

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using harness::MainWindowHarness;
using namespace platform;

namespace {

void resetSearch(const QString& text = {}, int matchCase = 0, int direction = 1, qint64 caret = 0)
{
    shell::SearchText = text;
    shell::SearchMatchCase = static_cast<std::int16_t>(matchCase);
    shell::SearchDirection = static_cast<std::int16_t>(direction);
    shell::SearchCaretPos = caret;
}

TEST(FindText, FromTheCaretInEitherDirectionWithOrWithoutCase)
{
    struct Row {
        const char* text;
        int caret;
        int previous; // SearchCaretPos before the search
        int direction;
        int matchCase;
        const char* sought;
        int selStart; // -1: not found, the message
        int selLength;
    };
    // "price Price price": the words start at 0, 6 and 12.
    const Row rows[] = {
        {"price Price price", 0, -1, 1, 0, "price", 0, 5},  // a caret moved by hand: the search starts at it
        {"price Price price", 0, 0, 1, 0, "price", 6, 5},   // standing on the last hit: the next one
        {"price Price price", 0, 0, 1, 1, "price", 12, 5},  // the case must match: the capitalised word is passed
        {"price Price price", 12, -1, 0, 0, "price", 6, 5}, // up from the third word
        {"price Price price", 0, -1, 0, 0, "price", -1, 0}, // up from the start: nothing
        {"price Price price", 0, 0, 0, 0, "price", -1, 0},
        {"ab", 2, -1, 0, 0, "b", -1, 0},                    // the up scan starts one before the caret
        {"price Price price", 13, 13, 1, 0, "price", -1, 0},
        {"Straße Preis", 0, -1, 1, 0, "preis", 7, 5},      // folding keeps "ß" one character
    };
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    for (const Row& row : rows) {
        SCOPED_TRACE(QStringLiteral("%1 at %2 dir %3 case %4").arg(row.text).arg(row.caret).arg(row.direction).arg(row.matchCase).toStdString());
        resetSearch(QString::fromUtf8(row.sought), row.matchCase, row.direction, row.previous);
        window.RTBoxDS->setText(QString::fromUtf8(row.text));
        window.RTBoxDS->setSelStart(row.caret);
        window.RTBoxDS->setFocus();
        const std::size_t before = app.ui.messages().size();
        if (row.selStart < 0)
            app.ui.answerMessage(vbOK);
        shell::FindText();
        if (row.selStart >= 0) {
            EXPECT_EQ(window.RTBoxDS->selStart(), row.selStart);
            EXPECT_EQ(window.RTBoxDS->selLength(), row.selLength);
            EXPECT_EQ(app.ui.messages().size(), before);
        } else {
            ASSERT_EQ(app.ui.messages().size(), before + 1);
            const auto& shown = app.ui.messages().back();
            EXPECT_EQ(shown.text, QStringLiteral("Cannot find \"") + QString::fromUtf8(row.sought) + "\"");
            EXPECT_EQ(shown.buttons, vbOKOnly);
            EXPECT_EQ(shown.icon, 0);
            EXPECT_EQ(shown.title, applicationTitle()); // the program's title: "Orvex" in the program
            EXPECT_EQ(window.RTBoxDS->selStart(), row.caret);
        }
        EXPECT_EQ(shell::SearchCaretPos, window.RTBoxDS->selStart());
    }
}

TEST(FindText, AGridOrNoTextControlFocusedIsLeftAlone)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    resetSearch("zzz");
    window.gridDTScores->setFocus();
    shell::FindText(); // a miss in a text control would show a message, and Strict mode would fail on it
    EXPECT_TRUE(app.ui.messages().empty());
}

TEST(FindDialog, FindsFromTheDialogAndAFailedSearchClosesItKeepingTheTextAndCase)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    resetSearch();
    window.RTBoxDS->setText("one Two two");
    window.RTBoxDS->setSelStart(0);
    window.RTBoxDS->setFocus();

    QPointer<shell::frmFind> find = new shell::frmFind;
    find->showModeless();
    EXPECT_EQ(find->windowTitle(), "Find");
    EXPECT_FALSE(find->cmdFind->isEnabled());
    EXPECT_TRUE(find->optDirection[1]->value());
    EXPECT_TRUE(find->cmdFind->isDefaultButton());
    EXPECT_TRUE(find->CmdCancel->isCancelButton());
    find->Text1->setText("two");
    EXPECT_TRUE(find->cmdFind->isEnabled());
    find->chkCase->setValue(1);
    find->cmdFind->click();
    EXPECT_EQ(window.RTBoxDS->selStart(), 8);
    EXPECT_EQ(window.RTBoxDS->selLength(), 3);
    EXPECT_NEAR(find->top(), 500, 15); // to the pixel
    ASSERT_TRUE(find->isVisible());

    app.ui.answerMessage(vbOK);
    find->cmdFind->click(); // standing on the hit: no further lower-case "two"
    QApplication::processEvents();
    ASSERT_EQ(app.ui.messages().size(), 1u);
    EXPECT_EQ(app.ui.messages()[0].text, "Cannot find \"two\"");
    EXPECT_TRUE(!find || !find->isVisible());
    EXPECT_EQ(shell::SearchText, "two");
    EXPECT_EQ(shell::SearchMatchCase, 1);
}

TEST(FindNext, F3RepeatsTheSearchThroughTheWindowAndPassesHitsBeyondSixteenBits)
{
    MainWindowHarness app;
    document::frmTemplate& window = app.newDocument();
    app.main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(app.main));

    // No search text yet: F3 does nothing (a search for nothing in Strict mode would show no message,
    // but it would move the selection).
    resetSearch();
    window.RTBoxDS->setText("abc");
    window.RTBoxDS->setFocus();
    window.RTBoxDS->setSelStart(1);
    QTest::keyClick(window.RTBoxDS, Qt::Key_F3);
    EXPECT_EQ(window.RTBoxDS->selStart(), 1);
    EXPECT_EQ(window.RTBoxDS->selLength(), 0);

    // The decision situation, with hits at 35000 and 38000.
    QString text(40000, QLatin1Char('x'));
    text.replace(35000, 6, "needle");
    text.replace(38000, 6, "needle");
    window.RTBoxDS->setText(text);
    window.RTBoxDS->setFocus();
    window.RTBoxDS->setSelStart(0);
    resetSearch("needle", 0, 1, -1);
    QTest::keyClick(window.RTBoxDS, Qt::Key_F3);
    EXPECT_EQ(window.RTBoxDS->selStart(), 35000);
    EXPECT_EQ(window.RTBoxDS->selLength(), 6);
    QTest::keyClick(window.RTBoxDS, Qt::Key_F3);
    EXPECT_EQ(window.RTBoxDS->selStart(), 38000);
    EXPECT_TRUE(app.ui.messages().empty());
}

} // namespace
