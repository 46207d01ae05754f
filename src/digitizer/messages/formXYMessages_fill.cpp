// formXYMessages: the routines that fill pages from the globals: the bar
// conversion's range and options, the screen colours (recolouring the digitizing
// window's crosshair live), the graph colours, and the live X spacing.
#include "digitizer/messages/formXYMessages.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "common/App.h"
#include "app/formMain.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modSettingsGraph.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/PanelXYBarx.h"
#include "digitizer/messages/PanelXYSetColorsx.h"
#include "widgets/ColourBar.h"
#include "digitizer/messages/XYMessageRules.h"
#include "graph/PanelGraphAdjustx.h"
#include "graph/PanelGraphSetColorsx.h"

// Moves values between the program's globals and the page controls. The Set routines fill a page
// from the globals; this one also stores the data range in the window and writes defaults back to
// modXY, and SetXYSetColors carries the crosshair colour on to an open digitizing window.
// TextBoxAdjust_TextChangedMethod works from the boxes instead: from start and end it derives the
// point count or the spacing, whichever iGraphPriority leaves open, and remembers the last inputs
// so that unchanged values are not worked out again.
void formXYMessages::SetXYBarData()
{
    {
        PanelXYBarx* p = PanelXYBar();
        // barRange receives a bare pointer and cannot check bounds, so the count is tested against
        // the array first. Throwing before SetWaitCursor also leaves the cursor as it was.
        if (modXY::iXYNum < 0 || !modXY::sXTT.inRange(modXY::iXYNum))
            throw zerr::OutOfBoundsException("point count outside the data arrays");
        App::SetWaitCursor();
        const xymsg::XRange r = xymsg::barRange(modXY::sXTT.data(), modXY::iXYNum);
        sBarXmin = r.min;
        sBarXmax = r.max;
        App::SetArrowCursor();
        // Pointers to the globals, so that the defaults set below are stored in modXY and not just
        // shown.
        int* options[3] = {&modXY::iXYBarOption1, &modXY::iXYBarOption2, &modXY::iXYBarOption3};
        float* values[3] = {&modXY::sXYBarValue1, &modXY::sXYBarValue2, &modXY::sXYBarValue3};
        for (int g = 0; g < 3; ++g) {
            // Zero counts as not chosen yet and becomes 1, for the options and for their values.
            if (*options[g] == 0)
                *options[g] = 1;
            if (*values[g] == 0)
                *values[g] = 1.0f;
        }
        for (int g = 0; g < 3; ++g) {
            // Group g owns radio buttons 2g + 1 and 2g + 2 and text box 4 + g. For g = 1, option 1
            // checks button 3 and disables box 5, while another value checks button 4.
            if (*options[g] == 1) {
                p->RadioButtonXYBar(2 * g + 1)->setChecked(true);
                p->LabelXYBar(4 + g)->setEnabled(false);
                p->TextBoxXYBar(4 + g)->setEnabled(false);
            } else {
                p->RadioButtonXYBar(2 * g + 2)->setChecked(true);
            }
        }
        for (int g = 0; g < 3; ++g)
            p->TextBoxXYBar(4 + g)->setText(myCStr(*values[g]));
        // The boxes follow the axis direction. With data from 2 to 8 on an axis running from 10
        // down to 0, the first box gets 8 and the second 2, which agrees with the proposed
        // increment of -1.
        const bool rising = modXY::sXValXmax >= modXY::sXValXmin;
        p->TextBoxXYBar1()->setText(myCStr(rising ? sBarXmin : sBarXmax));
        p->TextBoxXYBar2()->setText(myCStr(rising ? sBarXmax : sBarXmin));
        // Proposed from the axis values, not the data range, and only when no increment is stored,
        // so an earlier choice survives reopening the page.
        if (modXY::sXStep == 0)
            modXY::sXStep = xymsg::proposedIncrement(modXY::sXValXmin, modXY::sXValXmax);
        p->TextBoxXYBar3()->setText(myCStr(modXY::sXStep));
    }
}

