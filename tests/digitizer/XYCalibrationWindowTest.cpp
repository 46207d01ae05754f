// The calibration in the opened digitizing window: typed axis values through the
// prompt, the setup grid's cells and patches, the reference colour and the window's
// conversions over generated charts.
#include <QMouseEvent>

#include <QLineEdit>
#include <cmath>
#include <vector>

#include "app/formInputBox.h"
#include "common/ColorHSB.h"
#include "common/modOther.h"
#include "digitizer/XYCalibration.h"
#include "formXYTestSupport.h"

namespace {

// The next prompt is answered with text (empty: Cancel); its default text is checked when given.
std::function<void(QWidget*)> type(const QString& text, const QString& expectDefault = QStringLiteral("\x01"))
{
    return [text, expectDefault](QWidget* page) {
        auto* box = qobject_cast<formInputBox*>(page);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Enter/Edit Axis Values"));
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

} // namespace

class XYCalibrationWindowTest : public FormXYTest {
protected:
    // The window opened in mode 1 on a generated chart, with icons placed directly.
    formXY* open()
    {
        formXY* w = openOn(graphImage(QStringLiteral("graph.png"), 400, 300));
        EXPECT_EQ(w->iIconTotalRows, 11);
        return w;
    }
    // Places an axis icon at (x, y) and runs the value prompt as its drop does.
    void dropAxis(formXY* w, Canvas* icon, int& px, int& py, int x, int y)
    {
        px = x;
        py = y;
        w->pbSender = icon;
        w->DSInputScale();
        w->pbSender = nullptr;
    }
    // The four axis icons at the given pixels, linear axes x 0 to 10 and y 0 to 100.
    static void linearAxes(QPoint xMin, QPoint xMax, QPoint yMin, QPoint yMax)
    {
        modXY::iXPosXmin = xMin.x(), modXY::iYPosXmin = xMin.y();
        modXY::iXPosXmax = xMax.x(), modXY::iYPosXmax = xMax.y();
        modXY::iXPosYmin = yMin.x(), modXY::iYPosYmin = yMin.y();
        modXY::iXPosYmax = yMax.x(), modXY::iYPosYmax = yMax.y();
        modXY::sXValXmin = modXY::sXValXminTemp = 0;
        modXY::sXValXmax = modXY::sXValXmaxTemp = 10;
        modXY::sYValYmin = modXY::sYValYminTemp = 0;
        modXY::sYValYmax = modXY::sYValYmaxTemp = 100;
        modSettingsXY::iXYScaleType = 1;
    }
};

TEST_F(XYCalibrationWindowTest, TypedValuesAreCheckedStoredAndShown)
{
    formXY* w = open();
    ListBox* grid = w->GridXYSetup();
    const int xminRow = w->iIconXminRow - 1;

    // "abc", an exponent without digits, beyond single range, "nan", a comma: refused; the prompt keeps its default.
    script.onModal(type(QStringLiteral("abc"), QString()))
        .answer(1, QStringLiteral("Non-Numeric Data"))
        .onModal(type(QStringLiteral("1e"), QString()))
        .answer(1, QStringLiteral("Non-Numeric Data"))
        .onModal(type(QStringLiteral("1e40"), QString()))
        .answer(1, QStringLiteral("Non-Numeric Data"))
        .onModal(type(QStringLiteral("400000000000000000000000000000000000000000")))
        .answer(1, QStringLiteral("Non-Numeric Data"))
        .onModal(type(QStringLiteral("nan")))
        .answer(1, QStringLiteral("Non-Numeric Data"))
        .onModal(type(QStringLiteral("1,5")))
        .answer(1, QStringLiteral("Number Format"))
        .onModal(type(QStringLiteral(" 0.5 "), QString()));
    dropAxis(w, w->IconXmin(), modXY::iXPosXmin, modXY::iYPosXmin, 50, 250);
    EXPECT_EQ(script.pending(), 0);
    EXPECT_EQ(modXY::sXValXmin, 0.5f);
    EXPECT_EQ(modXY::sXValXminTemp, 0.5f);
    EXPECT_EQ(grid->cell(xminRow, 3), QStringLiteral("0.5"));
    EXPECT_EQ(w->iDemoXminFlag, 1);
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 6u);
    EXPECT_EQ(msgs[5].text, QStringLiteral("The operating system is currently in standard number format | decimal "
                                           "points = period (.).")
                                + QChar(13) + QChar(13) + QStringLiteral("Values entered should not contain commas (,)."));
    EXPECT_EQ(msgs[5].code, 64);
    EXPECT_EQ(msgs[0].code, 48);

    // Moved later and cancelled: the icon keeps its new place and its value.
    script.onModal(type(QString(), QStringLiteral("0.5")));
    dropAxis(w, w->IconXmin(), modXY::iXPosXmin, modXY::iYPosXmin, 60, 250);
    EXPECT_EQ(modXY::iXPosXmin, 60);
    EXPECT_EQ(modXY::sXValXmin, 0.5f);

    // A first placement cancelled (blanks only) is taken off.
    script.onModal(type(QStringLiteral("   ")));
    dropAxis(w, w->IconYmin(), modXY::iXPosYmin, modXY::iYPosYmin, 30, 250);
    EXPECT_EQ(modXY::iXPosYmin, 0);
    EXPECT_EQ(modXY::iYPosYmin, 0);
    EXPECT_TRUE(script.pending() == 0);
}

TEST_F(XYCalibrationWindowTest, ExponentsAreTakenOnALogAxisInBothFormats)
{
    formXY* w = open();
    modSettingsXY::iXYScaleType = 3;  // log x
    script.onModal(type(QStringLiteral("1e-3"))).onModal(type(QStringLiteral(" 4e1 ")));
    dropAxis(w, w->IconXmin(), modXY::iXPosXmin, modXY::iYPosXmin, 50, 250);
    dropAxis(w, w->IconXmax(), modXY::iXPosXmax, modXY::iYPosXmax, 350, 250);
    EXPECT_EQ(modXY::sXValXmin, 1e-3f);
    EXPECT_EQ(modXY::sXValXmax, 40.0f);
    EXPECT_EQ(w->GridXYSetup()->cell(w->iIconXminRow - 1, 3), QStringLiteral("0.001"));
    EXPECT_EQ(w->GridXYSetup()->cell(w->iIconXmaxRow - 1, 3), QStringLiteral("40"));

    // Comma system: the exponent with a decimal comma; the same with a point is a number-format refusal.
    modGeneral::iNumberFormat = 1;
    script.onModal(type(QStringLiteral("-1.5E-3")))
        .answer(1, QStringLiteral("Number Format"))
        .onModal(type(QStringLiteral("-1,5E-3")));
    dropAxis(w, w->IconYmin(), modXY::iXPosYmin, modXY::iYPosYmin, 30, 250);
    EXPECT_EQ(modXY::sYValYmin, -1.5e-3f);
    EXPECT_EQ(w->GridXYSetup()->cell(w->iIconYminRow - 1, 3), QStringLiteral("-0,0015"));
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYCalibrationWindowTest, CommaFormatLogAxesAndConflicts)
{
    formXY* w = open();
    modGeneral::iNumberFormat = 1;
    modSettingsXY::iXYScaleType = 3;  // log x
    // Comma system: a point is refused; zero on the log axis is refused; 2,5 is stored and shown with a comma.
    script.onModal(type(QStringLiteral("2.5")))
        .answer(1, QStringLiteral("Number Format"))
        .onModal(type(QStringLiteral("0")))
        .answer(1, QStringLiteral("Log Scale"))
        .onModal(type(QStringLiteral("2,5")));
    dropAxis(w, w->IconXmin(), modXY::iXPosXmin, modXY::iYPosXmin, 50, 250);
    EXPECT_EQ(modXY::sXValXmin, 2.5f);
    EXPECT_EQ(w->GridXYSetup()->cell(w->iIconXminRow - 1, 3), QStringLiteral("2,5"));
    EXPECT_NE(script.messages()[0].text.indexOf(QStringLiteral("periods (.)")), -1);
    // The y axis is linear here: 0 and -2 are taken.
    script.onModal(type(QStringLiteral("-2")));
    dropAxis(w, w->IconYmin(), modXY::iXPosYmin, modXY::iYPosYmin, 30, 250);
    EXPECT_EQ(modXY::sYValYmin, -2.0f);

    // The same value for X max is refused; then a same-column X max is taken off with the tilt.
    modXY::sThetaRadians = 0.1f;
    modXY::sThetaDegrees = 5.7f;
    script.onModal(type(QStringLiteral("2,5")))
        .answer(1, QStringLiteral("X Value Conflict"))
        .onModal(type(QStringLiteral("10")))
        .answer(1, QStringLiteral("X Position Conflict"));
    dropAxis(w, w->IconXmax(), modXY::iXPosXmax, modXY::iYPosXmax, 50, 100);
    EXPECT_EQ(modXY::iXPosXmax, 0);
    EXPECT_EQ(modXY::iYPosXmax, 0);
    EXPECT_EQ(modXY::sXValXmax, 0.0f);
    EXPECT_EQ(modXY::sThetaRadians, 0.0f);
    EXPECT_EQ(modXY::sThetaDegrees, 0.0f);
    EXPECT_EQ(script.pending(), 0);

    // Two Y icons on row 0 are both placed: their rows conflict, the tilt stays.
    modXY::sThetaRadians = 0.1f;
    script.onModal(type(QStringLiteral("7")));
    dropAxis(w, w->IconYmax(), modXY::iXPosYmax, modXY::iYPosYmax, 40, 0);
    modXY::iYPosYmin = 0;
    script.onModal(type(QStringLiteral("1")))
        .answer(1, QStringLiteral("Y Position Conflict"));
    dropAxis(w, w->IconYmin(), modXY::iXPosYmin, modXY::iYPosYmin, 30, 0);
    EXPECT_EQ(modXY::iXPosYmin, 0);
    EXPECT_EQ(modXY::sThetaRadians, 0.1f);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYCalibrationWindowTest, SampleImagesOfferTheirValuesUntilOneIsConfirmed)
{
    formXY* w = open();
    modOther::iXYDemoImage = 1;
    // Offered "40"; Cancel on a sample image takes the icon off although the cell shows the offer.
    script.onModal(type(QString(), QStringLiteral("40")));
    dropAxis(w, w->IconXmax(), modXY::iXPosXmax, modXY::iYPosXmax, 300, 250);
    EXPECT_EQ(modXY::iXPosXmax, 0);
    script.onModal(type(QStringLiteral("40"), QStringLiteral("40")));
    dropAxis(w, w->IconXmax(), modXY::iXPosXmax, modXY::iYPosXmax, 300, 250);
    EXPECT_EQ(modXY::sXValXmax, 40.0f);
    // Stored once, a later Cancel keeps it; the default is the stored value.
    w->GridXYSetup()->setCell(w->iIconXmaxRow - 1, 3, QStringLiteral("38"));
    modXY::sXValXmaxTemp = 38;
    w->DrawSetupGrid();
    script.onModal(type(QString(), QStringLiteral("38")));
    dropAxis(w, w->IconXmax(), modXY::iXPosXmax, modXY::iYPosXmax, 310, 250);
    EXPECT_EQ(modXY::iXPosXmax, 310);
    EXPECT_EQ(modXY::sXValXmax, 40.0f);
    // Sample 3 offers its own X min.
    modOther::iXYDemoImage = 3;
    script.onModal(type(QStringLiteral("-50"), QStringLiteral("-50")));
    dropAxis(w, w->IconXmin(), modXY::iXPosXmin, modXY::iYPosXmin, 40, 250);
    EXPECT_EQ(modXY::sXValXmin, -50.0f);
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYCalibrationWindowTest, SetupGridShowsPositionsValuesTiltAndThicknesses)
{
    formXY* w = open();
    ListBox* g = w->GridXYSetup();
    auto row = [&](int r) {
        return QStringList{g->cell(r - 1, 1), g->cell(r - 1, 2), g->cell(r - 1, 3)};
    };
    modGeneral::iImageHeight = 300;
    modXY::iXPosXmin = 0;
    modXY::iYPosXmin = 120;  // column 0 counts for an axis icon
    modXY::sXValXminTemp = 0.5f;
    modXY::sXValXmin = std::log(0.5f);  // live logarithm: the grid shows the typed value
    modXY::iXPosXmax = 35;
    modXY::iYPosXmax = 299;
    modXY::sXValXmaxTemp = 10;
    modXY::sThetaDegrees = -1.5f;
    modXY::iXPosULim = 0;
    modXY::iYPosULim = 120;  // x 0: not placed for a limit
    modXY::iXPosFlat = 20;
    modXY::iYPosFlat = 0;
    modXY::iLineThickness = 3;
    w->DrawSetupGrid();
    EXPECT_EQ(row(w->iIconXminRow), (QStringList{"0", "179", "0.5"}));
    EXPECT_EQ(row(w->iIconXmaxRow), (QStringList{"35", "0", "10"}));
    EXPECT_EQ(row(w->iIconTiltRow), (QStringList{"n/a", "n/a", "1.50"}));
    EXPECT_EQ(row(w->iIconULimRow), (QStringList{"", "", ""}));
    EXPECT_EQ(row(w->iIconFlatRow), (QStringList{"20", "299", "3"}));
    EXPECT_EQ(row(w->iIconYminRow), (QStringList{"", "", ""}));

    modGeneral::iNumberFormat = 1;
    modXY::sThetaDegrees = 3;
    w->DrawSetupGrid();
    EXPECT_EQ(row(w->iIconTiltRow)[2], QStringLiteral("-3,00"));
    EXPECT_EQ(row(w->iIconXminRow)[2], QStringLiteral("0,5"));
    modXY::sThetaDegrees = 0.001f;  // rounds to zero: no minus sign
    w->DrawSetupGrid();
    EXPECT_EQ(row(w->iIconTiltRow)[2], QStringLiteral("0,00"));
    EXPECT_EQ(g->cell(w->iIconColorRow - 1, 0), QStringLiteral("Color"));
}

TEST_F(XYCalibrationWindowTest, SetupGridPolarAndThicknessRowsFollowTheLayout)
{
    formXY* w = open();
    modSettingsXY::iXYGridFilter = 3;
    w->PBSetIconLayout();
    ASSERT_GT(w->iIconFlatGridRow, 0);
    EXPECT_EQ(w->iIconFlatRow, 0);
    modXY::iXPosFlatGrid = 10;
    modXY::iYPosFlatGrid = 10;
    modXY::iDataLineThickness = 5;
    modXY::iGridLineThickness = 1;
    w->DrawSetupGrid();
    EXPECT_EQ(w->GridXYSetup()->cell(w->iIconFlatGridRow - 1, 3), QStringLiteral("5 : 1"));

    modSettingsXY::iXYScanModeValue = 10;
    modSettingsXY::iXYManualMethod = 1;
    w->PBSetIconLayout();
    ASSERT_EQ(w->iIconTotalRows, 3);
    modXY::iXPosOrigin = 100;
    modXY::iYPosOrigin = 100;
    modXY::iXPosRTheta1 = 150;
    modXY::iYPosRTheta1 = 50;
    modXY::sXValRTheta1 = 2.5f;
    modXY::sYValRTheta1 = 45;
    // A colour point kept from the Cartesian layout shows no patch here.
    modXY::iXPosColor = 60;
    modXY::iYPosColor = 60;
    modXY::iRGB4A = 200;
    w->DrawSetupGrid();
    ListBox* g = w->GridXYSetup();
    EXPECT_EQ(g->cell(0, 0), QStringLiteral("Origin"));
    EXPECT_EQ(g->cell(1, 0), QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")"));
    EXPECT_EQ(g->cell(0, 3), QStringLiteral("(0, 0)"));
    EXPECT_EQ(g->cell(1, 3), QStringLiteral("(2.5, 45)"));
    EXPECT_EQ(g->cell(1, 2), QStringLiteral("249"));
    EXPECT_TRUE(g->cell(2, 3).isEmpty());
    EXPECT_TRUE(w->RectangleCell0()->isHidden());
    EXPECT_TRUE(w->RectangleCell1()->isHidden());
    modGeneral::iNumberFormat = 1;
    w->DrawSetupGrid();
    EXPECT_EQ(g->cell(1, 3), QStringLiteral("(2,5, 45)"));
}

