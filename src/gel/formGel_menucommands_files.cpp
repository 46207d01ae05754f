// formGel: the commands that hand gel data to the save window: results to the
// clipboard or a file, box positions saved and loaded, the intensity calibration saved.
#include <QPointer>
#include <utility>
#include <vector>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "files/GelSetupFiles.h"
#include "files/formSave.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

namespace {

const QChar CR(13);

using modGlobalMethods::MsgBoxKeep;

// Runs a file command under the window's rule: its error is reported with its
// location and Cancel closes the window.
template <class F>
void fileCommand(formGel* w, const char* name, F&& body)
{
    modGlobalMethods::guard(QStringLiteral("formGel: ") + QLatin1String(name), std::forward<F>(body),
                            gelGuardOptions(w));
}

// The save window does the page's job and closes itself; nothing is read back.
void ShowSavePage(formGel* w, const QString& page)
{
    w->TestFormSize();
    modGeneral::cDataType = QStringLiteral("Gel");
    modMenuVariables::cSavePage = page;
    modGlobalMethods::ShowModalCentered(formSave::instance(), w);
    App::DoEvents();
}

// The results go to the save window's page, or with no boxes a note of what is missing.
void ShowResultsPage(formGel* w, const char* location, const QString& verb, const QString& page)
{
    fileCommand(w, location, [&] {
        if (modGel::iGelNum == 0) {
            MsgBoxKeep(QStringLiteral("There are currently No Gel Data Results to ") + verb + QStringLiteral("."), 64,
                       verb + QStringLiteral(" Gel Data Results"));
            return;
        }
        ShowSavePage(w, page);
    });
}

} // namespace

void formGel::mnuGelToClipboardMethod()
{
    ShowResultsPage(this, "mnuGelToClipboard_Click", QStringLiteral("Copy"), QStringLiteral("CopyGel"));
}

void formGel::mnuGelToFileMethod()
{
    ShowResultsPage(this, "mnuGelToFile_Click", QStringLiteral("Save"), QStringLiteral("SaveGel"));
}

void formGel::mnuGelSaveSegmentPositionsMethod()
{
    fileCommand(this, "mnuGelSaveSegmentPositions_Click", [&] {
        const QString one = modGel::cGelModeText1;
        if (modGel::iGelNum == 0) {
            MsgBoxKeep(QStringLiteral("There are currently No ") + one + QStringLiteral(" Positions to Save."), 64,
                       QStringLiteral("Save ") + one + QStringLiteral(" Positions"));
            return;
        }
        ShowSavePage(this, QStringLiteral("SaveGelSegmentPositions"));
    });
}

bool formGel::_mnuGelSaveIntensityCalibrationData_Action()
{
    bool done = false;
    fileCommand(this, "mnuGelSaveIntensityCalibrationData_Click", [&] {
        if (modGel::sCalibrateLSQA == 0 && modGel::sCalibrateLSQB == 0 && modGel::sCalibrateLSQC == 0) {
            MsgBoxKeep(QStringLiteral("There are currently No Intensity Calibration Data to Save."), 64,
                       QStringLiteral("Save Intensity Calibration Data"));
            done = true;
            return;
        }
        ShowSavePage(this, QStringLiteral("SaveGelCalibration"));
        done = true;
    });
    return done;
}

void formGel::mnuGelLoadSegmentPositionsMethod()
{
    fileCommand(this, "mnuGelLoadSegmentPositions_Click", [&] {
        TestFormSize();
        if (modGel::iGelProgressFlag != 0)
            return;
        const QString one = modGel::cGelModeText1, many = modGel::cGelModeText2;
        if (modGel::iGelNum > 0) {
            MsgBoxKeep(QStringLiteral("Loading ") + one + QStringLiteral(" Positions will delete all current ") + many
                           + QStringLiteral(".") + CR + CR + QStringLiteral("Do you want to continue?"),
                       33, QStringLiteral("Do you want to continue?"));
            if (modGeneral::iMessageButton == 2)
                return;
        }
        // The boxes are replaced only once the loader has taken the whole file: a
        // cancelled chooser or a refused file leaves them as they were.
        const std::vector<gelsetup::Box> before = gelsetup::CurrentBoxes();
        bSkipMouse = true;
        QPointer<formGel> self(this);
        ShowSavePage(this, QStringLiteral("LoadGelSegmentPositions"));
        if (!self)
            return;
        const std::vector<gelsetup::Box> after = gelsetup::CurrentBoxes();
        if (after != before) {
            // The old boxes go with their shapes, then the loaded ones are drawn.
            gelsetup::StoreBoxes(before);
            modGeneral::bSkipSub = true;
            mnuGelDeleteAllSegmentsMethod();
            modGeneral::bSkipSub = false;
            gelsetup::StoreBoxes(after);
            CreateSegBoxAll();
        }
        App::DoEvents();
        bSkipMouse = false;
    });
}
