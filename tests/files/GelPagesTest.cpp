// The save window's page table and its gel results list: each page's size, routine and
// closing; the list's cells, column boxes, keys, selection and clipboard copy.
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTableView>
#include <csignal>
#include <sys/resource.h>

#include "common/modGel.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "files/GelResultsTable.h"
#include "SavePageFixture.h"
#include "Streams.h"

namespace {

// Sends a key press straight to w, so focus does not matter. sendEvent delivers it before
// returning, which lets callers check the effect on the next line and lets the event live on the
// stack. No key release follows.
void press(QWidget* w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent e(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &e);
}

class GelPagesTest : public SavePageTest {
protected:
    // Lane numbers count from 1, so slot 0 of the names stays untouched, and row r of the list
    // shows lane r + 1.
    static void setSegments(int n)
    {
        modGel::iGelNum = n;
        for (int i = 1; i <= n; ++i)
            modGel::cSegName[i] = QStringLiteral("Lane %1").arg(i);
    }
    // Clears the whole set before switching on the listed columns, so nothing carries over from an
    // earlier case. Switch k belongs to list column k; column 0, the segment name, has no switch
    // here.
    static void switchesOn(std::initializer_list<int> on)
    {
        for (int k = 1; k <= geltable::kResults; ++k)
            geltable::Switch(k) = 0;
        for (int k : on)
            geltable::Switch(k) = 1;
    }
    // Reads the model rather than the view, so columns hidden by a zero width are returned too.
    static QStringList row(const formSave* f, int r)
    {
        QStringList cells;
        for (int c = 0; c < geltable::kColumns; ++c)
            cells << f->DataGridViewGelModel()->cell(r, c);
        return cells;
    }
};

} // namespace

// Runs one window per table entry. Pages with a list stay open until Esc, pages with a chooser
// close once it is cancelled, and the empty and unknown page names close without running a
// routine.
TEST_F(GelPagesTest, EachPageOpensAtItsSizeRunsItsRoutineAndClosesByItself)
{
    setSegments(1);
    modXY::iXYNum = 1;
    struct Case {
        const char* page;
        const char* type;
        QSize size;
        const char* title;           // the window's title once the routine ran
        ScriptedUi::Kind chooser;    // the dialog it asks (cancelled), Message for none
    };
    using K = ScriptedUi::Kind;
    const Case cases[] = {
        {"ViewXY", "XY", {391, 377}, "View (x,y) Data Values", K::Message},
        {"CopyXY", "XY", {391, 377}, "Copy (x,y) Data to Clipboard", K::Message},
        {"PasteXY", "XY", {391, 377}, "Paste (x,y) Data from Clipboard", K::Message},
        {"ViewGel", "Gel", {646, 377}, "View gel Data Values", K::Message},
        {"CopyGel", "Gel", {646, 377}, "Copy gel Data to Clipboard", K::Message},
        {"SaveGel", "Gel", {646, 377}, "Save gel Data", K::Message},
        {"PrintGel", "Gel", {646, 377}, "Print gel Data", K::Message},
        {"SaveXY", "XY", {0, 0}, "Save (x,y) Data", K::SaveFile},
        {"SaveXYAxis", "", {0, 0}, "Save Axis Setup Parameters", K::SaveFile},
        {"LoadXY", "", {0, 0}, "Load (x,y) Data", K::OpenFile},
        {"LoadXYAxis", "", {0, 0}, "Load Axis Setup Parameters", K::OpenFile},
        {"PrintXY", "", {0, 0}, "Print (x,y) Data", K::Print},
        {"SaveGelSegmentPositions", "Gel", {0, 0}, "Save Lane Positions", K::SaveFile},
        {"LoadGelSegmentPositions", "", {0, 0}, "Load Lane Positions", K::OpenFile},
        {"SaveGelCalibration", "", {0, 0}, "Save Intensity Calibration Data", K::SaveFile},
        {"LoadGelCalibration", "XY", {0, 0}, "Load Intensity Calibration Data", K::OpenFile},
        {"SaveGelDensity", "", {0, 0}, "Save Density Profile as (x,y) Data", K::SaveFile},
        {"", "Gel", {646, 377}, "", K::Message},
        {"NoSuchPage", "Gel", {646, 377}, "", K::Message},
    };
    modGel::cGelModeText1 = QStringLiteral("Lane");
    for (const Case& c : cases) {
        // Starts at 1 so that the 0 expected after the run shows that the run itself reset the
        // flag.
        modGeneral::iCancelFlag = 1;
        // The log grows across the loop, so its length is taken before each run and only the
        // increase is checked.
        const size_t asked = script.log().size();
        // The first function queues the chooser's answer before the window needs it; an empty file
        // name or printer name stands for Cancel. The second function receives the open window.
        runPage(c.page, c.type, [&] {
            if (c.chooser == K::SaveFile)
                script.saveFile(QString());
            else if (c.chooser == K::OpenFile)
                script.openFile(QString());
            else if (c.chooser == K::Print)
                script.print(QString());
        }, [&](formSave* f) {
            EXPECT_EQ(f->size(), c.size) << c.page;
            EXPECT_EQ(f->windowTitle(), QString::fromLatin1(c.title)) << c.page;
            EXPECT_EQ(f->DataGridViewGel()->columnWidth(11), 0);
            // Message alone does not mean a list: the empty and unknown names carry it as well and
            // must be ruled out, because they have to close without a key.
            const bool list = c.chooser == K::Message && *c.page && QByteArray(c.page) != "NoSuchPage";
            if (list)
                press(f, Qt::Key_Escape);  // Esc
            EXPECT_TRUE(closesByItself(f)) << c.page;
        });
        // A run without a chooser adds one log entry and a run with one adds two, so a dialog that
        // is skipped or asked twice shows up here.
        EXPECT_EQ(script.log().size(), asked + (c.chooser == K::Message ? 1 : 2)) << c.page;
        EXPECT_EQ(modGeneral::iCancelFlag, 0) << c.page;
        EXPECT_EQ(modMenuVariables::cSavePage, QString::fromLatin1(c.page));
    }
    EXPECT_EQ(script.pending(), 0);
}

