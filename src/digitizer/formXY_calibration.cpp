// The digitizing window's calibration methods: the factors, the conversions between
// image pixels and axis values, the typed axis values and the reference colour.
#include <QApplication>
#include <algorithm>

#include "common/App.h"
#include "common/ColorHSB.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYCalibration.h"
#include "digitizer/formXY.h"

namespace {

const QChar kCR(13);

// An icon at pixel (0, 0) counts as not placed, so resetting both coordinates to 0 is how an icon
// is taken off the image. One zero is allowed: (0, 57) is a placed icon in column 0, and only the
// corner pixel itself can't be used.
bool placed(qint64 x, qint64 y) { return x != 0 || y != 0; }

// Takes a snapshot of the axis globals. Because the result is a copy, a later change to a
// position, a value, the rotation or the scale type has no effect on the conversions until
// DSSetDrawVariables takes a new one. DSInputScale, for instance, writes the globals and leaves
// that call to others.
xycal::AxisSetup axisSetup(bool logFlag)
{
    xycal::AxisSetup s;
    s.xPosXmin = modXY::iXPosXmin;
    s.yPosXmin = modXY::iYPosXmin;
    s.xPosXmax = modXY::iXPosXmax;
    s.yPosXmax = modXY::iYPosXmax;
    s.xPosYmin = modXY::iXPosYmin;
    s.yPosYmin = modXY::iYPosYmin;
    s.xPosYmax = modXY::iXPosYmax;
    s.yPosYmax = modXY::iYPosYmax;
    s.xValXmin = modXY::sXValXmin;
    s.xValXmax = modXY::sXValXmax;
    s.yValYmin = modXY::sYValYmin;
    s.yValYmax = modXY::sYValYmax;
    s.xValXminTemp = modXY::sXValXminTemp;
    s.yValYminTemp = modXY::sYValYminTemp;
    s.thetaRadians = modXY::sThetaRadians;
    s.scaleType = modSettingsXY::iXYScaleType;
    s.logFlag = logFlag;
    return s;
}

// Shared error-handling options for the methods below. They hold a pointer to the window's
// iLocalExit and a lambda that captures the window, so they must not outlive it. Cancelling goes
// through CloseFormXY, which is why callers build the options afresh for one guarded call instead
// of storing them.
modGlobalMethods::GuardOptions calibrationGuard(formXY* w)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &w->iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [w] { w->CloseFormXY(); };
    return options;
}

// The axis setup and the inverse's base values as the last DSSetDrawVariables took them: the
// conversions run thousands of times between two calls and rely on it having run since the
// last change (one window at a time).
xycal::AxisSetup s_setup;
// These two complete the factors that the window keeps as members. They must be written together
// with those members and s_setup, or the inverse would combine a base from one calibration with
// the scale of another.
float s_xBase = 0, s_yBase = 0;

// Puts the factors back together from the window's members and the two file-level bases. Nothing
// is recalculated here, so it is cheap enough for each single conversion, but the result is only
// as current as the last DSSetDrawVariables.
xycal::Factors currentFactors(const formXY* w)
{
    xycal::Factors f;
    f.xBase = s_xBase;
    f.yBase = s_yBase;
    f.sinTheta = w->sSinTheta;
    f.cosTheta = w->sCosTheta;
    f.tanTheta = w->sTanTheta;
    f.qCal = w->sQCal;
    f.factorX = w->sFactorX;
    f.factorY = w->sFactorY;
    return f;
}

} // namespace

// ---------------------------------------------------------------- conversions

void formXY::DSSetDrawVariables()
{
    // The snapshot comes first because the factors are computed from it, and the conversions later
    // receive both together. Call this after a change to an icon position, axis value, rotation,
    // scale type or bLogFlag and before the next conversion.
    modGlobalMethods::guard(QStringLiteral("formXY: DSSetDrawVariables"), [&] {
        s_setup = axisSetup(bLogFlag);
        const xycal::Factors f = xycal::SetDrawVariables(s_setup);
        sSinTheta = f.sinTheta;
        sCosTheta = f.cosTheta;
        sTanTheta = f.tanTheta;
        sQCal = f.qCal;
        sFactorX = f.factorX;
        sFactorY = f.factorY;
        s_xBase = f.xBase;
        s_yBase = f.yBase;
    }, calibrationGuard(this));
}