TEST_F(XYCalibrationWindowTest, ColourPatchesByColourType)
{
    formXY* w = open();
    modXY::iXPosColor = 60;
    modXY::iYPosColor = 60;
    modXY::iRGB4A = 200;
    modXY::iRGB5A = 200;
    modXY::iRGB6A = 200;
    struct Case { int colorType, imageType; QColor patch; QString name; };
    const Case cases[] = {
        {1, 0, QColor(200, 200, 200), "Color"},
        {3, 0, QColor(200, 200, 200), "Color"},
        {2, 0, QColor(55, 55, 55), "Color"},   // stored inverted, shown as seen
        {4, 2, QColor(55, 55, 55), "Bk Color"},
        {4, 1, QColor(200, 200, 200), "Bk Color"},
    };
    for (const Case& c : cases) {
        modSettingsXY::iXYColorType = c.colorType;
        modGeneral::iXYImageColorType = c.imageType;
        w->ShowGridRowNames();
        w->DrawSetupGrid();
        EXPECT_FALSE(w->RectangleCell0()->isHidden()) << c.colorType;
        EXPECT_EQ(w->RectangleCell0()->fill(), c.patch) << c.colorType << "/" << c.imageType;
        EXPECT_EQ(w->GridXYSetup()->cell(0, 0), c.name);
        EXPECT_EQ(w->GridXYSetup()->cell(0, 1), QStringLiteral("60"));
    }
    // Type 4 on an image of unknown type shows nothing.
    modGeneral::iXYImageColorType = 0;
    w->DrawSetupGrid();
    EXPECT_TRUE(w->RectangleCell0()->isHidden());

    // Line Intensity filter with grayscale: only the Grid icon placed gives the grid row's gray patch.
    modSettingsXY::iXYColorType = 2;
    modSettingsXY::iXYGridFilter = 2;
    w->PBSetIconLayout();
    ASSERT_EQ(w->iIconDataRow, 1);
    ASSERT_EQ(w->iIconGridRow, 2);
    modXY::iXPosColor = 0;
    modXY::iYPosColor = 0;
    modXY::iXPosColorGrid = 70;
    modXY::iYPosColorGrid = 80;
    modXY::iFilterGridColor = 100;
    w->DrawSetupGrid();
    EXPECT_TRUE(w->RectangleCell0()->isHidden());
    EXPECT_FALSE(w->RectangleCell1()->isHidden());
    EXPECT_EQ(w->RectangleCell1()->fill(), QColor(155, 155, 155));
    EXPECT_TRUE(w->GridXYSetup()->cell(0, 1).isEmpty());
    EXPECT_EQ(w->GridXYSetup()->cell(1, 1), QStringLiteral("70"));
}

