// Starting a new graph or gel over unsaved (x,y) data asks first; Cancel leaves the data,
// the windows and the settings as they were, OK goes on to the new image.
#include <QElapsedTimer>
#include <QPainter>

#include "MainWindowFixture.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"
#include "support/ImageGenerators.h"
#include "support/SafetyNet.h"

namespace {

struct Command {
    const char* name;
    void (formMain::*run)();
    const char* title;
};
const Command kCommands[] = {
    {"digitize", &formMain::mnuMainDigitizeGraphMethod, "Digitize (x,y) Graph Image"},
    {"gel", &formMain::mnuMainAnalyzeGelMethod, "Analyze Gel Image"},
};

void setUnsavedPoints()
{
    modXY::iXYNum = 3;
    for (int i = 1; i <= 3; ++i) {
        modXY::sXTT[i] = 0.5f * i;
        modXY::sYTT[i] = 10.0f + i;
    }
    modGeneral::bSavePrompt = true;
}

// A light gel with one dark lane band: a grayscale picture the gel window takes.
QImage smallGel()
{
    QImage img(300, 250, QImage::Format_RGB32);
    img.fill(QColor(225, 225, 225));
    QPainter p(&img);
    p.fillRect(60, 100, 40, 12, QColor(60, 60, 60));
    p.fillRect(160, 140, 40, 12, QColor(110, 110, 110));
    return img;
}

// Lets the event loop run until both work windows have gone.
bool waitGoneAll(int ms = safetynet::kMs)
{
    QElapsedTimer clock;
    clock.start();
    while ((formXY::exists() || formGel::exists()) && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return !formXY::exists() && !formGel::exists();
}

} // namespace

TEST_F(MainWindowTest, NewImageOverUnsavedPointsAsksAndCancelKeepsEverything)
{
    formMain* m = openMain();
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        setUnsavedPoints();
        modGeneral::cDigMode = QStringLiteral("R");
        modGeneral::cFileType = modGeneral::cFileType2 = QStringLiteral("D");
        const QByteArray settingsBefore = settingsBytes();
        const QRect mainBefore = m->geometry();
        const auto asked = script.log().size();

        script.answer(2, QStringLiteral("will erase the data currently in memory."));
        (m->*c.run)();

        ASSERT_EQ(script.log().size(), asked + 1) << "the question, and no chooser or window after it";
        const auto& q = script.log().back();
        EXPECT_EQ(q.title, QString::fromLatin1(c.title));
        EXPECT_EQ(q.code, 33);
        EXPECT_TRUE(q.text.endsWith(QString(2, QChar(13)) + QStringLiteral("Do you want to continue?")));
        EXPECT_EQ(modXY::iXYNum, 3);
        EXPECT_EQ(modXY::sXTT[2], 1.0f);
        EXPECT_EQ(modXY::sYTT[3], 13.0f);
        EXPECT_TRUE(modGeneral::bSavePrompt);
        EXPECT_EQ(modGeneral::cDigMode, QStringLiteral("R"));
        EXPECT_EQ(modGeneral::cFileType2, QStringLiteral("D"));
        EXPECT_FALSE(formXY::exists());
        EXPECT_FALSE(formGel::exists());
        EXPECT_TRUE(m->isVisible());
        EXPECT_EQ(m->geometry(), mainBefore);
        EXPECT_EQ(settingsBytes(), settingsBefore);
    }
}

TEST_F(MainWindowTest, NewImageOverUnsavedPointsGoesOnAfterOkAndAsksNothingOverSavedOnes)
{
    formMain* m = openMain();
    const QString graph = dir.filePath(QStringLiteral("graph.png"));
    ASSERT_TRUE(testimages::renderGraph().save(graph));
    const QString gel = dir.filePath(QStringLiteral("gel.png"));
    ASSERT_TRUE(smallGel().save(gel));

    // Digitizing: OK, the image, then the mode page finds the data set emptied for it.
    setUnsavedPoints();
    script.answer(1, QStringLiteral("Digitize (x,y) Graph Image"));
    script.openFile(graph);
    int pointsOnModePage = -1;
    script.onModal([&](QWidget*) { pointsOnModePage = modXY::iXYNum; });
    script.onModal([](QWidget* w) { EXPECT_TRUE(qobject_cast<formXY*>(w)); });
    (m->*kCommands[0].run)();
    ASSERT_TRUE(waitGoneAll());
    EXPECT_EQ(pointsOnModePage, 0);

    // The gel: OK, the image, and the gel window opens on an empty data set (its setup
    // pages stand as they open).
    script.standingModal(QStringLiteral("formGelSetup"), {});
    setUnsavedPoints();
    script.answer(1, QStringLiteral("Analyze Gel Image"));
    script.openFile(gel);
    int pointsInGelWindow = -1;
    script.onModal([&](QWidget* w) {
        ASSERT_TRUE(qobject_cast<formGel*>(w));
        pointsInGelWindow = modXY::iXYNum;
        qobject_cast<formGel*>(w)->CloseFormGel();
    });
    (m->*kCommands[1].run)();
    ASSERT_TRUE(waitGoneAll());
    EXPECT_EQ(pointsInGelWindow, 0);

    // Saved points (or none) are replaced without a question: the chooser comes first.
    for (const Command& c : kCommands) {
        SCOPED_TRACE(c.name);
        setUnsavedPoints();
        modGeneral::bSavePrompt = false;
        script.openFile(QString());
        script.answer(1, QStringLiteral("No Image"));
        script.onModal([](QWidget*) {});
        (m->*c.run)();
        ASSERT_TRUE(waitGoneAll());
    }
    EXPECT_EQ(script.pending(), 0);
}
