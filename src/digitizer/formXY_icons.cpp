// formXY: the setup icons on the view: layout and parking, placement, the prompt
// under the view, pick-up, drag and drop, the grey arrow, readiness, locking and
// the tutorial's guide arrow and window placement.
#include <QHeaderView>
#include <QMenuBar>
#include <QPainter>
#include <QScrollBar>
#include <cmath>

#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYCalibration.h"
#include "startup/TutorialPlacement.h"
#include "digitizer/XYSetupIcons.h"
#include "digitizer/formXY.h"
#include "resources/Pictures.h"
#include "startup/formFloating.h"

using modGlobalMethods::GuardOptions;
using xyicons::Icon;

namespace {

const QChar kCR(13);

// One icon as the window holds it: canvas, parking point, hot spot, row and the
// image-position pair (the pause bars: element `bar` of the arrays).
struct Rec {
    Canvas* canvas = nullptr;
    formXY::PointStructure* park = nullptr;
    formXY::PointStructure* hot = nullptr;
    int* row = nullptr;
    int* x = nullptr;
    int* y = nullptr;
};

// The one table that ties an icon to the window's fields, so code that loops over icons needs no
// switch of its own. The pointers lead to the live variables, and writing through them changes the
// window's state. A new icon needs a case here and, unless it is handled apart like the divider,
// an entry in kSingles. The bar number must lie in 0 to 9 and matters only for pause bars.
Rec rec(formXY* w, Icon i, int bar = 0)
{
    switch (i) {
    case Icon::Color: return {w->IconColor(), &w->ptIconColor, &w->ptHotSpotIconColor, &w->iIconColorRow, &modXY::iXPosColor, &modXY::iYPosColor};
    // Shares its position pair with the Color icon, so placing one of them places the other as
    // well.
    case Icon::Data: return {w->IconData(), &w->ptIconData, &w->ptHotSpotIconData, &w->iIconDataRow, &modXY::iXPosColor, &modXY::iYPosColor};
    case Icon::Grid: return {w->IconGrid(), &w->ptIconGrid, &w->ptHotSpotIconGrid, &w->iIconGridRow, &modXY::iXPosColorGrid, &modXY::iYPosColorGrid};
    case Icon::Xmin: return {w->IconXmin(), &w->ptIconXmin, &w->ptHotSpotIconXmin, &w->iIconXminRow, &modXY::iXPosXmin, &modXY::iYPosXmin};
    case Icon::Xmax: return {w->IconXmax(), &w->ptIconXmax, &w->ptHotSpotIconXmax, &w->iIconXmaxRow, &modXY::iXPosXmax, &modXY::iYPosXmax};
    case Icon::Ymin: return {w->IconYmin(), &w->ptIconYmin, &w->ptHotSpotIconYmin, &w->iIconYminRow, &modXY::iXPosYmin, &modXY::iYPosYmin};
    case Icon::Ymax: return {w->IconYmax(), &w->ptIconYmax, &w->ptHotSpotIconYmax, &w->iIconYmaxRow, &modXY::iXPosYmax, &modXY::iYPosYmax};
    case Icon::Origin: return {w->IconOrigin(), &w->ptIconOrigin, &w->ptHotSpotIconOrigin, &w->iIconOriginRow, &modXY::iXPosOrigin, &modXY::iYPosOrigin};
    case Icon::RTheta1: return {w->IconRTheta1(), &w->ptIconRTheta1, &w->ptHotSpotIconRTheta1, &w->iIconRTheta1Row, &modXY::iXPosRTheta1, &modXY::iYPosRTheta1};
    case Icon::RTheta2: return {w->IconRTheta2(), &w->ptIconRTheta2, &w->ptHotSpotIconRTheta2, &w->iIconRTheta2Row, &modXY::iXPosRTheta2, &modXY::iYPosRTheta2};
    case Icon::ULim: return {w->IconULim(), &w->ptIconULim, &w->ptHotSpotIconULim, &w->iIconULimRow, &modXY::iXPosULim, &modXY::iYPosULim};
    case Icon::LLim: return {w->IconLLim(), &w->ptIconLLim, &w->ptHotSpotIconLLim, &w->iIconLLimRow, &modXY::iXPosLLim, &modXY::iYPosLLim};
    case Icon::Flat: return {w->IconFlat(), &w->ptIconFlat, &w->ptHotSpotIconFlat, &w->iIconFlatRow, &modXY::iXPosFlat, &modXY::iYPosFlat};
    case Icon::FlatGrid: return {w->IconFlatGrid(), &w->ptIconFlatGrid, &w->ptHotSpotIconFlatGrid, &w->iIconFlatGridRow, &modXY::iXPosFlatGrid, &modXY::iYPosFlatGrid};
    case Icon::LLeft: return {w->IconLLeft(), &w->ptIconLLeft, &w->ptHotSpotIconLLeft, &w->iIconLLeftRow, &modXY::iXPosLLeft, &modXY::iYPosLLeft};
    case Icon::URight: return {w->IconURight(), &w->ptIconURight, &w->ptHotSpotIconURight, &w->iIconURightRow, &modXY::iXPosURight, &modXY::iYPosURight};
    case Icon::Begin: return {w->IconBegin(), &w->ptIconBegin, &w->ptHotSpotIconBegin, &w->iIconBeginRow, &modXY::iXPosBegin, &modXY::iYPosBegin};
    case Icon::End: return {w->IconEnd(), &w->ptIconEnd, &w->ptHotSpotIconEnd, &w->iIconEndRow, &modXY::iXPosEnd, &modXY::iYPosEnd};
    // The ten bars share one parking point and one hot spot but have their own positions. They
    // have no grid row, so the row pointer is null and must be tested before use.
    case Icon::PauseBar: return {w->IconPauseBar(bar), &w->ptIconPauseBar, &w->ptHotSpotIconPauseBar, nullptr, &modXY::iXPosPauseBar[bar], &modXY::iYPosPauseBar[bar]};
    case Icon::Divider: return {w->IconDivider(), &w->ptIconDivider, &w->ptHotSpotIconDivider, &w->iIconDividerRow, &modXY::iXPosDivider, &modXY::iYPosDivider};
    }
    return {};
}

// The divider and the pause bars are left out; code that needs them handles them beside the loop
// over this list.
constexpr Icon kSingles[] = {Icon::Color, Icon::Data, Icon::Grid, Icon::Xmin, Icon::Xmax, Icon::Ymin,
                             Icon::Ymax, Icon::Origin, Icon::RTheta1, Icon::RTheta2, Icon::ULim, Icon::LLim,
                             Icon::Flat, Icon::FlatGrid, Icon::LLeft, Icon::URight, Icon::Begin, Icon::End};

// Which icon a canvas is (by identity); bar receives a pause bar's digit.
bool identify(formXY* w, const QWidget* canvas, Icon* out, int* bar = nullptr)
{
    if (!canvas)
        return false;
    // Compares canvas pointers one by one. When nothing matches, out and bar are left untouched,
    // so callers must look at the result or set a default first.
    for (Icon i : kSingles)
        if (rec(w, i).canvas == canvas) {
            *out = i;
            return true;
        }
    if (w->IconDivider() == canvas) {
        *out = Icon::Divider;
        return true;
    }
    for (int k = 0; k <= 9; ++k)
        if (w->IconPauseBar(k) == canvas) {
            *out = Icon::PauseBar;
            if (bar)
                *bar = k;
            return true;
        }
    return false;
}

// Only the pair (0, 0) means "not placed"; (0, 25) is a valid position. This is why
// PBIcon_MouseUpMethod refuses a drop on the corner pixel.
bool placed(int x, int y) { return x != 0 || y != 0; }

// The layout takes an icon out of use through its parking point. Both coordinates must differ from
// ptInvisible for the icon to count as used.
bool inUse(const formXY* w, const formXY::PointStructure& park)
{
    return park.X != w->ptInvisible.X && park.Y != w->ptInvisible.Y;
}

QRect rr(formXY* w, QWidget* c) { return rootRect(w->Client(), c); }

// Moves a control to a client position and keeps its size. The 64-bit coordinates are narrowed to
// int here, after the callers' sums.
void moveTo(formXY* w, QWidget* c, long long left, long long top)
{
    setRootGeometry(w->Client(), c, QRect(int(left), int(top), c->width(), c->height()));
}

// Guard options for the icon handlers. Unlike editGuard in the erase code they also ask for the
// cancel flag to be set. The window is held by raw pointer and must outlive the call.
GuardOptions handler(formXY* w)
{
    GuardOptions o;
    o.exitFlag = &w->iLocalExit;
    o.setCancelFlag = true;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}

// The two lines of the caption may be joined by a carriage return or a line feed, so both forms
// are accepted.
bool pausedCaption(const QString& caption)
{
    const QString tail = QStringLiteral("(Resume Automatic Digitizing)");
    return caption == QStringLiteral("Continue") + kCR + tail || caption == QStringLiteral("Continue\n") + tail;
}

// A menu item by name, or none: the lock touches items the menubar may not carry yet.
QAction* menuItem(formXY* w, const QString& name)
{
    try {
        // MenuItem throws for an unknown name; the exception becomes a null pointer, which the
        // callers test.
        return w->MenuItem(name);
    } catch (const zerr::NilObjectException&) {
        return nullptr;
    }
}

} // namespace

