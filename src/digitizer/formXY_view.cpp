// formXY: view type and scale, the view picture and pens, the main-picture redraw,
// scrolling, the magnification box and the crosshair.
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <cmath>
#include <new>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "image/ImagePixels.h"
#include "image/ImageView.h"
#include "digitizer/formXY.h"

using modGlobalMethods::GuardOptions;
using imageview::R;

namespace {

// Positions in the window's coordinates, whatever the control's parent.
QRect rootRect(const formXY* f, QWidget* w)
{
    // A control at (5, 7) in a panel that lies at (100, 40) in the root comes out at (105, 47).
    // mapTo needs the root to be an ancestor of the parent; when the root is itself the parent,
    // the position is already the wanted one.
    QWidget* root = f->ViewRoot();
    QWidget* parent = w->parentWidget();
    const QPoint p = parent && parent != root ? parent->mapTo(root, w->pos()) : w->pos();
    return QRect(p, w->size());
}

// The reverse of rootRect: takes window coordinates and turns them into the parent's own before
// moving, so (105, 47) goes back to (5, 7) in that panel. Positions worked out from rootRect must
// be applied through this and not through move.
void setRootPos(const formXY* f, QWidget* w, int left, int top)
{
    QWidget* root = f->ViewRoot();
    QWidget* parent = w->parentWidget();
    const QPoint local = parent && parent != root ? parent->mapFrom(root, QPoint(left, top)) : QPoint(left, top);
    w->move(local);
}

// "Visible" as the control's own property, whether or not its panel shows.
bool shown(QWidget* w) { return !w->isHidden(); }

// Paints the main picture from the view picture and the box from its picture,
// whatever canvas class the window gives them.
class ViewPainter : public QObject {
public:
    // The object name is how ensurePainters recognises an installed painter. The window is the
    // parent, so the filter is deleted along with it.
    explicit ViewPainter(formXY* w) : QObject(w), w_(w) { setObjectName(QStringLiteral("xyViewPainter")); }

protected:
    // Returning true for a paint event keeps the widget's own painting from running, so the two
    // canvases show just what is painted here. Other events pass through untouched.
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::Paint)
            return false;
        auto* widget = static_cast<QWidget*>(o);
        QPainter p(widget);
        // ensurePainters installs the filter on two widgets only, so a widget that is not the main
        // picture must be the magnification box.
        if (widget == w_->PictureBoxXYMain())
            w_->PictureBoxXYMain_PaintMethod(p, static_cast<QPaintEvent*>(e)->rect());
        else
            w_->ImagemanXYMain_PaintMethod(p);
        return true;
    }

private:
    formXY* w_;
};

// Several drawing paths call this without knowing whether another came first. The search among the
// window's direct children makes the installation happen once.
void ensurePainters(formXY* w)
{
    if (w->findChild<QObject*>(QStringLiteral("xyViewPainter"), Qt::FindDirectChildrenOnly))
        return;
    auto* painter = new ViewPainter(w);
    w->PictureBoxXYMain()->installEventFilter(painter);
    w->ImagemanXYMain()->installEventFilter(painter);
}

// Guard options for this part of the window. The cancel flag is the one that varies:
// PBCreateMainBitmap and the two IMMove methods pass false, the other guarded methods here pass
// true.
GuardOptions handler(formXY* w, int* exitFlag, bool setCancelFlag)
{
    GuardOptions o;
    o.exitFlag = exitFlag;
    o.setCancelFlag = setCancelFlag;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}

} // namespace

// Paints only the region the event asks for. Until PBCreateMainBitmap has made the view picture
// there is nothing to paint.
void formXY::PictureBoxXYMain_PaintMethod(QPainter& g, const QRect& region)
{
    if (!gphPersist.isNull())
        gphPersist.paint(g, region);
}

void formXY::ImagemanXYMain_PaintMethod(QPainter& g)
{
    // The white ground covers the whole box first, since the picture drawn over it may not exist
    // yet or may still have an earlier box size.
    g.fillRect(QRect(QPoint(0, 0), ImagemanXYMain()->size()), Qt::white);
    if (!bmpImagemanXYMain.isNull())
        g.drawImage(0, 0, bmpImagemanXYMain);
}

