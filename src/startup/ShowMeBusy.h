// What a Show Me action holds while it runs: the tutorial's two buttons disabled and
// the wait cursor, with the work window's action button and both tutorial buttons
// given back as they were on every way out (error, work window closed mid-move).
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "common/App.h"

class ShowMeBusy {
public:
    ShowMeBusy(QWidget* workButton, QWidget* showMe, QWidget* showMeAll, std::function<void()> onRelease = {})
        : work_(workButton), showMe_(showMe), all_(showMeAll), onRelease_(std::move(onRelease))
    {
        workOn_ = work_ && work_->isEnabled();
        showMeOn_ = showMe_ && showMe_->isEnabled();
        allOn_ = all_ && all_->isEnabled();
        if (showMe_)
            showMe_->setEnabled(false);
        if (all_)
            all_->setEnabled(false);
        App::SetWaitCursor();
    }
    ShowMeBusy(const ShowMeBusy&) = delete;
    ShowMeBusy& operator=(const ShowMeBusy&) = delete;
    ~ShowMeBusy() { release(); }

    // Gives everything back now; later calls do nothing.
    void release()
    {
        if (released_)
            return;
        released_ = true;
        if (onRelease_)
            onRelease_();
        if (work_)
            work_->setEnabled(workOn_);
        if (showMe_)
            showMe_->setEnabled(showMeOn_);
        if (all_)
            all_->setEnabled(allOn_);
        App::SetArrowCursor();
    }

private:
    QPointer<QWidget> work_, showMe_, all_;
    std::function<void()> onRelease_;
    bool workOn_ = false, showMeOn_ = false, allOn_ = false, released_ = false;
};
