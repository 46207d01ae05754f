// The benchmarks' stand-in for the user: answers every message with its first
// button, stays in the main window on the start-up page, takes the setup pages
// as they stand, and gives the image chooser the benchmark's own image, so a
// benchmark runs to its end with nobody at the screen.
#pragma once

#include <QPushButton>
#include <QWidget>
#include <cstdio>

#include "common/UiSeam.h"
#include "common/modMenuVariables.h"
#include "digitizer/setup/formXYSetup.h"

class BenchUi final : public ui::Responder {
public:
    explicit BenchUi(QString image) : image_(std::move(image)) { ui::setResponder(this); }
    ~BenchUi() override { ui::setResponder(nullptr); }

    int message(const QString& text, int code, const QString& title) override
    {
        std::fprintf(stderr, "[bench] message \"%s\": %s\n", qPrintable(title), qPrintable(ui::displayText(text)));
        (void)code;
        return 1;
    }
    void modal(QWidget* page) override
    {
        if (!page)
            return;
        std::fprintf(stderr, "[bench] page %s\n", page->metaObject()->className());
        if (auto* setup = qobject_cast<formXYSetup*>(page)) {
            auto* ok = setup->findChild<QPushButton*>(QStringLiteral("ButtonXYSetupOptionsOK"));
            if (modMenuVariables::cSetupPage == QLatin1String("XYSetupOptions") && ok)
                ok->click();
            else
                setup->ButtonXYSetupModeOK_ClickMethod();
        } else if (auto* stay = page->findChild<QPushButton*>(QStringLiteral("ButtonStartupStay"))) {
            stay->click();
        }
        if (page->isVisible())
            page->close();
    }
    QString openFile(const QString& caption, const QString&, const QString&) override
    {
        std::fprintf(stderr, "[bench] chooser \"%s\": %s\n", qPrintable(caption), qPrintable(image_));
        return image_;
    }
    QString saveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString folder(const QString&, const QString&) override { return {}; }
    QString clipboardText() override { return {}; }
    void setClipboardText(const QString&) override {}
    QImage clipboardImage() override { return {}; }
    void setClipboardImage(const QImage&) override {}
    bool print(const QString&, const std::function<void(QPagedPaintDevice&)>&, QString*) override { return false; }

private:
    QString image_;
};
