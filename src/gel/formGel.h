// formGel: the gel analysis window. Its methods are spread over formGel*.cpp by
// concern: construction and accessors, window events and closing, opening,
// image loading and classes, pixel values and background regions, mouse and menus,
// boxes, measuring, density profiles and peaks, results.
#pragma once

#include <QColor>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QToolBar>
#include <QToolButton>
#include <memory>
#include <vector>

#include "common/Arr.h"
#include "common/CheckedConversions.h"
#include "common/ModGlobalStructures.h"
#include "widgets/Controls.h"
#include "widgets/WindowBusy.h"
#include "gel/GelPixel.h"
#include "gel/GelShapes.h"
#include "gel/GelDensity.h"
#include "gel/GelPeakStore.h"
#include "gel/GelResolve.h"
#include <array>

class PanelGelToolsDrawx;
class PanelGelToolsDistancex;
class PanelGelToolsDensityx;
class PanelGelToolsResultsx;
class PanelDensityMainx;
class PanelDensitySidex;
class PanelACGTx;
class PanelDensityBottomx;
class PanelGelMessageResultsx;
class QAction;
class QMenuBar;
class toolbarGel;

class formGel : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance: made on first use, built hidden, then opened (its Open
    // event asks for the image).
    static formGel* instance();
    // The window as its construction leaves it, Open event not yet raised.
    static formGel* instanceUnopened();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }
    ~formGel() override;

    // Raises the window's Open event once.
    void RaiseOpen();
    bool openRaised() const { return bOpenRaised; }
    // Held by every entry into the window's own code: a close asked for meanwhile waits.
    using Busy = WindowBusy<formGel>;
    friend struct WindowBusy<formGel>;

    // ---------------------------------------------------------------- construction
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void _CreateControls1();

    // ---------------------------------------------------------------- control accessors
    Timer* TimerFormClose() const;
    toolbarGel* tbrGel() const;
    Rectangle* PanelGelMain() const;
    Canvas* ImagemanGelRaw() const;
    PanelGelToolsDrawx* PanelGelToolsDraw() const;
    PanelGelToolsDistancex* PanelGelToolsDistance() const;
    PanelGelToolsDensityx* PanelGelToolsDensity() const;
    PanelGelToolsResultsx* PanelGelToolsResults() const;
    Canvas* PictureBoxGelMain() const;
    // Elements of the box-shape arrays; element 0 is the hidden template.
    GelShape* ArrayRectangleShapeSegBox(qint64 index);
    GelShape* ArrayOvalShapeSegBox(qint64 index);
    GelShape* ArrayLineShapeSegBox(qint64 index);
    GelShape* ArrayLabelSegBox(qint64 index);
    GelShape* RectangleShapeBackground();
    GelShape* LineShapeDistance();
    GelShape* LineShapeRelMobYStart();
    GelShape* LineShapeRelMobYTracking();
    GelShape* RectangleShapeTutorial2();
    GelShape* RectangleShapeTutorial4();
    GelShape* RectangleShapeTutorial3();
    GelShape* RectangleShapeTutorial1();
    Canvas* ImageDemoMouseCursor() const;
    PanelDensityMainx* PanelDensityMain() const;
    ListBox* GridGelDataTemp() const;
    Canvas* ImageDensityStep() const;
    Canvas* ImageDensityUndo() const;
    Canvas* ImageDensityQuantify() const;
    Canvas* ImageDensityContinue() const;
    Canvas* PictureBoxTest() const;
    PanelDensitySidex* PanelDensitySide() const;
    PanelACGTx* PanelACGT() const;
    PanelDensityBottomx* PanelDensityBottom() const;
    QScrollBar* ScrollBarVertical() const;
    QScrollBar* ScrollBarHorizontal() const;
    Rectangle* RectangleScroll() const;
    PanelGelMessageResultsx* PanelGelMessageResults() const;
    ListBox* GridGelResults() const;
    Rectangle* PanelGelMessageMain() const;
    QLabel* LabelGelCrosshairCoor() const;
    QLabel* LabelGelCrosshairColor() const;
    QLabel* LabelGelMessageMain() const;
    QToolButton* ButtonGelMessageMainHelp() const;
    Rectangle* PanelGelShape1() const;
    Canvas* ImagemanGelMain() const;
    Rectangle* LinepbGelIMHoriz() const;
    Rectangle* LinepbGelIMVert() const;
    Rectangle* PanelGelStatusBkg() const;
    Canvas* PictureBoxGelModeArrow() const;
    Canvas* PictureBoxGelMode() const;
    ListBox* GridGelSetup() const;
    Timer* TimerHighlight() const;
    Timer* TimerMemoryGel() const;
    Timer* TimerScrollGel() const;
    QPushButton* ButtonGelAnalyze() const;

    // Any control by its exact name (nullptr when there is none).
    QWidget* Control(const QString& name) const;
    QObject* ControlObject(const QString& name) const;
    // The client area: control positions are given in its coordinates.
    QWidget* Client() const { return client_; }
    AnchorSet& Anchors() { return *anchors_; }

    // ---------------------------------------------------------------- control event handlers
    void TimerFormClose_Action(Timer* sender);
    void tbrGel_Open(toolbarGel* sender);
    void tbrGel_Action(toolbarGel* sender, QAction* item);
    bool PictureBoxGelMain_MouseWheel(Canvas* sender, int x, int y, int deltaX, int deltaY);
    void PictureBoxGelMain_MouseExit(Canvas* sender);
    void PictureBoxGelMain_MouseMove(Canvas* sender, int x, int y);
    bool PictureBoxGelMain_MouseDown(Canvas* sender, int x, int y);
    void PictureBoxGelMain_MouseUp(Canvas* sender, int x, int y);
    void PictureBoxGelMain_MouseEnter(Canvas* sender);
    void PictureBoxGelMain_MouseDrag(Canvas* sender, int x, int y);
    void PictureBoxGelMain_DoubleClick(Canvas* sender, int x, int y);
    void ScrollBarVertical_ValueChanged(QScrollBar* sender);
    void ScrollBarHorizontal_ValueChanged(QScrollBar* sender);
    bool GridGelResults_CellClick(ListBox* sender, int row, int column, int x, int y);
    bool GridGelResults_HeaderPressed(ListBox* sender, int column);
    void GridGelResults_DoubleClick(ListBox* sender);
    void GridGelResults_Change(ListBox* sender);
    void ButtonGelMessageMainHelp_Action(QToolButton* sender);
    bool ImagemanGelMain_MouseDown(Canvas* sender, int x, int y);
    bool PictureBoxGelModeArrow_MouseDown(Canvas* sender, int x, int y);
    bool PictureBoxGelMode_MouseDown(Canvas* sender, int x, int y);
    bool GridGelSetup_CellClick(ListBox* sender, int row, int column, int x, int y);
    void GridGelSetup_DoubleClick(ListBox* sender);
    void GridGelSetup_Change(ListBox* sender);
    void TimerHighlight_Action(Timer* sender);
    void TimerMemoryGel_Action(Timer* sender);
    void TimerScrollGel_Action(Timer* sender);
    void ButtonGelAnalyze_Action(QPushButton* sender);

    // ---------------------------------------------------------------- menu items
    // A gel menu item by name (nullptr while the window carries no gel menubar).
    QAction* MenuItem(const QString& name) const;
    QAction* mnuGelSaveIntensityCalibrationData() const;
    // Enabled state of a gel menu item as the window keeps it (true when never set).
    bool MenuEnabled(const QString& name) const;

    // ---------------------------------------------------------------- window events
    void Event_Open();
    bool Event_KeyDown(const QString& key);
    void Event_Minimize();
    void Event_Maximize();
    void Event_Restore();
    void Event_Moved();
    void Event_Resized();
    void Event_Activate();
    bool Event_CancelClose(bool appQuitting);

    // ---------------------------------------------------------------- window utilities
    void CloseFormGel();
    void CheckWindowSize();
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText);
    void ResizedMethod();
    void TestFormSize();
    void myBringToFront(QWidget* control, QWidget* parent);
    void myBringToFrontContainer(QWidget* panel, QWidget* parent);
    void myAutosizeTextField(QWidget* field);
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);

    // ---------------------------------------------------------------- image loading and classes
    void IMLoadImageGel();
    void ResetGelVariables();
    void TestColorType(const QImage& picture);
    // In place; the same picture back, nullptr for none.
    QImage* ConvertToGray(QImage* picture);
    void IMConvertBitDepth();
    void TestNegative();

    // ---------------------------------------------------------------- pixel value and background
    void IMGetPixel();
    // The reads of image points (x, y), x = x0, x0 + step, ... below x1, in the frame
    // of iXA/iYA: read i is what IMGetPixel gives with iTXA = x - iXA, iTYA = y - iYA,
    // read after read (same dialogs and warnings), and the globals end as the last
    // read leaves them. values[i] receives sGPA, sums[i] (when given) dGPASum.
    // Returns the number of reads.
    int IMGetPixelRow(int y, int x0, int x1, float* values, double* sums = nullptr, int step = 1);
    void IMRGBtoHSB(int r, int g, int b, int target);
    void DSBackSubtract();
    void DSDigKey();
    void DSSetBackgroundRegions();

    // ---------------------------------------------------------------- services of the neighbouring
    // subsystems (view, boxes, measuring, menus, setup, tutorial).
    void GelMenuOff();
    void GelMenuOn();
    void GelMenuCheck();
    void MenuUpdateEnabled(const QString& command);
    // Binds the gel menu items to the window's handlers.
    void AddMenuHandlers();
    // A box coordinate as the setup grid shows it.
    QString WholeText(int value) const;
    // DrawSegBox and DrawSegLabel without their repaint requests (DrawSegBoxAll asks once);
    // view is VisiblePictureRect(), taken once for a whole set.
    void PlaceSegBox(int i, const QRect& view);
    void PlaceSegLabel(int i, const QRect& view);
    // Setup-grid rows of a whole-set placement kept back: written before the grid
    // paints them, before a cell is read, and when a gesture ends (first..last boxes).
    void WriteSetupGridRows(int first, int last);
    // Menus and toolbar: the stored enable flags applied to the items, the check marks
    // cleared, a drop-down entry marked, a drop-down choice.
    void Event_EnableMenuItems();
    void GelMenuClear();
    void GelToolClear();
    void MenuUpdateToolbarDropDown(const QString& command);
    void tbrGel_DropDownMenuAction(toolbarGel* sender, QAction* button, QAction* entry);
    void mnuGelSetMainImageViewMethod(int viewType);
    void mnuGelDistanceMeasuringToolMethod();
    void PBSetPictureSize();
    void IMScaleFull();
    void PBDrawMain();
    void IMView();
    void IMRange();
    void IMMoveWithCrosshair();
    void DSDigSet();
    // Drawing-stage entry's neighbours: the title, Show Me and the tutorial's place.
    void SetGelFormTitle();
    void DSShowMeAll();
    void DSSetFormTutorialLocation();
    // Shows the tutorial window beside the window on a sample gel (the opening's last step).
    void OpenTutorial();
    void PictureBoxGelMain_MouseDownMethod(int x, int y);
    void PictureBoxGelMain_MouseMoveMethod(int x, int y);
    void PictureBoxGelMain_MouseUpMethod();
    void DrawBackgroundBox();
    void DSMeasureBackground();
    void DSPixelCalibrationLSQ();
    void GelLoadCalibration();
    void ShowGelSetupPages();
    void ShowTutorialMessageGel(const QString& step);
    void SetToolTips();
    void DrawDirectionalArrow();
    // Image point under a point of the main picture, and back.
    QPoint PictureToImage(int x, int y) const;
    QPoint ImageToPicture(int x, int y) const;

    // ---------------------------------------------------------------- main view: picture size, scaling,
    // redraw, scrolling, magnifier, distance tool, sequence strip
    void TestScrollBarsRequired();
    void PBSetScrollValues();
    void PBCreateMainBitmapTest();
    void PBCreateMainBitmap();
    void ScrollValueChangedHMethod();
    void ScrollValueChangedVMethod();
    void DrawDistanceLine();
    void PBDrawSequence();
    void SetZoomProperties();
    void myAutosizeLabel(QLabel* label);
    // The magnifier's picture brought up to date (IMView draws it when it is next shown).
    const QImage& MagnifierImage();
    // The part of the main picture whose pixels the view picture holds (picture coordinates).
    QRect MainPersistRect() const { return gphMainPersistRect_; }
    // The part of the main picture that the view area shows (picture coordinates).
    QRect VisiblePictureRect() const;
    // The redraw's steps by stage: tool values, boxes, density graph pictures/ranges/curve/peaks, calibration graph, grid.
    void SetToolbarControlValues();
    void DrawSegBoxAll();
    void PBRemoveSegHighlight(int index);
    void PBSaveLineControlPositions();
    void PBRestoreLineControlPositions();
    void PBCreateDensityMainBitmap();
    void PBCreateDensityBottomBitmap();
    void PBCreateACGTBitmap();
    void DSDensityMinMax();
    void PBDrawDensityCurve();
    void PBDrawResolveBoxes(int box);
    void DSDensitySetBaselineNewPositions();
    void DSDensityEraseArea();
    void DSDensityFindArea();
    void DSCalibrationMinMax();
    void PBDrawCalibrationCurve();
    void DrawResultsGridAll();
    // Starts or stops the auto-scroll for a drag at picture point (x, y).
    void PBScrollDragSegBox(int x, int y);

    // ---------------------------------------------------------------- boxes: creation, drawing, setup grid,
    // hit test and z-order
    void CreateNewSegBox(qint64 i, qint64 cursorX, qint64 cursorY, qint64 dx, qint64 dy);
    void CreateSegBoxAll();
    void DrawSegBox(int i);
    void DrawSegLabel(int i);
    void CreateYPositionLinesAll();
    void DeleteYPositionLinesAll();
    void SelectSequenceName(int i);
    void DrawSetupGridRow(int i);
    void DrawSetupGridAll();
    void SelectSetupGridRow(int i);
    void SetSegBoxIndex(qint64 x, qint64 y);
    void SetSegBoxDragType(qint64 x, qint64 y);
    void mySendToBack(QWidget* control, QWidget* parent);
    // The application-wide cursor (none set reads as the standard pointer).
    static void SetAppCursor(Qt::CursorShape shape);
    static Qt::CursorShape AppCursor();
    // The outline of box i on the picture, as its rectangle shape holds it.
    QRect SegBoxRect(int i) const;
    // The gesture's tool branches (distance line, region, magnifier) as they stand.
    void ToolMouseMove(int x, int y);
    void ToolMouseUp();
    // Removes box i's shapes, record and setup-grid row (the last box only).
    void DiscardLastBox();
    // Lays the clone set out from the current box's edges.
    void LayOutCloneSet();
    void DragSegBox(int index);
    void mnuGelStandardDrawingModeMethod();
    void mnuGelCloneDrawingModeMethod();
    void NumericUpDownCloneFromMethod(int step);
    void NumericUpDownCloneHorizMethod(int step);
    void NumericUpDownCloneVertMethod(int step);
    // Whether the clone set re-spaced at spacing stays on the image; says so when it would not.
    bool CloneSpacingFits(int spacing, bool horizontal);
    // Copying and deleting boxes.
    void mnuGelCopySegmentMethod();
    void mnuGelDeleteSegmentMethod();
    void mnuGelDeleteAllSegmentsMethod();
    // Aligning every box (menu actions; True when handled).
    bool _mnusubGelAlignLeft_Action();
    bool _mnusubGelAlignRight_Action();
    bool _mnusubGelAlignTop_Action();
    bool _mnusubGelAlignBottom_Action();
    bool _mnusubGelAlignWidth_Action();
    bool _mnusubGelAlignHeight_Action();
    // The clone set's counts and spacings (menu actions; True when handled).
    bool _mnusubGelAdjustNumberOfLanes_Action();
    bool _mnusubGelAdjustHorizontalSpacingOfLanes_Action();
    bool _mnusubGelAdjustNumberOfSegmentColumns_Action();
    bool _mnusubGelAdjustNumberOfSegmentRows_Action();
    bool _mnusubGelAdjustHorizontalSpacingOfSegments_Action();
    bool _mnusubGelAdjustVerticalSpacingOfSegments_Action();
    // The results' Y-position lines: a held line follows the pointer; the release
    // ends the drag and recomputes the fits.
    void DragYPositionLine(int x, int y);
    void FinishYPositionLine();
    // The results' fits a moved Y position calls (relative mobility, molecular weights).
    void DSRelativeMobilityLSQ();
    void DSMolecularWeightLSQ();
    // View routines: a picture of the whole window on the clipboard.
    void mnuGelCopyScreenImageMethod();
    bool _mnuGelCopyScreenImage_Action();
    // Exit to the main window, and Quit, which also ends the program once the window has closed.
    bool _mnuGelExitToMainMenu_Action();
    bool _mnuGelExitQuit_Action();

    // ---------------------------------------------------------------- menu and toolbar commands
    // Every bound item's handler (True once its command ran); the list below names all
    // 49 bound items, so the binding and the tests walk one table.
    bool _mnuGelAnalysisHelp_Action();
    bool _mnuGelCopySegment_Action();
    bool _mnuGelCurrentSettings_Action();
    bool _mnuGelCustomerSupport_Action();
    bool _mnuGelDeleteAllSegments_Action();
    bool _mnuGelDeleteSegment_Action();
    bool _mnuGelDistanceMeasuringTool_Action();
    bool _mnuGelExpandGrid_Action();
    bool _mnuGelHideShowSegmentLabels_Action();
    bool _mnuGelHideShowYPositionLines_Action();
    bool _mnuGelLoadSegmentPositions_Action();
    bool _mnuGelSaveIntensityCalibrationData_Action();
    bool _mnuGelSaveSegmentPositions_Action();
    bool _mnuGelSetScreenColors_Action();
    bool _mnuGelSlideSegments_Action();
    bool _mnusubGelCloneDrawingMode_Action();
    bool _mnusubGelStandardDrawingMode_Action();
    bool _mnusubGelSpeed0_Action();
    bool _mnusubGelSpeed1_Action();
    bool _mnusubGelToClipboard_Action();
    bool _mnusubGelToFile_Action();
    bool _mnusubGelView0_Action();
    bool _mnusubGelView1_Action();
    bool _mnusubGelView2_Action();
    bool _mnusubGelView4_Action();
    bool _mnusubGelView8_Action();
    bool _mnusubGelView100_Action();
    bool _mnusubGelPropToLogMW_Action();
    bool _mnusubGelPropToMW_Action();
    bool _mnusubGelPropTo1LogMW_Action();
    bool _mnusubGelPropTo1MW_Action();
    bool _mnusubGelLabelPositionInside_Action();
    bool _mnusubGelLabelPositionLeft_Action();
    bool _mnusubGelLabelPositionRight_Action();
    // The commands the toolbar shares with the menus.
    void mnuGelSetDigitizingSpeedMethod(int speed);
    void mnuGelAnalysisHelpMethod();
    void mnuGelToClipboardMethod();
    void mnuGelToFileMethod();
    void mnuGelSaveSegmentPositionsMethod();
    void mnuGelLoadSegmentPositionsMethod();
    // The molecular-weight method (1 to 4) and the label position (1 to 3) in force.
    void SetMWCalcMethod(int method);
    void SetLabelPositions(int position);
    // The current settings and image information as the report shows them (CR between lines).
    QString CurrentSettingsText();

    // ---------------------------------------------------------------- Analyze: the box checks, measuring
    // the boxes and the hand-over to the density profile or the results
    void DSTestBackground();
    bool DSTestSegPositions();
    bool DSTestSegSizes();
    void DSDigitizeLanes();
    void DSDigitizeSegments();
    void DSResultsLanesDensity();
    void DSResultsSegments();

    // ---------------------------------------------------------------- measuring one box, the results
    // stage: grid, fits, panel commands, leaving it; the distance tool's copy
    void DSSearchSegments();
    void DSSearchLanes();
    // When standard speed last showed a box's progress (App::Microseconds).
    double dProgressShownAt = -1e18;
    void DSResultsLanesFinal();
    void ShowResultsMessage();
    // The label of the results message panel.
    QLabel* LabelGelMessageResults();
    void ResizeGridGelResults();
    void mnuGelExpandGridMethod();
    void DSConcentrationLSQ();
    void DSRelativeMobility();
    void ButtonResultsNormalize_ClickMethod();
    void ButtonResultsConcent_ClickMethod();
    void ButtonResultsMW_ClickMethod();
    void ButtonResultsHelp_ClickMethod();
    void ButtonResultsBack_ClickMethod();
    void ButtonDistanceCopy_ClickMethod();
    // Density-stage services the results stage calls.
    void PBCenterDensityLabels();
    void DSDensityFindPeaks();
    void DSDensityRestorePeaks();

    // The value editor of one box (column: the field to focus, 0 the name).
    void EditSegmentValues(int box, int column);

    // ---------------------------------------------------------------- opening: first state, place, mode
    // words and icon
    void OpenInitialState();
    // The state a window stored in state code stored opens in.
    static int OpenWindowState(int stored);
    // The opening's 100 ms pause; false when a close came meanwhile.
    bool OpenPause();
    // Centres the window over the main window, shows it and hides the main window;
    // false when there is no main window (the window is then shown by its opener).
    bool OpenOverMainWindow();
    // The mode words of the analysis mode and the setup grid's first heading.
    void SetGelModeWords();
    // The mode icon's picture for the analysis mode, polarity and sequence mode.
    void SetGelModeIcon();
    // The exit's last steps: the main window back in the gel window's place, the
    // tutorial closed, the close armed.
    void HandBackToMainWindow();

    // ---------------------------------------------------------------- what the embedded panels' controls
    // call: the density graph's and side strip's mouse, the density toolbar's commands,
    // the results' copy and save, the closing of peak shapes and lane markers.
    void PictureBoxDensityMain_MouseDownMethod(qint64 x, qint64 y);
    void PictureBoxDensityMain_MouseMoveMethod(qint64 x, qint64 y);
    void PictureBoxDensityMain_MouseUpMethod(qint64 x, qint64 y);
    void PictureBoxDensitySide_MouseDownMethod(qint64 x, qint64 y);
    void PictureBoxDensitySide_MouseMoveMethod(qint64 x, qint64 y);
    void ButtonDensityStep_ClickMethod();
    void ButtonDensityAdd_ClickMethod();
    void ButtonDensityQuantify_ClickMethod();
    void ButtonDensityDelete_ClickMethod();
    void ButtonDensityFind_ClickMethod();
    void ButtonDensityBaseline_ClickMethod();
    void ButtonDensityResolve_ClickMethod();
    void ButtonDensityHelpMethod();
    void ButtonDensitySaveXY_ClickMethod();
    // Closes peak n's nine shapes (graph and side strip), and lane n's marker.
    void DeleteDensityShapes(int n);
    void DeleteDensityBottomRectangles(int n);
    // The tool panels' refresh by stage: the drawing toolbar (stage 0), the results toolbar (stage 30).
    void SetDrawingToolbarValues();
    void SetResultsToolbarValues();

    // ---------------------------------------------------------------- properties
    // Box shapes (one record per box; element 0 the template).
    std::vector<GelShape> RectangleShapeSegBox, OvalShapeSegBox, LineShapeSegBox, LabelSegBox;
    // Single shapes on the main picture.
    GelShape shapeBackground, shapeDistance, shapeRelMobYStart, shapeRelMobYTracking, shapeTutorial1,
        shapeTutorial2, shapeTutorial3, shapeTutorial4;
    std::unique_ptr<Arr<Arr<int, 5>, 2001>> iTempLineShapeSegBox = std::make_unique<Arr<Arr<int, 5>, 2001>>();
    Arr<int, 5> iTempLineShapeDistance, iTempLineShapeRelMobYStart, iTempLineShapeRelMobYTracking;
    std::unique_ptr<Arr<Arr<int, 5>, 2001>> iTempLineShapeDensityBaseline = std::make_unique<Arr<Arr<int, 5>, 2001>>();
    std::unique_ptr<Arr<Arr<int, 5>, 2001>> iTempLineShapeDensityDragVertical1 = std::make_unique<Arr<Arr<int, 5>, 2001>>();
    std::unique_ptr<Arr<Arr<int, 5>, 2001>> iTempLineShapeDensityDragVertical2 = std::make_unique<Arr<Arr<int, 5>, 2001>>();

    // Box selection, mouse and dragging.
    int iSegBoxIndex = 0, iSegBoxIndexOld = 0, iSegBoxDragType = 0;
    int iSegBoxCursorRange = 3;
    int iSegBoxCursorX = 0, iSegBoxCursorY = 0;
    int imVXTemp = 0, imVYTemp = 0;
    bool bSegBoxMouseDown = false, bDragMouseDown = false, bSegBoxKeyDownFlag = false, bGridRowSkip = false;
    int iDragYPositionIndex = 0;
    int iMouseButton = 0;
    int iMouseTempX = 0, iMouseTempY = 0;
    bool bSkipMouse = false, bSkipMove = false;
    int iScrollDirection = 0, iScrollStepHorizontal = 0, iScrollStepVertical = 0;
    int iNumericUpDownCloneFrom = 0, iNumericUpDownCloneHoriz = 0, iNumericUpDownCloneVert = 0;
    bool bHideSegLabel = false, bHideYPosition = false;

    // Background correction and intensity calibration.
    bool bSetBackgroundFlag = false;
    int iSetBackgroundLeft = 0, iSetBackgroundTop = 0, iSetBackgroundRight = 0, iSetBackgroundBottom = 0;
    int iGelBackVar1 = 0, iGelBackVar2 = 0, iGelBackVar3 = 0, iGelBackVar4 = 0;
    float sBackSubVar1 = 0, sBackSubVar2 = 0, sBackSubVar3 = 0, sBackSubVar4 = 0, sBackSubVar5 = 0,
          sBackSubVar6 = 0;
    int iCalibPixelN = 0;
    Arr<float, 26> sCalibPixelX, sCalibPixelY;
    bool bHSBColorDefineFlag = false;
    int iSegSatVar1 = 0, iSegSatVar2 = 0, iSegSatVar3 = 0;
    int iTestBackgroundFlag = 0;
    // The "Save Intensity Calibration Data" item has been shown (a calibration was fitted).
    bool bIntensityCalibrationSaveShown = false;
    // The last read's value for the measuring sums: kinds 2 to 4 before the floor at
    // 0, so a box of pure background sums to about 0 (sGPA keeps the floored value).
    double dGPASum = 0;

    // Measuring the boxes.
    int iGelIndex = 0, iGelMoveCount = 0, iGelMaxLaneWidth = 0, iGelMaxLaneHeight = 0;
    float sGelTotal1 = 0, sGelTotal2 = 0, sGelTotal3 = 0, sGelTotal4 = 0, sGelTotal5 = 0, sGelTotal6 = 0;
    int iDotBlotVar1 = 0, iDotBlotVar2 = 0, iDotBlotVar3 = 0, iDotBlotVar4 = 0, iDotBlotVar5 = 0, iDotBlotVar6 = 0;
    Arr<QString, 5> cAGCTLeftToRightString;

    // Density profile of the current lane (sized when lanes are measured).
    std::vector<std::vector<float>> sDensityLaneX = {{0.0f}}, sDensityLaneY = {{0.0f}};
    std::vector<int> iDensityLaneN = {0};
    std::vector<float> sDensityTempLaneX = {0.0f}, sDensityTempLaneY = {0.0f};
    int iDensitySmoothVar = 0;
    float sGelXmin = 0, sGelXmax = 0, sGelYmin = 0, sGelYmax = 0, sGelXdif = 0, sGelYdif = 0;
    int iDensityGraphMarginX = 10, iDensityGraphMarginY = 10;
    int iDensityGraphWidth = 0, iDensityGraphHeight = 0, iDensityGraphWidthOld = 0, iDensityGraphHeightOld = 0;
    bool bPeakDirectionFlag = false;
    QPixmap gphDensityMainPersist, gphDensitySidePersist, gphDensityBottomPersist;
    int iPBDensitySideWidthRef = 0, iPBDensitySideHeightRef = 0, iPBDensityBottomWidthRef = 0,
        iPBDensityBottomHeightRef = 0;

    // Density peaks.
    int iPeakCount = 0, iPeakIndex = 0, iPeakIndex2 = 0;
    std::vector<float> sDensityNumPeakX1 = std::vector<float>(4002), sDensityNumPeakY1 = std::vector<float>(4002),
                       sDensityNumPeakX2 = std::vector<float>(4002), sDensityNumPeakY2 = std::vector<float>(4002),
                       sDensityNumPeakL1 = std::vector<float>(4002), sDensityNumPeakL2 = std::vector<float>(4002);
    // The valley list and the peaks' first and last samples, sized from the profile.
    std::vector<int> iPSX = std::vector<int>(1), iPPX1 = std::vector<int>(1), iPPX2 = std::vector<int>(1);
    int iDensityLCP = 0, iDensityRCP = 0;
    // Per measured peak (result segment), grown as peaks are measured.
    std::vector<int> iDensityLCPArray = std::vector<int>(502), iDensityRCPArray = std::vector<int>(502);
    float sDensityArea = 0;
    std::vector<float> sDensitySegAvgBkg = std::vector<float>(502);
    int iDensityNum = 0, iDensityClickFlag = 0;
    QString cDensityDragVar, cDefautButton;
    bool bDensityResolveFlag = false;
    int iDensityBoxIndex = 0;
    Arr<bool, 4> bDensityBoxMovedFlag;
    float sGaussianPercentage = 0.342f;
    bool bLaneResultsFlag = false;

    // Results grid, calibration fits and sequence.
    int iResultsColumnPixelTotalAdj = 1, iResultsColumnConcentration = 2, iResultsColumnYPosition = 3,
        iResultsColumnRelMobility = 4, iResultsColumnMolWeight = 5, iResultsColumnPixelTotalPct = 6,
        iResultsColumnSegSize = 7, iResultsColumnSegSizePct = 8, iResultsColumnMaximumPixel = 9,
        iResultsColumnAveragePixel = 10;
    int iNormalizeIndex = 0, iRelMobilityVar1 = 0, iRelMobilityVar2 = 0;
    float sConcentrationFXM = 0, sConcentrationFXB = 0, sMolecularWeightFXM = 0, sMolecularWeightFXB = 0;
    int iGelCalibrationCurveFlag = 0, iGelPointSize = 0, iGelPenShift = 0;
    bool bExpandGridResultsFlag = false;
    int iGelExpandResultsValue = 112;
    bool bSequenceVerticalWarning = false;

    // Main view, image and magnifier.
    bool bImageLoaded = false;
    QImage bmpGetPixel;        // the raw image: the one copy of the pixels the analysis reads
    QImage gphMainPersist;     // the main view's own bitmap; never the raw image
    QImage bmpImagemanGelMain; // the magnifier's picture
    QCursor CrossHairMouseCursor;
    int iPBWidthRef = 0, iPBHeightRef = 0, iTestMemoryWidth = 0, iTestMemoryHeight = 0;
    int iShiftPixelX = 0, iShiftPixelY = 0;
    int iTempGelViewType = 1;
    int iHorizontalResolution = 0, iVerticalResolution = 0;
    bool bDistanceMeasureFlag = false;
    QPixmap gphACGTPersist;
    ModGlobalStructures::PenStructure gelPen, gelBrush;
    int iXP = 0, iYP = 0, iXP2 = 0, iYP2 = 0, iXP3 = 0, iYP3 = 0;

    // Window, menus and messages.
    int iLocalExit = 0;
    int iFormGelShown = 0;
    int iResizeWidth = 0, iResizeHeight = 0;
    int iTestWindowStateRef = 0;
    int iMessageMainHelpFlag = 1;
    QString cGelDrawSegBoxMessage;
    QPointer<QMenu> dropdownMenuSpeed, dropdownMenuView;
    QPointer<QWidget> ControlFront, ControlBack, ContainerControlFront;

    // Sample-image tutorial.
    bool bTutorialFlag = false;
    QPointer<QWidget> formTutorial;
    // Steps sent to the tutorial window, in order (the tutorial reads the last).
    QStringList tutorialSteps;

    // Read but never set.
    int iAutoExitFlag = 0;
    bool bGoBackFlag = false;


    // ---------------------------------------------------------------- density profiles: the graph, the
    // peak search, the peak shapes, the peak store, measuring the peaks and the Quantify command
    void IMScaleDensity();
    void PBCreateDensitySideBitmap();
    void DSDensitySmooth();
    void DSDensitySetBaselineInitialPositions(int n);
    void DSDensityLineAdjust(int n);
    void DSDensityStorePeaksAdd();
    void DSDensityStorePeaksDelete();
    void DSDensityStorePeaks();
    // A double-click's work on the results cell at row, column: the value asked for, checked,
    // stored and the fits run again.
    void GridGelResultsEnterValue(int row, int column);
    // The graph's ranges and plot area as the density code maps with them.
    geldensity::GraphFrame DensityFrame() const;
    // Makes peak n's shape set: named, coloured and shown, its baseline not yet placed.
    void NewDensityPeakShapes(int n);
    // Puts peak n's baseline (held in profile units) on the graph at its current size.
    void PlaceDensityBaseline(int n);
    // Takes up baselines moved on the graph since they were last placed (a drag, a command),
    // reading them with frame.
    void SyncDensityBaselines(const geldensity::GraphFrame& frame);
    // Each peak's baseline in profile units, and the pixel line it was last placed at.
    std::vector<geldensity::Baseline> densityBaselines = std::vector<geldensity::Baseline>(1);
    std::vector<std::array<int, 4>> densityBaselinePixels = std::vector<std::array<int, 4>>(1);
    // Working lists of the peak search, sized from the profile.
    std::vector<geldensity::PeakRange> densityPeakRanges;
    // How the last smoothing scaled a step of the raw lane (1: the lane was searched unsmoothed).
    double densityFlatScale = 1.0;

    // ---------------------------------------------------------------- editing a lane's peaks: stepping
    // back, Add, Delete, one baseline for all, the press and the drag on the density graph
    // Step's way back from the first lane: the window drawing boxes again, stored peaks forgotten.
    void ReturnToBoxDrawing();
    // The current lane on the density graph: its ranges and curve, its peaks restored from the
    // store or found anew. False when the window went or is closing meanwhile.
    bool ShowDensityLane();
    // Closes every peak of the lane: its shapes and its slots in the store.
    void ClearDensityPeaks();
    // The current lane's peaks replaced by these baselines (profile units), shapes and store alike.
    void PutBackDensityPeaks(const std::vector<geldensity::Baseline>& lane);
    // The lane as it stood before its last Find, while the Step button offers to undo that Find.
    std::vector<geldensity::Baseline> densityBeforeFind;
    int densityBeforeFindLane = 0;
    // Prompts, disables the density toolbar but keep, and waits for a press on the density
    // graph, Esc or a close; the toolbar and strips come back however it ends. The press's
    // kind (2 ordinary, 3 contextual), or 0 when the wait was cancelled (Return then
    // quantifies, unless the window is closing).
    int DensityClickWait(const QString& prompt, Canvas* keep);
    // Peak p's name on its name label and side label, each sized to it.
    void NameDensityPeak(int p);
    // Peak from's geometry (baseline, side marker; labels when withLabels) given to peak to.
    void MoveDensityPeak(int from, int to, bool withLabels);
    // The current lane's baselines in canvas x, peaks 1 to iPeakCount.
    std::vector<gelpeaks::Span> DensitySpans() const;
    void RepaintDensityPeaks();
    // Peak i's baseline, dividers and drag boxes shown or hidden.
    void ShowDensityPeakLines(int i, bool shown);
    void DSDensityResolveMouseDown(qint64 x, qint64 y, qint64 button);
    // The resolve mode's own handlers, called by name from the press and the move.
    void DSDensitySetResolveBoxIndex(qint64 x, qint64 y);
    void DSDensityResolveMouseMove(qint64 x, qint64 y, qint64 button);
    void DSDensityResolveMouseUp(qint64 x, qint64 y, qint64 button);

    // ---------------------------------------------------------------- side strip and Resolve Peaks: the
    // strip's press and drag, the overlay boxes' area and the resolve
    void DSDensityResolveFindArea(int iBox, int iXLeft, int iXRight, int iYLeft, int iYRight);
    void DSDensityResolveBaselines();
    // Applies a resolve plan to the lane: every step, or none if one fails.
    void ApplyResolvePlan(const gelresolve::Plan& plan);
    // Peak k's shapes in one colour, its divider lines in another.
    void ColourDensityPeak(int k, const QColor& colour, const QColor& dividers);

