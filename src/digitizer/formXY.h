// formXY: the digitizing window. Its methods are spread over formXY*.cpp by concern.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <memory>
#include <span>

#include "common/Arr.h"
#include "common/CheckedConversions.h"
#include "common/ModGlobalStructures.h"
#include "digitizer/XYDataGrid.h"
#include "image/ImageView.h"
#include "digitizer/formXY_menulist.h"
#include "widgets/Controls.h"
#include "widgets/WindowBusy.h"

class PanelXYCurrentValuesx;
class toolbarXY;
class QAction;
class QMenu;
class QMenuBar;
class QuitMenuItem;
class QPainter;
namespace xydig { class Engine; }

class formXY : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance: made on first use, built hidden, then opened (its Open
    // event asks for the image and runs the setup pages).
    static formXY* instance();
    // The window as its construction leaves it, Open event not yet raised; for
    // code that must look at or prepare the window before it opens.
    static formXY* instanceUnopened();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }
    ~formXY() override;

    // Raises the window's Open event once and then holds the caller until the
    // window has closed, as a modal show does.
    void ShowModal();
    // Hands the points to the graph editor and finishes its return (formXY_graphexit.cpp).
    void mnuXYExitToGraphingScreenMethod();
    // Raises the toolbar's and the window's Open events (once).
    void RaiseOpen();
    // Held by every entry into the window's own code: a close asked for meanwhile waits.
    using Busy = WindowBusy<formXY>;
    friend struct WindowBusy<formXY>;
    // True once the Open event has been raised.
    bool openRaised() const { return bOpenRaised; }

    // ---------------------------------------------------------------- construction
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();
    void _CreateControls2();

    // ---------------------------------------------------------------- control accessors
    toolbarXY* tbrXY() const;
    Timer* TimerFormClose() const;
    Rectangle* PanelXYMain() const;
    Canvas* PictureBoxXYMain() const;
    PanelXYCurrentValuesx* PanelXYCurrentValues() const;
    Canvas* ImagemanXYRaw() const;
    Canvas* IconColor() const;
    Canvas* IconData() const;
    Canvas* IconGrid() const;
    Canvas* IconXmin() const;
    Canvas* IconXmax() const;
    Canvas* IconYmin() const;
    Canvas* IconYmax() const;
    Canvas* IconOrigin() const;
    Canvas* IconRTheta1() const;
    Canvas* IconRTheta2() const;
    Canvas* IconULim() const;
    Canvas* IconLLim() const;
    Canvas* IconFlat() const;
    Canvas* IconFlatGrid() const;
    Canvas* IconLLeft() const;
    Canvas* IconURight() const;
    Canvas* IconBegin() const;
    Canvas* IconEnd() const;
    Canvas* IconPauseBar(int i) const; // IconPauseBar0 .. IconPauseBar9
    Canvas* IconDivider() const;
    Canvas* ShapeSymbolSearch() const;
    Canvas* ShapeShiftBox() const;
    Canvas* ShapeEraserBox() const;
    Canvas* ImageDemoArrow() const;
    Canvas* ImageSemiAuto() const;
    Canvas* ImageErase() const;
    Canvas* ImageEraseStop() const;
    Canvas* ImageAdd() const;
    Canvas* ImageAddStop() const;
    Canvas* ImageShift() const;
    Canvas* ImageShiftStop() const;
    Canvas* PictureBoxTest() const;
    Canvas* IconTemp() const;
    Rectangle* LinepbXYPBVertShow() const;
    Rectangle* LinepbXYPBHorizShow() const;
    Rectangle* LinepbXYPBHoriz() const;
    Rectangle* LinepbXYPBVert() const;
    Canvas* ImageDemoMouseCursor() const;
    QScrollBar* ScrollBarHorizontal() const;
    QScrollBar* ScrollBarVertical() const;
    Rectangle* RectangleScroll() const;
    Rectangle* PanelXYShape1() const;
    Canvas* ImagemanXYMain() const;
    Rectangle* LinepbXYIMHoriz() const;
    Rectangle* LinepbXYIMVert() const;
    Rectangle* PanelXYMessageMain() const;
    QLabel* LabelXYMessageMain() const;
    QLabel* LabelXYCrosshairCoor() const;
    QLabel* LabelXYCrosshairColor() const;
    Canvas* ButtonXYAdd() const;
    ListBox* GridXYSetup() const;
    Rectangle* RectangleCell0() const;
    Rectangle* RectangleCell1() const;
    XYDataGrid* GridXYData() const;
    Rectangle* PanelXYStatusBkg() const;
    Canvas* PictureBoxXYModeArrow() const;
    Canvas* PictureBoxXYMode() const;
    Timer* TimerDemoXY() const;
    Timer* TimerMemoryXY() const;
    Timer* TimerScrollXY() const;
    QPushButton* ButtonXYDigitize() const;

    // Any control by its exact name (nullptr when the window has none of that name).
    QWidget* Control(const QString& name) const;
    QObject* ControlObject(const QString& name) const;
    // The window's client area: every control position is given in its coordinates.
    QWidget* Client() const;
    QWidget* ViewRoot() const { return Client(); }
    // The status strip's Erase button.
    Canvas* ButtonXYErase() const;
    // Locked edges of the window's controls.
    AnchorSet& Anchors() { return *anchors_; }

    // ---------------------------------------------------------------- control event handlers
    void tbrXY_Action(toolbarXY* sender, QAction* item);
    void tbrXY_DropDownMenuAction(toolbarXY* sender, QAction* item, QAction* menuItem);
    void tbrXY_Open(toolbarXY* sender);
    void TimerFormClose_Action(Timer* sender);
    void PanelXYMain_MouseEnter(Rectangle* sender);
    bool PictureBoxXYMain_MouseWheel(Canvas* sender, int x, int y, int deltaX, int deltaY);
    void PictureBoxXYMain_MouseEnter(Canvas* sender);
    void PictureBoxXYMain_MouseExit(Canvas* sender);
    void PictureBoxXYMain_MouseUp(Canvas* sender, int x, int y);
    bool PictureBoxXYMain_MouseDown(Canvas* sender, int x, int y);
    void PictureBoxXYMain_MouseMove(Canvas* sender, int x, int y);
    void PictureBoxXYMain_MouseDrag(Canvas* sender, int x, int y);
    // One handler per event serves all 29 setup icons (the icon passes itself).
    void Icon_MouseUp(Canvas* sender, int x, int y);
    void Icon_MouseDrag(Canvas* sender, int x, int y);
    bool Icon_MouseDown(Canvas* sender, int x, int y);
    void Icon_MouseMove(Canvas* sender, int x, int y);
    void Icon_Paint(Canvas* sender);
    void ShapeSymbolSearch_Paint(Canvas* sender, QPainter& g);
    void ShapeShiftBox_Paint(Canvas* sender, QPainter& g);
    void ShapeEraserBox_Paint(Canvas* sender, QPainter& g);
    void ScrollBarHorizontal_ValueChanged(QScrollBar* sender);
    void ScrollBarVertical_ValueChanged(QScrollBar* sender);
    bool ImagemanXYMain_MouseDown(Canvas* sender, int x, int y);
    bool ButtonXYAdd_MouseDown(Canvas* sender, int x, int y);
    bool GridXYSetup_MouseDown(ListBox* sender, int x, int y);
    bool GridXYData_MouseDown(XYDataGrid* sender, int x, int y);
    bool PictureBoxXYModeArrow_MouseDown(Canvas* sender, int x, int y);
    bool PictureBoxXYMode_MouseDown(Canvas* sender, int x, int y);
    void TimerDemoXY_Action(Timer* sender);
    void TimerMemoryXY_Action(Timer* sender);
    void TimerScrollXY_Action(Timer* sender);
    void ButtonXYDigitize_Action(QPushButton* sender);

    // ---------------------------------------------------------------- menu-item accessors
    QAction* MenuItem(const QString& name) const;
    QAction* mnuXYOptions() const;
    QAction* mnuXYDelete() const;
    QAction* mnuXYPause() const;
    QAction* mnuXYPointAssignmentMethod() const;
    QAction* mnuXYManualPointAssignment() const;
    QAction* mnuXYBarGraphType() const;
    QAction* mnuXYLineFollowSide() const;
    QAction* mnuXYLineFollowDirection() const;
    QAction* mnuXYAutomaticXIncrements() const;
    QAction* mnuXYChangeLineSideAndDirection() const;
    QAction* mnuXYClearPauseBars() const;
    QAction* mnuXYSetDigitizingSpeed() const;
    QAction* mnuXYSetDigitizingResolution() const;
    QAction* mnuXYSetVerticalSearchWindowSize() const;
    QAction* mnuXYSetSymbolSearchWindowSize() const;
