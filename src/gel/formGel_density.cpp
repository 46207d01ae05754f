// formGel: the density stage of a lane analysis. The graph's ranges, strips and curve, the
// peak search on the smoothed profile, each peak's shapes and their layout, the flat peak
// store, rescaling the baselines after a resize and removing peaks. Baselines are held in
// profile units and put on the graph in pixels only to be drawn, so a resize, a store and a
// rebuild never move them.
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "app/formMain.h"
#include "common/App.h"
#include "common/Errors.h"
#include "common/WholeFile.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneralOperating.h"
#include "gel/GelDensity.h"
#include "gel/GelPanels.h"
#include "gel/GelPeakStore.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

using namespace geldensity;

namespace {

// Carriage return. The messages below put two in a row between their paragraphs.
const QChar CR(13);
using gelpeaks::kStoreCapacity;

// The peak's number and the two profile colour settings choose the index, so a peak built again
// under the same number and settings gets its old colour. NewDensityPeakShapes asks once per peak
// and gives that colour to the baseline, boxes, labels and side marker alike.
QColor peakColour(int n)
{
    return formMain::myQBColor(
        gelpeaks::PeakColourIndex(n, modSettingsGel::iGelProfileColor, modSettingsGel::iGelProfileColor2));
}

// Checked access for the layout code. Peaks count from 1, so index 0 is refused even if the array
// has such a slot, and the upper bound is included. The exception is left to the guard of the
// calling method.
GelShape& element(ShapeArray& set, int n)
{
    if (n < 1 || n > set.ub())
        throw zerr::OutOfBoundsException("peak shape index");
    return set[size_t(n)];
}

// Where the side strip's canvas lies on its panel: the strip's shapes are held in panel
// coordinates, the layout works in the canvas's.
QPoint sideOrigin(PanelDensitySidex* panel)
{
    return panel->PictureBoxDensitySide()->mapTo(panel, QPoint(0, 0));
}

// A new blank picture of the canvas's size, made its backdrop.
void freshPicture(QPixmap& picture, Canvas* canvas)
{
    // Both the member and the backdrop are emptied before the new picture is allocated, so the old
    // pixels need not stay in memory beside the new ones.
    picture = QPixmap();
    canvas->setBackdrop(QPixmap());
    // A canvas with no width or height would give a null pixmap, on which QPainter cannot begin. A
    // canvas of 0 by 120 gets a picture of 1 by 120 instead.
    picture = QPixmap(canvas->size().expandedTo(QSize(1, 1)));
    picture.fill(Qt::white);
    // QPixmap is implicitly shared and a painter detaches the copy it paints on, so code that
    // draws into the picture later has to set it as the backdrop again. IMScaleDensity and
    // PBDrawDensityCurve do so.
    canvas->setBackdrop(picture);
}

} // namespace

// ---------------------------------------------------------------- graph frame and baselines

GraphFrame formGel::DensityFrame() const
{
    // The values are positional and must follow the order of GraphFrame's fields. The frame is a
    // copy made at the time of the call: a later change of range or canvas size does not reach it,
    // so callers take a new one when they need it.
    return {sGelXmin, sGelXdif, sGelYmin, sGelYdif, iDensityGraphWidth, iDensityGraphHeight, iDensityGraphMarginX,
            iDensityGraphMarginY};
}

// Turns the stored profile-unit ends into pixels and records those pixels, which is how
// SyncDensityBaselines later tells a moved line from an untouched one. The line shape must exist
// already. There is no guard here, so a bad index throws through to the caller.
void formGel::PlaceDensityBaseline(int n)
{
    PanelDensityMainx* d = PanelDensityMain();
    const Canvas* canvas = d->PictureBoxDensityMain();
    GelShape* line = &element(d->LineShapeDensityBaseline, n);
    // Both arrays are grown before the reference to the baseline is taken below, since a resize
    // could move the elements and leave it dangling.
    if (int(densityBaselines.size()) <= n)
        densityBaselines.resize(size_t(n) + 1);
    if (int(densityBaselinePixels.size()) <= n)
        densityBaselinePixels.resize(size_t(n) + 1);
    const GraphFrame f = DensityFrame();
    const Baseline& b = densityBaselines[size_t(n)];
    // PixelX and PixelY count from the canvas's corner, while the line is held in the panel's
    // coordinates. With the canvas at x 40, a pixel of 100 becomes 140 here, and
    // SyncDensityBaselines takes the 40 off again.
    line->x1 = canvas->x() + PixelX(f, b.x1);
    line->y1 = canvas->y() + PixelY(f, b.y1);
    line->x2 = canvas->x() + PixelX(f, b.x2);
    line->y2 = canvas->y() + PixelY(f, b.y2);
    // Has to hold exactly what was put on the line: a difference of one pixel would make the next
    // sync read the line back and replace the exact profile values with rounded ones.
    densityBaselinePixels[size_t(n)] = {line->x1, line->y1, line->x2, line->y2};
}

