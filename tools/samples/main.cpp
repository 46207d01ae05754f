// Draws the five sample graph images of the digitizer's tutorial from known data. Every
// curve is a formula in image pixels, fitted so that the prepared setup of each sample
// (digitizer/XYSamples.h) lands where it should: the Color icon on the data line, the Flat
// icon just above a flat stretch of it, Begin and End at its ends, the limits outside it.
// Also draws the three sample gels, whose bands and dots lie under the boxes the gel
// window's Show Me places (gel/GelSamples.h).
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "digitizer/XYSamples.h"
#include "gel/GelSamples.h"

namespace {

using Curve = std::function<double(double)>;

double gauss(double x, double centre, double width) { return std::exp(-std::pow((x - centre) / width, 2)); }
double smoothstep(double x, double a, double b)
{
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

QImage canvas(int w, int h)
{
    QImage im(w, h, QImage::Format_RGB32);
    im.fill(Qt::white);
    return im;
}

void line(QPainter& g, const QColor& c, int width, double x0, double y0, double x1, double y1)
{
    g.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap));
    g.drawLine(QPointF(x0, y0), QPointF(x1, y1));
}

// The curve drawn through every column from x0 to x1, width pixels thick.
void curve(QPainter& g, const QColor& c, int width, int x0, int x1, const Curve& f)
{
    QPainterPath path(QPointF(x0, f(x0)));
    for (int x = x0 + 1; x <= x1; ++x)
        path.lineTo(QPointF(x, f(x)));
    g.setPen(QPen(c, width, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    g.setBrush(Qt::NoBrush);
    g.drawPath(path);
}

void text(QPainter& g, const QColor& c, int px, double x, double y, const QString& s, Qt::Alignment align)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(px);
    g.setFont(font);
    g.setPen(c);
    QRectF box(x - 200, y - 100, 400, 200);
    if (align & Qt::AlignRight)
        box = QRectF(x - 400, y - 100, 400, 200);
    g.drawText(box, static_cast<int>(align | Qt::AlignVCenter), s);
}

// Ticks and labels along an X axis row from column a (value va) to column b (value vb).
void xTicks(QPainter& g, const QColor& c, double row, double a, double b, double va, double vb, double step, int px)
{
    for (double v = va; v <= vb + 1e-9; v += step) {
        const double x = a + (v - va) / (vb - va) * (b - a);
        line(g, c, 2, x, row, x, row + 12);
        text(g, c, px, x, row + 12 + px, QString::number(v), Qt::AlignHCenter);
    }
}
void yTicks(QPainter& g, const QColor& c, double col, double a, double b, double va, double vb, double step, int px)
{
    for (double v = va; v <= vb + 1e-9; v += step) {
        const double y = a + (v - va) / (vb - va) * (b - a);
        line(g, c, 2, col - 12, y, col, y);
        text(g, c, px, col - 18, y, QString::number(v), Qt::AlignRight);
    }
}

bool save(const QImage& im, const QString& path, const char* format, int quality = -1, int compression = -1)
{
    QImageWriter w(path, format);
    if (quality >= 0)
        w.setQuality(quality);
    if (compression >= 0)
        w.setCompression(compression);
    if (!w.write(im)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(w.errorString()));
        return false;
    }
    return true;
}

QImage mono(const QImage& im) { return im.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither); }

// Sample 1: one black peak over a gentle hump, axes tilted by two pixels over the X axis.
QImage curveSample()
{
    QImage im = canvas(1800, 1400);
    QPainter g(&im);
    const QColor k(0, 0, 0);
    // X axis through (250, 1295) and (1663, 1293); the Y axis at right angles to it.
    auto axisRow = [](double x) { return 1295 - 2.0 * (x - 250) / 1413; };
    line(g, k, 2, 160, axisRow(160), 1730, axisRow(1730));
    line(g, k, 2, 162, 1296, 158, 110);
    xTicks(g, k, 1297, 250, 1663, 0, 40, 5, 26);
    yTicks(g, k, 160, 1295, 121, 0, 100, 10, 26);
    const double width = 256 / std::sqrt(-std::log(66.0 / 550));  // the peak's flank passes (494, 1192)
    curve(g, k, 3, 250, 1705, [width](double x) {
        return 1258 - 550 * gauss(x, 750, width) - 34 * gauss(x, 1221, 150);
    });
    text(g, k, 34, 900, 60, QStringLiteral("Detector Response"), Qt::AlignHCenter);
    text(g, k, 28, 956, 1380, QStringLiteral("Time (min)"), Qt::AlignHCenter);
    g.end();
    return mono(im);
}

