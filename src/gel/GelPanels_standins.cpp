// Stands in for the gel window's embedded panels until they are built: each panel
// is an empty transparent area; the drawing panel has its step caption and the
// highlight frame round it, the distance panel its three read-outs, the density
// panel its Quantify button, the sequence panel its canvas.
#include "gel/GelPanels.h"

#include <QPainter>
#include <QResizeEvent>

#include "resources/Pictures.h"

GelPanel::GelPanel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
}

PanelGelToolsDrawx::PanelGelToolsDrawx(QWidget* parent) : GelPanel(parent)
{
    frame_ = new XYRect(this);
    frame_->setObjectName(QStringLiteral("RectangleLabelGelToolsDrawMessage"));
    frame_->setFill(Qt::transparent);
    frame_->setBorder(2, QColor(255, 0, 0), QColor(255, 0, 0));
    frame_->hide();
    label_ = new QLabel(this);
    label_->setObjectName(QStringLiteral("LabelGelToolsDrawMessage"));
    label_->setFont(xyFont(11, true));
    label_->setAlignment(Qt::AlignCenter);
}

void PanelGelToolsDrawx::resizeEvent(QResizeEvent* e)
{
    GelPanel::resizeEvent(e);
    const QRect r(4, 4, std::max(0, width() - 8), std::max(0, height() - 8));
    label_->setGeometry(r.adjusted(3, 2, -3, -2));
    frame_->setGeometry(r);
}

PanelGelToolsDistancex::PanelGelToolsDistancex(QWidget* parent) : GelPanel(parent)
{
    static const char* const captions[3] = {"X:", "Y:", "Z:"};
    static const char* const names[3] = {"LabelDistanceXValue", "LabelDistanceYValue", "LabelDistanceZValue"};
    for (int i = 0; i < 3; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(captions[i]), this);
        caption->setFont(xyFont(11, true));
        caption->setGeometry(8 + i * 120, 6, 20, 20);
        values_[i] = new QLabel(QStringLiteral("0"), this);
        values_[i]->setObjectName(QString::fromLatin1(names[i]));
        values_[i]->setFont(xyFont(11));
        values_[i]->setGeometry(30 + i * 120, 6, 88, 20);
    }
}

PanelGelToolsDensityx::PanelGelToolsDensityx(QWidget* parent) : GelPanel(parent)
{
    quantify_ = new XYCanvas(this);
    quantify_->setObjectName(QStringLiteral("ButtonDensityQuantify"));
    quantify_->setBackdrop(Pictures::btnGelDensityQuantify());
    quantify_->setGeometry(0, 0, 85, 61);
}

PanelACGTx::PanelACGTx(QWidget* parent) : GelPanel(parent)
{
    canvas_ = new XYCanvas(this);
    canvas_->setObjectName(QStringLiteral("PictureBoxACGT"));
}

PanelGelMessageResultsx::PanelGelMessageResultsx(QWidget* parent) : GelPanel(parent) {}

void PanelGelMessageResultsx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backdrop_.isNull())
        p.drawPixmap(0, 0, backdrop_);
}