// Returns nothing: the axis values are left in sXTTTemp and sYTTTemp and the intermediate results
// in the other members, so the caller must read them before the next call overwrites them. The
// live bLogFlag is passed instead of the one in s_setup, so switching it acts here without a new
// DSSetDrawVariables.
void formXY::DSPixelToValue(qint64 px, qint64 py)
{
    // With the logarithms not live (the shift command) the base values are taken as linear.
    const xycal::Forward r = xycal::PixelToValue(s_setup, currentFactors(this), px, py, !bLogFlag);
    iDeltaX = static_cast<int>(r.deltaX);
    iDeltaY = static_cast<int>(r.deltaY);
    sACal = r.aCal;
    sRCal = r.rCal;
    sXTTTemp = r.x;
    sYTTTemp = r.y;
}

// Gives the point twice: sValueToPixelX and sValueToPixelY are fractional image pixels, while
// iDrawPointX1 and iDrawPointY1 are whole positions in the panel. The second pair depends on the
// image size, panel size and shift at the time of the call, so it goes stale when the view moves;
// the first pair does not.
void formXY::DSValueToPixel(float x, float y)
{
    const xycal::ImagePoint p = xycal::ValueToPixel(s_setup, currentFactors(this), x, y);
    sValueToPixelX = p.px;
    sValueToPixelY = p.py;
    const xycal::View v{modGeneral::iImageWidth, modGeneral::iImageHeight, modGeneral::iPanelWidth,
                        modGeneral::iPanelHeight, iShiftPixelX, iShiftPixelY};
    iDrawPointX1 = static_cast<int>(xycal::ViewColumn(v, p.px));
    iDrawPointY1 = static_cast<int>(xycal::ViewRow(v, p.py));
}

// Bulk form of DSPixelToValue with the same setup, factors and live log flag. Results go to the
// caller's spans, so sXTTTemp, sYTTTemp and the delta members keep what the last single conversion
// left in them.
void formXY::DSPixelsToValues(std::span<const int> px, std::span<const int> py, std::span<float> x, std::span<float> y)
{
    xycal::PixelsToValues(s_setup, currentFactors(this), px, py, x, y, !bLogFlag);
}

// Bulk form of DSValueToPixel that writes to the caller's spans and leaves the draw-point members
// alone. The length of x sets the amount of work, so y and the four output spans must each hold at
// least that many elements; subspan does not check this.
void formXY::DSValuesToPixels(std::span<const float> x, std::span<const float> y, std::span<float> px,
                              std::span<float> py, std::span<int> viewX, std::span<int> viewY)
{
    // Factors and view are read once for the whole run, so all points of one call share the same
    // calibration and scroll position.
    const xycal::Factors f = currentFactors(this);
    const xycal::View v{modGeneral::iImageWidth, modGeneral::iImageHeight, modGeneral::iPanelWidth,
                        modGeneral::iPanelHeight, iShiftPixelX, iShiftPixelY};
    // In blocks, so the logarithms of a logarithmic axis are still in the cache when they are used.
    constexpr std::size_t kBlock = 1024;
    for (std::size_t i = 0; i < x.size(); i += kBlock) {
        // The last block is cut to what remains: 2500 points are converted as 1024, 1024 and 452.
        // With no points the loop body never runs.
        const std::size_t k = std::min(kBlock, x.size() - i);
        xycal::ValuesToViewPoints(s_setup, f, v, x.subspan(i, k), y.subspan(i, k), px.subspan(i, k), py.subspan(i, k),
                                  viewX.subspan(i, k), viewY.subspan(i, k));
    }
}

// ---------------------------------------------------------------- reference colour

void formXY::IMRGBtoHSB(qint64 r, qint64 g, qint64 b, qint64 target)
{
    const colorhsb::HSB h = colorhsb::RGBtoHSB(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b));
    // Target 0 fills the plain set and target 1 the set with the A suffix, which
    // IMGetPixelReference uses for the picked colour. Another target stores nothing.
    if (target == 0) {
        modXY::iHSB4 = h.hue;
        modXY::iHSB5 = h.saturation;
        modXY::iHSB6 = h.brightness;
    } else if (target == 1) {
        modXY::iHSB4A = h.hue;
        modXY::iHSB5A = h.saturation;
        modXY::iHSB6A = h.brightness;
    }
}

