/*
 * Checks the conversion between QString and Windows-1252 bytes in both directions. Each byte
 * decodes to a single character and encodes back to itself, including bytes the code page leaves
 * undefined. The other direction can lose data, because a character without a byte becomes '?'.
 */
#include <platform/core/Cp1252.h>

#include <gtest/gtest.h>

using namespace platform;

TEST(Cp1252, EncodesEachCharacterAsItsCodePageByte)
{
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // The emoji's literal is split before "b" because a hex escape takes in every hex digit after
    // it, and b is one.
    const Case cases[] = {
        {QStringLiteral("Alt.1"), QByteArray("Alt.1")},
        {QString(QChar(0x00A4)), QByteArray("\xA4")},        // the currency sign of " ¤ "
        {QString(QChar(0x00E9)), QByteArray("\xE9")},        // é: Latin-1 range as is
        {QString(QChar(0x20AC)), QByteArray("\x80")},        // €
        {QString(QChar(0x2030)), QByteArray("\x89")},        // ‰
        {QString(QChar(0x0178)), QByteArray("\x9F")},        // Ÿ
        {QString(QChar(0x201C)) + QChar(0x201D), QByteArray("\x93\x94")},
        {QString(QChar(0x0081)), QByteArray("\x81")},        // undefined byte kept by its C1 point
        {QString(QChar(0x0080)), QByteArray("?")},           // 0x80 means €, so U+0080 has no byte
        {QString(QChar(0x4E2D)), QByteArray("?")},           // CJK
        {QString::fromUtf8("a\xF0\x9F\x98\x80" "b"), QByteArray("a?b")}, // one '?' per character, not per surrogate
        {QString(), QByteArray()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(toCp1252(c.text), c.bytes) << c.text.toStdString();
}

// Only bytes 0x80 to 0x9F need the table; above them the byte equals the code point, as 0xA4 and
// 0xFF show.
TEST(Cp1252, DecodesTheHighBlockByTheCodePageTable)
{
    EXPECT_EQ(fromCp1252(QByteArray("\x80")), QString(QChar(0x20AC)));
    EXPECT_EQ(fromCp1252(QByteArray("\x8C")), QString(QChar(0x0152))); // Œ
    EXPECT_EQ(fromCp1252(QByteArray("\x96")), QString(QChar(0x2013))); // en dash
    EXPECT_EQ(fromCp1252(QByteArray("\x9D")), QString(QChar(0x009D)));
    EXPECT_EQ(fromCp1252(QByteArray("\xA4")), QString(QChar(0x00A4)));
    EXPECT_EQ(fromCp1252(QByteArray("\xFF")), QString(QChar(0x00FF)));
}

TEST(Cp1252, EveryByteSurvivesDecodingAndEncoding)
{
    QByteArray all;
    // The counter is an int, since an 8-bit one would wrap at 255 and never end the loop.
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = fromCp1252(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(toCp1252(text), all);
}
