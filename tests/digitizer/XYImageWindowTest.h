// Fixture for the digitizing window before its opening: a folder for generated
// pictures and images loaded through the scripted file chooser.
#pragma once

#include <QTemporaryDir>

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "digitizer/formXY.h"
#include "support/UiTest.h"

class XYImageWindowTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        modSettingsXY::iXYViewType = 1;
        modSettingsXY::iXYColorType = 3;
        modSettingsXY::iXYPointSize = 3;
        w = formXY::instanceUnopened();
        // As the opening leaves it: the view commands lay the icons out (and size the picture).
        w->iFormXYShown = 1;
    }
    void TearDown() override
    {
        if (formXY::exists())
            delete formXY::instanceUnopened();
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Loads a new image through the chooser, answering one message when asked;
    // returns the cancel flag.
    int loadNew(const QString& file, int answer = 0, const QString& match = {})
    {
        modGeneral::cDigMode = QStringLiteral("D");
        modGeneral::iCancelFlag = 0;
        script.openFile(file);
        if (answer)
            script.answer(answer, match);
        w->IMLoadImageXY();
        return modGeneral::iCancelFlag;
    }

    QTemporaryDir dir;
    formXY* w = nullptr;
};
