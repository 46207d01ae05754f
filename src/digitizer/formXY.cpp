// The digitizing window: construction of its 76 controls from their layout
// records, the control registry and accessors, the single instance.
#include "digitizer/formXY.h"

#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "common/Errors.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "resources/Pictures.h"
#include "menus/mnuXY.h"
#include "menus/toolbarXY.h"

namespace {
// Builds the digitizing window and gives access to its controls by name. The constructor runs
// Layout and then three creation steps, whose helpers make a control, enter it in the registry and
// place it from a fixed record. Record positions refer to the client area at its design size of
// 800 by 600. The accessors look controls up in that registry and throw when name or type does not
// fit, so they depend on those steps. Lambdas route mouse, timer and scroll events to the window's
// handler methods. One instance is shared, and opening it is a separate step that runs once.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;
} // namespace

// The order is fixed: client_ must exist before the anchor set that refers to it, Layout gives it
// the design size before controls are placed in it, and remember() comes last, when the controls
// have been added to the anchor set.
formXY::formXY(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formXY", &iLocalExit)
{
    // Closing the window deletes the object, so it has to be created with new, as instance() and
    // instanceUnopened() do.
    setAttribute(Qt::WA_DeleteOnClose);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("formXYClient"));
    setCentralWidget(client_);
    anchors_ = std::make_unique<AnchorSet>(client_);
    client_->installEventFilter(this);
    // Keys reach the window itself when no control of it has the focus.
    installEventFilter(this);
    Layout();
    CreateControls();
    AddMenuHandlers();
    // The grids' own arrow-key navigation would keep keys from the window once they hold rows.
    GridXYSetup()->installEventFilter(this);
    GridXYData()->installEventFilter(this);
    anchors_->remember();
}

// The QWidget base deletes the child controls after this body, when the members of formXY are
// already gone, so filters are detached here while the registry can still be read.
formXY::~formXY()
{
    // No event of the dying children may reach this half-destroyed window.
    client_->removeEventFilter(this);
    removeEventFilter(this);
    // Reads the registry directly because the accessors throw on a missing control, and an
    // exception leaving a destructor ends the program.
    if (QObject* g = registry_.value(QStringLiteral("GridXYSetup")))
        g->removeEventFilter(this);
    if (QObject* g = registry_.value(QStringLiteral("GridXYData")))
        g->removeEventFilter(this);
    ControlFront = nullptr;
    ContainerControlFront = nullptr;
}

formXY* formXY::instance()
{
    if (!s_instance) {
        // Live before it opens, so the opening's own calls find this window.
        s_instance = new formXY();
        s_instance->RaiseOpen();
    }
    return s_instance;
}

// Shares s_instance with instance(). A later instance() call finds the pointer set and returns the
// window without opening it, so after this call the opening has to come from RaiseOpen.
formXY* formXY::instanceUnopened()
{
    if (!s_instance)
        s_instance = new formXY();
    return s_instance;
}

// Runs the opening once per window. The flag is set before the two calls, so an opening step that
// leads back here returns at once instead of recursing. The toolbar is opened before the window's
// own event.
void formXY::RaiseOpen()
{
    if (bOpenRaised)
        return;
    bOpenRaised = true;
    tbrXY_Open(tbrXY());
    Event_Open();
}

// ---------------------------------------------------------------- construction

void formXY::Layout()
{
    // The returned bar is kept because MenuItem searches it by object name and throws while it is
    // null.
    menubar_ = installMenuBar(this, menus::mnuXY());
    // The minimum applies to the client area, not to the whole window, so the menu bar and toolbar
    // take their height in addition to the 600.
    client_->setMinimumSize(kDesignWidth, kDesignHeight);
    client_->setMaximumSize(32000, 32000);
    client_->resize(kDesignWidth, kDesignHeight);
    setWindowTitle(QStringLiteral("ZIDEZOZ [Digitize (x,y)]"));
    // In Qt, setWindowFlags hides a visible window and a modality change has no effect on one, so
    // both are set here, before the window is first shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    useWhiteWindowPalette(this);
    setAutoFillBackground(true);
    client_->setAutoFillBackground(true);
    menuBar()->setVisible(true);
}

// The order counts: the second step looks up PictureBoxXYMain and PanelXYMain, which the first
// registers, and would throw without them. Passing x() and y() keeps the current position while
// the design size is applied.
void formXY::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    SetBounds(x(), y(), kDesignWidth, kDesignHeight);
}

// Uses one string as object name and registry key. The registry owns nothing; the Qt parent
// deletes the control. A name registered twice would leave just the later control reachable.
void formXY::Register(const char* name, QObject* control)
{
    control->setObjectName(QString::fromLatin1(name));
    registry_.insert(control->objectName(), control);
}

