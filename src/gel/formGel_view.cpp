// formGel: the main picture's size and scroll bars, the scaling of the image into
// it, the per-stage redraw, scrolling (bars, wheel, auto-scroll), the crosshair
// magnifier and its read-out, the distance line and tool, and the sequence strip.
//
// The main picture may be far larger than the screen (zoom 8, or a 32000-pixel
// image at actual size). Only the part the view area shows is ever held in pixels
// (gphMainPersist), drawn from the raw image; marks are painted records over it.
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>

#include "common/App.h"
#include "app/formMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"
#include "gel/GelBoxes.h"
#include "gel/GelPanels.h"
#include "gel/GelSequence.h"
#include "gel/GelViewMapping.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

using modGlobalMethods::GuardOptions;

namespace {

// Keeps the picture, its scroll bars, the magnifier and the painted marks in step with the raw
// image. PBDrawMain is the centre: by stage it sizes the picture, redraws the visible part and
// places the marks, which PaintMainPicture later paints. iPanelWidth and iPanelHeight hold the
// picture's size, not the panel's, and the mappings rely on them, so PBSetPictureSize or
// IMScaleFull must run before marks are placed. The scroll methods move the picture and render the
// newly visible part. The distance tool borrows stages 5 and 35 while it is open.
const QChar CR(13);

// Window (client) coordinates of a control, whatever its parent.
QRect rootRectOf(QWidget* root, QWidget* w)
{
    // The position of a direct child of the root is already in root coordinates and is used
    // unchanged; a deeper one is mapped up through its parent.
    QWidget* parent = w->parentWidget();
    const QPoint p = parent && parent != root ? parent->mapTo(root, w->pos()) : w->pos();
    return QRect(p, w->size());
}

void setRootPos(QWidget* root, QWidget* w, int left, int top)
{
    // The reverse of rootRectOf: takes root coordinates and converts them to the parent's before
    // moving.
    QWidget* parent = w->parentWidget();
    const QPoint local = parent && parent != root ? parent->mapFrom(root, QPoint(left, top)) : QPoint(left, top);
    // Leaves out a move to the same place.
    if (w->pos() != local)
        w->move(local);
}

// "Visible" as the control's own property, whether or not its panel shows.
bool shown(const QWidget* w) { return w && !w->isHidden(); }

// Looks at the application-wide override cursor as well as the widget's own, since either can
// carry the wait shape. overrideCursor returns null when none is set.
bool waitCursorShown(const QWidget* w)
{
    const QCursor* c = QApplication::overrideCursor();
    return (c && c->shape() == Qt::WaitCursor) || (w && w->cursor().shape() == Qt::WaitCursor);
}

} // namespace

// ---------------------------------------------------------------- mapping

QPoint formGel::ImageToPicture(int x, int y) const
{
    // Leaves out the half-pixel shift; code that places marks adds iShiftPixelX and iShiftPixelY
    // itself.
    return QPoint(gelview::ToPicture(x, modGeneral::iImageWidth, modGeneral::iPanelWidth),
                  gelview::ToPicture(y, modGeneral::iImageHeight, modGeneral::iPanelHeight));
}

QPoint formGel::PictureToImage(int x, int y) const
{
    return QPoint(gelview::ToImage(x, modGeneral::iImageWidth, modGeneral::iPanelWidth),
                  gelview::ToImage(y, modGeneral::iImageHeight, modGeneral::iPanelHeight));
}

// ---------------------------------------------------------------- picture size and bars

void formGel::PBSetPictureSize()
{
    // Here the guard is given its own options: cancelling closes the window through CloseFormGel.
    GuardOptions opt;
    opt.exitFlag = &iLocalExit;
    opt.setCancelFlag = true;
    opt.onCancel = [this] { CloseFormGel(); };
    modGlobalMethods::guard(QStringLiteral("formGel: PBSetPictureSize"), [&] {
        TestFormSize();
        Canvas* pic = PictureBoxGelMain();
        const QRect p = rootRectOf(client_, PanelGelMain());
        const int IW = modGeneral::iImageWidth, IH = modGeneral::iImageHeight;
        // Without image dimensions the picture keeps its size, but that size is still recorded
        // below.
        if (IW > 0 && IH > 0) {
            // The current bar values go in, so the new position can take the scrolled place into
            // account.
            const gelview::PictureGeometry g =
                gelview::PictureSize({p.left(), p.top(), p.width(), p.height()}, IW, IH, modSettingsGel::iGelViewType,
                                     ScrollBarHorizontal()->value(), ScrollBarVertical()->value());
            if (g.changed) {
                // The position is set last. A new maximum may force a bar to a lower value, and
                // whatever move that sets off is then replaced by the computed position.
                pic->resize(g.width, g.height);
                ScrollBarHorizontal()->setMaximum(g.maxH);
                ScrollBarVertical()->setMaximum(g.maxV);
                setRootPos(client_, pic, g.left, g.top);
            }
        }
        // Written even if nothing changed, because ImageToPicture and the mark placement scale by
        // these two values.
        modGeneral::iPanelWidth = pic->width();
        modGeneral::iPanelHeight = pic->height();
    }, opt);
}

// Decides from the panel and picture sizes which bars are needed, and fits their lengths. The bar
// thicknesses go in too, since one bar takes room from the other direction.
void formGel::TestScrollBarsRequired()
{
    QScrollBar* h = ScrollBarHorizontal();
    QScrollBar* v = ScrollBarVertical();
    const QSize panel = PanelGelMain()->size();
    const QSize pic = PictureBoxGelMain()->size();
    const gelview::ScrollBars s =
        gelview::TestScrollBars(panel.width(), panel.height(), pic.width(), pic.height(), v->width(), h->height());
    h->resize(s.horizontalWidth, h->height());
    v->resize(v->width(), s.verticalHeight);
    h->setVisible(s.horizontal);
    v->setVisible(s.vertical);
    // Covers the corner where the bars meet, so it is wanted only when both show.
    RectangleScroll()->setVisible(s.horizontal && s.vertical);
    if (s.horizontal)
        h->raise();
    if (s.vertical)
        v->raise();
    // Raised after the bars, which puts the corner piece above both.
    if (s.horizontal && s.vertical)
        RectangleScroll()->raise();
}

