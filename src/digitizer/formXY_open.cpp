// Opening the digitizing window: preparation while hidden, the image, the setup
// pages, the mode display, menus by mode and the sample-image tutorial.
#include <QAction>
#include <QApplication>
#include <QMenu>

#include "common/App.h"
#include "app/formMain.h"
#include "common/WindowBounds.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/SamplePresets.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "startup/formFloating.h"
#include "resources/Pictures.h"
#include "digitizer/setup/formXYSetup.h"
#include "menus/toolbarXY.h"

namespace {

// Slot 0 is blank so that mode numbers 1 to 10 index the table directly. The order must agree with
// the picture getters in modePicture.
const char* const kModeNames[11] = {"",
                                    "Standard Line",
                                    "Intersecting Line",
                                    "Cyclic Graph",
                                    "Bar Graph/Mass Spec",
                                    "Dashed/Dotted Line",
                                    "Contour Plot",
                                    "Shapes/Drawings",
                                    "Symbols/Scatter Plot",
                                    "(x,y) Digitizing Tablet",
                                    "Polar Digitizing Tablet"};

// A mode outside 1 to 10 yields an empty name instead of reading past the table.
QString modeName(int mode)
{
    return (mode >= 1 && mode <= 10) ? QString::fromLatin1(kModeNames[mode]) : QString();
}

// Does no range check of its own: mode must be 1 to 10, which OpenModeDisplay tests before
// calling. The getters start at index 0, so mode 4 uses getters[3], xyMode4.
QPixmap modePicture(int mode)
{
    static QPixmap (*const getters[10])() = {Pictures::xyMode1, Pictures::xyMode2, Pictures::xyMode3,
                                             Pictures::xyMode4, Pictures::xyMode5, Pictures::xyMode6,
                                             Pictures::xyMode7, Pictures::xyMode8, Pictures::xyMode9,
                                             Pictures::xyMode10};
    return getters[mode - 1]();
}

} // namespace

