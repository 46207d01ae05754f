// Least working forms of what the digitizing window calls in its neighbours
// (axis calibration, point editing, automatic digitizing, menus and toolbar,
// tutorial) until their own files take each entry over.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <cmath>

#include "app/App.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "digitizer/formXY_neighbours.h"
#include "menus/toolbarXY.h"
#include "startup/formFloating.h"

// ---------------------------------------------------------------- tutorial

namespace xyNeighbours {

void ShowTutorialMessageXY(const QString& step) { formFloating::instance()->ShowTutorialMessageXY(step); }

} // namespace xyNeighbours

// ---------------------------------------------------------------- calibration, points

void formXY::DSDigSet()
{
    App::SetArrowCursor();
    XYMenuOn();
    DrawSetupGrid();
    PBTestIconsReady();
}

void formXY::ShowGridRowNames()
{
    XYListBox* grid = GridXYSetup();
    const QString theta = QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")");
    const std::pair<int, QString> rows[] = {
        {iIconColorRow, modSettingsXY::iXYColorType == 4 ? QStringLiteral("Bk Color") : QStringLiteral("Color")},
        {iIconDataRow, QStringLiteral("Data Color")}, {iIconGridRow, QStringLiteral("Grid Color")},
        {iIconXminRow, QStringLiteral("X min")}, {iIconXmaxRow, QStringLiteral("X max")},
        {iIconYminRow, QStringLiteral("Y min")}, {iIconYmaxRow, QStringLiteral("Y max")},
        {iIconOriginRow, QStringLiteral("Origin")}, {iIconRTheta1Row, theta}, {iIconRTheta2Row, theta},
        {iIconULimRow, QStringLiteral("Up Limit")}, {iIconLLimRow, QStringLiteral("Low Limit")},
        {iIconFlatRow, QStringLiteral("Flat Spot")}, {iIconFlatGridRow, QStringLiteral("Flat,Grid")},
        {iIconLLeftRow, QStringLiteral("Low Left")}, {iIconURightRow, QStringLiteral("Up Right")},
        {iIconBeginRow, QStringLiteral("Begin")}, {iIconEndRow, QStringLiteral("End")},
        {iIconTiltRow, QStringLiteral("Tilt")}, {iIconDividerRow, QStringLiteral("Divider")},
    };
    for (const auto& [row, caption] : rows)
        if (row > 0 && row <= grid->rowCount())
            grid->setCell(row - 1, 0, caption);
}

void formXY::DrawSetupGridColor()
{
    // The swatches show the raw pixel under each placed colour icon.
    auto swatch = [this](XYRect* cell, int x, int y) {
        const bool inUse = !IconColor()->isHidden() || !IconData()->isHidden();
        const bool on = inUse && (x != 0 || y != 0) && bmpGetPixel.valid(x, y);
        if (on)
            cell->setFill(QColor::fromRgb(bmpGetPixel.pixel(x, y)));
        cell->setVisible(on);
    };
    swatch(RectangleCell0(), modXY::iXPosColor, modXY::iYPosColor);
    if (modSettingsXY::iXYGridFilter == 2)
        swatch(RectangleCell1(), modXY::iXPosColorGrid, modXY::iYPosColorGrid);
}

// Reading the reference colours, the axis-value dialogs and the sample-image
// checks come with the axis calibration; until then a drop records its position only.
void formXY::IMGetPixelReference() { IMGetPixel(); }
void formXY::DSInputScale() {}
void formXY::DSInputScalePolar() {}
void formXY::DSDemoCheck3() {}

void formXY::DrawSetupGrid()
{
    // The position and value cells come with the axis calibration; the colours are shown.
    DrawSetupGridColor();
}

void formXY::DrawDataGrid()
{
    XYListBox* grid = GridXYData();
    grid->setRowCount(0);
    for (int i = 1; i <= modXY::iXYNum; ++i) {
        grid->setCell(i - 1, 0, QString::number(i));
        grid->setCell(i - 1, 1, myCStr(modXY::sXTT[i]));
        grid->setCell(i - 1, 2, myCStr(modXY::sYTT[i]));
    }
    if (modXY::iXYNum > 0) {
        grid->setVisible(true);
        grid->scrollToBottom();
    }
}

namespace {
bool toImagePixel(int x, int y, int& px, int& py)
{
    if (x < 0 || y < 0 || x > modGeneral::iPanelWidth || y > modGeneral::iPanelHeight || modGeneral::iPanelWidth <= 0
        || modGeneral::iPanelHeight <= 0)
        return false;
    px = std::clamp(static_cast<int>(static_cast<double>(x) * modGeneral::iImageWidth / modGeneral::iPanelWidth), 0,
                    modGeneral::iImageWidth - 1);
    py = std::clamp(static_cast<int>(static_cast<double>(y) * modGeneral::iImageHeight / modGeneral::iPanelHeight), 0,
                    modGeneral::iImageHeight - 1);
    return true;
}
} // namespace

