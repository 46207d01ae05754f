// The gel window's menus and toolbar by stage, the enable commands, the toolbar's
// presses, and the drawing strip's radio buttons and clone counters.
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>

#include "GelMenuTestSupport.h"
#include "GelWindowFixture.h"
#include "common/App.h"
#include "common/modOther.h"
#include "common/modSettingsGeneralOperating.h"
#include "gel/GelPanels.h"
#include "menus/toolbarGel.h"
#include "common/UiSeam.h"

namespace {

using gelmenutest::tool;

bool enabled(formGel* w, const char* item) { return w->MenuItem(QString::fromLatin1(item))->isEnabled(); }
bool shown(formGel* w, const char* item) { return w->MenuItem(QString::fromLatin1(item))->isVisible(); }
bool checked(formGel* w, const char* item) { return w->MenuItem(QString::fromLatin1(item))->isChecked(); }

// Answers the chooser as scripted and notes the gel toolbar as it stood while the chooser was open.
class ChooserSpy : public ScriptedUi {
public:
    std::map<QString, bool> toolbar;
    using ScriptedUi::openFile;
    QString openFile(const QString& caption, const QString& dir, const QString& filter) override
    {
        if (formGel::exists())
            for (QAction* a : formGel::instance()->tbrGel()->actions())
                toolbar[a->objectName()] = a->isEnabled();
        return ScriptedUi::openFile(caption, dir, filter);
    }
};

} // namespace

TEST_F(GelWindowTest, WhileANewImageIsChosenTheToolbarOffersNoCommandOfTheLastSession)
{
    // The last session left three measured boxes behind.
    modGel::iGelNum = 3;
    modGel::iGelProgressFlag = 30;
    const QString path = save(plainGel(), QStringLiteral("gel.png"));
    std::map<QString, bool> seen;
    {
        ChooserSpy spy;
        spy.standingModal(QStringLiteral("formGelSetup"), {});
        spy.openFile(path);
        formGel::instance();
        seen = spy.toolbar;
    }
    ui::setResponder(&script);
    ASSERT_FALSE(seen.empty());
    for (const char* name : {"tbrGelLoadSegmentPositions", "tbrGelSaveSegmentPositions", "tbrGelCopySegment",
                             "tbrGelDeleteSegment", "tbrGelDeleteAllSegments", "tbrGelToClipboard", "tbrGelToFile"})
        EXPECT_FALSE(seen[QString::fromLatin1(name)]) << name;
    // Opened: drawing without boxes, so positions can be loaded but there is nothing to copy or delete.
    ASSERT_TRUE(formGel::exists());
    formGel* w = formGel::instance();
    if (!w->isVisible())
        w->GelMenuOn();
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_TRUE(tool(w, "tbrGelLoadSegmentPositions")->isEnabled());
    for (const char* name : {"tbrGelSaveSegmentPositions", "tbrGelCopySegment", "tbrGelDeleteSegment",
                             "tbrGelDeleteAllSegments"})
        EXPECT_FALSE(tool(w, name)->isEnabled()) << name;
}

