// The status strip of the digitizing window: built from its layout records; a
// press on its Erase button goes to the window's erase toggle.
#include "digitizer/PanelXYCurrentValuesx.h"

#include "common/Errors.h"
#include "digitizer/formXY.h"
#include "resources/Pictures.h"

// Builds a strip of fixed design size from literal layout records and hands its controls out by
// name. The constructor sets the size first and then creates the controls; place() gives each one
// its name, geometry, visibility and anchor edges and enters it in a registry. The accessors look
// in that registry under the same strings, so a name changed in one spot must be changed in the
// other. A later resize re-applies the anchors recorded during construction.
PanelXYCurrentValuesx::PanelXYCurrentValuesx(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
}

void PanelXYCurrentValuesx::Layout()
{
    resize(597, 71);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // Called after resize, so that 597 by 71, the size the control records are written for, is in
    // force when the anchors remember.
    anchors_.remember();
}

void PanelXYCurrentValuesx::CreateControls() { _CreateControls0(); }

void PanelXYCurrentValuesx::place(QWidget* w, const char* name, QWidget* parent, int l, int t,
                                  int wd, int h, bool visible, const char* anchors)
{
    w->setObjectName(QString::fromLatin1(name));
    // The object name is the lookup key for find(). QHash::insert replaces the entry of an equal
    // key, so a reused name would hide the earlier control from its accessor.
    registry_.insert(w->objectName(), w);
    // Reparenting a QWidget hides it and moves it to the new parent's origin, so this has to come
    // before the geometry and the visibility are set.
    if (parent != this)
        w->setParent(parent);
    // The rectangle is given in the panel's coordinates even for nested controls: the N label is
    // recorded at 23 and its box at 17, which puts the label 6 pixels inside the box.
    setRootGeometry(this, w, QRect(l, t, wd, h));
    w->setVisible(visible);
    anchors_.add(w, AnchorEdges::parse(anchors));
}

void PanelXYCurrentValuesx::_CreateControls0()
{
    auto label = [](QWidget* parent, const QString& text, double pt) {
        auto* l = new Label(text, parent);
        l->setFont(controlFont(pt));
        setTextColour(l, QColor(QStringLiteral("#000000")));
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        return l;
    };
    auto box = [](QWidget* parent) {
        auto* r = new Rectangle(parent);
        r->setFill(QColor(0xFF, 0xFF, 0xFF));
        r->setBorder(1, QColor(0xAF, 0xAF, 0xAF), QColor(0xAF, 0xAF, 0xAF));
        r->setCornerOval(6, 6);
        return r;
    };

    // The background comes first because the other controls are created inside it; siblings
    // created later are stacked above earlier ones.
    auto* rect = new Rectangle(this);
    rect->setFill(QColor(0xEB, 0xEB, 0xEB));
    rect->setBorder(1, Qt::black, Qt::black);
    place(rect, "RectangleXYCurrentValues", this, 0, 0, 597, 71, true, "LTRB");

    place(label(rect, QStringLiteral("Status:"), 12), "LabelXYCurrentTitleStatus", rect, 3, 7, 50, 22, true, "LT");
    // One size down: the longest status ("... Dir/Side Changed") fits the box whole.
    place(label(rect, QStringLiteral(">>> Contour Lower Limit... Dir/Side Changed >>>"), 11),
          "LabelXYCurrentStatus", rect, 51, 7, 290, 22, true, "LT");
    place(label(rect, QStringLiteral("N:"), 12), "LabelXYCurrentTitleN", rect, 3, 38, 22, 22, true, "LT");
    place(label(rect, QStringLiteral("X:"), 12), "LabelXYCurrentTitleX", rect, 83, 38, 22, 22, true, "LT");
    place(label(rect, QStringLiteral("Y:"), 12), "LabelXYCurrentTitleY", rect, 209, 38, 22, 22, true, "LT");

    // Each box is created after the titles and covers the unused right end of its own: the N title
    // spans 3 to 25, while its box starts at 17.
    Rectangle* boxN = box(rect);
    place(boxN, "RectangleXYCurrentValuesN", rect, 17, 38, 58, 22, true, "LT");
    place(label(boxN, QString(), 12), "LabelXYCurrentN", boxN, 23, 38, 56, 22, true, "LT");
    Rectangle* boxX = box(rect);
    place(boxX, "RectangleXYCurrentValuesX", rect, 96, 38, 106, 22, true, "LT");
    place(label(boxX, QString(), 12), "LabelXYCurrentX", boxX, 102, 38, 56, 22, true, "LT");
    Rectangle* boxY = box(rect);
    place(boxY, "RectangleXYCurrentValuesY", rect, 223, 38, 109, 22, true, "LT");
    place(label(boxY, QString(), 12), "LabelXYCurrentY", boxY, 227, 38, 56, 22, true, "LT");

    // Starts hidden, as does the erase canvas below. The general label style is overridden here,
    // since a tool message may need several centred lines.
    QLabel* other = label(rect, QStringLiteral("Other Message"), 10.5);
    other->setAlignment(Qt::AlignCenter);
    other->setWordWrap(true);
    place(other, "LabelXYMessageOther", rect, 337, 2, 198, 65, false, "LT");

    auto* erase = new Canvas(rect);
    erase->setBackdrop(Pictures::btnXYErase());
    // Anchored top and right where its neighbours use left and top. At the design size it ends at
    // 596 of 597 across and 69 of 71 down.
    place(erase, "ButtonXYErase", rect, 546, 39, 50, 30, false, "TR");
    erase->onMouseDown = [this, erase](int x, int y) { return ButtonXYErase_MouseDown(erase, x, y); };
}

