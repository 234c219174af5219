// The RTF writer and reader: a formatted document survives the round trip, the writer's bytes are the
// ordinary RTF words, foreign RTF reads as its text, and malformed input is refused without a crash.
#include <platform/richtext/RtfDocument.h>

#include <gtest/gtest.h>

#include <ostream>

using namespace platform;

// Readable failure messages.
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
namespace platform {
// Placed in the namespace of RtfParagraph so that GoogleTest finds it by argument-dependent
// lookup. Of a run's format only font and size are printed; paragraphs that differ just in bold,
// colour or offset print alike.
void PrintTo(const RtfParagraph& p, std::ostream* os)
{
    *os << "align " << int(p.alignment) << " li " << p.leftIndent << " fi " << p.firstIndent << " ri "
        << p.rightIndent << " bullet " << p.bullet;
    for (const RtfRun& r : p.runs)
        *os << " [" << r.text.toStdString() << "|" << r.format.font.toStdString() << " " << r.format.size << "]";
}
} // namespace platform

namespace {

// Sets only font and size; the other fields keep the defaults of RtfCharFormat, and callers switch
// on what they need.
RtfCharFormat fmt(QString font, double size)
{
    RtfCharFormat f;
    f.font = std::move(font);
    f.size = size;
    return f;
}

// Builds the sample for both the round trip and the writer test. The writer test looks for exact
// fragments of its output, so a changed size, indent, colour or text here needs the matching
// fragment changed there.
RtfDocument formattedDocument()
{
    RtfDocument doc;

    RtfParagraph title;
    title.alignment = RtfAlignment::Centre;
    RtfCharFormat bold = fmt("Times New Roman", 16);
    bold.bold = true;
    RtfCharFormat red = fmt("Times New Roman", 16);
    red.italic = true;
    red.color = RGB(255, 0, 0);
    // Braces and the backslash are RTF syntax, so this text comes back intact only if the writer
    // escapes them.
    title.runs = {{"Decision Context: ", bold}, {"which car {to} buy\\", red}};
    doc.paragraphs.push_back(title);

    RtfParagraph body;
    body.leftIndent = 600;
    // Relative to the left indent: the first line starts at 600 - 220 = 380, the following lines
    // at 600.
    body.firstIndent = -220;
    body.rightIndent = 380;
    RtfCharFormat under = fmt("Arial", 10);
    under.underline = true;
    under.strike = true;
    RtfCharFormat raised = fmt("Arial", 10);
    raised.offset = 60;
    RtfCharFormat lowered = fmt("Arial", 10);
    lowered.offset = -20;
    lowered.color = RGB(0, 0, 160);
    body.runs = {{QString::fromUtf8("Caf\u00e9 \u20ac 12,\tm\u00b2"), under},
                 {"2", raised},
                 {QString::fromUtf8("\u03a9 \u2192 \U0001F600\u2028next line"), lowered}};
    doc.paragraphs.push_back(body);

    RtfParagraph empty;
    doc.paragraphs.push_back(empty);

    RtfParagraph bullet1;
    bullet1.bullet = true;
    bullet1.alignment = RtfAlignment::Right;
    bullet1.runs = {{"Price", fmt("MS Sans Serif", 8)}};
    doc.paragraphs.push_back(bullet1);
    // Copied from the first item, so the two adjacent bullets share alignment and flag and differ
    // only in their text.
    RtfParagraph bullet2 = bullet1;
    bullet2.runs = {{"Safety", fmt("MS Sans Serif", 8)}};
    doc.paragraphs.push_back(bullet2);
    doc.paragraphs.push_back(RtfParagraph{}); // an empty last line is kept too
    return doc;
}

} // namespace

TEST(Rtf, FormattedDocumentSurvivesTheRoundTrip)
{
    const RtfDocument doc = formattedDocument();
    const QByteArray rtf = writeRtf(doc);
    const RtfReadResult read = readRtf(rtf);
    // A failed read leaves the document empty, so the test has to stop here before it is
    // dereferenced.
    ASSERT_TRUE(read.document) << read.error.toStdString();
    EXPECT_EQ(read.document->plainText(), doc.plainText());
    // The sizes must match before the loop indexes both lists with the same i.
    ASSERT_EQ(read.document->paragraphs.size(), doc.paragraphs.size());
    for (size_t i = 0; i < doc.paragraphs.size(); ++i)
        EXPECT_EQ(read.document->paragraphs[i], doc.paragraphs[i]) << "paragraph " << i;
}

