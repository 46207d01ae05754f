// The gel window: construction of its controls from their layout records, the
// control registry and accessors, the single instance.
#include "gel/formGel.h"

#include <QAction>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include "common/Errors.h"
#include "gel/GelPanels.h"
#include "menus/MenuTree.h"
#include "menus/mnuGel.h"
#include "menus/toolbarGel.h"
#include "resources/Pictures.h"

namespace {
// Builds the gel window at a fixed design size and wires its controls to the window's event
// handlers. The constructor sets up menu and window in Layout, then creates the controls; each is
// registered under its name, placed in window coordinates and given its anchors. The typed
// accessors look controls up in that registry and throw when one is missing, while the shapes
// drawn on the picture are plain members outside it. The opening event is separate from
// construction: RaiseOpen runs it once, and instance() calls it only for a window it has just
// made.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;
// The main picture's place in window coordinates: shapes on it are kept relative to it.
constexpr int kPictureLeft = 0;
constexpr int kPictureTop = 162;
} // namespace

// The order matters: Place needs client_ and anchors_, and anchors_ may only remember the geometry
// once every control stands at its design position.
formGel::formGel(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formGel", &iLocalExit)
{
    // Closing deletes the window, so it has to live on the heap, and pointers to it or its
    // controls end with the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formGel"));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("formGelClient"));
    setCentralWidget(client_);
    anchors_ = std::make_unique<AnchorSet>(client_);
    client_->installEventFilter(this);
    installEventFilter(this);
    Layout();
    CreateControls();
    anchors_->remember();
}

formGel::~formGel()
{
    // The child widgets are destroyed by the base class after this class's members are gone, so
    // the filters come off first and late events no longer arrive here.
    client_->removeEventFilter(this);
    removeEventFilter(this);
    ControlFront = nullptr;
    ControlBack = nullptr;
    ContainerControlFront = nullptr;
}

formGel* formGel::instance()
{
    // s_instance is set before RaiseOpen, so a call of instance() from within the opening handlers
    // gets this same window instead of building a second one.
    if (!s_instance) {
        s_instance = new formGel();
        s_instance->RaiseOpen();
    }
    return s_instance;
}

formGel* formGel::instanceUnopened()
{
    // A window made here has not had its opening event, and a later instance() will not raise it
    // either because s_instance is already set; RaiseOpen has to be called explicitly.
    if (!s_instance)
        s_instance = new formGel();
    return s_instance;
}

void formGel::RaiseOpen()
{
    if (bOpenRaised)
        return;
    // Set before the handlers run, so that a nested call during opening returns at once.
    bOpenRaised = true;
    // The toolbar's opening comes before the window's, and outside the Busy scope, which covers
    // only Event_Open.
    tbrGel_Open(tbrGel());
    Busy busy(this);
    Event_Open();
}

// ---------------------------------------------------------------- construction

void formGel::Layout()
{
    // The shared gel menubar first, then the window settings.
    menubar_ = installMenuBar(this, menus::mnuGel());
    AddMenuHandlers();
    // The design size is also the minimum, so resizing the window can stretch the anchored layout
    // but not squeeze it below the positions given here.
    client_->setMinimumSize(kDesignWidth, kDesignHeight);
    client_->setMaximumSize(32000, 32000);
    client_->resize(kDesignWidth, kDesignHeight);
    setWindowTitle(QStringLiteral("ZIDEZOZ gel (Analyze Gel)"));
    // The flags replace the whole set, so each title bar button is named; leaving one out removes
    // it. Qt hides a widget when its flags change, so this belongs before the window is shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // While this window is open, the application's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    if (menuWidget())
        menuWidget()->setVisible(true);
}

void formGel::CreateControls()
{
    // _CreateControls1 asks for PanelGelMain, which _CreateControls0 makes; in the other order the
    // lookup would throw.
    _CreateControls0();
    _CreateControls1();
    SetBounds(x(), y(), kDesignWidth, kDesignHeight);
}

void formGel::Register(const char* name, QObject* control)
{
    // The registry key is read back from the object name, so the name used for lookup and the one
    // Qt knows are the same.
    control->setObjectName(QString::fromLatin1(name));
    registry_.insert(control->objectName(), control);
}

template <class T> T* formGel::Find(const char* name) const
{
    // An unknown name and a control of another type both end as null here and so in the same
    // exception. Accessors built on Find therefore never return null.
    T* c = qobject_cast<T*>(registry_.value(QString::fromLatin1(name)));
    if (!c)
        throw zerr::NilObjectException(std::string("formGel has no control ") + name);
    return c;
}

// Gives null instead of throwing, also for registered objects that are no widgets, such as the
// timers; ControlObject returns those as well.
QWidget* formGel::Control(const QString& name) const { return qobject_cast<QWidget*>(registry_.value(name)); }
QObject* formGel::ControlObject(const QString& name) const { return registry_.value(name); }

void formGel::Place(QWidget* w, QWidget* parent, int l, int t, int wd, int h, bool visible, bool enabled,
                    const char* anchors)
{
    // Reparenting hides a widget and changes what its position is relative to, so it is done only
    // when needed and before the geometry is set.
    if (w->parentWidget() != parent)
        w->setParent(parent);
    // The position is given in client_ coordinates even for nested controls: LinepbGelIMHoriz is
    // placed at 604, 98 although its parent canvas itself starts at 604, 4.
    setRootGeometry(client_, w, QRect(l, t, wd, h));
    w->setEnabled(enabled);
    // Lets presses over a disabled control reach the widget below it. Enabling the control later
    // does not undo this; the attribute has to be cleared as well.
    if (!enabled)
        w->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    w->setVisible(visible);
    anchors_->add(w, AnchorEdges::parse(anchors));
}

Canvas* formGel::MakeCanvas(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                              bool enabled, const char* anchors, const QPixmap& backdrop)
{
    auto* c = new Canvas(parent);
    Register(name, c);
    // A null pixmap stands for no backdrop, which is what the plain canvases pass.
    if (!backdrop.isNull())
        c->setBackdrop(backdrop);
    Place(c, parent, l, t, w, h, visible, enabled, anchors);
    return c;
}

Rectangle* formGel::MakeRect(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                          const char* anchors, QColor fill, int border, QColor borderTL, QColor borderBR)
{
    auto* r = new Rectangle(parent);
    Register(name, r);
    r->setFill(fill);
    r->setBorder(border, borderTL, borderBR);
    // Rectangles are placed as enabled; a caller that wants a passive one disables it afterwards.
    Place(r, parent, l, t, w, h, visible, true, anchors);
    return r;
}

ListBox* formGel::MakeGrid(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                             const char* anchors, const std::vector<int>& percents, int points, bool multiple)
{
    auto* g = new ListBox(parent);
    Register(name, g);
    g->setColumnPercents(percents);
    g->setFont(controlFont(points));
    g->horizontalHeader()->setFont(controlFont(points));
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setShowGrid(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With multiple set, each click toggles a row without a modifier key; otherwise a click
    // replaces the selection.
    g->setSelectionMode(multiple ? QAbstractItemView::MultiSelection : QAbstractItemView::SingleSelection);
    g->setDragEnabled(false);
    g->horizontalHeader()->setSectionsMovable(false);
    // Clicking a grid leaves the keyboard focus where it was.
    g->setFocusPolicy(Qt::NoFocus);
    Place(g, parent, l, t, w, h, visible, true, anchors);
    return g;
}

GelShape formGel::MakeShape(GelShape::Kind kind, const char* name, int l, int t, int w, int h)
{
    GelShape s;
    s.kind = kind;
    s.name = QString::fromLatin1(name);
    // Converts window coordinates to picture coordinates: a shape given at 9, 170 sits at 9, 8 on
    // the picture. The shape is returned by value and not registered, so Find cannot reach it.
    s.place(l - kPictureLeft, t - kPictureTop, w, h);
    return s;
}

void formGel::_CreateControls0()
{
    using namespace Pictures;
    auto* closeTimer = new Timer(this);
    Register("TimerFormClose", closeTimer);
    closeTimer->setInterval(1);
    closeTimer->setMode(0);
    // Runs without a Busy scope, unlike the three timers made in _CreateControls1.
    connect(closeTimer, &QTimer::timeout, this, [this, closeTimer] { TimerFormClose_Action(closeTimer); });

    auto* tb = new toolbarGel(this);
    Register("tbrGel", tb);
    tb->setMovable(false);
    tb->setFloatable(false);
    addToolBar(Qt::TopToolBarArea, tb);
    connect(tb, &QToolBar::actionTriggered, this, [this, tb](QAction* a) {
        // Buttons that carry a menu are not passed on, so the handler sees plain actions only.
        if (a && a->menu() == nullptr) {
            Busy b(this);
            tbrGel_Action(tb, a);
        }
    });

    // The panel starts hidden, so even children placed as visible, such as the main picture, do
    // not appear until it is shown.
    Rectangle* panelMain = MakeRect("PanelGelMain", client_, -1, 0, 598, 525, false, "LTRB", QColor(150, 180, 200));
    // A click on the bare panel takes the focus away from other controls.
    panelMain->setFocusPolicy(Qt::ClickFocus);
    MakeCanvas("ImagemanGelRaw", panelMain, 4, 132, 20, 20, false, false, "RB", QPixmap());

    auto addPanel = [&](QWidget* p, const char* name, int l, int t, int w, int h, const char* anchors) {
        Register(name, p);
        Place(p, panelMain, l, t, w, h, false, true, anchors);
        // A panel anchors its own children; nesting its set here ties them to this window's
        // anchoring. The cast is unchecked, so only GelPanel types may be passed.
        anchors_->addNested(&static_cast<GelPanel*>(p)->anchorSet());
    };
    addPanel(new PanelGelToolsDrawx(panelMain), "PanelGelToolsDraw", 0, 476, 581, 32, "LRB");
    addPanel(new PanelGelToolsDistancex(panelMain), "PanelGelToolsDistance", 0, 441, 581, 32, "LRB");
    addPanel(new PanelGelToolsDensityx(panelMain), "PanelGelToolsDensity", 0, 374, 581, 64, "LRB");
    addPanel(new PanelGelToolsResultsx(panelMain), "PanelGelToolsResults", 0, 339, 581, 32, "LRB");

    // Later siblings start out above earlier ones, so creation order is also stacking order: the
    // picture lies over the tool panels made so far and under the density panels that follow.
    Canvas* pb = MakeCanvas("PictureBoxGelMain", panelMain, kPictureLeft, kPictureTop, 100, 100, true, true,
                              "LT", QPixmap());
    // The Busy object is a local, so its scope spans the handler and ends on every way out,
    // exceptions included. The handler's answer goes back to the canvas.
    pb->onMouseDown = [this, pb](int x, int y) { Busy b(this); return PictureBoxGelMain_MouseDown(pb, x, y); };
    pb->onMouseDrag = [this, pb](int x, int y) { Busy b(this); PictureBoxGelMain_MouseDrag(pb, x, y); };
    pb->onMouseEnter = [this, pb] { PictureBoxGelMain_MouseEnter(pb); };
    pb->onMouseExit = [this, pb] { PictureBoxGelMain_MouseExit(pb); };
    pb->onMouseMove = [this, pb](int x, int y) { Busy b(this); PictureBoxGelMain_MouseMove(pb, x, y); };
    pb->onMouseUp = [this, pb](int x, int y) { Busy b(this); PictureBoxGelMain_MouseUp(pb, x, y); };
    pb->onDoubleClick = [this, pb](int x, int y) { Busy b(this); PictureBoxGelMain_DoubleClick(pb, x, y); };
    // Enter, exit, wheel and paint go to their handlers without a Busy scope.
    pb->onMouseWheel = [this, pb](int x, int y, int dx, int dy) {
        return PictureBoxGelMain_MouseWheel(pb, x, y, dx, dy);
    };
    pb->onPaint = [this](QPainter& g) { PaintMainPicture(g); };

    // Element 0 of each box-shape array: the hidden template.
    using K = GelShape::Kind;
    GelShape rect0 = MakeShape(K::Rectangle, "ArrayRectangleShapeSegBox", 9, 170, 20, 20);
    GelShape oval0 = MakeShape(K::Oval, "ArrayOvalShapeSegBox", 41, 170, 20, 20);
    GelShape line0 = MakeShape(K::Line, "ArrayLineShapeSegBox", 0, 0, 0, 0);
    // The endpoints do not pass through MakeShape's conversion, so the picture's origin is taken
    // off by hand: the line runs from 73 to 93 at height 8.
    line0.x1 = 73 - kPictureLeft, line0.y1 = 170 - kPictureTop, line0.x2 = 93 - kPictureLeft, line0.y2 = line0.y1;
    GelShape label0 = MakeShape(K::Label, "ArrayLabelSegBox", 83, 182, 10, 12);
    label0.enabled = false;
    label0.borderWidth = 0;
    label0.text = QStringLiteral("0");
    label0.backColour = QColor(224, 224, 255);
    // Each array now has exactly one element, so index 0 is valid at once while index 1 throws in
    // ShapeElement until the array has grown.
    RectangleShapeSegBox = {rect0};
    OvalShapeSegBox = {oval0};
    LineShapeSegBox = {line0};
    LabelSegBox = {label0};

    shapeBackground = MakeShape(K::Rectangle, "RectangleShapeBackground", 9, 202, 10, 10);
    shapeBackground.border = QColor(255, 0, 0);
    auto line = [&](const char* name, int x1, int y1, int x2, int width) {
        GelShape s = MakeShape(K::Line, name, 0, 0, 0, 0);
        // As with the box line, the origin is subtracted here, and y2 copies y1 to keep the line
        // horizontal: 200 becomes 38.
        s.x1 = x1 - kPictureLeft, s.y1 = y1 - kPictureTop, s.x2 = x2 - kPictureLeft, s.y2 = s.y1;
        s.borderWidth = width;
        s.border = QColor(255, 0, 0);
        return s;
    };
    shapeDistance = line("LineShapeDistance", 31, 200, 51, 1);
    shapeRelMobYStart = line("LineShapeRelMobYStart", 31, 212, 51, 2);
    shapeRelMobYTracking = line("LineShapeRelMobYTracking", 31, 212, 51, 2);
    auto tutorial = [&](const char* name, int l) {
        GelShape s = MakeShape(K::Rectangle, name, l, 222, 10, 10);
        s.border = QColor(255, 0, 0);
        return s;
    };
    shapeTutorial2 = tutorial("RectangleShapeTutorial2", 23);
    shapeTutorial4 = tutorial("RectangleShapeTutorial4", 52);
    shapeTutorial3 = tutorial("RectangleShapeTutorial3", 37);
    shapeTutorial1 = tutorial("RectangleShapeTutorial1", 9);
    // A child of the picture rather than of the panel, so it moves with the picture when that is
    // scrolled. Being disabled, it lets the mouse through to the picture.
    MakeCanvas("ImageDemoMouseCursor", pb, 68, 212, 19, 26, false, false, "LB", demoMouseCursor());

    addPanel(new PanelDensityMainx(panelMain), "PanelDensityMain", 101, 162, 375, 100, "LTRB");
    MakeGrid("GridGelDataTemp", panelMain, 333, 139, 100, 18, false, "TRB", {5, 24, 24, 24, 24}, 11, false);
    // These four canvases are made hidden and disabled, so Place also makes them transparent to
    // the mouse.
    MakeCanvas("ImageDensityStep", panelMain, 472, 71, 58, 37, false, false, "LB", btnGelDensityStep());
    MakeCanvas("ImageDensityUndo", panelMain, 479, 78, 58, 37, false, false, "LB", btnGelDensityUndo());
    MakeCanvas("ImageDensityQuantify", panelMain, 486, 87, 85, 61, false, false, "LB", btnGelDensityQuantify());
    MakeCanvas("ImageDensityContinue", panelMain, 495, 95, 85, 61, false, false, "LB", btnGelDensityContinue());
    MakeCanvas("PictureBoxTest", panelMain, 36, 132, 20, 20, false, false, "LT", QPixmap());
}

void formGel::_CreateControls1()
{
    using namespace Pictures;
    Rectangle* panelMain = PanelGelMain();
    auto addPanel = [&](QWidget* p, const char* name, int l, int t, int w, int h, const char* anchors) {
        Register(name, p);
        Place(p, panelMain, l, t, w, h, false, true, anchors);
        anchors_->addNested(&static_cast<GelPanel*>(p)->anchorSet());
    };
    addPanel(new PanelDensitySidex(panelMain), "PanelDensitySide", 477, 183, 104, 39, "TRB");
    addPanel(new PanelACGTx(panelMain), "PanelACGT", 477, 162, 104, 20, "TRB");
    addPanel(new PanelDensityBottomx(panelMain), "PanelDensityBottom", 477, 223, 104, 39, "LRB");

    auto makeBar = [&](const char* name, Qt::Orientation o, int l, int t, int w, int h, const char* anchors) {
        auto* bar = new QScrollBar(o, panelMain);
        Register(name, bar);
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setSingleStep(1);
        bar->setPageStep(20);
        // Without tracking, dragging the slider reports a new value on release only, not at each
        // step on the way.
        bar->setTracking(false);
        bar->setFocusPolicy(Qt::StrongFocus);
        Place(bar, panelMain, l, t, w, h, false, true, anchors);
        return bar;
    };
    QScrollBar* vbar = makeBar("ScrollBarVertical", Qt::Vertical, 582, 0, 15, 510, "TRB");
    // Connected after makeBar has set range and value, so the setup does not reach the handler.
    // Later setValue calls from code do, just like the user's scrolling.
    connect(vbar, &QScrollBar::valueChanged, this, [this, vbar] { ScrollBarVertical_ValueChanged(vbar); });
    QScrollBar* hbar = makeBar("ScrollBarHorizontal", Qt::Horizontal, -1, 510, 583, 15, "LRB");
    connect(hbar, &QScrollBar::valueChanged, this, [this, hbar] { ScrollBarHorizontal_ValueChanged(hbar); });
    setTabOrder(hbar, vbar);
    // Fills the 15 by 15 square left between the ends of the bars: the vertical one stops at 510
    // and the horizontal one at 582.
    Rectangle* corner = MakeRect("RectangleScroll", panelMain, 582, 510, 15, 15, false, "RB", QColor(235, 235, 235));
    corner->setEnabled(false);

    auto* results = new PanelGelMessageResultsx(panelMain);
    results->setBackdrop(gelMessageResults());
    addPanel(results, "PanelGelMessageResults", 445, 132, 25, 25, "TR");

    ListBox* grid = MakeGrid("GridGelResults", panelMain, 0, 267, 597, 69, false, "LRB",
                               {12, 9, 9, 9, 9, 9, 9, 9, 9, 8, 9}, 8, true);
    connect(grid, &QTableWidget::cellClicked, this, [this, grid](int r, int c) {
        Busy b(this);
        // The signal carries row and column but no pointer position, hence the two zeros.
        GridGelResults_CellClick(grid, r, c, 0, 0);
    });
    // Of all the list tables only this one gives a heading press a job: the column's help.
    QHeaderView* headings = grid->horizontalHeader();
    headings->setSectionsClickable(true);
    connect(headings, &QHeaderView::sectionPressed, this, [this, grid, headings](int c) {
        {
            // The inner block ends the Busy scope before the queued call below is made. That call
            // is tied to the headings, so it is dropped if they are destroyed first.
            Busy b(this);
            GridGelResults_HeaderPressed(grid, c);
        }
        // The help's message box took the button's release, which would leave the heading
        // pressed and the next press on it unseen: the press is ended once the header has
        // finished with it.
        QMetaObject::invokeMethod(headings, [headings, c] {
            // With the button still down the real release is yet to come, and a made-up one would
            // end the press too early.
            if (QGuiApplication::mouseButtons() & Qt::LeftButton)
                return;
            QWidget* view = headings->viewport();
            // The middle of the pressed column, so the release falls in the section that was
            // pressed: one starting at 60 and 50 wide gives 85.
            const QPointF at(headings->sectionViewportPosition(c) + headings->sectionSize(c) / 2, view->height() / 2);
            QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            // sendEvent delivers before it returns, which is why the event may live on the stack;
            // a posted event would need the heap.
            QCoreApplication::sendEvent(view, &release);
        }, Qt::QueuedConnection);
    });
    // The first click of a double click has already gone through the cell click handler by now.
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this, grid](int, int) {
        Busy b(this);
        GridGelResults_DoubleClick(grid);
    });
    // Selection changes made by code arrive here too, so filling or clearing the grid can run the
    // handler.
    connect(grid, &QTableWidget::itemSelectionChanged, this, [this, grid] { GridGelResults_Change(grid); });

    Rectangle* msg = MakeRect("PanelGelMessageMain", client_, 1, 527, 597, 71, false, "LRB", QColor(235, 235, 235), 1,
                           Qt::black, Qt::black);
    auto* coor = new QLabel(msg);
    Register("LabelGelCrosshairCoor", coor);
    coor->setFont(controlFont(10));
    setTextColour(coor, QColor(153, 153, 153));
    Place(coor, msg, 5, 581, 62, 13, false, true, "LB");
    auto* bullet = new QLabel(msg);
    Register("LabelGelCrosshairColor", bullet);
    // A single bullet character forms the dot, so the label's text colour is the dot's colour.
    bullet->setText(QString(QChar(0x2022)));
    bullet->setFont(controlFont(14, true));
    bullet->setWordWrap(true);
    setTextColour(bullet, Qt::black);
    Place(bullet, msg, 66, 578, 18, 20, false, true, "LB");
    auto* label = new Label(msg);
    Register("LabelGelMessageMain", label);
    label->setFont(controlFont(12));
    label->setAlignment(Qt::AlignCenter);
    setTextColour(label, Qt::black);
    Place(label, msg, 0, 528, 597, 71, false, true, "LTRB");
    // Over the label, not inside it: a child would inherit the label's ink palette, new
    // with every window, and the style would cache the button's frame afresh each opening.
    // It shows with the label (see the opening's end).
    auto* help = new QToolButton(msg);
    Register("ButtonGelMessageMainHelp", help);
    help->setIcon(QIcon(mnuIconHelp()));
    help->setAutoRaise(false);
    help->setFocusPolicy(Qt::ClickFocus);
    Place(help, msg, 575, 528, 22, 22, false, true, "TR");
    connect(help, &QToolButton::clicked, this, [this, help] { Busy b(this); ButtonGelMessageMainHelp_Action(help); });

    Rectangle* shape1 = MakeRect("PanelGelShape1", client_, 600, 0, 198, 198, true, "TR", QColor(150, 180, 200), 4,
                              QColor(27, 143, 155), QColor(50, 120, 148));
    // The border of 4 on each side leaves 190 of the 198 pixels, which is exactly the canvas.
    Canvas* im = MakeCanvas("ImagemanGelMain", shape1, 604, 4, 190, 190, true, true, "LT", QPixmap());
    im->onMouseDown = [this, im](int x, int y) { Busy b(this); return ImagemanGelMain_MouseDown(im, x, y); };
    im->onPaint = [this, im](QPainter& g) {
        // White goes down first, so transparent parts of the magnifier image, and the whole canvas
        // while there is no image, show as white.
        g.fillRect(QRect(QPoint(0, 0), im->size()), Qt::white);
        const QImage& box = MagnifierImage();
        if (!box.isNull())
            g.drawImage(0, 0, box);
    };
    // The two cross lines are child widgets, so they stay above whatever onPaint draws. Both sit
    // at offset 94 in the 190 pixel canvas: 98 - 4 and 698 - 604.
    Rectangle* h = MakeRect("LinepbGelIMHoriz", im, 604, 98, 190, 1, true, "LT", QColor(255, 0, 0));
    h->setEnabled(false);
    Rectangle* v = MakeRect("LinepbGelIMVert", im, 698, 4, 1, 190, true, "LT", QColor(255, 0, 0));
    v->setEnabled(false);

    Rectangle* status = MakeRect("PanelGelStatusBkg", client_, 600, 493, 198, 32, true, "RB", QColor(191, 191, 191), 1,
                              Qt::black, Qt::black);
    Canvas* arrow = MakeCanvas("PictureBoxGelModeArrow", status, 738, 494, 31, 28, false, true, "LT", QPixmap());
    arrow->onMouseDown = [this, arrow](int x, int y) {
        Busy b(this);
        return PictureBoxGelModeArrow_MouseDown(arrow, x, y);
    };
    Canvas* mode = MakeCanvas("PictureBoxGelMode", status, 678, 493, 40, 30, false, true, "LT", QPixmap());
    mode->onMouseDown = [this, mode](int x, int y) { Busy b(this); return PictureBoxGelMode_MouseDown(mode, x, y); };

    ListBox* setup = MakeGrid("GridGelSetup", client_, 600, 201, 198, 289, true, "TRB", {25, 19, 19, 19, 19}, 8,
                                false);
    // The click is seen at the press, before the list box selects: a press on no row is kept from it.
    setup->onMouseDown = [this, setup](int x, int y) {
        Busy b(this);
        const QModelIndex at = setup->indexAt(QPoint(x, y));
        // A press below the last row is still reported, with -1 for row and column. The answer
        // returns to the list box, so the handler has a say in what the press does there.
        return GridGelSetup_CellClick(setup, at.isValid() ? at.row() : -1, at.isValid() ? at.column() : -1, x, y);
    };
    connect(setup, &QTableWidget::cellDoubleClicked, this, [this, setup](int, int) {
        Busy b(this);
        GridGelSetup_DoubleClick(setup);
    });
    connect(setup, &QTableWidget::itemSelectionChanged, this, [this, setup] { GridGelSetup_Change(setup); });

    auto makeTimer = [&](const char* name, int period, void (formGel::*action)(Timer*)) {
        auto* t = new Timer(this);
        Register(name, t);
        t->setInterval(period);
        t->setMode(2);
        // The timer and the action are copied into the connection because it outlives makeTimer;
        // capturing them by reference, as makeTimer does with its surroundings, would leave them
        // dangling.
        connect(t, &QTimer::timeout, this, [this, t, action] { Busy b(this); (this->*action)(t); });
        return t;
    };
    makeTimer("TimerHighlight", 500, &formGel::TimerHighlight_Action);
    makeTimer("TimerMemoryGel", 100, &formGel::TimerMemoryGel_Action);
    // The period is in milliseconds, so auto-scrolling gets at most 100 ticks a second against 2
    // for the highlight.
    makeTimer("TimerScrollGel", 10, &formGel::TimerScrollGel_Action);

    auto* analyze = new Button(QStringLiteral("Analyze"), client_);
    Register("ButtonGelAnalyze", analyze);
    analyze->setFont(controlFont(12, true));
    analyze->setDefault(false);
    analyze->setAutoDefault(false);
    // The button never takes the focus, so clicking it does not pull the keyboard away from
    // another control.
    analyze->setFocusPolicy(Qt::NoFocus);
    Place(analyze, client_, 600, 527, 198, 71, true, true, "RB");
    connect(analyze, &QPushButton::clicked, this, [this, analyze] { Busy b(this); ButtonGelAnalyze_Action(analyze); });
}