void formXY::IMGetPixelReference()
{
    modGlobalMethods::GuardOptions options = calibrationGuard(this);
    options.setCancelFlag = false;
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixelReference"), [&] {
        // The sampled pixel is the one half a width and half a height in from imScaleLeft and
        // imScaleTop. That sum can fall outside the bitmap near an image edge, and the scan line
        // below is indexed as raw memory, so the range test has to come before the read.
        const int x = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf;
        const int y = modGeneral::imScaleTop + modGeneral::iIMHeightHalf;
        if (x < 0 || y < 0 || x >= bmpGetPixel.width() || y >= bmpGetPixel.height()) {
            modXY::iRGB4 = modXY::iRGB5 = modXY::iRGB6 = 0;
            modXY::sGPA = 0;
            return;
        }
        App::DoEvents();
        // The cast treats each pixel as one 32-bit QRgb, so bmpGetPixel must be in a 32-bit
        // format; with another depth, x would address the wrong bytes. The QRgb overload of
        // fromRgb ignores alpha and yields an opaque colour.
        const QColor c = QColor::fromRgb(reinterpret_cast<const QRgb*>(bmpGetPixel.constScanLine(y))[x]);
        modXY::cRGBRaw = c;
        modXY::cRGBRawA = c;
        modXY::iRGB4A = c.red();
        modXY::iRGB5A = c.green();
        modXY::iRGB6A = c.blue();

        const int type = modSettingsXY::iXYColorType;
        const int imageType = modGeneral::iXYImageColorType;
        // A pick that comes from the grid icon gets no white notice. For other picks iWarningTemp3
        // is set once the notice has been shown, so it does not come up again until something
        // resets that flag.
        const bool grid = pbSender && pbSender.data() == IconGrid();
        auto whiteNotice = [] {
            modGeneral::cMessage = QStringLiteral("Caution: The Color selected for the data color is White (which is "
                                                  "not common). If the data color is not White, then a different data "
                                                  "color should be selected.")
                                   + kCR + kCR
                                   + QStringLiteral("Note: The selected data color is displayed in the Value cell of "
                                                    "the Setup Grid on the right side of the screen.");
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 64, QStringLiteral("Data Color"));
            modGeneral::iWarningTemp3 = 1;
        };

        // Type 4 follows the colour type of the image itself, while types 1 to 3 force one. Under
        // type 4 the picked colour is stored as the background instead of the data colour, and the
        // white notice is left out in all three branches.
        if (type == 1 || (type == 4 && imageType == 1)) {
            if (type == 1)
                modXY::cForeColor = c;
            else
                modXY::cBackColor = c;
            if (type == 1 && !grid && modXY::cForeColor == QColor(255, 255, 255) && modGeneral::iWarningTemp3 == 0)
                whiteNotice();
        } else if (type == 2 || (type == 4 && imageType == 2)) {
            // Grayscale works on inverted channels, so darker means larger: a pixel of (200, 200,
            // 200) gives 55 and sGPA becomes 55. White gives 0, which is why the notice below
            // tests sGPA against 0. Only the red channel feeds sGPA.
            const int r = c.red(), gr = c.green(), b = c.blue();
            modXY::iRGB4A = std::clamp(255 - r, 0, 255);
            modXY::iRGB5A = std::clamp(255 - gr, 0, 255);
            modXY::iRGB6A = std::clamp(255 - b, 0, 255);
            modXY::sGPA = myCSng(modXY::iRGB4A);
            // A spread of up to 10 between two channels still passes as gray. (120, 125, 130) is
            // accepted, while (120, 125, 131) warns because red and blue differ by 11. The warning
            // is only advice: the inverted values stay stored.
            if (std::abs(r - gr) > 10 || std::abs(r - b) > 10 || std::abs(gr - b) > 10)
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                    QStringLiteral("This image is does not appear to be grayscale. You may want to exit and change "
                                   "the Color Type setting."),
                    48, QStringLiteral("Grayscale Warning"));
            if (type != 4 && !grid && modXY::sGPA == 0 && modGeneral::iWarningTemp3 == 0)
                whiteNotice();
        } else if (type == 3 || (type == 4 && imageType == 3)) {
            IMRGBtoHSB(modXY::iRGB4A, modXY::iRGB5A, modXY::iRGB6A, 1);
            if (type != 4 && !grid && modXY::iHSB4A == 300 && modXY::iHSB5A == 0 && modXY::iHSB6A == 100
                && modGeneral::iWarningTemp3 == 0)
                whiteNotice();
        }
    }, options);
}

