// formGel: the checks before the boxes are measured (background caution, boxes
// reaching past the image, boxes without area) and the measuring of lanes,
// segments and dot blots.
// The measuring is still its least form: every box is read row by row as turbo
// speed reads it; the live display of standard speed (magnifier walk, highlighted
// box, percentages, the lanes' strip and traces) is left for the full measuring.
#include <QPointer>
#include <algorithm>
#include <cmath>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsWarning.h"
#include "common/modXY.h"
#include "gel/GelMeasure.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {

const QChar CR(13);

gelmeasure::Boxes boxes()
{
    return {modGel::iGelBoxLeft.data(), modGel::iGelBoxTop.data(), modGel::iGelBoxRight.data(),
            modGel::iGelBoxBottom.data()};
}

// The magnifier's view moved to the first row of a box about to be measured.
void viewAtBoxStart(formGel* w, const std::vector<gelmeasure::Row>& rows)
{
    if (!rows.empty()) {
        modXY::iXA = rows.front().x0;
        modXY::iYA = rows.front().y;
    }
    modXY::iTXA = 0;
    modXY::iTYA = 0;
    w->IMView();
}

// The magnifier's view kept where the measuring of a box left it.
void viewWhereLeft(formGel* w)
{
    modGeneral::imVX = modXY::iXA + modXY::iTXA;
    modGeneral::imVY = modXY::iYA + modXY::iTYA;
    modXY::iXA = modGeneral::imVX;
    modXY::iYA = modGeneral::imVY;
    modXY::iTXA = 0;
    modXY::iTYA = 0;
    w->IMView();
}

// The text a box's label shows (its name while it has no label yet).
QString labelText(formGel* w, int i)
{
    if (i >= 1 && i < int(w->LabelSegBox.size()))
        return w->LabelSegBox[std::size_t(i)].text;
    return modGel::cSegName[i];
}

