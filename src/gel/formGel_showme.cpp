// formGel: the sample gels' tutorial: Show Me puts the sample's own boxes on the
// image, and the tutorial window is kept beside the gel window.

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "startup/TutorialPlacement.h"
#include "gel/GelSamples.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "startup/formFloating.h"

namespace {

// Puts the stored boxes of one of three sample gels on the image and keeps the tutorial window
// beside the gel window. modOther::iGelDemoImage must be 1 to 3 for either to happen. Show Me
// removes the present boxes, writes the sample's names and corners into the shared modGel arrays
// and then has CreateSegBoxAll work from them.
const QChar CR(13);

} // namespace

void formGel::DSShowMeAll()
{
    modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSShowMeAll"), [&] {
        const int n = modOther::iGelDemoImage;
        if (n < 1 || n > 3) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("This image does not contain Show Me values."), 64, QStringLiteral("Show Me"));
            return;
        }
        // A visible tutorial window makes the question unnecessary. Otherwise answer 2 leaves
        // here, before any box or mode has been changed.
        if (!formTutorial || !formTutorial->isVisible()) {
            modGeneral::cMessage = QStringLiteral("The Show Me feature will automatically place the ")
                                   + modGel::cGelModeText1 + QStringLiteral(" boxes on the sample image.");
            if (modSettingsGel::iGelSequenceMode == 2)
                modGeneral::cMessage +=
                    QString(CR) + CR + QStringLiteral("Using the Show Me feature will turn Off the ACGT Sequence Mode.");
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 65, QStringLiteral("Show Me"));
            if (modGeneral::iMessageButton == 2)
                return;
        }
        modSettingsGel::iGelColorMode = 2;
        modGeneral::bSkipSub = true;
        // The old boxes go first, because the loop below fills the same arrays again from index 1.
        mnuGelDeleteAllSegmentsMethod();
        modGeneral::bSkipSub = false;
        ResetGelVariables();

        const gelsamples::Sample& sample = gelsamples::kSamples[n - 1];
        modSettingsGel::iGelSequenceMode = 1;
        modGel::iGelDrawMethod = sample.drawMethod;
        SetToolbarControlValues();
        modGel::iGelNum = sample.boxCount;
        // The modGel arrays count from 1 and the sample table from 0, hence i - 1.
        for (int i = 1; i <= sample.boxCount; ++i) {
            const gelsamples::Box& b = sample.boxes[i - 1];
            // Sample 3 is laid out in columns and rows, so the box in column 2, row 5 is named
            // "2·5"; the other samples use the running number.
            if (n == 3) {
                modGel::cSegName[i] = QString::number(b.column) + QChar(183) + QString::number(b.row);
                modGel::bSegName[i] = true;
                modGel::iGelBoxCloneColumn[i] = b.column;
                modGel::iGelBoxCloneRow[i] = b.row;
            } else {
                modGel::cSegName[i] = QString::number(i);
                modGel::bSegName[i] = false;
            }
            modGel::iGelBoxLeft[i] = b.left;
            modGel::iGelBoxTop[i] = b.top;
            modGel::iGelBoxRight[i] = b.right;
            modGel::iGelBoxBottom[i] = b.bottom;
        }
        // ToolMouseMove returns at once while bSkipMouse is set, so a pointer move cannot
        // interfere while the boxes are created.
        bSkipMouse = true;
        CreateSegBoxAll();
        bSkipMouse = false;
    }, opt);
}

void formGel::DSSetFormTutorialLocation()
{
    // The user may have closed the tutorial window: nothing to place then.
    tutorial::PlaceTutorialWindow(formTutorial, {Left(), Top(), Width(), Height()});
}

void formGel::OpenTutorial()
{
    if (modOther::iGelDemoImage < 1 || modOther::iGelDemoImage > 3)
        return;
    bTutorialFlag = true;
    formFloating* tutorial = formFloating::instance();
    // formTutorial has to be set before DSSetFormTutorialLocation, which places the window it
    // points to.
    formTutorial = tutorial;
    tutorial->setWindowTitle(QStringLiteral("Demo Gel Tutorial"));
    tutorial->show();
    DSSetFormTutorialLocation();
    ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
    // Showing the tutorial can take the focus, so the gel window takes it back last.
    activateWindow();
    setFocus();
}

void formGel::ShowTutorialMessageGel(const QString& step)
{
    tutorialSteps << step;
    formFloating::instance()->ShowTutorialMessageGel(step);
}