// Covers both outcomes of Retry after a failed write: a page without a list ends, while the gel
// list returns and can be used again. In the scripted answers 4 is Retry and 2 is Cancel.
TEST_F(GelPagesTest, AnErrorAnsweredWithRetryStillEndsTheJob)
{
    // A page without a list: Retry has nothing to show, so the window closes.
    modGel::sCalibrateLSQB = 2;
    {
        // Writing fails while this object is in scope. The inner block ends that before the checks
        // and before the write of res.txt below, which has to succeed.
        TinyFiles full;
        runPage("SaveGelCalibration", "",
                [&] { script.saveFile(path("cal.txt")).answer(4, QStringLiteral("write privileges")); },
                [&](formSave* f) { EXPECT_TRUE(closesByItself(f)); });
    }
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("formSave: ShowSaveGelCalibration"));
    EXPECT_FALSE(QFile::exists(path("cal.txt")));

    // The gel list moved out of view for its save comes back for another try.
    setSegments(40);
    // An existing file with known contents, so the check at the end can tell whether either failed
    // save damaged it.
    write(path("res.txt"), "old results\n");
    // Set beforehand to show that a failed save leaves it set, as the final check expects.
    modGeneral::bSavePrompt = true;
    runPage("SaveGel", "Gel", {}, [&](formSave* f) {
        // Taken before the save moves the window, to compare with its place after Retry.
        const QPoint at = f->pos();
        // The answers must be queued before the click, because the click runs the file dialog and
        // the error message before it returns.
        script.saveFile(path("res.txt")).answer(4, QStringLiteral("write privileges"));
        {
            TinyFiles full;
            f->ButtonViewGelCopy()->click();
        }
        EXPECT_EQ(f->pos(), at);
        // With no exit noted and the closing timer idle, the window is still live, which the
        // second click below depends on.
        EXPECT_EQ(f->iLocalExit, 0);
        EXPECT_FALSE(f->TimerFormClose()->isActive());
        // Cancel this time: the window closes.
        script.saveFile(path("res.txt")).answer(2, QStringLiteral("write privileges"));
        {
            TinyFiles full;
            f->ButtonViewGelCopy()->click();
        }
        EXPECT_TRUE(closesByItself(f));
    });
    EXPECT_EQ(contents(path("res.txt")), QByteArray("old results\n"));
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_EQ(script.pending(), 0);
}

