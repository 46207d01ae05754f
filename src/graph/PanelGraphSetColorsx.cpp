// PanelGraphSetColorsx: the graph editor's Set Graph Colors page.
#include "graph/PanelGraphSetColorsx.h"

#include <QGroupBox>
#include <QPushButton>

#include "app/formMain.h"
#include "common/modSettingsGraph.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/GraphPlotRules.h"
#include "resources/Pictures.h"

using namespace msgui;

namespace {
// Places a child at page coordinates inside its parent control.
template <class T> T* at(QWidget* page, QWidget* parent, const char* name, int left, int top, int width, int height)
{
    // mapTo adds up the offsets of all parents between the control and the page, so nested parents
    // work too. The sample cursor at page (463, 268) inside the sample at (424, 225) lands at (39,
    // 43). The parent must be placed before its children.
    const QPoint origin = parent == page ? QPoint() : parent->mapTo(page, QPoint());
    return place<T>(parent, name, left - origin.x(), top - origin.y(), width, height);
}

// Returns a reference to the shared setting itself, so one table serves both the click that writes
// and the marker that reads. Its order must match the strip numbers, and k must be 1 to 8.
int& settingOf(int k)
{
    using namespace modSettingsGraph;
    int* settings[8] = {&iGraphBackColor, &iGraphPointColor, &iGraphLineColor, &iGraphCursorColor,
                        &iGraphPointHighlightColor, &iGraphLineHighlightColor, &iGraphPointSize, &iGraphLineSize};
    return *settings[k - 1];
}
} // namespace

PanelGraphSetColorsx::PanelGraphSetColorsx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 523, 400);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    const QColor grey(102, 102, 102);
    // Group boxes and strips by strip number k: caption, group left/top/width, strip left/top.
    struct Strip { const char* caption; int gl, gt, gw, sl, st; };
    static const Strip strips[8] = {
        {"Background Color", 10, 15, 300, 18, 34},      {"Data Point Color", 10, 80, 300, 18, 99},
        {"Data Line Color", 10, 145, 300, 18, 164},     {"Cursor Color", 10, 210, 300, 18, 229},
        {"Highlight Point Color", 10, 275, 300, 18, 294}, {"Highlight Line Color", 10, 340, 300, 18, 359},
        {"Data Point Size", 315, 80, 195, 323, 99},     {"Data Line Size", 315, 145, 195, 323, 164}};
    // Makes the group box, palette canvas and marker of strip k. The group comes first because the
    // other two are its children and are placed relative to it.
    auto makeStrip = [&](int k) {
        const Strip& s = strips[k - 1];
        // Strips 7 and 8 choose sizes and differ from the colour strips in width, height, picture
        // and marker.
        const bool size = k >= 7;
        const QByteArray n = QByteArray::number(k);
        m_groups[k - 1] = at<QGroupBox>(this, this, ("GroupBoxGraphSetColors" + n).constData(), s.gl, s.gt, s.gw, 53);
        m_groups[k - 1]->setTitle(QString::fromLatin1(s.caption));
        m_groups[k - 1]->setFont(systemFont(12));
        auto makeMarker = [&] {
            // The marker lies just below its strip: 20 pixels down for a colour strip 16 high, 29
            // down for a size strip 26 high. Its left edge here is only a start; ShowSettings
            // moves it under the chosen cell.
            m_markers[k - 1] = at<Rectangle>(this, m_groups[k - 1], ("PictureBoxGraphSetColors" + n + "a").constData(),
                                          size ? s.sl + 4 : s.sl + 2, s.st + (size ? 29 : 20), size ? 10 : 12, 2);
            m_markers[k - 1]->setFill(grey);
        };
        auto makeCanvas = [&] {
            m_strips[k - 1] = at<Canvas>(this, m_groups[k - 1], ("PictureBoxGraphSetColors" + n).constData(), s.sl,
                                           s.st, size ? 181 : 288, size ? 26 : 16);
            m_strips[k - 1]->setBackdrop(k == 7 ? Pictures::xyMessageColors3()
                                                : k == 8 ? Pictures::xyMessageColors4() : Pictures::xyMessageColors2());
            // Takes k by value because the handler is called long after makeStrip has returned.
            m_strips[k - 1]->onMouseDown = [this, k](int x, int y) { return PictureBoxGraphSetColors_MouseDown(k, x, y); };
        };
        // The size strips' markers are created before their canvases, as laid out.
        if (size) {
            makeMarker();
            makeCanvas();
        } else {
            makeCanvas();
            makeMarker();
        }
    };
    // The order of creation matters: Qt takes it as the default tab order and stacks later
    // siblings above earlier ones. That is why the strips are not made in number order.
    makeStrip(1);
    makeStrip(7);
    m_sampleCaption = label(this, "LabelGraphSetColors3", QStringLiteral("Sample"), 421, 207, 50, 15);
    setTextColor(m_sampleCaption, Qt::black);
    m_ok = button(this, "ButtonGraphSetColorsOK", QStringLiteral("OK"), 433, 10, 75, 20);
    m_default = button(this, "ButtonGraphSetColorsDefault", QStringLiteral("Default"), 433, 42, 75, 20);
    // With these, all eight strips and markers exist, which ShowSettings relies on as it goes
    // through both arrays without a null test.
    for (int k : {2, 3, 4, 5, 6, 8})
        makeStrip(k);
    m_sampleFrame = at<QGroupBox>(this, this, "PanelGraphSetColorsSamplea", 424, 225, 80, 95);
    // Has the same page rectangle as its frame, so it sits at (0, 0) inside it and covers it
    // whole.
    m_sample = at<Rectangle>(this, m_sampleFrame, "PanelGraphSetColorsSample", 424, 225, 80, 95);
    m_sample->setFill(QColor(150, 180, 200));
    m_sample->setBorder(1, Qt::black, Qt::black);
    m_sampleCursor = at<Rectangle>(this, m_sample, "PictureBoxGraphSample2", 463, 268, 2, 18);
    m_sampleCursor->setFill(grey);
    m_sampleBars = new MsgLabel(m_sample);
    m_sampleBars->setObjectName(QStringLiteral("LabelGraphSetColors2"));
    // This label is made without the helper, so the subtraction from page to sample coordinates is
    // written out: it lands at (5, 63).
    m_sampleBars->setGeometry(429 - 424, 288 - 225, 73, 25);
    m_sampleBars->setText(QStringLiteral("|||||||"));
    m_sampleBars->setFont(systemFont(15, true));
    m_sampleBars->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColor(m_sampleBars, grey);
    m_sampleLine = at<Rectangle>(this, m_sample, "PictureBoxGraphSample1", 449, 253, 30, 5);
    m_sampleLine->setFill(grey);
    // The point sample starts 2 pixels above the sample rectangle: a child of the page over it.
    m_samplePoint = new MsgLabel(this);
    m_samplePoint->setObjectName(QStringLiteral("LabelGraphSetColors1"));
    m_samplePoint->setGeometry(427, 223, 75, 32);
    m_samplePoint->setText(QString(QChar(0x2022)));
    m_samplePoint->setFont(systemFont(15, true));
    m_samplePoint->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setTextColor(m_samplePoint, grey);
    // Both labels lie over other parts of the sample; with this attribute mouse events go to
    // whatever is beneath them.
    for (QWidget* w : {static_cast<QWidget*>(m_samplePoint), static_cast<QWidget*>(m_sampleBars)})
        w->setAttribute(Qt::WA_TransparentForMouseEvents);
    onClick(m_ok, [this] { guarded("ButtonGraphSetColorsOK_Action", [this] { ButtonGraphSetColorsOK_Action(); }); });
    onClick(m_default,
            [this] { guarded("ButtonGraphSetColorsDefault_Action", [this] { ButtonGraphSetColorsDefault_Action(); }); });
}

