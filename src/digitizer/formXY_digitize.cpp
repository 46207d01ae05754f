// The digitizing window's Digitize command, its closing pages, and the run methods that
// hand the searches to the engine bound to this window.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <cmath>
#include <exception>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGeneralOperating.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/XYDigitizeEngine.h"
#include "digitizer/formXY.h"
#include "startup/formFloating.h"
#include "digitizer/messages/formXYMessages.h"
#include "menus/MenuTree.h"

namespace {

const QChar kCR(13);

// These captions also act as state: the click method recognises a press during a run by comparing
// the button's text with them. Setting and comparing must therefore both go through these
// functions, since a text that differs by one character would be taken for a new start.
QString pauseCaption() { return QStringLiteral("Pause") + kCR + QStringLiteral("(Switch to Manual Mode)"); }
QString resumeCaption() { return QStringLiteral("Continue") + kCR + QStringLiteral("(Resume Automatic Digitizing)"); }

// The callback holds a plain pointer to the window, so the options may be used only while the
// window exists.
modGlobalMethods::GuardOptions closeOnCancel(formXY* w)
{
    modGlobalMethods::GuardOptions o;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}

// Runs a block when the scope ends, however it ends (return or exception).
template <class F> struct ScopeExit {
    F f;
    // A destructor may not let an exception out: if the block throws and doesn't catch it itself,
    // the program ends. Blocks given to this type should therefore hold only simple restoring
    // steps.
    ~ScopeExit() { f(); }
};
// Lets the compiler work out F from the lambda in the braces, since a lambda's type can't be
// written by hand.
template <class F> ScopeExit(F) -> ScopeExit<F>;

// The window as the searches see it. Nothing here touches a window that has begun to close.
class WindowHost final : public xydig::Host {
public:
    explicit WindowHost(formXY* w) : w_(w) {}

    // True once the window is destroyed, which empties the QPointer, or once its close has begun.
    // Event passes can start a close in the middle of a search, so the methods that touch the
    // window ask again on each call.
    bool Dead() const { return !w_ || w_->CloseStarted(); }

