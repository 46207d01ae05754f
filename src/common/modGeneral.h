// Run-time state shared by the windows: dialog protocol, start-up, image and view sizes.
#pragma once

#include <QString>

#include "common/Arr.h"

namespace modGeneral {

// Message and dialog protocol
inline QString cMessage;          // message text being built, lines joined by CR (13)
inline int iMessageButton = 0;    // last message-box answer: 1 OK, 2 Cancel, 4 Retry, 6 Yes, 7 No
inline QString cLocation;         // "window: method" of the last error, title of the error box
inline int iCancelFlag = 0;       // 1: a setup page was cancelled or an opening step failed
inline QString cInput;            // text typed into the input dialog, empty after Cancel
inline int iMessageSendFlag1 = 0; // values handed to a gel message page before it opens
inline int iMessageSendFlag2 = 0;
inline int iMessageSendFlag3 = 0;
inline int iMessageReturnFlag1 = 0; // page answers, 0 = cancelled or closed
inline int iMessageReturnFlag2 = 0;
inline int iVariable = 0;         // 1: the "Adjust" page's link to the graph editor was clicked
inline QString cDataType;         // "XY", "Gel" or empty: data kind travelling with the save page

// Start-up and work mode
inline int iStartup = 0;          // 1 once the main window's start-up has ended
inline bool bSkipSub = false;     // the program itself is moving or rebuilding windows
inline QString cDigMode;          // last main work command: "D" new graph, "R" return, "G" gel
inline QString cFileType;         // kind of work opened last: "D" or "G"
inline QString cFileType2;        // kind of the image current for the main window: "D" or "G"
inline QString cGraphMode;        // "GraphOnly" or "GraphDig": how the graph editor was opened
inline QString cGraphReturn;      // "ReturnToMain" or "ReturnToDigitize"
inline bool bSavePrompt = false;  // data changed since last saved

inline int iNumberFormat = 0;     // 1 when the system writes decimals with a comma

// Image and picture geometry
inline int iImageWidth = 0;
inline int iImageHeight = 0;
inline int iPanelWidth = 0;       // size of the main picture control
inline int iPanelHeight = 0;
inline int iMarginWidth = 0;      // layout constants of a work window
inline int iMarginHeight = 0;
inline int iMarginHeightUpper = 0;
inline int iMarginHeightLower = 0;
inline int iClientVShift = 0;

// Crosshair and magnification box
inline int imVX = 0;              // image position of the crosshair point
inline int imVY = 0;
inline int imScaleLeft = 0;       // image position of the magnification box's upper-left corner
inline int imScaleTop = 0;
inline int iIMWidth = 0;          // inner size of the magnification box
inline int iIMHeight = 0;
inline int iIMWidthHalf = 0;
inline int iIMHeightHalf = 0;
inline int iCrosshairX = 0;       // crosshair position in the main picture control
inline int iCrosshairY = 0;
inline int iZoomBoxFlag = 0;      // magnification-box warning text: 1 setup, 2 digitizing

// Image names
inline QString cImageNameXY;
inline QString cImageNameXYPath;  // folder part, up to and including the last separator
inline QString cImageNameXYShort; // file-name part
inline QString cImageNameGel;
inline QString cImageNameGelPath;
inline QString cImageNameGelShort;
inline QString cTempImageNameGel; // cImageNameGel when the gel window last opened

// Digitizer working values and copies
inline int iXYImageColorType = 0;     // 1 black and white, 2 grayscale, 3 colour; 0 untested
inline int iXYImageColorTypeTemp = 0; // colour type the image is to be converted to, 0 none
inline int iXYPointMethodTemp = 0;    // user's settings saved before a mode's rules change them
inline int iXYLineSideTemp = 0;
inline int iXYLineDirectionTemp = 0;
inline int iXYLineAlgorithmTemp = 0;
inline int iXYScaleTypeTemp = 0;
inline int iAxisSetupCount = 0;       // 0 during the axis setup, 12 once digitizing started
inline int iVSDum = 0;                // 1: stop the range scan of dashed-line following
inline int iVSDumCount = 0;           // 1 once a range scan ran since digitizing started
inline int iVSDum2 = 0;               // 1 after a stepped up/down search, 0 after an automatic one
inline int iVSDum3 = 0;               // 1 while a main-picture mouse move is being handled
inline int iTemp1 = 0;                // centre of the dashed-line vertical search window
inline int iTemp2 = 0;
inline double dTimeValue = 0;         // start of the timed wait, microseconds
inline int iKKFlag = 0;               // interrupt: 27 Esc, 1 stop, 99 restart at crosshair, 999 next line

// Notices shown once a run: 0 due, 1 shown or silenced (15 also 99: due now)
inline int iWarningTemp1 = 0;
inline int iWarningTemp2 = 0;
inline int iWarningTemp3 = 0;
inline int iWarningTemp4 = 0;
inline int iWarningTemp5 = 0;
inline int iWarningTemp6 = 0;
inline int iWarningTemp7 = 0;
inline int iWarningTemp8 = 0;
inline int iWarningTemp9 = 0;
inline int iWarningTemp10 = 0;
inline int iWarningTemp11 = 0;
inline int iWarningTemp12 = 0;
inline int iWarningTemp13 = 0;
inline int iWarningTemp14 = 0;
inline int iWarningTemp15 = 0;
inline int iWarningTemp16 = 0;
inline int iWarningTemp17 = 0;

// Polar work values: 1,2 measured tilts; 7 polar-data flag; 9,10 conversion input x,y;
// 11,12 conversion output r, theta (radians)
inline Arr<float, 13> sPolarVar;

} // namespace modGeneral
