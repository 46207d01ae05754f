// Options page opening: title, working copies, loading the controls from the settings,
// the number fields' enabling, and the layout per analysis mode.
#include <QTimer>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsWarning.h"
#include "gel/setup/GelSetupRules.h"
#include "gel/setup/PanelGelSetupOptionsx.h"
#include "gel/setup/formGelSetup.h"
#include "widgets/OptionPages.h"

namespace {

// Checking a button that is already checked sends no toggled signal, so a repeated selection does
// not run its toggle handling again.
void select(QRadioButton* b) { b->setChecked(true); }

} // namespace

// isHidden looks at the panel's own state only, so the answer stays true to the page even while
// the window around it is not on screen.
bool formGelSetup::optionsPageShown() { return !PanelGelSetupOptions()->isHidden(); }

// Prepares the page in steps that depend on each other: the remembered settings are corrected and
// copied to the working copies, the controls are loaded from them, the groups are placed, and the
// colour mode is matched to the image. The panel is made visible only after that.
void formGelSetup::ShowGelSetupOptions()
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: ShowGelSetupOptions"), [&] {
        using namespace modSettingsGel;
        PanelGelSetupOptionsx* p = PanelGelSetupOptions();
        // As the default button, OK also answers the Enter key.
        p->ButtonGelSetupOptionsOK()->setDefault(true);
        // Qt gives this dynamic property no meaning of its own; it has an effect only where code
        // looks it up by name.
        p->ButtonGelSetupOptionsCancel()->setProperty("Cancel", true);
        QString title = QStringLiteral("Gel Analysis Options  ") + GelSetupRules::modeTitle(iGelScanMode, iGelNegative);
        if (modOther::iGelDemoImage > 0)
            title += QStringLiteral(" - default options have been pre-selected");
        setWindowTitle(title);

        // The working copies start from what is remembered for the mode; no kind and a
        // previous calibration are not kept over an opening.
        auto working = [](int& back, int replacement, int drawMethod) {
            // The remembered setting is passed by reference, so the replacement changes it as well
            // as the working copy. In lane mode a remembered 7 becomes 1 in
            // iGelBackCorrectionLane, and the same 1 goes to iGelBackCorrection; a remembered 3
            // passes through unchanged.
            if (back == 0 || back == 7)
                back = replacement;
            modGel::iGelBackCorrection = back;
            modGel::iGelDrawMethod = drawMethod;
        };
        // Lanes fall back to background 1, segments and dot blots to 2, the values that Default
        // restores too. Any other mode leaves the working copies as they were.
        switch (iGelScanMode) {
        case 1: working(iGelBackCorrectionLane, 1, iGelDrawMethodLane); break;
        case 2: working(iGelBackCorrectionSegment, 2, iGelDrawMethodSegment); break;
        case 3: working(iGelBackCorrectionDotBlot, 2, iGelDrawMethodDotBlot); break;
        default: break;
        }
        if (iGelScanMode == 2 || iGelScanMode == 3)
            iGelLaneWidthMode = 1;

        // Has to follow the steps above: it selects the background button from the remembered
        // value, which must be rid of 0 and 7 by now, and the enabling at its end reads the
        // working drawing method.
        SetOptionButtons();
        GelSetupOptionsLayout();
        p->move(0, 0);
        App::DoEvents();
        if (modGeneral::cDigMode == QLatin1String("G")) {
            // Must be tested before the next assignment overwrites iGelColorMode. It catches
            // grayscale analysis being set while the image is in colour.
            if (iGelColorMode == 2 && modGel::iGelImageColorMode == 3)
                modGel::bConvertToGrayFlag = true;
            iGelColorMode = modGel::iGelImageColorMode;
            // Colour is taken over from the image only once iWarningPerm1 is set. With a colour
            // image, analysis mode 2 and iWarningPerm1 at 0, the conversion flag is raised, the
            // mode goes to 3 for a moment and then back to 2 with the first button selected.
            if (iGelColorMode == 3 && modSettingsWarning::iWarningPerm1 == 0) {
                iGelColorMode = 2;
                select(p->RadioButtonColorMode1());
            }
        }
        p->setVisible(true);
        // Keys pressed while the window itself has the focus reach the page too.
        installEventFilter(p);
    }, guardOptions());
}

