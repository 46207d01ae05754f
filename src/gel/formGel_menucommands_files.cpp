// formGel: the commands that hand gel data to the save window: results to the
// clipboard or a file, box positions saved and loaded, the intensity calibration saved.
#include <QPointer>
#include <vector>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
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

// The box records a position file replaces, as the box arrays hold them.
struct GelBoxPositions {
    struct Box {
        bool named;
        QString name;
        int left, right, top, bottom, column, row;
        bool operator==(const Box&) const = default;
    };
    std::vector<Box> boxes;

    static GelBoxPositions Current()
    {
        using namespace modGel;
        GelBoxPositions p;
        for (int i = 1; i <= iGelNum && i < int(kGelUB); ++i)
            p.boxes.push_back({bSegName[i], cSegName[i], iGelBoxLeft[i], iGelBoxRight[i], iGelBoxTop[i],
                               iGelBoxBottom[i], iGelBoxCloneColumn[i], iGelBoxCloneRow[i]});
        return p;
    }
    void store() const
    {
        using namespace modGel;
        int i = 0;
        for (const Box& b : boxes) {
            ++i;
            bSegName[i] = b.named;
            cSegName[i] = b.name;
            iGelBoxLeft[i] = b.left;
            iGelBoxRight[i] = b.right;
            iGelBoxTop[i] = b.top;
            iGelBoxBottom[i] = b.bottom;
            iGelBoxCloneColumn[i] = b.column;
            iGelBoxCloneRow[i] = b.row;
        }
        iGelNum = i;
    }
    // The loader writes only a file it has taken whole.
    bool loadedOver(const GelBoxPositions& before) const { return boxes != before.boxes; }
};

} // namespace

void formGel::mnuGelToClipboardMethod()
{
    fileCommand(this, "mnuGelToClipboard_Click", [&] {
        if (modGel::iGelNum == 0) {
            MsgBoxKeep(QStringLiteral("There are currently No Gel Data Results to Copy."), 64,
                       QStringLiteral("Copy Gel Data Results"));
            return;
        }
        ShowSavePage(this, QStringLiteral("CopyGel"));
    });
}

void formGel::mnuGelToFileMethod()
{
    fileCommand(this, "mnuGelToFile_Click", [&] {
        if (modGel::iGelNum == 0) {
            MsgBoxKeep(QStringLiteral("There are currently No Gel Data Results to Save."), 64,
                       QStringLiteral("Save Gel Data Results"));
            return;
        }
        ShowSavePage(this, QStringLiteral("SaveGel"));
    });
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
        const GelBoxPositions before = GelBoxPositions::Current();
        bSkipMouse = true;
        QPointer<formGel> self(this);
        ShowSavePage(this, QStringLiteral("LoadGelSegmentPositions"));
        if (!self)
            return;
        const GelBoxPositions after = GelBoxPositions::Current();
        if (after.loadedOver(before)) {
            before.store();
            modGeneral::bSkipSub = true;
            mnuGelDeleteAllSegmentsMethod();
            modGeneral::bSkipSub = false;
            after.store();
            CreateSegBoxAll();
        }
        App::DoEvents();
        bSkipMouse = false;
    });
}
