#include "digitizer/setup/formXYSetup.h"

formXYSetup::formXYSetup(QWidget* parent)
    : QDialog(parent), CheckedConversions("formXYSetup", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formXYSetup* formXYSetup::instance()
{
    if (!s_instance)
        s_instance = new formXYSetup();
    return s_instance;
}
