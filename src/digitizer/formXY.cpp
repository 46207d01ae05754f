#include "digitizer/formXY.h"

formXY::formXY(QWidget* parent)
    : QMainWindow(parent), CheckedConversions("formXY", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

formXY* formXY::instance()
{
    if (!s_instance)
        s_instance = new formXY();
    return s_instance;
}
