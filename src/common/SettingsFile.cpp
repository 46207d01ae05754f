// The settings file: one value a line, reserved lines passed through untouched.
#include "common/SettingsFile.h"

#include <exception>
#include <vector>

#include "common/MainFlags.h"
#include "common/AppFolder.h"
#include "common/CheckedConversions.h"
#include "common/Errors.h"
#include "common/WholeFile.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsGraph.h"
#include "common/modSettingsWarning.h"
#include "common/modSettingsXY.h"

namespace Settings {

namespace {

// One line of the file: a setting, or (nullptr) a reserved line held as text.
using Line = int*;
constexpr Line kReserved = nullptr;

// Lines 1 to 19, before the count line.
const std::vector<Line>& headLines()
{
    using namespace modSettingsGeneral;
    static const std::vector<Line> lines = [] {
        std::vector<Line> v(12, kReserved);
        v.insert(v.end(), {&iStartupChoice, &iWindowState, &iWindowLeft, &iWindowTop, &iWindowWidth,
                           &iWindowHeight, kReserved});
        return v;
    }();
    return lines;
}

// Everything after the reserved block, in file order.
const std::vector<Line>& tailLines()
{
    using namespace modSettingsXY;
    using namespace modSettingsGraph;
    using namespace modSettingsGel;
    using namespace modSettingsWarning;
    static const std::vector<Line> lines = {
        &iXYScanModeType, &iXYScanModeValue, &iXYViewType, &iXYColorType, &iXYGrayScaleRange,
        &iXYScaleType, &iXYPointMethod, &iXYLineSide, &iXYLineDirection, &iXYGridFilter,
        &iXYGridFilterRange, &iXYLineAlgorithm, &iXYSpeed, &iXYMultiLine, &iXYCyclicMode,
        &iXYCyclicReverse, &iXYDashedMethod, &iXYDashedVertWindow, &iXYManualMethod,
        &iXYManualSearchSize, &iXYAutoIncrements, &iXYAngleUnits, &iXYCrosshairColor,
        &iXYPointColor, &iXYPointSize,

        &iGraphBackColor, &iGraphPointColor, &iGraphCursorColor, &iGraphLineHighlightColor,
        &iGraphPointSize, &iGraphInsertMode, &iGraphLineColor, &iGraphLineSize,
        &iGraphPointHighlightColor,

        &iGelScanMode, &iGelNegative, &iGelColorMode, &iGelHSBRange, &iGelBackCorrectionLane,
        &iGelOptical, &iGelScanDirection, &iGelDrawMethodLane, &iGelCloneLaneNumber,
        &iGelCloneLaneHoriz, &iGelLaneWidthMode, &iGelSatCheck, &iGelSequenceMode,
        &iGelCloneSegColNumber, &iGelCloneSegRowNumber, &iGelCloneSegHoriz, &iGelCloneSegVert,
        &iGelCloneDotColNumber, &iGelCloneDotRowNumber, &iGelCloneDotHoriz, &iGelCloneDotVert,
        &iGelColumnPixelTotal, &iGelColumnConcentration, &iGelColumnYPosition,
        &iGelColumnRelMobility, &iGelColumnMolWeight, &iGelColumnPixelTotalPct,
        &iGelColumnSegSize, &iGelColumnSegSizePct, &iGelColumnMaximumPixel,
        &iGelColumnAveragePixel, &iGelLabelPositions, &iGelCrosshairColor, &iGelBoxColor,
        &iGelProfileColor, &iGelProfileColor2, &iGelProfileColor3, &iGelSpeed, &iGelViewType,
        &iGelLineType, &iGelBackCorrectionSegment, &iGelBackCorrectionDotBlot,
        &iGelDrawMethodSegment, &iGelDrawMethodDotBlot, &iGelDistanceUnit, &iGelBoxColorHighlight,

        &iWarningPerm1, &iWarningPerm2, &iWarningPerm3, &iWarningPerm4, kReserved, kReserved,
        kReserved, &iWarningPerm8, &iWarningPerm9,
    };
    return lines;
}

// The choosers' folders follow the settings as "key=folder" lines, written only once a
// folder has been used, so a file without them keeps its shape and its bytes.
struct FolderLine {
    const char* key;
    QString* folder;
};
const std::vector<FolderLine>& folderLines()
{
    using namespace modSettingsGeneral;
    static const std::vector<FolderLine> lines = {{"Images Folder=", &cFolderImages},
                                                  {"Data Files Folder=", &cFolderDataFiles},
                                                  {"Axis Setups Folder=", &cFolderAxisSetups},
                                                  {"Gel Files Folder=", &cFolderGelFiles}};
    return lines;
}

qint64 toInt(const QByteArray& text)
{
    return conv::myCInt(QString::fromUtf8(text), "formMain", &formMainFlags::iMainExit);
}

// Every line end counts once, whichever it is: LF, CR LF or a lone CR, also mixed in one
// file, so no line keeps a CR that the writer (LF) would then turn into a line of its own
// or lose. A last line without its end still counts.
QList<QByteArray> splitLines(const QByteArray& data)
{
    QList<QByteArray> lines;
    const qsizetype n = data.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = data[i];
        if (c != '\n' && c != '\r')
            continue;
        lines.append(data.mid(start, i - start));
        if (c == '\r' && i + 1 < n && data[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(data.mid(start));
    return lines;
}

// The block length that a count text announces.
qint64 blockLength(const QByteArray& countText)
{
    const qint64 c = toInt(countText);
    return c >= -12 ? c + 12 : 0;
}

} // namespace

void Reset()
{
    held = Held{};
    bLoaded = false;
}

void ReadSettingsFile(const QString& path)
{
    // A FIFO, a device or a file far beyond any settings file is refused before a byte is read.
    QByteArray data;
    if (QString why; !wholefile::ReadRegular(path, wholefile::kMaxDataFileBytes, data, &why))
        throw zerr::IOException(why.toStdString());

    const QList<QByteArray> lines = splitLines(data);
    qsizetype next = 0;
    // A line past the end of the file reads as empty.
    auto readLine = [&]() -> QByteArray { return next < lines.size() ? lines[next++] : (++next, QByteArray()); };
    Held h;
    auto readFields = [&](const std::vector<Line>& fields) {
        for (Line field : fields) {
            const QByteArray text = readLine();
            if (field == kReserved)
                h.reserved.append(text);
            else
                *field = static_cast<int>(toInt(text));
        }
    };

    readFields(headLines());
    h.countText = readLine();
    const qint64 b = blockLength(h.countText);
    // An oversized count takes what the file has and stops at its end.
    for (qint64 i = 0; i < b; ++i) {
        if (next >= lines.size()) {
            h.blockCut = true;
            break;
        }
        h.block.append(lines[next++]);
    }
    readFields(tailLines());
    for (const FolderLine& f : folderLines())
        f.folder->clear();
    for (; next < lines.size(); ++next)
        for (const FolderLine& f : folderLines())
            if (lines[next].startsWith(f.key))
                *f.folder = QString::fromUtf8(lines[next].mid(qsizetype(qstrlen(f.key))));
    held = h;
}

QByteArray SettingsFileText()
{
    QByteArray out;
    qsizetype reserved = 0;
    auto writeFields = [&](const std::vector<Line>& fields) {
        for (Line field : fields) {
            // Integers in exact decimal digits: never through single precision.
            out += field == kReserved ? held.reserved.value(reserved++) : QByteArray::number(*field);
            out += '\n';
        }
    };
    writeFields(headLines());
    // A block that the file ended inside is written with the count of its lines, so the next
    // reading finds the settings after it at their places.
    out += held.blockCut ? QByteArray::number(held.block.size() - 12) : held.countText;
    out += '\n';
    for (const QByteArray& line : held.block)
        out += line + '\n';
    writeFields(tailLines());
    for (const FolderLine& f : folderLines())
        if (!f.folder->isEmpty())
            out += QByteArray(f.key) + f.folder->toUtf8() + '\n';
    return out;
}

void CorrectWindowBounds()
{
    using namespace modSettingsGeneral;
    if (iWindowLeft == 0 && iWindowTop == 0 && iWindowWidth == 0 && iWindowHeight == 0) {
        iWindowLeft = 125;
        iWindowTop = 125;
        iWindowWidth = 800;
        iWindowHeight = 600;
    }
    if (iWindowLeft < 0)
        iWindowLeft = 0;
    if (iWindowTop < 0)
        iWindowTop = 0;
    if (iWindowWidth < 800)
        iWindowWidth = 800;
    if (iWindowHeight < 600)
        iWindowHeight = 600;
}

bool LoadRegData(const QString& path, const std::function<void()>& placeMainWindow)
{
    if (formMainFlags::iMainExit != 0)
        return false;
    try {
        ReadSettingsFile(path);
        CorrectWindowBounds();
        if (placeMainWindow)
            placeMainWindow();
    } catch (...) {
        if (formMainFlags::iMainExit == 0) {
            modGeneral::cLocation = QStringLiteral("formMain: LoadRegData");
            modGlobalMethods::GeneralErrorHandler(modGlobalMethods::RuntimeErrorType(std::current_exception()));
            formMainFlags::iMainExit = 1;
            AppFolder::RequestQuit();
        }
        return false;
    }
    bLoaded = true;
    return true;
}

bool SaveRegData(const QString& path)
{
    if (!bLoaded || path.isEmpty())
        return false;
    if (wholefile::Write(path, SettingsFileText()))
        return true;
    if (formMainFlags::iMainExit == 0) {
        const QChar cr(13);
        modGeneral::cLocation = QStringLiteral("formMain: SaveRegData");
        modGeneral::cMessage = QStringLiteral("Unable to Save Program Settings!") + cr + cr
            + QStringLiteral("Contact Customer Support for further assistance:") + cr + cr
            + modGlobalMethods::ContactBlock();
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 48, modGeneral::cLocation);
    }
    return false;
}

} // namespace Settings