// Brings lines moved on the graph back into the stored baselines. The frame must be the one the
// lines were placed or moved in, not simply the current one, which is why the rescale passes the
// old size. Lines that did not move are skipped, so their values are not rounded through pixels.
void formGel::SyncDensityBaselines(const GraphFrame& frame)
{
    PanelDensityMainx* d = PanelDensityMain();
    const Canvas* canvas = d->PictureBoxDensityMain();
    // The peak count may run ahead of the shapes that exist, so the loop stops at the last shape.
    // With an empty array the limit is -1 and nothing below runs.
    const int n = std::min(iPeakCount, int(d->LineShapeDensityBaseline.size()) - 1);
    if (int(densityBaselines.size()) <= n)
        densityBaselines.resize(size_t(n) + 1);
    // INT_MIN matches no real line position, so a line without a record differs from it and is
    // read from the graph.
    if (int(densityBaselinePixels.size()) <= n)
        densityBaselinePixels.resize(size_t(n) + 1, {INT_MIN, 0, 0, 0});
    for (int i = 1; i <= n; ++i) {
        const GelShape& line = d->LineShapeDensityBaseline[size_t(i)];
        const std::array<int, 4> now = {line.x1, line.y1, line.x2, line.y2};
        // All four numbers have to agree. With a record of 140, 60, 180, 62 and a line now at 145,
        // 60, 180, 62, the one changed number causes both ends to be read back.
        if (now == densityBaselinePixels[size_t(i)])
            continue;
        // Moved on the graph since it was placed: read its ends back into profile units.
        Baseline& b = densityBaselines[size_t(i)];
        b.x1 = float(ProfileX(frame, line.x1 - canvas->x()));
        b.y1 = float(ProfileY(frame, line.y1 - canvas->y()));
        b.x2 = float(ProfileX(frame, line.x2 - canvas->x()));
        b.y2 = float(ProfileY(frame, line.y2 - canvas->y()));
        // The new position becomes the record, so a second sync leaves this line alone, even when
        // it is given a frame of another size.
        densityBaselinePixels[size_t(i)] = now;
    }
}

// ---------------------------------------------------------------- pictures of the density stage

void formGel::PBCreateDensityMainBitmap()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateDensityMainBitmap"), [&] {
        // The panel paints the peaks' shapes over the graph and on their strips; the press
        // on Quantify comes through the density toolbar.
        freshPicture(gphDensityMainPersist, PanelDensityMain()->PictureBoxDensityMain());
    }, opt);
}

// IMScaleDensity calls this when the strip's size differs from the size it last drew at.
void formGel::PBCreateDensitySideBitmap()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateDensitySideBitmap"), [&] {
        freshPicture(gphDensitySidePersist, PanelDensitySide()->PictureBoxDensitySide());
    }, opt);
}

void formGel::PBCreateDensityBottomBitmap()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateDensityBottomBitmap"), [&] {
        freshPicture(gphDensityBottomPersist, PanelDensityBottom()->PictureBoxDensityBottom());
    }, opt);
}

void formGel::PBCreateACGTBitmap()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateACGTBitmap"), [&] {
        freshPicture(gphACGTPersist, PanelACGT()->PictureBoxACGT());
    }, opt);
}

// Stretches the whole gel image over the bottom strip and the current lane's box over the side
// strip. The bottom strip is drawn first and needs no valid lane, so it is refreshed even when the
// side strip is left as it was.
void formGel::IMScaleDensity()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: IMScaleDensity"), [&] {
        if (!bImageLoaded || bmpGetPixel.isNull())
            return;
        Canvas* bottom = PanelDensityBottom()->PictureBoxDensityBottom();
        // A new picture is needed only for a new size. Otherwise the old one is reused without
        // clearing, because the image is drawn across its full area.
        if (bottom->width() != iPBDensityBottomWidthRef || bottom->height() != iPBDensityBottomHeightRef)
            PBCreateDensityBottomBitmap();
        iPBDensityBottomWidthRef = bottom->width();
        iPBDensityBottomHeightRef = bottom->height();
        {
            // The enclosing block ends the painter before the pixmap is handed to the canvas; a
            // pixmap should not be copied while a painter is active on it.
            QPainter g(&gphDensityBottomPersist);
            g.drawImage(QRect(0, 0, bottom->width(), bottom->height()), bmpGetPixel, bmpGetPixel.rect());
        }
        bottom->setBackdrop(gphDensityBottomPersist);
        const int i = iSegBoxIndex;
        // The box arrays are read by lane number from 1 to iGelNum, so outside that range there is
        // no box to cut from the image.
        if (i < 1 || i > modGel::iGelNum)
            return;
        const int L = modGel::iGelBoxLeft[i], R = modGel::iGelBoxRight[i];
        const int T = modGel::iGelBoxTop[i], B = modGel::iGelBoxBottom[i];
        // The cut leaves out the box's left and top edge. For left 100, right 140, top 50, bottom
        // 300 it takes columns 101 to 140 and rows 51 to 300. A box one pixel wide, 100 to 101,
        // starts at column 100 itself.
        const QRect source(R - L > 1 ? L + 1 : L, T + 1, R - L, B - T);
        Canvas* side = PanelDensitySide()->PictureBoxDensitySide();
        if (side->width() != iPBDensitySideWidthRef || side->height() != iPBDensitySideHeightRef)
            PBCreateDensitySideBitmap();
        iPBDensitySideWidthRef = side->width();
        iPBDensitySideHeightRef = side->height();
        {
            QPainter g(&gphDensitySidePersist);
            g.drawImage(QRect(0, 0, side->width(), side->height()), bmpGetPixel, source);
        }
        side->setBackdrop(gphDensitySidePersist);
    }, opt);
}

