// A show that waits until a modal window on its way out has let go of the input.
#include "common/ModalHandOver.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <utility>

namespace ModalHandOver {

namespace {

// Rides on one leaving window and shows, in the order they were asked for, the windows
// that wait on it: when it hides, or when it goes without hiding first.
class ReleaseWatch final : public QObject {
public:
    explicit ReleaseWatch(QWidget* leaving) : QObject(leaving)
    {
        setObjectName(name());
        leaving->installEventFilter(this);
    }
    ~ReleaseWatch() override { release(); }

    static QString name() { return QStringLiteral("ModalHandOverWatch"); }

    // The watch riding on leaving, if any (found by name: this class has no meta-object).
    static ReleaseWatch* on(QWidget* leaving)
    {
        for (QObject* child : leaving->children())
            if (child->objectName() == name())
                if (auto* watch = dynamic_cast<ReleaseWatch*>(child))
                    return watch;
        return nullptr;
    }

    void add(QWidget* returning)
    {
        if (!waiting_.contains(returning))
            waiting_.append(returning);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Hiding has taken the window out of the modal ones before this event is sent.
        if (e->type() == QEvent::Hide && watched == parent() && !static_cast<QWidget*>(watched)->isVisible()) {
            watched->removeEventFilter(this);
            release();
            deleteLater();
        }
        return false;
    }

private:
    void release()
    {
        const QList<QPointer<QWidget>> waiting = std::exchange(waiting_, {});
        for (const QPointer<QWidget>& w : waiting)
            if (w) {
                w->show();
                w->update();
            }
    }

    QList<QPointer<QWidget>> waiting_;
};

} // namespace

void ShowWhenReleased(QWidget* leaving, QWidget* returning)
{
    if (!returning)
        return;
    if (!leaving || !leaving->isVisible() || !leaving->isModal()) {
        returning->show();
        returning->update();
        return;
    }
    ReleaseWatch* watch = ReleaseWatch::on(leaving);
    if (!watch)
        watch = new ReleaseWatch(leaving);
    watch->add(returning);
}

} // namespace ModalHandOver
