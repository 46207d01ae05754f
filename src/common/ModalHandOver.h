// Handing the screen from a modal window on its way out to the window it returns to.
#pragma once

class QWidget;

namespace ModalHandOver {

// Shows returning once leaving no longer holds the application's input: at once when it
// holds none (hidden, or not modal), else as soon as it has hidden or gone. A window shown
// while a modal one still blocks it may be given the keyboard by the window manager, which
// the toolkit then passes on to the modal window; when that one is closing, the keyboard
// goes with it and the returning window answers no key until it is clicked.
void ShowWhenReleased(QWidget* leaving, QWidget* returning);

} // namespace ModalHandOver
