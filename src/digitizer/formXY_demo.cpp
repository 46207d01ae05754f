// The sample images: the option check when digitizing is readied, the drop check and Show Me All.
#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/XYSamples.h"
#include "digitizer/XYSetupChecks.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/formXYMessages.h"

namespace {

// Character 13 is the carriage return. Two of them in a row, as in kPar, leave an empty line
// between the paragraphs of a message.
const QChar kCR(13);
const QString kPar = QString(kCR) + kCR;

// Shows one box and leaves the pressed button in the shared modGeneral::iMessageButton. A second
// box overwrites the answer to the first, so a caller that needs an answer must read it before
// calling again; the callers here only inform and don't read it.
void say(const QString& text, int code, const QString& title)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, title);
}

} // namespace

// Takes a snapshot of the six options, lets xysetup::DemoOptionWarnings compare it with the
// current sample, and shows one box per returned number, in the order returned. The options
// themselves are not changed here, and an empty result shows nothing.
void formXY::DSDemoCheck2()
{
    // The snapshot is filled by position, so this order has to match the members of
    // xysetup::Options. Two swapped values of the same type would still compile and would simply
    // be compared with the wrong option.
    const xysetup::Options o{modSettingsXY::iXYScaleType,  modSettingsXY::iXYLineDirection,
                             modSettingsXY::iXYColorType,  modSettingsXY::iXYGridFilter,
                             modSettingsXY::iXYMultiLine,  modSettingsXY::iXYManualMethod};
    const QString restart =
        QStringLiteral("If setup difficulties occur, you may want to exit and re-start the digitizing process for this image.");
    const QString gridFirst = QStringLiteral("The default Grid Line Filter for this sample image was changed.");
    // Starts with a space because cases 4 and 5 append it directly to a finished sentence.
    const QString gridAfter = QStringLiteral(" The pre-defined Grid Icon setup locations may not directly apply to this "
                                             "image due to these changes, and should be altered by the user during the "
                                             "setup process.");
    for (int w : xysetup::DemoOptionWarnings(modOther::iXYDemoImage, o)) {
        QString title, first, second;
        switch (w) {
        case 1:
            say(QStringLiteral("This sample image is on a linear scale. Using a logarithmic scale for this demo graph "
                               "will give inaccurate digitizing results."),
                48, QStringLiteral("Scale Warning"));
            // The scale text is complete in itself, so this case skips the shared three-paragraph
            // box after the switch, including its advice to restart.
            continue;
        case 2:
            title = QStringLiteral("Line Follow Direction");
            first = QStringLiteral("The default Line Follow Direction for this sample image was changed.");
            second = QStringLiteral("The setup process for this demo image assumes the Line Follow Direction as >>> "
                                    "Left to Right >>>. The pre-defined Begin Icon and End Icon setup locations may "
                                    "not directly apply to this image due to these changes, and these icon positions "
                                    "should be altered by the user during the setup process.");
            break;
        case 3:
            title = QStringLiteral("Color Type");
            first = QStringLiteral("The default Color Type for this sample image was changed.");
            second = QStringLiteral("The setup process for this demo image assumes a non-background Color Type image. "
                                    "The pre-defined Color Icon setup locations may not directly apply to this image "
                                    "due to these changes, and should be altered by the user during the setup process.");
            break;
        case 4:
            title = QStringLiteral("Grid Line Filter");
            first = gridFirst;
            second = QStringLiteral("The setup process for this demo image assumes no Grid Line Filter.") + gridAfter;
            break;
        // Differs from case 4 only in the filter the sample expects: Grayscale here, none there.
        // Title, opening sentence and closing advice are shared.
        case 5:
            title = QStringLiteral("Grid Line Filter");
            first = gridFirst;
            second = QStringLiteral("The setup process for this demo image assumes a Grayscale Grid Line Filter.")
                     + gridAfter;
            break;
        case 6:
            title = QStringLiteral("Multi-Line Method");
            first = QStringLiteral("The default Multi-line Method for this sample image was changed.");
            second = QStringLiteral("The setup process for this demo image assumes a Multi-line Method of Overlap "
                                    "Search with Auto Pause. The pre-defined multi-line setup locations may not "
                                    "directly apply to this image due to these changes, and should be altered by the "
                                    "user during the setup process.");
            break;
        // Catches whatever number is not 1 to 6, so a new warning needs its own case above or it
        // will be reported as a changed manual method.
        default:
            title = QStringLiteral("Manual Point Assignment Method");
            first = QStringLiteral("The default Manual Point Assignment Method for this sample image was changed.");
            second = QStringLiteral("The setup process for this demo image assumes a Manual Point Assignment Method of "
                                    "Crosshair Position.");
            break;
        }
        say(first + kPar + second + kPar + restart, 48, title);
    }
}

