// Stored client bounds to and from Qt's window geometry.
#include "common/WindowBounds.h"

#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"

#include <QLayout>
#include <QMainWindow>
#include <QToolBar>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace WindowBounds {

namespace {
// The margins a framed window reports (frame geometry minus client geometry), none
// while the window manager has not framed it.
QMargins ownMargins(const QWidget* w)
{
    if (!w || !w->isVisible() || w->isMinimized())
        return {};
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}
// Keeps a work window's client area at the size it was given while the bars above it
// change height without the window being resized (pictures put into the toolbar after
// the bounds, a style's sizes taken as the window shows): the window takes up the change,
// so the bounds it stores later are the ones it was given.
class ClientSizeKeeper final : public QObject {
public:
    ClientSizeKeeper(QMainWindow* window, QWidget* client) : QObject(window), window_(window), client_(client)
    {
        client->installEventFilter(this);
    }
    void given(int clientHeight)
    {
        clientHeight_ = clientHeight;
        windowHeight_ = window_->height();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == client_ && e->type() == QEvent::Resize && clientHeight_ > 0
            && !(window_->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
            && window_->height() == windowHeight_ && client_->height() != clientHeight_) {
            // Only the bars moved the client's edge: the window grows or shrinks by as much.
            window_->resize(window_->width(), window_->height() + clientHeight_ - client_->height());
            windowHeight_ = window_->height();
        }
        return false;
    }

private:
    QMainWindow* window_;
    QWidget* client_;
    int clientHeight_ = 0;
    int windowHeight_ = 0;
};

} // namespace

QRect ClientFromFrame(const QRect& frame, const QMargins& margins) { return frame.marginsRemoved(margins); }

QRect FrameFromClient(const QRect& client, const QMargins& margins) { return client.marginsAdded(margins); }

QRect PullOntoScreen(const QRect& client, const QMargins& margins, const QRect& available, const QSize& minSize)
{
    if (available.isEmpty())
        return client;
    const int extraW = margins.left() + margins.right();
    const int extraH = margins.top() + margins.bottom();
    // A frame larger than the screen is shrunk to it, down to the window's smallest size.
    const int w = std::max(std::min(client.width(), available.width() - extraW), std::min(minSize.width(), client.width()));
    const int h = std::max(std::min(client.height(), available.height() - extraH),
                           std::min(minSize.height(), client.height()));
    const QRect frame = FrameFromClient(QRect(client.topLeft(), QSize(w, h)), margins);
    // Then moved in: the right and bottom edges first, so that the left edge and
    // the title bar win when the frame is still larger than the area.
    int left = std::min(frame.left(), available.left() + available.width() - frame.width());
    int top = std::min(frame.top(), available.top() + available.height() - frame.height());
    left = std::max(left, available.left());
    top = std::max(top, available.top());
    return QRect(left + margins.left(), top + margins.top(), w, h);
}

QMargins FrameMargins(const QWidget* window)
{
    if (!window || (window->windowFlags() & Qt::FramelessWindowHint))
        return {};
    const QMargins own = ownMargins(window);
    if (own != QMargins())
        return own;
    // Not framed yet: the window manager frames its windows alike, so the margins of a
    // framed window on screen serve; without one, none (the client area is placed as it is).
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == window || other->windowType() != window->windowType()
            || (other->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const QMargins m = ownMargins(other);
        if (m != QMargins())
            return m;
    }
    return {};
}

QRect AvailableScreenArea(const QRect& client)
{
    QScreen* best = nullptr;
    qint64 bestArea = 0;
    for (QScreen* s : QGuiApplication::screens()) {
        const QRect common = s->availableGeometry().intersected(client);
        const qint64 area = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        if (area > bestArea) {
            bestArea = area;
            best = s;
        }
    }
    if (!best)
        best = QGuiApplication::primaryScreen();
    return best ? best->availableGeometry() : QRect();
}

QRect StoredBounds(const QWidget* window) { return window ? window->geometry() : QRect(); }

QRect ApplyStoredBounds(QWidget* window, const QRect& bounds)
{
    if (!window)
        return bounds;
    const QSize minSize = window->minimumSize();
    const QRect placed = PullOntoScreen(bounds, FrameMargins(window), AvailableScreenArea(bounds), minSize);
    // setGeometry places the client area (move() would place the frame).
    window->setGeometry(placed);
    return placed;
}

