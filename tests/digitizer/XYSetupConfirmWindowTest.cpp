// The checks before a run in the opened digitizing window, on generated images: the setup
// confirmation's refusals, the line thickness with its pace, Esc and close, the Begin/End
// test, the tilt pages, polar value entry and polar confirmation, the ready state, and Show
// Me on each of the five sample images followed by the confirmation a run starts with.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

#include "app/formInputBox.h"
#include "common/modOther.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/XYSamples.h"
#include "image/ImagePixels.h"
#include "digitizer/XYSetupChecks.h"
#include "formXYTestSupport.h"

namespace {

const QString kTheta(QChar(0x00D8));

std::function<void(QWidget*)> press(const char* button)
{
    return [button](QWidget* page) {
        auto* b = page->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        b->click();
    };
}

// The next polar prompt is answered with text (a null text: Cancel).
std::function<void(QWidget*)> type(const QString& text, const QString& expectDefault = QStringLiteral("\x01"))
{
    return [text, expectDefault](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Enter/Edit Polar Setup Values"));
        if (expectDefault != QStringLiteral("\x01"))
            EXPECT_EQ(box->TextBoxInputBox()->text(), expectDefault);
        if (text.isNull()) {
            box->ButtonInputBoxCancel()->click();
            return;
        }
        box->TextBoxInputBox()->setText(text);
        box->ButtonInputBoxOK()->click();
    };
}

struct PaceZero {
    PaceZero() { xysetup::SetThicknessPaceMs(0); }
    ~PaceZero() { xysetup::SetThicknessPaceMs(10); }
};

} // namespace

class XYSetupConfirmWindowTest : public FormXYTest {
protected:
    // White 200 x 120 with black lines: 3 rows at 20-22, 4 at 40-43, 2 at 60-61, 3 at 80-82
    // (columns 0-119); a vertical line at column 150 from row 100 to the bottom edge; a vertical
    // line at column 170 from row 5 to 115.
    QString linesImage()
    {
        QImage im(200, 120, QImage::Format_RGB32);
        im.fill(Qt::white);
        auto rows = [&](int top, int n) {
            for (int y = top; y < top + n; ++y)
                for (int x = 0; x < 120; ++x)
                    im.setPixel(x, y, qRgb(0, 0, 0));
        };
        rows(20, 3);
        rows(40, 4);
        rows(60, 2);
        rows(80, 3);
        for (int y = 100; y < 120; ++y)
            im.setPixel(150, y, qRgb(0, 0, 0));
        for (int y = 5; y <= 115; ++y)
            im.setPixel(170, y, qRgb(0, 0, 0));
        const QString path = dir.filePath(QStringLiteral("lines.png"));
        EXPECT_TRUE(im.save(path));
        return path;
    }

    // A setup that passes every check before the thickness (mode 1).
    static void validSetup()
    {
        using namespace modXY;
        iXPosULim = 60, iYPosULim = 2;
        iXPosLLim = 60, iYPosLLim = 118;
        iXPosBegin = 10, iYPosBegin = 18;
        iXPosEnd = 110, iYPosEnd = 18;
        iXPosXmin = 5, iYPosXmin = 110;
        iXPosXmax = 115, iYPosXmax = 110;
        iXPosYmin = 5, iYPosYmin = 110;
        iXPosYmax = 5, iYPosYmax = 10;
        sXValXmin = 0, sXValXmax = 10, sYValYmin = 0, sYValYmax = 100;
        iXPosFlat = 60, iYPosFlat = 17;
        modSettingsXY::iXYLineDirection = 1;
        modSettingsXY::iXYScaleType = 1;
        modSettingsXY::iXYGridFilter = 1;
    }
};