TEST_F(XYCalibrationWindowTest, ReferenceColourByTypeWithItsNotices)
{
    formXY* w = open();
    QImage img(4, 1, QImage::Format_RGB32);
    img.setPixel(0, 0, qRgb(255, 255, 255));
    img.setPixel(1, 0, qRgb(255, 0, 0));
    img.setPixel(2, 0, qRgb(100, 110, 100));
    img.setPixel(3, 0, qRgb(100, 111, 100));
    w->bmpGetPixel = img;
    modGeneral::iIMWidthHalf = 0;
    modGeneral::iIMHeightHalf = 0;
    modGeneral::imScaleTop = 0;
    auto pick = [&](int x, Canvas* icon) {
        modGeneral::imScaleLeft = x;
        w->pbSender = icon;
        w->IMGetPixelReference();
        w->pbSender = nullptr;
    };
    // Type 1: white under Color warns once; under Grid never.
    modSettingsXY::iXYColorType = 1;
    modGeneral::iWarningTemp3 = 0;
    pick(0, w->IconGrid());
    EXPECT_TRUE(script.messages().empty());
    script.answer(1, QStringLiteral("Data Color"));
    pick(0, w->IconColor());
    pick(0, w->IconColor());
    EXPECT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(modXY::cForeColor, QColor(255, 255, 255));

    // Type 2: red warns grayscale then white; the 10 difference passes, 11 warns every time.
    modSettingsXY::iXYColorType = 2;
    modGeneral::iWarningTemp3 = 0;
    script.answer(1, QStringLiteral("Grayscale Warning")).answer(1, QStringLiteral("Data Color"));
    pick(1, w->IconColor());
    EXPECT_EQ(modXY::iRGB4A, 0);
    EXPECT_EQ(modXY::iRGB5A, 255);
    EXPECT_EQ(modXY::sGPA, 0.0f);
    pick(2, w->IconColor());
    EXPECT_EQ(modXY::sGPA, 155.0f);
    script.answer(1, QStringLiteral("Grayscale Warning")).answer(1, QStringLiteral("Grayscale Warning"));
    pick(3, w->IconColor());
    pick(3, w->IconColor());
    EXPECT_EQ(script.pending(), 0);

    // Type 3 stores the HSB reference; type 4 on a black-and-white image the background only.
    modSettingsXY::iXYColorType = 3;
    pick(1, w->IconColor());
    EXPECT_EQ(modXY::iHSB4A, 0);
    EXPECT_EQ(modXY::iHSB5A, 100);
    EXPECT_EQ(modXY::iHSB6A, 100);
    modSettingsXY::iXYColorType = 4;
    modGeneral::iXYImageColorType = 1;
    modXY::cForeColor = Qt::black;
    pick(1, w->IconColor());
    EXPECT_EQ(modXY::cBackColor, QColor(255, 0, 0));
    EXPECT_EQ(modXY::cForeColor, QColor(Qt::black));

    // Off the image: the pixel values and gray level are zeroed, the reference kept.
    modXY::iRGB4 = modXY::iRGB5 = modXY::iRGB6 = 9;
    modXY::sGPA = 9;
    pick(4, w->IconColor());
    EXPECT_EQ(modXY::iRGB4, 0);
    EXPECT_EQ(modXY::sGPA, 0.0f);
    EXPECT_EQ(modXY::cBackColor, QColor(255, 0, 0));
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYCalibrationWindowTest, HSBTableAndTargets)
{
    formXY* w = open();
    struct Case { int r, g, b, h, s, v; };
    const Case cases[] = {
        {255, 0, 0, 0, 100, 100},    {0, 255, 0, 120, 100, 100}, {0, 0, 255, 240, 100, 100},
        {255, 255, 255, 300, 0, 100}, {0, 0, 0, 300, 0, 0},      {128, 128, 128, 300, 0, 50},
        {255, 0, 255, 300, 100, 100}, {255, 254, 255, 300, 0, 100}, {255, 0, 1, 360, 100, 100},
    };
    for (const Case& c : cases) {
        w->IMRGBtoHSB(c.r, c.g, c.b, 1);
        EXPECT_EQ((std::array{modXY::iHSB4A, modXY::iHSB5A, modXY::iHSB6A}), (std::array{c.h, c.s, c.v}))
            << c.r << "," << c.g << "," << c.b;
    }
    w->IMRGBtoHSB(0, 255, 0, 0);
    EXPECT_EQ(modXY::iHSB4, 120);
    EXPECT_EQ(modXY::iHSB4A, 360);
    modXY::iHSB4 = 7;
    w->IMRGBtoHSB(255, 0, 0, 2);
    EXPECT_EQ(modXY::iHSB4, 7);
    EXPECT_EQ(modXY::iHSB4A, 360);
}

