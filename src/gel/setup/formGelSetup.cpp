#include "gel/setup/formGelSetup.h"

formGelSetup::formGelSetup(QWidget* parent)
    : QDialog(parent), CheckedConversions("formGelSetup", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formGelSetup* formGelSetup::instance()
{
    if (!s_instance)
        s_instance = new formGelSetup();
    return s_instance;
}