TEST_F(XYSetupConfirmWindowTest, RefusedSetupsStopTheRunWithTheirMessage)
{
    formXY* w = openOn(linesImage());
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {"limits on one row", [] { modXY::iYPosULim = modXY::iYPosLLim; }, "Upper/Lower Limit",
         "The Upper Limit Icon must be above the Lower Limit Icon."},
        {"begin on end's column", [] { modXY::iXPosBegin = modXY::iXPosEnd; }, "Line Follow Direction",
         ">>> Left to Right >>>"},
        {"right to left, begin left of end", [] { modSettingsXY::iXYLineDirection = 2; }, "Line Follow Direction",
         "<<< Right to Left <<<"},
        {"log y with a zero before log x", [] {
             modSettingsXY::iXYScaleType = 4;
             modXY::sXValXmin = 0;
         }, "Log Scale", "The axis values on the Log scale must be greater than zero."},
        {"both axes equal values", [] {
             modXY::sXValXmax = 0;
             modXY::sYValYmax = 0;
         }, "Value Conflict", "The Lowest X and Highest X values cannot be the same value."},
        {"Y icons on one row", [] { modXY::iYPosYmax = modXY::iYPosYmin; }, "Position Conflict",
         "The Lowest Y and Highest Y positions cannot be the same location."},
        {"raster corners side by side", [] {
             modSettingsXY::iXYScanModeType = 3;
             modSettingsXY::iXYScanModeValue = 7;
             modXY::iXPosLLeft = 50, modXY::iYPosLLeft = 100, modXY::iXPosURight = 50, modXY::iYPosURight = 10;
         }, "Raster Position Conflict", "The Lower Left Icon must be to the Left of the Upper Right Icon."},
        {"raster corners upside down", [] {
             modSettingsXY::iXYScanModeType = 3;
             modSettingsXY::iXYScanModeValue = 7;
             modXY::iXPosLLeft = 10, modXY::iYPosLLeft = 10, modXY::iXPosURight = 50, modXY::iYPosURight = 100;
         }, "Raster Position Conflict", "The Lower Left Icon must be Below Upper Right Icon."},
    };
    for (const Case& c : cases) {
        validSetup();
        modSettingsXY::iXYScanModeType = 1;
        modSettingsXY::iXYScanModeValue = 1;
        c.change();
        const int xmin = modXY::iXPosXmin;
        const float ymax = modXY::sYValYmax;
        w->iLocalExit = 0;
        script.answer(1, QString::fromLatin1(c.title));
        w->DSConfirmSetup();
        EXPECT_EQ(w->iLocalExit, 2) << c.what;
        const auto msgs = script.messages();
        ASSERT_FALSE(msgs.empty()) << c.what;
        EXPECT_NE(msgs.back().text.indexOf(QString::fromLatin1(c.text)), -1) << c.what << ": " << msgs.back().text.toStdString();
        EXPECT_EQ(msgs.back().code, 64);
        EXPECT_EQ(modXY::iXPosXmin, xmin);
        EXPECT_EQ(modXY::sYValYmax, ymax);
        EXPECT_EQ(script.pending(), 0) << c.what;
    }
    EXPECT_EQ(modGeneral::imVX, modXY::iXPosULim);  // the limits case moved the crosshair there
    // Contour plots skip the follow direction; with the thickness switched off they pass.
    validSetup();
    modSettingsXY::iXYScanModeType = 2;
    modSettingsXY::iXYScanModeValue = 6;
    modXY::iXPosBegin = 150;
    w->bIgnoreThickness = true;
    w->iLocalExit = 0;
    const size_t before = script.messages().size();
    w->DSConfirmSetup();
    EXPECT_EQ(w->iLocalExit, 0);
    EXPECT_EQ(script.messages().size(), before);
    EXPECT_EQ(modXY::iXPosEnd2, modXY::iXPosEnd);
}

