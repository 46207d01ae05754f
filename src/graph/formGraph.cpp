// formGraph: construction of the window and its sixteen controls, the control and
// menu-item accessors, and the single instance.
#include "graph/formGraph.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>

#include "common/Errors.h"
#include "widgets/Controls.h"
#include "graph/GraphDataList.h"
#include "graph/PanelGraphButtonsCursorx.h"
#include "graph/PanelGraphButtonsGridx.h"
#include "graph/PanelGraphButtonsMainx.h"
#include "graph/PanelGraphMainx.h"
#include "menus/MenuTree.h"
#include "menus/mnuGraph.h"
#include "menus/toolbarGraph.h"
#include "resources/Pictures.h"

namespace {
// All control places below are worked out for this client size; the anchors take over when the
// window grows.
constexpr int kDesignWidth = 800;
constexpr int kDesignHeight = 600;
// Qt reports no end of a resize: the last resize of a drag that stays quiet this long ends it.
constexpr int kResizeEndMs = 150;
} // namespace

// Builds the window in a fixed order: the client widget and its anchors, the resize timer, the
// menu and window frame, the controls and last the menu handlers. Later steps use what earlier
// ones made.
formGraph::formGraph(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formGraph", &iLocalExit)
{
    // Qt deletes the window once its close is accepted, so it must be created with new, and a
    // pointer to it must not be used after closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formGraph"));
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("formGraphClient"));
    setCentralWidget(client_);
    anchors_ = std::make_unique<AnchorSet>(client_);
    // The window filters the events of both its client area and itself, so both kinds arrive in
    // the same event filter.
    client_->installEventFilter(this);
    installEventFilter(this);
    // A single-shot timer that is started again begins its wait anew, so a run of quick resizes
    // leads to one Event_Resized after the last of them.
    resizeEnd_.setSingleShot(true);
    resizeEnd_.setInterval(kResizeEndMs);
    connect(&resizeEnd_, &QTimer::timeout, this, [this] { Event_Resized(); });
    Layout();
    CreateControls();
    // Comes after the controls have been placed at the design size, so the anchors have the
    // complete layout to work from.
    anchors_->remember();
    AddMenuHandlers();
}

// The child widgets are deleted by the base class, after this class's own members are gone. Taking
// the filters off first keeps late events away from a window that is half taken apart.
formGraph::~formGraph()
{
    client_->removeEventFilter(this);
    removeEventFilter(this);
    // The grid is looked up without Find, which would throw if the name were missing; a destructor
    // must not do that.
    if (QObject* grid = registry_.value(QStringLiteral("GridGraphData")))
        grid->removeEventFilter(this);
}

// Creates and opens the window on first use and returns the same one afterwards. A call made while
// the window is still opening gets it before Event_Open has finished.
formGraph* formGraph::instance()
{
    if (!s_instance) {
        // Live before it opens, so the opening's own calls find this window.
        s_instance = new formGraph();
        s_instance->tbrGraph_Open();
        s_instance->Event_Open();
    }
    return s_instance;
}

// Gives the graph window that holds the control, or null when the control is null, belongs to
// another kind of window, or its window is closing. Callers must test the result.
formGraph* formGraph::TakingInput(const QWidget* control)
{
    auto* w = control ? qobject_cast<formGraph*>(control->window()) : nullptr;
    return w && !w->Closing() ? w : nullptr;
}

// ---------------------------------------------------------------- building

void formGraph::Layout()
{
    menubar_ = installMenuBar(this, menus::mnuGraph());
    // The client area cannot shrink below the design size, so places counted back from the right
    // or bottom edge stay valid.
    client_->setMinimumSize(kDesignWidth, kDesignHeight);
    client_->setMaximumSize(32000, 32000);
    client_->resize(kDesignWidth, kDesignHeight);
    setWindowTitle(QStringLiteral("ZIDEZOZ [Graph (x,y)]"));
    // This call replaces the whole set of flags, so each wanted title bar button is named. Qt also
    // hides a window whose flags change, so it belongs here, before the window is shown.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // While this window is shown, the program's other windows take no input. Qt applies the
    // modality when a window is shown, so it too must be set beforehand.
    setWindowModality(Qt::ApplicationModal);
    useWhiteWindowPalette(this);
    setAutoFillBackground(true);
    client_->setAutoFillBackground(true);
    menuBar()->setVisible(true);
}

