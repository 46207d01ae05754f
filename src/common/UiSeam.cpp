#include "common/UiSeam.h"

#include "common/App.h"
#include "common/WholeFile.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QWidget>

namespace ui {

namespace {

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
        return QFileDialog::getOpenFileName(askingWindow(), caption, dir, filter);
    }
    QString openFileWithPrompt(const QString& caption, const QString& prompt, const QString& dir,
                               const QString& filter) override
    {
        // Qt's own dialog, which has room for a line of text under its controls.
        QFileDialog dlg(askingWindow(), caption, dir, filter);
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        dlg.setFileMode(QFileDialog::ExistingFile);
        dlg.setAcceptMode(QFileDialog::AcceptOpen);
        if (auto* grid = qobject_cast<QGridLayout*>(dlg.layout())) {
            auto* label = new QLabel(prompt, &dlg);
            label->setObjectName(QStringLiteral("FileDialogPrompt"));
            grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
        }
        if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
            return {};
        return dlg.selectedFiles().constFirst();
    }
    QString saveFile(const QString& caption, const QString& suggested, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(askingWindow(), caption, suggested, filter);
    }
    QString folder(const QString& caption, const QString& dir) override
    {
        return QFileDialog::getExistingDirectory(askingWindow(), caption, dir);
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

namespace {

} // namespace

Responder& qtResponder()
{
    static QtResponder r;
    return r;
}

Responder& responder() { return g_installed ? *g_installed : qtResponder(); }

void setResponder(Responder* r) { g_installed = r; }

QString displayText(const QString& crText)
{
    QString s = crText;
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

} // namespace ui
