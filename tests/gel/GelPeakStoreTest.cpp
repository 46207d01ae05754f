// The peak store and the editing rules on plain data: lane layouts under add, delete and
// find-all giving the exact arrays; where Add puts a peak and why it refuses; Delete's
// choice; the grab search, the drag limits and the readout; the typed baseline value.
#include "gel/GelPeakStore.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gelpeaks;

namespace {

// A store of lanes with counts[lane] peaks, entry k of lane L holding L * 100 + p (only x1
// is checked: the four arrays move together).
struct Store {
    std::vector<int> counts;  // index = lane, [0] unused
    std::vector<float> x1, y1, x2, y2;
    std::vector<float>* arrays[4] = {&x1, &x2, &y1, &y2};
    explicit Store(std::vector<int> c) : counts(std::move(c))
    {
        x1.assign(20, 0.0f);
        for (int lane = 1, k = 1; lane < int(counts.size()); ++lane)
            for (int p = 1; p <= counts[size_t(lane)]; ++p, ++k)
                x1[size_t(k)] = float(lane * 100 + p);
        y1 = x2 = y2 = x1;
    }
    int base(int lane) const
    {
        int b = 0;
        for (int l = 1; l < lane; ++l)
            b += counts[size_t(l)];
        return b;
    }
    int lanes() const { return int(counts.size()) - 1; }
};

} // namespace

TEST(GelPeakStore, LaneLayoutsUnderAddDeleteAndFindAllGiveTheExactArrays)
{
    enum class Op { Add, Delete, FindAll };
    struct Case {
        std::vector<int> counts;
        int current;
        Op op;
        std::vector<float> expect;  // entries 1.. of x1 the live range must hold; 0 = not read
    };
    const Case cases[] = {
        // Current run first, middle, last; lanes with 0 peaks; current lane empty.
        {{0, 2, 1, 2}, 1, Op::Add, {0, 0, 0, 201, 301, 302}},
        {{0, 2, 1, 2}, 2, Op::Add, {101, 102, 0, 0, 301, 302}},
        {{0, 2, 1, 2}, 3, Op::Add, {101, 102, 201, 0, 0, 0}},
        {{0, 2, 0, 2}, 2, Op::Add, {101, 102, 0, 301, 302}},
        {{0, 2, 1, 2}, 1, Op::Delete, {0, 201, 301, 302}},
        {{0, 2, 1, 2}, 2, Op::Delete, {101, 102, 301, 302}},
        {{0, 2, 1, 2}, 3, Op::Delete, {101, 102, 201, 0}},
        {{0, 0, 3, 1}, 2, Op::Delete, {0, 0, 301}},
        {{0, 2, 3, 1}, 2, Op::FindAll, {101, 102, 301}},
        {{0, 3, 0, 2}, 1, Op::FindAll, {301, 302}},
        {{0, 1, 2, 0}, 3, Op::FindAll, {101, 201, 202}},
    };
    for (const Case& c : cases) {
        Store s(c.counts);
        const int base = s.base(c.current);
        int peakCount = s.counts[size_t(c.current)];
        switch (c.op) {
        case Op::Add:
            ++peakCount;
            ASSERT_TRUE(OpenSlot(s.arrays, LiveTotal(s.counts, s.lanes(), c.current, peakCount), base, peakCount));
            break;
        case Op::Delete:
            --peakCount;
            CloseSlot(s.arrays, LiveTotal(s.counts, s.lanes(), c.current, peakCount), base, peakCount);
            break;
        case Op::FindAll:
            while (peakCount > 0) {
                --peakCount;
                CloseSlot(s.arrays, LiveTotal(s.counts, s.lanes(), c.current, peakCount), base, peakCount);
            }
            break;
        }
        EXPECT_EQ(LiveTotal(s.counts, s.lanes(), c.current, peakCount), int(c.expect.size()));
        for (size_t k = 0; k < c.expect.size(); ++k)
            if (c.expect[k] != 0)
                EXPECT_EQ(s.x1[k + 1], c.expect[k]) << "lane " << c.current << " entry " << k + 1;
        EXPECT_EQ(s.x1[0], 0.0f);
    }
}

TEST(GelPeakStore, AFullStoreOrLaneRefusesBeforeAnythingMoves)
{
    EXPECT_EQ(LimitReached(1999, 3000), 0);
    EXPECT_EQ(LimitReached(2000, 3000), kLaneCapacity);
    EXPECT_EQ(LimitReached(10, 4000), kStoreCapacity);
    std::vector<float> a(4002, 1.0f), b = a, c = a, d = a;
    std::vector<float>* arrays[4] = {&a, &b, &c, &d};
    a[4000] = 7;
    EXPECT_FALSE(OpenSlot(arrays, 4001, 0, 1));
    EXPECT_EQ(a[4001], 1.0f);
    EXPECT_EQ(PeakName(QStringLiteral("Lane 3"), 12), QStringLiteral("Lane 3-12"));
    EXPECT_EQ(PeakColourIndex(1, 12, 13), 12);
    EXPECT_EQ(PeakColourIndex(4, 12, 13), 13);
}

