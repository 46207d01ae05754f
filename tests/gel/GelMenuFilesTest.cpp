// The gel commands that hand data to the save window: nothing to hand over gives
// the command's message; loading positions replaces the boxes only with a file the
// loader has taken.
#include <QFile>
#include <QPointer>
#include <gtest/gtest.h>

#include "GelMenuTestSupport.h"
#include "GelWindowFixture.h"
#include "common/App.h"
#include "common/modMenuVariables.h"
#include "files/GelSetupFiles.h"
#include "menus/toolbarGel.h"
#include "support/SafetyNet.h"

namespace {

using gelmenutest::item;
using gelmenutest::tool;

} // namespace

TEST_F(GelWindowTest, DataCommandsWithNothingToHandOverOnlySaySo)
{
    modSettingsGel::iGelScanMode = 1;
    formGel* w = openGel(plainGel());
    modGel::cGelModeText1 = QStringLiteral("Lane");
    modGel::sCalibrateLSQA = modGel::sCalibrateLSQB = modGel::sCalibrateLSQC = 0;
    struct Case {
        std::function<void()> run;
        QString text, title;
    };
    const Case cases[] = {
        {[w] { w->tbrGel_Action(w->tbrGel(), tool(w, "tbrGelToClipboard")); },
         QStringLiteral("There are currently No Gel Data Results to Copy."), QStringLiteral("Copy Gel Data Results")},
        {[w] { w->mnuGelToFileMethod(); }, QStringLiteral("There are currently No Gel Data Results to Save."),
         QStringLiteral("Save Gel Data Results")},
        {[w] { w->tbrGel_Action(w->tbrGel(), tool(w, "tbrGelSaveSegmentPositions")); },
         QStringLiteral("There are currently No Lane Positions to Save."), QStringLiteral("Save Lane Positions")},
        {[w] { w->_mnuGelSaveIntensityCalibrationData_Action(); },
         QStringLiteral("There are currently No Intensity Calibration Data to Save."),
         QStringLiteral("Save Intensity Calibration Data")},
    };
    const size_t before = script.log().size();
    for (const Case& c : cases) {
        script.answer(1);
        c.run();
        ASSERT_FALSE(script.messages().empty());
        EXPECT_EQ(script.messages().back().text, c.text);
        EXPECT_EQ(script.messages().back().title, c.title);
        EXPECT_EQ(script.messages().back().code, 64);
    }
    EXPECT_EQ(script.log().size(), before + 4);  // no save window opened

    // A calibration with one coefficient set counts as present.
    modGel::sCalibrateLSQC = 0.5f;
    script.onModal([](QWidget*) {}).saveFile(QString());
    EXPECT_TRUE(w->_mnuGelSaveIntensityCalibrationData_Action());
    EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("SaveGelCalibration"));
    EXPECT_EQ(modGeneral::cDataType, QStringLiteral("Gel"));
    modGel::sCalibrateLSQC = 0;

    // With a box, copy opens the save window's copy page.
    makeBox(w, 20, 20, 60, 200);
    script.onModal([](QWidget*) {});
    w->tbrGel_Action(w->tbrGel(), tool(w, "tbrGelToClipboard"));
    EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("CopyGel"));
    EXPECT_EQ(script.log().back().kind, ScriptedUi::Kind::Modal);
}

TEST_F(GelWindowTest, LoadingPositionsReplacesTheBoxesOnlyWithATakenFile)
{
    modSettingsGel::iGelScanMode = 2;
    formGel* w = openGel(plainGel());
    modGel::cGelModeText1 = QStringLiteral("Segment");
    modGel::cGelModeText2 = QStringLiteral("Segments");
    makeBox(w, 20, 20, 60, 60, QStringLiteral("A"));
    makeBox(w, 80, 20, 120, 60, QStringLiteral("B"));
    ASSERT_EQ(modGel::iGelNum, 2);

    // Outside the drawing stage: nothing at all.
    const size_t before = script.log().size();
    modGel::iGelProgressFlag = 30;
    item(w, "mnuGelLoadSegmentPositions")->trigger();
    w->mnuGelLoadSegmentPositionsMethod();
    EXPECT_EQ(script.log().size(), before);
    modGel::iGelProgressFlag = 0;

    // The question answered Cancel.
    script.answer(2, QStringLiteral("Do you want to continue?"));
    w->tbrGel_Action(w->tbrGel(), tool(w, "tbrGelLoadSegmentPositions"));
    EXPECT_EQ(script.messages().back().text, QStringLiteral("Loading Segment Positions will delete all current "
                                                            "Segments.\r\rDo you want to continue?"));
    EXPECT_EQ(script.messages().back().code, 33);
    EXPECT_EQ(modGel::iGelNum, 2);

    // A position file of three boxes, as the save window writes it.
    std::vector<gelsetup::Box> three;
    for (int i = 1; i <= 3; ++i)
        three.push_back({false, QString::number(i), 10 + 50 * i, 40 + 50 * i, 100, 140, 0, 0});
    const QString good = dir.filePath(QStringLiteral("three.txt"));
    const QString bad = dir.filePath(QStringLiteral("bad.txt"));
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(gelsetup::WritePositions(three));
        QFile g(bad);
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write("no positions here\n");
    }
    // The load page reads its file when it shows and closes itself.
    auto load = [&](const QString& file, bool refused) {
        script.answer(1, QStringLiteral("Do you want to continue?"));
        script.onModal([](QWidget* page) {
            QPointer<QWidget> p(page);
            EXPECT_TRUE(App::WaitUntil([&] { return p.isNull() || !p->isVisible(); }, safetynet::kMs));
        });
        script.openFile(file);
        if (refused)
            script.answer(1, QStringLiteral("not a valid"));
        item(w, "mnuGelLoadSegmentPositions")->trigger();
        EXPECT_EQ(script.pending(), 0);
        EXPECT_FALSE(w->bSkipMouse);
    };

    // The chooser cancelled, then a refused file: the boxes stay as they were.
    for (const auto& [file, refused] : {std::pair{QString(), false}, std::pair{bad, true}}) {
        SCOPED_TRACE(file.toStdString());
        load(file, refused);
        EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("LoadGelSegmentPositions"));
        EXPECT_EQ(modGel::iGelNum, 2);
        EXPECT_EQ(modGel::cSegName[2], QStringLiteral("B"));
        EXPECT_EQ(w->RectangleShapeSegBox.size(), 3u);
    }

    // A good file: three boxes in place of the two, drawn and ready for the box commands.
    load(good, false);
    ASSERT_EQ(modGel::iGelNum, 3);
    EXPECT_EQ(modGel::iGelBoxLeft[3], 160);
    EXPECT_EQ(modGel::cSegName[1], QStringLiteral("1"));
    EXPECT_EQ(w->RectangleShapeSegBox.size(), 4u);
    EXPECT_EQ(w->SegBoxRect(3).width(), w->SegBoxRect(1).width());
    EXPECT_TRUE(item(w, "mnuGelCopySegment")->isEnabled());
}
