// formSave: the gel results file, the density-profile file and the gel setup files
// (box positions and intensity calibration).
#include <QFile>
#include <algorithm>
#include <span>

#include "common/App.h"
#include "common/ChooserFolders.h"
#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "files/GelResultsTable.h"
#include "files/GelSetupFiles.h"
#include "files/PointDataFormat.h"
#include "files/formSave.h"

namespace {

// Saves the gel results, the density profile, the box positions and the intensity calibration, and
// loads the last two again. The savers share saveGelFile, which asks for a name, gets the text
// from a function passed to it, writes the file and closes the window. The loaders share the
// chooser, then open the file, have it parsed as a whole and only then store its values in the gel
// globals. A file that fails to parse is reported with the line at fault where one is known.
const QString CR = QString(QChar(13));

// Two semicolons separate the choices in a Qt file dialog. The layout written later follows the
// file name, not the choice made here.
const QString kDelimitedTypes =
    QStringLiteral("Text File [Tab Delimited] (*.txt);;Text File [Comma Delimited] (*.csv)");

// The line a refused file went wrong on, after the message (nothing past the first line,
// which the message itself speaks of, or for a file wrong as a whole).
QString lineNamed(const gelsetup::Refusal& r)
{
    if (r.line <= 1)
        return {};
    return CR + CR + QStringLiteral("Line: ") + QString::number(r.line);
}

} // namespace

QString formSave::chooseGelSetupFile(const QString& title, bool save, const QString& type)
{
    setWindowTitle(title);
    const QString start = ChooserFolders::StartFolder(ChooserFolders::Kind::GelFiles);
    const QString path = save ? ui::responder().saveFileWithPrompt(title, QStringLiteral("Save File As"), start, type)
                              : ui::responder().openFileWithPrompt(title, QStringLiteral("Select File to Load"),
                                                                   start, QString());
    ChooserFolders::Remember(ChooserFolders::Kind::GelFiles, path);
    // The order matters: an empty path is settled first, and the write check runs only for a save.
    // Either way the window is closed here, so a caller that gets an empty path need not close it.
    if (path.isEmpty() || (save && refuseUnwritable(path))) {
        CloseFormSave();
        return {};
    }
    return path;
}

bool formSave::saveGelFile(const char* method, const QString& title, const QString& types,
                           const std::function<QByteArray(const QString&)>& text)
{
    const QString path = chooseGelSetupFile(title, true, types);
    if (path.isEmpty())
        return false;
    App::SetWaitCursor();
    // The text is complete before writeFile is called, so an error while making it leaves the disk
    // alone. When writing fails, writeFile has already reported it and ended the job, so only
    // false is passed on.
    if (!writeFile(method, path, text(path)))
        return false;
    App::SetArrowCursor();
    CloseFormSave();
    return true;
}

void formSave::ShowSaveGel()
{
    // The closing true is guarded's saveHandler argument; the save routines here pass it and the
    // load routines leave it false.
    guarded("ShowSaveGel", [&] {
        const bool saved = saveGelFile("ShowSaveGel", QStringLiteral("Save gel Data"), kDelimitedTypes,
                                       [this](const QString& path) {
                                           // The extension the user ended up with decides between
                                           // comma and tab.
                                           const bool comma = pointdata::LayoutForName(path) == pointdata::Layout::Comma;
                                           return geltable::FileText(comma, modGeneral::iNumberFormat,
                                                                     [this](float v) { return myCStr(v); });
                                       });
        // Lowered only after the file is written; after a cancel or a failed write the flag stays
        // as it was.
        if (saved)
            modGeneral::bSavePrompt = false;
    }, true);
}

void formSave::ShowSaveGelDensity()
{
    guarded("ShowSaveGelDensity", [&] {
        saveGelFile("ShowSaveGelDensity", QStringLiteral("Save Density Profile as (x,y) Data"), kDelimitedTypes,
                    [](const QString& path) {
                        // Keeps the count within 0 to 100000 before it becomes unsigned: -3 gives
                        // 0 and 120000 gives 100000. Without the lower bound a negative count
                        // would turn into a huge length.
                        const size_t n = static_cast<size_t>(std::clamp(modXY::iXYNum, 0, 100000));
                        // The comma layout asks CommaSeparator, because the separator depends on
                        // the number format in use; other names get a tab, character 9.
                        const QChar sep = pointdata::LayoutForName(path) == pointdata::Layout::Comma
                                              ? pointdata::CommaSeparator(modGeneral::iNumberFormat)
                                              : QChar(9);
                        // The points start at index 1, so both spans begin there and element 0 is
                        // not written.
                        return pointdata::WriteDelimited(std::span<const float>(&modXY::sXTT[1], n),
                                                         std::span<const float>(&modXY::sYTT[1], n), sep);
                    });
    }, true);
}

