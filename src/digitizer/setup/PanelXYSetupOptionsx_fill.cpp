// Options page opening: title, filling the controls from the settings, range-box enabling.
#include <QTimer>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "digitizer/setup/XYSetupOptionRules.h"
#include "digitizer/setup/formXYSetup.h"
#include "widgets/OptionPages.h"

namespace {

// Prepares the options page and shows it. ShowXYSetupOptions builds the window title, has
// SetOptionButtons copy the settings into the controls, lays the page out and then makes it
// visible. SetOptionButtons works from the scan mode and checks the button that matches each
// stored value, and it also rewrites settings that do not fit the image or one another. Buttons
// are checked through setChecked, which does not run the click rules, so the side effects of a
// choice are repeated here by hand. SetOptionsTextEnabled reads the settings, not the buttons, and
// therefore has to follow any change to them.
void select(QRadioButton* b) { b->setChecked(true); }

using optionpages::SetLabeledFieldEnabled;

// Gives both guarded methods below the same exit flag and cancel action. The options hold a
// pointer into the window and a lambda that captures it, so they must not outlive the window.
modGlobalMethods::GuardOptions windowGuard(formXYSetup* w)
{
    modGlobalMethods::GuardOptions o;
    o.exitFlag = &w->iLocalExit;
    o.onCancel = [w] { w->TimerFormClose()->start(); };
    return o;
}

} // namespace

// The controls are filled and laid out before setVisible, so a page that was hidden appears with
// its selections in place. Opening the page again does not stack up event filters, because Qt
// moves a filter that is already installed instead of adding it twice.
void formXYSetup::ShowXYSetupOptions()
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: ShowXYSetupOptions"), [&] {
        PanelXYSetupOptionsx* p = PanelXYSetupOptions();
        p->ButtonXYSetupOptionsOK()->setDefault(true);
        // This is a plain dynamic property that Qt gives no meaning of its own; Escape is handled
        // in Event_KeyDown.
        p->ButtonXYSetupOptionsCancel()->setProperty("Cancel", true);
        setWindowTitle(XYSetupOptionRules::optionsTitle(0, 0));
        const int mode = modSettingsXY::iXYScanModeValue;
        // A mode outside 1 to 10 leaves the title without a mode name.
        if (mode >= 1 && mode <= 10)
            setWindowTitle(windowTitle() + XYSetupOptionRules::modeName(mode));
        if (modOther::iXYDemoImage > 0)
            setWindowTitle(windowTitle() + QStringLiteral(" - default options have been pre-selected"));
        SetOptionButtons();
        XYSetupOptionsLayout();
        p->move(0, p->y());
        p->move(0, 0);
        p->setVisible(true);
        // Keys pressed while the window itself has the focus reach the page too.
        installEventFilter(p);
    }, windowGuard(this));
}

