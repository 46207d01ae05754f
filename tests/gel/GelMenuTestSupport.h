// Reaching the gel window's menu items, toolbar buttons and drop-down entries by name
// in the menu and toolbar tests.
#pragma once

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <gtest/gtest.h>
#include <vector>

#include "common/App.h"
#include "files/GelSetupFiles.h"
#include "gel/formGel.h"
#include "menus/toolbarGel.h"
#include "support/SafetyNet.h"
#include "support/ScriptedUi.h"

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

// The boxes written to file as the save window writes them, then loaded by the window's
// command, its page left to close by itself.
inline void loadPositions(formGel* w, ScriptedUi& script, const QString& file, const std::vector<gelsetup::Box>& boxes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gelsetup::WritePositions(boxes));
    f.close();
    script.onModal([](QWidget* page) {
        QPointer<QWidget> p(page);
        EXPECT_TRUE(App::WaitUntil([&] { return p.isNull() || !p->isVisible(); }, safetynet::kMs));
    });
    script.openFile(file);
    item(w, "mnuGelLoadSegmentPositions")->trigger();
    EXPECT_EQ(script.pending(), 0);
}

} // namespace gelmenutest