// Loads the controls from the settings. It is not a pure read: the colour mode is normalised here,
// selecting a button can run its handling, and SetOptionsTextEnabled may set the lane count. A
// setting whose value matches no button leaves that group's selection as it was.
void formGelSetup::SetOptionButtons()
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: SetOptionButtons"), [&] {
        using namespace modSettingsGel;
        PanelGelSetupOptionsx* p = PanelGelSetupOptions();
        // Each test reads its setting at that moment: the handling of a selection may
        // have changed it.
        if (iGelViewType == 1)
            select(p->RadioButtonGelMainImageView1());
        else if (iGelViewType == -1)
            select(p->RadioButtonGelMainImageView2());

        // Anything but 3 counts as grayscale, so an unset 0 is stored as 2 and the setting always
        // agrees with a button.
        if (iGelColorMode != 3) {
            iGelColorMode = 2;
            select(p->RadioButtonColorMode1());
        }
        if (iGelColorMode == 3)
            select(p->RadioButtonColorMode2());
        p->TextBoxColorMode()->setText(myCStr(iGelHSBRange));
        // A grayscale image offers no colour to analyse, so the second colour option and its hue
        // field are closed.
        if (modGel::iGelImageColorMode == 2) {
            p->RadioButtonColorMode2()->setEnabled(false);
            optionpages::SetLabeledFieldEnabled(p->LabelColorMode(), p->TextBoxColorMode(), false);
        }

        // Stays -1 outside modes 1 to 3, which fails the range test below, so no background button
        // is selected.
        int back = -1;
        switch (iGelScanMode) {
        case 1: back = iGelBackCorrectionLane; break;
        case 2: back = iGelBackCorrectionSegment; break;
        case 3: back = iGelBackCorrectionDotBlot; break;
        default: break;
        }
        // Ordered so that background n is at index n - 1: a value of 3 picks backRadios[2],
        // RadioButtonBackground3. The test below keeps 0 and -1 from indexing outside the array.
        QRadioButton* const backRadios[7] = {p->RadioButtonBackground1(), p->RadioButtonBackground2(),
                                             p->RadioButtonBackground3(), p->RadioButtonBackground4(),
                                             p->RadioButtonBackground5(), p->RadioButtonBackground6(),
                                             p->RadioButtonBackground7()};
        if (back >= 1 && back <= 7)
            select(backRadios[back - 1]);

        if (iGelOptical == 1)
            select(p->RadioButtonOpticalIntensity1());
        else if (iGelOptical == 2)
            select(p->RadioButtonOpticalIntensity2());
        if (iGelScanDirection == 1)
            select(p->RadioButtonScanDirection1());
        else if (iGelScanDirection == 2)
            select(p->RadioButtonScanDirection2());

        // The stored spacings are loaded only when the demo image's number equals the analysis
        // mode. With demo 2 opened in mode 3 the counts are filled in, but this method leaves the
        // spacing fields alone.
        const int demo = modOther::iGelDemoImage;
        if (iGelScanMode == 1) {
            if (iGelDrawMethodLane == 1)
                select(p->RadioButtonLaneDrawing1());
            else if (iGelDrawMethodLane == 2)
                select(p->RadioButtonLaneDrawing2());
            p->TextBoxLaneDrawing1()->setText(myCStr(iGelCloneLaneNumber));
            if (demo == 1 && iGelCloneLaneHoriz > 0)
                p->TextBoxLaneDrawing2()->setText(myCStr(iGelCloneLaneHoriz));
        } else if (iGelScanMode == 2 || iGelScanMode == 3) {
            const bool dots = iGelScanMode == 3;
            const int method = dots ? iGelDrawMethodDotBlot : iGelDrawMethodSegment;
            if (method == 1)
                select(p->RadioButtonSegmentDrawing1());
            else if (method == 2)
                select(p->RadioButtonSegmentDrawing2());
            p->TextBoxSegmentDrawing1()->setText(myCStr(dots ? iGelCloneDotColNumber : iGelCloneSegColNumber));
            p->TextBoxSegmentDrawing3()->setText(myCStr(dots ? iGelCloneDotRowNumber : iGelCloneSegRowNumber));
            const int horiz = dots ? iGelCloneDotHoriz : iGelCloneSegHoriz;
            const int vert = dots ? iGelCloneDotVert : iGelCloneSegVert;
            // Both spacings must be positive; if either is 0, neither is written, so a stored
            // value never stands beside one from another source.
            if (demo == iGelScanMode && horiz > 0 && vert > 0) {
                p->TextBoxSegmentDrawing2()->setText(myCStr(horiz));
                p->TextBoxSegmentDrawing4()->setText(myCStr(vert));
            }
        }

        if (iGelLaneWidthMode == 1)
            select(p->RadioButtonLaneWidth1());
        else if (iGelLaneWidthMode == 2)
            select(p->RadioButtonLaneWidth2());
        if (iGelLineType == 1)
            select(p->RadioButtonSegmentLineType1());
        else if (iGelLineType == 2)
            select(p->RadioButtonSegmentLineType2());
        else if (iGelLineType == 3)
            select(p->RadioButtonSegmentLineType3());
        if (iGelSatCheck == 1)
            select(p->RadioButtonSaturationChecking1());
        else if (iGelSatCheck == 2)
            select(p->RadioButtonSaturationChecking2());
        if (iGelSequenceMode == 1)
            select(p->RadioButtonSequenceMode1());
        else if (iGelSequenceMode == 2)
            select(p->RadioButtonSequenceMode2());
        // Speed uses 1 and 0, unlike the neighbouring settings, which count from 1. The 0 is a
        // real choice here, not an unset value.
        if (iGelSpeed == 1)
            select(p->RadioButtonGelSpeed1());
        else if (iGelSpeed == 0)
            select(p->RadioButtonGelSpeed0());

        // Runs after all selections, since their handling may still change the settings it reads.
        SetOptionsTextEnabled();
    }, guardOptions());
}