void formXY::PictureBoxXYMain_MouseDownMethod(int x, int y)
{
    const QCursor* app = QApplication::overrideCursor();
    if (app && app->shape() == Qt::WaitCursor)
        return;
    int px = 0, py = 0;
    if (!toImagePixel(x, y, px, py))
        return;
    modGeneral::imVX = px;
    modGeneral::imVY = py;
    IMMoveWithCrosshair();
}

void formXY::PictureBoxXYMain_MouseMoveMethod(int x, int y)
{
    if (modGeneral::iVSDum3 != 0)
        return;
    int px = 0, py = 0;
    if (!toImagePixel(x, y, px, py))
        return;
    modGeneral::iVSDum3 = 1;
    modGeneral::imVX = px;
    modGeneral::imVY = py;
    IMMoveWithCrosshair();
    QPointer<formXY> self(this);
    App::DoEvents();
    if (self)
        modGeneral::iVSDum3 = 0;
}

void formXY::PictureBoxXYMain_MouseUpMethod() { iMouseButton = 0; }

void formXY::ButtonXYErase_ClickMethod()
{
    if (modXY::iXYNum == 0) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("No digitized data points currently in memory."), 64, QStringLiteral("No Data Points"));
        return;
    }
    XYCanvas* erase = PanelXYCurrentValues()->ButtonXYErase();
    const bool entering = !erase->showsPicture(ImageEraseStop()->backdrop());
    erase->setBackdrop(entering ? ImageEraseStop()->backdrop() : ImageErase()->backdrop());
    erase->setToolTip(entering ? QStringLiteral("Stop Erase (x,y) data points") : QStringLiteral("Erase (x,y) data points"));
    ShapeEraserBox()->setVisible(entering);
}

void formXY::ButtonXYAdd_ClickMethod()
{
    // Adding points by hand comes with manual digitizing.
}

void formXY::ButtonXYDigitize_ClickMethod()
{
    // Digitizing comes with the automatic digitizing routines.
}

void formXY::mnuXYShiftMethod()
{
    // Shifting points comes with point editing.
}

// ---------------------------------------------------------------- menus and toolbar

void formXY::XYMenuCheck() {}

void formXY::XYMenuOff()
{
    for (const char* m : {"mnuXYOptions", "mnuXYDelete", "mnuXYPause", "mnuXYHelp", "mnuXYExit"})
        MenuItem(QString::fromLatin1(m))->setEnabled(false);
}

void formXY::XYMenuOn()
{
    for (const char* m : {"mnuXYOptions", "mnuXYHelp", "mnuXYExit"})
        MenuItem(QString::fromLatin1(m))->setEnabled(true);
}

void formXY::MenuUpdateEnabled(const QString& command)
{
    const int dot = command.indexOf(QLatin1String(".Enabled = "));
    if (dot <= 0)
        return;
    const QString name = command.left(dot);
    const bool on = command.mid(dot + 11).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    // An item the menubar does not carry changes nothing.
    try {
        MenuItem(name)->setEnabled(on);
    } catch (const zerr::NilObjectException&) {
    }
}

// ---------------------------------------------------------------- menu commands that relayout the icons

namespace {
void relayout(formXY* w)
{
    w->PBSetIconLayout();
    w->DrawSetupGrid();
    w->PBDrawMain();
    w->XYMenuCheck();
}
void leaveVariableSurface(formXY* w, int method, int side, bool clearDivider)
{
    modSettingsXY::iXYPointMethod = method;
    modSettingsXY::iXYLineSide = side;
    w->ptIconDivider = w->ptInvisible;
    w->IconDivider()->setVisible(false);
    if (clearDivider)
        modXY::iXPosDivider = modXY::iYPosDivider = 0;
    relayout(w);
}
void leaveSymbolCentre(formXY* w, int method)
{
    modSettingsXY::iXYManualMethod = method;
    w->IconColor()->setVisible(false);
    w->ptIconColor = w->ptInvisible;
    w->PBSetIconLayout();
}
} // namespace

void formXY::_mnusubXYUpperSurfaceOfLine_Action() { leaveVariableSurface(this, 1, 1, true); }
void formXY::_mnusubXYLowerSurfaceOfLine_Action() { leaveVariableSurface(this, 1, 2, true); }
void formXY::_mnusubXYBothSurfacesMidLine_Action() { leaveVariableSurface(this, 3, 1, true); }
void formXY::_mnusubXYDownwardBars_Action() { leaveVariableSurface(this, 1, 2, false); }
void formXY::_mnusubXYUpwardBars_Action() { leaveVariableSurface(this, 1, 1, false); }

void formXY::_mnusubXYVariableSurfaceOfLine_Action()
{
    modSettingsXY::iXYPointMethod = 2;
    modSettingsXY::iXYLineSide = 1;
    relayout(this);
}

void formXY::_mnusubXYUpAndDownBars_Action() { _mnusubXYVariableSurfaceOfLine_Action(); }
void formXY::_mnusubXYCrosshairPositionSinglePointClick_Action() { leaveSymbolCentre(this, 1); }
void formXY::_mnusubXYCrosshairPositionMultiPointDrag_Action() { leaveSymbolCentre(this, 2); }

