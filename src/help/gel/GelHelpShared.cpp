// The gel help's routing, box words, topic menus and the texts that several
// pages share.
#include "help/gel/GelHelpContent.h"

#include "common/modGel.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGel.h"
#include "help/gel/GelHelpParts.h"

namespace gelhelp {

// Turns a help code into a kind of page, supplies the box words for a scan mode and builds the
// texts of the topic pages from them. A Words value, filled from the program's globals by
// CurrentWords or from the mode alone by WordsFor, passes through TopicPage to the topic groups,
// which take their longer texts from the shared namespace, where Join puts paragraphs together.
// Nothing is kept between calls except the constant list in TopicCodes. Routing tests the code
// lists in a fixed order, so a code held by two lists gets the earlier kind, and a code that
// matches nothing gives None.
PageKind PageFor(const QString& code)
{
    if (ModeCodes().contains(code))
        return PageKind::Mode;
    if (OptionCodes().contains(code))
        return PageKind::Options;
    if (MessageCodes().contains(code))
        return PageKind::MessageMain;
    if (code == QLatin1String("HelpGelGeneral"))
        return PageKind::General;
    return PageKind::None;
}

// Reads the mode and the four box words from the globals at the moment of the call, so a page
// built from an earlier result keeps the old wording after the mode changes. It does not check
// that the words agree with the mode; whoever sets the globals has to keep them in step.
Words CurrentWords()
{
    Words w;
    w.scanMode = modSettingsGel::iGelScanMode;
    w.t1 = modGel::cGelModeText1;
    w.t2 = modGel::cGelModeText2;
    w.t3 = modGel::cGelModeText3;
    w.t4 = modGel::cGelModeText4;
    w.product = modProductVariables::cProductName;
    return w;
}

// Derives the words from the mode number alone, without touching the globals that CurrentWords
// reads. The product name is not filled in here, so a text that needs it must get its Words
// elsewhere.
Words WordsFor(int scanMode)
{
    Words w;
    w.scanMode = scanMode;
    switch (scanMode) {
    case 1:
        // For lanes and segments the two pairs are equal, so a text that picks t1 where t3 was
        // meant looks right in modes 1 and 2 and differs only in mode 3.
        w.t1 = w.t3 = QStringLiteral("Lane");
        w.t2 = w.t4 = QStringLiteral("Lanes");
        break;
    case 2:
        w.t1 = w.t3 = QStringLiteral("Segment");
        w.t2 = w.t4 = QStringLiteral("Segments");
        break;
    case 3:
        // Here the pairs part: t1 and t2 stay with the general segment words, while t3 and t4 name
        // the dot blot. Note that t4 is not simply t3 with an s: "Copying " + t4 gives "Copying
        // Dot Blot Segments", while t3 + " Coordinates" gives "Dot Blot Coordinates".
        w.t1 = QStringLiteral("Segment");
        w.t2 = QStringLiteral("Segments");
        w.t3 = QStringLiteral("Dot Blot");
        w.t4 = QStringLiteral("Dot Blot Segments");
        break;
    // Any other mode leaves the four words as Words initialises them; only scanMode is set, and
    // ByMode then gives no picture for it.
    default:
        break;
    }
    return w;
}

// Maps the progress flag to the four switches of MenuShow. They are given by position, so
// reordering the fields of that type would silently change which menus appear.
MenuShow MenusFor(int progressFlag)
{
    switch (progressFlag) {
    // Flags 0 and 10 share one set of menus: the first and the third switch are on.
    case 0:
    case 10:
        return {true, false, true, false};
    case 20:
        return {false, true, false, false};
    case 30:
        return {false, false, true, true};
    // An unexpected flag turns all four switches on, so an unlisted stage shows too much help
    // rather than none.
    default:
        return {true, true, true, true};
    }
}

// Builds the menu captions that depend on the scan mode. The ampersand marks the keyboard letter
// of a Qt menu entry and must survive any rewording, also where it falls inside a word, as in
// "Sha&pes".
std::vector<Caption> ModeCaptions(const Words& w)
{
    // The keys are the same strings as in TopicCodes, except mnuHelpGelSegmentHelp, which is not a
    // topic there. Which word pair an entry uses matters in mode 3: t3 gives "Dot Blot Sha&pes",
    // whereas t1 gives "&Delete Current Segment".
    return {
        {"mnuHelpGelSegmentHelp", w.t3 + QStringLiteral(" &Help")},
        {"mnuHelpGelSegmentShapes", w.t3 + QStringLiteral(" Sha&pes")},
        {"mnuHelpGelDrawingSegments", QStringLiteral("&Drawing ") + w.t4},
        {"mnuHelpGelHighlightingSegments", QStringLiteral("&Highlighting ") + w.t4},
        {"mnuHelpGelChangingSegmentCoordinates", QStringLiteral("Cha&nging ") + w.t3 + QStringLiteral(" Coordinates")},
        {"mnuHelpGelCopyingSegments", QStringLiteral("C&opying ") + w.t4},
        {"mnuHelpGelDeletingSegments", QStringLiteral("D&eleting ") + w.t4},
        {"mnuHelpGelAligningSegments", QStringLiteral("&Aligning ") + w.t4},
        {"mnuHelpGelSavingSegmentPositions", QStringLiteral("&Saving ") + w.t1 + QStringLiteral(" Positions")},
        {"mnuHelpGelLoadingSegmentPositions", QStringLiteral("&Loading ") + w.t1 + QStringLiteral(" Positions")},
        {"mnuHelpGelCopyCurrentSegments", QStringLiteral("&Copy Current ") + w.t1},
        {"mnuHelpGelDeleteCurrentSegments", QStringLiteral("&Delete Current ") + w.t1},
        {"mnuHelpGelDeleteAllSegments", QStringLiteral("Dele&te All ") + w.t2},
        {"mnuHelpGelSlideAllSegments", QStringLiteral("Slid&e All ") + w.t2},
        {"mnuHelpGelAlignSegments", QStringLiteral("&Align ") + w.t2},
        {"mnuHelpGelDrawingMethod", w.t1 + QStringLiteral(" Drawing Method")},
        {"mnuHelpGelSegmentCloneDrawingSettings", w.t1 + QStringLiteral(" Clo&ne Drawing Settings")},
        {"mnuHelpGelSegmentLabelPositions", w.t1 + QStringLiteral(" Label &Positions")},
        {"mnuHelpGelHideShowSegmentLabels", QStringLiteral("&Hide/Show ") + w.t1 + QStringLiteral(" Labels")},
        {"mnuHelpGelSaveSegmentPositions", QStringLiteral("Sa&ve ") + w.t1 + QStringLiteral(" Positions")},
        {"mnuHelpGelLoadSegmentPositions", QStringLiteral("&Load ") + w.t1 + QStringLiteral(" Positions")},
    };
}

// Offers the code to the topic groups one after another and returns the first page that comes
// back. An empty PageFill still counts as a page, so a group can claim a code and leave everything
// unset, which ends the search.
std::optional<PageFill> TopicPage(const QString& code, const Words& w)
{
    // The loop runs over function pointers, so the groups must all have exactly the same signature
    // for the list to compile. Their order matters only if two groups answer the same code; the
    // earlier one would then win.
    for (auto group : {&parts::BoxTopic, &parts::DensityTopic, &parts::CommandTopic, &parts::ViewFileTopic,
                       &parts::ResultsTopic})
        if (std::optional<PageFill> page = group(code, w))
            return page;
    // No group knew the code. Callers must tell this apart from a page whose fields are unset.
    return std::nullopt;
}

// Gives the codes of the topic pages by reference to a single list. TopicPage does not consult it,
// so a new topic needs both an entry here and a branch in one of the groups.
const QStringList& TopicCodes()
{
    // The list is built on the first call and lives until the program ends, which is why returning
    // a reference is valid. The first ten entries are those answered by BoxTopic; the ten from
    // mnuHelpGelCopyCurrentSegments to mnuHelpGelHideShowSegmentLabels belong to CommandTopic.
    static const QStringList codes = {
        "mnuHelpGelSegmentShapes", "mnuHelpGelDrawingSegments", "mnuHelpGelHighlightingSegments",
        "mnuHelpGelChangingSegmentCoordinates", "mnuHelpGelCopyingSegments", "mnuHelpGelDeletingSegments",
        "mnuHelpGelAligningSegments", "mnuHelpGelSavingSegmentPositions", "mnuHelpGelLoadingSegmentPositions",
        "mnuHelpGelDefiningBackground", "mnuHelpGelDensityProfileScreen", "mnuHelpGelDensityProfileGeneral",
        "mnuHelpGelDensityProfilePeaks", "mnuHelpGelDensityProfileBaselines", "mnuHelpGelQuantifyPeaksContinue",
        "mnuHelpGelBackupUndo", "mnuHelpGelAddPeak", "mnuHelpGelDeletePeak", "mnuHelpGelAutoFind",
        "mnuHelpGelBaseline", "mnuHelpGelResolvePeaks", "mnuHelpGelSavexy", "mnuHelpGelSaveImage",
        "mnuHelpGelCopyCurrentSegments", "mnuHelpGelDeleteCurrentSegments", "mnuHelpGelDeleteAllSegments",
        "mnuHelpGelSlideAllSegments", "mnuHelpGelAlignSegments", "mnuHelpGelDrawingMethod",
        "mnuHelpGelSegmentCloneDrawingSettings", "mnuHelpGelMWCalculationMethod", "mnuHelpGelSegmentLabelPositions",
        "mnuHelpGelHideShowSegmentLabels", "mnuHelpGelSetDigitizingSpeed", "mnuHelpGelSetMainImageView",
        "mnuHelpGelDistanceMeasuringTool", "mnuHelpGelHideShowYPositionLines", "mnuHelpGelExpandReduceResultsGrid",
        "mnuHelpGelSetScreenColors", "mnuHelpGelCurrentSettingsAndImageInfo", "mnuHelpGelCopyScreenImage",
        "mnuHelpGelSaveGelData", "mnuHelpGelSaveSegmentPositions", "mnuHelpGelLoadSegmentPositions",
        "mnuHelpGelSaveIntensityCalibrationData", "mnuHelpGelAnalyzingGels", "mnuHelpGelExperimental",
        "mnuHelpGelObtainingTheImage", "mnuHelpGelSoftwareAnalysis", "mnuHelpGelResultsGrid",
        "mnuHelpGelResultsGridDataDefinitions", "mnuHelpGelSegmentLabels", "mnuHelpGelCalibratingConcentrationValues",
        "mnuHelpGelCalibratingMolecularWeightValues", "mnuHelpGelCalibratingRelativeMobilityValues",
        "mnuHelpGelEditingYPositionValues", "mnuHelpGelNormalize", "mnuHelpGelConcentrationCurve",
        "mnuHelpGelMolecularWeightCurve", "mnuHelpGelGoBack", "mnuHelpGelHelpfulAnalysisHints",
    };
    return codes;
}

namespace parts {

// Picks one of three picture names by mode and copies it into a QString, so the result does not
// depend on the lifetime of the argument. Mode 2, for example, returns the segments name and
// ignores the other two.
std::optional<QString> ByMode(int scanMode, const char* lanes, const char* segments, const char* dotBlots)
{
    switch (scanMode) {
    case 1:
        return QLatin1String(lanes);
    case 2:
        return QLatin1String(segments);
    case 3:
        return QLatin1String(dotBlots);
    // A missing value differs from an empty name: it tells the page to keep the picture it has.
    default:
        return std::nullopt;
    }
}

} // namespace parts

namespace shared {

// Joins paragraphs with runs of carriage returns between them. Each entry of runs sets the length
// of one gap, in order, and gaps beyond the end of runs get two. Paragraphs A, B and C with runs
// {4} become A, four returns, B, two returns, C. Surplus entries are ignored, and an empty list of
// paragraphs gives an empty text.
QString Join(const QStringList& paras, const std::vector<int>& runs)
{
    QString out;
    // Advances once per gap, not once per paragraph, so the first entry belongs to the gap between
    // the first and the second paragraph.
    auto run = runs.begin();
    for (qsizetype i = 0; i < paras.size(); ++i) {
        // The separator goes in front of each paragraph but the first, so the text neither starts
        // nor ends with a gap.
        if (i > 0) {
            int n = 2;
            // The end test must come before the iterator is read, because runs may be shorter than
            // the number of gaps or empty.
            if (run != runs.end())
                n = *run++;
            // Character 13 is the carriage return; no line feed is added, so whatever displays the
            // text has to break lines on that character alone.
            out += QString(n, QChar(13));
        }
        out += paras.at(i);
    }
    return out;
}

// Builds four paragraphs: the first and last depend on the mode, the two between them are common
// to all modes. Unlike most texts here it takes the bare mode and spells out the box names, since
// the sentences differ in more than one word.
QString DrawingText(int scanMode)
{
    // One fixed text per mode: the box they name and where background is taken in differ.
    const char* first = nullptr;
    // Both pointers stay null until a case sets them, so a new case must assign first and last
    // before it breaks out to the Join below.
    const char* last = nullptr;
    switch (scanMode) {
    case 1:
        first = "Draw each Lane Box by clicking and dragging the mouse on the main image. For good quantification "
                "make the box large enough to take in some background space at the top, at the bottom and at both "
                "sides of the lane. The coordinates of the box appear in the Setup Grid at the right side of the "
                "analysis window.";
        last = "Lane Boxes can also be copied, deleted, aligned and so on with the matching command of the Options "
               "menu. Lane names and positions can be edited directly by double-clicking the lane's coordinates in "
               "the Setup Grid.";
        break;
    case 2:
        first = "Draw each Segment Box by clicking and dragging the mouse on the main image. For good "
                "quantification make the box large enough to take in some background space around the edges of the "
                "segment. The coordinates of the box appear in the Setup Grid at the right side of the analysis "
                "window.";
        last = "Segment Boxes can also be copied, deleted, aligned and so on with the matching command of the "
               "Options menu. Segment names and positions can be edited directly by double-clicking the segment's "
               "coordinates in the Setup Grid.";
        break;
    case 3:
        first = "Draw each Dot Blot Box by clicking and dragging the mouse on the main image. For good "
                "quantification make the ellipse inside the box large enough to take in some background space "
                "around the edges of the dot blot. The coordinates of the box appear in the Setup Grid at the right "
                "side of the analysis window.";
        last = "Dot Blot Boxes can also be copied, deleted, aligned and so on with the matching command of the "
               "Options menu. Dot blot segment names and coordinates can be edited directly by double-clicking "
               "them in the Setup Grid.";
        break;
    // Leaving here with an empty text keeps the null pointers away from Join. BoxTopic filters out
    // such modes itself before it calls.
    default:
        return {};
    }
    // The order of the list is the order on the page: drawing, placing precisely, moving or
    // resizing, then the other commands.
    return Join({QLatin1String(first),
                 QStringLiteral("While the mouse button is held down, the arrow keys and the crosshair magnification "
                                "window in the upper right corner of the analysis window help to place the box "
                                "precisely. Several zoom settings enlarge the image for more precise drawing."),
                 QStringLiteral("To move or resize a box, move the mouse cursor over it until the cursor changes to "
                                "show the moving or the dragging mode, then drag."),
                 QLatin1String(last)});
}

// A single paragraph, so it needs no Join. The units reflect a real limit: 300 pixels at 300 dots
// per inch are one inch, but without a stored resolution only the pixel count has a meaning.
QString DistanceToolText()
{
    return QStringLiteral(
        "The Distance Measuring Tool measures distances on the image horizontally (x), vertically (y) and along the "
        "straight line between two points (z). Click where the measurement begins and drag the mouse cursor to any "
        "other point of the image. The result can be shown in pixels, inches or centimetres; inches and centimetres "
        "depend on the dots-per-inch value stored with the image, which some images do not carry.");
}

// Takes no Words, because the profile screen is described in terms of lanes whatever the mode.
QString DensityScreenText()
{
    // The order leads from what the screen shows to how a point is summed, how to correct peaks
    // and what the baseline does. The last paragraph relies on the summed values explained in the
    // second.
    return Join({
        QStringLiteral("This screen shows the (x,y) values of the density profile of the current lane; each peak "
                       "stands for one band of that lane. The baselines are estimated automatically and you may "
                       "change them. The toolbar under the profile holds several commands, each explained in the "
                       "Density Profile Help menu."),
        QStringLiteral("Each (x,y) point of the profile is the sum of the grayscale pixel values taken horizontally "
                       "across the lane, so bands show up as peaks. A more intense band gives a higher peak and a "
                       "larger band a wider one, so the area under a peak reflects both."),
        QStringLiteral("Noise, overlapping peaks or weak signals can make the automatic search miss peaks, find extra "
                       "ones or put peak endpoints in the wrong place. Use the toolbar to add or delete peaks, and drag "
                       "a baseline endpoint after clicking its drag box. Peaks of the profile cannot overlap."),
        QStringLiteral("The baseline of a peak is a straight line between its left and right endpoints. It gives the "
                       "background of that peak, so the integrated area counts only the values above this local "
                       "background. Placing the baselines well is critical to an accurate quantification."),
    });
}

// Describes the fitting steps in the order the user performs them: choose Gaussian peaks, place
// them, press Enter, check the result.
QString ResolvePeaksText()
{
    // Four paragraphs have three gaps, and the runs {4, 5, 4} at the end set each of them. Adding
    // a paragraph without a fourth run would give the last gap the shorter default of two.
    return Join(
        {
            QStringLiteral("The automatic search may miss peaks, find extra ones or fail to separate overlapping "
                           "peaks. Resolve Peaks lays Gaussian peaks over the density profile to estimate where the "
                           "baselines belong if the peaks followed a normal distribution."),
            QStringLiteral("Three Gaussian peaks wait in the upper left corner of the profile. Use one, two or all "
                           "three of them to fit a single, a double or a triple peak."),
            QStringLiteral("Drag and resize the Gaussian peaks until they cover the profile peaks to be fitted. "
                           "Maximizing the window makes this easier."),
            QStringLiteral("With the overlays in place, press Enter: the baseline positions that best fit those peaks "
                           "are estimated automatically. Check the new baselines by eye. Running Resolve Peaks again "
                           "can resolve further peaks of the same lane."),
        },
        {4, 5, 4});
}

// Has separate wordings for lanes and for the other boxes, since cloned lanes vary only
// horizontally while the others form columns and rows. The caller decides through the flag;
// w.scanMode is not looked at.
QString DrawingMethodText(bool lanes, const Words& w)
{
    // The lane text is fixed and ignores w. Its single run of 5 sets off the first paragraph, and
    // the three later gaps fall back to two.
    if (lanes)
        return Join(
            {
                QStringLiteral("Standard Drawing Mode: Each lane box is drawn on its own by clicking and dragging "
                               "with the mouse, and each can be resized and moved on its own."),
                QStringLiteral("Clone Drawing Mode: The one lane box you draw is repeated at set horizontal offsets. "
                               "Resizing or moving any lane box resizes and moves all the others."),
                QStringLiteral("Lanes: The total number of lane boxes drawn in Clone Drawing Mode. It can also be "
                               "changed from the Options menu while lanes are being drawn."),
                QStringLiteral("Horizontal Spacing (Pixels): The horizontal offset between the lane boxes in Clone "
                               "Drawing Mode, in pixels of the image. It can also be changed from the Options menu "
                               "during lane drawing."),
                QStringLiteral("Note: Clone Drawing Mode can be switched on and off while lanes are being drawn, so "
                               "that single lanes can be placed and sized one by one."),
            },
            {5});
    // A reference is enough because w outlives the call. In mode 3 this is "Segment", while the
    // first sentence below uses t3 and so says "Draw each Dot Blot Box".
    const QString& b = w.t1;
    return Join(
        {
            QStringLiteral("Standard Drawing Mode: Draw each ") + w.t3 +
                QStringLiteral(" Box individually by clicking and dragging with the mouse. The ") + b +
                QStringLiteral(" Boxes can be resized and moved one by one."),
            QStringLiteral("Clone Drawing Mode: The one ") + b +
                QStringLiteral(" Box you draw is repeated at set horizontal and vertical offsets. Resizing or moving "
                               "any ") +
                b + QStringLiteral(" Box resizes and moves all the other ") + b + QStringLiteral(" Boxes."),
            QStringLiteral("Columns | Rows: The total number of columns and of rows of ") + b +
                QStringLiteral(" Boxes drawn in Clone Drawing Mode. Both can also be changed from the Options menu "
                               "while ") +
                b + QStringLiteral(" Boxes are being drawn."),
            QStringLiteral("Horizontal | Vertical Spacing (Pixels): The horizontal and the vertical offset between the "
                           "") +
                b +
                QStringLiteral(" Boxes in Clone Drawing Mode, in pixels of the image. Both can also be changed from the "
                               "Options menu during segment drawing."),
            QStringLiteral("Note: Clone Drawing Mode can be switched on and off while ") + b +
                QStringLiteral(" Boxes are being drawn, so that single ") + b +
                QStringLiteral(" Boxes can be placed and sized one by one."),
        },
        {5});
}

namespace {
// Kept in one place so that the save and the load page end with the same explanation.
QString ReusePositionsParagraph(const Words& w)
{
    return QStringLiteral("This lets you save and restore ") + w.t3 +
           QStringLiteral(" Box positions when several images with similar band patterns are to be analysed, or "
                          "when the same gel is to be analysed again.");
}
} // namespace

// Uses t3, so in mode 3 the page speaks of Dot Blot Box positions although the menu caption, built
// from t1, says Segment.
QString SavePositionsText(const Words& w)
{
    return Join({
        QStringLiteral("Once the boxes are defined, save the ") + w.t3 +
            QStringLiteral(" Box positions with Save Positions from the Options menu or the toolbar."),
        ReusePositionsParagraph(w),
    });
}

// Tells the user that loading replaces the boxes on the gel instead of adding to them; the wording
// has to keep that warning, as unsaved positions are lost.
QString LoadPositionsText(const Words& w)
{
    return Join({
        QStringLiteral("Load ") + w.t3 +
            QStringLiteral(" Box positions saved before onto the current gel image with Load Positions from the "
                           "Options menu or the toolbar. Loading them deletes the ") +
            w.t3 + QStringLiteral(" Box positions that are on the gel now, so only the loaded ") + w.t3 +
            QStringLiteral(" Box positions remain."),
        ReusePositionsParagraph(w),
    });
}

QString CopyScreenText()
{
    return Join({
        QStringLiteral("This command copies the current screen image to the clipboard."),
        QStringLiteral("From there it can be pasted into another program, such as a presentation program, a word "
                       "processor or graphics software."),
    });
}

// Closing paragraph of the copy, delete and align commands in CommandTopic, which act on the
// highlighted box. It uses t1 to match the word those pages use for the box.
QString HighlightingParagraph(const Words& w)
{
    return w.t1 + QStringLiteral(" Boxes become highlighted when the mouse cursor moves over them, or when you click "
                                 "the ") +
           w.t1 + QStringLiteral(" name in the setup grid at the right side of the analysis window.");
}

} // namespace shared

} // namespace gelhelp
