// The options page's commands: OK checks and stores the typed numbers and the working
// copies for the mode, Default restores the mode's factory options, Help opens a group's page.
#include <QTimer>
#include <functional>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsWarning.h"
#include "gel/setup/GelSetupRules.h"
#include "gel/setup/PanelGelSetupOptionsx.h"
#include "gel/setup/formGelSetup.h"
#include "help/gel/formGelHelp.h"

namespace {

const QChar CR(13);

} // namespace

// One number field as OK checks it.
struct formGelSetup::FieldRule {
    // The rule only borrows the field; the widget belongs to the options panel.
    QLineEdit* field;
    // For the spacing rules hi is the image's width or height, so it is known only at run time and
    // drops below lo when there is no image size. AcceptField tests lo <= hi before it clamps for
    // that reason.
    qint64 lo, hi;
    QString message, title;
    // The text written back after the refusal message.
    std::function<qint64()> replacement;
};

// Tells OK whether it may go on with this field. An accepted text is left as typed, a disabled
// field is corrected silently and also counts as accepted, and an enabled field with a bad text
// gets the message and a replacement. In that last case the result is still false although the
// field now holds a usable number, so the user sees the new value and has to press OK again.
bool formGelSetup::AcceptField(const FieldRule& rule)
{
    const QString text = rule.field->text();
    const bool numeric = conv::IsNumeric(text);
    // Text that is no number is read as 0, and numeric goes along to okAccepts to tell it from a
    // typed 0. The hue range needs this, because its lower bound is 0 and the substitute would
    // otherwise look like a valid entry.
    const qint64 value = numeric ? myCInt(text) : 0;
    if (GelSetupRules::okAccepts(numeric, value, rule.lo, rule.hi))
        return true;
    // A field the user cannot edit (standard drawing, grayscale intensity) must not block
    // OK: it is brought into its range instead.
    if (!rule.field->isEnabled() && rule.lo <= rule.hi) {
        // A disabled lane count of 250 with the range 1 to 100 becomes 100. A disabled field
        // without a number starts from its replacement instead, and that is clamped as well.
        const qint64 v = GelSetupRules::clampInto(numeric ? value : rule.replacement(), rule.lo, rule.hi);
        rule.field->setText(myCStr(v));
        return true;
    }
    modGlobalMethods::MsgBoxKeep(rule.message, 64, rule.title);
    rule.field->setText(myCStr(rule.replacement()));
    return false;
}