// ---- view type and picture size --------------------------------------------------

void formXY::SetZoomProperties()
{
    // View type -1 stretches the picture over the panel and has no use for scroll bars. Types
    // above 1 show both bars for now; TestScrollBarsRequired later hides those the picture does
    // not need.
    const int v = modSettingsXY::iXYViewType;
    QWidget* pic = PictureBoxXYMain();
    if (v == -1) {
        ScrollBarHorizontal()->hide();
        ScrollBarVertical()->hide();
        RectangleScroll()->hide();
        const QRect panel = rootRect(this, PanelXYMain());
        setRootPos(this, pic, panel.left(), panel.top());
        pic->resize(panel.size());
        AnchorMainPicture(true);
        return;
    }
    const bool bars = v > 1;
    ScrollBarHorizontal()->setVisible(bars);
    ScrollBarVertical()->setVisible(bars);
    RectangleScroll()->setVisible(bars);
    AnchorMainPicture(false);
    // Both bars go back to the start, so a position from the previous zoom is not carried into
    // this one.
    ScrollBarHorizontal()->setValue(0);
    ScrollBarVertical()->setValue(0);
}

// Asks PictureSize for the geometry that fits the panel, the image, the view type and the scroll
// positions, and applies it only when it reports a change. An image without width or height leaves
// the picture's size alone.
void formXY::PBSetPictureSize()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBSetPictureSize"), [&] {
        QWidget* pic = PictureBoxXYMain();
        const QRect p = rootRect(this, PanelXYMain());
        const int IW = modGeneral::iImageWidth, IH = modGeneral::iImageHeight;
        if (IW > 0 && IH > 0) {
            const imageview::PictureGeometry g =
                imageview::PictureSize({p.left(), p.top(), p.width(), p.height()}, IW, IH, modSettingsXY::iXYViewType,
                                    ScrollBarHorizontal()->value(), ScrollBarVertical()->value());
            iXYViewPriority = g.priority;
            if (g.changed) {
                pic->resize(g.width, g.height);
                ScrollBarHorizontal()->setMaximum(g.maxH);
                ScrollBarVertical()->setMaximum(g.maxV);
                setRootPos(this, pic, g.left, g.top);
            }
        }
        // Despite their names, these hold the size of the view picture and not of PanelXYMain.
        // toView scales by them, so they are refreshed even when nothing was resized.
        modGeneral::iPanelWidth = pic->width();
        modGeneral::iPanelHeight = pic->height();
    }, handler(this, &iLocalExit, true));
}

