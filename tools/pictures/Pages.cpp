// Page backdrops, help illustrations, colour strips and the splash pages.
#include "Pages.h"
#include "OptionHelp.h"

#include "Faces.h"
#include "Glyphs.h"
#include "GelHelpArt.h"
#include "HelpTopicArt.h"
#include "Paint.h"
#include "common/Config.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QStringList>
#include <cmath>

namespace {

// A picture and the painter open on it. The order of the members matters: img must exist before p
// opens on it, and p must be destroyed first.
struct Canvas {
    QImage img;
    QPainter p;
    Canvas(int w, int h, const QColor& fill = Qt::transparent) : img(blankImage(w, h)), p(&img)
    {
        // With the default colour the picture stays as blankImage made it, and any part left
        // unpainted keeps that ground.
        if (fill != Qt::transparent)
            img.fill(fill);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
    }
    QImage done()
    {
        // The painter is closed first because copying a QImage that is still being painted on
        // forces a full copy of its pixels. After this call nothing more can be drawn through p.
        p.end();
        return img;
    }
};

// The 16-colour palette of the colour pages, index 0 first.
const QColor qbColors[16] = {
    QColor(0, 0, 0),       QColor(0, 0, 128),     QColor(0, 128, 0),     QColor(0, 128, 128),
    QColor(128, 0, 0),     QColor(128, 0, 128),   QColor(128, 128, 0),   QColor(192, 192, 192),
    QColor(128, 128, 128), QColor(0, 0, 255),     QColor(0, 255, 0),     QColor(0, 255, 255),
    QColor(255, 0, 0),     QColor(255, 0, 255),   QColor(255, 255, 0),   QColor(255, 255, 255)};

QImage paletteStrip()
{
    // 16 cells of 18 pixels: cell i covers x 18i .. 18i + 17 and shows colour i.
    QImage img(288, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    img.fill(pal::paper);
    QPainter p(&img);
    for (int i = 0; i < 16; ++i) {
        p.fillRect(18 * i, 0, 18, 16, pal::inkSoft);
        p.fillRect(18 * i + 1, 1, 16, 14, qbColors[i]);
    }
    return img;
}

QImage sizeStrip(bool lines)
{
    // Ten cells of 18 pixels, size 1 at the left.
    Canvas c(181, 26, pal::paper);
    QPainter& p = c.p;
    // Smoothing is off so that rules and bars fall on whole pixels. It is switched on for the
    // discs alone and off again after each one, before the next cell's rule.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int k = 1; k <= 10; ++k) {
        const int x0 = 18 * (k - 1);
        p.fillRect(x0, 0, 1, 26, pal::rule);
        if (lines) {
            // Integer division puts the bar around row 13, the middle of the strip: k = 1 fills
            // row 13, k = 5 rows 11 to 15, and k = 10 rows 8 to 17.
            p.fillRect(x0 + 3, 13 - k / 2, 12, k, pal::ink);
        } else {
            // The plot's marker: a disc k pixels across, centred in the cell.
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(Qt::NoPen);
            p.setBrush(pal::ink);
            // The 9.5 is the middle of what the rule at x0 leaves of the cell, from x0 + 1 to x0 +
            // 18. The disc of size 10 spans x0 + 4.5 to x0 + 14.5.
            p.drawEllipse(QRectF(x0 + 9.5 - k / 2.0, 13 - k / 2.0, k, k));
            p.setRenderHint(QPainter::Antialiasing, false);
        }
    }
    // Each cell draws only its left rule, so the last one is closed here. This is the extra pixel
    // that makes the strip 181 wide and not 180.
    p.fillRect(180, 0, 1, 26, pal::rule);
    p.fillRect(0, 0, 181, 1, pal::rule);
    p.fillRect(0, 25, 181, 1, pal::rule);
    return c.done();
}

enum class Family { XY, Gel, Graph };

Family familyOf(const QString& name)
{
    if (name.startsWith("gel"))
        return Family::Gel;
    if (name.startsWith("graph"))
        return Family::Graph;
    return Family::XY;
}

void miniArt(QPainter& p, const QRectF& r, Family f)
{
    switch (f) {
    case Family::Gel: lanes(p, r, false, 4); break;
    case Family::Graph: {
        p.save();
        p.translate(r.topLeft());
        // Glyphs are drawn in a 32 x 32 space that is scaled to the rectangle. The one from
        // helpCard is wider than it is high, 122 x 91.5, so the glyph is stretched sideways.
        p.scale(r.width() / 32.0, r.height() / 32.0);
        drawGlyph(p, "DrawPointsLines");
        axes(p, QRectF(2, 2, 28, 28), pal::ink, 1.5);
        p.restore();
        break;
    }
    case Family::XY: drawXYMode(p, r, 1); break;
    }
}

// The topic's own picture where one fits: its setup icon over a small graph,
// the kind of gel box it is about, or the glyph of its command.
bool topicArt(QPainter& p, const QString& name, const QRectF& r)
{
    QString stem = name;
    // The first prefix that matches is cut off: "xyHelpYmin" becomes "Ymin". No prefix in the list
    // begins another, so their order is free. A name such as "gelResultsHelp" matches none and
    // stays whole.
    for (const char* pre : {"xySetupHelp", "xyHelp", "gelSetupHelp", "gelButtonHelp", "gelDensityHelp", "gelHelp",
                            "graphHelp"})
        if (stem.startsWith(QLatin1String(pre))) {
            stem = stem.mid(int(strlen(pre)));
            break;
        }
    static const char* const setupStems[] = {"Begin", "End",    "Divider", "Flat", "FlatGrid", "LLeft",
                                             "LLim",  "Origin", "Pause",   "RTheta", "ULim",   "URight",
                                             "Xmax",  "Xmin",   "Ymax",    "Ymin"};
    // The setup icons belong to the xyHelp topics alone. The stem is appended to form the icon's
    // name, so "xyHelpYmin" shows the face "xySetupIconYmin" and each entry in setupStems has to
    // be the end of such a name.
    if (name.startsWith("xyHelp"))
        for (const char* s : setupStems)
            if (stem == QLatin1String(s)) {
                drawXYMode(p, QRectF(r.left(), r.top(), r.width(), r.width() * 0.75), 1);
                const QImage icon = paintFace("xySetupIcon" + stem);
                // The icon is shown at twice its size. Starting one icon width left of the centre
                // therefore centres it, and starting at 0.8 of the width keeps it clear of the
                // graph, which ends at 0.75.
                const QRectF target(r.center().x() - icon.width(), r.top() + r.width() * 0.8, icon.width() * 2,
                                    icon.height() * 2);
                p.drawImage(target, icon);
                return true;
            }
    // The tests run from dots to segments to lanes and the first match wins, so a stem that fits
    // two of them takes the earlier picture. A gel topic that fits none goes on to the glyph
    // table.
    if (name.startsWith("gel")) {
        const QRectF box(r.left(), r.top(), r.width(), r.width() * 0.75);
        if (stem.contains("DotBlot") || stem.endsWith("Dot")) {
            drawGelMode(p, box, 3, false, false);
            return true;
        }
        if (stem.contains("Segment") || stem.endsWith("Seg")) {
            drawGelMode(p, box, 2, false, false);
            return true;
        }
        if (stem.contains("Lane") || stem == "Sequence") {
            drawGelMode(p, box, 1, false, stem == "Sequence");
            return true;
        }
    }
    static const std::pair<const char*, const char*> glyphs[] = {
        {"Eraser", "Erase"},        {"LoadAxis", "OpenAxis"},    {"Load", "Open"},           {"Crosshair", "CrossSingle"},
        {"Screen", "SaveScreen"},   {"Adjust", "AdjustX"},       {"Resolution", "Resol1"},   {"Speed", "SpeedGauge3"},
        {"LineSide", "PAMUpper"},   {"LineDir", "DirRight"},     {"Direction", "DirRight"},  {"DirectionX", "LowtoHighX"},
        {"DirectionY", "LowtoHighY"}, {"Scale", "Scale4"},       {"Color", "Colors"},        {"LineColor", "LineColor"},
        {"DensityAdd", "AddPeak"},  {"DensityDelete", "DeletePeak"}, {"DensityAutoFind", "Find"},
        {"DensityPeaks", "Find"},   {"DensityBaselines", "Baseline"}, {"DensitySetBaseline", "Baseline"},
        {"DensityQuantify", "Quantify"}, {"DensityGeneral", "Quantify"}, {"General", "Quantify"},
        {"Resolve", "Resolve"},     {"DensityStepBack", "StepBack"}, {"DensitySaveXY", "Save"},
        {"DensityCopyScreen", "Copy"}, {"ExpandGrid", "GridExpand"}, {"SaveCalibration", "Save"},
        {"Calibrate", "Concent"},   {"Measure", "Ruler"},         {"Slide", "SlideXY"},        {"Tilt", "Restore"},
        {"PointsLines", "DrawPointsLines"}, {"CursorMove", "CursorL"}, {"CursorSelect", "CursorR"},
        {"EditMode", "Edit"},       {"SymbolWindow", "CrossMulti"}, {"VertWindow", "VertSearch"},
        {"Accuracy", "CrossGravity"}, {"Dragging", "Relocate"},   {"Bar", "BarUp"},            {"Dashed", "DrawLines"},
        {"Manual", "Mouse"},        {"ManualAutoX", "IncrOn"},    {"MultiLine", "DrawClone"},  {"Raster", "Resol10"},
        {"Grid", "GridExpand"},     {"Angle", "Restore"},         {"ScaleTimeDate", "Scale1"}, {"HideYPosition", "ShowHide"},
        {"LabelPositions", "LabelLeft"}, {"DataLine", "DrawStandard"}, {"DataLine2", "DrawClone"},
        {"ChangeBoth", "ChangeDirSide"}, {"GridLine", "Scale1"},  {"Optical", "SaveIntensity"}, {"Saturation", "Colors"},
        {"Background", "BarDown"},  {"HSB", "Colors"},            {"Results", "Normalize"},    {"Help", "Help"}};
    QString glyph;
    // The whole stem is compared, so "Load" cannot catch "LoadAxis" and the order of the table is
    // free. The loop does not stop at a match, so if a key were entered twice the later entry
    // would win.
    for (const auto& [from, to] : glyphs)
        if (stem == QLatin1String(from))
            glyph = QString::fromLatin1(to);
    // A stem without an entry is tried as a glyph name itself, so a topic named after its command
    // needs no line in the table.
    if (glyph.isEmpty())
        glyph = stem;
    QImage probe = blankImage(32, 32);
    {
        QPainter pp(&probe);
        if (!drawButtonGlyph(pp, glyph))
            return false;
    }
    // The smaller side gives a square glyph, centred across r but placed at its top, in line with
    // the other pictures. On a 170 x 400 card it is 122 pixels wide.
    const qreal s = std::min(r.width(), r.height());
    p.save();
    p.translate(r.center().x() - s / 2, r.top());
    p.scale(s / 32.0, s / 32.0);
    drawButtonGlyph(p, glyph);
    p.restore();
    return true;
}

QImage helpCard(const QString& name, int w, int h)
{
    Canvas c(w, h, pal::paper);
    QPainter& p = c.p;
    const Family f = familyOf(name);
    const QColor accent = f == Family::Gel ? pal::teal : f == Family::Graph ? pal::purple : pal::blue;
    // The half pixel offsets put the one pixel outline on pixel centres, so smoothing does not
    // blur it over two rows.
    roundBox(p, QRectF(0.5, 0.5, w - 1, h - 1), pal::wash, pal::rule, 8, 1);
    const QString title = titleFromName(name);
    const QRectF band(8, 8, w - 16, 56);
    roundBox(p, band, accent, QColor(), 6);
    drawText(p, band.adjusted(6, 4, -6, -4), title, pal::paper, 15, true, Qt::AlignCenter | Qt::TextWordWrap);
    // On a 170 x 400 card this is 122 x 270, from y 96 to 366. The title band ends at 64, so 32
    // pixels stay free between them.
    const QRectF art(24, 96, w - 48, h - 130);
    if (!topicArt(p, name, art)) {
        const qreal side = w - 48.0;
        miniArt(p, QRectF(24, 96, side, side * 0.75), f);
    }
    return c.done();
}

QImage backdrop(int w, int h, const QString& caption, const QColor& accent)
{
    Canvas c(w, h);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, pal::paper);
    g.setColorAt(1, pal::wash);
    // The canvas starts transparent; this gradient covers it completely, and the accent strip then
    // goes over its top 4 rows.
    p.fillRect(0, 0, w, h, g);
    p.fillRect(0, 0, w, 4, accent);
    if (!caption.isEmpty())
        drawText(p, QRectF(10, h - 22, w - 20, 18), caption, pal::inkSoft, 11, false, Qt::AlignRight | Qt::AlignVCenter);
    return c.done();
}

