// Options page: layout per mode, filling from the settings, OK, Default, keys, range filters and help.
#include <QGroupBox>
#include <QSet>
#include <QTimer>

#include "XYSetupOptionsTest.h"
#include "common/modOther.h"
#include "help/formXYHelp.h"

namespace {

// What one mode's options page must look like. EachModeShowsItsGroupsAndSize compares a newly
// opened page with each row.
struct ModePage {
    int mode;
    int height;
    // The y position shared by the OK, Cancel and Default buttons, which stand in one line.
    int buttonsTop;
    // Compared as a set, so the order in which a row lists its groups does not matter.
    QStringList groups;  // shown, without the "GroupBox" prefix
    const char* title;
};

// The groups that modes 1 to 6 share. Modes 7 to 10 spell their lists out, since they have no grid
// line group and mode 10 has no scale group either.
const QStringList kCommon{"XYMainImageView", "XYColorType", "Scale", "GridLine"};

// Built on each call from the mode number, window height, button line, groups and title part. The
// short pages 7 to 9 are 258 high with buttons at 194; the polar page is the shortest with 199 and
// 166.
std::vector<ModePage> modePages()
{
    return {
        {1, 352, 300, kCommon + QStringList{"LineSide", "LineDirection", "LineAlgorithm", "XYSpeed"}, "[Standard Line]"},
        {2, 396, 363, kCommon + QStringList{"MultiLine", "LineSide", "LineDirection", "LineAlgorithm", "XYSpeed"},
         "[Intersecting Line]"},
        {3, 352, 300, kCommon + QStringList{"CyclicFollow", "CyclicReversal", "LineAlgorithm", "XYSpeed"},
         "[Cyclic Graph]"},
        {4, 352, 291, kCommon + QStringList{"BarType", "LineDirection", "LineAlgorithm", "XYSpeed"},
         "[Bar Graph/Mass Spec]"},
        {5, 396, 363, kCommon + QStringList{"DashedMethod", "LineSide", "LineDirection", "LineAlgorithm", "XYSpeed"},
         "[Dashed/Dotted Line]"},
        {6, 352, 308, kCommon + QStringList{"ContourFollow", "ContourMethod", "LineAlgorithm", "XYSpeed"},
         "[Contour Plot]"},
        {7, 258, 194, {"XYMainImageView", "XYColorType", "Scale", "RasterDirection", "XYSpeed"}, "[Shapes/Drawings]"},
        {8, 258, 194, {"XYMainImageView", "XYColorType", "Scale", "RasterDirection", "XYSpeed"},
         "[Symbols/Scatter Plot]"},
        {9, 258, 194, {"XYMainImageView", "XYColorType", "Scale", "ManualMethod", "ManualAutoX"},
         "[(x,y) Digitizing Tablet]"},
        {10, 199, 166, {"XYMainImageView", "XYColorType", "ManualMethod", "AngleUnits"}, "[Polar Digitizing Tablet]"},
    };
}

// Collects the names of the group boxes that are not hidden. A new group box on the panel is found
// by itself, so showing it in a mode that does not list it makes the layout test fail.
QSet<QString> shownGroups(PanelXYSetupOptionsx* p)
{
    QSet<QString> out;
    for (QGroupBox* g : p->findChildren<QGroupBox*>())
        if (!g->isHidden())
            out.insert(g->objectName().mid(8));
    return out;
}

} // namespace

TEST_F(XYSetupOptionsTest, CreationOrderAccessorsAndInitialState)
{
    // With no page name the window does not lay out or fill the panel, so the controls can be seen
    // exactly as their constructor left them.
    modMenuVariables::cSetupPage.clear(); // the window without a page: controls as created
    formXYSetup* w = formXYSetup::instance();
    PanelXYSetupOptionsx* p = w->PanelXYSetupOptions();
    EXPECT_TRUE(p->isHidden());
    int groups = 0;
    // The numbers run from 1 to kControlCount with no gaps, as the null check proves. A control
    // added or moved in the creation order shifts the numbers after it.
    for (int no = 1; no <= PanelXYSetupOptionsx::kControlCount; ++no) {
        QWidget* c = p->controlAt(no);
        ASSERT_NE(c, nullptr) << no;
        // Group boxes start hidden and a page shows the ones it needs. The other controls are not
        // hidden themselves; they are out of sight through their parent.
        if (qobject_cast<QGroupBox*>(c)) {
            ++groups;
            EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
        } else {
            EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();
        }
        // No choice is preset by the design; the checked buttons come from the settings when a
        // page is filled.
        if (auto* r = qobject_cast<QRadioButton*>(c))
            EXPECT_FALSE(r->isChecked());
        if (qobject_cast<QToolButton*>(c))
            EXPECT_FALSE(c->focusPolicy() & Qt::TabFocus) << "help buttons are no tab stops";
    }
    EXPECT_EQ(groups, 19);
    // Ties an accessor to its creation number, which catches accessors that have slipped by one.
    EXPECT_EQ(p->RadioButtonColorType2(), p->controlAt(10));
    EXPECT_EQ(p->ButtonScaleHelpTimeDate()->objectName(), QStringLiteral("ButtonScaleHelpTimeDate"));
    EXPECT_EQ(p->TextBoxManualMethod()->text(), QStringLiteral("25"));
    // Design positions are panel coordinates, also inside a group box.
    EXPECT_EQ(p->TextBoxGridLine()->mapTo(p, QPoint(0, 0)), QPoint(243, 312));
    EXPECT_EQ(p->ButtonAngleUnitsHelp()->mapTo(p, QPoint(0, 0)), QPoint(831, 433));
}

