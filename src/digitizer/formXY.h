// formXY: the digitizing window.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QPoint>
#include <QPointer>

#include "common/ModGlobalStructures.h"
#include "digitizer/XYImageView.h"

class QLabel;
class QPainter;
class QScrollBar;

#include "common/CheckedConversions.h"

class formXY : public QMainWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance, created on first use.
    static formXY* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }

    int iLocalExit = 0;

    // Image loading and view
    // ---- graph image loading, colour type and conversion
    void IMLoadImageXY();
    void ResetXYVariables();
    void TestColorType(const QImage& picture);
    // In place; the same picture back, nullptr for none.
    QImage* ConvertToGray(QImage* picture);
    QImage* ConvertTo1Bit(QImage* picture);
    void IMConvertBitDepth();
    // ---- view type, picture size, view picture, redraw
    void SetZoomProperties();
    void PBSetPictureSize();
    void IMScaleFull();
    void PBCreateMainBitmapTest();
    void PBCreateMainBitmap();
    void PBSetXYPenColors();
    void PBSetSmoothingMode();
    void PBDrawMain();
    // ---- scrolling, magnification box, crosshair, pixel reading
    void TestScrollBarsRequired();
    void PBSetScrollValues();
    void ScrollValueChangedHMethod();
    void ScrollValueChangedVMethod();
    void IMMoveWithCrosshair();
    void IMMoveWithoutCrosshair();
    void IMView();
    void IMView2();
    void PBShowCrosshair();
    void PBShowCrosshair2();
    void PBShowCrosshair3();
    void PBShowCrosshair4();
    void PBShowCrosshair5();
    void IMGetPixel();
    void IMZoomBoxWarning();
    // Paint the view picture and the magnification box (hooked to their canvases).
    void PictureBoxXYMain_PaintMethod(QPainter& g, const QRect& region);
    void ImagemanXYMain_PaintMethod(QPainter& g);
    // ---- properties
    bool bImageLoaded = false;
    QImage bmpGetPixel;              // the raw image: the one copy of the pixels digitizing reads
    xyview::ViewPicture gphPersist;  // region-only: draws what the viewport shows
    QImage bmpImagemanXYMain;        // the magnification box's picture
    int iHorizontalResolution = 0, iVerticalResolution = 0;
    int iCountXY1 = 0;
    float sCountSingleXY = 0;
    int iPBWidthRef = 0, iPBHeightRef = 0;
    int iShiftPixelX = 0, iShiftPixelY = 0;
    int iScrollStepHorizontal = 0, iScrollStepVertical = 0;
    int iTestMemoryWidth = 0, iTestMemoryHeight = 0;
    int iXYPenShift = 0;
    int iXYViewPriority = 0;
    ModGlobalStructures::PenStructure xyPen, xyBrush;
    bool bSkipMove = false;
    bool bIconMouseDown = false;
    QPointer<QWidget> pbSender;
    QPointer<QWidget> ControlFront;
    ModGlobalStructures::PointStructure ptHotSpotIconLLim, ptHotSpotIconULim;
    // ---- controls this code moves (built by the window; stand-ins until then)
    QWidget* PanelXYMain() const;
    QWidget* PictureBoxXYMain() const;
    QWidget* ImagemanXYRaw() const;
    QWidget* ImagemanXYMain() const;
    QScrollBar* ScrollBarHorizontal() const;
    QScrollBar* ScrollBarVertical() const;
    QWidget* RectangleScroll() const;
    QWidget* PictureBoxTest() const;
    QWidget* LinepbXYPBHoriz() const;
    QWidget* LinepbXYPBVert() const;
    QWidget* LinepbXYIMHoriz() const;
    QWidget* LinepbXYIMVert() const;
    QWidget* ShapeSymbolSearch() const;
    QLabel* LabelXYCrosshairCoor() const;
    QLabel* LabelXYCrosshairColor() const;
    QWidget* ButtonXYDigitize() const;
    QWidget* ButtonXYErase() const;
    QWidget* ButtonXYAdd() const;
    QWidget* IconULim() const;
    QWidget* IconLLim() const;
    // The widget whose coordinates are the window's ("window coordinates").
    QWidget* ViewRoot() const;
    // ---- services of the window and its neighbours that this code calls
    void CloseFormXY();
    void CheckWindowSize();
    void TestFormSize();
    void myAutosizeLabel(QLabel* label);
    void myBringToFront(QWidget* control, QWidget* parent, int flag);
    void XYMenuOff();
    void XYMenuOn();
    void XYMenuCheck();
    void mnuXYSetMainImageViewMethod(int viewType);
    void PBSetIconLayout();
    void PBDrawAllPoints();
    void PBDrawIcons();
    void PBDrawPoint();
    // Locks the main picture to all four window edges (stretch) or to left and top.
    void AnchorMainPicture(bool allEdges);
    // The main window's 16-colour palette.
    QColor myQBColor(int index) const;
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;

private:
    explicit formXY(QWidget* parent = nullptr);
    static inline QPointer<formXY> s_instance;
};