// The order of the steps matters. The colour type is settled before its button is chosen, the grid
// filter may change the point method that step 9 reads, and the manual method may change the
// increments that step 20 reads. A stored value outside a group's range checks nothing in that
// group.
void formXYSetup::SetOptionButtons()
{
    modGlobalMethods::guard(QStringLiteral("formXYSetup: SetOptionButtons"), [&] {
        using namespace modSettingsXY;
        PanelXYSetupOptionsx* p = PanelXYSetupOptions();
        const int mode = iXYScanModeValue;
        const bool newImage = modGeneral::cDigMode == QLatin1String("D");
        // For a new image, type 0 falls back to colour type 1 in step 2, while a stored colour
        // type of 4 is kept.
        const int imageType = modGeneral::iXYImageColorType;

        // 1. Copies the digitizing window restores from when it closes.
        modGeneral::iXYPointMethodTemp = iXYPointMethod;
        // The copies are taken before the corrections below. If step 8 turns point method 3 into
        // 1, the copy still holds 3.
        modGeneral::iXYLineSideTemp = iXYLineSide;
        modGeneral::iXYLineDirectionTemp = iXYLineDirection;
        modGeneral::iXYLineAlgorithmTemp = iXYLineAlgorithm;
        modGeneral::iXYScaleTypeTemp = iXYScaleType;

        // 2. A new image brings its own colour type, unless "all but background" is chosen.
        if (newImage && iXYColorType != 4)
            iXYColorType = imageType != 0 ? imageType : 1;

        // 3. View.
        if (iXYViewType == 1)
            select(p->RadioButtonXYMainImageView1());
        else if (iXYViewType == -1)
            select(p->RadioButtonXYMainImageView2());

        // 4. Colour type.
        QRadioButton* const colorButtons[] = {p->RadioButtonColorType1(), p->RadioButtonColorType2(),
                                              p->RadioButtonColorType3(), p->RadioButtonColorType4()};
        // The range test protects the array index: type 1 is element 0 and type 4 is element 3.
        if (iXYColorType >= 1 && iXYColorType <= 4)
            select(colorButtons[iXYColorType - 1]);

        // 5. An image cannot gain colours it does not have.
        if (imageType == 1) {
            // Image type 1 loses buttons 2 and 3, type 2 loses button 3, and any other type loses
            // none.
            p->RadioButtonColorType2()->setEnabled(false);
            p->RadioButtonColorType3()->setEnabled(false);
        } else if (imageType == 2) {
            p->RadioButtonColorType3()->setEnabled(false);
        }

        // 6. Intensity range.
        p->TextBoxColorType()->setText(myCStr(iXYGrayScaleRange));

        // 7. Scale.
        if (mode >= 1 && mode <= 9) {
            // Mode 10 has no scale choice; it uses the angle units of step 21 instead.
            QRadioButton* const b[] = {p->RadioButtonScale1(), p->RadioButtonScale2(),
                                       p->RadioButtonScale3(), p->RadioButtonScale4()};
            if (iXYScaleType >= 1 && iXYScaleType <= 4)
                select(b[iXYScaleType - 1]);
        }

        // 8. Grid-line filter.
        if (mode >= 1 && mode <= 6) {
            // Filter 2 works on grayscale, type 2, so a new image of another type starts with
            // filter 1.
            if (newImage && iXYGridFilter == 2 && imageType != 2)
                iXYGridFilter = 1;
            if (iXYGridFilter == 1 || iXYGridFilter == 2 || iXYGridFilter == 4) {
                select(iXYGridFilter == 1   ? p->RadioButtonGridLine1()
                       : iXYGridFilter == 2 ? p->RadioButtonGridLine2()
                                            : p->RadioButtonGridLine4());
                p->RadioButtonLineSide4()->setEnabled(true);
                p->GroupBoxLineAlgorithm()->setEnabled(true);
            } else if (iXYGridFilter == 3) {
                select(p->RadioButtonGridLine3());
                p->RadioButtonLineSide4()->setEnabled(false);
                // Filter 3 cannot be combined with point method 3. A stored method 3 with side 2
                // becomes method 1 with side 1, so step 9 then checks RadioButtonLineSide1 again.
                if (iXYPointMethod == 3) {
                    iXYPointMethod = 1;
                    iXYLineSide = 1;
                    select(p->RadioButtonLineSide1());
                    iXYLineAlgorithm = 2;
                    select(p->RadioButtonLineAlgorithm2());
                    p->GroupBoxLineAlgorithm()->setEnabled(false);
                }
            }
            // setText does not emit textEdited, so filling the box does not start the range
            // filter.
            p->TextBoxGridLine()->setText(myCStr(iXYGridFilterRange));
        }

        // 9. Line side and point assignment.
        if (mode == 1 || mode == 2 || mode == 5) {
            // Four buttons stand for two settings: method 1 splits by side into the first two,
            // while methods 2 and 3 have one button each.
            if (iXYPointMethod == 1 && iXYLineSide == 1)
                select(p->RadioButtonLineSide1());
            if (iXYPointMethod == 1 && iXYLineSide == 2)
                select(p->RadioButtonLineSide2());
            if (iXYPointMethod == 2) {
                select(p->RadioButtonLineSide3());
                // Method 2 is paired with side 1, the same pair the third bar type button writes.
                iXYLineSide = 1;
            }
            if (iXYPointMethod == 3)
                select(p->RadioButtonLineSide4());
        }

        // 10. Follow direction.
        if (mode == 1 || mode == 2 || mode == 4 || mode == 5) {
            // Modes 3 and 6 take their direction from the start choice, and modes 7 and 8 from the
            // raster corner.
            if (iXYLineDirection == 1)
                select(p->RadioButtonLineDirection1());
            else if (iXYLineDirection == 2)
                select(p->RadioButtonLineDirection2());
        }

        // 11. Follow algorithm.
        if (mode >= 1 && mode <= 6) {
            if (iXYLineAlgorithm == 1)
                select(p->RadioButtonLineAlgorithm1());
            else if (iXYLineAlgorithm == 2)
                select(p->RadioButtonLineAlgorithm2());
        }

        // 12. Speed.
        if (mode >= 1 && mode <= 8) {
            QRadioButton* const b[] = {p->RadioButtonXYSpeed0(), p->RadioButtonXYSpeed1(),
                                       p->RadioButtonXYSpeed2(), p->RadioButtonXYSpeed3(),
                                       p->RadioButtonXYSpeed4(), p->RadioButtonXYSpeed5()};
            // Speeds count from 0, so the value is the array index itself, unlike the other
            // groups, which subtract 1.
            if (iXYSpeed >= 0 && iXYSpeed <= 5)
                select(b[iXYSpeed]);
        }

        // 13. Multi-line method.
        if (mode == 2) {
            QRadioButton* const b[] = {p->RadioButtonMultiLine1(), p->RadioButtonMultiLine2(),
                                       p->RadioButtonMultiLine3()};
            if (iXYMultiLine >= 1 && iXYMultiLine <= 3)
                select(b[iXYMultiLine - 1]);
        }

        // 14, 17. Cyclic and contour starts share one setting and its side and direction.
        auto fillStart = [&](QRadioButton* const (&b)[4]) {
            // The result of cyclicStart guards both the index and the two writes, so it must
            // accept nothing but 1 to 4. An unknown start leaves side and direction as they were.
            // The parameter is a reference to an array of exactly four, so a shorter list does not
            // compile.
            XYSetupOptionRules::SideDirection sd{};
            if (XYSetupOptionRules::cyclicStart(iXYCyclicMode, sd)) {
                select(b[iXYCyclicMode - 1]);
                iXYLineSide = sd.side;
                iXYLineDirection = sd.direction;
            }
        };
        if (mode == 3) {
            QRadioButton* const b[4] = {p->RadioButtonCyclicFollow1(), p->RadioButtonCyclicFollow2(),
                                        p->RadioButtonCyclicFollow3(), p->RadioButtonCyclicFollow4()};
            fillStart(b);
            if (iXYCyclicReverse == 1)
                select(p->RadioButtonCyclicReversal1());
            else if (iXYCyclicReverse == 2)
                select(p->RadioButtonCyclicReversal2());
        }

        // 15. Bar type.
        if (mode == 4) {
            // Bar types are stored in the same point method and line side as the line side
            // buttons, so choosing one also changes what those would show in another mode.
            if (iXYPointMethod == 1 && iXYLineSide == 1)
                select(p->RadioButtonBarType1());
            if (iXYPointMethod == 1 && iXYLineSide == 2)
                select(p->RadioButtonBarType2());
            if (iXYPointMethod == 2) {
                select(p->RadioButtonBarType3());
                iXYLineSide = 1;
            }
        }

        // 16. Dashed/dotted line.
        if (mode == 5) {
            if (iXYDashedMethod == 1)
                select(p->RadioButtonDashedMethod1());
            else if (iXYDashedMethod == 2)
                select(p->RadioButtonDashedMethod2());
            p->TextBoxDashedMethod()->setText(myCStr(iXYDashedVertWindow));
        }

        // 17. Contour plot.
        if (mode == 6) {
            QRadioButton* const b[4] = {p->RadioButtonContourFollow1(), p->RadioButtonContourFollow2(),
                                        p->RadioButtonContourFollow3(), p->RadioButtonContourFollow4()};
            fillStart(b);
            // Modes 5 and 6 share the method and the window size, so a value set for one shows up
            // in the other.
            if (iXYDashedMethod == 1)
                select(p->RadioButtonContourMethod1());
            else if (iXYDashedMethod == 2)
                select(p->RadioButtonContourMethod2());
            p->TextBoxContourMethod()->setText(myCStr(iXYDashedVertWindow));
        }

        // 18. Raster corner: direction and side, nothing written.
        if (mode == 7 || mode == 8) {
            // This is the reverse of the click rule: direction 2 with side 1 checks the third
            // button.
            if (iXYLineDirection == 1 && iXYLineSide == 1)
                select(p->RadioButtonRasterDirection1());
            else if (iXYLineDirection == 1 && iXYLineSide == 2)
                select(p->RadioButtonRasterDirection2());
            else if (iXYLineDirection == 2 && iXYLineSide == 1)
                select(p->RadioButtonRasterDirection3());
            else if (iXYLineDirection == 2 && iXYLineSide == 2)
                select(p->RadioButtonRasterDirection4());
        }

        // 19. Manual point assignment.
        if (mode == 9 || mode == 10) {
            if (iXYManualMethod == 1)
                select(p->RadioButtonManualMethod1());
            // Methods 2 and 3 need increments setting 2. It is written before step 20, so mode 9
            // then checks RadioButtonManualAutoX2 inside the disabled group.
            if (iXYManualMethod == 2 || iXYManualMethod == 3) {
                select(iXYManualMethod == 2 ? p->RadioButtonManualMethod2() : p->RadioButtonManualMethod3());
                iXYAutoIncrements = 2;
                p->GroupBoxManualAutoX()->setEnabled(false);
            }
            p->TextBoxManualMethod()->setText(myCStr(iXYManualSearchSize));
        }

        // 20. Automatic x increments.
        if (mode == 9) {
            if (iXYAutoIncrements == 1)
                select(p->RadioButtonManualAutoX1());
            else if (iXYAutoIncrements == 2)
                select(p->RadioButtonManualAutoX2());
        }

        // 21. Angle units.
        if (mode == 10) {
            if (iXYAngleUnits == 1)
                select(p->RadioButtonAngleUnits1());
            else if (iXYAngleUnits == 2)
                select(p->RadioButtonAngleUnits2());
        }

        // 22.
        SetOptionsTextEnabled();

        // 23. Returning to the current image keeps its image options fixed.
        if (modGeneral::cDigMode == QLatin1String("R")) {
            // Disabling a group box also disables the buttons in it, whatever their own state. The
            // selections made above stay visible, and groups not listed here, such as speed, are
            // left alone.
            p->GroupBoxScale()->setEnabled(false);
            p->GroupBoxXYColorType()->setEnabled(false);
            p->GroupBoxGridLine()->setEnabled(false);
            p->GroupBoxAngleUnits()->setEnabled(false);
            p->ButtonXYSetupOptionsDefault()->setEnabled(false);
        }
    }, windowGuard(this));
}

// Call this after writing the setting, because it compares the stored values: the intensity box
// needs colour type 2, the grid box filter 4 and the manual box method 3. It has no guard of its
// own and runs inside its callers' guards.
void formXYSetup::SetOptionsTextEnabled()
{
    using namespace modSettingsXY;
    PanelXYSetupOptionsx* p = PanelXYSetupOptions();
    SetLabeledFieldEnabled(p->LabelColorType(), p->TextBoxColorType(), iXYColorType == 2);
    SetLabeledFieldEnabled(p->LabelGridLine(), p->TextBoxGridLine(), iXYGridFilter == 4);
    SetLabeledFieldEnabled(p->LabelManualMethod(), p->TextBoxManualMethod(), iXYManualMethod == 3);
}
