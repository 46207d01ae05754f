#include "common/UiSeam.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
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
        QMessageBox box(iconFor(icon), title, displayText(text), QMessageBox::NoButton,
                        QApplication::activeWindow());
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
        QEventLoop loop;
        // A plain widget has no finished signal: poll for hide or deletion.
        while (guardPage && guardPage->isVisible())
            loop.processEvents(QEventLoop::WaitForMoreEvents | QEventLoop::AllEvents, 50);
    }

    QString openFile(const QString& caption, const QString& dir, const QString& filter) override
    {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, dir, filter);
    }
    QString saveFile(const QString& caption, const QString& suggested, const QString& filter) override
    {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggested, filter);
    }
    QString folder(const QString& caption, const QString& dir) override
    {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, dir);
    }
    QString clipboardText() override { return QGuiApplication::clipboard()->text(); }
    void setClipboardText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
    QImage clipboardImage() override { return QGuiApplication::clipboard()->image(); }
    void setClipboardImage(const QImage& image) override { QGuiApplication::clipboard()->setImage(image); }

    bool print(const QString& jobName, const std::function<void(QPagedPaintDevice&)>& paint) override
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(jobName);
        QPrintDialog dlg(&printer, QApplication::activeWindow());
        if (dlg.exec() != QDialog::Accepted)
            return false;
        paint(printer);
        return true;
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