// Scrolls so that the last crosshair position, in picture coordinates, comes into view. Bars that
// are hidden keep their value.
void formGel::PBSetScrollValues()
{
    GuardOptions opt;
    opt.exitFlag = &iLocalExit;
    opt.setCancelFlag = true;
    opt.onCancel = [this] { CloseFormGel(); };
    // DoEvents can process a close, after which the window is gone; the pointer is tested before
    // each use that follows.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBSetScrollValues"), [&] {
        TestScrollBarsRequired();
        const QSize panel = PanelGelMain()->size();
        if (shown(ScrollBarHorizontal())) {
            // Worked out before events are processed, so a mouse move handled in between cannot
            // change the target.
            const int v = gelview::ScrollValueFromCrosshair(modGeneral::iCrosshairX, panel.width(),
                                                            ScrollBarHorizontal()->maximum());
            App::DoEvents();
            if (!self)
                return;
            ScrollBarHorizontal()->setValue(v);
        }
        if (shown(ScrollBarVertical())) {
            const int v = gelview::ScrollValueFromCrosshair(modGeneral::iCrosshairY, panel.height(),
                                                            ScrollBarVertical()->maximum());
            App::DoEvents();
            if (!self)
                return;
            ScrollBarVertical()->setValue(v);
        }
    }, opt);
}

// ---------------------------------------------------------------- scaling

void formGel::IMScaleFull()
{
    // Brings everything that depends on the picture's size up to date: buffer, magnifier halves,
    // mark shifts and auto-scroll steps. The order counts, as each later value is taken from the
    // sizes settled first.
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: IMScaleFull"), [&] {
        if (!bImageLoaded)
            return;
        Canvas* pic = PictureBoxGelMain();
        // Rebuilds the geometry only if the picture no longer has the size noted by the last call.
        if (pic->width() != iPBWidthRef || pic->height() != iPBHeightRef) {
            PBSetPictureSize();
            PBCreateMainBitmapTest();
        }
        // Noted after the resize above, so the next call compares with the size actually reached.
        iPBWidthRef = pic->width();
        iPBHeightRef = pic->height();
        modGeneral::iPanelWidth = pic->width();
        modGeneral::iPanelHeight = pic->height();
        // The image is drawn afresh (it may have been converted) for the part on view.
        gphMainPersistKey_ = 0;
        // With the key at 0, RenderViewport cannot take the buffer for current and has to draw
        // again.
        RenderViewport();
        // The magnifier's size less 2, and its rounded halves. A box 122 wide gives 120 and a half
        // of 60, which DrawMagnifier subtracts from the centre to find the corner.
        modGeneral::iIMWidth = ImagemanGelMain()->width() - 2;
        modGeneral::iIMHeight = ImagemanGelMain()->height() - 2;
        modGeneral::iIMWidthHalf = int(myCInt(modGeneral::iIMWidth * 0.5));
        modGeneral::iIMHeightHalf = int(myCInt(modGeneral::iIMHeight * 0.5));
        // Added to each mark after ToPicture. They depend on the ratio of image to picture, so a
        // new zoom needs new shifts.
        const gelview::Shifts s = gelview::HalfPixelShifts(modGeneral::iImageWidth, modGeneral::iImageHeight,
                                                           modGeneral::iPanelWidth, modGeneral::iPanelHeight);
        iShiftPixelX = s.x;
        iShiftPixelY = s.y;
        QScrollBar* h = ScrollBarHorizontal();
        QScrollBar* v = ScrollBarVertical();
        // Taken from the bars' present ranges, so this has to come after the picture has been
        // sized. TimerScrollGel_Action moves by these steps.
        iScrollStepHorizontal = gelview::AutoScrollStep(h->minimum(), h->maximum(), h->singleStep());
        iScrollStepVertical = gelview::AutoScrollStep(v->minimum(), v->maximum(), v->singleStep());
        if (shown(PanelGelMain())) {
            pic->update();
            pic->setVisible(true);
        }
    }, opt);
}

void formGel::PBCreateMainBitmapTest()
{
    // No trial allocation: the view never holds more than the view area's pixels,
    // and a failed allocation of those is reported where it happens.
    Canvas* pic = PictureBoxGelMain();
    // Notes both sides together as soon as either exceeds its noted value.
    if (pic->width() > iTestMemoryWidth || pic->height() > iTestMemoryHeight) {
        iTestMemoryWidth = pic->width();
        iTestMemoryHeight = pic->height();
    }
    PBCreateMainBitmap();
}

// Provides a white buffer the size of the visible part, reusing the present one if the size still
// fits.
void formGel::PBCreateMainBitmap()
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateMainBitmap"), [&] {
        const QSize size = VisiblePictureRect().size();
        // A reused buffer turns white but keeps its key. The caller has to zero gphMainPersistKey_
        // before the next RenderViewport, as IMScaleFull does, or an unchanged view would count as
        // drawn.
        if (!gphMainPersist.isNull() && gphMainPersist.size() == size) {
            gphMainPersist.fill(Qt::white);
            return;
        }
        // The old buffer is released before the new one is requested, so the two never exist
        // together. Clearing the rectangle and key as well leaves a consistent empty state if the
        // allocation fails.
        gphMainPersist = QImage();
        gphMainPersistRect_ = QRect();
        gphMainPersistKey_ = 0;
        if (size.isEmpty())
            return;
        gphMainPersist = QImage(size, QImage::Format_RGB32);
        // QImage reports a failed allocation by being null; the throw hands it to the guard.
        if (gphMainPersist.isNull())
            throw std::bad_alloc();
        gphMainPersist.fill(Qt::white);
    }, opt);
}