// ---------------------------------------------------------------- layout

void formXY::PBSetIconLayout()
{
    // Collects the settings and sizes, lets xyicons::Layout work out rows and parking points, then
    // writes the result back to the window, rebuilds the setup grid and places the icons. The
    // decisions are all made in Layout; this method only carries them over.
    modGlobalMethods::guard(QStringLiteral("formXY: PBSetIconLayout"), [&] {
        // Before the window has been shown there is no settled geometry to lay out.
        if (iFormXYShown == 0)
            return;
        // The form and picture sizes are brought up to date before the panel size is copied into
        // the input below.
        TestFormSize();
        PBSetPictureSize();

        xyicons::LayoutInput in;
        in.mode = modSettingsXY::iXYScanModeValue;
        in.gridFilter = modSettingsXY::iXYGridFilter;
        in.pointMethod = modSettingsXY::iXYPointMethod;
        in.multiLine = modSettingsXY::iXYMultiLine;
        in.manualMethod = modSettingsXY::iXYManualMethod;
        in.pausedRun = pausedCaption(ButtonXYDigitize()->text());
        in.W = modGeneral::iPanelWidth;
        in.H = modGeneral::iPanelHeight;
        in.imageW = modGeneral::iImageWidth;
        in.imageH = modGeneral::iImageHeight;
        in.shiftX = iShiftPixelX;
        in.shiftY = iShiftPixelY;
        std::array<xyicons::Pt, xyicons::kIconCount> hot{};
        // The loop number is cast to Icon and also indexes the result arrays, so the enumeration
        // must run without gaps from 0 to kIconCount - 1.
        for (int k = 0; k < xyicons::kIconCount; ++k) {
            const Rec r = rec(this, Icon(k));
            hot[k] = {r.hot->X, r.hot->Y};
        }
        const xyicons::LayoutResult L = xyicons::Layout(in, hot);

        iIconTotalRows = L.totalRows;
        iIconTiltRow = L.tiltRow;
        for (int k = 0; k < xyicons::kIconCount; ++k) {
            const Rec r = rec(this, Icon(k));
            // Pause bars have no row and would dereference a null pointer here.
            if (r.row)
                *r.row = L.row[k];
            // Only icons marked as parked get a new parking point; the others keep the one they
            // had.
            if (L.parked[k])
                *r.park = {L.park[k].x, L.park[k].y};
        }
        if (L.hideColorAndSwatches) {
            IconColor()->setVisible(false);
            RectangleCell0()->setVisible(false);
            RectangleCell1()->setVisible(false);
        }
        if (L.hideLimits) {
            IconULim()->setVisible(false);
            IconLLim()->setVisible(false);
        }

        ListBox* grid = GridXYSetup();
        // Removing the rows also drops their texts. Callers therefore run DrawSetupGrid after this
        // method, as TimerMemoryXY_Action and DSTutorialUpdateIcons do.
        grid->setRowCount(0);
        for (int k = 0; k < iIconTotalRows; ++k)
            grid->addRow(QString());
        const QRect g = rr(this, grid);
        const int wLast = grid->columnWidth(grid->columnCount() - 1);
        const int header = grid->horizontalHeader()->isHidden() ? 0 : grid->horizontalHeader()->height();
        const int rowH = grid->verticalHeader()->defaultSectionSize();
        // The swatch fills the last column of the first row and leaves the grid lines free. With
        // the grid at 10, 200 wide, a last column of 60 and rows of 20, it starts at 151 and
        // measures 58 by 19.
        const QRect cell0(g.left() + g.width() - wLast + 1, g.top() + header, wLast - 2, rowH - 1);
        setRootGeometry(Client(), RectangleCell0(), cell0);
        // The second swatch is the same rectangle, one row lower.
        setRootGeometry(Client(), RectangleCell1(), cell0.translated(0, rowH));

        // Must follow the parking points set above, since unplaced icons are put on them.
        PBDrawIcons();
        ShowGridRowNames();
    }, handler(this));
}

