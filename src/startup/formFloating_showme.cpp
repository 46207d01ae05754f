// Show Me on a sample graph: the target of the current setup icon, its glide across the
// main picture with the demonstration pointer, and what placing it there stores.
#include <QLabel>
#include <cmath>

#include "app/formMain.h"
#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYSamples.h"
#include "digitizer/formXY.h"
#include "gel/formGel.h"
#include "startup/formFloating.h"
#include "startup/ShowMeBusy.h"
#include "startup/formFloating_guard.h"
#include "widgets/Controls.h"

namespace {

const QChar CR(13);

// One row per setup step, found by comparing step with cTutorialAction. The glide works with a
// single point: the icon is placed so that hotSpot, counted from its own corner, lies on that
// point, and the demonstration pointer stands mouseShift away from it. With the hot spot (3, 39)
// and the point (495, 1189), the icon's corner is at (492, 1150).
struct IconMove {
    const char* step;
    Canvas* (formXY::*icon)() const;
    QPoint hotSpot, mouseShift;
    xysamples::Pos target[5];  // image pixel per sample; (0, 0): no target
};

// The target columns are samples 1 to 5 in order, in pixels of the full image. An empty entry
// makes Show Me refuse the step, as for Grid on every sample but 2. These are only the ends of the
// glide; what gets stored comes from PlacementOf.
const IconMove kMoves[] = {
    {"Color", &formXY::IconColor, {3, 39}, {12, -10}, {{495, 1189}, {339, 912}, {522, 872}, {226, 378}, {382, 121}}},
    {"Data", &formXY::IconData, {3, 39}, {12, -10}, {{495, 1189}, {339, 912}, {522, 872}, {226, 378}, {382, 121}}},
    {"Grid", &formXY::IconGrid, {3, 39}, {12, -10}, {{}, {373, 678}, {}, {}, {}}},
    {"Xmin", &formXY::IconXmin, {19, 0}, {12, 20}, {{252, 1295}, {189, 1083}, {91, 1086}, {112, 922}, {53, 514}}},
    {"Xmax", &formXY::IconXmax, {19, 0}, {12, 20}, {{1660, 1293}, {1941, 1083}, {1365, 1087}, {1712, 922}, {891, 514}}},
    {"Ymin", &formXY::IconYmin, {40, 20}, {-15, 8}, {{169, 1296}, {131, 1081}, {65, 1086}, {112, 922}, {53, 514}}},
    {"Ymax", &formXY::IconYmax, {40, 20}, {-15, 8}, {{169, 121}, {154, 273}, {66, 211}, {112, 92}, {53, 54}}},
    {"ULim", &formXY::IconULim, {21, 25}, {8, -3}, {{924, 686}, {1567, 276}, {926, 75}, {1600, 180}, {}}},
    {"LLim", &formXY::IconLLim, {21, 0}, {8, 20}, {{1133, 1295}, {1381, 1064}, {777, 1090}, {1051, 914}, {}}},
    {"Flat", &formXY::IconFlat, {21, 25}, {8, -3}, {{1213, 1231}, {1092, 996}, {187, 1006}, {423, 193}, {}}},
    {"Begin", &formXY::IconBegin, {2, 42}, {10, -15}, {{251, 1262}, {196, 982}, {75, 1049}, {118, 545}, {}}},
    {"End", &formXY::IconEnd, {2, 42}, {10, -15}, {{1703, 1257}, {1962, 1003}, {1369, 1028}, {1704, 225}, {}}},
};

// Where placing the step's icon on the sample puts it, from the table Show Me All uses:
// the Color row holds the Data icon's place on sample 2, which has no Color icon.

xysamples::Pos PlacementOf(const QString& step, int sample, float* value = nullptr)
{
    // The range test protects the index into kShowMe. The (0, 0) returned here and at the end
    // means that there is no placement.
    if (sample < 1 || sample > 5)
        return {};
    const xysamples::ShowMe& m = xysamples::kShowMe[sample - 1];
    // Writes the axis value only for the four axis steps and only when the caller asked for it.
    // For other steps the caller's variable keeps its starting value, which
    // FindTutorialActionLocationsXY relies on.
    auto with = [&](const xysamples::Pos& p, float v) {
        if (value)
            *value = v;
        return p;
    };
    if (step == QLatin1String("Color"))
        return sample == 2 ? xysamples::Pos{} : m.color;
    if (step == QLatin1String("Data"))
        return sample == 2 ? m.color : xysamples::Pos{};
    if (step == QLatin1String("Grid"))
        return m.grid;
    if (step == QLatin1String("Xmin"))
        return with(m.xmin, m.xValXmin);
    if (step == QLatin1String("Xmax"))
        return with(m.xmax, m.xValXmax);
    if (step == QLatin1String("Ymin"))
        return with(m.ymin, m.yValYmin);
    if (step == QLatin1String("Ymax"))
        return with(m.ymax, m.yValYmax);
    const std::pair<const char*, xysamples::Pos> rest[] = {
        {"ULim", m.ulim}, {"LLim", m.llim}, {"Flat", m.flat}, {"Begin", m.begin}, {"End", m.end}};
    for (const auto& r : rest)
        if (step == QLatin1String(r.first))
            return r.second;
    return {};
}

bool LogAxis(const QString& step)
{
    // Scale type 3 makes the X steps logarithmic, 2 the Y steps and 4 both. Under type 3, Xmin
    // with the value 0 is refused while Ymin with 0 is still accepted. Steps that are not axis
    // ends give false.
    const int t = modSettingsXY::iXYScaleType;
    const bool x = step == QLatin1String("Xmin") || step == QLatin1String("Xmax");
    const bool y = step == QLatin1String("Ymin") || step == QLatin1String("Ymax");
    return (x && (t == 3 || t == 4)) || (y && (t == 2 || t == 4));
}

bool InsideImage(const xysamples::Pos& p)
{
    // Pixels count from 0, so an x of 1660 needs an image at least 1661 wide. The empty position
    // (0, 0) passes on any image that has a size; a missing target is caught by the caller's own
    // test for values above 0.
    return p.x < modGeneral::iImageWidth && p.y < modGeneral::iImageHeight;
}

qint64 ToPanel(int pixel, int imageSize, int panelSize)
{
    // Unscaled pixels skip the conversion and its rounding. Otherwise the cast keeps the division
    // from being a whole-number one: pixel 500 of 2000 on a panel of 1000 gives 250, not 0. The
    // caller has already refused targets outside the image, so imageSize is above 0 here.
    if (panelSize == imageSize)
        return pixel;
    return formFloating::myCInt(static_cast<double>(pixel) / imageSize * panelSize);
}

} // namespace

