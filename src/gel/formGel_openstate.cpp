// The gel window's starting condition, set each time it opens before its layout:
// grid headings, timers, cursors, bounds and state from the settings, the view
// type, the density tool bar's pictures, empty labels and the crosshair colours.
#include <QLabel>

#include "app/formMain.h"
#include "common/App.h"
#include "common/WindowBounds.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsGeneral.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "resources/Pictures.h"

namespace {

// Puts the gel window into a known state at the start of each opening, before Event_Open lays it
// out and loads the image. OpenInitialState sets up the grids, stops the timers, clears the exit
// and cancel flags, restores the stored bounds and window state, then empties the labels and
// colours the lines. The helpers set grid headings, look up panel controls by name and turn a
// stored minimised state into a normal one. The order counts: bounds and zoom are set while
// bSkipSub is raised, and the menu check is repeated once it is down.
void setHeadings(ListBox* grid, const QStringList& headings, bool firstAligned)
{
    grid->setColumnCount(int(headings.size()));
    for (int c = 0; c < headings.size(); ++c) {
        grid->setHeading(c, headings[c]);
        // The first column is left-aligned on request; otherwise it keeps the alignment it has.
        // The others are right-aligned, so that figures line up.
        if (c > 0 || firstAligned)
            grid->setColumnAlignment(c, c > 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// A control of an embedded panel by its name; none while the panel lacks it.
template <class T> T* panelControl(QWidget* panel, const char* name)
{
    // Gives null when the panel has no child of that name and type, so each caller tests the
    // result before using it.
    return panel->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

int formGel::OpenWindowState(int stored)
{
    // A window opened minimised would hide the file chooser's and setup pages' owner
    // and leave every step that waits for a restore waiting: it opens normal instead.
    return stored == 1 ? 0 : stored;
}

// Depends on stored settings already being in place, since it reads bounds, view type, point size
// and crosshair colour.
void formGel::OpenInitialState()
{
    using namespace modSettingsGeneral;
    gelPen = {QColor(0, 0, 0), 1};
    gelBrush = {QColor(0, 0, 0), 1};

    setHeadings(GridGelSetup(), {QStringLiteral(" "), QStringLiteral("Left"), QStringLiteral("Top"),
                                 QStringLiteral("Width"), QStringLiteral("Height")}, true);
    setHeadings(GridGelResults(),
                {QStringLiteral("Segment"), QStringLiteral("Pixel Total"), QStringLiteral("Concent"),
                 QStringLiteral("Y Position"), QStringLiteral("Rel Mobil"), QStringLiteral("Molec Wt"),
                 QStringLiteral("Pix Tot %"), QStringLiteral("Seg Size"), QStringLiteral("Seg Sz %"),
                 QStringLiteral("Max Pix"), QStringLiteral("Avg Pixel ")}, true);
    GridGelResults()->setToolTip(QStringLiteral("Click heading for Segment info"));
    setHeadings(GridGelDataTemp(), {QStringLiteral("Segment"), QStringLiteral("T:"), QStringLiteral("X:"),
                                    QStringLiteral("Y:"), QStringLiteral("Z:")}, false);

    // Stopped so that no tick meets a half-opened window; Event_Open starts TimerHighlight again
    // as one of its last steps.
    TimerHighlight()->setEnabled(false);
    TimerMemoryGel()->setEnabled(false);
    TimerScrollGel()->setEnabled(false);
    // Must be 0 before the opening goes on, as Event_Open takes a 1 found after any later step as
    // a close and stops there.
    iLocalExit = 0;
    modGeneral::iCancelFlag = 0;

    const QPixmap crosshair = Pictures::crosshair();
    // The hot spot (7, 7) is the pixel of the picture that counts as the pointer's position. If
    // the picture cannot be loaded, the system's cross stands in.
    CrossHairMouseCursor = crosshair.isNull() ? QCursor(Qt::CrossCursor) : QCursor(crosshair, 7, 7);
    App::SetArrowCursor();
    ImagemanGelMain()->setBackdrop(QPixmap());
    ImagemanGelRaw()->setBackdrop(QPixmap());

    TestFormSize();
    GelMenuCheck();

    modGeneral::bSkipSub = true;
    // With no stored size, 0 in either direction, the window keeps the bounds it has.
    if (iWindowWidth > 0 && iWindowHeight > 0)
        SetBounds(iWindowLeft, iWindowTop, iWindowWidth, iWindowHeight);
    // The shared state then names this window's own state.
    iWindowState = OpenWindowState(iWindowState);
    WindowBounds::ApplyStateCode(this, iWindowState);
    // Values above 1 are brought down to 1; Event_Open later applies a view for 1 and -1 only.
    if (modSettingsGel::iGelViewType > 1)
        modSettingsGel::iGelViewType = 1;
    // 0 means no point size has been set yet and would leave nothing to draw, so 1 is used.
    if (iGelPointSize == 0)
        iGelPointSize = 1;
    PanelGelToolsDensityx* tools = PanelGelToolsDensity();
    if (auto* step = panelControl<Canvas>(tools, "ButtonDensityStep"))
        step->setBackdrop(ImageDensityStep()->backdrop());
    tools->ButtonDensityQuantify()->setBackdrop(ImageDensityQuantify()->backdrop());
    SetZoomProperties();
    modGeneral::bSkipSub = false;
    GelMenuCheck();

    LabelGelMessageMain()->clear();
    LabelGelCrosshairCoor()->clear();
    myAutosizeLabel(LabelGelCrosshairCoor());
    // Text in the panel's own fill colour cannot be seen, which hides the read-out until it gets
    // another colour.
    setTextColour(LabelGelCrosshairColor(), PanelGelMessageMain()->fill());
    PanelGelMessageMain()->show();
    PanelGelToolsDraw()->LabelGelToolsDrawMessage()->clear();
    ArrayLabelSegBox(0)->text.clear();
    if (auto* name = panelControl<QLabel>(PanelDensityMain(), "ArrayLabelDensityPeakName"))
        name->clear();
    if (auto* area = panelControl<QLabel>(PanelDensityMain(), "ArrayLabelDensityPeakArea")) {
        area->clear();
        myAutosizeLabel(area);
    }
    if (auto* side = panelControl<QLabel>(PanelDensitySide(), "ArrayLabelDensitySide")) {
        side->clear();
        myAutosizeLabel(side);
    }

    const int colour = modSettingsGel::iGelCrosshairColor;
    LinepbGelIMHoriz()->setFill(formMain::myQBColor(colour));
    LinepbGelIMVert()->setFill(formMain::myQBColor(colour));
    // Goes through pointers, so the window's own shapes are changed and not copies of them.
    for (GelShape* line : {&shapeDistance, &shapeRelMobYStart, &shapeRelMobYTracking})
        line->border = formMain::myQBColor(colour);
    shapeBackground.border = formMain::myQBColor(colour);
    for (GelShape* s : {&shapeBackground, &shapeTutorial1, &shapeTutorial2, &shapeTutorial3, &shapeTutorial4})
        s->transparentFill = true;
    PictureBoxGelMain()->update();
}
