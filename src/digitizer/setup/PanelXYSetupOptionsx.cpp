// PanelXYSetupOptionsx: creation of the options page's controls in their fixed order, and the accessors.
#include "digitizer/setup/PanelXYSetupOptionsx.h"

#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <vector>

#include "resources/Pictures.h"
#include "widgets/OptionPages.h"
#include "widgets/SetupPages.h"

namespace {

// Builds the digitizing options page from a table: each row describes one control, and createRange
// turns rows into Qt widgets in number order. The constructor sizes the panel first, then runs
// four creation steps that together cover rows 1 to 113. Group boxes come before the controls
// inside them, because a row names its parent by number and that parent must exist already. A
// row's number is also its place in the table, so rows cannot be moved or inserted without
// renumbering. The small canvas class paints the time/date picture and hands presses to a
// callback.
enum class Kind { Group, Radio, Help, Range, Label, Push, Canvas };

// One row of the table. The parent number must be lower than the row's own, since parents are
// looked up among the controls already made. Coordinates are those of the panel even for a control
// inside a group, whereas Qt places a child relative to its parent: control 2 at (11, 24) in group
// 1 at (8, 8) amounts to (3, 16) within the group. tabIndex starts again at 0 inside each group.
struct ControlDesign {
    int no;
    Kind kind;
    const char* name;
    int parentNo;       // 0: the panel
    const char* text;
    int left, top, width, height;  // panel coordinates
    int tabIndex;
    int fontPx;         // 12 or 11
};

// Width and height of the help buttons. Their icon is 16 by 16, which leaves 3 pixels on each
// side.
constexpr int kHelp = 22;
// The caption under the speed buttons. Its dots and spaces do the aligning: "Turbo" has to end up
// below the unlabelled button at x 533, so a change to this text or to the label's 11 pixel font
// shifts it.
const char* const kSpeedScale =
    "Fast . . . . . . . . . . . . . . . . . . . . . Slow         Turbo";
// This string and the three after it each caption two radio buttons, one in the cyclic group and
// one in the contour follow group. An edit here changes both.
const char* const kUpperLR = "Upper Surface >> Left to Right >> then Reverse";
const char* const kUpperRL = "Upper Surface << Right to Left << then Reverse";
const char* const kLowerLR = "Lower Surface >> Left to Right >> then Reverse";
const char* const kLowerRL = "Lower Surface << Right to Left << then Reverse";
// Shared by the first method button of the dashed group and that of the contour group.
const char* const kSemiAuto = "Semi Automatic: Interactive Vertical Limits";
// Shared by the labels beside the number fields of the dashed and contour method groups.
const char* const kVertWindow = "Vertical Search Window (Scanner Units)";

// Design-time properties of the 113 controls, in creation order.
const ControlDesign kDesign[] = {
    {1, Kind::Group, "GroupBoxXYMainImageView", 0, "Main Image View", 8, 8, 274, 54, 3, 12},
    {2, Kind::Radio, "RadioButtonXYMainImageView1", 1, "Maintain Aspect Ratio", 11, 24, 155, 18, 0, 12},
    {3, Kind::Radio, "RadioButtonXYMainImageView2", 1, "Stretch to Fit", 11, 41, 101, 17, 1, 12},
    {4, Kind::Help, "ButtonXYMainImageViewHelp", 1, "", 263, 8, kHelp, kHelp, 2, 12},
    {5, Kind::Push, "ButtonXYSetupOptionsOK", 0, "OK", 588, 500, 75, 20, 0, 12},
    {6, Kind::Push, "ButtonXYSetupOptionsCancel", 0, "Cancel", 682, 500, 75, 20, 1, 12},
    {7, Kind::Push, "ButtonXYSetupOptionsDefault", 0, "Default", 773, 500, 75, 20, 2, 12},
    {8, Kind::Group, "GroupBoxXYColorType", 0, "Color Type", 8, 64, 274, 88, 4, 12},
    {9, Kind::Radio, "RadioButtonColorType1", 8, "Black and White (Line Art)", 11, 80, 178, 16, 0, 12},
    {10, Kind::Radio, "RadioButtonColorType2", 8, "Grayscale", 11, 97, 79, 16, 2, 12},
    {11, Kind::Radio, "RadioButtonColorType3", 8, "Color", 11, 114, 57, 16, 3, 12},
    {12, Kind::Radio, "RadioButtonColorType4", 8, "Digitize All Except Background", 11, 131, 196, 16, 3, 12},
    {13, Kind::Label, "LabelColorType", 8, "(Intensity Range 1 - 100)", 97, 96, 140, 15, 6, 12},
    {14, Kind::Range, "TextBoxColorType", 8, "25", 243, 94, 35, 20, 4, 12},
    {15, Kind::Help, "ButtonXYColorTypeHelp", 8, "", 263, 64, kHelp, kHelp, 7, 12},
    {16, Kind::Group, "GroupBoxScale", 0, "Scale", 8, 154, 274, 88, 5, 12},
    {17, Kind::Radio, "RadioButtonScale1", 16, "Linear", 11, 170, 64, 17, 0, 12},
    {18, Kind::Radio, "RadioButtonScale2", 16, "Semi-Log (X-Linear)", 11, 187, 146, 17, 1, 12},
    {19, Kind::Help, "ButtonScaleHelp", 16, "", 263, 154, kHelp, kHelp, 4, 12},
    {20, Kind::Radio, "RadioButtonScale3", 16, "Semi-Log (Y-Linear)", 11, 204, 136, 17, 2, 12},
    {21, Kind::Radio, "RadioButtonScale4", 16, "Log-Log", 11, 221, 80, 17, 3, 12},
    {22, Kind::Canvas, "ButtonScaleHelpTimeDate", 16, "", 217, 174, 32, 21, 6, 12},
    {23, Kind::Group, "GroupBoxGridLine", 0, "Grid Line Filter", 8, 248, 274, 88, 6, 12},
    {24, Kind::Radio, "RadioButtonGridLine1", 23, "None", 11, 264, 64, 17, 0, 12},
    {25, Kind::Radio, "RadioButtonGridLine2", 23, "Line Intensity (Grayscale)", 11, 281, 176, 17, 1, 12},
    {26, Kind::Help, "ButtonGridLineHelp", 23, "", 263, 248, kHelp, kHelp, 5, 12},
    {27, Kind::Radio, "RadioButtonGridLine3", 23, "Line Thickness", 11, 298, 110, 17, 2, 12},
    {28, Kind::Radio, "RadioButtonGridLine4", 23, "Horiz/Vert Filter", 11, 315, 114, 17, 3, 12},
    {29, Kind::Range, "TextBoxGridLine", 23, "25", 243, 312, 35, 20, 4, 12},
    {30, Kind::Label, "LabelGridLine", 23, "(Range 10 - 250)", 141, 314, 97, 15, 6, 12},
    {31, Kind::Group, "GroupBoxLineSide", 0, "Line Side | Point Assignment", 8, 342, 274, 88, 7, 12},
    {32, Kind::Radio, "RadioButtonLineSide1", 31, "Upper Surface of Line", 11, 358, 153, 17, 0, 12},
    {33, Kind::Radio, "RadioButtonLineSide2", 31, "Lower Surface of Line", 11, 375, 153, 17, 1, 12},
    {34, Kind::Help, "ButtonLineSideHelp", 31, "", 263, 342, kHelp, kHelp, 4, 12},
    {35, Kind::Radio, "RadioButtonLineSide3", 31, "Variable Surface of Line", 11, 392, 160, 17, 2, 12},
    {36, Kind::Radio, "RadioButtonLineSide4", 31, "Both Surfaces (Mid-Line)", 11, 409, 170, 17, 3, 12},
    {37, Kind::Group, "GroupBoxLineDirection", 0, "Line Follow Direction", 8, 432, 274, 54, 8, 12},
    {38, Kind::Radio, "RadioButtonLineDirection1", 37, ">>> Left to Right >>>", 11, 448, 156, 17, 0, 12},
    {39, Kind::Radio, "RadioButtonLineDirection2", 37, "<<< Right to Left <<<", 11, 465, 153, 17, 1, 12},
    {40, Kind::Help, "ButtonLineDirectionHelp", 37, "", 263, 432, kHelp, kHelp, 2, 12},
    {41, Kind::Group, "GroupBoxLineAlgorithm", 0, "Line Follow Algorithm", 292, 8, 274, 54, 9, 12},
    {42, Kind::Radio, "RadioButtonLineAlgorithm1", 41, "Sloped", 295, 24, 64, 17, 0, 12},
    {43, Kind::Radio, "RadioButtonLineAlgorithm2", 41, "Non-Sloped", 295, 41, 93, 17, 1, 12},
    {44, Kind::Help, "ButtonLineAlgorithmHelp", 41, "", 547, 8, kHelp, kHelp, 2, 12},
    {45, Kind::Group, "GroupBoxXYSpeed", 0, "Digitizing Speed", 292, 70, 274, 54, 10, 12},
    {46, Kind::Radio, "RadioButtonXYSpeed1", 45, "1", 295, 89, 31, 17, 0, 12},
    {47, Kind::Help, "ButtonXYSpeedHelp", 45, "", 547, 70, kHelp, kHelp, 6, 12},
    {48, Kind::Radio, "RadioButtonXYSpeed2", 45, "2", 339, 89, 31, 17, 1, 12},
    {49, Kind::Radio, "RadioButtonXYSpeed3", 45, "3", 383, 89, 31, 17, 2, 12},
    {50, Kind::Radio, "RadioButtonXYSpeed4", 45, "4", 427, 89, 31, 17, 3, 12},
    {51, Kind::Radio, "RadioButtonXYSpeed5", 45, "5", 471, 89, 31, 17, 4, 12},
    {52, Kind::Radio, "RadioButtonXYSpeed0", 45, "", 533, 89, 31, 17, 5, 12},
    {53, Kind::Label, "LabelSpeed2", 45, "|", 513, 89, 7, 15, 8, 12},
    {54, Kind::Label, "LabelSpeed1", 45, kSpeedScale, 302, 106, 260, 15, 7, 11},
    {55, Kind::Group, "GroupBoxMultiLine", 0, "Multi-line Method", 292, 131, 274, 71, 11, 12},
    {56, Kind::Radio, "RadioButtonMultiLine1", 55, "Manual Pause Bars", 295, 147, 140, 17, 0, 12},
    {57, Kind::Radio, "RadioButtonMultiLine2", 55, "Overlap Search with Auto Pause", 295, 164, 209, 17, 1, 12},
    {58, Kind::Help, "ButtonMultiLineHelp", 55, "", 547, 131, kHelp, kHelp, 3, 12},
    {59, Kind::Radio, "RadioButtonMultiLine3", 55, "Overlap Search with Auto Continue", 295, 181, 231, 17, 2, 12},
    {60, Kind::Group, "GroupBoxCyclicFollow", 0, "Cyclic Line Follow Method", 292, 212, 274, 88, 12, 12},
    {61, Kind::Radio, "RadioButtonCyclicFollow2", 60, kUpperRL, 295, 245, 265, 17, 1, 11},
    {62, Kind::Help, "ButtonCyclicFollowHelp", 60, "", 547, 212, kHelp, kHelp, 4, 12},
    {63, Kind::Radio, "RadioButtonCyclicFollow3", 60, kLowerLR, 295, 262, 265, 17, 2, 11},
    {64, Kind::Radio, "RadioButtonCyclicFollow4", 60, kLowerRL, 295, 279, 265, 17, 3, 11},
    {65, Kind::Radio, "RadioButtonCyclicFollow1", 60, kUpperLR, 295, 228, 265, 17, 0, 11},
    {66, Kind::Group, "GroupBoxCyclicReversal", 0, "Cyclic Reversal Method", 292, 309, 274, 54, 13, 12},
    {67, Kind::Radio, "RadioButtonCyclicReversal1", 66, "Auto Reversal at Turn Around Point", 295, 325, 228, 17, 0, 12},
    {68, Kind::Radio, "RadioButtonCyclicReversal2", 66, "Pause at Turn Around Point", 295, 342, 180, 17, 1, 12},
    {69, Kind::Help, "ButtonCyclicReversalHelp", 66, "", 547, 309, kHelp, kHelp, 2, 12},
    {70, Kind::Group, "GroupBoxBarType", 0, "Bar Graph Type", 292, 370, 274, 71, 14, 12},
    {71, Kind::Radio, "RadioButtonBarType1", 70, "Upward Bars (Follow Upper Surface)", 295, 386, 240, 17, 0, 11},
    {72, Kind::Radio, "RadioButtonBarType2", 70, "Downward Bars (Follow Lower Surface)", 295, 403, 248, 17, 1, 11},
    {73, Kind::Help, "ButtonBarTypeHelp", 70, "", 547, 370, kHelp, kHelp, 3, 12},
    {74, Kind::Radio, "RadioButtonBarType3", 70, "Up and Down Bars (Follow Upper/Lower Surface)", 295, 420, 267, 17, 2, 11},
    {75, Kind::Group, "GroupBoxDashedMethod", 0, "Dashed/Dotted Line Follow Method", 292, 451, 274, 71, 15, 12},
    {76, Kind::Radio, "RadioButtonDashedMethod2", 75, "Automatic: Auto-Estimating Vertical Limits", 295, 484, 265, 17, 1, 12},
    {77, Kind::Help, "ButtonDashedMethodHelp", 75, "", 547, 451, kHelp, kHelp, 3, 12},
    {78, Kind::Range, "TextBoxDashedMethod", 75, "25", 527, 500, 35, 20, 2, 12},
    {79, Kind::Label, "LabelDashedMethod", 75, kVertWindow, 318, 503, 206, 15, 4, 11},
    {80, Kind::Radio, "RadioButtonDashedMethod1", 75, kSemiAuto, 295, 467, 265, 17, 0, 12},
    {81, Kind::Group, "GroupBoxContourFollow", 0, "Contour Line Follow Start", 576, 11, 274, 88, 16, 12},
    {82, Kind::Radio, "RadioButtonContourFollow2", 81, kUpperRL, 579, 44, 265, 17, 1, 11},
    {83, Kind::Help, "ButtonContourFollowHelp", 81, "", 831, 11, kHelp, kHelp, 4, 12},
    {84, Kind::Radio, "RadioButtonContourFollow3", 81, kLowerLR, 579, 61, 265, 17, 2, 11},
    {85, Kind::Radio, "RadioButtonContourFollow4", 81, kLowerRL, 579, 78, 265, 17, 3, 11},
    {86, Kind::Radio, "RadioButtonContourFollow1", 81, kUpperLR, 579, 27, 265, 17, 0, 11},
    {87, Kind::Group, "GroupBoxContourMethod", 0, "Contour Line Follow Method", 576, 106, 274, 71, 17, 12},
    {88, Kind::Radio, "RadioButtonContourMethod2", 87, "Auto-Estimating Vertical Limits with Auto Pause", 579, 139, 265, 17, 1, 11},
    {89, Kind::Help, "ButtonContourMethodHelp", 87, "", 831, 106, kHelp, kHelp, 3, 12},
    {90, Kind::Range, "TextBoxContourMethod", 87, "25", 811, 155, 35, 20, 2, 12},
    {91, Kind::Label, "LabelContourMethod", 87, kVertWindow, 602, 158, 206, 15, 4, 11},
    {92, Kind::Radio, "RadioButtonContourMethod1", 87, kSemiAuto, 579, 122, 265, 17, 0, 11},
    {93, Kind::Group, "GroupBoxRasterDirection", 0, "Raster Scan Direction", 576, 184, 274, 88, 18, 12},
    {94, Kind::Radio, "RadioButtonRasterDirection1", 93, "Lower Left Corner to Upper Right Corner", 579, 200, 260, 17, 0, 12},
    {95, Kind::Radio, "RadioButtonRasterDirection2", 93, "Upper Left Corner to Lower Right Corner", 579, 217, 260, 17, 1, 12},
    {96, Kind::Help, "ButtonRasterDirectionHelp", 93, "", 831, 184, kHelp, kHelp, 4, 12},
    {97, Kind::Radio, "RadioButtonRasterDirection3", 93, "Lower Right Corner to Upper Left Corner", 579, 234, 260, 17, 2, 12},
    {98, Kind::Radio, "RadioButtonRasterDirection4", 93, "Upper Right Corner to Lower Left Corner", 579, 251, 260, 17, 3, 12},
    {99, Kind::Group, "GroupBoxManualMethod", 0, "Manual Point Assignment Method", 576, 275, 274, 88, 19, 12},
    {100, Kind::Radio, "RadioButtonManualMethod1", 99, "Crosshair Position (Single Point Click)", 579, 291, 246, 17, 0, 12},
    {101, Kind::Radio, "RadioButtonManualMethod2", 99, "Crosshair Position (Multi-Point Click)", 579, 308, 234, 17, 1, 12},
    {102, Kind::Help, "ButtonManualMethodHelp", 99, "", 831, 275, kHelp, kHelp, 4, 12},
    {103, Kind::Radio, "RadioButtonManualMethod3", 99, "Center of Gravity (Symbol)", 579, 325, 181, 17, 2, 12},
    {104, Kind::Range, "TextBoxManualMethod", 99, "25", 811, 339, 35, 20, 3, 12},
    {105, Kind::Label, "LabelManualMethod", 99, "Search Window (Scanner Units)", 640, 343, 170, 15, 5, 11},
    {106, Kind::Group, "GroupBoxManualAutoX", 0, "Automatic X Increments", 576, 372, 274, 54, 20, 12},
    {107, Kind::Radio, "RadioButtonManualAutoX1", 106, "On", 579, 388, 52, 17, 0, 12},
    {108, Kind::Radio, "RadioButtonManualAutoX2", 106, "Off", 579, 405, 52, 17, 1, 12},
    {109, Kind::Help, "ButtonManualAutoXHelp", 106, "", 831, 372, kHelp, kHelp, 2, 12},
    {110, Kind::Group, "GroupBoxAngleUnits", 0, "Angle Units", 576, 433, 274, 54, 21, 12},
    {111, Kind::Radio, "RadioButtonAngleUnits1", 110, "Degrees (0 - 360)", 579, 449, 135, 17, 0, 12},
    {112, Kind::Radio, "RadioButtonAngleUnits2", 110, "Radians (0 - 2 pi)", 579, 466, 125, 17, 1, 12},
    {113, Kind::Help, "ButtonAngleUnitsHelp", 110, "", 831, 433, kHelp, kHelp, 2, 12},
};
// Stops the build when rows are added or removed without changing kControlCount. It checks the
// count only: the numbers in the rows, the parent numbers, the limits passed to createRange and
// the test for control 53 must be kept right by hand.
static_assert(sizeof(kDesign) / sizeof(kDesign[0]) == PanelXYSetupOptionsx::kControlCount);

} // namespace

