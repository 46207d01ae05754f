#include "startup/formFloating.h"

formFloating::formFloating(QWidget* parent)
    : QWidget(parent), CheckedConversions("formFloating", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formFloating* formFloating::instance()
{
    if (!s_instance)
        s_instance = new formFloating();
    return s_instance;
}
