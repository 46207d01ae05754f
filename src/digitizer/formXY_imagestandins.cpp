// Stand-ins for what the image and view code of formXY needs from the window's
// construction, lifecycle, menus, icons and point drawing while those are built
// elsewhere: the controls it moves (laid out as the window lays them out) and the
// least of each neighbouring routine. Replaced by the real ones at integration.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <cmath>

#include "common/modGeneral.h"
#include "common/modSettingsGeneral.h"
#include "common/modSettingsXY.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"

namespace {

QWidget* box(QWidget* parent, const char* name, int l, int t, int w, int h, bool visible,
             QColor fill = QColor())
{
    auto* wdg = new QWidget(parent);
    wdg->setObjectName(QString::fromLatin1(name));
    wdg->setGeometry(l, t, w, h);
    if (fill.isValid()) {
        wdg->setAutoFillBackground(true);
        QPalette pal = wdg->palette();
        pal.setColor(QPalette::Window, fill);
        wdg->setPalette(pal);
    }
    wdg->setVisible(visible);
    return wdg;
}

// Builds the controls on first use, with the names and places of the layout.
void ensureControls(const formXY* constWindow)
{
    auto* w = const_cast<formXY*>(constWindow);
    if (w->findChild<QWidget*>(QStringLiteral("PanelXYMain")))
        return;
    auto* client = new QWidget(w);
    client->setObjectName(QStringLiteral("xyClient"));
    w->setCentralWidget(client);
    w->resize(806, 600);

    QWidget* panel = box(client, "PanelXYMain", 0, 0, 598, 525, false);
    QWidget* pic = box(panel, "PictureBoxXYMain", 0, 5, 569, 500, true);
    box(pic, "ImagemanXYRaw", 0, 0, 20, 20, false)->setEnabled(false);
    box(client, "PictureBoxTest", 0, 0, 20, 20, false)->setEnabled(false);
    box(pic, "LinepbXYPBHoriz", 0, 0, 21, 1, false, Qt::red);
    box(pic, "LinepbXYPBVert", 0, 0, 1, 21, false, Qt::red);
    box(pic, "ShapeSymbolSearch", 0, 0, 25, 25, false)->setEnabled(false);
    box(pic, "IconULim", 0, 0, 21, 21, false, Qt::darkGreen);
    box(pic, "IconLLim", 0, 0, 21, 21, false, Qt::darkGreen);
    for (auto [name, orientation, l, t, wd, h] :
         {std::tuple{"ScrollBarHorizontal", Qt::Horizontal, 0, 510, 583, 15},
          std::tuple{"ScrollBarVertical", Qt::Vertical, 583, 0, 15, 510}}) {
        auto* bar = new QScrollBar(orientation, panel);
        bar->setObjectName(QString::fromLatin1(name));
        bar->setGeometry(l, t, wd, h);
        bar->setRange(0, 100);
        bar->setSingleStep(1);
        bar->setPageStep(20);
        bar->setTracking(false);
        bar->hide();
        if (orientation == Qt::Horizontal)
            QObject::connect(bar, &QScrollBar::valueChanged, w, [w] { w->ScrollValueChangedHMethod(); });
        else
            QObject::connect(bar, &QScrollBar::valueChanged, w, [w] { w->ScrollValueChangedVMethod(); });
    }
    box(panel, "RectangleScroll", 583, 510, 15, 15, false, QColor(235, 235, 235))->setEnabled(false);
    box(client, "PanelXYShape1", 600, 0, 198, 198, true, Qt::darkGray);
    QWidget* mag = box(client, "ImagemanXYMain", 604, 4, 190, 190, true, Qt::white);
    box(mag, "LinepbXYIMHoriz", 0, 94, 190, 1, false, Qt::red);
    box(mag, "LinepbXYIMVert", 94, 0, 1, 190, false, Qt::red);
    auto* coor = new QLabel(client);
    coor->setObjectName(QStringLiteral("LabelXYCrosshairCoor"));
    coor->setGeometry(10, 576, 100, 16);
    auto* bullet = new QLabel(QStringLiteral("\u2022"), client);
    bullet->setObjectName(QStringLiteral("LabelXYCrosshairColor"));
    bullet->setGeometry(120, 572, 16, 20);
    coor->show();
    bullet->hide();
    auto* dig = new QPushButton(QStringLiteral("Digitize"), client);
    dig->setObjectName(QStringLiteral("ButtonXYDigitize"));
    dig->setGeometry(610, 540, 90, 28);
    box(client, "ButtonXYErase", 710, 540, 40, 28, true);
    box(client, "ButtonXYAdd", 760, 540, 40, 28, true);
}

template <class T = QWidget>
T* control(const formXY* w, const char* name)
{
    ensureControls(w);
    return w->findChild<T*>(QString::fromLatin1(name));
}

} // namespace

