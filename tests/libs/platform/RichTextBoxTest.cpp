// The rich text box: selection positions in classic Text terms, the Sel properties (with no value for a
// mixed selection), indents as the document window's buttons use them, and RTF through TextRTF and files.
#include <platform/richtext/RichTextBox.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

using namespace platform;

namespace {

void select(RichTextBox& box, int start, int length)
{
    box.setSelStart(start);
    box.setSelLength(length);
}

} // namespace

TEST(RichTextBox, PositionsCountParagraphBreaksAsTwoCharacters)
{
    RichTextBox box;
    box.setText("Decision Context: cars\r\nSecond line");
    EXPECT_EQ(box.text(), "Decision Context: cars\r\nSecond line");

    select(box, 24, 6);
    EXPECT_EQ(box.selText(), "Second");
    EXPECT_EQ(box.selStart(), 24);
    EXPECT_EQ(box.selLength(), 6);

    select(box, 18, 10);
    EXPECT_EQ(box.selText(), "cars\r\nSeco");

    // Replacing the selection: a line break in the new text makes a new paragraph.
    box.setSelText("vans\r\nThird");
    EXPECT_EQ(box.text(), "Decision Context: vans\r\nThirdnd line");

    box.setSelStart(1000); // beyond the end: the end
    EXPECT_EQ(box.selStart(), static_cast<int>(box.text().size()));
}

TEST(RichTextBox, CharacterPropertiesOfTheSelection)
{
    RichTextBox box;
    box.setText("Decision Context: cars");
    select(box, 18, 4);
    box.setSelBold(true);
    box.setSelFontName("Arial");
    box.setSelFontSize(16);
    box.setSelColor(RGB(255, 0, 0));
    box.setSelUnderline(true);
    box.setSelStrikeThru(true);
    box.setSelItalic(true);
    EXPECT_EQ(box.selBold(), true);
    EXPECT_EQ(box.selFontName(), "Arial");
    EXPECT_EQ(box.selFontSize(), 16.0);
    EXPECT_EQ(box.selColor(), RGB(255, 0, 0));
    EXPECT_EQ(box.selUnderline(), true);
    EXPECT_EQ(box.selStrikeThru(), true);
    EXPECT_EQ(box.selItalic(), true);

    // Offset Up three times: 60 twips higher.
    for (int i = 0; i < 3; ++i)
        box.setSelCharOffset(box.selCharOffset().value() + 20);
    EXPECT_EQ(box.selCharOffset(), 60);

    // Bold twice: plain, then bold again.
    box.setSelBold(!box.selBold().value());
    EXPECT_EQ(box.selBold(), false);
    box.setSelBold(!box.selBold().value());
    EXPECT_EQ(box.selBold(), true);

    // Over plain and formatted text together there is no single value.
    select(box, 10, 12);
    EXPECT_FALSE(box.selBold());
    EXPECT_FALSE(box.selFontName());
    EXPECT_FALSE(box.selCharOffset());
    select(box, 0, 8);
    EXPECT_EQ(box.selBold(), false);
    EXPECT_EQ(box.selCharOffset(), 0);
}

TEST(RichTextBox, ParagraphPropertiesAndIndents)
{
    RichTextBox box;
    box.setText("First paragraph\r\nSecond paragraph\r\nThird");
    select(box, 3, 20); // the first two paragraphs
    box.setSelAlignment(2);
    EXPECT_EQ(box.selAlignment(), 2);
    box.setSelIndent(440);
    EXPECT_EQ(box.selIndent(), 440);
    EXPECT_EQ(box.selHangingIndent(), 0);

    // Indent Back: hanging + 220, then indent - 220. The first line moves left by 220; the following
    // lines stay at 440.
    box.setSelHangingIndent(box.selHangingIndent().value() + 220);
    box.setSelIndent(box.selIndent().value() - 220);
    EXPECT_EQ(box.selIndent(), 220);
    EXPECT_EQ(box.selHangingIndent(), 220);
    const QTextBlockFormat first = box.document()->begin().blockFormat();
    EXPECT_NEAR(first.leftMargin() * 15, 440, 0.5);
    EXPECT_NEAR((first.leftMargin() + first.textIndent()) * 15, 220, 0.5);

    box.setSelRightIndent(380);
    EXPECT_EQ(box.selRightIndent(), 380);
    box.setSelBullet(true);
    EXPECT_EQ(box.selBullet(), true);

    select(box, 20, 30); // second and third paragraphs differ
    EXPECT_FALSE(box.selAlignment());
    EXPECT_FALSE(box.selBullet());
    EXPECT_FALSE(box.selIndent());

    select(box, 0, 0);
    box.setSelBullet(false);
    EXPECT_EQ(box.selBullet(), false);
    select(box, 20, 0);
    EXPECT_EQ(box.selBullet(), true); // only the paragraph at the caret left the list

    box.setRightMargin(3000);
    EXPECT_EQ(box.lineWrapMode(), QTextEdit::FixedPixelWidth);
    EXPECT_EQ(box.lineWrapColumnOrWidth(), 200);
}

