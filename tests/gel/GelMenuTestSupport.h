// Reaching the gel window's menu items, toolbar buttons and drop-down entries by name
// in the menu and toolbar tests.
#pragma once

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include "gel/formGel.h"
#include "menus/toolbarGel.h"

namespace gelmenutest {

inline QAction* item(formGel* w, const char* name) { return w->MenuItem(QString::fromLatin1(name)); }

inline QAction* named(const QList<QAction*>& actions, const char* name)
{
    for (QAction* a : actions)
        if (a->objectName() == QLatin1String(name))
            return a;
    ADD_FAILURE() << name;
    return nullptr;
}

inline QAction* tool(formGel* w, const char* name) { return named(w->tbrGel()->actions(), name); }
inline QAction* entry(QMenu* menu, const char* name) { return named(menu->actions(), name); }

} // namespace gelmenutest
