/*
 * Turns typed values into little-endian bytes and back. Every reader method draws on one shared
 * position and the writer appends to one buffer, so fields must be read in the order they were
 * written; only a Variant carries its own type. Failures are stored, not thrown: the first damage
 * stops the reader for good, while the writer keeps its first error yet still accepts later
 * writes. Callers therefore check isDamaged, isShort or hasError afterwards.
 */
#include "BinaryRecords.h"

#include "Cp1252.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform {

namespace {

constexpr qsizetype MaxStringBytes = 0xFFFF;

// Taking the array by reference ties its size to T, so a buffer of the wrong length does not
// compile.
template <typename T>
T fromLittle(const unsigned char (&bytes)[sizeof(T)])
{
    return qFromLittleEndian<T>(bytes);
}

} // namespace

// Zeroing first gives callers defined bytes even when nothing is copied. With 3 bytes left and n =
// 4, three are copied, the fourth stays 0, the position moves to the end and short_ is set.
void BinaryReader::take(void* out, qsizetype n)
{
    std::memset(out, 0, static_cast<size_t>(n));
    if (isDamaged())
        return;
    const qsizetype available = std::clamp<qsizetype>(remaining(), 0, n);
    if (available > 0)
        std::memcpy(out, data_.data() + pos_, static_cast<size_t>(available));
    pos_ += available;
    if (available < n)
        short_ = true;
}

// Only the first reason is kept, since it names the place where reading stopped.
void BinaryReader::markDamaged(const QString& reason)
{
    if (!isDamaged())
        damage_ = reason;
}

std::int16_t BinaryReader::readInteger()
{
    unsigned char b[2];
    take(b, 2);
    return fromLittle<std::int16_t>(b);
}

std::int32_t BinaryReader::readLong()
{
    unsigned char b[4];
    take(b, 4);
    return fromLittle<std::int32_t>(b);
}

float BinaryReader::readSingle()
{
    unsigned char b[4];
    take(b, 4);
    // The byte order is settled on the integer; its bits are then reinterpreted, not converted.
    return std::bit_cast<float>(fromLittle<std::uint32_t>(b));
}

double BinaryReader::readDouble()
{
    unsigned char b[8];
    take(b, 8);
    return std::bit_cast<double>(fromLittle<std::uint64_t>(b));
}

std::uint8_t BinaryReader::readByte()
{
    unsigned char b[1];
    take(b, 1);
    return b[0];
}

QString BinaryReader::readString()
{
    const qsizetype start = pos_;
    unsigned char b[2];
    take(b, 2);
    // A length cut off by the end of the data is a truncated file, not a damaged one.
    if (remaining() == 0 && pos_ - start < 2)
        return QString();
    // Unsigned, so the bytes FF FF mean 65,535 and not -1.
    const qsizetype length = fromLittle<std::uint16_t>(b);
    if (length == 0 || isDamaged())
        return QString();
    // Must come before sliced, which requires the range to lie inside the view.
    if (length > remaining()) {
        markDamaged(QStringLiteral("a text at byte %1 claims %2 bytes, but only %3 follow")
                        .arg(start)
                        .arg(length)
                        .arg(remaining()));
        return QString();
    }
    const QString text = fromCp1252(data_.sliced(pos_, length));
    pos_ += length;
    return text;
}

Variant BinaryReader::readVariant()
{
    const qsizetype start = pos_;
    const std::int16_t code = readInteger();
    if (isDamaged())
        return Variant();
    switch (code) {
    case 0: return Variant();
    case 1: return Variant::null();
    case 2: return Variant(readInteger());
    case 3: return Variant(readLong());
    case 4: return Variant(readSingle());
    case 5: return Variant(readDouble());
    case 6: {
        unsigned char b[8];
        take(b, 8);
        return Variant(Currency::fromRaw(fromLittle<std::int64_t>(b)));
    }
    case 7: return Variant(Date{readDouble()});
    case 8: {
        // A string Variant is a String field: "" keeps its kind and differs from Empty.
        QString text = readString();
        return isDamaged() ? Variant() : Variant(text);
    }
    // Any non-zero value counts as true, not just the -1 that writeVariant stores.
    case 11: return Variant(readInteger() != 0);
    case 17: return Variant(readByte());
    default:
        // An unknown code gives no value length, so the next field cannot be located; start names
        // the code's own byte.
        markDamaged(QStringLiteral("a value at byte %1 has the unknown type code %2").arg(start).arg(code));
        return Variant();
    }
}

void BinaryWriter::put(const void* bytes, qsizetype n)
{
    data_.append(static_cast<const char*>(bytes), n);
}

void BinaryWriter::fail(const QString& reason)
{
    if (!hasError())
        error_ = reason;
}

void BinaryWriter::writeInteger(std::int16_t v)
{
    unsigned char b[2];
    qToLittleEndian(v, b);
    put(b, 2);
}

void BinaryWriter::writeLong(std::int32_t v)
{
    unsigned char b[4];
    qToLittleEndian(v, b);
    put(b, 4);
}

void BinaryWriter::writeSingle(float v)
{
    unsigned char b[4];
    qToLittleEndian(std::bit_cast<std::uint32_t>(v), b);
    put(b, 4);
}

void BinaryWriter::writeDouble(double v)
{
    unsigned char b[8];
    qToLittleEndian(std::bit_cast<std::uint64_t>(v), b);
    put(b, 8);
}

void BinaryWriter::writeByte(std::uint8_t v)
{
    put(&v, 1);
}

void BinaryWriter::writeString(const QString& s)
{
    // The limit applies to the encoded bytes, so the text is converted before it is measured.
    const QByteArray bytes = toCp1252(s);
    if (bytes.size() > MaxStringBytes) {
        fail(QStringLiteral("a text of %1 characters is longer than the 65,535 a file can hold").arg(bytes.size()));
        return;
    }
    // A length of 40,000 goes out as -25,536, the same 16 bits that readString takes back as
    // unsigned.
    writeInteger(static_cast<std::int16_t>(static_cast<std::uint16_t>(bytes.size())));
    data_.append(bytes);
}

void BinaryWriter::writeVariant(const Variant& v)
{
    if (v.isArray()) {
        fail(QStringLiteral("an array cannot be stored as a single value"));
        return;
    }
    // The enum's numeric value is the stored code, so VarType must stay in step with the cases in
    // readVariant.
    writeInteger(static_cast<std::int16_t>(v.type()));
    switch (v.type()) {
    case VarType::Integer: writeInteger(v.integerValue()); break;
    case VarType::Long: writeLong(v.longValue()); break;
    case VarType::Single: writeSingle(v.singleValue()); break;
    case VarType::Double: writeDouble(v.doubleValue()); break;
    case VarType::Currency: {
        unsigned char b[8];
        qToLittleEndian(v.currencyValue().raw(), b);
        put(b, 8);
        break;
    }
    case VarType::Date: writeDouble(v.dateValue().days); break;
    case VarType::String: writeString(v.stringValue()); break;
    case VarType::Boolean: writeInteger(v.booleanValue() ? -1 : 0); break;
    case VarType::Byte: writeByte(v.byteValue()); break;
    default: break; // Empty and Null: the type code alone
    }
}

} // namespace platform