// Lists the failing boxes and offers to delete them, last first. True when the
// analysis may go on.
bool offerDeletion(formGel* w, const std::vector<int>& failing, const QString& first, const QString& second)
{
    if (failing.empty())
        return true;
    QStringList labels;
    for (int i : failing)
        labels << labelText(w, i);
    const QString word = modGel::cGelModeText1;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("The following ") + word + first + CR + CR + labels.join(QStringLiteral(", ")) + CR + CR
            + QStringLiteral("These ") + word + second + word + QStringLiteral(" Boxes?"),
        36, QStringLiteral("Delete ") + word + QStringLiteral(" Boxes"));
    if (modGeneral::iMessageButton == 7) {
        modGeneral::iKKFlag = 0;
        return false;
    }
    QPointer<formGel> self(w);
    for (auto it = failing.rbegin(); it != failing.rend() && self; ++it) {
        w->iSegBoxIndex = *it;
        w->mnuGelDeleteSegmentMethod();
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- checks

bool formGel::DSTestSegPositions()
{
    bool ok = false;
    modGlobalMethods::guard(QStringLiteral("formGel: DSTestSegPositions"), [&] {
        const auto failing = gelmeasure::OutsideBoxes(boxes(), modGel::iGelNum, modGeneral::iImageWidth,
                                                      modGeneral::iImageHeight);
        ok = offerDeletion(this, failing, QStringLiteral(" Boxes extend beyond the limits of the image..."),
                           QStringLiteral(" Boxes must be Deleted (or Repositioned) before Analysis can Proceed.  "
                                          "Delete these "));
    }, gelGuardOptions(this));
    return ok;
}

bool formGel::DSTestSegSizes()
{
    bool ok = false;
    modGlobalMethods::guard(QStringLiteral("formGel: DSTestSegSizes"), [&] {
        const auto failing = gelmeasure::SizelessBoxes(boxes(), modGel::iGelNum);
        ok = offerDeletion(this, failing, QStringLiteral(" Boxes have width or height values of less than one..."),
                           QStringLiteral(" Boxes must be Deleted (or Resized) before Analysis can Proceed.  "
                                          "Delete these "));
    }, gelGuardOptions(this));
    return ok;
}

void formGel::DSTestBackground()
{
    modGlobalMethods::guard(QStringLiteral("formGel: DSTestBackground"), [&] {
        iTestBackgroundFlag = 0;
        const int n = modGel::iGelNum;
        if (n < 1 || !gelmeasure::BoxesVary(boxes(), n))
            return;
        iTestBackgroundFlag = 1;
        const int keptX = modXY::iXA, keptY = modXY::iYA;
        modXY::iTXA = 0;
        modXY::iTYA = 0;
        float sum = 0;
        for (int i = 1; i <= n; ++i) {
            const int L = modGel::iGelBoxLeft[i], T = modGel::iGelBoxTop[i];
            const int R = modGel::iGelBoxRight[i], B = modGel::iGelBoxBottom[i];
            const int corners[4][2] = {{L, T}, {R, T}, {L, B}, {R, B}};
            for (const auto& c : corners) {
                modXY::iXA = c[0];
                modXY::iYA = c[1];
                IMView();
                IMGetPixel();
                sum += modXY::sGPA;
            }
        }
        modXY::iXA = keptX;
        modXY::iYA = keptY;
        IMView();
        IMGetPixel();
        const qint64 average = myCInt(double(sum) / (4.0 * n));
        if (average <= 2)
            return;
        const QString word = modGel::cGelModeText3;
        if (n == 1)
            modGeneral::cMessage = QStringLiteral("The average pixel values at the edge of the ") + word
                                   + QStringLiteral(" box indicates that the Background for this image may not be "
                                                    "zero (Average Value: ")
                                   + myCStr(average) + QStringLiteral(").");
        else
            modGeneral::cMessage = QStringLiteral("Caution: The ") + word
                                   + QStringLiteral(" boxes are of varying sizes and the average pixel values at the "
                                                    "edge of the ")
                                   + word
                                   + QStringLiteral(" boxes indicate that the Background for this image may not be "
                                                    "zero (Average Value: ")
                                   + myCStr(average) + QStringLiteral(").");
        const QString text =
            modGeneral::cMessage + CR + CR
            + QStringLiteral("No Background Correction was selected for this image, so the non-zero Background "
                             "values will be included in the results for each ")
            + word
            + QStringLiteral(" (which may reduce the accuracy of the results). You may want to Exit the analysis and "
                             "select a Background Subtraction Method for this image.")
            + CR + CR + QStringLiteral("Do you want to continue the analysis without any Background subtraction?") + CR
            + CR + QStringLiteral("Yes - Continue Analysis") + CR + QStringLiteral("No - Backup to ") + word
            + QStringLiteral(" Drawing") + CR
            + QStringLiteral("Cancel - Continue Analysis and Disable this Message Permanently");
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, 35, word + QStringLiteral(" Background Caution"));
        if (modGeneral::iMessageButton == 7)
            iTestBackgroundFlag = 99;
        else if (modGeneral::iMessageButton == 2)
            modSettingsWarning::iWarningPerm3 = 1;
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- measuring

namespace {

// Reads one row of the window's pixel values: the corrected values (for maxima)
// and the measuring sums.
struct RowReader {
    formGel* w;
    std::vector<float> values;
    std::vector<double> sums;
    int read(const gelmeasure::Row& row, int step)
    {
        if (row.x1 < row.x0)
            return 0;
        const std::size_t n = std::size_t((qint64(row.x1) - row.x0) / step + 1);
        if (values.size() < n) {
            values.resize(n);
            sums.resize(n);
        }
        return w->IMGetPixelRow(row.y, row.x0, row.x1 + 1, values.data(), sums.data(), step);
    }
};

// The progress text of the drawing tool panel.
void showProgress(formGel* w)
{
    QString text = QStringLiteral("Analyzing ") + modGel::cGelModeText4;
    if (modSettingsGel::iGelSpeed == 0)
        text += QStringLiteral(" (Turbo)");
    QLabel* label = w->PanelGelToolsDraw()->LabelGelToolsDrawMessage();
    label->setText(text);
    label->raise();
    label->show();
}

} // namespace

void formGel::DSDigitizeSegments()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDigitizeSegments"), [&] {
        const QString keptMessage = LabelGelMessageMain()->text();
        modGel::sSegAvgBack = 0;
        showProgress(this);
        App::DoEvents();
        if (!self || iLocalExit == 1)
            return;
        const int step = std::max(1, modGel::iGelResolution);
        const int direction = modSettingsGel::iGelScanDirection;
        const int H = modGeneral::iImageHeight;
        const bool dotBlot = modSettingsGel::iGelScanMode == 3;
        RowReader reader{this, {}, {}};
        for (int j = 1; j <= modGel::iGelNum; ++j) {
            iGelIndex = j;
            if (modGel::iGelBackCorrection == 3 || modGel::iGelBackCorrection == 4)
                DSSetBackgroundRegions();
            if (!self || iLocalExit == 1)
                return;
            const int L = modGel::iGelBoxLeft[j], T = modGel::iGelBoxTop[j];
            const int R = modGel::iGelBoxRight[j], B = modGel::iGelBoxBottom[j];
            const auto rows = gelmeasure::BoxRows(dotBlot, L, T, R, B, step, direction, H);
            modGel::sSegMaximumPixel[j] = 0;
            modGel::sSegYPosition[j] = 0;
            viewAtBoxStart(this, rows);
            App::DoEvents();
            if (!self)
                return;
            double total = 0, count = 0;
            float maximum = 0;
            gelmeasure::YPosition yPosition(step);
            for (const auto& row : rows) {
                if (iLocalExit == 1)
                    return; // nothing is stored for this box
                const int n = reader.read(row, step);
                if (!self)
                    return;
                double rowTotal = 0;
                for (int k = 0; k < n; ++k) {
                    const float v = reader.values[std::size_t(k)] - modGel::sSegAvgBack;
                    if (v > maximum)
                        maximum = v;
                    rowTotal += reader.sums[std::size_t(k)];
                }
                total += rowTotal;
                count += n;
                yPosition.addRow(row.q, float(rowTotal));
            }
            if (iLocalExit == 1)
                return;
            modGel::sSegPixelTotalRaw[j] = total;
            modGel::sSegSize[j] = count;
            modGel::sSegAveragePixel[j] = count > 0 ? float(total / count) : 0.0f;
            modGel::sSegMaximumPixel[j] = maximum;
            modGel::sSegYPosition[j] = yPosition.finish(float(direction == 2 ? H - T : B));
            viewWhereLeft(this);
        }
        IMView();
        LinepbGelIMHoriz()->show();
        LinepbGelIMVert()->show();
        LabelGelMessageMain()->setText(keptMessage);
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
    }, gelGuardOptions(this));
}

