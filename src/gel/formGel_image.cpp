// formGel: choosing and loading the gel image, the analysis reset, the colour
// type, the gray conversion and the polarity test.
#include <QDir>
#include <QFileInfo>

#include "common/App.h"
#include "common/ChooserFolders.h"
#include "common/ImageFormats.h"
#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"
#include "image/ImageDecode.h"
#include "gel/GelPixel.h"
#include "gel/formGel.h"

using modGlobalMethods::GuardOptions;

namespace {

// Brings a gel image from disk into bmpGetPixel, the raw picture that the analysis reads, and sets
// the state that depends on it. IMLoadImageGel picks the path, decodes into a local picture,
// checks it, resets the old analysis when cDigMode is "G", and then has TestColorType classify the
// new pixels. IMConvertBitDepth changes those pixels in place and classifies them again, while
// TestNegative samples them to choose the polarity. A refused load is reported to the caller
// through iCancelFlag.
const QChar CR(13);

using modGlobalMethods::MsgBoxKeep;

// The four "Load Image" messages are kept in cMessage before they are shown.
int loadImageMessage(const QString& text, int code)
{
    modGeneral::cMessage = text;
    // The pressed button is handed back, which the question about very large images relies on.
    return MsgBoxKeep(modGeneral::cMessage, code, QStringLiteral("Load Image"));
}

// Shared by two refusals: a file that did not decode and a picture that could not be turned into
// the raw form.
QString noImageText()
{
    return QStringLiteral("Caution! No image loaded...") + CR + CR
           + QStringLiteral("Make sure the file selected is a standard format image file (e.g. TIF, JPG, BMP, GIF, etc).");
}

} // namespace

