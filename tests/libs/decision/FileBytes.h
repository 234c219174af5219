// Builds decision-file bytes by hand, field by field, for fixtures that do not come from the codec.
#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <bit>
#include <cstdint>

class FileBytes {
public:
    FileBytes& i16(int v) { return raw(static_cast<std::uint16_t>(v), 2); }
    FileBytes& i32(std::int32_t v) { return raw(static_cast<std::uint32_t>(v), 4); }
    FileBytes& f32(float v) { return raw(std::bit_cast<std::uint32_t>(v), 4); }
    FileBytes& f64(double v) { return raw(std::bit_cast<std::uint64_t>(v), 8); }
    // Latin-1 text, which is also its Windows-1252 bytes for the texts of these tests.
    FileBytes& str(const QString& s)
    {
        const QByteArray b = s.toLatin1();
        i16(static_cast<int>(b.size()));
        bytes.append(b);
        return *this;
    }
    FileBytes& empty() { return i16(0); }
    FileBytes& integer(int v) { return i16(2).i16(v); }
    FileBytes& longV(std::int32_t v) { return i16(3).i32(v); }
    FileBytes& dbl(double v) { return i16(5).f64(v); }
    FileBytes& text(const QString& s) { return i16(8).str(s); }
    FileBytes& repeat(int n, void (*one)(FileBytes&))
    {
        for (int i = 0; i < n; ++i)
            one(*this);
        return *this;
    }

    qsizetype size() const { return bytes.size(); }

    QByteArray bytes;

private:
    FileBytes& raw(std::uint64_t v, int n)
    {
        for (int i = 0; i < n; ++i)
            bytes.append(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
};
