#include "Shots.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

#include "common/App.h"
#include "common/modMenuVariables.h"

namespace shots {
namespace {

// Long enough for a loaded machine; a window that is framed and painted ends the wait
// at once, so the limit never decides what the picture shows.
constexpr int kLimitMs = 20000;

struct Tally {
    int saved = 0;
    QStringList missed;
    QStringList staleFrames;  // windows whose QWidget::frameGeometry() lagged behind the display's
};
Tally& tally()
{
    static Tally t;
    return t;
}

QString dir()
{
    const QString d = qEnvironmentVariableIsEmpty("SHOT_DIR") ? QStringLiteral("/tmp/zidezoz-shots")
                                                              : qEnvironmentVariable("SHOT_DIR");
    QDir().mkpath(d);
    return d;
}

QString text(const QRect& r)
{
    return QStringLiteral("%1 x %2 at (%3, %4)").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

// The window the window manager holds active (its _NET_ACTIVE_WINDOW on the root window),
// followed through the property's change notices; the manager draws that window's frame as
// active before it announces it.
class ManagersActiveWindow : public QAbstractNativeEventFilter {
public:
    ManagersActiveWindow()
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        c_ = x11 ? x11->connection() : nullptr;
        if (!c_)
            return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
        atom_ = atom("_NET_ACTIVE_WINDOW");
        managerCheck_ = atom("_NET_SUPPORTING_WM_CHECK");
        read();
        qApp->installNativeEventFilter(this);
    }
    ~ManagersActiveWindow() override { qApp->removeNativeEventFilter(this); }
    WId window() const { return active_; }
    // True while a window manager announces itself on the root window.
    bool managerRuns() const { return c_ && managerCheck_ != XCB_ATOM_NONE && windowProperty(managerCheck_) != 0; }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
            if (p->window == root_ && p->atom == atom_)
                read();
        }
        return false;
    }

private:
    xcb_atom_t atom(const QByteArray& name) const
    {
        xcb_atom_t a = XCB_ATOM_NONE;
        if (xcb_intern_atom_reply_t* r =
                xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 1, uint16_t(name.size()), name.constData()), nullptr)) {
            a = r->atom;
            free(r);
        }
        return a;
    }
    // The root window's property of type window, 0 when it has none.
    xcb_window_t windowProperty(xcb_atom_t property) const
    {
        xcb_window_t value = 0;
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, root_, property, XCB_ATOM_WINDOW, 0, 1), nullptr);
        if (r && xcb_get_property_value_length(r) >= 4)
            value = *static_cast<const xcb_window_t*>(xcb_get_property_value(r));
        free(r);
        return value;
    }
    void read() { active_ = c_ && atom_ != XCB_ATOM_NONE ? windowProperty(atom_) : 0; }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t atom_ = XCB_ATOM_NONE;
    xcb_atom_t managerCheck_ = XCB_ATOM_NONE;
    WId active_ = 0;
};

ManagersActiveWindow& managersActive()
{
    static ManagersActiveWindow m;
    return m;
}

// Counts the paints of a window and the controls in it (a window covered by opaque
// controls gets none of its own).
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget* w) : w_(w) { qApp->installEventFilter(this); }
    ~PaintCount() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == w_)
            ++paints;
        return false;
    }

private:
    QPointer<QWidget> w_;
};

// The window as the display has it: QWidget::frameGeometry() can keep margins it read
// before the window manager framed the window.
QRect frameOf(const QWidget* w)
{
    return w->windowHandle() ? w->windowHandle()->frameGeometry() : w->frameGeometry();
}
bool framed(const QWidget* w) { return w->windowHandle() && !w->windowHandle()->frameMargins().isNull(); }

// What keeps w from being on the screen as the user sees it, or nothing.
QString notYet(const QPointer<QWidget>& w, bool needFrame, const PaintCount& count)
{
    if (!w)
        return QStringLiteral("it closed before it could be saved");
    if (!w->isVisible())
        return QStringLiteral("it is not shown");
    if (!w->windowHandle() || !w->windowHandle()->isExposed())
        return QStringLiteral("the display never exposed it");
    if (needFrame && !framed(w))
        return QStringLiteral("the window manager never framed it (no title bar)");
    if (count.paints == 0)
        return QStringLiteral("it never painted itself");
    return {};
}