TEST_F(GelWindowTest, MenusAndToolbarFollowTheStageModeAndBoxes)
{
    modSettingsGel::iGelScanMode = 1;
    formGel* w = openGel(plainGel());
    modGel::iGelDrawMethod = 1;
    w->GelMenuCheck();
    // Lanes, no box yet: the box commands wait for a box.
    EXPECT_FALSE(enabled(w, "mnuGelCopySegment"));
    EXPECT_FALSE(tool(w, "tbrGelCopySegment")->isEnabled());
    EXPECT_FALSE(enabled(w, "mnuGelAlignSegments"));
    EXPECT_TRUE(enabled(w, "mnuGelLoadSegmentPositions"));
    EXPECT_TRUE(tool(w, "tbrGelAnalysisHelp")->isEnabled());
    EXPECT_EQ(w->MenuItem(QStringLiteral("mnuGelCopySegment"))->text(), QStringLiteral("&Copy Current Lane"));
    EXPECT_EQ(w->MenuItem(QStringLiteral("mnuGelDeleteAllSegments"))->text(), QStringLiteral("Dele&te All Lanes"));
    EXPECT_EQ(tool(w, "tbrGelDeleteSegment")->toolTip(), QStringLiteral("Delete Current Lane"));
    // Standard drawing hides both clone settings although the lane ones are on
    // (a hidden item reads as disabled; its stored flag is what the stage sets).
    EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelLaneCloneDrawingSettings")));
    EXPECT_FALSE(shown(w, "mnuGelLaneCloneDrawingSettings"));
    EXPECT_FALSE(shown(w, "mnuGelSegmentCloneDrawingSettings"));
    EXPECT_TRUE(checked(w, "mnusubGelStandardDrawingMode"));

    drawBox(w, {20, 20}, {60, 200});
    ASSERT_EQ(modGel::iGelNum, 1);
    for (const char* name : {"mnuGelCopySegment", "mnuGelDeleteSegment", "mnuGelDeleteAllSegments",
                             "mnuGelAlignSegments", "mnuGelSaveSegmentPositions"})
        EXPECT_TRUE(enabled(w, name)) << name;
    for (const char* name : {"tbrGelCopySegment", "tbrGelDeleteSegment", "tbrGelDeleteAllSegments",
                             "tbrGelSaveSegmentPositions"})
        EXPECT_TRUE(tool(w, name)->isEnabled()) << name;

    w->mnuGelCloneDrawingModeMethod();
    EXPECT_TRUE(shown(w, "mnuGelLaneCloneDrawingSettings"));
    EXPECT_FALSE(shown(w, "mnuGelSegmentCloneDrawingSettings"));
    EXPECT_TRUE(checked(w, "mnusubGelCloneDrawingMode"));
    EXPECT_FALSE(checked(w, "mnusubGelStandardDrawingMode"));

    // Measuring: only the speed menu.
    modGel::iGelProgressFlag = 10;
    w->GelMenuCheck();
    EXPECT_TRUE(enabled(w, "mnuGelSetDigitizingSpeed"));
    EXPECT_FALSE(enabled(w, "mnuGelCopySegment"));
    EXPECT_FALSE(enabled(w, "mnusubGelView1"));
    EXPECT_FALSE(tool(w, "tbrGelSetMainImageView")->isEnabled());

    // Results: the labels are segments in every mode and the box commands go.
    modGel::iGelProgressFlag = 30;
    w->GelMenuCheck();
    EXPECT_EQ(w->MenuItem(QStringLiteral("mnuGelSegmentLabelPositions"))->text(),
              QStringLiteral("Segment Label &Positions"));
    EXPECT_EQ(w->MenuItem(QStringLiteral("mnuGelLoadSegmentPositions"))->text(),
              QStringLiteral("&Load Lane Positions..."));
    EXPECT_FALSE(shown(w, "mnuGelAlignSegments"));
    EXPECT_FALSE(shown(w, "mnuGelCopySegment"));
    EXPECT_FALSE(shown(w, "mnuGelLaneCloneDrawingSettings"));
    EXPECT_TRUE(shown(w, "mnuGelMWCalculationMethod"));
    EXPECT_TRUE(enabled(w, "mnuGelExpandGrid"));
    EXPECT_TRUE(tool(w, "tbrGelToFile")->isEnabled());
    EXPECT_FALSE(tool(w, "tbrGelCopySegment")->isEnabled());

    // Distance tool from the results: nothing stage-bound, the visibility stays.
    modGel::iGelProgressFlag = 35;
    w->GelMenuCheck();
    EXPECT_FALSE(enabled(w, "mnuGelExpandGrid"));
    EXPECT_FALSE(enabled(w, "mnuGelAnalysisHelp"));
    EXPECT_TRUE(shown(w, "mnuGelMWCalculationMethod"));
    EXPECT_EQ(w->MenuItem(QStringLiteral("mnuGelSegmentLabelPositions"))->text(),
              QStringLiteral("Lane Label &Positions"));

    // Back to drawing, segments with clone drawing.
    modGel::iGelProgressFlag = 0;
    modSettingsGel::iGelScanMode = 2;
    modGel::cGelModeText1 = QStringLiteral("Segment");
    w->GelMenuCheck();
    EXPECT_TRUE(shown(w, "mnuGelSegmentCloneDrawingSettings"));
    EXPECT_FALSE(shown(w, "mnuGelLaneCloneDrawingSettings"));
    EXPECT_FALSE(w->MenuEnabled(QStringLiteral("mnusubGelAdjustNumberOfLanes")));
    EXPECT_TRUE(enabled(w, "mnusubGelAdjustNumberOfSegmentRows"));
    EXPECT_TRUE(shown(w, "mnuGelAlignSegments"));
    EXPECT_FALSE(shown(w, "mnuGelMWCalculationMethod"));
}

