// The digitizer's automatic searches: pixel tests, line following, limit searches and
// raster/symbol scans, on the raw image, the module globals and the run flags of the
// window. Everything the window does for a search (events, view, pause, storing a
// point, messages) goes through a Host, so the searches run without a window in tests.
#pragma once

#include <QImage>

#include "common/ColorHSB.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace xydig {

// The window properties a run shares with the handlers that run nested in it. They are
// references: the window binds its own members, a test binds a RunStore.
struct RunState {
    int& iLocalExit;
    int& iPauseFlag;
    int& iCountXY8;
    int& iCountXY1;
    int& iCountXY3;
    int& iCountXY4;
    int& iCountXY6;
    int& iCountXY11;
    int& iCountXY12;
    int& iCountXY13;
    float& sCountSingleXY;
    int& iSearchNum;
    int& iSearchVar1;
    int& iSearchVar2;
    int& iSearchVar3;
    int& iSearchVar4;
    int& iSearchVar5;
    int& iSearchVar6;
    int& iSearchX2;
    int& iSearchY2;
    int& iDFL;
    int& iDumCTT;
    int& iDumCTN;
    int& iPup;
    int& iXAOld;
    int& iYAOld;
    int& iYSlopeM;
    bool& bSearchFlag;
    bool& bGetPixelTemp;
    int& imVXTemp;
    int& imVYTemp;
    int& iMouseButton;
    int& iRasterT1;
    int& iRasterT2;
};

// Storage for a RunState outside the window.
struct RunStore {
    int iLocalExit = 0, iPauseFlag = 0, iCountXY8 = 0, iCountXY1 = 0, iCountXY3 = 0, iCountXY4 = 0, iCountXY6 = 0,
        iCountXY11 = 0, iCountXY12 = 0, iCountXY13 = 0;
    float sCountSingleXY = 0;
    int iSearchNum = 0, iSearchVar1 = 0, iSearchVar2 = 0, iSearchVar3 = 0, iSearchVar4 = 0, iSearchVar5 = 0,
        iSearchVar6 = 0, iSearchX2 = 0, iSearchY2 = 0, iDFL = 0, iDumCTT = 0, iDumCTN = 0, iPup = 0, iXAOld = 0,
        iYAOld = 0, iYSlopeM = 0;
    bool bSearchFlag = false, bGetPixelTemp = false;
    int imVXTemp = 0, imVYTemp = 0, iMouseButton = 0, iRasterT1 = 0, iRasterT2 = 0;
    RunState refs();
};

// What a search asks of the window.
class Host {
public:
    virtual ~Host() = default;
    // Processes the pending events once (handlers may set the run flags meanwhile).
    virtual void DoEvents() = 0;
    // Blocks in the event loop until done() holds (timeout < 0: none).
    virtual void WaitUntil(const std::function<bool()>& done, int timeoutMs) = 0;
    // The magnification box centred on (iXA, iYA); View2 without its crosshair lines.
    virtual void View() {}
    virtual void View2() { View(); }
    virtual void ShowCrosshair() {}
    virtual void ShowCrosshair3() {}
    // The vertical search window around (iTemp1, iTemp2).
    virtual void ShowCrosshair5() = 0;
    virtual void ZoomBoxWarning() {}
    // The pause routine, called right after the pause toggle.
    virtual void Pause() = 0;
    // The point store with image position (x, yRow); the line-following step has set
    // iXATemp, iYATemp and iYATemp2 before.
    virtual void StorePoint(int x, int yRow) = 0;
    // Image position of stored point n (1-based) by the inverse conversion.
    virtual bool PointImagePosition(int n, double& px, double& py) = 0;
    virtual QString StatusText() const = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetTurboLabels() {}
    virtual int MsgBox(const QString& text, int code, const QString& title) = 0;
    virtual void Beep() {}
    virtual void MenuCheck() {}
    // The strip's free label.
    virtual void ShowMessageOther(const QString& text) { (void)text; }
    virtual void HideMessageOther() {}
    // Run bracketing of the line-following and raster runs (strip, menus, buttons).
    virtual void RunStarting() {}
    virtual void SemiAutoStarting(int phase) { (void)phase; }
    virtual void RunEnded() {}
};

// A symbol's bounding box.
struct SymbolBox {
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

class Engine {
public:
    Engine(const QImage* image, RunState state, Host& host);