// Waits until w is exposed, framed by the window manager when it is a window (a popup has
// no frame), has painted since the wait began and the event queue is empty, and stands
// where it stood at the previous such moment. Returns why not when the limit passes.
QString waitOnScreen(const QPointer<QWidget>& w, bool needFrame)
{
    QElapsedTimer clock;
    clock.start();
    QRect before;
    for (;;) {
        if (!w)
            return QStringLiteral("it closed before it could be saved");
        PaintCount count(w);
        // Every control, since a window covered by opaque controls repaints none for its own update.
        w->update();
        for (QWidget* c : w->findChildren<QWidget*>())
            if (c->isVisible())
                c->update();
        const qint64 left = kLimitMs - clock.elapsed();
        if (left <= 0 || !App::WaitUntil([&] { return notYet(w, needFrame, count).isEmpty(); }, int(left)))
            return notYet(w, needFrame, count) + QStringLiteral(" within %1 s").arg(kLimitMs / 1000);
        // A window that was still being placed moves once more: painted twice at one place, it stays.
        const QRect now = frameOf(w);
        if (now == before)
            return {};
        before = now;
    }
}

// Brings top to the front and waits until it stands on the screen; why not, when it never does.
QString bringToFront(const QPointer<QWidget>& top)
{
    if (!top)
        return QStringLiteral("there is no window");
    if (!managersActive().managerRuns())
        return QStringLiteral("no window manager runs on the display");
    if (!top->isVisible())
        top->show();
    top->raise();
    top->activateWindow();
    // Active for the program (it has the keyboard) and for the window manager (its frame drawn so).
    const auto active = [&top] {
        return top && top->isActiveWindow() && managersActive().window() == top->winId();
    };
    if (!App::WaitUntil(active, kLimitMs)) {
        if (!top)
            return QStringLiteral("it closed before it could be saved");
        const QWidget* modal = QApplication::activeModalWidget();
        QString why = QStringLiteral("it never came to the front within %1 s").arg(kLimitMs / 1000);
        if (modal && modal != top)
            why += QStringLiteral(" (the modal window \"%1\" stands over it)").arg(modal->windowTitle());
        return why;
    }
    return waitOnScreen(top, true);
}

// w's window brought to the front and standing on the screen, or null with the shot missed.
QPointer<QWidget> front(QWidget* w, const QString& name)
{
    QPointer<QWidget> top(w ? w->window() : nullptr);
    if (const QString why = bringToFront(top); !why.isEmpty()) {
        miss(name, why);
        return nullptr;
    }
    return top;
}

// Saves what the screen shows of area as name.png.
bool saveArea(const QWidget* top, const QRect& area, const QString& name)
{
    QScreen* screen = top->screen();
    if (!screen->geometry().contains(area)) {
        miss(name,
             QStringLiteral("the window (%1) reaches past the screen (%2)").arg(text(area), text(screen->geometry())));
        return false;
    }
    const QPixmap picture = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    if (picture.size() != area.size()) {
        miss(name, QStringLiteral("the display gave %1 x %2 for a window of %3")
                       .arg(picture.width())
                       .arg(picture.height())
                       .arg(text(area)));
        return false;
    }
    const QString file = dir() + QLatin1Char('/') + name + QStringLiteral(".png");
    if (!picture.save(file)) {
        miss(name, QStringLiteral("could not write ") + file);
        return false;
    }
    ++tally().saved;
    std::printf("  %s\n", qPrintable(file));
    std::fflush(stdout);
    return true;
}

// The count of pictures and the list of shots missed, after the last test.
class Summary : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (!onRealServer())
            return;
        const Tally& t = tally();
        std::printf("\n%d pictures saved in %s; %d shots missed%s\n", t.saved, qPrintable(dir()), int(t.missed.size()),
                    t.missed.isEmpty() ? "" : ":");
        for (const QString& m : t.missed)
            std::printf("  %s\n", qPrintable(m));
        if (!t.staleFrames.isEmpty())
            std::printf("%d windows framed on the display still had QWidget::frameGeometry() without the frame: %s\n",
                        int(t.staleFrames.size()), qPrintable(t.staleFrames.join(QStringLiteral(", "))));
        std::fflush(stdout);
    }
};
[[maybe_unused]] ::testing::Environment* const summary = ::testing::AddGlobalTestEnvironment(new Summary);

} // namespace