// ---------------------------------------------------------------- placement and prompt

void formXY::PBDrawIcons()
{
    // First clears stored positions that the current image cannot hold, then puts each used icon
    // on its image position or, if unplaced, on its parking point. The readiness test and the
    // prompt come last, because they judge the icons as they now stand.
    modGlobalMethods::guard(QStringLiteral("formXY: PBDrawIcons"), [&] {
        if (iFormXYShown == 0)
            return;
        const int IW = modGeneral::iImageWidth, IH = modGeneral::iImageHeight;
        const int PW = modGeneral::iPanelWidth, PH = modGeneral::iPanelHeight;

        // Positions beyond the image (an axis setup saved for another image).
        bool cleared = false;
        auto test = [&](int& x, int& y) {
            if (x == 0 && y == 0) // not placed
                return;
            // Valid positions run from 0 to size - 1: in an image 800 wide, x = 799 is kept and x
            // = 800 is cleared. One bad coordinate clears both, since only the pair (0, 0) reads
            // as unplaced.
            if (x > IW - 1 || y > IH - 1 || x < 0 || y < 0) {
                x = 0;
                y = 0;
                cleared = true;
            }
        };
        test(modXY::iXPosColor, modXY::iYPosColor);
        test(modXY::iXPosColorGrid, modXY::iYPosColorGrid);
        for (Icon i : {Icon::Xmin, Icon::Xmax, Icon::Ymin, Icon::Ymax, Icon::Origin, Icon::RTheta1, Icon::RTheta2,
                       Icon::ULim, Icon::LLim, Icon::Flat, Icon::FlatGrid, Icon::LLeft, Icon::URight, Icon::Begin,
                       Icon::End}) {
            // A y of -1 on this icon is let through; the range test would otherwise clear the pair
            // and raise the message.
            if (i == Icon::ULim && modXY::iYPosULim == -1)
                continue;
            const Rec r = rec(this, i);
            test(*r.x, *r.y);
        }
        for (int k = 0; k <= 9; ++k)
            test(modXY::iXPosPauseBar[k], modXY::iYPosPauseBar[k]);
        test(modXY::iXPosDivider, modXY::iYPosDivider);
        // One message covers however many positions were cleared. It appears before the placement,
        // which then sends those icons to their parking points.
        if (cleared)
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("One or more Setup Icon positions are located beyond the limits of the current image.")
                    + kCR + kCR + QStringLiteral("These Setup Icon positions will be set to zero."),
                64, QStringLiteral("Icon Positions"));

        const QRect pic = rr(this, PictureBoxXYMain());
        // Parking points pass through the same conversion as image positions, so both follow the
        // zoom and the scroll shift.
        auto edgeX = [&](long long v, long long hot) {
            return xyicons::CanvasEdge(pic.left(), iShiftPixelX, v, IW, PW, hot);
        };
        auto edgeY = [&](long long v, long long hot) {
            return xyicons::CanvasEdge(pic.top(), iShiftPixelY, v, IH, PH, hot);
        };
        auto placeOne = [&](QWidget* c, const PointStructure& park, const PointStructure& hot, int x, int y) {
            const bool at = placed(x, y);
            moveTo(this, c, edgeX(at ? x : park.X, hot.X), edgeY(at ? y : park.Y, hot.Y));
        };
        for (Icon i : kSingles) {
            const Rec r = rec(this, i);
            // An unused icon is neither moved nor hidden here; its visibility stays as it was.
            if (!inUse(this, *r.park))
                continue;
            placeOne(r.canvas, *r.park, *r.hot, *r.x, *r.y);
            r.canvas->setVisible(true);
        }
        if (inUse(this, ptIconPauseBar)) {
            for (int k = 0; k <= 9; ++k)
                placeOne(IconPauseBar(k), ptIconPauseBar, ptHotSpotIconPauseBar, modXY::iXPosPauseBar[k],
                         modXY::iYPosPauseBar[k]);
            // A second loop, so all ten bars are in position before the first one is shown.
            for (int k = 0; k <= 9; ++k)
                IconPauseBar(k)->setVisible(true);
        }
        if (inUse(this, ptIconDivider)) {
            placeOne(IconDivider(), ptIconDivider, ptHotSpotIconDivider, modXY::iXPosDivider, modXY::iYPosDivider);
            IconDivider()->setVisible(true);
        }
        // A scheduled repaint: the picture is painted from what it already holds.
        PictureBoxXYMain()->update();

        // The readiness test stands last in the condition because it writes the message label
        // itself. While an icon is held it is not called, and the label keeps the text of the
        // drag.
        if (iDigitizeStarted == 0 && !bIconMouseDown && PBTestIconsReady())
            LabelXYMessageMain()->setText(QStringLiteral("Click the Digitize Button to Begin >>>"));
        // The test has just written the plain prompt; after digitizing has started, this longer
        // text replaces it.
        if (iDigitizeStarted == 1 && !bIconMouseDown && PBTestIconsReady())
            LabelXYMessageMain()->setText(QStringLiteral("Adjust any of the above Setup Icons and") + kCR
                                          + QStringLiteral("Click the Digitize Button to Begin >>>"));
    }, handler(this));
}

