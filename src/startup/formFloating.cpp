#include "startup/formFloating.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>

#include "common/App.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsGel.h"
#include "digitizer/formXY.h"
#include "widgets/Controls.h"
#include "gel/formGel.h"

namespace {

const QChar CR(13);

// A plain picture button until the tutorial's own pictures are drawn.
QPixmap ButtonPicture(const QSize& size, const QString& caption)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing, true);
    g.setPen(QPen(QColor(40, 70, 140), 1));
    g.setBrush(QColor(214, 226, 247));
    g.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 6, 6);
    QFont f = g.font();
    f.setBold(true);
    f.setPixelSize(size.height() > 32 ? 16 : 11);
    g.setFont(f);
    g.setPen(QColor(20, 40, 100));
    g.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, caption);
    return pm;
}

Canvas* PictureButton(QWidget* parent, const QRect& at, const QString& caption)
{
    auto* b = new Canvas(parent);
    b->setBackdrop(ButtonPicture(at.size(), caption));
    b->setGeometry(at);
    b->setFocusPolicy(Qt::NoFocus);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

} // namespace

formFloating::formFloating(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      CheckedConversions("formFloating", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Demo Tutorial"));
    setFixedSize(354, 176);
    labelDemoTutorial_ = new QLabel(QStringLiteral("Sample Text"), this);
    labelDemoTutorial_->setObjectName(QStringLiteral("LabelDemoTutorial"));
    labelDemoTutorial_->setGeometry(2, 9, 349, 165);
    labelDemoTutorial_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    labelDemoTutorial_->setWordWrap(true);
    labelDemoTutorial_->setFocusPolicy(Qt::ClickFocus);
    buttonShowMe_ = PictureButton(labelDemoTutorial_, QRect(112, 122, 135, 40), QStringLiteral("Show Me"));
    buttonShowMe_->setObjectName(QStringLiteral("ButtonTutorialShowMe"));
    buttonShowMe_->onMouseDown = [this](int x, int y) { return ButtonTutorialShowMe_MouseDown(buttonShowMe_, x, y); };
    buttonShowMeAll_ = PictureButton(labelDemoTutorial_, QRect(301, 135, 48, 30), QStringLiteral("All"));
    buttonShowMeAll_->setObjectName(QStringLiteral("ButtonTutorialShowMeAll"));
    buttonShowMeAll_->onMouseDown = [this](int x, int y) {
        return ButtonTutorialShowMeAll_MouseDown(buttonShowMeAll_, x, y);
    };
    Event_Open();
}

formFloating* formFloating::instance()
{
    if (!s_instance)
        s_instance = new formFloating();
    return s_instance;
}

void formFloating::setVisible(bool visible)
{
    // The work windows and the setup pages are application-modal: the tutorial takes
    // input only while it belongs to the modal window it stands beside.
    if (visible) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal != this && parentWidget() != modal)
            setParent(modal, windowFlags());
    }
    QWidget::setVisible(visible);
}

void formFloating::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A closed tutorial is gone for its callers even before it is deleted.
    if (e->isAccepted() && s_instance == this)
        s_instance = nullptr;
}

void formFloating::Event_Open()
{
    if (modGeneral::cDigMode == QLatin1String("D"))
        cTutorialType = QStringLiteral("XY");
    if (modGeneral::cDigMode == QLatin1String("G"))
        cTutorialType = QStringLiteral("Gel");
}

// ---------------------------------------------------------------- Show Me buttons

bool formFloating::ButtonTutorialShowMe_MouseDown(Canvas*, int, int)
{
    labelDemoTutorial_->setFocus();
    if (cTutorialType == QLatin1String("Gel")) {
        DoTutorialActionGel();
        TestButtonShowMeGel();
    }
    return false;
}

bool formFloating::ButtonTutorialShowMeAll_MouseDown(Canvas*, int, int)
{
    if (cTutorialType == QLatin1String("XY") && formXY::exists()) {
        formXY::instanceUnopened()->DSShowMeAll();
        TestButtonShowMeXY();
    } else if (cTutorialType == QLatin1String("Gel") && formGel::exists()) {
        formGel::instanceUnopened()->DSShowMeAll();
        TestButtonShowMeGel();
    }
    if (s_instance == this)
        labelDemoTutorial_->setFocus();
    return false;
}

// The gel's Show Me places the sample's boxes at once and moves the tutorial on.
void formFloating::DoTutorialActionGel()
{
    if (!formGel::exists())
        return;
    formGel::instanceUnopened()->DSShowMeAll();
    ShowTutorialMessageGel(QStringLiteral("GelMainMessage"));
}

// ---------------------------------------------------------------- Show Me availability

void formFloating::TestButtonShowMeXY()
{
    static const char* const common[] = {"Xmin", "Xmax", "Ymin", "Ymax", "ULim", "LLim", "Flat", "Begin", "End"};
    bool offered = false;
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
    const int k = modOther::iGelDemoImage;
    const bool offered = k >= 1 && k <= 3 && modSettingsGel::iGelScanMode == k && modGel::iGelProgressFlag == 0
                         && modGel::iGelNum < 2;
    buttonShowMe_->setVisible(offered);
    buttonShowMeAll_->setVisible(false);
    modGeneral::cMessage = offered ? QStringLiteral("(Click Show Me Button for Tutorial Action)") : QString();
}

// ---------------------------------------------------------------- gel steps

void formFloating::ShowTutorialMessageGel(const QString& step)
{
    cStepsShownGel.append(step);
    cTutorialAction.clear();
    labelDemoTutorial_->clear();
    for (const char* name : {"GelSetupMode", "GelSetupOptions", "GelSingleBackGround", "GelMainMessage", "GelDensity",
                             "GelSave"})
        if (step == QLatin1String(name))
            cTutorialAction = step;
    if (cTutorialAction == QLatin1String("GelSingleBackGround"))
        TestButtonShowMeGel();
    else if (cTutorialAction != QLatin1String("GelMainMessage") && !cTutorialAction.isEmpty()) {
        buttonShowMe_->hide();
        buttonShowMeAll_->hide();
    }
    if (cTutorialAction != QLatin1String("GelMainMessage"))
        return;
    TestButtonShowMeGel();
    const QString shown = formGel::exists() ? formGel::instanceUnopened()->LabelGelMessageMain()->text() : QString();
    const QString prompt = formGel::exists() ? formGel::instanceUnopened()->cGelDrawSegBoxMessage : QString();
    if (!shown.isEmpty() && shown != prompt) {
        labelDemoTutorial_->setText(QStringLiteral("See Instructions below Main Gel Image..."));
        buttonShowMe_->hide();
        buttonShowMeAll_->hide();
        return;
    }
    labelDemoTutorial_->setText(QStringLiteral("Using your Mouse...") + CR + CR + QStringLiteral("Draw ")
                                + modGel::cGelModeText3 + QStringLiteral(" Boxes on the Main Gel Image.") + CR
                                + QStringLiteral("After all Boxes have been drawn select Analyze...") + CR + CR
                                + modGeneral::cMessage);
}

void formFloating::ShowBesideSetupPage(const QString& title)
{
    if (QLabel* label = LabelDemoTutorial()) {
        label->setGeometry(label->x(), label->y() + 8, label->width(), label->height() - 8);
        label->setText(QString());
    }
    for (QWidget* b : {static_cast<QWidget*>(ButtonTutorialShowMe()), static_cast<QWidget*>(ButtonTutorialShowMeAll())})
        if (b)
            b->hide();
    setWindowTitle(title);
    show();
}
