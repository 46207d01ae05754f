// mnuBlank: the menubar without menus carried by the windows that offer no
// menu commands of their own. One instance serves the whole run.
#pragma once

#include <QMenuBar>

class mnuBlank : public QMenuBar {
    Q_OBJECT
public:
    // The run's one instance, created on first use. It has no items, so a
    // window that carries it shows no bar on this platform.
    static mnuBlank* instance();

private:
    mnuBlank();
};
