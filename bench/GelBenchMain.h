// The main of every gel window benchmark: the off-screen application and a stand-in
// user, with the gel windows taken down before the application goes.
#pragma once

#include "BenchMain.h"
#include "BenchUi.h"
#include "gel/formGel.h"
#include "gel/messages/formGelMessages.h"

inline int RunGelBenchmarks(int argc, char** argv)
{
    QtBench bench(argc, argv);
    BenchUi ui(QString{});
    const int rc = bench.run();
    if (formGelMessages::exists())
        delete formGelMessages::instance();
    delete formGel::instanceUnopened();
    return rc;
}
