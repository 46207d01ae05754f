// PanelGraphSetColorsx: the graph editor's colours page.
#include "graph/PanelGraphSetColorsx.h"

#include <QPainter>
#include <QPushButton>

#include "app/formMain.h"
#include "common/modSettingsGraph.h"
#include "digitizer/messages/MessageGuard.h"
#include "digitizer/messages/MessageWidgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "resources/Pictures.h"

using namespace msgui;

PanelGraphSetColorsx::PanelGraphSetColorsx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 523, 400);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    static const char* const captions[8] = {"Background Color", "Point Color",     "Line Color",
                                            "Cursor Color",     "Point Highlight", "Line Highlight",
                                            "Point Size",       "Line Size"};
    for (int i = 0; i < 8; ++i) {
        const bool size = i >= 6;
        const int left = size ? 320 : 10;
        const int top = size ? 10 + 52 * (i - 6) : 10 + 52 * i;
        const QByteArray labelName = "LabelGraphSetColors" + QByteArray::number(i + 1);
        const QByteArray barName = "PictureBoxGraphSetColors" + QByteArray::number(i + 1);
        const QByteArray markerName = barName + "a";
        label(this, labelName.constData(), QString::fromLatin1(captions[i]), left, top, 180, 16);
        m_bars[i] = place<XYCanvas>(this, barName.constData(), left, top + 18, size ? 181 : 288, size ? 26 : 16);
        m_bars[i]->setBackdrop(size ? Pictures::xyMessageColors3() : Pictures::xyMessageColors2());
        m_markers[i] = place<XYRect>(this, markerName.constData(), left + 3, top + 18 + (size ? 29 : 20), size ? 10 : 12, 2);
        m_markers[i]->setFill(QColor(102, 102, 102));
    }
    m_sample = place<XYCanvas>(this, "PictureBoxGraphSetColorsSample", 320, 120, 193, 230);
    m_sample->onPaint = [this](QPainter& p) {
        using namespace modSettingsGraph;
        p.fillRect(m_sample->rect(), formMain::myQBColor(iGraphBackColor));
        p.setPen(QPen(formMain::myQBColor(iGraphLineColor), std::max(1, iGraphLineSize)));
        const QPoint pts[4] = {{20, 180}, {70, 90}, {120, 130}, {170, 40}};
        p.drawPolyline(pts, 4);
        p.setPen(Qt::NoPen);
        p.setBrush(formMain::myQBColor(iGraphPointColor));
        for (const QPoint& q : pts)
            p.drawEllipse(q, std::max(1, iGraphPointSize), std::max(1, iGraphPointSize));
        p.setPen(formMain::myQBColor(iGraphCursorColor));
        p.drawLine(120, 0, 120, m_sample->height());
    };
    m_ok = button(this, "ButtonGraphSetColorsOK", QStringLiteral("OK"), 438, 370, 75, 20);
    onClick(m_ok, [this] { guarded("ButtonGraphSetColorsOK_Action", [this] { ButtonGraphSetColorsOK_Action(); }); });
}

void PanelGraphSetColorsx::ButtonGraphSetColorsOK_Action() { formXYMessages::instance()->CloseFormXYMessages(); }
