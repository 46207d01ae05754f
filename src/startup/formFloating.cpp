/*
 * Builds the tutorial window, hands out its single instance and decides when its Show Me buttons
 * are offered. The constructor lays out text and buttons and sets cTutorialType from the
 * digitizing mode; that string then steers the timer and both button handlers to the graph or the
 * gel side. A press runs the demonstration and then tests the buttons again, since the step may
 * have changed. A demonstration can let events run, so the window may be deleted inside its own
 * handler; QPointer checks therefore stand before members are used again.
 */
#include "startup/formFloating.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QTimer>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "digitizer/formXY.h"
#include "digitizer/setup/formXYSetup.h"
#include "gel/setup/formGelSetup.h"
#include "resources/Pictures.h"
#include "startup/formFloating_guard.h"
#include "widgets/Controls.h"
#include "gel/formGel.h"

namespace {

// The picture canvases take no focus, so a click leaves the focus where it was.
Canvas* PictureButton(QWidget* parent, const QRect& at, const QPixmap& picture)
{
    auto* b = new Canvas(parent);
    b->setBackdrop(picture);
    b->setGeometry(at);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

// Passed by address as the conversions' exit flag in place of the window's iLocalExit, which lets
// myCInt and myCSng be static and work when no tutorial window exists.
const int kNoMessage = 1;

} // namespace

formFloating::formFloating(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      CheckedConversions("formFloating", &iLocalExit)
{
    // Closing only schedules the deletion, so for a short time a closed window is still a live
    // object; closeEvent deals with that gap.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Demo Tutorial"));
    setFixedSize(354, 176);
    labelDemoTutorial_ = new QLabel(QStringLiteral("Sample Text"), this);
    labelDemoTutorial_->setObjectName(QStringLiteral("LabelDemoTutorial"));
    labelDemoTutorial_->setGeometry(2, 9, 349, 165);
    labelDemoTutorial_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelDemoTutorial_->setWordWrap(true);
    labelDemoTutorial_->setTextFormat(Qt::PlainText);
    labelDemoTutorial_->setFont(controlFont(12));
    labelDemoTutorial_->setFocusPolicy(Qt::ClickFocus);
    // The buttons are children of the label, so their places count from its corner. The second one
    // ends at 301 + 48 = 349 and 135 + 30 = 165, exactly the label's lower right corner; a change
    // of the label's size has to be followed here.
    buttonShowMe_ = PictureButton(labelDemoTutorial_, QRect(112, 122, 135, 40), Pictures::btnShowMe());
    buttonShowMe_->setObjectName(QStringLiteral("ButtonTutorialShowMe"));
    buttonShowMe_->onMouseDown = [this](int x, int y) { return ButtonTutorialShowMe_MouseDown(buttonShowMe_, x, y); };
    buttonShowMeAll_ = PictureButton(labelDemoTutorial_, QRect(301, 135, 48, 30), Pictures::btnShowMe2());
    buttonShowMeAll_->setObjectName(QStringLiteral("ButtonTutorialShowMeAll"));
    buttonShowMeAll_->onMouseDown = [this](int x, int y) {
        return ButtonTutorialShowMeAll_MouseDown(buttonShowMeAll_, x, y);
    };
    timerShowSetup_ = new QTimer(this);
    timerShowSetup_->setObjectName(QStringLiteral("TimerShowSetup"));
    timerShowSetup_->setSingleShot(true);
    timerShowSetup_->setInterval(100);
    connect(timerShowSetup_, &QTimer::timeout, this, &formFloating::TimerShowSetup_Action);
    // Runs once per window: a later change of the digitizing mode reaches the tutorial only
    // through a new instance.
    Event_Open();
}

formFloating* formFloating::instance()
{
    // The pointer is null before the first call and again after a close, so a call after closing
    // builds a fresh, parentless window. Callers that must not create one ask exists() first.
    if (!s_instance)
        s_instance = new formFloating();
    return s_instance;
}

void formFloating::setVisible(bool visible)
{
    // The work windows and the setup pages are application-modal: the tutorial takes
    // input only while it belongs to the modal window it stands beside.
    if (visible) {
        // This has to come before the base call, because setParent hides the widget. Passing
        // windowFlags() keeps it a tool window; setParent without flags would embed it in the
        // modal window as a plain child.
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this && parentWidget() != modal)
            setParent(modal, windowFlags());
    }
    QWidget::setVisible(visible);
}

void formFloating::closeEvent(QCloseEvent* e)
{
    // The base class goes first, as only then is it known whether the close was accepted. The
    // comparison with this keeps a late close of an old window from clearing a newer instance.
    QWidget::closeEvent(e);
    // A closed tutorial is gone for its callers even before it is deleted.
    if (e->isAccepted() && s_instance == this)
        s_instance = nullptr;
}

qint64 formFloating::myCInt(const QVariant& v) { return conv::myCInt(v, "formFloating", &kNoMessage); }

float formFloating::myCSng(const QVariant& v) { return conv::myCSng(v, "formFloating", &kNoMessage); }

void formFloating::CloseFormFloating()
{
    // The pointer is restored even when no tutorial is open. The exists() test matters because
    // instance() would create a window just to close it.
    App::SetArrowCursor();
    if (exists())
        s_instance->close();
}

void formFloating::TimerShowSetup_Action()
{
    // The setup page may have closed before the timer fired. A new page would come up
    // through the accessor, and a closed one not yet deleted would come back as a loose
    // window that the next page's opening takes for itself: bring an open page to the
    // front only.
    guarded("TimerShowSetup_Action", [&] {
        QWidget* page = nullptr;
        if (cTutorialType == QLatin1String("XY") && formXYSetup::exists())
            page = formXYSetup::instance();
        if (cTutorialType == QLatin1String("Gel") && formGelSetup::exists())
            page = formGelSetup::instance();
        if (page && page->isVisible()) {
            page->raise();
            page->activateWindow();
        }
    });
}

void formFloating::Event_Open()
{
    // The tutorial's own picture, for the window managers that show a tool window's icon.
    setWindowIcon(QIcon(Pictures::btnShowMe3()));
    // With a mode other than D or G the type stays empty, and then the button handlers and the
    // timer start nothing.
    if (modGeneral::cDigMode == QLatin1String("D"))
        cTutorialType = QStringLiteral("XY");
    if (modGeneral::cDigMode == QLatin1String("G"))
        cTutorialType = QStringLiteral("Gel");
}

// ---------------------------------------------------------------- Show Me buttons

bool formFloating::ButtonTutorialShowMe_MouseDown(Canvas*, int, int)
{
    guarded("ButtonTutorialShowMe_MouseDown", [&] {
        // The view is settled first, because the graph's targets are scaled to the panel size when
        // the demonstration starts.
        AskForStandardView();
        labelDemoTutorial_->setFocus();
        if (cTutorialType == QLatin1String("XY")) {
            QPointer<formFloating> self(this);
            DoTutorialActionXY();
            if (self)
                TestButtonShowMeXY();
        } else if (cTutorialType == QLatin1String("Gel")) {
            QPointer<formFloating> self(this);
            DoTutorialActionGel();
            if (self)
                TestButtonShowMeGel();
        }
    });
    return false;
}

bool formFloating::ButtonTutorialShowMeAll_MouseDown(Canvas*, int, int)
{
    QPointer<formFloating> self(this);
    guarded("ButtonTutorialShowMeAll_MouseDown", [&] {
        if (cTutorialType == QLatin1String("XY") && formXY::exists()) {
            formXY::instanceUnopened()->DSShowMeAll();
            if (self)
                TestButtonShowMeXY();
        } else if (cTutorialType == QLatin1String("Gel") && formGel::exists()) {
            formGel::instanceUnopened()->DSShowMeAll();
            if (self)
                TestButtonShowMeGel();
        }
        // A closed window can still be alive here while it waits for deletion, so self alone is
        // not enough; s_instance shows whether it is still the open one.
        if (self && s_instance == this)
            labelDemoTutorial_->setFocus();
    });
    return false;
}

// ---------------------------------------------------------------- Show Me availability

void formFloating::TestButtonShowMeXY()
{
    static const char* const common[] = {"Xmin", "Xmax", "Ymin", "Ymax", "ULim", "LLim", "Flat", "Begin", "End"};
    bool offered = false;
    // Samples 1 to 4 offer the common steps plus their colour step, which is Data or Grid on
    // sample 2 and Color on the others; sample 5 offers the four axis ends only. So Color on
    // sample 2 hides both buttons and empties the message.
    const int n = modOther::iXYDemoImage;
    if (n >= 1 && n <= 4) {
        for (const char* s : common)
            offered = offered || cTutorialAction == QLatin1String(s);
        if (n == 2)
            offered = offered || cTutorialAction == QLatin1String("Data") || cTutorialAction == QLatin1String("Grid");
        else
            offered = offered || cTutorialAction == QLatin1String("Color");
    } else if (n == 5) {
        for (const char* s : {"Xmin", "Xmax", "Ymin", "Ymax"})
            offered = offered || cTutorialAction == QLatin1String(s);
    }
    buttonShowMe_->setVisible(offered);
    buttonShowMeAll_->setVisible(offered);
    modGeneral::cMessage = offered ? QStringLiteral("(Click Show Me Button for Tutorial Action)") : QString();
}

void formFloating::TestButtonShowMeGel()
{
    // The scan mode must equal the sample's number: sample 2 with scan mode 3 offers nothing. The
    // same holds once progress is under way or iGelNum has reached 2.
    const int k = modOther::iGelDemoImage;
    const bool offered = k >= 1 && k <= 3 && modSettingsGel::iGelScanMode == k && modGel::iGelProgressFlag == 0
                         && modGel::iGelNum < 2;
    buttonShowMe_->setVisible(offered);
    buttonShowMeAll_->setVisible(false);
    modGeneral::cMessage = offered ? QStringLiteral("(Click Show Me Button for Tutorial Action)") : QString();
}

void formFloating::ShowBesideSetupPage(const QString& title)
{
    if (QLabel* label = LabelDemoTutorial()) {
        // Lowering the top and cutting the height by the same 8 keeps the bottom edge in place:
        // from 9 + 165 to 17 + 157, both 174.
        label->setGeometry(label->x(), label->y() + 8, label->width(), label->height() - 8);
        label->setText(QString());
    }
    for (QWidget* b : {static_cast<QWidget*>(ButtonTutorialShowMe()), static_cast<QWidget*>(ButtonTutorialShowMeAll())})
        if (b)
            b->hide();
    setWindowTitle(title);
    // Shown last, so the window appears with its final text and title, and setVisible can attach
    // it to the modal window active at that moment.
    show();
}
