// formMain: construction, controls, toolbar, window events, quitting, the wait
// and the 16-colour palette.
#include "app/formMain.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFont>
#include <QGroupBox>
#include <QMenu>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cmath>

#include "common/App.h"
#include "common/MinimizedWait.h"
#include "app/MainPictures.h"
#include "app/formMain_guard.h"
#include "app/mnuMain.h"
#include "app/toolbarMain.h"
#include "common/Errors.h"
#include "common/WindowBounds.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"

using modGlobalMethods::MsgBox;

formMain* formMain::instance()
{
    if (!s_instance) {
        auto* w = new formMain();
        // Kept before the opening runs, so the opening's own calls find this window.
        s_instance = w;
        w->Event_Open();
    }
    return s_instance;
}

formMain::formMain(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formMain", &formMain::iMainExit)
{
    // The flag is static and outlives a window; a 1 left from an earlier one would let the first
    // close through Event_CancelClose without the exit routine.
    iMainExit = 0;
    // The order matters: Layout sets m_menubar, which CreateControls needs because tbrMain_Open
    // looks up two menu items, and AddMenuHandlers needs for its connections. With m_menubar still
    // null, menuItem throws.
    Layout();
    CreateControls();
    AddMenuHandlers(this);
}

formMain::~formMain() = default;

void formMain::Layout()
{
    m_menubar = mnuMain::instance();
    // setMenuBar makes this window the menubar's owner; m_menubar is a QPointer, so it turns null
    // when the menubar is destroyed.
    setMenuBar(m_menubar);
    setWindowTitle(QStringLiteral("ZIDEZOZ"));
    setMinimumSize(800, 600);
    setMaximumSize(32000, 32000);
    resize(800, 600);
}

void formMain::CreateControls() { _CreateControls0(); }

void formMain::_CreateControls0()
{
    m_tbrMain = new toolbarMain(this);
    m_tbrMain->setObjectName(QStringLiteral("tbrMain"));
    addToolBar(Qt::TopToolBarArea, m_tbrMain);
    // One connection serves the whole toolbar: the triggered action is passed on and told apart by
    // its object name. The guard keeps an exception from a command out of Qt's signal delivery.
    connect(m_tbrMain, &QToolBar::actionTriggered, this, [this](QAction* a) {
        guarded(QStringLiteral("formMain: tbrMain_Action"), [&] { tbrMain_Action(a); });
    });

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("formMainContent"));
    setCentralWidget(central);

    QFont font;
    font.setPixelSize(12);
    m_groupSample = new QGroupBox(QStringLiteral("Sample Data: cSampleDataType"), central);
    m_groupSample->setObjectName(QStringLiteral("GroupBoxSampleData"));
    m_groupSample->setGeometry(560, 460, 211, 63);
    m_groupSample->setFont(font);
    // A build option, never shown to the user.
    m_groupSample->setVisible(false);

    auto box = [&](const char* name, const char* caption, int left, int top, bool checked) {
        auto* c = new QCheckBox(QString::fromLatin1(caption), m_groupSample);
        c->setObjectName(QString::fromLatin1(name));
        // Positions are given in the window; the group box is the parent.
        c->setGeometry(left - 560, top - 460, 100, 20);
        c->setFont(font);
        c->setChecked(checked);
        return c;
    };
    m_sampleNone = box("RadioButtonMainSampleDataNone", "None", 575, 477, true);
    m_sampleXY = box("RadioButtonMainSampleDataXY", "XY", 574, 497, false);
    m_samplePolar = box("RadioButtonMainSampleDataPolar", "Polar", 665, 477, false);
    m_sampleGel = box("RadioButtonMainSampleDataGel", "Gel", 665, 497, false);

    // The toolbar's items exist before the opening blanks the optional ones.
    tbrMain_Open();
}

QAction* formMain::menuItem(const QString& name) const
{
    // Lookups go through the live menubar each time, so a destroyed one ends in a catchable
    // exception instead of a null dereference.
    if (!m_menubar)
        throw zerr::NilObjectException("formMain has no menubar");
    return m_menubar->item(name);
}