// qobject_cast gives null both for an unknown name and for a control of another type, so one check
// covers the two, and callers get a usable pointer or an exception. A base class matches as well:
// ButtonXYDigitize is made as a Button and fetched as a QPushButton.
template <class T> T* formXY::Find(const char* name) const
{
    T* c = qobject_cast<T*>(registry_.value(QString::fromLatin1(name)));
    if (!c)
        throw zerr::NilObjectException(std::string("formXY has no control ") + name);
    return c;
}

// Unlike Find, this returns null instead of throwing. Timers are not widgets, so Control gives
// null for TimerDemoXY, while ControlObject below returns it.
QWidget* formXY::Control(const QString& name) const { return qobject_cast<QWidget*>(registry_.value(name)); }
QObject* formXY::ControlObject(const QString& name) const { return registry_.value(name); }
QWidget* formXY::Client() const { return client_; }

// Positions are relative to client_, also for nested controls: ImagemanXYMain at 604, 4 lies in
// PanelXYShape1 at 600, 0 and so starts 4 pixels inside it. A position relative to the direct
// parent would put the control in the wrong place.
void formXY::Place(QWidget* w, QWidget* parent, int l, int t, int wd, int h, bool visible, bool enabled,
                   const char* anchors)
{
    // setParent hides the widget, so it has to come before setVisible below. It is skipped when
    // the constructor already received the right parent.
    if (w->parentWidget() != parent)
        w->setParent(parent);
    setRootGeometry(client_, w, QRect(l, t, wd, h));
    w->setEnabled(enabled);
    // A disabled control lets the mouse through to what lies beneath, so a crosshair line does not
    // block its picture. A later setEnabled(true) does not clear this attribute; a control that
    // should then take clicks needs it reset as well.
    if (!enabled)
        w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    w->setVisible(visible);
    anchors_->add(w, AnchorEdges::parse(anchors));
}

Canvas* formXY::MakeCanvas(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                             bool enabled, const char* anchors, const QPixmap& backdrop)
{
    auto* c = new Canvas(parent);
    Register(name, c);
    // A null pixmap, as passed for PictureBoxXYMain, leaves the canvas without a backdrop.
    if (!backdrop.isNull())
        Find<Canvas>(name)->setBackdrop(backdrop);
    Place(Find<Canvas>(name), parent, l, t, w, h, visible, enabled, anchors);
    return c;
}

Rectangle* formXY::MakeRect(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                         bool enabled, const char* anchors, QColor fill, int border, QColor borderTL,
                         QColor borderBR)
{
    auto* r = new Rectangle(parent);
    Register(name, r);
    // Fill and border are set before Place can make the rectangle visible.
    r->setFill(fill);
    r->setBorder(border, borderTL, borderBR);
    Place(r, parent, l, t, w, h, visible, enabled, anchors);
    return r;
}

// Routes mouse events to the shared Icon_ handlers and passes the canvas along, so one set of
// handlers serves the icons, the divider and the pause bars. The QPointer turns null when the
// canvas is destroyed, so a late call passes null rather than a dangling pointer. The result of
// the press handler is handed back to the canvas.
void formXY::BindIcon(Canvas* icon, bool paint)
{
    QPointer<Canvas> c(icon);
    icon->onMouseDown = [this, c](int x, int y) { Busy b(this); return Icon_MouseDown(c, x, y); };
    icon->onMouseDrag = [this, c](int x, int y) { Busy b(this); Icon_MouseDrag(c, x, y); };
    icon->onMouseMove = [this, c](int x, int y) { Busy b(this); Icon_MouseMove(c, x, y); };
    icon->onMouseUp = [this, c](int x, int y) { Busy b(this); Icon_MouseUp(c, x, y); };
    if (paint)
        icon->onPaint = [this, c](QPainter& g) {
            // Icon_Paint reaches its painter through pIconGraphics, which is set just for this
            // call. The previous value is put back afterwards, so a paint nested in another leaves
            // the outer one with its own painter.
            QPainter* outer = pIconGraphics;
            pIconGraphics = &g;
            Icon_Paint(c);
            pIconGraphics = outer;
        };
}