TEST_F(XYSetupOptionsTest, EachModeShowsItsGroupsAndSize)
{
    // Each row opens its own window and deletes it, because the layout is made when the window is
    // created.
    for (const ModePage& m : modePages()) {
        SCOPED_TRACE(m.mode);
        formXYSetup* w = open(m.mode);
        PanelXYSetupOptionsx* p = page();
        EXPECT_EQ(shownGroups(p), QSet<QString>(m.groups.begin(), m.groups.end()));
        EXPECT_EQ(p->geometry(), QRect(0, 0, 578, m.height));
        EXPECT_EQ(w->size(), QSize(578, m.height));
        // The three buttons stand 89 apart, at 306, 395 and 484. With a width of 75 that leaves a
        // gap of 14.
        EXPECT_EQ(p->ButtonXYSetupOptionsOK()->geometry(), QRect(306, m.buttonsTop, 75, 20));
        EXPECT_EQ(p->ButtonXYSetupOptionsCancel()->pos(), QPoint(395, m.buttonsTop));
        EXPECT_EQ(p->ButtonXYSetupOptionsDefault()->pos(), QPoint(484, m.buttonsTop));
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Graph Digitizing Options  ") + QLatin1String(m.title));
        EXPECT_TRUE(p->isVisible());
        // Every shown group's help button sits on the panel at the group's top-right corner.
        for (const QString& g : m.groups) {
            auto* box = p->findChild<QGroupBox*>(QStringLiteral("GroupBox") + g);
            QString help = g == QLatin1String("XYMainImageView") ? QStringLiteral("ButtonXYMainImageViewHelp")
                         : g == QLatin1String("XYColorType")     ? QStringLiteral("ButtonXYColorTypeHelp")
                                                                 : QStringLiteral("Button") + g + QStringLiteral("Help");
            auto* hb = p->findChild<QToolButton*>(help);
            // Both lookups go by object name, so renaming a group box or its help button ends the
            // test here before the null pointer is used.
            ASSERT_TRUE(box && hb) << g.toStdString();
            // Qt disables and hides children together with their parent. As a child of the panel,
            // the help button does not go grey when its group is locked.
            EXPECT_EQ(hb->parentWidget(), p);
            // Measured from the box, so a group that moves between modes must take its help button
            // along.
            EXPECT_EQ(hb->pos(), QPoint(box->x() + 255, box->y()));
            EXPECT_TRUE(hb->isVisible());
        }
        delete w;
    }
}

TEST_F(XYSetupOptionsTest, GroupPlacesAndTimeDatePicture)
{
    // Spot checks with fixed coordinates. The layout test compares help buttons with their boxes
    // only, so it would not notice a box in the wrong place.
    open(2);
    PanelXYSetupOptionsx* p = page();
    EXPECT_EQ(p->GroupBoxLineSide()->pos(), QPoint(296, 85));
    EXPECT_EQ(p->GroupBoxXYSpeed()->pos(), QPoint(296, 299));
    EXPECT_EQ(p->GroupBoxGridLine()->pos(), QPoint(8, 256));
    // The time/date help button has no group box of its own and is placed per mode: 8 pixels
    // higher in mode 9 than in mode 2.
    EXPECT_EQ(p->ButtonScaleHelpTimeDate()->pos(), QPoint(217, 182));
    delete formXYSetup::instance();
    open(9);
    EXPECT_EQ(page()->ButtonScaleHelpTimeDate()->pos(), QPoint(217, 174));
    // The manual method group heads the right-hand column, whose boxes have x = 296.
    EXPECT_EQ(page()->GroupBoxManualMethod()->pos(), QPoint(296, 8));
}

