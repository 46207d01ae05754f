// The one door through which the program talks to the user outside its own
// windows: message boxes, modal pages, file and folder choosers, clipboard and
// printing. Tests replace the responder with a script.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

class QWidget;
class QPagedPaintDevice;
class QPrinter;

namespace ui {

class Responder {
public:
    virtual ~Responder() = default;
    // Returns the answer code: 1 OK, 2 Cancel, 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No.
    virtual int message(const QString& text, int code, const QString& title) = 0;
    // Shows the page modally; returns once it has closed.
    virtual void modal(QWidget* page) = 0;
    // An empty result means the user cancelled.
    virtual QString openFile(const QString& caption, const QString& dir, const QString& filter) = 0;
    // The same with a line of prompt text in the dialog; by default the prompt is left out.
    virtual QString openFileWithPrompt(const QString& caption, const QString& prompt, const QString& dir,
                                       const QString& filter)
    {
        (void)prompt;
        return openFile(caption, dir, filter);
    }
    // A name typed without an extension takes that of the file type picked in the dialog.
    virtual QString saveFile(const QString& caption, const QString& suggested, const QString& filter) = 0;
    // The same with a line of prompt text in the dialog; by default the prompt is left out.
    virtual QString saveFileWithPrompt(const QString& caption, const QString& prompt, const QString& suggested,
                                       const QString& filter)
    {
        (void)prompt;
        return saveFile(caption, suggested, filter);
    }
    virtual QString folder(const QString& caption, const QString& dir) = 0;
    virtual QString clipboardText() = 0;
    virtual void setClipboardText(const QString& text) = 0;
    virtual QImage clipboardImage() = 0;
    virtual void setClipboardImage(const QImage& image) = 0;
    // Asks for a printer and paints the job on it (through PaintOnPrinter); false when
    // cancelled or when the job could not be put out, failure then saying why.
    virtual bool print(const QString& jobName, const std::function<void(QPagedPaintDevice&)>& paint,
                       QString* failure) = 0;
};

// The responder in force: the Qt one unless a test installed another.
Responder& responder();
// Installs r (nullptr restores the Qt responder); the caller keeps ownership.
void setResponder(Responder* r);

// The window a message box or chooser belongs to and is centred over: the active
// window, else the visible page or window the user is looking at.
QWidget* askingWindow();

// Qt's dialogs; exposed so a script can fall back on it.
Responder& qtResponder();

// The extension a file type of a chooser's filter promises: "csv" for
// "Text File [Comma Delimited] (*.csv)"; empty when its pattern has no fixed one ("*", "*.*").
QString TypeExtension(const QString& fileType);
// Paints the job on a chosen printer. A printer whose output is a file is painted whole
// into memory with the printer's page layout and resolution, and the file replaced only
// once all of it is written (a full disk keeps the old file and fails): the PDF engine
// itself reports no failed write. False with failure saying why.
bool PaintOnPrinter(QPrinter& printer, const std::function<void(QPagedPaintDevice&)>& paint, QString* failure);

// "Line 1\rLine 2" as shown on screen.
QString displayText(const QString& crText);

} // namespace ui