// ---------------------------------------------------------------- axis values

void formXY::DSInputScale()
{
    // Asks for the value of the axis icon that pbSender points to. The loop repeats the prompt
    // after a bad entry and ends when a value is accepted, the entry is empty or the two icons
    // conflict in position. The globals receive the value only after all checks have passed.
    modGlobalMethods::guard(QStringLiteral("formXY: DSInputScale"), [&] {
        Canvas* icon = pbSender.data();
        struct Axis {
            Canvas* icon;
            const char* prompt;
            float* live;
            float* temp;
            int row;
            int* flag;
            int* px;
            int* py;
            int sample;  // column of the sample-value table
            bool isX;
        };
        // One row per icon ties together everything that differs between the four axis ends, so
        // the checks below are written once. The sample column also tells the ends apart: 0 and 2
        // are the minimums. The table is built on each call because it copies the current icon
        // pointers and row numbers.
        const Axis axes[] = {
            {IconXmin(), "Enter the Value of Xmin...", &modXY::sXValXmin, &modXY::sXValXminTemp, iIconXminRow,
             &iDemoXminFlag, &modXY::iXPosXmin, &modXY::iYPosXmin, 0, true},
            {IconXmax(), "Enter the Value of Xmax...", &modXY::sXValXmax, &modXY::sXValXmaxTemp, iIconXmaxRow,
             &iDemoXmaxFlag, &modXY::iXPosXmax, &modXY::iYPosXmax, 1, true},
            {IconYmin(), "Enter the Value of Ymin...", &modXY::sYValYmin, &modXY::sYValYminTemp, iIconYminRow,
             &iDemoYminFlag, &modXY::iXPosYmin, &modXY::iYPosYmin, 2, false},
            {IconYmax(), "Enter the Value of Ymax...", &modXY::sYValYmax, &modXY::sYValYmaxTemp, iIconYmaxRow,
             &iDemoYmaxFlag, &modXY::iXPosYmax, &modXY::iYPosYmax, 3, false},
        };
        const Axis* a = nullptr;
        for (const Axis& candidate : axes)
            if (icon && candidate.icon == icon)
                a = &candidate;
        if (!a)
            return;
        const bool isMin = a->sample == 0 || a->sample == 2;

        if (bTutorialFlag && formTutorial)
            formTutorial->hide();
        modGeneral::cInput.clear();

        ListBox* grid = GridXYSetup();
        // The stored row numbers count from 1 and the list cells from 0. A row of 0 becomes -1,
        // which the range tests turn into an empty cell on reading and no write at all.
        const int listRow = a->row - 1;
        auto valueCell = [&]() -> QString {
            return listRow >= 0 && listRow < grid->rowCount() ? grid->cell(listRow, 3) : QString();
        };
        static const char* const samples[5][4] = {
            {"0", "40", "0", "100"}, {"0", "20", "0", "100"}, {"-50", "20", "0", "4"},
            {"0", "8", "0", "2.5"},  {"0", "8", "0", "2.5"}};
        const int demo = modOther::iXYDemoImage;
        // On a sample image an empty cell is filled first, so the prompt opens with a suggested
        // value; image 3 with the Xmin icon suggests -50. A cell that already has text is kept.
        // The filled cell is no proof of a confirmed value, which is why the cancel branch also
        // looks at the flag.
        if (demo >= 1 && demo <= 5 && valueCell().isEmpty() && listRow >= 0 && listRow < grid->rowCount())
            grid->setCell(listRow, 3, myCStr(QString::fromLatin1(samples[demo - 1][a->sample])));

        const QString title = QStringLiteral("Enter/Edit Axis Values");
        auto warn = [](const QString& text, int code, const QString& t) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, t);
        };
        for (;;) {
            // An icon that is not placed gets no prompt; the answer then stays empty and is
            // handled like a cancelled entry.
            QString answer;
            if (*a->px != 0 || *a->py != 0)
                answer = InputBox(QString::fromLatin1(a->prompt), title, myCStr(valueCell()));
            modGeneral::cInput = answer;
            const xycal::AxisEntry e = xycal::ParseAxisValue(answer, modGeneral::iNumberFormat);
            if (e.kind == xycal::AxisText::Empty) {
                // No value: a first placement (or an unconfirmed one on a sample image) is undone.
                if (myCStr(valueCell()).isEmpty() || (demo >= 1 && *a->flag == 0)) {
                    *a->px = 0;
                    *a->py = 0;
                    *a->live = 0;
                }
                return;
            }
            if (e.kind == xycal::AxisText::NonNumeric) {
                warn(QStringLiteral("The value entered must only contain numeric data."), 48,
                     QStringLiteral("Non-Numeric Data"));
                continue;
            }
            if (e.kind == xycal::AxisText::WrongSeparator) {
                const QString text =
                    modGeneral::iNumberFormat == 1
                        ? QStringLiteral("The operating system is currently in international number format | "
                                         "decimal points = comma (,).")
                              + kCR + kCR + QStringLiteral("Values entered should not contain periods (.).")
                        : QStringLiteral("The operating system is currently in standard number format | decimal "
                                         "points = period (.).")
                              + kCR + kCR + QStringLiteral("Values entered should not contain commas (,).");
                warn(text, 64, QStringLiteral("Number Format"));
                continue;
            }
            const float value = e.value;
            const int scale = modSettingsXY::iXYScaleType;
            // A logarithm needs a positive number, so 0 and negative values are asked for again,
            // but only if the axis being edited is logarithmic. On a scale that is logarithmic in
            // Y alone, an Xmin of -50 still passes.
            if (value <= 0 && (a->isX ? xycal::LogX(scale) : xycal::LogY(scale))) {
                warn(a->isX ? QStringLiteral("The X values on this Log Scale must be greater than 0.")
                            : QStringLiteral("The Y values on this Log Scale must be greater than 0."),
                     48, QStringLiteral("Log Scale"));
                continue;
            }
            // Both icons placed by the (0, 0) rule, column or row 0 included.
            const bool xPair = (modXY::iXPosXmin != 0 || modXY::iYPosXmin != 0)
                               && (modXY::iXPosXmax != 0 || modXY::iYPosXmax != 0);
            const bool yPair = (modXY::iXPosYmin != 0 || modXY::iYPosYmin != 0)
                               && (modXY::iXPosYmax != 0 || modXY::iYPosYmax != 0);
            if (a->isX && xPair) {
                // The entry is compared with the stored value of the opposite end: with Xmax at
                // 40, typing 40 for Xmin prompts again, since equal ends would leave the axis no
                // span to scale by. The test waits until both icons are placed, as before that the
                // other value need not belong to this axis.
                if (value == (isMin ? modXY::sXValXmax : modXY::sXValXmin)) {
                    warn(QStringLiteral("The Highest X and Lowest X values cannot be the same value."), 48,
                         QStringLiteral("X Value Conflict"));
                    continue;
                }
                // Only the columns are compared: Xmin at (100, 400) and Xmax at (100, 200)
                // conflict although their rows differ. Another number can't cure this, so the icon
                // just moved is taken off and the method returns instead of prompting again.
                if (modXY::iXPosXmin == modXY::iXPosXmax) {
                    warn(QStringLiteral("The Highest X and Lowest X positions cannot be the same location."), 48,
                         QStringLiteral("X Position Conflict"));
                    *a->px = 0;
                    *a->py = 0;
                    // The rotation is cleared along with the X icon, so the next snapshot does not
                    // carry over an angle from the rejected placement. The Y conflict below leaves
                    // it as it is.
                    modXY::sThetaRadians = 0;
                    modXY::sThetaDegrees = 0;
                    return;
                }
            }
            if (!a->isX && yPair) {
                if (value == (isMin ? modXY::sYValYmax : modXY::sYValYmin)) {
                    warn(QStringLiteral("The Highest Y and Lowest Y values cannot be the same value."), 48,
                         QStringLiteral("Y Value Conflict"));
                    continue;
                }
                // The mirror of the X test: here the rows must differ, and sharing a column is
                // fine.
                if (modXY::iYPosYmin == modXY::iYPosYmax) {
                    warn(QStringLiteral("The Highest Y and Lowest Y positions cannot be the same location."), 48,
                         QStringLiteral("Y Position Conflict"));
                    *a->px = 0;
                    *a->py = 0;
                    return;
                }
            }
            *a->live = value;
            *a->temp = value;
            if (listRow >= 0 && listRow < grid->rowCount())
                grid->setCell(listRow, 3, myCStr(*a->temp));
            *a->flag = 1;
            return;
        }
    }, calibrationGuard(this));
}

