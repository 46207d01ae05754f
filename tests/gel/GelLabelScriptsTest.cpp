// Long box and density labels of every script, sized and placed as the window sizes and
// places them and painted by the shape painter, against their whole texts measured whole and
// drawn in their place as before: the same pixels inside, left of and right of their boxes
// and centred over a peak, starting left of the picture, at its edge, inside it and near its
// right, at whole and fractional device pixels a pixel; a repaint of a part gives the same
// pixels from the same kept picture, which is no larger than the device.
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>
#include <string_view>

#include "GelLabelReference.h"
#include "gel/GelBoxes.h"
#include "gel/GelDensity.h"
#include "gel/GelShapes.h"
#include "widgets/TextFit.h"

namespace {

constexpr int kW = 320, kH = 30;
const QRect kView(0, 0, kW, kH);

QImage device(qreal ratio, int width = kW)
{
    QImage img((QSizeF(width, kH) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(QColor(250, 240, 200));
    return img;
}

GelShape label(const QString& text)
{
    GelShape s;
    s.kind = GelShape::Kind::Label;
    s.visible = true;
    s.text = text;
    s.place(0, 9, 0, 12);
    s.borderWidth = 0;
    s.textColour = QColor(20, 20, 120);
    s.backColour = QColor(224, 224, 224);
    return s;
}

// The shapes painted on image, only over `renewed` (device pixels) when it is not empty, as
// a widget's paint of a part of itself is; the picture scrolled `scroll` pixels to the left.
void paint(QImage& image, const std::vector<GelShape>& set, const QRect& renewed = {}, int scroll = 0)
{
    QPaintEngine* engine = image.paintEngine();
    engine->setSystemClip(renewed.isEmpty() ? QRegion() : QRegion(renewed));
    {
        QPainter g(&image);
        if (!renewed.isEmpty())
            g.fillRect(QRectF(QPointF(renewed.topLeft()) / image.devicePixelRatio(),
                              QSizeF(renewed.size()) / image.devicePixelRatio()),
                       QColor(250, 240, 200));
        g.translate(-scroll, 0);
        PaintGelShapes(g, set);
    }
    engine->setSystemClip(QRegion());
}

QImage whole(const GelShape& before, qreal ratio, int scroll = 0, int width = kW)
{
    QImage img = device(ratio, width);
    QPainter g(&img);
    g.translate(-scroll, 0);
    gellabels::PaintWhole(g, before);
    return img;
}

// Where a label stands: inside, left of or right of a box (label positions 1 to 3) or
// centred over a peak (mode 0).
struct Place {
    int mode;
    const char* what;
};

} // namespace

TEST(GelLabelScripts, LongLabelsOfEveryScriptShowTheirWholeTextsPixelsInEveryPlaceAndRatio)
{
    const Place places[] = {{1, "inside its box"}, {2, "left of its box"}, {3, "right of its box"}, {0, "centred"}};
    // The box's left (or the peak's middle): the label starting left of the picture, at its
    // edge, inside it and near its right (left of the box: its end in view, and past the
    // right edge with its middle through the view).
    const int boxLefts[] = {-61, -2, 1, 151, kW - 22, kW + 350};
    for (const gellabels::Script& script : gellabels::Scripts())
        for (const int length : {300, 7000}) {
            // Past 6400 characters (wider than 32000 pixels): the scripts of lane names, at
            // ratios up to 1.25.
            if (length > 6400 && script.what == std::string_view("Hangul jamo"))
                continue;
            // A letter of another font past what shows is kept alike at any length: longer
            // texts of slow references (CJK words, a run of digits that goes with the letter
            // after it) only lay out more of the same.
            if (length > 300 && !script.later.isEmpty() && !script.words.startsWith(QLatin1String("Lane")))
                continue;
            const QString text = script.text(length);
            for (const Place& place : places)
                for (const int boxLeft : boxLefts) {
                    if (boxLeft > kW && place.mode != 2)
                        continue;
                    const gelboxes::Rect box{boxLeft, 6, 30, 18};
                    std::vector<GelShape> set{label(text)};
                    GelShape& s = set.front();
                    GelShape before;
                    if (place.mode == 0) {
                        s.height = 13;
                        SizeLabel(s, kWholeText, 1);
                        s.left = geldensity::LabelLeft(box.left, box.left + box.width, s.width);
                        before = gellabels::WholeCentredLabel(s, box.left, box.left + box.width);
                    } else {
                        const int leftBefore = s.left;
                        gelboxes::PlaceBoxLabel(s, place.mode, box, kView);
                        before = gellabels::WholeBoxLabel(s, place.mode, box, leftBefore);
                    }
                    for (const qreal ratio : {1.0, 1.1, 1.25, 1.5, 2.0}) {
                        if (length > 6400 && ratio > 1.25)
                            continue;
                        SCOPED_TRACE(testing::Message() << script.what << ", " << length << " characters, "
                                                        << place.what << " at " << boxLeft << ", ratio " << ratio);
                        const QImage expected = whole(before, ratio);
                        QImage now = device(ratio);
                        paint(now, set);
                        ASSERT_EQ(gellabels::Differing(now, expected), "nothing");
                        // The picture kept: what lies on the device.
                        EXPECT_LE(s.painted.pixmap.width(), now.width());
                        EXPECT_LE(s.painted.pixmap.height(), std::ceil(s.height * ratio) + 1);
                        // The renewed part over the box, as when the box blinks, from the same
                        // picture.
                        const qint64 kept = s.painted.pixmap.cacheKey();
                        const QRect over(box.left - 2, box.top - 2, box.width + 4, box.height + 4);
                        const QRect renewed =
                            QRectF(QPointF(over.topLeft()) * ratio, QSizeF(over.size()) * ratio).toAlignedRect()
                            & now.rect();
                        if (!renewed.isEmpty()) {
                            paint(now, set, renewed);
                            EXPECT_EQ(gellabels::Differing(now, expected), "nothing");
                            EXPECT_EQ(s.painted.pixmap.cacheKey(), kept);
                        }
                    }
                }
        }
}

TEST(GelLabelScripts, AScrollThatBringsALetterOfAnotherFontIntoViewChangesNoPixelThatShowed)
{
    // A view as wide as a window's, scrolled by 70 percent of its width.
    constexpr int kWide = 1000, kScroll = 700;
    const gelboxes::Rect box{0, 6, 30, 18};
    for (const gellabels::Script& script : gellabels::Scripts()) {
        if (script.later.isEmpty())
            continue;
        // The label inside a box at the picture's left, its letter of another font well past
        // the view, which the scroll brings in.
        const QString text = gellabels::LaterAt(script, 1.4 * kWide, 9);
        for (const qreal ratio : {1.0, 1.25, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << script.what << ", ratio " << ratio);
            std::vector<GelShape> set{label(text)};
            GelShape& s = set.front();
            QImage shown[2];
            for (const int at : {0, 1}) {
                const int left = s.left;
                gelboxes::PlaceBoxLabel(s, 1, box, QRect(at * kScroll, 0, kWide, kH));
                shown[at] = device(ratio, kWide);
                paint(shown[at], set, {}, at * kScroll);
                const GelShape before = gellabels::WholeBoxLabel(s, 1, box, left);
                EXPECT_EQ(gellabels::Differing(shown[at], whole(before, ratio, at * kScroll, kWide)), "nothing")
                    << "scrolled " << at * kScroll;
            }
            // What showed before the scroll and still shows after it: the same pixels.
            const int step = int(kScroll * ratio);
            const QSize still(shown[0].width() - step, shown[0].height());
            EXPECT_EQ(gellabels::Differing(shown[0].copy(QRect(QPoint(step, 0), still)),
                                           shown[1].copy(QRect(QPoint(), still))),
                      "nothing");
        }
    }
}
