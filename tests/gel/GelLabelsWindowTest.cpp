// Box labels of every length in the gel window, named by a position file loaded through the
// window's command or by the lane drawn before Analyze: the gel picture and the density
// view's strips show the pixels the whole texts show, the widths measured and the pictures
// kept are bounded, and the Analyze button shows a lane name too long for it as its whole caption shows.
#include <QFile>
#include <QFontMetricsF>
#include <QPointer>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "GelDensityStageTest.h"
#include "GelLabelReference.h"
#include "GelMenuTestSupport.h"
#include "common/App.h"
#include "common/WindowBounds.h"
#include "files/GelSetupFiles.h"
#include "gel/GelPanels.h"
#include "support/SafetyNet.h"

using gellabels::Words;

namespace {

// The widest a label's text is measured: the gel window's client at its largest.
constexpr int kLimit = WindowBounds::kWorkWindowMaximum;

int wholeWidth(const QString& text, int pad)
{
    return int(std::ceil(QFontMetricsF(controlFont(9)).horizontalAdvance(text))) + pad;
}

// A canvas as painted now, and as it was painted with each of the labels as it stood before
// (its whole text, by its whole width: before) over what it shows without them (origin:
// where the canvas stands among the labels' places).
struct Pictures {
    QImage now, before;
};
Pictures paintedAndWhole(QWidget* canvas, const std::vector<GelShape*>& labels, QPoint origin = {},
                         const std::function<GelShape(const GelShape&)>& before = {})
{
    Pictures out{canvas->grab().toImage(), {}};
    std::vector<GelShape*> shown;
    for (GelShape* s : labels)
        if (s->visible) {
            shown.push_back(s);
            s->visible = false;
        }
    out.before = canvas->grab().toImage();
    QPainter g(&out.before);
    g.translate(-origin);
    for (GelShape* s : shown) {
        s->visible = true;
        gellabels::PaintWhole(g, before ? before(*s) : *s);
    }
    return out;
}

} // namespace

class GelLabelsWindowTest : public GelWindowTest {
protected:
    // The boxes of a position file, as the save window writes it, loaded by the window's command.
    void loadPositions(formGel* w, const std::vector<gelsetup::Box>& boxes)
    {
        gelmenutest::loadPositions(w, script, dir.filePath(QStringLiteral("positions.txt")), boxes);
    }

    static std::vector<GelShape*> boxLabels(formGel* w)
    {
        std::vector<GelShape*> out;
        for (size_t i = 1; i < w->LabelSegBox.size(); ++i)
            out.push_back(&w->LabelSegBox[i]);
        return out;
    }
};

TEST_F(GelLabelsWindowTest, LabelsOfAnyLengthShowTheirWholeTextsPixelsInEveryPlace)
{
    modSettingsGel::iGelLabelPositions = 1;  // as the shipped settings have it
    formGel* w = openGel(plainGel());
    const QString longest = Words(32767), middling = Words(300);
    loadPositions(w, {{true, QStringLiteral("A"), 5, 25, 5, 60, 0, 0},
                      {true, longest, 40, 60, 5, 60, 0, 0},
                      {true, middling, 150, 170, 100, 160, 0, 0},
                      {false, QStringLiteral("4"), 200, 220, 180, 240, 0, 0}});
    ASSERT_EQ(modGel::iGelNum, 4);
    ASSERT_EQ(modGel::cSegName[2], longest);
    const GelShape& cut = w->LabelSegBox[2];
    EXPECT_LE(cut.width, kLimit + 3);
    EXPECT_EQ(w->LabelSegBox[1].width, wholeWidth(QStringLiteral("A"), 3));
    // Inside its box, the 300-character label is measured only as far as the picture shows it.
    EXPECT_LT(w->LabelSegBox[3].width, wholeWidth(middling, 3));

    Canvas* pb = w->PictureBoxGelMain();
    // Inside the boxes (the long label runs off the right edge), left of them (the
    // 300-character label and the long one cut at the left edge) and right of them.
    for (const char* place : {"mnusubGelLabelPositionInside", "mnusubGelLabelPositionLeft",
                              "mnusubGelLabelPositionRight"}) {
        SCOPED_TRACE(place);
        gelmenutest::item(w, place)->trigger();
        const int mode = modSettingsGel::iGelLabelPositions;
        const Pictures p = paintedAndWhole(pb, boxLabels(w), {}, [&](const GelShape& s) {
            const GelShape& box = w->RectangleShapeSegBox[size_t(&s - w->LabelSegBox.data())];
            return gellabels::WholeBoxLabel(s, mode, {box.left, box.top, box.width, box.height}, s.left);
        });
        EXPECT_EQ(p.now, p.before);
        EXPECT_LE(cut.painted.pixmap.width(), pb->width() * p.now.devicePixelRatio());
        EXPECT_LE(gellabels::PictureBytes(cut), qint64(pb->width()) * cut.height * 4 * 4);
        if (place == std::string_view("mnusubGelLabelPositionLeft")) {
            EXPECT_LT(w->LabelSegBox[3].left, 0);
            EXPECT_EQ(w->LabelSegBox[3].width, wholeWidth(middling, 3));
        }
    }
}