// ---------------------------------------------------------------- readiness

bool formXY::PBTestIconsReady()
{
    // Starts as false and is raised inside the guard, so a check that did not run to its end
    // cannot report the icons as ready.
    bool ready = false;
    const bool ran = modGlobalMethods::guard(QStringLiteral("formXY: PBTestIconsReady"), [&] {
        ready = true;
        // A limit icon standing exactly 100 pixels left of the picture is out of view and need not
        // be placed. With the picture at 220 that is a left edge of 120.
        const int offView = rr(this, PictureBoxXYMain()).left() - 100;
        for (Icon i : kSingles) {
            const Rec r = rec(this, i);
            // An icon holds things up only if it is showing and still at (0, 0); hidden icons do
            // not count.
            bool pending = !r.canvas->isHidden() && !placed(*r.x, *r.y);
            if (pending && (i == Icon::ULim || i == Icon::LLim))
                pending = rr(this, r.canvas).left() != offView;
            if (pending)
                ready = false;
        }
        // The divider is tested separately because it is not in kSingles. Pause bars are not
        // tested, so unplaced ones do not delay digitizing.
        if (!IconDivider()->isHidden() && !placed(modXY::iXPosDivider, modXY::iYPosDivider))
            ready = false;
        if (!ready) {
            LabelXYMessageMain()->setText(QStringLiteral("Drag Each of the above Setup Icons") + kCR
                                          + QStringLiteral("to their Corresponding Graphical Locations..."));
            if (bTutorialFlag)
                formFloating::instance()->ShowTutorialMessageXY(QString());
            return;
        }
        if (bTutorialFlag) {
            ImageDemoArrow()->setVisible(false);
            // The tutorial's next step depends on the points: with none it asks for digitizing,
            // with some it moves on to saving.
            if (modXY::iXYNum == 0)
                formFloating::instance()->ShowTutorialMessageXY(QStringLiteral("XYDigitize"));
            if (modXY::iXYNum > 0)
                formFloating::instance()->ShowTutorialMessageXY(QStringLiteral("XYSave"));
        }
        LabelXYMessageMain()->setText(QStringLiteral("Click the Digitize Button to Begin >>>"));
    }, handler(this));
    return ran && ready;
}

// ---------------------------------------------------------------- pick-up and drag

void formXY::PBAssignMainLabel()
{
    // Emptied first, so a canvas that is not a setup icon cannot keep the label of the one held
    // before.
    cMainLabel = QString();
    Icon i;
    if (identify(this, pbSender, &i))
        cMainLabel = xyicons::MainLabel(i, modSettingsXY::iXYColorType, modSettingsXY::iXYGridFilter,
                                        modSettingsXY::iXYScanModeValue);
}

void formXY::PBAssignHotSpot()
{
    Icon i;
    // The copied offset leads from the canvas corner to the pixel the icon marks; the later
    // position sums use it until the drop resets it.
    if (identify(this, pbSender, &i))
        ptHotSpot = *rec(this, i).hot;
}

void formXY::PBAssignGridRow()
{
    Icon i;
    // Rows count from 1, and 0 means that no row follows the drag. The pause bars must be excluded
    // before the dereference because their row pointer is null.
    iGridRow = 0;
    if (identify(this, pbSender, &i) && i != Icon::PauseBar)
        iGridRow = *rec(this, i).row;
}