QWidget* formXY::PanelXYMain() const { return control(this, "PanelXYMain"); }
QWidget* formXY::PictureBoxXYMain() const { return control(this, "PictureBoxXYMain"); }
QWidget* formXY::ImagemanXYRaw() const { return control(this, "ImagemanXYRaw"); }
QWidget* formXY::ImagemanXYMain() const { return control(this, "ImagemanXYMain"); }
QScrollBar* formXY::ScrollBarHorizontal() const { return control<QScrollBar>(this, "ScrollBarHorizontal"); }
QScrollBar* formXY::ScrollBarVertical() const { return control<QScrollBar>(this, "ScrollBarVertical"); }
QWidget* formXY::RectangleScroll() const { return control(this, "RectangleScroll"); }
QWidget* formXY::PictureBoxTest() const { return control(this, "PictureBoxTest"); }
QWidget* formXY::LinepbXYPBHoriz() const { return control(this, "LinepbXYPBHoriz"); }
QWidget* formXY::LinepbXYPBVert() const { return control(this, "LinepbXYPBVert"); }
QWidget* formXY::LinepbXYIMHoriz() const { return control(this, "LinepbXYIMHoriz"); }
QWidget* formXY::LinepbXYIMVert() const { return control(this, "LinepbXYIMVert"); }
QWidget* formXY::ShapeSymbolSearch() const { return control(this, "ShapeSymbolSearch"); }
QLabel* formXY::LabelXYCrosshairCoor() const { return control<QLabel>(this, "LabelXYCrosshairCoor"); }
QLabel* formXY::LabelXYCrosshairColor() const { return control<QLabel>(this, "LabelXYCrosshairColor"); }
QWidget* formXY::ButtonXYDigitize() const { return control(this, "ButtonXYDigitize"); }
QWidget* formXY::ButtonXYErase() const { return control(this, "ButtonXYErase"); }
QWidget* formXY::ButtonXYAdd() const { return control(this, "ButtonXYAdd"); }
QWidget* formXY::IconULim() const { return control(this, "IconULim"); }
QWidget* formXY::IconLLim() const { return control(this, "IconLLim"); }
QWidget* formXY::ViewRoot() const { return control(this, "xyClient"); }

void formXY::CloseFormXY()
{
    iLocalExit = 1;
    QTimer::singleShot(0, this, [this] { close(); });
}

void formXY::CheckWindowSize()
{
    if (!modGeneral::bSkipSub && modGeneral::iStartup == 1 && modSettingsGeneral::iWindowState == 0) {
        modSettingsGeneral::iWindowLeft = Left();
        modSettingsGeneral::iWindowTop = Top();
        modSettingsGeneral::iWindowWidth = Width();
        modSettingsGeneral::iWindowHeight = Height();
    }
}

void formXY::TestFormSize() {}

void formXY::myAutosizeLabel(QLabel* label)
{
    const QFontMetrics fm(label->font());
    label->resize(int(std::ceil(fm.horizontalAdvance(label->text()))) + 1, label->height());
}

void formXY::myBringToFront(QWidget* control, QWidget* parent, int flag)
{
    if (!control || control == ControlFront)
        return;
    control->raise();
    ControlFront = control;
    if (flag == 1) {
        LinepbXYPBHoriz()->raise();
        LinepbXYPBVert()->raise();
    }
    Q_UNUSED(parent);
}

void formXY::XYMenuOff() {}
void formXY::XYMenuOn() {}
void formXY::XYMenuCheck() {}

void formXY::mnuXYSetMainImageViewMethod(int viewType)
{
    const int v = viewType == 0 ? 1 : viewType;
    if ((v == 2 || v == 4 || v == 8 || v == 100) && modSettingsXY::iXYViewType == v)
        return;
    modSettingsXY::iXYViewType = v;
    SetZoomProperties();
    PBSetIconLayout();
    PBDrawMain();
    PBShowCrosshair();
    if (v == 2 || v == 4 || v == 8 || v == 100)
        PBSetScrollValues();
    XYMenuCheck();
}

void formXY::PBSetIconLayout()
{
    TestFormSize();
    PBSetPictureSize();
}

void formXY::PBDrawAllPoints() {}
void formXY::PBDrawIcons() {}

void formXY::PBDrawPoint()
{
    const int size = modSettingsXY::iXYPointSize;
    const QColor c = xyBrush.PenColor;
    if (size == 1)
        gphPersist.fillRect(QRect(modGeneral::iCrosshairX, modGeneral::iCrosshairY, 1, 1), c);
    else
        gphPersist.fillEllipse(QRect(modGeneral::iCrosshairX - iXYPenShift,
                                     modGeneral::iCrosshairY - iXYPenShift, size, size),
                               xyPen.PenColor, c);
    PictureBoxXYMain()->update();
}

void formXY::AnchorMainPicture(bool) {}

QColor formXY::myQBColor(int index) const
{
    static const QRgb palette[16] = {
        qRgb(0, 0, 0),       qRgb(0, 0, 128),     qRgb(0, 128, 0),     qRgb(0, 128, 128),
        qRgb(128, 0, 0),     qRgb(128, 0, 128),   qRgb(128, 128, 0),   qRgb(192, 192, 192),
        qRgb(128, 128, 128), qRgb(0, 0, 255),     qRgb(0, 255, 0),     qRgb(0, 255, 255),
        qRgb(255, 0, 0),     qRgb(255, 0, 255),   qRgb(255, 255, 0),   qRgb(255, 255, 255)};
    return index >= 0 && index < 16 ? QColor(palette[index]) : QColor(0, 0, 0);
}

int formXY::Left() const { return frameGeometry().x(); }
int formXY::Top() const { return frameGeometry().y(); }
int formXY::Width() const { return width(); }
int formXY::Height() const { return height(); }