// Lanes 1 to 3 carry values chosen to hit different format rules, and lane 4 adds a plain row, so
// the sequence row lands at index 4. The same cells are then checked with a point and with a comma
// as decimal sign.
TEST_F(GelPagesTest, CellsFollowTheResultsTablePatternsMarksAndSequenceRow)
{
    using namespace modGel;
    setSegments(4);
    sSegPixelTotalAdj[1] = 1234.5;
    sSegConcentration[1] = 2.5f;
    // The flag decides how the value is shown: 1 adds a star (2.5 becomes "2.5*"), 0 shows it
    // plain ("3.25"), and 2 leaves the cell empty even though lane 3 holds 7. The molecular
    // weights below follow the same rule for 1 and 2.
    iSegConcentrationFlag[1] = 1;
    sSegConcentration[2] = 3.25f;
    iSegConcentrationFlag[2] = 0;
    sSegConcentration[3] = 7;
    iSegConcentrationFlag[3] = 2;
    sSegMolWeight[1] = 300;
    iSegMolWeightFlag[1] = 1;
    sSegMolWeight[3] = 5;
    iSegMolWeightFlag[3] = 2;
    // Zero is shown as a bare "0", while other mobilities get four decimals: 0.5 becomes "0.5000"
    // and -0.25 becomes "-0.2500".
    sSegRelMobility[1] = 0;
    sSegRelMobility[2] = 0.5f;
    sSegRelMobility[3] = -0.25f;
    // Positions are rounded to whole numbers, not cut off: 123.4 gives "123" and -7.6 gives "-8".
    sSegYPosition[1] = 123.4f;
    sSegYPosition[2] = -7.6f;
    sSegSize[1] = 57;
    sSegPixelTotalPct[1] = 33.333f;
    sSegSizePct[1] = 12.5f;
    sSegMaximumPixel[1] = 254.6f;
    // As a float this lies slightly above 12.345, so two decimals give "12.35" without depending
    // on how ties are rounded.
    sSegAveragePixel[1] = 12.345f;
    cSequenceString = QStringLiteral("ACGTTA");
    switchesOn({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    geltable::Switch(4) = 2;  // neither 0 nor 1: left out, and stored back as 0

    for (int format : {0, 1}) {
        modGeneral::iNumberFormat = format;
        // Turns an expected text into the current format, so "2.5*" is expected as "2,5*" when
        // format is 1.
        auto m = [format](const char* s) {
            QString t = QString::fromLatin1(s);
            return format ? t.replace(QLatin1Char('.'), QLatin1Char(',')) : t;
        };
        runPage("ViewGel", "Gel", {}, [&](formSave* f) {
            // ASSERT leaves only this lambda, which is enough to keep the checks below from
            // reading rows that do not exist.
            ASSERT_EQ(f->DataGridViewGelModel()->rowCount(), 5);
            EXPECT_EQ(row(f, 0), (QStringList{"Lane 1", m("1234.5"), m("2.5*"), "123", "0", m("300*"), m("33.33"),
                                              "57", m("12.50"), "255", m("12.35"), ""}));
            EXPECT_EQ(row(f, 1).mid(2, 3), (QStringList{m("3.25"), "-8", m("0.5000")}));
            EXPECT_EQ(row(f, 2)[2], QString());
            EXPECT_EQ(row(f, 2)[4], m("-0.2500"));
            EXPECT_EQ(row(f, 2)[5], QString());
            // The sequence text sits in the Pixel Total column, not in the column headed Sequence,
            // which has zero width. That is why hiding Pixel Total hides the text too.
            EXPECT_EQ(row(f, 4), (QStringList{"(Sequence)", "ACGTTA", "", "", "", "", "", "", "", "", "", ""}));
            EXPECT_EQ(f->DataGridViewGelModel()->headings(),
                      (QStringList{"Segment", "Pixel Total", "Concentration", "Y Position", "Rel Mobility",
                                   "Mol Weight", "Pixel Total %", "Segment Size", "Segment Size %", "Maximum Pixel",
                                   "Average Pixel", "Sequence"}));
            // The value 2 is met in the first pass only; by the second the switch has been stored
            // as 0. The column is hidden in both, yet its cells above still hold their text.
            EXPECT_FALSE(f->CheckBoxRelMobility()->isChecked());
            EXPECT_EQ(f->DataGridViewGel()->columnWidth(4), 0);
            EXPECT_EQ(f->DataGridViewGel()->columnWidth(3), 100);
            EXPECT_EQ(f->DataGridViewGel()->columnWidth(11), 0);
            EXPECT_FALSE(f->ButtonViewGelCopy()->isVisible());
            EXPECT_EQ(f->ButtonViewGelCancel()->text(), QStringLiteral("Close"));
            EXPECT_EQ(f->ButtonViewGelCancel()->pos(), QPoint(536, 6));
            // Unticking Pixel Total hides the sequence text with its column.
            f->CheckBoxPixelTotal()->setChecked(false);
            EXPECT_EQ(f->DataGridViewGel()->columnWidth(1), 0);
            // Ticked again so that the stored setting is 1 after the window closes and the second
            // pass starts with the column shown.
            f->CheckBoxPixelTotal()->setChecked(true);
        });
        EXPECT_EQ(modSettingsGel::iGelColumnRelMobility, 0);
        EXPECT_EQ(modSettingsGel::iGelColumnPixelTotal, 1);
    }

    // Normalised totals: their own heading and two decimals.
    modGeneral::iNumberFormat = 0;
    // The Pixel Total column now takes its value from sSegPixelTotalNorm, and the check box
    // carries the same text as the heading.
    bNormalizeFlag = true;
    sSegPixelTotalNorm[1] = 1;
    runPage("ViewGel", "Gel", {}, [&](formSave* f) {
        EXPECT_EQ(row(f, 0)[1], QStringLiteral("1.00"));
        EXPECT_EQ(f->DataGridViewGelModel()->headings()[1], QStringLiteral("Pixel Tot (N)"));
        EXPECT_EQ(f->CheckBoxPixelTotal()->text(), QStringLiteral("Pixel Tot (N)"));
        press(f, Qt::Key_Escape);
    });
    // No segments and no sequence: the headings alone.
    setSegments(0);
    // Both must be empty to get no rows, since a sequence adds a row of its own.
    cSequenceString.clear();
    runPage("ViewGel", "Gel", {}, [&](formSave* f) { EXPECT_EQ(f->DataGridViewGelModel()->rowCount(), 0); });
}

// The copied text starts with the headings, separates cells with tabs and rows with a carriage
// return, and has no separator at the end. The segment name is included even when no column is
// switched on.
TEST_F(GelPagesTest, CopyTakesTheSelectedRowsInOrderWithTheIncludedColumns)
{
    setSegments(3);
    modGel::sSegPixelTotalAdj[1] = 10;
    modGel::sSegPixelTotalAdj[3] = 30;
    modGel::sSegYPosition[3] = 4;
    modGel::cSequenceString = QStringLiteral("GATC");
    struct Case { std::vector<int> on; std::vector<int> rows; const char* text; };
    // The first case selects row 2 before row 0 and still expects Lane 1 first: list order counts,
    // not the order of selection. In the last, row 3 is the sequence row after three lanes.
    const Case cases[] = {
        {{1, 3}, {2, 0}, "Segment\tPixel Total\tY Position\rLane 1\t10\t0\rLane 3\t30\t4"},
        {{}, {0, 1}, "Segment\rLane 1\rLane 2"},
        {{1}, {3}, "Segment\tPixel Total\r(Sequence)\tGATC"},
    };
    for (const Case& c : cases) {
        script.clipboard = QStringLiteral("before");
        switchesOn({});
        for (int k : c.on)
            geltable::Switch(k) = 1;
        runPage("CopyGel", "Gel", {}, [&](formSave* f) {
            EXPECT_FALSE(f->ButtonViewGelCopy()->isEnabled());
            // Select adds to the selection instead of replacing it, so rows chosen earlier in the
            // loop stay selected.
            for (int r : c.rows)
                f->DataGridViewGel()->selectionModel()->select(
                    f->DataGridViewGelModel()->index(r, 0),
                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
            EXPECT_TRUE(f->ButtonViewGelCopy()->isEnabled());
            f->ButtonViewGelCopy()->click();
            EXPECT_TRUE(closesByItself(f));
        });
        EXPECT_EQ(script.clipboard, QString::fromLatin1(c.text));
    }
}

// Checks the key handler's return value, whether the closing timer starts, and the clipboard. Esc
// acts on the view and print pages tried here, Return closes the view page, and Ctrl+A selects on
// the copy page only.
TEST_F(GelPagesTest, ListKeysActByPage)
{
    setSegments(2);
    switchesOn({1});
    struct Case {
        const char* page;
        int key;
        bool ctrl;
        bool consumed;
        bool closes;
        const char* clipboard;  // after the key; "before" when untouched
    };
    const Case cases[] = {
        {"ViewGel", Qt::Key_Escape, false, true, true, "before"},
        {"ViewGel", Qt::Key_Return, false, true, true, "before"},
        {"ViewGel", Qt::Key_C, true, false, false, "before"},
        {"CopyGel", Qt::Key_Return, false, false, false, "before"},  // nothing selected
        {"CopyGel", Qt::Key_C, true, false, false, "before"},
        {"CopyGel", Qt::Key_A, true, true, false, "before"},
        {"CopyGel", Qt::Key_C, false, false, false, "before"},
        {"SaveGel", Qt::Key_C, true, false, false, "before"},
        {"PrintGel", Qt::Key_A, true, false, false, "before"},
        {"PrintGel", Qt::Key_Escape, false, true, true, "before"},
    };
    for (const Case& c : cases) {
        script.clipboard = QStringLiteral("before");
        runPage(c.page, "Gel", {}, [&](formSave* f) {
            // Qt's codes for A to Z equal the capital letters' character codes, so the code
            // converts directly. The handler is given text: a lower-case letter, "\x1b" for Esc or
            // "\r" for Return.
            const QString letter = c.key >= Qt::Key_A && c.key <= Qt::Key_Z ? QString(QChar(c.key)) : QString();
            const QString key = c.key == Qt::Key_Escape ? QStringLiteral("\x1b")
                                : c.key == Qt::Key_Return ? QStringLiteral("\r")
                                                          : letter.toLower();
            EXPECT_EQ(f->DataGridViewGel_KeyDown(key, c.ctrl), c.consumed) << c.page << " " << c.key;
            // Closing goes through this timer, so an active timer is the sign that the key asked
            // the window to close.
            EXPECT_EQ(f->TimerFormClose()->isActive(), c.closes) << c.page << " " << c.key;
            if (c.key == Qt::Key_A && c.consumed) {
                EXPECT_EQ(f->DataGridViewGel()->selectionModel()->selectedRows().size(), 2);
                EXPECT_TRUE(f->ButtonViewGelCopy()->isEnabled());
                // Then Return copies, through the real key path of the list.
                press(f->DataGridViewGel(), Qt::Key_Return);
                EXPECT_TRUE(closesByItself(f));
            }
        });
        // The Ctrl+A case went on to copy with Return, so its expected text replaces the table's
        // "before", which holds for the key alone.
        EXPECT_EQ(script.clipboard,
                  c.key == Qt::Key_A && c.consumed ? QStringLiteral("Segment\tPixel Total\rLane 1\t0\rLane 2\t0")
                                                   : QString::fromLatin1(c.clipboard));
    }

    // On the view, save and print pages neither a click nor an arrow key keeps a selection,
    // and Return on the save page starts the save, as its button does.
    for (const char* page : {"ViewGel", "SaveGel", "PrintGel"}) {
        runPage(page, "Gel", {}, [&](formSave* f) {
            // The selection is dropped again at once, so nothing is selected by the time selectRow
            // returns.
            f->DataGridViewGel()->selectRow(1);
            EXPECT_FALSE(f->DataGridViewGel()->selectionModel()->hasSelection()) << page;
            EXPECT_TRUE(f->DataGridViewGel_CellClick());
            press(f, Qt::Key_Escape);
        });
    }
    runPage("SaveGel", "Gel", {}, [&](formSave* f) {
        // Queues a cancelled file dialog before Return opens it; the window closes after the
        // cancel as well.
        script.saveFile(QString());
        press(f->DataGridViewGel(), Qt::Key_Return);
        EXPECT_TRUE(closesByItself(f));
    });
    // The latest log entry being the save dialog proves that Return reached the save routine
    // rather than simply closing the window.
    EXPECT_EQ(script.log().back().text, QStringLiteral("Save gel Data"));
    EXPECT_EQ(script.pending(), 0);
}
