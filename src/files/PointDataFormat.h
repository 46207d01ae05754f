// Point data as text: the tab, comma and JCAMP-DX layouts, their reader, the
// clipboard rows of the paste page and the polar pair of a point. Plain functions
// on plain data; the number format is passed in or read from modGeneral.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>
#include <vector>

namespace pointdata {

enum class Layout { Tab, Comma, Jcamp };

// By the last three characters of the name, ignoring case; anything else is tab.
Layout LayoutForName(const QString& fileName);

// The number text of a value in the system's number format (the shared myCStr).
QString NumberText(float v);
// The same with "." whatever the format: JCAMP-DX allows no other decimal mark.
QString JcampNumberText(float v);

// Field separator of the comma layout: "," or, where "," is the decimal mark, ";".
QChar CommaSeparator(int numberFormat);

// One line per point, "x<sep>y", each ended by a line feed.
QByteArray WriteDelimited(std::span<const float> x, std::span<const float> y, QChar separator);

// (r, theta) of a point measured from the origin; theta in degrees when
// angleUnits is 1, otherwise radians, counter-clockwise from +x in [0, 2 pi).
struct Polar {
    float r = 0;
    float theta = 0;
};
Polar PolarPair(float x, float y, int angleUnits);

// The six values of JCAMP-DX header lines 10 to 15 as label texts.
QStringList JcampValueLabels(std::span<const float> x, std::span<const float> y);
// Sixteen header lines, the data lines and "##END=", each ended by a line feed.
QByteArray WriteJcamp(const QStringList& headerLines, std::span<const float> x, std::span<const float> y);

// A refusal: message box text, title and code.
struct Refusal {
    QString text;
    QString title;
    int code = 48;
};

struct ReadResult {
    bool ok = false;
    Refusal refusal;          // when !ok
    std::vector<float> x, y;  // when ok
};

// An infinity or NaN has no text that any reader takes back: the save is refused naming the
// first point (counted from 1) that holds one, before anything is written. Empty text when
// every value can be written.
Refusal UnwritablePoint(std::span<const float> x, std::span<const float> y, const QString& title);

// "Data Memory Full": more points than the data set holds.
Refusal MemoryFullRefusal();

// Reads a whole point data file (delimited text or JCAMP-DX). Nothing is stored
// anywhere: the caller replaces its data only when ok. minCount: the fewest
// points the caller can use.
ReadResult ReadPointData(const QByteArray& bytes, int numberFormat, const QString& productName, int minCount = 0);

// The numeric test of one field: the program's own (common/NumericText.h), except that
// outside the comma format (numberFormat 1) a comma separates fields and is no decimal mark.
bool ParseNumber(const char* begin, const char* end, int numberFormat, float& out);
bool ParseNumber(const QString& text, int numberFormat, float& out);

// ---- clipboard rows of the paste page
struct PasteRow {
    bool filled = false;  // a row of the tab layout without a tab stays empty
    QString x, y;
};
struct PasteSplit {
    std::vector<PasteRow> rows;
    bool oddValues = false;  // value layout with an odd count of values
};
PasteSplit SplitClipboard(const QString& text);

struct PasteCheck {
    bool ok = false;
    Refusal refusal;
    std::vector<float> x, y;  // the rows' values when ok
};
// The checks of the paste stage, in order; the values come back for the Accept stage.
PasteCheck CheckPasteRows(const std::vector<PasteRow>& rows, int numberFormat);

// The paste refusal message with its closing line.
Refusal PasteRefusal(const QString& text);

// Rows copied to the clipboard: x, a tab and y, each row ended by a carriage return.
QString CopyText(const std::vector<std::pair<QString, QString>>& rows);

} // namespace pointdata