// Brings the view picture into step with its widget and then derives the numbers that the
// crosshair, the magnification box and the automatic scrolling work from. The order matters: sizes
// first, then the shifts and steps computed from them.
void formXY::IMScaleFull()
{
    modGlobalMethods::guard(QStringLiteral("formXY: IMScaleFull"), [&] {
        if (!bImageLoaded)
            return;
        QWidget* pic = PictureBoxXYMain();
        // The reference size is the one left by the previous run. A difference means the widget
        // was resized in between, so the geometry and the view picture are both made anew.
        if (pic->width() != iPBWidthRef || pic->height() != iPBHeightRef) {
            PBSetPictureSize();
            PBCreateMainBitmapTest();
        }
        // Read again after the step above, because PBSetPictureSize may itself have resized the
        // widget.
        iPBWidthRef = pic->width();
        iPBHeightRef = pic->height();
        // Catches a view picture that is missing or still has another size, before the image is
        // handed to it.
        if (gphPersist.size() != pic->size())
            PBCreateMainBitmap();
        // Scaling happens when a region is painted: nothing the size of the
        // picture is made here.
        gphPersist.drawImage(&bmpGetPixel);
        ensurePainters(this);
        pic->update();
        modGeneral::iPanelWidth = pic->width();
        modGeneral::iPanelHeight = pic->height();
        modGeneral::iIMWidth = ImagemanXYMain()->width() - 2;
        modGeneral::iIMHeight = ImagemanXYMain()->height() - 2;
        // Half the box is what fillBox subtracts to centre a point. A box 122 wide gives 120 and a
        // half of 60, so a point at x = 300 has the box begin at image column 240.
        modGeneral::iIMWidthHalf = int(myCInt(modGeneral::iIMWidth * 0.5));
        modGeneral::iIMHeightHalf = int(myCInt(modGeneral::iIMHeight * 0.5));
        // Uses the panel size stored just above, and its result goes into each conversion made by
        // toView.
        const imageview::Shifts s = imageview::HalfPixelShifts(modGeneral::iImageWidth, modGeneral::iImageHeight,
                                                         modGeneral::iPanelWidth, modGeneral::iPanelHeight);
        iShiftPixelX = s.x;
        iShiftPixelY = s.y;
        QScrollBar* h = ScrollBarHorizontal();
        QScrollBar* v = ScrollBarVertical();
        // The steps depend on the range of the bars, so they are taken after PBSetPictureSize may
        // have changed the maxima.
        iScrollStepHorizontal = imageview::AutoScrollStep(h->minimum(), h->maximum(), h->singleStep());
        iScrollStepVertical = imageview::AutoScrollStep(v->minimum(), v->maximum(), v->singleStep());
        // The refresh waits for the event loop: the points and icons a redraw adds next
        // come in the same paint, and the picture is not painted twice.
        if (shown(PanelXYMain()))
            pic->setVisible(true);
    }, handler(this, &iLocalExit, true));
}

// ---- view picture and pens ----------------------------------------------------------

void formXY::PBCreateMainBitmapTest()
{
    // Tries out the memory a larger picture may need before making it. A size that fits within the
    // last one tried skips the trial: after 800 by 600, a 700 by 500 picture goes straight on,
    // while 900 by 400 is tried again.
    QWidget* pic = PictureBoxXYMain();
    const int W = pic->width(), H = pic->height();
    if (W <= iTestMemoryWidth && H <= iTestMemoryHeight) {
        PBCreateMainBitmap();
        return;
    }
    QWidget* test = PictureBoxTest();
    setRootPos(this, test, Width() - 10, Height() - 10);
    test->setVisible(true);
    test->resize(R(W * 2.5), R(H * 2.5));
    {
        // The view is drawn a viewport at a time, so the trial covers what one
        // viewport can need rather than the whole (possibly zoomed) picture.
        const QSize panel = PanelXYMain()->size();
        // With a panel of 800 by 600 and a picture zoomed to 6400 by 4800, the trial is 2000 by
        // 1500 and not 16000 by 12000.
        QImage trial(R(std::min(W, panel.width()) * 2.5), R(std::min(H, panel.height()) * 2.5),
                     QImage::Format_ARGB32_Premultiplied);
        // QImage reports a failed allocation by being null and does not throw. Throwing here
        // leaves the method before the size is remembered as passed.
        if (trial.isNull())
            throw std::bad_alloc();
        // Filling writes to the whole buffer, which allocating alone does not do.
        trial.fill(Qt::transparent);
    }
    test->resize(20, 20);
    // Stored only once the trial has succeeded, so a size that failed is tried again next time.
    iTestMemoryWidth = W;
    iTestMemoryHeight = H;
    PBCreateMainBitmap();
}

void formXY::PBCreateMainBitmap()
{
    // A view picture that already has the right size is cleared and kept. Otherwise the old one is
    // released before the new one is created, so the two are not held at the same time.
    GuardOptions o = handler(this, &iLocalExit, false);
    modGlobalMethods::guard(QStringLiteral("formXY: PBCreateMainBitmap"), [&] {
        QWidget* pic = PictureBoxXYMain();
        const QSize size = pic->size();
        if (!gphPersist.isNull() && gphPersist.size() == size) {
            gphPersist.clear();
            return;
        }
        gphPersist.release();
        gphPersist.create(size);
        gphPersist.clear();
        ensurePainters(this);
        pic->update();
        // A pen width of 0 means the pens have not been set up yet. PBSetXYPenColors also sets the
        // smoothing, but the call below is still needed for a new picture whose pens were already
        // there.
        if (xyPen.PenWidth == 0)
            PBSetXYPenColors();
        PBSetSmoothingMode();
    }, o);
}