// Checks one icon just after it was dropped. The sender canvas is translated into a Dropped kind,
// packed with the current colours, filters and positions into one Drop, and
// xysetup::DemoDropWarnings judges that against the sample. Window state enters only through this
// struct, so a new rule that needs another value must have it added here.
void formXY::DSDemoCheck3()
{
    modGlobalMethods::GuardOptions options;
    // The guard receives the address of a member and a callback that holds this window, so the
    // window has to outlive the guarded call.
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: DSDemoCheck3"), [&] {
        using D = xysetup::Dropped;
        const Canvas* icon = pbSender.data();
        xysetup::Drop d;
        // The icon is recognised by identity, not by name or position. Null is tested first, so an
        // empty pbSender counts as Other and can't match an icon accessor that returns null; a
        // canvas outside the seven listed also becomes Other.
        d.icon = !icon                  ? D::Other
                 : icon == IconColor()  ? D::Color
                 : icon == IconData()   ? D::Data
                 : icon == IconGrid()   ? D::Grid
                 : icon == IconULim()   ? D::ULim
                 : icon == IconLLim()   ? D::LLim
                 : icon == IconBegin()  ? D::Begin
                 : icon == IconEnd()    ? D::End
                                        : D::Other;
        d.colorType = modSettingsXY::iXYColorType;
        d.lineDirection = modSettingsXY::iXYLineDirection;
        // Comparing rgb() values ignores alpha and the colour model in which the QColor is stored,
        // so a black held as HSV still counts as black. Comparing the QColor objects directly
        // would not.
        d.foreBlack = modXY::cForeColor.rgb() == QColor(0, 0, 0).rgb();
        d.filterData = modXY::iFilterDataColor;
        d.filterGrid = modXY::iFilterGridColor;
        d.hue = modXY::iHSB4A;
        d.saturation = modXY::iHSB5A;
        d.brightness = modXY::iHSB6A;
        // The limits are judged by row and the Begin and End icons by column, so just one
        // coordinate of each is passed on.
        d.yULim = modXY::iYPosULim;
        d.yLLim = modXY::iYPosLLim;
        d.xBegin = modXY::iXPosBegin;
        d.xEnd = modXY::iXPosEnd;
        // Each row holds the finding and the advice for one warning. Warning numbers start at 1
        // and rows at 0: warning 1 reads row 0 and warning 7 reads row 6, the End Icon. The index
        // is not checked, so the numbers must stay within 1 to 7, and a new warning needs a new
        // row and a larger array bound.
        static const char* const texts[7][2] = {
            {"The Data Color selected for this sample image should be Dark Gray or Black.",
             "You may want to select the Data Color again."},
            {"The Data Color selected for this sample image should be either Red or Blue.",
             "You may want to select the Data Color again."},
            {"The Grid Line Color selected for this sample image should be Medium Gray.",
             "You may want to select the Grid Line Color more carefully."},
            {"The Upper Limit Icon location for this sample image should be above the top of the highest point on "
             "the data line.",
             "You may want to relocate the Upper Limit Icon."},
            {"The Lower Limit Icon location for this sample image should be below the bottom of the lowest point on "
             "the data line.",
             "You may want to relocate the Lower Limit Icon."},
            {"The Begin Icon location for this sample image should be at the left end of the data line.",
             "You may want to relocate the Begin Icon."},
            {"The End Icon location for this sample image should be at the right end of the data line.",
             "You may want to relocate the End Icon."}};
        for (int f : xysetup::DemoDropWarnings(modOther::iXYDemoImage, d))
            say(QString::fromLatin1(texts[f - 1][0]) + kPar + QString::fromLatin1(texts[f - 1][1]), 64,
                QStringLiteral("Sample Image Setup"));
    }, options);
}