TEST_F(XYCalibrationWindowTest, WindowConversionsRoundTripThroughTheFields)
{
    formXY* w = open();
    linearAxes({100, 400}, {500, 400}, {100, 400}, {100, 100});
    modXY::sThetaRadians = 0;
    w->DSSetDrawVariables();
    EXPECT_EQ(w->sFactorX, 0.025f);
    EXPECT_EQ(w->sFactorY, -1.0f / 3.0f);
    w->DSPixelToValue(300, 250);
    EXPECT_FLOAT_EQ(w->sXTTTemp, 5);
    EXPECT_FLOAT_EQ(w->sYTTTemp, 50);
    modGeneral::iImageWidth = 800;
    modGeneral::iImageHeight = 600;
    modGeneral::iPanelWidth = 400;
    modGeneral::iPanelHeight = 300;
    w->iShiftPixelX = 3;
    w->iShiftPixelY = 4;
    w->DSValueToPixel(5, 50);
    EXPECT_NEAR(w->sValueToPixelX, 300, 1e-3);
    EXPECT_NEAR(w->sValueToPixelY, 250, 1e-3);
    EXPECT_EQ(w->iDrawPointX1, 153);
    EXPECT_EQ(w->iDrawPointY1, 129);  // 125 rounded + 4

    // Many points at once: exactly the single-point fields, halves of the view included.
    modXY::sThetaRadians = 0.01f;
    w->DSSetDrawVariables();
    std::vector<int> px, py;
    for (int i = 0; i < 37; ++i)
        px.push_back(-20 + 23 * i), py.push_back(610 - 17 * i);
    std::vector<float> vx(px.size()), vy(px.size()), ix(px.size()), iy(px.size());
    std::vector<int> cx(px.size()), cy(px.size());
    w->DSPixelsToValues(px, py, vx, vy);
    vx[3] = 5.0f, vy[3] = 50.0f;
    w->DSValuesToPixels(vx, vy, ix, iy, cx, cy);
    for (size_t i = 0; i < px.size(); ++i) {
        w->DSPixelToValue(px[i], py[i]);
        if (i != 3) {
            EXPECT_EQ(vx[i], w->sXTTTemp) << i;
            EXPECT_EQ(vy[i], w->sYTTTemp) << i;
        }
        w->DSValueToPixel(vx[i], vy[i]);
        EXPECT_EQ(ix[i], w->sValueToPixelX) << i;
        EXPECT_EQ(iy[i], w->sValueToPixelY) << i;
        EXPECT_EQ(cx[i], w->iDrawPointX1) << i;
        EXPECT_EQ(cy[i], w->iDrawPointY1) << i;
    }
    modXY::sThetaRadians = 0;

    // Log-log with the logarithms live: the forward conversion gives the typed values back.
    modSettingsXY::iXYScaleType = 4;
    modXY::sXValXmin = modXY::sXValXminTemp = 1;
    modXY::sXValXmax = modXY::sXValXmaxTemp = 1000;
    modXY::sYValYmin = modXY::sYValYminTemp = 1;
    modXY::sYValYmax = modXY::sYValYmaxTemp = 100;
    xycal::MakeLogarithmsLive(4, modXY::sXValXmin, modXY::sXValXmax, modXY::sYValYmin, modXY::sYValYmax);
    w->bLogFlag = true;
    w->DSSetDrawVariables();
    w->DSPixelToValue(500, 100);
    EXPECT_NEAR(w->sXTTTemp, 1000, 1e-2);
    EXPECT_NEAR(w->sYTTTemp, 100, 1e-3);
    w->DSValueToPixel(w->sXTTTemp, w->sYTTTemp);
    EXPECT_NEAR(w->sValueToPixelX, 500, 1e-2);
    EXPECT_NEAR(w->sValueToPixelY, 100, 1e-2);
}

