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
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneralOperating.h"
#include "gel/GelDensity.h"
#include "gel/GelDensityPanels.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

using namespace geldensity;

namespace {

const QChar CR(13);
// Peaks over all lanes the store holds.
constexpr int kStoreCapacity = 4000;

QColor peakColour(int n)
{
    return formMain::myQBColor(n % 2 != 0 ? modSettingsGel::iGelProfileColor : modSettingsGel::iGelProfileColor2);
}

GelShape blank(GelShape::Kind kind)
{
    GelShape s;
    s.kind = kind;
    return s;
}

GelShape* element(std::vector<GelShape>& set, int n, GelShape::Kind kind)
{
    if (n < 1)
        throw zerr::OutOfBoundsException("peak shape index");
    if (int(set.size()) <= n)
        set.resize(size_t(n) + 1, blank(kind));
    return &set[size_t(n)];
}

void sizeToText(GelShape& label)
{
    const double w = QFontMetricsF(controlFont(label.fontPoints)).horizontalAdvance(label.text);
    label.width = int(std::ceil(w)) + 1;
    label.height = 13;
}

// A new blank picture of the canvas's size, made its backdrop.
void freshPicture(QPixmap& picture, Canvas* canvas)
{
    picture = QPixmap();
    canvas->setBackdrop(QPixmap());
    picture = QPixmap(canvas->size().expandedTo(QSize(1, 1)));
    picture.fill(Qt::white);
    canvas->setBackdrop(picture);
}

void paintTranslated(QPainter& g, const std::vector<GelShape>& set, int n, QPoint offset)
{
    g.save();
    g.translate(-offset);
    for (int i = 1; i <= n && i < int(set.size()); ++i)
        PaintGelShape(g, set[size_t(i)]);
    g.restore();
}

} // namespace

// ---------------------------------------------------------------- graph frame and baselines

GraphFrame formGel::DensityFrame() const
{
    return {sGelXmin, sGelXdif, sGelYmin, sGelYdif, iDensityGraphWidth, iDensityGraphHeight, iDensityGraphMarginX,
            iDensityGraphMarginY};
}

void formGel::PlaceDensityBaseline(int n)
{
    PanelDensityMainx* d = PanelDensityMain();
    const Canvas* canvas = densitypanels::PictureBoxDensityMain(d);
    GelShape* line = element(d->LineShapeDensityBaseline, n, GelShape::Kind::Line);
    if (int(densityBaselines.size()) <= n)
        densityBaselines.resize(size_t(n) + 1);
    if (int(densityBaselinePixels.size()) <= n)
        densityBaselinePixels.resize(size_t(n) + 1);
    const GraphFrame f = DensityFrame();
    const Baseline& b = densityBaselines[size_t(n)];
    line->x1 = canvas->x() + PixelX(f, b.x1);
    line->y1 = canvas->y() + PixelY(f, b.y1);
    line->x2 = canvas->x() + PixelX(f, b.x2);
    line->y2 = canvas->y() + PixelY(f, b.y2);
    densityBaselinePixels[size_t(n)] = {line->x1, line->y1, line->x2, line->y2};
}

void formGel::SyncDensityBaselines(const GraphFrame& frame)
{
    PanelDensityMainx* d = PanelDensityMain();
    const Canvas* canvas = densitypanels::PictureBoxDensityMain(d);
    const int n = std::min(iPeakCount, int(d->LineShapeDensityBaseline.size()) - 1);
    if (int(densityBaselines.size()) <= n)
        densityBaselines.resize(size_t(n) + 1);
    if (int(densityBaselinePixels.size()) <= n)
        densityBaselinePixels.resize(size_t(n) + 1, {INT_MIN, 0, 0, 0});
    for (int i = 1; i <= n; ++i) {
        const GelShape& line = d->LineShapeDensityBaseline[size_t(i)];
        const std::array<int, 4> now = {line.x1, line.y1, line.x2, line.y2};
        if (now == densityBaselinePixels[size_t(i)])
            continue;
        // Moved on the graph since it was placed: read its ends back into profile units.
        Baseline& b = densityBaselines[size_t(i)];
        b.x1 = float(ProfileX(frame, line.x1 - canvas->x()));
        b.y1 = float(ProfileY(frame, line.y1 - canvas->y()));
        b.x2 = float(ProfileX(frame, line.x2 - canvas->x()));
        b.y2 = float(ProfileY(frame, line.y2 - canvas->y()));
        densityBaselinePixels[size_t(i)] = now;
    }
}

