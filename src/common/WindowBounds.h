// Stored window bounds and Qt's window geometry: the one pair of routines every
// window uses to store its bounds and to take stored bounds back.
//
// The settings (modSettingsGeneral::iWindowLeft/Top/Width/Height) hold a window's
// CLIENT bounds: left and top of the area inside the frame, below the title bar, in
// screen coordinates, and that area's width and height. For a top-level QWidget
// that area is geometry(); pos(), x(), y(), move() and frameGeometry() are the
// frame's corner, which sits left of and above it by the frame margins the window
// manager adds. Reading one kind and applying the other moves a window by its
// margins each time bounds are handed from window to window, so:
//
//   const QRect b = WindowBounds::StoredBounds(window);     // to store
//   WindowBounds::ApplyStoredBounds(window, b);              // to take back
//
// and never x()/y()/pos()/move() for stored bounds. ApplyStoredBounds places the
// client area (Qt keeps it there whatever frame the window manager adds) and first
// pulls bounds whose title bar would be off every screen back onto the nearest one.
// A window whose stored width and height are those of a part of its client area
// (the digitizing window's, below its menubar and toolbar) adds that part's chrome
// to the height it applies and stores the part's size.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <Qt>

class QMainWindow;
class QWidget;

namespace WindowBounds {

// --- geometry, free of any window (tests drive these with made-up frames) ---

// The client area inside a frame with the given margins, and back.
QRect ClientFromFrame(const QRect& frame, const QMargins& margins);
QRect FrameFromClient(const QRect& client, const QMargins& margins);

// Client bounds moved (and, when the frame is larger than the area, shrunk, keeping
// minSize where the area allows) so that the whole frame, title bar first, lies
// on available. Bounds that already fit come back unchanged.
QRect PullOntoScreen(const QRect& client, const QMargins& margins, const QRect& available,
                     const QSize& minSize = QSize(0, 0));

// --- windows ---

// The frame margins of a top-level window as the window manager reports them once it
// has framed it (frame geometry minus client geometry); before, those of another framed
// window of its kind; none while no window is framed. Never a guess.
QMargins FrameMargins(const QWidget* window);
// The available area of the screen that shows most of client (the primary screen
// when none does); an empty rectangle without screens.
QRect AvailableScreenArea(const QRect& client);

// The bounds to store for a top-level window: its client area.
QRect StoredBounds(const QWidget* window);
// Gives a top-level window stored client bounds, pulled onto a screen first;
// returns the bounds applied.
QRect ApplyStoredBounds(QWidget* window, const QRect& bounds);

// The client bounds of a window of size child centred over the client area parent, each
// offset truncated toward zero (an odd difference puts it half a pixel left or up).
QRect CentredOver(const QRect& parent, const QSize& child);
// Centres a top-level window's client area over parent's, pulled onto a screen where it
// would stand off it; client areas, so that the result is the same whether or not the
// window manager has framed either window yet. A maximised or minimised window keeps
// its place. Returns the client bounds applied.
QRect PlaceCentred(QWidget* window, const QWidget* parent);

// The size range of a work window's client area (the design size is the smallest).
inline constexpr QSize kWorkWindowMinimum(800, 600);
inline constexpr int kWorkWindowMaximum = 32000;

// A work window whose stored size is that of client, the area below its menubar and
// toolbars: applies bounds (their size brought into the range above) with the bars'
// laid-out height added to the height, and leaves client at that size.
void ApplyWorkWindowBounds(QMainWindow* window, QWidget* client, const QRect& bounds);

// The stored state of a window: 0 normal, 1 minimised, 2 maximised.
int StateCode(Qt::WindowStates states);
// Minimises, maximises or restores a window to a stored state; other codes change nothing.
void ApplyStateCode(QWidget* window, int code);

// --- the bounds and state that the main window and the work windows share ---

// A work window's bounds: the window's client corner and the size of client.
QRect WorkWindowBounds(const QWidget* window, const QWidget* client);
// Stores bounds as the shared normal bounds while the shared state is normal, start-up
// is over and no placement made by the program itself is under way; otherwise nothing.
void StoreSharedBounds(const QRect& bounds);
// The shared normal bounds as stored.
QRect SharedBounds();
// Records a window's state event (0 restore, 1 minimise, 2 maximise) as the shared
// state; true when a restore ends a minimised state (the window then handles its resize).
bool RecordStateEvent(int code);
// The code of the window's state when it differs from lastReported, which takes it;
// -1 when the state is the one last reported.
int NewStateCode(const QWidget* window, int& lastReported);
// Raises the state event of a window for a new state code.
template <class Window>
void RaiseStateEvent(Window* window, int code)
{
    if (code == 1)
        window->Event_Minimize();
    else if (code == 2)
        window->Event_Maximize();
    else
        window->Event_Restore();
}
// The resize handling every work window starts with: nothing while the window has not
// opened (false); otherwise stores bounds, and tells whether the window is on screen
// (not minimised), so that its pictures follow the new size.
bool ResizeEnded(bool opened, const QRect& bounds);

} // namespace WindowBounds
