// Applying a clicked option of the options page: the plain options, the colour-mode
// questions for the loaded image, the turbo notice and the rotate information page.
#include <QTimer>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsWarning.h"
#include "gel/setup/PanelGelSetupOptionsx.h"
#include "gel/setup/formGelSetup.h"
#include "startup/formSplash.h"

namespace {

// Applies a clicked option of the options page to the settings. Plain options go through a table
// that pairs each radio with a setting and a value; the two colour modes have their own routines,
// because the loaded image may not suit the choice and the user is asked first. Those routines
// compare the image's type with the wanted mode and record a requested conversion in
// iGelImageColorModeTemp. They may also select the other radio, which comes back through the same
// click handler, so the order in which iGelColorMode is written matters.
const QChar CR(13);

QString paragraphs(std::initializer_list<const char*> parts)
{
    QString text;
    for (const char* part : parts) {
        // The break goes before each part except the first, so two parts give one blank line
        // between them and none at the end.
        if (!text.isEmpty())
            text += QString(2, CR);
        text += QString::fromLatin1(part);
    }
    return text;
}

int ask(const QString& text, int code, const char* title)
{
    // Returns the button the user chose; the callers below take 6 as Yes and 7 as No.
    return modGlobalMethods::MsgBoxKeep(text, code, QString::fromLatin1(title));
}

const char* const kUnknown = "The current image Color Type is unknown.";
const char* const kColour = "The current image is a Color image.";
const char* const kToGray = "Convert to Grayscale for analysis?";

void blackAndWhiteAlert()
{
    // Only informs: the callers reset the conversion request, set the cancel flag and close the
    // window.
    ask(paragraphs({"The current image is a Black and White (line art) image.",
                    "This image does not contain enough grayscale or color information to be analyzed. The original "
                    "image must be saved in a Grayscale or Color format."}),
        48, "Color Mode Alert");
}

} // namespace

void formGelSetup::RadioButtonGelOptions_ClickMethod(QWidget* control)
{
    modGlobalMethods::guard(QStringLiteral("formGelSetup: RadioButtonGelOptions_Click"), [&] {
        using namespace modSettingsGel;
        PanelGelSetupOptionsx* p = PanelGelSetupOptions();
        // One row per radio: the setting it writes, the value, and whether the text fields must be
        // enabled afresh afterwards.
        struct Plain {
            QWidget* radio;
            int* setting;
            int value;
            bool refresh;
        };
        // The rows hold this page's own widgets, so the table is built for each click. The lane
        // and segment drawing radios write the same setting, and the second image view is stored
        // as -1, not 2.
        const Plain plain[] = {
            {p->RadioButtonGelMainImageView1(), &iGelViewType, 1, false},
            {p->RadioButtonGelMainImageView2(), &iGelViewType, -1, false},
            {p->RadioButtonBackground1(), &modGel::iGelBackCorrection, 1, false},
            {p->RadioButtonBackground2(), &modGel::iGelBackCorrection, 2, false},
            {p->RadioButtonBackground3(), &modGel::iGelBackCorrection, 3, false},
            {p->RadioButtonBackground4(), &modGel::iGelBackCorrection, 4, false},
            {p->RadioButtonBackground5(), &modGel::iGelBackCorrection, 5, false},
            {p->RadioButtonBackground6(), &modGel::iGelBackCorrection, 6, false},
            {p->RadioButtonBackground7(), &modGel::iGelBackCorrection, 7, false},
            {p->RadioButtonOpticalIntensity1(), &iGelOptical, 1, false},
            {p->RadioButtonOpticalIntensity2(), &iGelOptical, 2, false},
            {p->RadioButtonScanDirection1(), &iGelScanDirection, 1, false},
            {p->RadioButtonScanDirection2(), &iGelScanDirection, 2, false},
            {p->RadioButtonLaneDrawing1(), &modGel::iGelDrawMethod, 1, true},
            {p->RadioButtonLaneDrawing2(), &modGel::iGelDrawMethod, 2, true},
            {p->RadioButtonSegmentDrawing1(), &modGel::iGelDrawMethod, 1, true},
            {p->RadioButtonSegmentDrawing2(), &modGel::iGelDrawMethod, 2, true},
            {p->RadioButtonLaneWidth1(), &iGelLaneWidthMode, 1, false},
            {p->RadioButtonLaneWidth2(), &iGelLaneWidthMode, 2, false},
            {p->RadioButtonSegmentLineType1(), &iGelLineType, 1, false},
            {p->RadioButtonSegmentLineType2(), &iGelLineType, 2, false},
            {p->RadioButtonSegmentLineType3(), &iGelLineType, 3, false},
            {p->RadioButtonSaturationChecking1(), &iGelSatCheck, 1, false},
            {p->RadioButtonSaturationChecking2(), &iGelSatCheck, 2, false},
            {p->RadioButtonSequenceMode1(), &iGelSequenceMode, 1, true},
            {p->RadioButtonSequenceMode2(), &iGelSequenceMode, 2, true},
            {p->RadioButtonGelSpeed1(), &iGelSpeed, 1, false},
        };
        // The colour radios are taken out before the table because their choice can be refused or
        // changed by an answer.
        if (control == p->RadioButtonColorMode1()) {
            GrayscaleRadioClicked();
            return;
        }
        if (control == p->RadioButtonColorMode2()) {
            HsbRadioClicked();
            return;
        }
        for (const Plain& option : plain)
            if (control == option.radio) {
                *option.setting = option.value;
                // The setting is stored first, so the refresh can work from the new value.
                if (option.refresh)
                    SetOptionsTextEnabled();
                return;
            }
        if (control == p->RadioButtonGelSpeed0()) {
            // The flag is set once the notice has been shown, so later clicks switch to turbo
            // without it.
            if (modGeneral::iWarningTemp14 == 0) {
                ask(QStringLiteral("Turbo mode does not display the gel digitizing process as the image is being "
                                   "digitized."),
                    64, "Turbo Mode");
                modGeneral::iWarningTemp14 = 1;
            }
            iGelSpeed = 0;
            return;
        }
        if (control == p->ButtonGelRotate() || control == p->LabelGelRotate()) {
            // The page is named before the splash window is fetched and shown. The rotate button
            // and its label both lead here.
            modMenuVariables::cSplashPage = QStringLiteral("Rotate");
            modGlobalMethods::ShowModalCentered(formSplash::instance(), this);
            App::DoEvents();
        }
    }, guardOptions());
}

