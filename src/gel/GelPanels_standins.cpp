// Stands in for the gel window's embedded panels until they are built: each panel
// is an empty transparent area; the drawing panel has its radio buttons, clone
// counters and banner, the distance panel its three read-outs, the density
// panel its Quantify button and its peaks' baseline and divider lines, the
// sequence panel its canvas.
#include "gel/GelPanels.h"

#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>
#include <stdexcept>

#include "gel/formGel.h"

#include "resources/Pictures.h"

// Builds the gel window's panels from Qt child widgets and connects the drawing panel's controls
// to the window. A click on a radio button or arrow runs through a lambda into a static action and
// on through callWindow to the window's method, if a window exists. The graph panel keeps three
// parallel line arrays indexed by peak number, which CreateDensityShapes extends and paintEvent
// draws. The densitypanels functions store no pointers: they find a child by its object name and
// create it when missing, so those names work as keys.
GelPanel::GelPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

// Stacks two 13 by 9 buttons, up above down, which makes the 13 by 18 pixels PanelGelToolsDrawx
// gives the widget. Their clicks are passed on as this widget's own up and down signals.
GelUpDownArrows::GelUpDownArrows(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(i == 0 ? QStringLiteral("Up") : QStringLiteral("Down"));
        b->setArrowType(i == 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFocusPolicy(Qt::NoFocus);
        // Holding a button down repeats its clicked signal, so the counter keeps stepping until
        // release.
        b->setAutoRepeat(true);
        b->setIconSize(QSize(7, 5));
        b->setGeometry(0, i * 9, 13, 9);
        connect(b, &QToolButton::clicked, this, i == 0 ? &GelUpDownArrows::up : &GelUpDownArrows::down);
    }
}

