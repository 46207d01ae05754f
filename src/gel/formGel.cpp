#include "gel/formGel.h"

formGel::formGel(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formGel", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formGel* formGel::instance()
{
    if (!s_instance)
        s_instance = new formGel();
    return s_instance;
}
