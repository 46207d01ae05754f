// formSave: the save window. The data are cleared here; the pages themselves
// come with the file and clipboard formats.
#include "files/formSave.h"

#include <QTimer>

#include "app/App.h"
#include "common/XYData.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"

formSave::formSave(QWidget* parent)
    : QDialog(parent), CheckedConversions("formSave", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formSave"));
}

formSave* formSave::instance()
{
    if (!s_instance)
        s_instance = new formSave();
    return s_instance;
}

void formSave::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RunPage();
}

void formSave::RunPage()
{
    // No page is built yet: every page, like an empty page code, closes the
    // window at once so the caller's road goes on.
    QTimer::singleShot(0, this, [this] { close(); });
}

void formSave::ClearXYData()
{
    App::SetWaitCursor();
    XYData::ClearData(true);
    modGeneral::sPolarVar[7] = 0;
    modGeneral::bSavePrompt = false;
    App::SetArrowCursor();
}

void formSave::ClearGelData()
{
    using namespace modGel;
    iGelNum = 0;
    sSegAvgBack = 0;
    sCalibrateLSQA = 0;
    sCalibrateLSQB = 0;
    sCalibrateLSQC = 0;
    cSequenceString.clear();
    cSegName.clear();
    bSegName.clear();
    iGelBoxLeft.clear();
    iGelBoxTop.clear();
    iGelBoxRight.clear();
    iGelBoxBottom.clear();
    sSegPixelTotalRaw.clear();
    sSegPixelTotalAdj.clear();
    sSegPixelTotalNorm.clear();
    sSegSize.clear();
    sSegPixelTotalPct.clear();
    sSegSizePct.clear();
    sSegBackground.clear();
    sSegMolWeight.clear();
    iSegMolWeightFlag.clear();
    sSegMaximumPixel.clear();
    sSegAveragePixel.clear();
    sSegYPosition.clear();
    sSegConcentration.clear();
    iSegConcentrationFlag.clear();
    sSegRelMobility.clear();
    iDensityNumPeak.clear();
    bDensityStoredPeaks.clear();
    modGeneral::bSavePrompt = false;
}
