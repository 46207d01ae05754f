// The gel help window's pages: controls as laid out, accessors by name, Close.
#include "help/gel/PanelHelpGelPages.h"

#include <QTimer>

#include "help/PanelHelpPagesx.h"
#include "help/gel/formGelHelp.h"
#include "widgets/ClosingGate.h"

using namespace helppages;

namespace {

// The help window the page lives in starts its close (never another one the accessor
// would hand out, or build, meanwhile).
void StartClose(const QWidget* page, const char* routine)
{
    // When the page sits in no formGelHelp, the pointer is null and the click does nothing.
    // Otherwise only the timer is started here, so the window is not torn down inside its own
    // button's signal.
    if (formGelHelp* w = OwnWindow<formGelHelp>(page))
        w->guarded(routine, [&] { w->TimerFormClose()->start(); });
}

} // namespace

// --- general page ---

PanelHelpGeneralGel::PanelHelpGeneralGel(QWidget* parent) : QWidget(parent)
{
    // The same 600 x 465 stands in formGelHelp::Event_Open, which resizes this page again when it
    // opens, and in the size note below; change all of them together.
    PageLayout(this, 600, 465);
    // This prompt stays up until a topic is chosen: opening the general page clears the text and
    // the picture but not the title.
    AddTitle(this, "LabelHelpGeneral1", QRect(9, 8, 582, 18), "Select Help Topic from Main Menu Bar");
    // Starts 9 pixels right of the picture (9 + 170 = 179, then 188) and ends at 591, in line with
    // the title (9 + 582). Its foot at 35 + 387 = 422 leaves 13 pixels above the Close button.
    QLabel* text = AddText(this, "LabelHelpGeneral2", QRect(188, 35, 403, 387));
    QPushButton* close = AddClose(this, "ButtonHelpGeneral", QPoint(516, 435));
    connect(close, &QPushButton::clicked, this, &PanelHelpGeneralGel::ButtonHelpGeneral_Action);
    AddSizeNote(this, "LabelHelpGeneralSize", "600 x 465");
    AddPicture(this, "PictureBoxHelpGeneral", QRect(9, 38, 170, 400));
    // Both widgets must exist by now. Tab moves from Close to the text.
    setTabOrder(close, text);
}

// These accessors ask for each control by the name and type the constructor gave it, so a name
// changed in one place has to change in the other.
QLabel* PanelHelpGeneralGel::LabelHelpGeneral1() const { return Control<QLabel>(this, "LabelHelpGeneral1"); }
QLabel* PanelHelpGeneralGel::LabelHelpGeneral2() const { return Control<QLabel>(this, "LabelHelpGeneral2"); }
QPushButton* PanelHelpGeneralGel::ButtonHelpGeneral() const { return Control<QPushButton>(this, "ButtonHelpGeneral"); }
QLabel* PanelHelpGeneralGel::LabelHelpGeneralSize() const { return Control<QLabel>(this, "LabelHelpGeneralSize"); }
QLabel* PanelHelpGeneralGel::PictureBoxHelpGeneral() const { return Control<QLabel>(this, "PictureBoxHelpGeneral"); }
void PanelHelpGeneralGel::ButtonHelpGeneral_Action() { StartClose(this, "ButtonHelpGeneral_Action"); }

// --- options page ---

PanelHelpOptionsGel::PanelHelpOptionsGel(QWidget* parent) : QWidget(parent)
{
    // PrepareOptionsPage gives the page this same size again each time it fills it, so the two
    // pairs of numbers belong together.
    PageLayout(this, 600, 465);
    AddTitle(this, "LabelHelpOptions1", QRect(9, 8, 582, 18), "Sample Text (Options Help)");
    // Taller than the text of the general page: 35 + 398 = 433, which stops 2 pixels above the
    // Close button at 435.
    QLabel* text = AddText(this, "LabelHelpOptions2", QRect(188, 35, 403, 398));
    QPushButton* close = AddClose(this, "ButtonHelpOptions", QPoint(516, 435));
    connect(close, &QPushButton::clicked, this, &PanelHelpOptionsGel::ButtonHelpOptions_Action);
    AddSizeNote(this, "LabelHelpOptionsSize", "600 x 465");
    // Placed at 12 rather than 9 as on the general page, so the gap to the text is 188 - 182 = 6
    // pixels.
    AddPicture(this, "PictureBoxHelpOptions", QRect(12, 35, 170, 400));
    setTabOrder(close, text);
}