// Draws the picture at its own size from the top left corner, without scaling. With no picture set
// it paints nothing and the background shows.
void PanelXYSetupOptionsCanvas::paintEvent(QPaintEvent*)
{
    if (Backdrop.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, Backdrop);
}

// Passes the press to the MouseDown callback and lets its answer decide who handles the event.
void PanelXYSetupOptionsCanvas::mousePressEvent(QMouseEvent* e)
{
    // Qt gives the position in fractions of a pixel within the canvas, so it is rounded: 12.6
    // becomes 13. With no callback set the press counts as unclaimed.
    const bool claimed = MouseDown ? MouseDown(qRound(e->position().x()), qRound(e->position().y())) : false;
    if (claimed)
        e->accept();
    else
        e->ignore();
}

// The panel is prepared before any control is made, as the controls take it, or a group inside it,
// as their parent.
PanelXYSetupOptionsx::PanelXYSetupOptionsx(QWidget* parent)
    : QWidget(parent), NumberedControls("PanelXYSetupOptionsx")
{
    setObjectName(QStringLiteral("PanelXYSetupOptions"));
    Layout();
    CreateControls();
}

void PanelXYSetupOptionsx::Layout()
{
    // The size leaves 11 pixels beyond the outermost controls: the right-hand help buttons end at
    // 831 + 22 = 853 of 864, and the dashed method group ends at 451 + 71 = 522 of 533.
    PreparePagePanel(this, 864, 533);
    setProperty("TabIndex", 0);
}