// ---------------------------------------------------------------- accessors

Timer* formGel::TimerFormClose() const { return Find<Timer>("TimerFormClose"); }
toolbarGel* formGel::tbrGel() const { return Find<toolbarGel>("tbrGel"); }
Rectangle* formGel::PanelGelMain() const
{
    // Looked up by name once and then kept, which is good for as long as the panel lives. If Find
    // throws, nothing is stored and the next call tries again.
    if (!panelGelMain_)
        panelGelMain_ = Find<Rectangle>("PanelGelMain");
    return panelGelMain_;
}
Canvas* formGel::ImagemanGelRaw() const { return Find<Canvas>("ImagemanGelRaw"); }
PanelGelToolsDrawx* formGel::PanelGelToolsDraw() const { return Find<PanelGelToolsDrawx>("PanelGelToolsDraw"); }
PanelGelToolsDistancex* formGel::PanelGelToolsDistance() const
{
    return Find<PanelGelToolsDistancex>("PanelGelToolsDistance");
}
PanelGelToolsDensityx* formGel::PanelGelToolsDensity() const
{
    return Find<PanelGelToolsDensityx>("PanelGelToolsDensity");
}
PanelGelToolsResultsx* formGel::PanelGelToolsResults() const
{
    return Find<PanelGelToolsResultsx>("PanelGelToolsResults");
}
Canvas* formGel::PictureBoxGelMain() const
{
    // Cached in the same way as PanelGelMain.
    if (!pictureBoxGelMain_)
        pictureBoxGelMain_ = Find<Canvas>("PictureBoxGelMain");
    return pictureBoxGelMain_;
}