void formGel::IMLoadImageGel()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormGel(); };
    modGlobalMethods::guard(QStringLiteral("formGel: IMLoadImageGel"), [&] {
        // Only mode "G" asks for a file; in other modes cImageNameGel must already hold the path.
        if (modGeneral::cDigMode == QLatin1String("G")) {
            App::Delay(100);
            // Emptied before the dialog, so a cancelled dialog ends in the "No image selected."
            // branch instead of loading the former file again.
            modGeneral::cImageNameGel.clear();
            setWindowTitle(QStringLiteral("Open Image File to Analyze"));
            const QString file = ui::responder().openFile(
                QStringLiteral("Select Image File to Load"), ChooserFolders::StartFolder(ChooserFolders::Kind::Images),
                ImageFormats::DialogFilter(ImageFormats::All()));
            ChooserFolders::Remember(ChooserFolders::Kind::Images, file);
            if (!file.isEmpty()) {
                const QFileInfo info(file);
                // Directories and files without read permission stop here, before any decoding.
                if (!info.isFile() || !info.isReadable()) {
                    MsgBoxKeep(QStringLiteral("The image file or folder selected are Not Readable from the ")
                                   + modProductVariables::cProductName
                                   + QStringLiteral(" software. Please select a standard image file and folder that are "
                                                    "Readable.")
                                   + CR + CR + QStringLiteral("Open Image File Canceled!"),
                               48, QStringLiteral("File Not Readable"));
                    modGeneral::cDigMode.clear();
                    modGeneral::iCancelFlag = 1;
                    return;
                }
                modGeneral::cImageNameGel = QDir::toNativeSeparators(info.absoluteFilePath());
            }
        }

        // Split after the dialog, so that folder and short name belong to the path about to be
        // loaded; an empty path is split too.
        gelpixel::SplitImagePath(modGeneral::cImageNameGel, modGeneral::cImageNameGelPath,
                                 modGeneral::cImageNameGelShort);
        if (modGeneral::cImageNameGel.isEmpty()) {
            MsgBoxKeep(QStringLiteral("No image selected."), 48, QStringLiteral("No Image"));
            modGeneral::iCancelFlag = 1;
            return;
        }

        // Decoded into a picture of its own: what the window holds stays until the
        // new picture has passed every check.
        App::SetWaitCursor();
        // Nothing in the window has changed yet, so each refusal down to the raw-form check can
        // simply return.
        imgdecode::Result decoded = imgdecode::ReadImageFile(modGeneral::cImageNameGel);
        App::SetArrowCursor();
        App::DoEvents();
        App::SetArrowCursor();
        const int W = decoded.image.width(), H = decoded.image.height();
        if (decoded.image.isNull() || W == 0 || H == 0) {
            loadImageMessage(noImageText(), 48);
            modGeneral::iCancelFlag = 1;
            return;
        }
        // Either side being short is enough: 9 x 500 is refused, 10 x 10 passes.
        if (W < 10 || H < 10) {
            loadImageMessage(QStringLiteral("Unable to read image or image too small...") + CR + CR
                                 + QStringLiteral("Try saving the image in a different format or as a larger image."),
                             48);
            modGeneral::iCancelFlag = 1;
            return;
        }
        // A side of 32000 passes without a question, 32001 asks; answer 2 gives up the load and
        // other answers go on.
        if (W > 32000 || H > 32000) {
            const QString text = QStringLiteral("Caution! This image is a very large image (") + myCStr(W)
                                 + QStringLiteral(" x ") + myCStr(H) + QStringLiteral(")...") + CR + CR
                                 + QStringLiteral("You may want to consider using a lower resolution image.") + CR
                                 + CR + QStringLiteral("Do you want to continue?");
            if (loadImageMessage(text, 49) == 2) {
                modGeneral::iCancelFlag = 1;
                return;
            }
        }
        // The raw form the analysis reads; a picture too large to hold is refused
        // like one that did not open.
        QImage raw = std::move(decoded.image);
        // The conversion works in place and the result is tested afterwards, since a QImage that
        // cannot get its memory becomes null.
        imgdecode::ToRawRGB32(raw);
        if (raw.isNull() || raw.format() != QImage::Format_RGB32) {
            loadImageMessage(noImageText(), 48);
            modGeneral::iCancelFlag = 1;
            return;
        }

        iHorizontalResolution = gelpixel::ResolutionOrDefault(decoded.dpiX);
        iVerticalResolution = gelpixel::ResolutionOrDefault(decoded.dpiY);
        // Must run before the new state is written below: the reset clears boxes, results and
        // stage of the former image.
        if (modGeneral::cDigMode == QLatin1String("G"))
            ResetGelVariables();
        // The view's own picture was made from the former image; dropping it and zeroing the
        // reference size keeps old pixels from being shown for the new one.
        gphMainPersist = QImage();
        iPBWidthRef = iPBHeightRef = 0;
        bmpGetPixel = std::move(raw);
        bImageLoaded = true;
        // A leftover exit request would stop the blink timer and the measuring loops, which test
        // this flag for 1.
        iLocalExit = 0;
        // W and H were taken before the picture was moved out of the decoder's result, which no
        // longer holds it here.
        modGeneral::iImageWidth = W;
        modGeneral::iImageHeight = H;

        TestColorType(bmpGetPixel);
        // TestColorType starts by writing 0, so a 0 found here means that no type was determined.
        if (modGel::iGelImageColorMode == 0) {
            loadImageMessage(QStringLiteral("Unable to determine Image Color Type.") + CR + CR
                                 + QStringLiteral("Load Image Canceled!"),
                             16);
            modGeneral::iCancelFlag = 1;
            return;
        }

        ImagemanGelMain()->update();
        // The same "less 2, then half" as the crosshair lines in LayOutColumn, so view middle and
        // crosshair agree: a magnifier 190 wide gives 188 and a half of 94.
        modGeneral::iIMWidth = ImagemanGelMain()->width() - 2;
        modGeneral::iIMHeight = ImagemanGelMain()->height() - 2;
        modGeneral::iIMWidthHalf = int(myCInt(modGeneral::iIMWidth * 0.5));
        modGeneral::iIMHeightHalf = int(myCInt(modGeneral::iIMHeight * 0.5));

        // Any other view type leaves the view method untouched.
        if (modSettingsGel::iGelViewType == 1)
            mnuGelSetMainImageViewMethod(1);
        else if (modSettingsGel::iGelViewType == -1)
            mnuGelSetMainImageViewMethod(-1);
    }, options);
    // Stands outside the guarded block so that the early returns above reach it too.
    App::SetArrowCursor();
}

