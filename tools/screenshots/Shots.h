// What every shot does: brings a window to the front on the real display, waits until the
// window manager has framed it and made it the active window and it has drawn itself, and
// saves the part of the screen it covers, frame included, to $SHOT_DIR (default
// /tmp/zidezoz-shots). A shot that cannot be taken as the user would see it is not saved:
// the tool names it with the reason, fails its test and lists it again at the end.
#pragma once

#include <QString>
#include <functional>
#include <gtest/gtest.h>

#include "support/ScriptedUi.h"

class QAction;
class QMenuBar;
class QWidget;

namespace shots {

bool onRealServer();

// Brings w's window to the front and waits until it stands framed, active and painted on
// the screen, as the user sees it before acting on it; false, the test failed with the reason,
// when it never does.
bool showUp(QWidget* w);

// Saves w's window as name.png once it stands framed, active and painted on the screen.
// Returns false, and records why, when it never does.
bool save(QWidget* w, const QString& name);

// The same for w's window with a popup of it (a menu that drop() drops down and returns),
// which has no frame of its own: the picture covers both.
bool saveWithPopup(QWidget* w, const std::function<QWidget*()>& drop, const QString& name);

// An act for a scripted modal page: saves the page as name.
std::function<void(QWidget*)> page(const QString& name);
// The same for the message page (modMenuVariables::cMessagePage) pageName, saved as prefix
// followed by its name.
std::function<void(QWidget*)> messagePage(const char* prefix, const char* pageName);

// The modal page of class className that press opens while another page of the script is
// being answered (so that the script's next page is a later one) is saved as name.
void pageOutOfTurn(ScriptedUi& script, const char* className, const QString& name,
                   const std::function<void()>& press);

// While it lives, every modal page is shown modal to the whole program, as the program
// shows it (a page shown plainly under a modal window could never come to the front), and
// script answers it; everything else goes to script as it is.
class ModalPages : public ui::Responder {
public:
    explicit ModalPages(ScriptedUi& script);
    ~ModalPages() override;
    ModalPages(const ModalPages&) = delete;
    ModalPages& operator=(const ModalPages&) = delete;

    void modal(QWidget* page) override;
    int message(const QString& text, int code, const QString& title) override
    {
        return script_.message(text, code, title);
    }
    QString openFile(const QString& caption, const QString& dir, const QString& filter) override
    {
        return script_.openFile(caption, dir, filter);
    }
    QString openFileWithPrompt(const QString& caption, const QString& prompt, const QString& dir,
                               const QString& filter) override
    {
        return script_.openFileWithPrompt(caption, prompt, dir, filter);
    }
    QString saveFile(const QString& caption, const QString& suggested, const QString& filter) override
    {
        return script_.saveFile(caption, suggested, filter);
    }
    QString saveFileWithPrompt(const QString& caption, const QString& prompt, const QString& suggested,
                               const QString& filter) override
    {
        return script_.saveFileWithPrompt(caption, prompt, suggested, filter);
    }
    QString folder(const QString& caption, const QString& dir) override { return script_.folder(caption, dir); }
    QString clipboardText() override { return script_.clipboardText(); }
    void setClipboardText(const QString& text) override { script_.setClipboardText(text); }
    QImage clipboardImage() override { return script_.clipboardImage(); }
    void setClipboardImage(const QImage& image) override { script_.setClipboardImage(image); }
    bool print(const QString& jobName, const std::function<void(QPagedPaintDevice&)>& paint,
               QString* failure) override
    {
        return script_.print(jobName, paint, failure);
    }

private:
    ScriptedUi& script_;
};

// Drops the menu of item (an action of a menubar of window), as a click on it does, and
// returns it; null when no menubar of window holds item.
QWidget* dropMenu(QWidget* window, QAction* item);
// The same for the first item of bar.
QWidget* dropFirstMenu(QMenuBar* bar);

// A shot that could not be taken: the line naming it is printed at once, the test fails,
// and the summary at the end lists it again.
void miss(const QString& name, const QString& why);

} // namespace shots

// Every shot needs a real display: offscreen there is nothing to look at.
#define SHOTS_NEED_A_DISPLAY()                                                                                         \
    do {                                                                                                               \
        if (!shots::onRealServer())                                                                                    \
            GTEST_SKIP() << "run under a real X server (QT_QPA_PLATFORM=xcb); see tools/screenshots.sh";              \
    } while (0)
