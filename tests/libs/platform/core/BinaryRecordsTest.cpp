/*
 * Checks the byte layout of stored records by writing values with BinaryWriter, comparing the
 * exact bytes, and reading them back with BinaryReader in the same order. The data carries no
 * field names, so reader and writer must agree on the sequence of calls. Two kinds of bad input
 * are kept apart: data that ends early sets isShort() and reads as zeros, while data that
 * contradicts itself sets isDamaged() and stops further reading. A value the format cannot hold
 * sets hasError() on the writer.
 */
#include <platform/core/BinaryRecords.h>

#include <gtest/gtest.h>

#include <array>

using namespace platform;

namespace {

// Takes int so that bytes above 127, such as 0xFE, can stand in a braced list; where char is
// signed, a list of char would refuse them as narrowing. The cast then keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

} // namespace

TEST(BinaryWriter, WritesNumbersLittleEndian)
{
    BinaryWriter w;
    // Two's complement in 16 bits: -2 is 0xFFFE, stored low byte first as FE FF.
    w.writeInteger(-2);
    w.writeLong(0x01020304);
    w.writeSingle(1.0f);
    w.writeDouble(1.0);
    w.writeByte(200);
    EXPECT_EQ(w.data(), bytes({0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x00, 0x00, 0x80, 0x3F, 0, 0, 0, 0, 0, 0,
                               0xF0, 0x3F, 0xC8}));
    EXPECT_FALSE(w.hasError());

    BinaryReader r(w.data());
    EXPECT_EQ(r.readInteger(), -2);
    EXPECT_EQ(r.readLong(), 0x01020304);
    EXPECT_EQ(r.readSingle(), 1.0f);
    EXPECT_EQ(r.readDouble(), 1.0);
    EXPECT_EQ(r.readByte(), 200);
    // Nothing left over proves that each read took exactly as many bytes as the matching write
    // produced: 2 + 4 + 4 + 8 + 1 = 19.
    EXPECT_EQ(r.remaining(), 0);
    EXPECT_FALSE(r.isShort());
}