// ---------------------------------------------------------------- pictures of the density stage

void formGel::PBCreateDensityMainBitmap()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateDensityMainBitmap"), [&] {
        PanelDensityMainx* d = PanelDensityMain();
        Canvas* canvas = densitypanels::PictureBoxDensityMain(d);
        if (!canvas->onPaint) {
            // The peaks' lines and drag boxes lie over the graph; the labels on their strips.
            canvas->onPaint = [this, d, canvas](QPainter& g) {
                const QPoint at = canvas->pos();
                paintTranslated(g, d->LineShapeDensityDragVertical1, iPeakCount, at);
                paintTranslated(g, d->LineShapeDensityDragVertical2, iPeakCount, at);
                paintTranslated(g, d->LineShapeDensityBaseline, iPeakCount, at);
                paintTranslated(g, densityShapes.dragBox1, iPeakCount, at);
                paintTranslated(g, densityShapes.dragBox2, iPeakCount, at);
            };
            Canvas* strips = densitypanels::DensityLabelStrips(d);
            strips->onPaint = [this, strips](QPainter& g) {
                paintTranslated(g, densityShapes.peakName, iPeakCount, strips->pos());
                paintTranslated(g, densityShapes.peakArea, iPeakCount, strips->pos());
            };
            Canvas* quantify = PanelGelToolsDensity()->ButtonDensityQuantify();
            quantify->onMouseDown = [this](int, int) {
                // The press has no handler of its own: a fault while storing is reported here.
                Busy b(this);
                modGlobalMethods::guard(QStringLiteral("formGel: ButtonDensityQuantify_MouseDown"),
                                        [&] { ButtonDensityQuantify_ClickMethod(); }, gelGuardOptions(this));
                return true;
            };
        }
        freshPicture(gphDensityMainPersist, canvas);
    }, opt);
}

void formGel::PBCreateDensitySideBitmap()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateDensitySideBitmap"), [&] {
        Canvas* canvas = densitypanels::PictureBoxDensitySide(PanelDensitySide());
        if (!canvas->onPaint)
            canvas->onPaint = [this](QPainter& g) {
                paintTranslated(g, densityShapes.sideMarker, iPeakCount, {});
                paintTranslated(g, densityShapes.sideLabel, iPeakCount, {});
            };
        freshPicture(gphDensitySidePersist, canvas);
    }, opt);
}

void formGel::PBCreateDensityBottomBitmap()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateDensityBottomBitmap"), [&] {
        Canvas* canvas = densitypanels::PictureBoxDensityBottom(PanelDensityBottom());
        if (!canvas->onPaint)
            canvas->onPaint = [this](QPainter& g) {
                paintTranslated(g, densityShapes.bottomMarker, int(densityShapes.bottomMarker.size()) - 1, {});
            };
        freshPicture(gphDensityBottomPersist, canvas);
    }, opt);
}

void formGel::PBCreateACGTBitmap()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBCreateACGTBitmap"), [&] {
        freshPicture(gphACGTPersist, PanelACGT()->PictureBoxACGT());
    }, opt);
}