namespace {

// Does nothing when there is no window; the exists() test comes first because the result of
// instance() is dereferenced at once. The overload below serves methods that take no step.
template <class M> void callWindow(M method, int step)
{
    if (formGel::exists())
        (formGel::instance()->*method)(step);
}
template <class M> void callWindow(M method)
{
    if (formGel::exists())
        (formGel::instance()->*method)();
}

QLabel* caption(QWidget* parent, const char* text, int l, int w, int points, bool shown)
{
    auto* c = new QLabel(QString::fromLatin1(text), parent);
    c->setFont(controlFont(points));
    c->setStyleSheet(QStringLiteral("color: rgb(220,220,220)"));
    c->setGeometry(l, 9, w, 15);
    c->setVisible(shown);
    return c;
}

QLineEdit* numberField(QWidget* parent, const char* name, int l, int w)
{
    auto* f = new QLineEdit(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setFont(controlFont(9));
    f->setEnabled(false);
    f->setStyleSheet(QStringLiteral("QLineEdit:disabled { color: black; background: white; }"));
    f->setGeometry(l, 8, w, 18);
    f->hide();
    return f;
}

} // namespace

void PanelGelToolsDrawx::RadioButtonDrawStandard_Action() { callWindow(&formGel::mnuGelStandardDrawingModeMethod); }
void PanelGelToolsDrawx::RadioButtonDrawClone_Action() { callWindow(&formGel::mnuGelCloneDrawingModeMethod); }
// The arrows send the window a relative step, +1 or -1, and not a new value; no count is kept
// here.
void PanelGelToolsDrawx::NumericUpDownCloneFrom_Up() { callWindow(&formGel::NumericUpDownCloneFromMethod, 1); }
void PanelGelToolsDrawx::NumericUpDownCloneFrom_Down() { callWindow(&formGel::NumericUpDownCloneFromMethod, -1); }
void PanelGelToolsDrawx::NumericUpDownCloneHoriz_Up() { callWindow(&formGel::NumericUpDownCloneHorizMethod, 1); }
void PanelGelToolsDrawx::NumericUpDownCloneHoriz_Down() { callWindow(&formGel::NumericUpDownCloneHorizMethod, -1); }
void PanelGelToolsDrawx::NumericUpDownCloneVert_Up() { callWindow(&formGel::NumericUpDownCloneVertMethod, 1); }
void PanelGelToolsDrawx::NumericUpDownCloneVert_Down() { callWindow(&formGel::NumericUpDownCloneVertMethod, -1); }

PanelGelToolsDrawx::PanelGelToolsDrawx(QWidget* parent) : GelPanel(parent)
{
    backdrop_ = new Rectangle(this);
    backdrop_->setObjectName(QStringLiteral("RectangleGelToolsDraw"));
    backdrop_->setFill(QColor(50, 120, 148));
    backdrop_->setBorder(1, Qt::black, Qt::black);
    // The controls are children of the backdrop, not its siblings, so they paint over its fill.
    // Sharing this one parent also makes Qt treat the two radio buttons as exclusive: checking one
    // unchecks the other.
    QWidget* strip = backdrop_;
    const char* radioNames[2] = {"RadioButtonDrawStandard", "RadioButtonDrawClone"};
    for (int i = 0; i < 2; ++i) {
        radio_[i] = new QRadioButton(strip);
        radio_[i]->setObjectName(QString::fromLatin1(radioNames[i]));
        radio_[i]->setGeometry(i == 0 ? 3 : 149, 6, 20, 20);
        radio_[i]->setFocusPolicy(Qt::NoFocus);
    }
    caption(strip, "Standard Drawing Mode", 24, 122, 10, true)->setObjectName(QStringLiteral("RadioButtonDrawStandardLabel"));
    caption(strip, "Clone Drawing Mode", 169, 105, 10, true)->setObjectName(QStringLiteral("RadioButtonDrawCloneLabel"));
    // The clicked signal comes from a user's click and not from setChecked(), so code that sets a
    // radio button does not call the window through here.
    connect(radio_[0], &QRadioButton::clicked, this, [] { RadioButtonDrawStandard_Action(); });
    connect(radio_[1], &QRadioButton::clicked, this, [] { RadioButtonDrawClone_Action(); });

    // The clone controls start hidden, unlike the two mode captions above. In captions_ and
    // arrows_ the order is from, horizontal, vertical; spacing_ has no from field, so there 0 is
    // horizontal and 1 vertical.
    captions_[0] = caption(strip, "From:", 275, 30, 11, false);
    captions_[0]->setObjectName(QStringLiteral("LabelCloneFrom"));
    cloneFrom_ = numberField(strip, "LabelNumericUpDownCloneFrom", 304, 32);
    spacing_[0] = numberField(strip, "NumericUpDownCloneHorizTextField", 409, 37);
    captions_[1] = caption(strip, "Horizontal", 354, 54, 11, false);
    captions_[1]->setObjectName(QStringLiteral("LabelCloneHoriz"));
    captions_[2] = caption(strip, "Vertical", 462, 42, 11, false);
    captions_[2]->setObjectName(QStringLiteral("LabelCloneVert"));
    spacing_[1] = numberField(strip, "NumericUpDownCloneVertTextField", 502, 37);
    const char* arrowNames[3] = {"NumericUpDownCloneFrom", "NumericUpDownCloneHoriz", "NumericUpDownCloneVert"};
    // Each arrow pair lies 2 pixels over the right edge of its field: the from field ends at 304 +
    // 32 = 336 and its arrows start at 334. Moving a field means moving its entry here.
    const int arrowLeft[3] = {334, 444, 537};
    for (int i = 0; i < 3; ++i) {
        arrows_[i] = new GelUpDownArrows(strip);
        arrows_[i]->setObjectName(QString::fromLatin1(arrowNames[i]));
        arrows_[i]->setGeometry(arrowLeft[i], 8, 13, 18);
        arrows_[i]->hide();
    }
    connect(arrows_[0], &GelUpDownArrows::up, this, [] { NumericUpDownCloneFrom_Up(); });
    connect(arrows_[0], &GelUpDownArrows::down, this, [] { NumericUpDownCloneFrom_Down(); });
    connect(arrows_[1], &GelUpDownArrows::up, this, [] { NumericUpDownCloneHoriz_Up(); });
    connect(arrows_[1], &GelUpDownArrows::down, this, [] { NumericUpDownCloneHoriz_Down(); });
    connect(arrows_[2], &GelUpDownArrows::up, this, [] { NumericUpDownCloneVert_Up(); });
    connect(arrows_[2], &GelUpDownArrows::down, this, [] { NumericUpDownCloneVert_Down(); });

    // The banner lies over the strip while it is shown; its caption lies on it.
    frame_ = new Rectangle(this);
    frame_->setObjectName(QStringLiteral("RectangleLabelGelToolsDrawMessage"));
    frame_->setFill(QColor(50, 120, 148));
    frame_->setBorder(2, QColor(255, 0, 0), QColor(255, 0, 0));
    frame_->hide();
    label_ = new QLabel(frame_);
    label_->setObjectName(QStringLiteral("LabelGelToolsDrawMessage"));
    label_->setFont(controlFont(11, true));
    label_->setStyleSheet(QStringLiteral("color: rgb(220,220,220)"));
    label_->setAlignment(Qt::AlignCenter);
}

// The backdrop, the banner and its label follow the panel's size, while the controls keep the
// positions set in the constructor. The label's inset of 3 and 2 pixels keeps it off the frame's
// 2-pixel border.
void PanelGelToolsDrawx::resizeEvent(QResizeEvent* e)
{
    GelPanel::resizeEvent(e);
    backdrop_->setGeometry(rect());
    frame_->setGeometry(rect());
    label_->setGeometry(rect().adjusted(3, 2, -3, -2));
}

PanelGelToolsDistancex::PanelGelToolsDistancex(QWidget* parent) : GelPanel(parent)
{
    static const char* const captions[3] = {"X:", "Y:", "Z:"};
    static const char* const names[3] = {"LabelDistanceXValue", "LabelDistanceYValue", "LabelDistanceZValue"};
    // Columns are 120 pixels apart: the first value ends at 30 + 88 = 118 and the second caption
    // starts at 8 + 120 = 128, which leaves 10 pixels between them.
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(captions[i]), this);
        caption->setFont(controlFont(11, true));
        caption->setGeometry(8 + i * 120, 6, 20, 20);
        values_[i] = new QLabel(QStringLiteral("0"), this);
        values_[i]->setObjectName(QString::fromLatin1(names[i]));
        values_[i]->setFont(controlFont(11));
        values_[i]->setGeometry(30 + i * 120, 6, 88, 20);
    }
}