    // The pending picture is drawn first, so the user sees the current position before input is
    // handled.
    void DoEvents() override
    {
        Flush();
        App::DoEvents();
    }
    void WaitUntil(const std::function<bool()>& done, int timeoutMs) override
    {
        Flush();
        // The wait runs events, which may destroy the window and, with it, this host. The
        // condition therefore uses a local pointer and not the member. The window is tested before
        // done(), so a close ends the wait without calling into the search again.
        QPointer<formXY> w = w_;
        App::WaitUntil([&] { return !w || w->CloseStarted() || done(); }, timeoutMs);
    }
    void View() override
    {
        // The box position is state the searches read; the picture waits for the next event pass.
        modGeneral::imScaleLeft = modXY::iXA - modGeneral::iIMWidthHalf;
        // Centres the box on the point: with iYA at 300 and a half height of 50, the top becomes
        // 250. Many calls between two event passes cost just one redraw, because only the flag is
        // set here and Flush draws.
        modGeneral::imScaleTop = modXY::iYA - modGeneral::iIMHeightHalf;
        viewDirty_ = true;
    }
    // Draws at once and drops a pending redraw, so that Flush doesn't paint over this view with
    // IMView.
    void View2() override
    {
        viewDirty_ = false;
        if (!Dead())
            w_->IMView2();
    }
    void ShowCrosshair() override
    {
        if (!Dead())
            w_->PBShowCrosshair();
    }
    void ShowCrosshair3() override
    {
        if (!Dead())
            w_->PBShowCrosshair3();
    }
    void ShowCrosshair5() override
    {
        if (!Dead())
            w_->PBShowCrosshair5();
    }
    void ZoomBoxWarning() override
    {
        if (!Dead())
            w_->IMZoomBoxWarning();
    }
    void Pause() override
    {
        if (Dead())
            return;
        // A pause may last long, so the picture is brought up to date before it starts.
        Flush();
        w_->DSDigPause();
    }
    void StorePoint(int x, int yRow) override;
    // Points count from 1 to iXYNum. For a number outside that range, or a closing window, the
    // result is false and px and py keep their old values, so callers must test the result first.
    bool PointImagePosition(int n, double& px, double& py) override
    {
        if (Dead() || n < 1 || n > modXY::iXYNum)
            return false;
        w_->DSSetDrawVariables();
        w_->DSValueToPixel(modXY::sXTT[n], modXY::sYTT[n]);
        // The conversion leaves its result in two window members, which are read at once, before
        // another conversion replaces them.
        px = w_->sValueToPixelX;
        py = w_->sValueToPixelY;
        return true;
    }
    QString StatusText() const override
    {
        return Dead() ? QString() : w_->PanelXYCurrentValues()->LabelXYCurrentStatus()->text();
    }
    void SetStatusText(const QString& text) override
    {
        if (!Dead())
            w_->PanelXYCurrentValues()->LabelXYCurrentStatus()->setText(text);
    }
    void SetTurboLabels() override
    {
        if (Dead())
            return;
        PanelXYCurrentValuesx* p = w_->PanelXYCurrentValues();
        for (QLabel* l : {p->LabelXYCurrentN(), p->LabelXYCurrentX(), p->LabelXYCurrentY()})
            l->setText(QStringLiteral("Turbo"));
    }
    int MsgBox(const QString& text, int code, const QString& title) override
    {
        // With the window closing no box appears and 1 is returned, so the search still gets an
        // answer and can go on to its own end.
        return Dead() ? 1 : modGlobalMethods::MsgBox(text, code, title);
    }
    void Beep() override { QApplication::beep(); }
    void MenuCheck() override
    {
        if (!Dead())
            w_->XYMenuCheck();
    }
    void ShowMessageOther(const QString& text) override
    {
        if (Dead())
            return;
        QLabel* l = w_->PanelXYCurrentValues()->LabelXYMessageOther();
        l->setText(text);
        l->setVisible(true);
    }
    void HideMessageOther() override
    {
        if (!Dead())
            w_->PanelXYCurrentValues()->LabelXYMessageOther()->setVisible(false);
    }
    void RunStarting() override
    {
        if (Dead())
            return;
        w_->MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
        w_->ToolItem(14)->setEnabled(false);
        w_->PanelXYCurrentValues()->setVisible(true);
        w_->PBLocateEraser();
    }
    // Phase 0 locks the window for the automatic part, and any other phase hands the commands
    // back. Exit is enabled after XYMenuOff so that the user can leave even while the rest is
    // locked; the other order could lose it again.
    void SemiAutoStarting(int phase) override
    {
        if (Dead())
            return;
        if (phase == 0) {
            w_->XYMenuOff();
            w_->ButtonXYDigitize()->setEnabled(false);
            w_->ButtonXYErase()->setEnabled(false);
            w_->MenuUpdateEnabled(QStringLiteral("mnuXYExit.Enabled = True"));
        } else {
            w_->XYMenuOn();
            w_->ButtonXYDigitize()->setEnabled(true);
            w_->ButtonXYErase()->setEnabled(true);
            w_->ButtonXYAdd()->setEnabled(true);
        }
    }
    // Counterpart of RunStarting: draws a view still pending, shows the crosshair lines again,
    // hides the strip of current values and refreshes the menus.
    void RunEnded() override
    {
        if (Dead())
            return;
        Flush();
        w_->LinepbXYPBVert()->setVisible(true);
        w_->LinepbXYPBHoriz()->setVisible(true);
        w_->PBShowCrosshair();
        w_->PanelXYCurrentValues()->setVisible(false);
        w_->XYMenuCheck();
    }

private:
    void Flush()
    {
        // Turbo shows nothing while it runs; the end of the run redraws.
        if (!viewDirty_ || Dead() || (modSettingsXY::iXYSpeed == 0 && w_->iCountXY4 == 1))
            return;
        // Cleared before drawing, so a view requested while IMView runs is kept for the next pass.
        // When the turbo test above returns early, the flag stays set and the redraw is still
        // owed.
        viewDirty_ = false;
        w_->IMView();
    }

    QPointer<formXY> w_;
    bool viewDirty_ = false;
};

// Chooses how the window stores the point. Line following is tested first, so type 1 with value 8
// stores as LineFollow, while type 3 with value 8 stores as RasterSymbol and type 3 with another
// value as Raster.
void WindowHost::StorePoint(int x, int yRow)
{
    if (Dead())
        return;
    const bool line = modSettingsXY::iXYScanModeType == 1 || modSettingsXY::iXYScanModeType == 2;
    const bool symbol = modSettingsXY::iXYScanModeValue == 8;
    w_->DSStorePoint(x, yRow,
                     line     ? formXY::XYStorer::LineFollow
                     : symbol ? formXY::XYStorer::RasterSymbol
                              : formXY::XYStorer::Raster);
}

} // namespace

