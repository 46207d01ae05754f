// The options page laid out per analysis mode: groups, help buttons, captions, buttons,
// page size and one focus chain, as one table per mode.
#include <set>

#include "GelSetupTest.h"
#include "gel/setup/GelSetupRules.h"

namespace {

// Opens the options page in several analysis modes and compares what it lays out with a table of
// groups and rectangles. The table's row order is also the expected tab order, so one table checks
// both placement and focus. The fixture's walk along Qt's focus ring supplies the actual chain,
// which is set against the three buttons followed by the members of each listed group. A second
// test opens one mode after another to show that nothing of the first layout remains.
struct Placed {
    const char* group;
    QRect geometry;
};

// The groups a mode shows, in tab order, with their geometry.
std::vector<Placed> expectedGroups(int mode)
{
    // Groups in a column stand 6 pixels apart, so a changed height moves those below it: 8 + 54 +
    // 6 = 68, then 68 + 71 + 6 = 145. The left column ends at 448 and the right one at 396.
    if (mode == 1)
        return {{"GroupBoxGelMainImageView", {8, 8, 280, 54}},     {"GroupBoxGelColorMode", {8, 68, 280, 71}},
                {"GroupBoxBackground", {8, 145, 280, 183}},        {"GroupBoxOpticalIntensity", {8, 334, 280, 54}},
                {"GroupBoxScanDirection", {8, 394, 280, 54}},      {"GroupBoxLaneDrawing", {302, 8, 280, 71}},
                {"GroupBoxLaneWidth", {302, 85, 280, 54}},         {"GroupBoxSegmentLineType", {302, 145, 280, 71}},
                {"GroupBoxSaturationChecking", {302, 222, 280, 54}}, {"GroupBoxSequenceMode", {302, 282, 280, 54}},
                {"GroupBoxGelSpeed", {302, 342, 280, 54}}};
    // Without the lane groups the scan direction group heads the right column, which ends at 360,
    // while the left one ends at 388.
    return {{"GroupBoxGelMainImageView", {8, 8, 280, 54}},        {"GroupBoxGelColorMode", {8, 68, 280, 71}},
            {"GroupBoxBackground", {8, 145, 280, 183}},           {"GroupBoxOpticalIntensity", {8, 334, 280, 54}},
            {"GroupBoxScanDirection", {302, 8, 280, 54}},         {"GroupBoxSegmentDrawing", {302, 68, 280, 95}},
            {"GroupBoxSegmentLineType", {302, 169, 280, 71}},     {"GroupBoxSaturationChecking", {302, 246, 280, 54}},
            {"GroupBoxGelSpeed", {302, 306, 280, 54}}};
}

class GelSetupLayoutTest : public GelSetupTest {
protected:
    // The page's focus chain from OK, keeping the page's controls a user can reach.
    std::vector<QWidget*> chainFromOk(size_t count)
    {
        PanelGelSetupOptionsx* p = page();
        std::vector<QWidget*> chain;
        QWidget* at = p->ButtonGelSetupOptionsOK();
        // The focus chain is a ring, so the walk would not end by itself if too few controls
        // qualified. The guard stops it after 500 steps, and a short or repeating result then
        // fails the caller's comparison.
        for (int guard = 0; guard < 500 && chain.size() < count; ++guard) {
            QWidget* parent = at->parentWidget();
            // Accepts children of the page, such as OK, and children of its groups; widgets nested
            // deeper are passed over.
            const bool ours = parent && (parent == p || parent->parentWidget() == p);
            const bool reachable = at->focusPolicy() != Qt::NoFocus;
            if (ours && reachable && at->isVisibleTo(p))
                chain.push_back(at);
            at = at->nextInFocusChain();
        }
        return chain;
    }
};

} // namespace

