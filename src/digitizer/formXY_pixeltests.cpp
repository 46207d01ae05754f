// The digitizing window's pixel tests: the engine answers, the window guards.
#include "common/modGlobalMethods.h"
#include "digitizer/XYDigitizeEngine.h"
#include "digitizer/formXY.h"

namespace {
modGlobalMethods::GuardOptions closeOnCancel(formXY* w)
{
    modGlobalMethods::GuardOptions o;
    o.onCancel = [w] { w->CloseFormXY(); };
    return o;
}
} // namespace

bool formXY::IMGetPixel3()
{
    bool r = false;
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixel3"), [&] { r = DigEngine().IMGetPixel3(); },
                            closeOnCancel(this));
    return r;
}

bool formXY::IMGetPixel4(qint64 dx, qint64 dy, qint64 mode)
{
    bool r = false;
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixel4"), [&] {
        r = DigEngine().IMGetPixel4(static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(mode));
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