// Gives the visible part in picture coordinates. A picture at x = -300 in a panel 800 wide shows
// columns 300 to 1099. One centred at x = 50 would start at -50, and the intersection cuts that to
// 0.
QRect formGel::VisiblePictureRect() const
{
    const Canvas* pic = PictureBoxGelMain();
    const QRect view(-pic->x(), -pic->y(), PanelGelMain()->width(), PanelGelMain()->height());
    return view.intersected(QRect(QPoint(0, 0), pic->size()));
}

// Draws the visible part of the raw image into the buffer, unless the same part of the same image
// at the same picture size is already there.
void formGel::RenderViewport()
{
    if (!bImageLoaded || bmpGetPixel.isNull())
        return;
    const QRect region = VisiblePictureRect();
    const QSize picture = PictureBoxGelMain()->size();
    // cacheKey changes when the image's pixels do, so an edited image is drawn again even if the
    // view has not moved.
    if (region == gphMainPersistRect_ && picture == gphMainPersistPicture_
        && gphMainPersistKey_ == bmpGetPixel.cacheKey() && !gphMainPersist.isNull())
        return;
    if (region.isEmpty())
        return;
    // A failed drawing forgets the rectangle and key, so PaintMainPicture does not show a broken
    // buffer and the next call tries again.
    if (!gelview::RenderRegion(gphMainPersist, bmpGetPixel, picture, region)) {
        gphMainPersistRect_ = QRect();
        gphMainPersistKey_ = 0;
        throw std::bad_alloc();
    }
    // Recorded after success, since these three values vouch for the buffer's content.
    gphMainPersistRect_ = region;
    gphMainPersistPicture_ = picture;
    gphMainPersistKey_ = bmpGetPixel.cacheKey();
}

// Paints the buffered part, then the marks as records over it. It calls RenderViewport itself, so
// a view that moved without a redraw is still filled in.
void formGel::PaintMainPicture(QPainter& g)
{
    try {
        RenderViewport();
    } catch (const std::bad_alloc&) {
        // Painting cannot report; the next redraw does.
    }
    // The buffer holds just the visible part, so it is drawn at that part's corner and not at the
    // picture's origin.
    if (!gphMainPersist.isNull() && !gphMainPersistRect_.isEmpty())
        g.drawImage(gphMainPersistRect_.topLeft(), gphMainPersist);
    // A box label is measured only as far as the view shows it: a view scrolled or widened
    // since it was placed may show more.
    const QRect view = VisiblePictureRect();
    for (GelShape& label : LabelSegBox)
        if (label.visible)
            gelboxes::SizeBoxLabel(label, view);
    // Order is depth: boxes, ovals and lines come first, then the labels, and the single shapes
    // end up on top.
    for (const auto* set : {&RectangleShapeSegBox, &OvalShapeSegBox, &LineShapeSegBox, &LabelSegBox})
        PaintGelShapes(g, *set);
    for (const GelShape* s : {&shapeBackground, &shapeDistance, &shapeRelMobYStart, &shapeRelMobYTracking,
                              &shapeTutorial2, &shapeTutorial4, &shapeTutorial3, &shapeTutorial1})
        PaintGelShape(g, *s);
}

// ---------------------------------------------------------------- the redraw

