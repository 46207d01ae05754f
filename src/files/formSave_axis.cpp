// formSave: saving and loading the digitizer's axis setup.
#include "common/App.h"
#include "common/ChooserFolders.h"
#include "common/UiSeam.h"
#include "common/WholeFile.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "files/AxisSetupFile.h"
#include "files/formSave.h"

namespace {
// Writes the current axis setup to a text file the user picks, and reads one back. Saving goes
// from Capture through axissetup::Write to the disk. Loading goes from readWhole through Read and
// Compare to Apply, and each step before Apply can stop the load with a message. Both routines run
// inside guarded and close the window however they end.
const QString CR = QString(QChar(13));
}

void formSave::ShowSaveXYAxis()
{
    guarded("ShowSaveXYAxis", [&] {
        const QString title = QStringLiteral("Save Axis Setup Parameters");
        setWindowTitle(title);
        const QString path = ui::responder().saveFileWithPrompt(
            title, QStringLiteral("Save File As"), ChooserFolders::StartFolder(ChooserFolders::Kind::AxisSetups),
            QStringLiteral("Axis Setup Parameter Text File [Tab Delimited] (*.txt)"));
        ChooserFolders::Remember(ChooserFolders::Kind::AxisSetups, path);
        // An empty path means no file was chosen. It is tested before refuseUnwritable, so that
        // check gets a real name.
        if (path.isEmpty()) {
            CloseFormSave();
            return;
        }
        if (refuseUnwritable(path)) {
            CloseFormSave();
            return;
        }
        App::SetWaitCursor();
        QString why;
        if (!wholefile::Write(path, axissetup::Write(axissetup::Capture()), &why))
            saveFailed("ShowSaveXYAxis", why);
        App::SetArrowCursor();
        CloseFormSave();
    }, true);
}

void formSave::ShowLoadXYAxis()
{
    guarded("ShowLoadXYAxis", [&] {
        const QString title = QStringLiteral("Load Axis Setup Parameters");
        setWindowTitle(title);
        const QString path =
            ui::responder().openFile(title, ChooserFolders::StartFolder(ChooserFolders::Kind::AxisSetups), QString());
        ChooserFolders::Remember(ChooserFolders::Kind::AxisSetups, path);
        if (path.isEmpty()) {
            CloseFormSave();
            return;
        }
        QByteArray bytes;
        if (!readWhole(path, bytes)) {
            CloseFormSave();
            return;
        }
        // The whole file is checked before the setup is touched.
        const axissetup::ReadResult r = axissetup::Read(bytes);
        // A file that does not parse ends the load here, with the reader's own message, before its
        // values are compared with anything.
        if (!r.ok) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(r.message, 48, title);
            CloseFormSave();
            return;
        }
        // Compare sorts differences into two kinds: a conflict cancels the load, while a change is
        // only announced and the saved value then wins.
        const axissetup::Comparison c = axissetup::Compare(r.values);
        if (!c.conflict.isEmpty()) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("The current ") + c.conflict + QStringLiteral(" does not match the saved ") + c.conflict
                    + QStringLiteral(".") + CR + CR + QStringLiteral("Load Axis Setup Parameters Canceled!"),
                48, QStringLiteral("Setup Parameter Conflict"));
            CloseFormSave();
            return;
        }
        if (!c.change.isEmpty())
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Note: The current ") + c.change + QStringLiteral(" does not match the saved ") + c.change
                    + QStringLiteral(".") + CR + CR + QStringLiteral("Switching to saved ") + c.change
                    + QStringLiteral("."),
                64, QStringLiteral("Setup Parameter Change"));
        // Reached only when the file parsed and no conflict was found, so the setup is replaced
        // from a complete set of values.
        axissetup::Apply(r.values);
        App::SetArrowCursor();
        CloseFormSave();
    });
}
