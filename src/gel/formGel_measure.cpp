// formGel: the checks before the boxes are measured (background caution, boxes
// reaching past the image, boxes without area) and the measuring of lanes,
// segments and dot blots.
// Every box is read a row at a time; standard speed adds the display (highlighted
// box, magnifier, percentages, the lanes' strip and traces) once per row or whole
// percent, never per pixel.
#include <QPainter>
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

// Checks the drawn boxes and then measures them into the result arrays of modGel or the lane
// lists. DSDigitizeSegments and DSDigitizeLanes walk the boxes from 1 to iGelNum, put the box
// number in iGelIndex and call DSSearchSegments or DSSearchLanes, which read the box row by row
// through RowReader. The view position is shared state: iXA and iYA hold a base, iTXA and iTYA an
// offset from it, and viewWhereLeft folds the two together after each box. Event handling can
// close the window or set iLocalExit, so both are tested after calls that may run it.
const QChar CR(13);

gelmeasure::Boxes boxes()
{
    // Raw pointers into the box arrays: take a new set after boxes were added or deleted rather
    // than keeping this one.
    return {modGel::iGelBoxLeft.data(), modGel::iGelBoxTop.data(), modGel::iGelBoxRight.data(),
            modGel::iGelBoxBottom.data()};
}

// The magnifier's view moved to the first row of a box about to be measured.
void viewAtBoxStart(formGel* w, const std::vector<gelmeasure::Row>& rows)
{
    // A box without rows leaves the base position alone; the offsets are cleared all the same.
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
    // Base and offset become the new base: iXA = 100 with iTXA = 39 gives 139 and an offset of 0,
    // so the view stays put.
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
    // Label entries count from 1 like the boxes; outside the list the segment name is used.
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
    // Answer 7 keeps the boxes and stops the analysis; any other answer deletes them.
    if (modGeneral::iMessageButton == 7) {
        modGeneral::iKKFlag = 0;
        return false;
    }
    QPointer<formGel> self(w);
    // From the back, so the numbers still to come stay right: with 2 and 5 failing, box 5 goes
    // first and box 2 is still box 2. The loop also ends if a deletion takes the window with it.
    for (auto it = failing.rbegin(); it != failing.rend() && self; ++it) {
        // The delete method takes no argument and works on the current box, so each failing box is
        // made current first.
        w->iSegBoxIndex = *it;
        w->mnuGelDeleteSegmentMethod();
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------- checks

bool formGel::DSTestSegPositions()
{
    // Stays false if the guarded block is left by an error, so the analysis does not go on after a
    // check that did not finish.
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
        // Takes its own pointers and list, so boxes deleted by an earlier check are not looked at
        // again.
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
        // 0 means that no check was needed, 1 that the corners were sampled, and 99 that the user
        // chose to go back to drawing.
        iTestBackgroundFlag = 0;
        const int n = modGel::iGelNum;
        if (n < 1 || !gelmeasure::BoxesVary(boxes(), n))
            return;
        iTestBackgroundFlag = 1;
        // Sampling moves the view from corner to corner, so the position is kept here and put back
        // before the message is shown.
        const int keptX = modXY::iXA, keptY = modXY::iYA;
        // With the offsets at 0 the base position alone says which pixel is read.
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
        // Four corners for each box: three boxes give 12 samples, so a sum of 24 averages 2 and
        // stays silent, while 60 averages 5 and brings up the caution.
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
        // 7 is the "No" of the text and 2 its "Cancel", which goes on with the analysis and sets
        // the permanent flag. This method only writes that flag and does not test it.
        if (modGeneral::iMessageButton == 7)
            iTestBackgroundFlag = 99;
        else if (modGeneral::iMessageButton == 2)
            modSettingsWarning::iWarningPerm3 = 1;
    }, gelGuardOptions(this));
}

// ---------------------------------------------------------------- background or calibration region