void formMain::AddMenuHandlers(QMainWindow* window)
{
    // The constructor passes this; in its body the object already counts as a formMain, so the
    // cast succeeds. A null pointer or another kind of window is refused.
    auto* self = qobject_cast<formMain*>(window);
    if (!self)
        throw zerr::TypeMismatchException("AddMenuHandlers needs the main window");
    using H = bool (formMain::*)();
    struct Binding { const char* item; H handler; };
    // Each row ties a menubar item name to its member function. The name also forms the location
    // given to the error handler, so item and handler names should stay in step.
    static const Binding bindings[] = {
        {"mnuMainExit", &formMain::_mnuMainExit_Action},
        {"mnuMainDigitizeGraph", &formMain::_mnuMainDigitizeGraph_Action},
        {"mnuMainGraphGraph", &formMain::_mnuMainGraphGraph_Action},
        {"mnuMainCopy", &formMain::_mnuMainCopy_Action},
        {"mnuMainAnalyzeGel", &formMain::_mnuMainAnalyzeGel_Action},
        {"mnuMainLoad", &formMain::_mnuMainLoad_Action},
        {"mnuMainAbout", &formMain::_mnuMainAbout_Action},
        {"mnuMainAdjust", &formMain::_mnuMainAdjust_Action},
        {"mnuMainScanModify", &formMain::_mnuMainScanModify_Action},
        {"mnuMainHelpHelp", &formMain::_mnuMainHelpHelp_Action},
        {"mnuMainCustomerSupport", &formMain::_mnuMainCustomerSupport_Action},
        {"mnuMainOtherProducts", &formMain::_mnuMainOtherProducts_Action},
        {"mnuMainShowStartup", &formMain::_mnuMainShowStartup_Action},
        {"mnuMainPaste", &formMain::_mnuMainPaste_Action},
        {"mnuMainView", &formMain::_mnuMainView_Action},
        {"mnuMainClear", &formMain::_mnuMainClear_Action},
        {"mnuMainSave", &formMain::_mnuMainSave_Action},
        {"mnuMainPrint", &formMain::_mnuMainPrint_Action},
        {"mnuMainRestore", &formMain::_mnuMainRestore_Action},
        {"mnuMainDigitizeReturn", &formMain::_mnuMainDigitizeReturn_Action},
    };
    for (const Binding& b : bindings) {
        QAction* a = self->menuItem(QString::fromLatin1(b.item));
        // A name the menubar does not know is passed over, and the remaining rows are still
        // connected.
        if (!a)
            continue;
        const H h = b.handler;
        // For mnuMainExit this gives "formMain: _mnuMainExit_Action". Both h and where are
        // captured by value because they end with this loop pass, long before the item is
        // triggered.
        const QString where = QStringLiteral("formMain: _") + QString::fromLatin1(b.item) + QStringLiteral("_Action");
        // Handlers without an error handler of their own must still not let an
        // exception reach the event loop.
        connect(a, &QAction::triggered, self, [self, h, where] { self->guarded(where, [&] { (self->*h)(); }); });
    }
    // Enabled states are applied whenever a menu is about to show.
    for (QAction* top : m_menubar->actions())
        if (QMenu* m = top->menu())
            connect(m, &QMenu::aboutToShow, self, [self] { self->Event_EnableMenuItems(); });
}

void formMain::ReportError(const QString& location, std::exception_ptr e)
{
    modGlobalMethods::GuardOptions o;
    // GuardFailed gets the flag's address rather than a copy, so it can read the value current at
    // that moment. The cancel callback takes the normal exit route, including its save question.
    o.exitFlag = &iMainExit;
    o.onCancel = [this] { mnuMainExitMethod(); };
    modGlobalMethods::GuardFailed(location, e, o);
}

// ---------------------------------------------------------------- toolbar

