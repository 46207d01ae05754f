/*
 * Makes a table view a read-only list of whole rows and shares its width among the columns.
 * ApplyListLook fixes the column sections, so the user cannot drag them and the widths change only
 * from code, as FitColumns does.
 */
#include "common/ListTables.h"

#include <QHeaderView>
#include <QTableView>
#include <algorithm>

namespace listtables {

void ApplyListLook(QTableView* view)
{
    view->verticalHeader()->hide();
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(18);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->horizontalHeader()->setSectionsClickable(false);
    view->setSortingEnabled(false);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void FitColumns(QTableView* view, const std::vector<int>& percents)
{
    const int w = view->viewport()->width();
    const int n = static_cast<int>(percents.size());
    int used = 0;
    for (int c = 0; c < n; ++c) {
        int cw = w * percents[static_cast<size_t>(c)] / 100;
        // The last column takes what the rounded-down others leave, whatever its own percentage,
        // but at least 1 pixel: width 101 with {50, 50} gives 50 and 51.
        if (c == n - 1)
            cw = std::max(1, w - used);
        view->setColumnWidth(c, cw);
        used += cw;
    }
}

} // namespace listtables
