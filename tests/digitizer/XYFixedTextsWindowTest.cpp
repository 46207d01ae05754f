// Fixed texts of the digitizing window compared whole, line breaks included: the help tags,
// the pause reasons and the warning of a run that found nothing.
#include "formXYTestSupport.h"

#include <QPainter>
#include <QTimer>

#include "digitizer/PanelXYCurrentValuesx.h"

namespace {

// Carriage return, code 13. The expected texts join their lines with this character and are
// compared exactly, so a text broken with a line feed instead would fail.
const QChar kCR(13);

} // namespace

// Adds nothing to the fixture it derives from. It gives these tests a suite name of their own,
// while the window, the scripted message answers and the temporary folder come from the base.
class XYFixedTextsWindowTest : public FormXYTest {};

TEST_F(XYFixedTextsWindowTest, HelpTagsByColourType)
{
    formXY* w = openOn(graphImage(QStringLiteral("tags.png")));
    // 0xD8 is the letter Ø, given by its code so that the comparison doesn't depend on how the
    // source file is encoded. Both polar icons share this text.
    const QString polar = QStringLiteral("Locate this Icon on a point of known (r, ") + QChar(0xD8) + QStringLiteral(") value");
    const QString digitize = QStringLiteral("Locate this Icon on the color you want to digitize");
    // Controls whose tag is the same for every colour type. The colour icon and the crosshair
    // readout vary with the type, so they are left to the next table.
    const struct {
        QWidget* control;
        QString tag;
    } fixed[] = {
        {w->IconData(), digitize},
        {w->IconGrid(), QStringLiteral("Locate this Icon on the center of one of the main grid lines")},
        {w->IconXmin(), QStringLiteral("Locate this Icon on the leftmost x axis scaling mark")},
        {w->IconXmax(), QStringLiteral("Locate this Icon on the rightmost x axis scaling mark")},
        {w->IconYmin(), QStringLiteral("Locate this Icon on the bottom y axis scaling mark")},
        {w->IconYmax(), QStringLiteral("Locate this Icon on the top y axis scaling mark")},
        {w->IconOrigin(), QStringLiteral("Locate this Icon on the origin (0,0)")},
        {w->IconRTheta1(), polar},
        {w->IconRTheta2(), polar},
        {w->IconULim(), QStringLiteral("Locate this Icon slightly above the highest point to be digitized")},
        {w->IconLLim(), QStringLiteral("Locate this Icon slightly below the lowest point to be digitized")},
        {w->IconFlat(), QStringLiteral("Locate this Icon slightly above a flat portion of the line to be digitized")},
        {w->IconFlatGrid(), QStringLiteral("Locate this Icon slightly above a flat portion of a horizontal grid line")},
        {w->IconLLeft(), QStringLiteral("Locate this Icon at the lower left corner of the area you want to digitize")},
        {w->IconURight(), QStringLiteral("Locate this Icon at the upper right corner of the area you want to digitize")},
        {w->IconBegin(), QStringLiteral("Locate this Icon where you want to begin digitizing")},
        {w->IconEnd(), QStringLiteral("Locate this Icon where you want to end digitizing")},
        {w->IconDivider(), QStringLiteral("Locate this Icon where you switch upper/lower line side")},
        {w->ImagemanXYMain(), QStringLiteral("Use this crosshair magnification for precise alignment")},
        {w->PanelXYCurrentValues()->ButtonXYErase(), QStringLiteral("Erase (x,y) data points")},
        {w->ButtonXYAdd(), QStringLiteral("Add (x,y) data points manually")},
    };
    // What changes with the colour type: only type 4 asks for the background colour on the colour
    // icon, and type 5 must leave the readout's tag untouched.
    const struct {
        int colorType;
        const char* readout;  // nullptr: the readout keeps its tag
        const char* colour;
    } types[] = {
        {1, "Crosshair Location and Pixel Color", "Locate this Icon on the color you want to digitize"},
        {2, "Crosshair Location and Pixel Grayscale Value", "Locate this Icon on the color you want to digitize"},
        {3, "Crosshair Location and Pixel RGB Values", "Locate this Icon on the color you want to digitize"},
        {4, "Crosshair Location and Pixel RGB Values", "Locate this Icon on the background color you want to ignore"},
        {5, nullptr, "Locate this Icon on the color you want to digitize"},
    };
    for (const auto& t : types) {
        // A marker rather than an empty tag, so that for type 5 a readout left alone can be told
        // from one that was cleared.
        w->LabelXYCrosshairCoor()->setToolTip(QStringLiteral("before"));
        // Without this clearing, tags written in the previous pass would satisfy the checks even
        // if SetToolTips skipped a control.
        for (const auto& f : fixed)
            f.control->setToolTip(QString());
        for (int i = 0; i <= 9; ++i)
            w->IconPauseBar(i)->setToolTip(QString());
        modSettingsXY::iXYColorType = t.colorType;
        w->SetToolTips();
        EXPECT_EQ(w->LabelXYCrosshairCoor()->toolTip(), t.readout ? QString::fromLatin1(t.readout) : QStringLiteral("before"))
            << "colour type " << t.colorType;
        EXPECT_EQ(w->IconColor()->toolTip(), QString::fromLatin1(t.colour)) << "colour type " << t.colorType;
        for (const auto& f : fixed)
            EXPECT_EQ(f.control->toolTip(), f.tag) << f.control->objectName().toStdString();
        for (int i = 0; i <= 9; ++i)
            EXPECT_EQ(w->IconPauseBar(i)->toolTip(), QStringLiteral("Locate this Icon where you want to pause digitizing"))
                << "pause bar " << i;
    }
    // The setting is global and outlives the window, so it goes back to 1 for whatever runs next.
    modSettingsXY::iXYColorType = 1;
}

