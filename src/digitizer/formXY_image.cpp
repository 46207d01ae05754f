// formXY: loading the graph image, its colour type and conversion, reading a pixel.
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QSize>

#include "common/App.h"
#include "common/ChooserFolders.h"
#include "common/ImageFormats.h"
#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modProductVariables.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "image/ImageDecode.h"
#include "image/ImagePixels.h"
#include "digitizer/formXY.h"

using modGlobalMethods::GuardOptions;

namespace {

// Line break for the message texts. Two bare CR values side by side don't join into a string, so a
// chain that would begin with them needs one wrapped as QString(CR), as the crosshair warning
// does.
const QChar CR(13);

// Waits while letting events run, as the main window's delay does.
void waitWithEvents(int milliseconds) { App::Delay(milliseconds); }

// The main window's "return to the current image" item is enabled while there
// is a current graph image; it is found by its name among the top-level windows.
bool currentImageExists()
{
    // The first window that has the item decides the answer, and later windows are not looked at.
    // If no window has it, the result is false, so the loader acts as if there were no current
    // image.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* item = top->findChild<QAction*>(QStringLiteral("mnuMainDigitizeReturn")))
            return item->isEnabled();
    return false;
}

using modGlobalMethods::MsgBoxKeep;

} // namespace

// Takes its input from cDigMode: with "D" it asks for a file, otherwise it loads the path already
// in cImageNameXY. The outcome is not returned; a load that stops early sets iCancelFlag to 1, and
// nothing here sets it back to 0, so a caller has to do that before testing it. Up to the point
// where the raw image is replaced, the previous picture stays in bmpGetPixel.
void formXY::IMLoadImageXY()
{
    // Kept so a refused file leaves the current image's names in place.
    const QString keptName = modGeneral::cImageNameXY;
    const QString keptShort = modGeneral::cImageNameXYShort;
    const QString keptPath = modGeneral::cImageNameXYPath;
    auto restoreNames = [&] {
        modGeneral::cImageNameXY = keptName;
        modGeneral::cImageNameXYShort = keptShort;
        modGeneral::cImageNameXYPath = keptPath;
    };
    // Shared exit for refusals. It only shows the message, puts the names back and raises the
    // flag; it cannot leave the load by itself, so each call must be followed by a return.
    auto refuse = [&](const QString& text, int code, const QString& title) {
        modGeneral::cMessage = text;
        MsgBoxKeep(modGeneral::cMessage, code, title);
        restoreNames();
        modGeneral::iCancelFlag = 1;
    };

    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormXY(); };
    // A return inside this body leaves only the lambda, so the line after guard still runs. The
    // two helpers above are captured by reference, which is fine because guard is called while
    // they are in scope.
    modGlobalMethods::guard(QStringLiteral("formXY: IMLoadImageXY"), [&] {
        if (modGeneral::cDigMode == QLatin1String("D")) {
            waitWithEvents(100);
            // Cleared before the dialog opens, so the later exits of this branch start from an
            // empty name unless they restore it.
            modGeneral::cImageNameXY.clear();
            setWindowTitle(QStringLiteral("Open Image File"));
            const QString file = ui::responder().openFileWithPrompt(
                QStringLiteral("Open Image File to Digitize"), QStringLiteral("Select Image File to Load"),
                ChooserFolders::StartFolder(ChooserFolders::Kind::Images),
                ImageFormats::DialogFilter(ImageFormats::All()));
            // This comes before the test for an empty result, so a cancelled dialog passes an
            // empty path on.
            ChooserFolders::Remember(ChooserFolders::Kind::Images, file);
            if (file.isEmpty()) {
                // The old names are put back only while an image is still current. Without one,
                // the full name stays empty, as it was set before the dialog.
                if (currentImageExists())
                    restoreNames();
                modGeneral::cDigMode.clear();
                MsgBoxKeep(QStringLiteral("No image selected."), 48, QStringLiteral("No Image"));
                modGeneral::iCancelFlag = 1;
                return;
            }
            const QFileInfo info(file);
            if (!info.isFile() || !info.isReadable()) {
                MsgBoxKeep(QStringLiteral("The image file or folder selected are Not Readable from the ")
                               + modProductVariables::cProductName
                               + QStringLiteral(" software. Please select a standard image file and folder that are Readable.")
                               + CR + CR + QStringLiteral("Open Image File Canceled!"),
                           48, QStringLiteral("File Not Readable"));
                modGeneral::cDigMode.clear();
                modGeneral::iCancelFlag = 1;
                return;
            }
            modGeneral::cImageNameXY = info.absoluteFilePath();
        }

        // Both parts start empty because the scan below fills them only when it meets a separator;
        // a bare file name leaves them empty.
        modGeneral::cImageNameXYPath.clear();
        modGeneral::cImageNameXYShort.clear();
        // This is a reference to the global, not a copy. Once restoreNames has run it reads the
        // earlier image's name, so no code may use it after a refusal.
        const QString& name = modGeneral::cImageNameXY;
        // Scans from the end, so the last separator splits the name, and either slash counts. For
        // "C:/plots/a.tif" it stops at i = 8: left(9) gives the folder "C:/plots/" with its slash,
        // and mid(9) gives "a.tif".
        for (int i = name.size() - 1; i >= 0; --i) {
            if (name[i] == QLatin1Char('/') || name[i] == QLatin1Char('\\')) {
                modGeneral::cImageNameXYPath = name.left(i + 1);
                modGeneral::cImageNameXYShort = name.mid(i + 1);
                break;
            }
        }
        // Reached only outside "D" mode, since the dialog branch has already returned or stored a
        // full path.
        if (name.isEmpty()) {
            MsgBoxKeep(QStringLiteral("No image selected."), 48, QStringLiteral("No Image"));
            modGeneral::iCancelFlag = 1;
            return;
        }

        const QString noImage = QStringLiteral("Caution! No image loaded...") + CR + CR
            + QStringLiteral("Make sure the file selected is a standard format image file (e.g. TIF, JPG, BMP, GIF, etc).");
        // The size rules; the question for a very large size is asked once per size.
        QSize asked;
        // Runs on the declared size and again on the decoded one. A side of 9 is refused and 10
        // passes; 32000 passes silently and 32001 brings the question. The default QSize is
        // invalid and matches no real size, so the first large size is asked about. If 40000 x 500
        // is declared and decoded, there is one question; if decoding gives 500 x 40000, there is
        // a second.
        auto sizeRulesPass = [&](int W, int H) {
            if (W < 10 || H < 10) {
                refuse(QStringLiteral("Unable to read image or image too small...") + CR + CR
                           + QStringLiteral("Try saving the image in a different format or as a larger image."),
                       48, QStringLiteral("Load Image"));
                return false;
            }
            if ((W > 32000 || H > 32000) && asked != QSize(W, H)) {
                asked = QSize(W, H);
                modGeneral::cMessage = QStringLiteral("Caution! This image is a very large image (") + myCStr(W)
                                       + QStringLiteral(" x ") + myCStr(H) + QStringLiteral(")...") + CR + CR
                                       + QStringLiteral("You may want to consider using a lower resolution image.")
                                       + CR + CR + QStringLiteral("Do you want to continue?");
                // An answer of 2 stops the load without a further message; any other answer goes
                // on.
                if (MsgBoxKeep(modGeneral::cMessage, 49, QStringLiteral("Load Image")) == 2) {
                    restoreNames();
                    modGeneral::iCancelFlag = 1;
                    return false;
                }
            }
            return true;
        };

        // The size the header declares is weighed before any pixel is decoded: a picture
        // past the memory limit is refused at once, and the size rules and the question
        // come before the decoding's time and memory.
        const imgdecode::Probe declared = imgdecode::ProbeImageFile(name);
        // A file whose header gives no valid size is not refused here. It goes on to decoding, and
        // the checks after that are then the only ones.
        if (declared.size.isValid()) {
            if (!declared.fits()) {
                refuse(noImage, 48, QStringLiteral("Load Image"));
                return;
            }
            if (!sizeRulesPass(declared.size.width(), declared.size.height()))
                return;
        }

        // Decode into a picture of its own: the current raw image stays until the
        // new one has passed every check.
        App::SetWaitCursor();
        imgdecode::Result decoded = imgdecode::ReadImageFile(name);
        App::SetArrowCursor();
        App::DoEvents();
        // A null QImage reports 0 for both sides, so a failed decode ends in the refusal below.
        // The sizes are taken now because the image is moved away later.
        const int W = decoded.image.width(), H = decoded.image.height();

        // The name was not empty when tested earlier, but it refers to a global, and handlers run
        // by DoEvents can have changed it since.
        if (W == 0 || H == 0 || name.isEmpty()) {
            refuse(noImage, 48, QStringLiteral("Load Image"));
            return;
        }
        if (!sizeRulesPass(W, H))
            return;

        // Done only after the last size check, so a refused file leaves the current setup and data
        // intact. In other modes the existing values are kept for the loaded image.
        if (modGeneral::cDigMode == QLatin1String("D"))
            ResetXYVariables();

        // A resolution below 1, which includes a missing one given as 0, becomes 72. Others are
        // rounded to the nearest whole number: 299.6 + 0.5 is cut to 300.
        iHorizontalResolution = decoded.dpiX < 1 ? 72 : int(decoded.dpiX + 0.5);
        iVerticalResolution = decoded.dpiY < 1 ? 72 : int(decoded.dpiY + 0.5);
        // The view refers to the raw image; it is redrawn from the new one below.
        gphPersist.clear();
        bmpGetPixel = std::move(decoded.image);
        bImageLoaded = true;
        modGeneral::iImageWidth = W;
        modGeneral::iImageHeight = H;

        // The answer comes back through the global iXYImageColorType, where 0 means the type was
        // not recognised.
        TestColorType(bmpGetPixel);
        if (modGeneral::iXYImageColorType == 0) {
            modGeneral::cMessage = QStringLiteral("Unable to determine Image Color Type.") + CR + CR
                                   + QStringLiteral("Load Image Canceled!");
            MsgBoxKeep(modGeneral::cMessage, 16, QStringLiteral("Load Image"));
            modGeneral::iCancelFlag = 1;
            return;
        }

        // IMGetPixel adds these halves to the scroll position to find the middle of the view, so
        // they must follow the box size. A box 802 wide gives 800 and a half of 400.
        modGeneral::iIMWidth = ImagemanXYMain()->width() - 2;
        modGeneral::iIMHeight = ImagemanXYMain()->height() - 2;
        modGeneral::iIMWidthHalf = int(myCInt(modGeneral::iIMWidth * 0.5));
        modGeneral::iIMHeightHalf = int(myCInt(modGeneral::iIMHeight * 0.5));

        if (modSettingsXY::iXYViewType == 1)
            mnuXYSetMainImageViewMethod(1);
        else if (modSettingsXY::iXYViewType == -1)
            mnuXYSetMainImageViewMethod(-1);
    }, options);
    // Needed after guard as well, because an exception during decoding would skip the reset inside
    // the body.
    App::SetArrowCursor();
}