#define FORMXY_DECLARE_ITEM(n) QAction* n() const;
    FORMXY_MORE_MENU_ITEMS(FORMXY_DECLARE_ITEM)
#undef FORMXY_DECLARE_ITEM
    QuitMenuItem* mnuXYExitQuit() const;
    // Toolbar item by position (separators counted).
    QAction* ToolItem(int index) const;

    // ---------------------------------------------------------------- menu commands and state
    // The menu entries' handlers (true: handled). The axis-setup pair is declared below.
#define FORMXY_DECLARE_HANDLER(n) bool _##n##_Action();
    FORMXY_MENU_COMMANDS_BUT_AXIS(FORMXY_DECLARE_HANDLER)
#undef FORMXY_DECLARE_HANDLER
    // Connects every command entry of the shared menubar to this window's handler.
    void AddMenuHandlers();
    // Copies the enable flags onto their menu items.
    void Event_EnableMenuItems();
    void XYMenuClear();
    void XYToolClear();
    void MenuUpdateToolbarDropDown(const QString& command);
    void mnuXYToClipboardMethod();
    void mnuXYToFileMethod();
    void mnuXYAdjustMethod();
    void mnuXYFollowUpperSurfaceOfLineMethod();
    void mnuXYFollowLowerSurfaceOfLineMethod();
    void mnuXYLeftToRightMethod();
    void mnuXYRightToLeftMethod();
    void mnuXYSetDigitizingSpeedMethod(qint64 speed);
    void mnuXYDeletePointMethod();
    void mnuXYPauseAutomaticDigitizingMethod();
    void mnuXYDigitizingHelpMethod();
    void mnuXYClearCurrentxyDataMethod();
    void mnuXYSetDataLineColorMethod();
    void mnuXYExitToMainMenuMethod();
    void DSDigDelete();
    void DSDigPause();
    // The settings of the current mode and the facts of the loaded image, as reported.
    QString CurrentSettingsText() const;

    // ---------------------------------------------------------------- window events
    void Event_Open();
    bool Event_KeyDown(const QString& key);
    void Event_Maximize();
    void Event_Minimize();
    void Event_Restore();
    void Event_Moved();
    void Event_Resized();
    void Event_Activate();
    bool Event_CancelClose(bool appQuitting);

    // ---------------------------------------------------------------- window utilities
    void CloseFormXY();
    void CheckWindowSize();
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText);
    void ResizedMethod();
    void TestFormSize();
    void myAutosizeLabel(QLabel* label);
    void myAutosizeTextField(QWidget* field);
    void myBringToFront(QWidget* control, QWidget* parent, int overlays);
    void myBringToFrontContainer(QWidget* panel, QWidget* parent);
    // The window's bounds: Left/Top of the frame, Width/Height of the client area.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    // ---------------------------------------------------------------- image loading and view
    // ---- graph image loading, colour type and conversion
    void IMLoadImageXY();
    void ResetXYVariables();
    void TestColorType(const QImage& picture);
    // In place; the same picture back, nullptr for none.
    QImage* ConvertToGray(QImage* picture);
    QImage* ConvertTo1Bit(QImage* picture);
    void IMConvertBitDepth();
    // ---- view type, picture size, view picture, redraw
    void SetZoomProperties();
    void PBSetPictureSize();
    void IMScaleFull();
    void PBCreateMainBitmapTest();
    void PBCreateMainBitmap();
    void PBSetXYPenColors();
    void PBSetSmoothingMode();
    void PBDrawMain();
    // ---- scrolling, magnification box, crosshair, pixel reading
    void TestScrollBarsRequired();
    void PBSetScrollValues();
    void ScrollValueChangedHMethod();
    void ScrollValueChangedVMethod();
    void IMMoveWithCrosshair();
    void IMMoveWithoutCrosshair();
    void IMView();
    void IMView2();
    void PBShowCrosshair();
    void PBShowCrosshair2();
    void PBShowCrosshair3();
    void PBShowCrosshair4();
    void PBShowCrosshair5();
    void IMGetPixel();
    void IMZoomBoxWarning();
    // Paint the view picture and the magnification box (hooked to their canvases).
    void PictureBoxXYMain_PaintMethod(QPainter& g, const QRect& region);
    void ImagemanXYMain_PaintMethod(QPainter& g);
    // Locks the main picture to all four window edges (stretch) or to left and top.
    void AnchorMainPicture(bool allEdges);
    // The main window's 16-colour palette.
    QColor myQBColor(int index) const;

    // ---------------------------------------------------------------- services of the neighbouring
    // subsystems (setup icons, calibration, point editing, automatic digitizing,
    // menus and toolbar, tutorial).
    void PBSetIconLayout();
    void PBDrawIcons();
    void PBDrawAllPoints();
    void PBDrawPoint();
    void PBIcon_MouseDownMethod(int x, int y, Canvas* icon);
    void PBIcon_MouseMoveMethod(int x, int y);
    void PBIcon_MouseUpMethod();
    void PBIcon_Paint(Canvas* icon);
    void PBShowDemoArrow();
    void DSSetFormTutorialLocation();
    // ---- setup icons: instruction, hot spot, grid row, front copy, readiness, lock
    void PBAssignMainLabel();
    void PBAssignHotSpot();
    void PBAssignGridRow();
    void DrawIconFront();
    bool PBTestIconsReady();
    void DSIconDisable();
    void DSIconEnable();
    void DSTutorialUpdateIcons();
    // ---- axis calibration, as far as the setup icons call it
    void ShowGridRowNames();
    void DrawSetupGridColor();
    void IMGetPixelReference();
    void DSInputScale();
    void DSInputScalePolar();
    void DSDemoCheck3();
    // ---- before a run: setup confirmation, line thickness, Begin/End test, tilt pages
    void DSConfirmSetup();
    void DSConfirmSetupPolar();
    void DSTilt();
    void DSTiltPolar();
    void DSMeasureThickness();
    // The walk of the thickness measurement without a pace: moves the box's place (not its
    // picture) down the column until the pixel test answers `onLine`, at most maxRows rows and
    // only while the rows stay inside the image and the box picture. 1: found, 0: not within
    // maxRows, -1: at an edge (the caller steps row by row there).
    int DSThicknessWalkRows(bool onLine, int maxRows);
    void DSCheckBeginEnd();
    // ---- sample images: option check when readied, Show Me All
    void DSDemoCheck2();
    void DSShowMeAll();
    // ---- calibration: factors, conversions, reference colour, setup grid
    void DSSetDrawVariables();
    void DSPixelToValue(qint64 px, qint64 py);
    void DSValueToPixel(float x, float y);
    // Many points at once (redrawing every point and the like), bit for bit what the two above
    // give one at a time: values, image pixels and view pixels (iDrawPointX1/Y1).
    void DSPixelsToValues(std::span<const int> px, std::span<const int> py, std::span<float> x, std::span<float> y);
    void DSValuesToPixels(std::span<const float> x, std::span<const float> y, std::span<float> px, std::span<float> py,
                          std::span<int> viewX, std::span<int> viewY);
    void IMRGBtoHSB(qint64 r, qint64 g, qint64 b, qint64 target);
    void DSDigSet();
    void DrawSetupGrid();
    void DrawDataGrid();
    // ---- the point store (formXY_pointstore.cpp): every route that stores a point ends here.
    // Who stores: the line-following step, the raster scan, the symbol scan, the manual store.
    enum class XYStorer { LineFollow, Raster, RasterSymbol, Manual };
    // The data limit, tested before every store attempt: false (and the "Data Memory Full"
    // message in the loops' or the searches' wording) once 100000 points are held.
    bool DSTestDataRoom(bool searchWording);
    // Pixel to axis values: sXTTTemp, sYTTTemp and the working values (iDeltaX, sRCal, ...).
    void DSStoreConvert(qint64 x, qint64 y);
    // Appends (sXTTTemp, sYTTTemp) and shows it as the storer does: crosshair, mark, grid row,
    // first-point commands, save prompt, status labels; the manual store's departures included.
    // Refuses (false) when the data set is full, so it never grows past 100000 points.
    bool DSStoreAppend(XYStorer storer);
    // The whole sequence for a position: the scratch position (iXATemp/iYATemp; the line
    // follower's iXATemp/iYATemp2), the conversion and the append.
    bool DSStorePoint(qint64 x, qint64 y, XYStorer storer);
    // The commands that data make available, enabled when the first point is stored.
    void DSEnableDataCommands();
    // Appends the grid row of point iXYNum (rebuilds the grid when it is out of step).
    void DrawDataGridAdd();
    // sPolarVar(9), (10) -> r in sPolarVar(11), the angle in sPolarVar(12).
    void ConvertPolar();
    // ---- marks of the stored points, delete and clear (formXY_points.cpp)
    // The view position of point n into iDrawPointX1/Y1 (false: it has none to draw at).
    bool DSPointView(int n);
    void PBDrawPoint2();
    void PBDrawPoint2Bar();
    void PBDrawPoint3();
    void PBLocateEraser();
    // ---- erase and shift modes (formXY_erase.cpp); each mode is the picture its button shows
    bool EraseModeOn() const;
    bool ShiftModeOn() const;
    bool AddModeOn() const;
    void DSDigErase();
    void DSDigShift();
    // Erases the points whose view position lies in the box (relative to the picture, left and
    // top edges inside) in one pass; the calibration is the caller's. Returns how many went.
    int DSErasePointsInBox(int left, int top, int width, int height);
    // ---- manual digitizing and Add mode (formXY_manual.cpp)
    void DSDigManual();
    void DSDigSearchManual();
    void DSDigSearchManualSymbol();
    void DSAddLeave(const QString& keptMessage);
    // A main-picture position to the image pixel under it, kept on the image.
    int ViewToImageX(int x);
    int ViewToImageY(int y);
    void PictureBoxXYMain_MouseDownMethod(int x, int y);
    void PictureBoxXYMain_MouseMoveMethod(int x, int y);
    void PictureBoxXYMain_MouseUpMethod();
    void ButtonXYErase_ClickMethod();
    void ButtonXYAdd_ClickMethod();
    void ButtonXYDigitize_ClickMethod();
    void mnuXYShiftMethod();
    // ---- automatic digitizing: the Digitize command, pixel tests, runs, pause
    void DSBarConvert();
    void DSAccept();
    bool IMGetPixel3();
    // IMGetPixel3 down the column under the box centre: rows before the first answering `want`.
    int IMGetPixel3Run(int rows, bool want);
    bool IMGetPixel4(qint64 dx, qint64 dy, qint64 mode);
    void IMGetPixel2();
    void IMGetPixel2A();
    void IMRange();
    void DSDigPixelTest();
    void DSDigAuto();
    void DSDigDelay();
    void DSDigSearchAuto();
    void DSDigAutoOverlap();
    void DSDigSearchMid();
    void DSDigAutoOverlapSlope();
    void DSDigSearchDownStep();
    void DSDigSearchUpStep();
    void DSDigSearchDown();
    void DSDigSearchUp();
    void DSDigRaster();
    void DSDigSearchRaster();
    void DSDigSearchRasterSymbol();
    // The searches' engine, bound to this window's run state (made on first use).
    xydig::Engine& DigEngine();
    // True once the window has begun to close: a run then touches it no more.
    bool CloseStarted() const;
    // Menu actions of the axis-setup file: the save window's pages, then a refresh.
    bool _mnuXYSaveAxisSetupParameters_Action();
    bool _mnuXYLoadAxisSetupParameters_Action();
    void XYMenuCheck();
    void XYMenuOff();
    void XYMenuOn();
    void MenuUpdateEnabled(const QString& command);
    void HideToolbarItem(const QString& name);
    void ShowToolbarItem(const QString& name);
    void SetToolTips();
    void DrawDirectionalArrow();
    void DrawDirectionalSemiArrow();
    void mnuXYSetMainImageViewMethod(int viewType);

    // ---------------------------------------------------------------- properties
    // Menus of the toolbar's drop-down buttons.
    QPointer<QMenu> dropdownMenuSpeed;
    QPointer<QMenu> dropdownMenuView;
    int iLocalExit = 0;
    int iAutoExitFlag = 0;
    int iFormXYShown = 0;
    int iDigitizeStarted = 0;
    int iTempScanModeType = 0;
    QImage bmpGetPixel;               // the raw image: the one copy of the pixels digitizing reads
    imageview::ViewPicture gphPersist;   // region-only: draws what the viewport shows
    int iTestMemoryWidth = 0, iTestMemoryHeight = 0;
    int iPBWidthRef = 0, iPBHeightRef = 0;
    bool bIconMouseDown = false;
    // Icon parking points, the invisible point and the hot spots.
    using PointStructure = ModGlobalStructures::PointStructure;
    PointStructure ptInvisible, ptIconColor, ptIconData, ptIconGrid, ptIconXmin, ptIconXmax, ptIconYmin,
        ptIconYmax, ptIconOrigin, ptIconRTheta1, ptIconRTheta2, ptIconULim, ptIconLLim, ptIconFlat,
        ptIconFlatGrid, ptIconLLeft, ptIconURight, ptIconBegin, ptIconEnd, ptIconPauseBar, ptIconDivider;
    PointStructure ptHotSpotIconColor, ptHotSpotIconData, ptHotSpotIconGrid, ptHotSpotIconXmin,
        ptHotSpotIconXmax, ptHotSpotIconYmin, ptHotSpotIconYmax, ptHotSpotIconOrigin,
        ptHotSpotIconRTheta1, ptHotSpotIconRTheta2, ptHotSpotIconULim, ptHotSpotIconLLim,
        ptHotSpotIconFlat, ptHotSpotIconFlatGrid, ptHotSpotIconLLeft, ptHotSpotIconURight,
        ptHotSpotIconBegin, ptHotSpotIconEnd, ptHotSpotIconPauseBar, ptHotSpotIconDivider;
    // Setup-grid rows of the icons (0: no row).
    int iIconTotalRows = 0, iIconColorRow = 0, iIconDataRow = 0, iIconGridRow = 0, iIconXminRow = 0,
        iIconXmaxRow = 0, iIconYminRow = 0, iIconYmaxRow = 0, iIconOriginRow = 0, iIconRTheta1Row = 0,
        iIconRTheta2Row = 0, iIconULimRow = 0, iIconLLimRow = 0, iIconFlatRow = 0, iIconFlatGridRow = 0,
        iIconLLeftRow = 0, iIconURightRow = 0, iIconBeginRow = 0, iIconEndRow = 0, iIconDividerRow = 0,
        iIconTiltRow = 0;
    ModGlobalStructures::PenStructure xyBrush;
    ModGlobalStructures::PenStructure xyPen;
    int iXYPenShift = 0;
    QString cMainLabel;
    int iDragFlag = 0;
    int iGridRow = 0;
    int imVXTemp = 0, imVYTemp = 0;
    QPointer<Canvas> pbSender;
    PointStructure ptStartPoint, ptEndPoint, ptHotSpot;
    bool bImageLoaded = false;
    bool bSkipMove = false;
    int iXYViewPriority = 0;
    int iScrollDirection = 0;
    float sSinTheta = 0, sCosTheta = 0, sTanTheta = 0, sQCal = 0;
    bool bGetPixelTemp = false;
    int iSearchNum = 0, iSearchX2 = 0, iSearchY2 = 0;
    int iScrollStepHorizontal = 0, iScrollStepVertical = 0;
    int iShiftPixelX = 0, iShiftPixelY = 0;
    float sFactorX = 0, sFactorY = 0;
    int iSelectPoint = 0;
    int iSearchVar1 = 0, iSearchVar2 = 0, iSearchVar3 = 0, iSearchVar4 = 0, iSearchVar5 = 0,
        iSearchVar6 = 0, iSearchVar7 = 0;
    float sCountSingleXY = 0;
    int iCountXY1 = 0;
    float sXTTTemp = 0, sYTTTemp = 0, sXTTOld = 0, sYTTOld = 0;
    int iXYNumTemp = 0;
    int iYSlopeM = 0, iXAOld = 0, iYAOld = 0, iPup = 0, iDumCTT = 0, iDumCTN = 0, iDFL = 0;
    int iDeltaX = 0, iDeltaY = 0;
    float sRCal = 0;
    float sACal = 0;
    // The image pixel of the last DSValueToPixel.
    float sValueToPixelX = 0, sValueToPixelY = 0;
    int iCountXY2 = 0, iCountXY3 = 0, iCountXY4 = 0, iCountXY6 = 0, iCountXY7 = 0, iCountXY8 = 0,
        iCountXY10 = 0, iCountXY11 = 0, iCountXY12 = 0, iCountXY13 = 0;
    int iMouseButton = 0;
    int iDeletePoint = 0;
    int iManualLoops = 0;          // manual-mode loops running (nested in one another)
    bool bAddEndRequest = false;   // iCountXY8 was raised by leaving Add mode
    bool bAddLogFlag = false;      // Add mode made the logarithms live
    // Symbol scans: collected pixels (1..30001) and found symbol boxes (1..10001).
    std::unique_ptr<Arr<int, 30001>> iRasterX = std::make_unique<Arr<int, 30001>>();
    std::unique_ptr<Arr<int, 30001>> iRasterY = std::make_unique<Arr<int, 30001>>();
    std::unique_ptr<Arr<int, 10001>> iRasterL1 = std::make_unique<Arr<int, 10001>>();
    std::unique_ptr<Arr<int, 10001>> iRasterL2 = std::make_unique<Arr<int, 10001>>();
    std::unique_ptr<Arr<int, 10001>> iRasterL3 = std::make_unique<Arr<int, 10001>>();
    std::unique_ptr<Arr<int, 10001>> iRasterL4 = std::make_unique<Arr<int, 10001>>();
    int iRasterT1 = 0, iRasterT2 = 0;
    int iDeleteFlag = 0;
    int iPauseFlag = 0;
    int iDrawPointX1 = 0, iDrawPointY1 = 0, iDrawPointY2 = 0;
    bool bIgnoreThickness = false;
    bool bSearchFlag = false;
    qint64 iResizeWidth = 0, iResizeHeight = 0;
    int iDemoXminFlag = 0, iDemoXmaxFlag = 0, iDemoYminFlag = 0, iDemoYmaxFlag = 0;
    bool bLogFlag = false;
    int iShiftVertical = 0;
    QPointer<QWidget> ControlFront;
    qint64 iMouseTempX = 0, iMouseTempY = 0;
    QImage bmpImagemanXYMain;         // the magnification box's picture
    int iHorizontalResolution = 0, iVerticalResolution = 0;
    QPointer<QWidget> ContainerControlFront;
    QString cDefautButton;
    QPointer<QWidget> formTutorial;
    bool bTutorialFlag = false;
    // The graphics of the icon canvas being painted, while its Paint event runs.
    QPainter* pIconGraphics = nullptr;
    std::shared_ptr<xydig::Engine> digEngine_;
    std::shared_ptr<void> digHost_;

