// formGel: the calibration fits of the results: image intensity, molecular weight
// and concentration by least squares, and relative mobility between two lines.
// The arithmetic is gelfits'; here the points are gathered and the cells rewritten.
#include <vector>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "gel/GelFits.h"
#include "gel/GelResults.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "gel/messages/formGelMessages.h"

// Fits the entered intensity points and leaves the three coefficients in modGel for the rest of
// the program.
void formGel::DSPixelCalibrationLSQ()
{
    modGlobalMethods::guard(QStringLiteral("formGel: DSPixelCalibrationLSQ"), [&] {
        // Mode 5 allows just two points: the first as already stored, the second fixed at (255,
        // 255), whatever was entered before.
        if (modGel::iGelBackCorrection == 5) {
            iCalibPixelN = 2;
            sCalibPixelX[2] = 255;
            sCalibPixelY[2] = 255;
        }
        // At most 25 points are used; a count of 30 is passed on as 25.
        gelpixel::FitCalibration(sCalibPixelX.data(), sCalibPixelY.data(), std::min(iCalibPixelN, 25),
                                 modGel::sCalibrateLSQA, modGel::sCalibrateLSQB, modGel::sCalibrateLSQC);
    }, gelGuardOptions(this));
}

namespace {

// One calibration: the entered points (x, the transformed value) and the fitted line.
template <class X, class Y>
gelfits::Line fitEntered(int n, const int* flags, X x, Y y)
{
    // Filled in pairs, so both lists have the same length. With nothing entered both are empty,
    // and FitLine is still called.
    std::vector<double> xs, ys;
    for (int i = 1; i <= n; ++i)
        if (flags[i] == 1) {
            xs.push_back(x(i));
            ys.push_back(y(i));
        }
    return gelfits::FitLine(xs, ys);
}

} // namespace

// Fits the transformed weight against the Y position over the entered segments, then reads the
// weight of the others off that line.
void formGel::DSMolecularWeightLSQ()
{
    modGlobalMethods::guard(QStringLiteral("formGel: DSMolecularWeightLSQ"), [&] {
        using namespace modGel;
        // One copy of the method serves both the transform before the fit and the reading
        // afterwards; mixing two methods would give wrong weights.
        const int method = iMWCalcMethod;
        const gelfits::Line line = fitEntered(
            iGelNum, iSegMolWeightFlag.data(), [](int i) { return double(sSegYPosition[i]); },
            [method](int i) { return gelfits::MolecularWeightTransform(method, sSegMolWeight[i]); });
        // The stored slope and intercept are narrowed to single; the cells below are worked out
        // from the unrounded line.
        sMolecularWeightFXM = gelfits::FiniteSingle(line.m);
        sMolecularWeightFXB = gelfits::FiniteSingle(line.b);
        ListBox* grid = GridGelResults();
        for (int i = 1; i <= iGelNum; ++i) {
            // Entered weights are kept as typed, so they need not lie exactly on the line.
            if (iSegMolWeightFlag[i] != 0)
                continue;
            sSegMolWeight[i] = gelfits::MolecularWeightAt(line, method, sSegYPosition[i]);
            // Segment i sits in row i - 1. A missing row skips only the cell; the value is stored
            // all the same.
            if (grid->rowCount() >= i)
                grid->setCell(i - 1, iResultsColumnMolWeight, myCStr(sSegMolWeight[i]));
        }
    }, gelGuardOptions(this));
}

// Here x is the adjusted pixel total and y the concentration, with no transform. Entered points
// (100, 1) and (300, 3) give a line on which a total of 200 lies at 2.
void formGel::DSConcentrationLSQ()
{
    modGlobalMethods::guard(QStringLiteral("formGel: DSConcentrationLSQ"), [&] {
        using namespace modGel;
        const gelfits::Line line = fitEntered(
            iGelNum, iSegConcentrationFlag.data(), [](int i) { return sSegPixelTotalAdj[i]; },
            [](int i) { return double(sSegConcentration[i]); });
        sConcentrationFXM = gelfits::FiniteSingle(line.m);
        sConcentrationFXB = gelfits::FiniteSingle(line.b);
        ListBox* grid = GridGelResults();
        for (int i = 1; i <= iGelNum; ++i) {
            if (iSegConcentrationFlag[i] != 0)
                continue;
            sSegConcentration[i] = gelfits::ConcentrationAt(line, sSegPixelTotalAdj[i]);
            if (grid->rowCount() >= i)
                grid->setCell(i - 1, iResultsColumnConcentration, myCStr(sSegConcentration[i]));
        }
    }, gelGuardOptions(this));
}

void formGel::DSRelativeMobilityLSQ()
{
    modGlobalMethods::guard(QStringLiteral("formGel: DSRelativeMobilityLSQ"), [&] {
        ListBox* grid = GridGelResults();
        // Only both at 0 counts as unset; a single line at 0 is still a valid position. Unset
        // gives each segment 0 instead of a ratio over no distance.
        const bool unset = iRelMobilityVar1 == 0 && iRelMobilityVar2 == 0;
        for (int i = 1; i <= modGel::iGelNum; ++i) {
            modGel::sSegRelMobility[i] =
                unset ? 0.0f : gelfits::RelativeMobility(modGel::sSegYPosition[i], iRelMobilityVar1, iRelMobilityVar2);
            if (grid->rowCount() >= i)
                grid->setCell(i - 1, iResultsColumnRelMobility,
                              unset ? myCStr(0.0f)
                                    : gelresults::FormatFixed(modGel::sSegRelMobility[i], 4, modGeneral::iNumberFormat));
        }
    }, gelGuardOptions(this));
}

// Exchanges the two line positions with a modal page through shared message flags: they are sent
// before it opens and read back once it has closed.
void formGel::DSRelativeMobility()
{
    QPointer<formGel> self(this);
    TestFormSize();
    if (!self)
        return;
    modGeneral::iMessageSendFlag1 = iRelMobilityVar1;
    modGeneral::iMessageSendFlag2 = iRelMobilityVar2;
    modGeneral::iMessageSendFlag3 = iShiftPixelY;
    modMenuVariables::cMessagePage = QStringLiteral("GelRelativeMobility");
    modGlobalMethods::ShowModalCentered(formGelMessages::openPage(), this);
    if (!self)
        return;
    // Pending events may close the form as well, hence the second test before its members are
    // written.
    App::DoEvents(-1);
    if (!self)
        return;
    iRelMobilityVar1 = modGeneral::iMessageReturnFlag1;
    iRelMobilityVar2 = modGeneral::iMessageReturnFlag2;
    // Both positions at 0 remove the lines from the picture, matching the unset case of the
    // calculation below.
    if (iRelMobilityVar1 == 0 && iRelMobilityVar2 == 0) {
        LineShapeRelMobYStart()->visible = false;
        LineShapeRelMobYTracking()->visible = false;
        PictureBoxGelMain()->update();
    }
    DSRelativeMobilityLSQ();
}