// Brings the fields' enabling in line with the current settings, for the current mode's group
// only. A field disabled here is not skipped by OK: AcceptField brings its text into range and the
// number is stored.
void formGelSetup::SetOptionsTextEnabled()
{
    using namespace modSettingsGel;
    using optionpages::SetLabeledFieldEnabled;
    PanelGelSetupOptionsx* p = PanelGelSetupOptions();
    SetLabeledFieldEnabled(p->LabelColorMode(), p->TextBoxColorMode(), iGelColorMode == 3);
    // Reads the working drawing method, not the mode's remembered one, so the fields follow a
    // choice that OK has not yet stored.
    const bool clone = modGel::iGelDrawMethod == 2;
    if (iGelScanMode == 1) {
        SetLabeledFieldEnabled(p->LabelLaneDrawing1(), p->TextBoxLaneDrawing1(), clone);
        SetLabeledFieldEnabled(p->LabelLaneDrawing2(), p->TextBoxLaneDrawing2(), clone);
    }
    if (iGelScanMode == 2 || iGelScanMode == 3) {
        SetLabeledFieldEnabled(p->LabelSegmentDrawing1(), p->TextBoxSegmentDrawing1(), clone);
        SetLabeledFieldEnabled(p->LabelSegmentDrawing2(), p->TextBoxSegmentDrawing2(), clone);
        SetLabeledFieldEnabled(p->LabelSegmentDrawing3(), p->TextBoxSegmentDrawing3(), clone);
        SetLabeledFieldEnabled(p->LabelSegmentDrawing4(), p->TextBoxSegmentDrawing4(), clone);
    }
    // ACGT sequencing reads four lanes, one for each base.
    if (iGelScanMode == 1 && iGelSequenceMode == 2) {
        // Must come after the general lane enabling. With drawing method 2 the count field was
        // just opened above; here it is fixed at 4 and closed again, while the spacing field keeps
        // its state. The setting is overwritten too, so a former count of 8 does not return when
        // sequencing is switched off.
        iGelCloneLaneNumber = 4;
        p->TextBoxLaneDrawing1()->setText(myCStr(iGelCloneLaneNumber));
        SetLabeledFieldEnabled(p->LabelLaneDrawing1(), p->TextBoxLaneDrawing1(), false);
    }
}

