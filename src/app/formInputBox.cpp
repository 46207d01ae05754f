#include "app/formInputBox.h"

formInputBox::formInputBox(QWidget* parent)
    : QDialog(parent), CheckedConversions("formInputBox", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formInputBox* formInputBox::instance()
{
    if (!s_instance)
        s_instance = new formInputBox();
    return s_instance;
}
