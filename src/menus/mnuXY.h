// mnuXY: the digitizing window's menubar; items carry their names as objectName.
#pragma once

class QMenuBar;
class QWidget;

namespace mnuXY {

// Makes the menubar with its menus and items for a digitizing window.
QMenuBar* Build(QWidget* parent);

} // namespace mnuXY