void formGraph::CreateControls()
{
    _CreateControls0();
    // Keeps the window's present position and sets only the size.
    SetBounds(x(), y(), kDesignWidth, kDesignHeight);
}

// Gives the control its object name and files it under that same name. Names must be unique,
// because Find can reach only one control for each.
void formGraph::Register(const char* name, QObject* control)
{
    control->setObjectName(QString::fromLatin1(name));
    registry_.insert(control->objectName(), control);
}

// Looks a control up by name and type. An unknown name and a control of another type both end in
// NilObjectException, so callers get a usable pointer and need no null test.
template <class T> T* formGraph::Find(const char* name) const
{
    T* c = qobject_cast<T*>(registry_.value(QString::fromLatin1(name)));
    if (!c)
        throw zerr::NilObjectException(std::string("formGraph has no control ") + name);
    return c;
}

// Takes the rectangle in client coordinates, whatever the parent is. The parent is set first,
// because setParent hides a widget and its geometry counts from the parent. The control is then
// shown and handed to the anchors.
void formGraph::Place(QWidget* w, QWidget* parent, int l, int t, int wd, int h, const char* anchors)
{
    if (w->parentWidget() != parent)
        w->setParent(parent);
    setRootGeometry(client_, w, QRect(l, t, wd, h));
    w->setVisible(true);
    // The letters L, T, R and B name the edges the control is tied to.
    anchors_->add(w, AnchorEdges::parse(anchors));
}

// Makes one 85 by 16 label for an axis end; only the horizontal alignment varies. The Y labels and
// X Max align right, X Min left.
QLabel* formGraph::MakeAxisLabel(const char* name, int l, int t, const char* text, Qt::Alignment align,
                                 const char* anchors)
{
    auto* label = new QLabel(client_);
    Register(name, label);
    label->setText(QString::fromLatin1(text));
    label->setAlignment(align | Qt::AlignVCenter);
    label->setFont(controlFont(11));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    setTextColour(label, Qt::black);
    Place(label, client_, l, t, 85, 16, anchors);
    return label;
}