TEST_F(XYSetupConfirmWindowTest, ThicknessBelowTheFlatIcons)
{
    formXY* w = openOn(linesImage());
    PaceZero pace;
    validSetup();
    struct Case {
        int flatY, gridY, filter;
        int data, grid, half, exit;
        const char* message;  // title of the one message, or none
    };
    // The walk moves only the box's place row by row; where it stops the picture must match.
    auto boxShowsItsPlace = [w] {
        QImage expect(w->bmpImagemanXYMain.size(), QImage::Format_ARGB32_Premultiplied);
        imagepixels::FillMagnifier(expect, w->bmpGetPixel, modGeneral::imScaleLeft, modGeneral::imScaleTop);
        return modGeneral::imScaleTop == modGeneral::imVY - modGeneral::iIMHeightHalf && expect == w->bmpImagemanXYMain;
    };
    const Case cases[] = {
        {17, 0, 1, 3, 0, 2, 0, nullptr},            // two rows above a 3-row line
        {21, 0, 1, 1, 0, 1, 0, nullptr},            // inside the line: only the rows below count
        {37, 77, 3, 4, 3, 2, 0, "Grid Line Filter"},  // 4 over 3: ratio 1.33, a warning only
        {77, 57, 3, 3, 2, 2, 0, nullptr},           // 3 over 2: 1.50 passes
        {57, 57, 3, 2, 2, 1, 2, "Grid Line Filter"},  // 2 over 2: refused
    };
    for (const Case& c : cases) {
        modXY::iXPosFlat = 60, modXY::iYPosFlat = c.flatY;
        modXY::iXPosFlatGrid = 100, modXY::iYPosFlatGrid = c.gridY;
        modXY::iGridLineThickness = 0;
        modSettingsXY::iXYGridFilter = c.filter;
        w->iLocalExit = 0;
        if (c.message)
            script.answer(1, QString::fromLatin1(c.message));
        const QString label = w->LabelXYMessageMain()->text();
        w->DSMeasureThickness();
        EXPECT_EQ(modXY::iDataLineThickness, c.data) << c.flatY;
        EXPECT_EQ(modXY::iGridLineThickness, c.grid) << c.flatY;
        EXPECT_EQ(modXY::iLineThickness, c.half) << c.flatY;
        EXPECT_EQ(w->iLocalExit, c.exit) << c.flatY;
        EXPECT_EQ(w->LabelXYMessageMain()->text(), label);
        EXPECT_TRUE(w->ButtonXYDigitize()->isEnabled());
        EXPECT_EQ(script.pending(), 0) << c.flatY;
        EXPECT_TRUE(boxShowsItsPlace()) << c.flatY;
    }
    // The ratio warning whole, and again with the system's decimal comma.
    const QChar cr(13);
    auto ratioWarning = [cr](const char* ratio) {
        return QStringLiteral("The Thickness Ratio of the Data Line to the Grid Line is ") + QLatin1String(ratio)
            + QStringLiteral(".") + cr + cr
            + QStringLiteral("This Thickness Ratio may not be sufficient for the Thickness Grid Filter to properly "
                             "distinguish the Data Line from the Grid Line. Check Flat Spot and Flat Grid locations, "
                             "or select another Grid Line Filter type during the setup process.");
    };
    EXPECT_EQ(script.messages()[0].text, ratioWarning("1.33"));
    modGeneral::iNumberFormat = 1;
    modXY::iXPosFlat = 60, modXY::iYPosFlat = 37;
    modXY::iXPosFlatGrid = 100, modXY::iYPosFlatGrid = 77;
    script.answer(1, QStringLiteral("Grid Line Filter"));
    w->DSMeasureThickness();
    modGeneral::iNumberFormat = 0;
    EXPECT_EQ(script.messages().back().text, ratioWarning("1,33"));

    // Over nothing, or on a line that runs into the bottom edge: not found, all three cleared.
    for (int x : {130, 150}) {
        modSettingsXY::iXYGridFilter = 1;
        modXY::iXPosFlat = x, modXY::iYPosFlat = 95;
        modXY::iLineThickness = modXY::iDataLineThickness = modXY::iGridLineThickness = 5;
        w->iLocalExit = 0;
        script.answer(1, QStringLiteral("Data Line Thickness"));
        w->DSMeasureThickness();
        EXPECT_EQ(w->iLocalExit, 2);
        EXPECT_EQ(modXY::iDataLineThickness + modXY::iGridLineThickness + modXY::iLineThickness, 0);
        EXPECT_EQ(modGeneral::imVY, 95);  // crosshair back on the Flat icon
        EXPECT_TRUE(boxShowsItsPlace());
        EXPECT_EQ(script.messages().back().code, 48);
    }
    // Grid line not found.
    modSettingsXY::iXYGridFilter = 3;
    modXY::iXPosFlat = 60, modXY::iYPosFlat = 17;
    modXY::iXPosFlatGrid = 130, modXY::iYPosFlatGrid = 5;
    w->iLocalExit = 0;
    script.answer(1, QStringLiteral("Grid Line Thickness"));
    w->DSMeasureThickness();
    EXPECT_EQ(w->iLocalExit, 2);
    EXPECT_EQ(modXY::iDataLineThickness, 0);
    EXPECT_EQ(modGeneral::imVY, 5);

    // Bar graphs, raster and tablet modes do not measure and keep the earlier thicknesses.
    modXY::iDataLineThickness = 4, modXY::iGridLineThickness = 3, modXY::iLineThickness = 2;
    modSettingsXY::iXYScanModeValue = 4;
    w->DSMeasureThickness();
    EXPECT_EQ(modXY::iLineThickness, 0);
    EXPECT_EQ(modXY::iDataLineThickness, 4);
    EXPECT_EQ(modXY::iGridLineThickness, 3);
}

