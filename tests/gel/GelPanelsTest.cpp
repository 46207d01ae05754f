// The gel window's embedded panels on their own: controls at their design places
// and where their locked edges take them, the per-peak shapes and lane markers made
// from their templates, and the lane markers' place on the bottom strip.
#include <QAbstractButton>
#include <QLineEdit>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "gel/GelPanels.h"
#include "resources/Pictures.h"

namespace {

// Checks the gel window's embedded panels without the window around them. A table gives each
// panel's controls with their rectangles before and after growth, and one test builds each panel,
// grows it and shrinks it back against that table. The other tests cover the button pictures and
// how they change with a quantified lane, the life of the shape elements held by ShapeArray, and
// the arithmetic that scales a lane box onto the bottom strip.
struct ControlRow {
    const char* name;
    QRect design;        // panel coordinates at the design size
    QRect grown;         // after the panel grew by 100 x 50
    bool shown;          // visible flag as built
    const char* caption; // nullptr: none checked
};

// Holds a function that builds the panel, not the panel itself, so each one is created just when
// its turn comes. The caller owns what make() returns.
struct PanelCase {
    const char* panel;
    std::function<GelPanel*()> make;
    QSize size;
    std::vector<ControlRow> rows;
};

// Knows labels and line edits; any other control gives an empty string. A row with a caption must
// therefore name one of these two kinds, or its check fails.
QString captionOf(QWidget* c)
{
    if (auto* l = qobject_cast<QLabel*>(c))
        return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(c))
        return e->text();
    return {};
}

// The grown rectangle tells which edges a control is locked to. PictureBoxDensityMain goes from 10
// x 10 to 110 x 60 in place, so it is locked to all four. LabelDensityXmax moves from 298, 3 to
// 398, 53 at the same size, so it follows the right and bottom edges. An unchanged rectangle means
// left and top.
std::vector<PanelCase> panelCases()
{
    return {
        {"PanelDensityMainx", [] { return new PanelDensityMainx; }, {375, 100},
         {{"PictureBoxDensityMain", {224, 17, 10, 10}, {224, 17, 110, 60}, true, nullptr},
          {"LabelDensityXmax", {298, 3, 30, 12}, {398, 53, 30, 12}, false, "Xmax"},
          {"LabelDensityYmax", {298, 14, 30, 12}, {298, 14, 30, 12}, false, "Ymax"},
          {"LabelDensityTitlePeak", {146, 1, 70, 15}, {146, 51, 70, 15}, false, "Peak:"},
          {"PictureBoxDensityPeakLabels", {251, 3, 10, 10}, {251, 53, 110, 10}, false, nullptr},
          {"LabelCalibrationCurveY", {329, 15, 44, 15}, {329, 15, 44, 65}, false, "Y Axis"}}},
        {"PanelDensitySidex", [] { return new PanelDensitySidex; }, {104, 39},
         {{"RectangleDensitySide", {0, 0, 104, 39}, {0, 0, 204, 89}, true, nullptr},
          {"PictureBoxDensitySide", {39, 4, 15, 15}, {39, 4, 15, 15}, true, nullptr},
          {"LabelPanelDensitySide0", {1, 22, 90, 13}, {1, 72, 90, 13}, false, "PanelDensitySide"}}},
        {"PanelDensityBottomx", [] { return new PanelDensityBottomx; }, {104, 39},
         {{"RectangleDensityBottom", {0, 0, 104, 39}, {0, 0, 204, 89}, true, nullptr},
          {"PictureBoxDensityBottom", {27, 4, 15, 15}, {27, 4, 15, 15}, true, nullptr},
          {"LabelPanelDensityBottom0", {1, 23, 102, 13}, {1, 73, 102, 13}, false, "PanelDensityBottom"}}},
        {"PanelACGTx", [] { return new PanelACGTx; }, {104, 20},
         {{"RectangleACGT", {0, 0, 104, 20}, {0, 0, 204, 70}, true, nullptr},
          {"PictureBoxACGT", {65, 2, 15, 15}, {65, 2, 15, 15}, true, nullptr}}},
        {"PanelGelMessageResultsx", [] { return new PanelGelMessageResultsx; }, {198, 198},
         {{"LabelGelMessageResults", {0, 0, 198, 198}, {0, 0, 298, 248}, true, "Message Text:"}}},
        {"PanelGelToolsDensityx", [] { return new PanelGelToolsDensityx; }, {581, 64},
         {{"LabelDensityLane", {3, 5, 35, 15}, {3, 5, 35, 15}, true, "Lane:"},
          {"LabelDensityLaneNumber", {37, 4, 23, 17}, {37, 4, 23, 17}, true, "99"},
          {"ButtonDensityQuantify", {73, 2, 85, 61}, {73, 2, 85, 61}, true, nullptr},
          {"ButtonDensityHelp", {560, 0, 22, 22}, {660, 0, 22, 22}, true, nullptr},
          {"ButtonDensitySaveXY", {521, 38, 22, 22}, {621, 88, 22, 22}, true, nullptr},
          {"ButtonDensityCopyScreen", {550, 36, 26, 27}, {650, 86, 26, 27}, true, nullptr}}},
        {"PanelGelToolsResultsx", [] { return new PanelGelToolsResultsx; }, {581, 32},
         {{"ButtonResultsSaveClip", {3, 1, 90, 30}, {3, 1, 90, 30}, true, nullptr},
          {"ButtonResultsBack", {519, 1, 46, 30}, {519, 1, 46, 30}, true, nullptr},
          {"ButtonResultsHelp", {560, 0, 22, 22}, {660, 0, 22, 22}, true, nullptr}}},
        {"PanelGelToolsDistancex", [] { return new PanelGelToolsDistancex; }, {581, 32},
         {{"LabelDistanceUnit1", {22, 8, 38, 15}, {22, 8, 38, 15}, true, "Units:"},
          {"LabelDistanceZValue", {475, 9, 90, 15}, {475, 9, 90, 15}, true, "1234567890"},
          {"ButtonDistanceClose", {563, 0, 12, 12}, {663, 50, 12, 12}, true, nullptr},
          {"ButtonDistanceCopy", {561, 14, 16, 16}, {661, 64, 16, 16}, true, nullptr}}},
        {"PanelGelToolsDrawx", [] { return new PanelGelToolsDrawx; }, {581, 32},
         {{"RadioButtonDrawCloneLabel", {169, 9, 105, 15}, {169, 9, 105, 15}, true, "Clone Drawing Mode"},
          {"LabelCloneFrom", {275, 9, 30, 15}, {275, 9, 30, 15}, false, "From:"},
          {"NumericUpDownCloneVert", {537, 8, 13, 18}, {537, 8, 13, 18}, false, nullptr},
          {"RectangleLabelGelToolsDrawMessage", {555, 5, 20, 20}, {555, 5, 120, 70}, false, nullptr},
          {"LabelGelToolsDrawMessage", {555, 5, 20, 20}, {555, 5, 120, 70}, true, "L"}}},
    };
}

} // namespace

