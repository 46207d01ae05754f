#include "common/UiSeam.h"

#include "common/App.h"
#include "common/WindowBounds.h"
#include "common/WholeFile.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace ui {

namespace {

// Qt's own file dialog, never the platform's: it has room for a line of prompt text under
// its controls, and a save dialog gives a name typed without an extension that of the
// file type the user picked, so the type chosen is the type written.
//
// It holds the keyboard from the moment it shows, its name field focused, so a name typed at
// once is never lost: a window it blocks that the window manager activates after it (the
// window that asked, shown or brought back just before, whose activation was still on its
// way) hands the activation straight back. Keys sent to a blocked window are dropped.
class ChooserDialog final : public QFileDialog {
public:
    ChooserDialog(const QString& caption, const QString& dir, const QString& filter, const QString& prompt)
        : QFileDialog(askingWindow(), caption, dir, filter)
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
            if (blocks(focused))
                takeKeyboard();
        });
        if (prompt.isEmpty())
            return;
        if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
            auto* label = new QLabel(prompt, this);
            label->setObjectName(QStringLiteral("FileDialogPrompt"));
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
        }
    }
    // The chosen file, empty when the user cancelled.
    QString choose(FileMode mode, AcceptMode accept)
    {
        setFileMode(mode);
        setAcceptMode(accept);
        if (mode == QFileDialog::Directory)
            setOption(QFileDialog::ShowDirsOnly, true);
        // Placed by the program, client over client, rather than by Qt's guess at frames
        // that the window manager has not drawn yet: the same place every time.
        if (QWidget* owner = parentWidget()) {
            ensurePolished();
            adjustSize();
            WindowBounds::PlaceCentred(this, owner->window());
        }
        if (exec() != QDialog::Accepted || selectedFiles().isEmpty())
            return {};
        return selectedFiles().constFirst();
    }
    void accept() override
    {
        // The suffix is taken from the type shown when the user accepts, before the dialog
        // forms the name and asks about replacing a file of that name.
        if (acceptMode() == QFileDialog::AcceptSave)
            setDefaultSuffix(TypeExtension(selectedNameFilter()));
        QFileDialog::accept();
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        QFileDialog::showEvent(event);
        takeKeyboard();
    }

private:
    // A window other than this dialog and its own, while this dialog is the modal one.
    bool blocks(const QWindow* focused) const
    {
        const QWindow* self = windowHandle();
        if (!focused || !self || !isVisible() || QGuiApplication::modalWindow() != self)
            return false;
        for (const QWindow* w = focused; w; w = w->transientParent())
            if (w == self)
                return false;
        return focused->type() != Qt::Popup && focused->type() != Qt::ToolTip;
    }
    void takeKeyboard()
    {
        if (auto* field = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            field->setFocus(Qt::ActiveWindowFocusReason);
        activateWindow();
    }
};

class QtResponder final : public Responder {
public:
    int message(const QString& text, int code, const QString& title) override
    {
        const int buttons = code % 16;
        const int icon = code - buttons;
        QMessageBox box(iconFor(icon), title, displayText(text), QMessageBox::NoButton, askingWindow());
        struct Pair { QMessageBox::StandardButton b; int answer; };
        std::vector<Pair> set;
        switch (buttons) {
        case 1: set = {{QMessageBox::Ok, 1}, {QMessageBox::Cancel, 2}}; break;
        case 2: set = {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}}; break;
        case 3: set = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}, {QMessageBox::Cancel, 2}}; break;
        case 4: set = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}}; break;
        case 5: set = {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, 2}}; break;
        default: set = {{QMessageBox::Ok, 1}}; break;
        }
        for (const auto& p : set)
            box.addButton(p.b);
        box.setDefaultButton(set.front().b);
        if (set.size() > 1)
            box.setEscapeButton(set.back().b);
        box.exec();
        const auto pressed = box.standardButton(box.clickedButton());
        for (const auto& p : set)
            if (p.b == pressed)
                return p.answer;
        // Closed by the window manager: the escape answer, or OK for a lone button.
        return set.size() > 1 ? set.back().answer : 1;
    }

    void modal(QWidget* page) override
    {
        if (!page)
            return;
        if (auto* dlg = qobject_cast<QDialog*>(page)) {
            dlg->exec();
            return;
        }
        QPointer<QWidget> guardPage(page);
        page->setWindowModality(Qt::ApplicationModal);
        page->setAttribute(Qt::WA_ShowModal, true);
        page->show();
        // A plain widget has no finished signal: the wait ends when it hides or goes away,
        // sleeping in the event loop meanwhile.
        App::WaitUntil([&guardPage] { return !guardPage || !guardPage->isVisible(); });
    }

    QString openFile(const QString& caption, const QString& dir, const QString& filter) override
    {
        return openFileWithPrompt(caption, QString(), dir, filter);
    }
    QString openFileWithPrompt(const QString& caption, const QString& prompt, const QString& dir,
                               const QString& filter) override
    {
        ChooserDialog dlg(caption, dir, filter, prompt);
        return dlg.choose(QFileDialog::ExistingFile, QFileDialog::AcceptOpen);
    }
    QString saveFile(const QString& caption, const QString& suggested, const QString& filter) override
    {
        return saveFileWithPrompt(caption, QString(), suggested, filter);
    }
    QString saveFileWithPrompt(const QString& caption, const QString& prompt, const QString& suggested,
                               const QString& filter) override
    {
        ChooserDialog dlg(caption, suggested, filter, prompt);
        return dlg.choose(QFileDialog::AnyFile, QFileDialog::AcceptSave);
    }
    QString folder(const QString& caption, const QString& dir) override
    {
        ChooserDialog dlg(caption, dir, QString(), QString());
        return dlg.choose(QFileDialog::Directory, QFileDialog::AcceptOpen);
    }
    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }
    void setClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QImage clipboardImage() override { return QGuiApplication::clipboard()->image(); }
    void setClipboardImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }

    bool print(const QString& jobName, const std::function<void(QPagedPaintDevice&)>& paint,
               QString* failure) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(jobName);
        QPrintDialog dlg(&printer, askingWindow());
        if (dlg.exec() != QDialog::Accepted)
            return false;
        return PaintOnPrinter(printer, paint, failure);
    }

