/*
 * Answers the program's message boxes, pages, choosers and print requests from a script, in place
 * of a user. A test queues steps with the chaining methods; the program's calls then reach the
 * responder methods, which log the request, take the front step and return its answer, or let the
 * Qt responder run while a timer works its dialog. Steps are used strictly in order: a call of
 * another kind than the front step fails the test, and so do steps left over at destruction.
 * Standing page actions and the lenient message answer go past the script.
 */
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include "common/UiSeam.h"
#include "support/SafetyNet.h"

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

namespace {

// Looks for the file dialog every 20 ms until the safety net's time has passed.
constexpr int kDialogTries = safetynet::kMs / 20;

// Runs act on the file dialog once it is on screen, looking for it every 20 ms (tries more
// times) while it has not shown yet.
void whenFileDialogShows(const std::function<void(QFileDialog*)>& act, int tries)
{
    // The cast gives null both when no modal widget is up and when the active one is not a file
    // dialog, so either case counts as not shown yet.
    auto* dlg = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (!dlg || !dlg->isVisible()) {
        // Each retry goes back through the event loop, which the dialog itself needs in order to
        // appear. With 60000 ms and a 20 ms step that makes 3000 retries before the test fails.
        if (tries > 0)
            QTimer::singleShot(20, [act, tries] { whenFileDialogShows(act, tries - 1); });
        else
            ADD_FAILURE() << "The file dialog never showed";
        return;
    }
    act(dlg);
}

// Picks a file type (from 0; -1 keeps the one shown) in the file dialog on screen, types
// name and presses its Save or Open button.
void fillFileDialog(QFileDialog* dlg, const QString& name, int type, const std::function<void(QWidget*)>& act)
{
    // The act runs before anything is read or filled in, so it sees the dialog as the program
    // opened it, and the file types are listed after any change it makes.
    if (act)
        act(dlg);
    const QStringList types = dlg->nameFilters();
    // These are the object names of the children in Qt's own widget dialog; a native platform
    // dialog has no such children to find.
    auto* field = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dlg->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QPushButton* accept = !buttons                                          ? nullptr
                          : dlg->acceptMode() == QFileDialog::AcceptSave ? buttons->button(QDialogButtonBox::Save)
                                                                          : buttons->button(QDialogButtonBox::Open);
    // Type -1 passes the range check. Type 2 with two filters does not, and is reported counting
    // from one, as file type 3 of 2.
    if (type >= types.size() || !field || !accept) {
        ADD_FAILURE() << "The file dialog lacks file type " << type + 1 << " of " << types.size()
                      << ", its name field or its accept button";
        // Rejecting ends the dialog's modal loop; without it the program's call would go on
        // waiting after the failure.
        dlg->reject();
        return;
    }
    if (type >= 0)
        dlg->selectNameFilter(types[type]);
    // The name goes in after the type is selected, because Qt may rewrite the suffix of a name
    // already in the field when the filter changes.
    field->setText(name);
    accept->click();
}

// The real dialog is answered by the step: typed into by its act (as the user), or filled in.
void answerInDialog(const QString& name, int type, const std::function<void(QWidget*)>& act, bool byAct)
{
    // Callers arm this before they open the dialog, since that call blocks; the timer then fires
    // inside the dialog's own event loop. The captures are copies because this function has
    // returned by then.
    QTimer::singleShot(0, [=] {
        whenFileDialogShows([=](QFileDialog* dlg) {
            if (byAct)
                act(dlg);
            else
                fillFileDialog(dlg, name, type, act);
        }, kDialogTries);
    });
}

} // namespace

ScriptedUi::ScriptedUi() { ui::setResponder(this); }

ScriptedUi::~ScriptedUi()
{
    // Unregistered first, so the program can no longer call into an object being destroyed.
    ui::setResponder(nullptr);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty script.
    EXPECT_TRUE(script_.empty()) << script_.size() << " scripted answer(s) never asked for; first: "
                                 << kindName(script_.front().kind).toStdString() << " "
                                 << script_.front().match.toStdString();
}