void formGel::ResetGelVariables()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormGel(); };
    modGlobalMethods::guard(QStringLiteral("formGel: ResetGelVariables"), [&] {
        using namespace modGel;
        // Comes first, before the counters below are zeroed, so box count and stage are still the
        // old ones while it runs.
        ClearBoxesAndResults();

        // assign both sizes the lists and overwrites old contents with zeros.
        for (auto* v : {&sDensityNumPeakX1, &sDensityNumPeakX2, &sDensityNumPeakY1, &sDensityNumPeakY2,
                        &sDensityNumPeakL1, &sDensityNumPeakL2})
            v->assign(4002, 0.0f);
        sDensitySegAvgBkg.assign(502, 0.0f);
        sDensityLaneX = {{0.0f}};
        sDensityLaneY = {{0.0f}};
        sDensityTempLaneX = {0.0f};
        sDensityTempLaneY = {0.0f};
        // One entry only, so DSSearchLanes turns away lane 1 and up until DSDigitizeLanes has
        // sized the lane lists.
        iDensityLaneN = {0};

        iGelBoxDensityLeft.clear();
        iGelBoxDensityRight.clear();
        iGelBoxCloneColumn.clear();
        iGelBoxCloneRow.clear();

        iGelNum = 0;
        iGelProgressFlag = 0;
        // Boxes count from 1, so 0 stands for no current box and the blink timer does nothing.
        iSegBoxIndex = 0;
        iPeakCount = 0;
        iPeakIndex = 0;
        iPeakIndex2 = 0;
        bNormalizeFlag = false;
        iNormalizeIndex = 0;
        iGelCalibrationCurveFlag = 0;
        bLaneResultsFlag = false;
        cSequenceString.clear();
        sSegAvgBack = 0;
        sCalibrateLSQA = sCalibrateLSQB = sCalibrateLSQC = 0;
        iGelBackVar4 = 0;
        iGelImageColorModeTemp = 0;
        modXY::iRGB4A = modXY::iRGB5A = modXY::iRGB6A = 0;
        modXY::iHSB4A = modXY::iHSB5A = modXY::iHSB6A = 0;
        modXY::iHSBVar1 = 0;
        modXY::iTXA = modXY::iTYA = 0;
        modGeneral::iPanelWidth = modGeneral::iPanelHeight = 0;
        modXY::iXYNum = 0;
        modXY::iXPosXmin = modXY::iYPosXmin = modXY::iXPosOrigin = modXY::iYPosOrigin = 0;
        modGeneral::iWarningTemp9 = modGeneral::iWarningTemp10 = modGeneral::iWarningTemp11 = 0;
        modGeneral::iWarningTemp12 = modGeneral::iWarningTemp13 = 0;

        // Defaults go in only while no mode is set; a mode chosen earlier survives the reset with
        // its threshold and peak width.
        if (iGelAutoFindMode == 0) {
            iGelAutoFindMode = 5;
            sGelAutoFindThresh = 0.022f;
            iGelAutoFindPeakWidth = 15;
        }
        if (iMWCalcMethod == 0)
            iMWCalcMethod = 1;
        modGeneral::cFileType2 = modGeneral::cFileType;
    }, options);
}

void formGel::TestColorType(const QImage& picture)
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormGel(); };
    modGlobalMethods::guard(QStringLiteral("formGel: TestColorType"), [&] {
        // Cleared before anything can fail, so an error cannot leave the former picture's type
        // behind.
        modGel::iGelImageColorMode = 0;
        if (picture.isNull())
            throw std::runtime_error("no raw picture");
        modGel::iGelImageColorMode = gelpixel::TestColorType(picture);
    }, options);
}

QImage* formGel::ConvertToGray(QImage* picture)
{
    if (!picture || picture->isNull())
        return nullptr;
    App::SetWaitCursor();
    // The caller's picture itself is changed; the returned pointer is the same one, and null tells
    // that there was nothing to convert.
    gelpixel::ConvertToGray(*picture);
    App::SetArrowCursor();
    return picture;
}

void formGel::IMConvertBitDepth()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormGel(); };
    modGlobalMethods::guard(QStringLiteral("formgel: IMConvertBitDepth"), [&] {
        App::SetWaitCursor();
        GelMenuOff();
        // With any other value the pixels stay as they are, and only the scaling and the type test
        // below run.
        if (modGel::iGelImageColorModeTemp == 2) {
            if (!ConvertToGray(&bmpGetPixel))
                throw std::runtime_error("no raw picture");
            // The main view gets a bitmap of its own again: drawing on the view
            // must never reach the pixels the analysis reads.
            gphMainPersist = QImage();
            iPBWidthRef = iPBHeightRef = 0;
            modGel::bConvertToGrayFlag = false;
        }
        IMScaleFull();
        // The pixels may have changed, so the stored type has to be determined again before the
        // menus come back.
        TestColorType(bmpGetPixel);
        GelMenuOn();
        App::SetArrowCursor();
    }, options);
    App::SetArrowCursor();
}

void formGel::TestNegative()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { CloseFormGel(); };
    modGlobalMethods::guard(QStringLiteral("formGel: TestNegative"), [&] {
        TestFormSize();
        bSetBackgroundFlag = true;
        // Samples are read under one fixed polarity, whatever was set before; the result replaces
        // this value at the end.
        modSettingsGel::iGelNegative = 1;
        ImagemanGelRaw()->update();
        int bright = 0;
        for (const QPoint& p : gelpixel::NegativeSamples(modGeneral::iImageWidth, modGeneral::iImageHeight)) {
            // A picture position becomes an offset from the middle of the magnifier's view: x =
            // 300 with a scale left of 100 and a half width of 94 gives 106.
            modXY::iTXA = p.x() - modGeneral::imScaleLeft - modGeneral::iIMWidthHalf;
            modXY::iTYA = p.y() - modGeneral::imScaleTop - modGeneral::iIMHeightHalf;
            IMGetPixel();
            // IMGetPixel leaves its value in sGPA, so it must be called before each test.
            if (gelpixel::IsBrightSample(modXY::sGPA, modSettingsGel::iGelOptical))
                ++bright;
        }
        modXY::iTXA = 0;
        modXY::iTYA = 0;
        modSettingsGel::iGelNegative = gelpixel::PolarityFromBrightCount(bright);
    }, options);
    // Cleared outside the guarded block; the flag is meant to be set only while the samples are
    // taken.
    bSetBackgroundFlag = false;
}