void formGel::DSDigitizeLanes()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDigitizeLanes"), [&] {
        PBCreateDensityBottomBitmap();
        QWidget* bottom = static_cast<QWidget*>(PanelDensityBottom());
        bottom->show();
        myBringToFrontContainer(bottom, nullptr);
        const int n = modGel::iGelNum;
        iGelMaxLaneWidth = 0;
        iGelMaxLaneHeight = 0;
        for (int i = 1; i <= n; ++i) {
            iGelMaxLaneWidth = std::max(iGelMaxLaneWidth, modGel::iGelBoxRight[i] - modGel::iGelBoxLeft[i]);
            iGelMaxLaneHeight = std::max(iGelMaxLaneHeight, modGel::iGelBoxBottom[i] - modGel::iGelBoxTop[i]);
        }
        iGelMaxLaneHeight += 2;
        const std::size_t points = std::size_t(iGelMaxLaneHeight) + 2;
        sDensityLaneX.assign(std::size_t(n) + 2, std::vector<float>(points, 0.0f));
        sDensityLaneY.assign(std::size_t(n) + 2, std::vector<float>(points, 0.0f));
        sDensityTempLaneX.assign(points, 0.0f);
        sDensityTempLaneY.assign(points, 0.0f);
        iDensityLaneN.assign(std::size_t(n) + 2, 0);
        showProgress(this);
        if (modSettingsGel::iGelSpeed == 0)
            ButtonGelAnalyze()->setText(PanelGelToolsDraw()->LabelGelToolsDrawMessage()->text());
        App::DoEvents();
        if (!self)
            return;
        const int step = std::max(1, modGel::iGelResolution);
        const int direction = modSettingsGel::iGelScanDirection;
        const int H = modGeneral::iImageHeight;
        const bool singlePixel = modSettingsGel::iGelLaneWidthMode == 2;
        RowReader reader{this, {}, {}};
        for (int k = 1; k <= n; ++k) {
            if (iLocalExit == 1)
                return;
            iGelIndex = k;
            if (modGel::iGelBackCorrection == 3 || modGel::iGelBackCorrection == 4)
                DSSetBackgroundRegions();
            if (!self || iLocalExit == 1)
                return;
            const int L = modGel::iGelBoxLeft[k], T = modGel::iGelBoxTop[k];
            const int R = modGel::iGelBoxRight[k], B = modGel::iGelBoxBottom[k];
            if (modSettingsGel::iGelSpeed != 0)
                ButtonGelAnalyze()->setText(QStringLiteral("Lane:") + modGel::cSegName[k]);
            const auto rows = gelmeasure::BoxRows(false, L, T, R, B, step, direction, H);
            viewAtBoxStart(this, rows);
            App::DoEvents();
            if (!self)
                return;
            auto& laneX = sDensityLaneX[std::size_t(k)];
            auto& laneY = sDensityLaneY[std::size_t(k)];
            for (const auto& row : rows) {
                if (iLocalExit == 1)
                    return;
                const int count = reader.read(row, step);
                if (!self)
                    return;
                float rowSum = 0;
                for (int c = 0; c < count; ++c)
                    rowSum += float(reader.sums[std::size_t(c)]);
                const std::size_t p = std::size_t(++iDensityLaneN[std::size_t(k)]);
                if (p >= laneX.size())
                    break; // cannot happen: a lane has at most B - T points
                laneX[p] = float(row.q);
                laneY[p] = singlePixel ? float(double(rowSum) / double(R - L)) : rowSum;
            }
            viewWhereLeft(this);
            if (iLocalExit == 1)
                return;
        }
        iGelBackVar4 = 0;
        IMScaleFull();
        IMView();
        LinepbGelIMHoriz()->show();
        LinepbGelIMVert()->show();
    }, gelGuardOptions(this));
}
