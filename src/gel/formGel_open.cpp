// The gel window's opening: its first state and layout, its place over the main
// window, the image, the sample images, the setup pages, the mode words, icon and
// title, and the hand-over to the drawing of the first boxes.
#include <QPointer>

#include "app/formMain.h"
#include "common/App.h"
#include "common/SamplePresets.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/WindowBounds.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "gel/formGel_layout.h"

namespace {

const QChar CR(13);

} // namespace

bool formGel::OpenPause()
{
    if (formMain::exists())
        formMain::instance()->MyDelay(100);
    else
        App::Delay(100);
    // The event loop ran: a close that came meanwhile has already left the analysis.
    return iLocalExit != 1;
}

bool formGel::OpenOverMainWindow()
{
    if (!formMain::exists())
        return false;
    formMain* main = formMain::instance();
    if (!isMaximized()) {
        // Centred over the main window, at the stored size; a window larger than the
        // main window is kept on the screen rather than hung off its edge.
        const QRect over = WindowBounds::StoredBounds(main);
        const int left = static_cast<int>(over.left() + (over.width() - Width()) * 0.5);
        const int top = static_cast<int>(over.top() + (over.height() - Height()) * 0.5);
        modGeneral::bSkipSub = true;
        SetBounds(left, top, Width(), Height());
        modGeneral::bSkipSub = false;
    }
    show();
    main->hide();
    return true;
}

void formGel::Event_Open()
{
    QPointer<formGel> self(this);
    bool finished = false;
    modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: formGel_Load"), [&] {
        // iLocalExit is cleared here only: from now on 1 means a close came while the
        // event loop ran inside a step, and the opening stops there.
        toolsSuspended_ = true;
        OpenInitialState();
        gellayout::LayOutColumn(this);
        gellayout::LayOutWorkArea(this);
        gellayout::LayOutDensityMain(this);
        PanelGelMain()->show();

        if (!OpenPause())
            return;
        const bool shown = OpenOverMainWindow();

        modGel::iGelProgressFlag = 0;
        PanelGelToolsDraw()->show();
        GelMenuOff();
        IMLoadImageGel();
        if (iLocalExit == 1)
            return;
        if (modGeneral::iCancelFlag == 1) {
            CloseFormGel();
            return;
        }
        if (modGel::iGelImageColorMode < 2) {
            modGeneral::cMessage =
                QStringLiteral("The current image is a Black and White (Line Art) or Low Color image.") + CR + CR
                + QStringLiteral("This image cannot be analyzed. The original image must be saved as a "
                                 "Grayscale or Color image.");
            modGeneral::iMessageButton =
                modGlobalMethods::MsgBox(modGeneral::cMessage, 16, QStringLiteral("Black and White (Low Color) Alert"));
            modGeneral::iCancelFlag = 1;
            CloseFormGel();
            return;
        }
        modGel::bLoadPrevSegs = !modGeneral::cImageNameGel.isEmpty() && !modGeneral::cTempImageNameGel.isEmpty()
                                && modGeneral::cImageNameGel == modGeneral::cTempImageNameGel;
        modGeneral::cTempImageNameGel = modGeneral::cImageNameGel;
        if (modGeneral::cDigMode == QLatin1String("G")) {
            TestNegative();
            if (iLocalExit == 1)
                return;
        }
        setWindowTitle(QStringLiteral("ZIDEZOZ gel - Gel Analysis | ") + modGeneral::cImageNameGelShort);
        if (modGeneral::cDigMode == QLatin1String("G")) {
            modOther::iGelDemoImage = modGlobalMethods::GelDemoImageNumber(modGeneral::cImageNameGelShort);
            modGlobalMethods::AssignGelDemoSampleValues();
        }

        ShowGelSetupPages();
        if (iLocalExit == 1)
            return;
        if (modGeneral::iCancelFlag == 1) {
            CloseFormGel();
            return;
        }
        SetGelModeIcon();
        SetGelFormTitle();

        if (modGel::bConvertToGrayFlag) {
            modGel::iGelImageColorModeTemp = 2;
            modSettingsGel::iGelColorMode = 2;
        }
        if (modGeneral::cDigMode == QLatin1String("G") && !modGeneral::cImageNameGel.isEmpty()
            && modGel::iGelImageColorModeTemp > 0)
            IMConvertBitDepth();
        if (iLocalExit == 1)
            return;
        if (modGeneral::iCancelFlag == 1) {
            CloseFormGel();
            return;
        }

        modGeneral::imVX = int(myCInt(modGeneral::iImageWidth * 0.5));
        modGeneral::imVY = int(myCInt(modGeneral::iImageHeight * 0.5));
        IMMoveWithCrosshair();
        SetToolbarControlValues();
        toolsSuspended_ = false;
        GelMenuCheck();
        DrawDirectionalArrow();
        iFormGelShown = 1;
        SetToolTips();
        iResizeWidth = Width();
        iResizeHeight = Height();
        LabelGelMessageMain()->show();
        ButtonGelMessageMainHelp()->show();
        LabelGelCrosshairCoor()->show();
        LabelGelCrosshairColor()->show();
        if (modSettingsGel::iGelViewType == 1)
            mnuGelSetMainImageViewMethod(1);
        if (modSettingsGel::iGelViewType == -1)
            mnuGelSetMainImageViewMethod(-1);
        if (iLocalExit == 1)
            return;
        ButtonGelAnalyze()->setText(QStringLiteral("Analyze"));
        ButtonGelAnalyze()->show();
        cGelDrawSegBoxMessage = QStringLiteral("Draw ") + modGel::cGelModeText3
                                + QStringLiteral(" Boxes of Interest...") + CR + QStringLiteral("(After all ")
                                + modGel::cGelModeText3
                                + QStringLiteral(" Boxes have been drawn select the Analyze Button)");
        LabelGelMessageMain()->setText(cGelDrawSegBoxMessage);
        TimerHighlight()->setEnabled(true);
        finished = true;
        if (!shown) {
            drawingStartPending_ = true;
            return;
        }
        OpenTutorial();
        DSDigSet();
    }, opt);
    App::SetArrowCursor();
    if (self && !finished)
        LeaveUnfinishedOpening();
}

void formGel::LeaveUnfinishedOpening()
{
    // A close, a Cancel or a refused image has already armed the window's close.
    if (closing_ || closePending_ || TimerFormClose()->mode() != 0)
        return;
    // Anything else that stopped the opening midway (an exit flag left by a step that
    // let events run, an error whose report was turned down) would leave a window with its
    // picture and none of its pages: the user is told, and the window goes.
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("The Gel Analysis could not be started for this image.") + CR + CR
            + QStringLiteral("Please open the image again."),
        48, QStringLiteral("Gel Analysis"));
    iLocalExit = 0;
    modGeneral::iCancelFlag = 1;
    CloseFormGel();
}
