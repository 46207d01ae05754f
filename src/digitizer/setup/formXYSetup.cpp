// formXYSetup: the setup window's frame: page dispatch, the deferred close, and the
// tutorial window kept beside it.
#include "digitizer/setup/formXYSetup.h"

#include "digitizer/setup/PanelXYSetupOptionsx.h"
#include "digitizer/setup/XYSetupOptionRules.h"

#include <QKeyEvent>
#include <QTimer>

#include "common/DialogFlags.h"
#include "common/KeyCharacter.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "digitizer/formXY.h"
#include "digitizer/setup/PanelXYSetupModex.h"
#include "resources/Pictures.h"
#include "startup/TutorialPlacement.h"
#include "startup/formFloating.h"

namespace {

// Runs the setup window as a single shared instance: instance() creates it, and Event_Open sizes
// and shows the page named by cSetupPage. When this test finds a new job on sample image 1 to 5,
// the tutorial window is opened, placed beside the page and given its text. The mode panel exists
// from construction, while the options panel is built on first request. A timer blinks the marks
// on the mode page, and keys that reach the window itself are offered to that page first.
bool sampleImageForNewJob()
{
    return modGeneral::cDigMode == QLatin1String("D") && modOther::iXYDemoImage >= 1 && modOther::iXYDemoImage <= 5;
}

} // namespace

formXYSetup::formXYSetup(QWidget* parent) : SetupWindow("formXYSetup", parent)
{
    m_panelXYSetupMode = new PanelXYSetupModex(this);
    // A starting geometry only; Event_Open gives the panel its backdrop's size and moves it to 0,
    // 0 when the mode page is opened.
    m_panelXYSetupMode->setGeometry(12, 40, 80, 80);
    TimerHighlightXY();
}

formXYSetup* formXYSetup::instance()
{
    // A closed window waits for its deletion; it is never shown again.
    if (s_instance && s_instance->closed())
        s_instance = nullptr;
    if (!s_instance) {
        s_instance = new formXYSetup();
        // Runs after s_instance is set, so code called during the opening that asks for instance()
        // gets this window and does not create a second one.
        s_instance->Event_Open();
    }
    return s_instance;
}

PanelXYSetupModex* formXYSetup::PanelXYSetupMode() { return m_panelXYSetupMode; }

PanelXYSetupOptionsx* formXYSetup::PanelXYSetupOptions()
{
    // The member is a QPointer, so it reads null again if the panel has been destroyed, and a new
    // one is then built.
    if (!m_panelXYSetupOptions) {
        auto* p = new PanelXYSetupOptionsx(this);
        p->setGeometry(274, 40, 80, 80);
        p->setVisible(false);
        p->setProperty("TabIndex", 3);
        m_panelXYSetupOptions = p;
    }
    return m_panelXYSetupOptions;
}

void formXYSetup::Event_Open()
{
    // Reset before a page is shown, because the mode page's guarded routines are handed iLocalExit
    // as their exit flag.
    iLocalExit = 0;
    modGeneral::iCancelFlag = 0;
    if (modSettingsXY::iXYViewType > 1)
        modSettingsXY::iXYViewType = 1;
    // ShowXYSetupMode starts the timer again when a sample image is in use.
    TimerHighlightXY()->stop();

    const QString& page = modMenuVariables::cSetupPage;
    if (page == QLatin1String("XYSetupMode")) {
        PanelXYSetupModex* panel = PanelXYSetupMode();
        const QPixmap backdrop = Pictures::xySetupMode();
        panel->setBackdrop(backdrop);
        // The panel takes its size first, since the window's fixed size is read from it on the
        // next line.
        panel->resize(backdrop.size());
        DialogFlags::SetFixedPageSize(this, panel->size());
        panel->move(0, 0);
        ShowXYSetupMode();
    } else if (page == QLatin1String("XYSetupOptions")) {
        PanelXYSetupOptionsx* panel = PanelXYSetupOptions();
        // The height comes from the stored mode, so a mode of 1..10 must be set before this page
        // is opened; other values give height 0.
        panel->resize(XYSetupOptionRules::kPanelWidth,
                      XYSetupOptionRules::panelHeight(modSettingsXY::iXYScanModeValue));
        DialogFlags::SetFixedPageSize(this, panel->size());
        panel->move(0, 0);
        ShowXYSetupOptions();
    }

    if (sampleImageForNewJob()) {
        formFloating* tutorial = formFloating::instance();
        tutorial->ShowBesideSetupPage(QStringLiteral("Demo Graph Tutorial"));
        // Must be set before the placing call, which returns at once without a tutorial window.
        // The page has its final size by now, and the placing relies on it.
        formTutorial = tutorial;
        DSSetFormTutorialLocation();
        TutorialShowMessageXY(page);
        setFocus();
    }
}