void formGelSetup::GrayscaleRadioClicked()
{
    using modSettingsGel::iGelColorMode;
    PanelGelSetupOptionsx* p = PanelGelSetupOptions();
    // A reference, so each assignment to T changes the shared request at once: 2 asks for
    // grayscale, 3 for color, and 0 records that no conversion was agreed.
    int& T = modGel::iGelImageColorModeTemp;
    const int type = modGel::iGelImageColorMode;
    modGel::bConvertToGrayFlag = false;
    // With the page shown, a repeated selection of the active mode asks nothing. While the page is
    // still hidden the checks run even if grayscale is already stored.
    if (optionsPageShown() && iGelColorMode == 2)
        return;
    auto hsbBack = [&] {
        // Selecting the HSB radio raises its own click. With the page shown, HsbRadioClicked finds
        // mode 3 still stored and leaves at once, so no second question follows.
        if (iGelColorMode == 3) {
            p->RadioButtonColorMode2()->setChecked(true);
            p->RadioButtonColorMode2()->setFocus();
        }
    };
    // The questions about the image type belong to this digitizing mode; in others the code goes
    // on to the negative test below.
    if (modGeneral::cDigMode == QLatin1String("G")) {
        if (type == 0) {
            if (ask(paragraphs({kUnknown, kToGray}), 36, "Color Type Unknown") == 6) {
                T = 2;
            } else {
                // A refusal leaves iGelColorMode unchanged, which is what hsbBack relies on.
                T = 0;
                hsbBack();
                return;
            }
        } else if (type == 1) {
            blackAndWhiteAlert();
            T = 0;
            hsbBack();
            // Such an image cannot be analyzed in either mode, so the whole setup ends as a
            // cancel.
            modGeneral::iCancelFlag = 1;
            CloseFormGelSetup();
            return;
        } else if (type == 3) {
            // Asked while the page is loading and only until the user has once answered No, which
            // sets iWarningPerm1.
            if (!optionsPageShown() && modSettingsWarning::iWarningPerm1 == 0) {
                // The page is made visible first, so the question does not appear over an empty
                // window.
                p->setVisible(true);
                const int answer = ask(paragraphs({kColour,
                                                   "Although you can analyze this image in HSB color mode to "
                                                   "differentiate colors, gel images are generally analyzed as "
                                                   "Grayscale images.",
                                                   kToGray}),
                                       36, "Color Mode Alert");
                if (answer == 6) {
                    T = 2;
                    iGelColorMode = 2;
                    // The image will be grayscale once converted, so HSB is no longer offered.
                    p->RadioButtonColorMode2()->setEnabled(false);
                    SetOptionButtons();
                } else if (answer == 7) {
                    // No selects HSB here, although the grayscale radio brought the code to this
                    // point.
                    T = 0;
                    iGelColorMode = 3;
                    SetOptionButtons();
                    modSettingsWarning::iWarningPerm1 = 1;
                }
                return;
            }
            // On a shown page the question comes with each change to grayscale. Yes goes on to the
            // end of the routine; No returns with the stored mode kept.
            if (optionsPageShown()) {
                if (ask(paragraphs({kColour, kToGray}), 36, "Color Mode Alert") == 6) {
                    T = 2;
                    iGelColorMode = 2;
                    p->RadioButtonColorMode2()->setEnabled(false);
                } else {
                    T = 0;
                    if (iGelColorMode == 3)
                        SetOptionButtons();
                    return;
                }
            }
        }
    }
    // A colour image cannot be read as a negative.
    if (type == 3 && T != 2 && modSettingsGel::iGelNegative == 2) {
        const QString text = QStringLiteral("Color images cannot be analyzed in Negative Image Mode. Only Grayscale "
                                            "images can be analyzed in Negative Image Mode.")
                             + QString(2, CR) + QStringLiteral("Do you want to convert the image to Grayscale?")
                             + QString(2, CR) + QStringLiteral("Yes - Convert Current Image to Grayscale") + CR
                             + QStringLiteral("No - Switch to Positive Image Mode");
        const int answer = ask(text, 36, "Color Image Negative Warning");
        if (answer == 6) {
            T = 2;
            iGelColorMode = 2;
            p->RadioButtonColorMode2()->setEnabled(false);
        } else if (answer == 7) {
            // No keeps the color image and gives up the negative instead; the stored color mode is
            // not touched.
            modSettingsGel::iGelNegative = 1;
        }
        return;
    }
    iGelColorMode = 2;
    SetOptionsTextEnabled();
}