void formGel::IMScaleDensity()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: IMScaleDensity"), [&] {
        if (!bImageLoaded || bmpGetPixel.isNull())
            return;
        Canvas* bottom = densitypanels::PictureBoxDensityBottom(PanelDensityBottom());
        if (bottom->width() != iPBDensityBottomWidthRef || bottom->height() != iPBDensityBottomHeightRef)
            PBCreateDensityBottomBitmap();
        iPBDensityBottomWidthRef = bottom->width();
        iPBDensityBottomHeightRef = bottom->height();
        {
            QPainter g(&gphDensityBottomPersist);
            g.drawImage(QRect(0, 0, bottom->width(), bottom->height()), bmpGetPixel, bmpGetPixel.rect());
        }
        bottom->setBackdrop(gphDensityBottomPersist);
        const int i = iSegBoxIndex;
        if (i < 1 || i > modGel::iGelNum)
            return;
        const int L = modGel::iGelBoxLeft[i], R = modGel::iGelBoxRight[i];
        const int T = modGel::iGelBoxTop[i], B = modGel::iGelBoxBottom[i];
        const QRect source(R - L > 1 ? L + 1 : L, T + 1, R - L, B - T);
        Canvas* side = densitypanels::PictureBoxDensitySide(PanelDensitySide());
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
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityMinMax"), [&] {
        const int L = iSegBoxIndex;
        if (modGel::iGelNum < L || L < 1)
            return;
        const QColor C = formMain::myQBColor(modSettingsGel::iGelBoxColor);
        const QColor faint(C.red(), C.green(), C.blue(), 255 - 192);
        ButtonGelAnalyze()->setText(QStringLiteral("Lane:") + modGel::cSegName[size_t(L)]);
        const int n = L < int(iDensityLaneN.size()) ? iDensityLaneN[size_t(L)] : 0;
        const std::vector<float> none(2, 0.0f);
        const std::vector<float>& X = L < int(sDensityLaneX.size()) ? sDensityLaneX[size_t(L)] : none;
        const std::vector<float>& Y = L < int(sDensityLaneY.size()) ? sDensityLaneY[size_t(L)] : none;
        const int last = std::min({n, int(X.size()) - 1, int(Y.size()) - 1});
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
        if (sGelXdif == 0)
            sGelXdif = 1;
        if (sGelYdif == 0)
            sGelYdif = 1;
        PanelDensityMainx* d = PanelDensityMain();
        const std::pair<const char*, float> ends[] = {{"LabelDensityXmin", sGelXmin},
                                                      {"LabelDensityXmax", sGelXmax},
                                                      {"LabelDensityYmin", sGelYmin},
                                                      {"LabelDensityYmax", sGelYmax}};
        for (const auto& [name, value] : ends)
            densitypanels::AxisLabel(d, QString::fromLatin1(name))->setText(myCStr(value));
        densitypanels::PictureBoxDensityMain(d)->show();
        densitypanels::DensityLabelStrips(d)->show();
        for (const auto& [name, value] : ends)
            densitypanels::AxisLabel(d, QString::fromLatin1(name))->show();
        // One marker per box on the bottom strip, the current lane's drawn heavier.
        Canvas* bottom = densitypanels::PictureBoxDensityBottom(PanelDensityBottom());
        const double W = bottom->width(), H = bottom->height();
        const double IW = std::max(1, modGeneral::iImageWidth), IH = std::max(1, modGeneral::iImageHeight);
        for (int j = 1; j <= modGel::iGelNum; ++j) {
            GelShape* m = element(densityShapes.bottomMarker, j, GelShape::Kind::Rectangle);
            const double left = modGel::iGelBoxLeft[size_t(j)], right = modGel::iGelBoxRight[size_t(j)];
            const double top = modGel::iGelBoxTop[size_t(j)], bottomEdge = modGel::iGelBoxBottom[size_t(j)];
            m->place(int(myCInt(W * (left / IW))), int(myCInt(H * (top / IH))), int(myCInt(W * ((right - left) / IW))),
                     int(myCInt(H * ((bottomEdge - top) / IH))));
            m->transparentFill = true;
            m->border = j == L ? C : faint;
            m->borderWidth = j == L ? 2 : 1;
            m->visible = true;
        }
        bottom->update();
        IMScaleDensity();
    }, opt);
}

