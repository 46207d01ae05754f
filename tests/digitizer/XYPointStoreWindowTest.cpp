// The point store and the data grid in the opened window: rows in both forms and in the
// comma system, the first-point commands, Turbo, the data limit, a grid out of step.
#include "XYPointsWindowTest.h"

namespace {
QString cells(XYDataGrid* g, int row)
{
    return g->cell(row, 0) + QLatin1Char('|') + g->cell(row, 1) + QLatin1Char('|') + g->cell(row, 2);
}
} // namespace

TEST_F(XYPointsWindowTest, StoredPointsAreListedAsXYOrPolarRows)
{
    openChart();
    axes(0, 150, 0, 100); // half a unit per pixel: exact in single precision
    XYDataGrid* grid = w->GridXYData();
    ASSERT_FALSE(grid->isVisible());

    storeAt(200, 150); // x 75, y 50
    storeAt(215, 150); // x 82.5
    EXPECT_EQ(modXY::iXYNum, 2);
    EXPECT_FLOAT_EQ(modXY::sXTT[1], 75);
    EXPECT_FLOAT_EQ(modXY::sYTT[1], 50);
    ASSERT_EQ(grid->rowCount(), 2);
    EXPECT_EQ(cells(grid, 0), QStringLiteral("1|75|50"));
    EXPECT_EQ(cells(grid, 1), QStringLiteral("2|82.5|50"));
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->listIndex(), 1);
    EXPECT_EQ(w->PanelXYCurrentValues()->LabelXYCurrentX()->text(), QStringLiteral("82.5"));
    EXPECT_TRUE(modGeneral::bSavePrompt);

    // Decimal comma: values change their mark, the numbers do not.
    modGeneral::iNumberFormat = 1;
    storeAt(215, 149); // y 50.5
    EXPECT_EQ(cells(grid, 2), QStringLiteral("3|82,5|50,5"));

    // Polar data, degrees: x 0, y 1 lists r 1 and 90; an unknown flag leaves the values empty.
    modGeneral::iNumberFormat = 0;
    modGeneral::sPolarVar[7] = 1;
    modSettingsXY::iXYAngleUnits = 1;
    storeAt(50, 248);
    EXPECT_EQ(cells(grid, 3), QStringLiteral("4|1|90"));
    modGeneral::sPolarVar[7] = 2;
    storeAt(50, 248);
    EXPECT_EQ(cells(grid, 4), QStringLiteral("5||"));

    // The full rebuild gives the same rows, the last selected and scrolled to.
    modGeneral::sPolarVar[7] = 0;
    grid->setRows({});
    w->DrawDataGrid();
    ASSERT_EQ(grid->rowCount(), 5);
    EXPECT_EQ(cells(grid, 0), QStringLiteral("1|75|50"));
    EXPECT_EQ(cells(grid, 3), QStringLiteral("4|0|1"));
    EXPECT_EQ(grid->listIndex(), 4);

    // A closing window stops the fill after one row and selects the last row there is.
    w->iLocalExit = 1;
    w->DrawDataGrid();
    EXPECT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->listIndex(), 0);
    w->iLocalExit = 0;

    // No data: the rows go and the grid keeps its visibility.
    modXY::iXYNum = 0;
    w->DrawDataGrid();
    EXPECT_EQ(grid->rowCount(), 0);
    EXPECT_TRUE(grid->isVisible());
}

