// Capacity rules of the (x,y) data set and the temporary store, clearing, and setup-icon tests.
#include "common/XYData.h"

#include <QChar>
#include <QColor>
#include <QString>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modXY.h"

namespace XYData {

namespace {

// Character 13 is the line break in every message built here; two in a row leave a blank line
// between paragraphs.
const QString CR = QString(QChar(13));
const QString kMemoryFull = QStringLiteral("Data Memory Full");

// Always returns true, so a caller can show the message and report the refusal in one return
// statement. The text stays in modGeneral::cMessage, and the answer overwrites the previous one in
// iMessageButton.
bool refuse(const QString& text, const QString& title)
{
    modGeneral::cMessage = text;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 48, title);
    return true;
}

} // namespace

// True from a count of 100000 upward: at 99999 one slot, index 100000, is still free.
bool IsFull()
{
    return modXY::iXYNum > kMaxPoints - 1;
}

bool RefuseWhenFull(FullText kind)
{
    // With room left, this returns before any message, so cMessage and iMessageButton keep their
    // earlier values.
    if (!IsFull())
        return false;
    const QString maxText = QString::number(kMaxPoints);
    switch (kind) {
    case FullText::DigitizeSearch:
        return refuse(QStringLiteral("Data Memory Full: Maximum number of digitized data points is ") + maxText
                          + QStringLiteral(".") + CR + CR
                          + QStringLiteral("Save and Clear Current data from the Options Menu to continue digitizing."),
                      kMemoryFull);
    case FullText::DigitizeStep:
        return refuse(QStringLiteral("Data Memory Full: ") + CR + CR + QStringLiteral("Maximum Number of Data Points = ")
                          + maxText + CR + CR + QStringLiteral("Save and Clear data from the Options Menu..."),
                      kMemoryFull);
    case FullText::GraphInsert:
        return refuse(QStringLiteral("Data Memory Full.") + CR + CR
                          + QStringLiteral("Data points must be deleted before adding additional data."),
                      kMemoryFull);
    }
    // Reached only by a kind without a case above: the writer is still refused, but no message is
    // shown.
    return true;
}

// Refuses silently; a writer that wants the user told calls RefuseWhenFull.
bool AppendPoint(float x, float y)
{
    if (IsFull())
        return false;
    // Counting first keeps index 0 unused: the first point goes to index 1, and iXYNum is always
    // the index of the last point.
    ++modXY::iXYNum;
    modXY::sXTT[modXY::iXYNum] = x;
    modXY::sYTT[modXY::iXYNum] = y;
    return true;
}

bool RefuseBarConversion(long long convertedCount)
{
    const QString title = QStringLiteral("Bar Graph Conversion");
    if (convertedCount < 1)
        return refuse(QStringLiteral("The new number of data point is less than or equal to zero. "
                                     "The X Start, X Stop, or X Increments values must be changed."),
                      title);
    // Converted points are counted on top of those already held: with 40000 in memory, 60000 more
    // fit and 60001 are refused. The long long count keeps the sum in 64 bits.
    if (convertedCount + modXY::iXYNum > kMaxPoints)
        return refuse(QStringLiteral("There will be too many data points in the converted data file. "
                                     "Choose a larger X Increment or different X Start and X Stop values."),
                      title);
    return false;
}

bool RefuseGraphAdjust(long long newCount)
{
    // Same sum as in RefuseBarConversion, but only the upper limit is tested, so a count of zero
    // passes.
    if (newCount + modXY::iXYNum <= kMaxPoints)
        return false;
    return refuse(QStringLiteral("There will be too many data points in the adjusted data file. "
                                 "Choose a larger X Increment or different X Start and X End values."),
                  QStringLiteral("Adjust X Values"));
}

bool RefusePaste(long long rows)
{
    // Compares the rows alone; points already in memory do not reduce what may be pasted.
    if (rows <= kMaxPoints)
        return false;
    return refuse(QStringLiteral("Clipboard contains more than the maximum number (") + QString::number(kMaxPoints)
                      + QStringLiteral(") of X and Y values.") + CR + CR + QStringLiteral("Paste Operation Canceled!"),
                  QStringLiteral("Clipboard Warning"));
}

bool RefuseTemporaryStore(int numTemp)
{
    // numTemp is the count before the new entry: 999 passes and leaves index 1000 for it, 1000 is
    // refused.
    if (numTemp <= kMaxTempEntries - 1)
        return false;
    return refuse(QStringLiteral("Temporary Data Full. Clear temporary data to store additional values"),
                  QStringLiteral("Temporary Data Memory Full"));
}

