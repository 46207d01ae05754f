// formGel: the results' calibration graphs on the density panel: ranges, axis texts,
// titles and equation, then the fitted line and one dot per segment.
#include <QPainter>
#include <QPointer>
#include <vector>

#include "common/Errors.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "gel/GelDensityCalibration.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

using namespace gelcalibration;

namespace {

// Sets up and paints the results' calibration graph, where iGelCalibrationCurveFlag selects
// concentration (1) or molecular weight (2). DSCalibrationMinMax works out the axis ranges, keeps
// them in the sGelXmin to sGelYdif members and fills the labels. PBDrawCalibrationCurve scales by
// those same members, so the ranges have to be set before it paints. Both read the slope and
// intercept of the graph in hand, and the finished picture reaches the canvas as its backdrop.
const QChar CR(13);

// A view of elements 1 to iGelNum, not a copy, so it follows later changes to the array. A count
// of zero or less gives an empty view; without the clamp a negative count would turn into a huge
// unsigned length.
std::span<const float> boxes(const Arr<float, modGel::kGelUB>& a)
{
    return std::span<const float>(a.data() + 1, size_t(std::max(0, modGel::iGelNum)));
}

} // namespace

void formGel::DSCalibrationMinMax()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSCalibrationMinMax"), [&] {
        using namespace modGel;
        const int graph = iGelCalibrationCurveFlag;
        const int method = iMWCalcMethod;
        // The totals are converted to float one by one into their own list, unlike the other
        // inputs, which are viewed in place through boxes().
        std::vector<float> totals;
        for (int i = 1; i <= iGelNum; ++i)
            totals.push_back(float(sSegPixelTotalAdj[size_t(i)]));
        // Starting from the current values means that a flag other than 1 or 2 leaves the bounds
        // as they were.
        Ranges r{sGelXmin, sGelXmax, sGelYmin, sGelYmax, sGelXdif, sGelYdif};
        if (graph == 1)
            r = ConcentrationRanges(totals, boxes(sSegConcentration));
        else if (graph == 2)
            r = MolWeightRanges(boxes(sSegYPosition), boxes(sSegMolWeight), method);
        sGelXmin = r.xmin, sGelXmax = r.xmax, sGelYmin = r.ymin, sGelYmax = r.ymax;
        sGelXdif = sGelXmax - sGelXmin;
        sGelYdif = sGelYmax - sGelYmin;
        PanelDensityMainx* d = PanelDensityMain();
        // Labels are looked up by name, and a missing or misnamed one raises an error that names
        // it instead of being used as a null pointer.
        auto label = [d](const char* name) {
            auto* l = qobject_cast<QLabel*>(d->Control(QString::fromLatin1(name)));
            if (!l)
                throw zerr::NilObjectException(std::string("density panel has no label ") + name);
            return l;
        };
        label("LabelDensityXmin")->setText(myCStr(sGelXmin));
        label("LabelDensityXmax")->setText(myCStr(sGelXmax));
        label("LabelDensityYmin")->setText(myCStr(sGelYmin));
        label("LabelDensityYmax")->setText(myCStr(sGelYmax));
        // Here the two y labels set just above are written again, with the weight in brackets on a
        // second line. Method 2 keeps the plain bounds.
        if (graph == 2 && method != 2) {
            const std::pair<const char*, float> ends[] = {{"LabelDensityYmin", sGelYmin}, {"LabelDensityYmax", sGelYmax}};
            for (const auto& [name, v] : ends) {
                const AxisEnd e = MolWeightAxisEnd(method, v, modGeneral::iNumberFormat == 1);
                // Method 4 puts the bound itself on the first line; the other methods take the
                // text prepared by MolWeightAxisEnd.
                const QString first = method == 4 ? myCStr(v) : e.plotted;
                // A bound that stands for no finite weight shows its line alone.
                label(name)->setText(e.weight ? first + CR + QStringLiteral("(") + myCStr(*e.weight).trimmed()
                                                    + QStringLiteral(")")
                                              : first);
            }
        }
        const float m = graph == 1 ? sConcentrationFXM : sMolecularWeightFXM;
        const float b = graph == 1 ? sConcentrationFXB : sMolecularWeightFXB;
        const Titles t = GraphTitles(graph, method, myCStr(m).trimmed(), myCStr(b).trimmed());
        label("LabelCalibrationCurveX")->setText(t.x);
        label("LabelCalibrationCurveY")->setText(t.y);
        label("LabelCalibrationCurveFX")->setText(t.equation);
        d->RectangleDensityMain()->show();
        d->PictureBoxDensityMain()->show();
        d->PictureBoxCalibrationCurveLegend()->show();
        for (const char* name : {"LabelCalibrationCurveX", "LabelCalibrationCurveY", "LabelDensityXmin",
                                 "LabelDensityXmax", "LabelDensityYmin", "LabelDensityYmax"})
            label(name)->show();
        // The density graph's title gives way to the shown graph's own.
        for (QWidget* c : std::initializer_list<QWidget*>{
                 d->PictureBoxDensityLabel(), d->PictureBoxConcentrationLabel(), d->PictureBoxMolWeightLabel(),
                 d->LabelDensityTitlePeak(), d->LabelDensityTitleArea(), d->PictureBoxDensityPeakLabels(),
                 d->PictureBoxDensityAreaLabels()})
            c->hide();
        if (graph == 1)
            d->PictureBoxConcentrationLabel()->show();
        else if (graph == 2)
            d->PictureBoxMolWeightLabel()->show();
        // A slope and intercept that are both 0 mean there is no equation to show. One of them
        // being nonzero is enough.
        label("LabelCalibrationCurveFX")->setVisible(m != 0 || b != 0);
        // A zero span would leave the painter nothing to scale by, so it becomes 1. This comes
        // after the labels are filled: if both bounds are 5, the labels still read 5 and 5 while
        // the span is 1.
        if (sGelXdif == 0)
            sGelXdif = 1;
        if (sGelYdif == 0)
            sGelYdif = 1;
    }, opt);
}