void formGel::PBDrawMain()
{
    // Redraws whatever belongs to the current stage: picture and boxes up to stage 10, the density
    // graph at 20, picture with result marks at 30. Afterwards the tool panels are refreshed and
    // the Analyze button gets its state back.
    const GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBDrawMain"), [&] {
        CheckWindowSize();
        Canvas* pic = PictureBoxGelMain();
        // Nothing is drawn while the window is closing, for window state 1, or for a picture
        // without area. Leaving here, before the button is disabled, means there is nothing to
        // restore.
        if (modSettingsGeneral::iWindowState == 1 || pic->width() == 0 || pic->height() == 0 || iLocalExit == 1)
            return;
        // Analyze is off during the redraw so it cannot be pressed half-way; the remembered state
        // returns at the end.
        bool analyzeEnabled = ButtonGelAnalyze()->isEnabled();
        ButtonGelAnalyze()->setEnabled(false);
        // A redraw ends distance measuring, because calling the tool's command while the mode is
        // on switches it off. At a stage where the tool is refused, the flag stays set.
        if (bDistanceMeasureFlag) {
            mnuGelDistanceMeasuringToolMethod();
            // Leaving the mode gives the Analyze button back, as the command does.
            if (!bDistanceMeasureFlag)
                analyzeEnabled = true;
        }
        // Read after the tool has closed, since closing turns stage 5 into 0 and 35 into 30.
        const int stage = modGel::iGelProgressFlag;
        const bool lanes = modSettingsGel::iGelScanMode == 1;
        if (stage == 0 || stage == 5 || stage == 10) {
            // Size first, then the bars that size calls for, then the scrolled position, and
            // centring at the end. Each step reads what the one before has settled.
            IMScaleFull();
            TestScrollBarsRequired();
            QScrollBar* hb = ScrollBarHorizontal();
            QScrollBar* vb = ScrollBarVertical();
            if (shown(hb))
                ScrollValueChangedHMethod();
            if (shown(vb))
                ScrollValueChangedVMethod();
            const QRect p = rootRectOf(client_, PanelGelMain());
            const QRect b = rootRectOf(client_, pic);
            // Starts from the present position, so a direction that CentredLeft or CentredTop does
            // not change stays where scrolling put it.
            int left = b.left(), top = b.top();
            gelview::CentredLeft(shown(hb), shown(vb), p.left(), p.width(), b.width(), vb->width(), &left);
            gelview::CentredTop(shown(hb), shown(vb), p.top(), p.height(), b.height(), hb->height(), &top);
            setRootPos(client_, pic, left, top);
            // The move may have uncovered another part of the picture; rendering again fills it.
            RenderViewport();
            DrawSegBoxAll();
            if (bDistanceMeasureFlag && bImageLoaded) {
                DrawSegBoxAll();
                DrawDistanceLine();
            }
            // The highlight timer starts along with the first showing of the panel, not with each
            // redraw.
            if (!shown(PanelGelMain())) {
                PanelGelMain()->show();
                TimerHighlight()->setEnabled(true);
            }
            if (stage == 10 && lanes) {
                IMScaleFull();
                DrawSegBoxAll();
                PBCreateDensityBottomBitmap();
                iXP2 = -99;
                iXP3 = -99;
                static_cast<QWidget*>(PanelDensityBottom())->show();
                PanelGelMessageMain()->hide();
            }
        } else if (stage == 20) {
            // Boxes count from 1, so index 0 means there is no lane to graph.
            if (lanes && iSegBoxIndex != 0) {
                PBCreateDensityMainBitmap();
                PBCreateDensityBottomBitmap();
                Canvas* quantify = PanelGelToolsDensity()->ButtonDensityQuantify();
                if (shown(quantify)) {
                    DSDensityMinMax();
                    PBDrawDensityCurve();
                }
                if (bDensityResolveFlag)
                    PBDrawResolveBoxes(iDensityBoxIndex);
                if (iPeakCount > 0 && !bLaneResultsFlag)
                    DSDensitySetBaselineNewPositions();
                // The button's picture serves as the state: if it shows the Continue picture, the
                // areas are found afresh for the new graph. iPeakIndex goes back by iPeakCount
                // first, for instance from 7 to 4 with three peaks.
                if (quantify->showsPicture(ImageDensityContinue()->backdrop())) {
                    iPeakIndex -= iPeakCount;
                    DSDensityEraseArea();
                    DSDensityFindArea();
                }
                // Updated last, so the steps above can still see the size of the previous graph.
                iDensityGraphHeightOld = iDensityGraphHeight;
                iDensityGraphWidthOld = iDensityGraphWidth;
            }
        } else if (stage == 30) {
            // The scroll methods are not called in this branch: at stage 30 they call PBDrawMain
            // themselves, and the two would never stop calling each other.
            IMScaleFull();
            DrawSegBoxAll();
            if (lanes && modSettingsGel::iGelSequenceMode == 2) {
                QWidget* acgt = static_cast<QWidget*>(PanelACGT());
                // The strip is shown before it is drawn, and its bitmap made before
                // PBDrawSequence, which takes the panel's size as the strip's size.
                acgt->show();
                myBringToFrontContainer(acgt, nullptr);
                PBCreateACGTBitmap();
                PBDrawSequence();
            }
            const int PBW = pic->width();
            const int dir = modSettingsGel::iGelScanDirection;
            const int IW = modGeneral::iImageWidth, IH = modGeneral::iImageHeight;
            const int PW = modGeneral::iPanelWidth, PH = modGeneral::iPanelHeight;
            // Both lines appear as soon as either value is set.
            if (iRelMobilityVar1 > 0 || iRelMobilityVar2 >= 1) {
                // Shapes are placed on the picture itself, so its left and top are 0 here.
                shapeRelMobYStart.x1 = 0;
                shapeRelMobYStart.x2 = PBW;
                // The tracking line runs a little past both edges of the picture, from -2 to its
                // width plus 4.
                shapeRelMobYTracking.x1 = -2;
                shapeRelMobYTracking.x2 = PBW + 4;
                // ScanRow turns a row counted along the scan direction into an image row;
                // ToPicture scales that, and the shift is added last. The lines are level, so y2
                // simply copies y1.
                shapeRelMobYStart.y1 =
                    iShiftPixelY + gelview::ToPicture(gelview::ScanRow(iRelMobilityVar1, dir, IH), IH, PH);
                shapeRelMobYTracking.y1 =
                    iShiftPixelY + gelview::ToPicture(gelview::ScanRow(iRelMobilityVar2, dir, IH), IH, PH);
                shapeRelMobYStart.y2 = shapeRelMobYStart.y1;
                shapeRelMobYTracking.y2 = shapeRelMobYTracking.y1;
                shapeRelMobYStart.visible = true;
                shapeRelMobYTracking.visible = true;
                PBSaveLineControlPositions();
            }
            // Entry 0 is not used for a box, so a list of one has no line to place.
            if (LineShapeSegBox.size() > 1) {
                // Limited by the lines that exist, so a box count ahead of the list cannot index
                // past its end.
                const int n = std::min<int>(modGel::iGelNum, int(LineShapeSegBox.size()) - 1);
                for (int i = 1; i <= n; ++i) {
                    const int xL = gelview::ToPicture(modGel::iGelBoxLeft[i], IW, PW) + iShiftPixelX;
                    const int xR = gelview::ToPicture(modGel::iGelBoxRight[i], IW, PW) + iShiftPixelX;
                    // The line's ends are derived from the box's two sides in picture coordinates.
                    const gelview::Span span = gelview::YPositionLine(xL, xR);
                    // Rounded to a whole row before mapping, as ScanRow and ToPicture are given
                    // whole numbers here.
                    const int r = int(myCInt(modGel::sSegYPosition[i]));
                    const int y = gelview::ToPicture(gelview::ScanRow(r, dir, IH), IH, PH) + iShiftPixelY;
                    GelShape& line = LineShapeSegBox[i];
                    line.x1 = span.x1;
                    line.x2 = span.x2;
                    line.y1 = line.y2 = y;
                    // The line is placed even when hidden, so it is in the right spot if shown
                    // later.
                    line.visible = !bHideYPosition;
                }
                PBSaveLineControlPositions();
            }
            // Flag 0 means no calibration curve and hides the graph; 1 and 2 draw one, with the
            // limits computed before the curve.
            if (iGelCalibrationCurveFlag == 0) {
                static_cast<QWidget*>(PanelDensityMain())->hide();
            } else if (iGelCalibrationCurveFlag == 1 || iGelCalibrationCurveFlag == 2) {
                PBCreateDensityMainBitmap();
                DSCalibrationMinMax();
                PBDrawCalibrationCurve();
            }
            if (bDistanceMeasureFlag && bImageLoaded) {
                DrawSegBoxAll();
                DrawDistanceLine();
            }
            if (!shown(PanelGelMain()))
                PanelGelMain()->show();
            pic->update();
        }
        // Something run during the redraw may have destroyed the window, so members are touched
        // again only if it still exists.
        if (!self)
            return;
        SetToolbarControlValues();
        ButtonGelAnalyze()->setEnabled(analyzeEnabled);
    }, opt);
}