void ClearData(bool clearOld)
{
    modXY::sXTT.clear();
    modXY::sYTT.clear();
    modXY::iXYNum = 0;
    // Without clearOld the earlier count in iXYNumOld survives the clearing.
    if (clearOld)
        modXY::iXYNumOld = 0;
}

void ClearAxisSetup()
{
    using namespace modXY;
    // The variables are listed by hand, so a new setup position or option stays uncleared until it
    // is added here. Zeroed pairs read as not placed, which makes AxisIconsPlaced false
    // afterwards.
    for (int* p : {&iXPosXmin, &iYPosXmin, &iXPosXmax, &iYPosXmax, &iXPosYmin, &iYPosYmin, &iXPosYmax, &iYPosYmax,
                   &iXPosOrigin, &iYPosOrigin, &iXPosRTheta1, &iYPosRTheta1, &iXPosRTheta2, &iYPosRTheta2,
                   &iXPosULim, &iYPosULim, &iXPosLLim, &iYPosLLim, &iXPosBegin, &iYPosBegin, &iXPosEnd, &iYPosEnd,
                   &iXPosFlat, &iYPosFlat, &iXPosFlatGrid, &iYPosFlatGrid, &iXPosColor, &iYPosColor,
                   &iXPosColorGrid, &iYPosColorGrid, &iXPosLLeft, &iYPosLLeft, &iXPosURight, &iYPosURight,
                   &iXPosDivider, &iYPosDivider, &iXPosEnd1, &iXPosEnd2, &iYPosULimDashed, &iYPosLLimDashed,
                   &iDataLineThickness, &iLineThickness, &iGridLineThickness, &iRGB4A, &iRGB5A, &iRGB6A,
                   &iHSB4A, &iHSB5A, &iHSB6A, &iFilterDataColor, &iFilterGridColor, &iFilterColorAvg})
        *p = 0;
    iXPosPauseBar.clear();
    iYPosPauseBar.clear();
    for (float* p : {&sXValXmin, &sXValXmax, &sYValYmin, &sYValYmax, &sXValOrigin, &sYValOrigin, &sXValRTheta1,
                     &sXValRTheta2, &sYValRTheta1, &sYValRTheta2, &sThetaRadians, &sThetaDegrees})
        *p = 0;
    // An explicit black is a valid colour, whereas a default-constructed QColor is invalid.
    cForeColor = QColor(0, 0, 0);
    cBackColor = QColor(0, 0, 0);
}

void ClearAxisForRestore()
{
    using namespace modXY;
    sXValXmin = sXValXmax = sYValYmin = sYValYmax = 0;
    // These seven pairs are exactly the ones AxisIconsPlaced reads, so it returns false after
    // this. Limits, colours, line thicknesses and pause bars keep their values, unlike in
    // ClearAxisSetup.
    for (int* p : {&iXPosXmin, &iYPosXmin, &iXPosXmax, &iYPosXmax, &iXPosYmin, &iYPosYmin, &iXPosYmax, &iYPosYmax,
                   &iXPosOrigin, &iYPosOrigin, &iXPosRTheta1, &iYPosRTheta1, &iXPosRTheta2, &iYPosRTheta2})
        *p = 0;
}

bool IconPlaced(int x, int y)
{
    // One non-zero coordinate is enough, so an icon on the image edge, such as (0, 50), counts as
    // placed.
    return x != 0 || y != 0;
}

bool AxisIconsPlaced()
{
    using namespace modXY;
    const bool cartesian = IconPlaced(iXPosXmin, iYPosXmin) && IconPlaced(iXPosXmax, iYPosXmax)
        && IconPlaced(iXPosYmin, iYPosYmin) && IconPlaced(iXPosYmax, iYPosYmax);
    const bool polar = IconPlaced(iXPosOrigin, iYPosOrigin) && IconPlaced(iXPosRTheta1, iYPosRTheta1)
        && IconPlaced(iXPosRTheta2, iYPosRTheta2);
    // Either complete set is enough, whatever scale type is in use; icons from the two sets do not
    // add up to one.
    return cartesian || polar;
}

int CountPauseBars()
{
    int n = 0;
    // All ten slots are examined, so an empty slot between two bars does not end the count. The
    // test is stricter than IconPlaced: a bar at (0, 50) is not counted.
    for (int k = 0; k <= 9; ++k)
        if (modXY::iXPosPauseBar[k] != 0 && modXY::iYPosPauseBar[k] != 0)
            ++n;
    return n;
}

int PauseBarHeight(int lineThickness)
{
    const int h = 3 * lineThickness;
    // Thickness 1 gives 3 and is raised to 5, as is zero or a negative value; thickness 2 gives 6
    // and is kept.
    return h < 6 ? 5 : h;
}

} // namespace XYData