TEST_F(GelWindowTest, CheckMarksShowTheSettingsInForce)
{
    formGel* w = openGel(plainGel());
    QMenu* view = w->dropdownMenuView;
    QMenu* speed = w->dropdownMenuSpeed;
    ASSERT_TRUE(view && speed);
    modSettingsGel::iGelSpeed = 0;
    modSettingsGel::iGelLabelPositions = 2;
    modGel::iMWCalcMethod = 3;
    modSettingsGel::iGelViewType = -1;
    w->GelMenuCheck();
    EXPECT_TRUE(checked(w, "mnusubGelView0"));
    EXPECT_TRUE(checked(w, "mnusubGelSpeed0"));
    EXPECT_TRUE(checked(w, "mnusubGelLabelPositionLeft"));
    EXPECT_TRUE(checked(w, "mnusubGelPropTo1LogMW"));
    EXPECT_TRUE(view->actions().at(6)->isChecked());  // Stretch to Fit, after the separator line
    EXPECT_FALSE(view->actions().at(5)->isChecked());
    EXPECT_TRUE(speed->actions().at(1)->isChecked());
    // A new choice clears the old marks everywhere.
    modSettingsGel::iGelViewType = 4;
    modSettingsGel::iGelSpeed = 7;  // no such speed: nothing marked
    w->GelMenuCheck();
    EXPECT_FALSE(checked(w, "mnusubGelView0"));
    EXPECT_TRUE(checked(w, "mnusubGelView4"));
    EXPECT_TRUE(view->actions().at(2)->isChecked());
    EXPECT_FALSE(view->actions().at(6)->isChecked());
    EXPECT_FALSE(speed->actions().at(0)->isChecked());
    EXPECT_FALSE(speed->actions().at(1)->isChecked());
    EXPECT_FALSE(checked(w, "mnusubGelSpeed0"));
    // Commands outside the eight, or with other wording, mark nothing.
    w->MenuUpdateToolbarDropDown(QStringLiteral("tbrGelSpeed1.Checked = False"));
    w->MenuUpdateToolbarDropDown(QStringLiteral("tbrGelSpeed1.Checked=True"));
    EXPECT_FALSE(speed->actions().at(0)->isChecked());
    w->MenuUpdateToolbarDropDown(QStringLiteral("tbrGelSpeed1.Checked = True"));
    EXPECT_TRUE(speed->actions().at(0)->isChecked());
}

// A window made but not yet opened (as the view benchmark made it) has its menubar but no
// toolbar: a view change and an activation then raised an error dialog.
TEST_F(GelWindowTest, AWindowNotYetOpenedChangesItsViewWithoutAnError)
{
    formGel* w = formGel::instanceUnopened();
    w->SetBounds(40, 30, 800, 600);
    w->bmpGetPixel = plainGel();
    w->bImageLoaded = true;
    modGeneral::iImageWidth = w->bmpGetPixel.width();
    modGeneral::iImageHeight = w->bmpGetPixel.height();
    w->PanelGelMain()->show();
    w->show();
    w->mnuGelSetMainImageViewMethod(8);
    w->Event_Activate();
    EXPECT_EQ(modSettingsGel::iGelViewType, 8);
    EXPECT_TRUE(script.log().empty()) << script.log().front().title.toStdString();

    // Once the toolbar is built the marks follow the view in force.
    w->tbrGel_Open(w->tbrGel());
    w->GelMenuCheck();
    EXPECT_TRUE(checked(w, "mnusubGelView8"));
    EXPECT_TRUE(w->dropdownMenuView->actions().at(3)->isChecked());
    EXPECT_TRUE(script.log().empty());
}