void formGel::DSMeasureBackground()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSMeasureBackground"), [&] {
        QLabel* drawLabel = PanelGelToolsDraw()->LabelGelToolsDrawMessage();
        // Captions and help state are kept because the measuring text replaces them for the time
        // of the scan.
        const QString keptMain = LabelGelMessageMain()->text();
        const QString keptDraw = drawLabel->text();
        const int keptHelp = iMessageMainHelpFlag;
        ButtonGelMessageMainHelp()->hide();
        const QString text = modGel::iGelBackCorrection == 2 ? QStringLiteral("Measuring Background Region...")
                                                             : QStringLiteral("Measuring Calibration Region...");
        LabelGelMessageMain()->setText(text);
        drawLabel->setText(text);
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        App::SetWaitCursor();
        // Copied once, so the region stays the same for the whole scan even if event handling
        // changes the members.
        const int L = iSetBackgroundLeft, T = iSetBackgroundTop, R = iSetBackgroundRight, B = iSetBackgroundBottom;
        modXY::iXA = L;
        modXY::iYA = T;
        modXY::iTXA = 0;
        modXY::iTYA = 0;
        IMView();
        // At least 1, or the row loop would not advance and the divisions below would be by zero.
        // The start then skips whole steps only: L = -5 with s = 3 begins at 1, still on the
        // series -5, -2, 1.
        const int s = std::max(1, modGel::iGelResolution);
        // Only the region's samples inside the image count: x = L, L + s, ... below R.
        const int x0 = L < 0 ? L + int((qint64(-L) + s - 1) / s) * s : L;
        // The right edge is exclusive, both for the region and for the image width.
        const int x1 = std::min(R, modGeneral::iImageWidth);
        // Rounded up to cover a partial last step: from 1 to 11 by 3 needs 4 values, at 1, 4, 7
        // and 10.
        std::vector<float> values(x1 > x0 ? std::size_t((x1 - x0 + s - 1) / s) : 0);
        double sum = 0, count = 0;
        double lastEvents = App::Microseconds();
        for (int y = T; y < B; y += s) {
            if (iLocalExit == 1)
                return;
            // Skipped rather than ended, since a region that begins above the image can still
            // reach into it.
            if (y < 0 || y >= modGeneral::iImageHeight || x1 <= x0)
                continue;
            // No second buffer is passed, so the average is built from the corrected values alone.
            const int n = IMGetPixelRow(y, x0, x1, values.data(), nullptr, s);
            if (!self || iLocalExit == 1)
                return;
            for (int k = 0; k < n; ++k)
                sum += values[std::size_t(k)];
            count += n;
            // Offset of the row's last sample: base -5, start 1, four samples by 3 give 15, which
            // is position 10.
            modXY::iTXA = x0 - modXY::iXA + (n - 1) * s;
            IMRange();
            // The event loop runs every few milliseconds, not on every row.
            if (App::Microseconds() - lastEvents > 10000) {
                App::DoEvents();
                if (!self)
                    return;
                lastEvents = App::Microseconds();
            }
        }
        // A stopped scan must not store an average made from part of the region.
        if (iLocalExit == 1)
            return;
        // A region wholly outside the image has no samples and gives 0 instead of a division by
        // zero.
        modGel::sSegAvgBack = count > 0 ? float(sum / count) : 0.0f;
        // The last offset is folded into the base so that the view rests where the scan ended.
        modXY::iXA += modXY::iTXA;
        modXY::iYA += modXY::iTYA;
        modXY::iTXA = 0;
        modXY::iTYA = 0;
        IMView();
        LabelGelMessageMain()->setText(keptMain);
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        iMessageMainHelpFlag = keptHelp;
        ButtonGelMessageMainHelp()->show();
        drawLabel->setText(keptDraw);
        App::SetArrowCursor();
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
        // An empty row reads nothing, and the sample count below relies on x1 not lying before x0.
        if (row.x1 < row.x0)
            return 0;
        // Both ends belong to the row: 10 to 20 by 3 gives 4 samples, at 10, 13, 16 and 19. The
        // subtraction is done in 64 bits so that it cannot overflow.
        const std::size_t n = std::size_t((qint64(row.x1) - row.x0) / step + 1);
        // The buffers grow but never shrink, so entries past the returned count may be left from a
        // longer row and must not be read.
        if (values.size() < n) {
            values.resize(n);
            sums.resize(n);
        }
        // IMGetPixelRow takes an exclusive end, hence the 1 added to the inclusive x1.
        return w->IMGetPixelRow(row.y, row.x0, row.x1 + 1, values.data(), sums.data(), step);
    }
};

bool turbo() { return modSettingsGel::iGelSpeed == 0; }

// The turbo text of the drawing tool panel, brought to the front.
QString showTurboText(formGel* w)
{
    // The text is also returned, because the callers show it in a second place: the main message
    // or the Analyze button.
    const QString text = QStringLiteral("Analyzing ") + modGel::cGelModeText4 + QStringLiteral(" (Turbo)");
    QLabel* label = w->PanelGelToolsDraw()->LabelGelToolsDrawMessage();
    label->setText(text);
    label->raise();
    label->show();
    return text;
}

