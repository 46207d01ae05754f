// Window flags and size lock of the page windows.
#include "common/DialogFlags.h"

#include <QWidget>

namespace DialogFlags {

Qt::WindowFlags PageWindowFlags()
{
    // CustomizeWindowHint turns the default buttons off; only the title is asked back.
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

void MakePageWindow(QWidget* page)
{
    if (!page)
        return;
    const bool shown = page->isVisible();
    page->setWindowFlags(PageWindowFlags());
    if (shown)
        page->show();
}

void SetFixedPageSize(QWidget* page, const QSize& size)
{
    if (page)
        page->setFixedSize(size);
}

} // namespace DialogFlags