// Works in a fixed order: the two warnings, then the check of every visible number field, then the
// storing, then the closing. No number is stored before all of them have passed, so a refusal
// halfway never leaves some numbers new and others old. Each early return keeps the page open.
void formGelSetup::ButtonGelSetupOptionsOK_ClickMethod()
{
    using namespace modSettingsGel;
    using GelSetupRules::clampInto;
    PanelGelSetupOptionsx* p = PanelGelSetupOptions();
    // The logarithmic warning interrupts this OK. Because iWarningPerm2 is set before the return,
    // the next OK passes this test and goes on with the logarithmic setting unchanged.
    if (iGelOptical == 2 && modSettingsWarning::iWarningPerm2 == 0) {
        modGeneral::cMessage =
            QStringLiteral("Logarithmic Optical Intensity Calculations can result in potentially large errors in the "
                           "Assigned Pixel Values (A) as the Measured Pixel Values (M) approach saturation.")
            + QString(2, CR) + QStringLiteral("Logarithmic Calculation Method: ") + QString(2, CR)
            + QStringLiteral("A = Int(Log((255 - M) / 255) * (255 / Log(1 / 255))   where A = Assigned Pixel Value "
                             "(0-255), M = Measured Pixel Value (0-255)")
            + QString(2, CR)
            + QStringLiteral("It is generally recommended that most gel images be analyzed using the Linear Optical "
                             "Intensity Calculation method to minimize the possibility of large errors as the Measured "
                             "Pixel Values (M) approach saturation (255).");
        modGlobalMethods::MsgBoxKeep(modGeneral::cMessage, 64, QStringLiteral("Optical Intensity Calculation"));
        modSettingsWarning::iWarningPerm2 = 1;
        return;
    }
    // Asks only when the image is in colour, no conversion to grayscale is pending yet and
    // negative mode is chosen. Either answer makes the condition false, so an OK repeated after a
    // refused number does not ask again.
    if (modGel::iGelImageColorMode == 3 && modGel::iGelImageColorModeTemp != 2 && iGelNegative == 2) {
        modGeneral::cMessage =
            QStringLiteral("Color Images cannot be analyzed in Negative Image Mode. Only Grayscale Images can be "
                           "analyzed in Negative Image Mode.")
            + QString(2, CR) + QStringLiteral("Do you want to convert the Color Image to Grayscale?") + QString(2, CR)
            + QStringLiteral("Yes - Convert Image to Grayscale") + CR + QStringLiteral("No - Switch to Positive Image Mode");
        // 6 is the Yes answer. No is recognised through iMessageButton being 7 rather than through
        // the return value, so the call has to come before that test. With neither answer both
        // settings stay as they are and OK continues.
        if (modGlobalMethods::MsgBoxKeep(modGeneral::cMessage, 36, QStringLiteral("Color Image Warning")) == 6) {
            modGel::iGelImageColorModeTemp = 2;
            iGelColorMode = 2;
        } else if (modGeneral::iMessageButton == 7) {
            iGelNegative = 1;
        }
    }

    const int W = modGeneral::iImageWidth, H = modGeneral::iImageHeight;
    // Modes 2 and 3 share the segment group's fields on the page but have separate settings. This
    // flag picks which set supplies the fallbacks and receives the numbers below.
    const bool dots = iGelScanMode == 3;
    // A refused spacing is replaced by the default spacing for the count beside it, and
    // never by 0, which the next OK would refuse again.
    auto spacingFor = [this](QLineEdit* count, int dimension) {
        // The count is read when the replacement is needed, not when the rule is built. The rules
        // put each count before its spacing and stop at the first refusal, so by then the count
        // has passed its own check.
        const QString n = count->text();
        const qint64 c = conv::IsNumeric(n) ? myCInt(n) : 0;
        // The floor of 1 matches the lower bound of the spacing rules, so a quotient of 0 is
        // written back as 1.
        return std::max<qint64>(1, myCInt(GelSetupRules::spacingQuotient(dimension, c)));
    };
    auto spacingMessage = [this](const char* what, int bound) {
        return QStringLiteral("The ") + QString::fromLatin1(what) + QStringLiteral(" must be between 1 and ")
               + myCStr(bound) + QStringLiteral(".");
    };
    // isVisibleTo asks whether the group would show if the panel did, so the answer does not
    // depend on the panel itself being on screen. A hidden group is neither checked nor stored,
    // and its settings keep their values.
    const bool colourShown = p->GroupBoxGelColorMode()->isVisibleTo(p);
    const bool lanesShown = p->GroupBoxLaneDrawing()->isVisibleTo(p);
    const bool segmentsShown = p->GroupBoxSegmentDrawing()->isVisibleTo(p);
    // The order of the rules is the order in which fields are refused. Some replacements capture
    // this method's locals by reference, so the list must not outlive the call.
    std::vector<FieldRule> rules;
    // The fallback is the stored setting, clamped in case that is itself out of range; a stored
    // 140 would be written back as 100.
    if (colourShown)
        rules.push_back({p->TextBoxColorMode(), 0, 100,
                         QStringLiteral("Single Color Hue Range must be between 0 and 100."),
                         QStringLiteral("Single Color Hue Range"),
                         [] { return clampInto(iGelHSBRange, 0, 100); }});
    if (lanesShown) {
        // A refused count falls back to the stored count, while a refused spacing is worked out
        // anew from the count now in the field and the image width.
        rules.push_back({p->TextBoxLaneDrawing1(), 1, 100, QStringLiteral("The Number of Lanes must be between 1 and 100."),
                         QStringLiteral("Number of Lanes"), [] { return clampInto(iGelCloneLaneNumber, 1, 100); }});
        rules.push_back({p->TextBoxLaneDrawing2(), 1, W, spacingMessage("Horizontal Spacing (Pixels)", W),
                         QStringLiteral("Horizontal Spacing"), [&] { return spacingFor(p->TextBoxLaneDrawing1(), W); }});
    }
    // Columns go with the image width and rows with its height, so each spacing is replaced from
    // its own count and dimension.
    if (segmentsShown) {
        rules.push_back({p->TextBoxSegmentDrawing1(), 1, 100,
                         QStringLiteral("The Number of Columns must be between 1 and 100."),
                         QStringLiteral("Number of Columns"),
                         [dots] { return clampInto(dots ? iGelCloneDotColNumber : iGelCloneSegColNumber, 1, 100); }});
        rules.push_back({p->TextBoxSegmentDrawing2(), 1, W, spacingMessage("Horizontal Spacing (Pixels)", W),
                         QStringLiteral("Horizontal Spacing"),
                         [&] { return spacingFor(p->TextBoxSegmentDrawing1(), W); }});
        rules.push_back({p->TextBoxSegmentDrawing3(), 1, 100, QStringLiteral("The Number of Rows must be between 1 and 100."),
                         QStringLiteral("Number of Rows"),
                         [dots] { return clampInto(dots ? iGelCloneDotRowNumber : iGelCloneSegRowNumber, 1, 100); }});
        rules.push_back({p->TextBoxSegmentDrawing4(), 1, H, spacingMessage("Vertical Spacing (Pixels)", H),
                         QStringLiteral("Vertical Spacing"),
                         [&] { return spacingFor(p->TextBoxSegmentDrawing3(), H); }});
    }
    // Stops at the first refusal, so one OK shows at most one field message.
    for (const FieldRule& rule : rules)
        if (!AcceptField(rule))
            return;

    // The narrowing to int relies on the check above: each text read here has passed a rule whose
    // upper bound is 100 or an int image dimension.
    auto value = [this](QLineEdit* field) { return int(myCInt(field->text())); };
    if (colourShown)
        iGelHSBRange = value(p->TextBoxColorMode());
    if (lanesShown) {
        iGelCloneLaneNumber = value(p->TextBoxLaneDrawing1());
        iGelCloneLaneHoriz = value(p->TextBoxLaneDrawing2());
    }
    // Each conditional yields the variable itself, not a copy, so the number lands directly in the
    // dot or the segment setting.
    if (segmentsShown) {
        (dots ? iGelCloneDotColNumber : iGelCloneSegColNumber) = value(p->TextBoxSegmentDrawing1());
        (dots ? iGelCloneDotHoriz : iGelCloneSegHoriz) = value(p->TextBoxSegmentDrawing2());
        (dots ? iGelCloneDotRowNumber : iGelCloneSegRowNumber) = value(p->TextBoxSegmentDrawing3());
        (dots ? iGelCloneDotVert : iGelCloneSegVert) = value(p->TextBoxSegmentDrawing4());
    }
    // The working background and drawing method become the mode's own remembered pair, from which
    // ShowGelSetupOptions fills the working copies at the next opening. A mode other than 1 to 3
    // has no such pair.
    switch (iGelScanMode) {
    case 1:
        iGelBackCorrectionLane = modGel::iGelBackCorrection;
        iGelDrawMethodLane = modGel::iGelDrawMethod;
        break;
    case 2:
        iGelBackCorrectionSegment = modGel::iGelBackCorrection;
        iGelDrawMethodSegment = modGel::iGelDrawMethod;
        break;
    case 3:
        iGelBackCorrectionDotBlot = modGel::iGelBackCorrection;
        iGelDrawMethodDotBlot = modGel::iGelDrawMethod;
        break;
    default: break;
    }
    // Lane width and ACGT sequencing belong to lanes only.
    if (iGelScanMode == 2 || iGelScanMode == 3) {
        iGelLaneWidthMode = 1;
        iGelSequenceMode = 1;
    }
    CloseFormGelSetup();
}