// Standard speed: the progress line of the drawing tool panel.
void showBoxProgress(formGel* w, const QString& text)
{
    QLabel* label = w->PanelGelToolsDraw()->LabelGelToolsDrawMessage();
    label->setText(text);
    label->raise();
    label->show();
}

void hideAllLabels(formGel* w)
{
    // Shapes are fetched by box number, and one that does not exist is passed over.
    for (int i = 1; i <= modGel::iGelNum; ++i)
        if (GelShape* label = w->ArrayLabelSegBox(i))
            label->visible = false;
    w->PictureBoxGelMain()->update();
}

// Standard speed: box i shown as the one being measured, or back to normal.
void highlightBox(formGel* w, int i, bool on)
{
    // Switching off hides the label again, so during a standard-speed scan only the box being
    // measured shows its label.
    if (GelShape* label = w->ArrayLabelSegBox(i))
        label->visible = on;
    if (GelShape* rect = w->ArrayRectangleShapeSegBox(i))
        rect->borderWidth = on ? 2 : 1;
    w->PictureBoxGelMain()->update();
}

void selectGridRow(formGel* w, int i)
{
    ListBox* grid = w->GridGelSetup();
    // Boxes count from 1 and rows from 0, so box 3 selects row 2.
    if (grid->rowCount() > 0)
        grid->setListIndex(i - 1);
}

// Standard speed: the magnifier follows the scan, once per row.
void followScan(formGel* w, const gelmeasure::Row& row, int step)
{
    modXY::iTYA = row.y - modXY::iYA;
    // Points at the last column really sampled: 10 to 20 by 3 ends at 19, since 20 less the
    // remainder 1 is 19. The offset is taken from the base that viewAtBoxStart set.
    modXY::iTXA = std::max(row.x0, row.x1 - (row.x1 - row.x0) % step) - modXY::iXA;
    w->IMRange();
}

// True once a frame (16 ms) has passed since the last progress shown: captions and
// the event loop follow the whole percent, but no faster than the screen does.
bool frameDue(double& last)
{
    // The clock is passed in by reference and moves on only when a frame is due, so calls that
    // come too early do not push the next one back.
    const double now = App::Microseconds();
    if (now - last < 16000)
        return false;
    last = now;
    return true;
}

QString percentText(formGel* w, int i, qint64 p)
{
    return modGel::cGelModeText3 + QStringLiteral(": ") + modGel::cSegName[i] + CR + w->myCStr(p)
           + QStringLiteral("% Complete");
}

} // namespace

void formGel::DSDigitizeSegments()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSDigitizeSegments"), [&] {
        const QString keptMessage = LabelGelMessageMain()->text();
        // The maxima are taken less this value, so an average left from an earlier background
        // measurement must not remain.
        modGel::sSegAvgBack = 0;
        if (turbo()) {
            LabelGelMessageMain()->setText(showTurboText(this));
            if (bTutorialFlag)
                ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        } else {
            hideAllLabels(this);
        }
        // Lets the new caption or the hidden labels be painted before the scan, which is why
        // window and exit flag are tested next.
        App::DoEvents();
        if (!self || iLocalExit == 1)
            return;
        for (int j = 1; j <= modGel::iGelNum; ++j) {
            // This member is how the box number reaches DSSearchSegments.
            iGelIndex = j;
            // These two modes set their regions for each box, so this has to come before the box's
            // first row is read.
            if (modGel::iGelBackCorrection == 3 || modGel::iGelBackCorrection == 4)
                DSSetBackgroundRegions();
            if (!self || iLocalExit == 1)
                return;
            sGelTotal1 = sGelTotal2 = sGelTotal3 = sGelTotal4 = sGelTotal5 = sGelTotal6 = 0;
            iGelMoveCount = 0;
            if (!turbo())
                highlightBox(this, j, true);
            DSSearchSegments();
            // Tested before the highlight is taken off, because that already needs the window.
            if (!self)
                return;
            if (!turbo())
                highlightBox(this, j, false);
            // Done before the exit test, so the view's base and offset are in order even when the
            // scan stops at this box.
            viewWhereLeft(this);
            if (iLocalExit == 1)
                return;
        }
        IMView();
        // The crosshair lines are shown after the last box; a stopped scan returns before this
        // point.
        LinepbGelIMHoriz()->show();
        LinepbGelIMVert()->show();
        LabelGelMessageMain()->setText(keptMessage);
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
    }, gelGuardOptions(this));
}

