// The page panels of the page window.
#include "startup/SplashPanels.h"

#include <QFont>
#include <QLabel>
#include <QPainter>

SplashPicture::SplashPicture(QWidget* parent) : QWidget(parent)
{
    // A click on a picture does not take the focus away from the control that has it.
    setFocusPolicy(Qt::NoFocus);
}

void SplashPicture::setBackdrop(const QPixmap& picture)
{
    m_picture = picture;
    // Only schedules a repaint; the new picture appears when paintEvent next runs.
    update();
}

void SplashPicture::paintEvent(QPaintEvent*)
{
    if (m_picture.isNull())
        return;
    QPainter p(this);
    // Drawn unscaled, so whatever exceeds the widget's size is cut off.
    p.drawPixmap(0, 0, m_picture);
}

SplashPagePanel::SplashPagePanel(QWidget* parent) : SplashPicture(parent)
{
    setGeometry(0, 0, 550, 330);
    setVisible(false);
}

namespace {

// The object name is more than a tag: the panels' getters look the label up by it, so the two
// strings must match exactly. The panel owns the label.
QLabel* grayLabel(QWidget* panel, const char* name, QRect at)
{
    auto* l = new QLabel(panel);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(at);
    QFont f = l->font();
    // A pixel size keeps the text fitted to the fixed rectangles, which a point size would not do
    // at other screen resolutions.
    f.setPixelSize(12);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    l->setFont(f);
    l->setAlignment(Qt::AlignCenter);
    l->setStyleSheet(QStringLiteral("color: rgb(179, 179, 179);"));
    l->setAutoFillBackground(true);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    l->setVisible(false);
    return l;
}

} // namespace

PanelSplashAboutx::PanelSplashAboutx(QWidget* parent) : SplashPagePanel(parent)
{
    grayLabel(this, "LabelSplashAbout1", QRect(449, 156, 75, 15));
    grayLabel(this, "LabelSplashAbout2", QRect(316, 193, 208, 17));
    grayLabel(this, "LabelSplashAbout3", QRect(309, 230, 220, 15));
}

// Searched anew at each call; findChild gives null if no label has that name.
QLabel* PanelSplashAboutx::LabelSplashAbout1() const { return findChild<QLabel*>(QStringLiteral("LabelSplashAbout1")); }
QLabel* PanelSplashAboutx::LabelSplashAbout2() const { return findChild<QLabel*>(QStringLiteral("LabelSplashAbout2")); }
QLabel* PanelSplashAboutx::LabelSplashAbout3() const { return findChild<QLabel*>(QStringLiteral("LabelSplashAbout3")); }

PanelSplashCustx::PanelSplashCustx(QWidget* parent) : SplashPagePanel(parent)
{
    grayLabel(this, "LabelSplashCust1", QRect(451, 155, 75, 15));
}

QLabel* PanelSplashCustx::LabelSplashCust1() const { return findChild<QLabel*>(QStringLiteral("LabelSplashCust1")); }