// ---------------------------------------------------------------- ranges and curve

void formGel::DSDensityMinMax()
{
    // Sets the ranges that DensityFrame, the curve and the peak search all read, so it has to run
    // for a lane before they do. The ranges come from the measured profile, not the smoothed one.
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityMinMax"), [&] {
        const int L = iSegBoxIndex;
        if (modGel::iGelNum < L || L < 1)
            return;
        ButtonGelAnalyze()->setText(QStringLiteral("Lane:") + modGel::cSegName[size_t(L)]);
        const int n = L < int(iDensityLaneN.size()) ? iDensityLaneN[size_t(L)] : 0;
        // Stands in for a lane without arrays. X and Y below may refer to it rather than copy it,
        // so it has to be a named local that lives as long as they do.
        const std::vector<float> none(2, 0.0f);
        const std::vector<float>& X = L < int(sDensityLaneX.size()) ? sDensityLaneX[size_t(L)] : none;
        const std::vector<float>& Y = L < int(sDensityLaneY.size()) ? sDensityLaneY[size_t(L)] : none;
        // Highest index that the count and both arrays share. With a count of 500 and arrays of
        // 401 elements, samples 1 to 400 are read; element 0 is not a sample.
        const int last = std::min({n, int(X.size()) - 1, int(Y.size()) - 1});
        // Starting from the first sample rather than from 0 keeps a profile that lies wholly above
        // or below zero from having 0 drawn into its range.
        sGelXmin = sGelXmax = X.size() > 1 ? X[1] : 0.0f;
        sGelYmin = sGelYmax = Y.size() > 1 ? Y[1] : 0.0f;
        for (int i = 1; i <= last; ++i) {
            const float x = X[size_t(i)], y = Y[size_t(i)];
            if (x <= sGelXmin)
                sGelXmin = x;
            if (x >= sGelXmax)
                sGelXmax = x;
            if (y <= sGelYmin)
                sGelYmin = y;
            if (y >= sGelYmax)
                sGelYmax = y;
        }
        sGelXdif = sGelXmax - sGelXmin;
        sGelYdif = sGelYmax - sGelYmin;
        // A flat or empty profile has no span, and the graph is scaled by it, so 1 takes its
        // place. If each y is 7, the span becomes 1 while both labels still show 7.
        if (sGelXdif == 0)
            sGelXdif = 1;
        if (sGelYdif == 0)
            sGelYdif = 1;
        PanelDensityMainx* d = PanelDensityMain();
        d->LabelDensityXmin()->setText(myCStr(sGelXmin));
        d->LabelDensityXmax()->setText(myCStr(sGelXmax));
        d->LabelDensityYmin()->setText(myCStr(sGelYmin));
        d->LabelDensityYmax()->setText(myCStr(sGelYmax));
        // The density-profile view of the graph panel, not the calibration graph's.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 d->PictureBoxDensityMain(), d->PictureBoxDensityLabel(), d->LabelDensityTitlePeak(),
                 d->LabelDensityTitleArea(), d->PictureBoxDensityPeakLabels(), d->PictureBoxDensityAreaLabels(),
                 d->LabelDensityXmin(), d->LabelDensityXmax(), d->LabelDensityYmin(), d->LabelDensityYmax()})
            c->show();
        for (QWidget* c : std::initializer_list<QWidget*>{
                 d->PictureBoxConcentrationLabel(), d->PictureBoxMolWeightLabel(), d->LabelCalibrationCurveX(),
                 d->LabelCalibrationCurveY(), d->PictureBoxCalibrationCurveLegend(), d->LabelCalibrationCurveFX()})
            c->hide();
        // One marker per box on the bottom strip, the current lane's drawn heavier.
        PanelDensityBottomx* bottom = PanelDensityBottom();
        // The markers are created before they are placed, and the strip's picture is drawn after
        // both.
        bottom->CreateDensityBottomRectangles();
        bottom->PlaceDensityBottomRectangles(L);
        IMScaleDensity();
    }, opt);
}

