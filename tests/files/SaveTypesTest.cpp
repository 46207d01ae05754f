// The save dialogs as the user meets them: the file type picked decides the file's
// extension, and thus its format, when the typed name has none; every save dialog
// carries its prompt line.
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>

#include "common/modGel.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "files/GelResultsTable.h"
#include "SavePageFixture.h"

namespace {

class SaveTypesTest : public SavePageTest {
protected:
    void SetUp() override
    {
        SavePageTest::SetUp();
        modXY::iXYNum = 2;
        modXY::sXTT[1] = 1.5f, modXY::sYTT[1] = 2;
        modXY::sXTT[2] = 3, modXY::sYTT[2] = 4;
        modGel::iGelNum = 1;
        modGel::cSegName[1] = QStringLiteral("Lane 1");
        modGel::cGelModeText1 = QStringLiteral("Lane");
        for (int k = 1; k <= geltable::kResults; ++k)
            geltable::Switch(k) = k == 1 ? 1 : 0;
    }
    // What the dialog showed as its prompt line.
    static QString promptOf(QWidget* dlg)
    {
        const auto* label = dlg->findChild<QLabel*>(QStringLiteral("FileDialogPrompt"));
        return label ? label->text() : QStringLiteral("<no prompt>");
    }
};

} // namespace

TEST_F(SaveTypesTest, TheTypePickedGivesANameWithoutExtensionItsExtensionAndTheFileItsFormat)
{
    struct Case {
        const char* page;
        const char* dataType;
        int type;             // the file type picked, from 0
        const char* typed;    // the name typed
        const char* written;  // the file that must appear
        QByteArray start;     // how that file begins
    };
    const Case cases[] = {
        {"SaveGel", "Gel", 1, "results", "results.csv", "Segment,Pixel Total\n"},
        {"SaveGel", "Gel", 0, "results", "results.txt", "Segment\tPixel Total\n"},
        // A name that has an extension keeps it, whichever type was picked.
        {"SaveGel", "Gel", 1, "typed.txt", "typed.txt", "Segment\tPixel Total\n"},
        {"SaveXY", "XY", 1, "points", "points.csv", "1.5,2\n"},
        {"SaveXY", "XY", 0, "points", "points.txt", "1.5\t2\n"},
        {"SaveXY", "XY", 2, "points", "points.jdx", "##TITLE= "},
        {"SaveGelDensity", "", 1, "profile", "profile.csv", "1.5,2\n"},
        {"SaveXYAxis", "", 0, "axes", "axes.txt", ""},
        {"SaveGelSegmentPositions", "Gel", 0, "lanes", "lanes.txt", ""},
        {"SaveGelCalibration", "", 0, "calibration", "calibration.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.written);
        const QString typed = path(c.typed);
        QString prompt;
        auto answer = [&] {
            script.saveFileInDialog(typed, c.type, [&prompt](QWidget* dlg) { prompt = promptOf(dlg); });
        };
        if (QByteArray(c.page) == "SaveGel") {
            runPage(c.page, c.dataType, {}, [&](formSave* f) {
                answer();
                f->ButtonViewGelCopy()->click();
            });
        } else {
            runPage(c.page, c.dataType, answer, [](formSave* f) {
                if (f->PanelJCAMP()->isVisible())
                    f->ButtonJCAMPOK()->click();
            });
        }
        EXPECT_EQ(prompt, QStringLiteral("Save File As"));
        EXPECT_TRUE(contents(path(c.written)).startsWith(c.start)) << contents(path(c.written)).left(40).constData();
        if (QByteArray(c.typed) != c.written)
            EXPECT_FALSE(QFile::exists(typed));
        QFile::remove(path(c.written));
    }
    EXPECT_EQ(script.pending(), 0);
}