// Runs the whole opening in a fixed order inside one guard, whose cancel action closes the window.
// Later steps rely on earlier ones: the layout is built before the window shows, the image is
// loaded before sample names are compared, and the setup pages are finished before the mode, menus
// and point method are read. Each early return follows a cancel or the loss of the window.
void formXY::Event_Open()
{
    Busy busy(this);
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: formXY_Load"), [&] {
        const bool isD = modGeneral::cDigMode == QLatin1String("D");
        const bool isR = modGeneral::cDigMode == QLatin1String("R");

        OpenPrepare();                                        // 1
        formMain::instance()->MyDelay(100);                           // 2
        formMain* main = formMain::instance();                // 3
        // Centres this window on the stored bounds of the main one. With the main window at left
        // 100 and 1200 wide, and this one 1000 wide, left becomes 100 + 200 * 0.5 = 200.
        const QRect over = WindowBounds::StoredBounds(main);
        const int centredLeft = static_cast<int>(over.left() + (over.width() - Width()) * 0.5);
        const int centredTop = static_cast<int>(over.top() + (over.height() - Height()) * 0.5);
        // The bars are built by now: the stored size is applied again with their real height.
        if (modSettingsGeneral::iWindowState == 0)
            SetBounds(centredLeft, centredTop, modSettingsGeneral::iWindowWidth, modSettingsGeneral::iWindowHeight);
        else
            WindowBounds::ApplyStoredBounds(this, QRect(centredLeft, centredTop, width(), height()));
        // This window appears before the main one is hidden, so the screen is not left without
        // either of them.
        show();                                               // 4
        main->hide();
        XYMenuOff();                                          // 5
        IMLoadImageXY();                                      // 6
        iLocalExit = 0;                                       // 7
        // OpenPrepare zeroed this flag, so a 1 here was set during the steps since then and not by
        // an earlier session.
        if (modGeneral::iCancelFlag == 1) {
            CloseFormXY();
            return;
        }
        // A provisional title without the mode. OpenModeDisplay replaces it unless the image name
        // is too long, in which case this one stays.
        setWindowTitle(QStringLiteral("ZIDEZOZ Digitize (x,y) | ") + modGeneral::cImageNameXYShort); // 8
        DrawDataGrid();                                       // 9
        // In the R case the conversion happens before the setup pages; in the D case it waits
        // until they have been completed.
        if (isR && modGeneral::iXYImageColorTypeTemp > 0)     // 10
            IMConvertBitDepth();
        // Comes before the setup pages so that the sample's number and values are assigned by the
        // time those pages open.
        if (isD)                                              // 11
            OpenSampleRecognition();
        // False means the window has been closed or destroyed, so no member may be used after it.
        if (!OpenSetupPages())                                // 12
            return;
        OpenModeDisplay();                                    // 13
        if (isD && !modGeneral::cImageNameXY.isEmpty() && modGeneral::iXYImageColorTypeTemp > 0) // 14
            IMConvertBitDepth();
        // Both boxes share one size; the mouse move handler reads it back from the box to centre
        // it on the pointer.
        ShapeEraserBox()->resize(modXY::iEraserSizeW, modXY::iEraserSizeH); // 15
        ShapeShiftBox()->resize(modXY::iEraserSizeW, modXY::iEraserSizeH);
        OpenMidLineRule();                                    // 16
        // Starts the crosshair in the middle of the image: 800 by 600 gives (400, 300). The
        // position has to be stored first, because IMMoveWithCrosshair takes no arguments.
        modGeneral::imVX = static_cast<int>(myCInt(modGeneral::iImageWidth * 0.5)); // 17
        modGeneral::imVY = static_cast<int>(myCInt(modGeneral::iImageHeight * 0.5));
        IMMoveWithCrosshair();
        XYMenuCheck();
        OpenMenusByMode();                                    // 18
        DrawDirectionalArrow();                               // 19
        iFormXYShown = 1;                                     // 20
        SetToolTips();
        iResizeWidth = Width();
        iResizeHeight = Height();
        LabelXYMessageMain()->setVisible(true);               // 21
        LabelXYCrosshairCoor()->setVisible(true);
        LabelXYCrosshairColor()->setVisible(true);
        // OpenPrepare has already lowered view types above 1 to 1. A value of 0 matches neither
        // test and leaves the view as it is.
        if (modSettingsXY::iXYViewType == 1)                  // 22
            mnuXYSetMainImageViewMethod(1);
        if (modSettingsXY::iXYViewType == -1)
            mnuXYSetMainImageViewMethod(-1);
        // The number comes from OpenSampleRecognition and is 0 when the image is not one of the
        // samples, so an ordinary image opens no tutorial.
        if (isD && modOther::iXYDemoImage >= 1 && modOther::iXYDemoImage <= 5) // 23
            OpenTutorial();
        DSDigSet();                                           // 24
    }, opt);
}