// Writes each factory value to its setting and then to its control, so code that reacts directly
// to a button's change already finds the new setting. Background and drawing method go only into
// the working copies, and the spacings only into their fields; these reach the mode's remembered
// settings with OK. The other values take effect at once, even if OK is never pressed.
void formGelSetup::ButtonGelSetupOptionsDefault_ClickMethod()
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: ButtonGelSetupOptionsDefault_Click"), [&] {
        using namespace modSettingsGel;
        // 2 is the Cancel answer; it leaves every setting and control untouched.
        if (modGlobalMethods::MsgBoxKeep(QStringLiteral("Restore Default Options?"), 33,
                                         QStringLiteral("Default Options")) == 2)
            return;
        PanelGelSetupOptionsx* p = PanelGelSetupOptions();
        const int mode = iGelScanMode;
        // Takes the count from the field's text, so the count must be written to the field before
        // its spacing is computed.
        auto spacing = [this](QLineEdit* count, int dimension) {
            return myCStr(myCInt(GelSetupRules::spacingQuotient(dimension, myCInt(count->text()))));
        };
        iGelViewType = 1;
        p->RadioButtonGelMainImageView1()->setChecked(true);
        iGelColorMode = 2;
        p->RadioButtonColorMode1()->setChecked(true);
        // With colour mode 2 the hue field ends up disabled, yet its text still matters: OK checks
        // and stores it whenever the group is visible.
        iGelHSBRange = 25;
        p->TextBoxColorMode()->setText(myCStr(iGelHSBRange));
        // The same defaults as the fallbacks in ShowGelSetupOptions: 1 for lanes, 2 for segments
        // and dot blots. A change to one place needs the other.
        if (mode == 1) {
            modGel::iGelBackCorrection = 1;
            p->RadioButtonBackground1()->setChecked(true);
        } else {
            modGel::iGelBackCorrection = 2;
            p->RadioButtonBackground2()->setChecked(true);
        }
        iGelOptical = 1;
        p->RadioButtonOpticalIntensity1()->setChecked(true);
        iGelScanDirection = 1;
        p->RadioButtonScanDirection1()->setChecked(true);
        if (mode == 1) {
            modGel::iGelDrawMethod = 1;
            p->RadioButtonLaneDrawing1()->setChecked(true);
            iGelCloneLaneNumber = 4;
            p->TextBoxLaneDrawing1()->setText(myCStr(iGelCloneLaneNumber));
            p->TextBoxLaneDrawing2()->setText(spacing(p->TextBoxLaneDrawing1(), modGeneral::iImageWidth));
        }
        if (mode == 2 || mode == 3) {
            const bool dots = mode == 3;
            // Dot blots start with method 2, the one for which SetOptionsTextEnabled opens the
            // count and spacing fields. Segments start with method 1, so their fields are filled
            // but disabled.
            modGel::iGelDrawMethod = dots ? 2 : 1;
            (dots ? p->RadioButtonSegmentDrawing2() : p->RadioButtonSegmentDrawing1())->setChecked(true);
            // References, so that the assignments below change the current mode's settings and
            // leave the other mode's counts alone.
            int& cols = dots ? iGelCloneDotColNumber : iGelCloneSegColNumber;
            int& rows = dots ? iGelCloneDotRowNumber : iGelCloneSegRowNumber;
            cols = 4;
            p->TextBoxSegmentDrawing1()->setText(myCStr(cols));
            p->TextBoxSegmentDrawing2()->setText(spacing(p->TextBoxSegmentDrawing1(), modGeneral::iImageWidth));
            // Dot blots get a grid of 4 columns by 4 rows, 16 places; segments get 4 columns in a
            // single row.
            rows = dots ? 4 : 1;
            p->TextBoxSegmentDrawing3()->setText(myCStr(rows));
            p->TextBoxSegmentDrawing4()->setText(spacing(p->TextBoxSegmentDrawing3(), modGeneral::iImageHeight));
        }
        if (mode == 1) {
            iGelLaneWidthMode = 1;
            p->RadioButtonLaneWidth1()->setChecked(true);
        }
        iGelLineType = 1;
        p->RadioButtonSegmentLineType1()->setChecked(true);
        iGelSatCheck = 1;
        p->RadioButtonSaturationChecking1()->setChecked(true);
        if (mode == 1) {
            iGelSequenceMode = 1;
            p->RadioButtonSequenceMode1()->setChecked(true);
        }
        iGelSpeed = 1;
        p->RadioButtonGelSpeed1()->setChecked(true);
        // Comes last because the enabling depends on the colour mode, drawing method and sequence
        // mode set above.
        SetOptionsTextEnabled();
    }, guardOptions());
}

// Opens the help page that belongs to the clicked button. A null control, or one that is not the
// panel's own control of that name, leaves the page name empty and nothing opens.
void formGelSetup::ButtonGelSetupOptionsHelp_ClickMethod(QWidget* control)
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: ButtonGelSetupOptionsHelp_Click"), [&] {
        // The page name is shared, so the one from an earlier click must go first; otherwise a
        // control without a page would open that one again.
        modMenuVariables::cHelpPage.clear();
        PanelGelSetupOptionsx* p = PanelGelSetupOptions();
        // By identity: only the page's own help buttons open a page.
        if (control && p->controlNamed(control->objectName().toLatin1().constData()) == control)
            modMenuVariables::cHelpPage = GelSetupRules::helpPageFor(control->objectName());
        if (modMenuVariables::cHelpPage.isEmpty())
            return;
        formGelHelp::Open(modMenuVariables::cHelpPage, this);
    }, guardOptions());
}
