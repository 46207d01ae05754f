// Box labels painted by the shape painter against the whole text drawn as it always was:
// the same pixels for short and long labels, on the device and off either edge, through a
// translated painter and at two device pixels a pixel; a long label's kept picture no
// larger than the device, and following its text; a label's width measured as far as it
// shows, and again only when it shows more or changes.
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "GelLabelReference.h"
#include "gel/GelShapes.h"
#include "widgets/Controls.h"

namespace {

constexpr int kW = 300, kH = 40;
// The widest a label is made (the gel window's client at its largest, plus the label's 3).
constexpr int kWidest = 32003;

GelShape label(const QString& text, int left, int top, int width, bool opaque)
{
    GelShape s;
    s.kind = GelShape::Kind::Label;
    s.visible = true;
    s.text = text;
    s.place(left, top, width, 12);
    s.borderWidth = 0;
    s.textColour = QColor(20, 20, 120);
    s.backColour = opaque ? QColor(224, 224, 224) : QColor(Qt::transparent);
    return s;
}

QImage device(qreal ratio)
{
    QImage img((QSizeF(kW, kH) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(QColor(250, 240, 200));
    return img;
}

struct Painted {
    QImage now, before;
};
// The set's only label painted by the shape painter, which keeps its picture in the set,
// and as it was painted before.
Painted paintBoth(const std::vector<GelShape>& set, qreal ratio, QPoint shift = {})
{
    Painted out{device(ratio), device(ratio)};
    {
        QPainter g(&out.now);
        g.translate(-shift);
        PaintGelShapes(g, set);
    }
    QPainter g(&out.before);
    g.translate(-shift);
    gellabels::PaintWhole(g, set.front());
    return out;
}

} // namespace

TEST(GelShapes, LabelsPaintAsTheirWholeTextWithAPictureNoLargerThanTheDevice)
{
    const QString longest = gellabels::Words(32767);
    const int width300 = int(std::ceil(QFontMetricsF(controlFont(9)).horizontalAdvance(gellabels::Words(300)))) + 3;
    struct Case {
        const char* what;
        QString text;
        int left, width;
        bool opaque;
        qreal ratio;
        QPoint shift;
    };
    const Case cases[] = {
        {"a short label", QStringLiteral("Lane 12"), 10, 41, true, 1, {}},
        {"a short label, no back", QStringLiteral("Lane 12"), 10, 41, false, 1, {}},
        {"a long label running off the right edge", longest, 10, kWidest, true, 1, {}},
        {"300 characters cut at the left edge", gellabels::Words(300), 100 - width300, width300, true, 1, {}},
        {"a long label left of its box", longest, 150 - kWidest - 1, kWidest, true, 1, {}},
        {"a long label with no back", longest, 10, kWidest, false, 1, {}},
        {"a long label, two device pixels a pixel", longest, 10, kWidest, true, 2, {}},
        {"600 characters cut at the left edge, 1.25 device pixels a pixel", gellabels::Words(600), -31, 3100, true,
         1.25, {}},
        {"600 characters cut at the left edge, 1.5 device pixels a pixel", gellabels::Words(600), -33, 3100, true,
         1.5, {}},
        {"a long label left of its box, 1.25 device pixels a pixel", longest, 151 - kWidest, kWidest, true, 1.25, {}},
        {"a long label through a translated painter", longest, 50, kWidest, true, 1, {40, -5}},
        {"a long label of no width", longest, 10, 0, false, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<GelShape> set{label(c.text, c.left, 20, c.width, c.opaque)};
        const GelShape& s = set.front();
        const Painted p = paintBoth(set, c.ratio, c.shift);
        EXPECT_EQ(p.now, p.before);
        // The picture holds what lies on the device.
        if (c.opaque && c.text.size() > 300) {
            EXPECT_LE(s.painted.pixmap.width(), kW * c.ratio);
            EXPECT_LE(gellabels::PictureBytes(s), qint64(kW * c.ratio) * qint64(12 * c.ratio + 1) * 4);
        }
    }
}

TEST(GelShapes, ALongLabelsPictureFollowsItsTextAndOutlivesACopyOfIt)
{
    const QString longest = gellabels::Words(32767);
    std::vector<GelShape> set{label(longest, 10, 20, kWidest, true)};
    GelShape& s = set.front();
    paintBoth(set, 1);
    const qint64 key = s.painted.pixmap.cacheKey();
    ASSERT_NE(key, 0);
    // The same words in a string of their own: nothing to draw again.
    s.text = QString(longest.constData(), longest.size());
    Painted p = paintBoth(set, 1);
    EXPECT_EQ(p.now, p.before);
    EXPECT_EQ(s.painted.pixmap.cacheKey(), key);
    // Other words of the same length, changed in place or given anew.
    s.text[3] = QLatin1Char('X');
    p = paintBoth(set, 1);
    EXPECT_EQ(p.now, p.before);
    EXPECT_NE(s.painted.pixmap.cacheKey(), key);
    s.text = QLatin1Char('Q') + longest.left(longest.size() - 1);
    p = paintBoth(set, 1);
    EXPECT_EQ(p.now, p.before);
}

TEST(GelShapes, ALabelIsMeasuredAsFarAsItShowsAndAgainOnlyWhenItShowsMoreOrChanges)
{
    const QString longest = gellabels::Words(32767);
    const int whole = gellabels::WholeWidth(longest, 9, 3);
    GelShape s = label(longest, 10, 20, 0, true);
    SizeLabel(s, 500, 3);
    // Past what shows, short of the whole.
    EXPECT_GE(s.width, 500 + 3);
    EXPECT_LT(s.width, 2 * 500);
    const int first = s.width;
    // A view that shows less, or the same text in a string of its own: nothing measured.
    SizeLabel(s, 300, 3);
    EXPECT_EQ(s.width, first);
    s.text = QString(longest.constData(), longest.size());
    SizeLabel(s, 500, 3);
    EXPECT_EQ(s.width, first);
    // A view that shows more, or the whole asked for.
    SizeLabel(s, 20000, 3);
    EXPECT_GE(s.width, 20000 + 3);
    EXPECT_LT(s.width, whole);
    SizeLabel(s, kWholeText, 3);
    EXPECT_EQ(s.width, whole);
    // Another size of letters, another pad, another text, or a width set from elsewhere.
    s.fontPoints = 12;
    SizeLabel(s, kWholeText, 3);
    EXPECT_EQ(s.width, gellabels::WholeWidth(longest, 12, 3));
    SizeLabel(s, kWholeText, 1);
    EXPECT_EQ(s.width, gellabels::WholeWidth(longest, 12, 1));
    s.text = QStringLiteral("Lane 1");
    SizeLabel(s, 10, 1);
    EXPECT_EQ(s.width, gellabels::WholeWidth(s.text, 12, 1));
    s.width = 7;
    SizeLabel(s, 10, 1);
    EXPECT_EQ(s.width, gellabels::WholeWidth(s.text, 12, 1));
}