TEST_F(XYSetupOptionsTest, OutOfRangeModeKeepsBaseTitleAndButtonTops)
{
    modOther::iXYDemoImage = 2;
    formXYSetup* w = open(0);
    // Without a mode the bracketed part is missing. The three spaces are the two that end the base
    // title and the one that begins the sample suffix.
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Graph Digitizing Options   - default options have been pre-selected"));
    EXPECT_TRUE(shownGroups(page()).isEmpty());
    // Mode 0 has no button line to apply, so the buttons keep y = 500, lower than in any of the
    // ten modes.
    EXPECT_EQ(page()->ButtonXYSetupOptionsOK()->pos(), QPoint(306, 500));
    delete w;
    w = open(3);
    EXPECT_EQ(w->windowTitle(),
              QStringLiteral("Graph Digitizing Options  [Cyclic Graph] - default options have been pre-selected"));
}

// ---- filling from the settings ----

TEST_F(XYSetupOptionsTest, NewImageTakesTheImageColourTypeUnlessAllButBackground)
{
    // The setting and the image disagree. On a new image the image's type 3 wins, and it is
    // written back to the setting, not merely shown.
    modSettingsXY::iXYColorType = 2;
    modGeneral::iXYImageColorType = 3;
    open(1);
    EXPECT_EQ(modSettingsXY::iXYColorType, 3);
    EXPECT_TRUE(page()->RadioButtonColorType3()->isChecked());
    // The settings are read at creation, so each of the three parts needs a new window.
    delete formXYSetup::instance();

    // Type 4 is the exception: it survives although the image type is still 3.
    modSettingsXY::iXYColorType = 4;
    open(1);
    EXPECT_EQ(modSettingsXY::iXYColorType, 4);
    EXPECT_TRUE(page()->RadioButtonColorType4()->isChecked());
    delete formXYSetup::instance();

    modSettingsXY::iXYColorType = 3;
    // An image type of 0 has no radio button of its own and ends as type 1; the earlier setting 3
    // is not kept as a fallback.
    modGeneral::iXYImageColorType = 0;
    open(1);
    EXPECT_EQ(modSettingsXY::iXYColorType, 1);
}

TEST_F(XYSetupOptionsTest, ReturnToImageDisablesImageGroups)
{
    // On return to an image the setting wins: type 3 stays although the image reports 1, the
    // reverse of what a new image does.
    modGeneral::cDigMode = QStringLiteral("R");
    modSettingsXY::iXYColorType = 3;
    modGeneral::iXYImageColorType = 1;
    open(1);
    PanelXYSetupOptionsx* p = page();
    EXPECT_TRUE(p->RadioButtonColorType3()->isChecked());
    // The chosen button stays checked while locked, so the user still sees which type is in force.
    EXPECT_FALSE(p->RadioButtonColorType3()->isEnabled());
    EXPECT_FALSE(p->RadioButtonColorType2()->isEnabled());
    EXPECT_FALSE(p->GroupBoxXYColorType()->isEnabled());
    EXPECT_FALSE(p->GroupBoxScale()->isEnabled());
    EXPECT_FALSE(p->GroupBoxGridLine()->isEnabled());
    // Locked although mode 1 does not show it, so the lock does not depend on which groups the
    // page has.
    EXPECT_FALSE(p->GroupBoxAngleUnits()->isEnabled());
    // Default is locked as well, since restoring defaults would alter the groups that are locked
    // here.
    EXPECT_FALSE(p->ButtonXYSetupOptionsDefault()->isEnabled());
    EXPECT_EQ(modSettingsXY::iXYColorType, 3);
}