void formGel::DSSearchSegments()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSSearchSegments"), [&] {
        const int i = iGelIndex;
        const int step = std::max(1, modGel::iGelResolution);
        const int direction = modSettingsGel::iGelScanDirection;
        const int H = modGeneral::iImageHeight;
        const bool dotBlot = modSettingsGel::iGelScanMode == 3;
        const int T = modGel::iGelBoxTop[i], B = modGel::iGelBoxBottom[i];
        // The rows come in scan order for the chosen direction, already fitted to image size and
        // step, and for a dot blot to the dot's shape.
        const auto rows = gelmeasure::BoxRows(dotBlot, modGel::iGelBoxLeft[i], T, modGel::iGelBoxRight[i], B, step,
                                              direction, modGeneral::iImageWidth, H);
        // Cleared before the scan, so a box that is stopped halfway does not keep an earlier
        // maximum or position.
        modGel::sSegMaximumPixel[i] = 0;
        modGel::sSegYPosition[i] = 0;
        viewAtBoxStart(this, rows);
        const bool standard = !turbo();
        if (standard) {
            selectGridRow(this, i);
            showBoxProgress(this, (dotBlot ? QStringLiteral("Analyzing Dot Blot Segment ")
                                           : QStringLiteral("Analyzing Segment "))
                                      + myCStr(i) + QStringLiteral(" of ") + myCStr(modGel::iGelNum));
        }
        App::DoEvents();
        if (!self)
            return;
        RowReader reader{this, {}, {}};
        // Totals are kept in double; in a float, small pixel values would be lost once the sum is
        // large.
        double total = 0, count = 0;
        // Starts at 0, so a box whose corrected values are all negative reports a maximum of 0.
        float maximum = 0;
        qint64 shown = 0;
        gelmeasure::YPosition yPosition(step);
        for (const auto& row : rows) {
            if (iLocalExit == 1)
                return; // nothing is stored for this box
            const int n = reader.read(row, step);
            if (!self)
                return;
            // Maxima come from the corrected values and totals from the separate sums buffer, both
            // limited to the n samples just read.
            const gelmeasure::RowStats stats = gelmeasure::SumRow(reader.values.data(), reader.sums.data(), n);
            const double rowTotal = stats.total;
            // Less the average background: 0 here, as the measuring has set it.
            if (n > 0 && stats.maximum - modGel::sSegAvgBack > maximum)
                maximum = stats.maximum - modGel::sSegAvgBack;
            total += rowTotal;
            // Counts samples, not pixels: with a step of 2 a row of 10 pixels adds 5.
            count += n;
            yPosition.addRow(row.q, float(rowTotal));
            if (standard) {
                followScan(this, row, step);
                const qint64 p = gelmeasure::ProgressPercent(row.y, T, B, direction);
                // frameDue is asked only when the percent has changed, as asking can restart its
                // clock. A percent that comes too early is not marked as shown, so a later row can
                // still bring the caption up to date.
                if (p != shown && frameDue(dProgressShownAt)) {
                    shown = p;
                    LabelGelMessageMain()->setText(percentText(this, i, p));
                    if (bTutorialFlag)
                        ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
                    App::DoEvents();
                    if (!self)
                        return;
                }
            }
        }
        // The flag may have been set while events ran for the last row, so it is tested once more
        // before results are stored.
        if (iLocalExit == 1)
            return;
        modGel::sSegPixelTotalRaw[i] = total;
        modGel::sSegSize[i] = count;
        // A total of 5000 over 200 samples gives 25; a box without samples gives 0.
        modGel::sSegAveragePixel[i] = count > 0 ? float(total / count) : 0.0f;
        modGel::sSegMaximumPixel[i] = maximum;
        // The closing edge is counted from the bottom for direction 2: with H = 1000 and T = 200
        // it is 800. Otherwise it is B itself.
        modGel::sSegYPosition[i] = yPosition.finish(float(direction == 2 ? H - T : B));
    }, gelGuardOptions(this));
}

