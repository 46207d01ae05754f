// The results message panel: one white, several-line label over the panel's picture.
#include "gel/panels/PanelGelMessageResultsx.h"

#include <QPainter>

#include "resources/Pictures.h"

PanelGelMessageResultsx::PanelGelMessageResultsx(QWidget* parent) : GelPanel(parent)
{
    Layout();
    CreateControls();
}

void PanelGelMessageResultsx::Layout()
{
    backdrop_ = Pictures::gelMessageResults();
    applyLook(198, 198);
}

void PanelGelMessageResultsx::CreateControls() { _CreateControls0(); }

void PanelGelMessageResultsx::_CreateControls0()
{
    QLabel* label = gelpanels::MakeLabel(this, QStringLiteral("Message Text:"), Qt::white, 13,
                                         Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    // The text keeps off the picture's rounded edge, as the other instruction panels' texts do.
    label->setMargin(6);
    place(label, "LabelGelMessageResults", this, 0, 0, 198, 198, true, "LTRB");
}

QLabel* PanelGelMessageResultsx::LabelGelMessageResults() const { return find<QLabel>("LabelGelMessageResults"); }

void PanelGelMessageResultsx::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!backdrop_.isNull())
        p.drawPixmap(0, 0, backdrop_);
}