TEST_F(XYCalibrationWindowTest, YMinIconOffTheXAxisLineReachesTheWindowsConversions)
{
    formXY* w = open();
    // X axis falling to the right; Y min 30 rows above it and 10 columns left of X min.
    linearAxes({100, 400}, {500, 420}, {90, 370}, {60, 70});
    const double theta = std::atan(20.0 / 400.0);
    modXY::sThetaRadians = static_cast<float>(theta);
    w->bLogFlag = true;
    w->DSSetDrawVariables();
    // Rows from the X axis line (at column 90: row 399.5) down to the Y min icon.
    EXPECT_NEAR(w->sQCal, -29.5, 1e-4);
    // Expected from the geometry: along the X axis from X min, across it from Y min's parallel.
    const double c = std::cos(theta), s = std::sin(theta);
    const double px = 300, py = 250;
    const double x = 10 * ((px - 100) * c + (py - 400) * s) / (400 / c);
    const double y = 100 * ((py - 370) * c - (px - 90) * s) / ((70 - 370) / c);
    w->DSPixelToValue(300, 250);
    EXPECT_NEAR(w->sXTTTemp, x, 1e-4);
    EXPECT_NEAR(w->sYTTTemp, y, 1e-3);
    w->DSValueToPixel(static_cast<float>(x), static_cast<float>(y));
    EXPECT_NEAR(w->sValueToPixelX, 300, 0.01);
    EXPECT_NEAR(w->sValueToPixelY, 250, 0.01);
    w->bLogFlag = false;
}
