// PanelStartupGraphHelpx: the start-up graph help page and its two handlers.
#include "startup/PanelStartupGraphHelpx.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/modGlobalMethods.h"
#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"
#include "startup/SplashPanels.h"
#include "startup/SplashRules.h"

namespace {

template <class F>
void onPage(const char* routine, F&& body)
{
    modGlobalMethods::GuardOptions options;
    options.exitFlag = formXYMessages::exists() ? &formXYMessages::instance()->iLocalExit : nullptr;
    options.onCancel = [] {
        if (formXYMessages::exists())
            formXYMessages::instance()->CloseFormXYMessages();
    };
    modGlobalMethods::guard(QStringLiteral("formXYMessages: ") + QLatin1String(routine), body, options);
}

} // namespace

PanelStartupGraphHelpx::PanelStartupGraphHelpx(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelStartupGraphHelpx"));
    setGeometry(0, 0, 517, 280);
    setFocusPolicy(Qt::NoFocus);

    m_ok = new QPushButton(QStringLiteral("OK"), this);
    m_ok->setObjectName(QStringLiteral("ButtonStartupGraphHelpOK"));
    m_ok->setGeometry(436, 252, 75, 20);
    QFont okFont = m_ok->font();
    okFont.setPixelSize(12);
    m_ok->setFont(okFont);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this,
            [this] { onPage("ButtonStartupGraphHelpOK_Action", [&] { ButtonStartupGraphHelpOK_Action(); }); });

    const QString cr2 = QString(QChar(13)) + QChar(13);
    const QString text =
        QStringLiteral("Although the ZIDEZOZ gel Software is designed primarily for analyzing gels, the software also "
                       "contains all the Graph Digitizing features of regular ZIDEZOZ.")
        + cr2
        + QStringLiteral("You can extract (x,y) values from published graphs, old plots, strip charts, or any other "
                         "graph image. The graph digitizing process involves 4 easy steps...");
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("LabelStartupGraphHelp"));
    m_text->setGeometry(5, 27, 511, 81);
    m_text->setWordWrap(true);
    m_text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label keeps the text's carriage returns; the screen needs new lines.
    m_text->setText(QString(text).replace(QChar(13), QChar(10)));
    QFont textFont = m_text->font();
    // The layout's point sizes are screen pixels here, as elsewhere in the program.
    textFont.setPixelSize(11);
    m_text->setFont(textFont);
    m_text->setStyleSheet(QStringLiteral("color: black;"));
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);

    m_picture = new SplashPicture(this);
    m_picture->setObjectName(QStringLiteral("PictureBoxStartupGraphHelp"));
    m_picture->setBackdrop(Pictures::xySteps());
    m_picture->setGeometry(8, 117, 500, 129);

    m_title = new QLabel(QStringLiteral("Graph Digitizing"), this);
    m_title->setObjectName(QStringLiteral("LabelStartupGraphHelpTitle"));
    m_title->setGeometry(4, 4, 507, 20);
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: rgb(128, 64, 0);"));
    m_title->setAlignment(Qt::AlignCenter);
    m_title->setTextInteractionFlags(Qt::NoTextInteraction);

    setTabOrder(m_ok, m_text);
    setVisible(false);
}

void PanelStartupGraphHelpx::ButtonStartupGraphHelpOK_Action()
{
    formXYMessages::instance()->CloseFormXYMessages();
}

bool PanelStartupGraphHelpx::Event_KeyDown(const QString& key)
{
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (code != 27 && code != 13)
        return false;
    formXYMessages::instance()->CloseFormXYMessages();
    return true;
}

void PanelStartupGraphHelpx::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    onPage("PanelStartupGraphHelp_KeyDown",
           [&] { handled = Event_KeyDown(splash::KeyText(event->key(), event->text())); });
    if (handled)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}
