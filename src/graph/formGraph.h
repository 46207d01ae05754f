// formGraph: the graph editor window. It opens modally over the main window or the
// digitizing window, edits the shared data set in place and returns where it came from.
#pragma once

#include <QHash>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "common/Arr.h"
#include "common/CheckedConversions.h"
#include "common/ModGlobalStructures.h"
#include "graph/GraphDataList.h"
#include "graph/GraphMapping.h"
#include "graph/GraphUndo.h"

class AnchorSet;
class GraphDataList;
class QPainter;
class MenuTree;
class PanelGraphButtonsCursorx;
class PanelGraphButtonsGridx;
class PanelGraphButtonsMainx;
class PanelGraphMainx;
class QAction;
class QLabel;
class Canvas;
class Label;
class ListBox;
class Timer;
class toolbarGraph;

// The menu items, in menubar order, each with an accessor of its own name.
#define GRAPH_MENU_ITEMS(X)                                                                                  \
    X(mnuGraphOptions) X(mnuGraphUndoMostRecentPointDelete) X(mnuGraphSep1) X(mnuGraphDrawPoints)            \
    X(mnuGraphDrawLines) X(mnuGraphDrawPointsAndLines) X(mnuGraphSep2) X(mnuGraphCursor)                     \
    X(mnusubGraphCursorLC) X(mnusubGraphCursorRC) X(mnuGraphSep3) X(mnuGraphXDirection)                      \
    X(mnusubGraphXLowToHigh) X(mnusubGraphXHighToLow) X(mnuGraphYDirection) X(mnusubGraphYLowToHigh)         \
    X(mnusubGraphYHighToLow) X(mnuGraphScale) X(mnuGraphAdjust) X(mnuGraphSep4) X(mnuGraphSetGraphColors)    \
    X(mnuGraphSetDataEraserSize) X(mnusubGraphEraser5) X(mnusubGraphEraser10) X(mnusubGraphEraser25)         \
    X(mnusubGraphEraser50) X(mnusubGraphEraser100) X(mnuGraphSep3a) X(mnusubGraphEraserCustom)               \
    X(mnuGraphEditInsertMode) X(mnusubGraphKeyboard) X(mnusubGraphMouse) X(mnuGraphTemporaryFile)            \
    X(mnusubGraphAddCurrentDataPoint) X(mnusubGraphClearTemporaryData) X(mnusubGraphCopyTemporaryData)       \
    X(mnuGraphSep5) X(mnuGraphCopyScreenImage) X(mnuGraphSep6) X(mnuGraphSavexyData)                         \
    X(mnusubGraphToClipboard) X(mnusubGraphToFile) X(mnuGraphLoadxyData) X(mnuGraphExitQuit) X(mnuGraphHelp) \
    X(mnuGraphGraphingHelp) X(mnuGraphCustomerSupport) X(mnuGraphExit) X(mnuGraphExitToDigitizingScreen)     \
    X(mnuGraphExitToMainMenu)

class formGraph : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance; the first call builds the window, fills its toolbar and runs its opening.
    static formGraph* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }
    // The editor that control belongs to while it takes input; none once its closing has
    // begun. Presses on the editor's own controls reach the editor through this, never
    // through the accessor, so a late one neither acts on a closing window nor builds one.
    static formGraph* TakingInput(const QWidget* control);
    // The closing has begun: from then on no press, key or timer changes anything.
    bool Closing() const { return iLocalExit != 0 || closing_; }
    ~formGraph() override;

    // ---- building
    void Layout();
    void CreateControls();
    void _CreateControls0();

    // ---- control accessors
    toolbarGraph* tbrGraph() const;
    Timer* TimerFormClose() const;
    QLabel* LabelGraphYMax() const;
    QLabel* LabelGraphYMin() const;
    QLabel* LabelGraphXMin() const;
    QLabel* LabelGraphXMax() const;
    GraphDataList* GridGraphData() const;
    ListBox* GridGraphDataTemp() const;
    Canvas* PanelGraphMessage() const;
    Label* LabelGraphMessage() const;
    PanelGraphMainx* PanelGraphMain() const;
    PanelGraphButtonsGridx* PanelGraphButtonsGrid() const;
    PanelGraphButtonsCursorx* PanelGraphButtonsCursor() const;
    PanelGraphButtonsMainx* PanelGraphButtonsMain() const;
    Timer* TimerCursorGraph() const;
    Timer* TimerSkipGraph() const;
    // The toolbar's item at a fixed position (0 .. 14).
    QAction* ToolItem(int index) const;

    // ---- control events
    void tbrGraph_Action(QAction* item);
    void tbrGraph_Open();
    void TimerFormClose_Action();
    void GridGraphData_Change();
    void TimerCursorGraph_Action();
    void TimerSkipGraph_Action();

    // ---- menu items
#define GRAPH_ITEM_ACCESSOR(name) QAction* name() const;
    GRAPH_MENU_ITEMS(GRAPH_ITEM_ACCESSOR)