PanelGelToolsDensityx::PanelGelToolsDensityx(QWidget* parent) : GelPanel(parent)
{
    // This canvas has to exist before ToolButton() places further buttons, because that function
    // counts the panel's canvases to find the next position.
    quantify_ = new Canvas(this);
    quantify_->setObjectName(QStringLiteral("ButtonDensityQuantify"));
    quantify_->setBackdrop(Pictures::btnGelDensityQuantify());
    quantify_->setGeometry(0, 0, 85, 61);
}

PanelDensityMainx::PanelDensityMainx(QWidget* parent) : GelPanel(parent)
{
    // Element 0 of each array is never a peak.
    for (auto* set : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2})
        set->resize(1, GelShape{GelShape::Kind::Line});
}

// Gives peak i a fresh visible line in each of the three arrays. On new arrays, i = 3 grows them
// from 1 to 4 entries, with default lines in slots 1 and 2. A repeated call resets that peak's
// lines, so positions have to be set after it.
void PanelDensityMainx::CreateDensityShapes(int i)
{
    if (i < 1 || i > kPeakLinesUB)
        throw std::out_of_range("peak line index");
    for (auto* set : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2}) {
        if (int(set->size()) <= i)
            set->resize(size_t(i) + 1, GelShape{GelShape::Kind::Line});
        GelShape& line = (*set)[size_t(i)];
        line = GelShape{GelShape::Kind::Line};
        line.visible = true;
    }
    update();
}

void PanelDensityMainx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const auto* set : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2})
        for (const GelShape& s : *set)
            PaintGelShape(p, s);
}

PanelACGTx::PanelACGTx(QWidget* parent) : GelPanel(parent)
{
    canvas_ = new Canvas(this);
    canvas_->setObjectName(QStringLiteral("PictureBoxACGT"));
}

PanelGelMessageResultsx::PanelGelMessageResultsx(QWidget* parent) : GelPanel(parent) {}

void PanelGelMessageResultsx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backdrop_.isNull())
        p.drawPixmap(0, 0, backdrop_);
}

// ---------------------------------------------------------------- density stage controls
// The least of the density panels' own controls: each is made on its panel the first time
// it is asked for, the graph canvas over the panel less two label rows, the strips' canvases
// over their panels, the toolbar's further buttons beside the Quantify button.
#include "gel/GelDensityPanels.h"

