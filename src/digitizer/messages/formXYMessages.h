// formXYMessages: the digitizer message window. One modal window that shows one
// page by name (modMenuVariables::cMessagePage), sized to that page's panel.
#pragma once

#include <QPointer>
#include <QPushButton>

#include "common/CheckedConversions.h"
#include "common/ModGlobalStructures.h"
#include "widgets/MessageWindow.h"

class QLabel;
class QTimer;
class QWidget;
class PanelXYSetColorsx;
class PanelXYSlideIconsx;
class PanelXYBeginEndx;
class PanelXYTiltx;
class PanelXYBarx;
class PanelXYAcceptx;
class PanelXYShowMex;
class PanelGraphSetColorsx;
class PanelGraphAdjustx;
class PanelGraphSmoothDerivx;
class PanelGraphLeastx;
class PanelGraphScalex;
class PanelGraphInsertEditx;
class PanelGraphSortx;
class PanelStartupGraphHelpx;

class formXYMessages : public MessageWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The single instance: created on first use, which also opens the page named
    // by modMenuVariables::cMessagePage.
    static formXYMessages* instance();
    // True while the instance exists (does not create it).
    static bool exists() { return !s_instance.isNull(); }
    // Shows the window that the last instance() prepared, modally centred over parent.
    // Skips the show when that window has already closed itself (an unknown page, a
    // set-up cancelled in its error box), so nothing is shown that is gone.
    static void ShowModalOver(QWidget* parent);

    // ---- properties
    ModGlobalStructures::PointStructure ptHotSpotIconXmin, ptHotSpotIconXmax, ptHotSpotIconOrigin, ptHotSpotIconRTheta1;
    ModGlobalStructures::PenStructure xyTiltPen;
    float sBarXmin = 0, sBarXmax = 0;
    float sAdjustTemp1 = 0, sAdjustTemp2 = 0, sAdjustTemp3 = 0, sAdjustTemp4 = 0;

    // ---- controls
    QTimer* TimerFormClose() const { return m_timerFormClose; }
    PanelXYSetColorsx* PanelXYSetColors() const { return m_panelXYSetColors; }
    PanelXYSlideIconsx* PanelXYSlideIcons() const { return m_panelXYSlideIcons; }
    PanelXYBeginEndx* PanelXYBeginEnd() const { return m_panelXYBeginEnd; }
    PanelXYTiltx* PanelXYTilt() const { return m_panelXYTilt; }
    PanelXYBarx* PanelXYBar() const { return m_panelXYBar; }
    PanelXYAcceptx* PanelXYAccept() const { return m_panelXYAccept; }
    PanelGraphSetColorsx* PanelGraphSetColors() const { return m_panelGraphSetColors; }
    PanelGraphAdjustx* PanelGraphAdjust() const { return m_panelGraphAdjust; }
    PanelGraphSmoothDerivx* PanelGraphSmoothDeriv() const { return m_panelGraphSmoothDeriv; }
    PanelXYShowMex* PanelXYShowMe() const { return m_panelXYShowMe; }
    PanelGraphLeastx* PanelGraphLeast() const { return m_panelGraphLeast; }
    PanelGraphScalex* PanelGraphScale() const { return m_panelGraphScale; }
    PanelGraphInsertEditx* PanelGraphInsertEdit() const { return m_panelGraphInsertEdit; }
    PanelGraphSortx* PanelGraphSort() const { return m_panelGraphSort; }
    PanelStartupGraphHelpx* PanelStartupGraphHelp() const { return m_panelStartupGraphHelp; }

    // ---- opening and closing
    void Event_Open();
    void CloseFormXYMessages();
    // A page's own close: the message window the control lives in closes, never another
    // one the accessor holds meanwhile.
    static void CloseWindowOf(const QWidget* control);
    void TimerFormClose_Action();

    // ---- pages
    void ShowXYMessage();
    void SetXYBarData();
    void SetXYSetColors();
    void SetGraphSetColors();
    void TextBoxAdjust_TextChangedMethod();

private:
    explicit formXYMessages(QWidget* parent = nullptr);
    void Layout();
    void CreateControls();
    // Page set-ups beyond the frame.
    void setUpTilt(bool polar);
    void setUpAccept();
    void setUpInsertEdit(const QString& title);
    void setUpScale();
    void setUpSort();
    void setUpSmoothDeriv();
    void setUpLeast();

    static inline QPointer<formXYMessages> s_instance;
    QTimer* m_timerFormClose = nullptr;
    PanelXYSetColorsx* m_panelXYSetColors = nullptr;
    PanelXYSlideIconsx* m_panelXYSlideIcons = nullptr;
    PanelXYBeginEndx* m_panelXYBeginEnd = nullptr;
    PanelXYTiltx* m_panelXYTilt = nullptr;
    PanelXYBarx* m_panelXYBar = nullptr;
    PanelXYAcceptx* m_panelXYAccept = nullptr;
    PanelGraphSetColorsx* m_panelGraphSetColors = nullptr;
    PanelGraphAdjustx* m_panelGraphAdjust = nullptr;
    PanelGraphSmoothDerivx* m_panelGraphSmoothDeriv = nullptr;
    PanelXYShowMex* m_panelXYShowMe = nullptr;
    PanelGraphLeastx* m_panelGraphLeast = nullptr;
    PanelGraphScalex* m_panelGraphScale = nullptr;
    PanelGraphInsertEditx* m_panelGraphInsertEdit = nullptr;
    PanelGraphSortx* m_panelGraphSort = nullptr;
    PanelStartupGraphHelpx* m_panelStartupGraphHelp = nullptr;
};