GelShape* formGel::ShapeElement(std::vector<GelShape>& set, qint64 index, const char* name)
{
    // The size is cast to signed, so a negative index is compared as negative instead of turning
    // into a huge unsigned number.
    if (index < 0 || index >= qint64(set.size()))
        throw zerr::OutOfBoundsException(std::string(name) + " has no element " + std::to_string(index));
    // The pointer leads into the vector, so it must not be kept across a change of the array's
    // size.
    return &set[size_t(index)];
}

GelShape* formGel::ArrayRectangleShapeSegBox(qint64 i)
{
    // The name serves only the error text, for example "ArrayRectangleShapeSegBox has no element
    // 3".
    return ShapeElement(RectangleShapeSegBox, i, "ArrayRectangleShapeSegBox");
}
GelShape* formGel::ArrayOvalShapeSegBox(qint64 i) { return ShapeElement(OvalShapeSegBox, i, "ArrayOvalShapeSegBox"); }
GelShape* formGel::ArrayLineShapeSegBox(qint64 i) { return ShapeElement(LineShapeSegBox, i, "ArrayLineShapeSegBox"); }
GelShape* formGel::ArrayLabelSegBox(qint64 i) { return ShapeElement(LabelSegBox, i, "ArrayLabelSegBox"); }
// This and the shape accessors after it return the address of a member, so they are never null and
// stay valid until the window is destroyed.
GelShape* formGel::RectangleShapeBackground() { return &shapeBackground; }
GelShape* formGel::LineShapeDistance() { return &shapeDistance; }
GelShape* formGel::LineShapeRelMobYStart() { return &shapeRelMobYStart; }
GelShape* formGel::LineShapeRelMobYTracking() { return &shapeRelMobYTracking; }
GelShape* formGel::RectangleShapeTutorial2() { return &shapeTutorial2; }
GelShape* formGel::RectangleShapeTutorial4() { return &shapeTutorial4; }
GelShape* formGel::RectangleShapeTutorial3() { return &shapeTutorial3; }
GelShape* formGel::RectangleShapeTutorial1() { return &shapeTutorial1; }
Canvas* formGel::ImageDemoMouseCursor() const { return Find<Canvas>("ImageDemoMouseCursor"); }
PanelDensityMainx* formGel::PanelDensityMain() const { return Find<PanelDensityMainx>("PanelDensityMain"); }
ListBox* formGel::GridGelDataTemp() const { return Find<ListBox>("GridGelDataTemp"); }
Canvas* formGel::ImageDensityStep() const { return Find<Canvas>("ImageDensityStep"); }
Canvas* formGel::ImageDensityUndo() const { return Find<Canvas>("ImageDensityUndo"); }
Canvas* formGel::ImageDensityQuantify() const { return Find<Canvas>("ImageDensityQuantify"); }
Canvas* formGel::ImageDensityContinue() const { return Find<Canvas>("ImageDensityContinue"); }
Canvas* formGel::PictureBoxTest() const { return Find<Canvas>("PictureBoxTest"); }
PanelDensitySidex* formGel::PanelDensitySide() const { return Find<PanelDensitySidex>("PanelDensitySide"); }
PanelACGTx* formGel::PanelACGT() const { return Find<PanelACGTx>("PanelACGT"); }
PanelDensityBottomx* formGel::PanelDensityBottom() const { return Find<PanelDensityBottomx>("PanelDensityBottom"); }
QScrollBar* formGel::ScrollBarVertical() const { return Find<QScrollBar>("ScrollBarVertical"); }
QScrollBar* formGel::ScrollBarHorizontal() const { return Find<QScrollBar>("ScrollBarHorizontal"); }
Rectangle* formGel::RectangleScroll() const { return Find<Rectangle>("RectangleScroll"); }
PanelGelMessageResultsx* formGel::PanelGelMessageResults() const
{
    return Find<PanelGelMessageResultsx>("PanelGelMessageResults");
}
ListBox* formGel::GridGelResults() const { return Find<ListBox>("GridGelResults"); }
Rectangle* formGel::PanelGelMessageMain() const { return Find<Rectangle>("PanelGelMessageMain"); }
QLabel* formGel::LabelGelCrosshairCoor() const { return Find<QLabel>("LabelGelCrosshairCoor"); }
QLabel* formGel::LabelGelCrosshairColor() const { return Find<QLabel>("LabelGelCrosshairColor"); }
QLabel* formGel::LabelGelMessageMain() const { return Find<QLabel>("LabelGelMessageMain"); }
QToolButton* formGel::ButtonGelMessageMainHelp() const { return Find<QToolButton>("ButtonGelMessageMainHelp"); }
Rectangle* formGel::PanelGelShape1() const { return Find<Rectangle>("PanelGelShape1"); }
Canvas* formGel::ImagemanGelMain() const { return Find<Canvas>("ImagemanGelMain"); }
Rectangle* formGel::LinepbGelIMHoriz() const { return Find<Rectangle>("LinepbGelIMHoriz"); }
Rectangle* formGel::LinepbGelIMVert() const { return Find<Rectangle>("LinepbGelIMVert"); }
Rectangle* formGel::PanelGelStatusBkg() const { return Find<Rectangle>("PanelGelStatusBkg"); }
Canvas* formGel::PictureBoxGelModeArrow() const { return Find<Canvas>("PictureBoxGelModeArrow"); }
Canvas* formGel::PictureBoxGelMode() const { return Find<Canvas>("PictureBoxGelMode"); }
ListBox* formGel::GridGelSetup() const { return Find<ListBox>("GridGelSetup"); }
Timer* formGel::TimerHighlight() const { return Find<Timer>("TimerHighlight"); }
Timer* formGel::TimerMemoryGel() const { return Find<Timer>("TimerMemoryGel"); }
Timer* formGel::TimerScrollGel() const { return Find<Timer>("TimerScrollGel"); }
// Made as a Button and looked up as its base class QPushButton; the cast in Find accepts a derived
// type.
QPushButton* formGel::ButtonGelAnalyze() const { return Find<QPushButton>("ButtonGelAnalyze"); }

// ---------------------------------------------------------------- menu items

QAction* formGel::MenuItem(const QString& name) const
{
    // Before Layout has installed the menu bar there is nothing to search.
    if (!menubar_)
        return nullptr;
    try {
        // The cast is unchecked and relies on the bar installed in Layout being a MenuTree.
        return static_cast<MenuTree*>(menubar_)->Item(name);
    } catch (const zerr::NilObjectException&) {
        // A missing item becomes null, where a missing control throws. Callers have to test the
        // result; exceptions of other kinds still pass through.
        return nullptr;
    }
}

QAction* formGel::mnuGelSaveIntensityCalibrationData() const
{
    // Searched by name at each call and null when the menu has no such item.
    return MenuItem(QStringLiteral("mnuGelSaveIntensityCalibrationData"));
}