void formGel::PBDrawCalibrationCurve()
{
    const modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: PBDrawCalibrationCurve"), [&] {
        TestFormSize();
        // The size check may end with the form gone, so no member is touched before this test.
        if (!self)
            return;
        PanelDensityMainx* d = PanelDensityMain();
        Canvas* canvas = d->PictureBoxDensityMain();
        // A painter cannot draw on a null picture, so this stops with an error before one is
        // opened.
        if (gphDensityMainPersist.isNull())
            throw std::runtime_error("no graph picture");
        const int W = canvas->width(), H = canvas->height();
        iGelPointSize = 5;
        iGelPenShift = 3;
        QPainter g(&gphDensityMainPersist);
        g.setRenderHint(QPainter::Antialiasing, true);
        gelPen.PenColor = QColor(169, 169, 169);
        g.setPen(QPen(gelPen.PenColor, std::max<qint64>(1, gelPen.PenWidth)));
        const int graph = iGelCalibrationCurveFlag;
        const float m = graph == 1 ? sConcentrationFXM : sMolecularWeightFXM;
        const float b = graph == 1 ? sConcentrationFXB : sMolecularWeightFXB;
        auto px = [&](float x) { return GraphX(W, double(float(x - sGelXmin)), sGelXdif); };
        // Puts x through the fitted line and turns the result into a row: with m = 2, b = 1 and
        // sGelYmin = 3, x = 4 lies 2 * 4 + 1 - 3 = 6 above the lower bound.
        auto fitted = [&](float x) { return GraphY(H, double(float(m * x + b - sGelYmin)), sGelYdif); };
        // The fit is straight in plotted units, so its two end points at the x bounds are enough
        // to draw it.
        iXP = px(sGelXmin);
        iYP = fitted(sGelXmin);
        iXP2 = px(sGelXmax);
        iYP2 = fitted(sGelXmax);
        g.drawLine(iXP, iYP, iXP2, iYP2);
        g.setPen(Qt::NoPen);
        // The flag is part of the loop condition, so any other graph gets the line but no dots.
        for (int j = 1; j <= modGel::iGelNum && (graph == 1 || graph == 2); ++j) {
            bool entered = false;
            if (graph == 1) {
                iXP = px(modGel::sSegPixelTotalAdj[size_t(j)]);
                iYP = GraphY(H, double(float(modGel::sSegConcentration[size_t(j)] - sGelYmin)), sGelYdif);
                entered = modGel::iSegConcentrationFlag[size_t(j)] == 1;
            } else {
                // Weights without a finite plotted value have no place on the graph.
                const auto t = gelcalibration::DotWeight(modGel::iMWCalcMethod, modGel::sSegMolWeight[size_t(j)]);
                // Only this dot is left out; the loop goes on with the next segment.
                if (!t)
                    continue;
                // On this graph the position runs along x and the plotted weight along y.
                iXP = px(modGel::sSegYPosition[size_t(j)]);
                iYP = GraphY(H, *t - double(sGelYmin), sGelYdif);
                entered = modGel::iSegMolWeightFlag[size_t(j)] == 1;
            }
            // Red marks a value whose flag is 1, blue the rest.
            gelBrush.PenColor = entered ? QColor(255, 0, 0) : QColor(0, 0, 255);
            g.setBrush(gelBrush.PenColor);
            // The square starts 3 pixels left of and above the point and is 5 wide, so a point at
            // 100 gives a dot over pixels 97 to 101.
            g.drawEllipse(QRect(iXP - iGelPenShift, iYP - iGelPenShift, iGelPointSize, iGelPointSize));
        }
        // Painting ends before the picture is handed to the canvas below.
        g.end();
        QWidget* panel = d;
        // The density panel takes the gel panel's height because it is brought to the front and
        // the gel picture is hidden.
        panel->resize(panel->width(), PanelGelMain()->height());
        PBCenterDensityLabels();
        panel->show();
        myBringToFrontContainer(panel, nullptr);
        PictureBoxGelMain()->hide();
        canvas->setBackdrop(gphDensityMainPersist);
    }, opt);
}
