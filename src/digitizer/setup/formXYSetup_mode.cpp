// formXYSetup: the digitizing-mode chooser (the ten modes, their types, the marks
// of the chosen mode, OK and its advice on the sample images).
#include "digitizer/setup/formXYSetup.h"

#include <QTimer>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupModex.h"
#include "resources/Pictures.h"

using modGlobalMethods::GuardOptions;

namespace {

// Runs the page on which one of ten digitizing modes is chosen. ShowXYSetupMode prepares the
// buttons and title, then has ModeButtonClick mark the stored mode; a click on another button goes
// through ModeButtonClick too. That routine writes the mode and its type to modSettingsXY at once,
// so the choice is stored before OK is pressed. iSetupButton holds the requested mode and
// iSetupButtonOld the last one handled. OK works from the stored settings, gives advice on the
// sample images and closes the window.
const QChar CR(13);

QPixmap disabledFace(int mode)
{
    using namespace Pictures;
    // Holds functions, not pictures, so only the requested picture is fetched. The mode is not
    // checked and must be 1..10.
    static QPixmap (*const faces[10])() = {
        xySetupModeButton1a, xySetupModeButton2a, xySetupModeButton3a, xySetupModeButton4a, xySetupModeButton5a,
        xySetupModeButton6a, xySetupModeButton7a, xySetupModeButton8a, xySetupModeButton9a, xySetupModeButton10a,
    };
    return faces[mode - 1]();
}

// A handler's Cancel closes the window through its timer; nothing is shown once
// the window has begun to close.
GuardOptions handler(formXYSetup* w)
{
    GuardOptions o;
    o.exitFlag = &w->iLocalExit;
    // Starting the timer puts the close off until control is back in the event loop. The lambda
    // holds a plain pointer, so these options must not outlive the window.
    o.onCancel = [w] { w->TimerFormClose()->start(); };
    return o;
}

int message(const QString& text, int code)
{
    // The answer is also left in the shared iMessageButton, where each new message overwrites it.
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, QStringLiteral("Graph Digitizing Mode"));
    return modGeneral::iMessageButton;
}

} // namespace

int formXYSetup::ModeType(int mode)
{
    // Modes 1 to 4 are type 1, 5 and 6 type 2, 7 and 8 type 3, 9 type 4 and 10 type 5. The 0 for
    // other values is what ShowXYSetupMode and OK read as no mode chosen.
    static const int types[10] = {1, 1, 1, 1, 2, 2, 3, 3, 4, 5};
    return mode >= 1 && mode <= 10 ? types[mode - 1] : 0;
}

QString formXYSetup::ModeName(int mode)
{
    // The same names stand in brackets in XYSetupOptionRules::modeName, so a change here belongs
    // there too.
    static const char* const names[10] = {
        "Standard Line",   "Intersecting Line", "Cyclic Graph",         "Bar Graph/Mass Spec",
        "Dashed/Dotted Line", "Contour Plot",   "Shapes/Drawings",      "Symbols/Scatter Plot",
        "(x,y) Digitizing Tablet", "Polar Digitizing Tablet",
    };
    return mode >= 1 && mode <= 10 ? QString::fromLatin1(names[mode - 1]) : QString();
}

void formXYSetup::ShowXYSetupMode()
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: ShowXYSetupMode"), [&] {
        PanelXYSetupModex* panel = PanelXYSetupMode();
        const bool returning = modGeneral::cDigMode == QLatin1String("R");
        if (returning) {
            // A return keeps to the stored mode's coordinate system.
            if (modSettingsXY::iXYScanModeValue != 10) {
                // The stored mode uses (x,y) coordinates, so only the polar tablet is barred;
                // modes 1 to 9 can still be swapped for one another.
                panel->ButtonXYSetupMode(10)->setEnabled(false);
                panel->ButtonXYSetupMode(10)->setBackdrop(disabledFace(10));
            } else {
                // The stored mode is polar, so it is the only one left to choose.
                for (int i = 1; i <= 9; ++i)
                    panel->ButtonXYSetupMode(i)->setEnabled(false);
                for (int i = 1; i <= 9; ++i)
                    panel->ButtonXYSetupMode(i)->setBackdrop(disabledFace(i));
            }
        }
        // A zero in either value counts as no mode, and both are set so that they agree: mode 1
        // has type 1. This comes after the return check, which therefore sees the mode as it was
        // stored.
        if (modSettingsXY::iXYScanModeType == 0 || modSettingsXY::iXYScanModeValue == 0) {
            modSettingsXY::iXYScanModeType = 1;
            modSettingsXY::iXYScanModeValue = 1;
        }
        // The timer runs for every sample image, but TimerHighlightXY_Action blinks the marks only
        // while the suited mode is chosen.
        if (modOther::iXYDemoImage > 0)
            TimerHighlightXY()->start();
        QString title = returning ? QStringLiteral("Graph Digitizing Mode - Return to Current Image")
                                  : QStringLiteral("Graph Digitizing Mode");
        if (modOther::iXYDemoImage > 0)
            title += QStringLiteral(" - default graph digitizing mode has been pre-selected");
        setWindowTitle(title);
        panel->move(0, 0);
        panel->setVisible(true);
        for (int i = 1; i <= 10; ++i)
            panel->ButtonXYSetupMode(i)->setVisible(true);
        panel->PictureBoxXYSetupModeHighlight()->setVisible(true);
        panel->PictureBoxXYSetupModeUnderline()->setVisible(true);
        panel->ButtonXYSetupModeOK()->setVisible(true);
        panel->ButtonXYSetupModeCancel()->setVisible(true);
        // ModeButtonClick is called directly because the click handler would skip a mode equal to
        // iSetupButtonOld. It comes last, as it gives the focus to a button that should already be
        // shown.
        iSetupButton = modSettingsXY::iXYScanModeValue;
        ModeButtonClick();
    }, handler(this));
}

