// formSave: saving and loading the (x,y) data set as text or JCAMP-DX, and the polar pair.
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <vector>

#include "common/App.h"
#include "common/ChooserFolders.h"
#include "common/UiSeam.h"
#include "common/WholeFile.h"
#include "common/XYData.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "files/PointDataFormat.h"
#include "files/formSave.h"

namespace {

// Moves the (x,y) points between the modXY arrays and files. ShowSaveXY asks for a path, takes the
// layout from the file name and checks the values; delimited text is written at once, while JCAMP
// brings up a header panel and is written by ButtonJCAMPOK_Action. ShowLoadXY parses a whole file
// before it replaces the stored points. ConvertPolar works on shared elements of sPolarVar, which
// callers fill and read point by point. A successful save or load clears bSavePrompt.
const QString CR = QString(QChar(13));

int pointCount() { return std::clamp(modXY::iXYNum, 0, XYData::kMaxPoints); }

// These are views onto the arrays, not copies, and they skip element 0: with 3 points they cover
// elements 1 to 3.
std::span<const float> xs() { return {&modXY::sXTT[1], static_cast<size_t>(pointCount())}; }
std::span<const float> ys() { return {&modXY::sYTT[1], static_cast<size_t>(pointCount())}; }

void showRefusal(const pointdata::Refusal& r)
{
    modGeneral::cMessage = r.text;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(r.text, r.code, r.title);
}

} // namespace

// Input is the pair in elements 9 and 10, output the radius in 11 and the angle in 12, in the
// angle units of the settings. The input pair stays unchanged.
void formSave::ConvertPolar()
{
    guarded("ConvertPolar", [&] {
        using modGeneral::sPolarVar;
        const pointdata::Polar p = pointdata::PolarPair(sPolarVar[9], sPolarVar[10], modSettingsXY::iXYAngleUnits);
        sPolarVar[11] = p.r;
        sPolarVar[12] = p.theta;
    });
}

void formSave::ShowSaveXY()
{
    guarded("ShowSaveXY", [&] {
        const bool polar = myCInt(modGeneral::sPolarVar[7]) == 1;
        const QString title = QStringLiteral("Save ") + dataLabel() + QStringLiteral(" Data");
        setWindowTitle(title);
        QStringList types{QStringLiteral("Text File [Tab Delimited] (*.txt)"),
                          QStringLiteral("Text File [Comma Delimited] (*.csv)")};
        // The JCAMP path writes x and y as stored, without the polar conversion, so the type is
        // offered only when polar display is off.
        if (!polar)
            types << QStringLiteral("JCAMP DX File (*.jdx)");
        const QString path = ui::responder().saveFileWithPrompt(
            title, QStringLiteral("Save File As"), ChooserFolders::StartFolder(ChooserFolders::Kind::DataFiles), types.join(QStringLiteral(";;")));
        ChooserFolders::Remember(ChooserFolders::Kind::DataFiles, path);
        if (path.isEmpty()) {
            CloseFormSave();
            return;
        }
        const pointdata::Layout layout = pointdata::LayoutForName(path);
        // A path that is refused here closes the window before any value is checked or any file is
        // written.
        if (refuseUnwritable(path)) {
            CloseFormSave();
            return;
        }
        // Refused before anything is written or the header page shows.
        auto refuseUnwritableValue = [&](std::span<const float> x, std::span<const float> y) {
            const pointdata::Refusal r = pointdata::UnwritablePoint(x, y, title);
            // An empty refusal text means that the points can be written, and the caller goes on.
            if (r.text.isEmpty())
                return false;
            // The delimited branches call this with the wait cursor showing, so it is reset before
            // the message appears.
            App::SetArrowCursor();
            showRefusal(r);
            CloseFormSave();
            return true;
        };
        if (layout == pointdata::Layout::Jcamp) {
            if (refuseUnwritableValue(xs(), ys()))
                return;
            // The write happens later, in ButtonJCAMPOK_Action, so the path has to outlive this
            // call.
            FileNameTemp = path;
            m_unseen = false;  // the header page is in view from now on
            resize(m_panelJCAMP->width(), m_panelJCAMP->height());
            m_panelViewXY->hide();
            m_panelJCAMP->move(0, 0);
            m_jcampOK->setDefault(true);
            App::SetWaitCursor();
            const QStringList values = pointdata::JcampValueLabels(xs(), ys());
            App::SetArrowCursor();
            // The six value lines go into labels 10 to 15. ButtonJCAMPOK_Action later reads labels
            // 1 to 16 as the header, which is how these lines reach the file.
            for (int i = 0; i < 6; ++i)
                LabelJCAMP(10 + i)->setText(values[i]);
            m_panelJCAMP->show();
            return;
        }
        App::SetWaitCursor();
        QByteArray bytes;
        if (polar) {
            // Each point through the polar registers, as the list and the printout do.
            const int n = pointCount();
            std::vector<float> r(static_cast<size_t>(n)), t(static_cast<size_t>(n));
            for (int i = 1; i <= n; ++i) {
                modGeneral::sPolarVar[9] = modXY::sXTT[i];
                modGeneral::sPolarVar[10] = modXY::sYTT[i];
                ConvertPolar();
                // The arrays start at 1 and the vectors at 0, so point 1 goes to r[0] and t[0].
                r[static_cast<size_t>(i - 1)] = modGeneral::sPolarVar[11];
                t[static_cast<size_t>(i - 1)] = modGeneral::sPolarVar[12];
            }
            if (refuseUnwritableValue(r, t))
                return;
            // The comma layout takes its separator from the number format; any other layout gets a
            // tab.
            bytes = pointdata::WriteDelimited(r, t, layout == pointdata::Layout::Comma
                                                        ? pointdata::CommaSeparator(modGeneral::iNumberFormat)
                                                        : QChar(9));
        } else {
            if (refuseUnwritableValue(xs(), ys()))
                return;
            bytes = pointdata::WriteDelimited(xs(), ys(), layout == pointdata::Layout::Comma
                                                              ? pointdata::CommaSeparator(modGeneral::iNumberFormat)
                                                              : QChar(9));
        }
        QString why;
        if (!wholefile::Write(path, bytes, &why)) {
            saveFailed("ShowSaveXY", why);
            CloseFormSave();
            return;
        }
        App::SetArrowCursor();
        // Reached only after a successful write, so a failed save leaves the save prompt as it
        // was.
        modGeneral::bSavePrompt = false;
        CloseFormSave();
    }, true);
}

