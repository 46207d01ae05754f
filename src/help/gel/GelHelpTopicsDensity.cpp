// Gel help topics of the density profile screen and its toolbar, and the
// general advice on analysing gels.
#include "help/gel/GelHelpParts.h"

#include <vector>

namespace gelhelp::parts {

using shared::Join;

namespace {

// One row of the topic table: a menu code, an optional picture, a title and the paragraphs of the
// text. DensityTopic looks for the row whose code equals the requested one, JoinFixed turns its
// paragraphs into one text, and Topic makes the page from them. Topics with a shared text, or with
// a word taken from the caller, are built in DensityTopic itself. The unnamed namespace keeps this
// type apart from the Fixed of the results topics, which has other fields, so the two files cannot
// go into one translation unit as they stand.
struct Fixed {
    // Compared whole and case-sensitively, so it must equal the requested code to the letter.
    // Codes must stay unique in the table, because a second row with the same code would never be
    // reached.
    const char* code;
    const char* picture;  // "" for none
    // Read as Latin-1 in DensityTopic, while the paragraphs are read as UTF-8. A title should
    // therefore stay plain ASCII: an accented letter stored as two UTF-8 bytes would show as two
    // characters.
    const char* title;
    // Points at string literals, which live as long as the program, so nothing here is owned or
    // freed.
    std::vector<const char*> paras;
    // A topic of n paragraphs that sets its gaps lists n - 1 numbers. The braces list elements and
    // not a size: {4} is a single gap of 4, between two paragraphs.
    std::vector<int> runs;  // before each paragraph after the first; 2 where none is given
};

// Builds the text anew on each call, so the table keeps its raw literals and the caller gets a
// string of its own.
QString JoinFixed(const Fixed& f)
{
    QStringList paras;
    // The order of the paragraphs must be kept, since the numbers in runs are matched to them by
    // position.
    for (const char* p : f.paras)
        paras << QString::fromUtf8(p);
    return Join(paras, f.runs);
}

// The topics whose words never change; the profile screen, Resolve Peaks and
// copying the screen share their texts with other pages.
const std::vector<Fixed>& FixedTopics()
{
    // Built once, on the first call, and shared by later ones. Commas separate paragraphs, while
    // neighbouring literals without a comma are glued into one paragraph, so a lost comma merges
    // two paragraphs and shifts the gaps after them. In the Experimental topic, 8 paragraphs take
    // the 7 gaps 2, 1, 1, 1, 1, 1, 2: the list lines stand close together, with a wider gap before
    // the first of them and before the closing sentence.
    static const std::vector<Fixed> topics = {
        {"mnuHelpGelDensityProfileGeneral", "gelHelpDensityGeneral", "Density Profile  |  General",
         {"Each (x,y) point of the density profile is the sum of the grayscale pixel values taken horizontally across "
          "the lane, so the bands of the lane appear as peaks.",
          "The height of a peak follows the intensity of its band and the width follows the size of the band, so "
          "integrating the area under a peak takes both into account.",
          "The integrated area of a band, its Pixel Total, can be related to the relative concentrations of the "
          "bands, provided the bands are not saturated and the optical intensity of the gel bands is roughly "
          "linear."},
         {}},
        {"mnuHelpGelDensityProfilePeaks", "gelHelpDensityPeaks", "Density Profile  |  Peaks",
         {"The peaks of the profile are searched for automatically, and a baseline is set for each. Noise, "
          "overlapping peaks and weak signals can still lead to missed peaks, extra peaks or misplaced endpoints.",
          "Use the buttons to add and delete peaks. Every endpoint can be adjusted: click the drag box of the "
          "endpoint, and when the drag box and the baseline change colour, drag the endpoint to its new place on "
          "the profile. Peaks cannot overlap."},
         {}},
        {"mnuHelpGelDensityProfileBaselines", "gelHelpDensityBaselines", "Density Profile  |  Baselines",
         {"The baseline of a peak runs straight from the left endpoint of the peak to its right endpoint and sets the "
          "background of that peak; the integrated area includes only the values above it.",
          "Placing the baselines is critical to an accurate quantification. Adjusting the baselines, or using "
          "Resolve Peaks, separates double or triple peaks."},
         {}},
        {"mnuHelpGelQuantifyPeaksContinue", "gelHelpDensityQuantify", "Quantify Peaks / Continue",
         {"Quantify Peaks - Integrates the area of every defined peak of the profile. The integrated values (Pixel "
          "Totals) are shown under each peak and carried over to the results table for later analysis.",
          "Continue - Moves on to the density profile of the next lane. Once the last lane has been quantified, the "
          "Results screen is shown."},
         {4}},
        {"mnuHelpGelBackupUndo", "gelHelpDensityStepBack", "Step Back / Undo",
         {"Step Back - Returns to the previous density profile. On the profile of the first lane it returns to the "
          "stage where the lanes are drawn.",
          "Undo - Removes the peak integration of the current profile, so that peaks can again be added, deleted or "
          "changed."},
         {4}},
        {"mnuHelpGelAddPeak", "gelHelpDensityAdd", "Add Peak",
         {"This command adds a peak to the profile by hand.",
          "Click the profile where the new peak should be, then drag the endpoints of the new peak to where they "
          "belong. An added peak may not overlap any peak that is already defined."},
         {}},
        {"mnuHelpGelDeletePeak", "gelHelpDensityDelete", "Delete Peak",
         {"This command deletes a peak from the profile by hand.",
          "A click of the left mouse button on a peak deletes that peak; a click of the right mouse button anywhere "
          "on the profile deletes all peaks."},
         {}},
        {"mnuHelpGelAutoFind", "gelHelpDensityAutoFind", "Auto Find",
         {"This command searches the current profile for peaks and assigns them.",
          "The peak search also runs by itself whenever a profile is first loaded and shown. The Peak Sensitivity "
          "and Peak Width thresholds can be set to improve the search for any profile.",
          "Running it again is useful after peaks have been deleted or changed by mistake."},
         {}},
        {"mnuHelpGelBaseline", "gelHelpDensitySetBaseline", "Set Baseline",
         {"This command sets the baseline of all current peaks to one value that you enter.",
          "This is rarely needed: the baseline of a peak belongs at the natural minimum at the edges of that peak, "
          "so it differs from peak to peak.",
          "Some cases still call for one common baseline value for all peaks."},
         {}},
        {"mnuHelpGelSavexy", "gelHelpDensitySaveXY", "Save Density Profile as (x,y) Data",
         {"This command saves the (x,y) values of the profile to a file. The x values are the row distances from "
          "the edge of the gel, and the y values are the pixel sums across each row of the lane.",
          "The data are saved as (x,y) text, which graphing and spreadsheet programs can import for further "
          "analysis or presentation."},
         {}},
        {"mnuHelpGelAnalyzingGels", "", "Analyzing Gels",
         {"This program is a general tool for getting quantitative data out of gel images. Like any tool, how "
          "accurate it is depends largely on how it is used.",
          "The accuracy depends as well on the conditions of the experiment, the quality of the image and your "
          "setup and interaction. Turning images into numbers has limits of its own, so do not take the accuracy "
          "and precision of the data for granted."},
         {}},
        {"mnuHelpGelExperimental", "", "Experimental",
         {"The experiment is the first and most important step towards an accurate quantification. The gel may be "
          "hard or impossible to quantify when any of these conditions is present...",
          "- Non-linear dyes or other indicator methods", "- Saturated bands", "- Overlapping or smiling bands",
          "- Tilted lanes or bands", "- Smudged bands", "- etc.",
          "These problems must be kept to a minimum to get accurate results."},
         {2, 1, 1, 1, 1, 1, 2}},
        {"mnuHelpGelObtainingTheImage", "", "Obtaining the Image",
         {"A good image is the second important step. Whatever device takes it (a scanner, a digital camera or "
          "another input device), the image should be...",
          "- Scanned straight, with no significant tilt",
          "- Right side up, with the bands migrating up or down and not sideways", "- Not saturated",
          "- Near the middle of the scanner's dynamic range",
          "- Of reasonably high resolution, generally 150 to 600 dpi",
          "- Saved in a compatible image format such as TIFF, BMP or JPG"},
         {2, 1, 1, 1, 1, 1}},
    };
    // Handing out a reference is sound because the table is static and outlives the call.
    return topics;
}

} // namespace

// Answers a code in two steps: first the topics whose text comes from elsewhere or depends on w,
// then the table. A code placed in both would get the page of the first step, and its table row
// would be ignored.
std::optional<PageFill> DensityTopic(const QString& code, const Words& w)
{
    if (code == QLatin1String("mnuHelpGelDensityProfileScreen"))
        return Topic(QStringLiteral("gelDensityHelpGeneral"), QStringLiteral("Density Profile Screen"),
                     shared::DensityScreenText());
    if (code == QLatin1String("mnuHelpGelResolvePeaks"))
        return Topic(QStringLiteral("gelDensityHelpResolve"), QStringLiteral("Resolve Peaks"),
                     shared::ResolvePeaksText());
    // The same picture, title and text are given for mnuHelpGelCopyScreenImage in ViewFileTopic.
    // The text is shared, but the picture and the title are written out in both places and must be
    // changed together.
    if (code == QLatin1String("mnuHelpGelSaveImage"))
        return Topic(QStringLiteral("gelHelpDensityCopyScreen"), QStringLiteral("Copy Screen Image to Clipboard"),
                     shared::CopyScreenText());
    // Kept out of the table because w.t4 is put into the middle of a sentence at run time, which a
    // fixed literal cannot do. It is the one topic here that uses w.
    if (code == QLatin1String("mnuHelpGelSoftwareAnalysis"))
        return Topic(QString(), QStringLiteral("Software Analysis"),
                     Join({QStringLiteral("The software analysis is the third important step. No software analysis can "
                                          "give accurate results when the experiment or the image was not done "
                                          "properly. Your choice of Gel Analysis Mode and Gel Analysis Options, and "
                                          "the proper drawing of the ") +
                               w.t4 + QStringLiteral(" is essential to obtaining accurate results."),
                           QStringLiteral("This program is meant to be intuitive; please get in touch with any "
                                          "questions or for help in using it.")}));
    // A plain scan from the top is enough for a table this short, and the first equal code ends
    // it.
    for (const Fixed& f : FixedTopics())
        if (code == QLatin1String(f.code))
            return Topic(QLatin1String(f.picture), QLatin1String(f.title), JoinFixed(f));
    // An empty optional means that the code is not a topic of this group, which differs from a
    // page without a picture.
    return std::nullopt;
}

} // namespace gelhelp::parts