TEST(GelPeakEdit, AddClicksAgainstPeaksAtKnownX)
{
    const Plot plot{400, 300, 10, 10};
    const std::vector<Span> three = {{50, 80}, {100, 130}, {133, 160}};
    const std::vector<Span> gap2 = {{50, 80}, {82, 100}};
    struct Case {
        std::vector<Span> peaks;
        int x, y;
        AddVerdict verdict;
        int peak, index;
    };
    const Case cases[] = {
        {three, 50, 100, AddVerdict::OnPeak, 1, -99},     // on a left end
        {three, 130, 100, AddVerdict::OnPeak, 2, -99},    // on a right end
        {three, 90, 100, AddVerdict::Accepted, 0, 1},     // between 1 and 2
        {three, 131, 100, AddVerdict::Accepted, 0, 2},    // gap of 3
        {gap2, 81, 100, AddVerdict::TooClose, 1, 1},      // gap of 2
        {three, 20, 100, AddVerdict::Accepted, 0, 0},     // before the first
        {three, 161, 100, AddVerdict::Accepted, 0, 3},    // right after the last
        {three, 5, 100, AddVerdict::Dropped, 0, 0},       // left margin
        {three, 90, 5, AddVerdict::Dropped, 0, 1},        // top margin
        {three, 90, 291, AddVerdict::Dropped, 0, 1},      // bottom margin
        {three, 390, 100, AddVerdict::Dropped, 0, -99},   // x = W - margin, peaks present
        {{}, 390, 100, AddVerdict::Accepted, 0, 0},       // x = W - margin, empty lane
        {{}, 395, 100, AddVerdict::Dropped, 0, 0},        // right margin, empty lane
        {{{50, 80}}, 389, 100, AddVerdict::Accepted, 0, 1},
    };
    for (const Case& c : cases) {
        const AddCheck r = CheckAddClick(c.peaks, c.x, c.y, plot);
        EXPECT_EQ(r.verdict, c.verdict) << c.x << "," << c.y;
        EXPECT_EQ(r.peak, c.peak) << c.x;
        EXPECT_EQ(r.index, c.index) << c.x;
    }
}

TEST(GelPeakEdit, NewPeakEndsAreTrimmedToMarginsAndNeighbours)
{
    const Plot plot{400, 300, 10, 10};
    const Span left{50, 80}, right{120, 150};
    EXPECT_EQ(NewPeakEnds(15, plot, nullptr, nullptr).x1, 10);
    EXPECT_EQ(NewPeakEnds(15, plot, nullptr, nullptr).x2, 25);
    EXPECT_EQ(NewPeakEnds(385, plot, nullptr, nullptr).x2, 390);
    EXPECT_EQ(NewPeakEnds(84, plot, &left, &right).x1, 81);
    EXPECT_EQ(NewPeakEnds(84, plot, &left, &right).x2, 94);
    EXPECT_EQ(NewPeakEnds(116, plot, &left, &right).x2, 119);
    EXPECT_EQ(NewPeakEnds(116, plot, &left, &right).x1, 106);
    // A gap of 3: the new peak is the one pixel between.
    const Span l3{50, 80}, r3{83, 90};
    EXPECT_EQ(NewPeakEnds(81, plot, &l3, &r3).x1, 81);
    EXPECT_EQ(NewPeakEnds(81, plot, &l3, &r3).x2, 82);
}

