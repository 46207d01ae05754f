// formGel: the modal step wait and the background and calibration regions the
// background correction needs.
#include <algorithm>
#include <set>
#include <vector>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"

using modGlobalMethods::GuardOptions;

namespace {

const QChar CR(13);

using modGlobalMethods::MsgBoxKeep;

} // namespace

// ---------------------------------------------------------------- modal step wait

void formGel::DSDigKey()
{
    // Cleared first, because a 1 or 27 left from an earlier step would end the wait at once.
    modGeneral::iKKFlag = 0;
    QPointer<formGel> self(this);
    // Held so that leaving the window during the wait closes it only after we return.
    Busy busy(this);
    // The wait gives no result: callers look at the window and at iLocalExit themselves to learn
    // whether it was left.
    App::WaitUntil([&] { return !self || modGeneral::iKKFlag == 1 || modGeneral::iKKFlag == 27; });
}

// ---------------------------------------------------------------- background regions

void formGel::DefineRegionOnce(int kind)
{
    // Stage 5 and bSetBackgroundFlag mark the time in which a region is drawn. What is switched
    // off from here to the wait has its counterpart after DSDigKey, except the message text and
    // help number, which DSSetBackgroundRegions puts back.
    modGel::iGelProgressFlag = 5;
    bSetBackgroundFlag = true;
    App::SetArrowCursor();
    IMMoveWithCrosshair();
    iSegBoxDragType = 0;
    GelMenuOff();
    MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
    // Button and grid stay locked during the wait, so that neither an analysis nor a change of row
    // can start from them halfway through a region.
    ButtonGelAnalyze()->setEnabled(false);
    GridGelSetup()->setEnabled(false);

    const QString single = QStringLiteral("Draw a Small Rectangle Enclosing a Single Background Region...");
    switch (kind) {
    case 2:
        LabelGelMessageMain()->setText(single);
        iMessageMainHelpFlag = 3;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelSingleBackGround"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(
            QStringLiteral("Single Region Background Subtraction"));
        break;
    case 5:
        LabelGelMessageMain()->setText(single);
        iMessageMainHelpFlag = 4;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(QStringLiteral("Calibrate Image Background"));
        break;
    // Only kinds 2, 5 and 6 get here from DSSetBackgroundRegions, so this branch is kind 6, which
    // needs several regions.
    default:
        LabelGelMessageMain()->setText(QStringLiteral("Draw a Small Rectangle Enclosing a Calibration Region.") + CR
                                       + QStringLiteral("Press Enter or Esc after Final Calibration Region is Defined..."));
        iMessageMainHelpFlag = 5;
        if (bTutorialFlag)
            ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->setText(QStringLiteral("Calibrate Overall Image"));
        break;
    }
    Rectangle* frame = PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage();
    myBringToFront(frame, PanelGelToolsDraw());
    frame->show();

    // The region is drawn inside this wait. Its result is not returned: the caller reads
    // iGelBackVar1 for kind 2 and the iCalibPixel fields for kinds 5 and 6.
    DSDigKey();

    // The stage goes to 0, not back to its former value, so a call made from another stage would
    // lose that stage.
    modGel::iGelProgressFlag = 0;
    bSetBackgroundFlag = false;
    frame->hide();
    ButtonGelAnalyze()->setEnabled(true);
    GridGelSetup()->setEnabled(true);
    GelMenuOn();
}