// ---------------------------------------------------------------- scrolling

void formGel::ScrollValueChangedHMethod()
{
    // Turns the bar's value into a left edge for the picture, keeping its top. The width of the
    // vertical bar counts as lost view when that bar shows.
    QScrollBar* h = ScrollBarHorizontal();
    Canvas* pic = PictureBoxGelMain();
    const int other = shown(ScrollBarVertical()) ? ScrollBarVertical()->width() : 0;
    // The room to scroll comes from the picture's size; no bitmap of that size exists.
    const int offset =
        gelview::PictureOffsetFromBar(h->value(), h->maximum(), pic->width(), PanelGelMain()->width(), other);
    // The offset counts from the picture area's corner, which need not be the window's.
    setRootPos(client_, pic, rootRectOf(client_, PanelGelMain()).left() + offset, rootRectOf(client_, pic).top());
    // The move changes the visible part, so it is rendered before the repaint is requested.
    RenderViewport();
    pic->update();
    // At the results stage the marks and graphs need a full redraw. That cannot loop, because the
    // stage 30 branch of PBDrawMain does not call this method.
    if (modGel::iGelProgressFlag == 30)
        PBDrawMain();
}

void formGel::ScrollValueChangedVMethod()
{
    // The vertical twin of ScrollValueChangedHMethod: changes the top, keeps the left, and counts
    // the horizontal bar's height as lost view.
    QScrollBar* v = ScrollBarVertical();
    Canvas* pic = PictureBoxGelMain();
    const int other = shown(ScrollBarHorizontal()) ? ScrollBarHorizontal()->height() : 0;
    const int offset =
        gelview::PictureOffsetFromBar(v->value(), v->maximum(), pic->height(), PanelGelMain()->height(), other);
    setRootPos(client_, pic, rootRectOf(client_, pic).left(), rootRectOf(client_, PanelGelMain()).top() + offset);
    RenderViewport();
    pic->update();
    if (modGel::iGelProgressFlag == 30)
        PBDrawMain();
}

// The bars' events only pass the change on; the guard keeps a failure (the view's
// pixels not to be had) from crossing the event loop.
void formGel::ScrollBarHorizontal_ValueChanged(QScrollBar*)
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ScrollBarHorizontal_ValueChanged"),
                            [&] { ScrollValueChangedHMethod(); }, opt);
}

void formGel::ScrollBarVertical_ValueChanged(QScrollBar*)
{
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: ScrollBarVertical_ValueChanged"),
                            [&] { ScrollValueChangedVMethod(); }, opt);
}

bool formGel::PictureBoxGelMain_MouseWheel(Canvas*, int, int, int deltaX, int deltaY)
{
    // Each direction scrolls only if its bar shows, so a picture that fits stays still. The bar's
    // limits go into the new value.
    QScrollBar* h = ScrollBarHorizontal();
    if (shown(h))
        h->setValue(gelview::WheelValue(h->value(), deltaX, h->minimum(), h->maximum()));
    QScrollBar* v = ScrollBarVertical();
    if (shown(v))
        v->setValue(gelview::WheelValue(v->value(), deltaY, v->minimum(), v->maximum()));
    return false;
}

// Moves one step per tick in the direction chosen by PBScrollDragSegBox: 1 and 2 work the
// horizontal bar, 3 and 4 the vertical one. Direction 0 switches the timer off.
void formGel::TimerScrollGel_Action(Timer* sender)
{
    switch (iScrollDirection) {
    case 0: sender->setEnabled(false); break;
    case 1:
    case 2: {
        QScrollBar* h = ScrollBarHorizontal();
        h->setValue(gelview::TimerValue(h->value(), iScrollStepHorizontal, iScrollDirection == 2, h->minimum(),
                                        h->maximum()));
        break;
    }
    case 3:
    case 4: {
        QScrollBar* v = ScrollBarVertical();
        v->setValue(gelview::TimerValue(v->value(), iScrollStepVertical, iScrollDirection == 4, v->minimum(),
                                        v->maximum()));
        break;
    }
    default: break;
    }
}

// Starts or stops auto-scrolling while a box is dragged, from where the mouse is relative to the
// view area.
void formGel::PBScrollDragSegBox(int x, int y)
{
    QScrollBar* h = ScrollBarHorizontal();
    QScrollBar* v = ScrollBarVertical();
    if (!shown(h) && !shown(v))
        return;
    // The mouse position counts from the picture's corner, which may lie far outside the view.
    // Adding the picture's place gives the point on the window: x = 900 with the picture at -300
    // is 600.
    const QRect pic = rootRectOf(client_, PictureBoxGelMain());
    const QSize panel = PanelGelMain()->size();
    const gelview::AutoScroll a = gelview::AutoScrollDirection(
        iScrollDirection, x + pic.left(), y + pic.top(), panel.width(), panel.height(), shown(h), shown(v),
        v->width(), h->height(), h->value(), h->maximum(), v->value(), v->maximum());
    iScrollDirection = a.direction;
    // A negative timer value means no change, so a timer already running is not restarted on every
    // mouse move.
    if (a.timer >= 0)
        TimerScrollGel()->setEnabled(a.timer == 1);
}

void formGel::PictureBoxGelMain_MouseExit(Canvas*)
{
    // Without this, the picture would go on scrolling after the mouse has left it.
    TimerScrollGel()->setEnabled(false);
    App::SetArrowCursor();
    PictureBoxGelMain()->unsetCursor();
}

bool formGel::ImagemanGelMain_MouseDown(Canvas* sender, int, int)
{
    // The explanation belongs to the drawing stage; at other stages, or under a wait cursor, the
    // press is taken without a message.
    if (modGel::iGelProgressFlag != 0 || waitCursorShown(sender))
        return true;
    const QString word = modGel::cGelModeText1;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("This is a crosshair magnification window and is used to display precise crosshair movements "
                       "and alignment when drawing ")
            + word + QStringLiteral(" Boxes.") + CR + CR + word
            + QStringLiteral(" Boxes should be drawn on the Main Image. Select the Help (?) Button for more "
                             "information on drawing ")
            + modGel::cGelModeText4 + QStringLiteral("."),
        64, QStringLiteral("Crosshair Magnification"));
    return true;
}

