// The setup grid's cells: a name of any length, script, direction and tabs shows the pixels
// its whole text drawn in the cell showed, at every alignment and device pixel ratio, while
// a paint lays out only what shows and the cells keep no more.
#include <QPaintEngine>
#include <QPainter>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "gel/GelSetupGridCells.h"
#include "widgets/Controls.h"

namespace {

constexpr int kLong = 32767;

QString repeated(const QString& words, int length)
{
    QString t = words.repeated(length / int(words.size()) + 1);
    t.truncate(length);
    return t;
}

// The cells as they were drawn before a cell was bounded by what shows: the whole text laid
// out and drawn in the cell, clipped to it.
class WholeTextCells final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group = !(option.state & QStyle::State_Enabled) ? QPalette::Disabled
                                           : (option.state & QStyle::State_Active) ? QPalette::Active
                                                                                    : QPalette::Inactive;
        if (selected)
            p->fillRect(option.rect, option.palette.brush(group, QPalette::Highlight));
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty())
            return;
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), option.font);
        const QSizeF size = laid.size();
        const QRect r = option.rect.adjusted(3, 0, -3, 0);
        const Qt::Alignment align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
        qreal x = r.left();
        if (align & Qt::AlignRight)
            x = r.right() + 1 - size.width();
        else if (align & Qt::AlignHCenter)
            x = r.left() + (r.width() - size.width()) / 2;
        const qreal y = r.top() + (r.height() - size.height()) / 2;
        p->save();
        p->setClipRect(option.rect);
        p->setFont(option.font);
        p->setPen(option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        p->drawStaticText(QPointF(x, y), laid);
        p->restore();
    }
};

QImage rendered(QWidget* viewport, qreal ratio)
{
    QImage img((QSizeF(viewport->size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(ratio);
    img.fill(Qt::white);
    viewport->render(&img);
    return img;
}

// The first pixel where two pictures differ, and how many do.
struct Difference {
    int count = 0;
    QPoint first;
};
Difference compare(const QImage& a, const QImage& b)
{
    Difference d;
    for (int y = 0; y < a.height(); ++y) {
        const auto* ra = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* rb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            if (ra[x] != rb[x] && d.count++ == 0)
                d.first = QPoint(x, y);
    }
    return d;
}

// The grid drawn by its own cells, then by whole texts, at each ratio: the same pixels.
void expectWholeTextPixels(ListBox* grid, const char* what)
{
    for (qreal ratio : {1.0, 1.25, 1.1}) {
        SCOPED_TRACE(testing::Message() << what << " at ratio " << ratio);
        QAbstractItemDelegate* own = grid->itemDelegate();
        const QImage cells = rendered(grid->viewport(), ratio);
        // Drawn twice: texts kept from the first paint draw as they did.
        const QImage again = rendered(grid->viewport(), ratio);
        WholeTextCells whole;
        grid->setItemDelegate(&whole);
        const QImage reference = rendered(grid->viewport(), ratio);
        grid->setItemDelegate(own);
        const Difference d = compare(cells, reference);
        EXPECT_EQ(d.count, 0) << "first at " << d.first.x() << "," << d.first.y() << " (row "
                              << grid->rowAt(int(d.first.y() / ratio)) << ", column "
                              << grid->columnAt(int(d.first.x() / ratio)) << ")";
        EXPECT_EQ(compare(again, reference).count, 0);
    }
}

struct Name {
    const char* what;
    QString text;
};

std::vector<Name> names()
{
    const QString latin = QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz ");
    return {
        {"one character", QStringLiteral("A")},
        {"short", QStringLiteral("Lane 12")},
        {"short with a tab", QStringLiteral("DNA\tladder")},
        {"short Hebrew", QStringLiteral("נתיב 12")},
        {"long Latin", repeated(latin, kLong)},
        {"long Latin of 300", repeated(latin, 300)},
        {"long with tabs", repeated(QStringLiteral("Lane\t12\tsample\tvalue "), kLong)},
        {"long Hebrew", repeated(QStringLiteral("שלום עולם דגימה נתיב "), kLong)},
        {"long Arabic", repeated(QStringLiteral("مرحبا بالعالم عينة مسار "), kLong)},
        {"Latin then Arabic", QStringLiteral("Lane 1 ") + repeated(QStringLiteral("مرحبا بالعالم "), 5000)},
        {"Arabic then Latin", repeated(QStringLiteral("مسار "), 3000) + repeated(latin, 3000)},
        {"long Greek", repeated(QStringLiteral("Δείγμα λωρίδας αβγδεζηθικλμνξοπρστυφχψω "), kLong)},
        // Letters from other fonts make the whole line taller, and move all its text.
        {"Latin with CJK far on", repeated(latin, 20000) + QStringLiteral("泳道样品")},
        {"Latin with a mathematical letter far on", repeated(latin, 20000) + QStringLiteral("𝐀𝐁")},
        {"Latin with Devanagari far on", repeated(latin, 20000) + QStringLiteral("कमल नगर")},
        {"CJK and Latin", repeated(QStringLiteral("Lane 泳道 样品 "), 8000)},
        {"digits before the first letter", repeated(QStringLiteral("0123456789 "), 6000) + QStringLiteral("Lane")},
        {"no blanks", repeated(QStringLiteral("WAVEfi"), kLong)},
        {"combining marks", repeated(QStringLiteral("e\u0301a\u0308o\u0302 "), 12000)},
        {"a line break", repeated(latin, 2000) + QStringLiteral("\n") + repeated(latin, 2000)},
    };
}

// A grid like the setup grid (its font and row height) with a column for each placing.
std::unique_ptr<ListBox> gridOf(const std::vector<Name>& rows, int width)
{
    auto grid = std::make_unique<ListBox>();
    grid->setColumnPercents({34, 33, 33});
    grid->setFont(controlFont(8));
    grid->setColumnAlignment(1, Qt::AlignRight);
    grid->setColumnAlignment(2, Qt::AlignHCenter);
    grid->setItemDelegate(new SetupGridCells(grid.get()));
    grid->resize(width, 20 + 18 * int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r)
        for (int c = 0; c < 3; ++c)
            grid->setCell(r, c, rows[size_t(r)].text);
    grid->setListIndex(4);
    return grid;
}

} // namespace

TEST(GelSetupGridCells, EveryNameShowsThePixelsOfItsWholeTextInItsCell)
{
    const std::vector<Name> rows = names();
    // The setup grid's narrow cells, and wide ones.
    for (int width : {198, 900}) {
        std::unique_ptr<ListBox> grid = gridOf(rows, width);
        expectWholeTextPixels(grid.get(), width < 300 ? "narrow cells" : "wide cells");
    }
}

namespace {

// A paint engine that draws nothing and counts the characters of the texts laid out for it:
// under a plain engine a cell's text is laid out afresh at each paint.
class TextCount final : public QPaintEngine {
public:
    TextCount() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath&) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { characters += item.text().size(); }
    Type type() const override { return User; }
    qsizetype characters = 0;
};

class TextCountDevice final : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextCount engine;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmWidthMM:
        case PdmHeightMM:
            return 500;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmNumColors:
            return 1 << 24;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
};

} // namespace