TEST_F(XYPointsWindowTest, FirstPointEnablesTheDataCommandsTurboShowsNothing)
{
    openChart(8, 3);
    axes(0, 150, 0, 100); // half a unit per pixel: exact in single precision
    for (int i = 0; i <= 4; ++i)
        w->ToolItem(i)->setEnabled(false);
    w->MenuUpdateEnabled(QStringLiteral("mnuXYClearCurrentxyData.Enabled = False"));

    modXY::iXA = 190;
    modXY::iTXA = 10;
    w->DSStorePoint(200, 150, formXY::XYStorer::Raster);
    EXPECT_EQ(modXY::iXATemp, 200);
    EXPECT_EQ(modXY::iYATemp, 150);
    for (int i = 0; i <= 3; ++i)
        EXPECT_TRUE(w->ToolItem(i)->isEnabled()) << i;
    EXPECT_FALSE(w->ToolItem(4)->isEnabled()) << "only the manual store enables Shift";
    EXPECT_TRUE(w->mnuXYClearCurrentxyData()->isEnabled());
    EXPECT_EQ(w->GridXYData()->rowCount(), 1);
    EXPECT_EQ(w->PanelXYCurrentValues()->LabelXYCurrentN()->text(), QStringLiteral("1"));

    // Later points change no command; Turbo stores without a row, a mark or a label.
    for (int i = 0; i <= 3; ++i)
        w->ToolItem(i)->setEnabled(false);
    modSettingsXY::iXYSpeed = 0;
    modGeneral::bSavePrompt = false;
    const int marks = w->gphPersist.markCount();
    w->DSStorePoint(230, 150, formXY::XYStorer::Raster);
    EXPECT_EQ(modXY::iXYNum, 2);
    EXPECT_FLOAT_EQ(modXY::sXTT[2], 90);
    EXPECT_TRUE(modGeneral::bSavePrompt);
    EXPECT_FALSE(w->ToolItem(0)->isEnabled());
    EXPECT_EQ(w->GridXYData()->rowCount(), 1);
    EXPECT_EQ(w->gphPersist.markCount(), marks);
    EXPECT_EQ(w->PanelXYCurrentValues()->LabelXYCurrentN()->text(), QStringLiteral("1"));

    // The next shown point finds the grid out of step and lists the whole set again.
    modSettingsXY::iXYSpeed = 2;
    w->DSStorePoint(260, 150, formXY::XYStorer::Raster);
    ASSERT_EQ(w->GridXYData()->rowCount(), 3);
    EXPECT_EQ(w->GridXYData()->cell(1, 1), QStringLiteral("90"));
    EXPECT_EQ(w->GridXYData()->listIndex(), 2);
}

TEST_F(XYPointsWindowTest, TheHundredThousandthPointIsStoredAndTheNextRefused)
{
    openChart();
    axes(0, 150, 0, 100); // half a unit per pixel: exact in single precision
    for (int i = 1; i <= 99999; ++i) {
        modXY::sXTT[i] = static_cast<float>(i);
        modXY::sYTT[i] = 1;
    }
    modXY::iXYNum = 99999;
    w->DrawDataGrid();
    ASSERT_EQ(w->GridXYData()->rowCount(), 99999);
    ASSERT_TRUE(w->DSTestDataRoom(true));
    storeAt(200, 150);
    EXPECT_EQ(modXY::iXYNum, 100000);
    EXPECT_EQ(w->GridXYData()->rowCount(), 100000);
    EXPECT_EQ(w->GridXYData()->cell(99999, 0), QStringLiteral("100000"));

    // A manual request now: the message, nothing stored, the request kept.
    script.answer(1, QStringLiteral("Data Memory Full"));
    w->iSelectPoint = 1;
    w->DSDigSearchManual();
    EXPECT_EQ(modXY::iXYNum, 100000);
    EXPECT_EQ(w->iSelectPoint, 1);
    EXPECT_EQ(w->iDeleteFlag, 0);
    ASSERT_FALSE(script.messages().empty());
    EXPECT_EQ(script.messages().back().code, 48);
    EXPECT_TRUE(script.messages().back().text.contains(QStringLiteral("is 100000.")));
    // The store itself refuses too, whoever forgets the test.
    EXPECT_FALSE(w->DSStoreAppend(formXY::XYStorer::Raster));
    EXPECT_EQ(modXY::iXYNum, 100000);
    w->iSelectPoint = 0;
}
