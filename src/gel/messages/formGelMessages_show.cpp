// formGelMessages::ShowGelMessage: the page named by modMenuVariables::cMessagePage,
// sized, titled, filled and given its default and cancel buttons.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "app/formMain.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "gel/messages/GelMessageGuard.h"
#include "gel/messages/PanelGelDensityAutoFindx.h"
#include "gel/messages/PanelGelEditSegValuesx.h"
#include "gel/messages/PanelGelRelativeMobilityx.h"
#include "gel/messages/PanelGelSequenceNamex.h"
#include "gel/messages/PanelGelSetColorsx.h"
#include "gel/messages/PanelGelSlideSegBoxesx.h"
#include "gel/messages/formGelMessages.h"
#include "widgets/ColourBar.h"

bool formGelMessages::boxHandedIn()
{
    const int n = modGeneral::iMessageSendFlag1;
    return n >= 1 && n <= modGel::iGelNum && n <= int(modGel::kGelUB);
}

void formGelMessages::ShowGelMessage()
{
    bool done = false;
    gelmsg::guarded("ShowGelMessage", [&] {
        const QString page = modMenuVariables::cMessagePage;
        auto is = [&page](const char* name) { return page.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        if (is("GelEditSegValues"))
            done = showEditSegValues();
        else if (is("GelSequenceName"))
            done = showSequenceName();
        else if (is("GelSlideSegBoxes"))
            done = showSlideSegBoxes();
        else if (is("GelSetColors"))
            done = showSetColors();
        else if (is("GelRelativeMobility"))
            done = showRelativeMobility();
        else if (is("GelDensityAutoFind"))
            done = showDensityAutoFind();
    });
    // A name no page answers, a page that cannot be filled, or an error answered with
    // Retry: the window closes as soon as it is shown, with the answer 0.
    if (!done && iLocalExit == 0)
        CloseFormGelMessages();
}

bool formGelMessages::showEditSegValues()
{
    PanelGelEditSegValuesx* p = m_panelGelEditSegValues;
    const int stage = modGel::iGelProgressFlag;
    int height = p->height();
    if (stage == 0)
        height = modGel::iGelDrawMethod == 2 ? 292 : 240; // the clone note shows in clone drawing only
    if (stage == 30 && modSettingsGel::iGelSequenceMode != 2)
        height = 107;
    frame(p, 204, height);
    // The box number indexes the box arrays: one that names no box shows nothing.
    if (!boxHandedIn())
        return false;
    const int n = modGeneral::iMessageSendFlag1;
    p->TextBoxEditSegValuesName()->setText(modGel::cSegName[n]);
    if (stage != 0 && stage != 30)
        return false;

    const QString title = QStringLiteral("Edit ") + modGel::cGelModeText1 + QStringLiteral(" Values");
    setWindowTitle(title);
    p->LabelGelEditSegValuesTitle()->setText(title);
    QLabel* note = p->LabelGelEditSegValues5();
    note->setText(note->text() + QStringLiteral(" ") + modGel::cGelModeText2 + QStringLiteral("."));
    p->TextBoxEditSegValues1()->setText(myCStr(modGel::iGelBoxLeft[n]));
    p->TextBoxEditSegValues2()->setText(myCStr(modGel::iGelBoxTop[n]));
    p->TextBoxEditSegValues3()->setText(myCStr(modGel::iGelBoxRight[n] - modGel::iGelBoxLeft[n]));
    p->TextBoxEditSegValues4()->setText(myCStr(modGel::iGelBoxBottom[n] - modGel::iGelBoxTop[n]));
    p->setVisible(true);
    setButtons(p->ButtonGelEditSegValuesOK(), p->ButtonGelEditSegValuesCancel());
    if (modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelSequenceMode == 2) {
        p->LabelGelEditSegValuesName()->setEnabled(false);
        p->TextBoxEditSegValuesName()->setEnabled(false);
        p->TextBoxEditSegValuesName()->setText(modGel::cSegName[n] + QStringLiteral("   (ACGT Mode)"));
        if (modGeneral::iMessageSendFlag2 == 0)
            modGeneral::iMessageSendFlag2 = 1;
    }
    if (QLineEdit* f = p->field(modGeneral::iMessageSendFlag2))
        f->setFocus();

    if (stage == 30) {
        const QString nameOnly = QStringLiteral("Edit Segment Name");
        setWindowTitle(nameOnly);
        p->LabelGelEditSegValuesTitle()->setText(nameOnly);
        for (int k = 1; k <= 4; ++k)
            p->field(k)->setVisible(false);
        p->ButtonGelEditSegValuesOK()->move(p->ButtonGelEditSegValuesOK()->x(), 75);
        p->ButtonGelEditSegValuesCancel()->move(p->ButtonGelEditSegValuesCancel()->x(), 75);
        p->setVisible(true);
        setButtons(p->ButtonGelEditSegValuesOK(), p->ButtonGelEditSegValuesCancel());
        p->TextBoxEditSegValuesName()->setFocus();
    }
    return true;
}

bool formGelMessages::showSequenceName()
{
    PanelGelSequenceNamex* p = m_panelGelSequenceName;
    frame(p, 278, 62);
    setWindowTitle(QStringLiteral("ACGT Sequence Mode"));
    // The lane's label goes into the title and the letter goes into the lane: a number
    // that names no lane shows nothing.
    if (!boxHandedIn())
        return false;
    p->Fill();
    p->setVisible(true);
    setButtons(nullptr, nullptr);
    return true;
}

bool formGelMessages::showSlideSegBoxes()
{
    PanelGelSlideSegBoxesx* p = m_panelGelSlideSegBoxes;
    frame(p, 172, 215);
    setWindowTitle(QStringLiteral("Slide All ") + modGel::cGelModeText2);
    p->LabelGelSlideSegBoxesTitle()->setText(QStringLiteral("Click Arrows to Slide All ") + modGel::cGelModeText2);
    p->setVisible(true);
    setButtons(p->ButtonGelSlideSegBoxesDone(), p->ButtonGelSlideSegBoxesDone());
    return true;
}

bool formGelMessages::showSetColors()
{
    PanelGelSetColorsx* p = m_panelGelSetColors;
    frame(p, 590, 400);
    setWindowTitle(QStringLiteral("Set Screen Colors"));
    p->GroupBoxGelSetColors(2)->setTitle(modGel::cGelModeText3 + QStringLiteral(" Box Color"));
    p->GroupBoxGelSetColors(3)->setTitle(modGel::cGelModeText3 + QStringLiteral(" Box Highlight Color"));
    SetGelSetColors();
    p->setVisible(true);
    // No Cancel: every click is stored at once, so Return and Esc both press OK.
    setButtons(p->ButtonGelSetColorsOK(), p->ButtonGelSetColorsOK());
    m_timerSampleHighlight->start();
    return true;
}

bool formGelMessages::showRelativeMobility()
{
    PanelGelRelativeMobilityx* p = m_panelGelRelativeMobility;
    frame(p, 323, 160);
    setWindowTitle(QStringLiteral("Relative Mobility Calibration"));
    p->setVisible(true);
    // Reset keeps the cancel role: Esc puts both rows back to 0 and the page stays.
    setButtons(p->ButtonGelRelativeMobilityOK(), p->ButtonGelRelativeMobilityReset());
    PanelGelRelativeMobilityx::PlaceBothLines(modGeneral::iMessageSendFlag1, modGeneral::iMessageSendFlag2);
    // Each write runs the field's own handling: the row in range becomes the answer,
    // one outside hides its line again.
    p->TextBoxGelRelativeMobilityYStart()->setText(myCStr(modGeneral::iMessageSendFlag1));
    p->TextBoxGelRelativeMobilityYTracking()->setText(myCStr(modGeneral::iMessageSendFlag2));
    p->LabelGelRelativeMobilityRange()->setText(QStringLiteral("Range: 0 - ") + myCStr(modGeneral::iImageHeight));
    return true;
}

bool formGelMessages::showDensityAutoFind()
{
    PanelGelDensityAutoFindx* p = m_panelGelDensityAutoFind;
    frame(p, 470, 262);
    setWindowTitle(QStringLiteral("Automatic Peak Find Settings"));
    p->Fill(modGel::iGelAutoFindMode, myCStr(modGel::iGelAutoFindPeakWidth));
    p->setVisible(true);
    setButtons(p->ButtonGelDensityAutoFindOK(), p->ButtonGelDensityAutoFindCancel());
    return true;
}

void formGelMessages::SetGelSetColors()
{
    using namespace modSettingsGel;
    PanelGelSetColorsx* p = m_panelGelSetColors;
    // The product in 64 bits: an index from an edited settings file too large for an
    // Integer leaves the marker at index 0 through the checked conversion.
    for (int k = 1; k <= PanelGelSetColorsx::kBars; ++k)
        msgui::placeMarker(p->PictureBoxGelSetColorsMarker(k), p->PictureBoxGelSetColors(k),
                           3 + myCInt(qint64(PanelGelSetColorsx::setting(k)) * 18));
    const QColor crosshair = formMain::myQBColor(iGelCrosshairColor);
    for (int k = 1; k <= 2; ++k)
        p->LinepbGelSetColorCrosshair(k)->setFill(crosshair);
    const QColor box = formMain::myQBColor(iGelBoxColor);
    for (int k = 1; k <= 4; ++k)
        p->LinepbGelSetColorBox(k)->setFill(box);
    p->LinepbGelSetColorPeak(1)->setFill(formMain::myQBColor(iGelProfileColor));
    p->LinepbGelSetColorPeak(3)->setFill(formMain::myQBColor(iGelProfileColor));
    p->LinepbGelSetColorPeak(2)->setFill(formMain::myQBColor(iGelProfileColor2));
    p->LinepbGelSetColorPeak(4)->setFill(formMain::myQBColor(iGelProfileColor3));
}