// Returns digitizing to its starting state for a new graph. It leaves the image, its names and
// iXYImageColorType alone.
void formXY::ResetXYVariables()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: ResetXYVariables"), [&] {
        using namespace modXY;
        iXYNum = 0;
        modGel::iGelNum = 0;
        iCountXY1 = 0;
        sCountSingleXY = 0;
        sXStep = 0;
        modGeneral::bSavePrompt = false;
        // IMZoomBoxWarning stays silent while this is 1, so a new graph brings the warning back.
        modGeneral::iWarningTemp1 = 0;
        // IMConvertBitDepth reads this as the conversion to make; 0 drops one still pending from
        // the previous graph.
        modGeneral::iXYImageColorTypeTemp = 0;
        modGeneral::iAxisSetupCount = 0;
        iLineThickness = iDataLineThickness = iGridLineThickness = 0;
        iPauseBarNum = 0;
        for (int i = 0; i <= 9; ++i)
            iXPosPauseBar[i] = iYPosPauseBar[i] = 0;
        sThetaRadians = sThetaDegrees = 0;
        cForeColor = QColor(0, 0, 0);
        cBackColor = QColor(0, 0, 0);
        iRGB4A = iRGB5A = iRGB6A = iHSB4A = iHSB5A = iHSB6A = 0;
        iFilterDataColor = iFilterGridColor = iFilterColorAvg = 0;
        iXPosColor = iYPosColor = iXPosColorGrid = iYPosColorGrid = 0;
        iXPosXmin = iYPosXmin = 0;
        sXValXmin = 0;
        iXPosXmax = iYPosXmax = 0;
        sXValXmax = 0;
        iXPosYmin = iYPosYmin = 0;
        sYValYmin = 0;
        iXPosYmax = iYPosYmax = 0;
        sYValYmax = 0;
        iXPosOrigin = iYPosOrigin = 0;
        sXValOrigin = sYValOrigin = 0;
        iXPosRTheta1 = iYPosRTheta1 = 0;
        sXValRTheta1 = sYValRTheta1 = 0;
        iXPosRTheta2 = iYPosRTheta2 = 0;
        sXValRTheta2 = sYValRTheta2 = 0;
        modGeneral::sPolarVar[7] = 0;
        iXPosULim = iYPosULim = iYPosULimDashed = 0;
        iXPosLLim = iYPosLLim = iYPosLLimDashed = 0;
        iXPosFlat = iYPosFlat = iXPosFlatGrid = iYPosFlatGrid = 0;
        iXPosLLeft = iYPosLLeft = iXPosURight = iYPosURight = 0;
        iXPosBegin = iYPosBegin = iXPosEnd = iYPosEnd = iXPosEnd1 = iXPosEnd2 = 0;
        iXPosDivider = iYPosDivider = 0;
    }, options);
}

