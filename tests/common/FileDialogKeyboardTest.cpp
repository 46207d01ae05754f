// Every file and folder chooser holds the keyboard from the moment it shows, its name field
// focused, and keeps it when the window manager activates a window the chooser blocks later
// (the asking window, shown just before, whose activation was still on its way): keys
// typed at once reach the name field, never a blocked window that drops them.
#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>

#include "common/UiSeam.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

namespace {

// Where the keys of a user typing now would go.
struct KeyboardAt {
    bool dialogActive = false;
    bool nameFieldFocused = false;
};

KeyboardAt keyboardAt(QFileDialog* dlg)
{
    auto* field = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    return {QGuiApplication::focusWindow() == dlg->windowHandle() && QApplication::activeWindow() == dlg,
            field && QApplication::focusWidget() == field};
}

// Runs the event loop until the dialog's window holds the focus again, or the net's time
// passes (the window never got it back).
void untilFocusedOrTimeout(QFileDialog* dlg, int ms)
{
    if (QGuiApplication::focusWindow() == dlg->windowHandle())
        return;
    QEventLoop loop;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&loop, dlg](QWindow* w) {
        if (w == dlg->windowHandle())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

class FileDialogKeyboardTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        asking.setGeometry(200, 150, 800, 600);
        asking.show();
        asking.activateWindow();
        QApplication::processEvents();
    }
    QTemporaryDir dir;
    QWidget asking;
};

} // namespace

TEST_F(FileDialogKeyboardTest, EveryChooserHoldsTheKeyboardFromItsShowingOnAndTakesItBackFromTheWindowsItBlocks)
{
    struct Case {
        const char* chooser;
        ScriptedUi::Kind kind;
        std::function<void(const QString& dir)> open;
    };
    const Case cases[] = {
        {"open", ScriptedUi::Kind::OpenFile,
         [](const QString& d) { ui::responder().openFile(QStringLiteral("Load (x,y) Data"), d, QString()); }},
        {"open with a prompt", ScriptedUi::Kind::OpenFile,
         [](const QString& d) {
             ui::responder().openFileWithPrompt(QStringLiteral("Open Image File to Digitize"),
                                                QStringLiteral("Select Image File to Load"), d, QString());
         }},
        {"save", ScriptedUi::Kind::SaveFile,
         [](const QString& d) {
             ui::responder().saveFileWithPrompt(QStringLiteral("Save gel Data"), QStringLiteral("Save File As"), d,
                                                QStringLiteral("Text File [Tab Delimited] (*.txt)"));
         }},
        {"folder", ScriptedUi::Kind::Folder,
         [](const QString& d) { ui::responder().folder(QStringLiteral("Application Folder"), d); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chooser);
        KeyboardAt atShow, afterLateActivation;
        bool seen = false;
        script.fileDialogAnsweredBy(c.kind, [&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            ASSERT_TRUE(dlg);
            seen = true;
            untilFocusedOrTimeout(dlg, safetynet::kMs / 10);
            atShow = keyboardAt(dlg);
            // The window manager activates the asking window after the chooser has shown.
            asking.activateWindow();
            QApplication::processEvents();
            untilFocusedOrTimeout(dlg, 2000);
            afterLateActivation = keyboardAt(dlg);
            dlg->reject();
        });
        c.open(dir.path());
        ASSERT_TRUE(seen);
        EXPECT_TRUE(atShow.dialogActive) << "the chooser was not the active window once shown";
        EXPECT_TRUE(atShow.nameFieldFocused) << "its name field did not hold the focus once shown";
        EXPECT_TRUE(afterLateActivation.dialogActive) << "a window the chooser blocks kept the keyboard";
        EXPECT_TRUE(afterLateActivation.nameFieldFocused) << "the name field lost the focus";
    }
}
