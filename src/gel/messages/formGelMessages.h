// formGelMessages: the gel analyser's message window. One modal window, created
// afresh for each opening, that shows one page by name (modMenuVariables::cMessagePage),
// sized to that page, and hands the answer back through module globals.
#pragma once

#include <QPointer>
#include <QPushButton>

#include "common/CheckedConversions.h"
#include "widgets/MessageWindow.h"

class QLabel;
class QTimer;
class PanelGelDensityAutoFindx;
class PanelGelEditSegValuesx;
class PanelGelRelativeMobilityx;
class PanelGelSequenceNamex;
class PanelGelSetColorsx;
class PanelGelSlideSegBoxesx;

class formGelMessages : public MessageWindow, public CheckedConversions {
    Q_OBJECT
public:
    // The window of the current opening; opens one when none is open.
    static formGelMessages* instance();
    // A new window for the page named by modMenuVariables::cMessagePage, its page chosen;
    // callers open with this and show the result with ShowModalCentered.
    static formGelMessages* openPage();
    // True while a window exists and has not closed (never creates one).
    static bool exists();

    // ---- controls
    QTimer* TimerFormClose() const { return m_timerFormClose; }
    QTimer* TimerSampleHighlight() const { return m_timerSampleHighlight; }
    PanelGelEditSegValuesx* PanelGelEditSegValues() const { return m_panelGelEditSegValues; }
    PanelGelSequenceNamex* PanelGelSequenceName() const { return m_panelGelSequenceName; }
    PanelGelSetColorsx* PanelGelSetColors() const { return m_panelGelSetColors; }
    PanelGelSlideSegBoxesx* PanelGelSlideSegBoxes() const { return m_panelGelSlideSegBoxes; }
    PanelGelRelativeMobilityx* PanelGelRelativeMobility() const { return m_panelGelRelativeMobility; }
    PanelGelDensityAutoFindx* PanelGelDensityAutoFind() const { return m_panelGelDensityAutoFind; }
    // The sequence page's button of one letter ("A", "C", "G" or "T").
    QPushButton* LetterButton(const QString& letter) const;

    // ---- opening and closing
    void Event_Open();
    void CloseFormGelMessages();
    // A page's own close: the message window the control lives in closes, never the one
    // the accessor holds (or would open) meanwhile.
    static void CloseWindowOf(const QWidget* control);
    void TimerFormClose_Action();
    void TimerSampleHighlight_Action();
    // True once the page has answered and the close is on its way.
    bool closing() const { return iLocalExit != 0; }

    // ---- pages
    void ShowGelMessage();
    // Brings the colours page in line with the six colour settings: markers and sample.
    void SetGelSetColors();
    // True when modGeneral::iMessageSendFlag1 names an existing box (1 to modGel::iGelNum):
    // the pages that edit one box open and store only then.
    static bool boxHandedIn();

private:
    explicit formGelMessages(QWidget* parent = nullptr);
    void CreateControls();
    // The letter page has no cancel button; should every letter be taken it would hold
    // the user for good, so Esc then leaves it with the answer 0.
    void noCancelButton() override;
    // The page branches; each returns true when its page is ready to show.
    bool showEditSegValues();
    bool showSequenceName();
    bool showSetColors();
    bool showSlideSegBoxes();
    bool showRelativeMobility();
    bool showDensityAutoFind();
    static inline QPointer<formGelMessages> s_instance;
    QTimer* m_timerFormClose = nullptr;
    QTimer* m_timerSampleHighlight = nullptr;
    PanelGelEditSegValuesx* m_panelGelEditSegValues = nullptr;
    PanelGelSequenceNamex* m_panelGelSequenceName = nullptr;
    PanelGelSetColorsx* m_panelGelSetColors = nullptr;
    PanelGelSlideSegBoxesx* m_panelGelSlideSegBoxes = nullptr;
    PanelGelRelativeMobilityx* m_panelGelRelativeMobility = nullptr;
    PanelGelDensityAutoFindx* m_panelGelDensityAutoFind = nullptr;
};