void formXY::_mnusubXYCenterOfGravitySymbol_Action()
{
    modSettingsXY::iXYManualMethod = 3;
    PBSetIconLayout();
}

void formXY::_mnuXYClearPauseBars_Action()
{
    for (int k = 0; k <= 9; ++k)
        modXY::iXPosPauseBar[k] = modXY::iYPosPauseBar[k] = 0;
    modXY::iPauseBarNum = 0;
    relayout(this);
}

namespace {
bool optionalTool(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("tbrXYFollowUpperSurfaceOfLine"), QStringLiteral("tbrXYFollowLowerSurfaceOfLine"),
        QStringLiteral("tbrXYLeftToRight"), QStringLiteral("tbrXYRightToLeft"),
        QStringLiteral("tbrXYSetDigitizingSpeed"), QStringLiteral("tbrXYDeletePoint"),
        QStringLiteral("tbrXYPauseAutomaticDigitizing")};
    return names.contains(name);
}
} // namespace

void formXY::HideToolbarItem(const QString& name)
{
    if (!optionalTool(name))
        return;
    for (QAction* a : tbrXY()->actions())
        if (a->objectName() == name) {
            a->setText(QString());
            a->setToolTip(QString());
            a->setIcon(QIcon());
            a->setEnabled(false);
        }
}

void formXY::ShowToolbarItem(const QString& name)
{
    if (!optionalTool(name))
        return;
    for (QAction* a : tbrXY()->actions())
        if (a->objectName() == name) {
            a->setText(a->property("caption").toString());
            a->setToolTip(a->property("helpTag").toString());
            a->setEnabled(true);
        }
}

void formXY::tbrXY_Open(toolbarXY* sender)
{
    struct Tool { const char* name; const char* caption; const char* tag; };
    static const Tool tools[] = {
        {"tbrXYToClipboard", "Clipboard", "Copy (x,y) data to the clipboard"},
        {"tbrXYToFile", "Save", "Save (x,y) data to a file"},
        {"tbrXYClearCurrentxyData", "Clear", "Clear current (x,y) data"},
        {"tbrXYAdjust", "Adjust", "Adjust (x,y) data"},
        {"tbrXYShift", "Shift", "Shift (x,y) data"},
        {nullptr, nullptr, nullptr},
        {"tbrXYFollowUpperSurfaceOfLine", "Upper", "Follow Upper Surface of Line"},
        {"tbrXYFollowLowerSurfaceOfLine", "Lower", "Follow Lower Surface of Line"},
        {"tbrXYLeftToRight", "L to R", "Follow Line Left to Right"},
        {"tbrXYRightToLeft", "R to L", "Follow Line Right to Left"},
        {nullptr, nullptr, nullptr},
        {"tbrXYSetDigitizingSpeed", "Speed", "Set Digitizing Speed"},
        {"tbrXYSetMainImageView", "View", "Set Main Image View"},
        {nullptr, nullptr, nullptr},
        {"tbrXYDeletePoint", "Delete", "Delete Point"},
        {"tbrXYPauseAutomaticDigitizing", "Pause", "Pause Automatic Digitizing"},
        {nullptr, nullptr, nullptr},
        {"tbrXYDigitizingHelp", "Help", "Digitizing Help"},
    };
    if (!sender->actions().isEmpty())
        return;
    for (const Tool& t : tools) {
        if (!t.name) {
            sender->addSeparator();
            continue;
        }
        QAction* a = sender->addAction(QString::fromLatin1(t.caption));
        a->setObjectName(QString::fromLatin1(t.name));
        a->setToolTip(QString::fromLatin1(t.tag));
        a->setProperty("caption", QString::fromLatin1(t.caption));
        a->setProperty("helpTag", QString::fromLatin1(t.tag));
    }
    sender->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void formXY::tbrXY_Action(toolbarXY*, QAction*)
{
    // Toolbar commands come with the menu handling.
}

void formXY::tbrXY_DropDownMenuAction(toolbarXY*, QAction*, QAction*)
{
    // Drop-down menu commands come with the menu handling.
}

void formXY::SetToolTips()
{
    PanelXYCurrentValues()->ButtonXYErase()->setToolTip(QStringLiteral("Erase (x,y) data points"));
    ButtonXYAdd()->setToolTip(QStringLiteral("Add (x,y) data manually"));
    ImagemanXYMain()->setToolTip(QStringLiteral("Crosshair Magnification"));
}

void formXY::DrawDirectionalArrow()
{
    PictureBoxXYModeArrow()->setVisible(false);
    const QRect bkg = rootRect(client_, PanelXYStatusBkg());
    XYCanvas* mode = PictureBoxXYMode();
    setRootGeometry(client_, mode, QRect(bkg.left() + (bkg.width() - mode->width()) / 2, bkg.top() + 1,
                                         mode->width(), mode->height()));
}