void formXY::_CreateControls0()
{
    using namespace Pictures;
    auto* tb = new toolbarXY(this);
    Register("tbrXY", tb);
    tb->setMovable(false);
    tb->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, tb);
    connect(tb, &QToolBar::actionTriggered, this, [this, tb](QAction* a) {
        // Actions that carry a menu are skipped, so tbrXY_Action runs for plain toolbar actions.
        if (a && a->menu() == nullptr) {
            Busy b(this);
            tbrXY_Action(tb, a);
        }
    });

    auto* closeTimer = new Timer(this);
    Register("TimerFormClose", closeTimer);
    closeTimer->setInterval(1);
    closeTimer->setMode(0);
    // This timer's handler runs without the Busy object that the timers made in _CreateControls2
    // hold.
    connect(closeTimer, &QTimer::timeout, this, [this, closeTimer] { TimerFormClose_Action(closeTimer); });

    // Created hidden, as the parent of the picture box and the scroll bars, which therefore stay
    // unseen until it is shown. ClickFocus lets a click on it take the keyboard focus.
    Rectangle* panelMain = MakeRect("PanelXYMain", client_, 0, 0, 598, 525, false, true, "LTRB", QColor(0x96, 0xB4, 0xC8));
    panelMain->setFocusPolicy(Qt::ClickFocus);
    panelMain->onMouseEnter = [this, panelMain] { PanelXYMain_MouseEnter(panelMain); };

    Canvas* pb = MakeCanvas("PictureBoxXYMain", panelMain, 0, 5, 569, 500, true, true, "LT", QPixmap());
    // The press, drag, move and release handlers hold a Busy object while they run; enter, exit
    // and the wheel do not.
    pb->onMouseDown = [this, pb](int x, int y) { Busy b(this); return PictureBoxXYMain_MouseDown(pb, x, y); };
    pb->onMouseDrag = [this, pb](int x, int y) { Busy b(this); PictureBoxXYMain_MouseDrag(pb, x, y); };
    pb->onMouseEnter = [this, pb] { PictureBoxXYMain_MouseEnter(pb); };
    pb->onMouseExit = [this, pb] { PictureBoxXYMain_MouseExit(pb); };
    pb->onMouseMove = [this, pb](int x, int y) { Busy b(this); PictureBoxXYMain_MouseMove(pb, x, y); };
    pb->onMouseUp = [this, pb](int x, int y) { Busy b(this); PictureBoxXYMain_MouseUp(pb, x, y); };
    pb->onMouseWheel = [this, pb](int x, int y, int dx, int dy) { return PictureBoxXYMain_MouseWheel(pb, x, y, dx, dy); };

    auto* strip = new PanelXYCurrentValuesx(pb);
    Register("PanelXYCurrentValues", strip);
    Place(strip, pb, 2, 373, 92, 71, false, true, "LRB");
    // The strip has an anchor set of its own. It is applied after Place has given the strip its
    // size, and then added to the window's set as a nested one.
    strip->anchorSet().apply();
    anchors_->addNested(&strip->anchorSet());

    MakeCanvas("ImagemanXYRaw", pb, 4, 269, 20, 20, false, false, "RB", QPixmap());

    struct IconRec { const char* name; int l, t, w, h; QPixmap pic; };
    // The names are the keys that the accessors search for, so a changed name here makes its
    // accessor throw. Where siblings overlap, later ones lie on top: IconData starts at 21 while
    // IconColor reaches from 6 to 51.
    const IconRec icons[] = {
        {"IconColor", 6, 456, 45, 45, xySetupIconColor()},
        {"IconData", 21, 456, 45, 45, xySetupIconData()},
        {"IconGrid", 36, 456, 45, 45, xySetupIconGrid()},
        {"IconXmin", 90, 456, 45, 45, xySetupIconXmin()},
        {"IconXmax", 105, 456, 45, 45, xySetupIconXmax()},
        {"IconYmin", 125, 456, 45, 45, xySetupIconYmin()},
        {"IconYmax", 140, 456, 45, 45, xySetupIconYmax()},
        {"IconOrigin", 195, 456, 45, 45, xySetupIconOrigin()},
        {"IconRTheta1", 210, 456, 45, 45, xySetupIconRTheta()},
        {"IconRTheta2", 225, 456, 45, 45, xySetupIconRTheta()},
        {"IconULim", 272, 456, 45, 32, xySetupIconULim()},
        {"IconLLim", 280, 473, 45, 32, xySetupIconLLim()},
        {"IconFlat", 325, 456, 45, 32, xySetupIconFlat()},
        {"IconFlatGrid", 333, 471, 45, 32, xySetupIconFlatGrid()},
        {"IconLLeft", 371, 456, 45, 45, xySetupIconLLeft()},
        {"IconURight", 386, 456, 45, 45, xySetupIconURight()},
        {"IconBegin", 428, 456, 45, 45, xySetupIconBegin()},
        {"IconEnd", 443, 456, 45, 45, xySetupIconEnd()},
    };
    // The icons are hidden but enabled, so they take mouse events as soon as they are shown.
    for (const IconRec& r : icons)
        BindIcon(MakeCanvas(r.name, pb, r.l, r.t, r.w, r.h, false, true, "LB", r.pic), true);
    const int pauseTop[6] = {456, 456, 458, 456, 456, 456};
    for (int i = 0; i <= 5; ++i) {
        // The name has to match the one that IconPauseBar(i) builds. Register makes its own copy,
        // so the byte array may end with the loop turn. The bars start one pixel apart, from 470
        // for bar 0.
        const QByteArray name = "IconPauseBar" + QByteArray::number(i);
        BindIcon(MakeCanvas(name.constData(), pb, 470 + i, pauseTop[i], 27, 45, false, true, "LB",
                            xySetupIconPause()),
                 false);
    }
}