void formXY::TestColorType(const QImage& picture)
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: TestColorType"), [&] {
        // Set to 0 first so that, if the test throws, the type reads as unknown instead of keeping
        // the previous picture's value.
        modGeneral::iXYImageColorType = 0;
        modGeneral::iXYImageColorType = imagepixels::TestColorType(picture);
    }, options);
}

// Works on the caller's picture in place and returns the same pointer, so there is nothing new to
// delete. A null pointer or empty picture gives nullptr and is left untouched. There is no guard
// here; an exception passes to the caller's.
QImage* formXY::ConvertToGray(QImage* picture)
{
    if (!picture || picture->isNull())
        return nullptr;
    App::SetWaitCursor();
    imagepixels::ConvertToGray(*picture);
    App::SetArrowCursor();
    return picture;
}

// Same contract as ConvertToGray: changed in place, same pointer back, nullptr when there are no
// pixels.
QImage* formXY::ConvertTo1Bit(QImage* picture)
{
    if (!picture || picture->isNull())
        return nullptr;
    App::SetWaitCursor();
    imagepixels::ConvertTo1Bit(*picture);
    App::SetArrowCursor();
    return picture;
}

// Applies the conversion chosen in iXYImageColorTypeTemp to the raw image: 1 gives 1-bit, 2 gives
// gray. Any other value changes no pixels, but the view is still rescaled and the colour type
// tested again. The raw image is overwritten, so the earlier colours can only come from loading
// the file again.
void formXY::IMConvertBitDepth()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.setCancelFlag = true;
    options.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: IMConvertBitDepth"), [&] {
        App::SetWaitCursor();
        XYMenuOff();
        const int pending = modGeneral::iXYImageColorTypeTemp;
        QImage* converted = nullptr;
        if (pending == 1)
            converted = ConvertTo1Bit(&bmpGetPixel);
        else if (pending == 2)
            converted = ConvertToGray(&bmpGetPixel);
        if (pending == 1 || pending == 2) {
            // A requested conversion without a picture ends the body here, before the view is
            // resized or redrawn.
            if (!converted)
                throw std::runtime_error("raw picture has no pixels");
            // The main picture takes the image's size; the view picture stays a
            // picture of its own, drawn from the raw image, never the raw image.
            PictureBoxXYMain()->resize(modGeneral::iImageWidth, modGeneral::iImageHeight);
            // The view picture is created at full image size before drawing, using the width and
            // height the loader stored.
            gphPersist.create(QSize(modGeneral::iImageWidth, modGeneral::iImageHeight));
            gphPersist.drawImage(&bmpGetPixel);
        }
        IMScaleFull();
        // Must come after the conversion, so that iXYImageColorType describes the converted
        // picture.
        TestColorType(bmpGetPixel);
        XYMenuOn();
        App::SetArrowCursor();
    }, options);
    // Repeated outside the guard because the throw above skips the reset inside the body.
    App::SetArrowCursor();
}