// ---------------------------------------------------------------- engine binding

xydig::Engine& formXY::DigEngine()
{
    // Engine and host are built on first use and then kept for the life of the window. The engine
    // is given the host as a plain object, so digHost_ holds it to keep it alive as long as the
    // engine.
    if (!digEngine_) {
        auto host = std::make_shared<WindowHost>(this);
        // Filled by position: the order must match the members of xydig::RunState. Many of these
        // fields look alike, so a swapped pair might compile and feed a search the wrong counter.
        xydig::RunState s{iLocalExit,  iPauseFlag,   iCountXY8,    iCountXY1,     iCountXY3,   iCountXY4,
                          iCountXY6,   iCountXY11,   iCountXY12,   iCountXY13,    sCountSingleXY, iSearchNum,
                          iSearchVar1, iSearchVar2,  iSearchVar3,  iSearchVar4,   iSearchVar5, iSearchVar6,
                          iSearchX2,   iSearchY2,    iDFL,         iDumCTT,       iDumCTN,     iPup,
                          iXAOld,      iYAOld,       iYSlopeM,     bSearchFlag,   bGetPixelTemp, imVXTemp,
                          imVYTemp,    iMouseButton, iRasterT1,    iRasterT2};
        digEngine_ = std::make_shared<xydig::Engine>(&bmpGetPixel, s, *host);
        digHost_ = host;
    }
    // Runs on every call and not just at creation, because the engine is kept while the image it
    // reads may have been replaced since.
    digEngine_->BindImage();
    return *digEngine_;
}

// A close counts as started from its first sign: a flag, a pending request or the running close
// timer. Code that has just run events or a modal page tests this before touching widgets again.
bool formXY::CloseStarted() const
{
    return closing_ || closePending_ || TimerFormClose()->isActive();
}

// ---------------------------------------------------------------- the Digitize command