void formGel::PBDrawDensityCurve()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBDrawDensityCurve"), [&] {
        const int lane = iSegBoxIndex;
        if (lane > modGel::iGelNum)
            return;
        TestFormSize();
        if (!self)
            return;
        Canvas* canvas = densitypanels::PictureBoxDensityMain(PanelDensityMain());
        iDensityGraphWidth = canvas->width() - 2 * iDensityGraphMarginX;
        iDensityGraphHeight = canvas->height() - 2 * iDensityGraphMarginY;
        gelPen.PenColor = QColor(0, 0, 0);
        QLabel* laneNumber = densitypanels::LabelDensityLaneNumber(PanelGelToolsDensity());
        laneNumber->setText(myCStr(lane));
        if (gphDensityMainPersist.size() != canvas->size())
            gphDensityMainPersist = QPixmap(canvas->size().expandedTo(QSize(1, 1)));
        gphDensityMainPersist.fill(Qt::white);
        const int n = lane >= 1 && lane < int(iDensityLaneN.size()) ? iDensityLaneN[size_t(lane)] : 0;
        int high = 0;
        if (n > 0) {
            const std::vector<float>& X = sDensityLaneX[size_t(lane)];
            const std::vector<float>& Y = sDensityLaneY[size_t(lane)];
            const GraphFrame f = DensityFrame();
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
        if (n == 0)
            return;
        if (modGeneral::iWarningTemp12 == 0 && double(high) / double(n) > 0.5) {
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
            bPeakDirectionFlag = true;
        }
    }, opt);
}

// ---------------------------------------------------------------- smoothing and the peak search

void formGel::DSDensitySmooth()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    const int lane = iSegBoxIndex;
    const bool smoothed = modGlobalMethods::guard(QStringLiteral("formGel: DSDensitySmooth"), [&] {
        // Before the application folder is known the program's own folder holds the file.
        QString folder = modSettingsGeneralOperating::ApplicationFolderItemMain;
        if (folder.isEmpty())
            folder = QCoreApplication::applicationDirPath();
        QFile file(folder + QStringLiteral("/Application Data/Plxsavit.txt"));
        if (!file.open(QIODevice::ReadOnly))
            throw zerr::IOException(file.errorString().toStdString());
        const int n = lane >= 1 && lane < int(iDensityLaneN.size()) ? iDensityLaneN[size_t(lane)] : 0;
        const std::span<const float> x(sDensityLaneX[size_t(lane)].data() + 1, size_t(n));
        const std::span<const float> y(sDensityLaneY[size_t(lane)].data() + 1, size_t(n));
        std::vector<float> ox, oy;
        graphmath::SavitTable table;
        const SmoothChoice choice = SmoothChoiceOf(modGel::iGelAutoFindMode);
        if (n >= kShortestSmoothedLane) {
            const QList<QByteArray> lines = file.readAll().split('\n');
            file.close();
            table = graphmath::ParseSavitTable(lines, choice.skipLines);
            App::SetWaitCursor();
        }
        const SmoothStatus status = SmoothProfile(x, y, table, choice.column, ox, oy);
        App::SetArrowCursor();
        if (status == SmoothStatus::NoDivisor)
            throw zerr::TypeMismatchException("the coefficient file's divisor is 0");
        if (sDensityTempLaneX.size() < ox.size() + 1)
            sDensityTempLaneX.resize(ox.size() + 1);
        if (sDensityTempLaneY.size() < oy.size() + 1)
            sDensityTempLaneY.resize(oy.size() + 1);
        std::copy(ox.begin(), ox.end(), sDensityTempLaneX.begin() + 1);
        std::copy(oy.begin(), oy.end(), sDensityTempLaneY.begin() + 1);
        iDensitySmoothVar = int(ox.size());
    }, opt);
    if (smoothed || iLocalExit == 1)
        return;
    // Reported above: the search runs on this lane's own profile, unsmoothed, rather than on
    // what an earlier lane left.
    App::SetArrowCursor();
    const int n = lane >= 1 && lane < int(iDensityLaneN.size()) ? iDensityLaneN[size_t(lane)] : 0;
    if (sDensityTempLaneX.size() < size_t(n) + 1)
        sDensityTempLaneX.resize(size_t(n) + 1);
    if (sDensityTempLaneY.size() < size_t(n) + 1)
        sDensityTempLaneY.resize(size_t(n) + 1);
    for (int k = 1; k <= n; ++k) {
        sDensityTempLaneX[size_t(k)] = sDensityLaneX[size_t(lane)][size_t(k)];
        sDensityTempLaneY[size_t(k)] = sDensityLaneY[size_t(lane)][size_t(k)];
    }
    iDensitySmoothVar = n;
}