QImage slidePad(const QString& caption)
{
    // Arrows drawn inside the page's click regions: large steps outside, single
    // pixels inside, the still centre at x 73..96, y 94..117.
    Canvas c(172, 215);
    QPainter& p = c.p;
    roundBox(p, QRectF(0.5, 0.5, 171, 214), pal::paper, pal::rule, 8, 1);
    Q_UNUSED(caption);
    struct Region { QRectF r; int dx, dy; bool big; };
    const Region regions[8] = {
        {QRectF(12, 85, 41, 43), -1, 0, true},  {QRectF(117, 85, 40, 43), 1, 0, true},
        {QRectF(64, 34, 45, 40), 0, -1, true},  {QRectF(64, 139, 45, 39), 0, 1, true},
        {QRectF(53, 98, 20, 17), -1, 0, false}, {QRectF(97, 98, 20, 17), 1, 0, false},
        {QRectF(77, 74, 20, 20), 0, -1, false}, {QRectF(77, 118, 20, 21), 0, 1, false}};
    for (const Region& g : regions) {
        const QPointF c0 = g.r.center();
        // The arrow's half length is 0.42 of the region's extent along its direction, so it fills
        // 84 percent and stays inside. The large left region is 41 wide with its centre at x 32.5:
        // the half length is 17.2 and the arrow runs from x 49.7 to 15.3.
        const qreal len = (g.dx ? g.r.width() : g.r.height()) * 0.42;
        const QPointF d(g.dx * len, g.dy * len);
        arrow(p, c0 - d, c0 + d, g.big ? pal::blue : pal::teal, g.big ? 6 : 3, g.big ? 16 : 8);
    }
    setFill(p, pal::rule);
    p.drawEllipse(QPointF(85, 106), 5, 5);
    return c.done();
}