// Some settings exclude each other, and filling the page corrects the globals at once, before OK.
// The values found at opening are kept in the Temp variables. Each block sets what it needs and
// deletes the window, because values from the block before stay in the globals.
TEST_F(XYSetupOptionsTest, FillCorrectsSettingsAndKeepsCopies)
{
    using namespace modSettingsXY;
    // Line thickness with mid-line: upper surface, non-sloped, mid-line and algorithm locked.
    iXYGridFilter = 3;
    iXYPointMethod = 3;
    open(1);
    EXPECT_EQ(iXYPointMethod, 1);
    EXPECT_EQ(iXYLineSide, 1);
    EXPECT_EQ(iXYLineAlgorithm, 2);
    // The copy is taken before the correction: it holds 3 while the setting itself already reads
    // 1.
    EXPECT_EQ(modGeneral::iXYPointMethodTemp, 3);
    EXPECT_TRUE(page()->RadioButtonLineSide1()->isChecked());
    EXPECT_TRUE(page()->RadioButtonLineAlgorithm2()->isChecked());
    EXPECT_FALSE(page()->RadioButtonLineSide4()->isEnabled());
    EXPECT_FALSE(page()->GroupBoxLineAlgorithm()->isEnabled());
    delete formXYSetup::instance();

    // Cyclic start 4 writes lower surface, right to left.
    iXYCyclicMode = 4;
    iXYLineSide = 1;
    iXYLineDirection = 1;
    open(3);
    EXPECT_EQ(iXYLineSide, 2);
    EXPECT_EQ(iXYLineDirection, 2);
    // Again the value from before the rewrite.
    EXPECT_EQ(modGeneral::iXYLineSideTemp, 1);
    EXPECT_TRUE(page()->RadioButtonCyclicFollow4()->isChecked());
    delete formXYSetup::instance();

    // Symbol centre of gravity switches automatic increments off and locks them.
    iXYManualMethod = 3;
    iXYManualSearchSize = 40;
    open(9);
    EXPECT_EQ(iXYAutoIncrements, 2);
    EXPECT_TRUE(page()->RadioButtonManualAutoX2()->isChecked());
    EXPECT_FALSE(page()->GroupBoxManualAutoX()->isEnabled());
    EXPECT_EQ(page()->TextBoxManualMethod()->text(), QStringLiteral("40"));
    EXPECT_TRUE(page()->TextBoxManualMethod()->isEnabled());
    EXPECT_FALSE(page()->TextBoxColorType()->isEnabled());
    delete formXYSetup::instance();

    // A new colour image cannot keep the line-intensity filter.
    iXYGridFilter = 2;
    modGeneral::iXYImageColorType = 3;
    open(1);
    EXPECT_EQ(iXYGridFilter, 1);
    EXPECT_TRUE(page()->RadioButtonGridLine1()->isChecked());
}

// ---- OK ----

struct BadValue {
    int mode;
    const char* box;
    const char* text;
    const char* message;
    const char* title;
};

TEST_F(XYSetupOptionsTest, OkRefusesBadRangeValuesAndStoresNothing)
{
    // Each range is tried just outside its ends: 0 and 101, 9 and 251, 0 and 151. Empty text and
    // letters are refused like a number out of range, and 100.6 is refused because it rounds to
    // 101.
    const BadValue cases[] = {
        {1, "TextBoxColorType", "0", "Grayscale Intensity Range must be between 1 and 100.", "Grayscale Intensity Range"},
        {1, "TextBoxColorType", "101", "Grayscale Intensity Range must be between 1 and 100.", "Grayscale Intensity Range"},
        {1, "TextBoxColorType", "", "Grayscale Intensity Range must be between 1 and 100.", "Grayscale Intensity Range"},
        {1, "TextBoxColorType", "abc", "Grayscale Intensity Range must be between 1 and 100.", "Grayscale Intensity Range"},
        {1, "TextBoxColorType", "100.6", "Grayscale Intensity Range must be between 1 and 100.", "Grayscale Intensity Range"},
        {1, "TextBoxGridLine", "9", "Horizontal/Vertical Grid Line Filter Range must be between 10 and 250.",
         "Horizontal/Vertical Filter Range"},
        {1, "TextBoxGridLine", "251", "Horizontal/Vertical Grid Line Filter Range must be between 10 and 250.",
         "Horizontal/Vertical Filter Range"},
        {5, "TextBoxDashedMethod", "151", "Dashed/Dotted Vertical Search Window must be between 1 and 150.",
         "Vertical Search Window"},
        {5, "TextBoxDashedMethod", "0", "Dashed/Dotted Vertical Search Window must be between 1 and 150.",
         "Vertical Search Window"},
        {6, "TextBoxContourMethod", "x", "Contour Vertical Search Window must be between 1 and 150.",
         "Vertical Search Window"},
        {9, "TextBoxManualMethod", "200", "Symbol Search Window must be between 1 and 150.", "Symbol Search Window"},
    };
    for (const BadValue& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " = '" + c.text + "'");
        // Four different values, so a box stored to or restored from the wrong setting would show
        // up. They are written before open(), which fills the boxes from them.
        modSettingsXY::iXYGrayScaleRange = 30;
        modSettingsXY::iXYGridFilterRange = 40;
        modSettingsXY::iXYDashedVertWindow = 50;
        modSettingsXY::iXYManualSearchSize = 60;
        formXYSetup* w = open(c.mode);
        auto* box = page()->findChild<QLineEdit*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr);
        box->setText(QString::fromLatin1(c.text));
        // The answer is queued before the click, because the click does not return until the
        // message has been answered.
        script.answer(1);
        page()->ButtonXYSetupOptionsOK()->click();
        // Stops here when no message came, as back() on an empty list is undefined.
        ASSERT_FALSE(script.messages().empty());
        const auto m = script.messages().back();
        EXPECT_EQ(m.text, QString::fromLatin1(c.message));
        EXPECT_EQ(m.title, QString::fromLatin1(c.title));
        EXPECT_EQ(m.code, 64);
        // All four are checked and not just the one under test: a refusal must not leave the page
        // half stored.
        EXPECT_EQ(modSettingsXY::iXYGrayScaleRange, 30);
        EXPECT_EQ(modSettingsXY::iXYGridFilterRange, 40);
        EXPECT_EQ(modSettingsXY::iXYDashedVertWindow, 50);
        EXPECT_EQ(modSettingsXY::iXYManualSearchSize, 60);
        EXPECT_EQ(w->iLocalExit, 0) << "the page stays open";
        // The setting that belongs to the box. The dashed and the contour box share
        // iXYDashedVertWindow, so both come back as 50.
        const int stored = QString::fromLatin1(c.box) == QLatin1String("TextBoxColorType")  ? 30
                         : QString::fromLatin1(c.box) == QLatin1String("TextBoxGridLine")   ? 40
                         : QString::fromLatin1(c.box) == QLatin1String("TextBoxManualMethod") ? 60
                                                                                              : 50;
        // The refused text does not stay in the box; the stored setting takes its place.
        EXPECT_EQ(box->text(), QString::number(stored));
        delete w;
    }
}

