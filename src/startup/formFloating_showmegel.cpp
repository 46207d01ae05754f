// Show Me on a sample gel: the sample's boxes in the main picture, refused once when the
// analysis settings were changed, then the sample's real boxes from the gel window.
#include <QPushButton>
#include <stdexcept>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "gel/GelSamples.h"
#include "gel/GelShapes.h"
#include "gel/formGel.h"
#include "startup/formFloating.h"
#include "startup/ShowMeBusy.h"
#include "startup/formFloating_guard.h"
#include "widgets/Controls.h"

namespace {

// Plays the Show Me demonstration on a sample gel. DoTutorialActionGel takes the boxes in turn:
// FindTutorialActionLocationsGel puts a box's corners into the shared iTutorialBegin and
// iTutorialEnd members, then MoveSetupIconActionGel reads them and drags a pointer and a growing
// rectangle between them. The corners must therefore be found before each move, and an end
// coordinate of zero means there is no box to draw. Message boxes and pauses let windows close
// midway, so the gel window and this one are held by QPointer and tested again before use.
const QChar CR(13);

// The sample's presets as the gel window set them when it opened the sample.
bool PresetsHold(int sample)
{
    using namespace modSettingsGel;
    switch (sample) {
    case 1:
        // The general settings and the lane-specific ones must both be at their preset; a single
        // differing value makes the result false and the box is not drawn.
        return iGelScanMode == 1 && iGelNegative == 1 && modGel::iGelBackCorrection == 1 && iGelBackCorrectionLane == 1
               && modGel::iGelDrawMethod == 1 && iGelDrawMethodLane == 1 && iGelLaneWidthMode == 1;
    case 2:
        return iGelScanMode == 2 && iGelNegative == 2 && modGel::iGelBackCorrection == 2
               && iGelBackCorrectionSegment == 2 && modGel::iGelDrawMethod == 1 && iGelDrawMethodSegment == 1;
    case 3:
        return iGelScanMode == 3 && iGelNegative == 1 && modGel::iGelBackCorrection == 2
               && iGelBackCorrectionDotBlot == 2 && modGel::iGelDrawMethod == 2 && iGelDrawMethodDotBlot == 2;
    default:
        return false;
    }
}

// Boxes Show Me draws: the four lanes, the four segments, the first dot blot.
int ShowMeBoxes(int sample)
{
    return sample == 1 || sample == 2 ? 4 : sample == 3 ? 1 : 0;
}

// The cast makes the division floating point, so the fraction is not lost: 100 on a 400 wide image
// in a 200 wide panel gives 0.25 * 200 = 50. Equal sizes return the value untouched.
qint64 Scale(int v, int imageSize, int panelSize)
{
    if (panelSize == imageSize)
        return v;
    return formFloating::myCInt(static_cast<double>(v) / imageSize * panelSize);
}

} // namespace

void formFloating::FindTutorialActionLocationsGel(int n)
{
    guarded("FindTutorialActionLocationsGel", [&] {
        // Zeroed first, so that each early return below leaves the values DoTutorialActionGel
        // takes as no box.
        iTutorialBeginX = iTutorialBeginY = iTutorialEndX = iTutorialEndY = 0;
        const int sample = modOther::iGelDemoImage;
        // PresetsHold is false for a sample outside 1 to 3, and n is held to the box count, so
        // both table indexes below stay in range.
        if (!PresetsHold(sample) || n < 1 || n > ShowMeBoxes(sample))
            return;
        const gelsamples::Box& b = gelsamples::kSamples[sample - 1].boxes[n - 1];
        // A user's smaller image under a sample's name would get the box off the image.
        if (b.right >= modGeneral::iImageWidth || b.bottom >= modGeneral::iImageHeight)
            return;
        iTutorialBeginX = Scale(b.left, modGeneral::iImageWidth, modGeneral::iPanelWidth);
        iTutorialEndX = Scale(b.right, modGeneral::iImageWidth, modGeneral::iPanelWidth);
        iTutorialBeginY = Scale(b.top, modGeneral::iImageHeight, modGeneral::iPanelHeight);
        iTutorialEndY = Scale(b.bottom, modGeneral::iImageHeight, modGeneral::iPanelHeight);
    });
}

// The gel window must exist; both callers test it first. Running this twice is harmless, because a
// rectangle already hidden asks for no repaint.
void formFloating::HideGelShowMeDrawing(formGel* g)
{
    g->ImageDemoMouseCursor()->setVisible(false);
    for (GelShape* r : {g->RectangleShapeTutorial1(), g->RectangleShapeTutorial2(), g->RectangleShapeTutorial3(),
                        g->RectangleShapeTutorial4()}) {
        if (r->visible)
            g->PictureBoxGelMain()->update(GelShapeBounds(*r));
        r->visible = false;
    }
}

// Each offset is worked out from the start and not added to the last one, so rounding does not
// build up. A width of 200 in 125 steps has dx 1.6, and step 125 lands on 200.
QPoint formFloating::ShowMeStepOffset(qint64 i, double dx, double dy)
{
    return QPoint(int(myCInt(double(i) * dx)), int(myCInt(double(i) * dy)));
}