// Creates the toolbar, timers and client controls, registering each under the name its accessor
// looks up. The string given to Register and the one given to Find must therefore be the same.
void formGraph::_CreateControls0()
{
    // Bottom and right places are written as distances from these: H - 142 puts the Y Min label at
    // 458, and W - 100 puts X Max at 700.
    const int H = kDesignHeight;
    const int W = kDesignWidth;

    auto* tb = new toolbarGraph(this);
    Register("tbrGraph", tb);
    tb->setMovable(false);
    tb->setFloatable(false);
    tb->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, tb);
    // One handler serves the whole toolbar and is told which action was triggered.
    connect(tb, &QToolBar::actionTriggered, this, [this](QAction* a) { tbrGraph_Action(a); });

    auto* closeTimer = new Timer(this);
    Register("TimerFormClose", closeTimer);
    closeTimer->setInterval(1);
    closeTimer->setMode(0);
    connect(closeTimer, &QTimer::timeout, this, [this] { TimerFormClose_Action(); });

    MakeAxisLabel("LabelGraphYMax", 116, 2, "Y Max", Qt::AlignRight, "LT");
    MakeAxisLabel("LabelGraphYMin", 116, H - 142, "Y Min", Qt::AlignRight, "LB");
    MakeAxisLabel("LabelGraphXMin", 205, H - 122, "X Min", Qt::AlignLeft, "LB");
    MakeAxisLabel("LabelGraphXMax", W - 100, H - 122, "X Max", Qt::AlignRight, "RB");

    // Makes and registers a three-column list that is read-only and selects one whole row at a
    // time. The caller still has to place it.
    auto makeList = [this](const char* name, double points) {
        auto* list = new ListBox(client_);
        Register(name, list);
        list->setColumnPercents({25, 38, 38});
        list->horizontalHeader()->setVisible(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setSelectionBehavior(QAbstractItemView::SelectRows);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setDragEnabled(false);
        list->setShowGrid(true);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        list->setFont(controlFont(points));
        return list;
    };
    auto* grid = new GraphDataList(client_);
    Register("GridGraphData", grid);
    grid->setColumnPercents({25, 38, 38});
    // Small enough that a number of eight digits ("0.0015258789") shows whole in its column.
    grid->setFont(controlFont(9));
    Place(grid, client_, 3, 27, 200, H - 238, "LTB");
    // Set after the grid is registered, so a selection change that asks for the grid by name finds
    // it.
    grid->onSelectionChanged = [this] { GridGraphData_Change(); };
    // The list has the focus most of the time: its keys go to the window's key handler first.
    grid->installEventFilter(this);
    ListBox* temp = makeList("GridGraphDataTemp", 12);
    Place(temp, client_, 3, 458, 84, 35, "LT");
    temp->setFocusPolicy(Qt::NoFocus);
    // Must follow Place, which makes every control it handles visible.
    temp->hide();

    auto* message = new Canvas(client_);
    Register("PanelGraphMessage", message);
    message->setBackdrop(Pictures::graphMessage());
    message->setFocusPolicy(Qt::NoFocus);
    Place(message, client_, 3, H - 106, 205, 105, "LB");
    // A child of the board with places counted from the board's own corner, so it bypasses Place
    // and has no anchors.
    auto* messageLabel = new Label(message);
    Register("LabelGraphMessage", messageLabel);
    messageLabel->setGeometry(0, 0, 205, 105);
    messageLabel->setText(QStringLiteral("Message Text:"));
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::AlignCenter);
    messageLabel->setFont(controlFont(12));
    setTextColour(messageLabel, Qt::white);
    // The caption lies on the board and moves with it; the board never changes size.

    auto* plot = new PanelGraphMainx(client_);
    Register("PanelGraphMain", plot);
    plot->setBackColour(QColor(150, 180, 200));
    // Tied to all four edges, so the plot takes up the room gained when the window grows. At the
    // design size it is 581 by 469.
    Place(plot, client_, 207, 5, W - 219, H - 131, "LTRB");

    auto* gridButtons = new PanelGraphButtonsGridx(client_);
    Register("PanelGraphButtonsGrid", gridButtons);
    // The three button panels are tied to the left and bottom edges: they keep their size and
    // follow the bottom of the window.
    Place(gridButtons, client_, 3, H - 207, 200, 57, "LB");

    auto* cursorButtons = new PanelGraphButtonsCursorx(client_);
    Register("PanelGraphButtonsCursor", cursorButtons);
    Place(cursorButtons, client_, 383, H - 122, 229, 43, "LB");

    auto* mainButtons = new PanelGraphButtonsMainx(client_);
    Register("PanelGraphButtonsMain", mainButtons);
    Place(mainButtons, client_, 207, H - 75, 581, 67, "LB");

    auto* cursorTimer = new Timer(this);
    Register("TimerCursorGraph", cursorTimer);
    // The cursor timer's handler belongs to the window, as with the other timers, so it stops
    // being called when the window is destroyed.
    cursorTimer->setInterval(500);
    cursorTimer->setMode(2);
    connect(cursorTimer, &QTimer::timeout, this, [this] { TimerCursorGraph_Action(); });

    auto* skipTimer = new Timer(this);
    Register("TimerSkipGraph", skipTimer);
    skipTimer->setInterval(100);
    skipTimer->setMode(0);
    connect(skipTimer, &QTimer::timeout, this, [this] { TimerSkipGraph_Action(); });
}