// ---------------------------------------------------------------- magnifier

void formGel::DrawMagnifier(int cx, int cy)
{
    // The corner lies half a magnifier before the centre: with a half of 60, a centre at 100 gives
    // 40. Near the image's left or top edge it becomes negative.
    modGeneral::imScaleLeft = cx - modGeneral::iIMWidthHalf;
    modGeneral::imScaleTop = cy - modGeneral::iIMHeightHalf;
    Canvas* box = ImagemanGelMain();
    // The copy is kept between moves and made anew only when the size or format no longer fits.
    if (bmpImagemanGelMain.size() != box->size()
        || bmpImagemanGelMain.format() != QImage::Format_ARGB32_Premultiplied)
        bmpImagemanGelMain = QImage(box->size(), QImage::Format_ARGB32_Premultiplied);
    gelview::FillMagnifier(bmpImagemanGelMain, bmpGetPixel, modGeneral::imScaleLeft, modGeneral::imScaleTop);
    // The copy now matches the corner, so MagnifierImage need not make it again.
    magnifierDirty_ = false;
    box->update();
}

// Makes the copy that IMView put off, at the last point it noted, and otherwise returns the one at
// hand.
const QImage& formGel::MagnifierImage()
{
    if (magnifierDirty_) {
        DrawMagnifier(magnifierX_, magnifierY_);
    }
    return bmpImagemanGelMain;
}

void formGel::IMView()
{
    // The measuring loops centre the magnifier on every sample: the corner moves
    // now (the pixel reader uses it), the copy is made when the magnifier is shown.
    modGeneral::imScaleLeft = modXY::iXA - modGeneral::iIMWidthHalf;
    modGeneral::imScaleTop = modXY::iYA - modGeneral::iIMHeightHalf;
    // Only the latest point is kept, so many samples between two paints cost a single copy.
    magnifierX_ = modXY::iXA;
    magnifierY_ = modXY::iYA;
    magnifierDirty_ = true;
    ImagemanGelMain()->update();
    // The crosshair lines do not belong to a measuring view; IMMoveWithCrosshair shows them again.
    if (shown(LinepbGelIMHoriz()) || shown(LinepbGelIMVert())) {
        LinepbGelIMHoriz()->hide();
        LinepbGelIMVert()->hide();
    }
}

// Recentres the magnifier before the sampling offset iTXA or iTYA comes within the resolution of
// its edge. The offset moves into the centre, so their sum, the sampled point, stays the same.
// With a half of 60 and a resolution of 2 the limit is 57: centre 100 and offset 57 become 157 and
// 0.
void formGel::IMRange()
{
    if (std::abs(modXY::iTXA) >= modGeneral::iIMWidthHalf - modGel::iGelResolution - 1) {
        modXY::iXA += modXY::iTXA;
        modXY::iTXA = 0;
        IMView();
    }
    // Tested separately, so a point near a corner recentres in both directions.
    if (std::abs(modXY::iTYA) >= modGeneral::iIMHeightHalf - modGel::iGelResolution - 1) {
        modXY::iYA += modXY::iTYA;
        modXY::iTYA = 0;
        IMView();
    }
}

void formGel::IMMoveWithCrosshair()
{
    GuardOptions opt;
    opt.exitFlag = &iLocalExit;
    opt.setCancelFlag = true;
    opt.onCancel = [this] { CloseFormGel(); };
    modGlobalMethods::guard(QStringLiteral("formGel: IMMoveWithCrosshair"), [&] {
        // Set while the read-out is being updated. The early returns below clear it, except the
        // one for a window that no longer exists.
        bSkipMove = true;
        const int vx = modGeneral::imVX, vy = modGeneral::imVY;
        DrawMagnifier(vx, vy);
        if (LinepbGelIMHoriz()->isHidden()) {
            LinepbGelIMHoriz()->show();
            LinepbGelIMVert()->show();
        }
        // Kept in picture coordinates, shift included; PBSetScrollValues uses them to bring the
        // crosshair into view.
        modGeneral::iCrosshairX =
            gelview::ToPicture(vx, modGeneral::iImageWidth, modGeneral::iPanelWidth) + iShiftPixelX;
        modGeneral::iCrosshairY =
            gelview::ToPicture(vy, modGeneral::iImageHeight, modGeneral::iPanelHeight) + iShiftPixelY;
        // Past drawing, the text read-out runs only for distance measuring or setting the
        // background; the magnifier has already moved.
        if (!(modGel::iGelProgressFlag == 0 || bDistanceMeasureFlag || bSetBackgroundFlag)) {
            bSkipMove = false;
            return;
        }
        QLabel* coor = LabelGelCrosshairCoor();
        QLabel* swatch = LabelGelCrosshairColor();
        // Outside the image there is no pixel to read, so the text is emptied and the swatch
        // hidden. Valid columns run from 0 to the width minus 1.
        if (vx < 0 || vx > modGeneral::iImageWidth - 1 || vy < 0 || vy > modGeneral::iImageHeight - 1) {
            coor->setText(QString());
            myAutosizeLabel(coor);
            if (shown(coor) && shown(swatch))
                swatch->hide();
            bSkipMove = false;
            return;
        }
        if (coor->isHidden() || swatch->isHidden()) {
            coor->show();
            swatch->show();
        }
        const QString prefix = QStringLiteral("(") + myCStr(vx).trimmed() + QStringLiteral(",")
                               + myCStr(vy).trimmed() + QStringLiteral(")  |  ");
        // The window may be gone after the pixel is read, so nothing of it is used before this
        // test.
        QPointer<formGel> self(this);
        IMGetPixel();
        if (!self)
            return;
        const QString value = prefix + myCStr(modXY::sGPA).trimmed();
        // The asterisk follows the optical setting: with 1 it appears for a background correction
        // of 2 or more, unless the background is being set; with 2 it always appears.
        if (modSettingsGel::iGelOptical == 1)
            coor->setText(value + (modGel::iGelBackCorrection >= 2 && !bSetBackgroundFlag ? QStringLiteral("*")
                                                                                           : QString()));
        else if (modSettingsGel::iGelOptical == 2)
            coor->setText(value + QStringLiteral("*"));
        // Sized before the swatch is moved, because the swatch sits 3 pixels after the label's
        // right edge.
        myAutosizeLabel(coor);
        swatch->move(coor->x() + coor->width() + 3, coor->y() - 4);
        QColor colour;
        if (modSettingsGel::iGelColorMode == 3) {
            colour = QColor(modXY::iRGB4, modXY::iRGB5, modXY::iRGB6);
        } else {
            // The grey is the inverse of the value: 0 shows white and 255 black. A value of 300
            // would give -45, which QColor does not accept, so it is held at 0.
            const int g = std::clamp(int(myCInt(255 - modXY::sGPA)), 0, 255);
            colour = QColor(g, g, g);
        }
        QPalette pal = swatch->palette();
        // The swatch takes its colour through the text role, not the background.
        pal.setColor(QPalette::WindowText, colour);
        swatch->setPalette(pal);
        if (shown(coor) && swatch->isHidden())
            swatch->show();
        bSkipMove = false;
    }, opt);
}

