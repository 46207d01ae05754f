// Stored client bounds to and from Qt's window geometry.
#include "common/WindowBounds.h"

#include <QLayout>
#include <QMainWindow>
#include <QToolBar>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace WindowBounds {

namespace {
// What a window manager typically adds before it has told us (title bar and border).
constexpr QMargins kTypicalFrame(4, 28, 4, 4);
}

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
    if (!window)
        return kTypicalFrame;
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins own(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                       frame.bottom() - client.bottom());
    // An unframed window reports none until the window manager has framed it.
    if (window->isVisible() && own != QMargins())
        return own;
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    return kTypicalFrame;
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

void ApplyWorkWindowBounds(QMainWindow* window, QWidget* client, const QRect& bounds)
{
    const int width = bounds.width(), height = bounds.height();
    int chrome = 0;
    if (QWidget* mb = window->menuWidget())
        chrome += mb->sizeHint().height();
    for (QToolBar* tb : window->findChildren<QToolBar*>())
        if (!tb->isHidden())
            chrome += tb->sizeHint().height();
    ApplyStoredBounds(window, QRect(bounds.left(), bounds.top(), width, height + chrome));
    if (window->layout())
        window->layout()->activate();
    // Size hints can fall short of the laid-out bars (icons set later): measure once laid out.
    const int laidOut = window->geometry().height() - client->height();
    if (client->height() != height && laidOut > 0 && laidOut != chrome) {
        const QRect at = StoredBounds(window);
        ApplyStoredBounds(window, QRect(at.left(), at.top(), width, height + laidOut));
        if (window->layout())
            window->layout()->activate();
    }
    // Hidden windows may not lay out; the client carries the size the controls use.
    if (client->size() != QSize(width, height))
        client->resize(width, height);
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

} // namespace WindowBounds