// Resets what an earlier opening may have left behind and lays out the window while it is still
// hidden. The order matters: the saved bounds and window state are applied before the layout,
// which computes its rectangles from the resulting Width() and Height().
void formXY::OpenPrepare()
{
    // 1-3: icons parked, hot spots, pens.
    const PointStructure parked{-100, -100};
    ptInvisible = parked;
    // Negative coordinates keep the icons out of the visible area until they are placed.
    for (PointStructure* p : {&ptIconColor, &ptIconData, &ptIconGrid, &ptIconXmin, &ptIconXmax, &ptIconYmin, &ptIconYmax,
                      &ptIconOrigin, &ptIconRTheta1, &ptIconRTheta2, &ptIconULim, &ptIconLLim, &ptIconFlat,
                      &ptIconFlatGrid, &ptIconLLeft, &ptIconURight, &ptIconBegin, &ptIconEnd, &ptIconPauseBar,
                      &ptIconDivider})
        *p = parked;
    // A hot spot is the offset inside an icon of the point it marks, and is subtracted from the
    // target to get the icon's corner. With the crosshair at 300 in the picture and a hot spot X
    // of 21, a limit icon starts at 279, plus the picture's own left edge.
    ptHotSpotIconColor = ptHotSpotIconData = ptHotSpotIconGrid = PointStructure{3, 39};
    ptHotSpotIconXmin = ptHotSpotIconXmax = PointStructure{19, 0};
    ptHotSpotIconYmin = ptHotSpotIconYmax = PointStructure{40, 20};
    ptHotSpotIconOrigin = ptHotSpotIconRTheta1 = ptHotSpotIconRTheta2 = PointStructure{19, 0};
    ptHotSpotIconULim = PointStructure{21, 25};
    ptHotSpotIconLLim = PointStructure{21, 0};
    ptHotSpotIconFlat = ptHotSpotIconFlatGrid = PointStructure{21, 25};
    ptHotSpotIconLLeft = PointStructure{11, 29};
    ptHotSpotIconURight = PointStructure{28, 10};
    ptHotSpotIconBegin = ptHotSpotIconEnd = PointStructure{2, 42};
    ptHotSpotIconPauseBar = PointStructure{1, 21};
    ptHotSpotIconDivider = PointStructure{20, 7};
    xyPen = {QColor(0xFF, 0, 0), 1};
    xyBrush = xyPen;

    // 4: grid headings.
    ListBox* setup = GridXYSetup();
    const QString setupHeads[4] = {QStringLiteral("Icon"), QStringLiteral("X Pos"), QStringLiteral("Y Pos"),
                                   QStringLiteral("Value")};
    // The first column holds labels and is left-aligned; the others hold numbers and are
    // right-aligned.
    for (int c = 0; c < 4; ++c) {
        setup->setHeading(c, setupHeads[c]);
        setup->setColumnAlignment(c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }
    XYDataGrid* data = GridXYData();
    const QString dataHeads[3] = {QStringLiteral(" "), QStringLiteral("X:"), QStringLiteral("Y:")};
    for (int c = 0; c < 3; ++c) {
        data->setHeading(c, dataHeads[c]);
        data->setColumnAlignment(c, c == 0 ? Qt::AlignLeft : Qt::AlignRight);
    }

    // 5-8
    TimerDemoXY()->setEnabled(false);
    TimerMemoryXY()->setEnabled(false);
    TimerScrollXY()->setEnabled(false);
    iLocalExit = 0;
    // Without this, a cancel left over from an earlier run would close the window right after the
    // image loads.
    modGeneral::iCancelFlag = 0;
    App::SetArrowCursor();
    ImagemanXYMain()->setBackdrop(QPixmap());
    ImagemanXYRaw()->setBackdrop(QPixmap());

    // 9
    TestFormSize();
    XYMenuCheck();

    // 10: saved bounds and state, not stored back as the user's bounds.
    modGeneral::bSkipSub = true;
    // The size is set before the window state, so that the saved normal bounds are in place first.
    // A state other than 0, 1 or 2 is not applied.
    SetBounds(modSettingsGeneral::iWindowLeft, modSettingsGeneral::iWindowTop, modSettingsGeneral::iWindowWidth,
              modSettingsGeneral::iWindowHeight);
    if (modSettingsGeneral::iWindowState == 0)
        ApplyWindowState(0);
    if (modSettingsGeneral::iWindowState == 1)
        ApplyWindowState(1);
    if (modSettingsGeneral::iWindowState == 2)
        ApplyWindowState(2);

    // 11
    if (modSettingsXY::iXYViewType > 1)
        modSettingsXY::iXYViewType = 1;
    // Zero is treated as "not set" and becomes 3.
    if (modSettingsXY::iXYPointSize == 0)
        modSettingsXY::iXYPointSize = 3;

    // 12: button pictures from their holders.
    PanelXYCurrentValuesx* strip = PanelXYCurrentValues();
    strip->ButtonXYErase()->setBackdrop(ImageErase()->backdrop());
    ButtonXYAdd()->setBackdrop(ImageAdd()->backdrop());
    // Item 4 is the fifth action, so a toolbar with fewer actions is left alone.
    if (tbrXY()->actions().size() > 4) {
        QAction* shift = ToolItem(4);
        shift->setIcon(QIcon(Pictures::mnuIconShift32()));
        // cacheKey identifies a pixmap's contents, which lets the button's current picture be
        // recognised without comparing pixels.
        shift->setProperty("pictureKey", Pictures::mnuIconShift32().cacheKey());
    }

    // 13
    SetZoomProperties();
    // Ends the stretch that began before the bounds were applied. A return added in between would
    // leave the flag set for the rest of the program.
    modGeneral::bSkipSub = false;
    XYMenuCheck();

    // 14
    strip->LabelXYCurrentStatus()->setText(QString());
    LabelXYMessageMain()->setText(QString());
    PanelXYMessageMain()->setVisible(true);

    // 15: crosshair colour.
    const QColor cross = formMain::myQBColor(modSettingsXY::iXYCrosshairColor);
    // The same colour goes to the lines on the small image view, the lines on the main picture and
    // the two Show lines below, so the crosshair looks alike everywhere.
    for (Rectangle* line : {LinepbXYIMHoriz(), LinepbXYIMVert(), LinepbXYPBHoriz(), LinepbXYPBVert()})
        line->setFill(cross);
    LinepbXYPBVert()->setVisible(true);
    LinepbXYPBHoriz()->setVisible(true);
    LinepbXYPBHorizShow()->setFill(cross);
    LinepbXYPBVertShow()->setFill(cross);

    // 16: parents.
    reattach(client_, ImageDemoMouseCursor(), PictureBoxXYMain());
    // The casts give every entry the type QWidget*; a braced list of differing pointer types would
    // not compile in this loop.
    for (QWidget* w : {static_cast<QWidget*>(ImagemanXYRaw()), static_cast<QWidget*>(PictureBoxTest()),
                       static_cast<QWidget*>(PanelXYMessageMain()), static_cast<QWidget*>(strip),
                       static_cast<QWidget*>(ButtonXYAdd())})
        reattach(client_, w, nullptr);
    for (QWidget* w : {static_cast<QWidget*>(ScrollBarHorizontal()), static_cast<QWidget*>(ScrollBarVertical()),
                       static_cast<QWidget*>(RectangleScroll())})
        reattach(client_, w, PanelXYMain());

    // 17: margins.
    modGeneral::iMarginWidth = 200;
    // The total equals the two parts below, 50 + 75 = 125. The layout uses all three, so changing
    // one alone would put the right-hand column and the main panel out of line at the bottom.
    modGeneral::iMarginHeight = 125;
    modGeneral::iMarginHeightUpper = 50;
    modGeneral::iMarginHeightLower = 75;
    modGeneral::iClientVShift = 0;

    // 18: layout of the right-hand column and the main panels.
    const int W = Width();
    const int H = Height();
    const int mw = modGeneral::iMarginWidth;
    const int vs = modGeneral::iClientVShift;
    // The square at the top of the right-hand column. For a window 1000 wide with no vertical
    // shift it is at (800, 1) and measures 198 by 198.
    const QRect shape1(W - mw, vs + 1, mw - 2, mw - 2);
    setRootGeometry(client_, PanelXYShape1(), shape1);
    Canvas* im = ImagemanXYMain();
    reattach(client_, im, PanelXYShape1());
    // Leaves a frame of 4 pixels on each side, so a square of 198 holds an image area of 190.
    const QRect imr(shape1.left() + 4, shape1.top() + 4, shape1.width() - 8, shape1.height() - 8);
    setRootGeometry(client_, im, imr);
    // The bitmap matches the image area pixel for pixel. It is filled at once because a new QImage
    // has undefined contents.
    bmpImagemanXYMain = QImage(imr.width(), imr.height(), QImage::Format_RGB32);
    bmpImagemanXYMain.fill(Qt::white);
    // A line one pixel thick across the middle: for a height of 190 its offset is (190 - 2) * 0.5
    // = 94.
    setRootGeometry(client_, LinepbXYIMHoriz(),
                    QRect(imr.left(), imr.top() + static_cast<int>(myCInt((imr.height() - 2) * 0.5)), imr.width(), 1));
    setRootGeometry(client_, LinepbXYIMVert(),
                    QRect(imr.left() + static_cast<int>(myCInt((imr.width() - 2) * 0.5)), imr.top(), 1, imr.height()));
    // Takes the height left between the square and the bottom margin. With H = 700 and no shift,
    // the top is 1 + 198 + 2 = 201 and the height 700 - 198 - 4 - 125 = 373.
    const QRect grid(shape1.left(), shape1.top() + shape1.height() + 2, shape1.width(),
                     H - vs - shape1.height() - 4 - modGeneral::iMarginHeight);
    setRootGeometry(client_, GridXYSetup(), grid);
    // Both grids occupy the same rectangle, so they would cover each other if shown together.
    setRootGeometry(client_, GridXYData(), grid);
    const QRect statusBkg(shape1.left(), grid.top() + grid.height() + 2, shape1.width(),
                          modGeneral::iMarginHeightUpper);
    setRootGeometry(client_, PanelXYStatusBkg(), statusBkg);
    // Continuing with H = 700, the status area runs from 576 to 626, and the button starts at 628
    // with a height of 125 - 50 - 4 = 71, ending at 699, one pixel short of the window's height.
    setRootGeometry(client_, ButtonXYDigitize(),
                    QRect(shape1.left(), statusBkg.top() + statusBkg.height() + 2, shape1.width(),
                          modGeneral::iMarginHeight - modGeneral::iMarginHeightUpper - 4));
    // For the same 1000 by 700 window this is 798 by 625, ending at 626. The message panel below
    // starts at 628 and is 71 high, level with the button on the right.
    const QRect mainPanel(1, vs + 1, W - 2 - mw, H - vs - modGeneral::iMarginHeightLower);
    setRootGeometry(client_, PanelXYMain(), mainPanel);
    const QRect message(1, mainPanel.top() + mainPanel.height() + 2, W - 2 - mw,
                        modGeneral::iMarginHeight - statusBkg.height() - 4);
    setRootGeometry(client_, PanelXYMessageMain(), message);
    // The strip takes the same rectangle as the message panel, so the two overlap completely.
    setRootGeometry(client_, strip, message);
    strip->anchorSet().apply();
    QLabel* other = strip->LabelXYMessageOther();
    // Computed after the strip has its final width, so that the label stops 3 pixels short of the
    // space the erase button needs. The anchoring follows, once this size is right.
    other->resize(strip->width() - other->x() - strip->ButtonXYErase()->width() - 3, other->height());
    strip->anchorSet().set(other, AnchorEdges::parse("LTR"));

    // 19: digitizing globals.
    modXY::iTXA = 0;
    modXY::iTYA = 0;
    // Zero marks that no picture has been laid out yet; mouse presses are ignored until the width
    // is set.
    modGeneral::iPanelWidth = 0;
    modGeneral::iPanelHeight = 0;
    iLocalExit = 0;
    modGeneral::iXYPointMethodTemp = 0;
    modGeneral::iXYLineSideTemp = 0;
    modGeneral::iXYLineDirectionTemp = 0;
    modGeneral::iXYLineAlgorithmTemp = 0;
    modGeneral::iVSDum = 0;
    modGeneral::iVSDum2 = 1;
    // The mouse move handler drops moves while this is 1, so a value left over from a destroyed
    // window would block them.
    modGeneral::iVSDum3 = 0;
    modGeneral::iVSDumCount = 0;
    modGeneral::cFileType2 = modGeneral::cFileType;
}

// Compares the short image name exactly, including case, with the five sample names. The number is
// the position counted from 1, so "Demo-color.bmp" gives 3, and it stays 0 when nothing matches.
void formXY::OpenSampleRecognition()
{
    static const char* const names[5] = {"Demo-curve.tif", "Demo-grid.jpg", "Demo-color.bmp",
                                         "Demo-intersect.bmp", "Demo-tablet.jpg"};
    modOther::iXYDemoImage = 0;
    for (int i = 0; i < 5; ++i)
        if (modGeneral::cImageNameXYShort == QLatin1String(names[i]))
            modOther::iXYDemoImage = i + 1;
    modGlobalMethods::AssignXYDemoSampleValues();
}

// Shows the mode page and then the options page, one at a time. It returns true only if both were
// completed without a cancel and the window still exists; otherwise the caller must stop at once.
bool formXY::OpenSetupPages()
{
    // The delay, the modal page and DoEvents can all let the window be destroyed. QPointer then
    // turns null, which is why it is tested again before members are used.
    QPointer<formXY> self(this);
    formMain::instance()->MyDelay(100);
    for (const char* page : {"XYSetupMode", "XYSetupOptions"}) {
        if (!self)
            return false;
        // Set before the setup window is requested, so that a newly built one finds the page it
        // has to show.
        modMenuVariables::cSetupPage = QString::fromLatin1(page);
        // A setup window left open from an earlier page would show its old page and its
        // closing would read as a Cancel of this one (a closed one is already on its way out).
        if (formXYSetup::exists())
            delete formXYSetup::instance();
        modGlobalMethods::ShowModalCentered(formXYSetup::instance(), this);
        App::DoEvents();
        if (!self)
            return false;
        iLocalExit = 0;
        // A cancel on either page closes the whole digitizing window, so after a cancel on the
        // first page the second is not shown.
        if (modGeneral::iCancelFlag == 1) {
            CloseFormXY();
            return false;
        }
    }
    return true;
}

void formXY::OpenModeDisplay()
{
    const int mode = modSettingsXY::iXYScanModeValue;
    const QString name = modeName(mode);
    // This range test is the one modePicture depends on. For another mode the previous picture
    // stays and the tooltip shows no name.
    if (mode >= 1 && mode <= 10)
        PictureBoxXYMode()->setBackdrop(modePicture(mode));
    PictureBoxXYMode()->setVisible(true);
    PictureBoxXYMode()->setToolTip(QStringLiteral("Mode: ") + name);
    // Keeps the title short: an image name of 32 characters still gets the mode in front, while
    // one of 33 keeps the title set by Event_Open.
    if (modGeneral::cImageNameXYShort.length() < 33)
        setWindowTitle(QStringLiteral("ZIDEZOZ Digitize (x,y) | ") + name + QStringLiteral(" | ")
                       + modGeneral::cImageNameXYShort);
}

// Moves point method 3 back to 1, together with line side 1, when grid filter 3 or 4 or mode 4 is
// in use, and tells the user. Other settings are left untouched.
void formXY::OpenMidLineRule()
{
    const bool filter = modSettingsXY::iXYGridFilter == 3 || modSettingsXY::iXYGridFilter == 4;
    const bool bars = modSettingsXY::iXYScanModeValue == 4;
    if (modSettingsXY::iXYPointMethod != 3 || !(filter || bars))
        return;
    modSettingsXY::iXYPointMethod = 1;
    modSettingsXY::iXYLineSide = 1;
    // When both conditions hold, the bar graph reason is the one given.
    const QString reason = bars ? QStringLiteral("Bar Graphs.")
                                : QStringLiteral("the Line Thickness or Horiz/Vert Grid Filters.");
    const QChar cr(13);
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("Mid-Line Point Assignment does not work with ") + reason + cr + cr
            + QStringLiteral("Point Assignment Method changed to Upper Surface of Line."),
        64, QStringLiteral("Point Assignment"));
}