// Each step includes one pause, so the count sets how long the drag lasts as well as how fine it
// is. Zero means no sample, which MoveSetupIconActionGel turns into an exception.
qint64 formFloating::GelShowMeBoxSteps(int sample)
{
    switch (sample) {
    case 1: return 125;
    case 2: return 100;
    case 3: return 150;
    default: return 0;
    }
}

void formFloating::MoveSetupIconActionGel(int box)
{
    guarded("MoveSetupIconAction", [&] {
        static GelShape* (formGel::*const kRectangles[])() = {
            &formGel::RectangleShapeTutorial1, &formGel::RectangleShapeTutorial2, &formGel::RectangleShapeTutorial3,
            &formGel::RectangleShapeTutorial4};
        if (!formGel::exists())
            throw std::runtime_error("no gel window to draw on");
        if (box < 1 || box > 4)
            throw std::out_of_range("no tutorial rectangle for this box");
        const qint64 n = GelShowMeBoxSteps(modOther::iGelDemoImage);
        if (n == 0)
            throw std::domain_error("not a sample gel");
        QPointer<formGel> g = formGel::instanceUnopened();
        QPointer<formFloating> self(this);
        const double dx = double(iTutorialEndX - iTutorialBeginX) / n;
        const double dy = double(iTutorialEndY - iTutorialBeginY) / n;
        QPointer<QWidget> pointer = g->ImageDemoMouseCursor();
        // The rectangle is a shape painted by the main picture: each step renews only
        // the part it covered and the part it covers now.
        auto rectangle = [&] { return (g->*kRectangles[box - 1])(); };
        auto reshape = [&](int width, int height) {
            GelShape* r = rectangle();
            // A hidden rectangle gives a null QRect, which adds nothing to the union, so the first
            // repaint covers the new bounds alone.
            const QRect before = r->visible ? GelShapeBounds(*r) : QRect();
            r->place(int(iTutorialBeginX), int(iTutorialBeginY), width, height);
            r->visible = true;
            g->PictureBoxGelMain()->update(before | GelShapeBounds(*r));
        };
        QRect picture = rootRect(g->Client(), g->PictureBoxGelMain());
        setRootGeometry(g->Client(), pointer,
                        QRect(int(picture.left() + iTutorialBeginX), int(picture.top() + iTutorialBeginY),
                              pointer->width(), pointer->height()));
        pointer->setVisible(true);
        reshape(rectangle()->width, rectangle()->height);
        if (pointer != g->ControlFront)
            g->myBringToFront(pointer, pointer->parentWidget());
        for (qint64 i = 1; i <= n; ++i) {
            const QPoint step = ShowMeStepOffset(i, dx, dy);
            const qint64 x = step.x() + iTutorialBeginX;
            const qint64 y = step.y() + iTutorialBeginY;
            // Read again at each step, because the picture may have moved within the window while
            // the event loop ran.
            picture = rootRect(g->Client(), g->PictureBoxGelMain());
            setRootGeometry(g->Client(), pointer,
                            QRect(int(picture.left() + x), int(picture.top() + y), pointer->width(), pointer->height()));
            // Taking the start off again turns the pointer's position into a size: with a start of
            // 40 and a step of 16 the pointer is at 56 and the rectangle is 16 wide.
            reshape(int(x - iTutorialBeginX), int(y - iTutorialBeginY));
            // The pause runs the event loop: when the gel window closes meanwhile the
            // drawing ends without touching it.
            ShowMePause();
            // The tutorial window can go as well, and the next step would then read its
            // coordinates from a deleted object.
            if (!self || !g || !pointer)
                return;
        }
        // The rectangle stays visible, so finished boxes remain on the gel while the next one is
        // drawn.
        pointer->setVisible(false);
    });
}

void formFloating::DoTutorialActionGel()
{
    if (!formGel::exists())
        return;
    QPointer<formGel> g = formGel::instanceUnopened();
    QPointer<formFloating> self(this);
    // No demonstration pointer or tutorial rectangle is left on the gel either.
    ShowMeBusy busy(g->ButtonGelAnalyze(), buttonShowMe_, buttonShowMeAll_, [g] {
        if (g)
            HideGelShowMeDrawing(g);
    });
    guarded("DoTutorialActionGel", [&] {
        bool refused = false;
        const int boxes = ShowMeBoxes(modOther::iGelDemoImage);
        for (int i = 1; i <= boxes; ++i) {
            if (!self || !g)
                return;
            FindTutorialActionLocationsGel(i);
            if ((iTutorialEndX == 0 || iTutorialEndY == 0) && !refused) {
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                    QStringLiteral("The Gel Analysis Mode or Settings for this Sample Gel Image have been changed from "
                                   "the default values. Therefore, the Show Me feature will not automatically draw "
                                   "the analysis Boxes.")
                        + CR + CR + QStringLiteral("However, you can use your Mouse to draw the Boxes."),
                    64, QStringLiteral("Show Me"));
                refused = true;
            }
            // Tested again because the message box above may have outlived either window; self
            // comes first, so the members are not read from a deleted object.
            if (self && g && iTutorialEndX != 0 && iTutorialEndY != 0)
                MoveSetupIconActionGel(i);
        }
        if (!self || !g)
            return;
        // After a refusal the user's own boxes stay: the sample's boxes would replace them.
        if (!refused)
            g->DSShowMeAll();
        if (!self || !g)
            return;
        HideGelShowMeDrawing(g);
        ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
    });
}