void formSave::ShowSaveGelPositions()
{
    guarded("ShowSaveGelPositions", [&] {
        const QString mode = modGel::cGelModeText1;
        saveGelFile("ShowSaveGelPositions", QStringLiteral("Save ") + mode + QStringLiteral(" Positions"),
                    mode + QStringLiteral(" Position Text File [Tab Delimited] (*.txt)"), [this](const QString&) {
                        // The boxes are read when the text is made, after the user has chosen a
                        // file.
                        return gelsetup::WritePositions(gelsetup::CurrentBoxes());
                    });
    }, true);
}

void formSave::ShowLoadGelPositions()
{
    guarded("ShowLoadGelPositions", [&] {
        const QString mode = modGel::cGelModeText1;
        const QString title = QStringLiteral("Load ") + mode + QStringLiteral(" Positions");
        const QString path = chooseGelSetupFile(title, false, QString());
        QFile file;
        // The path is tested first, so openReadable is not tried on an empty name.
        if (path.isEmpty() || !openReadable(path, file)) {
            CloseFormSave();
            return;
        }
        // The whole file is checked before a box is touched, the boxes against the image
        // they are to lie on.
        gelsetup::Refusal refusal;
        // The result is empty when the file is refused, and refusal then holds the line for the
        // message. The image's width and height go in as the limits for the boxes.
        const auto boxes = gelsetup::LoadPositions(
            file, {modGeneral::iImageWidth, modGeneral::iImageHeight}, &refusal);
        // Read through: another copy saving this file waits for no message of ours.
        file.close();
        if (!boxes) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("This file is not a valid ") + mode + QStringLiteral(" Position file. Loading Canceled!")
                    + lineNamed(refusal),
                48, title);
            CloseFormSave();
            return;
        }
        // The stored boxes are replaced in one step, from a file that has passed as a whole.
        gelsetup::StoreBoxes(*boxes);
        CloseFormSave();
    });
}

void formSave::ShowSaveGelCalibration()
{
    guarded("ShowSaveGelCalibration", [&] {
        const QString title = QStringLiteral("Save Intensity Calibration Data");
        // Checked before the chooser opens, so the user is not asked for a file name that could
        // not be used.
        const QString bad = gelsetup::UnwritableCoefficient(
            {modGel::sCalibrateLSQA, modGel::sCalibrateLSQB, modGel::sCalibrateLSQC});
        if (!bad.isEmpty()) {
            // Written, it would read "inf" or "nan", which no reader takes back.
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Coefficient ") + bad
                    + QStringLiteral(" holds an infinite or undefined value, which cannot be saved.") + CR + CR
                    + QStringLiteral("Save Operation Canceled!"),
                48, title);
            CloseFormSave();
            return;
        }
        saveGelFile("ShowSaveGelCalibration", title,
                    QStringLiteral("Intensity Calibration Text File [Tab Delimited] (*.txt)"), [this](const QString&) {
                        const gelsetup::Calibration c{modGel::sCalibrateLSQA, modGel::sCalibrateLSQB,
                                                      modGel::sCalibrateLSQC};
                        // The coefficients are written with the window's own number conversion,
                        // myCStr, as the gel results are.
                        return gelsetup::WriteCalibration(c, [this](float v) { return myCStr(v); });
                    });
    }, true);
}

void formSave::ShowLoadGelCalibration()
{
    guarded("ShowLoadGelCalibration", [&] {
        const QString title = QStringLiteral("Load Intensity Calibration Data");
        const QString path = chooseGelSetupFile(title, false, QString());
        QFile file;
        // Leaving here keeps the present calibration; only a file that was opened and then refused
        // clears it.
        if (path.isEmpty() || !openReadable(path, file)) {
            CloseFormSave();
            return;
        }
        gelsetup::Refusal refusal;
        const auto c = gelsetup::LoadCalibration(file, &refusal);
        // Closed before any message, since the message box waits for the user and the file would
        // stay open all that time.
        file.close();
        if (!c) {
            // A refused file leaves the gel without a calibration, never with part of one.
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("This file is not a valid Intensity Calibration Data file. Loading Canceled!")
                    + lineNamed(refusal),
                48, title);
            // All three go to 0 together, unlike a refused positions file, which leaves the boxes
            // as they were.
            modGel::sCalibrateLSQA = 0;
            modGel::sCalibrateLSQB = 0;
            modGel::sCalibrateLSQC = 0;
            CloseFormSave();
            return;
        }
        // Reached only with a full set from the file, so the three coefficients always come from
        // the same calibration.
        modGel::sCalibrateLSQA = c->a;
        modGel::sCalibrateLSQB = c->b;
        modGel::sCalibrateLSQC = c->c;
        CloseFormSave();
    });
}