// Sets the graph's width and height from the canvas, redraws the profile and may warn once that
// the peaks seem to point down. Pixel positions depend on the size set here, so baselines placed
// before a resize no longer fit until DSDensitySetBaselineNewPositions has run.
void formGel::PBDrawDensityCurve()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    // The form may be destroyed during TestFormSize. The QPointer turns null then, and the body
    // leaves without touching another member.
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBDrawDensityCurve"), [&] {
        const int lane = iSegBoxIndex;
        if (lane > modGel::iGelNum)
            return;
        TestFormSize();
        if (!self)
            return;
        Canvas* canvas = PanelDensityMain()->PictureBoxDensityMain();
        // The margin is taken off on both sides: a canvas 600 wide with a margin of 20 leaves a
        // graph 560 wide.
        iDensityGraphWidth = canvas->width() - 2 * iDensityGraphMarginX;
        iDensityGraphHeight = canvas->height() - 2 * iDensityGraphMarginY;
        gelPen.PenColor = QColor(0, 0, 0);
        PanelGelToolsDensity()->LabelDensityLaneNumber()->setText(myCStr(lane));
        // A picture of the right size is kept and only painted white again; a new one is made
        // after a change of size.
        if (gphDensityMainPersist.size() != canvas->size())
            gphDensityMainPersist = QPixmap(canvas->size().expandedTo(QSize(1, 1)));
        gphDensityMainPersist.fill(Qt::white);
        // A lane number out of range or without a count gives 0, which leaves a blank graph and no
        // warning.
        const int n = lane >= 1 && lane < int(iDensityLaneN.size()) ? iDensityLaneN[size_t(lane)] : 0;
        int high = 0;
        if (n > 0) {
            const std::vector<float>& X = sDensityLaneX[size_t(lane)];
            const std::vector<float>& Y = sDensityLaneY[size_t(lane)];
            const GraphFrame f = DensityFrame();
            // The line lies 60 percent of the way up the range: with a minimum of 10 and a span of
            // 100 it is at 70. Samples above it are counted for the direction check below.
            const double level = double(sGelYmin) + 0.6 * double(sGelYdif);
            QPolygon curve;
            curve.reserve(n);
            for (int i = 1; i <= n && i < int(X.size()); ++i) {
                curve << QPoint(PixelX(f, X[size_t(i)]), PixelY(f, Y[size_t(i)]));
                if (double(Y[size_t(i)]) > level)
                    ++high;
            }
            QPainter g(&gphDensityMainPersist);
            g.setPen(gelPen.PenColor);
            g.drawPolyline(curve);
            iXP2 = iXP = curve.isEmpty() ? 0 : curve.last().x();
            iYP2 = iYP = curve.isEmpty() ? 0 : curve.last().y();
        }
        canvas->setBackdrop(gphDensityMainPersist);
        // The blank picture has been handed over by now. Leaving here also keeps the ratio below
        // from dividing by zero.
        if (n == 0)
            return;
        // A profile whose peaks point down spends most of its length near the top. With 200
        // samples, 120 above the level give 0.6 and the warning, while exactly 100 give 0.5 and
        // none. iWarningTemp12 is set below so that the message is not repeated.
        if (modGeneral::iWarningTemp12 == 0 && double(high) / double(n) > 0.5) {
            // Here the value 1 of iGelNegative counts as the Positive setting, despite the name.
            const bool positive = modSettingsGel::iGelNegative == 1;
            const QString current = positive ? QStringLiteral("Positive") : QStringLiteral("Negative");
            const QString other = positive ? QStringLiteral("Negative") : QStringLiteral("Positive");
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Warning! If the peaks go down, the Positive|Negative selection made during the Gel "
                               "Analysis Mode setup procedure may be incorrect.")
                    + CR + CR + QStringLiteral("The current setting is ") + current + QStringLiteral(".") + CR + CR
                    + QStringLiteral("You may want to Exit the Gel Analysis portion of the program, and select ") + other
                    + QStringLiteral(" during the Gel Analysis Mode setup procedure."),
                48, QStringLiteral("Positive|Negative Setting"));
            modGeneral::iWarningTemp12 = 1;
            // DSDensityFindPeaks passes this flag to LevelBaseline, so the warning also has an
            // effect on how baselines are levelled.
            bPeakDirectionFlag = true;
        }
    }, opt);
}

// ---------------------------------------------------------------- smoothing and the peak search