TEST(GelSetupGridCells, APaintOfLongNamesLaysOutWhatShowsAndTheCellsKeepNoMore)
{
    // Twenty rows named with 32767 characters, each its own text, at the setup grid's width:
    // Latin in cells of every placing, Hebrew where the cell shows its left end.
    struct Case {
        const char* what;
        QString words;
        int columns;
    };
    const Case cases[] = {
        {"Latin", QStringLiteral(" Lane sample 0123456789 abcdefghij"), 3},
        {"Hebrew", QStringLiteral(" שלום עולם דגימה נתיב"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Name> rows;
        for (int i = 0; i < 20; ++i)
            rows.push_back({c.what, QString::number(i) + repeated(c.words, kLong)});
        std::unique_ptr<ListBox> grid = gridOf(rows, 198);
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int column = c.columns; column < 3; ++column)
                grid->setCell(r, column, QString());
        // Each cell a few dozen characters wide.
        const qsizetype bound = 20 * c.columns * 200;
        for (int paint = 0; paint < 2; ++paint) {
            TextCountDevice device;
            grid->viewport()->render(&device);
            EXPECT_GT(device.engine.characters, 0);
            EXPECT_LT(device.engine.characters, bound) << "paint " << paint;
        }
        const auto* cells = dynamic_cast<const SetupGridCells*>(grid->itemDelegate());
        ASSERT_NE(cells, nullptr);
        rendered(grid->viewport(), 1.25);
        EXPECT_GT(cells->keptCharacters(), 0);
        EXPECT_LT(cells->keptCharacters(), bound);
    }
}

TEST(GelSetupGridCells, ASizeHintMeasuresANameOnlyAsFarAsAScreenShows)
{
    const QString latin = QStringLiteral("Lane sample 0123456789 abcdefghijklmnopqrstuvwxyz ");
    std::unique_ptr<ListBox> grid = gridOf({{"short", QStringLiteral("Lane 12")}, {"long", repeated(latin, kLong)}}, 198);
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.font = grid->font();
    option.widget = grid.get();
    QStyledItemDelegate plain;
    const QModelIndex shortName = grid->model()->index(0, 0), longName = grid->model()->index(1, 0);
    EXPECT_EQ(grid->itemDelegate()->sizeHint(option, shortName), plain.sizeHint(option, shortName));
    const QSize hint = grid->itemDelegate()->sizeHint(option, longName);
    EXPECT_EQ(hint.height(), plain.sizeHint(option, shortName).height());
    EXPECT_GT(hint.width(), 4000);
    EXPECT_LT(hint.width(), 10000);
}

TEST_F(GelWindowTest, TheSetupGridShowsLongNamesAsTheirWholeTextsShowedThem)
{
    formGel* w = openGel(plainGel());
    const std::vector<Name> all = names();
    for (int i = 0; i < 8; ++i)
        makeBox(w, 10 + 30 * i, 20, 30 + 30 * i, 200, all[size_t(4 + i)].text);
    ListBox* grid = w->GridGelSetup();
    ASSERT_EQ(grid->rowCount(), 8);
    grid->cell(0, 0);  // rows kept back written
    EXPECT_EQ(grid->cell(3, 0), all[7].text);
    ASSERT_NE(dynamic_cast<SetupGridCells*>(grid->itemDelegate()), nullptr);
    expectWholeTextPixels(grid, "the gel window's setup grid");
}