// Lays IconTemp with the held icon's picture exactly over the held icon, so the icon is seen above
// everything else while it is dragged. It runs on every move, which is why each step avoids
// needless work.
void formXY::DrawIconFront()
{
    Canvas* temp = IconTemp();
    Canvas* held = pbSender;
    if (!held)
        return;
    // The picture is exchanged only when another icon has been picked up, not on every move.
    if (!temp->showsPicture(held->backdrop()))
        temp->setBackdrop(held->backdrop());
    setRootGeometry(Client(), temp, rr(this, held));
    temp->setVisible(!held->isHidden());
    // Restacking repaints: only when something else has come on top.
    QWidget* parent = temp->parentWidget();
    // Qt keeps siblings in stacking order, so the last child is the topmost. Raising acts among
    // siblings only, hence the test for a common parent.
    if (parent && parent->children().last() != temp && held->parentWidget() == parent)
        temp->raise();
}

namespace {

// The image pixel under the held icon's hot spot; the crosshair's own pixel while the hot
// spot still stands on it (a fitted view shows more than one image pixel per point).
void hotSpotPixel(formXY* w)
{
    const QRect icon = rr(w, w->pbSender);
    const QRect pic = rr(w, w->PictureBoxXYMain());
    // The current pixel goes in so that it can survive. With 1600 image pixels on 800 view points,
    // pixels 300 and 301 share point 150, and working back from the view alone could turn 301 into
    // 300.
    modGeneral::imVX = int(xyicons::HeldPixel(modGeneral::imVX, icon.left(), w->ptHotSpot.X, pic.left(),
                                              w->iShiftPixelX, modGeneral::iImageWidth, modGeneral::iPanelWidth));
    modGeneral::imVY = int(xyicons::HeldPixel(modGeneral::imVY, icon.top(), w->ptHotSpot.Y, pic.top(),
                                              w->iShiftPixelY, modGeneral::iImageHeight, modGeneral::iPanelHeight));
}

// The held icon's hot spot put on the crosshair.
void onCrosshair(formXY* w)
{
    const QRect pic = rr(w, w->PictureBoxXYMain());
    // The reverse of the reading above: with the picture at 200, the crosshair at 150 and a hot
    // spot offset of 16, the canvas edge goes to 334.
    moveTo(w, w->pbSender, pic.left() + modGeneral::iCrosshairX - w->ptHotSpot.X,
           pic.top() + modGeneral::iCrosshairY - w->ptHotSpot.Y);
}

} // namespace

void formXY::PBIcon_MouseDownMethod(int x, int y, Canvas* icon)
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBIcon_MouseDown"), [&] {
        // A locked icon is never picked up, whatever the toolkit delivers.
        if (!icon || !icon->isEnabled())
            return;
        ButtonXYAdd()->setVisible(false);
        // Must be set before the three assign calls, which look up label, hot spot and row through
        // it.
        pbSender = icon;
        PBAssignMainLabel();
        PBAssignHotSpot();
        PBAssignGridRow();
        // Ends any automatic scrolling still running from an earlier drag, so the new one starts
        // with the view at rest.
        TimerScrollXY()->setEnabled(false);
        iScrollDirection = 0;
        iDragFlag = 0;
        icon->setFocus();
        GridXYData()->setVisible(false);
        DrawIconFront();
        // The press position inside the icon; every later move is measured against it.
        ptStartPoint = {x, y};
        bIconMouseDown = true;
        LabelXYMessageMain()->setText(cMainLabel);
        // A placed icon is picked up on its own pixel, not on the one its view point gives.
        Icon which;
        int bar = 0;
        if (identify(this, icon, &which, &bar)) {
            const Rec r = rec(this, which, bar);
            // An unplaced icon skips this and takes its pixel from its place on the view.
            if (placed(*r.x, *r.y)) {
                modGeneral::imVX = *r.x;
                modGeneral::imVY = *r.y;
            }
        }
        hotSpotPixel(this);
        // Kept so that a refused drop can put the crosshair back where the pick-up found it.
        imVXTemp = modGeneral::imVX;
        imVYTemp = modGeneral::imVY;
        IMMoveWithCrosshair();
        if (modOther::iXYDemoImage >= 1)
            PBShowDemoArrow();
    }, handler(this));
}

