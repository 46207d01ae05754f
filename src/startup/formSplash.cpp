// formSplash: shows the page named by modMenuVariables::cSplashPage and closes
// on a click outside the page's links, or on Esc and Return.
#include "startup/formSplash.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/App.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/DialogFlags.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "resources/Pictures.h"

formSplash::formSplash(QWidget* parent)
    : QDialog(parent), CheckedConversions("formSplash", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    // No close box: leaving the start-up page by the frame would take the marked choice.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    DialogFlags::MakePageWindow(this);
    setObjectName(QStringLiteral("formSplash"));
    setFixedSize(550, 330);
    m_backdrop = new QLabel(this);
    m_backdrop->setObjectName(QStringLiteral("ImageSplashBackdrop"));
    m_backdrop->setGeometry(0, 0, 550, 330);
    m_backdrop->setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font;
    font.setPixelSize(13);
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("LabelSplashText"));
    m_text->setGeometry(20, 16, 510, 200);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_text->setFont(font);
    // Clicks on the text fall through to the page.
    m_text->setAttribute(Qt::WA_TransparentForMouseEvents);
}

formSplash* formSplash::instance()
{
    if (!s_instance)
        s_instance = new formSplash();
    return s_instance;
}

void formSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_page != modMenuVariables::cSplashPage || m_page.isEmpty())
        BuildPage(modMenuVariables::cSplashPage);
}

void formSplash::BuildPage(const QString& page)
{
    m_page = page;
    qDeleteAll(m_choices);
    m_choices.clear();
    delete m_skip;
    m_skip = nullptr;
    const QString product = modProductVariables::cProductName;
    QString title = product;
    QString text;
    QPixmap backdrop;
    if (page == QLatin1String("About")) {
        title = QStringLiteral("About ") + product;
        text = product + QStringLiteral("\n\nGraph digitizing, gel analysis and graph editing.");
        backdrop = Pictures::splashZidezozgel();
    } else if (page == QLatin1String("Help")) {
        title = product + QStringLiteral(" Help");
        text = QStringLiteral("Digitize a graph image, analyze a gel image or graph the data in memory "
                              "from the menus and toolbar of this window.");
        backdrop = Pictures::splashHelp();
    } else if (page == QLatin1String("Customer")) {
        title = product + QStringLiteral(" Customer Support");
        text = QStringLiteral("Customer support:\n\n") + ui::displayText(modGlobalMethods::ContactBlock());
        backdrop = Pictures::splashCustPlxg();
    } else if (page == QLatin1String("Other")) {
        title = QStringLiteral("Other Products");
        text = QStringLiteral("Other products of the maker.");
    } else if (page == QLatin1String("Adjust")) {
        title = QStringLiteral("Adjust X Data Spacing");
        text = QStringLiteral("The spacing of the x values is adjusted in the graph editor.");
        // The backdrop draws the link inside AdjustLinkArea().
        backdrop = Pictures::splashAdjust();
    } else if (page == QLatin1String("Scan")) {
        title = QStringLiteral("Scan / Modify Image");
        text = QStringLiteral("Scan the graph or gel with an image program, then open the image file here.");
        backdrop = Pictures::splashScanPlxg();
    } else if (page == QLatin1String("Startup")) {
        title = product;
        text = QStringLiteral("Welcome to ") + product + QStringLiteral(". What would you like to do?");
        const char* captions[] = {"Analyze a Gel Image", "Digitize a Graph Image", "Stay in the Main Window"};
        const char* names[] = {"ButtonStartupGel", "ButtonStartupDigitize", "ButtonStartupStay"};
        const int current = modSettingsGeneral::iStartupChoice % 10;
        for (int i = 0; i < 3; ++i) {
            auto* b = new QPushButton(QString::fromLatin1(captions[i]), this);
            b->setObjectName(QString::fromLatin1(names[i]));
            b->setGeometry(20, 90 + 40 * i, 260, 30);
            // The current choice is marked.
            b->setDefault(current == i + 1);
            connect(b, &QPushButton::clicked, this, [this, i] { ChooseStartup(i + 1); });
            b->show();
            m_choices.push_back(b);
        }
        m_skip = new QCheckBox(QStringLiteral("Do not show this page at start-up"), this);
        m_skip->setObjectName(QStringLiteral("CheckBoxStartupSkip"));
        m_skip->setGeometry(20, 230, 400, 24);
        m_skip->setChecked(modSettingsGeneral::iStartupChoice >= 10);
        m_skip->show();
    }
    setWindowTitle(title);
    m_backdrop->setPixmap(backdrop);
    // The backdrop carries the page's own text; the plain text stands in without one.
    // The support page's picture has no contact lines, so they go where the other
    // pictures carry their body text.
    const bool contact = page == QLatin1String("Customer") && !backdrop.isNull();
    m_text->setGeometry(contact ? QRect(190, 110, 330, 160) : QRect(20, 16, 510, 200));
    m_text->setText(backdrop.isNull() || contact ? text : QString());
}

