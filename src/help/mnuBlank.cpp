// mnuBlank: the menubar without menus.
#include "help/mnuBlank.h"

#include <QPointer>

// Builds a hidden menubar on first request, and again if Qt has deleted it meanwhile.
mnuBlank::mnuBlank() : QMenuBar(nullptr)
{
    setObjectName(QStringLiteral("mnuBlank"));
    setVisible(false);
}

mnuBlank* mnuBlank::instance()
{
    static QPointer<mnuBlank> s_bar;
    if (!s_bar)
        s_bar = new mnuBlank();
    return s_bar;
}