QImage splashPage(const QString& name)
{
    // The ground and the top strip are drawn for every name, and the chain of names below adds the
    // rest. A splash name that matches none of them returns this ground without text.
    Canvas c(550, 330);
    QPainter& p = c.p;
    QLinearGradient g(0, 0, 550, 330);
    g.setColorAt(0, QColor(0xE3, 0xF2, 0xFD));
    g.setColorAt(1, pal::paper);
    p.fillRect(0, 0, 550, 330, g);
    p.fillRect(0, 0, 550, 6, pal::blue);

    const auto heading = [&](const QString& text, const QString& sub) {
        drawText(p, QRectF(30, 22, 490, 34), text, pal::blueDeep, 24, true, Qt::AlignLeft | Qt::AlignVCenter);
        if (!sub.isEmpty())
            drawText(p, QRectF(30, 56, 490, 22), sub, pal::ink, 13, false, Qt::AlignLeft | Qt::AlignVCenter);
    };
    // This draws the look of a link only. The underline runs almost the full width of the
    // rectangle, not just beneath the words: for x 53 and width 86 it goes from 56 to 136.
    const auto link = [&](const QRectF& r, const QString& text) {
        drawText(p, r, text, pal::blue, fitText(text, r.adjusted(1, 0, -1, 0), 13, false), false);
        QFont f;
        setStroke(p, pal::blue, 1);
        const qreal y = r.center().y() + 8;
        p.drawLine(QPointF(r.left() + 3, y), QPointF(r.right() - 3, y));
    };
    // The painter is moved and scaled so that the 32-unit glyph fills r, then put back, because
    // everything else on the page uses plain page pixels.
    const auto art = [&](const QString& stem, const QRectF& r) {
        p.save();
        p.translate(r.topLeft());
        p.scale(r.width() / 32.0, r.height() / 32.0);
        drawButtonGlyph(p, stem);
        p.restore();
    };

    // Body text beside the page's picture.
    const auto body = [&](const QRectF& r, const QString& text, qreal size = 13) {
        drawText(p, r, text, pal::ink, size, false, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    };
    // One line per item, with a small square before it.
    const auto bullets = [&](qreal x, qreal y, qreal w, const QStringList& items, qreal step = 21, qreal size = 13) {
        // Each item moves y, a local copy, down by one step, and the square is centred in the
        // step. Items do not wrap, so a long one has to be split by the caller. Three items from y
        // 104 at step 21 end at 167, above the line at 178.
        for (const QString& item : items) {
            setFill(p, pal::blue);
            p.drawRect(QRectF(x, y + step / 2 - 3, 6, 6));
            drawText(p, QRectF(x + 14, y, w - 14, step), item, pal::ink, size, false,
                     Qt::AlignLeft | Qt::AlignVCenter);
            y += step;
        }
    };
    const QString company = QString::fromLatin1(config::kCompanyLine);
    const QString tel = QStringLiteral("Tel: ") + QString::fromLatin1(config::kSupportTel);
    const QString mail = QStringLiteral("E-mail: ") + QString::fromLatin1(config::kSupportEmail);

    if (name == "splashZidezozgel") {
        heading("ZIDEZOZ gel", "Gel analysis, graph digitizing and graph editing");
        art("Analyze", QRectF(40, 110, 110, 110));
        bullets(190, 104, 330,
                {"Gel Analyzer: lanes, segments and dot blots", "Graph Digitizer: (x,y) data from graph images",
                 "Graph Editor: smooth, fit and resample data"});
        drawText(p, QRectF(190, 178, 330, 18), company, pal::inkSoft, 12, false, Qt::AlignLeft | Qt::AlignVCenter);
        // The accuracy link: x 53..138, y 262..294.
        link(QRectF(53, 262, 86, 33), "Accuracy");
    } else if (name == "splashCustPlxg") {
        heading("Customer Support", "Questions, problems and suggestions");
        art("Customer", QRectF(40, 110, 110, 110));
        drawText(p, QRectF(190, 96, 330, 22), company, pal::ink, 15, true, Qt::AlignLeft | Qt::AlignVCenter);
        drawText(p, QRectF(190, 120, 330, 20), tel, pal::ink, 13, false, Qt::AlignLeft | Qt::AlignVCenter);
        drawText(p, QRectF(190, 140, 330, 20), mail, pal::ink, 13, false, Qt::AlignLeft | Qt::AlignVCenter);
        body(QRectF(190, 172, 330, 100),
             "With a question, please send the program's version (About), the window and the step "
             "you were at, the message you saw, and the image or data file if you can.");
        link(QRectF(53, 262, 86, 33), "Accuracy");
    } else if (name == "splashOther") {
        heading("Other Products", company);
        art("Graph", QRectF(40, 110, 110, 110));
        body(QRectF(190, 96, 330, 40), "The ZIDEZOZ family of tools for turning images into numbers:");
        bullets(190, 140, 330,
                {"ZIDEZOZ Gel Analyzer", "ZIDEZOZ Graph Digitizer", "ZIDEZOZ Graph Editor"}, 22, 14);
        drawText(p, QRectF(190, 222, 330, 20), mail, pal::inkSoft, 12, false, Qt::AlignLeft | Qt::AlignVCenter);
    } else if (name == "splashHelp") {
        heading("Help", "Where to find help while you work");
        art("Help", QRectF(40, 110, 110, 110));
        bullets(190, 96, 340,
                {"Help menu of each work window: its topics", "Help spots on the setup pages: each mode",
                 "and each option explained", "Show Startup Screen: the start-up page again"},
                22, 13);
    } else if (name == "splashScanPlxg") {
        heading("Scan / Modify Image", "Getting a good image to work on");
        art("Scan", QRectF(40, 110, 110, 110));
        bullets(190, 92, 340,
                {"Scan at 300 dpi or more, in gray or colour", "Keep the graph or gel straight on the glass",
                 "Crop to the part you need", "Save without lossy compression (TIFF, PNG)"},
                21, 13);
        body(QRectF(190, 184, 330, 80),
             "Types that open: TIFF, PNG, JPEG, JPEG 2000, BMP, GIF, TGA, PICT, PCX, IMG and the first page "
             "of a PDF.",
             12);
    } else if (name == "splashAdjust") {
        heading("Adjust X Data Spacing", "Resample a data set at even x steps");
        // The adjust link: x 200..378, y 128..144.
        link(QRectF(200, 128, 179, 17), "Open the Graph Editor");
        art("AdjustX", QRectF(40, 100, 110, 110));
        body(QRectF(200, 160, 320, 120),
             "The graph editor resamples the data in memory at evenly spaced x values, by cubic spline or "
             "linear interpolation, within the range you give.");
    } else if (name == "splashGelRotate") {
        heading("Rotate Image", "Straighten lanes before analysing them");
        art("Restore", QRectF(40, 110, 110, 110));
        body(QRectF(190, 110, 330, 160),
             "Lanes must run straight up and down. Rotate the image in an image editor until the lanes "
             "are vertical, save it, then open it again here.", 14);
    } else if (name == "splashStartupPlxg") {
        // This page wants a plain ground, so the gradient is painted over. That also hides the
        // blue strip, which is why it is drawn again.
        p.fillRect(0, 0, 550, 330, pal::paper);
        p.fillRect(0, 0, 550, 6, pal::blue);
        drawText(p, QRectF(20, 8, 510, 24), "What would you like to do?", pal::blueDeep, 17, true,
                 Qt::AlignLeft | Qt::AlignVCenter);
        // Choice titles right of the check marks (x 172 + 45), inside the click boxes
        // (x 172..413, 172..447 and 172..355); the help spot sits at x 412..427, y 129..144.
        const QRectF titles[3] = {QRectF(221, 37, 190, 61), QRectF(221, 119, 186, 61), QRectF(221, 209, 132, 61)};
        const char* const texts[3] = {"Analyze a Gel", "Digitize a Graph", "Main Window"};
        const char* const subs[3] = {"lanes, segments, dot blots", "(x,y) data from an image", "stay here"};
        for (int i = 0; i < 3; ++i) {
            // Each 61 pixel box is divided into two lines: the title gets 23 pixels from 8 below
            // the top, and the note 21 pixels from 32 below it. For the first box these are y 45
            // to 68 and 69 to 90.
            drawText(p, titles[i].adjusted(0, 8, 0, -30), texts[i], pal::ink, 16, true,
                     Qt::AlignLeft | Qt::AlignVCenter);
            drawText(p, titles[i].adjusted(0, 32, 0, -8), subs[i], pal::inkSoft, 12, false,
                     Qt::AlignLeft | Qt::AlignVCenter);
        }
        // Beside the check box, whose box is at x 293..306.
        drawText(p, QRectF(313, 276, 220, 17), "Do not show this page at start-up", pal::ink, 12, false,
                 Qt::AlignLeft | Qt::AlignVCenter);
    }
    return c.done();
}

QImage labelPicture(const QString& text, bool legend)
{
    const QRectF probe(0, 0, 400, 16);
    QFontMetricsF fm(QFont("DejaVu Sans"));
    const int w = legend ? 150 : 160;
    Canvas c(w, 16);
    QPainter& p = c.p;
    if (legend) {
        // The red sample ends at x 26 and the text starts at 30, so they read as one legend entry.
        // The ground is left unpainted, so the label can lie on whatever is beneath it.
        line(p, QPointF(4, 8), QPointF(26, 8), pal::red, 2);
        drawText(p, QRectF(30, 0, w - 30, 16), text, pal::ink, 12, true, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        drawText(p, QRectF(0, 0, w, 16), text, pal::ink, 12, true);
    }
    Q_UNUSED(probe);
    Q_UNUSED(fm);
    return c.done();
}

// The mode page: a help mark in each 16 x 16 help spot just right of a mode
// button's lower right corner (the panel's HelpSpotAt finds the same spots).
QImage xySetupModePage()
{
    QImage img = backdrop(700, 550, QString(), pal::blue);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPoint buttons[10] = {{21, 33},  {197, 33},  {373, 33},  {549, 33},  {21, 219},
                                {197, 219}, {373, 219}, {549, 219}, {20, 398}, {197, 398}};
    for (int i = 0; i < 10; ++i) {
        // The ninth button starts at x 20 where the others in its column start at 21. Its extra
        // pixel of offset puts its mark at x 155 as well, so the column of marks stays straight.
        const QRectF spot(buttons[i].x() + (i == 8 ? 135 : 134), buttons[i].y() + 81, 16, 16);
        setFill(p, pal::blue);
        p.drawEllipse(spot.adjusted(0.5, 0.5, -0.5, -0.5));
        drawText(p, spot, QStringLiteral("?"), Qt::white, 12, true, Qt::AlignCenter);
    }
    // The painter is closed before the picture is handed back, as Canvas does in done.
    p.end();
    return img;
}

} // namespace

// Finds the painter for a page name, from the most specific to the most general. The three calls
// at the top return a null image for names they do not know, and the first real picture wins.
QImage paintPage(const QString& name)
{
    if (QImage img = paintOptionHelp(name); !img.isNull())
        return img;
    if (QImage card = paintHelpTopicCard(name); !card.isNull())
        return card;
    if (QImage card = paintGelHelpCard(name); !card.isNull())
        return card;
    // This prefix test must come after the special painters: "xySetupHelpView" also begins with
    // "xySetupHelp" and would otherwise get the general card. The results topic has "Help" at its
    // end, so it is matched by its full name.
    const bool help = name.startsWith("xyHelp") || name.startsWith("xySetupHelp") || name.startsWith("gelHelp") ||
                      name.startsWith("gelSetupHelp") || name.startsWith("gelButtonHelp") ||
                      name.startsWith("gelDensityHelp") || name == "gelResultsHelp" || name.startsWith("graphHelp");
    if (help)
        return helpCard(name, 170, 400);
    if (name == "xySetupMode")
        return xySetupModePage();
    if (name == "gelSetupMode")
        return backdrop(700, 550, QString(), pal::teal);
    if (name == "xyMessageColors2" || name == "gelMessageColors2")
        return paletteStrip();
    if (name == "xyMessageColors3")
        return sizeStrip(false);
    if (name == "xyMessageColors4")
        return sizeStrip(true);
    if (name == "xyMessageColors") {
        Canvas c(302, 134, pal::paper);
        QPainter& p = c.p;
        setStroke(p, QColor(0xE8, 0xEE, 0xF2), 1);
        // Grid lines every 20 pixels, at x 10, 30 and so on to 290 and y 7, 27 and so on to 127.
        // The curve's box starts at x 10, on the first of them.
        for (int x = 10; x < 302; x += 20)
            p.drawLine(QPointF(x, 0), QPointF(x, 134));
        for (int y = 7; y < 134; y += 20)
            p.drawLine(QPointF(0, y), QPointF(302, y));
        curve(p, QRectF(10, 20, 282, 100), pal::ink, 2);
        return c.done();
    }
    if (name == "gelMessageColors") {
        Canvas c(252, 152);
        drawGelMode(c.p, QRectF(1, 1, 250, 150), 1, false, false);
        return c.done();
    }
    if (name == "gelMessageResults") {
        // The ground of white instructions, in the tool strips' blue: dark enough for
        // white text to read anywhere on it, with a faint peak glyph in the lower corner.
        const QColor ground(50, 120, 148);
        // The canvas is filled with the ground colour as well, so the corners outside the rounded
        // box match it and are not transparent.
        Canvas c(198, 198, ground);
        QPainter& p = c.p;
        roundBox(p, QRectF(0.5, 0.5, 197, 197), ground, ground.darker(130), 6, 1);
        p.save();
        p.setOpacity(0.18);
        // The glyph is 56 pixels wide, so from 134 it ends at 190 and leaves 8 pixels to the edge
        // of the 198 pixel picture. The restore below also ends the low opacity.
        p.translate(134, 134);
        p.scale(56 / 32.0, 56 / 32.0);
        drawButtonGlyph(p, "Quantify");
        p.restore();
        return c.done();
    }
    if (name == "xyBeginEnd") {
        Canvas c(200, 350, pal::paper);
        QPainter& p = c.p;
        axes(p, QRectF(20, 40, 160, 220), pal::ink, 2);
        curve(p, QRectF(30, 90, 120, 150), pal::blue, 3);
        const QImage b = paintFace("xySetupIconBegin");
        const QImage e = paintFace("xySetupIconEnd");
        // The subtraction puts the icon's pixel (2, 42) on the point it marks: (30, 240), the
        // lower left corner of the curve's box, for Begin, and (150, 112), on that box's right
        // edge, for End. Icons of another size would need other offsets.
        p.drawImage(QPointF(30 - 2, 240 - 42), b);
        p.drawImage(QPointF(150 - 2, 112 - 42), e);
        drawText(p, QRectF(10, 280, 180, 60), "Begin and End mark\nthe part of the line\nto digitize", pal::ink, 13,
                 false, Qt::AlignCenter);
        return c.done();
    }
    if (name == "xyShowMe") {
        Canvas c(450, 150, pal::paper);
        QPainter& p = c.p;
        roundBox(p, QRectF(0.5, 0.5, 449, 149), pal::wash, pal::rule, 8, 1);
        drawXYMode(p, QRectF(20, 15, 160, 120), 1);
        arrow(p, QPointF(200, 75), QPointF(250, 75), pal::orange, 4, 14);
        const char* const icons[3] = {"xySetupIconXmin", "xySetupIconXmax", "xySetupIconYmax"};
        for (int i = 0; i < 3; ++i)
            p.drawImage(QPointF(275 + i * 55, 52), paintFace(icons[i]));
        return c.done();
    }
    if (name == "xySlideIcons" || name == "gelSlideSegBoxes")
        return slidePad(name);
    if (name == "xySteps") {
        Canvas c(500, 129, pal::paper);
        QPainter& p = c.p;
        const char* const stems[4] = {"Open", "Relocate", "Digitize", "Graph"};
        const char* const words[4] = {"1 Open image", "2 Place icons", "3 Digitize", "4 Edit graph"};
        for (int i = 0; i < 4; ++i) {
            // The boxes start at x 20, 142, 264 and 386 and are 96 wide, so the last ends at 482
            // of 500. The 48 pixel glyph, moved in by 24, is centred in its box.
            const qreal x = 20 + i * 122;
            roundBox(p, QRectF(x, 10, 96, 108), pal::wash, pal::rule, 8, 1);
            p.save();
            p.translate(x + 24, 18);
            p.scale(48 / 32.0, 48 / 32.0);
            drawGlyph(p, stems[i]);
            p.restore();
            drawText(p, QRectF(x + 2, 76, 92, 36), words[i], pal::ink, 12, true, Qt::AlignCenter | Qt::TextWordWrap);
            // The arrow fits the 26 pixel gap between two boxes with 3 pixels free at each end.
            // There is none after the last step.
            if (i < 3)
                arrow(p, QPointF(x + 99, 64), QPointF(x + 119, 64), pal::orange, 2.5, 7);
        }
        return c.done();
    }
    if (name == "xyTilt") {
        // The page draws the tilt line from (150, 150) with radius 150.
        Canvas c(320, 300, pal::paper);
        QPainter& p = c.p;
        setStroke(p, pal::rule, 1);
        for (int r = 50; r <= 150; r += 50)
            p.drawEllipse(QPointF(150, 150), r, r);
        // A spoke every 15 degrees, 24 in all. The angle is counted in whole degrees and converted
        // each time, so no rounding error builds up around the circle.
        for (int a = 0; a < 360; a += 15) {
            const qreal t = a * M_PI / 180;
            p.drawLine(QPointF(150, 150), QPointF(150 + 150 * std::cos(t), 150 + 150 * std::sin(t)));
        }
        line(p, QPointF(0, 150), QPointF(320, 150), pal::inkSoft, 1.5);
        line(p, QPointF(150, 0), QPointF(150, 300), pal::inkSoft, 1.5);
        return c.done();
    }
    if (name == "gelDensityLabel")
        return labelPicture("Relative Density", false);
    if (name == "gelConcentrationLabel")
        return labelPicture("Concentration", false);
    if (name == "gelMolWeightLabel")
        return labelPicture("Molecular Weight", false);
    if (name == "gelCalibrationLabel")
        return labelPicture("Calibration Curve", true);
    if (name.startsWith("gelDensityResolve")) {
        // The peak the resolve takes an overlay to stand for: a Gaussian from the box's floor to
        // its top whose area is 0.342 of the box, so its sigma is 0.342 W / sqrt(2 pi) and its
        // tails die out at the box's sides. Drawn translucent in the overlay's outline colour,
        // so the profile stays visible under it; the picture is stretched to the overlay.
        const QColor col = name.endsWith("Red") ? QColor(255, 182, 193)
                           : name.endsWith("Green") ? QColor(144, 238, 144) : QColor(173, 216, 230);
        constexpr int W = 240, H = 120;
        constexpr double share = 0.342;
        // This gives sigma = 0.342 * 240 / 2.507 = 32.7 pixels. The sides lie 120 pixels from the
        // centre, about 3.7 sigma, where the curve is only 0.15 pixels high, so it meets the floor
        // without a visible step.
        const double sigma = share * W / std::sqrt(2 * M_PI), centre = W / 2.0;
        QPainterPath peak(QPointF(0, H));
        // Four points per pixel, both ends included, keep the outline smooth when the picture is
        // stretched.
        for (int i = 0; i <= 4 * W; ++i) {
            const double x = i / 4.0, z = (x - centre) / sigma;
            peak.lineTo(x, H - H * std::exp(-z * z / 2));
        }
        // The outline goes down to the floor at the right and closes along it to the starting
        // point at (0, H), so the fill has a flat base.
        peak.lineTo(W, H);
        peak.closeSubpath();
        Canvas c(W, H);
        QColor fill = col;
        fill.setAlpha(170);
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(fill);
        c.p.drawPath(peak);
        return c.done();
    }
    if (name == "graphFrameh" || name == "graphFramev") {
        const bool h = name == "graphFrameh";
        QImage img(h ? 64 : 4, h ? 4 : 64, QImage::Format_ARGB32_Premultiplied);
        const QColor shades[4] = {QColor(0x90, 0xA4, 0xAE), QColor(0xB0, 0xBE, 0xC5), QColor(0xCF, 0xD8, 0xDC),
                                  QColor(0xEC, 0xEF, 0xF1)};
        QPainter p(&img);
        // The shade index runs 0, 2, 2, 0 over the four rows or columns: dark at both edges and
        // lighter in the middle, so the strip looks the same from either side. The four fills
        // cover every pixel of the otherwise undefined image.
        for (int i = 0; i < 4; ++i) {
            if (h)
                p.fillRect(0, i, 64, 1, shades[std::min(i, 3 - i) * 2 % 4]);
            else
                p.fillRect(i, 0, 1, 64, shades[std::min(i, 3 - i) * 2 % 4]);
        }
        return img;
    }
    if (name == "graphMessage") {
        // White text sits on it, so it stays dark.
        Canvas c(205, 105);
        QLinearGradient g(0, 0, 0, 105);
        g.setColorAt(0, QColor(0x45, 0x5A, 0x64));
        g.setColorAt(1, QColor(0x26, 0x32, 0x38));
        // No outline is drawn, and the canvas starts transparent, so the corners outside the
        // rounding stay clear.
        c.p.setPen(Qt::NoPen);
        c.p.setBrush(g);
        c.p.drawRoundedRect(QRectF(0, 0, 205, 105), 8, 8);
        return c.done();
    }
    // The start-up page's button and check names also begin with "splash". They are left out here,
    // since splashPage would answer them with a full 550 x 330 page; they get the null image
    // below.
    if (name.startsWith("splash") && !name.startsWith("splashStartupButton") && !name.startsWith("splashStartupCheck"))
        return splashPage(name);
    return QImage();
}