// ---- the tutorial beside the window ---------------------------------------------------

void formXYSetup::TimerHighlightXY_Action()
{
    PanelXYSetupModex* panel = PanelXYSetupMode();
    if (modOther::iXYDemoImage == 0 || !panel || panel->isHidden())
        return;
    // The phase flips before the mode is checked, so it keeps its rhythm while an unsuited mode is
    // chosen.
    myBoolean = !myBoolean;
    // The suited mode for each sample image: 1 to 3 go with mode 1, 4 with mode 2 and 5 with mode
    // 9; entry 0 only fills the index. The marks blink only while the chosen mode is the suited
    // one.
    static const int suits[6] = {0, 1, 1, 1, 2, 9};
    const int demo = modOther::iXYDemoImage;
    if (demo < 1 || demo > 5 || modSettingsXY::iXYScanModeValue != suits[demo])
        return;
    if (myBoolean) {
        panel->PictureBoxXYSetupModeHighlight()->setBackdrop(Pictures::SetupModeHighlight());
        panel->PictureBoxXYSetupModeUnderline()->setBackdrop(Pictures::SetupModeUnderline());
    } else {
        // The off phase empties the pictures but leaves the widgets shown; ModeButtonClick looks
        // for empty backdrops to undo it.
        panel->PictureBoxXYSetupModeHighlight()->setBackdrop(QPixmap());
        panel->PictureBoxXYSetupModeUnderline()->setBackdrop(QPixmap());
    }
}

void formXYSetup::DSSetFormTutorialLocation()
{
    QWidget* tutorial = formTutorial;
    if (!tutorial)
        return;
    tutorial::Rect window{x(), y(), width(), height()};
    const QString& page = modMenuVariables::cSetupPage;
    // Only the first placement works from a predicted position; later calls use the window's
    // actual one.
    if (!bTutorialPositionFlag
        && (page == QLatin1String("XYSetupMode") || page == QLatin1String("XYSetupOptions"))) {
        // Where the opener is about to centre this window over the digitizing window.
        int FL = 0, FT = 0, FW = 0, FH = 0;
        if (formXY::exists()) {
            formXY* f = formXY::instance();
            FL = f->Left();
            FT = f->Top();
            FW = f->Width();
            FH = f->Height();
        }
        // With the digitizing window at left 100 and 1000 wide, a page 578 wide comes to 100 + 422
        // * 0.5 + 1 = 312.
        window.left = int(FL + (FW - window.width) * 0.5 + 1);
        window.top = int(FT + (FH - window.height) * 0.5);
    }
    const tutorial::Rect at = tutorial::TutorialPlacement(window, tutorial->width(), tutorial->height(),
                                                          tutorial::ScreenAreaOf(window));
    tutorial->move(at.left, at.top);
    bTutorialPositionFlag = true;
}

bool formXYSetup::TutorialBeside() const { return sampleImageForNewJob(); }

void formXYSetup::CloseTutorial()
{
    if (formFloating::exists())
        formFloating::instance()->close();
}

void formXYSetup::keyPressEvent(QKeyEvent* e)
{
    auto* mode = PanelXYSetupMode();
    // A key stops here only if the mode page reports it as handled; the rest go on to SetupWindow.
    if (mode && mode->isVisible() && mode->Event_KeyDown(KeyCharacter(*e))) {
        e->accept();
        return;
    }
    SetupWindow::keyPressEvent(e);
}