TEST(Rtf, WriterUsesTheOrdinaryWords)
{
    const QByteArray rtf = writeRtf(formattedDocument());
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252"));
    EXPECT_TRUE(rtf.trimmed().endsWith('}'));
    for (const char* expected : {
             "{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}{\\f1\\fnil\\fcharset0 Arial;}",
             "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green0\\blue160;}",
             "\\qc", "\\qr", "\\li600\\fi-220\\ri380", "\\fs32\\b ", "\\fs32\\i\\cf1 ", "\\ul\\strike",
             "\\up6 2}", "\\cf2\\dn2 ", "\\pnlvlblt",
             "which car \\{to\\} buy\\\\", // braces and backslash escaped
             "Caf\\'e9 \\'80 12,\\tab m\\'b2", // Windows-1252 as \'hh
             "\\u937?", "\\u-10179?\\u-8704?", // outside Windows-1252: \u, a surrogate pair as two
             "\\line next line"}) {
        EXPECT_TRUE(rtf.contains(expected)) << expected << "\n" << rtf.toStdString();
    }
    // Only 7-bit bytes, so any word processor reads it whatever its code page.
    for (char c : rtf)
        EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(Rtf, ForeignRtfReadsAsItsText)
{
    // What a word processor writes: generator, style sheet, information, a picture with hex data and
    // one with binary data, a hyperlink field, bookmarks, Word lists, unknown destinations and words,
    // Unicode with two-byte fallbacks.
    const QByteArray rtf =
        "{\\rtf1\\adeflang1025\\ansi\\ansicpg1252\\uc1\\adeff0\\deff0\\stshfdbch0\r\n"
        "{\\fonttbl{\\f0\\froman\\fcharset0\\fprq2{\\*\\panose 02020603050405020304}Times New Roman;}\r\n"
        "{\\f1\\fswiss\\fcharset0\\fprq2{\\*\\panose 020b0604020202020204}Arial{\\*\\falt Helvetica};}}\r\n"
        "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red192\\green0\\blue0;}\r\n"
        "{\\*\\defchp \\fs22}{\\stylesheet{\\ql \\li0\\ri0 \\fs24 Normal;}{\\*\\cs10 Default Paragraph Font;}}\r\n"
        "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}}\\listid7}}\r\n"
        "{\\*\\listoverridetable{\\listoverride\\listid7\\ls1}}\r\n"
        "{\\info{\\title Secret title}{\\author Somebody}{\\creatim\\yr2024\\mo1}}\r\n"
        "{\\*\\generator Some Writer 1.0;}{\\*\\rsidtbl \\rsid123}\r\n"
        "\\paperw11906\\paperh16838\\margl1417 \\viewkind4\r\n"
        "\\pard\\plain\\qc\\f1\\fs28\\b Used cars\\b0\\par\r\n"
        "\\pard\\ql\\li720\\fi-360\\f0\\fs24 Visit {\\field{\\*\\fldinst HYPERLINK \"http://x.example\" }"
        "{\\fldrslt {\\ul\\cf2 the dealer}}} today{\\*\\bkmkstart mark}{\\*\\bkmkend mark}."
        "{\\*\\unknowndest lost words}{\\somethingnew kept words} \\unknownword5 end\\par\r\n"
        "{\\pict\\pngblip\\picw10\\pich10 89504e470d0a1a0a0000000d49484452}"
        "{\\*\\shppict{\\pict\\wmetafile8\\bin6 {}\\}x{}}"
        "\\pard{\\listtext\\f2\\'b7\\tab}\\ls1\\li720\\fi-360 {\\cf3 Price} \\u8364\\'80 {\\uc2\\u937\\'4f\\'4d}!\\par\r\n"
        "\\pard\\qr Caf\\'e9 na\\u239?ve\\line two\\tab three\\~four\\emdash\\par\r\n"
        "}";
    const RtfReadResult read = readRtf(rtf);
    ASSERT_TRUE(read.document) << read.error.toStdString();
    const RtfDocument& doc = *read.document;
    EXPECT_EQ(doc.plainText(), QString::fromUtf8("Used cars\r\n"
                                                 "Visit the dealer today.kept words end\r\n"
                                                 "Price \u20ac \u03a9!\r\n"
                                                 "Caf\u00e9 na\u00efve\vtwo\tthree\u00a0four\u2014"));
    ASSERT_EQ(doc.paragraphs.size(), 4u); // the last mark ends the document: no empty paragraph after it

    const RtfParagraph& title = doc.paragraphs[0];
    EXPECT_EQ(title.alignment, RtfAlignment::Centre);
    ASSERT_EQ(title.runs.size(), 1u);
    EXPECT_EQ(title.runs[0].format.font, "Arial");
    // \fs28 counts half-points, which makes 14 points.
    EXPECT_DOUBLE_EQ(title.runs[0].format.size, 14);
    EXPECT_TRUE(title.runs[0].format.bold);

    const RtfParagraph& body = doc.paragraphs[1];
    EXPECT_EQ(body.leftIndent, 720);
    EXPECT_EQ(body.firstIndent, -360);
    // A hanging first line alone does not make a list item; this paragraph has the same indents as
    // the bulleted one after it.
    EXPECT_FALSE(body.bullet);
    // At least the text before the link, the link and the text after it; the exact number of runs
    // is left open.
    ASSERT_GE(body.runs.size(), 3u);
    EXPECT_EQ(body.runs[0].format.font, "Times New Roman");
    EXPECT_FALSE(body.runs[0].format.bold); // \b0 ended the bold
    // Of the field only the result in \fldrslt is text; the HYPERLINK instruction is not.
    EXPECT_EQ(body.runs[1].text, "the dealer");
    EXPECT_TRUE(body.runs[1].format.underline);
    // Entry 0 of the colour table is the empty one before the first semicolon, entry 1 is black,
    // so \cf2 is blue.
    EXPECT_EQ(body.runs[1].format.color, RGB(0, 0, 255));

    const RtfParagraph& item = doc.paragraphs[2];
    // The list marker sets the flag and is not text itself: the bullet character and tab inside
    // \listtext do not show up in the runs.
    EXPECT_TRUE(item.bullet);
    EXPECT_EQ(item.runs[0].text, "Price");
    EXPECT_EQ(item.runs[0].format.color, RGB(192, 0, 0));
    EXPECT_EQ(doc.paragraphs[3].alignment, RtfAlignment::Right);
}

TEST(Rtf, MalformedInputIsRefusedWithAReason)
{
    // Each input breaks one rule. \bin999 announces more bytes than are left, and the deep nesting
    // has balanced braces, so only its depth can be the reason for refusing it.
    const std::vector<std::pair<const char*, QByteArray>> cases = {
        {"empty", ""},
        {"plain text", "Decision Context: cars"},
        {"not an RTF group", "{\\html1 x}"},
        {"truncated before the end", "{\\rtf1\\ansi {\\b bold} text"},
        {"ends inside a control word", "{\\rtf1 text\\"},
        {"malformed character escape", "{\\rtf1 caf\\'zz}"},
        {"escape cut short", "{\\rtf1 caf\\'e"},
        {"binary data beyond the end", "{\\rtf1 {\\pict\\bin999 abc}}"},
        {"nesting beyond any document", "{\\rtf1 " + QByteArray(100000, '{') + QByteArray(100000, '}') + "}"},
    };
    // EXPECT rather than ASSERT, so one failing case does not hide the ones after it.
    for (const auto& [name, input] : cases) {
        const RtfReadResult read = readRtf(input);
        EXPECT_FALSE(read.document) << name;
        EXPECT_FALSE(read.error.isEmpty()) << name;
    }
    // Bytes after the closing brace (padding some writers leave) are not an error.
    const RtfReadResult padded = readRtf(QByteArray("{\\rtf1 ok}\r\n\0\0", 15));
    // The length is passed explicitly because the bytes contain zeros: 10 for the group, 2 for the
    // line break and 3 zeros, counting the literal's own terminator, make 15.
    ASSERT_TRUE(padded.document);
    EXPECT_EQ(padded.document->plainText(), "ok");
}

TEST(Rtf, WhatIsReadIsWrittenBackUnchanged)
{
    // Stray control bytes are no text; a raw tab is a tab in the body and nothing in a font name.
    const QByteArray inputs[] = {
        QByteArray("{\\rtf1{\\fonttbl{\\f0 Ar\tial\x01;}}\\f0 a\x06" "b\tc\\u7?d}"),
        QByteArray("{\\rtf1{\\fonttbl{\\f0\\fnil{\\*\\panose 0}Times;}{\\f1 Arial}}\\f1 x\\par\\par}"),
        // A paragraph separator within the text, an object placeholder and Qt's frame marks.
        QByteArray("{\\rtf1 a\\u8233?b\\u-4?\\u-560?\\u-559?c}"),
    };
    const QString texts[] = {"ab\tcd", "x\r\n", "a\vbc"};
    for (size_t i = 0; i < std::size(inputs); ++i) {
        const RtfReadResult first = readRtf(inputs[i]);
        ASSERT_TRUE(first.document) << i;
        EXPECT_EQ(first.document->plainText(), texts[i]) << i;
        const RtfReadResult second = readRtf(writeRtf(*first.document));
        ASSERT_TRUE(second.document) << i;
        // Documents are compared, not bytes, since the writer need not spell the RTF as the input
        // did. Anything the reader let through that the writer cannot express would show up here
        // as a difference.
        EXPECT_EQ(*second.document, *first.document) << i;
    }
    // The tab and the control byte inside the font name are gone, leaving one plain name.
    EXPECT_EQ(readRtf(inputs[0]).document->paragraphs[0].runs[0].format.font, "Arial");
}
