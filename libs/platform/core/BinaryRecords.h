// Little-endian binary records as decision files hold them: Integer (16-bit), Long, Single, Double,
// Byte, String (unsigned 16-bit byte length, then Windows-1252 bytes) and Variant (16-bit type code,
// then the value). Fields follow each other with no padding; nothing here depends on struct layout.
//
// The reader never reads outside its buffer. Reading past the end gives zero bytes for what is missing
// (0, empty text, Empty) and marks the data short, as a truncated file reads. A string whose length runs
// past the end or a Variant with an unknown type code marks the data damaged; after that every read
// gives zero and the position stays where the damage was found.
#pragma once

#include "Variant.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <span>

namespace platform {

class BinaryReader {
public:
    // The reader only views the bytes: they must outlive it.
    explicit BinaryReader(QByteArrayView data) : data_(data) {}
    explicit BinaryReader(QByteArray&&) = delete;

    std::int16_t readInteger();
    std::int32_t readLong();
    float readSingle();
    double readDouble();
    std::uint8_t readByte();
    QString readString();
    Variant readVariant();

    // Overloads by field type, so that records and arrays read in one pattern.
    void read(std::int16_t& v) { v = readInteger(); }
    void read(std::int32_t& v) { v = readLong(); }
    void read(float& v) { v = readSingle(); }
    void read(double& v) { v = readDouble(); }
    void read(QString& v) { v = readString(); }
    void read(Variant& v) { v = readVariant(); }
    // The elements in order, lowest index first.
    template <typename T>
    void read(std::span<T> elements)
    {
        for (T& e : elements)
            read(e);
    }

    // True once a read wanted bytes beyond the end.
    bool isShort() const { return short_; }
    bool isDamaged() const { return !damage_.isEmpty(); }
    // What was found wrong, for the user; empty while the data is sound.
    const QString& damage() const { return damage_; }
    // Lets a record's reader refuse a value that the format does not allow (a count beyond its limit).
    void markDamaged(const QString& reason);

    qsizetype position() const { return pos_; }
    qsizetype remaining() const { return data_.size() - pos_; }

private:
    // Copies n bytes into out, zero-filling what lies beyond the end.
    void take(void* out, qsizetype n);

    QByteArrayView data_;
    qsizetype pos_ = 0;
    bool short_ = false;
    QString damage_;
};

class BinaryWriter {
public:
    void writeInteger(std::int16_t v);
    void writeLong(std::int32_t v);
    void writeSingle(float v);
    void writeDouble(double v);
    void writeByte(std::uint8_t v);
    // A text longer than 65,535 bytes cannot be stored: it is not written and the writer reports an error.
    void writeString(const QString& s);
    // An array held in a Variant has no type code in a file: it is not written and the writer reports an error.
    void writeVariant(const Variant& v);

    void write(std::int16_t v) { writeInteger(v); }
    void write(std::int32_t v) { writeLong(v); }
    void write(float v) { writeSingle(v); }
    void write(double v) { writeDouble(v); }
    void write(const QString& v) { writeString(v); }
    void write(const Variant& v) { writeVariant(v); }
    template <typename T>
    void write(std::span<const T> elements)
    {
        for (const T& e : elements)
            write(e);
    }

    const QByteArray& data() const { return data_; }
    bool hasError() const { return !error_.isEmpty(); }
    // The first thing that could not be written; empty when everything was.
    const QString& error() const { return error_; }

private:
    void put(const void* bytes, qsizetype n);
    void fail(const QString& reason);

    QByteArray data_;
    QString error_;
};

} // namespace platform