protected:
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    explicit formGel(QWidget* parent = nullptr);
    static inline QPointer<formGel> s_instance;

    void Register(const char* name, QObject* control);
    template <class T> T* Find(const char* name) const;
    Canvas* MakeCanvas(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                         bool enabled, const char* anchors, const QPixmap& backdrop);
    Rectangle* MakeRect(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                     const char* anchors, QColor fill, int border = 0, QColor borderTL = Qt::black,
                     QColor borderBR = Qt::black);
    ListBox* MakeGrid(const char* name, QWidget* parent, int l, int t, int w, int h, bool visible,
                        const char* anchors, const std::vector<int>& percents, int points, bool multiple);
    void Place(QWidget* w, QWidget* parent, int l, int t, int wd, int h, bool visible, bool enabled,
               const char* anchors);
    GelShape MakeShape(GelShape::Kind kind, const char* name, int l, int t, int w, int h);
    GelShape* ShapeElement(std::vector<GelShape>& set, qint64 index, const char* name);
    void PaintMainPicture(QPainter& g);
    // Values of the background correction gathered from the window's state.
    gelpixel::Background BackgroundState() const;
    // IMGetPixel without its dialogs: false (nothing changed) when the read needs the
    // full path (no picture, outside it, a warning or the HSB reference to ask).
    bool ReadPixelFast(int& finished);
    // Reads from..n-1 of IMGetPixelRow that need no dialog, with the globals written as
    // the last of them leaves them; the index of the first read it left.
    int ReadRowFast(int y, int x0, int step, int from, int n, float* values, double* sums);
    void SaturationCheck(int finished);
    // What the fast read keeps between reads; every entry is checked against its inputs.
    struct PixelReadCache {
        qint64 imageKey = -1;
        const uchar* bits = nullptr;
        qsizetype bytesPerLine = 0;
        int width = 0, height = 0;
        gelpixel::HsbCache hsb;
        gelpixel::HsbMatcher matcher;
        gelpixel::RowValueCache rowValues;  // the row reader's
        gelpixel::LevelTables levelTables;  // the row reader's, kind 4
        // Reads begin..end-1 of a row share the level of table.
        struct LevelRun {
            int begin = 0, end = 0, level = 0;
            const gelpixel::LevelTables::Table* table = nullptr;
        };
        std::vector<LevelRun> levelRuns;
        // Lays out the levels of reads from..n-1 of a row in runs; false for a level out of
        // the tables' range.
        bool rowLevels(const gelpixel::RowCorrection& corr, const float* base, int x0, int step, int from, int n);
        // kind 3: the level of row y
        int k3Y = 0, k3Top = 0, k3Bottom = 0, k3EdgeTop = 0, k3EdgeBottom = 0;
        double k3Level = 0;
        bool k3Valid = false;
        // kind 4: the row's fraction and the column fractions of the box
        int k4Y = 0, k4Top = 0, k4Bottom = 0;
        double k4T = 0;
        bool k4TValid = false;
        int k4Left = 0, k4Right = 0;
        std::vector<double> k4U;  // x - left -> u, for left <= x <= right
        bool k4UValid = false;
    };
    PixelReadCache readCache_;
    // One definition of a background or calibration region (steps 1 to 8).
    void DefineRegionOnce(int kind);
    // The accept dialogs of the region branch of the mouse-up handling.
    void AcceptBackgroundRegion();

    QHash<QString, QObject*> registry_;
    // The picture and its frame, looked up once: the part of the picture on view is asked
    // for as each of thousands of boxes is placed and on every paint.
    mutable Rectangle* panelGelMain_ = nullptr;
    mutable Canvas* pictureBoxGelMain_ = nullptr;
    std::unique_ptr<AnchorSet> anchors_;
    QMenuBar* menubar_ = nullptr;
    QWidget* client_ = nullptr;
    bool bOpenRaised = false;
    // The opening stopped before its end without closing the window: said, and closed.
    void LeaveUnfinishedOpening();
    bool drawingStartPending_ = false;
    // While the opening chooses the image and shows the setup pages: the stage's toolbar
    // commands stay off, whatever boxes or stage the last session left behind.
    bool toolsSuspended_ = false;
    int busyDepth_ = 0;
    bool closePending_ = false;
    bool closing_ = false;
    bool handedBack_ = false;
    int lastStateEvent_ = 0;
    // The view picture gphMainPersist holds the pixels of this part of the main
    // picture only, drawn from this raw image at this picture size.
    QRect gphMainPersistRect_;
    qint64 gphMainPersistKey_ = 0;
    // Setup-grid rows written by DrawSegBoxAll but not yet put into the grid.
    struct SetupGridRowText {
        bool pending = false;
        QString name;
        int left = 0, top = 0, width = 0, height = 0;
    };
    std::vector<SetupGridRowText> setupGridPending_;
    int setupGridPendingCount_ = 0;
    int setupGridDeferRows_ = -1;  // the grid's row count while rows are kept back, else -1
    void DropSetupGridRows();
    QSize gphMainPersistPicture_;
    void RenderViewport();
    void DrawMagnifier(int cx, int cy);
    bool magnifierDirty_ = false;
    int magnifierX_ = 0, magnifierY_ = 0;
    // What the distance tool keeps from entering to leaving: the prompt and its help page.
    QString distanceSavedPrompt_;
    int distanceSavedHelp_ = 0;
    Qt::KeyboardModifiers keyModifiers_;
};
