// The gel setup files: box positions and intensity calibration.
#include "files/GelSetupFiles.h"

#include <QVariant>
#include <algorithm>
#include <cmath>

#include "common/CheckedConversions.h"
#include "common/modGel.h"

namespace gelsetup {

namespace {

const QString kPositionsBegin = QStringLiteral("SEGMENT POSITION INFO BEGIN");
const QString kPositionsEnd = QStringLiteral("SEGMENT POSITION INFO END");
const QString kCalibrationBegin = QStringLiteral("INTENSITY CALIBRATION INFO BEGIN");
const QString kCalibrationEnd = QStringLiteral("INTENSITY CALIBRATION INFO INFO END");

// A whole number line: numeric in the system's format, rounded as myCInt rounds.
bool readInt(const QString& line, int& out)
{
    if (!conv::IsNumeric(QVariant(line)))
        return false;
    out = static_cast<int>(conv::myCInt(QVariant(line), "formSave", nullptr));
    return true;
}

bool readSingle(const QString& line, float& out)
{
    if (!conv::IsNumeric(QVariant(line)))
        return false;
    out = conv::myCSng(QVariant(line), "formSave", nullptr);
    return std::isfinite(out);
}

void addLine(QString& out, const QString& line)
{
    out += line;
    out += QLatin1Char('\n');
}

} // namespace

std::vector<QString> Lines(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList parts = text.split(QLatin1Char('\n'));
    return {parts.begin(), parts.end()};
}

std::vector<Box> CurrentBoxes()
{
    using namespace modGel;
    std::vector<Box> boxes;
    const int n = std::clamp(iGelNum, 0, kMaxBoxes);
    for (int i = 1; i <= n; ++i)
        boxes.push_back({bSegName[i], cSegName[i], iGelBoxLeft[i], iGelBoxRight[i], iGelBoxTop[i],
                         iGelBoxBottom[i], iGelBoxCloneColumn[i], iGelBoxCloneRow[i]});
    return boxes;
}

void StoreBoxes(const std::vector<Box>& boxes)
{
    using namespace modGel;
    const int n = std::min(static_cast<int>(boxes.size()), kMaxBoxes);
    for (int i = 1; i <= n; ++i) {
        const Box& b = boxes[static_cast<size_t>(i - 1)];
        bSegName[i] = b.named;
        cSegName[i] = b.name;
        iGelBoxLeft[i] = b.left;
        iGelBoxRight[i] = b.right;
        iGelBoxTop[i] = b.top;
        iGelBoxBottom[i] = b.bottom;
        iGelBoxCloneColumn[i] = b.cloneColumn;
        iGelBoxCloneRow[i] = b.cloneRow;
    }
    iGelNum = n;
}

QByteArray WritePositions(const std::vector<Box>& boxes, const ToText& str)
{
    QString out;
    addLine(out, kPositionsBegin);
    addLine(out, str(static_cast<float>(boxes.size())));
    for (const Box& b : boxes) {
        addLine(out, b.named ? QStringLiteral("True") : QStringLiteral("False"));
        QString name = b.name;
        name.replace(QLatin1Char('\r'), QLatin1Char(' '));
        name.replace(QLatin1Char('\n'), QLatin1Char(' '));
        addLine(out, name);
        for (int v : {b.left, b.right, b.top, b.bottom, b.cloneColumn, b.cloneRow})
            addLine(out, str(static_cast<float>(v)));
    }
    addLine(out, kPositionsEnd);
    return out.toUtf8();
}

std::optional<std::vector<Box>> ReadPositions(const QByteArray& bytes)
{
    const std::vector<QString> lines = Lines(bytes);
    int n = 0;
    if (lines.size() < 2 || lines[0] != kPositionsBegin || !readInt(lines[1], n) || n < 0 || n > kMaxBoxes)
        return std::nullopt;
    if (lines.size() < 2 + 8 * static_cast<size_t>(n))
        return std::nullopt;
    std::vector<Box> boxes(static_cast<size_t>(n));
    size_t at = 2;
    for (Box& b : boxes) {
        b.named = lines[at++].toUpper() == QLatin1String("TRUE");
        b.name = lines[at++];
        for (int* v : {&b.left, &b.right, &b.top, &b.bottom, &b.cloneColumn, &b.cloneRow})
            if (!readInt(lines[at++], *v))
                return std::nullopt;
        if (b.left < 0 || b.top < 0 || b.left > b.right || b.top > b.bottom)
            return std::nullopt;
    }
    return boxes;
}

QByteArray WriteCalibration(const Calibration& c, const ToText& str)
{
    QString out;
    addLine(out, kCalibrationBegin);
    addLine(out, str(c.a));
    addLine(out, str(c.b));
    addLine(out, str(c.c));
    addLine(out, kCalibrationEnd);
    return out.toUtf8();
}

std::optional<Calibration> ReadCalibration(const QByteArray& bytes)
{
    const std::vector<QString> lines = Lines(bytes);
    Calibration c;
    if (lines.size() < 4 || lines[0] != kCalibrationBegin || !readSingle(lines[1], c.a) || !readSingle(lines[2], c.b)
        || !readSingle(lines[3], c.c))
        return std::nullopt;
    return c;
}

} // namespace gelsetup
