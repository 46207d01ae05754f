// The tutorial's step texts: the digitizer's stage and setup-icon steps, the gel's
// steps, and the guide arrow beside the next setup icon.
#include <QLabel>
#include <QTimer>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "gel/formGel.h"
#include "startup/formFloating.h"
#include "startup/formFloating_guard.h"
#include "widgets/Controls.h"

namespace {

// Turns a step name into the text of the tutorial window, and sets its Show Me buttons, its setup
// timer and the guide arrow to match. ShowTutorialMessageXY and ShowTutorialMessageGel log the
// name and run the matching step method under a guard. Both step methods clear cTutorialAction and
// the label, accept the names they know and then branch on cTutorialAction. The digitizer side
// goes further: without a known name it looks through the icon table for the next icon to place
// and makes that icon's name the action.
const QChar CR(13);
const QChar OSlash(0x00D8);

// Lines joined by single carriage returns; an empty item is an empty line.
QString Lines(std::initializer_list<QString> lines)
{
    QString text;
    // A flag is used and not a test for empty text, because leading empty items must still produce
    // their breaks: two empty items followed by X give two carriage returns and then X.
    bool first = true;
    for (const QString& line : lines) {
        if (!first)
            text += CR;
        text += line;
        first = false;
    }
    return text;
}

// The match is exact and case-sensitive, so an empty step matches none of the names passed in this
// code.
bool OneOf(const QString& step, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (step == QLatin1String(name))
            return true;
    return false;
}

// One setup icon of the digitizing window, in the order the tutorial asks for them.
struct IconStep {
    // Becomes cTutorialAction when this icon is next, and is matched again later to find the row
    // for the text and the arrow.
    const char* name;
    // A pointer to the getter and not to the widget, so the table can be built while no digitizing
    // window exists.
    Canvas* (formXY::*icon)() const;
    // Points at the live global, so a row compares the position as it stands when the row is
    // tested. x and y both zero mean the icon is not placed yet.
    int* x;
    int* y;
    QString iconLine;
    QString targetLine;
    // Added to the arrow's top edge: a positive value lowers the arrow, a negative one raises it.
    int arrowOffset;
};

// Built anew on each call because two of the texts depend on the current settings. The order of
// the rows is the order in which icons are asked for, so moving a row changes the tutorial's
// sequence.
std::vector<IconStep> IconSteps()
{
    const QString rTheta = QStringLiteral("(r, ") + OSlash + QStringLiteral(") Setup Icon");
    const QString knownPoint = QStringLiteral("to the Point (r, ") + OSlash + QStringLiteral(") of Known Value");
    // Changes the Color row alone: the user is then asked for the background color to ignore and
    // not for the data color.
    const bool background = modSettingsXY::iXYColorType == 4;
    // Changes the End row alone, where the icon then marks the point of reversal and not the end
    // of digitizing.
    const bool reverse = modSettingsXY::iXYScanModeValue == 3;
    // Color and Data point at the same position pair, so once one of them is placed the other is
    // no longer asked for.
    return {
        {"Color", &formXY::IconColor, &modXY::iXPosColor, &modXY::iYPosColor, QStringLiteral("Color Setup Icon"),
         background ? QStringLiteral("Directly on the Background Color you Want to Ignore.")
                    : QStringLiteral("Directly on the Data Color you Want to Digitize."),
         10},
        {"Data", &formXY::IconData, &modXY::iXPosColor, &modXY::iYPosColor, QStringLiteral("Data Color Setup Icon"),
         QStringLiteral("Directly on the Data Color you Want to Digitize."), 10},
        {"Grid", &formXY::IconGrid, &modXY::iXPosColorGrid, &modXY::iYPosColorGrid,
         QStringLiteral("Grid Color Setup Icon"), QStringLiteral("Directly on the Center of One of the Main Grid Lines."),
         10},
        {"Xmin", &formXY::IconXmin, &modXY::iXPosXmin, &modXY::iYPosXmin, QStringLiteral("Xmin Setup Icon"),
         QStringLiteral("to the Lowest (Leftmost) X Axis Tick/Scaling Mark."), 15},
        {"Xmax", &formXY::IconXmax, &modXY::iXPosXmax, &modXY::iYPosXmax, QStringLiteral("Xmax Setup Icon"),
         QStringLiteral("to the Highest (Rightmost) X Axis Tick/Scaling Mark."), 15},
        {"Ymin", &formXY::IconYmin, &modXY::iXPosYmin, &modXY::iYPosYmin, QStringLiteral("Ymin Setup Icon"),
         QStringLiteral("to the Lowest (Bottom) Y Axis Tick/Scaling Mark."), 15},
        {"Ymax", &formXY::IconYmax, &modXY::iXPosYmax, &modXY::iYPosYmax, QStringLiteral("Ymax Setup Icon"),
         QStringLiteral("to the Highest (Top) Y Axis Tick/Scaling Mark."), 15},
        {"Origin", &formXY::IconOrigin, &modXY::iXPosOrigin, &modXY::iYPosOrigin, QStringLiteral("Origin Setup Icon"),
         QStringLiteral("to the Origin (r = 0, ") + OSlash + QStringLiteral(" = 0) of the Polar Coordinate System."), 15},
        {"RTheta1", &formXY::IconRTheta1, &modXY::iXPosRTheta1, &modXY::iYPosRTheta1, rTheta, knownPoint, 15},
        {"RTheta2", &formXY::IconRTheta2, &modXY::iXPosRTheta2, &modXY::iYPosRTheta2, rTheta, knownPoint, 15},
        {"ULim", &formXY::IconULim, &modXY::iXPosULim, &modXY::iYPosULim, QStringLiteral("Upper Limit Setup Icon"),
         QStringLiteral("Slightly ABOVE the Highest Point on the Curve."), -10},
        {"LLim", &formXY::IconLLim, &modXY::iXPosLLim, &modXY::iYPosLLim, QStringLiteral("Lower Limit Setup Icon"),
         QStringLiteral("Slightly BELOW the Lowest Point on the Curve."), -10},
        {"Flat", &formXY::IconFlat, &modXY::iXPosFlat, &modXY::iYPosFlat, QStringLiteral("Flat Spot Setup Icon"),
         QStringLiteral("Slightly ABOVE a Flat Portion of the Curve."), -10},
        {"FlatGrid", &formXY::IconFlatGrid, &modXY::iXPosFlatGrid, &modXY::iYPosFlatGrid,
         QStringLiteral("Flat Grid Setup Icon"), QStringLiteral("Slightly ABOVE a Flat Portion of a Horizontal Grid Line."),
         -10},
        {"LLeft", &formXY::IconLLeft, &modXY::iXPosLLeft, &modXY::iYPosLLeft, QStringLiteral("Lower Left Setup Icon"),
         QStringLiteral("to the Lower Left Corner of the Area You Want to Scan."), 15},
        {"URight", &formXY::IconURight, &modXY::iXPosURight, &modXY::iYPosURight,
         QStringLiteral("Upper Right Setup Icon"), QStringLiteral("to the Upper Right Corner of the Area You Want to Scan."),
         0},
        {"Begin", &formXY::IconBegin, &modXY::iXPosBegin, &modXY::iYPosBegin, QStringLiteral("Begin Setup Icon"),
         QStringLiteral("Where You Want to Begin Digitizing."), 10},
        {"End", &formXY::IconEnd, &modXY::iXPosEnd, &modXY::iYPosEnd, QStringLiteral("End Setup Icon"),
         reverse ? QStringLiteral("Where You Want to Reverse Direction.")
                 : QStringLiteral("Where You Want to End Digitizing."),
         10},
        {"Divider", &formXY::IconDivider, &modXY::iXPosDivider, &modXY::iYPosDivider,
         QStringLiteral("Divider Setup Icon"),
         QStringLiteral("Where You Want to Automatically Switch Line Follow Sides."), -22},
    };
}

const QString kLead = QStringLiteral("Using your Mouse, Click and Drag the...");

} // namespace