bool PanelGraphSetColorsx::PictureBoxGraphSetColors_MouseDown(int k, int x, int)
{
    // Floor(x / 18) + 1 for a size: column 0 is size 1 like the rest of its cell.
    settingOf(k) = k <= 6 ? graphrules::ColourCellAt(x) : graphrules::SizeCellAt(x);
    // The setting is stored first, so the refresh that follows works with the new value.
    formXYMessages::instance()->SetGraphSetColors();
    return true;
}

// There is nothing to store here, since each click on a strip has already written its setting.
void PanelGraphSetColorsx::ButtonGraphSetColorsOK_Action() { formXYMessages::instance()->CloseFormXYMessages(); }

// Writes all eight settings and then refreshes once, by the same call a click uses.
void PanelGraphSetColorsx::ButtonGraphSetColorsDefault_Action()
{
    using namespace modSettingsGraph;
    // The colours are numbers that formMain::myQBColor turns into real colours when the sample is
    // drawn.
    iGraphBackColor = 1;
    iGraphPointColor = 15;
    iGraphLineColor = 8;
    iGraphCursorColor = 12;
    iGraphPointHighlightColor = 12;
    iGraphLineHighlightColor = 13;
    iGraphPointSize = 3;
    iGraphLineSize = 1;
    formXYMessages::instance()->SetGraphSetColors();
}

// Reads the settings and changes none of them, so it can be called as often as needed.
void PanelGraphSetColorsx::ShowSettings()
{
    using namespace modSettingsGraph;
    // Marker lefts in page coordinates: the strip's left plus the cell's offset.
    for (int k = 1; k <= 8; ++k) {
        Canvas* strip = m_strips[k - 1];
        Rectangle* marker = m_markers[k - 1];
        const int offset = k <= 6 ? graphrules::ColourMarkerOffset(settingOf(k)) : graphrules::SizeMarkerOffset(settingOf(k));
        // Strip and marker share one group box, so strip->x() plus the offset is already a place
        // in the marker's own parent. Only the left edge moves; the height under the strip stays.
        marker->move(strip->x() + offset, marker->y());
    }
    m_sample->setFill(formMain::myQBColor(iGraphBackColor));
    setTextColor(m_samplePoint, formMain::myQBColor(iGraphPointColor));
    m_sampleLine->setFill(formMain::myQBColor(iGraphLineColor));
    m_sampleCursor->setFill(formMain::myQBColor(iGraphCursorColor));
    // The sample dot is a text character, so its size is set through the font: point size 3 gives
    // font size 9. A negative setting is held at 0.
    QFont f = systemFont(static_cast<double>(std::max(0, 3 * iGraphPointSize)), true);
    m_samplePoint->setFont(f);
    // The line's thickness is the rectangle's height, so size 1 gives a bar 30 wide and 1 high.
    // The top edge stays, and thicker lines grow downwards.
    m_sampleLine->resize(m_sampleLine->width(), std::max(0, iGraphLineSize));
    // The bars stand for the highlighted line. The point highlight colour has no part in the
    // sample and shows only by its marker.
    setTextColor(m_sampleBars, formMain::myQBColor(iGraphLineHighlightColor));
}