// Gets the data for the chosen correction. Kinds 3 and 4 sample the edges or corners of box
// iGelIndex without asking, kind 7 only refreshes the menu, and kinds 2, 5 and 6 have the user
// draw regions through DefineRegionOnce. Kinds up to 1 or above 7 do nothing.
void formGel::DSSetBackgroundRegions()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { CloseFormGel(); };
    QPointer<formGel> self(this);
    // Held over the whole method: DefineRegionOnce still uses members after DSDigKey has given up
    // its own hold.
    Busy busy(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSSetBackgroundRegions"), [&] {
        const int kind = modGel::iGelBackCorrection;
        if (kind <= 1 || kind > 7)
            return;
        // At least 1, because the sample count below divides by it.
        const int step = std::max(1, modGel::iGelResolution);
        const int b = iGelIndex;

        if (kind == 3) {
            bSetBackgroundFlag = true;
            // iGelBackVar4 marks the edge levels as usable: 0 while sampling, and 1 at the end
            // only if both edges gave samples.
            iGelBackVar4 = 0;
            bool sampled = true;
            for (int edge = 0; edge < 2; ++edge) {
                modXY::iXA = modGel::iGelBoxLeft[b];
                modXY::iYA = edge == 0 ? modGel::iGelBoxTop[b] : modGel::iGelBoxBottom[b];
                modXY::iTXA = 0;
                modXY::iTYA = 0;
                IMView();
                const int left = modXY::iXA, right = modGel::iGelBoxRight[b];
                // Rounded up, with the right edge left out: left 10, right 20 and step 3 give (10
                // + 2) / 3 = 4 places, for columns 10, 13, 16 and 19. A right edge not beyond the
                // left gives an empty buffer.
                std::vector<float> values(right > left ? std::size_t((qint64(right) - left + step - 1) / step) : 0);
                // The returned count, not the buffer's size, governs the sum and the mean.
                const int count = IMGetPixelRow(modXY::iYA, left, right, values.data(), nullptr, step);
                float sum = 0;
                for (int i = 0; i < count; ++i)
                    sum += values[i];
                // The view follows the walk along the edge as it does read by read.
                modXY::iTXA = 0;
                for (int i = 0; i < count; ++i) {
                    modXY::iTXA += step;
                    IMRange();
                }
                // A box without width has no edge samples: it gets no subtraction.
                const int level = count > 0 ? int(myCInt(double(sum) / double(count))) : 0;
                sampled = sampled && count > 0;
                (edge == 0 ? iGelBackVar2 : iGelBackVar3) = level;
            }
            bSetBackgroundFlag = false;
            iGelBackVar4 = sampled ? 1 : 0;
            GelMenuCheck();
            return;
        }
        if (kind == 4) {
            bSetBackgroundFlag = true;
            iGelBackVar4 = 0;
            modXY::iTXA = 0;
            modXY::iTYA = 0;
            const int l = modGel::iGelBoxLeft[b], t = modGel::iGelBoxTop[b], r = modGel::iGelBoxRight[b],
                      bt = modGel::iGelBoxBottom[b];
            // The order is tied to the list of targets below: top left goes to sBackSubVar1, top
            // right to 2, bottom left to 3 and bottom right to 4.
            const QPoint corners[4] = {{l, t}, {r, t}, {l, bt}, {r, bt}};
            float* values[4] = {&sBackSubVar1, &sBackSubVar2, &sBackSubVar3, &sBackSubVar4};
            for (int i = 0; i < 4; ++i) {
                modXY::iXA = corners[i].x();
                modXY::iYA = corners[i].y();
                IMView();
                IMGetPixel();
                *values[i] = modXY::sGPA;
            }
            // The loop ends at the bottom right corner; the position goes back to the bottom left
            // one with no offset before the flag is cleared.
            modXY::iXA = l;
            modXY::iYA = bt;
            modXY::iTXA = modXY::iTYA = 0;
            IMView();
            bSetBackgroundFlag = false;
            iGelBackVar4 = 1;
            GelMenuCheck();
            return;
        }
        if (kind == 7) {
            GelMenuCheck();
            return;
        }

        // A fitted calibration can be saved.
        auto fitCalibration = [this] {
            DSPixelCalibrationLSQ();
            // The action may be null, so it is tested before use; the flag below is set either
            // way.
            if (QAction* item = mnuGelSaveIntensityCalibrationData())
                item->setVisible(true);
            bIntensityCalibrationSaveShown = true;
        };
        // Kept across the wait: the handlers that run inside it change both.
        const QString keptMessage = LabelGelMessageMain()->text();
        const int keptHelp = iMessageMainHelpFlag;
        // Kinds 2 and 5 pass once. Only kind 6 comes round again, until its regions fix a
        // calibration or the window is left.
        for (;;) {
            DefineRegionOnce(kind);
            if (!self)
                return;
            // Put back before the exit test and the error boxes, so that no way on leaves the
            // drawing prompt standing.
            LabelGelMessageMain()->setText(keptMessage);
            if (bTutorialFlag)
                ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
            iMessageMainHelpFlag = keptHelp;
            if (iLocalExit == 1) {
                CloseFormGel();
                return;
            }
            if (kind == 2) {
                // 0 and 255 are both accepted here, unlike kind 5 below, which refuses 255. A
                // refused level such as 256 is replaced by 0.
                if (iGelBackVar1 < 0 || iGelBackVar1 > 255) {
                    MsgBoxKeep(QStringLiteral("Background Error!") + CR + CR
                                   + QStringLiteral("Background Subtraction Canceled..."),
                               16, QStringLiteral("Set Background Subtraction"));
                    iGelBackVar1 = 0;
                }
                break;
            }
            if (kind == 5) {
                // Clamped because it is used as an index into sCalibPixelX, both for reading and
                // for clearing a refused value.
                const int n = std::clamp(iCalibPixelN, 0, 25);
                const float x = sCalibPixelX[n];
                // A background of 255 would put both calibration points at 255: no line through them.
                if (x < 0 || x >= 255) {
                    MsgBoxKeep(QStringLiteral("Background Error!") + CR + CR
                                   + QStringLiteral("Background Calibration Canceled..."),
                               16, QStringLiteral("Set Background Calibration"));
                    sCalibPixelX[n] = 0;
                    return;
                }
                fitCalibration();
                break;
            }
            // Kind 6: at least two regions of different averages fix a calibration.
            std::set<float> distinct;
            for (int i = 1; i <= std::min(iCalibPixelN, 25); ++i)
                distinct.insert(sCalibPixelX[i]);
            if (iCalibPixelN < 2 || distinct.size() < 2) {
                MsgBoxKeep(QStringLiteral("There must be at least 2 Image Calibration regions defined..."), 64,
                           QStringLiteral("Image Calibration"));
                // Below 25 the count stays, so the regions already taken still count in the next
                // round.
                if (iCalibPixelN >= 25)
                    iCalibPixelN = 0;  // a full set that fixes nothing is started afresh
                continue;
            }
            fitCalibration();
            break;
        }
        // Reached by the break of kinds 2, 5 and 6, once the new values are in place.
        GelMenuCheck();
    }, options);
}