// A distance of 1000 gives 500 steps and one of 100 gives the minimum of 150. The minimum also
// keeps the count usable as a divisor when the icon already stands on its target.
qint64 formFloating::ShowMeSteps(double distance) { return std::max<qint64>(myCInt(distance * 0.5), 150); }

void formFloating::ShowMePause()
{
    if (iShowMePauseMs <= 0)
        return;
    // The main window always stands behind the work windows; a test may open one alone.
    if (formMain::exists())
        formMain::instance()->MyDelay(iShowMePauseMs);
    else
        App::Delay(iShowMePauseMs);
}

void formFloating::AskForStandardView()
{
    // Only the view of the work window this tutorial guides counts. When it already is 1x, the
    // function returns without setting the flag, so the question can still come up later.
    const bool xy = cTutorialType == QLatin1String("XY") && modSettingsXY::iXYViewType != 1;
    const bool gel = cTutorialType == QLatin1String("Gel") && modSettingsGel::iGelViewType != 1;
    if (modGeneral::iWarningTemp17 != 0 || (!xy && !gel))
        return;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("The Show Me feature is much easier to visualize when the Main Image View is set to the "
                       "Standard 1x Zoom.")
            + CR + CR + QStringLiteral("Would you like to switch to the Standard 1x Zoom?"),
        68, QStringLiteral("Switch Main Image View"));
    // Set whatever the answer was, so a refusal is not followed by the same question at the next
    // Show Me.
    modGeneral::iWarningTemp17 = 1;
    if (modGeneral::iMessageButton != 6)
        return;
    // The view can only be switched on an open work window, and asking exists() first keeps this
    // from relying on one that is gone.
    if (xy && formXY::exists())
        formXY::instanceUnopened()->mnuXYSetMainImageViewMethod(1);
    if (gel && formGel::exists())
        formGel::instanceUnopened()->mnuGelSetMainImageViewMethod(1);
}

