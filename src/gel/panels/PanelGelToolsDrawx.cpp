// The drawing toolbar: its controls, and the radio buttons and clone arrows
// handed to the gel window's drawing-method and clone commands.
#include "gel/panels/PanelGelToolsDrawx.h"

#include "gel/panels/GelPanelCommands.h"

namespace {

// The clone fields only show what the window writes into them: the user cannot type there,
// a spacing changes by its arrows and the spacing menus.
QLineEdit* numberField(QWidget* parent)
{
    auto* f = new QLineEdit(parent);
    f->setFont(controlFont(9));
    // Disabled rather than read-only, so the field takes neither typing nor clicks; the program
    // can still set its text.
    f->setEnabled(false);
    f->setFocusPolicy(Qt::NoFocus);
    // A disabled field would otherwise be drawn in the style's greyed colours, so black on white
    // is set for that state.
    f->setStyleSheet(QStringLiteral("QLineEdit:disabled { color: black; background: white; }"));
    return f;
}

} // namespace

// The controls are made once, here, and from then on reached by name through the getters. User
// actions leave the panel as window commands; the panel itself keeps no drawing mode and no
// spacing.
PanelGelToolsDrawx::PanelGelToolsDrawx(QWidget* parent) : GelPanel(parent)
{
    Layout();
    CreateControls();
}

// The same 581 x 32 that the strip is placed with, so the strip fills the panel.
void PanelGelToolsDrawx::Layout() { applyLook(581, 32); }

void PanelGelToolsDrawx::CreateControls() { _CreateControls0(); }