// ---------------------------------------------------------------- polar values

void formXY::DSInputScalePolar()
{
    // Handles a drop of one of the three polar icons in stages: position conflicts first, then r,
    // then theta. The origin takes part only in the conflict tests, because it has no value to
    // enter.
    modGlobalMethods::guard(QStringLiteral("formXY: DSInputScalePolar"), [&] {
        using namespace modXY;
        Canvas* icon = pbSender.data();
        if (bTutorialFlag && formTutorial)
            formTutorial->hide();
        modGeneral::cInput.clear();
        const QString th(QChar(0x00D8));
        struct Polar {
            Canvas* icon;
            int* px;
            int* py;
        };
        const Polar origin{IconOrigin(), &iXPosOrigin, &iYPosOrigin};
        const Polar one{IconRTheta1(), &iXPosRTheta1, &iYPosRTheta1};
        const Polar two{IconRTheta2(), &iXPosRTheta2, &iYPosRTheta2};
        // Both icons placed by the (0, 0) rule, row 0 included.
        auto conflict = [&](const Polar& a, const Polar& b) {
            // Here both coordinates must match, unlike the axis icons, where a shared column or
            // row is enough. The placed tests keep two icons that are still at (0, 0) from
            // counting as a conflict, and the icon test limits the message to pairs that include
            // the one just dropped.
            return (icon == a.icon || icon == b.icon) && placed(*a.px, *a.py) && placed(*b.px, *b.py)
                   && *a.px == *b.px && *a.py == *b.py;
        };
        const Polar* dropped = icon == IconOrigin() ? &origin : icon == IconRTheta1() ? &one
                               : icon == IconRTheta2()                              ? &two
                                                                                    : nullptr;
        if (!dropped)
            return;
        const QString title = QStringLiteral("Polar Position Conflict");
        if (conflict(origin, one) || conflict(origin, two)) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("The (r, ") + th + QStringLiteral(") location cannot be the same as the Origin location."),
                48, title);
            *dropped->px = 0;
            *dropped->py = 0;
            return;
        }
        if (conflict(one, two)) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("This (r, ") + th + QStringLiteral(") location cannot be the same as the other (r, ") + th
                    + QStringLiteral(") location."),
                48, title);
            *dropped->px = 0;
            *dropped->py = 0;
            return;
        }
        if (dropped == &origin)
            return;

        // From here on the dropped icon is one of the two (r, theta) points. r and theta are
        // references to that point's globals, so assigning to them changes the calibration data at
        // once.
        const bool first = dropped == &one;
        float& r = first ? sXValRTheta1 : sXValRTheta2;
        float& theta = first ? sYValRTheta1 : sYValRTheta2;
        ListBox* grid = GridXYSetup();
        const int listRow = (first ? iIconRTheta1Row : iIconRTheta2Row) - 1;
        const bool hasRow = listRow >= 0 && listRow < grid->rowCount();
        auto cell = [&]() { return hasRow ? myCStr(grid->cell(listRow, 3)) : QString(); };
        auto setCell = [&](const QString& t) {
            if (hasRow)
                grid->setCell(listRow, 3, t);
        };
        const QString promptTitle = QStringLiteral("Enter/Edit Polar Setup Values");
        auto warn = [](const QString& text, int code, const QString& t) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, t);
        };
        // The numeric and number-format checks shared by both prompts; false after a message.
        auto checked = [&](const QString& answer, float& value) {
            // The Empty result has no case here because both prompts deal with blank answers
            // before calling. value is written only when the function returns true.
            const xycal::AxisEntry e = xycal::ParseAxisValue(answer, modGeneral::iNumberFormat);
            if (e.kind == xycal::AxisText::NonNumeric) {
                warn(QStringLiteral("The value entered must only contain numeric data."), 48,
                     QStringLiteral("Non-Numeric Data"));
                return false;
            }
            if (e.kind == xycal::AxisText::WrongSeparator) {
                warn(modGeneral::iNumberFormat == 1
                         ? QStringLiteral("The operating system is currently in international number format | "
                                          "decimal points = comma (,).")
                               + kCR + kCR + QStringLiteral("Values entered should not contain periods (.).")
                         : QStringLiteral("The operating system is currently in standard number format | decimal "
                                          "points = period (.).")
                               + kCR + kCR + QStringLiteral("Values entered should not contain commas (,)."),
                     64, QStringLiteral("Number Format"));
                return false;
            }
            value = e.value;
            return true;
        };
        auto cancel = [&] {
            // An empty cell means the point never had a confirmed pair, so cancelling takes the
            // icon off and clears both numbers. This also covers leaving at the theta prompt after
            // r has been entered for a new point.
            if (cell().isEmpty()) {
                *dropped->px = 0;
                *dropped->py = 0;
                r = 0;
                theta = 0;
            }
        };

        for (;;) {
            modGeneral::cInput.clear();
            if (placed(*dropped->px, *dropped->py)) {
                // A finished cell holds the pair, such as (5, 90), which is no use as the default
                // for a single number. It is therefore replaced by r alone for this prompt and by
                // theta alone for the next; a cell that is still empty stays empty.
                if (!cell().isEmpty())
                    setCell(myCStr(r));
                modGeneral::cInput = InputBox(QStringLiteral("Enter the value of r (distance from Origin)..."),
                                              promptTitle, cell());
            }
            const QString answer = modGeneral::cInput;
            if (answer.trimmed().isEmpty()) {
                cancel();
                return;
            }
            float value = 0;
            if (!checked(answer, value))
                continue;
            // The point must lie away from the origin, so an r of 0 is refused along with negative
            // values. Theta below accepts 0, as that is a valid direction.
            if (value <= 0) {
                warn(QStringLiteral("The r value must be greater than 0."), 48, QStringLiteral("r Value"));
                continue;
            }
            r = value;
            break;
        }
        const int units = modSettingsXY::iXYAngleUnits;
        for (;;) {
            modGeneral::cInput.clear();
            if (placed(*dropped->px, *dropped->py)) {
                if (!cell().isEmpty())
                    setCell(myCStr(theta));
                modGeneral::cMessage = QStringLiteral("Enter the value of Theta (angle from Origin)...") + kCR + kCR
                                       + (units == 2 ? QStringLiteral("Radians: 0 - 6.283185")
                                                     : QStringLiteral("Degrees: 0 - 360"));
                modGeneral::cInput = InputBox(modGeneral::cMessage, promptTitle, cell());
            }
            const QString answer = modGeneral::cInput;
            if (answer.trimmed().isEmpty()) {
                cancel();
                return;
            }
            float value = 0;
            if (!checked(answer, value))
                continue;
            if (value < 0) {
                warn(QStringLiteral("The Theta value must be greater than or equal to 0 (all angle values are positive)."),
                     48, QStringLiteral("Theta Value"));
                continue;
            }
            // The full turn itself is excluded because it is the same direction as 0: 359.5 is
            // accepted and 360 is asked for again.
            if (units == 1 && value >= 360.0f) {
                warn(QStringLiteral("The Theta value must be less than 360 degrees."), 48, QStringLiteral("Theta Value"));
                continue;
            }
            // The limit is the rounded figure shown in the message: 6.28318 passes, while 6.283185
            // is refused because the nearest float lies just above it.
            if (units == 2 && static_cast<double>(value) >= 6.283185) {
                warn(QStringLiteral("The Theta value must be less than 2 pi (6.283185) radians."), 48,
                     QStringLiteral("Theta Value"));
                continue;
            }
            theta = value;
            // Both numbers are valid now, so the cell gets the pair back: r 5 and theta 90 are
            // shown as (5, 90). The filled cell is also what marks the point as confirmed for a
            // later cancel.
            setCell(QStringLiteral("(") + myCStr(r).trimmed() + QStringLiteral(", ") + myCStr(theta).trimmed()
                    + QStringLiteral(")"));
            return;
        }
    }, calibrationGuard(this));
}