TEST(GelPanels, ControlsStandAtTheirDesignPlacesAndFollowTheirLockedEdges)
{
    for (const PanelCase& c : panelCases()) {
        SCOPED_TRACE(c.panel);
        // Deletes the panel, and its child controls with it, at the end of each turn.
        std::unique_ptr<GelPanel> p(c.make());
        EXPECT_EQ(p->size(), c.size);
        EXPECT_EQ(p->focusPolicy(), Qt::NoFocus);
        // Qt sends a resize event at once just to a visible widget, so the panel is shown before
        // its size is changed.
        p->show();
        for (const ControlRow& r : c.rows) {
            SCOPED_TRACE(r.name);
            QWidget* w = p->Control(QString::fromLatin1(r.name));
            // Stops the test at a name the panel doesn't know, since the next lines use the
            // pointer.
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(rootRect(p.get(), w), r.design);
            // isHidden() reads the control's own flag, whereas isVisible() would also depend on
            // its parents.
            EXPECT_EQ(!w->isHidden(), r.shown);
            if (r.caption)
                EXPECT_EQ(captionOf(w), QString::fromLatin1(r.caption));
        }
        // Width and height grow by different amounts, so a mix-up of the two directions would
        // show.
        p->resize(c.size + QSize(100, 50));
        for (const ControlRow& r : c.rows)
            EXPECT_EQ(rootRect(p.get(), p->Control(QString::fromLatin1(r.name))), r.grown) << r.name;
        // Back to the design size, every control is back in its place.
        p->resize(c.size);
        // Catches offsets that add up over several resizes instead of being taken from the design
        // size.
        for (const ControlRow& r : c.rows)
            EXPECT_EQ(rootRect(p.get(), p->Control(QString::fromLatin1(r.name))), r.design) << r.name;
    }
}