// Builds from left to right: the two mode buttons with their captions, the three clone counters,
// the arrow connections, and last the banner that can lie over them all.
void PanelGelToolsDrawx::_CreateControls0()
{
    using gelpanels::MakeLabel;
    const QColor pale(220, 220, 220);
    auto* strip = new Rectangle(this);
    strip->setFill(QColor(50, 120, 148));
    strip->setBorder(1, Qt::black, Qt::black);
    place(strip, "RectangleGelToolsDraw", this, 0, 0, 581, 32, true, "LTRB");
    // Makes a radio button without text; its caption is a separate label. Both buttons have the
    // strip as parent, and Qt keeps radio buttons of one parent exclusive, so selecting one clears
    // the other.
    auto radio = [&](const char* name, int l) {
        auto* r = new QRadioButton(strip);
        r->setFocusPolicy(Qt::NoFocus);
        // A top of 6 and a height of 20 leave 6 pixels below in the 32-pixel strip, which centres
        // the button.
        place(r, name, strip, l, 6, 20, 20, true, "LT");
        return r;
    };
    QRadioButton* standard = radio("RadioButtonDrawStandard", 3);
    place(MakeLabel(strip, QStringLiteral("Standard Drawing Mode"), pale, 10), "RadioButtonDrawStandardLabel", strip,
          24, 9, 122, 15, true, "LT");
    QRadioButton* clone = radio("RadioButtonDrawClone", 149);
    place(MakeLabel(strip, QStringLiteral("Clone Drawing Mode"), pale, 10), "RadioButtonDrawCloneLabel", strip, 169, 9,
          105, 15, true, "LT");
    // A program's selection (the toolbar's refresh) runs no handler; the user's click does.
    connect(standard, &QRadioButton::clicked, this, [this] { RadioButtonDrawStandard_Action(); });
    // Qt emits clicked even when the button is already selected, so a second click on the clone
    // mode runs its command again.
    connect(clone, &QRadioButton::clicked, this, [this] { RadioButtonDrawClone_Action(); });

    // The clone captions at the drawing modes' size: at 11 they ran under the fields beside them.
    place(MakeLabel(strip, QStringLiteral("From:"), pale, 10), "LabelCloneFrom", strip, 275, 9, 30, 15, false, "LT");
    // This field carries the "Label" prefix, while the two spacing fields end in "TextField"; the
    // plain NumericUpDown names belong to the arrows.
    place(numberField(strip), "LabelNumericUpDownCloneFrom", strip, 304, 8, 32, 18, false, "LT");
    // The clone controls are all placed with the flag false, where the mode buttons and their
    // captions have true. A control added to this group needs the same value to be treated like
    // the rest.
    auto arrows = [&](const char* name, int l) {
        auto* a = new GelUpDownArrows(strip);
        place(a, name, strip, l, 8, 13, 18, false, "LT");
        return a;
    };
    // Each pair of arrows starts 2 pixels inside its field's right edge: this field ends at 304 +
    // 32 = 336 and the arrows begin at 334. Moving a field means moving its arrows by the same
    // amount.
    GelUpDownArrows* from = arrows("NumericUpDownCloneFrom", 334);
    place(numberField(strip), "NumericUpDownCloneHorizTextField", strip, 409, 8, 37, 18, false, "LT");
    place(MakeLabel(strip, QStringLiteral("Horizontal"), pale, 10), "LabelCloneHoriz", strip, 354, 9, 54, 15, false,
          "LT");
    GelUpDownArrows* horiz = arrows("NumericUpDownCloneHoriz", 444);
    place(MakeLabel(strip, QStringLiteral("Vertical"), pale, 10), "LabelCloneVert", strip, 462, 9, 42, 15, false, "LT");
    place(numberField(strip), "NumericUpDownCloneVertTextField", strip, 502, 8, 37, 18, false, "LT");
    GelUpDownArrows* vert = arrows("NumericUpDownCloneVert", 537);
    // Each arrow has its own handler, and the handlers differ only in the window method they name
    // and the sign of the step.
    connect(from, &GelUpDownArrows::up, this, [this] { NumericUpDownCloneFrom_Up(); });
    connect(from, &GelUpDownArrows::down, this, [this] { NumericUpDownCloneFrom_Down(); });
    connect(horiz, &GelUpDownArrows::up, this, [this] { NumericUpDownCloneHoriz_Up(); });
    connect(horiz, &GelUpDownArrows::down, this, [this] { NumericUpDownCloneHoriz_Down(); });
    connect(vert, &GelUpDownArrows::up, this, [this] { NumericUpDownCloneVert_Up(); });
    connect(vert, &GelUpDownArrows::down, this, [this] { NumericUpDownCloneVert_Down(); });

    // The banner: the window stretches its frame over the whole strip; the caption lies on the frame.
    auto* frame = new Rectangle(this);
    // The strip's own colour with no border, so the stretched frame looks like an empty strip. It
    // is a child of the panel and made after the strip, so Qt stacks it above the strip and its
    // controls.
    frame->setFill(QColor(50, 120, 148));
    frame->setBorder(0, Qt::black, Qt::black);
    place(frame, "RectangleLabelGelToolsDrawMessage", this, 555, 5, 20, 20, false, "LTRB");
    // The letter is start text; the label is a child of the frame, so it is shown and hidden
    // together with it.
    place(MakeLabel(frame, QStringLiteral("L"), pale, 14, Qt::AlignCenter, true), "LabelGelToolsDrawMessage", frame,
          555, 5, 20, 20, true, "LTRB");
}