namespace {
struct ToolRow {
    const char* name;
    const char* caption;
    const char* tag;
    const char* picture;
};
// The row index doubles as the toolbar position: optionalPosition hard-codes 9, 10 and 11 for the
// last three rows, and ShowToolbarItem reads the row back by that number. Inserting or moving a
// row means changing those numbers too.
const ToolRow kToolRows[12] = {
    {"tbrMainCopy", "Copy", "Copy Data to Clipboard", "mnuIconCopy32"},
    {"tbrMainSave", "Save", "Save Data", "mnuIconSave32"},
    {"tbrMainSep1", "", "", "mnuIconSepTool32"},
    {"tbrMainAnalyzeGel", "Analyze", "Analyze Gel Image", "mnuIconAnalyze32"},
    {"tbrMainSep2", "", "", "mnuIconSepTool32"},
    {"tbrMainDigitizeGraph", "Digitize", "Digitize (x,y) Graph Image", "mnuIconDigitize32"},
    {"tbrMainDigitizeReturn", "Return", "Return to Current (x,y) Graph Image", "mnuIconReturn32"},
    {"tbrMainSep3", "", "", "mnuIconSepTool32"},
    {"tbrMainGraphGraph", "Graph", "Graph / Modify (x,y) Data", "mnuIconGraph32"},
    {"tbrMainSep4", "", "", "mnuIconSepTool32"},
    {"tbrMainDpi", "dpi", "System Display dpi Warning", "mnuIconDpi32"},
    {"tbrMainWp", "Write Priv", "Write Privileges Warning", "mnuIconWp32"},
};

// Only these three items can be blanked and refilled; -1 makes HideToolbarItem and ShowToolbarItem
// ignore any other name.
int optionalPosition(const QString& name)
{
    if (name == QLatin1String("tbrMainSep4"))
        return 9;
    if (name == QLatin1String("tbrMainDpi"))
        return 10;
    if (name == QLatin1String("tbrMainWp"))
        return 11;
    return -1;
}
} // namespace

void formMain::tbrMain_Open()
{
    // A filled toolbar is left as it is; a second pass would append all twelve items again and
    // bring duplicate object names.
    if (m_tbrMain->Count() > 0)
        return;
    mnuMainShowStartup()->setIcon(MainPictures::Icon(QStringLiteral("mnuIconBlank")));
    mnuMainOtherProducts()->setIcon(MainPictures::Icon(QStringLiteral("mnuIconBlank")));
    for (const ToolRow& r : kToolRows) {
        auto* a = new QAction(m_tbrMain);
        a->setObjectName(QString::fromLatin1(r.name));
        a->setToolTip(QString::fromLatin1(r.tag));
        a->setText(QString::fromLatin1(r.caption));
        a->setIcon(MainPictures::Icon(QString::fromLatin1(r.picture)));
        // Separators are ordinary actions with a picture, so they take up a position like the
        // buttons; disabling them keeps them from being triggered.
        if (QString::fromLatin1(r.name).startsWith(QLatin1String("tbrMainSep")))
            a->setEnabled(false);
        m_tbrMain->Append(a);
    }
}

void formMain::tbrMain_Action(QAction* item)
{
    if (!item)
        return;
    // Dispatch relies on the object names given in tbrMain_Open, not on captions, which
    // HideToolbarItem may blank. The commands are called directly, not through the menu actions,
    // and a name without a branch has no effect.
    const QString n = item->objectName();
    if (n == QLatin1String("tbrMainCopy"))
        mnuMainCopyMethod();
    else if (n == QLatin1String("tbrMainSave"))
        mnuMainSaveMethod();
    else if (n == QLatin1String("tbrMainAnalyzeGel"))
        mnuMainAnalyzeGelMethod();
    else if (n == QLatin1String("tbrMainDigitizeGraph"))
        mnuMainDigitizeGraphMethod();
    else if (n == QLatin1String("tbrMainDigitizeReturn"))
        mnuMainDigitizeReturnMethod();
    else if (n == QLatin1String("tbrMainGraphGraph"))
        mnuMainGraphGraphMethod();
    else if (n == QLatin1String("tbrMainWp"))
        DisplayWPWarning();
}