TEST(RichTextBox, RtfThroughTextRtfAndFiles)
{
    RichTextBox box;
    box.setText(QString::fromUtf8("Decision Context: which car\r\nCaf\u00e9 \u03a9"));
    select(box, 18, 5);
    box.setSelBold(true);
    box.setSelColor(RGB(0, 0, 255));
    box.setSelCharOffset(-40);
    select(box, 30, 0);
    box.setSelAlignment(1);
    box.setSelIndent(120);
    box.setSelBullet(true);

    QTemporaryDir dir;
    const QString path = dir.filePath("CAR.RTF");
    QString error;
    ASSERT_TRUE(box.saveFile(path, &error)) << error.toStdString();

    RichTextBox other;
    ASSERT_TRUE(other.loadFile(path, &error)) << error.toStdString();
    EXPECT_EQ(other.text(), box.text());
    select(other, 18, 5);
    EXPECT_EQ(other.selBold(), true);
    EXPECT_EQ(other.selColor(), RGB(0, 0, 255));
    EXPECT_EQ(other.selCharOffset(), -40);
    select(other, 0, 5);
    EXPECT_EQ(other.selBold(), false);
    select(other, 30, 0);
    EXPECT_EQ(other.selAlignment(), 1);
    EXPECT_EQ(other.selIndent(), 120);
    EXPECT_EQ(other.selBullet(), true);
    EXPECT_EQ(other.textRTF(), box.textRTF());

    // A missing or foreign file is refused with a reason and the content stays.
    EXPECT_FALSE(other.loadFile(dir.filePath("missing.rtf"), &error));
    EXPECT_TRUE(error.contains("missing.rtf"));
    EXPECT_FALSE(other.setTextRTF("just some text", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(other.text(), box.text());
    // Saving into a folder that does not exist fails and says so.
    EXPECT_FALSE(box.saveFile(dir.filePath("no/such/folder.rtf"), &error));
}

// A text loaded from a file is laid out and drawn as the text it was saved from: paragraphs with their
// alignment, indent and bullets, bold runs, wrapped at the box's width, with the vertical scroll bar when
// it is longer than the box and without it when it is short, loaded into a shown box or a hidden one.
TEST(RichTextBox, ALoadedTextIsDrawnAsTheTextItWasSavedFrom)
{
    struct Case {
        const char* name;
        int repeats;
        bool longerThanTheBox;
        bool shownWhenLoaded;
    };
    for (const Case& c : {Case{"long, shown", 6, true, true}, Case{"long, hidden", 6, true, false},
                          Case{"short, shown", 1, false, true}, Case{"short, hidden", 1, false, false}}) {
        SCOPED_TRACE(c.name);
        RichTextBox box;
        box.setText(QString("Decision Context: which car to buy, and how to weigh its costs.\r\nSafety. ")
                        .repeated(c.repeats));
        select(box, 18, 30);
        box.setSelBold(true);
        select(box, 70, 0);
        box.setSelAlignment(2);
        select(box, 200, 0);
        box.setSelIndent(240);
        select(box, 300, 0);
        box.setSelBullet(true);
        QTemporaryDir dir;
        const QString path = dir.filePath("SITUATION.RTF");
        QString error;
        ASSERT_TRUE(box.saveFile(path, &error)) << error.toStdString();

        RichTextBox loaded;
        for (RichTextBox* shown : {&box, &loaded}) {
            shown->setRightMargin(4000);
            shown->setGeometry(0, 0, 320, 160);
        }
        box.show();
        if (c.shownWhenLoaded)
            loaded.show();
        ASSERT_TRUE(loaded.loadFile(path, &error)) << error.toStdString();
        loaded.show();
        for (RichTextBox* shown : {&box, &loaded}) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(shown));
            shown->setTextCursor(QTextCursor(shown->document()));
            shown->verticalScrollBar()->setValue(0); // both at the top
        }
        QApplication::processEvents();
        EXPECT_EQ(box.verticalScrollBar()->isVisible(), c.longerThanTheBox);
        EXPECT_EQ(loaded.verticalScrollBar()->isVisible(), c.longerThanTheBox);
        EXPECT_EQ(loaded.verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        EXPECT_EQ(loaded.document()->size(), box.document()->size());
        const QImage expected = box.grab().toImage();
        EXPECT_EQ(loaded.grab().toImage(), expected);
        RichTextBox empty;
        empty.setGeometry(0, 0, 320, 160);
        EXPECT_NE(empty.grab().toImage(), expected) << "the text is drawn";
    }
}