TEST_F(XYSetupOptionsTest, OkBoundIsHalfTheSmallerSide)
{
    // Half the smaller side is min(300, 400) / 2 = 150, so 151 is refused and 150 passes. Counting
    // from the larger side would allow 200.
    modGeneral::iImageWidth = 300;
    modGeneral::iImageHeight = 400;
    open(9);
    page()->TextBoxManualMethod()->setText(QStringLiteral("151"));
    script.answer(1, QStringLiteral("Symbol Search Window must be between 1 and 150."));
    page()->ButtonXYSetupOptionsOK()->click();
    // The same page is used again, since a refusal leaves it open. No answer is queued this time
    // because no message may come.
    page()->TextBoxManualMethod()->setText(QStringLiteral("150"));
    page()->ButtonXYSetupOptionsOK()->click();
    EXPECT_EQ(modSettingsXY::iXYManualSearchSize, 150);
    EXPECT_EQ(formXYSetup::instance()->iLocalExit, 1);
}

TEST_F(XYSetupOptionsTest, OkStoresShownBoxesAndCloses)
{
    formXYSetup* w = open(5);
    // QPointer turns null when the window is destroyed, which the raw pointer w could not tell.
    QPointer<formXYSetup> guard(w);
    // Rounds to 100 and is accepted, the counterpart of 100.6 in the refusal test. The next two
    // are the upper ends of their ranges.
    page()->TextBoxColorType()->setText(QStringLiteral("100.4"));
    page()->TextBoxGridLine()->setText(QStringLiteral("250"));
    page()->TextBoxDashedMethod()->setText(QStringLiteral("150"));
    page()->TextBoxContourMethod()->setText(QStringLiteral("7"));  // hidden: neither tested nor stored
    page()->TextBoxManualMethod()->setText(QStringLiteral("abc"));
    page()->ButtonXYSetupOptionsOK()->click();
    EXPECT_EQ(modSettingsXY::iXYGrayScaleRange, 100);
    EXPECT_EQ(modSettingsXY::iXYGridFilterRange, 250);
    // The hidden contour box writes to the same setting, so a 7 here would mean that it had been
    // stored too.
    EXPECT_EQ(modSettingsXY::iXYDashedVertWindow, 150);
    // The "abc" in the hidden box neither raised a message nor reached the setting.
    EXPECT_EQ(modSettingsXY::iXYManualSearchSize, 25);
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    // Must be read before settle(): after that the window is gone and w points nowhere.
    EXPECT_EQ(w->iLocalExit, 1);
    settle();
    EXPECT_TRUE(guard.isNull()) << "the close timer closes the window";
}