// Pen and brush take the same colour number. Setting the width to 1 also marks the pens as ready
// for PBCreateMainBitmap, which tests for 0.
void formXY::PBSetXYPenColors()
{
    xyPen.PenColor = myQBColor(modSettingsXY::iXYPointColor);
    xyBrush.PenColor = myQBColor(modSettingsXY::iXYPointColor);
    xyPen.PenWidth = 1;
    PBSetSmoothingMode();
}

void formXY::PBSetSmoothingMode()
{
    // Without a view picture there is nothing to set, and iXYPenShift keeps its old value too.
    // PBCreateMainBitmap calls this again once the picture exists.
    if (gphPersist.isNull())
        return;
    const int size = modSettingsXY::iXYPointSize;
    // Size 1 has no shift and no smoothing. Larger sizes shift by half the size rounded up, so
    // sizes 3 and 4 both give 2. A size below 1 changes nothing.
    if (size == 1) {
        iXYPenShift = 0;
        gphPersist.setAntialiasing(false);
    } else if (size > 1) {
        iXYPenShift = int(myCInt(std::ceil(size * 0.5)));
        gphPersist.setAntialiasing(true);
    }
}

// ---- the redraw ---------------------------------------------------------------------

void formXY::PBDrawMain()
{
    // The redraw runs in a fixed order: scale, scroll bars, centring, points and icons, and the
    // crosshair last. Each step uses the size or position left by the ones before it, so they
    // cannot be swapped freely.
    CheckWindowSize();
    QWidget* pic = PictureBoxXYMain();
    if (modSettingsGeneral::iWindowState == 1 || pic->width() == 0 || pic->height() == 0)
        return;
    QWidget* const guarded[3] = {ButtonXYDigitize(), ButtonXYErase(), ButtonXYAdd()};
    bool kept[3];
    // The states are saved before any button is disabled, so a button that was already off stays
    // off when the redraw ends.
    for (int i = 0; i < 3; ++i)
        kept[i] = guarded[i]->isEnabled();
    for (QWidget* b : guarded)
        b->setEnabled(false);
    // The buttons get their states back even when a step fails.
    struct Restore {
        // Points into the two local arrays. They are declared before this object and so are still
        // alive when its destructor runs.
        QWidget* const* b;
        const bool* on;
        ~Restore()
        {
            for (int i = 0; i < 3; ++i)
                b[i]->setEnabled(on[i]);
        }
    } restore{guarded, kept};

    if (bImageLoaded) {
        IMScaleFull();
        // Compares the picture with the panel, so it has to follow IMScaleFull, which may have
        // resized the picture. The scroll methods below then place the picture for those bars that
        // are left showing.
        TestScrollBarsRequired();
        if (shown(ScrollBarHorizontal()))
            ScrollValueChangedHMethod();
        if (shown(ScrollBarVertical()))
            ScrollValueChangedVMethod();
        const QRect p = rootRect(this, PanelXYMain());
        const QRect b = rootRect(this, pic);
        const bool h = shown(ScrollBarHorizontal()), v = shown(ScrollBarVertical());
        // Both start from the current position, so whatever the two helpers leave unwritten keeps
        // the place the scroll methods gave it.
        int left = b.left(), top = b.top();
        imageview::CentredLeft(h, v, p.left(), p.width(), b.width(), ScrollBarVertical()->width(), &left);
        imageview::CentredTop(h, v, p.top(), p.height(), b.height(), ScrollBarHorizontal()->height(), &top);
        setRootPos(this, pic, left, top);
    }
    PBDrawAllPoints();
    PBDrawIcons();
    if ((modSettingsXY::iXYScanModeType == 4 || modSettingsXY::iXYScanModeType == 5)
        && modSettingsXY::iXYManualMethod == 3) {
        const int S = modSettingsXY::iXYManualSearchSize;
        // Width and height are worked out separately, because a stretched view can scale the two
        // directions differently.
        ShapeSymbolSearch()->resize(imageview::SymbolBoxSize(S, modGeneral::iPanelWidth, modGeneral::iImageWidth),
                                    imageview::SymbolBoxSize(S, modGeneral::iPanelHeight, modGeneral::iImageHeight));
    }
    PBShowCrosshair();
    // A hidden panel is shown only now, with the picture already drawn and placed.
    if (!shown(PanelXYMain()))
        PanelXYMain()->setVisible(true);
}