template <class T> T* PanelXYCurrentValuesx::find(const char* name) const
{
    // An unknown name yields a null pointer and a control of another type fails the cast, so both
    // end in the exception and callers never receive null.
    T* w = qobject_cast<T*>(registry_.value(QString::fromLatin1(name)));
    if (!w)
        throw zerr::NilObjectException(name);
    return w;
}

Rectangle* PanelXYCurrentValuesx::RectangleXYCurrentValues() const { return find<Rectangle>("RectangleXYCurrentValues"); }
QLabel* PanelXYCurrentValuesx::LabelXYCurrentTitleStatus() const { return find<QLabel>("LabelXYCurrentTitleStatus"); }
QLabel* PanelXYCurrentValuesx::LabelXYCurrentStatus() const { return find<QLabel>("LabelXYCurrentStatus"); }
QLabel* PanelXYCurrentValuesx::LabelXYCurrentTitleN() const { return find<QLabel>("LabelXYCurrentTitleN"); }
QLabel* PanelXYCurrentValuesx::LabelXYCurrentTitleX() const { return find<QLabel>("LabelXYCurrentTitleX"); }
QLabel* PanelXYCurrentValuesx::LabelXYCurrentTitleY() const { return find<QLabel>("LabelXYCurrentTitleY"); }
Rectangle* PanelXYCurrentValuesx::RectangleXYCurrentValuesN() const { return find<Rectangle>("RectangleXYCurrentValuesN"); }
QLabel* PanelXYCurrentValuesx::LabelXYCurrentN() const { return find<QLabel>("LabelXYCurrentN"); }
Rectangle* PanelXYCurrentValuesx::RectangleXYCurrentValuesX() const { return find<Rectangle>("RectangleXYCurrentValuesX"); }
QLabel* PanelXYCurrentValuesx::LabelXYCurrentX() const { return find<QLabel>("LabelXYCurrentX"); }
Rectangle* PanelXYCurrentValuesx::RectangleXYCurrentValuesY() const { return find<Rectangle>("RectangleXYCurrentValuesY"); }
QLabel* PanelXYCurrentValuesx::LabelXYCurrentY() const { return find<QLabel>("LabelXYCurrentY"); }
QLabel* PanelXYCurrentValuesx::LabelXYMessageOther() const { return find<QLabel>("LabelXYMessageOther"); }
Canvas* PanelXYCurrentValuesx::ButtonXYErase() const { return find<Canvas>("ButtonXYErase"); }

bool PanelXYCurrentValuesx::ButtonXYErase_MouseDown(Canvas*, int, int)
{
    formXY* w = formXY::instance();
    // The guard is a local object and lasts until this method returns, so it spans the whole click
    // method, also when that leaves by an exception.
    formXY::Busy busy(w);
    w->ButtonXYErase_ClickMethod();
    return true;
}

void PanelXYCurrentValuesx::resizeEvent(QResizeEvent* e)
{
    // The base class handles the event first; the anchors are then applied with the panel already
    // at its new size.
    QWidget::resizeEvent(e);
    anchors_.apply();
}