TEST_F(XYSetupConfirmWindowTest, ThicknessPacesItsStepsAndStopsOnEscOrClose)
{
    formXY* w = openOn(linesImage());
    validSetup();
    // 12 rows to the line and 3 on it, 10 ms each.
    modXY::iXPosFlat = 60, modXY::iYPosFlat = 8;
    QElapsedTimer clock;
    clock.start();
    w->DSMeasureThickness();
    EXPECT_GE(clock.elapsed(), 140);
    EXPECT_EQ(modXY::iDataLineThickness, 3);

    // Esc while the wait text shows: the data-line message, the crosshair back at the Flat icon.
    modXY::iXPosFlat = 130, modXY::iYPosFlat = 2;
    QTimer::singleShot(80, [] { modGeneral::iKKFlag = 27; });
    script.answer(1, QStringLiteral("Data Line Thickness"));
    w->iLocalExit = 0;
    w->DSMeasureThickness();
    EXPECT_EQ(w->iLocalExit, 2);
    EXPECT_EQ(modGeneral::iKKFlag, 0);
    EXPECT_EQ(modGeneral::imVY, 2);
    EXPECT_EQ(script.pending(), 0);

    // Closing the window: back at the next step without a message.
    const QString label = w->LabelXYMessageMain()->text();
    QPointer<formXY> guard(w);
    QTimer::singleShot(60, [w] { w->iLocalExit = 1; });
    const size_t before = script.messages().size();
    w->DSMeasureThickness();
    ASSERT_TRUE(guard);
    EXPECT_EQ(script.messages().size(), before);
    EXPECT_EQ(w->LabelXYMessageMain()->text(), label);
    EXPECT_LT(modGeneral::imVY, 40);
    w->iLocalExit = 0;
}

TEST_F(XYSetupConfirmWindowTest, BeginAndEndOnAVerticalLineShowTheWarningPage)
{
    formXY* w = openOn(linesImage());
    PaceZero pace;
    validSetup();
    // Just above the 2-row line: each search meets the background at once; no page.
    modXY::iDataLineThickness = 2;
    modXY::iXPosBegin = 10, modXY::iYPosBegin = 59;
    modXY::iXPosEnd = 110, modXY::iYPosEnd = 59;
    modXY::iTXA = 3, modXY::iTYA = -4;
    const size_t opened = script.log().size();
    w->DSCheckBeginEnd();
    EXPECT_EQ(script.log().size(), opened);
    EXPECT_EQ(modXY::iTXA, 3);
    EXPECT_EQ(modXY::iTYA, -4);

    // End on the vertical line at column 170: the page; Return to Setup stops the run.
    modXY::iXPosEnd = 170, modXY::iYPosEnd = 50;
    script.onModal(press("ButtonXYBeginEndReturn"));
    modGeneral::iMessageReturnFlag1 = 0;
    w->DSCheckBeginEnd();
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 2);
    EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYBeginEnd"));
    // Near the edge the search leaves the image first: still the page. (Line to row 115 of 120,
    // a reach of 10: rows 111..119 below row 110 are all line or outside.)
    modXY::iYPosEnd = 110;
    script.onModal(press("ButtonXYBeginEndIgnore"));
    w->DSCheckBeginEnd();
    EXPECT_EQ(modGeneral::iMessageReturnFlag1, 0);

    // Through the confirmation: Return to Setup stops it; Disable Warning lets it go on and
    // skips the test from then on.
    modXY::iXPosFlat = 60, modXY::iYPosFlat = 57;
    modXY::iYPosEnd = 50;
    script.onModal(press("ButtonXYBeginEndReturn"));
    w->iLocalExit = 0;
    w->DSConfirmSetup();
    EXPECT_EQ(w->iLocalExit, 2);
    script.onModal(press("ButtonXYBeginEndDisable"));
    w->iLocalExit = 0;
    w->DSConfirmSetup();
    EXPECT_EQ(w->iLocalExit, 0);
    EXPECT_EQ(modGeneral::iWarningTemp7, 1);
    w->DSConfirmSetup();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.log().size(), opened + 4);
}

TEST_F(XYSetupConfirmWindowTest, TiltPageAnswers)
{
    formXY* w = openOn(linesImage(), 9, 4);
    validSetup();
    modSettingsXY::iXYScanModeValue = 9;
    modSettingsXY::iXYScanModeType = 4;
    struct Case {
        const char* button;
        int exit;
        float degreesAfter;
    };
    const size_t opened = script.log().size();
    const Case cases[] = {{"ButtonXYTiltCorrect", 0, 0.5f}, {"ButtonXYTiltIgnore", 0, 0}, {"ButtonXYTiltReturn", 2, 0.5f}};
    for (const Case& c : cases) {
        modXY::sThetaDegrees = 0.5f;
        modXY::sThetaRadians = 0.5f / 57.2957795f;
        script.onModal(press(c.button));
        w->iLocalExit = 0;
        w->DSConfirmSetup();
        EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYTilt"));
        EXPECT_EQ(w->iLocalExit, c.exit) << c.button;
        EXPECT_EQ(modXY::sThetaDegrees, c.degreesAfter) << c.button;
    }
    modXY::sThetaDegrees = 0;
    w->DSConfirmSetup();
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(script.log().size(), opened + 3);  // no page at a tilt of 0
}