// A button must show the shared picture itself, not a lookalike, and the pictures must follow the
// lane's state.
TEST(GelPanels, PicturesOfTheButtonsAreTheSharedPictureObjects)
{
    PanelGelToolsDensityx tools;
    EXPECT_TRUE(tools.ButtonDensityStep()->showsPicture(Pictures::btnGelDensityStep()));
    EXPECT_TRUE(tools.ButtonDensityQuantify()->showsPicture(Pictures::btnGelDensityQuantify()));
    EXPECT_FALSE(tools.LabelDensityLaneNumber()->isEnabled());
    // A quantified lane turns the step button into undo and the quantify button into continue, and
    // hides the editing buttons; copying the screen stays possible.
    tools.SetLaneQuantified(true);
    EXPECT_TRUE(tools.ButtonDensityStep()->showsPicture(Pictures::btnGelDensityUndo()));
    EXPECT_TRUE(tools.ButtonDensityQuantify()->showsPicture(Pictures::btnGelDensityContinue()));
    for (Canvas* b : tools.EditingButtons())
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(tools.ButtonDensityCopyScreen()->isHidden());

    PanelGelToolsResultsx results;
    EXPECT_TRUE(results.ButtonResultsExpand()->showsPicture(Pictures::btnGelResultsExpand()));
    PanelGelMessageResultsx message;
    // Two pixmaps have the same cacheKey() when one is an unchanged copy of the other, so this
    // tells a shared picture from one loaded again.
    EXPECT_EQ(message.backdrop().cacheKey(), Pictures::gelMessageResults().cacheKey());

    // Filling the unit list selects pixels and stores no unit.
    PanelGelToolsDistancex distance;
    EXPECT_EQ(distance.ComboBoxDistanceUnit()->count(), 3);
    EXPECT_EQ(distance.ComboBoxDistanceUnit()->currentText(), QStringLiteral("pixels"));
    EXPECT_FALSE(distance.ComboBoxDistanceUnit()->isEditable());
}

TEST(GelPanels, ShapeElementsAreMadeFromTheirTemplateReplacedInPlaceAndClosedQuietly)
{
    // 2001 is the highest index, not the count: element 0 exists too but is never live, which
    // makes the size 2002. The lambda is called on the spot, so the array receives the finished
    // template shape.
    ShapeArray a(2001, [] {
        GelShape s;
        s.kind = GelShape::Kind::Rectangle;
        s.place(5, 4, 15, 15);
        return s;
    }());
    EXPECT_EQ(a.size(), 2002u);
    EXPECT_FALSE(a.isLive(0));
    ASSERT_TRUE(a.make(7));
    EXPECT_TRUE(a.isLive(7));
    // A new element starts hidden at the template's place; the caller places it and then makes it
    // visible.
    EXPECT_FALSE(a[7].visible);
    EXPECT_EQ(a[7].rect(), QRect(5, 4, 15, 15));
    a[7].place(40, 40, 10, 10);
    a[7].visible = true;
    // The shape covers 40 to 49 in both directions, so 45, 45 hits it.
    EXPECT_EQ(a.indexAt({45, 45}), 7);
    // Made again while live: the one element is renewed, nothing is left drawn at the old place.
    ASSERT_TRUE(a.make(7));
    // Index 0 stands for no hit, which works because element 0 can't be made.
    EXPECT_EQ(a.indexAt({45, 45}), 0);
    EXPECT_EQ(a[7].rect(), QRect(5, 4, 15, 15));
    a.close(7);
    EXPECT_FALSE(a.isLive(7));
    a.close(7);     // closing twice
    a.close(1999);  // and a missing element: no error
    // An index beyond the array is ignored as well.
    a.close(5000);
    // Closing is not final: the same index can be made again.
    EXPECT_TRUE(a.make(7));
    // Past the last element nothing is made and the caller hears of it.
    EXPECT_FALSE(a.make(2002));
    EXPECT_FALSE(a.make(0));
    EXPECT_EQ(a.size(), 2002u);
    EXPECT_TRUE(a.make(2001));
}

// The arguments are the box's left, top, right and bottom, then the image size and the strip size.
// Edges are scaled and rounded first, and width and height are the differences of the rounded
// edges.
TEST(GelPanels, LaneMarkersMapTheBoxEdgesOntoTheStrip)
{
    // A 400 x 200 image on a 100 x 50 strip: a quarter in each direction, halves away from zero.
    EXPECT_EQ(gelpanels::BottomMarkerRect(0, 0, 400, 200, 400, 200, 100, 50), QRect(0, 0, 100, 50));
    // Left 10 becomes 2.5 and rounds to 3, right 30 becomes 7.5 and rounds to 8, so the width is
    // 5. Top 2 gives 0.5, so 1, and bottom 198 gives 49.5, so 50, which leaves a height of 49.
    EXPECT_EQ(gelpanels::BottomMarkerRect(10, 2, 30, 198, 400, 200, 100, 50), QRect(3, 1, 5, 49));
    // Left 6 gives 1.5 and right 8 gives 2, both 2 after rounding. The width would be 0, but a
    // marker is kept at least one pixel wide.
    EXPECT_EQ(gelpanels::BottomMarkerRect(6, 6, 8, 10, 400, 200, 100, 50), QRect(2, 2, 1, 1));
    // No image yet: nothing divides by zero.
    EXPECT_EQ(gelpanels::BottomMarkerRect(0, 0, 0, 0, 0, 0, 100, 50), QRect(0, 0, 0, 0));
}