// Sample 2: a black trace with two peaks on medium-gray grid lines.
QImage gridSample()
{
    QImage im = canvas(2400, 1500);
    QPainter g(&im);
    const QColor k(0, 0, 0), gray(172, 172, 172);
    const double x0 = 190, x1 = 1942, y0 = 1081, y1 = 272;
    for (int i = 1; i <= 10; ++i) {
        const double x = x0 + i * (x1 - x0) / 10;
        line(g, gray, 3, x, y1, x, 1084);
    }
    for (int i = 1; i <= 10; ++i) {
        const double y = std::round(y0 + i * (y1 - y0) / 10);
        line(g, gray, 3, x0, y, x1, y);
    }
    line(g, k, 3, x0 - 2, 1084, x1, 1084);
    line(g, k, 3, x0, 1084, x0, y1);
    xTicks(g, k, 1086, x0, x1, 0, 20, 2, 30);
    yTicks(g, k, x0, y0, y1, 0, 100, 10, 30);
    auto base = [](double x) { return 993 + 15 * (x - 196) / 1775; };
    const double a1 = (base(341) - 915) / gauss(341, 450, 100);  // the first peak's flank passes (341, 915)
    curve(g, k, 3, 196, 1971, [&](double x) { return base(x) - a1 * gauss(x, 450, 100) - 660 * gauss(x, 1500, 150); });
    text(g, k, 36, 1066, 200, QStringLiteral("Absorbance Spectrum"), Qt::AlignHCenter);
    g.end();
    return im.convertToFormat(QImage::Format_Grayscale8);
}

// Sample 3: a red and a blue curve in colour.
QImage colorSample()
{
    QImage im = canvas(1450, 1150);
    QPainter g(&im);
    const QColor k(0, 0, 0), red(187, 98, 84), blue(102, 155, 204);
    line(g, k, 2, 62, 1088, 1380, 1088);
    line(g, k, 2, 63, 1089, 63, 200);
    xTicks(g, k, 1089, 92, 1365, -50, 20, 10, 24);
    yTicks(g, k, 63, 1085, 210, 0, 4, 0.5, 24);
    const double width = 236 / std::sqrt(-std::log(129.0 / 800));  // passes (524, 869)
    curve(g, blue, 3, 100, 1360, [](double x) { return 1030 - 600 * gauss(x, 1000, 200); });
    curve(g, red, 3, 72, 1370, [width](double x) {
        return 1052 - 54 * smoothstep(x, 72, 150) - 800 * gauss(x, 760, width) + 32 * smoothstep(x, 1100, 1300);
    });
    text(g, k, 30, 720, 40, QStringLiteral("Two Channels"), Qt::AlignHCenter);
    g.end();
    return im.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
}

// Sample 4: two black lines that cross.
QImage intersectSample()
{
    QImage im = canvas(1800, 1000);
    QPainter g(&im);
    const QColor k(0, 0, 0);
    line(g, k, 2, 111, 922, 1740, 922);
    line(g, k, 2, 112, 923, 112, 80);
    xTicks(g, k, 923, 112, 1712, 0, 8, 1, 24);
    yTicks(g, k, 112, 922, 92, 0, 2.5, 0.5, 24);
    const double width = 115 / std::sqrt(std::log(355.0 / 176));  // passes (231, 372)
    curve(g, k, 3, 116, 1708,
          [width](double x) { return 196 + 355 * gauss(x, 116, width) + 31 * smoothstep(x, 600, 1600); });
    curve(g, k, 3, 120, 1708, [](double x) { return 240 + 650 * smoothstep(x, 116, 1708); });
    text(g, k, 30, 900, 40, QStringLiteral("Crossing Lines"), Qt::AlignHCenter);
    g.end();
    return mono(im);
}

// Sample 5: measured points as open circles, for digitizing by hand.
QImage tabletSample()
{
    QImage im = canvas(950, 580);
    QPainter g(&im);
    g.setRenderHint(QPainter::Antialiasing, true);
    const QColor k(0, 0, 0);
    line(g, k, 2, 50, 514, 900, 514);
    line(g, k, 2, 53, 515, 53, 40);
    xTicks(g, k, 515, 51, 891, 0, 8, 1, 18);
    yTicks(g, k, 53, 514, 54, 0, 2.5, 0.5, 18);
    g.setPen(QPen(k, 2));
    for (double v = 0.5; v <= 7.6; v += 0.5) {
        const double y = 2.2 * (1 - std::exp(-v / 2));
        g.drawEllipse(QPointF(51 + v / 8 * 840, 514 - y / 2.5 * 460), 6, 6);
    }
    g.end();
    return im.convertToFormat(QImage::Format_Grayscale8);
}


// ---------------------------------------------------------------- sample gels

// A gray gel built from a darkness (or brightness) field: level(x, y) = base + sum of
// the spots' contributions, with a small fixed noise so the gel does not look drawn.
struct Spot {
    double cx, cy;   // centre
    double hw, hh;   // half width and half height of the flat part
    double soft;     // width of the soft edge (Gaussian)
    double amount;   // change of level at the centre (negative darkens)
};

double spotAt(const Spot& s, double x, double y)
{
    const double dx = std::max(0.0, std::abs(x - s.cx) - s.hw);
    const double dy = std::max(0.0, std::abs(y - s.cy) - s.hh);
    return s.amount * std::exp(-(dx * dx + dy * dy) / (2 * s.soft * s.soft));
}

