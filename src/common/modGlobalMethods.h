// Common routines: message boxes, modal pages, the error handlers and the guard
// that ends every guarded routine.
#pragma once

#include <QString>
#include <exception>
#include <functional>

class QWidget;

namespace modGlobalMethods {

// Message box through the UI seam; code = buttons + icon, returns the answer
// (1 OK, 2 Cancel, 4 Retry, 6 Yes, 7 No). Callers store it in modGeneral::iMessageButton.
int MsgBox(const QString& text, int code, const QString& title);
// MsgBox whose answer is also kept in modGeneral::iMessageButton, as most callers want.
int MsgBoxKeep(const QString& text, int code, const QString& title);

// The question asked before a command replaces unsaved data: "<what> will erase the data
// currently in memory." OK and Cancel; false when the user cancelled. Asks nothing (true)
// while modGeneral::bSavePrompt is False.
bool EraseDataQuestion(const QString& what, const QString& title);

// Centres child over parent (truncating toward zero) and shows it modally.
void ShowModalCentered(QWidget* child, QWidget* parent);
// The position ShowModalCentered gives the child.
int CenteredOffset(int parentPos, int parentSize, int childSize);

// Full type name of the exception in flight, empty when it has none.
QString RuntimeErrorType(std::exception_ptr e);

void GeneralErrorHandler(const QString& errorType);
void SaveErrorHandler(const QString& errorType);

// The three lines that close every message offering help.
QString ContactBlock();

struct GuardOptions {
    const int* exitFlag = nullptr;    // nonzero: the window is closing, report nothing
    std::function<void()> onCancel;   // what Cancel does for the window that failed
    bool setCancelFlag = false;       // also set modGeneral::iCancelFlag to 1
    bool saveHandler = false;         // file writers report through SaveErrorHandler
};

// Runs after a guarded body threw: steps 2 to 6 of the guard.
void GuardFailed(const QString& location, std::exception_ptr e, const GuardOptions& options);

// Runs body; any exception ends it and is reported once. Returns true when the
// body ran to its end.
template <class F>
bool guard(const QString& location, F&& body, const GuardOptions& options = {})
{
    try {
        body();
        return true;
    } catch (...) {
        GuardFailed(location, std::current_exception(), options);
        return false;
    }
}

} // namespace modGlobalMethods