// ---- scrolling ----------------------------------------------------------------------

void formXY::TestScrollBarsRequired()
{
    // Sets the length of the bars as well as whether they show. The corner rectangle fills the gap
    // where the two bars meet, so it appears only when both do.
    QScrollBar* h = ScrollBarHorizontal();
    QScrollBar* v = ScrollBarVertical();
    const QSize panel = PanelXYMain()->size();
    const QSize pic = PictureBoxXYMain()->size();
    const imageview::ScrollBars s =
        imageview::TestScrollBars(panel.width(), panel.height(), pic.width(), pic.height(), v->width(), h->height());
    h->resize(s.horizontalWidth, h->height());
    v->resize(v->width(), s.verticalHeight);
    h->setVisible(s.horizontal);
    v->setVisible(s.vertical);
    RectangleScroll()->setVisible(s.horizontal && s.vertical);
}

// Scrolls the view to where the crosshair is. It reads the shared crosshair position, so toView
// must have run for the wanted point before this is called.
void formXY::PBSetScrollValues()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBSetScrollValues"), [&] {
        TestScrollBarsRequired();
        const QSize panel = PanelXYMain()->size();
        QScrollBar* h = ScrollBarHorizontal();
        if (shown(h)) {
            // Worked out before DoEvents, which may run other handlers, so the bar goes to the
            // position that held when the method was called.
            const int value = imageview::ScrollValueFromCrosshair(modGeneral::iCrosshairX, panel.width(), h->maximum());
            App::DoEvents();
            h->setValue(value);
        }
        QScrollBar* v = ScrollBarVertical();
        if (shown(v)) {
            const int value = imageview::ScrollValueFromCrosshair(modGeneral::iCrosshairY, panel.height(), v->maximum());
            App::DoEvents();
            v->setValue(value);
        }
    }, handler(this, &iLocalExit, true));
}

// Turns the value of the horizontal bar into a left position for the picture and keeps its top, so
// the two directions can be scrolled independently. ScrollValueChangedVMethod does the same for
// the top.
void formXY::ScrollValueChangedHMethod()
{
    QScrollBar* h = ScrollBarHorizontal();
    QWidget* pic = PictureBoxXYMain();
    const QRect panel = rootRect(this, PanelXYMain());
    // The view picture gives the extent when there is one; until then the widget's own width has
    // to serve.
    const int extent = gphPersist.isNull() ? pic->width() : gphPersist.width();
    // The vertical bar takes up part of the panel's width only while it shows, so a hidden one
    // counts as 0.
    const int other = shown(ScrollBarVertical()) ? ScrollBarVertical()->width() : 0;
    const int offset = imageview::PictureOffsetFromBar(h->value(), h->maximum(), extent, panel.width(), other);
    setRootPos(this, pic, panel.left() + offset, rootRect(this, pic).top());
}

void formXY::ScrollValueChangedVMethod()
{
    QScrollBar* v = ScrollBarVertical();
    QWidget* pic = PictureBoxXYMain();
    const QRect panel = rootRect(this, PanelXYMain());
    const int extent = gphPersist.isNull() ? pic->height() : gphPersist.height();
    const int other = shown(ScrollBarHorizontal()) ? ScrollBarHorizontal()->height() : 0;
    const int offset = imageview::PictureOffsetFromBar(v->value(), v->maximum(), extent, panel.height(), other);
    setRootPos(this, pic, rootRect(this, pic).left(), panel.top() + offset);
}

// ---- magnification box ------------------------------------------------------------

