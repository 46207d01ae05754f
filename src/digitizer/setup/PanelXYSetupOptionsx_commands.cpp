// Options page layout per mode, OK (range checks and storing), Default, and the help controls.
#include <QTimer>

#include "common/App.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "digitizer/setup/XYSetupOptionRules.h"
#include "digitizer/setup/formXYSetup.h"
#include "help/formXYHelp.h"

namespace {

// Builds the options that each command below hands to guard. They hold the window's address, both
// in the flag pointer and in the lambda, so the window must outlive the guarded call.
modGlobalMethods::GuardOptions windowGuard(formXYSetup* w)
{
    modGlobalMethods::GuardOptions o;
    // The address is passed, not the value, so a change of the flag during the guarded call can be
    // seen through it.
    o.exitFlag = &w->iLocalExit;
    // Only starts a timer, which returns at once; the timeout runs later from the event loop
    // instead of in the middle of the guarded work.
    o.onCancel = [w] { w->TimerFormClose()->start(); };
    return o;
}

// The help button carried by each group box.
QString helpButtonOf(const QString& group)
{
    if (group == QLatin1String("GroupBoxXYMainImageView"))
        return QStringLiteral("ButtonXYMainImageViewHelp");
    if (group == QLatin1String("GroupBoxXYColorType"))
        return QStringLiteral("ButtonXYColorTypeHelp");
    // Cuts off the eight characters of the prefix without testing for them, so the name has to
    // begin with GroupBox. GroupBoxScale leaves Scale and gives ButtonScaleHelp. A new group box
    // needs a help button named by this pattern, or the layout throws.
    QString stem = group.mid(QStringLiteral("GroupBox").size());
    return QStringLiteral("Button") + stem + QStringLiteral("Help");
}

// Takes a control out of its group box; it stays where it is, on the panel itself.
void detach(QWidget* control, QWidget* panel)
{
    // Read before the parent changes, because a position counts from the current parent. A control
    // at (100, 0) in a group at (10, 50) gives (110, 50). The panel must be an ancestor of the
    // control; one that is already its direct child simply keeps its place.
    const QPoint at = control->mapTo(panel, QPoint(0, 0));
    control->setParent(panel);
    control->move(at);
    // Changing the parent hides a widget, so it has to be shown again.
    control->show();
    // The group box is now a sibling that covers the same spot; without raising, it could lie on
    // top and take the clicks.
    control->raise();
}

// Looks at the widget's own hidden state. isVisible would also be false while the panel or the
// window is not on screen, and the checks on OK would then skip groups that are in use.
bool shown(const QWidget* w) { return !w->isHidden(); }

} // namespace

// Arranges the page for the current scan mode: the frame buttons first, then each group box of the
// mode with its help control, and the tab order at the end. Group boxes outside the mode's list
// are left as they are, not hidden here.
void formXYSetup::XYSetupOptionsLayout()
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: XYSetupOptionsLayout"), [&] {
        namespace R = XYSetupOptionRules;
        PanelXYSetupOptionsx* p = PanelXYSetupOptions();
        QPushButton* ok = p->ButtonXYSetupOptionsOK();
        QPushButton* cancel = p->ButtonXYSetupOptionsCancel();
        QPushButton* def = p->ButtonXYSetupOptionsDefault();
        // TabIndex is only a property at this point; it affects the keyboard once ApplyTabOrder
        // runs at the end.
        ok->setProperty("TabIndex", 0);
        cancel->setProperty("TabIndex", 1);
        def->setProperty("TabIndex", 2);
        p->resize(R::kPanelWidth, p->height());
        ok->move(R::kOKLeft, ok->y());
        cancel->move(R::kCancelLeft, cancel->y());
        def->move(R::kDefaultLeft, def->y());

        const int mode = modSettingsXY::iXYScanModeValue;
        const std::vector<R::GroupPlace> places = R::layoutForMode(mode);
        // A mode without places keeps the panel height and the tops of the frame buttons; only the
        // width and the left edges set above apply.
        if (!places.empty()) {
            p->resize(R::kPanelWidth, R::panelHeight(mode));
            // Decides whether the Time/Date picture leaves the Scale group before or after the
            // group moves. Suppose the group goes from top 100 to top 20 and the picture sits 30
            // below its edge: taken out first it stays at 130, taken out afterwards it ends at 50.
            const bool timeDateFirst = mode == 7 || mode == 8 || mode == 9;
            for (const R::GroupPlace& place : places) {
                const QString name = QString::fromLatin1(place.group);
                auto* group = p->findChild<QGroupBox*>(name);
                // The place table refers to groups by name, so a name that matches no control ends
                // in the exception below and not in a null pointer.
                if (!group)
                    throw std::runtime_error("XYSetupOptionsLayout: no group box");
                const bool isScale = group == p->GroupBoxScale();
                if (isScale && timeDateFirst)
                    detach(p->ButtonScaleHelpTimeDate(), p);
                // Has to come before the help button is detached, since the button travels with
                // the group only while it is its child.
                group->move(place.left, place.top);
                group->setVisible(true);
                group->setProperty("TabIndex", place.tabIndex);
                auto* help = p->findChild<QWidget*>(helpButtonOf(name));
                if (!help)
                    throw std::runtime_error("XYSetupOptionsLayout: no help button");
                // As a child of the panel the help button stays usable when its group is disabled,
                // because Qt disables children along with their parent.
                detach(help, p);
                if (isScale && !timeDateFirst)
                    detach(p->ButtonScaleHelpTimeDate(), p);
            }
            const int top = R::frameButtonsTop(mode);
            ok->move(ok->x(), top);
            cancel->move(cancel->x(), top);
            def->move(def->x(), top);
        }
        // Comes last, once each TabIndex is set and the controls have their final parents.
        p->ApplyTabOrder();
    }, windowGuard(this));
}