void formXY::ButtonXYDigitize_ClickMethod()
{
    // One button serves several commands, and its caption decides which: toggle a pause, take a
    // point in a manual run, or start a run. A run processes events, so this method can be entered
    // again from inside itself while the first call still waits in DSDigAuto, DSDigRaster or
    // DSDigManual. The inner call must only set flags and return; the outer one does the
    // restoring.
    modGlobalMethods::guard(QStringLiteral("formXY: ButtonXYDigitize_Click"), [&] {
        QPushButton* button = ButtonXYDigitize();
        const QString caption = button->text();
        auto tutorialBack = [this] {
            if (bTutorialFlag && formTutorial)
                formTutorial->show();
        };
        if (bTutorialFlag && caption != QLatin1String("Digitize Point") && formTutorial)
            formTutorial->hide();

        // A press during a run only changes the flags the run reads.
        if (caption == pauseCaption() || caption == resumeCaption()) {
            // Tested before the toggle, so iCountXY8 is set only when a pause ends: flag 1 becomes
            // 0 and the counter 1, whereas flag 0 becomes 1 and leaves the counter alone.
            if (iPauseFlag == 1)
                iCountXY8 = 1;
            iPauseFlag = iPauseFlag == 0 ? 1 : 0;
            PanelXYMain()->setFocus();
            DSDigPause();
            return;
        }
        const int type0 = modSettingsXY::iXYScanModeType;
        // With the strip visible a manual run is already waiting, so the press only raises
        // iSelectPoint for it. Without the strip the press goes on to the start checks.
        if (caption == QLatin1String("Digitize Point") && (type0 == 4 || type0 == 5)
            && PanelXYCurrentValues()->isVisible()) {
            iSelectPoint = 1;
            if (modXY::iXYNum > 0) {
                XYDataGrid* grid = GridXYData();
                // Grid rows count from 0, so with 12 points the last one is row 11. The test
                // avoids scrolling to a row the grid doesn't have yet.
                if (modXY::iXYNum - 1 < grid->rowCount())
                    grid->setTopRow(modXY::iXYNum - 1);
            }
            PanelXYMain()->setFocus();
            return;
        }

        // Start checks. A refused start leaves the Add button as it was.
        const bool addWasVisible = ButtonXYAdd()->isVisible();
        ButtonXYAdd()->hide();
        // Shared way out for a refused start. It may be used only before the run is prepared,
        // because it restores the tutorial and the Add button and nothing else.
        auto refuse = [&] {
            tutorialBack();
            ButtonXYAdd()->setVisible(addWasVisible);
        };
        if (caption == QLatin1String("Digitize") && !PBTestIconsReady()) {
            modGeneral::cMessage = QStringLiteral("All of the required Setup Icons must be dragged to their "
                                                  "corresponding graphical locations before digitizing can begin.")
                                   + kCR + kCR
                                   + QStringLiteral("The pending required Setup Icons are indicated with a gray arrow "
                                                    "beside the icon, and can be found along the bottom")
                                   + kCR + QStringLiteral("edge of the main digitizing window.");
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 64,
                                                                  QStringLiteral("Incomplete Setup"));
            refuse();
            return;
        }
        if (modSettingsXY::iXYScanModeType == 5)
            DSConfirmSetupPolar();
        else
            DSConfirmSetup();
        // The confirm step reports a refusal through iLocalExit. The 2 is cleared so that later
        // code doesn't take it for a request to stop.
        if (iLocalExit == 2) {
            iLocalExit = 0;
            refuse();
            return;
        }
        if (modSettingsXY::iXYGridFilter == 3 && (modXY::iDataLineThickness == 0 || modXY::iGridLineThickness == 0)) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Data Line and Grid Line thickness must be greater than zero. Check Setup Icon "
                               "positions and Data Color."),
                48, QStringLiteral("Incomplete Setup"));
            modGeneral::iKKFlag = 0;
            refuse();
            return;
        }

        // Preparing the run.
        modGeneral::iAxisSetupCount = 12;
        modGeneral::iKKFlag = 0;
        PanelXYMain()->setFocus();
        // Read after the confirm step and not taken from type0, so a change made there counts. The
        // copy then decides the branches below, even if the setting changes during the run.
        const int type = modSettingsXY::iXYScanModeType;
        if (type == 1) {
            modXY::iYPosLLimDashed = modXY::iYPosLLim;
            modXY::iYPosULimDashed = modXY::iYPosULim;
        }
        if (type == 2 && modSettingsXY::iXYDashedMethod == 1) {
            // Opens the limits to the whole image: with 600 rows the lower limit becomes row 599
            // and the upper one -1, just above the first row.
            modXY::iXPosLLim = 0;
            modXY::iYPosLLim = modGeneral::iImageHeight - 1;
            modXY::iXPosULim = 0;
            modXY::iYPosULim = -1;
            // The mouse's limits too, until it steers: left as an earlier run or the image load
            // left them (row 0 puts every row at the lower limit), they would move the start a
            // column on or turn a contour at its first step.
            modXY::iYPosULimDashed = -1;
            modXY::iYPosLLimDashed = modGeneral::iImageHeight - 1;
        }
        // The typed axis values are saved before the logarithms replace them. Saved any later, the
        // copies would hold logarithms and the originals would be lost.
        modXY::sXValXminTemp = modXY::sXValXmin;
        modXY::sXValXmaxTemp = modXY::sXValXmax;
        modXY::sYValYminTemp = modXY::sYValYmin;
        modXY::sYValYmaxTemp = modXY::sYValYmax;

        // Whatever ends the command from here on (an error included), the typed axis values
        // come back, the run flags clear and the setup commands return.
        bool resetsDone = false;
        ScopeExit restore{[&] {
            // bLogFlag marks that the axis values may be converted. The normal end restores them
            // and clears the flag itself, so this block then does nothing.
            if (bLogFlag) {
                modXY::sXValXmin = modXY::sXValXminTemp;
                modXY::sXValXmax = modXY::sXValXmaxTemp;
                modXY::sYValYmin = modXY::sYValYminTemp;
                modXY::sYValYmax = modXY::sYValYmaxTemp;
                bLogFlag = false;
            }
            if (resetsDone)
                return;
            iAutoExitFlag = 0;
            iCountXY4 = 0;
            cDefautButton.clear();
            if (!CloseStarted()) {
                // An error skipped the normal end: the setup icons must not stay locked.
                if (std::uncaught_exceptions() > 0)
                    DSIconEnable();
                MenuUpdateEnabled(QStringLiteral("mnuXYLoadAxisSetupParameters.Enabled = True"));
                if (modSettingsXY::iXYScanModeType != 4 && modSettingsXY::iXYScanModeType != 5)
                    ButtonXYAdd()->setVisible(true);
            }
        }};

        // Natural logarithm, so an axis limit of 100 becomes about 4.605. Limits on a logarithmic
        // axis have to be positive: std::log gives minus infinity for 0 and no number for a
        // negative value.
        auto toLog = [this](float v) { return myCSng(std::log(static_cast<double>(v))); };
        const int scale = modSettingsXY::iXYScaleType;
        // Scale 2 converts Y, 3 converts X and 4 converts both; any other scale keeps the typed
        // values.
        if (scale == 2 || scale == 4) {
            modXY::sYValYmin = toLog(modXY::sYValYmin);
            modXY::sYValYmax = toLog(modXY::sYValYmax);
        }
        if (scale == 3 || scale == 4) {
            modXY::sXValXmin = toLog(modXY::sXValXmin);
            modXY::sXValXmax = toLog(modXY::sXValXmax);
        }
        bLogFlag = true;
        // Called after the conversion, so that what it prepares can rest on the converted limits.
        DSSetDrawVariables();
        iLocalExit = 0;
        // A pause that ended without its toggle must not carry into this run.
        iPauseFlag = 0;
        iCountXY8 = 0;
        DSIconDisable();
        iDigitizeStarted = 1;
        cDefautButton = QStringLiteral("ButtonXYDigitize");
        MenuUpdateEnabled(QStringLiteral("mnuXYLoadAxisSetupParameters.Enabled = False"));

        if (type >= 1 && type <= 3) {
            ButtonXYErase()->hide();
            ToolItem(4)->setEnabled(false);
            iAutoExitFlag = 1;
            XYMenuCheck();
            MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = True"));
            ToolItem(14)->setEnabled(true);
            MenuUpdateEnabled(QStringLiteral("mnuXYPause.Enabled = True"));
            ToolItem(15)->setEnabled(true);
            // From here until the text is set back, a press on this button toggles a pause and
            // doesn't start a second run.
            button->setText(pauseCaption());
            if (bTutorialFlag)
                formFloating::instance()->ShowTutorialMessageXY(QStringLiteral("XYPause"));
            ToolItem(15)->setIcon(QIcon(MenuTree::pictureByName("mnuIconPause32")));
            ToolItem(15)->setEnabled(true);
            if (type == 1 || type == 2)
                DSDigAuto();
            else if (modSettingsXY::iXYScanModeType == 3)
                DSDigRaster();
            // The run handled events, so the window may have begun to close. Returning here keeps
            // the widgets below untouched, and the scope block still restores the axis values.
            if (CloseStarted())
                return;
            MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = False"));
            ToolItem(14)->setEnabled(false);
            MenuUpdateEnabled(QStringLiteral("mnuXYPause.Enabled = False"));
            ToolItem(15)->setEnabled(false);
            button->setText(QStringLiteral("Digitize"));
        } else {
            MenuUpdateEnabled(QStringLiteral("mnuXYDelete.Enabled = True"));
            ToolItem(14)->setEnabled(true);
            button->setText(QStringLiteral("Digitize Point"));
            if (bTutorialFlag)
                formFloating::instance()->ShowTutorialMessageXY(QStringLiteral("XYManual"));
            DSDigManual();
            if (CloseStarted())
                return;
            button->setText(QStringLiteral("Digitize"));
        }

        // Restoring.
        iAutoExitFlag = 0;
        XYMenuCheck();
        modXY::sXValXmin = modXY::sXValXminTemp;
        modXY::sXValXmax = modXY::sXValXmaxTemp;
        modXY::sYValYmin = modXY::sYValYminTemp;
        modXY::sYValYmax = modXY::sYValYmaxTemp;
        bLogFlag = false;
        // Folds the pending offset into the crosshair position: 200 with an offset of 5 becomes
        // 205. The offset is then zeroed, or it would be added again next time.
        modXY::iXA += modXY::iTXA;
        modXY::iTXA = 0;
        modXY::iYA += modXY::iTYA;
        modXY::iTYA = 0;
        modGeneral::imVX = modXY::iXA;
        modGeneral::imVY = modXY::iYA;
        IMMoveWithCrosshair();
        // This exit counts the new points as accepted and skips the closing pages.
        if (modSettingsGeneralOperating::bMacExit) {
            modXY::iXYNumOld = modXY::iXYNum;
            return;
        }
        // Manual runs end here, without the accept page; the scope block clears the flags and
        // gives the setup command back.
        if (type == 4 || type == 5)
            return;

        // Closing a run of the automatic, dashed and raster kinds.
        iLocalExit = 0;
        if (modSettingsXY::iXYScanModeValue == 4)
            DSBarConvert();
        if (CloseStarted())
            return;
        button->setEnabled(true);
        ButtonXYErase()->setEnabled(true);
        ButtonXYAdd()->setEnabled(true);
        Canvas* erase = ButtonXYErase();
        if (modXY::iXYNum >= 1) {
            PBLocateEraser();
            erase->show();
            ToolItem(4)->setEnabled(true);
            if (ControlFront != erase)
                myBringToFront(erase, erase->parentWidget(), 0);
            PanelXYMain()->setFocus();
        }
        QWidget* strip = PanelXYCurrentValues();
        Canvas* add = ButtonXYAdd();
        // Next to a visible eraser the Add button ends 10 pixels to its left: strip at 10, eraser
        // at 200 and a width of 60 give 140. Otherwise it takes the eraser's own place. The
        // strip's offset is added in both cases.
        if (erase->isVisible())
            add->move(strip->x() + erase->x() - add->width() - 10, erase->y() + strip->y());
        else
            add->move(erase->x() + strip->x(), erase->y() + strip->y());
        add->show();
        if (ControlFront != add)
            myBringToFront(add, add->parentWidget(), 0);
        if (type == 2) {
            // Parked left of the picture, in the window's coordinates: the icons live inside the
            // picture, so its own offset in the panel must not be taken for theirs.
            const int left = rootRect(Client(), PictureBoxXYMain()).left() - 100;
            for (QWidget* icon : {static_cast<QWidget*>(IconLLim()), static_cast<QWidget*>(IconULim())}) {
                // Only the left edge changes; row and size are kept. With the picture's left edge
                // at 40, both icons move to -60.
                const QRect r = rootRect(Client(), icon);
                setRootGeometry(Client(), icon, QRect(left, r.top(), r.width(), r.height()));
            }
        }
        iCountXY4 = 1;
        modGeneral::iVSDumCount = 0;
        modGeneral::iVSDum = 0;
        PBDrawMain();
        // Speed 0 is the turbo setting, which shows nothing while it runs, so the data grid is
        // drawn now.
        if (modSettingsXY::iXYSpeed == 0)
            DrawDataGrid();
        if (modSettingsXY::iXYScanModeValue == 2 && modSettingsXY::iXYMultiLine == 1)
            MenuUpdateEnabled(QStringLiteral("mnuXYClearPauseBars.Enabled = True"));
        if (modSettingsXY::iXYScanModeValue == 6) {
            modSettingsXY::iXYLineDirection = 1;
            modSettingsXY::iXYLineSide = 1;
            XYMenuCheck();
        }
        // iXYNumOld holds the count at the last accepted state. An equal count means there is
        // nothing to accept, so the accept page is skipped.
        if (modXY::iXYNum == modXY::iXYNumOld) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Warning! No new data points were digitized in this session.") + kCR + kCR
                    + QStringLiteral("Make sure the Color Icon, Begin Icon, End Icon, etc. are properly positioned."),
                64, QStringLiteral("No Data Points"));
            DSIconEnable();
            PanelXYMain()->setFocus();
            return;
        }
        LabelXYMessageMain()->clear();
        PanelXYCurrentValues()->LabelXYCurrentStatus()->clear();
        DSAccept();
        if (CloseStarted())
            return;
        DSIconEnable();
        PanelXYMain()->setFocus();
        iCountXY4 = 0;
        cDefautButton.clear();
        // Say 40 points were accepted before and there are 55 now. Answers 1 and 2 raise iXYNumOld
        // to 55, and 2 also leaves for the graphing screen. Answer 3 sets iXYNum back to 40, which
        // drops the new points by count alone. Any other value changes neither count.
        switch (modXY::iXYAccept) {
        case 1:
            modXY::iXYNumOld = modXY::iXYNum;
            break;
        case 2:
            modXY::iXYNumOld = modXY::iXYNum;
            // Set before leaving, so the scope block doesn't change menus or buttons after the
            // exit. The three flags it would clear are dealt with above: two just before this
            // switch, iAutoExitFlag right after the run.
            resetsDone = true;
            mnuXYExitToGraphingScreenMethod();
            return;
        case 3:
            modXY::iXYNum = modXY::iXYNumOld;
            XYMenuCheck();
            DrawDataGrid();
            if (modXY::iXYNum == 0) {
                GridXYData()->hide();
                erase->hide();
                ToolItem(4)->setEnabled(false);
            }
            break;
        default:
            break;
        }
        iCountXY1 = 0;
        MenuUpdateEnabled(QStringLiteral("mnuXYLoadAxisSetupParameters.Enabled = True"));
        PBDrawMain();
    }, closeOnCancel(this));
}