// Runs one Show Me step in two guarded parts: first the target is found and the icon moved, then
// the tutorial goes on to the next step. Both windows are held by QPointer, because the move runs
// the event loop and either may be closed before the second part.
void formFloating::DoTutorialActionXY()
{
    if (!formXY::exists())
        return;
    QPointer<formXY> w = formXY::instanceUnopened();
    QPointer<formFloating> self(this);
    ShowMeBusy busy(w->ButtonXYDigitize(), buttonShowMe_, buttonShowMeAll_);
    // Set as the last statement of the first body, so it stays false when an error cut the body
    // short; the tutorial then does not move on.
    bool ok = false;
    guarded("DoTutorialActionXY", [&] {
        FindTutorialActionLocationsXY();
        // A 0 in either coordinate is how FindTutorialActionLocationsXY reports a refusal. The
        // user is told so on the five samples; on other images nothing happens.
        if (iTutorialEndX == 0 || iTutorialEndY == 0) {
            if (modOther::iXYDemoImage >= 1 && modOther::iXYDemoImage <= 5)
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                    QStringLiteral("The Graph Digitizing Mode or Settings for this Sample Graph Image have been changed "
                                   "from the default values. Therefore, the Show Me feature will not automatically "
                                   "place the Setup Icon.")
                        + CR + CR
                        + QStringLiteral("However, you can Click and Drag the Setup Icon to the desired position."),
                    64, QStringLiteral("Show Me"));
        } else {
            MoveSetupIconActionXY();
        }
        ok = true;
    });
    // Released before the next message is prepared, and ahead of the early return, so the busy
    // state does not last into ShowTutorialMessageXY.
    busy.release();
    if (!ok || !self || !w)
        return;
    guarded("DoTutorialActionXY", [&] {
        // The empty step asks for the next icon to place, so it is sent only while some are
        // missing. The tutorial window is tested after the call into the work window, right before
        // it is used.
        if (!w->PBTestIconsReady() && self)
            ShowTutorialMessageXY(QString());
    });
}

// Fills the begin and end of the glide, both counted in the end from the main picture's top left
// corner. The begin is read from where the icon stands now, the end from kMoves scaled to the
// panel.
void formFloating::FindTutorialActionLocationsXY()
{
    guarded("FindTutorialActionLocationsXY", [&] {
        if (!formXY::exists())
            return;
        formXY* w = formXY::instanceUnopened();
        const int sample = modOther::iXYDemoImage;
        xysamples::Pos target;
        for (const IconMove& m : kMoves) {
            if (cTutorialAction != QLatin1String(m.step))
                continue;
            // Leaving the loop here keeps target at (0, 0), which the test below turns into a
            // refusal.
            if (cTutorialAction == QLatin1String("Grid") && sample != 2)
                break;
            Canvas* icon = (w->*m.icon)();
            IconSender = icon;
            IconPointHotSpot = m.hotSpot;
            IconPointMouseShift = m.mouseShift;
            // The begin is the icon's hot spot in the client area, not its corner. With the icon
            // at 900, a hot spot of 3 and the picture at 100, it becomes 903 here and 803 once the
            // picture's offset is taken off.
            const QRect at = rootRect(w->Client(), icon);
            iTutorialBeginX = at.left() + m.hotSpot.x();
            iTutorialBeginY = at.top() + m.hotSpot.y();
            if (sample >= 1 && sample <= 5)
                target = m.target[sample - 1];
            break;
        }
        // A log axis cannot take the sample's value 0, and an image smaller than the
        // sample would put the icon off it: Show Me refuses such steps.
        float value = 1;
        // The value starts at 1, so a step without an axis value can never be refused for being 0.
        // Both tables are checked against the image: target is where the icon glides to, placed is
        // what would be stored.
        const xysamples::Pos placed = PlacementOf(cTutorialAction, sample, &value);
        const bool refused = (LogAxis(cTutorialAction) && value == 0) || !InsideImage(target) || !InsideImage(placed);
        if (target.x > 0 && target.y > 0 && !refused) {
            const QRect picture = rootRect(w->Client(), w->PictureBoxXYMain());
            iTutorialBeginX -= picture.left();
            iTutorialBeginY -= picture.top();
            iTutorialEndX = ToPanel(target.x, modGeneral::iImageWidth, modGeneral::iPanelWidth);
            iTutorialEndY = ToPanel(target.y, modGeneral::iImageHeight, modGeneral::iPanelHeight);
        } else {
            // Clears the end left by an earlier step; otherwise the caller would glide to that old
            // target.
            iTutorialEndX = 0;
            iTutorialEndY = 0;
        }
    });
}