// Reads the raw image, not the screen, and leaves its result in the modXY globals. Unlike the
// other guarded methods here, it does not turn on setCancelFlag.
void formXY::IMGetPixel()
{
    GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: IMGetPixel"), [&] {
        // Image column = scroll position + half the view + offset from the view's middle. With
        // 120, 400 and an offset of -15 the column is 505. The row is found the same way.
        const int c = modGeneral::imScaleLeft + modGeneral::iIMWidthHalf + modXY::iTXA;
        const int r = modGeneral::imScaleTop + modGeneral::iIMHeightHalf + modXY::iTYA;
        const bool grayscale = modSettingsXY::iXYColorType == 2;
        const imagepixels::PixelValue v = imagepixels::ReadPixel(bmpGetPixel, c, r, grayscale);
        // A position off the image gives zeros for the three colour parts and sGPA, but cRGBRaw
        // and cRGBRawA keep the last colour read. Callers can't tell this from a black pixel by
        // the three parts alone.
        if (!v.inside) {
            modXY::iRGB4 = modXY::iRGB5 = modXY::iRGB6 = 0;
            modXY::sGPA = 0;
            return;
        }
        modXY::cRGBRaw = QColor::fromRgb(v.rgb);
        modXY::cRGBRawA = modXY::cRGBRaw;
        modXY::iRGB4 = v.red;
        modXY::iRGB5 = v.green;
        modXY::iRGB6 = v.blue;
        // Outside grayscale mode sGPA is not written for a pixel inside the image, so it holds an
        // older value and should be read only in that mode.
        if (grayscale)
            modXY::sGPA = v.darkness;
    }, options);
}