// Works in a fixed order: range checks on the shown boxes, the filter conflict question, storing,
// then closing. Each early return leaves only the lambda, with the window still open and nothing
// stored.
void formXYSetup::ButtonXYSetupOptionsOK_ClickMethod()
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: ButtonXYSetupOptionsOK_Click"), [&] {
        namespace R = XYSetupOptionRules;
        using namespace modSettingsXY;
        PanelXYSetupOptionsx* p = PanelXYSetupOptions();
        const int mode = iXYScanModeValue;

        // Half the image size in each direction: an 800 by 600 image gives 400 and 300. The same
        // object tests the search windows and supplies the limit quoted in their messages.
        const R::WindowBound bound{myCInt(modGeneral::iImageWidth * 0.5), myCInt(modGeneral::iImageHeight * 0.5)};
        const QString named = myCStr(bound.named(modGeneral::iImageWidth, modGeneral::iImageHeight));

        // All tests come before any store: a refused box leaves every setting as it was.
        struct Check {
            QGroupBox* group;
            QLineEdit* box;
            qint64 lo, hi;       // plain range; window boxes use the image bound
            bool window;
            // Copied when the table is built, before anything is stored, so it is the value to put
            // back into a refused box.
            int stored;
            QString text;
            const char* title;
        };
        // The row order decides which message comes first when several boxes are wrong. In the
        // rows with window set to true, lo and hi are not read. The dashed and contour rows share
        // one stored setting.
        const Check checks[] = {
            {p->GroupBoxXYColorType(), p->TextBoxColorType(), 1, 100, false, iXYGrayScaleRange,
             QStringLiteral("Grayscale Intensity Range must be between 1 and 100."), "Grayscale Intensity Range"},
            {p->GroupBoxGridLine(), p->TextBoxGridLine(), 10, 250, false, iXYGridFilterRange,
             QStringLiteral("Horizontal/Vertical Grid Line Filter Range must be between 10 and 250."),
             "Horizontal/Vertical Filter Range"},
            {p->GroupBoxDashedMethod(), p->TextBoxDashedMethod(), 1, 0, true, iXYDashedVertWindow,
             QStringLiteral("Dashed/Dotted Vertical Search Window must be between 1 and ") + named
                 + QStringLiteral("."),
             "Vertical Search Window"},
            {p->GroupBoxContourMethod(), p->TextBoxContourMethod(), 1, 0, true, iXYDashedVertWindow,
             QStringLiteral("Contour Vertical Search Window must be between 1 and ") + named + QStringLiteral("."),
             "Vertical Search Window"},
            {p->GroupBoxManualMethod(), p->TextBoxManualMethod(), 1, 0, true, iXYManualSearchSize,
             QStringLiteral("Symbol Search Window must be between 1 and ") + named + QStringLiteral("."),
             "Symbol Search Window"},
        };
        for (const Check& ck : checks) {
            // A hidden group does not belong to the page in use, so text left in its box must not
            // block OK.
            if (!shown(ck.group))
                continue;
            const QString text = ck.box->text();
            const bool numeric = conv::IsNumeric(text);
            // Only numeric text is converted. Other text gets 0 as a filler, and the numeric flag
            // goes into the test along with it, so 0 alone does not decide.
            const qint64 v = numeric ? myCInt(text) : 0;
            const bool pass = ck.window ? (numeric && bound.accepts(v)) : R::okRangeAccepts(numeric, v, ck.lo, ck.hi);
            if (!pass) {
                modGeneral::iMessageButton =
                    modGlobalMethods::MsgBox(ck.text, 64, QString::fromLatin1(ck.title));
                // Typing 5 in the grid line box, below its minimum of 10, brings the message and
                // then the stored range back into the box. The loop ends here, so one press of OK
                // reports one box at most.
                ck.box->setText(myCStr(ck.stored));
                return;
            }
        }

        // Asks only when both settings differ from 1, the value that Default gives them.
        if (shown(p->GroupBoxMultiLine()) && mode == 2 && iXYMultiLine != 1 && iXYGridFilter != 1) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("Caution: Using an Overlap Search and a Grid Line Filter can result in problems "
                               "following the data line."),
                65, QStringLiteral("Filter Conflict"));
            // A reply of 2 goes back to the page; any other reply carries on and stores the
            // values.
            if (modGeneral::iMessageButton == 2)
                return;
        }

        // Converts without testing, relying on the loop above to have refused bad text in the
        // shown boxes.
        auto value = [&](QLineEdit* box) { return static_cast<int>(myCInt(box->text())); };
        if (shown(p->GroupBoxXYColorType()))
            iXYGrayScaleRange = value(p->TextBoxColorType());
        if (shown(p->GroupBoxGridLine()))
            iXYGridFilterRange = value(p->TextBoxGridLine());
        // Both boxes feed the same setting, so the mode picks the one to read: dashed in mode 5,
        // contour in mode 6. Other modes leave the setting alone.
        if (mode == 5)
            iXYDashedVertWindow = value(p->TextBoxDashedMethod());
        else if (mode == 6)
            iXYDashedVertWindow = value(p->TextBoxContourMethod());
        if (shown(p->GroupBoxManualMethod()))
            iXYManualSearchSize = value(p->TextBoxManualMethod());
        // Without a grid line group on the page the user could not see or change the filter, so a
        // choice made in another mode is reset to 1.
        if (!shown(p->GroupBoxGridLine()))
            iXYGridFilter = 1;
        CloseFormXYSetup();
    }, windowGuard(this));
}

