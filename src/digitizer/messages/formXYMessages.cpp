#include "digitizer/messages/formXYMessages.h"

formXYMessages::formXYMessages(QWidget* parent)
    : QDialog(parent), CheckedConversions("formXYMessages", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    ShowXYMessage();
}

formXYMessages* formXYMessages::instance()
{
    if (!s_instance)
        s_instance = new formXYMessages();
    return s_instance;
}
