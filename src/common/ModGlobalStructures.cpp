/*
 * Turns a point and a pen into fixed-length byte images and back, in either byte order. One
 * little-endian writer and reader serve both orders: for a big-endian image the fields are
 * byte-swapped before writing or after reading. An image of the wrong length throws before a field
 * changes.
 */
#include "common/ModGlobalStructures.h"

#include <QtEndian>
#include <cstring>
#include <stdexcept>

namespace ModGlobalStructures {

namespace {

template <class T>
void appendLE(QByteArray& out, T v)
{
    const T le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char*>(&le), sizeof(T));
}

template <class T>
T readLE(const QByteArray& in, int offset)
{
    T v;
    // Copied bytewise because the offset need not be aligned for T: the pen's 8-byte width starts
    // at byte 4.
    std::memcpy(&v, in.constData() + offset, sizeof(T));
    return qFromLittleEndian(v);
}

void requireLength(const QByteArray& image, int length)
{
    // A short or long image would leave fields half written.
    if (image.size() != length)
        throw std::invalid_argument("byte image of the wrong length");
}

} // namespace

QByteArray PointStructure::StringValue(bool littleEndian) const
{
    // Swapping a copy leaves the point itself unchanged; X = 1 then comes out big-endian as seven
    // zero bytes and 01.
    PointStructure copy = *this;
    if (!littleEndian)
        copy.EndianSwap();
    QByteArray out;
    appendLE(out, copy.X);
    appendLE(out, copy.Y);
    return out;
}

void PointStructure::SetStringValue(bool littleEndian, const QByteArray& image)
{
    requireLength(image, 16);
    X = readLE<qint64>(image, 0);
    Y = readLE<qint64>(image, 8);
    if (!littleEndian)
        EndianSwap();
}

void PointStructure::EndianSwap()
{
    X = static_cast<qint64>(qbswap(static_cast<quint64>(X)));
    Y = static_cast<qint64>(qbswap(static_cast<quint64>(Y)));
}

// Opaque red is 0xFFFF0000, so a big-endian image starts FF FF 00 00 and a little-endian one 00 00
// FF FF.
quint32 PenStructure::colorWord() const { return static_cast<quint32>(PenColor.rgba()); }

void PenStructure::setColorWord(quint32 w) { PenColor = QColor::fromRgba(w); }

QByteArray PenStructure::StringValue(bool littleEndian) const
{
    PenStructure copy = *this;
    if (!littleEndian)
        copy.EndianSwap();
    QByteArray out;
    appendLE(out, copy.colorWord());
    appendLE(out, copy.PenWidth);
    return out;
}

void PenStructure::SetStringValue(bool littleEndian, const QByteArray& image)
{
    requireLength(image, 12);
    setColorWord(readLE<quint32>(image, 0));
    PenWidth = readLE<qint64>(image, 4);
    if (!littleEndian)
        EndianSwap();
}

void PenStructure::EndianSwap()
{
    setColorWord(qbswap(colorWord()));
    PenWidth = static_cast<qint64>(qbswap(static_cast<quint64>(PenWidth)));
}

} // namespace ModGlobalStructures