// Each getter repeats a name from _CreateControls0 and the type the control was made with; the two
// places must agree.
Rectangle* PanelGelToolsDrawx::RectangleGelToolsDraw() const { return find<Rectangle>("RectangleGelToolsDraw"); }
QRadioButton* PanelGelToolsDrawx::RadioButtonDrawStandard() const
{
    return find<QRadioButton>("RadioButtonDrawStandard");
}
QLabel* PanelGelToolsDrawx::RadioButtonDrawStandardLabel() const { return find<QLabel>("RadioButtonDrawStandardLabel"); }
QRadioButton* PanelGelToolsDrawx::RadioButtonDrawClone() const { return find<QRadioButton>("RadioButtonDrawClone"); }
QLabel* PanelGelToolsDrawx::RadioButtonDrawCloneLabel() const { return find<QLabel>("RadioButtonDrawCloneLabel"); }
QLabel* PanelGelToolsDrawx::LabelCloneFrom() const { return find<QLabel>("LabelCloneFrom"); }
QLineEdit* PanelGelToolsDrawx::LabelNumericUpDownCloneFrom() const
{
    return find<QLineEdit>("LabelNumericUpDownCloneFrom");
}
GelUpDownArrows* PanelGelToolsDrawx::NumericUpDownCloneFrom() const
{
    return find<GelUpDownArrows>("NumericUpDownCloneFrom");
}
QLineEdit* PanelGelToolsDrawx::NumericUpDownCloneHorizTextField() const
{
    return find<QLineEdit>("NumericUpDownCloneHorizTextField");
}
QLabel* PanelGelToolsDrawx::LabelCloneHoriz() const { return find<QLabel>("LabelCloneHoriz"); }
GelUpDownArrows* PanelGelToolsDrawx::NumericUpDownCloneHoriz() const
{
    return find<GelUpDownArrows>("NumericUpDownCloneHoriz");
}
QLabel* PanelGelToolsDrawx::LabelCloneVert() const { return find<QLabel>("LabelCloneVert"); }
QLineEdit* PanelGelToolsDrawx::NumericUpDownCloneVertTextField() const
{
    return find<QLineEdit>("NumericUpDownCloneVertTextField");
}
GelUpDownArrows* PanelGelToolsDrawx::NumericUpDownCloneVert() const
{
    return find<GelUpDownArrows>("NumericUpDownCloneVert");
}
Rectangle* PanelGelToolsDrawx::RectangleLabelGelToolsDrawMessage() const
{
    return find<Rectangle>("RectangleLabelGelToolsDrawMessage");
}
QLabel* PanelGelToolsDrawx::LabelGelToolsDrawMessage() const { return find<QLabel>("LabelGelToolsDrawMessage"); }

// By the time this runs, Qt has already selected the clicked button; the command's result is not
// used.
void PanelGelToolsDrawx::RadioButtonDrawStandard_Action()
{
    gelpanels::RunCommand(&formGel::mnuGelStandardDrawingModeMethod);
}
void PanelGelToolsDrawx::RadioButtonDrawClone_Action() { gelpanels::RunCommand(&formGel::mnuGelCloneDrawingModeMethod); }
// One window method serves both arrows of a counter, and the sign of the step gives the direction:
// 1 for up, -1 for down. The panel does not write the new value into the field itself.
void PanelGelToolsDrawx::NumericUpDownCloneFrom_Up() { gelpanels::RunCommand(&formGel::NumericUpDownCloneFromMethod, 1); }
void PanelGelToolsDrawx::NumericUpDownCloneFrom_Down()
{
    gelpanels::RunCommand(&formGel::NumericUpDownCloneFromMethod, -1);
}
// The horizontal pair works like the From pair, with a method of its own, so each spacing changes
// separately.
void PanelGelToolsDrawx::NumericUpDownCloneHoriz_Up()
{
    gelpanels::RunCommand(&formGel::NumericUpDownCloneHorizMethod, 1);
}
void PanelGelToolsDrawx::NumericUpDownCloneHoriz_Down()
{
    gelpanels::RunCommand(&formGel::NumericUpDownCloneHorizMethod, -1);
}
void PanelGelToolsDrawx::NumericUpDownCloneVert_Up() { gelpanels::RunCommand(&formGel::NumericUpDownCloneVertMethod, 1); }
// The step is passed on without any limit; no lower bound is checked on this side.
void PanelGelToolsDrawx::NumericUpDownCloneVert_Down()
{
    gelpanels::RunCommand(&formGel::NumericUpDownCloneVertMethod, -1);
}