#undef GRAPH_ITEM_ACCESSOR
    QAction* MenuItem(const QString& name) const;
    void AddMenuHandlers();

    // ---- window events
    void Event_Maximize();
    void Event_Minimize();
    void Event_Restore();
    void Event_Open();
    bool Event_CancelClose(bool appQuitting);
    void Event_Resized();
    bool Event_KeyDown(const QString& key);
    void Event_Moved();
    void Event_EnableMenuItems();

    // ---- menu handlers
    bool _mnuGraphUndoMostRecentPointDelete_Action();
    bool _mnuGraphDrawLines_Action();
    bool _mnuGraphDrawPoints_Action();
    bool _mnuGraphDrawPointsAndLines_Action();
    bool _mnusubGraphCursorLC_Action();
    bool _mnusubGraphCursorRC_Action();
    bool _mnusubGraphXHighToLow_Action();
    bool _mnusubGraphXLowToHigh_Action();
    bool _mnusubGraphYHighToLow_Action();
    bool _mnusubGraphYLowToHigh_Action();
    bool _mnuGraphScale_Action();
    bool _mnuGraphAdjust_Action();
    bool _mnuGraphSetGraphColors_Action();
    bool _mnusubGraphEraser10_Action();
    bool _mnusubGraphEraser100_Action();
    bool _mnusubGraphEraser25_Action();
    bool _mnusubGraphEraser5_Action();
    bool _mnusubGraphEraser50_Action();
    bool _mnusubGraphEraserCustom_Action();
    bool _mnusubGraphKeyboard_Action();
    bool _mnusubGraphMouse_Action();
    bool _mnusubGraphAddCurrentDataPoint_Action();
    bool _mnusubGraphClearTemporaryData_Action();
    bool _mnusubGraphCopyTemporaryData_Action();
    bool _mnusubGraphToClipboard_Action();
    bool _mnusubGraphToFile_Action();
    bool _mnuGraphLoadxyData_Action();
    bool _mnuGraphGraphingHelp_Action();
    bool _mnuGraphCustomerSupport_Action();
    bool _mnuGraphExitToDigitizingScreen_Action();
    bool _mnuGraphExitToMainMenu_Action();
    bool _mnuGraphCopyScreenImage_Action();
    bool _mnuGraphExitQuit_Action();

    // ---- methods the panels call
    void mnuGraphAdjustMethod();
    void mnuGraphCursorLC_ClickMethod();
    void mnuGraphCursorRC_ClickMethod();
    void PBMoveCursorKeyboard();
    void ButtonGraphEdit_ClickMethod();
    void ButtonGraphInsert_ClickMethod();
    void ButtonGraphDelete_ClickMethod();
    void PictureBoxGraphMain_MouseDownMethod(int x, int y);
    void ButtonGraphErase_ClickMethod();
    void ButtonGraphSort_ClickMethod();
    void ButtonGraphExpand_ClickMethod();
    void ButtonGraphArea_ClickMethod();
    void ButtonGraphSmooth_ClickMethod(QObject* clicked);
    void ButtonGraphLeast_ClickMethod();
    void PictureBoxGraphMain_MouseMoveMethod(int x, int y);
    void PBMoveCursorMouse(int x);

    // ---- working methods
    void CloseFormGraph();
    void TestFormSize();
    void CheckWindowSize();
    void ResizedMethod();
    void MenuUpdateEnabled(const QString& command);
    void GraphMenuOff();
    void GraphMenuOn();
    void GraphMenuCheck();
    void GraphMenuClear();
    void GraphToolClear();
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText);
    void myBringToFront(QWidget* control, QWidget* parent);

    // Commands the menus and the toolbar share.
    void mnuGraphToClipboardMethod();
    void mnuGraphToFileMethod();
    void mnuGraphGraphingHelpMethod();
    void mnuGraphSetGraphColorsMethod();
    void mnuGraphDrawPointsMethod();
    void mnuGraphDrawLinesMethod();
    void mnuGraphDrawPointsAndLinesMethod();
    void mnuGraphScaleMethod();
    void mnuGraphUndoMostRecentPointDeleteMethod();

    // Plot, cursors and data steps.
    void PBGraphView();
    void PBDrawGraphMain();
    void PBCreateGraphBitmap();
    void PBDrawGraphData();
    void PBDrawGraphFrame();
    void PBDrawGraphLine();
    void PBDrawGraphPoint();
    void PBDrawGraphPointHighlight();
    void PBDrawGraphLineHighlight();
    void DrawGraphDataGrid();
    void ClearSelectionGraph();
    void PBSetGraphPenColors();
    void PBSetSmoothingMode();
    int GSGetXP(float x) const;
    int GSGetYP(float y) const;
    void GSSetCursorLocations();
    void PBDrawCursor();
    void PBLCOn();
    void PBRCOn();
    // The mapping of the plot as it stands (extent, scale type, canvas size).
    graphmap::Plot PlotMapping() const;
    // A segment between canvas positions in double, cut to the picture before rounding; the
    // line pen (shifted by its width) or, highlighted, the highlight pen. Nothing is drawn when
    // an end is not finite (a value without a logarithm).
    void PBDrawGraphLineF(double x1, double y1, double x2, double y2, bool highlight);
    // Shows gphGraphPersist on the canvas: the drawers' picture, in one step.
    void ShowGraphPersist();
    void GSEraseData();
    void TestSortStatus();
    void GSDetermineMinMax(int mode);
    void GSSortXData(int direction, int mode);
    void GSStoreUndoValues(int index);
    // Empties the undo store and disables Undo: every command that replaces the data set
    // calls it, since a stored position means nothing in another data set.
    void GSResetUndo();

    // Graph data operations: identical-x check, coefficient table, smoothing and derivatives.
    void GSDetermineSameX(int mode);
    // Reads the table iSmoothRecordNumber lines into the coefficient file; false when the
    // file could not be read (the error has been reported).
    bool GSLoadSavitData();
    void GSSmoothSymmetric();
    void GSSmoothNonSymmetric();
    void GSSmoothStandardDerivative();

    // Bounds of the client area (the shared stored bounds) and the window state.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetBounds(int left, int top, int width, int height);
    void ApplyWindowState(int state);
    QWidget* Client() const { return client_; }

    // The Shift state of the key being handled.
    bool ShiftKeyDown() const;

    // ---- window state (values at creation)
    int iLocalExit = 0;
    int iFormGraphShown = 0;
    int iResizeWidth = 0, iResizeHeight = 0;
    int iFrame1 = 5;
    int iFrame2 = 10;
    float sGraphXmin = 0, sGraphXmax = 0, sGraphYmin = 0, sGraphYmax = 0;
    int iXP = 0, iYP = 0, iXP2 = 0, iYP2 = 0;
    QImage gphGraphPersist;
    ModGlobalStructures::PenStructure graphPenLine{}, graphPenHighlight{}, graphBrushPoint{}, graphBrushHighlight{};
    int iGraphPenShiftPoint = 0;
    int iGraphPenShiftLine = 0;
    QPointer<QWidget> ControlFront;
    int iLCP = 0, iRCP = 0, iLCPP = 0, iRCPP = 0;
    int iCursorResetFlag = 0;
    int iCursorMove = 0;
    int iGraphSkipFlag = 0;
    int iEraseFlag = 0, iInsertFlag = 0, iEditFlag = 0;
    int iInsertMouseX = 0, iInsertMouseY = 0, iEditMouseX = 0, iEditMouseY = 0;
    int iAreaFlag = 0;
    float sTotalArea = 0;
    int iMouseButton = 0;
    int iGraphSortXFlag = 0;
    int iIdenticalXFlag = 0;
    bool bIdenticalXFlag = false;
    // The undo store of deleted points, newest last.
    GraphUndo graphUndo;
    int iSmoothingConstant[15][13] = {};
    Arr<int, 16> iSmoothingSum;
    int iSmoothRecordNumber = 0;
    bool bSmoothSymmetric = false;
    // Every line of the table last loaded held a whole number.
    bool bSmoothTableWellFormed = false;
    int iNumTemp = 0;
    // Kind of each temporary entry beside the shared arrays: true for an area.
    Arr<bool, 1001> bGraphFileArea;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit formGraph(QWidget* parent = nullptr);
    template <class T> T* Find(const char* name) const;
    void Register(const char* name, QObject* control);
    void Place(QWidget* w, QWidget* parent, int l, int t, int wd, int h, const char* anchors);
    QLabel* MakeAxisLabel(const char* name, int l, int t, const char* text, Qt::Alignment align,
                          const char* anchors);
    void StoreTemporary(float x, float y, bool area);
    void SetEraserSize(int w, int h);
    bool ScaleTypeRefuses(int scaleType) const;
    void CloseAfterCancel();
    QString MessageLabelRemembered;
    bool bEraseRemembered = false;
    // The picture's drawing surface: one painter kept open while drawers draw, its
    // anti-aliasing and the pen width last set (the highlight line keeps that width).
    QPainter& GraphSurface();
    void EndGraphSurface();
    std::unique_ptr<QPainter> graphPainter_;
    bool graphAntialias_ = false;
    qint64 graphSurfacePenWidth_ = 1;
    // A marker disc drawn once per colour, size and anti-aliasing, then copied per point.
    const QImage& MarkerSprite(const QColor& colour, int size);
    QImage graphMarkerSprite_;
    quint64 graphMarkerSpriteKey_ = 0;

    QWidget* client_ = nullptr;
    MenuTree* menubar_ = nullptr;
    std::unique_ptr<AnchorSet> anchors_;
    QHash<QString, QObject*> registry_;
    QTimer resizeEnd_;
    int lastStateEvent_ = 0;
    Qt::KeyboardModifiers keyModifiers_;
    bool keyActive_ = false;
    bool closing_ = false;
    static inline QPointer<formGraph> s_instance;
};
