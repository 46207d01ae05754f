// Fixture of the save window's pages: shows the window on a page as a work window does,
// with the script's answers, and reads and writes the files of a temporary folder.
#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <sys/resource.h>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "files/formSave.h"
#include "support/SafetyNet.h"
#include "support/UiTest.h"

// Files may grow no larger than a few bytes while one lives: a disk that fills up.
class TinyFiles {
public:
    explicit TinyFiles(rlim_t bytes = 8)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = before_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~TinyFiles()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }
    TinyFiles(const TinyFiles&) = delete;
    TinyFiles& operator=(const TinyFiles&) = delete;

private:
    rlimit before_{};
    void (*handler_)(int) = nullptr;
};

class SavePageTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Shows the save window on page with the data type; steps: what the script answers
    // (choosers, messages); act runs once the page has opened.
    void runPage(const char* page, const char* dataType, const std::function<void()>& steps = {},
                 const std::function<void(formSave*)>& act = {})
    {
        modMenuVariables::cSavePage = QString::fromLatin1(page);
        modGeneral::cDataType = QString::fromLatin1(dataType);
        script.onModal([act](QWidget* w) {
            auto* f = qobject_cast<formSave*>(w);
            ASSERT_TRUE(f);
            if (act)
                act(f);
        });
        if (steps)
            steps();
        modGlobalMethods::ShowModalCentered(formSave::instance(), &parent);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // True once the window has closed through its own timer, without anybody closing it.
    static bool closesByItself(formSave* f)
    {
        QPointer<formSave> p(f);
        if (!p || !p->TimerFormClose()->isActive())
            return false;
        return App::WaitUntil([&] { return p.isNull() || !p->isVisible(); }, safetynet::kMs);
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    static QByteArray contents(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString& p, const QByteArray& b)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    }

    QTemporaryDir dir;
    QWidget parent;
};