QRect CentredOver(const QRect& parent, const QSize& child)
{
    auto offset = [](int pos, int parentSize, int childSize) {
        return static_cast<int>(std::trunc(pos + static_cast<double>(parentSize - childSize) * 0.5));
    };
    return QRect(QPoint(offset(parent.x(), parent.width(), child.width()),
                        offset(parent.y(), parent.height(), child.height())),
                 child);
}

QRect PlaceCentred(QWidget* window, const QWidget* parent)
{
    if (!window || !parent)
        return {};
    if (window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        return StoredBounds(window);
    return ApplyStoredBounds(window, CentredOver(parent->geometry(), window->size()));
}

void ApplyWorkWindowBounds(QMainWindow* window, QWidget* client, const QRect& bounds)
{
    const QSize size(std::clamp(bounds.width(), kWorkWindowMinimum.width(), kWorkWindowMaximum),
                     std::clamp(bounds.height(), kWorkWindowMinimum.height(), kWorkWindowMaximum));
    // A hidden window is laid out only when asked, and a client not yet laid out would
    // report a size that was never applied.
    auto layOut = [window] {
        if (QLayout* l = window->layout()) {
            if (window->isVisible())
                l->activate();
            else
                l->setGeometry(QRect(QPoint(0, 0), window->size()));
        }
    };
    // The bars take their style's sizes when polished, which showing does; before, they
    // would wish for less than they take on screen.
    window->ensurePolished();
    // First the bars' own wish, then what the layout gave them.
    int chrome = 0;
    if (QWidget* bar = window->menuWidget())
        chrome += bar->sizeHint().height();
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (!bar->isHidden())
            chrome += bar->sizeHint().height();
    for (int pass = 0; pass < 2; ++pass) {
        ApplyStoredBounds(window, QRect(bounds.topLeft(), QSize(size.width(), size.height() + chrome)));
        layOut();
        // Bars that wrap or take another height at the new width: once more with what they took.
        const int laidOut = window->height() - client->height();
        if (laidOut == chrome || laidOut < 0)
            break;
        chrome = laidOut;
    }
    if (client->size() != size)
        client->resize(size);
    ClientSizeKeeper* keeper = nullptr;
    for (QObject* child : window->children())
        if (auto* k = dynamic_cast<ClientSizeKeeper*>(child))
            keeper = k;
    if (!keeper)
        keeper = new ClientSizeKeeper(window, client);
    keeper->given(size.height());
}

int StateCode(Qt::WindowStates states)
{
    return (states & Qt::WindowMinimized) ? 1 : (states & Qt::WindowMaximized) ? 2 : 0;
}

void ApplyStateCode(QWidget* window, int code)
{
    if (!window || code < 0 || code > 2)
        return;
    Qt::WindowStates s = window->windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (code == 1)
        s |= Qt::WindowMinimized;
    else if (code == 2)
        s |= Qt::WindowMaximized;
    window->setWindowState(s);
}

QRect WorkWindowBounds(const QWidget* window, const QWidget* client)
{
    return QRect(StoredBounds(window).topLeft(), client ? client->size() : QSize());
}

void StoreSharedBounds(const QRect& bounds)
{
    using namespace modSettingsGeneral;
    if (modGeneral::bSkipSub || modGeneral::iStartup != 1 || iWindowState != 0)
        return;
    iWindowLeft = bounds.left();
    iWindowTop = bounds.top();
    iWindowWidth = bounds.width();
    iWindowHeight = bounds.height();
}

QRect SharedBounds()
{
    using namespace modSettingsGeneral;
    return QRect(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight);
}

bool RecordStateEvent(int code)
{
    const int old = modSettingsGeneral::iWindowState;
    modSettingsGeneral::iWindowState = code;
    return code == 0 && old == 1;
}

int NewStateCode(const QWidget* window, int& lastReported)
{
    const int now = StateCode(window->windowState());
    if (now == lastReported)
        return -1;
    lastReported = now;
    return now;
}

bool ResizeEnded(bool opened, const QRect& bounds)
{
    if (!opened)
        return false;
    StoreSharedBounds(bounds);
    return modSettingsGeneral::iWindowState != 1;
}

} // namespace WindowBounds
