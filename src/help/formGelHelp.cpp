#include "help/formGelHelp.h"

formGelHelp::formGelHelp(QWidget* parent)
    : QDialog(parent), CheckedConversions("formGelHelp", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formGelHelp* formGelHelp::instance()
{
    if (!s_instance)
        s_instance = new formGelHelp();
    return s_instance;
}