void formSave::ButtonJCAMPOK_Action()
{
    if (iLocalExit != 0)
        return;
    guarded("ButtonJCAMPOK_Click", [&] {
        App::SetWaitCursor();
        QStringList header;
        // Entry k names the label that text box k + 1 completes: box 2 is appended to label 3.
        // Label 2 and labels 8 to 16 have no box and go out as they stand.
        const int typed[] = {1, 3, 4, 5, 6, 7};
        for (int i = 1; i <= 16; ++i) {
            QString line = LabelJCAMP(i)->text();
            for (int k = 0; k < 6; ++k)
                if (typed[k] == i)
                    line += TextBoxJCAMP(k + 1)->text();
            header << line;
        }
        const QByteArray bytes = pointdata::WriteJcamp(header, xs(), ys());
        QString why;
        if (!wholefile::Write(FileNameTemp, bytes, &why)) {
            // The panel stays up for another try unless the user cancels.
            saveFailed("ButtonJCAMPOK_Click", why, false);
            if (modGeneral::iMessageButton == 2)
                CloseFormSave();
            return;
        }
        App::SetArrowCursor();
        modGeneral::bSavePrompt = false;
        CloseFormSave();
    });
}

// Sets the flag that makes a later press of OK return at once, so nothing is written after a
// cancel.
void formSave::ButtonJCAMPCancel_Action()
{
    iLocalExit = 1;
    CloseFormSave();
}

void formSave::ShowLoadXY()
{
    // The minimum is taken and reset before anything can fail, so it applies to this one load,
    // even if the user cancels the file dialog. The next load starts from 0 unless it is set
    // again.
    const int minCount = iLoadMinCount;
    iLoadMinCount = 0;
    guarded("ShowLoadXY", [&] {
        const QString title = QStringLiteral("Load (x,y) Data");
        setWindowTitle(title);
        const QString path =
            ui::responder().openFile(title, ChooserFolders::StartFolder(ChooserFolders::Kind::DataFiles), QString());
        ChooserFolders::Remember(ChooserFolders::Kind::DataFiles, path);
        if (path.isEmpty()) {
            CloseFormSave();
            return;
        }
        if (refuseUnreadable(path)) {
            CloseFormSave();
            return;
        }
        // Comparing in upper case catches "scan.tif" as well. The five-character ending is tested
        // separately, because the last four characters of "SCAN.TIFF" are "TIFF", which matches no
        // entry in the list.
        const QString upper = path.toUpper();
        static const char* const images[] = {".TIF", ".PCX", ".BMP", ".IMG", ".JPG", ".TGA", ".GIF", ".PDF"};
        bool image = upper.right(5) == QLatin1String(".TIFF");
        for (const char* e : images)
            image = image || upper.right(4) == QLatin1String(e);
        if (image) {
            modGeneral::cMessage =
                QStringLiteral("Note: Load (x,y) Data is for loading digital (x,y) Text data files (not for loading "
                               "TIF, BMP, JPG, GIF, etc. image files).")
                + CR + CR + QStringLiteral("To ")
                + QStringLiteral("Analyze a sample Gel image or Digitize a sample Graph image")
                + QStringLiteral(", select the ") + QStringLiteral("Analyze Gel or Digitize Graph")
                + QStringLiteral(" menu.");
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 64, title);
            CloseFormSave();
            return;
        }
        QByteArray bytes;
        if (!readWhole(path, bytes)) {
            CloseFormSave();
            return;
        }
        App::SetWaitCursor();
        // A file larger than 64 MB (67,108,864 bytes) gets the memory refusal without being
        // parsed; one of exactly that size is still read.
        const pointdata::ReadResult r =
            bytes.size() > 64LL * 1024 * 1024
                ? pointdata::ReadResult{false, pointdata::MemoryFullRefusal(), {}, {}}
                : pointdata::ReadPointData(bytes, modGeneral::iNumberFormat, modProductVariables::cProductName,
                                           minCount);
        App::SetArrowCursor();
        if (!r.ok) {
            showRefusal(r.refusal);
            CloseFormSave();
            return;
        }
        // Only an accepted file replaces the data set and the gel results.
        ClearGelData();
        ClearXYData();
        const int n = static_cast<int>(r.x.size());
        // Filling starts at element 1, where xs(), ys() and the list expect the first point. It
        // must follow ClearXYData, and the count is set last.
        std::copy(r.x.begin(), r.x.end(), &modXY::sXTT[1]);
        std::copy(r.y.begin(), r.y.end(), &modXY::sYTT[1]);
        modXY::iXYNum = n;
        // The points now match a file on disk, so there is nothing to prompt for.
        modGeneral::bSavePrompt = false;
        CloseFormSave();
    });
}