TEST_F(XYSetupConfirmWindowTest, PolarValueEntry)
{
    formXY* w = openOn(graphImage(QStringLiteral("polar.png"), 400, 300), 10, 5);
    modSettingsXY::iXYAngleUnits = 1;
    ListBox* grid = w->GridXYSetup();
    ASSERT_GT(w->iIconRTheta1Row, 0);
    const int row1 = w->iIconRTheta1Row - 1;
    auto drop = [w](Canvas* icon, int& px, int& py, int x, int y) {
        px = x;
        py = y;
        w->pbSender = icon;
        w->DSInputScalePolar();
        w->pbSender = nullptr;
    };
    // Icon 1 on row 0: bad r answers, then bad theta answers (only theta is asked again).
    script.onModal(type(QStringLiteral("abc"), QString()))
        .answer(1, QStringLiteral("Non-Numeric Data"))
        .onModal(type(QStringLiteral("0"), QString()))
        .answer(1, QStringLiteral("r Value"))
        .onModal(type(QStringLiteral("2,5")))
        .answer(1, QStringLiteral("Number Format"))
        .onModal(type(QStringLiteral("2.5")))
        .onModal(type(QStringLiteral("360"), QString()))
        .answer(1, QStringLiteral("Theta Value"))
        .onModal(type(QStringLiteral("-0.5")))
        .answer(1, QStringLiteral("Theta Value"))
        .onModal(type(QStringLiteral("359.99")));
    drop(w->IconRTheta1(), modXY::iXPosRTheta1, modXY::iYPosRTheta1, 100, 0);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(modXY::sXValRTheta1, 2.5f);
    EXPECT_EQ(modXY::sYValRTheta1, 359.99f);
    EXPECT_EQ(grid->cell(row1, 3), QStringLiteral("(2.5, 359.99)"));

    // Row 0 takes part in the conflict tests: icon 2 and the Origin on icon 1's pixel are refused.
    modXY::sXValRTheta2 = 4;
    modXY::sYValRTheta2 = 90;
    script.answer(1, QStringLiteral("Polar Position Conflict"));
    drop(w->IconRTheta2(), modXY::iXPosRTheta2, modXY::iYPosRTheta2, 100, 0);
    EXPECT_EQ(modXY::iXPosRTheta2, 0);
    EXPECT_EQ(modXY::sXValRTheta2, 4.0f);  // its values stay
    script.answer(1, QStringLiteral("Polar Position Conflict"));
    drop(w->IconOrigin(), modXY::iXPosOrigin, modXY::iYPosOrigin, 100, 0);
    EXPECT_EQ(modXY::iXPosOrigin, 0);
    EXPECT_EQ(script.messages()[script.messages().size() - 1].text,
              QStringLiteral("The (r, ") + kTheta + QStringLiteral(") location cannot be the same as the Origin location."));
    EXPECT_EQ(script.messages()[script.messages().size() - 2].text,
              QStringLiteral("This (r, ") + kTheta + QStringLiteral(") location cannot be the same as the other (r, ")
                  + kTheta + QStringLiteral(") location."));
    // One pixel away: no question for the Origin.
    drop(w->IconOrigin(), modXY::iXPosOrigin, modXY::iYPosOrigin, 101, 0);
    EXPECT_EQ(modXY::iXPosOrigin, 101);

    // Icon 1 moved: Cancel at r keeps its values; a new r then Cancel at theta keeps the new r.
    script.onModal(type(QString(), QStringLiteral("2.5")));
    drop(w->IconRTheta1(), modXY::iXPosRTheta1, modXY::iYPosRTheta1, 150, 50);
    EXPECT_EQ(modXY::iXPosRTheta1, 150);
    EXPECT_EQ(modXY::sXValRTheta1, 2.5f);
    script.onModal(type(QStringLiteral("7"), QStringLiteral("2.5"))).onModal(type(QString(), QStringLiteral("359.99")));
    drop(w->IconRTheta1(), modXY::iXPosRTheta1, modXY::iYPosRTheta1, 150, 60);
    EXPECT_EQ(modXY::sXValRTheta1, 7.0f);
    EXPECT_EQ(modXY::sYValRTheta1, 359.99f);

    // A new icon 2 with Cancel at theta is taken off, its r cleared too.
    grid->setCell(w->iIconRTheta2Row - 1, 3, QString());
    script.onModal(type(QStringLiteral("3"))).onModal(type(QStringLiteral("   ")));
    drop(w->IconRTheta2(), modXY::iXPosRTheta2, modXY::iYPosRTheta2, 200, 100);
    EXPECT_EQ(modXY::iXPosRTheta2, 0);
    EXPECT_EQ(modXY::iYPosRTheta2, 0);
    EXPECT_EQ(modXY::sXValRTheta2, 0.0f);
    // Dropped on (0, 0): counts as not placed, no question.
    drop(w->IconRTheta2(), modXY::iXPosRTheta2, modXY::iYPosRTheta2, 0, 0);

    // Radians with decimal commas: the bound is 2 pi; 2.5 is refused, 2,5 taken.
    modSettingsXY::iXYAngleUnits = 2;
    modGeneral::iNumberFormat = 1;
    script.onModal(type(QStringLiteral("2.5")))
        .answer(1, QStringLiteral("Number Format"))
        .onModal(type(QStringLiteral("2,5")))
        .onModal([](QWidget* page) {
            auto* box = qobject_cast<formInputBox*>(page);
            ASSERT_TRUE(box);
            EXPECT_NE(box->findChildren<QLabel*>().size(), 0);
            box->TextBoxInputBox()->setText(QStringLiteral("6,283185"));
            box->ButtonInputBoxOK()->click();
        })
        .answer(1, QStringLiteral("Theta Value"))
        .onModal(type(QStringLiteral("6,283")));
    drop(w->IconRTheta2(), modXY::iXPosRTheta2, modXY::iYPosRTheta2, 200, 100);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(modXY::sXValRTheta2, 2.5f);
    EXPECT_EQ(modXY::sYValRTheta2, 6.283f);
    EXPECT_EQ(grid->cell(w->iIconRTheta2Row - 1, 3), QStringLiteral("(2,5, 6,283)"));
    EXPECT_NE(script.messages().back().text.indexOf(QStringLiteral("2 pi (6.283185)")), -1);
}

