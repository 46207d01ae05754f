// formGel: the menu commands that line every box up on one typed value and the
// ones that set the counts and spacings of the next clone set.
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelBoxes.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"

namespace {

const QChar kCR(13);

// One row of texts for each alignment, from which AlignCommand builds its prompt, titles and
// refusals, so that all six commands share one body.
struct AlignWords {
    gelboxes::Align align;
    const char* word;        // "Left", ...
    const char* extentWord;  // the box's extent the value is combined with
    const char* edge;        // the image edge a box would pass
};

// Indexed by int(a), so the rows must stand in the order of the Align enum; a swapped row would
// show the words of another alignment. For Width and Height the extent word names a position,
// because there left plus width, or top plus height, is what may pass the edge.
constexpr AlignWords kAlign[] = {
    {gelboxes::Align::Left, "Left", "Width", "right"},   {gelboxes::Align::Right, "Right", "Width", "left"},
    {gelboxes::Align::Top, "Top", "Height", "bottom"},   {gelboxes::Align::Bottom, "Bottom", "Height", "top"},
    {gelboxes::Align::Width, "Width", "Left", "right"},  {gelboxes::Align::Height, "Height", "Top", "bottom"},
};

// Asks for one value and applies it to every box. The value must pass the range test, then the fit
// test over all boxes, then the lane width question, and only after that are the boxes changed.
// Every way out returns true, so the result does not tell a change from a cancel.
bool AlignCommand(formGel* w, gelboxes::Align a)
{
    const AlignWords& words = kAlign[int(a)];
    const QString word = QString::fromLatin1(words.word);
    const int W = modGeneral::iImageWidth, H = modGeneral::iImageHeight;
    // The current box only supplies the value offered in the prompt; it gets no other special
    // treatment.
    const int c = w->iSegBoxIndex;
    int current = 0, lo = 0, hi = 0;
    // Positions run from 0 to one less than the image size, extents from 1 to the full size: in an
    // image 800 wide, Left takes 0 to 799 and Width 1 to 800.
    switch (a) {
    case gelboxes::Align::Left: current = modGel::iGelBoxLeft[c]; hi = W - 1; break;
    case gelboxes::Align::Right: current = modGel::iGelBoxRight[c]; hi = W - 1; break;
    case gelboxes::Align::Top: current = modGel::iGelBoxTop[c]; hi = H - 1; break;
    case gelboxes::Align::Bottom: current = modGel::iGelBoxBottom[c]; hi = H - 1; break;
    // Width is right minus left, with no 1 added: left 10 and right 50 give 40. A fit test or
    // drawing that counts otherwise would be off by one.
    case gelboxes::Align::Width: current = modGel::iGelBoxRight[c] - modGel::iGelBoxLeft[c]; lo = 1; hi = W; break;
    case gelboxes::Align::Height: current = modGel::iGelBoxBottom[c] - modGel::iGelBoxTop[c]; lo = 1; hi = H; break;
    }
    const QString title = QStringLiteral("Align ") + modGel::cGelModeText2;
    modGeneral::cInput = w->InputBox(QStringLiteral("Enter the ") + word + QStringLiteral(" Align Value..."), title,
                                     w->myCStr(current));
    const QString closing = QString(kCR) + kCR + word + QStringLiteral(" Align Canceled!");
    const QString msgTitle = word + QStringLiteral(" Align Value");
    qint64 v = 0;
    // v is used only after Accepted. An empty entry ends the command without a message, while a
    // refused one names the bounds; neither changes a box.
    switch (gelboxes::WholeNumber(modGeneral::cInput, lo, hi, &w->iLocalExit, &v)) {
    case gelboxes::Typed::Empty:
        return true;
    case gelboxes::Typed::Refused:
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The ") + word + QStringLiteral(" Align value must be a positive integer between ")
                + w->myCStr(lo) + QStringLiteral(" and ") + w->myCStr(hi) + QStringLiteral(".") + closing,
            48, msgTitle);
        return true;
    case gelboxes::Typed::Accepted:
        break;
    }
    // Holds pointers into the shared box arrays, not copies, so AlignBoxes below changes the real
    // layout.
    const gelboxes::BoxArrays b{modGel::iGelBoxLeft.data(), modGel::iGelBoxTop.data(), modGel::iGelBoxRight.data(),
                                modGel::iGelBoxBottom.data()};
    // All boxes are tested before the first one is moved, so a refusal cannot leave half of them
    // aligned. With Left 700 in an image 800 wide, a box 150 wide would reach 850 and the whole
    // command is refused.
    if (!gelboxes::AlignFits(b, modGel::iGelNum, a, int(v), W, H)) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The ") + word + QStringLiteral(" Align value combined with the ")
                + QString::fromLatin1(words.extentWord) + QStringLiteral(" value of one (or more) of the ")
                + modGel::cGelModeText2 + QStringLiteral(", causes the ") + modGel::cGelModeText1
                + QStringLiteral(" to extend beyond the ") + QString::fromLatin1(words.edge)
                + QStringLiteral(" edge of the image.") + closing,
            48, msgTitle);
        return true;
    }
    if (a == gelboxes::Align::Width && modSettingsGel::iGelScanMode == 1) {
        // A width of 1 also works in the variable mode, so the answer only decides the mode and
        // the boxes are aligned either way.
        if (modSettingsGel::iGelLaneWidthMode == 1 && v == 1) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("The current Lane Width mode is Variable. Do you want to change to Single Pixel Lane "
                               "Width mode?"),
                36, QStringLiteral("Lane Width Mode"));
            if (modGeneral::iMessageButton == 6)
                modSettingsGel::iGelLaneWidthMode = 2;
        }
        // Here the answer matters: a width above 1 cannot go with single pixel lanes, so without
        // the change of mode the command ends with boxes and mode untouched. The question above
        // cannot lead into this one, as it needs v to be 1.
        if (modSettingsGel::iGelLaneWidthMode == 2 && v > 1) {
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(
                QStringLiteral("The current Lane Width mode is Single Pixel. Do you want to change to Variable Lane "
                               "Width mode?"),
                36, QStringLiteral("Lane Width Mode"));
            if (modGeneral::iMessageButton != 6)
                return true;
            modSettingsGel::iGelLaneWidthMode = 1;
        }
    }
    // The first change to the boxes; the redraw must follow it to show the new layout.
    gelboxes::AlignBoxes(b, modGel::iGelNum, a, int(v));
    w->DrawSegBoxAll();
    return true;
}

