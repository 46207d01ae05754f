// formGel: the hand-over after the boxes are measured: segment and dot-blot
// results (stage 30) and the entry into the lanes' density profile (stage 20).
// Both are still their least forms: the results message, the lane markers of the
// bottom strip, the axis titles and the first peak search are left for the
// results and density-profile work.
#include <QPointer>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelMeasure.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

void formGel::DSResultsSegments()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSResultsSegments"), [&] {
        TestFormSize();
        if (!self)
            return;
        CreateYPositionLinesAll();
        modGel::iGelProgressFlag = 30;
        if (bTutorialFlag) {
            ShowTutorialMessageGel(QStringLiteral("GelSave"));
            if (formTutorial)
                formTutorial->show();
        }
        SetGelFormTitle();
        iGelCalibrationCurveFlag = 0;
        QWidget* density = static_cast<QWidget*>(PanelDensityMain());
        density->resize(density->width(), PanelGelMain()->height());
        QWidget* message = static_cast<QWidget*>(PanelGelMessageResults());
        message->show();
        myBringToFrontContainer(message, nullptr);
        gelmeasure::SegmentResults({modGel::sSegSize.data(), modGel::sSegPixelTotalRaw.data(),
                                    modGel::sSegBackground.data(), modGel::sSegPixelTotalAdj.data(),
                                    modGel::sSegPixelTotalPct.data(), modGel::sSegSizePct.data()},
                                   modGel::iGelNum, modGel::iGelBackCorrection, modGel::sSegAvgBack);
        DrawResultsGridAll();
        modGeneral::bSavePrompt = true;
        ListBox* grid = GridGelResults();
        grid->show();
        myBringToFront(grid, grid->parentWidget());
        static_cast<QWidget*>(PanelGelToolsDraw())->hide();
        PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage()->hide();
        QWidget* tools = static_cast<QWidget*>(PanelGelToolsResults());
        tools->show();
        myBringToFrontContainer(tools, nullptr);
        iGelCalibrationCurveFlag = 0;
        iGelBackVar4 = 0;
        SetGelFormTitle();
        PBDrawMain();
        if (!self)
            return;
        ButtonGelAnalyze()->setText(QStringLiteral("Exit Analysis"));
        ButtonGelAnalyze()->setEnabled(true);
        SetToolbarControlValues();
        GelMenuCheck();
    }, gelGuardOptions(this));
}

void formGel::DSResultsLanesDensity()
{
    QPointer<formGel> self(this);
    modGlobalMethods::guard(QStringLiteral("formGel: DSResultsLanesDensity"), [&] {
        TestFormSize();
        if (!self || iLocalExit == 1)
            return;
        modGel::iGelProgressFlag = 20;
        if (bTutorialFlag) {
            ShowTutorialMessageGel(QStringLiteral("GelDensity"));
            if (formTutorial)
                formTutorial->show();
        }
        SetGelFormTitle();
        GelMenuOff();
        GelMenuCheck();
        MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = True"));
        MenuUpdateEnabled(QStringLiteral("mnuGelHelp.Enabled = True"));
        QWidget* density = static_cast<QWidget*>(PanelDensityMain());
        QWidget* tools = static_cast<QWidget*>(PanelGelToolsDensity());
        density->resize(density->width(),
                        std::max(1, modGeneral::iMarginHeightUpper + PanelGelMain()->height() - tools->height()));
        density->show();
        myBringToFrontContainer(density, nullptr);
        myBringToFrontContainer(tools, nullptr);
        tools->show();
        PictureBoxGelMain()->hide();
        static_cast<QWidget*>(PanelGelToolsDraw())->hide();
        PanelGelToolsDraw()->LabelGelToolsDrawMessage()->hide();
        QWidget* side = static_cast<QWidget*>(PanelDensitySide());
        myBringToFrontContainer(side, nullptr);
        side->show();
        ButtonGelAnalyze()->setEnabled(false);
        if (bLaneResultsFlag) {
            PBDrawMain();
            bLaneResultsFlag = false;
            return;
        }
        if (iSegBoxIndex > modGel::iGelNum)
            return;
        iSegBoxIndex = 1;
        PBDrawMain();
    }, gelGuardOptions(this));
}