void formGel::DSDensitySmooth()
{
    // Leaves the profile for the peak search in the sDensityTempLane arrays, from index 1, with
    // its length in iDensitySmoothVar and its step scale in densityFlatScale. These belong
    // together, so the smoothed path and the fallback at the end each set them all.
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    const int lane = iSegBoxIndex;
    // The lane's samples as far as its own arrays hold them: a lane added after measuring, or
    // a stage entered before it, has no profile of the count's length, or none at all.
    const int samples = lane >= 1 && lane < int(iDensityLaneN.size()) && lane < int(sDensityLaneX.size())
                                && lane < int(sDensityLaneY.size())
                            ? std::max(0, std::min({iDensityLaneN[size_t(lane)],
                                                    int(sDensityLaneX[size_t(lane)].size()) - 1,
                                                    int(sDensityLaneY[size_t(lane)].size()) - 1}))
                            : 0;
    // The guard's result is false when the body threw, for instance because the coefficient file
    // could not be opened. The file is opened before the lane's length is looked at, so even a
    // lane too short to smooth takes the fallback then.
    const bool smoothed = modGlobalMethods::guard(QStringLiteral("formGel: DSDensitySmooth"), [&] {
        // Before the application folder is known the program's own folder holds the file.
        QString folder = modSettingsGeneralOperating::ApplicationFolderItemMain;
        if (folder.isEmpty())
            folder = QCoreApplication::applicationDirPath();
        QFile file;
        if (QString why; !wholefile::OpenRegular(folder + QStringLiteral("/Application Data/Plxsavit.txt"), file,
                                                 wholefile::kMaxDataFileBytes, &why))
            throw zerr::IOException(why.toStdString());
        const int n = samples;
        // The samples start at element 1, hence the step past element 0. With no samples the
        // lane's vectors are not indexed at all, since the lane number may be out of range.
        const std::span<const float> x(n > 0 ? sDensityLaneX[size_t(lane)].data() + 1 : nullptr, size_t(n));
        const std::span<const float> y(n > 0 ? sDensityLaneY[size_t(lane)].data() + 1 : nullptr, size_t(n));
        std::vector<float> ox, oy;
        graphmath::SavitTable table;
        const SmoothChoice choice = SmoothChoiceOf(modGel::iGelAutoFindMode);
        // A shorter lane leaves the table empty. SmoothProfile is still called, and its status
        // decides the step scale below.
        if (n >= kShortestSmoothedLane) {
            // The chosen table's lines and nothing after them.
            const QList<QByteArray> lines = wholefile::ReadLines(file, choice.skipLines, graphmath::kSavitTableLines);
            // A failed read shows in the file's error state, so it is checked before the lines are
            // parsed; otherwise a list cut short could be taken for the table.
            if (file.error() != QFileDevice::NoError)
                throw zerr::IOException(file.errorString().toStdString());
            file.close();
            table = graphmath::ParseSavitTable(lines, 0);
            // The arrow comes back after smoothing. If something throws in between, the fallback
            // after the guard restores it.
            App::SetWaitCursor();
        }
        const SmoothStatus status = SmoothProfile(x, y, table, choice.column, ox, oy);
        App::SetArrowCursor();
        // Thrown before the temporary arrays are written, so the fallback fills them from the
        // lane's own samples.
        if (status == SmoothStatus::NoDivisor)
            throw zerr::TypeMismatchException("the coefficient file's divisor is 0");
        // The arrays grow but do not shrink, so values of a longer earlier lane can remain past
        // the end. Readers must go by iDensitySmoothVar, not by the arrays' size.
        if (sDensityTempLaneX.size() < ox.size() + 1)
            sDensityTempLaneX.resize(ox.size() + 1);
        if (sDensityTempLaneY.size() < oy.size() + 1)
            sDensityTempLaneY.resize(oy.size() + 1);
        std::copy(ox.begin(), ox.end(), sDensityTempLaneX.begin() + 1);
        std::copy(oy.begin(), oy.end(), sDensityTempLaneY.begin() + 1);
        iDensitySmoothVar = int(ox.size());
        // The scale derived from the table applies only to a profile that was really smoothed; any
        // other status keeps 1.0.
        densityFlatScale = status == SmoothStatus::Smoothed ? SmoothedStepScale(table, choice.column) : 1.0;
    }, opt);
    if (smoothed || iLocalExit == 1)
        return;
    // Reported above: the search runs on this lane's own profile, unsmoothed, rather than on
    // what an earlier lane left.
    App::SetArrowCursor();
    const int n = samples;
    if (sDensityTempLaneX.size() < size_t(n) + 1)
        sDensityTempLaneX.resize(size_t(n) + 1);
    if (sDensityTempLaneY.size() < size_t(n) + 1)
        sDensityTempLaneY.resize(size_t(n) + 1);
    // The sample count was limited to both arrays at the top, so these reads stay in bounds. With
    // a count of 0 nothing is copied and the search gets an empty profile.
    for (int k = 1; k <= n; ++k) {
        sDensityTempLaneX[size_t(k)] = sDensityLaneX[size_t(lane)][size_t(k)];
        sDensityTempLaneY[size_t(k)] = sDensityLaneY[size_t(lane)][size_t(k)];
    }
    iDensitySmoothVar = n;
    densityFlatScale = 1.0;
}