// The clone-set commands: what each asks, its bounds and where the answer goes.
enum class CloneSetting { Lanes, LaneHoriz, Columns, Rows, SegHoriz, SegVert };

// Runs in three parts: the first switch picks the setting, texts and upper bound, the middle asks
// and tests in the same way for all, and the last switch brings the tool panel in line. The
// setting is written only once every test has passed, so a cancel or refusal leaves it alone.
bool CloneSettingCommand(formGel* w, CloneSetting which)
{
    // Scan mode 3 has its own columns, rows and spacings, so changing them there leaves the values
    // of the other segment mode as they were. The lane commands do not look at this.
    const bool dots = modSettingsGel::iGelScanMode == 3;
    const int W = modGeneral::iImageWidth, H = modGeneral::iImageHeight;
    // Each case must point this at a setting, because it is read for the prompt and written at the
    // end without a null test; a new CloneSetting needs its own case.
    int* setting = nullptr;
    QString prompt, notice, title, refusal, refusalTitle;
    // The bound for the three counts. The spacing cases replace it with the image width or height,
    // and the refusal texts repeat the number, so both must change together.
    qint64 hi = 100;
    const auto spacingRefusal = [w](const QString& what, int bound) {
        return QStringLiteral("The ") + what + QStringLiteral(" (in pixels) must be an integer between 1 and ")
            + w->myCStr(bound) + QStringLiteral(".");
    };
    switch (which) {
    case CloneSetting::Lanes:
        setting = &modSettingsGel::iGelCloneLaneNumber;
        prompt = QStringLiteral("Enter the Number of Lanes for Clone Drawing Mode...");
        notice = QStringLiteral("Changes will only be applied to new Lanes.");
        title = QStringLiteral("Adjust Number of Lanes");
        refusal = QStringLiteral("The Number of Lanes must be an integer between 1 and 100.");
        refusalTitle = QStringLiteral("Number of Lanes");
        break;
    case CloneSetting::LaneHoriz:
        setting = &modSettingsGel::iGelCloneLaneHoriz;
        prompt = QStringLiteral("Enter the Horizontal Spacing for the Lanes (in pixels)...");
        title = QStringLiteral("Adjust Horizontal Spacing of Lanes");
        // A spacing may be as large as the image is wide at this point; whether the clone set then
        // fits is left to CloneSpacingFits below.
        hi = W;
        refusal = spacingRefusal(QStringLiteral("Horizontal Spacing for the Lanes"), W);
        refusalTitle = QStringLiteral("Horizontal Spacing");
        break;
    case CloneSetting::Columns:
        setting = dots ? &modSettingsGel::iGelCloneDotColNumber : &modSettingsGel::iGelCloneSegColNumber;
        prompt = QStringLiteral("Enter the Number of Segment Columns for Clone Drawing Mode...");
        notice = QStringLiteral("Changes will only be applied to new Segments.");
        title = QStringLiteral("Adjust Number of Segment Columns");
        refusal = QStringLiteral("The Number of Segment Columns must be an integer between 1 and 100.");
        refusalTitle = QStringLiteral("Number of Segment Columns");
        break;
    case CloneSetting::Rows:
        setting = dots ? &modSettingsGel::iGelCloneDotRowNumber : &modSettingsGel::iGelCloneSegRowNumber;
        prompt = QStringLiteral("Enter the Number of Segment Rows for Clone Drawing Mode...");
        notice = QStringLiteral("Changes will only be applied to new Segments.");
        title = QStringLiteral("Adjust Number of Segment Rows");
        refusal = QStringLiteral("The Number of Segment Rows must be an integer between 1 and 100.");
        refusalTitle = QStringLiteral("Number of Segment Rows");
        break;
    case CloneSetting::SegHoriz:
        setting = dots ? &modSettingsGel::iGelCloneDotHoriz : &modSettingsGel::iGelCloneSegHoriz;
        prompt = QStringLiteral("Enter the Horizontal Spacing for the Segments (in pixels)...");
        title = QStringLiteral("Adjust Horizontal Spacing of Segments");
        hi = W;
        refusal = spacingRefusal(QStringLiteral("Horizontal Spacing for the Segments"), W);
        refusalTitle = QStringLiteral("Horizontal Spacing");
        break;
    case CloneSetting::SegVert:
        setting = dots ? &modSettingsGel::iGelCloneDotVert : &modSettingsGel::iGelCloneSegVert;
        prompt = QStringLiteral("Enter the Vertical Spacing for the Segments (in pixels)...");
        title = QStringLiteral("Adjust Vertical Spacing of Segments");
        // The only setting measured against the image height; the refusal text gets the same H.
        hi = H;
        refusal = spacingRefusal(QStringLiteral("Vertical Spacing for the Segments"), H);
        refusalTitle = QStringLiteral("Vertical Spacing");
        break;
    }
    // Only the counts carry a notice, and it is added only when boxes exist that the change will
    // not touch.
    if (!notice.isEmpty() && modGel::iGelNum > 0)
        prompt += QString(3, kCR) + notice;
    modGeneral::cInput = w->InputBox(prompt, title, w->myCStr(*setting));
    qint64 v = 0;
    const QString closing = QString(kCR) + kCR + QStringLiteral("Input Canceled!");
    // The lower bound is 1 for all six settings, so 0 is refused like any other value out of
    // range.
    switch (gelboxes::WholeNumber(modGeneral::cInput, 1, hi, &w->iLocalExit, &v)) {
    case gelboxes::Typed::Empty:
        return true;
    case gelboxes::Typed::Refused:
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(refusal + closing, 48, refusalTitle);
        return true;
    case gelboxes::Typed::Accepted:
        break;
    }
    // A second, tighter limit after the general one: in sequence mode 5 passes the range of 1 to
    // 100 and is refused here, while 4 goes on.
    if (which == CloneSetting::Lanes && modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelSequenceMode == 2
        && v > 4) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The maximum Number of Lanes in Sequence Mode is 4.") + closing, 48,
            QStringLiteral("Number of Lanes"));
        return true;
    }
    const bool spacing = which == CloneSetting::LaneHoriz || which == CloneSetting::SegHoriz
                         || which == CloneSetting::SegVert;
    // The second argument is true for horizontal spacings and false for the vertical one. If the
    // set does not fit, the command ends here with the old spacing kept and no message of its own.
    if (spacing && !w->CloneSpacingFits(int(v), which != CloneSetting::SegVert))
        return true;
    *setting = int(v);
    PanelGelToolsDrawx* panel = w->PanelGelToolsDraw();
    // Runs after the setting is stored, so that the controls are brought up to date with the new
    // value and not the old one.
    switch (which) {
    case CloneSetting::Lanes:
    case CloneSetting::Columns:
    case CloneSetting::Rows:
        w->SetToolbarControlValues();
        break;
    // Lanes and segments share one horizontal control. Its number and its text are both set before
    // its method is called, so that the method finds them in agreement.
    case CloneSetting::LaneHoriz:
    case CloneSetting::SegHoriz:
        w->iNumericUpDownCloneHoriz = int(v);
        panel->NumericUpDownCloneHorizTextField()->setText(w->myCStr(v));
        w->NumericUpDownCloneHorizMethod(0);
        break;
    // The same three steps, in the same order, for the vertical control.
    case CloneSetting::SegVert:
        w->iNumericUpDownCloneVert = int(v);
        panel->NumericUpDownCloneVertTextField()->setText(w->myCStr(v));
        w->NumericUpDownCloneVertMethod(0);
        break;
    }
    return true;
}

} // namespace

