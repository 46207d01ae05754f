// PanelGelSetupOptionsx: creation of the options page's controls in their fixed order, and the accessors.
#include "gel/setup/PanelGelSetupOptionsx.h"

#include <QFont>
#include <algorithm>
#include <cstring>

#include "resources/Pictures.h"
#include "widgets/OptionPages.h"
#include "widgets/SetupPages.h"

namespace {

// Builds the options page from one table of controls. The constructor sizes the panel and then
// creates the controls by rising number: each is made under its parent, placed, given its font and
// state, and bound to its events. The table index, the row's own number and the header's control
// list must agree, because creation, parent lookup and the accessors all go by that number.
// Afterwards the same table answers lookups by name, a group's focus order and its help button.
// The group boxes start hidden, the push buttons visible.
enum class Kind { Group, Help, Radio, Field, Label, Push, Rotate };

struct ControlDesign {
    // Counts from 1, and row no must stand at index no - 1. Inserting a row in the middle shifts
    // every later number, and with it the parentNo values, the header's list and the numbers
    // tested in createControl (12, 13, 17, 21, 62, 63).
    int no;
    // Help and Rotate both end as a QToolButton, but stay separate kinds because they carry
    // different pictures and helpButtonOf must find only the former.
    Kind kind;
    const char* name;
    // A parent needs a smaller number than its members, since it is looked up while they are being
    // created.
    int parentNo;  // 0: the panel
    const char* text;
    // Members are given in panel coordinates too: the first radio button at (11, 24) stands 3
    // right of and 16 below the corner of its group at (8, 8). Moving a group in the table
    // therefore means changing its members' rows by the same amount.
    int left, top, width, height;  // panel coordinates
    // On the panel the push buttons take 0 to 2 and the groups 3 to 14; inside each group the
    // count starts again at 0.
    int focusOrder;  // within its group (the panel's for the push buttons and groups); -1 none
    int fontPx;
};

constexpr int kH = 22;  // help buttons are 22 x 22
const char* const kHSpacing = "Horizontal Spacing (Pixels)";

// Design-time properties of the 75 controls, in creation order: group by group, each box
// before its members, the push buttons right after the colour group.
const ControlDesign kDesign[] = {
    {1, Kind::Group, "GroupBoxGelMainImageView", 0, "Main Image View", 8, 8, 280, 54, 3, 12},
    {2, Kind::Help, "ButtonGelMainImageViewHelp", 1, "", 269, 8, kH, kH, -1, 12},
    {3, Kind::Radio, "RadioButtonGelMainImageView1", 1, "Maintain Aspect Ratio", 11, 24, 155, 17, 0, 12},
    {4, Kind::Radio, "RadioButtonGelMainImageView2", 1, "Stretch to Fit", 11, 41, 101, 17, 1, 12},
    {5, Kind::Group, "GroupBoxGelColorMode", 0, "Color Mode", 8, 64, 280, 71, 4, 12},
    {6, Kind::Help, "ButtonGelColorModeHelp", 5, "", 269, 64, kH, kH, -1, 12},
    {7, Kind::Radio, "RadioButtonColorMode1", 5, "Grayscale Intensity", 11, 80, 133, 17, 0, 12},
    {8, Kind::Radio, "RadioButtonColorMode2", 5, "HSB Color Intensity", 11, 97, 143, 17, 1, 12},
    {9, Kind::Field, "TextBoxColorMode", 5, "25", 243, 112, 35, 20, 2, 12},
    {10, Kind::Label, "LabelColorMode", 5, "Single Color Hue Range (0 - 100)", 50, 114, 190, 15, -1, 12},
    {11, Kind::Push, "ButtonGelSetupOptionsOK", 0, "OK", 603, 73, 75, 20, 0, 12},
    {12, Kind::Push, "ButtonGelSetupOptionsCancel", 0, "Cancel", 697, 73, 75, 20, 1, 12},
    {13, Kind::Push, "ButtonGelSetupOptionsDefault", 0, "Default", 788, 73, 75, 20, 2, 12},
    {14, Kind::Group, "GroupBoxBackground", 0, "Background Correction", 8, 137, 280, 183, 5, 12},
    {15, Kind::Help, "ButtonBackgroundCorrectionHelp", 14, "", 269, 137, kH, kH, -1, 12},
    {16, Kind::Radio, "RadioButtonBackground1", 14, "Standard Mode (Density Profile Baseline Subtract)", 11, 156, 278,
     17, 0, 11},
    {17, Kind::Label, "LabelBackground1", 14, "Subtraction:", 14, 175, 72, 15, -1, 11},
    {18, Kind::Radio, "RadioButtonBackground2", 14, "Subtract Single Region Background Value", 26, 192, 255, 17, 1, 11},
    {19, Kind::Radio, "RadioButtonBackground3", 14, "Subtract Upper and Lower Edge Interpolation", 26, 209, 255, 17, 2,
     11},
    {20, Kind::Radio, "RadioButtonBackground4", 14, "Subtract Four Corners Interpolation", 26, 226, 211, 17, 3, 11},
    {21, Kind::Label, "LabelBackground2", 14, "Calibration:", 14, 248, 68, 15, -1, 11},
    {22, Kind::Radio, "RadioButtonBackground5", 14, "Calibrate Image Background", 26, 265, 178, 17, 4, 11},
    {23, Kind::Radio, "RadioButtonBackground6", 14, "Calibrate Overall Image", 26, 282, 148, 17, 5, 11},
    {24, Kind::Radio, "RadioButtonBackground7", 14, "Load Previous Image Calibration", 26, 299, 199, 17, 6, 11},
    {25, Kind::Group, "GroupBoxOpticalIntensity", 0, "Optical Intensity Calculation", 8, 328, 280, 54, 6, 12},
    {26, Kind::Help, "ButtonOpticalIntensityHelp", 25, "", 269, 328, kH, kH, -1, 12},
    {27, Kind::Radio, "RadioButtonOpticalIntensity1", 25, "Linear  (Standard Reflective Scan)", 11, 344, 218, 17, 0, 12},
    {28, Kind::Radio, "RadioButtonOpticalIntensity2", 25, "Logarithmic  (Film Transparency Scan)", 11, 361, 245, 17, 1,
     12},
    {29, Kind::Group, "GroupBoxScanDirection", 0, "Scan Direction", 8, 394, 280, 54, 7, 12},
    {30, Kind::Help, "ButtonScanDirectionHelp", 29, "", 269, 394, kH, kH, -1, 12},
    {31, Kind::Radio, "RadioButtonScanDirection1", 29, "Top to Bottom", 11, 410, 115, 17, 0, 12},
    {32, Kind::Radio, "RadioButtonScanDirection2", 29, "Bottom to Top", 11, 427, 115, 17, 1, 12},
    {33, Kind::Rotate, "ButtonGelRotate", 29, "", 192, 427, 17, 17, -1, 12},
    {34, Kind::Label, "LabelGelRotate", 29, "Rotate Image", 211, 428, 68, 15, -1, 11},
    {35, Kind::Group, "GroupBoxLaneDrawing", 0, "Lane Drawing Method", 300, 8, 280, 71, 8, 12},
    {36, Kind::Help, "ButtonLaneDrawingHelp", 35, "", 561, 8, kH, kH, -1, 12},
    // The clone radios end where the count fields begin, not 2 pixels under them.
    {37, Kind::Radio, "RadioButtonLaneDrawing1", 35, "Standard Drawing Mode", 303, 24, 173, 17, 0, 12},
    {38, Kind::Radio, "RadioButtonLaneDrawing2", 35, "Clone Drawing Mode", 303, 41, 151, 15, 1, 12},
    {39, Kind::Label, "LabelLaneDrawing1", 35, "Lanes", 321, 60, 31, 15, -1, 11},
    {40, Kind::Field, "TextBoxLaneDrawing1", 35, "0", 357, 56, 35, 20, 2, 12},
    {41, Kind::Label, "LabelLaneDrawing2", 35, kHSpacing, 398, 60, 143, 15, -1, 11},
    {42, Kind::Field, "TextBoxLaneDrawing2", 35, "0", 542, 56, 35, 20, 3, 12},
    {43, Kind::Group, "GroupBoxSegmentDrawing", 0, "Segment Drawing Method", 300, 87, 280, 95, 9, 12},
    {44, Kind::Help, "ButtonSegmentDrawingHelp", 43, "", 561, 87, kH, kH, -1, 12},
    {45, Kind::Radio, "RadioButtonSegmentDrawing1", 43, "Standard Drawing Mode", 303, 103, 173, 17, 0, 12},
    {46, Kind::Radio, "RadioButtonSegmentDrawing2", 43, "Clone Drawing Mode", 303, 120, 151, 16, 1, 12},
    {47, Kind::Label, "LabelSegmentDrawing1", 43, "Cols", 329, 140, 26, 15, -1, 11},
    {48, Kind::Field, "TextBoxSegmentDrawing1", 43, "0", 357, 136, 35, 20, 2, 12},
    {49, Kind::Label, "LabelSegmentDrawing2", 43, kHSpacing, 398, 140, 143, 15, -1, 11},
    {50, Kind::Field, "TextBoxSegmentDrawing2", 43, "0", 542, 136, 35, 20, 3, 12},
    {51, Kind::Label, "LabelSegmentDrawing3", 43, "Rows", 324, 163, 30, 15, -1, 11},
    {52, Kind::Field, "TextBoxSegmentDrawing3", 43, "0", 357, 159, 35, 20, 5, 12},
    {53, Kind::Label, "LabelSegmentDrawing4", 43, "Vertical Spacing (Pixels)", 413, 163, 129, 15, -1, 11},
    {54, Kind::Field, "TextBoxSegmentDrawing4", 43, "0", 542, 159, 35, 20, 4, 12},
    {55, Kind::Group, "GroupBoxLaneWidth", 0, "Lane Width", 300, 187, 280, 54, 10, 12},
    {56, Kind::Help, "ButtonLaneWidthHelp", 55, "", 561, 187, kH, kH, -1, 12},
    {57, Kind::Radio, "RadioButtonLaneWidth1", 55, "Variable", 303, 203, 76, 17, 0, 12},
    {58, Kind::Radio, "RadioButtonLaneWidth2", 55, "Single Pixel", 303, 220, 89, 17, 1, 12},
    {59, Kind::Group, "GroupBoxSegmentLineType", 0, "Lane/Segment Box Line Type", 300, 254, 280, 71, 11, 12},
    {60, Kind::Help, "ButtonSegmentLineTypeHelp", 59, "", 561, 254, kH, kH, -1, 12},
    {61, Kind::Radio, "RadioButtonSegmentLineType1", 59, "Solid", 303, 270, 65, 17, 0, 12},
    {62, Kind::Radio, "RadioButtonSegmentLineType2", 59, "Dashed", 303, 287, 75, 17, 1, 12},
    {63, Kind::Radio, "RadioButtonSegmentLineType3", 59, "Dotted", 303, 304, 73, 17, 2, 12},
    {64, Kind::Group, "GroupBoxSaturationChecking", 0, "Saturation Checking", 300, 331, 280, 54, 12, 12},
    {65, Kind::Help, "ButtonSaturationCheckingHelp", 64, "", 561, 331, kH, kH, -1, 12},
    {66, Kind::Radio, "RadioButtonSaturationChecking1", 64, "Off", 303, 347, 51, 17, 0, 12},
    {67, Kind::Radio, "RadioButtonSaturationChecking2", 64, "On", 303, 364, 45, 17, 1, 12},
    {68, Kind::Group, "GroupBoxSequenceMode", 0, "ACGT Sequence Mode", 300, 394, 280, 54, 13, 12},
    {69, Kind::Help, "ButtonACGTSequenceModeHelp", 68, "", 561, 394, kH, kH, -1, 12},
    {70, Kind::Radio, "RadioButtonSequenceMode1", 68, "Off", 303, 410, 51, 17, 0, 12},
    {71, Kind::Radio, "RadioButtonSequenceMode2", 68, "On", 303, 427, 45, 17, 1, 12},
    {72, Kind::Group, "GroupBoxGelSpeed", 0, "Digitizing Speed", 592, 8, 280, 54, 14, 12},
    {73, Kind::Help, "ButtonGelSpeedHelp", 72, "", 853, 8, kH, kH, -1, 12},
    {74, Kind::Radio, "RadioButtonGelSpeed1", 72, "Standard", 595, 24, 79, 17, 0, 12},
    {75, Kind::Radio, "RadioButtonGelSpeed0", 72, "Turbo", 595, 41, 65, 17, 1, 12},
};
// Stops the build when a row is missing or extra. It compares only the count, so the order of the
// rows and their numbers has to be kept by hand.
static_assert(sizeof(kDesign) / sizeof(kDesign[0]) == PanelGelSetupOptionsx::kControlCount);

} // namespace

