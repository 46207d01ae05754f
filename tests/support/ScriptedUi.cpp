#include "support/ScriptedUi.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/UiSeam.h"

QString kindName(ScriptedUi::Kind k)
{
    switch (k) {
    case ScriptedUi::Kind::Message: return QStringLiteral("message box");
    case ScriptedUi::Kind::Modal: return QStringLiteral("modal page");
    case ScriptedUi::Kind::OpenFile: return QStringLiteral("open-file chooser");
    case ScriptedUi::Kind::SaveFile: return QStringLiteral("save-file chooser");
    case ScriptedUi::Kind::Folder: return QStringLiteral("folder chooser");
    case ScriptedUi::Kind::Print: return QStringLiteral("print dialog");
    }
    return {};
}

ScriptedUi::ScriptedUi() { ui::setResponder(this); }

ScriptedUi::~ScriptedUi()
{
    ui::setResponder(nullptr);
    EXPECT_TRUE(script_.empty()) << script_.size() << " scripted answer(s) never asked for; first: "
                                 << kindName(script_.front().kind).toStdString() << " "
                                 << script_.front().match.toStdString();
}

ScriptedUi& ScriptedUi::answer(int answer, const QString& titleOrText)
{
    script_.push_back({Kind::Message, answer, titleOrText, {}, {}});
    return *this;
}
ScriptedUi& ScriptedUi::onModal(std::function<void(QWidget*)> act)
{
    script_.push_back({Kind::Modal, 0, {}, {}, std::move(act)});
    return *this;
}
ScriptedUi& ScriptedUi::openFile(const QString& path)
{
    script_.push_back({Kind::OpenFile, 0, {}, path, {}});
    return *this;
}
ScriptedUi& ScriptedUi::saveFile(const QString& path)
{
    script_.push_back({Kind::SaveFile, 0, {}, path, {}});
    return *this;
}
ScriptedUi& ScriptedUi::folder(const QString& path)
{
    script_.push_back({Kind::Folder, 0, {}, path, {}});
    return *this;
}
ScriptedUi& ScriptedUi::print(const QString& pdfPath)
{
    script_.push_back({Kind::Print, 0, {}, pdfPath, {}});
    return *this;
}
ScriptedUi& ScriptedUi::print(const QString& pdfPath, QSizeF pagePoints, int dpi)
{
    script_.push_back({Kind::Print, 0, {}, pdfPath, {}, pagePoints, dpi});
    return *this;
}

const ScriptedUi::Request& ScriptedUi::Requests::at(size_t i) const
{
    return i < items_.size() ? items_[i] : missing(i);
}

const ScriptedUi::Request& ScriptedUi::Requests::missing(size_t i) const
{
    ADD_FAILURE() << "Request " << i + 1 << " never came (" << items_.size() << " came)";
    static const Request none{Kind::Message, {}, 0, {}};
    return none;
}

bool ScriptedUi::take(Kind kind, Step& out, const QString& what)
{
    if (script_.empty() || script_.front().kind != kind) {
        ADD_FAILURE() << "Unexpected " << kindName(kind).toStdString() << ": " << what.toStdString()
                      << (script_.empty() ? std::string(" (script is empty)")
                                          : " (script expected a " + kindName(script_.front().kind).toStdString() + ")");
        return false;
    }
    out = std::move(script_.front());
    script_.pop_front();
    return true;
}

int ScriptedUi::message(const QString& text, int code, const QString& title)
{
    log_.push_back({Kind::Message, text, code, title});
    messages_.push_back({Kind::Message, text, code, title});
    if (lenientAnswer_ != 0 && (script_.empty() || script_.front().kind != Kind::Message))
        return lenientAnswer_;
    Step s;
    if (!take(Kind::Message, s, title + QStringLiteral(" | ") + ui::displayText(text)))
        return 2;
    if (!s.match.isEmpty()) {
        EXPECT_TRUE(title.contains(s.match) || text.contains(s.match))
            << "Message box \"" << title.toStdString() << "\" / \"" << ui::displayText(text).toStdString()
            << "\" does not contain \"" << s.match.toStdString() << "\"";
    }
    return s.answer;
}

void ScriptedUi::modal(QWidget* page)
{
    const QString name = page ? QString::fromLatin1(page->metaObject()->className()) : QString();
    log_.push_back({Kind::Modal, {}, 0, name});
    Step s;
    // A page the act showed for real may have closed and gone away meanwhile.
    QPointer<QWidget> alive(page);
    if (auto it = standing_.find(name); it != standing_.end()) {
        if (it->second && page) {
            page->show();
            it->second(page);
        }
    } else if (take(Kind::Modal, s, name) && s.act && page) {
        page->show();
        s.act(page);
    }
    if (alive && alive->isVisible())
        alive->close();
}

QString ScriptedUi::openFile(const QString& caption, const QString& dir, const QString& filter)
{
    log_.push_back({Kind::OpenFile, caption, 0, filter, dir});
    Step s;
    return take(Kind::OpenFile, s, caption) ? s.path : QString();
}

QString ScriptedUi::openFileWithPrompt(const QString& caption, const QString& prompt, const QString& dir,
                                       const QString& filter)
{
    log_.push_back({Kind::OpenFile, caption, 0, filter, dir, prompt});
    Step s;
    return take(Kind::OpenFile, s, caption) ? s.path : QString();
}

QString ScriptedUi::saveFile(const QString& caption, const QString& suggested, const QString& filter)
{
    log_.push_back({Kind::SaveFile, caption, 0, suggested, suggested});
    Step s;
    return take(Kind::SaveFile, s, caption) ? s.path : QString();
}

QString ScriptedUi::folder(const QString& caption, const QString& dir)
{
    log_.push_back({Kind::Folder, caption, 0, dir});
    Step s;
    return take(Kind::Folder, s, caption) ? s.path : QString();
}

bool ScriptedUi::print(const QString& jobName, const std::function<void(QPagedPaintDevice&)>& paint,
                       QString* failure)
{
    log_.push_back({Kind::Print, jobName, 0, {}});
    Step s;
    if (!take(Kind::Print, s, jobName) || s.path.isEmpty())
        return false;
    // A printer whose output is the scripted PDF file, laid out as a PDF writer lays out
    // its pages unless the script gives a page; painted through the program's own routine.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(s.path);
    const QPdfWriter plain{QString()};
    printer.setPageLayout(plain.pageLayout());
    printer.setResolution(s.dpi > 0 ? s.dpi : plain.resolution());
    if (!s.page.isEmpty())
        printer.setPageLayout(QPageLayout(QPageSize(s.page, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                          QPageLayout::Portrait, QMarginsF()));
    return ui::PaintOnPrinter(printer, paint, failure);
}