// Resets the options common to all modes, then those of the current mode. The settings change at
// once, without waiting for OK, and options that belong only to other modes keep their values.
void formXYSetup::ButtonXYSetupOptionsDefault_ClickMethod()
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: ButtonXYSetupOptionsDefault_Click"), [&] {
        using namespace modSettingsXY;
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(QStringLiteral("Restore Default Options?"), 33,
                                                              QStringLiteral("Default Options"));
        // Only a reply of 1 goes on; any other leaves the settings and the controls untouched.
        if (modGeneral::iMessageButton != 1)
            return;
        PanelXYSetupOptionsx* p = PanelXYSetupOptions();
        // Each selection runs the button's own rule, as a click would.
        auto select = [&](QRadioButton* b) {
            // setChecked does not emit clicked, so the option's rule is called explicitly on the
            // next line. That also makes it run when the button was already checked.
            b->setChecked(true);
            RadioButtonXYOptions_ClickMethod(b);
            b->setFocus();
        };
        iXYViewType = 1;
        select(p->RadioButtonXYMainImageView1());
        select(p->RadioButtonColorType1());
        iXYGrayScaleRange = 25;
        p->TextBoxColorType()->setText(myCStr(iXYGrayScaleRange));
        iXYScaleType = 1;
        select(p->RadioButtonScale1());
        iXYPointMethod = 1;
        iXYLineSide = 1;
        select(p->RadioButtonLineSide1());
        iXYLineDirection = 1;
        select(p->RadioButtonLineDirection1());
        iXYGridFilter = 1;
        select(p->RadioButtonGridLine1());
        iXYGridFilterRange = 25;
        p->TextBoxGridLine()->setText(myCStr(iXYGridFilterRange));
        // Earlier choices may have left these disabled. The group is enabled before its first
        // button is selected, because a widget inside a disabled parent cannot take the focus.
        p->RadioButtonLineSide4()->setEnabled(true);
        p->GroupBoxLineAlgorithm()->setEnabled(true);
        iXYLineAlgorithm = 1;
        select(p->RadioButtonLineAlgorithm1());
        // The speed default is 2, unlike the other choices here, which start at 1.
        iXYSpeed = 2;
        select(p->RadioButtonXYSpeed2());

        // Restricted to the current mode because modes share settings: 3 and 6 both use
        // iXYCyclicMode, 5 and 6 iXYDashedVertWindow, 9 and 10 iXYManualMethod.
        switch (iXYScanModeValue) {
        case 2:
            iXYMultiLine = 1;
            select(p->RadioButtonMultiLine1());
            break;
        case 3:
            iXYCyclicMode = 1;
            iXYLineSide = 1;
            iXYLineDirection = 1;
            select(p->RadioButtonCyclicFollow1());
            iXYCyclicReverse = 1;
            select(p->RadioButtonCyclicReversal1());
            break;
        case 4:
            iXYPointMethod = 1;
            iXYLineSide = 1;
            select(p->RadioButtonBarType1());
            break;
        case 5:
            iXYDashedMethod = 1;
            select(p->RadioButtonDashedMethod1());
            iXYDashedVertWindow = 25;
            p->TextBoxDashedMethod()->setText(myCStr(iXYDashedVertWindow));
            break;
        case 6:
            iXYCyclicMode = 1;
            iXYLineSide = 1;
            iXYLineDirection = 1;
            select(p->RadioButtonContourFollow1());
            iXYDashedMethod = 1;
            select(p->RadioButtonContourMethod1());
            // The same setting as in mode 5, but shown in the contour box, which is the one OK
            // reads in mode 6.
            iXYDashedVertWindow = 25;
            p->TextBoxContourMethod()->setText(myCStr(iXYDashedVertWindow));
            break;
        case 7:
        case 8:
            // The raster direction has no setting of its own here; its first choice stands for
            // line direction 1 together with line side 1.
            iXYLineDirection = 1;
            iXYLineSide = 1;
            select(p->RadioButtonRasterDirection1());
            break;
        case 9:
            iXYManualMethod = 1;
            select(p->RadioButtonManualMethod1());
            iXYAutoIncrements = 1;
            select(p->RadioButtonManualAutoX1());
            iXYManualSearchSize = 25;
            p->TextBoxManualMethod()->setText(myCStr(iXYManualSearchSize));
            break;
        // Shares the manual method and search size with mode 9, with angle units in place of the
        // automatic increments.
        case 10:
            iXYAngleUnits = 1;
            select(p->RadioButtonAngleUnits1());
            iXYManualMethod = 1;
            select(p->RadioButtonManualMethod1());
            iXYManualSearchSize = 25;
            p->TextBoxManualMethod()->setText(myCStr(iXYManualSearchSize));
            break;
        default:
            break;
        }
        // Runs after the switch so that it works from the final settings.
        SetOptionsTextEnabled();
    }, windowGuard(this));
}

// Looks up the page for the pressed control, leaves it in cHelpPage and opens the help window
// modally. The page is not passed as an argument, so cHelpPage must be set before the window is
// shown.
void formXYSetup::ButtonXYSetupOptionsHelp_ClickMethod(QWidget* control)
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: ButtonXYSetupOptionsHelp_Click"), [&] {
        // Cleared first, or a control without a page would open the one from the previous call.
        modMenuVariables::cHelpPage.clear();
        PanelXYSetupOptionsx* p = PanelXYSetupOptions();
        if (control) {
            const QString name = control->objectName();
            const QString code = XYSetupOptionRules::helpPageFor(name);
            // Matched by identity: the panel's own control of that name.
            if (!code.isEmpty() && p->findChild<QWidget*>(name) == control)
                modMenuVariables::cHelpPage = code;
        }
        // Reached with an empty page for a null control, a name without a help page, or a control
        // that is not the panel's own; help then stays closed without a message.
        if (modMenuVariables::cHelpPage.isEmpty())
            return;
        modGlobalMethods::ShowModalCentered(formXYHelp::instance(), this);
        // Runs after the modal help window has closed, letting waiting events such as repaints be
        // handled before the command ends.
        App::DoEvents(-1);
    }, windowGuard(this));
}