TEST_F(XYFixedTextsWindowTest, PauseShowsItsReasonAndSemiAutomaticContinueItsHint)
{
    formXY* w = openOn(graphImage(QStringLiteral("pause.png")));
    QLabel* other = w->PanelXYCurrentValues()->LabelXYMessageOther();
    const QString reversed = QStringLiteral("Direction and Side Reversed") + kCR
        + QStringLiteral("Move Crosshair or Select Continue...");
    // Reason 3 appears twice on purpose: with dashed 2 it names the contour reversal, with dashed
    // 1 the semi-automatic text replaces it. Reason 0 has no text, so the label must still read
    // "kept".
    const struct {
        int type, dashed, reason;
        QString shown;
    } cases[] = {
        {1, 2, 1, QStringLiteral("Multi-Line Pause Activated:") + kCR + QStringLiteral("Move Crosshair to Where You Want to Continue...")},
        {1, 2, 2, QStringLiteral("Cyclic Reversal Pause:") + kCR + reversed},
        {2, 2, 3, QStringLiteral("Contour Reversal Pause:") + kCR + reversed},
        {2, 1, 3, QStringLiteral("Semi-Automatic Mode Paused:") + kCR + QStringLiteral("Move Mouse to Where you Want to Continue")
                      + kCR + QStringLiteral("and Hold Right Mouse Button...")},
        {1, 2, 0, QStringLiteral("kept")},
    };
    for (const auto& c : cases) {
        modSettingsXY::iXYScanModeType = c.type;
        modSettingsXY::iXYDashedMethod = c.dashed;
        // Both pairs hold the same point, (200, 150), so no case starts with the crosshair away
        // from iXA, iYA.
        modXY::iXA = modGeneral::imVX = 200;
        modXY::iYA = modGeneral::imVY = 150;
        // Each case overwrites this label, so the marker has to be set again before the next one.
        other->setText(QStringLiteral("kept"));
        other->setVisible(true);
        w->iSearchVar5 = c.reason;
        QString seen;
        // Inside the pause: read the reason, then continue as the Continue button does.
        QTimer::singleShot(0, w, [&] {
            // Runs only once DSDigPause processes events. If the pause returned without doing so,
            // seen would stay empty and the comparison below would fail.
            seen = other->text();
            w->iCountXY8 = 1;
            w->iPauseFlag = 0;
        });
        // Raised after the timer is queued but still before it can fire, since a zero timer waits
        // for event processing. The callback's clearing of the flag therefore comes last and ends
        // the pause.
        w->iPauseFlag = 1;
        w->DSDigPause();
        EXPECT_EQ(seen, c.shown) << "type " << c.type << " reason " << c.reason;
        // Checked after the pause has returned: in this case the label no longer shows the pause
        // text but the hint for continuing.
        if (c.type == 2 && c.dashed == 1)
            EXPECT_EQ(other->text(), QStringLiteral("Hold Right Mouse Button and Move") + kCR
                                         + QStringLiteral("Along Curve to Digitize.") + kCR
                                         + QStringLiteral("Release Right Mouse Button to Pause"));
    }
    w->iSearchVar5 = 0;
    modSettingsXY::iXYScanModeType = 1;
}