// Smooths the lane, finds the peak ranges, opens a store slot for each, then builds and places the
// shapes. It relies on the ranges set by DSDensityMinMax and on the graph size set by
// PBDrawDensityCurve, because the search uses the height span and the baselines are put in pixels.
void formGel::DSDensityFindPeaks()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityFindPeaks"), [&] {
        if (modGel::iGelNum < iSegBoxIndex)
            return;
        DSDensitySmooth();
        // The form may be gone after the smoothing step, so this comes before any member is
        // touched again.
        if (!self || iLocalExit == 1)
            return;
        iPeakCount = 0;
        // A local copy goes into the search and is written back afterwards, so a width changed by
        // FindPeaks becomes the setting.
        int width = modGel::iGelAutoFindPeakWidth;
        const int n = iDensitySmoothVar;
        // The span starts at the first sample, element 1, and ends at the count rather than at the
        // array's size. A negative count would turn into a huge size_t, hence the floor of 0.
        const std::span<const float> y(sDensityTempLaneY.data() + 1, size_t(std::max(n, 0)));
        densityPeakRanges = FindPeaks(y, sGelYdif, double(modGel::sGelAutoFindThresh), width, densityFlatScale);
        modGel::iGelAutoFindPeakWidth = width;
        // Used on both ways out, so that Quantify gets the focus whether or not the profile was
        // long enough for peaks.
        auto focus = [this] {
            cDefautButton = QStringLiteral("ButtonDensityQuantify");
            PanelGelToolsDensity()->ButtonDensityQuantify()->setFocus();
        };
        if (n <= 5) {
            focus();
            return;
        }
        // The lane's peaks fit the shape arrays and the store as a whole, or the ones that do
        // not fit are left out with a message, before anything is written.
        int total = 0;
        for (int lane = 1; lane <= modGel::iGelNum; ++lane)
            if (lane != iSegBoxIndex)
                total += modGel::iDensityNumPeak[size_t(lane)];
        // Room is the smaller of what the shape arrays and the store can take. At the 4000 named
        // in the message, 3990 peaks on the other lanes leave at most 10 here. The result can be
        // negative, so it is raised to 0 where it is used as a size.
        const int room = std::min(PanelDensityMainx::kPeakLinesUB - 1, kStoreCapacity - total);
        if (int(densityPeakRanges.size()) > room) {
            densityPeakRanges.resize(size_t(std::max(room, 0)));
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Too many peaks were found: only the first ") + myCStr(std::max(room, 0))
                    + QStringLiteral(" peaks of this lane are kept.") + CR + CR
                    + QStringLiteral("At most 4000 peaks can be kept over all lanes. Choose a less sensitive Peak "
                                     "Sensitivity Threshold or a larger Minimum Peak Width."),
                48, QStringLiteral("Automatic Peak Find"));
        }
        const int count = int(densityPeakRanges.size());
        // One element more than there are peaks, so that the peak number, from 1, is the index.
        // DSDensitySetBaselineInitialPositions looks its range up this way.
        iPPX1.assign(size_t(count) + 1, 0);
        iPPX2.assign(size_t(count) + 1, 0);
        for (int p = 1; p <= count; ++p) {
            // The count is raised before the slot is opened, because DSDensityStorePeaksAdd works
            // with the count that includes the new peak.
            ++iPeakCount;
            DSDensityStorePeaksAdd();
            iPPX1[size_t(p)] = densityPeakRanges[size_t(p - 1)].first;
            iPPX2[size_t(p)] = densityPeakRanges[size_t(p - 1)].last;
        }
        PanelDensityMainx* d = PanelDensityMain();
        // The order within a peak matters: the shapes must exist before the baseline can be placed
        // on one of them, and the layout reads the placed baseline's pixels.
        for (int p = 1; p <= iPeakCount; ++p) {
            NewDensityPeakShapes(p);
            DSDensitySetBaselineInitialPositions(p);
            DSDensityLineAdjust(p);
        }
        // Levelling waits until each peak has its first baseline. Where LevelBaseline returns
        // true, the line is put on the graph again and the peak's other shapes are laid out to
        // follow it.
        for (int p = 1; p <= iPeakCount; ++p)
            if (LevelBaseline(densityBaselines[size_t(p)], bPeakDirectionFlag)) {
                PlaceDensityBaseline(p);
                DSDensityLineAdjust(p);
            }
        // Saved once all lines are in their final place. DSDensitySetBaselineNewPositions begins
        // by restoring the positions saved here.
        PBSaveLineControlPositions();
        focus();
        d->update();
        RepaintDensityPeaks();
    }, opt);
}

// Makes one peak's shapes on both panels and sets their look, but not their position, which comes
// from DSDensitySetBaselineInitialPositions and DSDensityLineAdjust afterwards.
void formGel::NewDensityPeakShapes(int p)
{
    PanelDensityMainx* d = PanelDensityMain();
    PanelDensitySidex* side = PanelDensitySide();
    // Must come first: the accesses below index the arrays without a check, so a refusal by either
    // panel has to stop the method here.
    if (!d->CreateDensityShapes(p) || !side->CreateDensityShapesSide(p))
        throw zerr::OutOfBoundsException("peak shape index");
    GelShape& peakName = d->LabelDensityPeakName[size_t(p)];
    GelShape& peakArea = d->LabelDensityPeakArea[size_t(p)];
    GelShape& sideLabel = side->LabelDensitySide[size_t(p)];
    GelShape& sideMarker = side->RectangleShapeDensitySide[size_t(p)];
    // The slot may be one used before, and a new peak has no area until it is quantified.
    peakArea.text.clear();
    NameDensityPeak(p);
    const QColor c = peakColour(p);
    d->LineShapeDensityBaseline[size_t(p)].border = c;
    // The vertical lines keep one light grey for all peaks, unlike the other shapes.
    for (ShapeArray* set : {&d->LineShapeDensityDragVertical1, &d->LineShapeDensityDragVertical2})
        (*set)[size_t(p)].border = QColor(200, 200, 200);
    // The size set here is what DSDensityLineAdjust reads from the first box and uses for both.
    for (GelShape* box : {&d->RectangleShapeDensityDragBox1[size_t(p)], &d->RectangleShapeDensityDragBox2[size_t(p)]}) {
        box->border = c;
        box->fill = c;
        box->transparentFill = false;
        box->width = box->height = 5;
    }
    for (GelShape* label : {&peakName, &peakArea, &sideLabel}) {
        label->textColour = c;
        label->transparentFill = true;
    }
    sideMarker.border = c;
    sideMarker.transparentFill = true;
    for (ShapeArray* set : {&d->LineShapeDensityBaseline, &d->LineShapeDensityDragVertical1,
                            &d->LineShapeDensityDragVertical2, &d->RectangleShapeDensityDragBox1,
                            &d->RectangleShapeDensityDragBox2, &d->LabelDensityPeakName, &d->LabelDensityPeakArea,
                            &side->RectangleShapeDensitySide, &side->LabelDensitySide})
        (*set)[size_t(p)].visible = true;
}

