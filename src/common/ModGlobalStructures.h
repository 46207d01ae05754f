// The two small value types the windows share: a pixel point and a pen.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QtGlobal>

namespace ModGlobalStructures {

// A point or an offset in pixels; x grows right, y grows down.
struct PointStructure {
    qint64 X = 0;
    qint64 Y = 0;

    // The byte image: the fields in order, no padding (16 bytes).
    QByteArray StringValue(bool littleEndian) const;
    void SetStringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
    bool operator==(const PointStructure&) const = default;
};

// The colour and width of a pen or brush.
struct PenStructure {
    QColor PenColor{0, 0, 0, 0};
    qint64 PenWidth = 0;

    // The byte image: colour as 4 bytes (alpha, red, green, blue), then the width (12 bytes).
    QByteArray StringValue(bool littleEndian) const;
    void SetStringValue(bool littleEndian, const QByteArray& image);
    void EndianSwap();
    bool operator==(const PenStructure&) const = default;

private:
    quint32 colorWord() const;
    void setColorWord(quint32 w);
};

} // namespace ModGlobalStructures