void formMain::HideToolbarItem(const QString& name)
{
    const int pos = optionalPosition(name);
    QAction* a = pos < 0 ? nullptr : m_tbrMain->Item(pos);
    if (!a)
        return;
    // The item is emptied but stays in the toolbar, so the positions of the others do not shift
    // and ShowToolbarItem can fill it again from its table row.
    a->setIcon(QIcon());
    a->setText(QString());
    a->setToolTip(QString());
    a->setEnabled(false);
}

void formMain::ShowToolbarItem(const QString& name)
{
    const int pos = optionalPosition(name);
    QAction* a = pos < 0 ? nullptr : m_tbrMain->Item(pos);
    if (!a)
        return;
    const ToolRow& r = kToolRows[pos];
    a->setIcon(MainPictures::Icon(QString::fromLatin1(r.picture)));
    a->setText(QString::fromLatin1(r.caption));
    a->setToolTip(QString::fromLatin1(r.tag));
    // Position 9 is the separator tbrMainSep4, which gets its picture back but must stay disabled;
    // 10 and 11 become clickable.
    if (pos != 9)
        a->setEnabled(true);
}

// ---------------------------------------------------------------- window events

void formMain::Event_Maximize() { modSettingsGeneral::iWindowState = 2; }
// The shared iWindowState holds 1 for minimized, 2 for maximized and 0 for neither;
// WorkWindowReturn compares it with iWindowStateFormMain when a work window closes.
void formMain::Event_Minimize() { modSettingsGeneral::iWindowState = 1; }
void formMain::Event_Restore() { modSettingsGeneral::iWindowState = 0; }
void formMain::Event_Moved() { CheckWindowSize(); }
void formMain::Event_Resizing() { CheckWindowSize(); }

bool formMain::Event_CancelClose(bool)
{
    // True refuses the close. The first attempt is refused even if the user agrees to quit,
    // because the exit routine ends the program through App::RequestQuit; once iMainExit is 1,
    // later closes are let through.
    if (iMainExit == 0) {
        mnuMainExitMethod();
        return true;
    }
    return false;
}

void formMain::closeEvent(QCloseEvent* event)
{
    if (Event_CancelClose(false))
        event->ignore();
    else
        event->accept();
}

void formMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const auto old = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const auto now = windowState();
    // Minimized is tested first because Qt can report a window as minimized and maximized at once.
    // Comparing with the old state lets an event run on entering a state, not again while it
    // lasts.
    if (now & Qt::WindowMinimized) {
        if (!(old & Qt::WindowMinimized))
            Event_Minimize();
    } else if (now & Qt::WindowMaximized) {
        if (!(old & Qt::WindowMaximized))
            Event_Maximize();
    } else if (old & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        // Going from maximized to a plain window has old maximized and now empty, so it lands
        // here; leaving full screen for a plain window sets neither old bit and calls nothing.
        Event_Restore();
    }
}

void formMain::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    Event_Moved();
}

void formMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    Event_Resizing();
}

// Runs on each move and resize, so the shared bounds that work windows hand back follow this
// window continuously.
void formMain::CheckWindowSize() { WindowBounds::StoreSharedBounds(WindowBounds::StoredBounds(this)); }

void formMain::TestFormSize()
{
    // The predicate turns true once mnuMainExitMethod has settled on quitting, which lets the wait
    // notice it.
    MinimizedWait::WaitWhileMinimized(this, [] { return iMainExit == 1; });
}

// ---------------------------------------------------------------- quitting

