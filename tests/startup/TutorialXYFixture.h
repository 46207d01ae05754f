// The digitizing window's fixture for tutorial tests: no tutorial window before or after.
#pragma once

#include "digitizer/formXYTestSupport.h"
#include "support/TutorialWindow.h"

class TutorialXYTest : public FormXYTest {
protected:
    void SetUp() override
    {
        FormXYTest::SetUp();
        closeTutorial();
    }
    void TearDown() override
    {
        closeTutorial();
        FormXYTest::TearDown();
    }
};
