// The gel window's opening: its controls' first state, the image, the polarity
// and the setup pages, in the order the analysis needs them.
#include <QCursor>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "common/SamplePresets.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "gel/formGel_layout.h"

namespace {

const QChar CR(13);

void setHeadings(ListBox* grid, const QStringList& headings, int firstRightAligned)
{
    grid->setColumnCount(int(headings.size()));
    for (int c = 0; c < headings.size(); ++c) {
        grid->setHeading(c, headings[c]);
        grid->setColumnAlignment(c, c >= firstRightAligned ? Qt::AlignRight | Qt::AlignVCenter
                                                             : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

} // namespace

void formGel::Event_Open()
{
    modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: formGel_Open"), [&] {
        using namespace modSettingsGeneral;
        iLocalExit = 0;
        if (iWindowWidth > 0 && iWindowHeight > 0)
            SetBounds(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight);
        gellayout::LayOutWorkArea(this);

        setHeadings(GridGelSetup(), {QStringLiteral(" "), QStringLiteral("Left"), QStringLiteral("Top"),
                                     QStringLiteral("Width"), QStringLiteral("Height")}, 1);
        setHeadings(GridGelResults(),
                    {QStringLiteral("Segment"), QStringLiteral("Pixel Total"), QStringLiteral("Concent"),
                     QStringLiteral("Y Position"), QStringLiteral("Rel Mobil"), QStringLiteral("Molec Wt"),
                     QStringLiteral("Pix Tot %"), QStringLiteral("Seg Size"), QStringLiteral("Seg Sz %"),
                     QStringLiteral("Max Pix"), QStringLiteral("Avg Pixel ")}, 1);
        GridGelResults()->setToolTip(QStringLiteral("Click heading for Segment info"));
        setHeadings(GridGelDataTemp(), {QStringLiteral("Segment"), QStringLiteral("T:"), QStringLiteral("X:"),
                                        QStringLiteral("Y:"), QStringLiteral("Z:")}, 1);

        TimerHighlight()->setEnabled(false);
        TimerMemoryGel()->setEnabled(false);
        TimerScrollGel()->setEnabled(false);
        LabelGelMessageMain()->clear();
        LabelGelCrosshairCoor()->clear();
        for (GelShape* s : {&shapeBackground, &shapeTutorial1, &shapeTutorial2, &shapeTutorial3, &shapeTutorial4})
            s->transparentFill = true;

        // The sequence strip takes the setup grid's place.
        PanelACGTx* acgt = PanelACGT();
        reattach(client_, acgt, client_);
        setRootGeometry(client_, acgt, rootRect(client_, GridGelSetup()));
        Anchors().set(acgt, AnchorEdges::parse("TRB"));
        acgt->PictureBoxACGT()->setGeometry(0, 0, acgt->width(), acgt->height());

        // The controls of the drawing stage.
        PanelGelMain()->show();
        PanelGelMessageMain()->show();
        LabelGelMessageMain()->show();
        LabelGelCrosshairCoor()->show();
        LabelGelCrosshairColor()->show();
        PanelGelToolsDraw()->show();

        iResizeWidth = Width();
        iResizeHeight = Height();
        iTestWindowStateRef = iWindowState;
        gelPen = {QColor(0, 0, 0), 1};
        gelBrush = {QColor(0, 0, 0), 1};
        if (iGelPointSize == 0)
            iGelPointSize = 1;
        bmpImagemanGelMain = QImage(ImagemanGelMain()->size(), QImage::Format_ARGB32_Premultiplied);
        bmpImagemanGelMain.fill(Qt::transparent);
        CrossHairMouseCursor = QCursor(Qt::CrossCursor);
        SetToolTips();

        modGeneral::iCancelFlag = 0;
        modGel::iGelProgressFlag = 0;
        IMLoadImageGel();
        if (modGeneral::iCancelFlag == 1) {
            CloseFormGel();
            return;
        }
        if (modGel::iGelImageColorMode < 2) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("The current image is a Black and White (Line Art) or Low Color image.") + CR + CR
                    + QStringLiteral("This image cannot be analyzed. The original image must be saved as a "
                                     "Grayscale or Color image."),
                16, QStringLiteral("Black and White (Low Color) Alert"));
            modGeneral::iCancelFlag = 1;
            CloseFormGel();
            return;
        }
        modGel::bLoadPrevSegs = !modGeneral::cImageNameGel.isEmpty()
                                && modGeneral::cImageNameGel == modGeneral::cTempImageNameGel;
        modGeneral::cTempImageNameGel = modGeneral::cImageNameGel;
        if (modGeneral::cDigMode == QLatin1String("G"))
            TestNegative();
        setWindowTitle(modGeneral::cImageNameGelShort);
        if (modGeneral::cDigMode == QLatin1String("G")) {
            modOther::iGelDemoImage = modGlobalMethods::GelDemoImageNumber(modGeneral::cImageNameGelShort);
            modGlobalMethods::AssignGelDemoSampleValues();
        }

        ShowGelSetupPages();
        if (modGeneral::iCancelFlag == 1 || iLocalExit == 1) {
            CloseFormGel();
            return;
        }
        switch (modSettingsGel::iGelScanMode) {
        case 1:
            modGel::cGelModeText1 = QStringLiteral("Lane");
            modGel::cGelModeText2 = QStringLiteral("Lanes");
            modGel::cGelModeText3 = QStringLiteral("Lane");
            modGel::cGelModeText4 = QStringLiteral("Lanes");
            break;
        case 3:
            modGel::cGelModeText1 = QStringLiteral("Segment");
            modGel::cGelModeText2 = QStringLiteral("Segments");
            modGel::cGelModeText3 = QStringLiteral("Dot Blot");
            modGel::cGelModeText4 = QStringLiteral("Dot Blot Segments");
            break;
        default:
            modGel::cGelModeText1 = QStringLiteral("Segment");
            modGel::cGelModeText2 = QStringLiteral("Segments");
            modGel::cGelModeText3 = QStringLiteral("Segment");
            modGel::cGelModeText4 = QStringLiteral("Segments");
            break;
        }
        cGelDrawSegBoxMessage = QStringLiteral("Draw ") + modGel::cGelModeText3
                                + QStringLiteral(" Boxes of Interest...") + CR + QStringLiteral("(After all ")
                                + modGel::cGelModeText3
                                + QStringLiteral(" Boxes have been drawn select the Analyze Button)");
        if (modGel::bConvertToGrayFlag) {
            modGel::iGelImageColorModeTemp = 2;
            modSettingsGel::iGelColorMode = 2;
        }
        if (modGeneral::cDigMode == QLatin1String("G") && !modGeneral::cImageNameGel.isEmpty()
            && modGel::iGelImageColorModeTemp > 0)
            IMConvertBitDepth();
        if (modGeneral::iCancelFlag == 1) {
            CloseFormGel();
            return;
        }
        LabelGelMessageMain()->setText(cGelDrawSegBoxMessage);
        iFormGelShown = 1;
        drawingStartPending_ = true;
    }, opt);
    App::SetArrowCursor();
}
