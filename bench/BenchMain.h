// The off-screen application every window benchmark runs in.
#pragma once

#include <QApplication>
#include <benchmark/benchmark.h>

#include "app/resetWindowStatics.h"
#include "common/App.h"
#include "common/resetAllGlobals.h"

// Builds the application and runs the registered benchmarks in it. The comma expression in the
// constructor calls offscreen() before app_ is built, because Qt reads the platform name at that
// moment; a platform already set is kept.
class QtBench {
public:
    QtBench(int& argc, char** argv) : argc_(argc), argv_(argv), app_((offscreen(), argc), argv) {}

    int run()
    {
        benchmark::Initialize(&argc_, argv_);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    }

private:
    static void offscreen()
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        SetWindowStaticsReset(&resetWindowStatics);
    }

    int& argc_;
    char** argv_;
    App app_;
};
