#include "help/formXYHelp.h"

formXYHelp::formXYHelp(QWidget* parent)
    : QDialog(parent), CheckedConversions("formXYHelp", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formXYHelp* formXYHelp::instance()
{
    if (!s_instance)
        s_instance = new formXYHelp();
    return s_instance;
}