TEST_F(GelWindowTest, EnableCommandsChangeOneStoredFlagEach)
{
    formGel* w = openGel(plainGel());
    w->MenuUpdateEnabled(QStringLiteral("mnuGelExit.Enabled = False"));
    EXPECT_FALSE(modOther::bMenuGel[10]);
    EXPECT_FALSE(enabled(w, "mnuGelExit"));
    // Only whole commands count.
    for (const char* bad : {"mnuGelExit.Enabled=True", "mnuGelExit.Enabled = True ", "mnuGelExit.Visible = True",
                            "mnuGelHideShowYPositionLines.Enabled = False"})
        w->MenuUpdateEnabled(QString::fromLatin1(bad));
    EXPECT_FALSE(enabled(w, "mnuGelExit"));
    EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelHideShowYPositionLines")));
    // Character-code order: the 100 % view comes before the 2x view; the align header last.
    w->MenuUpdateEnabled(QStringLiteral("mnusubGelView100.Enabled = False"));
    EXPECT_FALSE(modOther::bMenuGel[41]);
    EXPECT_TRUE(modOther::bMenuGel[42]);
    w->MenuUpdateEnabled(QStringLiteral("mnuGelAlignSegments.Enabled = False"));
    EXPECT_FALSE(modOther::bMenuGel[45]);
    // The pair does not nest.
    w->GelMenuOff();
    w->GelMenuOff();
    w->GelMenuOn();
    for (const char* top : {"mnuGelOptions", "mnuGelHelp", "mnuGelExit"})
        EXPECT_TRUE(enabled(w, top)) << top;
    // A recomputation leaves the three top menus alone.
    w->GelMenuOff();
    w->GelMenuCheck();
    EXPECT_FALSE(enabled(w, "mnuGelOptions"));
    EXPECT_FALSE(w->MenuEnabled(QStringLiteral("mnuGelHelp")));
}

TEST_F(GelWindowTest, ToolbarPressesReachTheBoxCommandsWhileOptionsAreOn)
{
    formGel* w = openGel(plainGel());
    const QList<QAction*> items = w->tbrGel()->actions();
    ASSERT_EQ(items.size(), 16);
    EXPECT_EQ(items[6]->objectName(), QStringLiteral("tbrGelCopySegment"));
    EXPECT_EQ(items[11]->objectName(), QStringLiteral("tbrGelSetMainImageView"));
    for (int i : {2, 5, 9, 12, 14})
        EXPECT_FALSE(items[i]->isEnabled()) << i;
    // A second Open adds nothing.
    w->tbrGel_Open(w->tbrGel());
    EXPECT_EQ(w->tbrGel()->actions().size(), 16);

    // The opening leaves the Options menu off until the drawing stage begins.
    w->GelMenuOn();
    modGel::iGelDrawMethod = 1;
    drawBox(w, {20, 20}, {60, 100});
    ASSERT_EQ(modGel::iGelNum, 1);
    items[6]->trigger();
    EXPECT_EQ(modGel::iGelNum, 2);
    EXPECT_FALSE(modGel::cSegName[2].isEmpty());
    // Options off (a modal step): the toolbar is silent.
    w->GelMenuOff();
    w->tbrGel_Action(w->tbrGel(), items[7]);
    EXPECT_EQ(modGel::iGelNum, 2);
    w->GelMenuOn();
    w->tbrGel_Action(w->tbrGel(), items[7]);
    EXPECT_EQ(modGel::iGelNum, 1);
    script.answer(1, QStringLiteral("Delete Segments"));
    w->tbrGel_Action(w->tbrGel(), items[8]);
    EXPECT_EQ(modGel::iGelNum, 0);
    EXPECT_FALSE(items[6]->isEnabled());
    // Separators and the drop-down buttons themselves do nothing.
    w->tbrGel_Action(w->tbrGel(), items[2]);
    w->tbrGel_Action(w->tbrGel(), items[11]);
    EXPECT_EQ(script.messages().size(), 1u);
    // A view entry passes its view, stretch to fit as -1.
    QAction* fit = w->dropdownMenuView->actions().at(6);
    w->tbrGel_DropDownMenuAction(w->tbrGel(), items[11], fit);
    EXPECT_EQ(modSettingsGel::iGelViewType, -1);
    EXPECT_TRUE(fit->isChecked());
}