void formXY::_CreateControls1()
{
    using namespace Pictures;
    Canvas* pb = PictureBoxXYMain();
    // Continues the numbering and the one-pixel offset of the first six bars, so bars 6 to 9 start
    // at 476 to 479.
    for (int i = 6; i <= 9; ++i) {
        const QByteArray name = "IconPauseBar" + QByteArray::number(i);
        BindIcon(MakeCanvas(name.constData(), pb, 470 + i, 456, 27, 45, false, true, "LB", xySetupIconPause()),
                 false);
    }
    // The divider passes true and is painted by Icon_Paint; the pause bars pass false and get no
    // paint handler.
    BindIcon(MakeCanvas("IconDivider", pb, 512, 470, 45, 21, false, true, "LB", xySetupIconDivider()), true);

    Canvas* sym = MakeCanvas("ShapeSymbolSearch", pb, 228, 420, 25, 25, false, false, "LT", xySymbolSearch());
    sym->setDrawBackdrop(false); // the outline is drawn stretched over the whole box
    sym->onPaint = [this, sym](QPainter& g) { ShapeSymbolSearch_Paint(sym, g); };
    Canvas* shift = MakeCanvas("ShapeShiftBox", pb, 257, 391, 25, 25, false, false, "LT", xyShiftBox());
    shift->setDrawBackdrop(false); // the outline is drawn stretched over the whole box
    shift->onPaint = [this, shift](QPainter& g) { ShapeShiftBox_Paint(shift, g); };
    Canvas* eraser = MakeCanvas("ShapeEraserBox", pb, 258, 420, 25, 25, false, false, "LT", xyEraserBox());
    eraser->setDrawBackdrop(false); // the outline is drawn stretched over the whole box
    eraser->onPaint = [this, eraser](QPainter& g) { ShapeEraserBox_Paint(eraser, g); };

    // The pictures down to IconTemp are disabled as well as hidden, so showing one does not make
    // it react to the mouse.
    MakeCanvas("ImageDemoArrow", pb, 289, 403, 38, 45, false, false, "LB", demoArrow());
    MakeCanvas("ImageSemiAuto", pb, 311, 384, 16, 16, false, false, "LB", semiArrow1());
    MakeCanvas("ImageErase", pb, 331, 389, 50, 30, false, false, "LB", btnXYErase());
    MakeCanvas("ImageEraseStop", pb, 331, 422, 50, 30, false, false, "LB", btnXYEraseStop());
    MakeCanvas("ImageAdd", pb, 382, 389, 50, 30, false, false, "LB", btnXYAdd());
    MakeCanvas("ImageAddStop", pb, 382, 422, 50, 30, false, false, "LB", btnXYAddStop());
    MakeCanvas("ImageShift", pb, 434, 389, 32, 32, false, false, "LB", mnuIconShift32());
    MakeCanvas("ImageShiftStop", pb, 434, 422, 32, 32, false, false, "LB", mnuIconShiftStop32());
    MakeCanvas("PictureBoxTest", pb, 34, 269, 20, 20, false, false, "LT", QPixmap());
    MakeCanvas("IconTemp", pb, 470, 403, 16, 16, false, false, "LB", QPixmap());
    const QColor red(0xFF, 0x00, 0x00);
    // The Show pair is 3 pixels thick and the other pair 1 pixel. Being disabled, the lines leave
    // the mouse to the picture box beneath them.
    MakeRect("LinepbXYPBVertShow", pb, 208, 412, 3, 21, false, false, "LT", red);
    MakeRect("LinepbXYPBHorizShow", pb, 199, 421, 21, 3, false, false, "LT", red);
    MakeRect("LinepbXYPBHoriz", pb, 173, 420, 21, 1, false, false, "LT", red);
    MakeRect("LinepbXYPBVert", pb, 183, 411, 1, 21, false, false, "LT", red);
    MakeCanvas("ImageDemoMouseCursor", pb, 468, 425, 19, 26, false, false, "LB", demoMouseCursor());

    Rectangle* panelMain = PanelXYMain();
    // Range and value are set before the caller connects valueChanged, so construction runs no
    // scroll handler.
    auto makeBar = [&](const char* name, Qt::Orientation o, int l, int t, int w, int h, const char* anchors,
                       int tabIndex) {
        auto* bar = new QScrollBar(o, panelMain);
        Register(name, bar);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setSingleStep(1);
        bar->setPageStep(20);
        // With tracking off, dragging the slider reports the new value on release, not while it
        // moves.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::StrongFocus);
        Q_UNUSED(tabIndex);
        Place(bar, panelMain, l, t, w, h, false, true, anchors);
        return bar;
    };
    QScrollBar* hbar = makeBar("ScrollBarHorizontal", Qt::Horizontal, 0, 510, 583, 15, "LRB", 1);
    connect(hbar, &QScrollBar::valueChanged, this, [this, hbar] { ScrollBarHorizontal_ValueChanged(hbar); });
    QScrollBar* vbar = makeBar("ScrollBarVertical", Qt::Vertical, 583, 0, 15, 510, "TRB", 2);
    connect(vbar, &QScrollBar::valueChanged, this, [this, vbar] { ScrollBarVertical_ValueChanged(vbar); });
    // Fills the corner between the bars. The panel's 598 by 525 is divided as 583 + 15 across and
    // 510 + 15 down, which leaves this square of 15 by 15.
    MakeRect("RectangleScroll", panelMain, 583, 510, 15, 15, false, false, "RB", QColor(0xEB, 0xEB, 0xEB));

    // A width of 198 less a border of 4 on both sides leaves 190, the size of the picture placed
    // inside at 604, 4. A change to the border has to be carried over to that record.
    Rectangle* shape1 = MakeRect("PanelXYShape1", client_, 600, 0, 198, 198, true, true, "TR", QColor(0x96, 0xB4, 0xC8),
                              4, QColor(0x1B, 0x8F, 0x9B), QColor(0x32, 0x78, 0x94));
    Canvas* im = MakeCanvas("ImagemanXYMain", shape1, 604, 4, 190, 190, true, true, "LT", QPixmap());
    im->onMouseDown = [this, im](int x, int y) { Busy b(this); return ImagemanXYMain_MouseDown(im, x, y); };
    // Both lines are disabled children of the picture, so a click on them still reaches
    // ImagemanXYMain_MouseDown. They lie 94 pixels in from the top and left: 98 - 4 and 698 - 604.
    MakeRect("LinepbXYIMHoriz", im, 604, 98, 190, 1, true, false, "LT", red);
    MakeRect("LinepbXYIMVert", im, 698, 4, 1, 190, true, false, "LT", red);
}

