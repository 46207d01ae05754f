#include "startup/formSplash.h"

formSplash::formSplash(QWidget* parent)
    : QDialog(parent), CheckedConversions("formSplash", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formSplash* formSplash::instance()
{
    if (!s_instance)
        s_instance = new formSplash();
    return s_instance;
}
