// The help window's pages: controls as laid out, accessors by name, button actions.
#include "help/PanelHelpPagesx.h"

#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/Errors.h"
#include "common/modMenuVariables.h"
#include "help/formXYHelp.h"
#include "widgets/ClosingGate.h"
#include "resources/Pictures.h"

namespace helppages {

// Keeps two versions of the text: the string as given goes into the pageText property, and a copy
// with each character 13 turned into 10 is what the label displays. Text changed by calling
// setText directly leaves the property stale, and PageText would go on returning the old string.
void SetPageText(QLabel* label, const QString& text)
{
    label->setProperty("pageText", text);
    QString shown = text;
    // The swap is one character for one, so "a", 13, "b" shows as two lines, while a 13, 10 pair
    // becomes two breaks with an empty line between.
    shown.replace(QChar(13), QChar(10));
    label->setText(shown);
}

QString PageText(const QLabel* label)
{
    // A stored empty string is still a valid variant and comes back as empty; the fallback to the
    // displayed text serves only labels that never went through SetPageText.
    const QVariant v = label->property("pageText");
    return v.isValid() ? v.toString() : label->text();
}

// The cancel half is only a mark on the button: Qt attaches no key to this property, so whoever
// handles cancelling has to ask IsCancelButton.
void MakeDefaultAndCancel(QPushButton* button)
{
    button->setDefault(true);
    button->setProperty("cancelButton", true);
}

// A button that was never marked yields an invalid variant, which toBool turns into false.
bool IsCancelButton(const QPushButton* button) { return button->property("cancelButton").toBool(); }


void SetFont(QWidget* w, double points, bool bold)
{
    // The pages are laid out for 72 dots an inch: a point is a pixel, whatever the screen.
    QFont f = w->font();
    // lround takes halves away from zero, so 11.5 gives 12 pixels, the same as a size of 12. The
    // lower bound of 1 is there because Qt rejects pixel sizes of zero or less.
    f.setPixelSize(std::max(1, int(std::lround(points))));
    f.setBold(bold);
    w->setFont(f);
}

void PageLayout(QWidget* page, int width, int height)
{
    page->resize(width, height);
    // A child widget does not normally paint its own window background; without this the white set
    // below would not show.
    page->setAutoFillBackground(true);
    QPalette p = page->palette();
    p.setColor(QPalette::Window, Qt::white);
    page->setPalette(p);
    page->setFocusPolicy(Qt::NoFocus);
}

// The parent owns the label. The object name must match the string its accessor passes to Control,
// so rename both together.
QLabel* AddLabel(QWidget* parent, const char* name, QRect at, double points, bool bold, QColor color,
                 Qt::Alignment align, bool wrap, const char* text)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(at);
    // Fixed to plain text because QLabel otherwise guesses the format and could treat text
    // containing tags as markup.
    l->setTextFormat(Qt::PlainText);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    SetFont(l, points, bold);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    l->setAlignment(align);
    l->setWordWrap(wrap);
    // Goes through SetPageText so that PageText has a stored original from the start.
    SetPageText(l, QString::fromLatin1(text));
    return l;
}

QLabel* AddTitle(QWidget* parent, const char* name, QRect at, const char* text)
{
    return AddLabel(parent, name, at, 15, true, QColor(0, 128, 128), Qt::AlignHCenter | Qt::AlignTop, false, text);
}

QLabel* AddText(QWidget* parent, const char* name, QRect at)
{
    return AddLabel(parent, name, at, 11.5, false, QColor(0, 64, 128), Qt::AlignLeft | Qt::AlignTop, true,
                    "Sample Text");
}

QLabel* AddSizeNote(QWidget* parent, const char* name, const char* text)
{
    QLabel* l = AddLabel(parent, name, QRect(0, 0, 75, 20), 12, false, Qt::black, Qt::AlignLeft | Qt::AlignVCenter,
                         false, text);
    // An explicit hide survives the page being shown: Qt leaves such a child hidden until it is
    // itself made visible.
    l->setVisible(false);
    return l;
}