void formGel::DSDensityFindPeaks()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityFindPeaks"), [&] {
        if (modGel::iGelNum < iSegBoxIndex)
            return;
        DSDensitySmooth();
        if (!self || iLocalExit == 1)
            return;
        iPeakCount = 0;
        int width = modGel::iGelAutoFindPeakWidth;
        const int n = iDensitySmoothVar;
        const std::span<const float> y(sDensityTempLaneY.data() + 1, size_t(std::max(n, 0)));
        densityPeakRanges = FindPeaks(y, sGelYdif, double(modGel::sGelAutoFindThresh), width);
        modGel::iGelAutoFindPeakWidth = width;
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
        iPPX1.assign(size_t(count) + 1, 0);
        iPPX2.assign(size_t(count) + 1, 0);
        for (int p = 1; p <= count; ++p) {
            ++iPeakCount;
            DSDensityStorePeaksAdd();
            iPPX1[size_t(p)] = densityPeakRanges[size_t(p - 1)].first;
            iPPX2[size_t(p)] = densityPeakRanges[size_t(p - 1)].last;
        }
        PanelDensityMainx* d = PanelDensityMain();
        for (int p = 1; p <= iPeakCount; ++p) {
            NewDensityPeakShapes(p);
            DSDensitySetBaselineInitialPositions(p);
            DSDensityLineAdjust(p);
        }
        for (int p = 1; p <= iPeakCount; ++p)
            if (LevelBaseline(densityBaselines[size_t(p)], bPeakDirectionFlag)) {
                PlaceDensityBaseline(p);
                DSDensityLineAdjust(p);
            }
        PBSaveLineControlPositions();
        focus();
        d->update();
        densitypanels::PictureBoxDensityMain(d)->update();
        densitypanels::DensityLabelStrips(d)->update();
        densitypanels::PictureBoxDensitySide(PanelDensitySide())->update();
    }, opt);
}

void formGel::NewDensityPeakShapes(int p)
{
    PanelDensityMainx* d = PanelDensityMain();
    d->CreateDensityShapes(p);
    const QString name = modGel::cSegName[size_t(iSegBoxIndex)] + QStringLiteral("-") + myCStr(p);
    for (auto* set : {&densityShapes.dragBox1, &densityShapes.dragBox2, &densityShapes.sideMarker})
        *element(*set, p, GelShape::Kind::Rectangle) = blank(GelShape::Kind::Rectangle);
    for (auto* set : {&densityShapes.peakName, &densityShapes.peakArea, &densityShapes.sideLabel})
        *element(*set, p, GelShape::Kind::Label) = blank(GelShape::Kind::Label);
    for (auto* label : {&densityShapes.peakName[size_t(p)], &densityShapes.sideLabel[size_t(p)]}) {
        label->text = name;
        sizeToText(*label);
    }
    const QColor c = peakColour(p);
    d->LineShapeDensityBaseline[size_t(p)].border = c;
    for (auto* set : {&d->LineShapeDensityDragVertical1, &d->LineShapeDensityDragVertical2})
        (*set)[size_t(p)].border = QColor(200, 200, 200);
    for (auto* box : {&densityShapes.dragBox1[size_t(p)], &densityShapes.dragBox2[size_t(p)]}) {
        box->border = c;
        box->fill = c;
        box->width = box->height = 5;
    }
    for (auto* label :
         {&densityShapes.peakName[size_t(p)], &densityShapes.peakArea[size_t(p)], &densityShapes.sideLabel[size_t(p)]}) {
        label->textColour = c;
        label->transparentFill = true;
    }
    densityShapes.sideMarker[size_t(p)].border = c;
    densityShapes.sideMarker[size_t(p)].transparentFill = true;
    for (auto* set : {&d->LineShapeDensityBaseline, &d->LineShapeDensityDragVertical1, &d->LineShapeDensityDragVertical2,
                      &densityShapes.dragBox1, &densityShapes.dragBox2, &densityShapes.peakName, &densityShapes.peakArea,
                      &densityShapes.sideMarker, &densityShapes.sideLabel})
        (*set)[size_t(p)].visible = true;
}

