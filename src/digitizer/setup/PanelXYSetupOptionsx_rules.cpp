// The option click rules: each radio button of the options page writes its setting at once.
#include <QTimer>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "digitizer/setup/XYSetupOptionRules.h"
#include "digitizer/setup/formXYSetup.h"

namespace {

// Turns a click on an option into settings, at once and without waiting for OK.
// RadioButtonXYOptions_ClickMethod compares the clicked widget with the page's buttons group by
// group, writes to modSettingsXY and returns at the first match. Choices that conflict with the
// image or with another option show a message and may select a different button, which runs the
// same method again, nested. Shared flags steer this: iMessageButton holds the last answer, iSkip
// holds back a second colour prompt, and iWarningTemp5 and iWarningTemp6 keep two cautions from
// repeating.
int ask(const QString& text, int code, const char* title)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, QString::fromLatin1(title));
    return modGeneral::iMessageButton;
}

} // namespace

// A return in the body leaves just the lambda, so guard still finishes its own work. A widget that
// matches no button runs to the end and changes nothing.
void formXYSetup::RadioButtonXYOptions_ClickMethod(QWidget* c)
{
    modGlobalMethods::GuardOptions opts;
    opts.exitFlag = &iLocalExit;
    opts.onCancel = [this] { TimerFormClose()->start(); };
    modGlobalMethods::guard(QStringLiteral("formXYSetup: PanelXYSetupOptions.RadioButtonXYOptions_Click"), [&] {
        using namespace modSettingsXY;
        PanelXYSetupOptionsx* p = PanelXYSetupOptions();
        // While the page is shown, a click on the option already in force can be ignored; on a
        // hidden page the rule runs in full. isHidden looks at the page's own state, whereas
        // isVisible would also depend on its parents.
        const bool pageShown = !p->isHidden();

        // Selecting from code raises the button's rule as a click would, nested.
        auto selectFromCode = [&](QRadioButton* b) {
            b->setChecked(true);
            // setChecked does not emit clicked, so the rule is called directly. The nested call
            // may write settings and change enabled states, so callers should not rely on values
            // read before it.
            RadioButtonXYOptions_ClickMethod(b);
            b->setFocus();
        };

        // --- image options ---
        if (c == p->RadioButtonXYMainImageView1()) {
            // The two views are stored as 1 and -1, the same values SetOptionButtons tests.
            iXYViewType = 1;
            return;
        }
        if (c == p->RadioButtonXYMainImageView2()) {
            iXYViewType = -1;
            return;
        }

        QRadioButton* const colorButtons[] = {p->RadioButtonColorType1(), p->RadioButtonColorType2(),
                                              p->RadioButtonColorType3(), p->RadioButtonColorType4()};
        // The Line Intensity filter needs a grayscale image.
        if (iXYGridFilter == 2 && iXYColorType == 2
            && (c == colorButtons[0] || c == colorButtons[2] || c == colorButtons[3])) {
            ask(XYSetupOptionRules::joinTexts({"Unable to change Color Type.",
                        "The Line Intensity Grid Line Filter is currently selected and requires a Grayscale "
                        "Image. Select a different Grid Line Filter (or None) if you want to change Color Type."}),
                64, "Color Type");
            // The nested call is for button 2, which the test above does not include, so it cannot
            // repeat this message. With the page shown it returns early, as the colour type is
            // still 2.
            selectFromCode(colorButtons[1]);
            return;
        }
        // The type is written first because SetOptionsTextEnabled reads it to decide on the
        // intensity box.
        auto apply = [&](int n) {
            iXYColorType = n;
            SetOptionsTextEnabled();
        };
        // Undoes a refused choice. iXYColorType still holds the old type because apply has not
        // run: with type 1 stored and button 3 refused, the loop selects button 1 again.
        auto takeBack = [&](int n) {
            modGeneral::iXYImageColorTypeTemp = 0;
            for (int t = 1; t <= 4; ++t)
                if (t != n && iXYColorType == t)
                    selectFromCode(colorButtons[t - 1]);
        };
        for (int n = 1; n <= 4; ++n) {
            if (c != colorButtons[n - 1])
                continue;
            // Type 4 is accepted for any image and in any digitizing mode, so it comes before the
            // prompts.
            if (n == 4) {
                apply(4);
                return;
            }
            if (pageShown && iXYColorType == n)
                return;
            // Set by the second grid filter button, which has already asked and written type 2.
            // With the page shown the test above returns first; this one covers a hidden page.
            if (n == 2 && iSkip == 1)
                return;
            // The image's own type is questioned just for a new image; otherwise the choice
            // applies directly.
            if (modGeneral::cDigMode != QLatin1String("D")) {
                apply(n);
                return;
            }
            using K = XYSetupOptionRules::ColorTypePrompt::Kind;
            const auto prompt = XYSetupOptionRules::colorTypePrompt(n, modGeneral::iXYImageColorType);
            // Kind Apply needs no message. For the other kinds the answer is kept in
            // iMessageButton, which the switch reads for a question.
            if (prompt.kind != K::Apply)
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(prompt.text, prompt.code, prompt.title);
            switch (prompt.kind) {
            case K::Apply:
            case K::NoticeApply:
                apply(n);
                break;
            case K::Question:
                // Answer 6 accepts, and any other answer takes the choice back. The accepted type
                // is also noted in iXYImageColorTypeTemp, which takeBack resets to 0.
                if (modGeneral::iMessageButton == 6) {
                    modGeneral::iXYImageColorTypeTemp = n;
                    apply(n);
                } else {
                    takeBack(n);
                }
                break;
            case K::NoticeTakeBack:
                takeBack(n);
                break;
            }
            return;
        }

        QRadioButton* const scaleButtons[] = {p->RadioButtonScale1(), p->RadioButtonScale2(),
                                              p->RadioButtonScale3(), p->RadioButtonScale4()};
        for (int n = 1; n <= 4; ++n)
            if (c == scaleButtons[n - 1]) {
                iXYScaleType = n;
                return;
            }

        if (c == p->RadioButtonLineSide1() || c == p->RadioButtonLineSide2()) {
            // Buttons 1 and 2 share point method 1 and differ by side; buttons 3 and 4 are methods
            // 2 and 3 and leave the side as it is.
            iXYPointMethod = 1;
            iXYLineSide = c == p->RadioButtonLineSide1() ? 1 : 2;
            return;
        }
        if (c == p->RadioButtonLineSide3()) {
            iXYPointMethod = 2;
            return;
        }
        if (c == p->RadioButtonLineSide4()) {
            // The caution appears when the method is newly chosen and has not been shown since the
            // flag was last 0. Its answer is not tested, so method 3 is set in either case.
            if (iXYPointMethod != 3 && modGeneral::iWarningTemp5 == 0) {
                ask(XYSetupOptionRules::joinTexts({"Caution: Mid-Line only works well on graphs that do not have sharp peaks.",
                            "This method will greatly reduce peak heights on graphs that have sharp peaks, due "
                            "to the increasing line thickness near the maximum of sharp peaks."}),
                    48, "Mid-Line Caution");
                modGeneral::iWarningTemp5 = 1;
            }
            iXYPointMethod = 3;
            return;
        }
        if (c == p->RadioButtonLineDirection1() || c == p->RadioButtonLineDirection2()) {
            iXYLineDirection = c == p->RadioButtonLineDirection1() ? 1 : 2;
            return;
        }

        // --- grid-line filter ---
        if (c == p->RadioButtonGridLine1()) {
            iXYGridFilter = 1;
            // Lifts the limits that filter 3 puts on the line side and the algorithm. The values
            // that filter forced stay as they are until the user picks others.
            p->RadioButtonLineSide4()->setEnabled(true);
            p->GroupBoxLineAlgorithm()->setEnabled(true);
            SetOptionsTextEnabled();
            return;
        }
        if (c == p->RadioButtonGridLine2()) {
            if (pageShown && iXYGridFilter == 2)
                return;
            // Without a new image and a visible window this choice writes nothing.
            if (!(modGeneral::cDigMode == QLatin1String("D") && isVisible()))
                return;
            using K = XYSetupOptionRules::ColorTypePrompt::Kind;
            const auto prompt = XYSetupOptionRules::lineIntensityPrompt(modGeneral::iXYImageColorType);
            // Stands for kind Apply, which shows no message. With any other kind, acceptance takes
            // a question answered with 6, so a plain notice ends in refusal.
            bool accept = true;
            if (prompt.kind != K::Apply) {
                modGeneral::iMessageButton = modGlobalMethods::MsgBox(prompt.text, prompt.code, prompt.title);
                if (prompt.kind == K::Question && modGeneral::iMessageButton == 6)
                    modGeneral::iXYImageColorTypeTemp = 2;
                // A line-art image has no gray levels to filter, whatever closed the notice.
                accept = prompt.kind == K::Question && modGeneral::iMessageButton == 6;
            }
            if (accept) {
                // Filter and colour type are written before the nested selection, and iSkip keeps
                // that selection from asking again. The nested call may then return without
                // updating the text boxes, so SetOptionsTextEnabled is called here. iSkip must go
                // back to 0, or later clicks on colour button 2 could be ignored.
                iSkip = 1;
                iXYGridFilter = 2;
                iXYColorType = 2;
                selectFromCode(colorButtons[1]);
                p->RadioButtonLineSide4()->setEnabled(true);
                p->GroupBoxLineAlgorithm()->setEnabled(true);
                SetOptionsTextEnabled();
                iSkip = 0;
            } else {
                // A refusal ends at filter 1 whatever was chosen before: coming from filter 4, the
                // page does not go back to 4.
                iXYGridFilter = 1;
                selectFromCode(p->RadioButtonGridLine1());
                p->RadioButtonGridLine1()->setFocus();
            }
            return;
        }
        // Moves the choice off point method 3. Both callers test for method 3 first, so a user's
        // method 1 or 2 and its side are kept.
        auto forceUpperNonSloped = [&] {
            iXYPointMethod = 1;
            iXYLineSide = 1;
            selectFromCode(p->RadioButtonLineSide1());
            p->RadioButtonLineSide4()->setEnabled(false);
        };
        if (c == p->RadioButtonGridLine3()) {
            if (pageShown && iXYGridFilter == 3)
                return;
            // The note does not block the choice; filter 3 is set whatever the answer.
            if (iXYColorType == 3)
                ask(XYSetupOptionRules::joinTexts({"Note: The Line Thickness Grid Filter will not work properly if the grid lines are a "
                            "different color than the data line.",
                            "If the grid lines are a different color than the data line, then a Grid Line "
                            "Filter may not be necessary. Select Grid Line Filter: None",
                            "If the grid lines are the same color as the data line, then change the Color Type. "
                            "Select Color Type: Grayscale"}),
                    64, "Grid Line Filter");
            iXYGridFilter = 3;
            p->RadioButtonLineSide4()->setEnabled(false);
            iXYLineAlgorithm = 2;
            // Filter 3 works with algorithm 2 alone. The button is selected before its group is
            // disabled, because a disabled widget cannot take the focus.
            selectFromCode(p->RadioButtonLineAlgorithm2());
            p->GroupBoxLineAlgorithm()->setEnabled(false);
            SetOptionsTextEnabled();
            if (iXYPointMethod == 3)
                forceUpperNonSloped();
            return;
        }
        if (c == p->RadioButtonGridLine4()) {
            iXYGridFilter = 4;
            p->RadioButtonLineSide4()->setEnabled(false);
            p->GroupBoxLineAlgorithm()->setEnabled(true);
            SetOptionsTextEnabled();
            // With point method 3 in force, filter 4 ends with the same limits as filter 3: method
            // 1, side 1, algorithm 2 and the group locked. With another method the algorithm stays
            // free.
            if (iXYPointMethod == 3) {
                forceUpperNonSloped();
                iXYLineAlgorithm = 2;
                selectFromCode(p->RadioButtonLineAlgorithm2());
                p->GroupBoxLineAlgorithm()->setEnabled(false);
                SetOptionsTextEnabled();
            }
            return;
        }

        // --- line following and the modes' own groups ---
        if (c == p->RadioButtonLineAlgorithm1() || c == p->RadioButtonLineAlgorithm2()) {
            iXYLineAlgorithm = c == p->RadioButtonLineAlgorithm1() ? 1 : 2;
            return;
        }
        if (c == p->RadioButtonXYSpeed0()) {
            // Shown once until the flag is cleared. The answer is not tested, so speed 0 is set
            // after it.
            if (modGeneral::iWarningTemp6 == 0) {
                ask(XYSetupOptionRules::joinTexts({"Turbo mode does not display the crosshair movement, digitized data points, or the "
                            "data spreadsheet as the points are being digitized.",
                            "This mode should only be used when maximum digitizing speed is required and no "
                            "user interaction will occur."}),
                    48, "Turbo Mode");
                modGeneral::iWarningTemp6 = 1;
            }
            iXYSpeed = 0;
            return;
        }
        // Speed 0 has its own rule above, so this list starts at 1 and element n - 1 stands for
        // speed n.
        QRadioButton* const speedButtons[] = {p->RadioButtonXYSpeed1(), p->RadioButtonXYSpeed2(),
                                              p->RadioButtonXYSpeed3(), p->RadioButtonXYSpeed4(),
                                              p->RadioButtonXYSpeed5()};
        for (int n = 1; n <= 5; ++n)
            if (c == speedButtons[n - 1]) {
                iXYSpeed = n;
                return;
            }
        QRadioButton* const multiButtons[] = {p->RadioButtonMultiLine1(), p->RadioButtonMultiLine2(),
                                              p->RadioButtonMultiLine3()};
        for (int n = 1; n <= 3; ++n)
            if (c == multiButtons[n - 1]) {
                iXYMultiLine = n;
                return;
            }
        // The order matters: four cyclic buttons, then four contour buttons, each four in start
        // order 1 to 4. The remainder folds both onto one setting, so index 5,
        // RadioButtonContourFollow2, gives 5 % 4 + 1 = 2.
        QRadioButton* const startButtons[] = {
            p->RadioButtonCyclicFollow1(),  p->RadioButtonCyclicFollow2(),  p->RadioButtonCyclicFollow3(),
            p->RadioButtonCyclicFollow4(),  p->RadioButtonContourFollow1(), p->RadioButtonContourFollow2(),
            p->RadioButtonContourFollow3(), p->RadioButtonContourFollow4()};
        for (int i = 0; i < 8; ++i)
            if (c == startButtons[i]) {
                const int mode = i % 4 + 1;
                XYSetupOptionRules::SideDirection sd{};
                // The start also decides side and direction, so the three settings are written
                // together and SetOptionButtons can derive the same pair again.
                XYSetupOptionRules::cyclicStart(mode, sd);
                iXYCyclicMode = mode;
                iXYLineSide = sd.side;
                iXYLineDirection = sd.direction;
                return;
            }
        if (c == p->RadioButtonCyclicReversal1() || c == p->RadioButtonCyclicReversal2()) {
            iXYCyclicReverse = c == p->RadioButtonCyclicReversal1() ? 1 : 2;
            return;
        }
        if (c == p->RadioButtonBarType1() || c == p->RadioButtonBarType2() || c == p->RadioButtonBarType3()) {
            // The three buttons give method and side as 1 and 1, 1 and 2, and 2 and 1.
            iXYPointMethod = c == p->RadioButtonBarType3() ? 2 : 1;
            iXYLineSide = c == p->RadioButtonBarType2() ? 2 : 1;
            return;
        }
        if (c == p->RadioButtonDashedMethod1() || c == p->RadioButtonDashedMethod2()
            || c == p->RadioButtonContourMethod1() || c == p->RadioButtonContourMethod2()) {
            // The dashed and contour buttons write one shared setting, so a choice made in one
            // mode carries over to the other.
            iXYDashedMethod = (c == p->RadioButtonDashedMethod1() || c == p->RadioButtonContourMethod1()) ? 1 : 2;
            SetOptionsTextEnabled();
            return;
        }
        QRadioButton* const rasterButtons[] = {p->RadioButtonRasterDirection1(), p->RadioButtonRasterDirection2(),
                                               p->RadioButtonRasterDirection3(), p->RadioButtonRasterDirection4()};
        for (int i = 0; i < 4; ++i)
            if (c == rasterButtons[i]) {
                // The first two buttons give direction 1 and the last two direction 2, while the
                // side alternates. Index 2 gives direction 2 and side 1, which SetOptionButtons
                // maps back to the third button.
                iXYLineDirection = i < 2 ? 1 : 2;
                iXYLineSide = i % 2 == 0 ? 1 : 2;
                return;
            }
        if (c == p->RadioButtonManualMethod1()) {
            iXYManualMethod = 1;
            SetOptionsTextEnabled();
            // Frees the increments choice that methods 2 and 3 lock. The stored value stays, so
            // after those methods it is still 2.
            p->GroupBoxManualAutoX()->setEnabled(true);
            return;
        }
        if (c == p->RadioButtonManualMethod2() || c == p->RadioButtonManualMethod3()) {
            iXYManualMethod = c == p->RadioButtonManualMethod2() ? 2 : 3;
            SetOptionsTextEnabled();
            // Methods 2 and 3 rule out increments setting 1. The second button is selected while
            // its group may still be enabled, and the group is locked afterwards.
            iXYAutoIncrements = 2;
            selectFromCode(p->RadioButtonManualAutoX2());
            p->GroupBoxManualAutoX()->setEnabled(false);
            return;
        }
        if (c == p->RadioButtonManualAutoX1() || c == p->RadioButtonManualAutoX2()) {
            iXYAutoIncrements = c == p->RadioButtonManualAutoX1() ? 1 : 2;
            return;
        }
        if (c == p->RadioButtonAngleUnits1() || c == p->RadioButtonAngleUnits2()) {
            iXYAngleUnits = c == p->RadioButtonAngleUnits1() ? 1 : 2;
            return;
        }
    }, opts);
}
