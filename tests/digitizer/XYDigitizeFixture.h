// The digitizing engine without a window: a host that records what a run asks of the
// window, graphs drawn with known curves, and the settings of a plain run.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "common/modGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "common/resetAllGlobals.h"
#include "digitizer/XYDigitizeEngine.h"

struct StoredPoint {
    int x = 0, y = 0;
};

// Stores image positions as the values, so the slope of stored points is in pixels.
class RecordingHost : public xydig::Host {
public:
    xydig::RunStore* store = nullptr;
    std::vector<StoredPoint> points;
    std::vector<QString> messages;
    std::vector<int> gathered; // symbol pixels behind each stored point
    int doEvents = 0, pauses = 0, warnings = 0;
    std::function<void()> onEvents;     // a nested handler
    std::function<void()> whilePaused;  // what the user does in manual mode
    std::function<int(const QString&)> answer;
    QString status;

    void DoEvents() override
    {
        ++doEvents;
        if (onEvents)
            onEvents();
    }
    void WaitUntil(const std::function<bool()>& done, int) override
    {
        for (int i = 0; i < 100000 && !done(); ++i)
            DoEvents();
    }
    void ShowCrosshair5() override {}
    void ZoomBoxWarning() override { ++warnings; }
    void Pause() override
    {
        // The pause as the window makes it: commit, manual mode until continue, resume at
        // the crosshair.
        xydig::RunStore& s = *store;
        s.iSearchNum = s.iSearchVar1 = s.iSearchVar2 = s.iSearchVar3 = 0;
        if (s.iPauseFlag != 1)
            return;
        ++pauses;
        modXY::iXA += modXY::iTXA;
        modXY::iYA += modXY::iTYA;
        modXY::iTXA = modXY::iTYA = 0;
        modGeneral::imVX = modXY::iXA;
        modGeneral::imVY = modXY::iYA;
        modXY::iTXA3 = modXY::iXA;
        modXY::iTYA3 = modXY::iYA;
        s.iCountXY4 = 0;
        if (whilePaused)
            whilePaused();
        s.iPauseFlag = 0;
        s.iCountXY8 = 0;
        s.iCountXY4 = 1;
        modXY::iXA = modGeneral::imVX;
        modXY::iYA = modGeneral::imVY;
        if (s.iCountXY6 == 1)
            s.iCountXY6 = 2;
        s.iSearchVar4 = (modXY::iXA != modXY::iTXA3 || modXY::iYA != modXY::iTYA3) ? 1 : 0;
    }
    void StorePoint(int x, int y) override
    {
        points.push_back({x, y});
        gathered.push_back(store->iRasterT2);
        ++modXY::iXYNum;
        modXY::sXTT[modXY::iXYNum] = static_cast<float>(x);
        modXY::sYTT[modXY::iXYNum] = static_cast<float>(y);
    }
    bool PointImagePosition(int n, double& px, double& py) override
    {
        if (n < 1 || n > modXY::iXYNum)
            return false;
        px = modXY::sXTT[n];
        py = modXY::sYTT[n];
        return true;
    }
    QString StatusText() const override { return status; }
    void SetStatusText(const QString& t) override { status = t; }
    int MsgBox(const QString& text, int, const QString& title) override
    {
        messages.push_back(title);
        return answer ? answer(text) : 1;
    }
};

class DigitizeEngineTest : public ::testing::Test {
protected:
    QImage img;
    xydig::RunStore run;
    RecordingHost host;
    std::unique_ptr<xydig::Engine> eng;

    void SetUp() override
    {
        resetAllGlobals();
        run = xydig::RunStore{};
        host.store = &run;
        modGeneral::iIMWidthHalf = 60;
        modGeneral::iIMHeightHalf = 60;
        modGeneral::iAxisSetupCount = 12;
        modGeneral::iXYImageColorType = 1;
        modXY::iXYResolution = 1;
        modXY::cForeColor = QColor(0, 0, 0);
        modSettingsXY::iXYColorType = 1;
        modSettingsXY::iXYGrayScaleRange = 25;
        modSettingsXY::iXYGridFilter = 1;
        modSettingsXY::iXYGridFilterRange = 25;
        modSettingsXY::iXYScanModeType = 1;
        modSettingsXY::iXYScanModeValue = 1;
        modSettingsXY::iXYSpeed = 1;
        modSettingsXY::iXYLineDirection = 1;
        modSettingsXY::iXYLineSide = 1;
        modSettingsXY::iXYPointMethod = 1;
        modSettingsXY::iXYLineAlgorithm = 1;
        modSettingsXY::iXYDashedMethod = 2;
        modSettingsXY::iXYMultiLine = 1;
        modSettingsXY::iXYCyclicReverse = 1;
        modGeneral::iVSDum2 = 1;
    }

    // A fresh start for the next case of a table: globals, run state and the host's records.
    void restart()
    {
        host.points.clear();
        host.messages.clear();
        host.gathered.clear();
        host.doEvents = host.pauses = host.warnings = 0;
        host.onEvents = nullptr;
        host.whilePaused = nullptr;
        host.answer = nullptr;
        host.status.clear();
        SetUp();
    }

    void useImage(QImage image)
    {
        img = image.convertToFormat(QImage::Format_RGB32);
        eng = std::make_unique<xydig::Engine>(&img, run.refs(), host);
        eng->SetYieldIntervalMs(0);
    }

    // Line following from (bx, by) to column endX inside rows top..bottom.
    void follow(int bx, int by, int endX, int top, int bottom, int lineThickness)
    {
        modXY::iXPosBegin = bx;
        modXY::iYPosBegin = by;
        modXY::iXPosEnd1 = 0;
        modXY::iXPosEnd2 = endX;
        modXY::iYPosULim = modXY::iYPosULimDashed = top;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = bottom;
        modXY::iLineThickness = lineThickness;
        eng->DSDigAuto();
    }
};

// White w x h with a curve y = f(x) drawn through every column, width pen px.
inline QImage curveImage(int w, int h, const std::function<double(double)>& f, double pen, bool antialias,
                         int x0 = 0, int x1 = -1, QColor colour = Qt::black)
{
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    QPainter p(&im);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    QPen pn(colour, pen);
    pn.setCapStyle(Qt::FlatCap);
    p.setPen(pn);
    QPainterPath path;
    if (x1 < 0)
        x1 = w - 1;
    // Pixel centres lie at +0.5.
    path.moveTo(x0, f(x0) + 0.5);
    for (double x = x0; x <= x1 + 1; x += 0.25)
        path.lineTo(x, f(x) + 0.5);
    p.drawPath(path);
    return im;
}

struct FollowErrors {
    double rms = 0, max = 0;
    int n = 0;
};

// Distances of stored points from the curve y = f(x) that was drawn.
inline FollowErrors against(const std::vector<StoredPoint>& pts, const std::function<double(double)>& f)
{
    FollowErrors e;
    double sum = 0;
    for (const StoredPoint& p : pts) {
        // Pixel (x, y) covers [x, x + 1) x [y, y + 1); the curve is drawn through pixel centres.
        const double d = std::abs(p.y - f(p.x + 0.5));
        sum += d * d;
        e.max = std::max(e.max, d);
        ++e.n;
    }
    e.rms = e.n ? std::sqrt(sum / e.n) : 0;
    return e;
}
