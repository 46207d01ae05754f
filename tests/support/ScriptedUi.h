// A responder for the UI seam that answers from a script and records every request.
// Anything the script did not expect fails the test and is answered as cancelled,
// so a test never blocks on a dialog.
#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <deque>
#include <functional>
#include <map>

#include "common/UiSeam.h"

class QWidget;

class ScriptedUi : public ui::Responder {
public:
    enum class Kind { Message, Modal, OpenFile, SaveFile, Folder, Print };

    struct Request {
        Kind kind;
        QString text;    // message text (CR line breaks kept), or the caption of a chooser
        int code = 0;    // message code
        QString title;   // message title, or the page's class name for a modal page
        QString dir = {};    // the folder a chooser starts in (a save chooser: its suggested name or folder)
        QString prompt = {}; // a chooser's prompt text
    };

    // Requests in the order they came. Reading one that never came fails the test and
    // gives an empty request, so the test goes on and the later tests still run; a
    // request read stays in place while more arrive.
    class Requests {
    public:
        using const_iterator = std::deque<Request>::const_iterator;
        using const_reverse_iterator = std::deque<Request>::const_reverse_iterator;
        size_t size() const { return items_.size(); }
        bool empty() const { return items_.empty(); }
        const Request& operator[](size_t i) const { return at(i); }
        const Request& at(size_t i) const;
        const Request& front() const { return at(0); }
        const Request& back() const { return empty() ? missing(0) : items_.back(); }
        const_iterator begin() const { return items_.begin(); }
        const_iterator end() const { return items_.end(); }
        const_reverse_iterator rbegin() const { return items_.rbegin(); }
        const_reverse_iterator rend() const { return items_.rend(); }
        void push_back(Request r) { items_.push_back(std::move(r)); }

    private:
        const Request& missing(size_t i) const;
        std::deque<Request> items_;
    };

    ScriptedUi();
    ~ScriptedUi() override;

    // --- the script, consumed in order ---
    // Next message box answers `answer`; when titleOrText is given it must occur in the title or text.
    ScriptedUi& answer(int answer, const QString& titleOrText = {});
    // The same, with meanwhile run while the box stands (what the user or another program
    // does before answering it).
    ScriptedUi& answer(int answer, const QString& titleOrText, std::function<void()> meanwhile);
    // Next modal page is handed to act, which fills it in and presses its buttons.
    // The page is closed afterwards if act left it open.
    ScriptedUi& onModal(std::function<void(QWidget*)> act);
    ScriptedUi& openFile(const QString& path);
    ScriptedUi& saveFile(const QString& path);
    // Next save chooser is the program's real dialog, in which the user picks the file type
    // numbered type (from 0), types name and presses Save; act, when given, looks at the
    // dialog first.
    // Next open chooser with a prompt is the program's real dialog, in which the user types
    // path and presses Open.
    ScriptedUi& openFileInDialog(const QString& path, std::function<void(QWidget*)> act = {});
    ScriptedUi& saveFileInDialog(const QString& name, int type, std::function<void(QWidget*)> act = {});
    // Next chooser of this kind (open, save or folder) is the program's real dialog, left
    // wholly to act once it has shown: act answers it as the user does.
    ScriptedUi& fileDialogAnsweredBy(Kind kind, std::function<void(QWidget*)> act);
    ScriptedUi& folder(const QString& path);
    // Next print request paints into a PDF file at path (empty: the user cancels).
    ScriptedUi& print(const QString& pdfPath);
    // Next print request shows the program's real print dialog, which the test answers.
    ScriptedUi& printInDialog();
    // The same on a page of pagePoints (width, height) without margins at dpi dots an inch.
    ScriptedUi& print(const QString& pdfPath, QSizeF pagePoints, int dpi);

    // Lets unexpected message boxes through with this answer instead of failing.
    void allowUnexpectedMessages(int answer) { lenientAnswer_ = answer; }
    // Every modal page of the class named (its class name) is handed to act, outside the
    // script; an empty act leaves the page as it opened.
    void standingModal(const QString& className, std::function<void(QWidget*)> act)
    {
        standing_[className] = std::move(act);
    }
    // Pages of that class go through the script again.
    void dropStandingModal(const QString& className) { standing_.erase(className); }

    const Requests& log() const { return log_; }
    // The message boxes alone.
    const Requests& messages() const { return messages_; }
    // Requests the script still holds.
    int pending() const { return static_cast<int>(script_.size()); }

    QString clipboard;
    QImage clipboardPicture;

    // ui::Responder
    int message(const QString& text, int code, const QString& title) override;
    void modal(QWidget* page) override;
    QString openFile(const QString& caption, const QString& dir, const QString& filter) override;
    QString openFileWithPrompt(const QString& caption, const QString& prompt, const QString& dir,
                               const QString& filter) override;
    QString saveFile(const QString& caption, const QString& suggested, const QString& filter) override;
    QString saveFileWithPrompt(const QString& caption, const QString& prompt, const QString& suggested,
                               const QString& filter) override;
    QString folder(const QString& caption, const QString& dir) override;
    QString clipboardText() override { return clipboard; }
    void setClipboardText(const QString& text) override { clipboard = text; }
    QImage clipboardImage() override { return clipboardPicture; }
    void setClipboardImage(const QImage& image) override { clipboardPicture = image; }
    bool print(const QString& jobName, const std::function<void(QPagedPaintDevice&)>& paint,
               QString* failure) override;

private:
    struct Step {
        Kind kind;
        int answer = 0;
        QString match;
        QString path;
        std::function<void(QWidget*)> act;
        QSizeF page = {};
        int dpi = 0;
        int type = -1;  // answered in the real dialog: the file type picked (-2 for an open chooser,
                        // kByAct when the step's act answers it)
    };
    static constexpr int kByAct = -3;
    bool take(Kind kind, Step& out, const QString& what);

    std::deque<Step> script_;
    Requests log_;
    Requests messages_;
    int lenientAnswer_ = 0;
    std::map<QString, std::function<void(QWidget*)>> standing_;
};

QString kindName(ScriptedUi::Kind k);