void formXY::PBIcon_MouseMoveMethod(int x, int y)
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBIcon_MouseMove"), [&] {
        // Plain pointer movement over an icon that was not pressed ends here.
        if (!bIconMouseDown || !pbSender)
            return;
        Canvas* icon = pbSender;
        // With the drag flag set, the pointer does not move the icon and the pixel already in imVX
        // and imVY is kept; only the copy, the crosshair and the grid row follow.
        if (iDragFlag == 0) {
            ptEndPoint = {x, y};
            // The coordinates are relative to the icon, which moves along, so the difference is
            // just the step still missing. Pressed at (10, 10) with the pointer now at (14, 9),
            // the icon moves by (4, -1) and the pointer is over (10, 10) again.
            icon->move(icon->pos() + QPoint(int(x - ptStartPoint.X), int(y - ptStartPoint.Y)));
            QScrollBar* h = ScrollBarHorizontal();
            QScrollBar* v = ScrollBarVertical();
            xyicons::ScrollState s;
            s.hVisible = !h->isHidden();
            s.vVisible = !v->isHidden();
            s.hValue = h->value();
            s.hMax = h->maximum();
            s.vValue = v->value();
            s.vMax = v->maximum();
            // A hidden bar takes no room, so its size counts as 0 when the edge of the visible
            // area is worked out.
            s.barW = s.vVisible ? v->width() : 0;
            s.barH = s.hVisible ? h->height() : 0;
            s.panelW = PanelXYMain()->width();
            s.panelH = PanelXYMain()->height();
            const QRect at = rr(this, icon);
            const QRect panel = rr(this, PanelXYMain());
            // The hot spot, not the icon's corner, decides about scrolling, measured from the
            // panel's own corner.
            const xyicons::ScrollDecision d = xyicons::AutoScroll(at.left() + ptHotSpot.X - panel.left(),
                                                                  at.top() + ptHotSpot.Y - panel.top(), s,
                                                                  iScrollDirection);
            iScrollDirection = d.direction;
            // A negative value leaves the timer as it is; 1 starts it and 0 stops it.
            if (d.timer >= 0)
                TimerScrollXY()->setEnabled(d.timer == 1);
            // Read after the move, because it works from the icon's new position.
            hotSpotPixel(this);
        }
        DrawIconFront();
        if (!bSkipMove)
            IMMoveWithCrosshair();
        if (iGridRow > 0) {
            ListBox* grid = GridXYSetup();
            if (grid->listIndex() != iGridRow - 1)
                grid->setListIndex(iGridRow - 1);
            // Outside the image both cells are blanked, so the grid never shows a pixel that
            // cannot be stored.
            const bool inside = modGeneral::imVX >= 0 && modGeneral::imVX <= modGeneral::iImageWidth - 1
                                && modGeneral::imVY >= 0 && modGeneral::imVY <= modGeneral::iImageHeight - 1;
            grid->setCell(iGridRow - 1, 1, inside ? myCStr(modGeneral::imVX) : QString());
            // Image rows count from the top, while the grid shows y from the bottom: in an image
            // 600 high, row 0 is shown as 599.
            grid->setCell(iGridRow - 1, 2,
                          inside ? myCStr(modGeneral::iImageHeight - 1 - modGeneral::imVY) : QString());
        }
    }, handler(this));
}

// ---------------------------------------------------------------- drop