bool onRealServer() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

bool showUp(QWidget* w)
{
    const QPointer<QWidget> top(w ? w->window() : nullptr);
    const QString why = bringToFront(top);
    if (!why.isEmpty())
        ADD_FAILURE() << "the window the next command needs never stood on the screen: " << why.toStdString();
    return why.isEmpty();
}

bool save(QWidget* w, const QString& name)
{
    const QPointer<QWidget> top = front(w, name);
    if (top && top->frameGeometry() != frameOf(top))
        tally().staleFrames.push_back(name);
    return top && saveArea(top, frameOf(top), name);
}

bool saveWithPopup(QWidget* w, const std::function<QWidget*()>& drop, const QString& name)
{
    const QPointer<QWidget> top = front(w, name);
    if (!top)
        return false;
    const QPointer<QWidget> popup = drop();
    if (!popup) {
        miss(name, QStringLiteral("the menu never dropped down"));
        return false;
    }
    bool saved = false;
    if (const QString why = waitOnScreen(popup, false); !why.isEmpty())
        miss(name, QStringLiteral("its menu: ") + why);
    else if (top)
        saved = saveArea(top, frameOf(top).united(frameOf(popup)), name);
    else
        miss(name, QStringLiteral("it closed before it could be saved"));
    // Closed as Esc closes it: an open popup holds the pointer and the keyboard, and the
    // window manager could activate no other window.
    if (popup)
        popup->close();
    if (auto* bar = qobject_cast<QMenuBar*>(popup ? popup->parentWidget() : nullptr))
        bar->setActiveAction(nullptr);
    return saved;
}

std::function<void(QWidget*)> page(const QString& name)
{
    return [name](QWidget* p) { save(p, name); };
}

std::function<void(QWidget*)> messagePage(const char* prefix, const char* pageName)
{
    const QString expected = QLatin1String(pageName);
    const QString name = QLatin1String(prefix) + expected;
    return [expected, name](QWidget* p) {
        if (modMenuVariables::cMessagePage != expected)
            miss(name, QStringLiteral("the page that opened is %1").arg(modMenuVariables::cMessagePage));
        else
            save(p, name);
    };
}

void pageOutOfTurn(ScriptedUi& script, const char* className, const QString& name,
                   const std::function<void()>& press)
{
    script.standingModal(QLatin1String(className), page(name));
    press();
    script.dropStandingModal(QLatin1String(className));
}

ModalPages::ModalPages(ScriptedUi& script) : script_(script) { ui::setResponder(this); }
ModalPages::~ModalPages() { ui::setResponder(&script_); }

void ModalPages::modal(QWidget* page)
{
    if (!page)
        return;
    QPointer<QWidget> p(page);
    // Modal to the whole program, as the program's own responder shows a page; its opening
    // has run once show() returns, and the script answers it then. A page the script closed
    // but that stays on view (the script's close is no button of the page) is put away.
    // A dialog that goes when closed goes as its modal run (QDialog::exec) ends, not later
    // while the next command already reuses it.
    const bool goesWhenClosed = qobject_cast<QDialog*>(page) && page->testAttribute(Qt::WA_DeleteOnClose);
    if (goesWhenClosed)
        page->setAttribute(Qt::WA_DeleteOnClose, false);
    page->setWindowModality(Qt::ApplicationModal);
    page->show();
    if (p && p->isVisible())
        script_.modal(p);
    if (p && p->isVisible())
        p->hide();
    if (p && goesWhenClosed)
        delete p.data();
}

QWidget* dropMenu(QWidget* window, QAction* item)
{
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (item && bar->actions().contains(item)) {
            bar->setActiveAction(item);
            return item->menu();
        }
    return nullptr;
}

QWidget* dropFirstMenu(QMenuBar* bar)
{
    if (!bar || bar->actions().isEmpty())
        return nullptr;
    bar->setActiveAction(bar->actions().first());
    return bar->actions().first()->menu();
}

void miss(const QString& name, const QString& why)
{
    tally().missed.push_back(name + QStringLiteral(": ") + why);
    std::printf("  MISSED %s: %s\n", qPrintable(name), qPrintable(why));
    std::fflush(stdout);
    ADD_FAILURE() << "shot " << name.toStdString() << " not taken: " << why.toStdString();
}

} // namespace shots
