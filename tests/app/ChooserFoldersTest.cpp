// The file choosers start in the folder last used for their kind of file, kept in the
// settings file across a restart; on fresh settings the image choosers start among
// the sample images beside the program.
#include <QDir>
#include <QFile>

#include "MainWindowFixture.h"
#include "common/ChooserFolders.h"
#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"

namespace {

QString lastChooserFolder(const ScriptedUi& s)
{
    for (auto it = s.log().rbegin(); it != s.log().rend(); ++it)
        if (it->kind == ScriptedUi::Kind::OpenFile || it->kind == ScriptedUi::Kind::SaveFile)
            return it->dir;
    return QStringLiteral("<no chooser>");
}

} // namespace

TEST_F(MainWindowTest, ChoosersStartInTheSamplesThenWhereTheirKindWasLastUsedAcrossARestart)
{
    const QString samples = dir.filePath(QStringLiteral("Sample Images"));
    const QString dataFolder = dir.filePath(QStringLiteral("runs"));
    ASSERT_TRUE(QDir().mkpath(samples));
    ASSERT_TRUE(QDir().mkpath(dataFolder));
    const QString points = dataFolder + QStringLiteral("/points.txt");
    {
        QFile f(points);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1\t2\n3\t4\n5\t8\n");
    }

    formMain* m = openMain();
    // Fresh settings: the image chooser opens among the samples; the data chooser at home.
    script.openFile(QString());
    script.answer(1, QStringLiteral("No Image"));
    script.onModal([](QWidget*) {});
    m->mnuMainAnalyzeGelMethod();
    EXPECT_EQ(lastChooserFolder(script), samples);

    script.onModal([](QWidget*) {});
    script.openFile(points);
    m->mnuMainLoadMethod();
    EXPECT_EQ(lastChooserFolder(script), QDir::homePath());
    ASSERT_EQ(modXY::iXYNum, 3);
    m->SaveRegData();
    EXPECT_TRUE(settingsBytes().contains("\nData Files Folder=" + dataFolder.toUtf8() + "\n"));

    // The next start reads the folder back; the images still start among the samples.
    expectAboutAndStay();
    restart();
    EXPECT_EQ(ChooserFolders::StartFolder(ChooserFolders::Kind::DataFiles), dataFolder);
    EXPECT_EQ(ChooserFolders::StartFolder(ChooserFolders::Kind::AxisSetups), QDir::homePath());
    script.onModal([](QWidget*) {});
    script.openFile(QString());
    formMain::instance()->mnuMainLoadMethod();
    EXPECT_EQ(lastChooserFolder(script), dataFolder);

    // A remembered folder that has gone is passed over.
    ASSERT_TRUE(QDir(dataFolder).removeRecursively());
    EXPECT_EQ(ChooserFolders::StartFolder(ChooserFolders::Kind::DataFiles), QDir::homePath());
    EXPECT_EQ(ChooserFolders::StartFolder(ChooserFolders::Kind::Images), samples);
    EXPECT_EQ(script.pending(), 0);
}