void formGel::myAutosizeLabel(QLabel* label)
{
    if (!label)
        return;
    // Rounded up with one pixel to spare, so the last character is not cut: 80.2 gives 82. The
    // height is kept.
    const double width = QFontMetricsF(label->font()).horizontalAdvance(label->text());
    label->resize(int(std::ceil(width)) + 1, label->height());
}

// ---------------------------------------------------------------- distance tool

void formGel::DrawDistanceLine()
{
    // Draws the line from the noted start point to the present crosshair and updates the three
    // distance labels.
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DrawDistanceLine"), [&] {
        const int IW = modGeneral::iImageWidth, IH = modGeneral::iImageHeight;
        const int PW = modGeneral::iPanelWidth, PH = modGeneral::iPanelHeight;
        // The ends are stored in image pixels and mapped on each call, so the line stays on the
        // same image points after a zoom.
        shapeDistance.x1 = gelview::ToPicture(imVXTemp, IW, PW) + iShiftPixelX;
        shapeDistance.y1 = gelview::ToPicture(imVYTemp, IH, PH) + iShiftPixelY;
        shapeDistance.x2 = gelview::ToPicture(modGeneral::imVX, IW, PW) + iShiftPixelX;
        shapeDistance.y2 = gelview::ToPicture(modGeneral::imVY, IH, PH) + iShiftPixelY;
        PBSaveLineControlPositions();
        PictureBoxGelMain()->update();
        // Measured from image pixels, not from the drawn line, so the zoom does not affect the
        // result.
        const auto d = gelview::DistanceReadouts(modGeneral::imVX - imVXTemp, modGeneral::imVY - imVYTemp,
                                                 modSettingsGel::iGelDistanceUnit, iHorizontalResolution,
                                                 iVerticalResolution);
        // Without a result the labels keep their text, though the line has already moved.
        if (!d)
            return;
        PanelGelToolsDistancex* panel = PanelGelToolsDistance();
        panel->LabelDistanceXValue()->setText(myCStr(d->x));
        panel->LabelDistanceYValue()->setText(myCStr(d->y));
        // X and Y can have a value when the combined distance has none; that is shown as n/a.
        panel->LabelDistanceZValue()->setText(d->zShown ? myCStr(d->z) : QStringLiteral("n/a"));
    }, opt);
}

// Switches measuring on and off with the same command. Opening moves the stage from 0 to 5 or from
// 30 to 35 and locks menus and grids; closing undoes this and restores the message strip.
void formGel::mnuGelDistanceMeasuringToolMethod()
{
    const int stage = modGel::iGelProgressFlag;
    // Stages 0 and 30 can open the tool, 5 and 35 are the tool itself; at others, such as 10 and
    // 20, it is refused.
    if (stage != 0 && stage != 5 && stage != 30 && stage != 35) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The Distance Measuring Tool is not available at this point in the analysis process."), 64,
            QStringLiteral("Distance Measuring Tool"));
        return;
    }
    PanelGelToolsDistancex* panel = PanelGelToolsDistance();
    auto zeroReadouts = [panel] {
        panel->LabelDistanceXValue()->setText(QStringLiteral("0"));
        panel->LabelDistanceYValue()->setText(QStringLiteral("0"));
        panel->LabelDistanceZValue()->setText(QStringLiteral("0"));
    };
    if (!bDistanceMeasureFlag) {
        // Saved before the prompt and help flag are overwritten, so closing can put both back.
        distanceSavedPrompt_ = LabelGelMessageMain()->text();
        distanceSavedHelp_ = iMessageMainHelpFlag;
        bDistanceMeasureFlag = true;
        PanelGelMessageMain()->show();
        myBringToFront(PanelGelMessageMain(), PanelGelMessageMain()->parentWidget());
        LabelGelMessageMain()->setText(QStringLiteral("Click and Drag the mouse on the main image to measure "
                                                      "Distance...")
                                       + CR + QStringLiteral("(Press Esc to Exit Distance Measuring Mode)"));
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        // Read by ButtonGelMessageMainHelp_Action when it picks the help page for the strip.
        iMessageMainHelpFlag = 2;
        // The tool takes over from the drawing stage (0 → 5) or the results (30 → 35).
        if (stage != 0 && stage != 30)
            return;
        modGel::iGelProgressFlag = stage == 0 ? 5 : 35;
        // The highlight belongs to drawing boxes, so it goes only when coming from that stage, and
        // only if a box had it.
        if (stage == 0 && iSegBoxIndexOld >= 1)
            PBRemoveSegHighlight(iSegBoxIndexOld);
        iSegBoxDragType = 0;
        GelMenuOff();
        // Has to follow GelMenuOff, so that Exit remains available while measuring.
        MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
        ButtonGelAnalyze()->setEnabled(false);
        GridGelSetup()->setEnabled(false);
        if (stage == 30)
            GridGelResults()->setEnabled(false);
        reinterpret_cast<QWidget*>(panel)->show();
        myBringToFrontContainer(reinterpret_cast<QWidget*>(panel), nullptr);
        return;
    }
    bDistanceMeasureFlag = false;
    // Back to the stage the tool was opened from (5 → 0, 35 → 30).
    if (stage == 5 || stage == 35) {
        const bool results = stage == 35;
        modGel::iGelProgressFlag = results ? 30 : 0;
        // Opening the tool had brought up the message strip; at the results stage it is put away
        // again.
        if (results)
            PanelGelMessageMain()->hide();
        shapeDistance.visible = false;
        PictureBoxGelMain()->update();
        zeroReadouts();
        App::SetArrowCursor();
        // Turned on as a whole first, then GelMenuCheck adjusts the items.
        GelMenuOn();
        GelMenuCheck();
        ButtonGelAnalyze()->setEnabled(true);
        GridGelSetup()->setEnabled(true);
        if (results)
            GridGelResults()->setEnabled(true);
        reinterpret_cast<QWidget*>(panel)->hide();
        LabelGelMessageMain()->setText(distanceSavedPrompt_);
        if (bTutorialFlag)
            ShowTutorialMessageGel(results ? QStringLiteral("GelSave") : QStringLiteral("GelMainMessage"));
        iMessageMainHelpFlag = distanceSavedHelp_;
    }
    // The measuring panel had covered the results, so their tools and grid are brought to the
    // front again.
    if (stage == 35) {
        QWidget* results = static_cast<QWidget*>(PanelGelToolsResults());
        results->show();
        myBringToFrontContainer(results, nullptr);
        GridGelResults()->show();
        myBringToFront(GridGelResults(), GridGelResults()->parentWidget());
    }
}

