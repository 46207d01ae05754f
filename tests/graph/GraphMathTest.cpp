// The graph editor's numerics: the shipped coefficient file, convolutions, slopes, fits,
// resampling, sorting and the area, checked against exact answers.
#include "graph/GraphMath.h"

#include <QFile>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace graphmath;

namespace {

// Checks the numerical routines of the graph editor against worked numbers, polynomials that a
// method must reproduce, and separate long double solvers. The coefficient tests read the shipped
// text file through these helpers, cut out one of its six tables with ParseSavitTable and pass it
// to SavitColumnValid or Convolve. The other tests build their x and y in memory, with qrFit as
// the reference for LeastSquares. The file is read anew on each call, so a test may damage its own
// copy of the lines.
QList<QByteArray> shippedCoefficientLines()
{
    QFile f(QStringLiteral(ZIDEZOZ_SOURCE_DIR "/data/Application Data/Plxsavit.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = f.readAll().split('\n');
    // The newline after the last row leaves an empty piece behind the split; kept, it would make
    // the count 925 instead of 924.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Table numbers start at 1 and line offsets at 0: table 2 starts at offset 154, table 6 at 770.
SavitTable table(int number) { return ParseSavitTable(shippedCoefficientLines(), kSavitTableLines * (number - 1)); }

std::vector<float> sample(const std::vector<float>& x, const std::function<double(double)>& f)
{
    std::vector<float> y;
    for (float v : x)
        y.push_back(static_cast<float>(f(v)));
    return y;
}

std::vector<float> evenX(int n, double start, double step)
{
    std::vector<float> x;
    for (int i = 0; i < n; ++i)
        x.push_back(static_cast<float>(start + i * step));
    return x;
}

} // namespace

TEST(GraphMathCoefficients, ShippedFileHoldsTheWorkedColumnsAndEveryColumnPassesItsMomentCheck)
{
    const QList<QByteArray> lines = shippedCoefficientLines();
    ASSERT_EQ(lines.size(), 924);

    // Column c serves a window of 2c + 3 points, and row 13 - d holds the weight at distance d
    // from the centre. Column 1 is thus the five points -3, 12, 17, 12, -3, which add up to the
    // divisor 35.
    const SavitTable quadSmooth = table(2);
    EXPECT_TRUE(quadSmooth.wellFormed);
    EXPECT_EQ(quadSmooth.weight[13][1], 17);
    EXPECT_EQ(quadSmooth.weight[12][1], 12);
    EXPECT_EQ(quadSmooth.weight[11][1], -3);
    EXPECT_EQ(quadSmooth.divisor[1], 35);
    // Line 155 is the first line of table 2.
    EXPECT_EQ(lines[154].trimmed(), "17");

    // The stored side of a first derivative is the one with negative weights; the other side has
    // the opposite sign. The divisor is 2 * (1 + 4) = 10, the sum of the squared distances.
    const SavitTable firstDeriv = table(4);
    EXPECT_EQ(firstDeriv.weight[13][1], 0);
    EXPECT_EQ(firstDeriv.weight[12][1], -1);
    EXPECT_EQ(firstDeriv.weight[11][1], -2);
    EXPECT_EQ(firstDeriv.divisor[1], 10);

    const SavitTable mean = table(1);
    for (int c = 1; c <= 11; ++c) {
        EXPECT_EQ(mean.divisor[c], 2 * c + 3);
        for (int d = 0; d <= c + 1; ++d)
            EXPECT_EQ(mean.weight[13 - d][c], 1);
    }

    const Kernel kinds[] = {Kernel::Smooth, Kernel::Smooth, Kernel::Smooth, Kernel::FirstDerivative,
                            Kernel::FirstDerivative, Kernel::SecondDerivative};
    for (int t = 1; t <= 6; ++t) {
        const SavitTable tb = table(t);
        EXPECT_TRUE(tb.wellFormed) << "table " << t;
        for (int c = 1; c <= 11; ++c) {
            EXPECT_TRUE(SavitColumnValid(tb, c, kinds[t - 1])) << "table " << t << " column " << c;
            // Weights beyond the window are zero.
            for (int d = c + 2; d <= 12; ++d)
                EXPECT_EQ(tb.weight[13 - d][c], 0) << "table " << t << " column " << c << " distance " << d;
        }
    }
}

TEST(GraphMathCoefficients, DamagedShortOrWrongFilesAreDetected)
{
    QList<QByteArray> lines = shippedCoefficientLines();
    // Blanks around a number are fine; a decimal reads as its nearest whole number but marks the file.
    lines[154] = "   17  ";
    EXPECT_TRUE(ParseSavitTable(lines, 154).wellFormed);
    lines[154] = "17.6";
    SavitTable t = ParseSavitTable(lines, 154);
    EXPECT_EQ(t.weight[13][1], 18);
    EXPECT_FALSE(t.wellFormed);
    // With 18 in the centre, column 1 adds up to 18 + 24 - 6 = 36 and no longer matches its
    // divisor 35.
    EXPECT_FALSE(SavitColumnValid(t, 1, Kernel::Smooth));

    lines[154] = "abc";
    t = ParseSavitTable(lines, 154);
    EXPECT_EQ(t.weight[13][1], 0);
    EXPECT_FALSE(t.wellFormed);

    // 900 lines: table 6's last weights and all its divisors are missing.
    QList<QByteArray> shortFile = shippedCoefficientLines().mid(0, 900);
    // Table 6 would fill offsets 770 to 923, its 143 weights first. The divisors at 913 to 923 are
    // therefore absent and read as 0, which makes all its columns invalid.
    t = ParseSavitTable(shortFile, 770);
    EXPECT_FALSE(t.wellFormed);
    for (int c = 1; c <= 11; ++c) {
        EXPECT_EQ(t.divisor[c], 0);
        EXPECT_FALSE(SavitColumnValid(t, c, Kernel::SecondDerivative));
    }

    // A smoothing table is no derivative table.
    EXPECT_FALSE(SavitColumnValid(table(2), 1, Kernel::FirstDerivative));
    EXPECT_FALSE(SavitColumnValid(table(2), 0, Kernel::Smooth));

    // Loading one table after another leaves nothing of the first.
    const SavitTable t3 = table(3);
    const SavitTable t2 = table(2);
    EXPECT_NE(t3.weight[13][11], t2.weight[13][11]);
    EXPECT_EQ(t2.weight[13][11], 467);
}

// A symmetric window also cancels the next odd power, so quadratic smoothing keeps cubics as well.
// The inputs are polynomials of just the degree each table keeps, so the convolution must return
// the value or derivative itself, not an approximation of it.
TEST(GraphMathConvolution, SmoothingKeepsPolynomialsOfItsOrderOnRisingAndFallingOffsetX)
{
    struct Case {
        int table;
        Kernel kind;
        int degree;     // highest degree the kind keeps exactly
        int derivative; // 0 value, 1 first, 2 second
    };
    const Case cases[] = {{2, Kernel::Smooth, 3, 0},
                          {3, Kernel::Smooth, 5, 0},
                          {4, Kernel::FirstDerivative, 2, 1},
                          {5, Kernel::FirstDerivative, 4, 1},
                          {6, Kernel::SecondDerivative, 3, 2}};
    for (const Case& cs : cases) {
        const SavitTable tb = table(cs.table);
        for (int column : {1, 6, 11}) {
            if (cs.table == 3 && column == 1)
                continue;  // the page never offers it
            // Steps that single precision holds exactly at an offset of 10^4.
            for (double step : {0.125, -0.125}) {
                const int h = column + 1;
                const std::vector<float> x = evenX(80, 10000.0, step);
                // u stays below 10 in size, so with the factor 1e-5 even u^5 adds less than 1.
                // This keeps y small, and the loss from storing it in single precision stays small
                // beside the tolerance.
                auto f = [&](double v) {
                    const double u = v - 10000.0;
                    return 3.0 + 1e-5 * std::pow(u, cs.degree) + 0.2 * u;
                };
                auto df = [&](double v) {
                    const double u = v - 10000.0;
                    if (cs.derivative == 1)
                        return 1e-5 * cs.degree * std::pow(u, cs.degree - 1) + 0.2;
                    return 1e-5 * cs.degree * (cs.degree - 1) * std::pow(u, cs.degree - 2);
                };
                const std::vector<float> y = sample(x, f);
                const std::vector<float> r = Convolve(x, y, tb, column, cs.kind);
                // The window reaches h points to each side and no partial window is computed, so
                // 80 points give 76 values in column 1 and 56 in column 11. Value k belongs to x[k
                // + h].
                ASSERT_EQ(r.size(), x.size() - 2 * h);
                for (std::size_t k = 0; k < r.size(); ++k) {
                    const double at = x[k + h];
                    const double expect = cs.derivative == 0 ? f(at) : df(at);
                    EXPECT_NEAR(r[k], expect, 1e-4 * std::max(1.0, std::fabs(expect)))
                        << "table " << cs.table << " column " << column << " step " << step << " centre " << k + h;
                }
            }
        }
    }
}

TEST(GraphMathConvolution, TooFewPointsGiveNoValuesAndExactlyOneWindowGivesOne)
{
    const SavitTable tb = table(2);
    const std::vector<float> x = evenX(5, 0, 1);
    const std::vector<float> y = {1, 2, 3, 4, 5};
    // Column 1 needs 5 points and column 11 needs 25.
    EXPECT_EQ(Convolve(x, y, tb, 1, Kernel::Smooth).size(), 1u);
    EXPECT_TRUE(Convolve(std::span(x).first(4), std::span(y).first(4), tb, 1, Kernel::Smooth).empty());
    EXPECT_TRUE(Convolve(x, y, tb, 11, Kernel::Smooth).empty());
}

TEST(GraphMathDerivative, StandardSlopesSitAtIntervalMiddles)
{
    const std::vector<float> x = {0, 1, 3};
    const std::vector<float> y = {0, 2, 2};
    // Each slope belongs to a pair of neighbours, so n points give n - 1 slopes. Between x = 1 and
    // 3 the slope is 0, placed at 2.
    const Points p = StandardDerivative(x, y);
    ASSERT_EQ(p.x.size(), 2u);
    EXPECT_FLOAT_EQ(p.x[0], 0.5f);
    EXPECT_FLOAT_EQ(p.y[0], 2.0f);
    EXPECT_FLOAT_EQ(p.x[1], 2.0f);
    EXPECT_FLOAT_EQ(p.y[1], 0.0f);
    // Falling x keeps rise over run.
    const std::vector<float> xf = {3, 2, 0};
    const std::vector<float> yf = {9, 6, 0};
    const Points q = StandardDerivative(xf, yf);
    EXPECT_FLOAT_EQ(q.y[0], 3.0f);
    EXPECT_FLOAT_EQ(q.x[1], 1.0f);
    EXPECT_TRUE(StandardDerivative(std::span(x).first(1), std::span(y).first(1)).x.empty());
}

TEST(GraphMathChecks, SortStatusIdenticalXAndExtent)
{
    struct Case {
        std::vector<float> x;
        int status;
        std::ptrdiff_t identical;
    };
    // Status 1 means rising, 2 falling, 3 neither, and 0 that no direction can be told: no point,
    // one point or equal x. Ties do not spoil an order, so 3, 3, 5 counts as rising. The last
    // number is the index of the first of two equal neighbours, or -1; in 1, 2, 1 the equal values
    // are not adjacent.
    const Case cases[] = {{{3, 3, 5}, 1, 0}, {{5, 3, 3}, 2, 1}, {{1, 3, 2, 4}, 3, -1},
                          {{7}, 0, -1},      {{2, 2, 2}, 0, 0}, {{1, 2, 1}, 3, -1},
                          {{}, 0, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SortStatus(c.x), c.status);
        EXPECT_EQ(FindIdenticalX(c.x), c.identical);
    }
    EXPECT_EQ(FindIdenticalX(std::vector<float>{2, 2, 2}, 1), 1);

    // Zero ranges are widened about their value, never backwards; no points give 0 to 1.
    const std::vector<float> minus5 = {-5, -5};
    const std::vector<float> zeros = {0, 0};
    // A flat range gets a tenth of its size on both sides, so -5 becomes -5.5 to -4.5. Zero has no
    // size to take a tenth of, so 1 is used instead.
    Extent e = DataExtent(minus5, zeros);
    EXPECT_FLOAT_EQ(e.xmin, -5.5f);
    EXPECT_FLOAT_EQ(e.xmax, -4.5f);
    EXPECT_FLOAT_EQ(e.ymin, -1.0f);
    EXPECT_FLOAT_EQ(e.ymax, 1.0f);
    e = DataExtent({}, {});
    EXPECT_EQ(e.xmin, 0.0f);
    EXPECT_EQ(e.xmax, 1.0f);
    const std::vector<float> xs = {3, 1, 2};
    const std::vector<float> ys = {30, -10, 20};
    e = DataExtent(xs, ys);
    EXPECT_EQ(e.xmin, 1.0f);
    EXPECT_EQ(e.xmax, 3.0f);
    EXPECT_EQ(e.ymin, -10.0f);
    EXPECT_EQ(e.ymax, 30.0f);
}

TEST(GraphMathSort, PairsTravelTogetherAndHighToLowIsTheExactReverse)
{
    std::vector<float> x = {3, 1, 2, 1};
    std::vector<float> y = {30, 10, 20, 11};
    SortPairs(x, y, false);
    EXPECT_EQ(x, (std::vector<float>{1, 1, 2, 3}));
    EXPECT_EQ(y, (std::vector<float>{10, 11, 20, 30}));
    // High to low turns the whole row round, ties included: 11 now comes before 10, which a stable
    // sort by falling x would not give.
    SortPairs(x, y, true);
    EXPECT_EQ(x, (std::vector<float>{3, 2, 1, 1}));
    EXPECT_EQ(y, (std::vector<float>{30, 20, 11, 10}));
}

namespace {

// Least squares by Householder QR in long double, on the raw x: the reference.
std::array<long double, 3> qrFit(const std::vector<float>& x, const std::vector<float>& y, int m)
{
    // m is the number of coefficients, 1 to 3, and there must be at least m points. Columns 0 to m
    // - 1 hold the powers of x; column 3 holds y whatever m is.
    const std::size_t n = x.size();
    std::vector<std::array<long double, 4>> a(n);
    for (std::size_t i = 0; i < n; ++i) {
        long double p = 1;
        for (int j = 0; j < m; ++j) {
            a[i][j] = p;
            p *= x[i];
        }
        a[i][3] = y[i];
    }
    for (int k = 0; k < m; ++k) {
        long double norm = 0;
        for (std::size_t i = k; i < n; ++i)
            norm += a[i][k] * a[i][k];
        norm = std::sqrt(norm);
        // Alpha takes the sign opposite to the diagonal, so v[k] -= alpha adds two numbers of like
        // sign and no digits cancel.
        const long double alpha = a[k][k] > 0 ? -norm : norm;
        std::vector<long double> v(n, 0);
        for (std::size_t i = k; i < n; ++i)
            v[i] = a[i][k];
        v[k] -= alpha;
        long double vv = 0;
        for (std::size_t i = k; i < n; ++i)
            vv += v[i] * v[i];
        // The reflection also runs over column 3, so y is turned along with the powers and the
        // triangle can be solved against it.
        for (int j = k; j < 4; ++j) {
            long double dot = 0;
            for (std::size_t i = k; i < n; ++i)
                dot += v[i] * a[i][j];
            for (std::size_t i = k; i < n; ++i)
                a[i][j] -= 2 * dot / vv * v[i];
        }
    }
    // Coefficients the model lacks stay 0. The triangle is solved from the last row up, because
    // row r needs the c[j] after it.
    std::array<long double, 3> c{};
    for (int r = m - 1; r >= 0; --r) {
        long double s = a[r][3];
        for (int j = r + 1; j < m; ++j)
            s -= a[r][j] * c[j];
        c[r] = s / a[r][r];
    }
    return c;
}

} // namespace

TEST(GraphMathFit, MatchesAQrSolveOnOffsetDataAndTheWorkedExamples)
{
    // A parabola over the years 1990 to 2020.
    std::vector<float> x, y;
    for (int i = 0; i <= 30; ++i) {
        x.push_back(1990.0f + i);
        const double u = i - 15.0;
        y.push_back(static_cast<float>(100.0 + 3.0 * u + 0.5 * u * u + ((i % 3) - 1) * 0.25));
    }
    for (int model = 0; model <= 2; ++model) {
        const Fit f = LeastSquares(x, y, model);
        ASSERT_TRUE(f.ok);
        const auto ref = qrFit(x, y, model + 1);
        // Compare the fitted values, which carry every digit, and the coefficients.
        for (float xv : x) {
            long double r = ref[0] + ref[1] * xv + ref[2] * xv * static_cast<long double>(xv);
            EXPECT_NEAR(FitValue(f, xv), static_cast<double>(r), 1e-6 * std::fabs(static_cast<double>(r)));
        }
        if (model == 2)
            EXPECT_NEAR(f.c, static_cast<double>(ref[2]), 1e-9);
        EXPECT_TRUE(f.hasDeviation);
    }
    const Fit parabola = LeastSquares(x, y, 2);
    EXPECT_NEAR(parabola.c, 0.5, 0.01);

    const std::vector<float> x3 = {0, 1, 2};
    const std::vector<float> y3 = {1, 3, 5};
    Fit line = LeastSquares(x3, y3, 1);
    EXPECT_NEAR(line.a, 1.0, 1e-12);
    EXPECT_NEAR(line.b, 2.0, 1e-12);
    EXPECT_TRUE(line.hasDeviation);
    EXPECT_NEAR(line.deviation, 0.0, 1e-12);

    const std::vector<float> x2 = {1, 2};
    const std::vector<float> y2 = {3, 7};
    // The residuals around the mean 5 are -2 and 2, so the deviation is sqrt(8 / (2 - 1)) = 2.83,
    // which equals 4 / sqrt(2). The divisor is the number of points less the coefficients.
    Fit mean = LeastSquares(x2, y2, 0);
    EXPECT_NEAR(mean.a, 5.0, 1e-12);
    EXPECT_NEAR(mean.deviation, 4.0 / std::sqrt(2.0), 1e-12);
    // A line through two points leaves nothing over to measure scatter with, so the fit succeeds
    // but reports no deviation.
    Fit through = LeastSquares(x2, y2, 1);
    EXPECT_TRUE(through.ok);
    EXPECT_FALSE(through.hasDeviation);

    // More coefficients than points, or x that cannot carry the model, are refused.
    EXPECT_FALSE(LeastSquares(x2, y2, 2).ok);
    EXPECT_FALSE(LeastSquares(std::span(x2).first(1), std::span(y2).first(1), 1).ok);
    // Equal x leave a slope undetermined, while the mean does not depend on x.
    const std::vector<float> same = {4, 4, 4};
    EXPECT_FALSE(LeastSquares(same, y3, 1).ok);
    EXPECT_TRUE(LeastSquares(same, y3, 0).ok);
}

// The coefficients the result text shows, a and b as well as c: polynomials sampled without
// rounding give them back exactly, on data far from zero, below zero and unevenly spaced; noisy
// data near zero agree with the QR solve, which is well conditioned there.
TEST(GraphMathFit, CoefficientsOfTheResultTextMatchAnIndependentSolve)
{
    struct Case {
        const char* name;
        std::vector<float> x;
        double a, b, c;  // y = a + b x + c x^2, exact in single precision at these x
    };
    std::vector<float> years, below, uneven;
    for (int i = 0; i <= 30; ++i)
        years.push_back(1990.0f + i);
    for (int i = 0; i <= 12; ++i)
        below.push_back(-40.0f + 0.5f * i);
    for (float v : {3.0f, 3.5f, 5.0f, 8.0f, 8.25f, 13.0f, 21.0f})
        uneven.push_back(v);
    // 0.5 (x - 2005)^2 + 3 (x - 2005) + 100 expanded.
    const Case cases[] = {
        {"parabola over years", years, 100.0 - 3.0 * 2005 + 0.5 * 2005.0 * 2005.0, 3.0 - 2005.0, 0.5},
        {"line over years", years, -7000.0, 3.5, 0},
        {"parabola below zero", below, 12.0, -0.75, 0.25},
        {"falling parabola, uneven x", uneven, -6.0, 4.0, -0.125},
    };
    for (const Case& k : cases) {
        // The sampled y need no rounding: the parabola over the years, for one, gives multiples of
        // 0.5 up to 257.5. A difference in a or b therefore comes from the fit, not from the data.
        std::vector<float> y;
        for (float xv : k.x)
            y.push_back(static_cast<float>(k.a + k.b * xv + k.c * double(xv) * xv));
        for (int model = 1; model <= 2; ++model) {
            // A straight line cannot give back a parabola's coefficients. The line data do run
            // through model 2 as well, which must find c = 0.
            if (model == 1 && k.c != 0)
                continue;
            const Fit f = LeastSquares(k.x, y, model);
            ASSERT_TRUE(f.ok) << k.name;
            EXPECT_NEAR(f.a, k.a, 1e-9 * (std::fabs(k.a) + 1)) << k.name << " model " << model;
            EXPECT_NEAR(f.b, k.b, 1e-9 * (std::fabs(k.b) + 1)) << k.name << " model " << model;
            EXPECT_NEAR(f.c, k.c, 1e-12) << k.name << " model " << model;
        }
    }

    std::vector<float> x, y;
    for (int i = 0; i < 23; ++i) {
        x.push_back(-3.0f + 0.45f * i + 0.05f * (i % 4));
        y.push_back(static_cast<float>(2.5 - 1.5 * x.back() + 0.3 * x.back() * x.back() + ((i * 7) % 5 - 2) * 0.1));
    }
    for (int model = 1; model <= 2; ++model) {
        const Fit f = LeastSquares(x, y, model);
        ASSERT_TRUE(f.ok);
        const auto ref = qrFit(x, y, model + 1);
        EXPECT_NEAR(f.a, static_cast<double>(ref[0]), 1e-10) << "model " << model;
        EXPECT_NEAR(f.b, static_cast<double>(ref[1]), 1e-10) << "model " << model;
        EXPECT_NEAR(f.c, static_cast<double>(ref[2]), 1e-10) << "model " << model;
    }
}

TEST(GraphMathResample, LinearDataComeOutExactAndXAdvancesWithoutDrift)
{
    const std::vector<float> x = {0, 2, 5, 10};
    const std::vector<float> y = {1, 5, 11, 21};  // y = 2x + 1
    for (int method : {1, 2}) {
        // The arguments after x and y are start, step, count, method and decimals. Method 1 is the
        // spline, 2 the straight line between neighbours, and 0 decimals means no rounding. From 0
        // by 0.5, 21 points end at 10.
        const Points p = Resample(x, y, 0.0, 0.5, 21, method, 0);
        ASSERT_EQ(p.x.size(), 21u);
        for (int k = 0; k < 21; ++k) {
            EXPECT_FLOAT_EQ(p.x[k], 0.5f * k);
            EXPECT_NEAR(p.y[k], 2.0 * 0.5 * k + 1.0, 1e-5) << "method " << method << " k " << k;
        }
        EXPECT_EQ(p.x.back(), x.back());
    }
    // Two points: the spline is the straight line.
    const Points two = Resample(std::span(x).first(2), std::span(y).first(2), 0.0, 0.25, 9, 1, 0);
    EXPECT_NEAR(two.y[8], 5.0, 1e-6);

    // 1000 to 1100 by 0.001 ends at 1100, not short of it.
    const std::vector<float> wide = {1000, 1100};
    const std::vector<float> wy = {0, 1};
    // 100001 points make 100000 steps. Single precision values near 1000 lie about 0.00006 apart,
    // so adding 0.001 to a float that often would pile up rounding error and miss the end.
    const Points fine = Resample(wide, wy, 1000.0, 0.001, 100001, 2, 0);
    EXPECT_FLOAT_EQ(fine.x.back(), 1100.0f);
    EXPECT_NEAR(fine.y.back(), 1.0, 1e-6);
}

TEST(GraphMathResample, SplineFollowsACurveAndRoundingKeepsLargeX)
{
    std::vector<float> x, y;
    for (int i = 0; i <= 40; ++i) {
        x.push_back(i * 0.25f);
        y.push_back(static_cast<float>(std::sin(i * 0.25)));
    }
    // A natural spline has no curvature at its ends, whereas the sine has a second derivative of
    // about 0.54 at x = 10. The tolerance of 2e-3 leaves room for that misfit near the right end.
    const Points p = Resample(x, y, 0.05, 0.1, 99, 1, 0);
    for (std::size_t k = 0; k < p.x.size(); ++k)
        EXPECT_NEAR(p.y[k], std::sin(0.05 + 0.1 * k), 2e-3) << k;

    // Rounding to one decimal: x rounded, y taken at the exact x.
    const Points r = Resample(x, y, 0.0, 0.12, 5, 2, 1);
    EXPECT_FLOAT_EQ(r.x[1], 0.1f);
    EXPECT_FLOAT_EQ(r.x[2], 0.2f);
    EXPECT_FLOAT_EQ(r.x[3], 0.4f);
    // Point 3 lies at 0.36 and shows as 0.4. Its y is taken 0.11 / 0.25 = 0.44 of the way between
    // the knots at 0.25 and 0.5, not 0.6 of the way as the shown x would suggest.
    EXPECT_NEAR(r.y[3], std::sin(0.25) + (std::sin(0.5) - std::sin(0.25)) * (0.36 - 0.25) / 0.25, 1e-6);

    EXPECT_DOUBLE_EQ(RoundToDecimals(5000.1234567, 6), 5000.123457);
    // Halves go away from zero for both signs; rounding half to even would give 2.2.
    EXPECT_DOUBLE_EQ(RoundToDecimals(2.25, 1), 2.3);
    EXPECT_DOUBLE_EQ(RoundToDecimals(-2.25, 1), -2.3);
    // Zero decimals leaves the value as it is, so 1.5 does not become 2.
    EXPECT_DOUBLE_EQ(RoundToDecimals(1.5, 0), 1.5);
}

// The natural spline's defining equations, solved plainly in long double, against Resample
// evaluated at the knots' midpoints: uneven x, counts odd and even, from the smallest up.
TEST(GraphMathResample, SplineMatchesAPlainSolveOfItsEquations)
{
    for (int n : {3, 4, 5, 6, 11, 200, 201}) {
        std::vector<float> x(n), y(n);
        for (int i = 0; i < n; ++i) {
            x[i] = static_cast<float>(i + 0.3 * std::sin(i * 1.7));
            y[i] = static_cast<float>(std::cos(i * 0.9) * 3 + i);
        }
        // c is half the second derivative at each knot. A natural spline has c = 0 at both ends,
        // which the zero starting values of c, mu and z supply.
        std::vector<long double> h(n - 1), c(n, 0), mu(n, 0), z(n, 0);
        for (int i = 0; i + 1 < n; ++i)
            h[i] = static_cast<long double>(x[i + 1]) - x[i];
        // Each inner knot ties three neighbouring c together. This pass removes the left one by
        // means of mu and z from the knot before, and the loop after it fills in c from the right.
        for (int i = 1; i + 1 < n; ++i) {
            const long double rhs = 3 * ((y[i + 1] - static_cast<long double>(y[i])) / h[i]
                                         - (y[i] - static_cast<long double>(y[i - 1])) / h[i - 1]);
            const long double l = 2 * (h[i - 1] + h[i]) - h[i - 1] * mu[i - 1];
            mu[i] = h[i] / l;
            z[i] = (rhs - h[i - 1] * z[i - 1]) / l;
        }
        for (int j = n - 2; j >= 0; --j)
            c[j] = z[j] - mu[j] * c[j + 1];
        for (int j = 0; j + 1 < n; ++j) {
            // The comparison is made halfway between knots because at the knots themselves any c
            // would give y back.
            const long double t = h[j] / 2;
            const long double b = (y[j + 1] - static_cast<long double>(y[j])) / h[j] - h[j] * (c[j + 1] + 2 * c[j]) / 3;
            const long double d = (c[j + 1] - c[j]) / (3 * h[j]);
            const long double expected = y[j] + t * (b + t * (c[j] + t * d));
            const double mid = (static_cast<double>(x[j]) + x[j + 1]) / 2;
            const Points p = Resample(x, y, mid, 1.0, 1, 1, 0);
            EXPECT_NEAR(p.y[0], static_cast<double>(expected), 1e-5) << n << " " << j;
        }
    }
}

TEST(GraphMathArea, WorkedValuesAndAStraightLine)
{
    const std::vector<float> x1 = {1, 2, 3};
    const std::vector<float> y1 = {0, 2, 0};
    EXPECT_DOUBLE_EQ(AreaToChord(x1, y1, 0, 2), 2.0);
    const std::vector<float> x2 = {0, 1, 2};
    const std::vector<float> y2 = {0, 1, 4};
    // Below the chord the area is negative: the curve covers 0.5 + 2.5 = 3, the chord from (0, 0)
    // to (2, 4) covers 4.
    EXPECT_DOUBLE_EQ(AreaToChord(x2, y2, 0, 2), -1.0);
    EXPECT_FLOAT_EQ(ChordHeight(x2, y2, 0, 2, 1.0f), 2.0f);
    const std::vector<float> y3 = {1, 3, 5};
    EXPECT_DOUBLE_EQ(AreaToChord(x2, y3, 0, 2), 0.0);
    // A single interval is its own chord. End indices in the wrong order, as in the next check,
    // give 0 rather than a negated area.
    EXPECT_DOUBLE_EQ(AreaToChord(x2, y2, 0, 1), 0.0);
    EXPECT_DOUBLE_EQ(AreaToChord(x2, y2, 2, 0), 0.0);
}