TEST_F(GelWindowTest, DrawingStripShowsTheMethodAndItsCounters)
{
    modSettingsGel::iGelCloneSegHoriz = 41;
    modSettingsGel::iGelCloneSegVert = 17;
    modSettingsGel::iGelCloneLaneHoriz = 55;
    formGel* w = openGel(plainGel());
    PanelGelToolsDrawx* p = w->PanelGelToolsDraw();
    p->show();
    const QList<QWidget*> counters = {p->LabelCloneFrom(), p->NumericUpDownCloneFrom(),
                                      p->LabelNumericUpDownCloneFrom(), p->LabelCloneHoriz(),
                                      p->NumericUpDownCloneHoriz(), p->NumericUpDownCloneHorizTextField(),
                                      p->LabelCloneVert(), p->NumericUpDownCloneVert(),
                                      p->NumericUpDownCloneVertTextField()};
    // The radio button is what the user presses; the menus follow.
    p->RadioButtonDrawClone()->click();
    EXPECT_EQ(modGel::iGelDrawMethod, 2);
    EXPECT_TRUE(checked(w, "mnusubGelCloneDrawingMode"));
    for (QWidget* c : counters)
        EXPECT_TRUE(c->isVisibleTo(p)) << c->objectName().toStdString();
    EXPECT_EQ(p->NumericUpDownCloneHorizTextField()->text(), QStringLiteral("41"));
    EXPECT_EQ(p->NumericUpDownCloneVertTextField()->text(), QStringLiteral("17"));
    EXPECT_EQ(w->iNumericUpDownCloneVert, 17);

    // The arrows step the spacing; never below 1.
    p->NumericUpDownCloneHoriz()->findChild<QToolButton*>(QStringLiteral("Up"))->click();
    EXPECT_EQ(modSettingsGel::iGelCloneSegHoriz, 42);
    EXPECT_EQ(p->NumericUpDownCloneHorizTextField()->text(), QStringLiteral("42"));
    w->iNumericUpDownCloneVert = 1;
    p->NumericUpDownCloneVert()->findChild<QToolButton*>(QStringLiteral("Down"))->click();
    EXPECT_EQ(w->iNumericUpDownCloneVert, 1);
    // From a box drawn singly the spacing is refused: field, window and setting keep 42.
    makeBox(w, 20, 20, 60, 100, QStringLiteral("S1"));
    modGel::iGelBoxCloneColumn[1] = modGel::iGelBoxCloneRow[1] = 0;
    w->iSegBoxIndex = 1;
    p->LabelNumericUpDownCloneFrom()->setText(QStringLiteral("S1"));
    script.answer(1, QStringLiteral("Horizontal Spacing"));
    p->NumericUpDownCloneHoriz()->findChild<QToolButton*>(QStringLiteral("Up"))->click();
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("Horizontal Spacing can only be adjusted from a ") + modGel::cGelModeText1
                  + QStringLiteral(" that was drawn in Clone Drawing Mode."));
    EXPECT_EQ(modSettingsGel::iGelCloneSegHoriz, 42);
    EXPECT_EQ(w->iNumericUpDownCloneHoriz, 42);
    EXPECT_EQ(p->NumericUpDownCloneHorizTextField()->text(), QStringLiteral("42"));

    p->RadioButtonDrawStandard()->click();
    EXPECT_EQ(modGel::iGelDrawMethod, 1);
    EXPECT_TRUE(p->RadioButtonDrawStandard()->isChecked());
    EXPECT_FALSE(p->RadioButtonDrawClone()->isChecked());
    for (QWidget* c : counters)
        EXPECT_FALSE(c->isVisibleTo(p)) << c->objectName().toStdString();

    // Lanes: no vertical counter.
    modSettingsGel::iGelScanMode = 1;
    modGel::iGelDrawMethod = 2;
    w->SetToolbarControlValues();
    EXPECT_TRUE(p->RadioButtonDrawClone()->isChecked());
    EXPECT_EQ(p->NumericUpDownCloneHorizTextField()->text(), QStringLiteral("55"));
    EXPECT_FALSE(p->NumericUpDownCloneVert()->isVisibleTo(p));
    // Outside the drawing stage the strip keeps what it shows.
    modGel::iGelProgressFlag = 10;
    modGel::iGelDrawMethod = 1;
    w->SetToolbarControlValues();
    EXPECT_TRUE(p->RadioButtonDrawClone()->isChecked());
}

TEST_F(GelWindowTest, ExitAndQuitItemsLeaveTheWindow)
{
    for (const char* name : {"mnuGelExitToMainMenu", "mnuGelExitQuit"}) {
        SCOPED_TRACE(name);
        modSettingsGeneralOperating::bMacExit = false;
        QPointer<formGel> w = openGel(plainGel());
        w->GelMenuCheck();
        w->MenuItem(QString::fromLatin1(name))->trigger();
        EXPECT_TRUE(waitGone());
        // Quit asks the main window to end the program once the gel window is gone.
        EXPECT_EQ(modSettingsGeneralOperating::bMacExit, QByteArray(name) == "mnuGelExitQuit");
    }
    modSettingsGeneralOperating::bMacExit = false;
}