namespace {

// Centres the magnification box on an image pixel and stores its top left corner in image
// coordinates. Near an edge that corner can be negative: a centre at x = 10 with a half width of
// 60 gives -50, which is passed to FillMagnifier as it is.
void fillBox(formXY* w, int cx, int cy)
{
    modGeneral::imScaleLeft = cx - modGeneral::iIMWidthHalf;
    modGeneral::imScaleTop = cy - modGeneral::iIMHeightHalf;
    QWidget* box = w->ImagemanXYMain();
    // The buffer is remade only when the box has changed size; otherwise the old one is filled
    // again.
    if (w->bmpImagemanXYMain.size() != box->size())
        w->bmpImagemanXYMain = QImage(box->size(), QImage::Format_ARGB32_Premultiplied);
    imagepixels::FillMagnifier(w->bmpImagemanXYMain, w->bmpGetPixel, modGeneral::imScaleLeft, modGeneral::imScaleTop);
    ensurePainters(w);
    box->update();
}

// Keeps the flag set for the length of a scope and clears it even when the body throws. It sets
// false and does not restore the earlier value, so a nested use would end the skip at the inner
// scope.
struct SkipMove {
    bool& flag;
    explicit SkipMove(bool& f) : flag(f) { flag = true; }
    ~SkipMove() { flag = false; }
};

} // namespace

// Fills the box around the current image position and then moves the crosshair on the main picture
// to the same point, so both views agree.
void formXY::IMMoveWithCrosshair()
{
    modGlobalMethods::guard(QStringLiteral("formXY: IMMoveWithCrosshair"), [&] {
        SkipMove skip(bSkipMove);
        fillBox(this, modGeneral::imVX, modGeneral::imVY);
        // The two lines of the box are shown and hidden together, so the horizontal one is tested
        // for both.
        if (LinepbXYIMHoriz()->isHidden()) {
            LinepbXYIMHoriz()->show();
            LinepbXYIMVert()->show();
        }
        PBShowCrosshair();
    }, handler(this, &iLocalExit, false));
}

// Updates the box alone. Its lines and the crosshair on the main picture stay as they are.
void formXY::IMMoveWithoutCrosshair()
{
    modGlobalMethods::guard(QStringLiteral("formXY: IMMoveWithoutCrosshair"), [&] {
        SkipMove skip(bSkipMove);
        fillBox(this, modGeneral::imVX, modGeneral::imVY);
    }, handler(this, &iLocalExit, false));
}

// Centres the box on iXA and iYA and not on the imVX and imVY of the two methods above, and takes
// its lines away. It has no guard of its own, so a failure goes to the caller.
void formXY::IMView()
{
    fillBox(this, modXY::iXA, modXY::iYA);
    if (shown(LinepbXYIMHoriz()) || shown(LinepbXYIMVert())) {
        LinepbXYIMHoriz()->hide();
        LinepbXYIMVert()->hide();
    }
}

void formXY::IMView2() { IMView(); }

// ---- crosshair --------------------------------------------------------------------

namespace {

// Converts an image pixel to view coordinates and leaves the result in the shared crosshair
// position. The next call overwrites it, so a caller places its controls before converting another
// point. The panel size and shifts must be up to date from IMScaleFull.
void toView(const formXY* w, int x, int y)
{
    modGeneral::iCrosshairX =
        imageview::ImageToView(x, modGeneral::iImageWidth, modGeneral::iPanelWidth, w->iShiftPixelX);
    modGeneral::iCrosshairY =
        imageview::ImageToView(y, modGeneral::iImageHeight, modGeneral::iPanelHeight, w->iShiftPixelY);
}

// Each line starts 10 pixels before the point along its own direction. With the crosshair at (200,
// 150) in the picture, the horizontal line is placed at (190, 150) and the vertical one at (200,
// 140), both counted from the picture's corner.
void placeLines(formXY* w)
{
    const QRect pic = rootRect(w, w->PictureBoxXYMain());
    setRootPos(w, w->LinepbXYPBHoriz(), pic.left() + modGeneral::iCrosshairX - 10, pic.top() + modGeneral::iCrosshairY);
    setRootPos(w, w->LinepbXYPBVert(), pic.left() + modGeneral::iCrosshairX, pic.top() + modGeneral::iCrosshairY - 10);
}

void linesOnTop(formXY* w)
{
    QWidget* h = w->LinepbXYPBHoriz();
    QWidget* v = w->LinepbXYPBVert();
    // If either line is already recorded as the front control, the pair is left alone, which
    // spares restacking them on each move.
    if (w->ControlFront == h || w->ControlFront == v)
        return;
    w->myBringToFront(h, h->parentWidget(), 1);
    w->myBringToFront(v, v->parentWidget(), 1);
}

} // namespace