TEST_F(XYFixedTextsWindowTest, RunThatFindsNothingWarnsInFull)
{
    // A line over columns 40 to 300; the run begins past its end.
    QImage im(600, 400, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        // The inner block destroys the painter before the image is saved, so that painting has
        // ended by then.
        QPainter p(&im);
        // Width 261 from column 40 ends at column 300, and height 3 covers rows 199 to 201, with
        // row 200 in the middle.
        p.fillRect(40, 199, 261, 3, Qt::black);
    }
    const QString path = dir.filePath(QStringLiteral("nothing.png"));
    ASSERT_TRUE(im.save(path));
    formXY* w = openOn(path);
    modSettingsXY::iXYScaleType = 1;
    // Rows count downwards, so the Y minimum sits at row 350 and the maximum at row 50. With
    // values 0 to 10 on both axes, one unit is 50 columns or 30 rows.
    modXY::iXPosXmin = 50, modXY::iYPosXmin = 350, modXY::iXPosXmax = 550, modXY::iYPosXmax = 350;
    modXY::iXPosYmin = 50, modXY::iYPosYmin = 350, modXY::iXPosYmax = 50, modXY::iYPosYmax = 50;
    modXY::sXValXmin = modXY::sXValXminTemp = 0, modXY::sXValXmax = modXY::sXValXmaxTemp = 10;
    modXY::sYValYmin = modXY::sYValYminTemp = 0, modXY::sYValYmax = modXY::sYValYmaxTemp = 10;
    modXY::sThetaRadians = 0;
    // On the line's middle row, at a black pixel, so the picked position agrees with the colour
    // set next.
    modXY::iXPosColor = 100, modXY::iYPosColor = 200;
    modXY::cForeColor = QColor(0, 0, 0);
    modXY::iXPosULim = 300, modXY::iYPosULim = 10;
    modXY::iXPosLLim = 300, modXY::iYPosLLim = 390;
    modXY::iXPosFlat = 100, modXY::iYPosFlat = 194;
    // Columns 400 to 450 lie wholly right of the last black column, 300, so the run crosses only
    // white.
    modXY::iXPosBegin = 400, modXY::iYPosBegin = 200;
    modXY::iXPosEnd = 450, modXY::iYPosEnd = 200;
    plainRunSettings();
    modSettingsXY::iXYSpeed = 0;
    modXY::iXYResolution = 1;
    // Queued before the click, because the message is shown and answered before click() returns.
    script.answer(1, QStringLiteral("No Data Points"));
    w->ButtonXYDigitize()->click();
    // Nothing pending means the queued answer was used, so the warning did appear.
    ASSERT_EQ(script.pending(), 0);
    ASSERT_FALSE(script.messages().empty());
    const ScriptedUi::Request& m = script.messages().back();
    EXPECT_EQ(m.title, QStringLiteral("No Data Points"));
    EXPECT_EQ(m.code, 64);
    EXPECT_EQ(m.text, QStringLiteral("Warning! No new data points were digitized in this session.") + kCR + kCR
                          + QStringLiteral("Make sure the Color Icon, Begin Icon, End Icon, etc. are properly positioned."));
    EXPECT_EQ(modXY::iXYNum, 0);
}
