// The digitizing window's menubar: the top menus and the mode-dependent menus
// with their sub-items, by name and caption.
#include "menus/mnuXY.h"

#include <QMenu>
#include <QMenuBar>

namespace mnuXY {

namespace {

QMenu* menu(QWidget* parentMenu, const char* name, const QString& caption)
{
    QMenu* m = nullptr;
    if (auto* bar = qobject_cast<QMenuBar*>(parentMenu))
        m = bar->addMenu(caption);
    else
        m = static_cast<QMenu*>(parentMenu)->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

void item(QMenu* m, const char* name, const QString& caption)
{
    QAction* a = m->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
}

} // namespace

QMenuBar* Build(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setObjectName(QStringLiteral("mnuXY"));

    QMenu* opt = menu(bar, "mnuXYOptions", QStringLiteral("&Options"));
    QMenu* m = menu(opt, "mnuXYPointAssignmentMethod", QStringLiteral("Point Assignment Met&hod"));
    item(m, "mnusubXYUpperSurfaceOfLine", QStringLiteral("Upper Surface of Line"));
    item(m, "mnusubXYLowerSurfaceOfLine", QStringLiteral("Lower Surface of Line"));
    item(m, "mnusubXYVariableSurfaceOfLine", QStringLiteral("Variable Surface of Line"));
    item(m, "mnusubXYBothSurfacesMidLine", QStringLiteral("Both Surfaces (Mid-Line)"));
    m = menu(opt, "mnuXYManualPointAssignment", QStringLiteral("&Manual Point Assignment"));
    item(m, "mnusubXYCrosshairPositionSinglePointClick", QStringLiteral("Crosshair Position (Single Point Click)"));
    item(m, "mnusubXYCrosshairPositionMultiPointDrag", QStringLiteral("Crosshair Position (Multi-Point Drag)"));
    item(m, "mnusubXYCenterOfGravitySymbol", QStringLiteral("Center of Gravity (Symbol)"));
    m = menu(opt, "mnuXYBarGraphType", QStringLiteral("Bar Graph T&ype"));
    item(m, "mnusubXYUpwardBars", QStringLiteral("Upward Bars"));
    item(m, "mnusubXYDownwardBars", QStringLiteral("Downward Bars"));
    item(m, "mnusubXYUpAndDownBars", QStringLiteral("Up and Down Bars"));
    m = menu(opt, "mnuXYLineFollowSide", QStringLiteral("Li&ne Follow Side"));
    item(m, "mnusubXYFollowUpperSurfaceOfLine", QStringLiteral("Follow Upper Surface of Line"));
    item(m, "mnusubXYFollowLowerSurfaceOfLine", QStringLiteral("Follow Lower Surface of Line"));
    m = menu(opt, "mnuXYLineFollowDirection", QStringLiteral("Line &Follow Direction"));
    item(m, "mnusubXYLeftToRight", QStringLiteral("Left to Right"));
    item(m, "mnusubXYRightToLeft", QStringLiteral("Right to Left"));
    m = menu(opt, "mnuXYAutomaticXIncrements", QStringLiteral("A&utomatic X Increments"));
    item(m, "mnusubXYIncrementsOn", QStringLiteral("On"));
    item(m, "mnusubXYIncrementsOff", QStringLiteral("Off"));
    item(opt, "mnuXYChangeLineSideAndDirection", QStringLiteral("Change Line Side and &Direction"));
    item(opt, "mnuXYClearPauseBars", QStringLiteral("Clear Pause &Bars"));
    opt->addSeparator();
    m = menu(opt, "mnuXYSetDigitizingSpeed", QStringLiteral("Set Digitizin&g Speed"));
    for (int i = 1; i <= 5; ++i)
        item(m, QStringLiteral("mnusubXYSpeed%1").arg(i).toLatin1().constData(), QString::number(i));
    m->addSeparator();
    item(m, "mnusubXYSpeed0", QStringLiteral("Turbo"));
    m = menu(opt, "mnuXYSetDigitizingResolution", QStringLiteral("Set Digitizing &Resolution"));
    for (int i = 1; i <= 10; ++i)
        item(m, QStringLiteral("mnusubXYScannerUnit%1").arg(i).toLatin1().constData(), QString::number(i));
    m = menu(opt, "mnuXYSetMainImageView", QStringLiteral("Set Main Image &View"));
    item(m, "mnusubXYView1", QStringLiteral("Maintain Aspect Ratio"));
    item(m, "mnusubXYView0", QStringLiteral("Stretch to Fit"));
    item(opt, "mnuXYSetVerticalSearchWindowSize", QStringLiteral("Set Vertical Search &Window Size..."));
    item(opt, "mnuXYSetSymbolSearchWindowSize", QStringLiteral("Set Symbol Search Window Si&ze..."));

    QMenu* del = menu(bar, "mnuXYDelete", QStringLiteral("&Delete"));
    item(del, "mnuXYDeletePoint", QStringLiteral("Delete Point"));
    QMenu* pause = menu(bar, "mnuXYPause", QStringLiteral("&Pause"));
    item(pause, "mnuXYPauseAutomaticDigitizing", QStringLiteral("Pause Automatic Digitizing"));
    QMenu* help = menu(bar, "mnuXYHelp", QStringLiteral("&Help"));
    item(help, "mnuXYDigitizingHelp", QStringLiteral("Digitizing Help"));
    QMenu* exit = menu(bar, "mnuXYExit", QStringLiteral("E&xit"));
    item(exit, "mnuXYExitToMainMenu", QStringLiteral("Exit to Main Menu"));
    return bar;
}

} // namespace mnuXY