void formGelSetup::HsbRadioClicked()
{
    using modSettingsGel::iGelColorMode;
    PanelGelSetupOptionsx* p = PanelGelSetupOptions();
    int& T = modGel::iGelImageColorModeTemp;
    const int type = modGel::iGelImageColorMode;
    modGel::bConvertToGrayFlag = false;
    // Also ends the click that hsbBack raises while the page is shown.
    if (optionsPageShown() && iGelColorMode == 3)
        return;
    auto grayBack = [&] {
        // Raises the grayscale click, so what happens next depends on the iGelColorMode stored at
        // this moment.
        p->RadioButtonColorMode1()->setChecked(true);
        p->RadioButtonColorMode1()->setFocus();
    };
    if (modGeneral::cDigMode == QLatin1String("G")) {
        if (type == 0) {
            if (ask(paragraphs({kUnknown, "Convert to Color for analysis?"}), 36, "Color Type Unknown") == 6) {
                // Yes requests a conversion to color and goes on to store mode 3 at the end.
                T = 3;
            } else {
                T = 0;
                // With 2 still stored, the grayscale click raised on a shown page returns early
                // and the selection simply moves back.
                if (iGelColorMode == 2)
                    grayBack();
                return;
            }
        } else if (type == 1) {
            blackAndWhiteAlert();
            T = 0;
            if (iGelColorMode == 2)
                grayBack();
            modGeneral::iCancelFlag = 1;
            CloseFormGelSetup();
            return;
        } else if (type == 2) {
            ask(paragraphs({"The current image is a Grayscale image.", "This image cannot be analyzed in HSB Color Mode."}),
                48, "Color Mode Alert");
            T = 0;
            // A passing value: with 2 stored, GrayscaleRadioClicked would return early on a shown
            // page. With 1 it runs through, stores 2 and refreshes the text fields.
            iGelColorMode = 1;
            grayBack();
            return;
        }
    }
    // Reached by a color image, by an unknown one after Yes, and in the other digitizing modes
    // without a question.
    iGelColorMode = 3;
    SetOptionsTextEnabled();
}
