// The digitizing window's pixel tests: the engine answers, the window guards.
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "digitizer/XYDigitizeEngine.h"
#include "digitizer/formXY.h"

namespace {
modGlobalMethods::GuardOptions closeOnCancel(formXY* w)
{
    modGlobalMethods::GuardOptions o;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}
// The pixel under test is the magnification box's centre plus the offsets. The searches keep
// the box on (iXA, iYA); callers outside a run (setup measurements) move the box by the crosshair,
// so the position is lined up with the box for the test and put back after it.
template <class F> auto atBoxCentre(F&& test)
{
    const int sx = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf - modXY::iXA;
    const int sy = modGeneral::imScaleTop + modGeneral::iIMHeightHalf - modXY::iYA;
    modXY::iXA += sx;
    modXY::iYA += sy;
    struct Back {
        int sx, sy;
        ~Back()
        {
            modXY::iXA -= sx;
            modXY::iYA -= sy;
        }
    } back{sx, sy};
    return test();
}
} // namespace

bool formXY::IMGetPixel3()
{
    bool r = false;
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixel3"), [&] {
        xydig::Engine& e = DigEngine();
        r = atBoxCentre([&] { return e.IMGetPixel3(); });
    },
                            closeOnCancel(this));
    return r;
}

int formXY::IMGetPixel3Run(int rows, bool want)
{
    int r = rows;
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixel3Run"), [&] {
        xydig::Engine& e = DigEngine();
        r = atBoxCentre([&] { return e.IMGetPixel3Run(rows, want); });
    },
                            closeOnCancel(this));
    return r;
}

bool formXY::IMGetPixel4(qint64 dx, qint64 dy, qint64 mode)
{
    bool r = false;
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixel4"), [&] {
        xydig::Engine& e = DigEngine();
        r = atBoxCentre(
            [&] { return e.IMGetPixel4(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(mode)); });
    }, closeOnCancel(this));
    return r;
}

void formXY::IMGetPixel2()
{
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixel2"), [&] { DigEngine().IMGetPixel2(); },
                            closeOnCancel(this));
}

void formXY::IMGetPixel2A()
{
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixel2A"), [&] { DigEngine().IMGetPixel2A(); },
                            closeOnCancel(this));
}

void formXY::IMRange() { DigEngine().IMRange(); }

void formXY::DSDigPixelTest() { DigEngine().DSDigPixelTest(); }