namespace densitypanels {

namespace {

constexpr int kLabelRows = 36;

// Finds a direct child by type and name, null when there is none. Deeper descendants are left out,
// so a widget of the same name inside a child is not mistaken for it.
template <class T> T* child(QWidget* panel, const QString& name)
{
    return panel->findChild<T*>(name, Qt::FindDirectChildrenOnly);
}

// The canvas takes its place on the panel each time it is asked for, so it follows the
// panel's size whether or not the panel is shown.
Canvas* filling(QWidget* panel, const QString& name, QRect (*place)(QWidget*))
{
    Canvas* c = child<Canvas>(panel, name);
    if (!c) {
        c = new Canvas(panel);
        c->setObjectName(name);
        c->show();
    }
    const QRect r = place(panel);
    if (c->geometry() != r)
        c->setGeometry(r);
    return c;
}

// The graph and the label strip split the panel's height: 236 pixels give a graph of 200 and a
// strip starting at 200. In a panel no taller than the strip, max() keeps the graph 1 pixel high
// instead of zero or negative.
QRect graphRect(QWidget* p) { return QRect(0, 0, p->width(), std::max(1, p->height() - kLabelRows)); }
QRect stripsRect(QWidget* p) { return QRect(0, std::max(1, p->height() - kLabelRows), p->width(), kLabelRows); }
QRect wholeRect(QWidget* p) { return p->rect(); }

} // namespace

Canvas* PictureBoxDensityMain(PanelDensityMainx* panel) { return filling(panel, QStringLiteral("PictureBoxDensityMain"), graphRect); }
Canvas* DensityLabelStrips(PanelDensityMainx* panel) { return filling(panel, QStringLiteral("DensityLabelStrips"), stripsRect); }

// The result is in panel coordinates, not relative to the strip's canvas: for a strip starting at
// 200 this row covers 14 pixels from 203, and the area labels start at 219, 2 pixels below its
// end.
QRect PictureBoxDensityPeakLabels(PanelDensityMainx* panel)
{
    const QRect s = stripsRect(panel);
    return QRect(s.left(), s.top() + 3, s.width(), 14);
}

QRect PictureBoxDensityAreaLabels(PanelDensityMainx* panel)
{
    const QRect s = stripsRect(panel);
    return QRect(s.left(), s.top() + 19, s.width(), 14);
}

// A new label is hidden and has no text or position, so the caller sets those and shows it; later
// calls return the same label as it was left.
QLabel* AxisLabel(PanelDensityMainx* panel, const QString& name)
{
    QLabel* l = child<QLabel>(panel, name);
    if (!l) {
        l = new QLabel(panel);
        l->setObjectName(name);
        l->setFont(controlFont(8));
        l->hide();
    }
    return l;
}

Canvas* PictureBoxDensitySide(PanelDensitySidex* panel) { return filling(panel, QStringLiteral("PictureBoxDensitySide"), wholeRect); }
Canvas* PictureBoxDensityBottom(PanelDensityBottomx* panel) { return filling(panel, QStringLiteral("PictureBoxDensityBottom"), wholeRect); }

Canvas* ToolButton(PanelGelToolsDensityx* panel, const QString& name)
{
    Canvas* c = child<Canvas>(panel, name);
    if (!c) {
        c = new Canvas(panel);
        c->setObjectName(name);
        // The count already includes the new canvas and the Quantify button, so the first button
        // asked for lands at 85 + 40 * 1 = 125 and the second at 165. The order of first requests
        // thus fixes the order on the toolbar.
        c->setGeometry(85 + 40 * (panel->findChildren<Canvas*>(Qt::FindDirectChildrenOnly).size() - 1), 0, 38, 61);
        c->show();
    }
    return c;
}

QLabel* LabelDensityLaneNumber(PanelGelToolsDensityx* panel)
{
    const QString name = QStringLiteral("LabelDensityLaneNumber");
    QLabel* l = child<QLabel>(panel, name);
    if (!l) {
        l = new QLabel(panel);
        l->setObjectName(name);
        l->hide();
    }
    return l;
}

} // namespace densitypanels
