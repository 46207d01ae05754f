// Tests of the tutorial: each starts and ends without a tutorial window, the closed one
// deleted at once so the next accessor call makes a fresh one.
#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "startup/formFloating.h"

inline void closeTutorial()
{
    if (formFloating::exists())
        formFloating::instance()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
