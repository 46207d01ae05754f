/*
 * Builds the gel help window with its menu bar on first request and hands out that one window
 * until closing deletes it.
 */
#include "help/formGelHelp.h"

#include "menus/mnuHelpGel.h"

formGelHelp::formGelHelp(QWidget* parent)
    : QDialog(parent), CheckedConversions("formGelHelp", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    installMenuBar(this, menus::mnuHelpGel());
}

formGelHelp* formGelHelp::instance()
{
    if (!s_instance)
        s_instance = new formGelHelp();
    return s_instance;
}