void formSplash::ChooseStartup(int choice)
{
    modSettingsGeneral::iStartupChoice = choice;
    close();
}

void formSplash::mousePressEvent(QMouseEvent* event)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formSplash: formSplash_MouseDown"), [&] {
        const QPoint at = event->position().toPoint();
        // The start-up page answers through its own controls only.
        if (m_page == QLatin1String("Startup"))
            return;
        if ((m_page == QLatin1String("About") || m_page == QLatin1String("Customer"))
            && AccuracyLinkArea().contains(at)) {
            ShowAccuracyInfo();
            return;
        }
        if (m_page == QLatin1String("Adjust") && AdjustLinkArea().contains(at))
            modGeneral::iVariable = 1;
        close();
    }, options);
}

void formSplash::keyPressEvent(QKeyEvent* event)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formSplash: formSplash_KeyDown"), [&] {
        const QString key = event->text();
        const int code = key.isEmpty() ? 0 : key.at(0).unicode();
        if (code != 27 && code != 13)
            return;
        // Esc on the start-up page leaves the user in the main window; Return keeps the marked choice.
        if (m_page == QLatin1String("Startup") && code == 27)
            modSettingsGeneral::iStartupChoice = 3;
        close();
    }, options);
}

void formSplash::ShowAccuracyInfo()
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = &iLocalExit;
    options.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formSplash: ShowAccuracyInfo"), [&] {
        const QString cr2 = QString(QChar(13)) + QChar(13);
        modGeneral::cMessage =
            QStringLiteral("The ") + modProductVariables::cProductName
            + QStringLiteral(" programs are general tools for extracting data from images. As with any tool, the "
                             "accuracy of the results depends largely on how the tool is used.")
            + cr2
            + QStringLiteral("The accuracy of digitized data depends not only on the software, but also on the "
                             "conditions of the experiment itself, the quality of the image, and the set-up and "
                             "interaction of the user. Converting image information into digital data also has "
                             "inherent limits, so the accuracy and precision of the data must not be taken for "
                             "granted.")
            + cr2
            + QStringLiteral("We make no representation or warranty on the accuracy of the digitized data or its "
                             "fitness for any particular purpose. Please contact us with any questions about the "
                             "accuracy of your results.");
        modGeneral::iMessageButton =
            modGlobalMethods::MsgBox(modGeneral::cMessage, 64, QStringLiteral("Accuracy Information"));
    }, options);
}

void formSplash::done(int result)
{
    if (m_page == QLatin1String("Startup") && m_skip) {
        int& c = modSettingsGeneral::iStartupChoice;
        if (m_skip->isChecked() && c < 10)
            c += 10;
        else if (!m_skip->isChecked() && c > 10)
            c -= 10;
        modGeneral::iStartup = 1;
        App::SetArrowCursor();
    }
    QDialog::done(result);
}