// Turns the range found for peak n into a baseline in profile units and puts it on the graph. The
// range must have been stored in iPPX1 and iPPX2 first; a missing entry throws.
void formGel::DSDensitySetBaselineInitialPositions(int n)
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensitySetBaselineInitialPositions"), [&] {
        const int lane = iSegBoxIndex;
        const int m = iDensityLaneN[size_t(lane)];
        const PeakRange range{iPPX1.at(size_t(n)), iPPX2.at(size_t(n))};
        if (int(densityBaselines.size()) <= n)
            densityBaselines.resize(size_t(n) + 1);
        // The range was found on the profile in the temporary arrays, so it is only valid while
        // they still hold this lane's search. The measured samples are passed beside them.
        densityBaselines[size_t(n)] = InitialBaseline(
            range, std::span<const float>(sDensityTempLaneX.data() + 1, size_t(iDensitySmoothVar)),
            std::span<const float>(sDensityTempLaneY.data() + 1, size_t(iDensitySmoothVar)),
            std::span<const float>(sDensityLaneX[size_t(lane)].data() + 1, size_t(m)),
            std::span<const float>(sDensityLaneY[size_t(lane)].data() + 1, size_t(m)));
        PlaceDensityBaseline(n);
    }, opt);
}

// ---------------------------------------------------------------- shape layout

void formGel::DSDensityLineAdjust(int n)
{
    // Gathers the baseline's pixels and the panels' sizes, lets LayOutPeak work out the positions
    // and writes them to the peak's other shapes. The baseline is only read, so this can be
    // repeated after each move. The peak's shapes must exist on both panels.
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityLineAdjust"), [&] {
        PanelDensityMainx* d = PanelDensityMain();
        PanelDensitySidex* sidePanel = PanelDensitySide();
        const Canvas* canvas = d->PictureBoxDensityMain();
        const Canvas* side = sidePanel->PictureBoxDensitySide();
        const QPoint so = sideOrigin(sidePanel);
        const GelShape& base = element(d->LineShapeDensityBaseline, n);
        GelShape* name = &element(d->LabelDensityPeakName, n);
        GelShape* marker = &element(sidePanel->RectangleShapeDensitySide, n);
        GelShape* box1 = &element(d->RectangleShapeDensityDragBox1, n);
        GelShape* box2 = &element(d->RectangleShapeDensityDragBox2, n);
        GelShape* sideLabel = &element(sidePanel->LabelDensitySide, n);
        LayoutInput in;
        in.x1 = base.x1, in.y1 = base.y1, in.x2 = base.x2, in.y2 = base.y2;
        in.canvasLeft = canvas->x(), in.canvasTop = canvas->y();
        in.width = iDensityGraphWidth, in.height = iDensityGraphHeight;
        in.marginX = iDensityGraphMarginX, in.marginY = iDensityGraphMarginY;
        // A box without a size counts as 5 by 5. The second box gets the first one's size, so the
        // two stay equal.
        in.boxWidth = box1->width > 0 ? box1->width : 5;
        in.boxHeight = box1->height > 0 ? box1->height : 5;
        in.sideWidth = side->width(), in.sideHeight = side->height();
        in.peakLabelsTop = d->PictureBoxDensityPeakLabels()->geometry().top();
        in.nameWidth = name->width;
        in.scanDirection = modSettingsGel::iGelScanDirection;
        in.peak = n;
        // The side canvas's origin is taken off here and added again when the marker is placed.
        // With the origin at y 10, a marker at 60 goes in as 50, and a result of 50 puts it back
        // at 60; without the pair it would drift at each call.
        in.markerTop = marker->top - so.y();
        const PeakLayout o = LayOutPeak(in);
        GelShape& v1 = element(d->LineShapeDensityDragVertical1, n);
        GelShape& v2 = element(d->LineShapeDensityDragVertical2, n);
        v1.x1 = o.divider1.x1, v1.y1 = o.divider1.y1, v1.x2 = o.divider1.x2, v1.y2 = o.divider1.y2;
        v2.x1 = o.divider2.x1, v2.y1 = o.divider2.y1, v2.x2 = o.divider2.x2, v2.y2 = o.divider2.y2;
        box1->place(o.box1Left, o.box1Top, in.boxWidth, in.boxHeight);
        box2->place(o.box2Left, o.box2Top, in.boxWidth, in.boxHeight);
        // A marker narrower than its border (or of crossed ends) keeps one row.
        marker->place(so.x() + o.markerLeft, so.y() + o.markerTop, o.markerWidth, std::max(o.markerHeight, 1));
        name->left = o.nameLeft;
        name->top = o.nameTop;
        sideLabel->left = so.x() + o.sideLabelLeft;
        sideLabel->top = so.y() + o.sideLabelTop;
    }, opt);
}

// ---------------------------------------------------------------- rescale and removal

