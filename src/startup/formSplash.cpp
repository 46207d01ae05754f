// formSplash: shows the page named by modMenuVariables::cSplashPage and closes
// on a click outside the page's links.
#include "startup/formSplash.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/App.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "resources/Pictures.h"

formSplash::formSplash(QWidget* parent)
    : QDialog(parent), CheckedConversions("formSplash", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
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
    m_text->setText(backdrop.isNull() ? text : QString());
}

void formSplash::ChooseStartup(int choice)
{
    modSettingsGeneral::iStartupChoice = choice;
    close();
}

void formSplash::mousePressEvent(QMouseEvent* event)
{
    if (m_page == QLatin1String("Adjust") && AdjustLinkArea().contains(event->position().toPoint()))
        modGeneral::iVariable = 1;
    close();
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