QImage grayGel(int w, int h, double base, const std::vector<Spot>& spots, double smear = 0,
               const std::vector<std::pair<double, double>>& lanes = {})
{
    QImage im(w, h, QImage::Format_Grayscale8);
    quint32 seed = 2718281u;
    for (int y = 0; y < h; ++y) {
        uchar* row = im.scanLine(y);
        for (int x = 0; x < w; ++x) {
            double v = base;
            for (const auto& [l, r] : lanes)
                if (x >= l && x <= r)
                    v += smear;
            for (const Spot& s : spots)
                v += spotAt(s, x, y);
            seed = seed * 1664525u + 1013904223u;
            v += double(int((seed >> 16) % 7u) - 3);
            row[x] = uchar(std::clamp(int(std::lround(v)), 0, 255));
        }
    }
    return im;
}

// Sample gel 1: four lanes of dark bands on a light gel, one lane per Show Me box.
QImage gelLanesSample()
{
    const gelsamples::Sample& s = gelsamples::kSamples[0];
    // Band rows (y) and darkness per lane; every lane carries the same ladder with its own amounts.
    const double rows[] = {70, 128, 175, 240, 300, 352, 420, 470, 515};
    const double amounts[4][9] = {{150, 120, 90, 140, 70, 110, 60, 130, 80},
                                  {100, 140, 60, 120, 130, 50, 90, 70, 120},
                                  {130, 60, 150, 80, 100, 140, 110, 50, 90},
                                  {80, 110, 120, 60, 150, 90, 140, 100, 60}};
    std::vector<Spot> spots;
    std::vector<std::pair<double, double>> lanes;
    for (int i = 0; i < s.boxCount; ++i) {
        const gelsamples::Box& b = s.boxes[i];
        const double cx = (b.left + b.right) / 2.0, hw = (b.right - b.left) / 2.0 - 16;
        lanes.push_back({b.left + 8.0, b.right - 8.0});
        for (int k = 0; k < 9; ++k)
            spots.push_back({cx, rows[k], hw, 0, 5.5 + k % 3, -amounts[i][k]});
    }
    return grayGel(s.width, s.height, 232, spots, -10, lanes);
}

// Sample gel 2: bright bands on a dark gel (a negative image); the Show Me row of four
// segments is the brightest band of each lane.
QImage gelSegmentsSample()
{
    const gelsamples::Sample& s = gelsamples::kSamples[1];
    std::vector<Spot> spots;
    const double others[] = {110, 205, 300, 395, 460};
    const double show[] = {190, 150, 205, 170};
    for (int i = 0; i < s.boxCount; ++i) {
        const gelsamples::Box& b = s.boxes[i];
        const double cx = (b.left + b.right) / 2.0, cy = (b.top + b.bottom) / 2.0;
        spots.push_back({cx, cy, (b.right - b.left) / 2.0 - 22, 12, 5, show[i]});
        for (int k = 0; k < 5; ++k)
            spots.push_back({cx, others[k], (b.right - b.left) / 2.0 - 30, 5, 4, 40.0 + 25 * ((i + k) % 4)});
    }
    return grayGel(s.width, s.height, 28, spots);
}

// Sample gel 3: dark dots on a white membrane at the fifteen places of the Show Me grid;
// the empty grid places stay blank.
QImage gelDotBlotSample()
{
    const gelsamples::Sample& s = gelsamples::kSamples[2];
    std::vector<Spot> spots;
    for (int i = 0; i < s.boxCount; ++i) {
        const gelsamples::Box& b = s.boxes[i];
        const double amount = 70 + 11 * ((i * 7) % 13);
        spots.push_back({(b.left + b.right) / 2.0, (b.top + b.bottom) / 2.0, 0, 0, 15, -amount});
    }
    return grayGel(s.width, s.height, 240, spots);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("data/Sample Images");
    QDir().mkpath(dir);
    auto path = [&](int i) { return dir + QLatin1Char('/') + QString::fromLatin1(xysamples::kFileNames[i]); };
    bool ok = save(curveSample(), path(0), "tiff", -1, 1);
    ok = save(gridSample(), path(1), "jpeg", 92) && ok;
    ok = save(colorSample(), path(2), "bmp") && ok;
    ok = save(intersectSample(), path(3), "bmp") && ok;
    ok = save(tabletSample(), path(4), "jpeg", 92) && ok;
    auto gelPath = [&](int i) { return dir + QLatin1Char('/') + QString::fromLatin1(gelsamples::kSamples[i].fileName); };
    ok = save(gelLanesSample(), gelPath(0), "tiff", -1, 1) && ok;
    ok = save(gelSegmentsSample(), gelPath(1), "jpeg", 92) && ok;
    ok = save(gelDotBlotSample(), gelPath(2), "jpeg", 92) && ok;
    return ok ? 0 : 1;
}