ScriptedUi& ScriptedUi::answer(int answer, const QString& titleOrText)
{
    script_.push_back({Kind::Message, answer, titleOrText, {}, {}});
    return *this;
}
ScriptedUi& ScriptedUi::answer(int answer, const QString& titleOrText, std::function<void()> meanwhile)
{
    // The wrapper drops the widget argument, which is null for a message box.
    script_.push_back({Kind::Message, answer, titleOrText, {}, [meanwhile](QWidget*) { meanwhile(); }});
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
ScriptedUi& ScriptedUi::saveFileInDialog(const QString& name, int type, std::function<void(QWidget*)> act)
{
    Step s{Kind::SaveFile, 0, {}, name, std::move(act)};
    s.type = type;
    script_.push_back(std::move(s));
    return *this;
}
ScriptedUi& ScriptedUi::openFileInDialog(const QString& path, std::function<void(QWidget*)> act)
{
    Step s{Kind::OpenFile, 0, {}, path, std::move(act)};
    // Not a filter index but a mark: openFileWithPrompt returns the path at once only for type -1,
    // so this value sends it to the real dialog, where the path is typed in.
    s.type = -2;
    script_.push_back(std::move(s));
    return *this;
}
ScriptedUi& ScriptedUi::fileDialogAnsweredBy(Kind kind, std::function<void(QWidget*)> act)
{
    // No path is stored, because the result comes from what the act does in the dialog.
    Step s{kind, 0, {}, {}, std::move(act)};
    s.type = kByAct;
    script_.push_back(std::move(s));
    return *this;
}
ScriptedUi& ScriptedUi::folder(const QString& path)
{
    script_.push_back({Kind::Folder, 0, {}, path, {}});
    return *this;
}
ScriptedUi& ScriptedUi::print(const QString& pdfPath)
{
    // An empty path makes the print call return false with nothing painted.
    script_.push_back({Kind::Print, 0, {}, pdfPath, {}});
    return *this;
}
ScriptedUi& ScriptedUi::printInDialog()
{
    Step s{Kind::Print, 0, {}, {}, {}};
    s.type = -2;
    script_.push_back(std::move(s));
    return *this;
}
ScriptedUi& ScriptedUi::print(const QString& pdfPath, QSizeF pagePoints, int dpi)
{
    // The page size is in points, 1/72 inch. An empty size keeps the PDF writer's layout, and a
    // dpi of 0 or less its resolution.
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
    // Static, so the returned reference stays valid and the test can go on after the failure.
    static const Request none{Kind::Message, {}, 0, {}};
    return none;
}

bool ScriptedUi::take(Kind kind, Step& out, const QString& what)
{
    // On a mismatch the front step stays in the script, where a later call of its kind can still
    // take it.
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
    // Logged before the script is consulted, so an unexpected box is on record too.
    log_.push_back({Kind::Message, text, code, title});
    messages_.push_back({Kind::Message, text, code, title});
    // A lenient answer other than 0 serves boxes the script does not expect next. A message step
    // at the front still takes precedence, and a front step of another kind is left in place.
    if (lenientAnswer_ != 0 && (script_.empty() || script_.front().kind != Kind::Message))
        return lenientAnswer_;
    Step s;
    if (!take(Kind::Message, s, title + QStringLiteral(" | ") + ui::displayText(text)))
        return 2;
    // An empty match accepts any box. A wrong text fails the test but still returns the scripted
    // answer, so the program goes on.
    if (!s.match.isEmpty()) {
        EXPECT_TRUE(title.contains(s.match) || text.contains(s.match))
            << "Message box \"" << title.toStdString() << "\" / \"" << ui::displayText(text).toStdString()
            << "\" does not contain \"" << s.match.toStdString() << "\"";
    }
    // Runs while the program is still waiting for its answer, so the act can change things under
    // the open question.
    if (s.act)
        s.act(nullptr);
    return s.answer;
}

void ScriptedUi::modal(QWidget* page)
{
    const QString name = page ? QString::fromLatin1(page->metaObject()->className()) : QString();
    log_.push_back({Kind::Modal, {}, 0, name});
    Step s;
    // A page the act showed for real may have closed and gone away meanwhile.
    QPointer<QWidget> alive(page);
    // A standing action is found by the page's class name and is not used up, so it serves every
    // such page without touching the script. An empty one lets the page pass without showing it.
    if (auto it = standing_.find(name); it != standing_.end()) {
        if (it->second && page) {
            page->show();
            it->second(page);
        }
    } else if (take(Kind::Modal, s, name) && s.act && page) {
        page->show();
        s.act(page);
    }
    // Skips a page that the act has already closed or destroyed, and one that was never shown.
    if (alive && alive->isVisible())
        alive->close();
}

QString ScriptedUi::openFile(const QString& caption, const QString& dir, const QString& filter)
{
    log_.push_back({Kind::OpenFile, caption, 0, filter, dir});
    Step s;
    if (!take(Kind::OpenFile, s, caption))
        return {};
    // Only a step answered by its act opens the dialog here; otherwise the scripted path is
    // returned directly.
    if (s.type != kByAct)
        return s.path;
    answerInDialog({}, -1, s.act, true);
    return ui::qtResponder().openFile(caption, dir, filter);
}

QString ScriptedUi::openFileWithPrompt(const QString& caption, const QString& prompt, const QString& dir,
                                       const QString& filter)
{
    log_.push_back({Kind::OpenFile, caption, 0, filter, dir, prompt});
    Step s;
    if (!take(Kind::OpenFile, s, caption))
        return {};
    if (s.type == -1)
        return s.path;
    // Type -1 leaves the dialog's current filter as it is, whatever mark the step carries.
    answerInDialog(s.path, -1, s.act, s.type == kByAct);
    return ui::qtResponder().openFileWithPrompt(caption, prompt, dir, filter);
}

QString ScriptedUi::saveFile(const QString& caption, const QString& suggested, const QString& filter)
{
    // Forwarded with an empty prompt, so both ways of saving log and use up exactly one step.
    return saveFileWithPrompt(caption, QString(), suggested, filter);
}

QString ScriptedUi::saveFileWithPrompt(const QString& caption, const QString& prompt, const QString& suggested,
                                       const QString& filter)
{
    log_.push_back({Kind::SaveFile, caption, 0, filter, suggested, prompt});
    Step s;
    if (!take(Kind::SaveFile, s, caption))
        return {};
    // A type of 0 or more is a filter index and goes through the real dialog: 1 picks the second
    // filter. Type -1 returns the path without one.
    if (s.type < 0 && s.type != kByAct)
        return s.path;
    // The user at the real dialog, once it has shown.
    answerInDialog(s.path, s.type, s.act, s.type == kByAct);
    return ui::qtResponder().saveFileWithPrompt(caption, prompt, suggested, filter);
}

QString ScriptedUi::folder(const QString& caption, const QString& dir)
{
    log_.push_back({Kind::Folder, caption, 0, dir});
    Step s;
    if (!take(Kind::Folder, s, caption))
        return {};
    if (s.type != kByAct)
        return s.path;
    answerInDialog({}, -1, s.act, true);
    return ui::qtResponder().folder(caption, dir);
}

bool ScriptedUi::print(const QString& jobName, const std::function<void(QPagedPaintDevice&)>& paint,
                       QString* failure)
{
    log_.push_back({Kind::Print, jobName, 0, {}});
    Step s;
    if (!take(Kind::Print, s, jobName))
        return false;
    // The mark set by printInDialog hands the whole job to the Qt responder, before the empty path
    // could be taken as a refusal.
    if (s.type == -2)
        return ui::qtResponder().print(jobName, paint, failure);
    if (s.path.isEmpty())
        return false;
    // A printer whose output is the scripted PDF file, laid out as a PDF writer lays out
    // its pages unless the script gives a page; painted through the program's own routine.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(jobName);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(s.path);
    // Serves only as the source of the default layout and resolution; nothing is painted on it.
    const QPdfWriter plain{QString()};
    printer.setPageLayout(plain.pageLayout());
    printer.setResolution(s.dpi > 0 ? s.dpi : plain.resolution());
    // Replaces the layout set above. ExactMatch keeps the size from snapping to a similar standard
    // one, and zero margins leave the whole page to paint on: 300 x 200 points at 144 dpi make 600
    // x 400 dots.
    if (!s.page.isEmpty())
        printer.setPageLayout(QPageLayout(QPageSize(s.page, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                          QPageLayout::Portrait, QMarginsF()));
    return ui::PaintOnPrinter(printer, paint, failure);
}