// ---------------------------------------------------------------- accessors

toolbarGraph* formGraph::tbrGraph() const { return Find<toolbarGraph>("tbrGraph"); }
// The accessors keep no pointers of their own: each call searches the registry again and throws if
// the control is not there.
Timer* formGraph::TimerFormClose() const { return Find<Timer>("TimerFormClose"); }
QLabel* formGraph::LabelGraphYMax() const { return Find<QLabel>("LabelGraphYMax"); }
QLabel* formGraph::LabelGraphYMin() const { return Find<QLabel>("LabelGraphYMin"); }
QLabel* formGraph::LabelGraphXMin() const { return Find<QLabel>("LabelGraphXMin"); }
QLabel* formGraph::LabelGraphXMax() const { return Find<QLabel>("LabelGraphXMax"); }
GraphDataList* formGraph::GridGraphData() const { return Find<GraphDataList>("GridGraphData"); }
ListBox* formGraph::GridGraphDataTemp() const { return Find<ListBox>("GridGraphDataTemp"); }
Canvas* formGraph::PanelGraphMessage() const { return Find<Canvas>("PanelGraphMessage"); }
Label* formGraph::LabelGraphMessage() const { return Find<Label>("LabelGraphMessage"); }
PanelGraphMainx* formGraph::PanelGraphMain() const { return Find<PanelGraphMainx>("PanelGraphMain"); }
PanelGraphButtonsGridx* formGraph::PanelGraphButtonsGrid() const
{
    return Find<PanelGraphButtonsGridx>("PanelGraphButtonsGrid");
}
PanelGraphButtonsCursorx* formGraph::PanelGraphButtonsCursor() const
{
    return Find<PanelGraphButtonsCursorx>("PanelGraphButtonsCursor");
}
PanelGraphButtonsMainx* formGraph::PanelGraphButtonsMain() const
{
    return Find<PanelGraphButtonsMainx>("PanelGraphButtonsMain");
}
Timer* formGraph::TimerCursorGraph() const { return Find<Timer>("TimerCursorGraph"); }
Timer* formGraph::TimerSkipGraph() const { return Find<Timer>("TimerSkipGraph"); }

// Gives toolbar entry `index`, counted from 0; separators are actions too and count as entries.
// The test throws an exception of the program's own, since QList::at does not report a bad index
// that way.
QAction* formGraph::ToolItem(int index) const
{
    const QList<QAction*> items = tbrGraph()->actions();
    if (index < 0 || index >= items.size())
        throw zerr::OutOfBoundsException("tbrGraph has no item " + std::to_string(index));
    return items.at(index);
}

QAction* formGraph::MenuItem(const QString& name) const { return menubar_->Item(name); }

// Writes one accessor for each menu item. #name turns the method's name into the text passed to
// MenuItem, so method and menu item must be spelled alike.
#define GRAPH_ITEM_DEFINE(name) \
    QAction* formGraph::name() const { return MenuItem(QStringLiteral(#name)); }
GRAPH_MENU_ITEMS(GRAPH_ITEM_DEFINE)
#undef GRAPH_ITEM_DEFINE

// ---------------------------------------------------------------- z-order

void formGraph::myBringToFront(QWidget* control, QWidget* parent)
{
    // Does nothing without a control or parent, or when the control is already the last one
    // raised, which saves a needless detach and attach.
    if (!control || !parent || control == ControlFront)
        return;
    // Detaching the control and attaching it again makes it its parent's newest child, and Qt
    // stacks that one above its siblings.
    reattach(client_, control, nullptr);
    reattach(client_, control, parent);
    // Remembered for the test above. A control raised by other means is not noted here, so the
    // next call for the remembered one would still be skipped.
    ControlFront = control;
}