// Shows the bar page and returns once it is closed and waiting events are handled. The window may
// be closing by then, so the caller tests CloseStarted next.
void formXY::DSBarConvert()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSBarConvert"), [&] {
        modMenuVariables::cMessagePage = QStringLiteral("XYBar");
        modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
        App::DoEvents();
    }, closeOnCancel(this));
}

// Asks what to do with the new points. The answer is read from modXY::iXYAccept, not returned, and
// the caller acts on it; this method uses it only to pick the next tutorial step.
void formXY::DSAccept()
{
    modGlobalMethods::guard(QStringLiteral("formXY: DSAccept"), [&] {
        TestFormSize();
        if (bTutorialFlag && formTutorial)
            formTutorial->hide();
        modMenuVariables::cMessagePage = QStringLiteral("XYAccept");
        modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
        App::DoEvents();
        if (bTutorialFlag) {
            if (modXY::iXYAccept == 1 || modXY::iXYAccept == 3)
                formFloating::instance()->ShowTutorialMessageXY(QStringLiteral("XYSave"));
            else if (modXY::iXYAccept == 2 && formTutorial)
                formTutorial->hide();
        }
    }, closeOnCancel(this));
}

// ---------------------------------------------------------------- runs and searches

namespace {
// Common frame for the searches. The Busy object is created before the guard and destroyed after
// it, so it still exists while the guard deals with an error or a cancel.
template <class F> void run(formXY* w, const char* method, F&& body)
{
    formXY::Busy busy(w);
    modGlobalMethods::guard(QStringLiteral("formXY: ") + QLatin1String(method), body, closeOnCancel(w));
}
} // namespace

