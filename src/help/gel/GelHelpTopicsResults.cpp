// Gel help topics of the view, colour and file commands of the Options menu,
// and of the results stage.
#include "help/gel/GelHelpParts.h"

namespace gelhelp::parts {

using shared::Join;

// Compares the code with one topic after another and returns the page of the first match. The
// pages are built in place and not kept in a table, because several of them insert words from w,
// choose a picture by scan mode or take a text shared with other pages. The comparisons are exact
// and the codes differ, so their order does not affect the result.
std::optional<PageFill> ViewFileTopic(const QString& code, const Words& w)
{
    // Needed just for the pictures of the save and load position topics, which differ by scan
    // mode.
    const int m = w.scanMode;
    // The gap of 6 sets the Turbo paragraph well apart from the Standard one. The next topic also
    // describes two choices but gives no gap, so it gets the default.
    if (code == QLatin1String("mnuHelpGelSetDigitizingSpeed"))
        return Topic(QStringLiteral("gelSetupHelpSpeed"), QStringLiteral("Digitizing Speed"),
                     Join({QStringLiteral("Standard: The digitizing of the gel is shown on the screen while the image "
                                          "is being digitized."),
                           QStringLiteral("Turbo: The digitizing is not shown; use it when the highest digitizing "
                                          "speed is needed.")},
                          {6}));
    if (code == QLatin1String("mnuHelpGelSetMainImageView"))
        return Topic(QStringLiteral("gelSetupHelpView"), QStringLiteral("Main Image View"),
                     Join({QStringLiteral("Maintain Aspect Ratio: The aspect ratio of the image stays unchanged in the "
                                          "main viewing area. The image may then leave part of the area empty, but it "
                                          "can be zoomed to enlarge it within the area; digitizing may be slower while "
                                          "the image is zoomed."),
                           QStringLiteral("Stretch to Fit: The image is stretched over the whole main viewing window, "
                                          "so that all of the area is used. Some images may look distorted, but the "
                                          "digitized data values are not affected by the stretching.")}));
    if (code == QLatin1String("mnuHelpGelDistanceMeasuringTool"))
        return Topic(QStringLiteral("gelButtonHelpMeasure"), QStringLiteral("Distance Measuring Tool"),
                     shared::DistanceToolText());
    // A single paragraph has no gaps to set, so it goes to Topic directly, without Join.
    if (code == QLatin1String("mnuHelpGelHideShowYPositionLines"))
        return Topic(QStringLiteral("gelHelpHideYPosition"), QStringLiteral("Hide/Show Y Position Lines"),
                     QStringLiteral("This command switches between hiding and showing the Y Position lines, so that "
                                    "band features can be seen without the lines over them."));
    if (code == QLatin1String("mnuHelpGelExpandReduceResultsGrid"))
        return Topic(QStringLiteral("gelHelpExpandGrid"), QStringLiteral("Expand/Reduce Results Grid"),
                     QStringLiteral("This command increases or decreases the number of rows shown in the results "
                                    "grid."));
    // w.t1 is inserted twice, for the box colour and for its highlight colour, so both names
    // follow the caller's wording. The spaces around it belong to the neighbouring literals and
    // must stay there, or the words run together.
    if (code == QLatin1String("mnuHelpGelSetScreenColors"))
        return Topic(QStringLiteral("gelHelpColors"), QStringLiteral("Set Screen Colors"),
                     Join({QStringLiteral("This command changes the screen colours used by the program."),
                           QStringLiteral("Six colours can be chosen: the crosshair colour, the ") + w.t1 +
                               QStringLiteral(" Box colour, the ") + w.t1 +
                               QStringLiteral(" Box highlight colour, the density profile peak colours 1 and 2, and "
                                              "the density profile peak drag colour. Setting them can make some "
                                              "objects easier to see.")}));
    if (code == QLatin1String("mnuHelpGelCurrentSettingsAndImageInfo"))
        return Topic(QStringLiteral("xyHelpInfo"), QStringLiteral("Current Settings and Image Info"),
                     QStringLiteral("This command shows the analysis and setup options chosen now, and information "
                                    "about the current image."));
    // Gives the same page as mnuHelpGelSaveImage in DensityTopic. The picture name and the title
    // are repeated there, so a change to either belongs in both places.
    if (code == QLatin1String("mnuHelpGelCopyScreenImage"))
        return Topic(QStringLiteral("gelHelpDensityCopyScreen"), QStringLiteral("Copy Screen Image to Clipboard"),
                     shared::CopyScreenText());
    if (code == QLatin1String("mnuHelpGelSaveGelData"))
        return Topic(QStringLiteral("gelHelpSave"), QStringLiteral("Save Gel Data"),
                     Join({QStringLiteral("The gel data values are saved to a standard text data file, or to the "
                                          "clipboard."),
                           QStringLiteral("The saved file can be read into other programs, such as spreadsheets, "
                                          "data-analysis or graphics software.")}));
    // The picture, the title and the text all vary here: ByMode gets the scan mode with three
    // picture names, the title takes w.t3, and the shared text is given the whole of w. The title
    // is put together as "Saving ", then w.t3, then " Box Positions", so w.t3 needs no spaces of
    // its own.
    if (code == QLatin1String("mnuHelpGelSaveSegmentPositions"))
        return Topic(ByMode(m, "gelHelpSaveLanes", "gelHelpSaveSegments", "gelHelpShapesDotBlots"),
                     QStringLiteral("Saving ") + w.t3 + QStringLiteral(" Box Positions"), shared::SavePositionsText(w));
    // The counterpart of the save topic above, with the same order of arguments to ByMode: lanes,
    // segments, dot blots. Keep that order in both, as the names are told apart by position alone.
    if (code == QLatin1String("mnuHelpGelLoadSegmentPositions"))
        return Topic(ByMode(m, "gelHelpLoadLanes", "gelHelpLoadSegments", "gelHelpLoadDotBlots"),
                     QStringLiteral("Loading ") + w.t3 + QStringLiteral(" Box Positions"), shared::LoadPositionsText(w));
    if (code == QLatin1String("mnuHelpGelSaveIntensityCalibrationData"))
        return Topic(QStringLiteral("gelHelpSaveCalibration"), QStringLiteral("Save Intensity Calibration Data"),
                     Join({QStringLiteral("This command saves the intensity calibration data of the current gel."),
                           QStringLiteral("The saved calibration file can be used later for this gel image or for "
                                          "another, similar gel image.")}));
    // Reached when no comparison matched. The empty optional lets the caller tell an unknown code
    // from a topic that was found.
    return std::nullopt;
}

namespace {

// Text-only topics of the results stage whose words never change.
struct Fixed {
    // Must equal the requested code in full. Some codes begin with another one, as
    // mnuHelpGelResultsGridDataDefinitions begins with mnuHelpGelResultsGrid, so matching by
    // prefix would open the wrong page.
    const char* code;
    const char* title;
    // There is no list of gaps beside it, unlike in the density table, so these topics take the
    // default gap throughout. A topic that needs other gaps would need a new field and a change to
    // the Join call in ResultsTopic.
    std::vector<const char*> paras;
};

// The grid topic's second sentence is the data definitions topic.
#define GELHELP_HEADING_INFO "Click a column heading of the results grid to get information about that gel parameter."

// The heading sentence is a macro and not a constant because the compiler joins neighbouring
// literals only when both are literals. It serves as the end of the first grid paragraph and as
// the whole text of the data definitions topic, so one edit changes both pages. The space after
// "window." in the grid topic keeps the two sentences apart.
const std::vector<Fixed>& ResultTopics()
{
    // Built on the first call and kept for the life of the program. A comma starts a new paragraph
    // and neighbouring literals without one form a single paragraph: the Normalize topic has two
    // literals but one paragraph, while Helpful Analysis Hints has three paragraphs.
    static const std::vector<Fixed> topics = {
        {"mnuHelpGelResultsGrid", "Results Grid",
         {"The results grid lies at the bottom of the analysis window. " GELHELP_HEADING_INFO,
          "The gel results in the grid serve to estimate the concentration, relative mobility and molecular weight "
          "of each segment. Enlarge or reduce the grid with the Expand/Reduce Grid button above it.",
          "Save the gel data to the clipboard or to a text file with the Save to Clipboard or Save to File button "
          "above the grid."}},
        {"mnuHelpGelResultsGridDataDefinitions", "Results Grid Data Definitions", {GELHELP_HEADING_INFO}},
        {"mnuHelpGelSegmentLabels", "Segment Labels",
         {"Edit a segment label by double-clicking the segment's name in the results grid or in the setup grid, or "
          "by double-clicking the label itself."}},
        {"mnuHelpGelCalibratingConcentrationValues", "Calibrating Concentration Values",
         {"Calibrate the concentrations by double-clicking the Concentration value of a segment of known "
          "concentration and entering that concentration. Entered values are marked with an asterisk.",
          "Once two or more concentrations have been entered, a least-squares equation gives the concentrations of "
          "the remaining segments. Erase an entered calibration value by double-clicking it and entering zero (0).",
          "The Show Concentration button above the results grid shows a concentration curve."}},
        {"mnuHelpGelCalibratingMolecularWeightValues", "Calibrating Molecular Weight Values",
         {"Calibrate the molecular weights by double-clicking the Mol Weight value of a segment of known molecular "
          "weight and entering that value. Entered values are marked with an asterisk. Erase an entered calibration "
          "value by double-clicking the segment's value and entering zero (0).",
          "Once two or more molecular weights have been entered, a least-squares equation fits the molecular weight "
          "of the remaining segments against their Y Position. The Options menu offers several molecular-weight "
          "calculation methods. With a fit of the logarithm of the molecular weight, small differences of position "
          "can mean large differences of molecular weight, so such values may carry large errors.",
          "The Show MW button above the results grid shows a molecular-weight curve."}},
        {"mnuHelpGelCalibratingRelativeMobilityValues", "Calibrating Relative Mobility Values",
         {"Click the Rel Mobility column heading of the results grid to define the start Y Position and the "
          "tracking-dye Y Position. These two positions are used to compute the relative mobility of each "
          "segment."}},
        {"mnuHelpGelEditingYPositionValues", "Editing Y Position Values",
         {"Change a Y Position by double-clicking its Y Position value in the results grid, or by dragging the dashed "
          "Y Position line up or down inside the segment box."}},
        {"mnuHelpGelNormalize", "Normalize",
         {"The Normalize button above the results grid normalizes the Pixel Total values of all segments to a "
          "segment you choose. The normalization can be undone."}},
        {"mnuHelpGelConcentrationCurve", "Concentration Curve",
         {"The Show Concentration button above the results grid shows a least-squares fit of the concentrations of "
          "all segments, from their Pixel Total values, against the standard concentrations entered for known "
          "segments.",
          "At least 2 segments of known concentration must be entered before the fit is made and shown. The "
          "least-squares equation is shown at the top of the graph."}},
        {"mnuHelpGelMolecularWeightCurve", "Molecular Weight Curve",
         {"The Show MW button above the results grid shows a least-squares fit of the molecular weights of all "
          "segments, from their Y Positions, against the standard molecular weights entered for known segments.",
          "At least 2 segments of known molecular weight must be entered before the fit is made and shown. The "
          "least-squares equation is shown at the top of the graph."}},
        {"mnuHelpGelHelpfulAnalysisHints", "Helpful Analysis Hints",
         {"When drawing lanes, set the lane limits well above and below the ends of the lane.",
          "When drawing lanes or segments, make the box wide enough to take in all the pixels that belong to the "
          "band.",
          "Use background corrections for segments and dot blots."}},
    };
    return topics;
}

} // namespace

// Handles Go Back by itself, since its text depends on the scan mode, and looks up all other codes
// in the table. The pages made here have no picture, which is why Topic gets an empty QString as
// its first argument.
std::optional<PageFill> ResultsTopic(const QString& code, const Words& w)
{
    if (code == QLatin1String("mnuHelpGelGoBack")) {
        // The page starts with its title and no text, and the text is filled in below once the
        // scan mode is known.
        PageFill f = Topic(QString(), QStringLiteral("Go Back"), std::nullopt);
        // Mode 1 goes back to the density profile, and its text says that some of the results are
        // erased. Modes 2 and 3 go back to a drawing screen named by w.t3, and their text says
        // that the results data are erased. They share one sentence because that name is the only
        // difference.
        if (w.scanMode == 1)
            f.text = QStringLiteral("The Go Back button above the results grid goes back to the density profile "
                                    "screen. Going back to the density profile erases some of the results data held "
                                    "in memory.");
        else if (w.scanMode == 2 || w.scanMode == 3)
            f.text = QStringLiteral("The Go Back button above the results grid lets you go back to the ") + w.t3 +
                     QStringLiteral(" Drawing screen. Going Back to ") + w.t3 +
                     QStringLiteral(" Drawing erases the results data held in memory.");
        // Returned for any scan mode. With a mode other than 1, 2 or 3 neither text is assigned,
        // so the code still counts as found and the page keeps its title without a text from here.
        return f;
    }
    // This f is a table row and is unrelated to the page f of the Go Back block, whose scope has
    // ended.
    for (const Fixed& f : ResultTopics())
        if (code == QLatin1String(f.code)) {
            // The paragraphs are copied into a fresh list because Join works on strings and the
            // table holds bare literals.
            QStringList paras;
            // These paragraphs are read as Latin-1, whereas the density topics read theirs as
            // UTF-8. The texts are plain ASCII, for which both give the same result. A paragraph
            // with other characters would need the UTF-8 conversion here first.
            for (const char* p : f.paras)
                paras << QLatin1String(p);
            // Join gets no gaps, so the default applies: the three hints of Helpful Analysis Hints
            // are joined with two equal gaps.
            return Topic(QString(), QLatin1String(f.title), Join(paras));
        }
    // Neither Go Back nor a row of the table matched, so the code is reported as not belonging to
    // the results stage.
    return std::nullopt;
}

#undef GELHELP_HEADING_INFO

} // namespace gelhelp::parts