void formXY::_CreateControls2()
{
    using namespace Pictures;
    Rectangle* msg = MakeRect("PanelXYMessageMain", client_, 1, 527, 597, 71, false, true, "LRB",
                           QColor(0xEB, 0xEB, 0xEB), 1, Qt::black, Qt::black);

    // The label fills the message panel and is itself the parent of the two crosshair labels, so
    // hiding it hides them too.
    auto* label = new Label(msg);
    Register("LabelXYMessageMain", label);
    label->setText(QStringLiteral("LabelXYMessageMain\n(inside PanelXYMessagesMain)"));
    label->setFont(controlFont(12));
    label->setAlignment(Qt::AlignCenter);
    setTextColour(label, QColor(QStringLiteral("#000000")));
    Place(label, msg, 0, 528, 597, 71, false, true, "LTRB");

    auto* coor = new QLabel(label);
    Register("LabelXYCrosshairCoor", coor);
    coor->setText(QStringLiteral("(x,y)  | color"));
    coor->setFont(controlFont(10));
    setTextColour(coor, QColor(QStringLiteral("#999999")));
    Place(coor, label, 5, 581, 62, 13, false, true, "LB");

    auto* bullet = new QLabel(label);
    Register("LabelXYCrosshairColor", bullet);
    bullet->setText(QString(QChar(0x2022)));
    bullet->setFont(controlFont(14, true));
    setTextColour(bullet, QColor(QStringLiteral("#000000")));
    Place(bullet, label, 66, 578, 18, 20, false, true, "LB");

    // Created after the label and therefore stacked above it. The label covers the panel, so in
    // the reverse order it would lie over this button and take its clicks.
    Canvas* add = MakeCanvas("ButtonXYAdd", msg, 547, 566, 50, 30, false, true, "RB", btnXYAdd());
    add->onMouseDown = [this, add](int x, int y) { Busy b(this); return ButtonXYAdd_MouseDown(add, x, y); };

    auto makeGrid = [&](const char* name, int l, int t, bool visible, const std::vector<int>& percents,
                        bool vscroll) {
        auto* g = new ListBox(client_);
        Register(name, g);
        g->setColumnPercents(percents);
        g->setFont(controlFont(9));
        g->horizontalHeader()->setFont(controlFont(9));
        // AlwaysOff shows no bar even when the rows overflow, which is the case chosen for
        // GridXYSetup.
        g->setVerticalScrollBarPolicy(vscroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        Place(g, client_, l, t, 198, 271, visible, true, "TRB");
        return g;
    };
    ListBox* setup = makeGrid("GridXYSetup", 600, 201, true, {32, 19, 19, 32}, false);
    setup->onMouseDown = [this, setup](int x, int y) { Busy b(this); return GridXYSetup_MouseDown(setup, x, y); };
    MakeRect("RectangleCell0", setup, 737, 218, 10, 10, false, true, "LT", QColor(0xFF, 0, 0));
    MakeRect("RectangleCell1", setup, 737, 229, 10, 10, false, true, "LT", QColor(0, 0, 0xFF));
    // Built without makeGrid, which creates plain ListBox objects; this grid is an XYDataGrid with
    // a formatter. It starts hidden, whereas GridXYSetup is visible from the start.
    auto* data = new XYDataGrid(client_);
    Register("GridXYData", data);
    data->setColumnPercents({28, 37, 36});
    // Values become text through the window's checked conversion when they are shown.
    data->setFormatter([this](float v) { return myCStr(v); });
    data->setFont(controlFont(9));
    data->horizontalHeader()->setFont(controlFont(9));
    data->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Place(data, client_, 626, 235, 198, 271, false, true, "TRB");
    data->onMouseDown = [this, data](int x, int y) { Busy b(this); return GridXYData_MouseDown(data, x, y); };

    Rectangle* status = MakeRect("PanelXYStatusBkg", client_, 600, 475, 198, 50, true, true, "RB",
                              QColor(0xBF, 0xBF, 0xBF), 1, Qt::black, Qt::black);
    Canvas* arrow = MakeCanvas("PictureBoxXYModeArrow", status, 608, 475, 52, 48, false, true, "LT", QPixmap());
    arrow->onMouseDown = [this, arrow](int x, int y) { Busy b(this); return PictureBoxXYModeArrow_MouseDown(arrow, x, y); };
    Canvas* mode = MakeCanvas("PictureBoxXYMode", status, 666, 475, 64, 48, false, true, "LT", QPixmap());
    mode->onMouseDown = [this, mode](int x, int y) { Busy b(this); return PictureBoxXYMode_MouseDown(mode, x, y); };

    // Takes the action as a member pointer, so one lambda serves the three timers. A tick runs
    // that action under a Busy object and passes it the timer that fired.
    auto makeTimer = [&](const char* name, int period, void (formXY::*action)(Timer*)) {
        auto* t = new Timer(this);
        Register(name, t);
        t->setInterval(period);
        t->setMode(2);
        connect(t, &QTimer::timeout, this, [this, t, action] { Busy b(this); (this->*action)(t); });
        return t;
    };
    makeTimer("TimerDemoXY", 1000, &formXY::TimerDemoXY_Action);
    makeTimer("TimerMemoryXY", 100, &formXY::TimerMemoryXY_Action);
    makeTimer("TimerScrollXY", 10, &formXY::TimerScrollXY_Action);

    auto* dig = new Button(QStringLiteral("Digitize"), client_);
    Register("ButtonXYDigitize", dig);
    dig->setFont(controlFont(12, true));
    // The button is no default button and accepts no focus, so Enter does not press it by default
    // and a click on it leaves the keyboard focus, and with it the arrow keys, where they were.
    dig->setDefault(false);
    dig->setAutoDefault(false);
    dig->setFocusPolicy(Qt::NoFocus);
    Place(dig, client_, 600, 527, 198, 71, true, true, "RB");
    connect(dig, &QPushButton::clicked, this, [this, dig] { Busy b(this); ButtonXYDigitize_Action(dig); });
}

// ---------------------------------------------------------------- accessors

toolbarXY* formXY::tbrXY() const { return Find<toolbarXY>("tbrXY"); }
// Apart from ButtonXYErase, these accessors search the registry at the time of the call and throw
// if the control has not been made yet. The string has to equal the one passed to Register, and
// the type has to be the control's class or a base of it.
Timer* formXY::TimerFormClose() const { return Find<Timer>("TimerFormClose"); }
Rectangle* formXY::PanelXYMain() const { return Find<Rectangle>("PanelXYMain"); }
Canvas* formXY::PictureBoxXYMain() const { return Find<Canvas>("PictureBoxXYMain"); }
PanelXYCurrentValuesx* formXY::PanelXYCurrentValues() const { return Find<PanelXYCurrentValuesx>("PanelXYCurrentValues"); }
Canvas* formXY::ImagemanXYRaw() const { return Find<Canvas>("ImagemanXYRaw"); }
Canvas* formXY::IconColor() const { return Find<Canvas>("IconColor"); }
Canvas* formXY::IconData() const { return Find<Canvas>("IconData"); }
Canvas* formXY::IconGrid() const { return Find<Canvas>("IconGrid"); }
Canvas* formXY::IconXmin() const { return Find<Canvas>("IconXmin"); }
Canvas* formXY::IconXmax() const { return Find<Canvas>("IconXmax"); }
Canvas* formXY::IconYmin() const { return Find<Canvas>("IconYmin"); }
Canvas* formXY::IconYmax() const { return Find<Canvas>("IconYmax"); }
Canvas* formXY::IconOrigin() const { return Find<Canvas>("IconOrigin"); }
Canvas* formXY::IconRTheta1() const { return Find<Canvas>("IconRTheta1"); }
Canvas* formXY::IconRTheta2() const { return Find<Canvas>("IconRTheta2"); }
Canvas* formXY::IconULim() const { return Find<Canvas>("IconULim"); }
Canvas* formXY::IconLLim() const { return Find<Canvas>("IconLLim"); }
Canvas* formXY::IconFlat() const { return Find<Canvas>("IconFlat"); }
Canvas* formXY::IconFlatGrid() const { return Find<Canvas>("IconFlatGrid"); }
Canvas* formXY::IconLLeft() const { return Find<Canvas>("IconLLeft"); }
Canvas* formXY::IconURight() const { return Find<Canvas>("IconURight"); }
Canvas* formXY::IconBegin() const { return Find<Canvas>("IconBegin"); }
Canvas* formXY::IconEnd() const { return Find<Canvas>("IconEnd"); }
Canvas* formXY::IconPauseBar(int i) const
{
    // Bars are numbered 0 to 9. The check reports a bad index as such, where Find would complain
    // of a missing control named IconPauseBar10.
    if (i < 0 || i > 9)
        throw zerr::OutOfBoundsException("IconPauseBar index");
    return Find<Canvas>(("IconPauseBar" + QByteArray::number(i)).constData());
}
// This button is asked for from the current-values panel; the creation steps above do not enter it
// in the window's registry.
Canvas* formXY::ButtonXYErase() const { return PanelXYCurrentValues()->ButtonXYErase(); }
Canvas* formXY::IconDivider() const { return Find<Canvas>("IconDivider"); }
Canvas* formXY::ShapeSymbolSearch() const { return Find<Canvas>("ShapeSymbolSearch"); }
Canvas* formXY::ShapeShiftBox() const { return Find<Canvas>("ShapeShiftBox"); }
Canvas* formXY::ShapeEraserBox() const { return Find<Canvas>("ShapeEraserBox"); }
Canvas* formXY::ImageDemoArrow() const { return Find<Canvas>("ImageDemoArrow"); }
Canvas* formXY::ImageSemiAuto() const { return Find<Canvas>("ImageSemiAuto"); }
Canvas* formXY::ImageErase() const { return Find<Canvas>("ImageErase"); }
Canvas* formXY::ImageEraseStop() const { return Find<Canvas>("ImageEraseStop"); }
Canvas* formXY::ImageAdd() const { return Find<Canvas>("ImageAdd"); }
Canvas* formXY::ImageAddStop() const { return Find<Canvas>("ImageAddStop"); }
Canvas* formXY::ImageShift() const { return Find<Canvas>("ImageShift"); }
Canvas* formXY::ImageShiftStop() const { return Find<Canvas>("ImageShiftStop"); }
Canvas* formXY::PictureBoxTest() const { return Find<Canvas>("PictureBoxTest"); }
Canvas* formXY::IconTemp() const { return Find<Canvas>("IconTemp"); }
Rectangle* formXY::LinepbXYPBVertShow() const { return Find<Rectangle>("LinepbXYPBVertShow"); }
Rectangle* formXY::LinepbXYPBHorizShow() const { return Find<Rectangle>("LinepbXYPBHorizShow"); }
Rectangle* formXY::LinepbXYPBHoriz() const { return Find<Rectangle>("LinepbXYPBHoriz"); }
Rectangle* formXY::LinepbXYPBVert() const { return Find<Rectangle>("LinepbXYPBVert"); }
Canvas* formXY::ImageDemoMouseCursor() const { return Find<Canvas>("ImageDemoMouseCursor"); }
QScrollBar* formXY::ScrollBarHorizontal() const { return Find<QScrollBar>("ScrollBarHorizontal"); }
QScrollBar* formXY::ScrollBarVertical() const { return Find<QScrollBar>("ScrollBarVertical"); }
Rectangle* formXY::RectangleScroll() const { return Find<Rectangle>("RectangleScroll"); }
Rectangle* formXY::PanelXYShape1() const { return Find<Rectangle>("PanelXYShape1"); }
Canvas* formXY::ImagemanXYMain() const { return Find<Canvas>("ImagemanXYMain"); }
Rectangle* formXY::LinepbXYIMHoriz() const { return Find<Rectangle>("LinepbXYIMHoriz"); }
Rectangle* formXY::LinepbXYIMVert() const { return Find<Rectangle>("LinepbXYIMVert"); }
Rectangle* formXY::PanelXYMessageMain() const { return Find<Rectangle>("PanelXYMessageMain"); }
QLabel* formXY::LabelXYMessageMain() const { return Find<QLabel>("LabelXYMessageMain"); }
QLabel* formXY::LabelXYCrosshairCoor() const { return Find<QLabel>("LabelXYCrosshairCoor"); }
QLabel* formXY::LabelXYCrosshairColor() const { return Find<QLabel>("LabelXYCrosshairColor"); }
Canvas* formXY::ButtonXYAdd() const { return Find<Canvas>("ButtonXYAdd"); }
ListBox* formXY::GridXYSetup() const { return Find<ListBox>("GridXYSetup"); }
Rectangle* formXY::RectangleCell0() const { return Find<Rectangle>("RectangleCell0"); }
Rectangle* formXY::RectangleCell1() const { return Find<Rectangle>("RectangleCell1"); }
XYDataGrid* formXY::GridXYData() const { return Find<XYDataGrid>("GridXYData"); }
Rectangle* formXY::PanelXYStatusBkg() const { return Find<Rectangle>("PanelXYStatusBkg"); }
Canvas* formXY::PictureBoxXYModeArrow() const { return Find<Canvas>("PictureBoxXYModeArrow"); }
Canvas* formXY::PictureBoxXYMode() const { return Find<Canvas>("PictureBoxXYMode"); }
Timer* formXY::TimerDemoXY() const { return Find<Timer>("TimerDemoXY"); }
Timer* formXY::TimerMemoryXY() const { return Find<Timer>("TimerMemoryXY"); }
Timer* formXY::TimerScrollXY() const { return Find<Timer>("TimerScrollXY"); }
QPushButton* formXY::ButtonXYDigitize() const { return Find<QPushButton>("ButtonXYDigitize"); }

// ---------------------------------------------------------------- menu items

QAction* formXY::MenuItem(const QString& name) const
{
    if (!menubar_)
        throw zerr::NilObjectException("formXY has no menubar");
    // findChild searches at all depths, so entries inside submenus are found too. When the name
    // belongs to a submenu, the QMenu is found instead and its menuAction is returned, so callers
    // can enable or hide it like an ordinary item.
    QAction* a = menubar_->findChild<QAction*>(name);
    if (!a) {
        if (QMenu* m = menubar_->findChild<QMenu*>(name))
            a = m->menuAction();
    }
    // An unknown name ends in an exception that carries the name, so callers need no null check.
    if (!a)
        throw zerr::NilObjectException(("formXY has no menu item " + name).toStdString());
    return a;
}

// The names passed here have to equal the object names in the installed menu bar; a mismatch shows
// up when the accessor is called, not at construction.
QAction* formXY::mnuXYOptions() const { return MenuItem(QStringLiteral("mnuXYOptions")); }
QAction* formXY::mnuXYDelete() const { return MenuItem(QStringLiteral("mnuXYDelete")); }
QAction* formXY::mnuXYPause() const { return MenuItem(QStringLiteral("mnuXYPause")); }
QAction* formXY::mnuXYPointAssignmentMethod() const { return MenuItem(QStringLiteral("mnuXYPointAssignmentMethod")); }
QAction* formXY::mnuXYManualPointAssignment() const { return MenuItem(QStringLiteral("mnuXYManualPointAssignment")); }
QAction* formXY::mnuXYBarGraphType() const { return MenuItem(QStringLiteral("mnuXYBarGraphType")); }
QAction* formXY::mnuXYLineFollowSide() const { return MenuItem(QStringLiteral("mnuXYLineFollowSide")); }
QAction* formXY::mnuXYLineFollowDirection() const { return MenuItem(QStringLiteral("mnuXYLineFollowDirection")); }
QAction* formXY::mnuXYAutomaticXIncrements() const { return MenuItem(QStringLiteral("mnuXYAutomaticXIncrements")); }
QAction* formXY::mnuXYChangeLineSideAndDirection() const { return MenuItem(QStringLiteral("mnuXYChangeLineSideAndDirection")); }
QAction* formXY::mnuXYClearPauseBars() const { return MenuItem(QStringLiteral("mnuXYClearPauseBars")); }
QAction* formXY::mnuXYSetDigitizingSpeed() const { return MenuItem(QStringLiteral("mnuXYSetDigitizingSpeed")); }
QAction* formXY::mnuXYSetDigitizingResolution() const { return MenuItem(QStringLiteral("mnuXYSetDigitizingResolution")); }
QAction* formXY::mnuXYSetVerticalSearchWindowSize() const { return MenuItem(QStringLiteral("mnuXYSetVerticalSearchWindowSize")); }
QAction* formXY::mnuXYSetSymbolSearchWindowSize() const { return MenuItem(QStringLiteral("mnuXYSetSymbolSearchWindowSize")); }

// The index counts the toolbar's actions from 0 in their order, and separators count too, since Qt
// keeps them as actions. Inserting an item shifts the index of those behind it. An index outside
// the list throws.
QAction* formXY::ToolItem(int index) const
{
    const auto items = tbrXY()->actions();
    if (index < 0 || index >= items.size())
        throw zerr::OutOfBoundsException("tbrXY item index");
    return items.at(index);
}