protected:
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit formXY(QWidget* parent = nullptr);
    static inline QPointer<formXY> s_instance;

    // Registry of the controls by exact name.
    void Register(const char* name, QObject* control);
    template <class T> T* Find(const char* name) const;
    // Makes a canvas and applies its layout record.
    Canvas* MakeCanvas(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                         bool enabled, const char* anchors, const QPixmap& backdrop);
    Rectangle* MakeRect(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                     bool enabled, const char* anchors, QColor fill, int border = 0,
                     QColor borderTL = Qt::black, QColor borderBR = Qt::black);
    void Place(QWidget* w, QWidget* parent, int l, int t, int wd, int h, bool visible, bool enabled,
               const char* anchors);
    void BindIcon(Canvas* icon, bool paint);
    // Parts of the opening (steps of Event_Open).
    void OpenPrepare();
    void OpenSampleRecognition();
    bool OpenSetupPages();
    void OpenModeDisplay();
    void OpenMidLineRule();
    void OpenMenusByMode();
    void OpenTutorial();
    void ApplyWindowState(int state);

    QHash<QString, QObject*> registry_;
    std::unique_ptr<AnchorSet> anchors_;
    QMenuBar* menubar_ = nullptr;
    QWidget* client_ = nullptr;
    bool bOpenRaised = false;
    int busyDepth_ = 0;
    bool closePending_ = false;
    bool closing_ = false;
    int lastStateEvent_ = 0; // window state last reported by the platform
    Qt::KeyboardModifiers keyModifiers_; // of the key being handled
};