TEST_F(XYSetupConfirmWindowTest, PolarConfirmationBuildsTheAxisSetup)
{
    formXY* w = openOn(graphImage(QStringLiteral("polar.png"), 400, 400), 10, 5);
    modSettingsXY::iXYAngleUnits = 1;
    auto setIcons = [](int x1, int y1, float t1, int x2, int y2, float t2) {
        modXY::iXPosOrigin = 100, modXY::iYPosOrigin = 300;
        modXY::iXPosRTheta1 = x1, modXY::iYPosRTheta1 = y1, modXY::sXValRTheta1 = 10, modXY::sYValRTheta1 = t1;
        modXY::iXPosRTheta2 = x2, modXY::iYPosRTheta2 = y2, modXY::sXValRTheta2 = 10, modXY::sYValRTheta2 = t2;
        modXY::sXValXmax = modXY::sYValYmax = -1;
    };
    // Untilted: measured 0, no page; both values 10.
    setIcons(300, 300, 0, 100, 100, 90);
    w->iLocalExit = 0;
    const size_t opened = script.log().size();
    w->DSConfirmSetupPolar();
    EXPECT_EQ(script.log().size(), opened);
    EXPECT_EQ(modXY::sThetaRadians, 0.0f);
    EXPECT_EQ(modXY::iXPosXmax, 300);
    EXPECT_FLOAT_EQ(modXY::sXValXmax, 10);
    EXPECT_EQ(modXY::iYPosYmax, 100);
    EXPECT_FLOAT_EQ(modXY::sYValYmax, 10);
    EXPECT_EQ(modXY::iXPosXmin, 100);
    EXPECT_EQ(modXY::iYPosYmin, 300);

    // Tilted by atan(10 / 199): the page, then both values still 10.
    setIcons(299, 310, 0, 110, 101, 90);
    script.onModal(press("ButtonXYTiltCorrect"));
    w->DSConfirmSetupPolar();
    EXPECT_EQ(modMenuVariables::cMessagePage, QStringLiteral("XYTiltPolar"));
    EXPECT_NEAR(modXY::sThetaDegrees, 2.877, 1e-3);
    EXPECT_NEAR(modXY::sXValXmax, 10, 1e-5);
    EXPECT_NEAR(modXY::sYValYmax, 10, 1e-5);
    EXPECT_EQ(w->iLocalExit, 0);

    // Icons at 45 and 135: no measurement, tilt 0 with the page's explanation; values r cos, r sin.
    setIcons(171, 229, 45, 29, 229, 135);
    script.onModal(press("ButtonXYTiltIgnore"));  // "Zero Tilt": Correct is not offered
    w->DSConfirmSetupPolar();
    EXPECT_EQ(w->iLocalExit, 0);
    EXPECT_EQ(modGeneral::sPolarVar[12], 2.0f);
    EXPECT_EQ(modXY::sThetaRadians, 0.0f);
    EXPECT_NEAR(modXY::sXValXmax, 7.0710678, 1e-5);

    // Two measurements 1.2 degrees apart: the message, then the mean.
    const int dy = static_cast<int>(std::lround(std::tan(1.2 / 57.2957795) * 200));
    setIcons(300, 300 + dy, 0, 100, 100, 90);
    script.answer(1, QStringLiteral("Polar Tilt Correction")).onModal(press("ButtonXYTiltCorrect"));
    w->DSConfirmSetupPolar();
    EXPECT_EQ(script.pending(), 0);
    const QString text = script.messages().back().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Caution! The measured Tilt Angles do not agree."))) << text.toStdString();
    EXPECT_NE(text.indexOf(QStringLiteral("Icon 1 Tilt = -1.15 Degrees")), -1) << text.toStdString();
    EXPECT_NE(text.indexOf(QStringLiteral("Icon 2 Tilt = 0.00 Degrees")), -1) << text.toStdString();

    // Return to Setup: the axis setup is not touched.
    setIcons(299, 310, 0, 110, 101, 90);
    modXY::iXPosXmax = 77;
    script.onModal(press("ButtonXYTiltReturn"));
    w->DSConfirmSetupPolar();
    EXPECT_EQ(w->iLocalExit, 2);
    EXPECT_EQ(modXY::iXPosXmax, 77);

    // Refusals: both level with the Origin; an X point straight above it (no column span; its
    // measured tilt is 0, so no page).
    struct Refusal {
        int x1, y1, x2, y2;
        const char* text;
    };
    const Refusal refusals[] = {{300, 302, 20, 299, "must have a Vertical component"},
                                {100, 297, 100, 200, "do not set the X scale"}};
    for (const Refusal& r : refusals) {
        setIcons(r.x1, r.y1, 90, r.x2, r.y2, 90);
        modXY::iXPosXmax = 77;
        w->iLocalExit = 0;
        script.answer(1, QStringLiteral("Polar Position Conflict"));
        w->DSConfirmSetupPolar();
        EXPECT_EQ(w->iLocalExit, 2) << r.text;
        EXPECT_EQ(modXY::iXPosXmax, 77) << r.text;
        EXPECT_TRUE(std::isfinite(modXY::sXValXmax));
        EXPECT_NE(script.messages().back().text.indexOf(QString::fromLatin1(r.text)), -1)
            << script.messages().back().text.toStdString();
        EXPECT_EQ(script.pending(), 0);
    }
}