TEST_F(XYSetupOptionsTest, OkWithoutGridGroupResetsTheFilter)
{
    // Mode 7 shows no grid line group, so a filter of 4 left by another mode could not be seen or
    // switched off there. OK therefore puts it back to 1.
    modSettingsXY::iXYGridFilter = 4;
    open(7);
    page()->ButtonXYSetupOptionsOK()->click();
    EXPECT_EQ(modSettingsXY::iXYGridFilter, 1);
    EXPECT_EQ(modSettingsXY::iXYGridFilterRange, 25);
}

TEST_F(XYSetupOptionsTest, OverlapSearchWithFilterAsksFirst)
{
    modSettingsXY::iXYMultiLine = 3;
    modSettingsXY::iXYGridFilter = 4;
    formXYSetup* w = open(2);
    page()->TextBoxGridLine()->setText(QStringLiteral("99"));
    // Answer 2 backs out: the typed 99 is not stored and the page stays open for a change.
    script.answer(2, QStringLiteral("Filter Conflict"));
    page()->ButtonXYSetupOptionsOK()->click();
    EXPECT_EQ(script.messages().back().code, 65);
    EXPECT_EQ(script.messages().back().text,
              QStringLiteral("Caution: Using an Overlap Search and a Grid Line Filter can result in problems "
                             "following the data line."));
    // The question comes before anything is stored, so backing out needs no undoing.
    EXPECT_EQ(modSettingsXY::iXYGridFilterRange, 25);
    EXPECT_EQ(w->iLocalExit, 0);
    // Answer 1 goes on with the same contents: the 99 still stands in the box and is now stored.
    script.answer(1, QStringLiteral("Filter Conflict"));
    page()->ButtonXYSetupOptionsOK()->click();
    EXPECT_EQ(modSettingsXY::iXYGridFilterRange, 99);
    EXPECT_EQ(w->iLocalExit, 1);
}

TEST_F(XYSetupOptionsTest, TheOverlapCautionComesForEveryFilterWithEveryOverlapSearch)
{
    const QString caution = QStringLiteral("Filter Conflict");
    for (int multi = 1; multi <= 3; ++multi)
        for (int filter = 1; filter <= 4; ++filter) {
            // The combinations share one test, so the globals and the fixture are set up afresh
            // each time; otherwise corrections made by one page would leak into the next.
            resetAllGlobals();
            SetUp();
            modSettingsXY::iXYMultiLine = multi;
            modSettingsXY::iXYGridFilter = filter;
            // The intensity filter stays chosen on a grayscale image only.
            modGeneral::iXYImageColorType = 2;
            // Image and setting agree on type 2. With image type 3 the fill would turn filter 2
            // into 1, and the caution would rightly stay away.
            modSettingsXY::iXYColorType = 2;
            open(2);
            const bool asks = multi != 1 && filter != 1;
            if (asks)
                script.answer(2, caution);
            // Marks where this round begins in the log, so cautions from earlier rounds are not
            // counted again.
            const size_t seen = script.messages().size();
            page()->ButtonXYSetupOptionsOK()->click();
            int cautions = 0;
            const auto messages = script.messages();
            // Counts by title, so another message could not be mistaken for the caution.
            for (size_t i = seen; i < messages.size(); ++i)
                cautions += messages[i].title == caution;
            EXPECT_EQ(cautions, asks ? 1 : 0) << "multi-line " << multi << ", filter " << filter;
            // A declined caution leaves the window open and an accepted OK closes it by timer, so
            // it may or may not still exist.
            if (formXYSetup::exists())
                delete formXYSetup::instance();
        }
}

// ---- Cancel and keys ----