void formXYMessages::SetXYSetColors()
{
    {
        using namespace modSettingsXY;
        PanelXYSetColorsx* p = PanelXYSetColors();
        // Colour cells are 18 pixels wide and the marker sits 3 pixels inside: colour 4 goes to 3
        // + 72 = 75.
        msgui::placeMarker(p->PictureBoxXYSetColors1a(), p->PictureBoxXYSetColors1(), 3 + myCInt(18 * iXYCrosshairColor));
        msgui::placeMarker(p->PictureBoxXYSetColors2a(), p->PictureBoxXYSetColors2(), 3 + myCInt(18 * iXYPointColor));
        // Sizes start at 1, hence the 18 taken off: size 3 goes to 4 + 54 - 18 = 40, which
        // xymsg::sizeAt maps back to 3.
        msgui::placeMarker(p->PictureBoxXYSetColors3a(), p->PictureBoxXYSetColors3(), 4 + myCInt(18 * iXYPointSize - 18));
        const QColor crosshair = formMain::myQBColor(iXYCrosshairColor);
        for (int k = 1; k <= 4; ++k)
            p->LinepbXYSetColors(k)->setFill(crosshair);
        // The exists() test limits the live recolouring to a digitizing window that is already
        // there.
        if (formXY::exists()) {
            formXY* xy = formXY::instance();
            for (Rectangle* line : {xy->LinepbXYIMHoriz(), xy->LinepbXYIMVert(), xy->LinepbXYPBHoriz(), xy->LinepbXYPBVert(),
                                 xy->LinepbXYPBHorizShow(), xy->LinepbXYPBVertShow()})
                line->setFill(crosshair);
        }
        QWidget* points = p->LabelXYSetColors1();
        msgui::setTextColor(points, formMain::myQBColor(iXYPointColor));
        // The sample text grows with the mark size, three units a step: size 4 asks for 12.
        QFont f = msgui::systemFont(double(myCInt(3 * iXYPointSize)));
        f.setFamily(QStringLiteral("System"));
        points->setFont(f);
        QWidget* sample = p->PictureBoxXYSetColors();
        // Centred in a 136 by 107 area from the sample's corner, after the font is set because the
        // label's width and height enter the sum. A label 36 wide starts 50 pixels in.
        points->move(sample->x() + int(myCInt((136 - points->width()) * 0.5)),
                     sample->y() + int(myCInt((107 - points->height()) * 0.5)));
    }
}

void formXYMessages::SetGraphSetColors() { PanelGraphSetColors()->ShowSettings(); }

void formXYMessages::TextBoxAdjust_TextChangedMethod()
{
    modGlobalMethods::GuardOptions o;
    o.onCancel = [this] { CloseFormXYMessages(); };
    modGlobalMethods::guard(
        QStringLiteral("formXYMessages: TextBoxAdjust_TextChanged"),
        [this] {
            // While iStartup is 0 nothing is calculated and the remembered values stay as they
            // are.
            if (modGeneral::iStartup == 0)
                return;
            PanelGraphAdjustx* p = PanelGraphAdjust();
            auto text = [p](int k) { return p->TextBoxAdjust(k)->text(); };
            // Any numeric text holds a number, "0.0" as much as "0".
            auto holds = [&](int k) { return conv::IsNumeric(text(k)); };
            if (modGraph::iGraphPriority == 1) {
                // Half-typed text such as a lone minus sign ends here, leaving the other boxes and
                // the remembered values untouched.
                if (!holds(1) || !holds(2) || !holds(3))
                    return;
                const float S = myCSng(text(1)), E = myCSng(text(2)), D = myCSng(text(3));
                // Writing a result with setText changes a box, which can lead back into this
                // method; the inputs are then the same and the nested call stops here.
                if (S == sAdjustTemp1 && E == sAdjustTemp2 && D == sAdjustTemp3)
                    return;
                // Stored before the result is written, since the comparison above relies on them
                // during such a nested call.
                sAdjustTemp1 = S;
                sAdjustTemp2 = E;
                sAdjustTemp3 = D;
                // A zero spacing has no point count and would divide by zero below.
                if (D == 0)
                    return;
                // Counted in 64 bits: a huge count is shown as it is.
                const double q = std::round(double(E - S) / double(D));
                // Tested before the cast, because a double outside the 64-bit range cannot be
                // converted.
                if (!std::isfinite(q) || std::fabs(q) > 9.0e18)
                    return;
                // The 1 added counts the starting point: 0 to 10 by 0.5 is 20 intervals and 21
                // points.
                p->TextBoxAdjust(4)->setText(QString::number(static_cast<qint64>(q) + 1));
                return;
            }
            if (modGraph::iGraphPriority == 2) {
                if (!holds(1) || !holds(2) || !(myCSng(text(4)) > 0))
                    return;
                const float S = myCSng(text(1)), E = myCSng(text(2)), P = myCSng(text(4));
                if (S == sAdjustTemp1 && E == sAdjustTemp2 && P == sAdjustTemp4)
                    return;
                sAdjustTemp1 = S;
                sAdjustTemp2 = E;
                sAdjustTemp4 = P;
                const double nd = std::round(double(P));
                // At least two points are needed so that n - 1 is not zero. A count of 1.4 rounds
                // to 1 and is refused; 1.6 rounds to 2 and is accepted.
                if (!(P > 1) || nd < 2 || nd > 9.0e18)
                    return;
                const qint64 n = static_cast<qint64>(nd);
                // The reverse of the count above: 0 to 10 with 21 points gives 10 / 20 = 0.5. An
                // end below the start gives a negative spacing.
                p->TextBoxAdjust(3)->setText(myCStr(double(E - S) / double(n - 1)));
            }
        },
        o);
}