TEST(GelPeakEdit, DeleteTakesTheHighestPeakSpanningTheClickWithinTheBand)
{
    const std::vector<Span> peaks = {{50, 80}, {80, 120}, {130, 160}};
    struct Case {
        int x, y;
        bool contextual;
        int choice;
    };
    const Case cases[] = {
        {60, 100, false, 1},  {80, 100, false, 2},   {125, 100, false, 0}, {60, 9, false, 0},
        {60, 10, false, 1},   {60, 281, false, 1},   {60, 282, false, 0},  {125, 5, true, -99},
        {60, 299, true, -99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DeleteChoice(peaks, c.x, c.y, 10, 281, c.contextual), c.choice) << c.x << "," << c.y;
}

TEST(GelPeakMouse, GrabExamples)
{
    struct Case {
        std::vector<Line> lines;
        int px, py;
        const char* grabbed;
    };
    const std::vector<Line> lone = {{100, 50, 160, 50}};
    const std::vector<Line> touching = {{40, 50, 100, 50}, {100, 50, 150, 50}};
    const std::vector<Line> apart = {{40, 50, 100, 50}, {103, 50, 150, 50}};
    const std::vector<Line> stacked = {{40, 50, 100, 50}, {100, 54, 150, 54}};
    const Case cases[] = {
        {lone, 105, 55, "11"},   {lone, 106, 50, ""},     {lone, 100, 56, ""},      {lone, 99, 50, ""},
        {touching, 100, 50, "21"}, {touching, 99, 50, "12"}, {touching, 101, 50, "21"}, {apart, 101, 50, ""},
        {apart, 102, 50, ""},    {stacked, 100, 51, "12"}, {stacked, 100, 53, "21"},
        {{{50, 80, 54, 76}}, 51, 76, "11"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GrabEnd(c.lines, c.px, c.py), QString::fromLatin1(c.grabbed)) << c.px << "," << c.py;
    std::vector<Line> twelve(12, Line{0, 500, 0, 500});
    twelve[11] = {300, 50, 340, 50};
    EXPECT_EQ(GrabEnd(twelve, 302, 50), QStringLiteral("121"));
}

TEST(GelPeakMouse, DragLimitsKeepEndsApartAndInsideThePlot)
{
    geldensity::GraphFrame f;
    f.xmin = 0, f.xdif = 100, f.width = 400, f.height = 300;
    const std::vector<Span> one = {{20, 200}};
    // Left end of peak 3: the previous right end may be reached, not passed.
    EXPECT_TRUE(DragAccepted(std::vector<Span>{{60, 100}, {90, 120}, {150, 260}}, 3, true, 120, f, 10, 410));
    EXPECT_FALSE(DragAccepted(std::vector<Span>{{60, 100}, {90, 120}, {150, 260}}, 3, true, 119, f, 10, 410));
    // Right end of peak 2 against peak 3's left end at 200.
    const std::vector<Span> r = {{20, 60}, {70, 150}, {200, 260}};
    EXPECT_TRUE(DragAccepted(r, 2, false, 200, f, 10, 410));
    EXPECT_FALSE(DragAccepted(r, 2, false, 201, f, 10, 410));
    // Rounded limit values: 197 gives 49, 199 gives 50 like the right end at 200.
    EXPECT_TRUE(DragAccepted(one, 1, true, 197, f, 10, 410));
    EXPECT_FALSE(DragAccepted(one, 1, true, 199, f, 10, 410));
    EXPECT_FALSE(DragAccepted(one, 1, true, 200, f, 10, 410));
    // The outermost ends stay in the plot area.
    EXPECT_TRUE(DragAccepted(one, 1, true, 10, f, 10, 410));
    EXPECT_FALSE(DragAccepted(one, 1, true, 9, f, 10, 410));
    EXPECT_TRUE(DragAccepted(one, 1, false, 410, f, 10, 410));
    EXPECT_FALSE(DragAccepted(one, 1, false, 411, f, 10, 410));
}

TEST(GelPeakMouse, ReadoutRoundsEachEndInProfileUnits)
{
    geldensity::GraphFrame f;
    f.xmin = 0, f.xdif = 100, f.ymin = 0, f.ydif = 100, f.width = 400, f.height = 400;
    // Canvas x = 10 + 4 * value, canvas y = 410 - 4 * value: (12.25, 40.75) and (57.75, 38.25).
    EXPECT_EQ(Readout(f, {10 + 49, 410 - 163, 10 + 231, 410 - 153}), QStringLiteral("(12, 41) - (58, 38)"));
}

TEST(GelPeakBaseline, TypedValuesAreCheckedAsWholeNumbersInRange)
{
    struct Case {
        const char* text;
        float ymin, ymax;
        BaselineInput verdict;
        int value;
    };
    const Case cases[] = {
        {"", 0, 200, BaselineInput::Empty, -1},        {"abc", 0, 200, BaselineInput::Refused, -1},
        {"-1", -50, 200, BaselineInput::Refused, -1},  {"12.5", 0, 200, BaselineInput::Refused, -1},
        {"12.0", 0, 200, BaselineInput::Refused, -1},  {"12,0", 0, 200, BaselineInput::Refused, -1},
        {"1,000", 0, 2000, BaselineInput::Refused, -1}, {"1e20", 0, 200, BaselineInput::Refused, -1},
        {"201", 0, 200, BaselineInput::Refused, -1},   {"0", 0, 200, BaselineInput::Accepted, 0},
        {"0", -50, 200, BaselineInput::Accepted, 0},   {"200", 0, 200, BaselineInput::Accepted, 200},
        {"200", 0, 200.6f, BaselineInput::Accepted, 200}, {"201", 0, 200.6f, BaselineInput::Refused, -1},
        {"12", 0, 200, BaselineInput::Accepted, 12},
        // A graph that starts above 0: a baseline under its bottom could be neither seen nor grabbed.
        {"1e3", 3981, 22269, BaselineInput::Refused, -1}, {"3980", 3981, 22269, BaselineInput::Refused, -1},
        {"3981", 3981, 22269, BaselineInput::Accepted, 3981}, {"3981", 3981.4f, 22269, BaselineInput::Refused, -1},
        {"3982", 3981.4f, 22269, BaselineInput::Accepted, 3982}, {"45e2", 3981, 22269, BaselineInput::Accepted, 4500},
        {"4500.7", 3981, 22269, BaselineInput::Refused, -1},
    };
    for (const Case& c : cases) {
        int v = -1;
        EXPECT_EQ(CheckBaselineValue(QString::fromLatin1(c.text), c.ymin, c.ymax, v), c.verdict) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    geldensity::GraphFrame f;
    f.ymin = 0, f.ydif = 200, f.height = 400;
    EXPECT_EQ(BaselineRow(f, 200), 10);
    EXPECT_EQ(BaselineRow(f, 0), 410);
}