void formXYSetup::ModeButtonClick()
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: ModeButtonClick"), [&] {
        // Noted before the range check, so a value outside 1..10 also counts as handled and the
        // click handler does not send it again.
        iSetupButtonOld = iSetupButton;
        if (iSetupButton < 1 || iSetupButton > 10)
            return;
        const int mode = int(iSetupButton);
        modSettingsXY::iXYScanModeType = ModeType(mode);
        modSettingsXY::iXYScanModeValue = mode;
        PanelXYSetupModex* panel = PanelXYSetupMode();
        SetupCanvas* button = panel->ButtonXYSetupMode(mode);
        const int left = button->x(), top = button->y();
        button->setFocus();
        SetupCanvas* highlight = panel->PictureBoxXYSetupModeHighlight();
        SetupCanvas* underline = panel->PictureBoxXYSetupModeUnderline();
        // The blink timer may have left the marks empty in its off phase. They are filled again
        // here because the timer stops drawing them once an unsuited mode is chosen, and they
        // would otherwise stay blank.
        if (highlight->backdrop().isNull() || underline->backdrop().isNull()) {
            highlight->setBackdrop(Pictures::SetupModeHighlight());
            underline->setBackdrop(Pictures::SetupModeUnderline());
        }
        // Hidden during the move so that the marks are not seen halfway between two buttons.
        highlight->hide();
        underline->hide();
        // The offsets are from the button's top left corner: for a button at 100, 50 the highlight
        // goes to 86, 36 and the underline to 82, 189.
        highlight->move(left - 14, top - 14);
        underline->move(left - 18, top + 139);
        highlight->show();
        underline->show();
    }, handler(this));
}

void formXYSetup::ButtonXYSetupMode_ClickMethod(QWidget* control)
{
    PanelXYSetupModex* panel = PanelXYSetupMode();
    // A control that is none of the ten buttons leaves iSetupButton as it was.
    for (int i = 1; i <= 10; ++i)
        if (control == panel->ButtonXYSetupMode(i) && iSetupButton != i)
            iSetupButton = i;
    // Clicking the marked mode again changes nothing, because ModeButtonClick has already copied
    // its number to iSetupButtonOld.
    if (iSetupButton != iSetupButtonOld)
        ModeButtonClick();
}

void formXYSetup::ButtonXYSetupMode_MouseDownMethod(QWidget* control)
{
    PanelXYSetupModex* panel = PanelXYSetupMode();
    for (int i = 1; i <= 10; ++i)
        if (control == panel->ButtonXYSetupMode(i) && iSetupButton != i)
            iSetupButton = i;
    ButtonXYSetupModeOK_ClickMethod();
}

void formXYSetup::ButtonXYSetupModeOK_ClickMethod()
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: ButtonXYSetupModeOK_Click"), [&] {
        const int mode = modSettingsXY::iXYScanModeValue;
        // Without a mode the window still closes after the notice, and the settings stay as they
        // are.
        if (modSettingsXY::iXYScanModeType == 0 || mode == 0) {
            message(QStringLiteral("Graph Digitizing Mode was not selected..."), 48);
            CloseFormXYSetup();
            return;
        }
        const int demo = modOther::iXYDemoImage;
        if (demo > 0) {
            // The advice holds nothing up: the answers are not looked at, and the window closes
            // with the chosen mode in each case.
            if (mode == 10)
                message(QStringLiteral("The current sample image is a standard Cartesian Coordinate (x,y) graph, and Polar Digitizing Tablet Mode was selected.")
                            + CR + CR
                            + QStringLiteral("Although you may proceed with the digitizing process for example purposes, the digitized data obtained may not be accurate."),
                        48);
            if (demo == 4 && mode == 1)
                message(QStringLiteral("This sample image contains intersecting lines. Although this graph can be digitized in Standard Line mode, you should select a relatively slow Digitizing Speed (on the next Setup screen) to allow the automatic digitizing process to be paused manually at the intersection points."),
                        64);
            // Mode 9 is the recommended one, and mode 10 has already had its own notice above, so
            // at most one message appears for a single OK.
            if (demo == 5 && mode != 9 && mode != 10)
                message(QStringLiteral("This sample image contains data lines and symbols that are difficult to digitize automatically. This type of sample image should normally be digitized in (x,y) Digitizing Tablet Mode.")
                            + CR + CR
                            + QStringLiteral("Although you may continue with the digitizing process, it is recommended that you exit the digitizing process, and return to the Graph Digitizing Mode portion of the Demo program and select (x,y) Digitizing Tablet Mode."),
                        64);
        }
        CloseFormXYSetup();
    }, handler(this));
}