// These six handlers only name their alignment; the prompt, the tests and the change are in
// AlignCommand, so a change there reaches all of them.
bool formGel::_mnusubGelAlignLeft_Action() { return AlignCommand(this, gelboxes::Align::Left); }
bool formGel::_mnusubGelAlignRight_Action() { return AlignCommand(this, gelboxes::Align::Right); }
bool formGel::_mnusubGelAlignTop_Action() { return AlignCommand(this, gelboxes::Align::Top); }
bool formGel::_mnusubGelAlignBottom_Action() { return AlignCommand(this, gelboxes::Align::Bottom); }
bool formGel::_mnusubGelAlignWidth_Action() { return AlignCommand(this, gelboxes::Align::Width); }
bool formGel::_mnusubGelAlignHeight_Action() { return AlignCommand(this, gelboxes::Align::Height); }

// The handlers from here on do the same for CloneSettingCommand. They change settings for the next
// clone set and leave the boxes already drawn alone.
bool formGel::_mnusubGelAdjustNumberOfLanes_Action() { return CloneSettingCommand(this, CloneSetting::Lanes); }
bool formGel::_mnusubGelAdjustHorizontalSpacingOfLanes_Action()
{
    return CloneSettingCommand(this, CloneSetting::LaneHoriz);
}
// Which column count this changes depends on the scan mode at the time of the call: the dot
// setting in mode 3, otherwise the segment one. The three segment handlers below follow the same
// rule.
bool formGel::_mnusubGelAdjustNumberOfSegmentColumns_Action()
{
    return CloneSettingCommand(this, CloneSetting::Columns);
}
bool formGel::_mnusubGelAdjustNumberOfSegmentRows_Action() { return CloneSettingCommand(this, CloneSetting::Rows); }
bool formGel::_mnusubGelAdjustHorizontalSpacingOfSegments_Action()
{
    return CloneSettingCommand(this, CloneSetting::SegHoriz);
}
bool formGel::_mnusubGelAdjustVerticalSpacingOfSegments_Action()
{
    return CloneSettingCommand(this, CloneSetting::SegVert);
}
