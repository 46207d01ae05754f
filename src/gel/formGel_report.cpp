// formGel: the current settings and image information, in one message.
#include <initializer_list>
#include <utility>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/formGel.h"

namespace {

// Builds a plain text report from the analysis settings and the loaded image's properties, then
// shows it in a message box. The menu action calls CurrentSettingsText, which reads the shared
// settings without changing them and uses the helper line to turn numeric codes into words. The
// scan mode decides some labels and whether the rows that concern lanes appear.
const QChar CR(13);

using Choices = std::initializer_list<std::pair<int, const char*>>;

// The label, then the text of the value when the value is one of the choices; a
// value outside them leaves the label alone on its line.
QString line(const char* label, int value, Choices choices)
{
    QString s = QString::fromLatin1(label);
    // The first matching pair wins. The list's storage lasts only until the calling expression
    // ends, so it may be walked here but must not be kept.
    for (const auto& [v, text] : choices)
        if (v == value)
            return s + QString::fromLatin1(text);
    return s;
}

} // namespace

// Rows put their CR in front, not behind, so an optional row can be left out without leaving a
// blank line.
QString formGel::CurrentSettingsText()
{
    using namespace modSettingsGel;
    const int mode = iGelScanMode;
    const QString word = modGel::cGelModeText3;
    const bool lanes = mode == 1;

    QString t = QStringLiteral("Current Settings...") + CR + CR + QStringLiteral("Gel Analysis Mode: ");
    if (iGelNegative == 1)
        t += word + QStringLiteral(" Analysis (Positive)");
    else if (iGelNegative == 2)
        t += word + QStringLiteral(" Analysis (Negative)");
    t += CR + line("Main Image View: ", iGelViewType,
                   {{1, "Maintain Aspect Ratio (1x Zoom)"}, {2, "Maintain Aspect Ratio (2x Zoom)"},
                    {4, "Maintain Aspect Ratio (4x Zoom)"}, {8, "Maintain Aspect Ratio (8x Zoom)"},
                    {100, "Maintain Aspect Ratio (100% View)"}, {-1, "Stretch to Fit"}});
    t += CR + line("Color Mode: ", iGelColorMode, {{2, "Grayscale Intensity"}, {3, "HSB Color Intensity"}});
    // Code 1 is worded by scan mode: the profile baseline when lanes are scanned, no subtraction
    // otherwise.
    t += CR + line("Background Correction: ", modGel::iGelBackCorrection,
                   {{1, lanes ? "Standard Density Profile Baseline" : "No Background Subtraction"},
                    {2, "Subtract Single Region"}, {3, "Subtract Upper and Lower Edge"}, {4, "Subtract Four Corners"},
                    {5, "Calibrate Image Background"}, {6, "Calibrate Overall Image"},
                    {7, "Load Previous Calibration"}});
    t += CR + line("Optical Intensity Calculation: ", iGelOptical, {{1, "Linear"}, {2, "Logarithmic"}});
    t += CR + line("Scan Direction: ", iGelScanDirection, {{1, "Top to Bottom"}, {2, "Bottom to Top"}});
    // Outside modes 1 to 3 the label is empty but the row is still written: method 2 then shows
    // just "Clone".
    const char* drawLabel = mode == 1   ? "Lane Drawing Method: "
                            : mode == 2 ? "Segment Drawing Method: "
                            : mode == 3 ? "Dot Blot Segment Drawing Method: "
                                        : "";
    t += CR + line(drawLabel, modGel::iGelDrawMethod, {{1, "Standard"}, {2, "Clone"}});
    // Lane width has a meaning only for lane scans, so the row is skipped in the other modes.
    if (lanes)
        t += CR + line("Lane Width: ", iGelLaneWidthMode, {{1, "Variable"}, {2, "Single Pixel"}});
    const char* lineLabel = mode == 1   ? "Lane Box Line Type: "
                            : mode == 2 ? "Segment Box Line Type: "
                            : mode == 3 ? "Dot Blot Segment Oval Line Type: "
                                        : "";
    t += CR + line(lineLabel, iGelLineType, {{1, "Solid"}, {2, "Dashed"}, {3, "Dotted"}});
    t += CR + line("Saturation Checking: ", iGelSatCheck, {{1, "Off"}, {2, "On"}});
    if (lanes)
        t += CR + line("ACGT Sequence Mode: ", iGelSequenceMode, {{1, "Off"}, {2, "On"}});
    t += CR + line("Digitizing Speed: ", iGelSpeed, {{1, "Standard"}, {0, "Turbo"}});
    t += CR + QStringLiteral("Analysis Resolution: ") + myCStr(modGel::iGelResolution)
         + QStringLiteral(" Scanner Pixel Unit");

    // Three CRs end the last settings row and leave two blank lines before the image section.
    t += QString(3, CR) + QStringLiteral("Image Info...") + CR + CR + QStringLiteral("Image: ")
         + modGeneral::cImageNameGel;
    // This is the image's own colour type, separate from the analysis setting iGelColorMode above.
    // A value other than 2 or 3 drops the whole row, unlike the rows made by line, which keep
    // their label.
    if (modGel::iGelImageColorMode == 2)
        t += CR + QStringLiteral("Type: Grayscale");
    else if (modGel::iGelImageColorMode == 3)
        t += CR + QStringLiteral("Type: Color");
    t += CR + QStringLiteral("Resolution: X: ") + myCStr(iHorizontalResolution) + QStringLiteral("  Y: ")
         + myCStr(iVerticalResolution);
    t += CR + QStringLiteral("Size: ") + myCStr(modGeneral::iImageWidth) + QStringLiteral(" x ")
         + myCStr(modGeneral::iImageHeight);
    return t;
}

// The text also stays in the shared modGeneral::cMessage after the box closes.
bool formGel::_mnuGelCurrentSettings_Action()
{
    modGeneral::cMessage = CurrentSettingsText();
    modGlobalMethods::MsgBoxKeep(modGeneral::cMessage, 64, QStringLiteral("Current Settings and Image Info"));
    return true;
}
