// Measures how much of a wait the process spent on the processor: a wait that
// sleeps in the event loop uses next to none of its wall time, a polling one all of it.
#pragma once

#include <QElapsedTimer>
#include <functional>
#include <sys/resource.h>

namespace cputime {

struct Share {
    double cpuMs = 0;
    double wallMs = 0;
};

inline double processCpuMs()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

inline Share during(const std::function<void()>& wait)
{
    QElapsedTimer clock;
    const double cpu0 = processCpuMs();
    clock.start();
    wait();
    return {processCpuMs() - cpu0, static_cast<double>(clock.elapsed())};
}

} // namespace cputime
