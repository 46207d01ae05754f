// The single pages of the gel help: the six analysis modes of the setup
// window, the twelve analysis options, and the instruction strip's and tool
// panels' pages of the gel window.
#include "help/gel/GelHelpContent.h"
#include "help/gel/GelHelpParts.h"

namespace gelhelp {

using shared::Join;

// The position of a code carries meaning: ModePage uses it to index its titles and pictures and to
// work out the analysis kind and polarity. The codes must therefore stay in pairs, positive before
// negative, in the order lanes, segments, dot blots.
const QStringList& ModeCodes()
{
    // Built on the first call and kept for the rest of the program, so callers may hold on to the
    // returned reference.
    static const QStringList codes = {"HelpModeB1", "HelpModeB2", "HelpModeB3",
                                      "HelpModeB4", "HelpModeB5", "HelpModeB6"};
    return codes;
}

// This list repeats the order of the comparisons in OptionPage, which does not consult it. A new
// option page needs both an entry here and a branch there; with the entry alone, OptionPage
// answers nullopt for a listed code.
const QStringList& OptionCodes()
{
    static const QStringList codes = {
        "HelpOptionsGelMainImageView",   "HelpOptionsColorMode",        "HelpOptionsBackgroundCorrection",
        "HelpOptionsOpticalIntensity",   "HelpOptionsScanDirection",    "HelpOptionsLaneDrawing",
        "HelpOptionsSegmentDrawing",     "HelpOptionsSegmentLineType",  "HelpOptionsLaneWidth",
        "HelpOptionsSaturationChecking", "HelpOptionsACGTSequenceMode", "HelpOptionsGelSpeed",
    };
    return codes;
}

// As with the options, MessagePage compares the codes itself, so list and branches must be kept in
// step by hand. The group mixes two prefixes, HelpMessageMain and HelpTools, so a test on the
// prefix alone would not pick out its members.
const QStringList& MessageCodes()
{
    static const QStringList codes = {
        "HelpMessageMainDrawingLanes",        "HelpMessageMainDrawingSegments",    "HelpMessageMainDrawingDotBlots",
        "HelpMessageMainMeasuring",           "HelpMessageMainBackgroundSubtract", "HelpMessageMainBackgroundCalibrate",
        "HelpMessageMainImageCalibrate",      "HelpMessageMainDefineHSB",          "HelpToolsDensityGeneral",
        "HelpToolsDensityResolve",            "HelpToolsResults",
    };
    return codes;
}

namespace {

// The grid beside or below the image, and what can be done with the values there.
const char* const kExport = "The data can then be exported to a spreadsheet or to other analysis software.";

// Gives the prose for one analysis kind: 1 for lanes, 2 for segments, and dot blots for everything
// else. ModePage passes 1 to 3, so the default branch stands for 3. The positive and negative
// pages of a kind share this text; their difference is carried by the note and the title.
QString ModeText(int column)
{
    switch (column) {
    case 1:
        // No run lengths are given, so the spacing between the paragraphs is left to Join. The
        // export sentence is glued to the last paragraph and is not a paragraph of its own, so it
        // follows on without a break.
        return Join({
            QStringLiteral("This mode gives a density profile and a band analysis for one or more vertical gel lanes "
                           "or gel sequences; a lane may hold one band or several. For each lane the pixel "
                           "intensities of every horizontal row of the lane are summed, and each row's sum becomes "
                           "one (x,y) point of that lane's density profile."),
            QStringLiteral("The peaks of the profile that belong to the bands are then found automatically. You can "
                           "add or delete peaks and drag and adjust the background lines; the pixel sums above the "
                           "background level are then computed for each band."),
            QStringLiteral("When all lanes are done, the band values and parameters appear in a spreadsheet-like grid "
                           "beside the gel image. ") + QLatin1String(kExport),
        });
    case 2:
        return Join({
            QStringLiteral("This mode sums all pixel intensities inside a band and analyses one or more bands. The "
                           "intensities can be corrected for background with one of several background-correction "
                           "methods, and the corrected pixel sums are computed for each band."),
            QStringLiteral("When all bands are done, the band values and parameters appear in a grid beside the gel "
                           "image. ") + QLatin1String(kExport),
        });
    // The closing sentence differs from the other two kinds in placing the grid below the image
    // and not beside it, which is why just the export sentence is shared.
    default:
        return Join({
            QStringLiteral("This mode sums all pixel intensities inside a circular or elliptical blot region and "
                           "analyses one or more blots of a dot-blot array. The intensities can be corrected for "
                           "background with one of several background-correction methods, and the pixel sums are "
                           "computed for each blot."),
            QStringLiteral("When all blots are done, the blot values and parameters appear in a grid below the "
                           "dot-blot image. ") + QLatin1String(kExport),
        });
    }
}

// Positive means dark bands on a light background, negative the reverse. The two carriage returns
// after the heading leave one blank line before the sentence.
QString ModeNote(bool positive)
{
    return positive ? QStringLiteral("Positive Mode\r\rFor images whose gel bands are dark on a light background.")
                    : QStringLiteral("Negative Mode\r\rFor images whose gel bands are light on a dark background.");
}

// Shortens the branches of OptionPage by converting the picture name and title from plain
// literals. They are read as Latin-1, so a title with characters outside that set would come out
// wrong. The text is taken by value and moved on, which avoids copying the joined paragraphs
// again.
PageFill Option(const char* picture, const char* title, QString text)
{
    return parts::Topic(QLatin1String(picture), QLatin1String(title), std::move(text));
}

} // namespace

// Finds the code's position in ModeCodes and derives the whole page from that number. HelpModeB4,
// for example, is at position 3: it takes the title "Segment Analysis (Negative)" and the picture
// gelSetupModeButton2n, 3 / 2 + 1 = 2 selects the segment text, and 3 % 2 = 1 gives the negative
// note.
std::optional<PageFill> ModePage(const QString& code)
{
    // Both arrays run parallel to ModeCodes and are indexed without a further range check. A code
    // added there needs a title and a picture at the same position here, or the lookup would read
    // past the end.
    static const char* const titles[6] = {"Lane Analysis (Positive)",    "Lane Analysis (Negative)",
                                          "Segment Analysis (Positive)", "Segment Analysis (Negative)",
                                          "Dot Blot Analysis (Positive)", "Dot Blot Analysis (Negative)"};
    static const char* const pictures[6] = {"gelSetupModeButton1p", "gelSetupModeButton1n", "gelSetupModeButton2p",
                                            "gelSetupModeButton2n", "gelSetupModeButton3p", "gelSetupModeButton3n"};
    // The comparison is whole and case-sensitive; -1 for an unknown code must be caught before it
    // is used as an index.
    const qsizetype i = ModeCodes().indexOf(code);
    if (i < 0)
        return std::nullopt;
    // Integer division folds each pair into one kind: positions 0 and 1 give 1, 2 and 3 give 2, 4
    // and 5 give 3.
    PageFill f = parts::Topic(QLatin1String(pictures[i]), QLatin1String(titles[i]), ModeText(int(i) / 2 + 1));
    // Even positions are the positive modes. The mode pages are the ones in this group of routines
    // that set a note.
    f.note = ModeNote(i % 2 == 0);
    return f;
}

// Compares the code with one name after another and returns at the first match. Most pages are
// fixed text; the scan mode changes the background and segment drawing pages, the product name
// goes into the colour page, and the drawing pages pass the words on to the shared text.
std::optional<PageFill> OptionPage(const QString& code, const Words& w)
{
    // Used by the background page for the words "lane box" or "segment box". Every mode but 1
    // reads "segment", so dot blots do too.
    const QString kind = w.scanMode == 1 ? QStringLiteral("lane") : QStringLiteral("segment");
    if (code == QLatin1String("HelpOptionsGelMainImageView"))
        return Option("gelSetupHelpView", "Main Image View",
                      Join({QStringLiteral("Maintain Aspect Ratio: The image keeps its own aspect ratio in the main "
                                           "viewing area. It may not fill the whole area, but it can be zoomed to "
                                           "enlarge it there; digitizing may be slower while the image is zoomed."),
                            QStringLiteral("Stretch to Fit: The image is stretched to fill the whole main viewing "
                                           "area. Some images may look distorted, but the digitized values are not "
                                           "affected by the stretching.")}));
    // The run list {1} covers the first gap alone: one carriage return puts the advice on
    // grayscale directly under the grayscale paragraph. The other three gaps have no entry and are
    // left to Join. The product name is taken from the words passed in, so the note names the
    // program that is running.
    if (code == QLatin1String("HelpOptionsColorMode"))
        return Option(
            "gelSetupHelpColor", "Color Mode",
            Join({QStringLiteral("Grayscale Intensity: For grayscale images. Each pixel gets a grayscale value from 0 "
                                 "(least intense) to 255 (most intense)."),
                  QStringLiteral("Most gel images should be scanned, saved and analysed in grayscale: colour rarely "
                                 "helps to tell bands apart and can be hard to analyse accurately."),
                  QStringLiteral("HSB Color Intensity: For colour images. An intensity from 0 to 255 is assigned only "
                                 "to pixels whose hue is similar to the chosen one."),
                  QStringLiteral("Single Color Hue Range: The range of colours that the HSB method accepts and "
                                 "digitizes as data, from 0 for a small range to 100 for a large one."),
                  QStringLiteral("Note: The colour depth of the image itself can be changed with the Modify Image "
                                 "command from the Main ") +
                      w.product + QStringLiteral(" File Menu.")},
                 {1}));
    if (code == QLatin1String("HelpOptionsBackgroundCorrection")) {
        // Mode 1 has its own picture and first paragraph, because there the density profile's
        // baseline already serves as background correction. The other modes begin with the choice
        // of no correction. The six paragraphs after that are common, apart from the box word.
        const bool lanes = w.scanMode == 1;
        PageFill f = Option(
            lanes ? "gelSetupHelpBackgroundLane" : "gelSetupHelpBackgroundSeg", "Background Correction",
            Join({lanes ? QStringLiteral("Standard Mode (Density Profile Baseline Subtraction): The local minima at "
                                         "the edges of each band's density profile are taken as its background. "
                                         "Generally no further background correction is needed.")
                        : QStringLiteral("No Background Correction: Each pixel's intensity is taken as it is. When the "
                                         "background is not zero (white or black), a background correction should "
                                         "generally be used."),
                  QStringLiteral("Subtract Single Region Background Value: One background value that you define is "
                                 "subtracted from all pixels."),
                  QStringLiteral("Subtract Upper and Lower Edge Interpolation: Values interpolated from the pixels at "
                                 "the upper and lower edges of the ") +
                      kind + QStringLiteral(" box."),
                  QStringLiteral("Subtract Four Corners Interpolation: Values interpolated from the pixels at the "
                                 "four corners of the ") +
                      kind + QStringLiteral(" box."),
                  QStringLiteral("Calibrate Image Background: The low end of the pixel spectrum is stretched so that "
                                 "background pixels become zero."),
                  QStringLiteral("Calibrate Overall Image: The whole pixel spectrum is stretched to approximate "
                                 "several pixel values that you define."),
                  QStringLiteral("Load Previous Image Calibration: Loads the image calibration values saved from an "
                                 "earlier Background or Overall Image calibration.")}));
        // Asks for the title to be written ahead of the picture, the reverse of the usual order of
        // a PageFill. It is set after Option has built the page, and no other page built here asks
        // for it.
        f.titleBeforePicture = true;
        return f;
    }
    // Two paragraphs have one gap, so the list holds one number. Five carriage returns end the
    // first paragraph and leave four blank lines before the second; a longer or shorter text does
    // not change that count by itself.
    if (code == QLatin1String("HelpOptionsOpticalIntensity"))
        return Option("gelSetupHelpOptical", "Optical Intensity Calculation",
                      Join({QStringLiteral("Linear (Standard Reflective Scan): For images scanned in the standard "
                                           "reflective mode, in which light reflects off the surface of the sample. "
                                           "Most scanners work this way."),
                            QStringLiteral("Logarithmic (Film Transparency Scan): May be used for film images scanned "
                                           "in a transparency mode, in which light passes through the film. It may "
                                           "give larger errors in the assigned pixel values as the intensities "
                                           "approach saturation.")},
                           {5}));
    if (code == QLatin1String("HelpOptionsScanDirection"))
        return Option("gelSetupHelpDirection", "Scan Direction",
                      Join({QStringLiteral("Top to Bottom: The image is analysed from top to bottom, for bands that "
                                           "migrate from the top of the image towards the bottom."),
                            QStringLiteral("Bottom to Top: The image is analysed from bottom to top, for bands that "
                                           "migrate upwards.")},
                           {5}));
    // The true asks for the lane wording whatever the scan mode is; the code alone decides that
    // this is the lane page.
    if (code == QLatin1String("HelpOptionsLaneDrawing"))
        return Option("gelSetupHelpDrawingLane", "Lane Drawing Method", shared::DrawingMethodText(true, w));
    if (code == QLatin1String("HelpOptionsSegmentDrawing")) {
        // Filled by hand and not through Option, because picture and title depend on the mode and
        // may be left out. In a mode other than 2 or 3 both stay unset, so the page keeps the
        // picture and title it showed before while the text is still replaced.
        PageFill f;
        if (w.scanMode == 2) {
            f.picture = QStringLiteral("gelSetupHelpDrawingSeg");
            f.title = QStringLiteral("Segment Drawing Method");
        } else if (w.scanMode == 3) {
            f.picture = QStringLiteral("gelSetupHelpDrawingDot");
            f.title = QStringLiteral("Dot Blot Segment Drawing Method");
        }
        // The false selects boxes in columns and rows, worded by the box words, so segments and
        // dot blots share one text and differ through w.
        f.text = shared::DrawingMethodText(false, w);
        return f;
    }
    // Three paragraphs have two gaps: seven carriage returns before "Dashed" and six before
    // "Dotted". A further line type would need a third number, or its gap falls to Join's own
    // spacing.
    if (code == QLatin1String("HelpOptionsSegmentLineType"))
        return Option("gelSetupHelpLineType", "Segment Box Line Type",
                      Join({QStringLiteral("Solid: The segment boxes are drawn with a solid line."),
                            QStringLiteral("Dashed: The segment boxes are drawn with a dashed line."),
                            QStringLiteral("Dotted: The segment boxes are drawn with a dotted line.")},
                           {7, 6}));
    if (code == QLatin1String("HelpOptionsLaneWidth"))
        return Option("gelSetupHelpLaneWidth", "Lane Width",
                      Join({QStringLiteral("Variable: Lane boxes can be drawn at any width you choose. A lane box "
                                           "should generally take in the whole width of its lane."),
                            QStringLiteral("Single Pixel: Lane boxes are only one scanner pixel wide. This can reduce "
                                           "the trouble that smiling or tilted lanes cause.")},
                           {5}));
    if (code == QLatin1String("HelpOptionsSaturationChecking"))
        return Option("gelSetupHelpSaturation", "Saturation Checking",
                      Join({QStringLiteral("Off: No warning is given when several adjoining pixels are at the same "
                                           "apparent saturation value."),
                            QStringLiteral("On: You are warned when several adjoining pixels are at the same apparent "
                                           "saturation value.")},
                           {6}));
    if (code == QLatin1String("HelpOptionsACGTSequenceMode"))
        return Option("gelSetupHelpSequence", "ACGT Sequence Mode",
                      Join({QStringLiteral("Off: The image is taken as a standard gel, and no base-pair (ACGT) "
                                           "sequence is determined."),
                            QStringLiteral("On: The base-pair (ACGT) sequence of a DNA gel is determined from the "
                                           "migration distances of the bands in the A, C, G and T lanes. This allows "
                                           "at most 4 lanes.")},
                           {6}));
    if (code == QLatin1String("HelpOptionsGelSpeed"))
        return Option("gelSetupHelpSpeed", "Digitizing Speed",
                      Join({QStringLiteral("Standard: The gel digitizing is shown on the screen while the image is "
                                           "being digitized."),
                            QStringLiteral("Turbo: The digitizing is not shown, for the highest digitizing speed.")},
                           {6}));
    // No option page has this code. The empty result differs from a page with unset fields, which
    // is a match that leaves parts of the window as they were.
    return std::nullopt;
}

namespace {

// Uses one heading twice, as the page title and, with " - Help" added, as the window title. The
// heading "Results" thus gives the window title "Results - Help". The window title is set on the
// finished page, so the two cannot drift apart.
PageFill Message(const QString& heading, const char* picture, QString text)
{
    PageFill f = parts::Topic(QLatin1String(picture), heading, std::move(text));
    f.windowTitle = heading + QStringLiteral(" - Help");
    return f;
}

// One text serves all analysis modes except for its last paragraph, which names the screen that Go
// Back returns to. Mode 1 came from the density profile; the other modes return to the drawing
// screen, named with the box word t3. An empty t3 would leave a gap in that sentence.
QString ResultsText(const Words& w)
{
    return Join({
        QStringLiteral("Save to Clipboard: Copies the current gel results as text to the clipboard, for pasting into "
                       "spreadsheet, analysis or graphics programs."),
        QStringLiteral("Save to File: Saves the current gel results as text to a file for such programs."),
        QStringLiteral("Expand Results Grid: Enlarges the results grid to show more segments."),
        QStringLiteral("Normalize: Normalizes the Pixel Total values of all segments to a segment you choose. The "
                       "normalization can be undone."),
        QStringLiteral("Show Concentration: Shows a concentration calibration curve based on the Pixel Total values "
                       "once 2 or more calibration values have been entered."),
        QStringLiteral("Show Molecular Weight: Shows a molecular-weight calibration curve based on the Y Position "
                       "values once 2 or more molecular-weight calibration values have been entered."),
        w.scanMode == 1 ? QStringLiteral("Go Back: To go back to the Density Profile screen.")
                        : QStringLiteral("Go Back: To go back to the ") + w.t3 + QStringLiteral(" Drawing screen."),
    });
}

} // namespace

// Works like OptionPage, by comparing names in turn, but each page here also sets the window title
// through Message. The words matter for the three drawing headings and the results text; the
// remaining pages read the same in every mode.
std::optional<PageFill> MessagePage(const QString& code, const Words& w)
{
    // The heading follows the words passed in, while the drawing text below follows the code. They
    // agree when w holds the words of the mode that the code names, so the caller has to keep the
    // two matched.
    const QString drawing = QStringLiteral("Drawing ") + w.t4;
    if (code == QLatin1String("HelpMessageMainDrawingLanes"))
        return Message(drawing, "gelButtonHelpDrawLanes", shared::DrawingText(1));
    // The literal 2 picks the segment text directly and does not go through w.scanMode.
    // DrawingText is empty outside 1 to 3, so the three drawing pages always ask for a kind that
    // has a text.
    if (code == QLatin1String("HelpMessageMainDrawingSegments"))
        return Message(drawing, "gelButtonHelpDrawSegments", shared::DrawingText(2));
    if (code == QLatin1String("HelpMessageMainDrawingDotBlots"))
        return Message(drawing, "gelButtonHelpDrawDotBlots", shared::DrawingText(3));
    // The text comes from the shared set, so changing its wording there changes it on every page
    // or topic that shows it. The same holds for the density and resolve pages further down.
    if (code == QLatin1String("HelpMessageMainMeasuring"))
        return Message(QStringLiteral("Distance Measuring Tool"), "gelButtonHelpMeasure", shared::DistanceToolText());
    if (code == QLatin1String("HelpMessageMainBackgroundSubtract"))
        return Message(QStringLiteral("Background Subtraction"), "gelButtonHelpBackground",
                       QStringLiteral("To define a background value that is subtracted from every pixel during the "
                                      "analysis, draw a small box on the part of the gel that best represents the "
                                      "background. Keep the box relatively small, so that it represents the average "
                                      "pixel values to be subtracted."));
    // Shares its picture with the subtraction page, and both ask for a small box on the
    // background. The texts must stay separate because the effect differs: subtraction takes one
    // value from every pixel, calibration stretches the low end of the range until the background
    // reaches zero.
    if (code == QLatin1String("HelpMessageMainBackgroundCalibrate"))
        return Message(QStringLiteral("Background Calibration"), "gelButtonHelpBackground",
                       QStringLiteral("To define the background calibration value of the gel, draw a small box on the "
                                      "part of the gel that best represents the background. Its average pixel values "
                                      "are used to stretch the low end of the pixel range so that background values "
                                      "become zero."));
    if (code == QLatin1String("HelpMessageMainImageCalibrate"))
        return Message(QStringLiteral("Image Calibration"), "gelButtonHelpCalibrate",
                       QStringLiteral("To calibrate the whole pixel range of the image, draw small boxes on regions of "
                                      "uniform intensity and give each a pixel calibration value. The boxes may lie on "
                                      "the gel itself or on a calibration strip in the image that serves to "
                                      "normalize the pixel range."));
    if (code == QLatin1String("HelpMessageMainDefineHSB"))
        return Message(QStringLiteral("Defining HSB Color"), "gelButtonHelpHSB",
                       Join({QStringLiteral("To define the colour for the HSB colour-mode analysis, click the centre of "
                                            "the most intense coloured band of interest. An intensity from 0 (least "
                                            "intense) to 255 (most intense) is then given only to pixels whose hue is "
                                            "similar to the defined hue."),
                             QStringLiteral("Although HSB colour mode can tell colours apart, gel images are generally "
                                            "best analysed as grayscale images.")}));
    if (code == QLatin1String("HelpToolsDensityGeneral"))
        return Message(QStringLiteral("Density Profile"), "gelDensityHelpGeneral", shared::DensityScreenText());
    if (code == QLatin1String("HelpToolsDensityResolve"))
        return Message(QStringLiteral("Resolve Peaks"), "gelDensityHelpResolve", shared::ResolvePeaksText());
    // The results page is the one tools page that needs the words, for the Go Back paragraph.
    if (code == QLatin1String("HelpToolsResults"))
        return Message(QStringLiteral("Results"), "gelResultsHelp", ResultsText(w));
    return std::nullopt;
}

} // namespace gelhelp
