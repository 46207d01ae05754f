#include "app/formMain.h"

formMain::formMain(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formMain", &formMain::iMainExit)
{
    setWindowTitle(QStringLiteral("ZIDEZOZ"));
}

formMain* formMain::instance()
{
    if (!s_instance)
        s_instance = new formMain();
    return s_instance;
}
