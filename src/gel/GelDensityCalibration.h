// The results' calibration graphs on plain arrays: the ranges of the concentration and
// molecular-weight graphs, the plotted form of a molecular weight, the axis-end texts of
// the transformed forms, the titles and equation, and the graph's pixel mapping.
#pragma once

#include <QString>
#include <optional>
#include <span>

namespace gelcalibration {

// The plotted value of a molecular weight under method 1 (ln MW), 2 (MW), 3 (1/ln MW) or
// 4 (1/MW); none where it has no finite value (a weight of 0 or less under 1, 3 and 4, a
// weight of 1 under 3).
std::optional<double> PlottedWeight(int method, float mw);
// The dot's plotted value: as above, except that a weight of exactly 0 plots at 0 under
// methods 1 and 3.
std::optional<double> DotWeight(int method, float mw);

struct Ranges {
    float xmin = 0, xmax = 0, ymin = 0, ymax = 0, xdif = 1, ydif = 1;
};
// Concentration against pixel total over every box (from box 1 on, 0-based spans).
Ranges ConcentrationRanges(std::span<const float> total, std::span<const float> concentration);
// The plotted weight against Y position: every box widens x; only weights with a plotted
// value widen y (every weight under method 2). A y range without any starts at 0.
Ranges MolWeightRanges(std::span<const float> position, std::span<const float> weight, int method);

// The first line of a transformed y-axis end (log10 forms with two decimals), and the whole
// molecular weight it stands for (none where that is infinite); method 2 has neither.
struct AxisEnd {
    QString plotted;
    std::optional<qint64> weight;
};
AxisEnd MolWeightAxisEnd(int method, float bound, bool decimalComma);

struct Titles {
    QString x, y, equation;
};
// Titles and equation of graph 1 (concentration) or 2 (molecular weight, by method), with
// the fit's slope m and intercept b as text.
Titles GraphTitles(int graph, int method, const QString& m, const QString& b);

// Pixel of a value on a W x H canvas with a 5-pixel margin.
int GraphX(int width, double offset, float xdif);
int GraphY(int height, double offset, float ydif);

} // namespace gelcalibration