// Follows the current image position with everything that depends on it: the lines, the symbol
// search box, and the label with its colour bullet. PBShowCrosshair2 and PBShowCrosshair3 move
// only the lines.
void formXY::PBShowCrosshair()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBShowCrosshair"), [&] {
        toView(this, modGeneral::imVX, modGeneral::imVY);
        placeLines(this);
        const QRect pic = rootRect(this, PictureBoxXYMain());
        QWidget* search = ShapeSymbolSearch();
        if ((modSettingsXY::iXYScanModeType == 4 || modSettingsXY::iXYScanModeType == 5)
            && modSettingsXY::iXYManualMethod == 3 && shown(search)) {
            if (pbSender) {
                // Moved far out to the left and not hidden, because the test above skips a hidden
                // box and it would then not be placed again by the next call.
                setRootPos(this, search, pic.left() - 10000, pic.top());
            } else {
                const int S = modSettingsXY::iXYManualSearchSize;
                // The search size is in image pixels and is scaled to the view: size 20 in an
                // image 1000 wide, shown 1500 wide, gives 30. Equal widths use it directly,
                // without rounding.
                const int hx = modGeneral::iPanelWidth == modGeneral::iImageWidth
                                   ? S
                                   : int(myCInt(modGeneral::iPanelWidth * (double(S) / modGeneral::iImageWidth)));
                const int hy = modGeneral::iPanelHeight == modGeneral::iImageHeight
                                   ? S
                                   : int(myCInt(modGeneral::iPanelHeight * (double(S) / modGeneral::iImageHeight)));
                setRootPos(this, search, pic.left() + modGeneral::iCrosshairX - hx,
                           pic.top() + modGeneral::iCrosshairY - hy);
                if (ControlFront != search)
                    myBringToFront(search, search->parentWidget(), 1);
            }
        }
        // While bIconMouseDown is set, the lines are moved but not raised, so they do not come in
        // front of other controls.
        if (!bIconMouseDown)
            linesOnTop(this);

        QLabel* coor = LabelXYCrosshairCoor();
        QLabel* bullet = LabelXYCrosshairColor();
        // Valid pixels run from 0 to width or height less 1. Outside them there is no pixel to
        // read, so the label is emptied, the bullet hidden, and the method left before IMGetPixel.
        const bool inside = modGeneral::imVX >= 0 && modGeneral::imVX <= modGeneral::iImageWidth - 1
                            && modGeneral::imVY >= 0 && modGeneral::imVY <= modGeneral::iImageHeight - 1;
        if (!inside) {
            coor->setText(QString());
            myAutosizeLabel(coor);
            if (shown(coor) && shown(bullet))
                bullet->hide();
            return;
        }
        // The label counts y from the bottom, as the setup grid does: in an image 480 high, row
        // 100 is shown as 379.
        QString text = QStringLiteral("(") + myCStr(modGeneral::imVX).trimmed() + QStringLiteral(",")
                       + myCStr(modGeneral::iImageHeight - modGeneral::imVY - 1).trimmed() + QStringLiteral(")  |  ");
        // Must stay ahead of the lines below, which read the pixel's colour values for both the
        // text and the bullet.
        IMGetPixel();
        const int type = modSettingsXY::iXYColorType;
        if (type == 1)
            text += modXY::iRGB4 == 0 ? QStringLiteral("Black") : QStringLiteral("White");
        else if (type == 2)
            text += myCStr(modXY::sGPA).trimmed();
        else if (type == 3 || type == 4)
            text += myCStr(modXY::iRGB4).trimmed() + QStringLiteral(",") + myCStr(modXY::iRGB5).trimmed()
                    + QStringLiteral(",") + myCStr(modXY::iRGB6).trimmed();
        coor->setText(text);
        myAutosizeLabel(coor);
        const QRect c = rootRect(this, coor);
        // Placed from the label's right edge, so this has to wait until the label has been fitted
        // to its new text.
        setRootPos(this, bullet, c.left() + c.width() + 3, c.top() - 4);
        QColor colour(modXY::iRGB4, modXY::iRGB5, modXY::iRGB6);
        if (type == 2) {
            // The label gives sGPA itself while the bullet shows its complement: 40 in the text
            // goes with grey 215, and 255 with black.
            const int g = int(myCInt(255 - modXY::sGPA));
            colour = QColor(g, g, g);
        }
        QPalette pal = bullet->palette();
        pal.setColor(QPalette::WindowText, colour);
        bullet->setPalette(pal);
        if (shown(coor) && !shown(bullet))
            bullet->show();
    }, handler(this, &iLocalExit, true));
}