// ---------------------------------------------------------------- digitizer steps

void formFloating::ShowTutorialMessageXY(const QString& step)
{
    // Logged before the guarded call, so the name is kept even when showing the step fails.
    cStepsShownXY.append(step);
    guarded("ShowTutorialMessageXY", [&] { ShowTutorialStepXY(step); });
}

// Works in three stages, each ending the method when it applies: the setup pages, the fixed
// digitizing stages, then the setup icons. An empty or unknown step leads to the icon search; if
// that finds nothing, the label stays blank and the arrow and buttons are left as they were.
void formFloating::ShowTutorialStepXY(const QString& step)
{
    // Cleared first, because an action left from the previous step would stop the icon search
    // below and bring back the old text.
    cTutorialAction.clear();
    labelDemoTutorial_->setText(QString());
    if (OneOf(step, {"XYSetupMode", "XYSetupOptions", "XYDigitize", "XYPause", "XYContinue", "XYManual", "XYSave"}))
        cTutorialAction = step;

    // The work window is read, never opened, from here.
    formXY* w = formXY::exists() ? formXY::instanceUnopened() : nullptr;
    const std::vector<IconStep> icons = IconSteps();
    // isHidden is true for an icon that was itself hidden, not for one whose window is merely not
    // on screen, so the search does not depend on the window being shown. The first match wins.
    if (cTutorialAction.isEmpty() && w)
        for (const IconStep& row : icons)
            if (!(w->*row.icon)()->isHidden() && *row.x == 0 && *row.y == 0) {
                cTutorialAction = QString::fromLatin1(row.name);
                break;
            }

    // The setup advice is worded for the sample graphs, so with another image the label stays
    // blank on the setup pages.
    const bool sample = modOther::iXYDemoImage >= 1 && modOther::iXYDemoImage <= 5;
    if (cTutorialAction == QLatin1String("XYSetupMode") || cTutorialAction == QLatin1String("XYSetupOptions")) {
        const bool mode = cTutorialAction == QLatin1String("XYSetupMode");
        if (sample)
            labelDemoTutorial_->setText(
                mode ? Lines({QStringLiteral("The ZIDEZOZ Software contains many useful"),
                              QStringLiteral("Graph Digitizing Modes."), QString(),
                              QStringLiteral("Although you can choose any of the Graph Digitizing Modes for this "
                                             "Sample Graph, we recommend"),
                              QStringLiteral("choosing the Flashing Mode (Default)."), QString(),
                              QStringLiteral("[Select the desired Digitizing Mode and Click OK]")})
                     : Lines({QStringLiteral("The ZIDEZOZ Software contains many useful"),
                              QStringLiteral("Graph Digitizing Options."), QString(),
                              QStringLiteral("Although you can choose any of the Graph Digitizing Options for this "
                                             "Sample Graph, we recommend"),
                              QStringLiteral("using the pre-selected Options shown."), QString(),
                              QStringLiteral("[Select the desired Digitizing Options and Click OK]")}));
        // Started for the user's own graphs too, although they get no text.
        timerShowSetup_->start();
        return;
    }

    // The empty last item ends the text with a carriage return. Joined to a following item, it
    // leaves one blank line between them, as in XYManual; the extra empty item in XYContinue makes
    // that two.
    const QString manual = Lines({QStringLiteral("Manual Mode:"), QString(),
                                  QStringLiteral("Use your Mouse (right click)"),
                                  QStringLiteral("or Keyboard (arrow keys and space bar)"),
                                  QStringLiteral("to Digitize Points Manually."), QString()});
    const QString saveOrCopy =
        Lines({QStringLiteral("To Save or Copy the (x,y) Data use the"), QStringLiteral("Options Menu or Toolbar...")});
    struct Stage {
        const char* name;
        QString text;
        // True when the step also shows the tutorial window and raises it above the others;
        // XYDigitize is the one stage that leaves the window where it is.
        bool show;
    };
    const Stage stages[] = {
        {"XYDigitize", Lines({QString(), QString(), QString(), QStringLiteral("Click the Digitize Button to Begin Digitizing...")}),
         false},
        {"XYPause",
         Lines({QString(), QString(), QString(), QStringLiteral("Click the Pause Button to Pause Automatic Digitizing"),
                QString(), QStringLiteral("and Switch to Manual Digitizing Mode...")}),
         true},
        {"XYContinue",
         Lines({manual, QString(), QStringLiteral("Click the Continue Button to Resume Automatic Digitizing...")}),
         true},
        {"XYManual", Lines({manual, saveOrCopy}), true},
        {"XYSave",
         Lines({QString(), QStringLiteral("You can Save the (x,y) Data or Copy the (x,y) Data"),
                QStringLiteral("to the Clipboard and Paste in Excel (or Other Programs)."), QString(), QString(),
                saveOrCopy}),
         true},
    };
    for (const Stage& stage : stages)
        if (cTutorialAction == QLatin1String(stage.name)) {
            labelDemoTutorial_->setText(stage.text);
            // These stages have no icon to drag, so there is nothing for Show Me to demonstrate.
            buttonShowMe_->hide();
            buttonShowMeAll_->hide();
            if (stage.show) {
                show();
                raise();
            }
            return;
        }

    // Reached with an icon's name or with an empty action. The empty action matches no row, so the
    // method then ends without touching anything more.
    for (const IconStep& row : icons)
        if (cTutorialAction == QLatin1String(row.name)) {
            TestButtonShowMeXY();
            // With this color type the Color step drops the blank line after the lead text; the
            // Data step keeps it.
            const bool tight = cTutorialAction == QLatin1String("Color") && modSettingsXY::iXYColorType == 4;
            // The parts are the lead, the icon's name, its target, a blank line and then
            // modGeneral::cMessage as it stands at this moment.
            labelDemoTutorial_->setText(kLead + (tight ? QString(CR) : QString(CR) + CR) + row.iconLine + CR
                                        + row.targetLine + CR + CR + modGeneral::cMessage);
            if (w)
                ShowDemoArrowXY((w->*row.icon)(), row.arrowOffset);
            return;
        }
}