void formXY::DSDigAuto() { run(this, "DSDigAuto", [&] { DigEngine().DSDigAuto(); }); }
// Goes to the engine without Busy or a guard of its own, so an exception passes to whoever called
// it.
void formXY::DSDigDelay() { DigEngine().DSDigDelay(); }
void formXY::DSDigSearchAuto() { run(this, "DSDigSearchAuto", [&] { DigEngine().DSDigSearchAuto(); }); }
void formXY::DSDigAutoOverlap() { run(this, "DSDigAutoOverlap", [&] { DigEngine().DSDigAutoOverlap(); }); }
void formXY::DSDigSearchMid() { run(this, "DSDigSearchMid", [&] { DigEngine().DSDigSearchMid(); }); }
void formXY::DSDigAutoOverlapSlope()
{
    run(this, "DSDigAutoOverlapSlope", [&] {
        // Refreshes the drawing variables first; the other forwarders here leave that to their
        // callers.
        DSSetDrawVariables();
        DigEngine().DSDigAutoOverlapSlope();
    });
}
void formXY::DSDigSearchDownStep() { run(this, "DSDigSearchDownStep", [&] { DigEngine().DSDigSearchDownStep(); }); }
void formXY::DSDigSearchUpStep() { run(this, "DSDigSearchUpStep", [&] { DigEngine().DSDigSearchUpStep(); }); }
void formXY::DSDigSearchDown() { run(this, "DSDigSearchDown", [&] { DigEngine().DSDigSearchDown(); }); }
void formXY::DSDigSearchUp() { run(this, "DSDigSearchUp", [&] { DigEngine().DSDigSearchUp(); }); }
void formXY::DSDigRaster() { run(this, "DSDigRaster", [&] { DigEngine().DSDigRaster(); }); }
void formXY::DSDigSearchRaster() { run(this, "DSDigSearchRaster", [&] { DigEngine().DSDigSearchRaster(); }); }
void formXY::DSDigSearchRasterSymbol()
{
    run(this, "DSDigSearchRasterSymbol", [&] { DigEngine().DSDigSearchRasterSymbol(); });
}
