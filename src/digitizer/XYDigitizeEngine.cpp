// The digitizer's automatic searches: the run state, the engine's event passes, status texts
// and the limit and end tests the searches share. The searches live in XYEngine*.cpp.
#include "digitizer/XYDigitizeEngine.h"

#include <chrono>

#include "common/modSettingsXY.h"
#include "common/modXY.h"

namespace xydig {

namespace {

std::int64_t nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

RunState RunStore::refs()
{
    return RunState{iLocalExit, iPauseFlag, iCountXY8, iCountXY1, iCountXY3, iCountXY4, iCountXY6, iCountXY11,
                    iCountXY12, iCountXY13, sCountSingleXY, iSearchNum, iSearchVar1, iSearchVar2, iSearchVar3,
                    iSearchVar4, iSearchVar5, iSearchVar6, iSearchX2, iSearchY2, iDFL, iDumCTT, iDumCTN, iPup,
                    iXAOld, iYAOld, iYSlopeM, bSearchFlag, bGetPixelTemp, imVXTemp, imVYTemp, iMouseButton,
                    iRasterT1, iRasterT2};
}

Engine::Engine(const QImage* image, RunState state, Host& host) : S(state), H(host), img_(image) { BindImage(); }

// ---------------------------------------------------------------- small helpers

void Engine::Yield()
{
    // The loops ask for events at every row; a clock read each time would cost more than
    // the pixel test, so the clock is read every 32 asks.
    if (yieldMs_ > 0) {
        if ((++yieldCounter_ & 31u) != 0)
            return;
        const std::int64_t now = nowNs();
        if (now - lastYieldNs_ < std::int64_t(yieldMs_) * 1000000)
            return;
        lastYieldNs_ = now;
    }
    statusSeen_ = false;
    H.DoEvents();
}

void Engine::BindImage()
{
    bits_ = img_ && !img_->isNull() ? img_->constBits() : nullptr;
    bpl_ = bits_ ? img_->bytesPerLine() : 0;
    width_ = bits_ ? img_->width() : 0;
    height_ = bits_ ? img_->height() : 0;
    lastRaw_ = 0;
}

void Engine::Status(const QString& text)
{
    if (modSettingsXY::iXYSpeed == 0)
        return;
    if (H.StatusText() != text) {
        H.SetStatusText(text);
        statusSeen_ = false;
    }
}

QString Engine::Arrows(const QString& middle) const
{
    return modSettingsXY::iXYLineDirection == 1 ? QStringLiteral(">>> ") + middle + QStringLiteral(" >>>")
                                                : QStringLiteral("<<< ") + middle + QStringLiteral(" <<<");
}

bool Engine::AtUpper(int row) const { return row <= modXY::iYPosULim || row <= modXY::iYPosULimDashed; }
bool Engine::AtLower(int row) const { return row >= modXY::iYPosLLim || row >= modXY::iYPosLLimDashed; }

bool Engine::PastEnd(int x) const
{
    return (modSettingsXY::iXYLineDirection == 1 && x > modXY::iXPosEnd2)
        || (modSettingsXY::iXYLineDirection == 2 && x < modXY::iXPosEnd1);
}

void Engine::TogglePause()
{
    if (S.iPauseFlag == 1)
        S.iCountXY8 = 1;
    S.iPauseFlag = S.iPauseFlag == 0 ? 1 : 0;
    statusSeen_ = false;
    H.Pause();
}

} // namespace xydig
