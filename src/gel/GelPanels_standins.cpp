// Stands in for the gel window's embedded panels until they are built: each panel
// is an empty transparent area; the drawing panel has its step caption and the
// highlight frame round it, the distance panel its three read-outs, the density
// panel its Quantify button and its peaks' baseline and divider lines, the
// sequence panel its canvas.
#include "gel/GelPanels.h"

#include <QPainter>
#include <QResizeEvent>
#include <stdexcept>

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
    cloneFrom_ = new QLineEdit(this);
    cloneFrom_->setObjectName(QStringLiteral("LabelNumericUpDownCloneFrom"));
    cloneFrom_->setReadOnly(true);
    cloneFrom_->hide();
    const char* arrowNames[3] = {"NumericUpDownCloneFrom", "NumericUpDownCloneHoriz", "NumericUpDownCloneVert"};
    for (int i = 0; i < 3; ++i) {
        arrows_[i] = new QWidget(this);
        arrows_[i]->setObjectName(QString::fromLatin1(arrowNames[i]));
        arrows_[i]->hide();
    }
    const char* fieldNames[2] = {"NumericUpDownCloneHorizTextField", "NumericUpDownCloneVertTextField"};
    for (int i = 0; i < 2; ++i) {
        spacing_[i] = new QLineEdit(this);
        spacing_[i]->setObjectName(QString::fromLatin1(fieldNames[i]));
        spacing_[i]->hide();
    }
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

PanelDensityMainx::PanelDensityMainx(QWidget* parent) : GelPanel(parent)
{
    // Element 0 of each array is never a peak.
    for (auto* set : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2})
        set->resize(1, GelShape{GelShape::Kind::Line});
}

void PanelDensityMainx::CreateDensityShapes(int i)
{
    if (i < 1 || i > kPeakLinesUB)
        throw std::out_of_range("peak line index");
    for (auto* set : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2}) {
        if (int(set->size()) <= i)
            set->resize(size_t(i) + 1, GelShape{GelShape::Kind::Line});
        GelShape& line = (*set)[size_t(i)];
        line = GelShape{GelShape::Kind::Line};
        line.visible = true;
    }
    update();
}

void PanelDensityMainx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const auto* set : {&LineShapeDensityBaseline, &LineShapeDensityDragVertical1, &LineShapeDensityDragVertical2})
        for (const GelShape& s : *set)
            PaintGelShape(p, s);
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