void formXY::PBIcon_MouseUpMethod()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBIcon_MouseUp"), [&] {
        // A second release after the Esc drop of the Flat Spot icon holds nothing.
        if (!pbSender)
            return;
        Canvas* icon = pbSender;
        // Every ending of the drop goes through this. Once pbSender is null, later moves and a
        // second release find nothing to act on.
        auto release = [this] {
            pbSender = nullptr;
            ptHotSpot = {0, 0};
            cMainLabel = QString();
        };
        // 1
        bIconMouseDown = false;
        // Scrolling stops before the final pixel is read, so the view cannot slide away under the
        // icon.
        TimerScrollXY()->setEnabled(false);
        iScrollDirection = 0;
        PanelXYMain()->setFocus();
        // 2-4: the pixel the crosshair is on, as the mouse or the keys last set it; taken
        // back from the icon's rounded view position it could be a neighbour.
        if (iDragFlag == 0)
            hotSpotPixel(this); // the view may have scrolled under the icon since the last move
        // The real icon comes to the front before its copy is hidden, so the picture does not
        // vanish in between.
        myBringToFront(icon, icon->parentWidget(), 1);
        IconTemp()->setVisible(false);
        IMMoveWithCrosshair();
        // Comes after the crosshair move because it reads the crosshair's view position; the icon
        // then sits exactly on the pixel that is stored.
        onCrosshair(this);
        // 5: outside the image, or on the pixel (0, 0), which would read as "not placed".
        const int vx = modGeneral::imVX, vy = modGeneral::imVY;
        if (vx < 0 || vx > modGeneral::iImageWidth - 1 || vy < 0 || vy > modGeneral::iImageHeight - 1
            || (vx == 0 && vy == 0)) {
            // Nothing has been stored yet, so PBDrawIcons returns the icon to its former position
            // or its parking point. Releasing first keeps the redraw from treating the icon as
            // still held.
            release();
            iDragFlag = 0;
            modGeneral::imVX = imVXTemp;
            modGeneral::imVY = imVYTemp;
            PBDrawIcons();
            IMMoveWithCrosshair();
            DrawSetupGrid();
            iMouseButton = 0;
            return;
        }
        // 6
        ListBox* grid = GridXYSetup();
        if (iGridRow > 0) {
            grid->setCell(iGridRow - 1, 1, myCStr(vx));
            grid->setCell(iGridRow - 1, 2, myCStr(modGeneral::iImageHeight - 1 - vy));
        }
        // 7: colour icons
        Icon which = Icon::Color;
        int bar = 0;
        identify(this, icon, &which, &bar);
        if (which == Icon::Color || which == Icon::Data || which == Icon::Grid) {
            // The Data icon writes to the same pair as the Color icon; only the Grid icon has its
            // own.
            int* px = which == Icon::Grid ? &modXY::iXPosColorGrid : &modXY::iXPosColor;
            int* py = which == Icon::Grid ? &modXY::iYPosColorGrid : &modXY::iYPosColor;
            *px = vx;
            *py = vy;
            if (which != Icon::Grid && (modSettingsXY::iXYScanModeType == 4 || modSettingsXY::iXYScanModeType == 5)
                && (modSettingsXY::iXYManualMethod == 1 || modSettingsXY::iXYManualMethod == 2))
                MenuUpdateEnabled(QStringLiteral("mnuXYSetDataLineColor.Enabled = False"));
            // The middle of the magnified section in bitmap coordinates: a left edge of 100 and a
            // half width of 40 give 140. A left edge below zero can still have its middle inside.
            const int cx = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf;
            const int cy = modGeneral::imScaleTop + modGeneral::iIMHeightHalf;
            // Without a pixel under the middle there is no colour to read. The position just
            // stored is set back to (0, 0), so the icon counts as unplaced again.
            if (cx < 0 || cx >= bmpGetPixel.width() || cy < 0 || cy >= bmpGetPixel.height()) {
                modGeneral::iZoomBoxFlag = 1;
                IMZoomBoxWarning();
                *px = 0;
                *py = 0;
                grid->setCell(iGridRow - 1, 1, QString());
                grid->setCell(iGridRow - 1, 2, QString());
                // The two swatches belong to the first and second grid rows, so the row number
                // tells which one has lost its colour.
                if (iGridRow == 1)
                    RectangleCell0()->setVisible(false);
                if (iGridRow == 2)
                    RectangleCell1()->setVisible(false);
                // Released like every other ending, so the keys no longer move it.
                release();
                iDragFlag = 0;
                PBDrawMain();
                iMouseButton = 0;
                return;
            }
            IMGetPixelReference();
            // The Color icon needs only the reference reading above. The other two also read a
            // filter value, which IMGetPixel leaves in sGPA.
            if (which == Icon::Data || which == Icon::Grid) {
                IMGetPixel();
                (which == Icon::Data ? modXY::iFilterDataColor : modXY::iFilterGridColor) =
                    int(myCInt(modXY::sGPA));
                // Both pairs placed by the (0, 0) rule, a row or column 0 included.
                if (placed(modXY::iXPosColor, modXY::iYPosColor)
                    && placed(modXY::iXPosColorGrid, modXY::iYPosColorGrid)) {
                    // The midpoint between the data and the grid value: 40 and 200 give 120. It is
                    // worked out only once both icons are placed, whichever came first.
                    modXY::iFilterColorAvg =
                        int(myCInt((modXY::iFilterDataColor + modXY::iFilterGridColor) * 0.5));
                    // An empty result means there is nothing to tell the user, and no box opens.
                    if (const auto m = xyicons::IntensityCheck(modXY::iFilterDataColor, modXY::iFilterGridColor,
                                                               modGeneral::iNumberFormat))
                        modGeneral::iMessageButton =
                            modGlobalMethods::MsgBox(m->text, m->code, QStringLiteral("Grid Line Filter"));
                }
            }
            DrawSetupGridColor();
        } else {
            // 8: the other icons
            const Rec r = rec(this, which, bar);
            *r.x = vx;
            *r.y = vy;
            // The position is stored before the value dialogs open, so they already find the icon
            // placed.
            switch (which) {
            case Icon::Xmin:
            case Icon::Xmax:
            case Icon::Ymin:
            case Icon::Ymax:
                DSInputScale();
                break;
            case Icon::Origin:
                // The origin has fixed values, so its cell shows them at once; the dialog that
                // follows serves the polar scale.
                modXY::sXValOrigin = 0;
                modXY::sYValOrigin = 0;
                if (iIconOriginRow > 0)
                    grid->setCell(iIconOriginRow - 1, 3, QStringLiteral("(0, 0)"));
                DSInputScalePolar();
                break;
            case Icon::RTheta1:
            case Icon::RTheta2:
                DSInputScalePolar();
                break;
            default:
                break;
            }
            // 9: tilt, after the value dialog had its say.
            if ((which == Icon::Xmin || which == Icon::Xmax) && modXY::iXPosXmin != modXY::iXPosXmax
                && placed(modXY::iXPosXmin, modXY::iYPosXmin) && placed(modXY::iXPosXmax, modXY::iYPosXmax)) {
                // The angle of the line through the two x axis icons. From (100, 500) to (600,
                // 505) it is atan(5 / 500), about 0.01 radians or 0.57 degrees. The condition
                // above rules out equal columns, so the division has no zero divisor. Rows grow
                // downwards, so a positive tilt means the axis falls to the right.
                modXY::sThetaRadians = myCSng(std::atan(double(modXY::iYPosXmax - modXY::iYPosXmin)
                                                        / double(modXY::iXPosXmax - modXY::iXPosXmin)));
                modXY::sThetaDegrees = myCSng(modXY::sThetaRadians * 57.2957795);
                if (iIconTiltRow > 0) {
                    grid->setCell(iIconTiltRow - 1, 1, QStringLiteral("n/a"));
                    grid->setCell(iIconTiltRow - 1, 2, QStringLiteral("n/a"));
                    grid->setCell(iIconTiltRow - 1, 3, xycal::TiltText(modXY::sThetaDegrees, modGeneral::iNumberFormat));
                }
            }
        }
        // 10
        if (modOther::iXYDemoImage > 0) {
            // Must run before release(), because the arrow's target is looked up through pbSender.
            PBShowDemoArrow();
            DSDemoCheck3();
        }
        // 11
        release();
        iDragFlag = 0;
        // Drawn after the release, so the icon is shown as placed and no longer as held.
        PBDrawMain();
        DrawSetupGrid();
        grid->setListIndex(-1);
        // The data grid was hidden at pick-up and returns only if there are points to show.
        if (modXY::iXYNum >= 1) {
            GridXYData()->setListIndex(-1);
            GridXYData()->setVisible(true);
        }
        // 12
        PBTestIconsReady();
        iMouseButton = 0;
        if (bTutorialFlag && formTutorial) {
            formTutorial->show();
            formTutorial->raise();
            // When the icons are ready, the test has already chosen the tutorial message; the
            // empty key is sent only while something is still missing.
            if (!PBTestIconsReady())
                formFloating::instance()->ShowTutorialMessageXY(QString());
        }
    }, handler(this));
}

