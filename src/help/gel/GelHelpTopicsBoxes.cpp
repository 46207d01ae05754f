// Gel help topics about the analysis boxes: their shapes, drawing and editing
// them (the first topic menu) and the box commands of the Options menu.
#include "help/gel/GelHelpParts.h"

namespace gelhelp::parts {

using shared::Join;

namespace {

// Answers the help codes for the analysis boxes and for the box commands of the Options menu. Each
// of the two topic functions compares the code with its own set, builds the matching page through
// Topic from a picture chosen by mode, a title and a text, and returns nullopt for a foreign code
// so that the search can go on in another group. Both work only from the Words they are given and
// keep no state. The box topics take their singular name from t3 and the commands mostly from t1,
// which makes a difference only for dot blots.
QString ShapesText(int scanMode)
{
    // Used by the segment and the dot blot text alike. Lanes have a wording of their own, because
    // there stray background is dealt with by the baseline on the profile screen.
    const QString irregular = QStringLiteral(
        "Irregular outlines are not needed: the setup offers several background corrections that reduce or remove "
        "the effects of the background, which makes the quantity found for a band largely independent of the size "
        "and shape of its box.");
    // Without a correction a larger box also adds more background to its sum: at a background of
    // 10 per pixel, 50 extra pixels add 500, so only boxes of equal size can be compared.
    const QString sameSize = QStringLiteral(
        "When the background is not zero and no background correction is chosen, draw all segment boxes the same "
        "size.");
    switch (scanMode) {
    case 1:
        return Join({QStringLiteral("Draw a lane as a rectangle that takes in the whole lane of interest and no part "
                                    "of a band that belongs to another lane."),
                     QStringLiteral("Irregular lane outlines are not needed: background pixels caught inside a lane "
                                    "box can be left out on the density profile screen by placing the baseline "
                                    "correctly."),
                     QStringLiteral("Setting the lane width to 1 pixel reduces band smiling to a minimum.")});
    case 2:
        return Join({QStringLiteral("Draw a segment as a rectangle that takes in the whole band of interest and no "
                                    "part of another band."),
                     irregular, sameSize});
    // In practice this is mode 3, since BoxTopic calls in only for modes 1 to 3. Any other value
    // would get the dot blot text too, so a new caller has to keep that check.
    default:
        return Join({QStringLiteral("A dot blot segment is a rectangular box with a circular region inside it that "
                                    "takes in the whole blot. Only the circular region is measured."),
                     irregular, sameSize});
    }
}

} // namespace

// Compares the code with each topic in turn. Shapes and drawing have texts that exist only for
// modes 1 to 3 and are guarded; the later topics build title and text from the words in any mode,
// and only their picture is left out when the mode is unknown.
std::optional<PageFill> BoxTopic(const QString& code, const Words& w)
{
    const int m = w.scanMode;
    const bool known = m >= 1 && m <= 3;
    if (code == QLatin1String("mnuHelpGelSegmentShapes")) {
        // An empty page, not nullopt: the code is recognised, so TopicPage stops here, but nothing
        // on the page is set.
        if (!known)
            return PageFill{};
        // The titles are indexed by mode minus one, so mode 3 reads titles[2], "Dot Blot Segment
        // Shapes". The check above keeps the index within the three entries.
        static const char* const titles[3] = {"Lane Shapes", "Segment Shapes", "Dot Blot Segment Shapes"};
        return Topic(ByMode(m, "gelHelpShapesLanes", "gelHelpShapesSegments", "gelHelpShapesDotBlots"),
                     QLatin1String(titles[m - 1]), ShapesText(m));
    }
    if (code == QLatin1String("mnuHelpGelDrawingSegments")) {
        // The same rule as for the shapes: DrawingText has nothing to say for other modes, so the
        // title is held back as well.
        if (!known)
            return PageFill{};
        return Topic(ByMode(m, "gelButtonHelpDrawLanes", "gelButtonHelpDrawSegments", "gelButtonHelpDrawDotBlots"),
                     QStringLiteral("Drawing ") + w.t4, shared::DrawingText(m));
    }
    // Singular box name for the topics below: "Dot Blot" in mode 3, where CommandTopic would say
    // "Segment". The titles that need a plural take t4 instead.
    const QString& b = w.t3;
    // Has its own text instead of shared::HighlightingParagraph, which is worded with t1, and adds
    // which actions depend on the highlighted box.
    if (code == QLatin1String("mnuHelpGelHighlightingSegments"))
        return Topic(ByMode(m, "gelHelpHighlightLanes", "gelHelpHighlightSegments", "gelHelpHighlightDotBlots"),
                     QStringLiteral("Highlighting ") + w.t4,
                     Join({b + QStringLiteral(" Boxes are highlighted by moving the mouse cursor over the ") + b +
                               QStringLiteral(" Box, or by clicking the name of the ") + b +
                               QStringLiteral(" Box in the setup grid at the right side of the analysis window."),
                           QStringLiteral("The highlighted ") + b +
                               QStringLiteral(" Box is the one on which copying, deleting, aligning, clone drawing "
                                              "and the other changes act.")}));
    // Covers both ways to change a box, with the mouse and through the Setup Grid, as one
    // paragraph each.
    if (code == QLatin1String("mnuHelpGelChangingSegmentCoordinates"))
        return Topic(
            ByMode(m, "gelHelpCoordinatesLanes", "gelHelpCoordinatesSegments", "gelHelpCoordinatesDotBlots"),
            QStringLiteral("Changing ") + b + QStringLiteral(" Coordinates"),
            Join({b + QStringLiteral(" Boxes are moved by placing the mouse cursor over the ") + b +
                      QStringLiteral(" Box and dragging it to a new place. ") + b +
                      QStringLiteral(" Boxes are resized by placing the cursor over an edge of the box and dragging "
                                     "it to the size you want."),
                  b + QStringLiteral(" Boxes can also be moved and resized by double-clicking their coordinates in the "
                                     "Setup Grid at the right side of the analysis window.")}));
    // One paragraph goes straight in as the text. The pictures are the same as for the Copy
    // Current command, so replacing one changes both pages.
    if (code == QLatin1String("mnuHelpGelCopyingSegments"))
        return Topic(ByMode(m, "gelHelpCopyLanes", "gelHelpCopySegments", "gelHelpCopyDotBlots"),
                     QStringLiteral("Copying ") + w.t4,
                     b + QStringLiteral(" Boxes are copied by highlighting the ") + b +
                         QStringLiteral(" Box and choosing Copy from the Options menu or the toolbar."));
    // Shares its pictures with the Delete Current command in CommandTopic.
    if (code == QLatin1String("mnuHelpGelDeletingSegments"))
        return Topic(ByMode(m, "gelHelpDeleteLanes", "gelHelpDeleteSegments", "gelHelpDeleteDotBlots"),
                     QStringLiteral("Deleting ") + w.t4,
                     b + QStringLiteral(" Boxes are deleted by highlighting the ") + b +
                         QStringLiteral(" Box and choosing Delete from the Options menu or the toolbar."));
    if (code == QLatin1String("mnuHelpGelAligningSegments"))
        return Topic(ByMode(m, "gelHelpAlignLanes", "gelHelpAlignSegments", "gelHelpAlignDotBlots"),
                     QStringLiteral("Aligning ") + w.t4,
                     b + QStringLiteral(" Box positions and sizes are aligned with the Align command of the Options "
                                        "menu."));
    if (code == QLatin1String("mnuHelpGelSavingSegmentPositions"))
        return Topic(ByMode(m, "gelHelpSaveLanes", "gelHelpSaveSegments", "gelHelpShapesDotBlots"),
                     QStringLiteral("Saving ") + b + QStringLiteral(" Box Positions"), shared::SavePositionsText(w));
    // The text comes from the shared namespace and warns that loading discards the positions now
    // on the gel.
    if (code == QLatin1String("mnuHelpGelLoadingSegmentPositions"))
        return Topic(ByMode(m, "gelHelpLoadLanes", "gelHelpLoadSegments", "gelHelpLoadDotBlots"),
                     QStringLiteral("Loading ") + b + QStringLiteral(" Box Positions"), shared::LoadPositionsText(w));
    // Mode plays no part here. The picture is given as an empty string, which is a set value and
    // not the nullopt that leaves the picture as it is.
    if (code == QLatin1String("mnuHelpGelDefiningBackground"))
        return Topic(QString(), QStringLiteral("Defining Background"),
                     Join({QStringLiteral("The background corrections are described behind the matching Help button "
                                          "of the gel analysis options screen during setup."),
                           QStringLiteral("During setup, general instructions for every step that needs your action "
                                          "appear at the bottom of the analysis window, with a Help button that gives "
                                          "further details.")}));
    // Not a box topic; TopicPage goes on to the next group.
    return std::nullopt;
}

// Works like BoxTopic, but has no early exit for unknown modes: only the drawing method and the
// clone settings check the mode, and they drop just the text, keeping the title.
std::optional<PageFill> CommandTopic(const QString& code, const Words& w)
{
    const int m = w.scanMode;
    // The commands speak of the box by t1, in line with their menu captions. In mode 3 the page is
    // therefore titled "Copy Current Segment", not "Copy Current Dot Blot".
    const QString& b = w.t1;
    // The command acts on the highlighted box, so the page ends with the paragraph on how a box
    // becomes highlighted.
    if (code == QLatin1String("mnuHelpGelCopyCurrentSegments"))
        return Topic(ByMode(m, "gelHelpCopyLanes", "gelHelpCopySegments", "gelHelpCopyDotBlots"),
                     QStringLiteral("Copy Current ") + b,
                     Join({QStringLiteral("This command creates one more ") + b +
                               QStringLiteral(" Box with the same width and height as the currently selected "
                                              "(highlighted) ") +
                               b + QStringLiteral(" Box."),
                           shared::HighlightingParagraph(w)}));
    if (code == QLatin1String("mnuHelpGelDeleteCurrentSegments"))
        return Topic(ByMode(m, "gelHelpDeleteLanes", "gelHelpDeleteSegments", "gelHelpDeleteDotBlots"),
                     QStringLiteral("Delete Current ") + b,
                     Join({QStringLiteral("This command deletes the currently selected (highlighted) ") + b +
                               QStringLiteral("."),
                           shared::HighlightingParagraph(w)}));
    // Mixes the two plurals: in mode 3 the title says "Delete All Segments" and the text "all Dot
    // Blot Segments". No highlighting paragraph is needed, as the command does not depend on a
    // selection.
    if (code == QLatin1String("mnuHelpGelDeleteAllSegments"))
        return Topic(ByMode(m, "gelHelpDeleteAllLanes", "gelHelpDeleteAllSegments", "gelHelpDeleteAllDotBlots"),
                     QStringLiteral("Delete All ") + w.t2,
                     QStringLiteral("This command deletes all ") + w.t4 + QStringLiteral(" defined so far."));
    // One picture serves all modes, so ByMode is not used and the picture is set even when the
    // mode is unknown.
    if (code == QLatin1String("mnuHelpGelSlideAllSegments"))
        return Topic(QStringLiteral("gelHelpSlide"), QStringLiteral("Slide All ") + w.t2,
                     Join({QStringLiteral("This command shifts the positions of all ") + w.t4 +
                               QStringLiteral(" defined so far. The small arrows move them by small steps, the "
                                              "large arrows by large steps."),
                           QStringLiteral("It is most useful when several gel images are analysed with ") + b +
                               QStringLiteral(" positions loaded from a saved file, and the ") + b +
                               QStringLiteral(" positions are slightly shifted from one image to the next.")}));
    // The highlighted box is the reference that the others are aligned to, which is why the
    // highlighting paragraph follows here too.
    if (code == QLatin1String("mnuHelpGelAlignSegments"))
        return Topic(ByMode(m, "gelHelpAlignLanes", "gelHelpAlignSegments", "gelHelpAlignDotBlots"),
                     QStringLiteral("Align ") + w.t4,
                     Join({QStringLiteral("This command aligns all ") + w.t4 +
                               QStringLiteral(" to the currently selected (highlighted) ") + b +
                               QStringLiteral(". The alignment follows either the position or the size of the "
                                              "selected ") +
                               b + QStringLiteral("."),
                           shared::HighlightingParagraph(w)}));
    if (code == QLatin1String("mnuHelpGelDrawingMethod")) {
        // The text starts as nullopt and is filled in below only for a known mode; otherwise the
        // page changes its title and leaves its text alone.
        PageFill f = Topic(ByMode(m, "gelSetupHelpDrawingLane", "gelSetupHelpDrawingSeg", "gelSetupHelpDrawingDot"),
                           w.t3 + QStringLiteral(" Drawing Method"), std::nullopt);
        // The comparison doubles as the lanes flag: mode 1 gets the lane wording, modes 2 and 3
        // the one with columns and rows.
        if (m == 1 || m == 2 || m == 3)
            f.text = shared::DrawingMethodText(m == 1, w);
        return f;
    }
    if (code == QLatin1String("mnuHelpGelSegmentCloneDrawingSettings")) {
        // The text is again left unset at first, so an unknown mode yields the title without a
        // text.
        PageFill f = Topic(QString(), b + QStringLiteral(" Clone Drawing Settings"), std::nullopt);
        const QString first = QStringLiteral("This command changes the ") + b + QStringLiteral(" Clone Drawing Settings.");
        // Cloned lanes stand side by side, so only their number and horizontal spacing can be set.
        // Segments and dot blots form a grid and need columns, rows and both spacings, as
        // DrawingMethodText also explains.
        if (m == 1)
            f.text = Join({first, QStringLiteral("The number of ") + w.t2 +
                                      QStringLiteral(" and the horizontal spacing of the ") + w.t2 +
                                      QStringLiteral(" can be changed.")});
        else if (m == 2 || m == 3)
            f.text = Join({first, QStringLiteral("The number of ") + b + QStringLiteral(" columns, the number of ") +
                                      b + QStringLiteral(" rows and the horizontal and vertical spacing of the ") +
                                      w.t2 + QStringLiteral(" can be changed.")});
        return f;
    }
    // Independent of the mode. The caution follows from the logarithm: an error of 0.1 in a
    // base-10 logarithm multiplies the weight by about 1.26, so 50 would become roughly 63.
    if (code == QLatin1String("mnuHelpGelMWCalculationMethod"))
        return Topic(QString(), QStringLiteral("MW Calculation Method"),
                     Join({QStringLiteral("This command changes the method by which the unknown molecular weights are "
                                          "fitted to the known molecular weights in the final gel results."),
                           QStringLiteral("Caution: When the molecular weights are calculated from the logarithm of "
                                          "the molecular weight, small differences in Y position can cause large "
                                          "differences in the calculated values.")}));
    // Refers to Hide/Show Labels, whose page points back here, so renaming either command means
    // changing both texts.
    if (code == QLatin1String("mnuHelpGelSegmentLabelPositions"))
        return Topic(QStringLiteral("gelHelpLabelPositions"), b + QStringLiteral(" Label Positions"),
                     Join({QStringLiteral("This command moves the ") + b + QStringLiteral(" Labels, so that band "
                                                                              "features can be seen without the ") +
                               b + QStringLiteral(" Labels covering them."),
                           QStringLiteral("The ") + b +
                               QStringLiteral(" Labels can also be hidden with the Hide/Show Labels command.")}));
    // Uses the same picture as the label positions page, with no variant per mode.
    if (code == QLatin1String("mnuHelpGelHideShowSegmentLabels"))
        return Topic(QStringLiteral("gelHelpLabelPositions"), QStringLiteral("Hide/Show ") + b + QStringLiteral(" Labels"),
                     Join({QStringLiteral("This command switches between hiding and showing the ") + b +
                               QStringLiteral(" Labels, so that band features can be seen without the ") + b +
                               QStringLiteral(" Labels obscuring them."),
                           QStringLiteral("The ") + b +
                               QStringLiteral(" Label positions can also be changed with the Label Positions "
                                              "command.")}));
    // Not a box command either, so the search continues in the groups after this one.
    return std::nullopt;
}

} // namespace gelhelp::parts