// The label starts with no picture; only its place and alignment are set here.
QLabel* AddPicture(QWidget* parent, const char* name, QRect at)
{
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(at);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

// Size and default/cancel role are shared by the pages; connecting the click is left to the
// caller.
QPushButton* AddClose(QWidget* parent, const char* name, QPoint at)
{
    auto* b = new QPushButton(QStringLiteral("Close"), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(QRect(at, QSize(75, 20)));
    MakeDefaultAndCancel(b);
    return b;
}

} // namespace helppages

namespace {

using namespace helppages;

// The Time/Date button lies over the text column as a child of the text label;
// `at` is in page coordinates.
QToolButton* AddTimeDate(QLabel* text, const char* name, QPoint at)
{
    auto* b = new QToolButton(text);
    b->setIcon(QIcon(Pictures::timedate()));
    b->setObjectName(QLatin1String(name));
    // Converts page coordinates to label coordinates, so the label must already have its geometry.
    // On the general page (188, 174) minus (188, 35) gives (0, 139); on the options page (187, 87)
    // minus (188, 35) gives (-1, 52).
    b->setGeometry(QRect(at - text->pos(), QSize(116, 27)));
    b->setIconSize(QSize(32, 21));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setText(QStringLiteral("Scales Help "));
    b->setFocusPolicy(Qt::NoFocus);
    b->setCheckable(false);
    SetFont(b, 12, false);
    // Starts hidden, so it has to be shown explicitly for the topics that need it.
    b->setVisible(false);
    return b;
}

// The help window the page lives in starts its close (never another one the accessor
// would hand out, or build, meanwhile).
void StartClose(const QWidget* page, const char* routine)
{
    // Does nothing when the page has no such window. Otherwise the click only starts the window's
    // timer; the page itself neither closes nor deletes anything.
    if (formXYHelp* w = OwnWindow<formXYHelp>(page))
        w->guarded(routine, [&] { w->TimerFormClose()->start(); });
}

} // namespace

// --- general page ---

PanelHelpGeneralXY::PanelHelpGeneralXY(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
}

// The controls sit at fixed page coordinates with no layout manager, so a new size here does not
// move them. The size note's text and the resize in ButtonHelpGeneralTimeDate_Action repeat these
// numbers.
void PanelHelpGeneralXY::Layout() { PageLayout(this, 600, 465); }

void PanelHelpGeneralXY::CreateControls()
{
    AddTitle(this, "LabelHelpGeneral1", QRect(9, 8, 582, 18), "Select Help Topic from Main Menu Bar");
    // Ends at y = 422 (35 + 387), clear of the Close button that starts at 435.
    QLabel* text = AddText(this, "LabelHelpGeneral2", QRect(188, 35, 403, 387));
    QToolButton* td = AddTimeDate(text, "ButtonHelpGeneralTimeDate", QPoint(188, 174));
    connect(td, &QToolButton::clicked, this, &PanelHelpGeneralXY::ButtonHelpGeneralTimeDate_Action);
    QPushButton* close = AddClose(this, "ButtonHelpGeneral", QPoint(516, 435));
    connect(close, &QPushButton::clicked, this, &PanelHelpGeneralXY::ButtonHelpGeneral_Action);
    AddSizeNote(this, "LabelHelpGeneralSize", "600 x 465");
    AddPicture(this, "PictureBoxHelpGeneral", QRect(12, 35, 170, 400));
    // Puts Close ahead of the text, although the text was created first.
    setTabOrder(close, text);
}

QLabel* PanelHelpGeneralXY::LabelHelpGeneral1() const { return Control<QLabel>(this, "LabelHelpGeneral1"); }
QLabel* PanelHelpGeneralXY::LabelHelpGeneral2() const { return Control<QLabel>(this, "LabelHelpGeneral2"); }
QToolButton* PanelHelpGeneralXY::ButtonHelpGeneralTimeDate() const
{
    // This button is a child of the text label, not of the page, so the lookup has to reach below
    // the page's direct children.
    return Control<QToolButton>(this, "ButtonHelpGeneralTimeDate");
}
QPushButton* PanelHelpGeneralXY::ButtonHelpGeneral() const { return Control<QPushButton>(this, "ButtonHelpGeneral"); }
QLabel* PanelHelpGeneralXY::LabelHelpGeneralSize() const { return Control<QLabel>(this, "LabelHelpGeneralSize"); }
QLabel* PanelHelpGeneralXY::PictureBoxHelpGeneral() const { return Control<QLabel>(this, "PictureBoxHelpGeneral"); }

void PanelHelpGeneralXY::ButtonHelpGeneralTimeDate_Action()
{
    formXYHelp* w = OwnWindow<formXYHelp>(this);
    if (!w)
        return;
    // The lambda holds w by reference, so it relies on guarded running it before returning.
    w->guarded("ButtonHelpGeneralTimeDate_Action", [&] {
        PanelHelpOptionsXY* options = w->PanelHelpOptions();
        // Gives the options page its full size and top left position before it takes the general
        // page's place.
        options->resize(600, 465);
        options->move(0, 0);
        w->PanelHelpGeneral()->setVisible(false);
        // Set before ShowXYHelpOptions so the new topic is already in place when that call runs.
        modMenuVariables::cHelpPage = QStringLiteral("HelpOptionsScaleTimeDate");
        w->ShowXYHelpOptions();
    });
}

void PanelHelpGeneralXY::ButtonHelpGeneral_Action() { StartClose(this, "ButtonHelpGeneral_Action"); }

// --- options page ---

PanelHelpOptionsXY::PanelHelpOptionsXY(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
}

void PanelHelpOptionsXY::Layout() { PageLayout(this, 600, 465); }

void PanelHelpOptionsXY::CreateControls()
{
    AddTitle(this, "LabelHelpOptions1", QRect(9, 8, 582, 18), "Sample Text (Options Help)");
    // Taller than the general page's text: it ends at y = 433, three pixels above Close at 436.
    QLabel* text = AddText(this, "LabelHelpOptions2", QRect(188, 35, 403, 398));
    QToolButton* td = AddTimeDate(text, "ButtonHelpOptionsTimeDate", QPoint(187, 87));
    connect(td, &QToolButton::clicked, this, &PanelHelpOptionsXY::ButtonHelpOptionsTimeDate_Action);
    QPushButton* close = AddClose(this, "ButtonHelpOptions", QPoint(516, 436));
    connect(close, &QPushButton::clicked, this, &PanelHelpOptionsXY::ButtonHelpOptions_Action);
    AddSizeNote(this, "LabelHelpOptionsSize", "600 x 465");
    AddPicture(this, "PictureBoxHelpOptions", QRect(12, 35, 170, 400));
    setTabOrder(close, text);
}

QLabel* PanelHelpOptionsXY::LabelHelpOptions1() const { return Control<QLabel>(this, "LabelHelpOptions1"); }
QLabel* PanelHelpOptionsXY::LabelHelpOptions2() const { return Control<QLabel>(this, "LabelHelpOptions2"); }
QToolButton* PanelHelpOptionsXY::ButtonHelpOptionsTimeDate() const
{
    return Control<QToolButton>(this, "ButtonHelpOptionsTimeDate");
}
QPushButton* PanelHelpOptionsXY::ButtonHelpOptions() const { return Control<QPushButton>(this, "ButtonHelpOptions"); }
QLabel* PanelHelpOptionsXY::LabelHelpOptionsSize() const { return Control<QLabel>(this, "LabelHelpOptionsSize"); }
QLabel* PanelHelpOptionsXY::PictureBoxHelpOptions() const { return Control<QLabel>(this, "PictureBoxHelpOptions"); }

void PanelHelpOptionsXY::ButtonHelpOptionsTimeDate_Action()
{
    formXYHelp* w = OwnWindow<formXYHelp>(this);
    if (!w)
        return;
    // The options page is already the one in use, so nothing is hidden, moved or resized as on the
    // general page; only the topic changes before the same window call.
    w->guarded("ButtonHelpOptionsTimeDate_Action", [&] {
        modMenuVariables::cHelpPage = QStringLiteral("HelpOptionsScaleTimeDate");
        w->ShowXYHelpOptions();
    });
}

void PanelHelpOptionsXY::ButtonHelpOptions_Action() { StartClose(this, "ButtonHelpOptions_Action"); }

// --- mode page ---

PanelHelpModeXY::PanelHelpModeXY(QWidget* parent) : QWidget(parent)
{
    Layout();
    CreateControls();
}

// Smaller than the other two pages; the size note's text below has to follow any change.
void PanelHelpModeXY::Layout() { PageLayout(this, 496, 280); }

void PanelHelpModeXY::CreateControls()
{
    AddTitle(this, "LabelHelpMode1", QRect(9, 8, 182, 18), "Sample Text (Mode)");
    // Built with AddLabel directly because AddText fixes a regular weight and a blue colour, while
    // this block is bold and dark red.
    QLabel* features = AddLabel(this, "LabelHelpMode3", QRect(197, 20, 296, 115), 11.5, true, QColor(128, 0, 0),
                                Qt::AlignLeft | Qt::AlignTop, true, "Sample Text");
    // Spans the page below the picture and the features block, which ends at y = 135, and stops at
    // 246, above Close at 252.
    QLabel* description = AddText(this, "LabelHelpMode2", QRect(3, 141, 490, 105));
    QPushButton* close = AddClose(this, "ButtonHelpMode", QPoint(412, 252));
    connect(close, &QPushButton::clicked, this, &PanelHelpModeXY::ButtonHelpMode_Action);
    AddSizeNote(this, "LabelHelpModeSize", "496 x 280");
    AddPicture(this, "PictureBoxHelpMode", QRect(34, 30, 129, 94));
    setTabOrder(close, features);
    (void)description;
}

QLabel* PanelHelpModeXY::LabelHelpMode1() const { return Control<QLabel>(this, "LabelHelpMode1"); }
QLabel* PanelHelpModeXY::LabelHelpMode3() const { return Control<QLabel>(this, "LabelHelpMode3"); }
QLabel* PanelHelpModeXY::LabelHelpMode2() const { return Control<QLabel>(this, "LabelHelpMode2"); }
QPushButton* PanelHelpModeXY::ButtonHelpMode() const { return Control<QPushButton>(this, "ButtonHelpMode"); }
QLabel* PanelHelpModeXY::LabelHelpModeSize() const { return Control<QLabel>(this, "LabelHelpModeSize"); }
QLabel* PanelHelpModeXY::PictureBoxHelpMode() const { return Control<QLabel>(this, "PictureBoxHelpMode"); }

void PanelHelpModeXY::ButtonHelpMode_Action() { StartClose(this, "ButtonHelpMode_Action"); }