// ---------------------------------------------------------------- sequence strip

void formGel::PBDrawSequence()
{
    // Reads the base sequence from the boxes' names and positions, then shows it in three places:
    // ticks on the strip, letters in cSequenceString, and the labels and lines on the picture.
    const GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBDrawSequence"), [&] {
        QWidget* panel = static_cast<QWidget*>(PanelACGT());
        Canvas* canvas = PanelACGT()->PictureBoxACGT();
        gelsequence::Input in;
        // Keeps the sizes below from being negative and limits the reading to 2000 boxes.
        const int n = std::clamp(modGel::iGelNum, 0, 2000);
        // One entry more than there are boxes, since they count from 1 and entry 0 stays empty.
        in.names.resize(n + 1);
        in.yPositions.resize(n + 1);
        for (int i = 1; i <= n; ++i) {
            in.names[i] = modGel::cSegName[i];
            in.yPositions[i] = modGel::sSegYPosition[i];
        }
        for (int k = 1; k <= 4; ++k)
            in.columns[k - 1] = cAGCTLeftToRightString[k];
        in.scanDirection = modSettingsGel::iGelScanDirection;
        in.imageHeight = modGeneral::iImageHeight;
        in.stripWidth = panel->width();
        in.stripHeight = panel->height();
        const gelsequence::Result r = gelsequence::Read(in);

        // At least 1 by 1 pixel, because a painter cannot work on a null pixmap.
        if (gphACGTPersist.isNull() || gphACGTPersist.size() != canvas->size())
            gphACGTPersist = QPixmap(canvas->size().expandedTo(QSize(1, 1)));
        gphACGTPersist.fill(Qt::white);
        App::SetWaitCursor();
        {
            // The inner block ends the painter before the pixmap is handed on as a backdrop.
            QPainter g(&gphACGTPersist);
            QFont font(QStringLiteral("MS Sans Serif"), 10);
            // The named face is rarely present here: any sans-serif face stands in.
            font.setStyleHint(QFont::SansSerif);
            g.setFont(font);
            for (int i = 1; i <= n; ++i) {
                const gelsequence::Tick& t = r.ticks[i];
                // A centre below 1 means the box has no tick, so it gets neither letter nor line.
                if (t.centre < 1)
                    continue;
                iXP = t.centre;
                iYP = t.row;
                gelPen.PenColor = t.colour;
                g.setPen(QPen(t.colour, 1));
                // The letter starts 6 pixels left of the centre, and the tick reaches 10 to each
                // side: a centre of 40 gives a tick from 30 to 50.
                g.drawText(QPointF(iXP - 6, 16), modGel::cSegName[i].left(1));
                g.drawLine(iXP - 10, iYP, iXP + 10, iYP);
            }
        }
        modGel::cSequenceString.clear();
        bSequenceVerticalWarning = false;
        const QColor boxColour = formMain::myQBColor(modSettingsGel::iGelBoxColor);
        const QRect view = VisiblePictureRect();
        // Runs in reading order, not box order, so the string comes out as the sequence. An
        // unresolved box adds its letter in lower case, gets an orange line and raises the
        // warning: G becomes g.
        for (int s : r.order) {
            const bool shared = r.unresolved[s];
            const QString name = modGel::cSegName[s];
            modGel::cSequenceString += shared ? name.left(1).toLower() : name.left(1).toUpper();
            // Labels and lines are checked separately, as either list may be shorter than the
            // number of boxes.
            if (s < int(LabelSegBox.size())) {
                GelShape& label = LabelSegBox[s];
                label.text = shared ? name.toLower() : name.toUpper();
                // The new text may be wider or narrower, so the label is measured again.
                gelboxes::SizeBoxLabel(label, view);
            }
            if (s < int(LineShapeSegBox.size()))
                LineShapeSegBox[s].border = shared ? QColor(255, 165, 0) : boxColour;
            if (shared)
                bSequenceVerticalWarning = true;
        }
        PictureBoxGelMain()->update();
        canvas->setBackdrop(gphACGTPersist);
        // Comes after the loop, so the grid is drawn with the sequence string and the warning
        // complete.
        DrawResultsGridAll();
        App::SetArrowCursor();
    }, opt);
}