// The steps must run in this order, because some groups are split between two of them. Group 60 is
// made in the second step and its children 61 to 65 in the third.
void PanelXYSetupOptionsx::CreateControls()
{
    _CreateControls0();
    _CreateControls1();
    _CreateControls2();
    _CreateControls3();
}

// The ranges of the four steps must meet without gap or overlap: a number left out would never be
// created, and one listed twice would be created twice.
void PanelXYSetupOptionsx::_CreateControls0() { createRange(1, 30); }
void PanelXYSetupOptionsx::_CreateControls1() { createRange(31, 60); }
void PanelXYSetupOptionsx::_CreateControls2() { createRange(61, 90); }
void PanelXYSetupOptionsx::_CreateControls3()
{
    // Controls 91 and 92 belong to group 87 from the step before. The captions are fitted after
    // this call, when the full set of controls exists.
    createRange(91, 113);
    // Widens or shrinks captions that the platform font would clip.
    optionpages::FitGroupCaptions(allControls());
}

// Creates the controls first to last, both included. The kind of each row picks the widget, and
// the steps after the switch, common to the kinds, place it, store its tab index, set font and
// visibility, and bind its events.
void PanelXYSetupOptionsx::createRange(int first, int last)
{
    for (int no = first; no <= last; ++no) {
        // Numbers start at 1 and the array at 0, so control 14 is kDesign[13]. The row's own
        // number is not compared with its position.
        const ControlDesign& s = kDesign[no - 1];
        // Parent 0 stands for the panel itself. Another number is looked up among the controls
        // created earlier, which is why a group has to precede its children.
        QWidget* parent = s.parentNo ? checkedControl(s.parentNo) : this;
        // Each kind must fill this in. A kind added to the enum without a case below would leave
        // it null, and the property call after the switch would then fail.
        QWidget* w = nullptr;
        switch (s.kind) {
        case Kind::Group: {
            auto* g = new QGroupBox(QString::fromLatin1(s.text), parent);
            g->setFlat(false);
            w = g;
            break;
        }
        case Kind::Radio:
            // Qt makes radio buttons with the same parent exclude one another. Having the group
            // box as parent is thus what keeps one choice per group, without a separate button
            // group.
            w = new QRadioButton(QString::fromLatin1(s.text), parent);
            break;
        case Kind::Help:
            // Takes the focus on a click, but Tab passes it by.
            w = optionpages::MakePictureButton(parent, Pictures::mnuIconHelp(), QSize(16, 16), Qt::ClickFocus);
            break;
        case Kind::Range:
            // The row's text is the field's starting content, "25" in each row of this kind.
            w = optionpages::MakeNumberField(parent, QString::fromLatin1(s.text));
            break;
        case Kind::Label:
            // Control 53, the bar that sets the sixth speed button apart from the other five, is
            // dark blue; the other labels are black. The test uses the number, so it must follow
            // if the rows are renumbered.
            w = optionpages::MakeLabel(parent, QString::fromLatin1(s.text),
                                       no == 53 ? QColor(0, 64, 128) : QColor(0, 0, 0));
            break;
        case Kind::Push:
            w = new QPushButton(QString::fromLatin1(s.text), parent);
            break;
        case Kind::Canvas: {
            auto* c = new PanelXYSetupOptionsCanvas(parent);
            c->Backdrop = Pictures::timedate();
            // A press on the picture leaves the keyboard focus where it is, and Tab skips it.
            c->setFocusPolicy(Qt::NoFocus);
            // The picture may not cover the whole canvas, and paintEvent draws nothing when it is
            // null, so Qt has to go on painting the background beneath.
            c->setAttribute(Qt::WA_OpaquePaintEvent, false);
            w = c;
            break;
        }
        }
        placeControl(no, w, kDesign);
        // Stored as a dynamic property, to which Qt attaches no meaning. The number alone does not
        // change the order in which Tab moves.
        w->setProperty("TabIndex", s.tabIndex);
        // Help buttons show a picture and have no text, so the row's font size is not applied to
        // them.
        if (s.kind != Kind::Help)
            w->setFont(optionpages::PixelFont(s.fontPx));
        w->setEnabled(true);
        // Group boxes start hidden, and in Qt a child does not appear while its parent is hidden.
        // The controls inside are marked visible all the same, so showing a group later brings up
        // its contents with it. OK, Cancel and Default sit directly on the panel and appear along
        // with it.
        w->setVisible(s.kind != Kind::Group);
        // Comes last, so the start text, place, font and visibility are set before the handlers
        // are attached.
        bindEvents(no);
    }
}