// Builds the page from the tables in GelSetupRules: panel size, captions, the groups with their
// places, and last the tab order. Button heights on the page and the focus chain depend on the
// mode, so they are settled after the groups.
void formGelSetup::GelSetupOptionsLayout()
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: GelSetupOptionsLayout"), [&] {
        using namespace GelSetupRules;
        PanelGelSetupOptionsx* p = PanelGelSetupOptions();
        const int mode = modSettingsGel::iGelScanMode;
        QPushButton* const buttons[3] = {p->ButtonGelSetupOptionsOK(), p->ButtonGelSetupOptionsCancel(),
                                         p->ButtonGelSetupOptionsDefault()};
        // These TabIndex values are plain dynamic properties that Qt does not use for focus; the
        // real order comes from the setTabOrder calls at the end.
        for (int i = 0; i < 3; ++i)
            buttons[i]->setProperty("TabIndex", i);
        p->resize(kPanelWidth, p->height());
        // Only the horizontal places are set here; the buttons keep their y until the last step
        // moves all three to the mode's common top.
        buttons[0]->move(kOKLeft, buttons[0]->y());
        buttons[1]->move(kCancelLeft, buttons[1]->y());
        buttons[2]->move(kDefaultLeft, buttons[2]->y());
        p->resize(p->width(), panelHeight(mode));

        // A null segmentDrawing caption means the group's present title is kept.
        const ModeCaptions captions = captionsForMode(mode);
        p->RadioButtonBackground1()->setText(QString::fromLatin1(captions.background1));
        if (captions.segmentDrawing)
            p->GroupBoxSegmentDrawing()->setTitle(QString::fromLatin1(captions.segmentDrawing));
        p->GroupBoxSegmentLineType()->setTitle(QString::fromLatin1(captions.lineType));
        // The longer lane caption must not be clipped by the platform font; it alone shrinks.
        p->RadioButtonBackground1()->setFont(optionpages::PixelFont(11));
        optionpages::FitGroupCaptions({p->RadioButtonBackground1()});

        // Focus: OK, Cancel, Default, then the controls of each placed group in the group's
        // order (a group box itself takes no focus, so the framework keeps it out of the chain).
        std::vector<QWidget*> chain(buttons, buttons + 3);
        // Each name in the layout table must belong to a group box on the panel, because the
        // lookup's result is cast and used without a test. The table's order also decides the
        // order of the groups in the focus chain.
        for (const GroupPlace& place : layoutForMode(mode)) {
            auto* group = static_cast<QGroupBox*>(p->controlNamed(place.group));
            group->move(place.left, place.top);
            group->setVisible(true);
            group->setProperty("TabIndex", place.tabIndex);
            // The help button leaves its group only now, so it keeps the place the move gave it.
            if (QToolButton* help = p->helpButtonOf(group)) {
                // Taken while the button is still inside the group, as its coordinates change
                // meaning with the parent. A button at (300, 0) in a group at (10, 200) has to go
                // to (310, 200) on the panel.
                const QPoint at = help->mapTo(p, QPoint(0, 0));
                // A change of parent hides a widget and resets its position, which is why the move
                // and the show follow.
                help->setParent(p);
                help->move(at);
                help->resize(22, 22);
                help->show();
                help->installEventFilter(p);
            }
            for (QWidget* member : p->groupFocusOrder(group))
                chain.push_back(member);
        }
        for (QPushButton* b : buttons)
            b->move(b->x(), frameButtonsTop(mode));
        // Links neighbours from front to back, as setTabOrder needs. OK, Cancel, Default, A and B
        // give four calls, the third joining Default to A, the first control of the first group.
        for (size_t i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    }, guardOptions());
}
