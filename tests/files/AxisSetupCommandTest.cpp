// The digitizing window's axis-setup commands: the setup saved, disturbed and loaded back.
#include <QFile>

#include "digitizer/formXYTestSupport.h"
#include "files/formSave.h"

// Drives the digitizing window's save and load commands through scripted dialogs. Four axis
// globals are given values and saved, then zeroed and loaded from the same file, and they must
// hold the saved values again. The window must outlive both commands, and no scripted answer may
// be left unused.
TEST_F(FormXYTest, AxisSetupCommandsSaveAndRestoreTheSetup)
{
    formXY* w = openOn(graphImage(QStringLiteral("g.png")));
    ASSERT_TRUE(formXY::exists());
    modXY::iXPosXmin = 31;
    modXY::iYPosXmin = 270;
    modXY::sXValXminTemp = 2.5f;
    modXY::iXPosPauseBar[3] = 120;
    const QString file = dir.filePath(QStringLiteral("setup.txt"));
    script.onModal([](QWidget* page) {
        EXPECT_TRUE(qobject_cast<formSave*>(page));
        EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("SaveXYAxis"));
    });
    script.saveFile(file);
    EXPECT_TRUE(w->_mnuXYSaveAxisSetupParameters_Action());
    ASSERT_TRUE(QFile::exists(file));

    // Zeroes replace the saved values, so the comparisons after the load cannot pass on what the
    // globals held before it.
    modXY::iXPosXmin = 0;
    modXY::iYPosXmin = 0;
    modXY::sXValXminTemp = 0;
    modXY::iXPosPauseBar[3] = 0;
    script.onModal([](QWidget*) { EXPECT_EQ(modMenuVariables::cSavePage, QStringLiteral("LoadXYAxis")); });
    script.openFile(file);
    EXPECT_TRUE(w->_mnuXYLoadAxisSetupParameters_Action());
    EXPECT_EQ(modXY::iXPosXmin, 31);
    EXPECT_EQ(modXY::iYPosXmin, 270);
    EXPECT_EQ(modXY::sXValXminTemp, 2.5f);
    EXPECT_EQ(modXY::iXPosPauseBar[3], 120);
    EXPECT_TRUE(formXY::exists());
    EXPECT_EQ(script.pending(), 0);
}
