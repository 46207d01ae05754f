// The look and the column fitting every list grid of the program shares.
#pragma once

#include <vector>

class QTableView;

namespace listtables {

// Fixed 18-pixel rows without row headers, whole-row single selection, no editing, no sorting,
// grid lines, no horizontal bar: the columns always fill the width.
void ApplyListLook(QTableView* view);

// Column widths as percents of the viewport; the last column takes what is left.
void FitColumns(QTableView* view, const std::vector<int>& percents);

} // namespace listtables