void formMain::mnuMainExitMethod()
{
    try {
        const QString product = modProductVariables::cProductName;
        bool ask = true;
        // With no (x,y) and no gel data there is nothing to save, so the question is dropped and
        // the shared prompt flag is cleared as well.
        if (modXY::iXYNum == 0 && modGel::iGelNum == 0) {
            modGeneral::bSavePrompt = false;
            ask = false;
        }
        if (ask && modGeneral::bSavePrompt) {
            const QChar cr(13);
            if (modXY::iXYNum > 0)
                modGeneral::cMessage = QStringLiteral("Quit ") + product + cr + cr
                    + QStringLiteral("Do you want to Save the current (x,y) data?");
            // Not an else: when both kinds of data are present, the gel wording replaces the (x,y)
            // wording and one question is asked.
            if (modGel::iGelNum > 0)
                modGeneral::cMessage = QStringLiteral("Quit ") + product + cr + cr
                    + QStringLiteral("Do you want to Save the current gel data?");
            modGeneral::iMessageButton = MsgBox(modGeneral::cMessage, 35, QStringLiteral("Quit ") + product);
            // Answer 2 returns before iMainExit is set, so the program carries on and a refused
            // close stays refused. Answer 6 saves first; any other answer quits without saving.
            if (modGeneral::iMessageButton == 2)
                return;
            if (modGeneral::iMessageButton == 6)
                mnuMainSaveMethod();
        }
        SaveRegData();
    } catch (...) {
        // Quitting reports nothing; it ends all the same.
    }
    // Set before the quit request, so a close event that arrives while the loops are ending is
    // accepted instead of starting the exit routine again.
    iMainExit = 1;
    App::RequestQuit();
}

void formMain::DisplayWPWarning()
{
    const QChar cr(13);
    // Text and answer go through the shared cMessage and iMessageButton, overwriting what an
    // earlier message left there.
    modGeneral::cMessage = QStringLiteral("The current user does not have write privileges for the ")
        + modProductVariables::cProductName + QStringLiteral(" Program and Application Data folder") + cr + cr
        + QStringLiteral("Contact Customer Support for further assistance:") + cr + cr
        + modGlobalMethods::ContactBlock();
    modGeneral::iMessageButton = MsgBox(modGeneral::cMessage, 48, QStringLiteral("Write Privileges Warning"));
}

// ---------------------------------------------------------------- wait and palette

void formMain::MyDelay(int ms)
{
    guarded(QStringLiteral("formMain: MyDelay"), [&] {
        // The start time is shared, so a nested MyDelay lengthens the outer one: if a 20 ms wait
        // starts 30 ms into a 50 ms wait, the outer start moves to 30 and it ends after about 80
        // ms.
        modGeneral::dTimeValue = App::Microseconds();
        // The start is re-read at each test: a nested wait moves it.
        const auto over = [ms] {
            const double now = App::Microseconds();
            // The clock counts microseconds, so 50 ms is over once more than 50000 have passed. A
            // reading below the start also ends the wait, which could otherwise last far longer
            // than asked.
            return now - modGeneral::dTimeValue > ms * 1000.0 || now < modGeneral::dTimeValue;
        };
        // Sleeps in the event loop until the end as it stands, then looks again.
        while (!over() && !App::QuitRequested()) {
            // With 20300 of 50000 microseconds gone, 29700 are left, and rounding up gives a 30 ms
            // wait. At exactly 50000 the test is not yet over but nothing is left, so the minimum
            // of 1 ms avoids a zero wait.
            const double left = ms * 1000.0 - (App::Microseconds() - modGeneral::dTimeValue);
            App::WaitUntil(over, std::max(1, static_cast<int>(std::ceil(left / 1000.0))));
        }
    });
}

QColor formMain::myQBColor(int index)
{
    // Columns are red, green and blue in the order QColor takes them, so index 12 gives (255, 0,
    // 0), pure red.
    static const int rgb[16][3] = {
        {0, 0, 0}, {0, 0, 128}, {0, 128, 0}, {0, 128, 128}, {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},
        {0, 255, 255}, {255, 0, 0}, {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    // An index outside 0 to 15 would read past the table; it yields black, the same colour as
    // index 0.
    if (index < 0 || index > 15)
        return QColor(0, 0, 0);
    return QColor(rgb[index][0], rgb[index][1], rgb[index][2]);
}