// Builds its opening sentence from iZoomBoxFlag: 1 for setup, 2 for digitizing. Any other value
// gives only the list of solutions. Once muted, it returns before touching the flag or the
// message.
void formXY::IMZoomBoxWarning()
{
    if (modGeneral::iWarningTemp1 == 1)
        return;
    modGeneral::cMessage.clear();
    if (modGeneral::iZoomBoxFlag == 1)
        modGeneral::cMessage = QStringLiteral(
            "A problem occurred extracting the pixel value from the Crosshair Magnification Box during setup...");
    else if (modGeneral::iZoomBoxFlag == 2)
        modGeneral::cMessage = QStringLiteral(
            "A problem occurred extracting the pixel value from the Crosshair Magnification Box during digitizing. Digitizing has been paused...");
    const QString product = modProductVariables::cProductName;
    modGeneral::cMessage += CR + QString(CR) + QStringLiteral("Possible Solutions:") + CR + CR
        + QStringLiteral("Make sure the data line color has been properly identified.") + CR + CR
        + QStringLiteral("Make sure the Crosshair Magnification Box in the upper right corner of the screen in fully visible and is not off the edge of the screen or covered by another application.")
        + CR + CR
        + QStringLiteral("Make sure you have loaded a valid image such as a TIFF, BMP, JPG, etc. Try loading one of the sample images from the ")
        + product + QStringLiteral(" folder to see if the problem is resolved.") + CR + CR
        + QStringLiteral("Return to the Main ") + product
        + QStringLiteral(" Menu and select Restore All Default Settings from the File Menu.") + CR + CR + CR
        + QStringLiteral("Please contact customer support if this error persists:") + CR + CR
        + modGlobalMethods::ContactBlock();
    MsgBoxKeep(modGeneral::cMessage, 49, QStringLiteral("Crosshair Magnification Box Warning"));
    // Cleared once the warning has been shown, so the same problem report is not carried into the
    // next call.
    modGeneral::iZoomBoxFlag = 0;
    // Button 2 mutes further warnings until ResetXYVariables sets iWarningTemp1 back to 0.
    if (modGeneral::iMessageButton == 2)
        modGeneral::iWarningTemp1 = 1;
}