void formGel::DSDensitySetBaselineInitialPositions(int n)
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensitySetBaselineInitialPositions"), [&] {
        const int lane = iSegBoxIndex;
        const int m = iDensityLaneN[size_t(lane)];
        const PeakRange range{iPPX1.at(size_t(n)), iPPX2.at(size_t(n))};
        if (int(densityBaselines.size()) <= n)
            densityBaselines.resize(size_t(n) + 1);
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
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensityLineAdjust"), [&] {
        PanelDensityMainx* d = PanelDensityMain();
        const Canvas* canvas = densitypanels::PictureBoxDensityMain(d);
        const Canvas* side = densitypanels::PictureBoxDensitySide(PanelDensitySide());
        const GelShape& base = d->LineShapeDensityBaseline.at(size_t(n));
        GelShape* name = element(densityShapes.peakName, n, GelShape::Kind::Label);
        GelShape* marker = element(densityShapes.sideMarker, n, GelShape::Kind::Rectangle);
        GelShape* box1 = element(densityShapes.dragBox1, n, GelShape::Kind::Rectangle);
        GelShape* box2 = element(densityShapes.dragBox2, n, GelShape::Kind::Rectangle);
        GelShape* sideLabel = element(densityShapes.sideLabel, n, GelShape::Kind::Label);
        LayoutInput in;
        in.x1 = base.x1, in.y1 = base.y1, in.x2 = base.x2, in.y2 = base.y2;
        in.canvasLeft = canvas->x(), in.canvasTop = canvas->y();
        in.width = iDensityGraphWidth, in.height = iDensityGraphHeight;
        in.marginX = iDensityGraphMarginX, in.marginY = iDensityGraphMarginY;
        in.boxWidth = box1->width > 0 ? box1->width : 5;
        in.boxHeight = box1->height > 0 ? box1->height : 5;
        in.sideWidth = side->width(), in.sideHeight = side->height();
        in.peakLabelsTop = densitypanels::PictureBoxDensityPeakLabels(d).top();
        in.nameWidth = name->width;
        in.scanDirection = modSettingsGel::iGelScanDirection;
        in.peak = n;
        in.markerTop = marker->top;
        const PeakLayout o = LayOutPeak(in);
        GelShape& v1 = d->LineShapeDensityDragVertical1.at(size_t(n));
        GelShape& v2 = d->LineShapeDensityDragVertical2.at(size_t(n));
        v1.x1 = o.divider1.x1, v1.y1 = o.divider1.y1, v1.x2 = o.divider1.x2, v1.y2 = o.divider1.y2;
        v2.x1 = o.divider2.x1, v2.y1 = o.divider2.y1, v2.x2 = o.divider2.x2, v2.y2 = o.divider2.y2;
        box1->place(o.box1Left, o.box1Top, in.boxWidth, in.boxHeight);
        box2->place(o.box2Left, o.box2Top, in.boxWidth, in.boxHeight);
        // A marker narrower than its border (or of crossed ends) keeps one row.
        marker->place(o.markerLeft, o.markerTop, o.markerWidth, std::max(o.markerHeight, 1));
        name->left = o.nameLeft;
        name->top = o.nameTop;
        sideLabel->left = o.sideLabelLeft;
        sideLabel->top = o.sideLabelTop;
    }, opt);
}

// ---------------------------------------------------------------- rescale and removal

void formGel::DSDensitySetBaselineNewPositions()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDensitySetBaselineNewPositions"), [&] {
        PBRestoreLineControlPositions();
        // Lines moved since they were placed are read at the size they were moved at; then
        // every baseline is placed anew from its profile units, so sizes never accumulate
        // rounding.
        GraphFrame old = DensityFrame();
        old.width = iDensityGraphWidthOld;
        old.height = iDensityGraphHeightOld;
        SyncDensityBaselines(old);
        for (int n = 1; n <= iPeakCount; ++n) {
            PlaceDensityBaseline(n);
            DSDensityLineAdjust(n);
        }
        PBSaveLineControlPositions();
        PanelDensityMain()->update();
    }, opt);
}

