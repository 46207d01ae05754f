// toolbarMain: a plain toolbar whose items keep their positions.
#include "app/toolbarMain.h"

#include <QAction>

// Sets up a fixed toolbar with 32 by 32 icons above their text; positions follow the order of the
// actions, and Item gives nullptr outside 0 to Count() - 1.
toolbarMain::toolbarMain(QWidget* parent) : QToolBar(parent)
{
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
}

int toolbarMain::Count() const { return static_cast<int>(actions().size()); }

QAction* toolbarMain::Item(int position) const
{
    const auto list = actions();
    return position >= 0 && position < list.size() ? list.at(position) : nullptr;
}

void toolbarMain::Append(QAction* item) { addAction(item); }
