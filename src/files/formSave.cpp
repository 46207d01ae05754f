#include "files/formSave.h"

formSave::formSave(QWidget* parent)
    : QDialog(parent), CheckedConversions("formSave", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formSave* formSave::instance()
{
    if (!s_instance)
        s_instance = new formSave();
    return s_instance;
}