void formGel::DeleteDensityShapes(int n)
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DeleteDensityShapes"), [&] {
        PanelDensityMainx* d = PanelDensityMain();
        for (auto* set : {&d->LineShapeDensityBaseline, &d->LineShapeDensityDragVertical1,
                          &d->LineShapeDensityDragVertical2})
            set->at(size_t(n)) = blank(GelShape::Kind::Line);
        for (auto* set : {&densityShapes.dragBox1, &densityShapes.dragBox2, &densityShapes.sideMarker})
            *element(*set, n, GelShape::Kind::Rectangle) = blank(GelShape::Kind::Rectangle);
        for (auto* set : {&densityShapes.peakName, &densityShapes.peakArea, &densityShapes.sideLabel})
            *element(*set, n, GelShape::Kind::Label) = blank(GelShape::Kind::Label);
        if (n < int(densityBaselinePixels.size()))
            densityBaselinePixels[size_t(n)] = {INT_MIN, 0, 0, 0};
        d->update();
    }, opt);
}

void formGel::DeleteDensityBottomRectangles(int n)
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DeleteDensityBottomRectangles"), [&] {
        if (modGel::iGelNum == 0)
            return;
        if (n >= 1 && n < int(densityShapes.bottomMarker.size()))
            densityShapes.bottomMarker[size_t(n)].visible = false;
        densitypanels::PictureBoxDensityBottom(PanelDensityBottom())->update();
    }, opt);
}

void formGel::DSDensityEraseArea()
{
    if (iSegBoxIndex > modGel::iGelNum)
        return;
    PanelGelToolsDensityx* tools = PanelGelToolsDensity();
    tools->ButtonDensityQuantify()->setBackdrop(ImageDensityQuantify()->backdrop());
    densitypanels::ToolButton(tools, QStringLiteral("ButtonDensityStep"))->setBackdrop(ImageDensityStep()->backdrop());
    for (const char* name : {"ButtonDensityAdd", "ButtonDensityDelete", "ButtonDensityFind", "ButtonDensityBaseline",
                             "ButtonDensityResolve", "ButtonDensitySaveXY"})
        densitypanels::ToolButton(tools, QString::fromLatin1(name))->show();
    sDensityArea = 0;
    PBDrawDensityCurve();
}

// ---------------------------------------------------------------- peak store

void formGel::DSDensityStorePeaksAdd()
{
    int total = 0;
    for (int lane = 1; lane <= modGel::iGelNum; ++lane)
        total += lane == iSegBoxIndex ? iPeakCount : modGel::iDensityNumPeak[size_t(lane)];
    std::vector<float>* arrays[4] = {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1, &sDensityNumPeakY2};
    // The new peak is already counted: entries from its slot to the old end move up one.
    if (!StoreOpenSlots(arrays, total - 1, iPeakIndex + iPeakCount, 1, kStoreCapacity))
        throw zerr::OutOfBoundsException("the peak store is full");
}

void formGel::DSDensityStorePeaksDelete()
{
    int total = 0;
    for (int lane = 1; lane <= modGel::iGelNum; ++lane)
        total += lane == iSegBoxIndex ? iPeakCount : modGel::iDensityNumPeak[size_t(lane)];
    std::vector<float>* arrays[4] = {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1, &sDensityNumPeakY2};
    StoreCloseSlots(arrays, total + 1, iPeakIndex + iPeakCount + 1, 1);
}

void formGel::DSDensityStorePeaks()
{
    SyncDensityBaselines(DensityFrame());
    // Entries are baselines in profile units: the same at every size of the graph.
    for (int i = 1; i <= iPeakCount; ++i) {
        const size_t k = size_t(iPeakIndex2 + i);
        for (auto* v : {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1, &sDensityNumPeakY2})
            if (v->size() <= k)
                v->resize(k + 1, 0.0f);
        const Baseline& b = densityBaselines.at(size_t(i));
        sDensityNumPeakX1[k] = b.x1;
        sDensityNumPeakX2[k] = b.x2;
        sDensityNumPeakY1[k] = b.y1;
        sDensityNumPeakY2[k] = b.y2;
    }
    modGel::iDensityNumPeak[size_t(iSegBoxIndex)] = iPeakCount;
    modGel::bDensityStoredPeaks[size_t(iSegBoxIndex)] = true;
}
