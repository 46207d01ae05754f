// Least working forms of what the digitizing window calls in its neighbours
// (image view, setup icons, calibration, point editing, menus and toolbar,
// pictures, tutorial) until their own files take each entry over.
#include <QAction>
#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "app/App.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modOther.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "digitizer/formXY_neighbours.h"
#include "menus/toolbarXY.h"
#include "startup/formFloating.h"

// ---------------------------------------------------------------- tutorial

namespace xyNeighbours {

void ShowTutorialMessageXY(const QString&)
{
    // The tutorial window's step texts come with the tutorial itself.
}

} // namespace xyNeighbours

// ---------------------------------------------------------------- image loading and view

void formXY::IMLoadImageXY()
{
    QString path;
    if (modGeneral::cDigMode == QLatin1String("R")) {
        path = modGeneral::cImageNameXY;
    } else {
        QStringList patterns;
        for (const QByteArray& f : QImageReader::supportedImageFormats())
            patterns << QStringLiteral("*.") + QString::fromLatin1(f);
        path = ui::responder().openFile(QStringLiteral("Open Image File to Digitize"), QString(),
                                        QStringLiteral("Image files (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')'));
        if (path.isEmpty()) {
            modGeneral::cDigMode.clear();
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(QStringLiteral("No image selected."), 64,
                                                                  QStringLiteral("No Image"));
            modGeneral::iCancelFlag = 1;
            return;
        }
    }
    QImage image(path);
    if (image.isNull()) {
        modGeneral::cDigMode.clear();
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The image file could not be opened:") + QChar(13) + path, 48, QStringLiteral("No Image"));
        modGeneral::iCancelFlag = 1;
        return;
    }
    bmpGetPixel = image.convertToFormat(QImage::Format_RGB32);
    ImagemanXYRaw()->setBackdrop(QPixmap::fromImage(bmpGetPixel));
    modGeneral::cImageNameXY = path;
    modGeneral::cImageNameXYShort = QFileInfo(path).fileName();
    modGeneral::cImageNameXYPath = path.left(path.length() - modGeneral::cImageNameXYShort.length());
    modGeneral::iImageWidth = bmpGetPixel.width();
    modGeneral::iImageHeight = bmpGetPixel.height();
    bImageLoaded = true;
}

void formXY::IMConvertBitDepth()
{
    // The colour-depth conversion comes with the image routines.
}

void formXY::SetZoomProperties()
{
    const bool stretch = modSettingsXY::iXYViewType == -1;
    if (stretch) {
        ScrollBarHorizontal()->setVisible(false);
        ScrollBarVertical()->setVisible(false);
        RectangleScroll()->setVisible(false);
        setRootGeometry(client_, PictureBoxXYMain(), rootRect(client_, PanelXYMain()));
    }
    Anchors().set(PictureBoxXYMain(), XYAnchors::parse(stretch ? "LTRB" : "LT"));
}

void formXY::IMScaleFull()
{
    if (!bImageLoaded)
        return;
    XYCanvas* pb = PictureBoxXYMain();
    if (pb->width() <= 0 || pb->height() <= 0)
        return;
    gphPersist = QPixmap::fromImage(
        bmpGetPixel.scaled(pb->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    pb->setBackdrop(gphPersist);
    iShiftPixelX = modGeneral::iImageWidth > 0 && pb->width() > modGeneral::iImageWidth
        ? pb->width() / modGeneral::iImageWidth / 2 : 0;
    iShiftPixelY = modGeneral::iImageHeight > 0 && pb->height() > modGeneral::iImageHeight
        ? pb->height() / modGeneral::iImageHeight / 2 : 0;
    for (auto [bar, step] : {std::pair{ScrollBarHorizontal(), &iScrollStepHorizontal},
                             std::pair{ScrollBarVertical(), &iScrollStepVertical}}) {
        const int range = bar->maximum() - bar->minimum();
        const int line = std::max(1, bar->singleStep());
        int s = std::lround(static_cast<double>(range) / line) > 100 ? std::abs(static_cast<int>(std::lround(range / 100.0)))
                                                                      : bar->singleStep();
        *step = std::max(1, s);
    }
    if (!PanelXYMain()->isHidden()) {
        pb->update();
        pb->setVisible(true);
    }
}

void formXY::PBDrawMain()
{
    if (isMinimized())
        return;
    CheckWindowSize();
    XYRect* frame = PanelXYMain();
    if (frame->isHidden())
        frame->setVisible(true);
    ButtonXYAdd()->setEnabled(false);
    ButtonXYDigitize()->setEnabled(false);
    if (bImageLoaded && modGeneral::iImageWidth > 0 && modGeneral::iImageHeight > 0) {
        // Fit the image into the frame, keeping its aspect unless stretched.
        const QRect fr = rootRect(client_, frame);
        int w = fr.width(), h = fr.height();
        if (modSettingsXY::iXYViewType != -1) {
            const double sx = static_cast<double>(fr.width()) / modGeneral::iImageWidth;
            const double sy = static_cast<double>(fr.height()) / modGeneral::iImageHeight;
            const double s = std::min(sx, sy);
            w = std::max(1, static_cast<int>(modGeneral::iImageWidth * s));
            h = std::max(1, static_cast<int>(modGeneral::iImageHeight * s));
        }
        setRootGeometry(client_, PictureBoxXYMain(), QRect(fr.left(), fr.top(), w, h));
        modGeneral::iPanelWidth = w;
        modGeneral::iPanelHeight = h;
        IMScaleFull();
    }
    PBDrawIcons();
    PBShowCrosshair();
    ButtonXYAdd()->setEnabled(true);
    ButtonXYDigitize()->setEnabled(true);
}

void formXY::PBShowCrosshair()
{
    if (modGeneral::iImageWidth <= 0 || modGeneral::iImageHeight <= 0)
        return;
    const int pw = modGeneral::iPanelWidth > 0 ? modGeneral::iPanelWidth : modGeneral::iImageWidth;
    const int ph = modGeneral::iPanelHeight > 0 ? modGeneral::iPanelHeight : modGeneral::iImageHeight;
    const int cx = static_cast<int>(myCInt(pw * (static_cast<double>(modGeneral::imVX) / modGeneral::iImageWidth))) + iShiftPixelX;
    const int cy = static_cast<int>(myCInt(ph * (static_cast<double>(modGeneral::imVY) / modGeneral::iImageHeight))) + iShiftPixelY;
    modGeneral::iCrosshairX = cx;
    modGeneral::iCrosshairY = cy;
    const QRect pb = rootRect(client_, PictureBoxXYMain());
    setRootGeometry(client_, LinepbXYPBHoriz(), QRect(pb.left() + cx - 10, pb.top() + cy, 21, 1));
    setRootGeometry(client_, LinepbXYPBVert(), QRect(pb.left() + cx, pb.top() + cy - 10, 1, 21));
    LinepbXYPBHorizShow()->setVisible(false);
    LinepbXYPBVertShow()->setVisible(false);
    QColor c(0, 0, 0);
    if (bmpGetPixel.valid(modGeneral::imVX, modGeneral::imVY))
        c = bmpGetPixel.pixelColor(modGeneral::imVX, modGeneral::imVY);
    QLabel* coor = LabelXYCrosshairCoor();
    coor->setText(QStringLiteral("(%1,%2)  | %3,%4,%5")
                      .arg(modGeneral::imVX)
                      .arg(modGeneral::iImageHeight - 1 - modGeneral::imVY)
                      .arg(c.red())
                      .arg(c.green())
                      .arg(c.blue()));
    myAutosizeLabel(coor);
    QLabel* bullet = LabelXYCrosshairColor();
    bullet->move(coor->x() + coor->width(), bullet->y());
    bullet->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.name()));
    bullet->setVisible(true);
}

void formXY::IMMoveWithCrosshair()
{
    bSkipMove = true;
    IMMoveWithoutCrosshair();
    bSkipMove = true;
    LinepbXYIMHoriz()->setVisible(true);
    LinepbXYIMVert()->setVisible(true);
    PBShowCrosshair();
    bSkipMove = false;
}

void formXY::IMMoveWithoutCrosshair()
{
    bSkipMove = true;
    if (!bmpGetPixel.isNull() && !bmpImagemanXYMain.isNull()) {
        const int w = bmpImagemanXYMain.width();
        const int h = bmpImagemanXYMain.height();
        bmpImagemanXYMain.fill(QColor(0x96, 0xB4, 0xC8));
        QPainter p(&bmpImagemanXYMain);
        p.drawImage(QPoint(0, 0), bmpGetPixel,
                    QRect(modGeneral::imVX - (w - 2) / 2, modGeneral::imVY - (h - 2) / 2, w, h));
        p.end();
        ImagemanXYMain()->setBackdrop(bmpImagemanXYMain);
    }
    bSkipMove = false;
}

void formXY::TestScrollBarsRequired()
{
    const QRect frame = rootRect(client_, PanelXYMain());
    const QSize pic = PictureBoxXYMain()->size();
    const bool h = pic.width() > frame.width();
    const bool v = pic.height() > frame.height();
    ScrollBarHorizontal()->setVisible(h);
    ScrollBarVertical()->setVisible(v);
    RectangleScroll()->setVisible(h && v);
}

void formXY::ScrollValueChangedHMethod()
{
    QScrollBar* bar = ScrollBarHorizontal();
    if (bar->maximum() == 0 || gphPersist.isNull())
        return;
    const int visible = PanelXYMain()->width() - (ScrollBarVertical()->isHidden() ? 0 : ScrollBarVertical()->width());
    const int left = -static_cast<int>(static_cast<double>(bar->value()) / bar->maximum() * (gphPersist.width() - visible));
    PictureBoxXYMain()->move(left, PictureBoxXYMain()->y());
}

void formXY::ScrollValueChangedVMethod()
{
    QScrollBar* bar = ScrollBarVertical();
    if (bar->maximum() == 0 || gphPersist.isNull())
        return;
    const int visible = PanelXYMain()->height() - (ScrollBarHorizontal()->isHidden() ? 0 : ScrollBarHorizontal()->height());
    const int top = -static_cast<int>(static_cast<double>(bar->value()) / bar->maximum() * (gphPersist.height() - visible));
    PictureBoxXYMain()->move(PictureBoxXYMain()->x(), top);
}

// ---------------------------------------------------------------- setup icons

void formXY::PBSetIconLayout()
{
    // Which icons a mode uses and where they park comes with the setup icons.
}

void formXY::PBDrawIcons()
{
    // Icons are placed by the setup-icon routines; until then they stay parked.
}

void formXY::PBIcon_MouseDownMethod(int x, int y, XYCanvas* icon)
{
    pbSender = icon;
    ptStartPoint = {x, y};
    iDragFlag = 0;
    bIconMouseDown = true;
    TimerScrollXY()->setEnabledXY(false);
    iScrollDirection = 0;
}

void formXY::PBIcon_MouseMoveMethod(int, int)
{
    if (!bIconMouseDown)
        return;
}

void formXY::PBIcon_MouseUpMethod()
{
    bIconMouseDown = false;
    TimerScrollXY()->setEnabledXY(false);
    iScrollDirection = 0;
    pbSender = nullptr;
    ptHotSpot = {0, 0};
    iMouseButton = 0;
}

void formXY::PBIcon_Paint(XYCanvas*) {}

void formXY::PBShowDemoArrow()
{
    ImageDemoArrow()->setVisible(false);
    TimerDemoXY()->setEnabledXY(false);
}

void formXY::DSSetFormTutorialLocation()
{
    if (!formTutorial)
        return;
    const QRect me = frameGeometry();
    formTutorial->move(me.right() + 3, me.top() + (me.height() - formTutorial->height()) / 2);
}

// ---------------------------------------------------------------- calibration, points

void formXY::DSDigSet()
{
    App::SetArrowCursor();
    XYMenuOn();
    DrawSetupGrid();
}

void formXY::DrawSetupGrid()
{
    RectangleCell0()->setVisible(false);
    RectangleCell1()->setVisible(false);
}

void formXY::DrawDataGrid()
{
    XYListBox* grid = GridXYData();
    grid->setRowCount(0);
    for (int i = 1; i <= modXY::iXYNum; ++i) {
        grid->setCell(i - 1, 0, QString::number(i));
        grid->setCell(i - 1, 1, myCStr(modXY::sXTT[i]));
        grid->setCell(i - 1, 2, myCStr(modXY::sYTT[i]));
    }
    if (modXY::iXYNum > 0) {
        grid->setVisible(true);
        grid->scrollToBottom();
    }
}

namespace {
bool toImagePixel(int x, int y, int& px, int& py)
{
    if (x < 0 || y < 0 || x > modGeneral::iPanelWidth || y > modGeneral::iPanelHeight || modGeneral::iPanelWidth <= 0
        || modGeneral::iPanelHeight <= 0)
        return false;
    px = std::clamp(static_cast<int>(static_cast<double>(x) * modGeneral::iImageWidth / modGeneral::iPanelWidth), 0,
                    modGeneral::iImageWidth - 1);
    py = std::clamp(static_cast<int>(static_cast<double>(y) * modGeneral::iImageHeight / modGeneral::iPanelHeight), 0,
                    modGeneral::iImageHeight - 1);
    return true;
}
} // namespace

void formXY::PictureBoxXYMain_MouseDownMethod(int x, int y)
{
    const QCursor* app = QApplication::overrideCursor();
    if (app && app->shape() == Qt::WaitCursor)
        return;
    int px = 0, py = 0;
    if (!toImagePixel(x, y, px, py))
        return;
    modGeneral::imVX = px;
    modGeneral::imVY = py;
    IMMoveWithCrosshair();
}

void formXY::PictureBoxXYMain_MouseMoveMethod(int x, int y)
{
    if (modGeneral::iVSDum3 != 0)
        return;
    int px = 0, py = 0;
    if (!toImagePixel(x, y, px, py))
        return;
    modGeneral::iVSDum3 = 1;
    modGeneral::imVX = px;
    modGeneral::imVY = py;
    IMMoveWithCrosshair();
    QPointer<formXY> self(this);
    App::DoEvents();
    if (self)
        modGeneral::iVSDum3 = 0;
}

void formXY::PictureBoxXYMain_MouseUpMethod() { iMouseButton = 0; }

void formXY::ButtonXYErase_ClickMethod()
{
    if (modXY::iXYNum == 0) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("No digitized data points currently in memory."), 64, QStringLiteral("No Data Points"));
        return;
    }
    XYCanvas* erase = PanelXYCurrentValues()->ButtonXYErase();
    const bool entering = !erase->showsPicture(ImageEraseStop()->backdrop());
    erase->setBackdrop(entering ? ImageEraseStop()->backdrop() : ImageErase()->backdrop());
    erase->setToolTip(entering ? QStringLiteral("Stop Erase (x,y) data points") : QStringLiteral("Erase (x,y) data points"));
    ShapeEraserBox()->setVisible(entering);
}