// Shared by the icon steps, with dy taken from the row's arrowOffset. Without a digitizing window
// or an icon it returns and leaves the arrow as it is.
void formFloating::ShowDemoArrowXY(QWidget* icon, int dy)
{
    if (!formXY::exists() || !icon)
        return;
    formXY* w = formXY::instanceUnopened();
    QWidget* arrow = w->ImageDemoArrow();
    // The icon's rectangle is taken relative to the client area, the same frame in which the arrow
    // is then placed, so the two may have different parents.
    const QRect at = rootRect(w->Client(), icon);
    // The arrow starts a little past the icon's middle and one icon height above its top. For an
    // icon 35 wide and 20 high at (100, 60), the left is 100 + 20 = 120; the top is 60 - 20 + 15 =
    // 55 with an offset of 15, and 30 with an offset of -10.
    setRootGeometry(w->Client(), arrow,
                    QRect(at.left() + int(myCInt(at.width() / 1.75)), at.top() - at.height() + dy, arrow->width(),
                          arrow->height()));
    arrow->setVisible(true);
    // Skipped when the arrow is already the front control, so the stacking order is not redone for
    // nothing.
    if (arrow != w->ControlFront)
        w->myBringToFront(arrow, arrow->parentWidget(), 0);
}

// ---------------------------------------------------------------- gel steps