void formFloating::MoveSetupIconActionXY()
{
    guarded("MoveSetupIconAction", [&] {
        // The throw hands the case to the guard, which reports it, instead of going on with a null
        // icon.
        if (!formXY::exists() || !IconSender)
            throw std::runtime_error("no setup icon to move");
        QPointer<formXY> w = formXY::instanceUnopened();
        QPointer<formFloating> self(this);
        const double d = std::hypot(double(iTutorialEndX - iTutorialBeginX), double(iTutorialEndY - iTutorialBeginY));
        // A move by (600, 800) covers 1000 points, so it takes 500 steps of 1.2 and 1.6, and step
        // 500 arrives at (600, 800).
        const qint64 n = ShowMeSteps(d);
        const double sx = double(iTutorialEndX - iTutorialBeginX) / n;
        const double sy = double(iTutorialEndY - iTutorialBeginY) / n;
        QPointer<QWidget> pointer = w->ImageDemoMouseCursor();
        w->ImageDemoArrow()->setVisible(false);
        QRect picture = rootRect(w->Client(), w->PictureBoxXYMain());
        // The pointer is put in place before it is shown, so it does not appear for a moment where
        // the last demonstration left it.
        setRootGeometry(w->Client(), pointer,
                        QRect(int(IconPointMouseShift.x() + iTutorialBeginX + picture.left()),
                              int(IconPointMouseShift.y() + iTutorialBeginY + picture.top()), pointer->width(),
                              pointer->height()));
        pointer->setVisible(true);
        if (pointer != w->ControlFront)
            w->myBringToFront(pointer, pointer->parentWidget(), 0);
        // Step and sample are copied before the loop, since events handled during the pauses may
        // change both. What is stored at the end must belong to the icon that was moved.
        const QString step = cTutorialAction;
        const int sample = modOther::iXYDemoImage;
        for (qint64 i = 1; i <= n; ++i) {
            // The pause runs the event loop: the work window may close meanwhile, and
            // then the move ends without touching it.
            if (!w || !pointer || !IconSender)
                return;
            // Each offset is worked out from the start, not from the last position, so rounding
            // errors do not add up. Inside the loop this name hides the step's text, which is
            // needed again after it.
            const QPoint step = ShowMeStepOffset(i, sx, sy);
            const qint64 ox = step.x(), oy = step.y();
            // Read again for each step, because the picture may be moved or the window resized
            // during a pause; the glide then stays tied to the image.
            picture = rootRect(w->Client(), w->PictureBoxXYMain());
            setRootGeometry(w->Client(), pointer,
                            QRect(int(ox + iTutorialBeginX + IconPointMouseShift.x() + picture.left()),
                                  int(oy + iTutorialBeginY + IconPointMouseShift.y() + picture.top()), pointer->width(),
                                  pointer->height()));
            setRootGeometry(w->Client(), IconSender,
                            QRect(int(ox + iTutorialBeginX - IconPointHotSpot.x() + picture.left()),
                                  int(oy + iTutorialBeginY - IconPointHotSpot.y() + picture.top()),
                                  IconSender->width(), IconSender->height()));
            ShowMePause();
            // This must be tested right after the pause: the check at the head of the loop reads
            // IconSender, which is a member of the tutorial window.
            if (!self)
                return;
        }
        if (!w)
            return;
        if (pointer)
            pointer->setVisible(false);
        // Reached only when the glide ran to its end, so an interrupted one stores nothing. The
        // icons are updated afterwards, when the new position is already in place.
        StoreShowMePlacement(w, step, sample);
        w->DSTutorialUpdateIcons();
    });
}