void formXY::ButtonXYAdd_ClickMethod()
{
    // Adding points by hand comes with manual digitizing.
}

void formXY::ButtonXYDigitize_ClickMethod()
{
    // Digitizing comes with the automatic digitizing routines.
}

void formXY::mnuXYShiftMethod()
{
    // Shifting points comes with point editing.
}

// ---------------------------------------------------------------- menus and toolbar

void formXY::XYMenuCheck() {}

void formXY::XYMenuOff()
{
    for (const char* m : {"mnuXYOptions", "mnuXYDelete", "mnuXYPause", "mnuXYHelp", "mnuXYExit"})
        MenuItem(QString::fromLatin1(m))->setEnabled(false);
}

void formXY::XYMenuOn()
{
    for (const char* m : {"mnuXYOptions", "mnuXYHelp", "mnuXYExit"})
        MenuItem(QString::fromLatin1(m))->setEnabled(true);
}

void formXY::MenuUpdateEnabled(const QString& command)
{
    const int dot = command.indexOf(QLatin1String(".Enabled = "));
    if (dot <= 0)
        return;
    const QString name = command.left(dot);
    const bool on = command.mid(dot + 11).trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    MenuItem(name)->setEnabled(on);
}

namespace {
bool optionalTool(const QString& name)
{
    static const QStringList names = {
        QStringLiteral("tbrXYFollowUpperSurfaceOfLine"), QStringLiteral("tbrXYFollowLowerSurfaceOfLine"),
        QStringLiteral("tbrXYLeftToRight"), QStringLiteral("tbrXYRightToLeft"),
        QStringLiteral("tbrXYSetDigitizingSpeed"), QStringLiteral("tbrXYDeletePoint"),
        QStringLiteral("tbrXYPauseAutomaticDigitizing")};
    return names.contains(name);
}
} // namespace