PanelGelSetupOptionsx::PanelGelSetupOptionsx(QWidget* parent)
    : QWidget(parent), NumberedControls("PanelGelSetupOptionsx")
{
    setObjectName(QStringLiteral("PanelGelSetupOptions"));
    Layout();
    CreateControls();
}

// 456 is the panel height of the lanes mode, the tallest one. The width takes in the third design
// column, whose group ends at 592 + 280 = 872.
void PanelGelSetupOptionsx::Layout() { PreparePagePanel(this, 881, 456); }

// Compares the whole name, case included, and gives nullptr for one the table does not have. The
// name itself must not be null, as strcmp reads it.
QWidget* PanelGelSetupOptionsx::controlNamed(const char* name) const
{
    for (const ControlDesign& d : kDesign)
        if (std::strcmp(d.name, name) == 0)
            return controlAt(d.no);
    return nullptr;
}

// Collects the group's rows from the table, sorts them by focus order and turns them into widgets.
// Labels and picture buttons carry -1 and are left out; a box that is no group of this page gives
// an empty list.
std::vector<QWidget*> PanelGelSetupOptionsx::groupFocusOrder(QGroupBox* group) const
{
    std::vector<const ControlDesign*> members;
    // The test for parent 0 comes first, so controlAt is not asked for a number no control has. It
    // also drops the groups and push buttons, whose focus order belongs to the panel.
    for (const ControlDesign& d : kDesign)
        if (d.parentNo != 0 && d.focusOrder >= 0 && controlAt(d.parentNo) == group)
            members.push_back(&d);
    // Focus order can differ from creation order: in the segment group control 54 has 4 and
    // control 52 has 5, so the result runs 45, 46, 48, 50, 54, 52. Equal numbers would keep their
    // table order.
    std::stable_sort(members.begin(), members.end(),
                     [](const ControlDesign* a, const ControlDesign* b) { return a->focusOrder < b->focusOrder; });
    std::vector<QWidget*> order;
    for (const ControlDesign* d : members)
        order.push_back(controlAt(d->no));
    return order;
}