namespace {

// The lane colours by lane number mod 5: the bottom strip's and the trace's.
QColor stripColour(int k)
{
    static const QColor colours[5] = {QColor(0, 220, 220), QColor(0, 0, 255), QColor(255, 0, 0), QColor(0, 220, 0),
                                      QColor(255, 0, 255)};
    // Lane 5 takes entry 0 and lane 6 entry 1, the same colour as lane 1.
    return colours[k % 5];
}

QColor traceColour(int k)
{
    static const QColor positive[5] = {QColor(0, 255, 255), QColor(50, 50, 255), QColor(255, 0, 0),
                                       QColor(0, 255, 0), QColor(200, 0, 200)};
    static const QColor other[5] = {QColor(0, 255, 255), QColor(100, 150, 255), QColor(255, 25, 25),
                                    QColor(0, 255, 0), QColor(255, 100, 255)};
    // The second set has lighter blue, red and magenta for the other polarity.
    return modSettingsGel::iGelNegative == 1 ? positive[k % 5] : other[k % 5];
}

// Lines of a lane's live drawing kept until the next whole percent, then drawn in one go.
struct LaneLines {
    // Two lists, because the strip and the main picture have separate bitmaps, coordinates and
    // colours.
    std::vector<QLine> strip, trace;
};

} // namespace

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
            // The largest width sets one common scale for the traces of all lanes, and the largest
            // height sizes the lane lists.
            iGelMaxLaneWidth = std::max(iGelMaxLaneWidth, modGel::iGelBoxRight[i] - modGel::iGelBoxLeft[i]);
            iGelMaxLaneHeight = std::max(iGelMaxLaneHeight, modGel::iGelBoxBottom[i] - modGel::iGelBoxTop[i]);
        }
        iGelMaxLaneHeight += 2;
        // A tallest lane of 300 becomes 302 and gives 304 entries, enough for points counted from
        // 1 to 300 with some to spare.
        const std::size_t points = std::size_t(iGelMaxLaneHeight) + 2;
        // Indexed by lane number from 1, so entry 0 is left unused; all lists are sized before the
        // first lane is read.
        sDensityLaneX.assign(std::size_t(n) + 2, std::vector<float>(points, 0.0f));
        sDensityLaneY.assign(std::size_t(n) + 2, std::vector<float>(points, 0.0f));
        sDensityTempLaneX.assign(points, 0.0f);
        sDensityTempLaneY.assign(points, 0.0f);
        iDensityLaneN.assign(std::size_t(n) + 2, 0);
        if (turbo())
            ButtonGelAnalyze()->setText(showTurboText(this));
        else
            hideAllLabels(this);
        App::DoEvents();
        if (!self)
            return;
        for (int k = 1; k <= n; ++k) {
            if (iLocalExit == 1)
                return;
            // Passes the lane number to DSSearchLanes, which takes no argument.
            iGelIndex = k;
            if (modGel::iGelBackCorrection == 3 || modGel::iGelBackCorrection == 4)
                DSSetBackgroundRegions();
            if (!self || iLocalExit == 1)
                return;
            iGelMoveCount = 0;
            if (!turbo())
                highlightBox(this, k, true);
            DSSearchLanes();
            if (!self)
                return;
            if (!turbo())
                highlightBox(this, k, false);
            // As with segments, the position is folded before the exit test so that a stop leaves
            // a consistent view.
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

void formGel::DSSearchLanes()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSSearchLanes"), [&] {
        const int k = iGelIndex;
        const int step = std::max(1, modGel::iGelResolution);
        const int direction = modSettingsGel::iGelScanDirection;
        const int H = modGeneral::iImageHeight;
        const bool singlePixel = modSettingsGel::iGelLaneWidthMode == 2;
        const int L = modGel::iGelBoxLeft[k], T = modGel::iGelBoxTop[k];
        const int R = modGel::iGelBoxRight[k], B = modGel::iGelBoxBottom[k];
        // The first argument is false here: lanes are read as full rectangles, whatever the scan
        // mode.
        const auto rows = gelmeasure::BoxRows(false, L, T, R, B, step, direction, modGeneral::iImageWidth, H);
        viewAtBoxStart(this, rows);
        const bool standard = !turbo();
        if (standard) {
            selectGridRow(this, k);
            showBoxProgress(this, QStringLiteral("Analyzing Lane ") + myCStr(k) + QStringLiteral(" of ")
                                      + myCStr(modGel::iGelNum));
            ButtonGelAnalyze()->setText(QStringLiteral("Lane:") + modGel::cSegName[k]);
        }
        // The lists must have been sized for this lane by DSDigitizeLanes; without an entry there
        // is nowhere to store points.
        if (std::size_t(k) >= iDensityLaneN.size())
            return;
        // Restarts the point count, so measuring a lane again overwrites its points from 1.
        iDensityLaneN[std::size_t(k)] = 0;
        // References into the outer lists, so those lists must not be resized while this lane is
        // read.
        auto& laneX = sDensityLaneX[std::size_t(k)];
        auto& laneY = sDensityLaneY[std::size_t(k)];
        QWidget* strip = static_cast<QWidget*>(PanelDensityBottom());
        const double stripW = strip->width(), stripH = strip->height();
        // The sum of the widest lane at 255 in every pixel: a width of 40 gives 10200. It is at
        // least 255, which keeps the trace's division away from zero.
        const double fullScale = double(std::max(1, iGelMaxLaneWidth)) * 255.0;
        const GelShape* box = ArrayRectangleShapeSegBox(k);
        LaneLines lines;
        // Draws the lines kept so far into the strip's and the main picture's persistent pictures.
        auto flush = [&] {
            // The persistent picture may be null; its lines are then dropped by the clear below
            // instead of being kept.
            if (!lines.strip.empty() && !gphDensityBottomPersist.isNull()) {
                QPainter g(&gphDensityBottomPersist);
                g.setPen(stripColour(k));
                g.drawLines(lines.strip.data(), int(lines.strip.size()));
                strip->update();
            }
            if (!lines.trace.empty() && !gphMainPersist.isNull()) {
                QPainter g(&gphMainPersist);
                // Trace lines are in picture-box coordinates while this bitmap begins at the
                // corner of MainPersistRect, so the painter is shifted by that corner.
                g.translate(-MainPersistRect().topLeft());
                g.setPen(traceColour(k));
                g.drawLines(lines.trace.data(), int(lines.trace.size()));
                PictureBoxGelMain()->update();
            }
            lines.strip.clear();
            lines.trace.clear();
        };
        RowReader reader{this, {}, {}};
        qint64 shown = 0;
        for (const auto& row : rows) {
            if (iLocalExit == 1)
                return;
            const int count = reader.read(row, step);
            if (!self)
                return;
            // Summed in double: a Single row sum drops faint pixels once it grows large.
            const double rowSum = gelmeasure::SumOnly(reader.sums.data(), count);
            // Points count from 1, so the first row goes to entry 1 and entry 0 keeps its 0.
            const std::size_t p = std::size_t(iDensityLaneN[std::size_t(k)]) + 1;
            if (p >= laneX.size())
                break; // cannot happen: a lane has at most B - T points
            iDensityLaneN[std::size_t(k)] = int(p);
            const float X = float(row.q);
            // In single-pixel mode the row sum is divided by the lane width: 8000 over 40 gives
            // 200. Otherwise the sum itself is stored.
            const float Y = singlePixel ? float(rowSum / double(R - L)) : float(rowSum);
            laneX[p] = X;
            laneY[p] = Y;
            // The point is stored by now; turbo speed needs none of the drawing that follows.
            if (!standard)
                continue;
            followScan(this, row, step);
            const qint64 percent = gelmeasure::ProgressPercent(row.y, T, B, direction);
            // The scale must match what Y holds: 255 for a mean value, the common full scale for a
            // sum.
            const auto point = gelmeasure::StripPoint(stripW, stripH, X, Y, H, singlePixel ? 255.0 : fullScale);
            iXP = point.x;
            iYP = point.y;
            // The previous point lives in members that outlast a lane. Asking for p > 1 keeps lane
            // 2 from being joined to the end of lane 1, and -99 marks that there is no previous
            // point.
            if (p > 1 && iXP2 != -99)
                lines.strip.emplace_back(iXP, iYP, iXP2, iYP2);
            iXP2 = iXP;
            iYP2 = iYP;
            if (!singlePixel && box) {
                // The sum is drawn as a share of the box width: 5100 of 10200 in a box at 100 with
                // width 60 lands on 130.
                iXP = int(myCInt(box->left + box->width * (double(Y) / fullScale)));
                // The image row is scaled to the panel: row 500 of 1000 on a panel 400 high gives
                // 199.
                iYP = int(myCInt(row.y * (double(modGeneral::iPanelHeight) / H) - 1));
                if (p > 1 && iXP3 != -99)
                    lines.trace.emplace_back(iXP, iYP, iXP3, iYP3);
                iXP3 = iXP;
                iYP3 = iYP;
            }
            if (percent != shown && frameDue(dProgressShownAt)) {
                shown = percent;
                // Drawn before the events run, so the repaint they bring already shows the new
                // lines.
                flush();
                ButtonGelAnalyze()->setText(percentText(this, k, percent));
                App::DoEvents();
                if (!self)
                    return;
            }
        }
        // Draws the lines gathered since the last progress step, which would otherwise be missing
        // from the end of the lane.
        flush();
    }, gelGuardOptions(this));
}
