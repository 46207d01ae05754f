// Window flags and size lock of the page windows.
#include "common/DialogFlags.h"

#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QWidget>
#include <dlfcn.h>
#include <cstdint>
#include <cstdlib>

namespace DialogFlags {

namespace {

// On X11, Qt asks the window manager for every function (close, minimise) as soon
// as a window has none of the button hints, so a page asks for "move" alone itself.
// The calls go to the xcb library the Qt platform plugin has loaded already.
struct XcbAtomCookie { unsigned int sequence; };
struct XcbAtomReply { uint8_t type, pad; uint16_t sequence; uint32_t length, atom; };
using InternAtom = XcbAtomCookie (*)(void*, uint8_t, uint16_t, const char*);
using InternAtomReply = XcbAtomReply* (*)(void*, XcbAtomCookie, void**);
using ChangeProperty = unsigned int (*)(void*, uint8_t, uint32_t, uint32_t, uint32_t, uint8_t, uint32_t, const void*);
using Flush = int (*)(void*);

void askForMoveOnly(QWidget* page)
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection())
        return;
    static const auto intern = reinterpret_cast<InternAtom>(dlsym(RTLD_DEFAULT, "xcb_intern_atom"));
    static const auto internReply = reinterpret_cast<InternAtomReply>(dlsym(RTLD_DEFAULT, "xcb_intern_atom_reply"));
    static const auto change = reinterpret_cast<ChangeProperty>(dlsym(RTLD_DEFAULT, "xcb_change_property"));
    static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "xcb_flush"));
    if (!intern || !internReply || !change || !flush)
        return;
    void* c = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    XcbAtomReply* reply = internReply(c, intern(c, 0, sizeof(name) - 1, name), nullptr);
    if (!reply)
        return;
    const uint32_t atom = reply->atom;
    std::free(reply);
    // flags: functions and decorations; functions: move; decorations: border and title.
    const uint32_t hints[5] = {1u | 2u, 4u, 2u | 8u, 0u, 0u};
    change(c, 0 /* replace */, static_cast<uint32_t>(page->winId()), atom, atom, 32, 5, hints);
    flush(c);
}

// Sets the hints each time the page is about to be mapped (Qt sends Show first).
// The class has no meta-object of its own, so a page finds its filter by name.
const QString kPageHintsName = QStringLiteral("zidezozPageHints");

class PageHints final : public QObject {
public:
    explicit PageHints(QObject* parent) : QObject(parent) { setObjectName(kPageHintsName); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow())
                askForMoveOnly(w);
        return false;
    }
};

} // namespace

Qt::WindowFlags PageWindowFlags()
{
    // CustomizeWindowHint turns the default buttons off; only the title is asked back.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void MakePageWindow(QWidget* page)
{
    if (!page)
        return;
    const bool shown = page->isVisible();
    if (page->windowFlags() != PageWindowFlags())
        page->setWindowFlags(PageWindowFlags());
    if (!page->findChild<QObject*>(kPageHintsName, Qt::FindDirectChildrenOnly))
        page->installEventFilter(new PageHints(page));
    if (shown)
        page->show();
}

void SetFixedPageSize(QWidget* page, const QSize& size)
{
    if (page)
        page->setFixedSize(size);
}

} // namespace DialogFlags
