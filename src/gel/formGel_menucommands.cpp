// formGel: the binding of the menu items to their handlers, and the commands that
// do their work here: speed, view, molecular-weight method, label positions, the
// hide and show toggles, slide, help, support, exit and quit.
#include <QAction>
#include <QMenu>
#include <QPointer>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneralOperating.h"
#include "gel/GelMenuCommands.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"
#include "gel/messages/formGelMessages.h"
#include "help/gel/formGelHelp.h"
#include "startup/formSplash.h"

namespace {

// An item can be chosen only while every menu above it is switched on: a shortcut of
// an item inside a switched-off menu (Quit while a modal step has Options off) would
// otherwise still reach it. The stored flags tell, as hiding an item also reads as
// disabled.
bool reachable(const formGel* w, const QAction* item)
{
    for (int depth = 0; item && depth < 8; ++depth) {
        const QAction* parent = nullptr;
        for (QObject* o : item->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(o))
                parent = menu->menuAction();
        if (parent && !w->MenuEnabled(parent->objectName()))
            return false;
        item = parent;
    }
    return true;
}

bool isZoomView(int view) { return view == 2 || view == 4 || view == 8 || view == 100; }

} // namespace

// ---------------------------------------------------------------- binding

void formGel::AddMenuHandlers()
{
    // The window is the context of every connection: when it goes, its bindings go.
    // No exception may reach the event loop, so each choice runs under the window's guard.
    auto bind = [this](const char* name, bool (formGel::*handler)()) {
        QAction* item = MenuItem(QString::fromLatin1(name));
        if (!item)
            return;
        const QString location = QStringLiteral("formGel: ") + QLatin1String(name) + QStringLiteral("_Click");
        connect(item, &QAction::triggered, this, [this, item, handler, location] {
            if (!reachable(this, item))
                return;
            Busy b(this);
            modGlobalMethods::guard(location, [&] { (this->*handler)(); }, gelGuardOptions(this));
        });
    };
#define FORMGEL_BIND(n) bind(#n, &formGel::_##n##_Action);
    FORMGEL_MENU_COMMANDS(FORMGEL_BIND)
#undef FORMGEL_BIND

    // A menu about to open shows the stored flags as they stand.
    if (!menubar_)
        return;
    for (QMenu* menu : menubar_->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] {
            modGlobalMethods::guard(QStringLiteral("formGel: Event_EnableMenuItems"),
                                    [this] { Event_EnableMenuItems(); }, gelGuardOptions(this));
        });
}

// ---------------------------------------------------------------- handlers that forward

bool formGel::_mnuGelCopySegment_Action() { mnuGelCopySegmentMethod(); return true; }
bool formGel::_mnuGelDeleteSegment_Action() { mnuGelDeleteSegmentMethod(); return true; }
bool formGel::_mnuGelDeleteAllSegments_Action() { mnuGelDeleteAllSegmentsMethod(); return true; }
bool formGel::_mnusubGelStandardDrawingMode_Action() { mnuGelStandardDrawingModeMethod(); return true; }
bool formGel::_mnusubGelCloneDrawingMode_Action() { mnuGelCloneDrawingModeMethod(); return true; }
bool formGel::_mnusubGelSpeed0_Action() { mnuGelSetDigitizingSpeedMethod(0); return true; }
bool formGel::_mnusubGelSpeed1_Action() { mnuGelSetDigitizingSpeedMethod(1); return true; }
bool formGel::_mnusubGelView0_Action() { mnuGelSetMainImageViewMethod(-1); return true; }
bool formGel::_mnusubGelView1_Action() { mnuGelSetMainImageViewMethod(1); return true; }
bool formGel::_mnusubGelView2_Action() { mnuGelSetMainImageViewMethod(2); return true; }
bool formGel::_mnusubGelView4_Action() { mnuGelSetMainImageViewMethod(4); return true; }
bool formGel::_mnusubGelView8_Action() { mnuGelSetMainImageViewMethod(8); return true; }
bool formGel::_mnusubGelView100_Action() { mnuGelSetMainImageViewMethod(100); return true; }
bool formGel::_mnuGelDistanceMeasuringTool_Action() { mnuGelDistanceMeasuringToolMethod(); return true; }
bool formGel::_mnuGelExpandGrid_Action() { mnuGelExpandGridMethod(); return true; }
bool formGel::_mnusubGelToClipboard_Action() { mnuGelToClipboardMethod(); return true; }
bool formGel::_mnusubGelToFile_Action() { mnuGelToFileMethod(); return true; }
bool formGel::_mnuGelLoadSegmentPositions_Action() { mnuGelLoadSegmentPositionsMethod(); return true; }
bool formGel::_mnuGelSaveSegmentPositions_Action() { mnuGelSaveSegmentPositionsMethod(); return true; }
bool formGel::_mnuGelAnalysisHelp_Action() { mnuGelAnalysisHelpMethod(); return true; }
bool formGel::_mnusubGelPropToLogMW_Action() { SetMWCalcMethod(1); return true; }
bool formGel::_mnusubGelPropToMW_Action() { SetMWCalcMethod(2); return true; }
bool formGel::_mnusubGelPropTo1LogMW_Action() { SetMWCalcMethod(3); return true; }
bool formGel::_mnusubGelPropTo1MW_Action() { SetMWCalcMethod(4); return true; }
bool formGel::_mnusubGelLabelPositionInside_Action() { SetLabelPositions(1); return true; }
bool formGel::_mnusubGelLabelPositionLeft_Action() { SetLabelPositions(2); return true; }
bool formGel::_mnusubGelLabelPositionRight_Action() { SetLabelPositions(3); return true; }