TEST_F(XYSetupConfirmWindowTest, ReadyStateNoticeAndPolarWording)
{
    formXY* w = openOn(graphImage(QStringLiteral("wide.png"), 400, 300));
    modSettingsXY::iXYViewType = -1;
    modGeneral::iPanelWidth = 600, modGeneral::iPanelHeight = 400;
    modGeneral::iImageWidth = 1000, modGeneral::iImageHeight = 200;  // ratio 0.3
    modGeneral::cDigMode = QStringLiteral("D");
    script.answer(1, QStringLiteral("Main Image View"));
    w->DSDigSet();
    EXPECT_EQ(modGeneral::iWarningTemp2, 1);
    w->DSDigSet();  // once per run
    modGeneral::iWarningTemp2 = 0;
    modGeneral::iImageWidth = 600, modGeneral::iImageHeight = 200;  // ratio exactly 0.5
    w->DSDigSet();
    modGeneral::cDigMode = QStringLiteral("R");
    modGeneral::iImageWidth = 1000;
    w->DSDigSet();
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(w->ButtonXYDigitize()->text(), QStringLiteral("Digitize"));
    EXPECT_TRUE(w->ButtonXYDigitize()->isEnabled());
    EXPECT_TRUE(w->ButtonXYErase()->isHidden());
    EXPECT_FALSE(w->ToolItem(4)->isEnabled());
    EXPECT_EQ(modGeneral::iAxisSetupCount, 0);

    // Stored points: Erase shown, Shift enabled (not in the polar tablet mode, which gets its wording).
    modXY::iXYNum = 3;
    w->DSDigSet();
    EXPECT_FALSE(w->ButtonXYErase()->isHidden());
    EXPECT_TRUE(w->ToolItem(4)->isEnabled());
    w->ToolItem(4)->setEnabled(false);
    modSettingsXY::iXYScanModeType = 5;
    w->DSDigSet();
    EXPECT_FALSE(w->ToolItem(4)->isEnabled());
    EXPECT_EQ(modGeneral::sPolarVar[7], 1.0f);
    EXPECT_EQ(w->mnuXYClearCurrentxyData()->text(), QStringLiteral("&Clear Current (r, ") + kTheta + QStringLiteral(") Data"));
    EXPECT_EQ(w->ToolItem(1)->toolTip(), QStringLiteral("Save (r, ") + kTheta + QStringLiteral(") Data"));
}