TEST_F(GelSetupLayoutTest, EachModeShowsItsGroupsInTwoColumnsWithOneFocusChain)
{
    for (int mode : {1, 2, 3, 7, 0, -1}) {
        SCOPED_TRACE(mode);
        formGelSetup* w = openOptions(mode);
        PanelGelSetupOptionsx* p = page();
        // The choice between the two tables comes from the production rule, so 7, 0 and -1 check
        // that the page follows that rule, not which layout they ought to get.
        const int lanes = GelSetupRules::layoutMode(mode) == 1;
        // The height is the left column's end plus a margin of 8: 448 + 8 = 456 with lanes, 388 +
        // 8 = 396 without.
        const QSize size(590, lanes ? 456 : 396);
        EXPECT_EQ(p->geometry(), QRect(QPoint(0, 0), size));
        EXPECT_EQ(w->size(), size);
        // The button row lies under the right column, which ends at 396 or 360, and beside the
        // lower part of the left one.
        const int top = lanes ? 412 : 367;
        EXPECT_EQ(p->ButtonGelSetupOptionsOK()->geometry(), QRect(315, top, 75, 20));
        EXPECT_EQ(p->ButtonGelSetupOptionsCancel()->geometry(), QRect(404, top, 75, 20));
        EXPECT_EQ(p->ButtonGelSetupOptionsDefault()->geometry(), QRect(493, top, 75, 20));

        const std::vector<Placed> groups = expectedGroups(lanes ? 1 : 2);
        std::set<QWidget*> shown;
        std::vector<QWidget*> expectedChain = {p->ButtonGelSetupOptionsOK(), p->ButtonGelSetupOptionsCancel(),
                                               p->ButtonGelSetupOptionsDefault()};
        for (const Placed& g : groups) {
            auto* box = static_cast<QGroupBox*>(p->controlNamed(g.group));
            shown.insert(box);
            EXPECT_TRUE(box->isVisibleTo(p)) << g.group;
            EXPECT_EQ(box->geometry(), g.geometry) << g.group;
            // Its help button is the page's own now, level with the group's top.
            const QToolButton* help = p->helpButtonOf(box);
            ASSERT_TRUE(help);
            EXPECT_EQ(help->parentWidget(), p) << g.group;
            // For a group at 8 the button starts at 269 and ends at 291, 3 pixels past the group's
            // edge at 288. Inside the group it would be clipped there, hence the page as its
            // parent.
            EXPECT_EQ(help->geometry(), QRect(g.geometry.left() + 261, g.geometry.top(), 22, 22)) << g.group;
            EXPECT_TRUE(help->isVisibleTo(p));
            EXPECT_TRUE(help->x() == 269 || help->x() == 563);
            for (QWidget* member : p->groupFocusOrder(box))
                expectedChain.push_back(member);
        }
        // The groups the mode leaves out stay hidden where they were made, help button inside.
        for (const char* name : {"GroupBoxSegmentDrawing", "GroupBoxLaneDrawing", "GroupBoxLaneWidth",
                                 "GroupBoxSequenceMode"}) {
            auto* box = static_cast<QGroupBox*>(p->controlNamed(name));
            // These four groups belong to one layout only: lanes leave out segment drawing, the
            // other layout leaves out the remaining three.
            if (shown.count(box))
                continue;
            EXPECT_FALSE(box->isVisibleTo(p)) << name;
            EXPECT_EQ(p->helpButtonOf(box)->parentWidget(), box) << name;
        }
        // No two shown groups overlap, and each lies inside the page.
        for (QWidget* a : shown) {
            EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(a->geometry())) << a->objectName().toStdString();
            for (QWidget* b : shown)
                if (a != b)
                    EXPECT_FALSE(a->geometry().intersects(b->geometry()));
        }
        // Comparing whole vectors checks the order as well as the membership, so a control out of
        // turn fails here.
        EXPECT_EQ(chainFromOk(expectedChain.size()), expectedChain);

        const QString background1 = p->RadioButtonBackground1()->text();
        const QString lineType = p->GroupBoxSegmentLineType()->title();
        if (lanes) {
            EXPECT_EQ(background1, QStringLiteral("Standard Mode (Density Profile Baseline Subtraction)"));
            EXPECT_EQ(lineType, QStringLiteral("Lane Box Line Type"));
            // This group is hidden with lanes, yet its title must still be the general one.
            EXPECT_EQ(p->GroupBoxSegmentDrawing()->title(), QStringLiteral("Segment Drawing Method"));
            // Right of the scan direction group, below the right column.
            EXPECT_GT(p->ButtonGelSetupOptionsOK()->x(), p->GroupBoxScanDirection()->geometry().right());
        } else {
            EXPECT_EQ(background1, QStringLiteral("No Background Subtraction"));
            // Mode 3 alone has the dot blot wording; the other modes with this layout share the
            // segment captions.
            EXPECT_EQ(lineType, mode == 3 ? QStringLiteral("Dot Blot Segment Oval Line Type")
                                          : QStringLiteral("Segment Box Line Type"));
            EXPECT_EQ(p->GroupBoxSegmentDrawing()->title(), mode == 3 ? QStringLiteral("Dot Blot Segment Drawing Method")
                                                                      : QStringLiteral("Segment Drawing Method"));
        }
        // The longer caption fits its radio.
        EXPECT_LE(p->RadioButtonBackground1()->sizeHint().width(), p->RadioButtonBackground1()->width());
        delete w;
    }
}

TEST_F(GelSetupLayoutTest, ANewOpeningLaysThePageOutAfresh)
{
    // Dot blot comes first because it shows the segment drawing group and uses its own captions,
    // both of which would be noticed if they survived into lanes.
    delete openOptions(3);
    formGelSetup* w = openOptions(1);
    EXPECT_EQ(page()->GroupBoxSegmentLineType()->title(), QStringLiteral("Lane Box Line Type"));
    EXPECT_FALSE(page()->GroupBoxSegmentDrawing()->isVisibleTo(page()));
    // Mode 3 had moved this help button out to the page; with the group hidden it has to be inside
    // the group again.
    EXPECT_EQ(page()->helpButtonOf(page()->GroupBoxSegmentDrawing())->parentWidget(), page()->GroupBoxSegmentDrawing());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gel Analysis Options  [Lane Analysis Mode (Positive)]"));
}