// Moves the lines to the temporary point and leaves the label, the bullet and the search box
// alone.
void formXY::PBShowCrosshair2()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBShowCrosshair2"), [&] {
        toView(this, modXY::iXATemp, modXY::iYATemp);
        placeLines(this);
        linesOnTop(this);
    }, handler(this, &iLocalExit, true));
}

void formXY::PBShowCrosshair3()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBShowCrosshair3"), [&] {
        // iTXA and iTYA are offsets in image pixels, so they are added before the conversion to
        // view coordinates.
        toView(this, modXY::iXA + modXY::iTXA, modXY::iYA + modXY::iTYA);
        placeLines(this);
        linesOnTop(this);
    }, handler(this, &iLocalExit, true));
}

void formXY::PBShowCrosshair4()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBShowCrosshair4"), [&] {
        // Only the shared crosshair position is updated, ahead of drawing the point; the lines
        // themselves are not moved.
        toView(this, modGeneral::imVX, modGeneral::imVY);
        PBDrawPoint();
    }, handler(this, &iLocalExit, true));
}

void formXY::PBShowCrosshair5()
{
    modGlobalMethods::guard(QStringLiteral("formXY: PBShowCrosshair5"), [&] {
        // Places both limit icons at equal distances from iTemp2. Image rows grow downwards, so
        // the lower limit has the larger number: with iTemp2 = 300 and a window of 20, the lower
        // limit is 320 and the upper 280.
        const int w = modSettingsXY::iXYDashedVertWindow;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = modGeneral::iTemp2 + w;
        modXY::iYPosULim = modXY::iYPosULimDashed = modGeneral::iTemp2 - w;
        const QRect pic = rootRect(this, PictureBoxXYMain());
        toView(this, modGeneral::iTemp1, modXY::iYPosLLimDashed);
        // Subtracting the hot spot puts that spot of the icon on the point, and not its top left
        // corner.
        setRootPos(this, IconLLim(), pic.left() + modGeneral::iCrosshairX - int(ptHotSpotIconLLim.X),
                   pic.top() + modGeneral::iCrosshairY - int(ptHotSpotIconLLim.Y));
        // Overwrites the position converted for the lower limit, so that icon has to be placed
        // before this call.
        toView(this, modGeneral::iTemp1, modXY::iYPosULimDashed);
        setRootPos(this, IconULim(), pic.left() + modGeneral::iCrosshairX - int(ptHotSpotIconULim.X),
                   pic.top() + modGeneral::iCrosshairY - int(ptHotSpotIconULim.Y));
        for (QWidget* icon : {IconLLim(), IconULim()}) {
            // Icons already on view are only moved. Raising is left to the moment they first
            // appear.
            if (icon->isHidden()) {
                icon->show();
                if (ControlFront != icon)
                    myBringToFront(icon, icon->parentWidget(), 1);
            }
        }
    }, handler(this, &iLocalExit, true));
}
