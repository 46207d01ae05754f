// Limits on test waits that end on their own condition. A limit only catches a test that
// would otherwise hang: it is roomy enough for the sanitizer build on a busy machine, and
// when it is reached the test fails saying so, never going on as though the work had ended.
#pragma once

#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace safetynet {

// How long any one wait of a test may take before the test counts as hung.
inline constexpr int kMs = 60000;

// Armed while it lives, so a net never outlasts the wait it guards (in a table of cases the
// net of one case must not stop the next). When it fires the test fails naming what was
// still running, and stop ends that work so the test program goes on.
class Net {
public:
    Net(std::string what, std::function<void()> stop, int ms = kMs) : what_(std::move(what)), stop_(std::move(stop))
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this, ms] {
            fired_ = true;
            ADD_FAILURE() << "safety net: " << what_ << " still running after " << ms / 1000 << " s";
            if (stop_)
                stop_();
        });
        timer_.start(ms);
    }
    Net(const Net&) = delete;
    Net& operator=(const Net&) = delete;

    bool fired() const { return fired_; }

private:
    std::string what_;
    std::function<void()> stop_;
    QTimer timer_;
    bool fired_ = false;
};

} // namespace safetynet