// Each sample image opened as the tutorial opens it: Show Me All, then every icon is placed and
// the confirmation a Digitize press starts passes (thickness measured, Begin/End clear).
TEST_F(XYSetupConfirmWindowTest, ShowMeOnEverySampleThenTheRunMayStart)
{
    const struct {
        int mode, type, thickness;
    } modes[5] = {{1, 1, 3}, {1, 1, 3}, {1, 1, 3}, {2, 1, 3}, {9, 4, 0}};
    PaceZero pace;
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(xysamples::kFileNames[i]);
        const QString path = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Sample Images/")
                             + QString::fromLatin1(xysamples::kFileNames[i]);
        formXY* w = openOn(path, modes[i].mode, modes[i].type);
        ASSERT_EQ(modOther::iXYDemoImage, i + 1);
        script.onModal(press("ButtonXYShowMeOK"));
        w->DSShowMeAll();
        EXPECT_TRUE(w->PBTestIconsReady());
        EXPECT_EQ(modXY::sXValXmaxTemp, xysamples::kShowMe[i].xValXmax);
        if (i == 0)
            script.onModal(press("ButtonXYTiltCorrect"));
        const size_t messages = script.messages().size();
        w->iLocalExit = 0;
        w->DSConfirmSetup();
        EXPECT_EQ(w->iLocalExit, 0);
        EXPECT_EQ(script.messages().size(), messages) << script.messages().back().title.toStdString();
        EXPECT_EQ(script.pending(), 0);
        if (modes[i].thickness > 0) {
            EXPECT_GE(modXY::iDataLineThickness, 2);
            EXPECT_LE(modXY::iDataLineThickness, 4);
        }
        // The prepared Color and limit icons pass the drop check.
        for (Canvas* icon : {w->IconColor(), w->IconULim(), w->IconLLim(), w->IconBegin(), w->IconEnd()}) {
            w->pbSender = icon;
            w->DSDemoCheck3();
        }
        w->pbSender = nullptr;
        EXPECT_EQ(script.messages().size(), messages);
        w->iLocalExit = 1;
        w->close();
        ASSERT_TRUE(waitGone());
    }
}

TEST_F(XYSetupConfirmWindowTest, ShowMeMessagesAndCancel)
{
    formXY* w = openOn(graphImage(QStringLiteral("other.png"), 1800, 1400));
    script.answer(1, QStringLiteral("Show Me"));
    w->DSShowMeAll();
    EXPECT_EQ(modXY::iXPosXmin, 0);

    modOther::iXYDemoImage = 1;
    modSettingsXY::iXYScaleType = 4;
    modSettingsXY::iXYLineDirection = 2;
    script.onModal(press("ButtonXYShowMeCancel"));
    w->DSShowMeAll();
    EXPECT_EQ(modSettingsXY::iXYScaleType, 4);
    EXPECT_EQ(modXY::iXPosXmin, 0);

    modXY::iXYNum = 5;
    script.onModal(press("ButtonXYShowMeOK"))
        .answer(1, QStringLiteral("Required Show Me Values"))
        .answer(1, QStringLiteral("Optional Show Me Values"));
    w->DSShowMeAll();
    EXPECT_EQ(modSettingsXY::iXYScaleType, 1);
    EXPECT_EQ(modSettingsXY::iXYLineDirection, 2);
    EXPECT_EQ(modXY::iXPosBegin, 250);
    EXPECT_EQ(modXY::sThetaRadians, -0.001415427f);
    EXPECT_EQ(modXY::iXYNum, 0);
    EXPECT_EQ(w->iDemoYmaxFlag, 1);
    // Twice: only the optional message again.
    script.onModal(press("ButtonXYShowMeOK")).answer(1, QStringLiteral("Optional Show Me Values"));
    w->DSShowMeAll();
    EXPECT_EQ(script.pending(), 0);

    // The options check on readying a new sample image: the warnings in table order.
    modSettingsXY::iXYGridFilter = 3;
    modSettingsXY::iXYScaleType = 2;
    script.answer(1, QStringLiteral("Scale Warning"))
        .answer(1, QStringLiteral("Line Follow Direction"))
        .answer(1, QStringLiteral("Grid Line Filter"));
    w->DSDemoCheck2();
    EXPECT_EQ(script.pending(), 0);
    const QString text = script.messages().back().text;
    EXPECT_TRUE(text.endsWith(QStringLiteral("If setup difficulties occur, you may want to exit and re-start the "
                                             "digitizing process for this image.")));
    EXPECT_EQ(script.messages().back().code, 48);
}