TEST(BinaryRecords, StringsAreAByteLengthThenWindows1252Bytes)
{
    BinaryWriter w;
    // The length counts encoded bytes, not those of the UTF-8 source: nine bytes here become six,
    // one for each character.
    w.writeString(QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
    w.writeString(QString());
    // A character outside the code page is replaced by '?', so this text does not survive the
    // round trip; the reader gets "a?" back.
    w.writeString(QString::fromUtf8("a\xE4\xB8\xAD"));
    EXPECT_EQ(w.data(), bytes({6, 0, 'C', 'a', 'f', 0xE9, ' ', 0x80, 0, 0, 2, 0, 'a', '?'}));

    BinaryReader r(w.data());
    EXPECT_EQ(r.readString(), QString::fromUtf8("Caf\xC3\xA9 \xE2\x82\xAC"));
    EXPECT_EQ(r.readString(), QString());
    EXPECT_EQ(r.readString(), QStringLiteral("a?"));
    EXPECT_FALSE(r.isShort());
}

TEST(BinaryRecords, VariantsAreATypeCodeThenTheValue)
{
    struct Case {
        Variant value;
        QByteArray encoded;
    };
    // The code takes two bytes and decides how many follow, so an Empty or Null value is the code
    // alone. Currency is stored as its raw 64-bit count of ten-thousandths: 15000 is 1.5, or
    // 0x3A98, written 98 3A and six zeros. True is the 16-bit value -1, hence FF FF.
    const Case cases[] = {
        {Variant(), bytes({0, 0})},
        {Variant::null(), bytes({1, 0})},
        {Variant(std::int16_t(5)), bytes({2, 0, 5, 0})},
        {Variant(std::int32_t(-1)), bytes({3, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {Variant(0.5f), bytes({4, 0, 0, 0, 0, 0x3F})},
        {Variant(12.5), bytes({5, 0, 0, 0, 0, 0, 0, 0, 0x29, 0x40})},
        {Variant(Currency::fromRaw(15000)), bytes({6, 0, 0x98, 0x3A, 0, 0, 0, 0, 0, 0})},
        {Variant(Date{2.0}), bytes({7, 0, 0, 0, 0, 0, 0, 0, 0, 0x40})},
        {Variant(QStringLiteral("12.5")), bytes({8, 0, 4, 0, '1', '2', '.', '5'})},
        {Variant(QString()), bytes({8, 0, 0, 0})}, // "" is not Empty: four bytes, not two
        {Variant(true), bytes({11, 0, 0xFF, 0xFF})},
        {Variant(false), bytes({11, 0, 0, 0})},
        {Variant(std::uint8_t(200)), bytes({17, 0, 200})},
    };
    for (const Case& c : cases) {
        BinaryWriter w;
        w.writeVariant(c.value);
        EXPECT_EQ(w.data(), c.encoded) << int(c.value.type());

        BinaryReader r(c.encoded);
        // Read from the expected bytes and not from the writer's output, so a mistake shared by
        // both sides cannot cancel itself out.
        EXPECT_EQ(r.readVariant(), c.value) << int(c.value.type());
        EXPECT_EQ(r.remaining(), 0);
        EXPECT_FALSE(r.isShort() || r.isDamaged());
    }
}

TEST(BinaryReader, ReadsZerosPastTheEndAndSaysSo)
{
    const QByteArray rData = bytes({0x01, 0x02});
    BinaryReader r(rData);
    EXPECT_EQ(r.readLong(), 0x0201); // the missing bytes read as zero
    EXPECT_TRUE(r.isShort());
    EXPECT_EQ(r.readInteger(), 0);
    EXPECT_EQ(r.readDouble(), 0.0);
    EXPECT_EQ(r.readString(), QString());
    // The type code itself reads as 0 past the end, and 0 is the code for Empty.
    EXPECT_TRUE(r.readVariant().isEmpty());
    EXPECT_FALSE(r.isDamaged());

    // A string length cut off by the end is truncation too.
    const QByteArray cutData = bytes({0x05});
    BinaryReader cut(cutData);
    EXPECT_EQ(cut.readString(), QString());
    EXPECT_TRUE(cut.isShort());
    EXPECT_FALSE(cut.isDamaged());

    // A Variant whose value is cut off reads with zero-filled bytes.
    const QByteArray valueData = bytes({5, 0, 0, 0});
    BinaryReader value(valueData);
    EXPECT_EQ(value.readVariant(), Variant(0.0));
    EXPECT_TRUE(value.isShort());
}

// A length or type code that is complete but impossible counts as damage, unlike one that is cut
// off. In the first case the length says 5 while four bytes remain.
TEST(BinaryReader, RefusesDamagedDataWithoutReadingOutside)
{
    struct Case {
        const char* what;
        QByteArray data;
        // Chooses the reading call: readVariant() when true, readString() when false.
        bool asVariant;
    };
    const Case cases[] = {
        {"string length past the end", bytes({5, 0, 'a', 'b', 9, 9}), false},
        {"unknown type code", bytes({9, 0, 1, 2, 3, 4}), true},
        {"negative type code", bytes({0xFF, 0xFF, 1, 2}), true},
        {"string Variant longer than the data", bytes({8, 0, 0xFF, 0xFF, 'x'}), true},
    };
    for (const Case& c : cases) {
        BinaryReader r(c.data);
        const qsizetype before = r.position();
        if (c.asVariant)
            EXPECT_TRUE(r.readVariant().isEmpty()) << c.what;
        else
            EXPECT_EQ(r.readString(), QString()) << c.what;
        EXPECT_TRUE(r.isDamaged()) << c.what;
        EXPECT_FALSE(r.damage().isEmpty()) << c.what;
        // Once damaged, nothing more is taken from the data.
        const qsizetype at = r.position();
        EXPECT_EQ(r.readInteger(), 0) << c.what;
        EXPECT_EQ(r.position(), at) << c.what;
        // However large the claimed length, the position may not move further than the data is
        // long; the last case claims 65535 bytes and has one.
        EXPECT_LE(at - before, c.data.size()) << c.what;
    }
}

TEST(BinaryRecords, ArraysAreTheirElementsLowestIndexFirst)
{
    const std::array<std::int16_t, 3> values{1, -1, 256};
    BinaryWriter w;
    // No element count is written: three Integers give six bytes. The reader learns the count from
    // the span it is handed, so the caller must size it as the writer did.
    w.write(std::span<const std::int16_t>(values));
    EXPECT_EQ(w.data(), bytes({1, 0, 0xFF, 0xFF, 0, 1}));

    std::array<std::int16_t, 3> back{};
    BinaryReader r(w.data());
    r.read(std::span<std::int16_t>(back));
    EXPECT_EQ(back, values);
}

TEST(BinaryWriter, ReportsWhatCannotBeStored)
{
    BinaryWriter longest;
    // 65535 is the largest length that fits the two-byte prefix, so it must still be stored whole;
    // one character more has to raise the error.
    longest.writeString(QString(65535, QLatin1Char('x')));
    EXPECT_FALSE(longest.hasError());
    EXPECT_EQ(longest.data().size(), 2 + 65535);
    EXPECT_EQ(longest.data().left(2), bytes({0xFF, 0xFF}));

    BinaryWriter tooLong;
    tooLong.writeString(QString(65536, QLatin1Char('x')));
    EXPECT_TRUE(tooLong.hasError());

    BinaryWriter array;
    // An array has no encoding as a Variant, so the writer reports it.
    array.writeVariant(Variant(VariantArray(0, 1)));
    EXPECT_TRUE(array.hasError());
}