    // ---- pixel tests
    bool IMGetPixel3();
    bool IMGetPixel4(int dx, int dy, int mode);
    void IMGetPixel2();
    void IMGetPixel2A();
    void IMRange();
    void DSDigPixelTest()
    {
        if (!Inside(TestX(), TestY()))
            PixelTestOutside();
    }
    // Colour test of one pixel value (no reading, no globals but the references).
    bool ClassifyColour(QRgb c);
    // IMGetPixel3 down one column from the test position (iXA + iTXA, iYA + iTYA): the number of
    // rows before the first whose answer is `want` (rows when none). The settings are read once
    // and the pixels taken from the scan lines; the globals end as IMGetPixel3 leaves them at the
    // last row tested.
    int IMGetPixel3Run(int rows, bool want);

    // ---- line following
    void DSDigAuto();
    void DSDigDelay();
    void DSDigSearchAuto();
    void DSDigAutoOverlap();
    void DSDigSearchMid();
    void DSDigAutoOverlapSlope();
    // ---- vertical limit searches
    void DSDigSearchDownStep();
    void DSDigSearchUpStep();
    void DSDigSearchDown();
    void DSDigSearchUp();
    // ---- raster and symbol scans
    void DSDigRaster();
    void DSDigSearchRaster();
    void DSDigSearchRasterSymbol();

    // The jump past a crossing along the followed line's slope (a step of the run loop).
    void CrossingJump();
    // The pause toggle followed by the pause routine.
    void TogglePause();
    // Symbol boxes stored in this run.
    const std::vector<SymbolBox>& Boxes() const { return boxes_; }
    // Takes the image's pixels afresh (after the image was loaded or converted).
    void BindImage();
    // Pixels read from the image since the engine was made (for measuring).
    std::int64_t PixelReads() const { return reads_; }
    // Minimum time between two event passes of the computing loops.
    void SetYieldIntervalMs(int ms) { yieldMs_ = ms; }

    RunState S;

private:
    Host& H;
    const QImage* img_;
    int yieldMs_ = 4;
    std::int64_t reads_ = 0;
    std::int64_t lastYieldNs_ = 0;
    std::vector<SymbolBox> boxes_;
    std::vector<std::uint8_t> mask_; // image-sized: 1 inside a stored box
    int maskX0_ = 0, maskY0_ = 0, maskW_ = 0, maskH_ = 0;
    QString statusText_;
    int statusKey_ = -1;
    bool statusSeen_ = false;
    colorhsb::HSB hsb_;
    QRgb hsbKey_ = 0;
    bool hsbValid_ = false;
    colorhsb::HSB Hsb(int r, int g, int b);

    // One pass of the event loop when the time slice is spent.
    void Yield();
    unsigned yieldCounter_ = 0;
    void PixelTestOutside();
    int TestX() const { return modXY::iXA + modXY::iTXA; }
    int TestY() const { return modXY::iYA + modXY::iTYA; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    QRgb Pixel(int x, int y) const
    {
        return reinterpret_cast<const QRgb*>(bits_ + static_cast<std::ptrdiff_t>(y) * bpl_)[x];
    }
    const uchar* bits_ = nullptr;
    qsizetype bpl_ = 0;
    int width_ = 0, height_ = 0;
    QRgb lastRaw_ = 0;
    void RangeIfShown()
    {
        if (modSettingsXY::iXYSpeed != 0)
            IMRange();
    }
    void Status(const QString& text);
    QString Arrows(const QString& middle) const;
    bool AtUpper(int row) const;
    bool AtLower(int row) const;
    bool PastEnd(int x) const;
    void AutomaticPause(int reason);
    // The walk across the line of the thickness test and the mid-line: the far outside row.
    int WalkAcross();
    // The pixel under test back on the outside row where the walk began.
    void BackOnOutsideRow(int keepYA, int keepTYA);
    // Rows from the outside row of the followed surface in to the row a point takes.
    int PointDepth() const;
    // Where the followed line lies at stored point n (1-based): the point itself, or for
    // mid-line points the followed surface at that point.
    bool FollowedLineAt(int n, double& x, double& y);
    // Column and outside row of the last stored points of the step, by point number.
    struct SurfacePoint {
        int n = 0, x = 0, row = 0;
    };
    SurfacePoint surface_[5];
    void CyclicReversal(bool& ended);
    // Vertical search loop with the hand-offs flattened (dir +1 down, -1 up).
    void VerticalSearch(int dir);
    // The start of a step search (status, contour reversal, x step, end test, crosshair);
    // false when the search ends there.
    bool StepSearchStart(int dir);
    void MarkBox(const SymbolBox& b);
    bool InBox(int x, int y) const;
    bool RasterColumnPassed(int y) const;
    void RasterAdvance();
    void RasterChangeColumn();
    bool RasterAreaDone(int x) const;
    void SymbolAbort();
    void RasterStatus();
};

} // namespace xydig