QLabel* PanelHelpOptionsGel::LabelHelpOptions1() const { return Control<QLabel>(this, "LabelHelpOptions1"); }
QLabel* PanelHelpOptionsGel::LabelHelpOptions2() const { return Control<QLabel>(this, "LabelHelpOptions2"); }
QPushButton* PanelHelpOptionsGel::ButtonHelpOptions() const { return Control<QPushButton>(this, "ButtonHelpOptions"); }
QLabel* PanelHelpOptionsGel::LabelHelpOptionsSize() const { return Control<QLabel>(this, "LabelHelpOptionsSize"); }
QLabel* PanelHelpOptionsGel::PictureBoxHelpOptions() const { return Control<QLabel>(this, "PictureBoxHelpOptions"); }
void PanelHelpOptionsGel::ButtonHelpOptions_Action() { StartClose(this, "ButtonHelpOptions_Action"); }

// --- mode page: title top left, picture and note in a row, text across the width ---

PanelHelpModeGel::PanelHelpModeGel(QWidget* parent) : QWidget(parent)
{
    // ShowGelHelpMode resizes the page to the same 496 x 400; the coordinates below rely on it.
    PageLayout(this, 496, 400);
    // Wider than the picture column so the longest mode title ("Segment Analysis
    // (Negative)") stays whole in the system's bold face; nothing else lies on its row.
    AddTitle(this, "LabelHelpMode1", QRect(9, 8, 272, 18), "Sample Text (Mode)");
    // Shares its row with the picture: both run from y 30 to 124, the picture ends at x 184 and
    // the note starts at 197. The title above ends at y 26, so its extra width does not reach the
    // note.
    QLabel* note = AddLabel(this, "LabelHelpMode3", QRect(197, 30, 296, 94), 13, true, QColor(128, 0, 0),
                            Qt::AlignHCenter | Qt::AlignTop, true, "Sample Text");
    // Spans the page with 3 pixels left on either side (3 + 490 = 493) and ends at 366, just above
    // the Close button at 372.
    AddText(this, "LabelHelpMode2", QRect(3, 141, 490, 225));
    AddSizeNote(this, "LabelHelpModeSize", "496 x 400");
    AddPicture(this, "PictureBoxHelpMode", QRect(55, 30, 129, 94));
    QPushButton* close = AddClose(this, "ButtonHelpMode", QPoint(412, 372));
    connect(close, &QPushButton::clicked, this, &PanelHelpModeGel::ButtonHelpMode_Action);
    // Here the tab order leads from Close to the note, not to the main text as on the other two
    // pages.
    setTabOrder(close, note);
}

QLabel* PanelHelpModeGel::LabelHelpMode1() const { return Control<QLabel>(this, "LabelHelpMode1"); }
QLabel* PanelHelpModeGel::LabelHelpMode3() const { return Control<QLabel>(this, "LabelHelpMode3"); }
QLabel* PanelHelpModeGel::LabelHelpMode2() const { return Control<QLabel>(this, "LabelHelpMode2"); }
QLabel* PanelHelpModeGel::LabelHelpModeSize() const { return Control<QLabel>(this, "LabelHelpModeSize"); }
QLabel* PanelHelpModeGel::PictureBoxHelpMode() const { return Control<QLabel>(this, "PictureBoxHelpMode"); }
QPushButton* PanelHelpModeGel::ButtonHelpMode() const { return Control<QPushButton>(this, "ButtonHelpMode"); }
void PanelHelpModeGel::ButtonHelpMode_Action() { StartClose(this, "ButtonHelpMode_Action"); }