// ---------------------------------------------------------------- commands

void formGel::mnuGelSetDigitizingSpeedMethod(int speed)
{
    if (speed == 0 && modGeneral::iWarningTemp14 == 0) {
        modGlobalMethods::MsgBoxKeep(
            QStringLiteral("Turbo mode does not display the gel digitizing process as the image is being digitized."),
            65, QStringLiteral("Turbo Mode"));
        if (modGeneral::iMessageButton == 2)
            return;
        modGeneral::iWarningTemp14 = 1;
    }
    modSettingsGel::iGelSpeed = speed;
    GelMenuCheck();
}

void formGel::mnuGelSetMainImageViewMethod(int viewType)
{
    if (bDragMouseDown)
        return;
    if (isZoomView(viewType) && viewType == modSettingsGel::iGelViewType)
        return;
    modSettingsGel::iGelViewType = viewType == 0 ? 1 : viewType;
    SetZoomProperties();
    PBSetPictureSize();
    PBDrawMain();
    // A zoomed view is centred on the crosshair point.
    if (isZoomView(modSettingsGel::iGelViewType))
        PBSetScrollValues();
    GelMenuCheck();
}

void formGel::SetMWCalcMethod(int method)
{
    modGel::iMWCalcMethod = method;
    GelMenuCheck();
    int points = 0;
    for (int i = 1; i <= modGel::iGelNum; ++i)
        if (modGel::iSegMolWeightFlag[i] == 1)
            ++points;
    if (points < 2)
        return;
    DSMolecularWeightLSQ();
    if (!PanelDensityMain()->isHidden())
        PBDrawMain();
}

void formGel::SetLabelPositions(int position)
{
    modSettingsGel::iGelLabelPositions = position;
    for (int i = 1; i <= modGel::iGelNum; ++i)
        DrawSegLabel(i);
    GelMenuCheck();
}

bool formGel::_mnuGelHideShowSegmentLabels_Action()
{
    for (int i = 1; i <= modGel::iGelNum && i < int(LabelSegBox.size()); ++i)
        LabelSegBox[size_t(i)].visible = bHideSegLabel;
    bHideSegLabel = !bHideSegLabel;
    PictureBoxGelMain()->update();
    GelMenuCheck();
    return true;
}

bool formGel::_mnuGelHideShowYPositionLines_Action()
{
    // Going back from the results removes the lines while the item can stay on:
    // only the lines that exist are touched.
    for (int i = 1; i <= modGel::iGelNum && i < int(LineShapeSegBox.size()); ++i)
        LineShapeSegBox[size_t(i)].visible = bHideYPosition;
    bHideYPosition = !bHideYPosition;
    PictureBoxGelMain()->update();
    GelMenuCheck();
    return true;
}

bool formGel::_mnuGelSlideSegments_Action()
{
    modMenuVariables::cMessagePage = QStringLiteral("GelSlideSegBoxes");
    modGlobalMethods::ShowModalCentered(formGelMessages::openPage(), this);
    App::DoEvents();
    return true;
}

void formGel::mnuGelAnalysisHelpMethod() { formGelHelp::Open(QStringLiteral("HelpGelGeneral"), this); }

bool formGel::_mnuGelCustomerSupport_Action()
{
    modMenuVariables::cSplashPage = QStringLiteral("Customer");
    modGlobalMethods::ShowModalCentered(formSplash::instance(), this);
    App::DoEvents();
    return true;
}

bool formGel::_mnuGelExitToMainMenu_Action()
{
    CloseFormGel();
    return true;
}

bool formGel::_mnuGelExitQuit_Action()
{
    QPointer<formGel> self(this);
    modSettingsGeneralOperating::bMacExit = true;
    CloseFormGel();
    // A close the user turned down leaves the window open: a later Exit to the main
    // window must not end the program.
    if (self && !closing_ && !closePending_ && TimerFormClose()->mode() == 0)
        modSettingsGeneralOperating::bMacExit = false;
    return true;
}