private:
    static QMessageBox::Icon iconFor(int icon)
    {
        switch (icon) {
        case 16: return QMessageBox::Critical;
        case 32: return QMessageBox::Question;
        case 48: return QMessageBox::Warning;
        case 64: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
        }
    }
};

Responder* g_installed = nullptr;

} // namespace

bool PaintOnPrinter(QPrinter& printer, const std::function<void(QPagedPaintDevice&)>& paint, QString* failure)
{
    auto fail = [failure](const QString& why) {
        if (failure)
            *failure = why;
        return false;
    };
    const QString path = printer.outputFileName();
    if (printer.outputFormat() != QPrinter::PdfFormat || path.isEmpty()) {
        paint(printer);
        if (printer.printerState() == QPrinter::Error)
            return fail(QStringLiteral("The printer reported an error"));
        return true;
    }
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        if (!buffer.open(QIODevice::WriteOnly))
            return fail(buffer.errorString());
        QPdfWriter writer(&buffer);
        writer.setPageLayout(printer.pageLayout());
        writer.setResolution(printer.resolution());
        writer.setTitle(printer.docName());
        writer.setCreator(printer.creator());
        paint(writer);
    }  // the writer finishes the document as it goes
    if (pdf.isEmpty())
        return true;  // nothing was painted: no file, as the printer itself leaves none
    QString why;
    if (!wholefile::Write(path, pdf, &why))
        return fail(why);
    return true;
}

QWidget* askingWindow()
{
    if (QWidget* w = QApplication::activeModalWidget())
        return w;
    if (QWidget* w = QApplication::activeWindow())
        return w;
    // A window that has just been shown is not active yet (or the window manager never
    // made it so): a visible modal page first, else a visible work or main window.
    QWidget* best = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = w->windowType();
        if (!w->isVisible() || w->isMinimized() || type == Qt::ToolTip || type == Qt::Popup || type == Qt::Tool
            || type == Qt::SplashScreen)
            continue;
        if (!best || (w->isModal() && !best->isModal()))
            best = w;
    }
    return best;
}

Responder& qtResponder()
{
    static QtResponder r;
    return r;
}

Responder& responder() { return g_installed ? *g_installed : qtResponder(); }

void setResponder(Responder* r) { g_installed = r; }

QString TypeExtension(const QString& fileType)
{
    // The first pattern inside the last pair of brackets: "(*.csv)", "(*.txt *.text)".
    const int open = fileType.lastIndexOf(QLatin1Char('('));
    const int close = fileType.indexOf(QLatin1Char(')'), open + 1);
    const QString patterns = open < 0 ? fileType : fileType.mid(open + 1, close < 0 ? -1 : close - open - 1);
    const QString first = patterns.simplified().section(QLatin1Char(' '), 0, 0);
    if (!first.startsWith(QLatin1String("*.")))
        return {};
    const QString ext = first.mid(2);
    const bool fixed = !ext.isEmpty() && std::none_of(ext.begin(), ext.end(), [](QChar c) {
        return c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[');
    });
    return fixed ? ext : QString();
}

QString displayText(const QString& crText)
{
    QString s = crText;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace ui