TEST_F(XYSetupOptionsTest, CancelEscAndReturnOnCancel)
{
    // Three ways to cancel: Esc on a control, Esc on the window itself, and Return on the Cancel
    // button.
    formXYSetup* w = open(1);
    QPointer<formXYSetup> guard(w);
    key(page()->RadioButtonScale2(), Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
    EXPECT_EQ(w->iLocalExit, 1);
    // Lets the close timer run. The next open() would otherwise still find the old window.
    settle();
    EXPECT_TRUE(guard.isNull());

    // Also when no control has the focus.
    w = open(1);
    key(w, Qt::Key_Escape, QString(QChar(27)));
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
    EXPECT_EQ(w->iLocalExit, 1);
    settle();

    w = open(1);
    // The Esc before left a 1. The flag has to read 0 on the new page, or the check after Return
    // would prove nothing.
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
    page()->ButtonXYSetupOptionsCancel()->setFocus();
    key(page()->ButtonXYSetupOptionsCancel(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
}

// Return acts by focus: on Default it asks whether to restore, on a radio button it counts as OK.
TEST_F(XYSetupOptionsTest, ReturnIsOkAndOnDefaultAsksForDefaults)
{
    formXYSetup* w = open(1);
    page()->ButtonXYSetupOptionsDefault()->setFocus();
    // Answer 2 declines the defaults. The page stays open, so the same window serves the steps
    // that follow.
    script.answer(2, QStringLiteral("Restore Default Options?"));
    key(page()->ButtonXYSetupOptionsDefault(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(w->iLocalExit, 0);

    // Space only means OK on the OK button.
    page()->ButtonXYSetupOptionsCancel()->setFocus();
    // On Cancel the space neither accepts nor cancels at this point, so both the exit mark and the
    // flag stay 0.
    key(page()->ButtonXYSetupOptionsCancel(), Qt::Key_Space, QStringLiteral(" "));
    EXPECT_EQ(w->iLocalExit, 0);
    EXPECT_EQ(modGeneral::iCancelFlag, 0);

    page()->RadioButtonScale1()->setFocus();
    // The 33 shows that Return really went through OK and stored the page, and did not just close
    // it.
    page()->TextBoxColorType()->setText(QStringLiteral("33"));
    key(page()->RadioButtonScale1(), Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(modSettingsXY::iXYGrayScaleRange, 33);
    EXPECT_EQ(w->iLocalExit, 1);
    EXPECT_EQ(modGeneral::iCancelFlag, 0);
}

// ---- live range filters ----

TEST_F(XYSetupOptionsTest, IntensityFilterRefusesAsTyped)
{
    // Image and setting are both 2, so the fill keeps that type and the intensity box is open for
    // typing.
    modGeneral::iXYImageColorType = 2;
    modSettingsXY::iXYColorType = 2;
    open(1);
    ASSERT_TRUE(page()->TextBoxColorType()->isEnabled());
    QLineEdit* box = page()->TextBoxColorType();
    box->setFocus();
    // With the old text selected, the first key replaces it; otherwise the 1 would be added to the
    // 25.
    box->selectAll();
    key(box, Qt::Key_1, QStringLiteral("1"));
    key(box, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(box->text(), QStringLiteral("15"));
    // The range is checked after each key: 1 and 15 pass, 150 is above 100 and the stored 25
    // returns.
    key(box, Qt::Key_0, QStringLiteral("0"));
    EXPECT_EQ(box->text(), QStringLiteral("25")) << "150 brings back the stored setting";
    // The restored value is selected, so the next key starts a new number and does not extend the
    // old one.
    EXPECT_EQ(box->selectedText(), QStringLiteral("25"));
    key(box, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(box->text(), QStringLiteral("25"));
    // Typing alone stores nothing; the setting changes only with OK.
    EXPECT_EQ(modSettingsXY::iXYGrayScaleRange, 25);
}

TEST_F(XYSetupOptionsTest, GridFilterChecksFromTwoCharacters)
{
    open(1);
    // Set after the first page has been filled, so the window is made anew. Filter 4 is what opens
    // the range box, as the next assertion confirms.
    modSettingsXY::iXYGridFilter = 4;
    delete formXYSetup::instance();
    open(1);
    QLineEdit* box = page()->TextBoxGridLine();
    ASSERT_TRUE(box->isEnabled());
    box->setFocus();
    box->selectAll();
    // The range starts at 10, so a single character can never be a finished entry. Refusing it
    // would make it impossible to type a number at all.
    key(box, Qt::Key_A, QStringLiteral("a"));
    EXPECT_EQ(box->text(), QStringLiteral("a")) << "one character is left alone";
    box->selectAll();
    key(box, Qt::Key_0, QStringLiteral("0"));
    // The leading zero does not help: two characters are there, they are read as 9, and the stored
    // 25 returns.
    key(box, Qt::Key_9, QStringLiteral("9"));
    EXPECT_EQ(box->text(), QStringLiteral("25")) << "09 is 9, below the range";
    box->selectAll();
    // The box takes the text of the key event and not its code, so Key_0 serves for all three
    // digits. On the way, 2 is too short to be checked, 25 is in range and 250 is the upper end.
    for (const char* k : {"2", "5", "0"})
        key(box, Qt::Key_0, QString::fromLatin1(k));
    EXPECT_EQ(box->text(), QStringLiteral("250"));
}

// ---- help ----

TEST_F(XYSetupOptionsTest, HelpControlsOpenTheirPages)
{
    open(10);
    QString shownTitle;
    // Runs while the help window is up. The title is copied out because the window is not
    // available after the click returns.
    script.onModal([&](QWidget* w) {
        shownTitle = qobject_cast<formXYHelp*>(w)->LabelHelpTitle->text();
        // A fixed page with a title bar only.
        EXPECT_FALSE(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint));
        EXPECT_EQ(w->minimumSize(), w->maximumSize());
    });
    page()->ButtonAngleUnitsHelp()->click();
    // The page name is a global and can still be read when the help window has closed.
    EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpOptionAngleUnits"));
    EXPECT_EQ(shownTitle, QStringLiteral("Angle Units"));
    EXPECT_EQ(script.log().back().title, QStringLiteral("formXYHelp"));

    delete formXYSetup::instance();
    open(1);
    // An empty action, for the one help window opened below. The second call names a radio button,
    // opens nothing and uses no action up.
    script.onModal([](QWidget*) {});
    formXYSetup::instance()->ButtonXYSetupOptionsHelp_ClickMethod(page()->ButtonScaleHelpTimeDate());
    EXPECT_EQ(modMenuVariables::cHelpPage, QStringLiteral("HelpOptionsScaleTimeDate"));
    formXYSetup::instance()->ButtonXYSetupOptionsHelp_ClickMethod(page()->RadioButtonScale1());
    EXPECT_EQ(modMenuVariables::cHelpPage, QString()) << "no help control, no page";
    EXPECT_EQ(script.pending(), 0);
}

TEST_F(XYSetupOptionsTest, RangeFilterCases)
{
    // Different from each other and from the design text 25, so a restored value shows which
    // setting it came from.
    modSettingsXY::iXYGrayScaleRange = 30;
    modSettingsXY::iXYGridFilterRange = 40;
    open(1);
    PanelXYSetupOptionsx* p = page();
    // One text put to one of the two filters; kept tells whether it may stay in the box while
    // typing.
    struct Case {
        bool intensity;
        const char* text;
        bool kept;
    };
    // Typing is judged differently from OK. Empty intensity text is kept, so the box can be
    // cleared before a new number, though OK refuses it; 12.5 is refused here, while OK rounds
    // decimals. A lone "a" passes in the grid box because it is checked from two characters on.
    // 99999999999 does not fit a 32-bit int and must be refused, not wrapped into range.
    const Case cases[] = {
        {true, "0", false},    {true, "1", true},     {true, "100", true},   {true, "101", false},
        {true, "-5", false},   {true, "12.5", false}, {true, "a", false},    {true, "", true},
        {true, "99999999999", false},
        {false, "a", true},    {false, "7", true},    {false, "09", false},  {false, "10", true},
        {false, "250", true},  {false, "251", false}, {false, "2x", false},  {false, "99999999999", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.intensity ? "intensity '" : "grid '") + c.text + "'");
        QLineEdit* box = c.intensity ? p->TextBoxColorType() : p->TextBoxGridLine();
        box->setText(QString::fromLatin1(c.text));
        if (c.intensity)
            p->TextBoxColorType_TextChange(box);
        else
            p->TextBoxGridLine_TextChange(box);
        // Kept text must stand unchanged, without being reformatted. Refused text gives way to 30
        // or 40, the stored settings.
        EXPECT_EQ(box->text(), c.kept ? QString::fromLatin1(c.text) : QString::number(c.intensity ? 30 : 40));
    }
    EXPECT_EQ(modSettingsXY::iXYGrayScaleRange, 30);
    EXPECT_EQ(modSettingsXY::iXYGridFilterRange, 40);

    // Quiet while the program starts.
    modGeneral::iStartup = 0;
    p->TextBoxColorType()->setText(QStringLiteral("0"));
    p->TextBoxColorType_TextChange(p->TextBoxColorType());
    EXPECT_EQ(p->TextBoxColorType()->text(), QStringLiteral("0"));
}

TEST_F(XYSetupOptionsTest, TheBarGraphTypeCaptionsShareTheirFontSize)
{
    // Mode 4 is the one whose page has the bar type group.
    open(4);
    const int sizes[3] = {page()->RadioButtonBarType1()->font().pixelSize(),
                          page()->RadioButtonBarType2()->font().pixelSize(),
                          page()->RadioButtonBarType3()->font().pixelSize()};
    // 11 as designed, or one smaller size for all three where the font runs wider.
    EXPECT_LE(sizes[0], 11);
    // The size may shrink, but then for the three captions together, so none looks different from
    // its neighbours.
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_EQ(sizes[2], sizes[0]);
    // sizeHint() follows the font actually in use, so a button at least that wide shows its whole
    // caption whichever font the platform supplies.
    for (QRadioButton* b : {page()->RadioButtonBarType1(), page()->RadioButtonBarType2(), page()->RadioButtonBarType3()})
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString() << " is cut off";
}