// Stores the sample's placement in image pixels from PlacementOf, not from where the glide ended,
// so the rounding to the panel size has no effect on it.
void formFloating::StoreShowMePlacement(formXY* w, const QString& step, int sample)
{
    using namespace modXY;
    // Both colours go back to black for these three steps before the placement is looked up, so
    // this also happens when the lookup finds none.
    const bool colour = step == QLatin1String("Color") || step == QLatin1String("Data") || step == QLatin1String("Grid");
    if (colour && sample >= 1 && sample <= 5) {
        cForeColor = QColor(0, 0, 0);
        cBackColor = QColor(0, 0, 0);
    }
    float value = 0;
    const xysamples::Pos p = PlacementOf(step, sample, &value);
    // PlacementOf gives (0, 0) for a sample outside 1 to 5 too, so this return also keeps the
    // index below in range.
    if (p.x == 0 && p.y == 0)
        return;
    const xysamples::ShowMe& m = xysamples::kShowMe[sample - 1];
    auto put = [&](int& x, int& y) {
        x = p.x;
        y = p.y;
    };
    if (step == QLatin1String("Color")) {
        put(iXPosColor, iYPosColor);
        // For the Color step only sample 3 brings its own RGB and HSB values; on other samples
        // those settings stay as they are.
        if (sample == 3) {
            iRGB4A = m.rgb4, iRGB5A = m.rgb5, iRGB6A = m.rgb6;
            iHSB4A = m.hsb4, iHSB5A = m.hsb5, iHSB6A = m.hsb6;
        }
    } else if (step == QLatin1String("Data")) {
        iRGB4A = m.rgb4, iRGB5A = m.rgb5, iRGB6A = m.rgb6;
        put(iXPosColor, iYPosColor);
    } else if (step == QLatin1String("Grid")) {
        iFilterDataColor = m.filterData, iFilterGridColor = m.filterGrid, iFilterColorAvg = m.filterAvg;
        put(iXPosColorGrid, iYPosColorGrid);
    } else if (step == QLatin1String("Xmin")) {
        put(iXPosXmin, iYPosXmin);
        // The order counts: the value is set first and then copied to its Temp twin, so the two
        // agree. The other three axis ends follow the same pattern.
        sXValXmin = value, w->iDemoXminFlag = 1, sXValXminTemp = sXValXmin;
    } else if (step == QLatin1String("Xmax")) {
        put(iXPosXmax, iYPosXmax);
        sXValXmax = value, w->iDemoXmaxFlag = 1, sXValXmaxTemp = sXValXmax;
    } else if (step == QLatin1String("Ymin")) {
        put(iXPosYmin, iYPosYmin);
        sYValYmin = value, w->iDemoYminFlag = 1, sYValYminTemp = sYValYmin;
    } else if (step == QLatin1String("Ymax")) {
        put(iXPosYmax, iYPosYmax);
        sYValYmax = value, w->iDemoYmaxFlag = 1, sYValYmaxTemp = sYValYmax;
    } else if (step == QLatin1String("ULim")) {
        put(iXPosULim, iYPosULim);
    } else if (step == QLatin1String("LLim")) {
        put(iXPosLLim, iYPosLLim);
    } else if (step == QLatin1String("Flat")) {
        put(iXPosFlat, iYPosFlat);
    } else if (step == QLatin1String("Begin")) {
        put(iXPosBegin, iYPosBegin);
    } else if (step == QLatin1String("End")) {
        put(iXPosEnd, iYPosEnd);
    }
    const bool xAxis = step == QLatin1String("Xmin") || step == QLatin1String("Xmax");
    // The tilt of the X axis needs both ends, so it is computed when the second one is placed and
    // again when either is placed anew. A position of (0, 0) counts as not placed, and equal x
    // values are left out because the slope would divide by 0.
    const bool bothPlaced = (iXPosXmin != 0 || iYPosXmin != 0) && (iXPosXmax != 0 || iYPosXmax != 0);
    if (xAxis && bothPlaced && iXPosXmin != iXPosXmax) {
        // With ends at (252, 1295) and (1660, 1293) the slope is -2 / 1408, about -0.00142 radians
        // or -0.081 degrees. Image y grows downwards, so a negative angle means that the right end
        // lies higher.
        sThetaRadians = myCSng(std::atan(double(iYPosXmax - iYPosXmin) / double(iXPosXmax - iXPosXmin)));
        sThetaDegrees = myCSng(sThetaRadians * 57.2957795);
    }
}