// ---------------------------------------------------------------- the grey arrow

void formXY::PBIcon_Paint(Canvas* icon)
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBIcon_Paint"), [&] {
        Icon i;
        // Without a painter there is nothing to draw on. Pause bars carry no arrow.
        if (!pIconGraphics || !identify(this, icon, &i) || i == Icon::PauseBar)
            return;
        const Rec r = rec(this, i);
        // The arrow marks an icon still waiting to be moved, so a placed icon and the one in the
        // hand are drawn without it.
        if (placed(*r.x, *r.y) || icon == pbSender)
            return;
        const xyicons::IconInfo& f = xyicons::info(i);
        // Counted from the right edge: a canvas 40 wide with an arrowDx of 12 puts the arrow at
        // 28. The vertical offset counts from the top or the bottom, as the icon's entry says.
        const int x = icon->width() - f.arrowDx;
        const int y = f.arrowFromTop ? f.arrowDy : icon->height() - f.arrowDy;
        pIconGraphics->drawPixmap(x, y, Pictures::xySetupIconArrow());
    }, handler(this));
}

// ---------------------------------------------------------------- locking

namespace {
QPixmap iconPicture(Icon i, bool locked)
{
    // The locked picture has the plain name with a 2 added. A name missing from the table throws,
    // so each icon that gets locked needs both pictures.
    const QByteArray name = QByteArray(xyicons::info(i).picture) + (locked ? "2" : "");
    for (const Pictures::PictureEntry& e : Pictures::allPictures())
        if (name == e.name)
            return e.getter();
    throw zerr::NilObjectException("no picture " + name.toStdString());
}
} // namespace

void formXY::DSIconDisable()
{
    MenuUpdateEnabled(QStringLiteral("mnuXYSlideAllAxisSetupIcons.Enabled = False"));
    for (Icon i : kSingles) {
        Canvas* c = rec(this, i).canvas;
        c->setEnabled(false);
        // In scan mode type 2 the two limit icons are locked like the rest but keep the picture
        // they have.
        if ((i == Icon::ULim || i == Icon::LLim) && modSettingsXY::iXYScanModeType == 2)
            continue;
        c->setBackdrop(iconPicture(i, true));
    }
    // The relocate item is offered only while the icons are locked; DSIconEnable hides it again.
    if (QAction* a = menuItem(this, QStringLiteral("mnuXYRelocateSetupIcons")))
        a->setVisible(true);
}

void formXY::DSIconEnable()
{
    MenuUpdateEnabled(QStringLiteral("mnuXYSlideAllAxisSetupIcons.Enabled = True"));
    for (Icon i : kSingles) {
        Canvas* c = rec(this, i).canvas;
        c->setEnabled(true);
        c->setBackdrop(iconPicture(i, false));
    }
    // Pause bars and divider are only enabled; their pictures are not exchanged, since the locked
    // look is given to the single icons alone.
    for (int k = 0; k <= 9; ++k)
        IconPauseBar(k)->setEnabled(true);
    IconDivider()->setEnabled(true);
    if (QAction* a = menuItem(this, QStringLiteral("mnuXYRelocateSetupIcons")))
        a->setVisible(false);
}

// ---------------------------------------------------------------- tutorial

void formXY::PBShowDemoArrow()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBShowDemoArrow"), [&] {
        Icon i;
        xyicons::Pt t;
        if (identify(this, pbSender, &i))
            t = xyicons::DemoTarget(i, modOther::iXYDemoImage);
        Canvas* arrow = ImageDemoArrow();
        // A target with either coordinate at 0 counts as none: the arrow is hidden and its timer
        // stopped.
        if (t.x != 0 && t.y != 0) {
            const QRect pic = rr(this, PictureBoxXYMain());
            const long long vx = xyicons::ImageToView(t.x, modGeneral::iImageWidth, modGeneral::iPanelWidth);
            const long long vy = xyicons::ImageToView(t.y, modGeneral::iImageHeight, modGeneral::iPanelHeight);
            // The target is an image pixel, scaled to the view and moved by the scroll shift. The
            // arrow's top edge goes 43 pixels above it.
            moveTo(this, arrow, pic.left() + vx + iShiftPixelX, pic.top() + vy - 43 + iShiftPixelY);
            // The timer makes the arrow blink; it also hides the arrow once no icon is held.
            TimerDemoXY()->setEnabled(true);
        } else {
            arrow->setVisible(false);
            TimerDemoXY()->setEnabled(false);
        }
    }, handler(this));
}

void formXY::DSSetFormTutorialLocation()
{
    // The user may have closed the tutorial window: nothing to place then.
    tutorial::PlaceTutorialWindow(formTutorial, {Left(), Top(), Width(), Height()});
}

void formXY::DSTutorialUpdateIcons()
{
    SetZoomProperties();
    // Comes after the zoom has been set and before DrawSetupGrid, because the layout leaves the
    // grid rows empty. The readiness test near the end then judges the icons in their new places.
    PBSetIconLayout();
    PBShowCrosshair();
    PBSetScrollValues();
    PBDrawMain();
    DrawSetupGrid();
    PBTestIconsReady();
    XYMenuCheck();
}