class GelLabelsDensityTest : public GelDensityStageTest {};

TEST_F(GelLabelsDensityTest, PeakNamesOfALongLaneNameAndTheButtonShowTheirWholeText)
{
    using namespace geldensitygels;
    const QString longest = Words(32767);
    formGel* w = openGel(gaussianGel({{{60, 4, 900}, {120, 4, 1200}, {185, 4, 800}}}, [](int) { return 20.0; }));
    w->show();  // laid out on screen before the peaks are placed
    QCoreApplication::processEvents();
    makeBox(w, kLaneLeft[0], kTop, kLaneLeft[0] + kLaneWidth, kBottom, longest);
    w->ButtonGelAnalyze()->click();
    ASSERT_EQ(modGel::iGelProgressFlag, 20);
    if (w->iPeakCount == 0)
        w->DSDensityFindPeaks();
    ASSERT_GE(w->iPeakCount, 2);

    PanelDensityMainx* d = w->PanelDensityMain();
    PanelDensitySidex* side = w->PanelDensitySide();
    std::vector<GelShape*> names, sides;
    for (int p = 1; p <= w->iPeakCount; ++p) {
        GelShape& name = d->LabelDensityPeakName[size_t(p)];
        EXPECT_EQ(name.text, longest + QStringLiteral("-") + QString::number(p));
        // A peak's name is centred by its whole width; its copy in the side strip is measured
        // no further than the window can be wide (and a little).
        EXPECT_EQ(name.width, wholeWidth(name.text, 1));
        EXPECT_LE(side->LabelDensitySide[size_t(p)].width, kLimit * 5 / 4 + 64 + 1);
        names.push_back(&name);
        sides.push_back(&side->LabelDensitySide[size_t(p)]);
    }
    // The peak names stand centred over their peaks, far wider than the strip.
    QWidget* strip = d->PictureBoxDensityPeakLabels();
    const Pictures p = paintedAndWhole(strip, names, strip->pos());
    QImage before = p.before;
    {
        // The strip's border stays over the labels.
        QPainter g(&before);
        g.setPen(QPen(Qt::black, 1));
        g.drawRect(strip->rect().adjusted(0, 0, -1, -1));
    }
    EXPECT_EQ(p.now, before);
    for (const GelShape* name : names)
        EXPECT_LE(gellabels::PictureBytes(*name), qint64(strip->width()) * name->height * 4 * 4);
    QWidget* sideCanvas = side->PictureBoxDensitySide();
    const Pictures s = paintedAndWhole(sideCanvas, sides, sideCanvas->mapTo(side, QPoint()));
    EXPECT_EQ(s.now, s.before);

    // The Analyze button: "Lane:" and the name, centred and cut on both sides as the whole
    // caption shows, at the first paint and the next.
    QPushButton* button = w->ButtonGelAnalyze();
    const QString caption = QStringLiteral("Lane:") + longest;
    ASSERT_EQ(button->text(), caption);
    QWidget holder;  // a child as the button is, painted over nothing
    QPushButton plain(caption, &holder);
    plain.setFont(button->font());
    plain.setPalette(button->palette());
    plain.setAutoDefault(button->autoDefault());
    plain.setDefault(button->isDefault());
    plain.setEnabled(button->isEnabled());
    plain.resize(button->size());
    const QImage whole = plain.grab().toImage();
    EXPECT_EQ(button->grab().toImage(), whole);
    EXPECT_EQ(button->grab().toImage(), whole);
}