void formGel::DSDensitySetBaselineNewPositions()
{
    // Run after the graph has changed size. Moved lines have to be read back before anything is
    // placed, because placing overwrites the pixels that hold the move.
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensitySetBaselineNewPositions"), [&] {
        PBRestoreLineControlPositions();
        // Lines moved since they were placed are read at the size they were moved at; then
        // every baseline is placed anew from its profile units, so sizes never accumulate
        // rounding.
        GraphFrame old = DensityFrame();
        // Only the size differs between the two frames; ranges and margins are the current ones.
        // Reading a moved line at the new size would give it the wrong profile units.
        old.width = iDensityGraphWidthOld;
        old.height = iDensityGraphHeightOld;
        SyncDensityBaselines(old);
        for (int n = 1; n <= iPeakCount; ++n) {
            PlaceDensityBaseline(n);
            DSDensityLineAdjust(n);
        }
        // The new positions replace the saved ones, so the restore at the next resize starts from
        // this size.
        PBSaveLineControlPositions();
        PanelDensityMain()->update();
    }, opt);
}

// Closes peak n's shapes on both panels, which share the peak number as index. The stored
// baseline, the peak count and the peak store are not changed here; the caller has to keep them in
// step.
void formGel::DeleteDensityShapes(int n)
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DeleteDensityShapes"), [&] {
        PanelDensityMain()->CloseDensityShapes(n);
        PanelDensitySide()->CloseDensityShapesSide(n);
        // A peak made again at n is placed afresh, never taken for one moved on the graph.
        if (n >= 1 && n < int(densityBaselinePixels.size()))
            densityBaselinePixels[size_t(n)] = {INT_MIN, 0, 0, 0};
    }, opt);
}

void formGel::DeleteDensityBottomRectangles(int n)
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DeleteDensityBottomRectangles"), [&] {
        if (modGel::iGelNum == 0)
            return;
        PanelDensityBottom()->RectangleShapeDensityBottom.close(n);
        PanelDensityBottom()->PictureBoxDensityBottom()->update();
    }, opt);
}

// Drops the lane's quantified state and area and draws the bare curve again. The redraw comes last
// because the form may be gone when it returns, so nothing here may use a member after it.
void formGel::DSDensityEraseArea()
{
    if (iSegBoxIndex > modGel::iGelNum)
        return;
    PanelGelToolsDensity()->SetLaneQuantified(false);
    sDensityArea = 0;
    PBDrawDensityCurve();
}

// ---------------------------------------------------------------- peak store

void formGel::DSDensityStorePeaksAdd()
{
    // The four arrays are parallel, one entry per peak, and must be opened together or the ends of
    // different peaks would mix. This makes the room only; the values are written by
    // DSDensityStorePeaks.
    std::vector<float>* arrays[4] = {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1, &sDensityNumPeakY2};
    // The current lane's own count is passed beside the stored counts, because its stored one is
    // brought up to date only in DSDensityStorePeaks.
    const int total = gelpeaks::LiveTotal(std::span<const int>(modGel::iDensityNumPeak.data(), modGel::kGelUB + 1),
                                          modGel::iGelNum, iSegBoxIndex, iPeakCount);
    if (!gelpeaks::OpenSlot(arrays, total, iPeakIndex, iPeakCount))
        throw zerr::OutOfBoundsException("the peak store is full");
}

// Counterpart of DSDensityStorePeaksAdd: takes one entry out of all four arrays together. It reads
// iPeakCount but does not change it, so the caller has to adjust the count.
void formGel::DSDensityStorePeaksDelete()
{
    std::vector<float>* arrays[4] = {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1, &sDensityNumPeakY2};
    const int total = gelpeaks::LiveTotal(std::span<const int>(modGel::iDensityNumPeak.data(), modGel::kGelUB + 1),
                                          modGel::iGelNum, iSegBoxIndex, iPeakCount);
    gelpeaks::CloseSlot(arrays, total, iPeakIndex, iPeakCount);
}

// Writes the current lane's baselines into its stretch of the flat store. Lines moved on the graph
// are read back first, or the store would keep their earlier place.
void formGel::DSDensityStorePeaks()
{
    SyncDensityBaselines(DensityFrame());
    // Entries are baselines in profile units: the same at every size of the graph.
    for (int i = 1; i <= iPeakCount; ++i) {
        // The lane's entries follow directly after iPeakIndex2: with 12 there and 3 peaks, they go
        // to 13, 14 and 15.
        const size_t k = size_t(iPeakIndex2 + i);
        for (auto* v : {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1, &sDensityNumPeakY2})
            if (v->size() <= k)
                v->resize(k + 1, 0.0f);
        // Checked access: a peak without a baseline throws. That leaves the count and flag below
        // unset, though earlier entries have been written.
        const Baseline& b = densityBaselines.at(size_t(i));
        sDensityNumPeakX1[k] = b.x1;
        sDensityNumPeakX2[k] = b.x2;
        sDensityNumPeakY1[k] = b.y1;
        sDensityNumPeakY2[k] = b.y2;
    }
    // The count and the flag are set even when there are no peaks, so a lane with none is recorded
    // as stored with 0.
    modGel::iDensityNumPeak[size_t(iSegBoxIndex)] = iPeakCount;
    modGel::bDensityStoredPeaks[size_t(iSegBoxIndex)] = true;
}