// Goes by the parent number in the table, not by the widget's present Qt parent, so a help button
// is still found after being moved to another parent.
QToolButton* PanelGelSetupOptionsx::helpButtonOf(QGroupBox* group) const
{
    // The kind has to be tested as well as the parent: the scan direction group holds the rotate
    // button besides its help button.
    for (const ControlDesign& d : kDesign)
        if (d.kind == Kind::Help && controlAt(d.parentNo) == group)
            return static_cast<QToolButton*>(controlAt(d.no));
    return nullptr;
}

void PanelGelSetupOptionsx::CreateControls()
{
    // Rising numbers make sure that each group box exists before its members ask for it as their
    // parent.
    for (int no = 1; no <= kControlCount; ++no)
        createControl(no);
    // Runs after the loop, since it takes the whole set of controls and their captions and fonts
    // are set during creation.
    optionpages::FitGroupCaptions(allControls());
}

void PanelGelSetupOptionsx::createControl(int no)
{
    // The number is not checked here; it must lie within 1..kControlCount, as the loop in
    // CreateControls ensures.
    const ControlDesign& s = kDesign[no - 1];
    // The parent also owns the widget in Qt, so nothing made below is deleted by hand.
    QWidget* parent = s.parentNo ? checkedControl(s.parentNo) : this;
    QWidget* w = nullptr;
    switch (s.kind) {
    case Kind::Group:
        w = new QGroupBox(QString::fromLatin1(s.text), parent);
        break;
    case Kind::Help:
    case Kind::Rotate: {
        // The two kinds differ here only in picture and picture size; the button's own box, 22 or
        // 17 pixels square, comes from its row.
        const bool help = s.kind == Kind::Help;
        // Tab passes the picture buttons by, and a click on one leaves the focus where it was.
        w = optionpages::MakePictureButton(parent, help ? Pictures::mnuIconHelp() : Pictures::gelSetupRotate(),
                                           help ? QSize(16, 16) : QSize(13, 13), Qt::NoFocus);
        break;
    }
    case Kind::Radio:
        // By Qt's default, radio buttons under one parent exclude each other, so the group box
        // keeps each choice apart. The seven of the background group form a single set across both
        // sub-headings.
        w = new QRadioButton(QString::fromLatin1(s.text), parent);
        break;
    case Kind::Field:
        w = optionpages::MakeNumberField(parent, QString::fromLatin1(s.text));
        break;
    case Kind::Label: {
        // The two sub-headings of the background group are grey.
        const bool subHeading = no == 17 || no == 21;
        w = optionpages::MakeLabel(parent, QString::fromLatin1(s.text),
                                   subHeading ? QColor(102, 102, 102) : QColor(0, 0, 0));
        break;
    }
    case Kind::Push: {
        auto* b = new QPushButton(QString::fromLatin1(s.text), parent);
        // Inside a QDialog a push button is auto-default unless told otherwise, and Return would
        // then press the focused one by itself; switched off, the key is left to the page's own
        // handling.
        b->setAutoDefault(false);
        // Cancel and Default carry the Escape flag as created; the page's key handler decides.
        b->setProperty("Cancel", no == 12 || no == 13);
        w = b;
        break;
    }
    }
    // The only call that receives both the number and the widget. It has to come before
    // bindEvents, which gets just the number, and before any member looks up this control as its
    // parent.
    placeControl(no, w, kDesign);
    // A dynamic property that does not change Qt's tab chain by itself. Only controls standing
    // directly on the panel carry it; the order inside a group comes from groupFocusOrder.
    if (s.kind == Kind::Group || s.kind == Kind::Push)
        w->setProperty("TabIndex", s.focusOrder);
    // The picture buttons show no text, so the fontPx in their rows is not applied.
    if (s.kind != Kind::Help && s.kind != Kind::Rotate)
        w->setFont(optionpages::PixelFont(s.fontPx));
    // Dashed and dotted lines are not offered yet.
    w->setEnabled(no != 62 && no != 63);
    // Members are marked visible at once, yet a child of a hidden box stays off the screen, so
    // showing a group later brings up all its members with no further calls.
    w->setVisible(s.kind != Kind::Group);
    // Bound last, so that the set-up steps above do not set off the page's handlers.
    bindEvents(no);
}