void formXY::HideToolbarItem(const QString& name)
{
    if (!optionalTool(name))
        return;
    for (QAction* a : tbrXY()->actions())
        if (a->objectName() == name) {
            a->setText(QString());
            a->setToolTip(QString());
            a->setIcon(QIcon());
            a->setEnabled(false);
        }
}

void formXY::ShowToolbarItem(const QString& name)
{
    if (!optionalTool(name))
        return;
    for (QAction* a : tbrXY()->actions())
        if (a->objectName() == name) {
            a->setText(a->property("caption").toString());
            a->setToolTip(a->property("helpTag").toString());
            a->setEnabled(true);
        }
}

void formXY::tbrXY_Open(toolbarXY* sender)
{
    struct Tool { const char* name; const char* caption; const char* tag; };
    static const Tool tools[] = {
        {"tbrXYToClipboard", "Clipboard", "Copy (x,y) data to the clipboard"},
        {"tbrXYToFile", "Save", "Save (x,y) data to a file"},
        {"tbrXYClearCurrentxyData", "Clear", "Clear current (x,y) data"},
        {"tbrXYAdjust", "Adjust", "Adjust (x,y) data"},
        {"tbrXYShift", "Shift", "Shift (x,y) data"},
        {nullptr, nullptr, nullptr},
        {"tbrXYFollowUpperSurfaceOfLine", "Upper", "Follow Upper Surface of Line"},
        {"tbrXYFollowLowerSurfaceOfLine", "Lower", "Follow Lower Surface of Line"},
        {"tbrXYLeftToRight", "L to R", "Follow Line Left to Right"},
        {"tbrXYRightToLeft", "R to L", "Follow Line Right to Left"},
        {nullptr, nullptr, nullptr},
        {"tbrXYSetDigitizingSpeed", "Speed", "Set Digitizing Speed"},
        {"tbrXYSetMainImageView", "View", "Set Main Image View"},
        {nullptr, nullptr, nullptr},
        {"tbrXYDeletePoint", "Delete", "Delete Point"},
        {"tbrXYPauseAutomaticDigitizing", "Pause", "Pause Automatic Digitizing"},
        {nullptr, nullptr, nullptr},
        {"tbrXYDigitizingHelp", "Help", "Digitizing Help"},
    };
    if (!sender->actions().isEmpty())
        return;
    for (const Tool& t : tools) {
        if (!t.name) {
            sender->addSeparator();
            continue;
        }
        QAction* a = sender->addAction(QString::fromLatin1(t.caption));
        a->setObjectName(QString::fromLatin1(t.name));
        a->setToolTip(QString::fromLatin1(t.tag));
        a->setProperty("caption", QString::fromLatin1(t.caption));
        a->setProperty("helpTag", QString::fromLatin1(t.tag));
    }
    sender->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

void formXY::tbrXY_Action(toolbarXY*, QAction*)
{
    // Toolbar commands come with the menu handling.
}

void formXY::tbrXY_DropDownMenuAction(toolbarXY*, QAction*, QAction*)
{
    // Drop-down menu commands come with the menu handling.
}

void formXY::SetToolTips()
{
    PanelXYCurrentValues()->ButtonXYErase()->setToolTip(QStringLiteral("Erase (x,y) data points"));
    ButtonXYAdd()->setToolTip(QStringLiteral("Add (x,y) data manually"));
    ImagemanXYMain()->setToolTip(QStringLiteral("Crosshair Magnification"));
}

void formXY::DrawDirectionalArrow()
{
    PictureBoxXYModeArrow()->setVisible(false);
    const QRect bkg = rootRect(client_, PanelXYStatusBkg());
    XYCanvas* mode = PictureBoxXYMode();
    setRootGeometry(client_, mode, QRect(bkg.left() + (bkg.width() - mode->width()) / 2, bkg.top() + 1,
                                         mode->width(), mode->height()));
}

void formXY::mnuXYSetMainImageViewMethod(int viewType)
{
    if (viewType == 0)
        viewType = 1;
    modSettingsXY::iXYViewType = viewType;
    SetZoomProperties();
    PBSetIconLayout();
    PBDrawMain();
    PBShowCrosshair();
    XYMenuCheck();
}
