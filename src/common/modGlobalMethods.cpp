#include "common/modGlobalMethods.h"

#include <QEvent>
#include <QMainWindow>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "common/App.h"
#include "common/Config.h"
#include "common/UiSeam.h"
#include "common/WindowBounds.h"
#include "common/modGeneral.h"

namespace modGlobalMethods {

int MsgBox(const QString& text, int code, const QString& title)
{
    return ui::responder().message(text, code, title);
}

int MsgBoxKeep(const QString& text, int code, const QString& title)
{
    modGeneral::iMessageButton = MsgBox(text, code, title);
    return modGeneral::iMessageButton;
}

bool EraseDataQuestion(const QString& what, const QString& title)
{
    if (!modGeneral::bSavePrompt)
        return true;
    const QChar cr(13);
    MsgBoxKeep(what + QStringLiteral(" will erase the data currently in memory.") + cr + cr
                   + QStringLiteral("Do you want to continue?"),
               33, title);
    return modGeneral::iMessageButton != 2;
}

int CenteredOffset(int parentPos, int parentSize, int childSize)
{
    const double d = static_cast<double>(parentSize - childSize);
    return static_cast<int>(std::trunc(parentPos + d * 0.5));
}

namespace {

// Client areas centred over each other: the frame corner (pos()) moves when the window
// manager frames a window, and a frame taken for a client area shifts the child by the
// title bar's height whenever one of the two is framed and the other not yet.
void centre(QWidget* child, const QWidget* parent) { WindowBounds::PlaceCentred(child, parent); }

// A page takes its size for the page it shows only once it opens (the save window shows
// its file pages, then the JCAMP-DX header page): while it is up and still where it was
// centred, each size the program gives it is centred over the asking window again. Once
// the page, its own code or the user has placed it elsewhere, or the user sizes it by
// hand (events from the window system), it is left alone.
class KeepCentred final : public QObject {
public:
    KeepCentred(QWidget* child, QWidget* parent)
        : QObject(child), parent_(parent), placed_(child->geometry().topLeft())
    {
        child->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        auto* child = static_cast<QWidget*>(watched);
        if (e->type() != QEvent::Resize || e->spontaneous() || !parent_ || !child->isVisible())
            return false;
        if (child->geometry().topLeft() != placed_) {
            child->removeEventFilter(this);
            return false;
        }
        centre(child, parent_);
        placed_ = child->geometry().topLeft();
        return false;
    }

private:
    QPointer<QWidget> parent_;
    QPoint placed_;
};

} // namespace

void ShowModalCentered(QWidget* child, QWidget* parent)
{
    if (!child || !parent)
        throw std::invalid_argument("ShowModalCentered needs both windows");
    centre(child, parent);
    // A work window (the graph editor) keeps the bounds it is given and the user gives it.
    QPointer<KeepCentred> keeper = qobject_cast<QMainWindow*>(child) ? nullptr : new KeepCentred(child, parent);
    ui::responder().modal(child);
    delete keeper.data();
}

QString RuntimeErrorType(std::exception_ptr e)
{
    if (!e)
        return {};
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        const char* mangled = typeid(ex).name();
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
        return QString::fromLatin1(status == 0 && name ? name.get() : mangled);
    } catch (...) {
        return {};
    }
}

QString ContactBlock()
{
    return QString::fromLatin1(config::kCompanyLine) + QChar(13) + QStringLiteral("Tel: ")
        + QString::fromLatin1(config::kSupportTel) + QChar(13) + QStringLiteral("E-mail: ")
        + QString::fromLatin1(config::kSupportEmail);
}

namespace {

QString errorText(const QString& errorType, bool forSave)
{
    const QChar cr(13);
    QString t = QStringLiteral("A general error of type...") + cr;
    t += QStringLiteral("   ' ") + errorType + QStringLiteral("'") + cr;
    t += cr;
    t += QStringLiteral("occurred in module... ") + cr;
    t += QStringLiteral("   '") + modGeneral::cLocation + QStringLiteral("'") + cr;
    t += cr;
    if (!forSave) {
        t += cr;
        t += QStringLiteral("Please contact customer support if this error persists:") + cr;
        t += cr;
    } else {
        t += QStringLiteral("Make sure the current user has write privileges for this folder. "
                            "You may need to adjust the user privileges property of this folder, "
                            "or log on to this computer with write privileges.") + cr;
        t += cr;
        t += QStringLiteral("Contact Customer Support for further assistance:") + cr;
        t += cr;
    }
    return t + ContactBlock();
}

void showError(const QString& errorType, bool forSave)
{
    App::SetArrowCursor();
    modGeneral::cMessage = errorText(errorType, forSave);
    modGeneral::iMessageButton = MsgBox(modGeneral::cMessage, 21, modGeneral::cLocation);
}

} // namespace

void GeneralErrorHandler(const QString& errorType) { showError(errorType, false); }

void SaveErrorHandler(const QString& errorType) { showError(errorType, true); }

void GuardFailed(const QString& location, std::exception_ptr e, const GuardOptions& options)
{
    if (options.exitFlag && *options.exitFlag != 0)
        return;
    modGeneral::cLocation = location;
    const QString type = RuntimeErrorType(e);
    if (options.saveHandler)
        SaveErrorHandler(type);
    else
        GeneralErrorHandler(type);
    if (options.setCancelFlag)
        modGeneral::iCancelFlag = 1;
    if (modGeneral::iMessageButton == 2 && options.onCancel)
        options.onCancel();
}

} // namespace modGlobalMethods