void formFloating::ShowTutorialMessageGel(const QString& step)
{
    cStepsShownGel.append(step);
    guarded("ShowTutorialMessageGel", [&] { ShowTutorialStepGel(step); });
}

// Unlike the digitizer's version, this has no search for a next step: an unknown name leaves a
// blank label and changes nothing else.
void formFloating::ShowTutorialStepGel(const QString& step)
{
    cTutorialAction.clear();
    labelDemoTutorial_->setText(QString());
    if (OneOf(step, {"GelSetupMode", "GelSetupOptions", "GelSingleBackGround", "GelMainMessage", "GelDensity",
                     "GelSave"}))
        cTutorialAction = step;
    // As with the graphs, the setup advice is given for the sample gels alone, while the timer
    // below starts either way.
    const bool sample = modOther::iGelDemoImage >= 1 && modOther::iGelDemoImage <= 3;

    if (cTutorialAction == QLatin1String("GelSetupMode")) {
        if (sample)
            labelDemoTutorial_->setText(Lines(
                {QStringLiteral("The ZIDEZOZ gel Software contains several useful"), QStringLiteral("Gel Analysis Modes."),
                 QString(),
                 QStringLiteral("Although you can choose any of the Gel Analysis Modes for this Sample Gel, we recommend"),
                 QStringLiteral("choosing the Flashing Mode (Default)."), QString(),
                 QStringLiteral("[Select the desired Analysis Mode and Click OK]")}));
        timerShowSetup_->start();
    } else if (cTutorialAction == QLatin1String("GelSetupOptions")) {
        if (sample)
            labelDemoTutorial_->setText(
                Lines({QStringLiteral("The ZIDEZOZ gel Software contains many useful"),
                       QStringLiteral("Gel Analysis Options."), QString(),
                       QStringLiteral(
                           "Although you can choose any of the Gel Analysis Options for this Sample Gel, we recommend"),
                       QStringLiteral("using the pre-selected Options shown."), QString(),
                       QStringLiteral("[Select the desired Analysis Options and Click OK]")}));
        timerShowSetup_->start();
    } else if (cTutorialAction == QLatin1String("GelSingleBackGround")) {
        TestButtonShowMeGel();
        labelDemoTutorial_->setText(Lines({QStringLiteral("Using your Mouse..."), QString(),
                                           QStringLiteral("Draw a Small Rectangle Enclosing a"),
                                           QStringLiteral("Single Background Region...")}));
    } else if (cTutorialAction == QLatin1String("GelMainMessage")) {
        TestButtonShowMeGel();
        // The gel window is read, never opened, from here.
        formGel* g = formGel::exists() ? formGel::instanceUnopened() : nullptr;
        // Without a gel window the text counts as empty, which leads to the general drawing
        // instructions below.
        const QString shown = g ? g->LabelGelMessageMain()->text() : QString();
        // A message other than the box-drawing one means the gel window is giving its own
        // instructions, so the tutorial points there and offers no Show Me. An empty message or
        // the box-drawing one falls through to the text below.
        if (!shown.isEmpty() && (!g || shown != g->cGelDrawSegBoxMessage)) {
            labelDemoTutorial_->setText(QStringLiteral("See Instructions below Main Gel Image..."));
            buttonShowMe_->hide();
            buttonShowMeAll_->hide();
            return;
        }
        // The mode's own word is put before Boxes, so the sentence follows the current analysis
        // mode.
        labelDemoTutorial_->setText(Lines({QStringLiteral("Using your Mouse..."), QString(),
                                           QStringLiteral("Draw ") + modGel::cGelModeText3
                                               + QStringLiteral(" Boxes on the Main Gel Image."),
                                           QStringLiteral("After all Boxes have been drawn select Analyze..."),
                                           QString(), modGeneral::cMessage}));
    } else if (cTutorialAction == QLatin1String("GelDensity")) {
        TestButtonShowMeGel();
        labelDemoTutorial_->setText(Lines(
            {QStringLiteral("A Density Profile for each Lane is diplayed where each Peak corresponds to each Band in the "
                            "Lane."),
             QString(), QStringLiteral("Peak baselines can be adjusted, and can also be added or deleted using the Buttons."),
             QString(),
             QStringLiteral("Click the Quantify Peaks and Continue Button to proceed through each Lane to the Results "
                            "Screen.")}));
        // Hidden after TestButtonShowMeGel has run, so that this step has the last word on the two
        // buttons; the other order could let them reappear.
        buttonShowMe_->hide();
        buttonShowMeAll_->hide();
    } else if (cTutorialAction == QLatin1String("GelSave")) {
        labelDemoTutorial_->setText(Lines(
            {QStringLiteral("You can Save the Gel Data or Copy the Gel Data"),
             QStringLiteral("to the Clipboard and Paste in Excel (or other programs)."), QString(),
             QStringLiteral("To Save or Copy the Gel Data use the"), QStringLiteral("Options Menu or Toolbar..."),
             QString(), QString(),
             QStringLiteral("(click the heading of any data column in the Results Spreadsheet for column definitions.")}));
        buttonShowMe_->hide();
        buttonShowMeAll_->hide();
        // The one gel step that brings the tutorial window to the front by itself; the others
        // change its contents where it stands.
        show();
        raise();
    }
}