// Puts a sample image into its finished setup: it asks first, forces the four settings the sample
// depends on, loads positions, axis values and colours from the sample table, and redraws at the
// end. The order matters, because the drawing calls at the end work from the values stored before
// them.
void formXY::DSShowMeAll()
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: DSShowMeAll"), [&] {
        const int sample = modOther::iXYDemoImage;
        // The table is read at sample - 1, so samples 1 to 5 use entries 0 to 4. Any other number,
        // such as 0 or 6, must leave here, before the index is formed.
        if (sample < 1 || sample > 5) {
            say(QStringLiteral("This image does not contain Show Me values."), 64, QStringLiteral("Show Me"));
            return;
        }
        // The page name is set before the shared message window opens, because the same window
        // instance serves several pages.
        modMenuVariables::cMessagePage = QStringLiteral("XYShowMe");
        modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
        App::DoEvents();
        // A 2 here ends the method before it has touched a setting or a position.
        if (modGeneral::iMessageReturnFlag1 == 2)
            return;
        const xysamples::ShowMe& m = xysamples::kShowMe[sample - 1];
        using namespace modSettingsXY;
        // This comparison has to come before the four assignments. After them the values would
        // always match and the user would never be told about the change.
        const bool required = iXYColorType != m.colorType || iXYGridFilter != m.gridFilter
                              || iXYScaleType != m.scaleType || iXYAngleUnits != m.angleUnits;
        iXYColorType = m.colorType;
        iXYGridFilter = m.gridFilter;
        iXYScaleType = m.scaleType;
        iXYAngleUnits = m.angleUnits;
        // These four are only compared, with 1 as the ideal value, and are never assigned; the
        // user's choice stays in force.
        const bool optional = iXYPointMethod != 1 || iXYLineSide != 1 || iXYLineDirection != 1 || iXYLineAlgorithm != 1;
        if (required)
            say(QStringLiteral("Some of the required Setup Options were changed by the user and do not match the "
                               "values required for the Show Me feature. These Setup Options will be changed to match "
                               "the required Show Me values."),
                64, QStringLiteral("Required Show Me Values"));
        if (optional)
            say(QStringLiteral("Some of the optional Setup Options were changed by the user and do not match the "
                               "ideal values for the Show Me feature. These Setup Options will remain at the user "
                               "selected values."),
                64, QStringLiteral("Optional Show Me Values"));

        // The reset comes before the sample's values are stored. Placed after them, it could wipe
        // what was just loaded.
        ResetXYVariables();
        using namespace modXY;
        cForeColor = QColor(0, 0, 0);
        cBackColor = QColor(0, 0, 0);
        // Writes through references straight into the modXY variables, so each call must name an x
        // and y pair that belongs together.
        auto put = [](const xysamples::Pos& p, int& x, int& y) {
            x = p.x;
            y = p.y;
        };
        put(m.color, iXPosColor, iYPosColor);
        put(m.grid, iXPosColorGrid, iYPosColorGrid);
        put(m.xmin, iXPosXmin, iYPosXmin);
        put(m.xmax, iXPosXmax, iYPosXmax);
        put(m.ymin, iXPosYmin, iYPosYmin);
        put(m.ymax, iXPosYmax, iYPosYmax);
        put(m.ulim, iXPosULim, iYPosULim);
        put(m.llim, iXPosLLim, iYPosLLim);
        put(m.flat, iXPosFlat, iYPosFlat);
        put(m.begin, iXPosBegin, iYPosBegin);
        put(m.end, iXPosEnd, iYPosEnd);
        sXValXmin = m.xValXmin;
        sXValXmax = m.xValXmax;
        sYValYmin = m.yValYmin;
        sYValYmax = m.yValYmax;
        sThetaRadians = m.thetaRadians;
        sThetaDegrees = m.thetaDegrees;
        // The colour figures and filter widths come from the table and are not measured from the
        // image here, so they must agree with the colour positions stored above.
        iRGB4A = m.rgb4;
        iRGB5A = m.rgb5;
        iRGB6A = m.rgb6;
        iHSB4A = m.hsb4;
        iHSB5A = m.hsb5;
        iHSB6A = m.hsb6;
        iFilterDataColor = m.filterData;
        iFilterGridColor = m.filterGrid;
        iFilterColorAvg = m.filterAvg;
        iDemoXminFlag = iDemoXmaxFlag = iDemoYminFlag = iDemoYmaxFlag = 1;
        // The Temp copies start out equal to the axis values. The Digitize command refreshes them
        // before a run and restores the axis values from them afterwards.
        sXValXminTemp = sXValXmin;
        sXValXmaxTemp = sXValXmax;
        sYValYminTemp = sYValYmin;
        sYValYmaxTemp = sYValYmax;

        SetZoomProperties();
        PBSetIconLayout();
        PBShowCrosshair();
        PBSetScrollValues();
        PBDrawMain();
        DrawSetupGrid();
        // The result is ignored here; the Digitize command calls the same test and uses its result
        // to refuse a start.
        PBTestIconsReady();
        XYMenuCheck();
    }, options);
}
