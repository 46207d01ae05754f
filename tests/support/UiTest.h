// Fixture base: every test starts from the process-start globals with a scripted UI.
#pragma once

#include <gtest/gtest.h>

#include "common/resetAllGlobals.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUi.h"

class UiTest : public ::testing::Test {
protected:
    void SetUp() override { resetAllGlobals(); }
    ScriptedUi script;
};