// Works in two passes: first the mode-dependent items are switched off, then those the current
// mode needs are switched on. Without the first pass, items from an earlier opening in another
// mode would remain. Mode 5, for example, ends up with point assignment, line side, direction,
// speed, resolution and the vertical search window.
void formXY::OpenMenusByMode()
{
    const int m = modSettingsXY::iXYScanModeValue;
    // Builds a text command such as "mnuXYPause.Enabled = False". The item name is plain text, so
    // the compiler does not catch a misspelling.
    auto on = [this](const char* item, bool enabled) {
        MenuUpdateEnabled(QString::fromLatin1(item) + (enabled ? QStringLiteral(".Enabled = True")
                                                               : QStringLiteral(".Enabled = False")));
    };
    auto showMenu = [](QAction* a, bool visible) { a->setVisible(visible); };

    // 1: everything mode-dependent off.
    showMenu(mnuXYPointAssignmentMethod(), false);
    showMenu(mnuXYManualPointAssignment(), false);
    on("mnusubXYCrosshairPositionSinglePointClick", false);
    on("mnusubXYCrosshairPositionMultiPointDrag", false);
    on("mnusubXYCenterOfGravitySymbol", false);
    showMenu(mnuXYBarGraphType(), false);
    showMenu(mnuXYLineFollowSide(), false);
    on("mnusubXYFollowUpperSurfaceOfLine", false);
    on("mnusubXYFollowLowerSurfaceOfLine", false);
    HideToolbarItem(QStringLiteral("tbrXYFollowUpperSurfaceOfLine"));
    HideToolbarItem(QStringLiteral("tbrXYFollowLowerSurfaceOfLine"));
    showMenu(mnuXYLineFollowDirection(), false);
    on("mnusubXYLeftToRight", false);
    on("mnusubXYRightToLeft", false);
    HideToolbarItem(QStringLiteral("tbrXYLeftToRight"));
    HideToolbarItem(QStringLiteral("tbrXYRightToLeft"));
    showMenu(mnuXYAutomaticXIncrements(), false);
    showMenu(mnuXYChangeLineSideAndDirection(), false);
    showMenu(mnuXYClearPauseBars(), false);
    showMenu(mnuXYSetDigitizingSpeed(), false);
    HideToolbarItem(QStringLiteral("tbrXYSetDigitizingSpeed"));
    for (const char* s : {"mnusubXYSpeed1", "mnusubXYSpeed2", "mnusubXYSpeed3", "mnusubXYSpeed4", "mnusubXYSpeed5",
                          "mnusubXYSpeed0"})
        on(s, false);
    showMenu(mnuXYSetDigitizingResolution(), false);
    showMenu(mnuXYSetVerticalSearchWindowSize(), false);
    showMenu(mnuXYSetSymbolSearchWindowSize(), false);
    on("mnuXYDelete", false);
    // Items 14 and 15 need at least 16 actions. The pause menu entry is disabled in either case;
    // only the toolbar part depends on the count.
    if (tbrXY()->actions().size() > 15) {
        ToolItem(14)->setEnabled(false);
        on("mnuXYPause", false);
        ToolItem(15)->setEnabled(false);
    } else {
        on("mnuXYPause", false);
    }

    // 2: what the mode needs.
    const bool lineModes = m == 1 || m == 2 || m == 3 || m == 5;
    if (lineModes) {
        showMenu(mnuXYPointAssignmentMethod(), true);
        ShowToolbarItem(QStringLiteral("tbrXYFollowUpperSurfaceOfLine"));
        ShowToolbarItem(QStringLiteral("tbrXYFollowLowerSurfaceOfLine"));
    }
    if (m == 9 || m == 10) {
        showMenu(mnuXYManualPointAssignment(), true);
        on("mnusubXYCrosshairPositionSinglePointClick", true);
        on("mnusubXYCrosshairPositionMultiPointDrag", true);
        on("mnusubXYCenterOfGravitySymbol", true);
    }
    if (m == 4)
        showMenu(mnuXYBarGraphType(), true);
    // Mode 6 joins the line modes here: it gets the choice of side but not the point assignment
    // menu shown above.
    if (lineModes || m == 6) {
        showMenu(mnuXYLineFollowSide(), true);
        ShowToolbarItem(QStringLiteral("tbrXYFollowUpperSurfaceOfLine"));
        ShowToolbarItem(QStringLiteral("tbrXYFollowLowerSurfaceOfLine"));
        on("mnusubXYFollowUpperSurfaceOfLine", true);
        on("mnusubXYFollowLowerSurfaceOfLine", true);
    }
    // Mode 10 is the only one without a direction.
    if (m != 10) {
        QAction* dir = mnuXYLineFollowDirection();
        showMenu(dir, true);
        on("mnusubXYLeftToRight", true);
        on("mnusubXYRightToLeft", true);
        ShowToolbarItem(QStringLiteral("tbrXYLeftToRight"));
        ShowToolbarItem(QStringLiteral("tbrXYRightToLeft"));
        // The menubar outlives the window: undo an earlier opening's caption.
        dir->setText(QStringLiteral("Line &Follow Direction"));
        // These two modes follow no line, so the wording speaks of digitizing instead. The caption
        // is first set to the normal one above, so going from mode 7 to mode 1 restores it.
        if (m == 7 || m == 8) {
            dir->setText(QStringLiteral("Digitizing Direction"));
            if (tbrXY()->actions().size() > 9) {
                ToolItem(8)->setToolTip(QStringLiteral("Left to Right"));
                ToolItem(9)->setToolTip(QStringLiteral("Right to Left"));
            }
        }
    }
    if (m == 9)
        showMenu(mnuXYAutomaticXIncrements(), true);
    if (m == 3 || m == 6)
        showMenu(mnuXYChangeLineSideAndDirection(), true);
    // Mode 2 alone is not enough; the multi-line setting must be 1 as well.
    if (m == 2 && modSettingsXY::iXYMultiLine == 1)
        showMenu(mnuXYClearPauseBars(), true);
    if (m >= 1 && m <= 8) {
        showMenu(mnuXYSetDigitizingSpeed(), true);
        ShowToolbarItem(QStringLiteral("tbrXYSetDigitizingSpeed"));
        for (const char* s : {"mnusubXYSpeed1", "mnusubXYSpeed2", "mnusubXYSpeed3", "mnusubXYSpeed4",
                              "mnusubXYSpeed5", "mnusubXYSpeed0"})
            on(s, true);
    }
    if (m != 10)
        showMenu(mnuXYSetDigitizingResolution(), true);
    if (m == 5 || m == 6)
        showMenu(mnuXYSetVerticalSearchWindowSize(), true);
    if (m == 9 || m == 10)
        showMenu(mnuXYSetSymbolSearchWindowSize(), true);
    if (m == 10) {
        // Character 216 is a capital O with a stroke, used here as the sign for theta.
        const QString theta(QChar(216));
        // Replaces the X and Y headings for polar coordinates. OpenPrepare writes the grid
        // headings afresh at each opening, so the grids do not keep these for a later mode.
        GridXYSetup()->setHeading(1, QStringLiteral("Pos"));
        GridXYSetup()->setHeading(2, QStringLiteral("Pos"));
        GridXYData()->setHeading(1, QStringLiteral("r:"));
        GridXYData()->setHeading(2, theta + QStringLiteral(":"));
        PanelXYCurrentValues()->LabelXYCurrentTitleX()->setText(QStringLiteral("r:"));
        PanelXYCurrentValues()->LabelXYCurrentTitleY()->setText(theta);
    }
}

void formXY::OpenTutorial()
{
    bTutorialFlag = true;
    formFloating* tutorial = formFloating::instance();
    // Stored before DSSetFormTutorialLocation runs, since that call is given no window to place.
    formTutorial = tutorial;
    tutorial->setWindowTitle(QStringLiteral("Demo Graph Tutorial"));
    tutorial->show();
    DSSetFormTutorialLocation();
    formFloating::instance()->ShowTutorialMessageXY(QString());
    // Showing the tutorial can take the focus, so activation and keyboard input are handed back to
    // the digitizing window last.
    activateWindow();
    setFocus();
}
