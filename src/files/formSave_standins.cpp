// Stands in for the gel pages of the save window (view and copy of the gel results)
// until the save window and its gel output files are built; the print and the gel
// file pages close the window at once.
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>
#include <functional>

#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modSettingsGel.h"
#include "files/formSave.h"

// Shows the gel results in a grid and puts them on the clipboard as tab-separated lines. GelRows
// builds a header row followed by one row per segment, using only the columns whose setting is 1,
// and ShowGelRows keeps the result in m_rows. The grid and the copy button both work from m_rows,
// so the copied text matches what was last shown. A further call replaces the rows, the grid
// contents and the button connections.
void formSave::ShowGelRows(bool withCopy)
{
    m_rows = GelRows();
    const int cols = m_rows.isEmpty() ? 0 : static_cast<int>(m_rows.front().size());
    m_grid->clear();
    m_grid->setColumnCount(cols);
    // The header is not a grid row: five entries in m_rows give four grid rows, and a header alone
    // gives none.
    m_grid->setRowCount(m_rows.size() > 1 ? static_cast<int>(m_rows.size()) - 1 : 0);
    if (!m_rows.isEmpty())
        m_grid->setHorizontalHeaderLabels(m_rows.front());
    // Starts after the header, so entry r lands in grid row r - 1. The grid takes ownership of
    // each item.
    for (int r = 1; r < m_rows.size(); ++r)
        for (int c = 0; c < cols && c < m_rows[r].size(); ++c)
            m_grid->setItem(r - 1, c, new QTableWidgetItem(m_rows[r][c]));
    resize(900, 520);
    m_grid->setGeometry(10, 10, 880, 460);
    m_copy->setGeometry(700, 482, 90, 28);
    m_close->setGeometry(800, 482, 90, 28);
    m_grid->show();
    m_close->show();
    m_copy->setVisible(withCopy);
    // Without this, each further call would add another handler and one click would run them all.
    disconnect(m_copy, nullptr, this, nullptr);
    disconnect(m_close, nullptr, this, nullptr);
    connect(m_copy, &QPushButton::clicked, this, [this] {
        QStringList lines;
        // This loop includes entry 0, so the first line of the clipboard text holds the column
        // titles.
        for (const QStringList& r : m_rows)
            lines << r.join(QLatin1Char('\t'));
        ui::responder().setClipboardText(lines.join(QLatin1Char('\n')));
    });
    connect(m_close, &QPushButton::clicked, this, [this] { CloseFormSave(); });
    setWindowTitle(withCopy ? QStringLiteral("Copy Data") : QStringLiteral("View Data"));
}

// The header and the rows walk the same cols table with the same test on the setting, which keeps
// each title over its own values. A new column needs only one entry there.
QList<QStringList> formSave::GelRows()
{
    using namespace modSettingsGel;
    using namespace modGel;
    struct Col { const int* on; const char* title; std::function<QVariant(int)> value; };
    const Col cols[] = {
        {&iGelColumnPixelTotal, "Pixel Total", [](int i) { return QVariant(sSegPixelTotalAdj[i]); }},
        {&iGelColumnConcentration, "Concentration", [](int i) { return QVariant(sSegConcentration[i]); }},
        {&iGelColumnYPosition, "Y Position", [](int i) { return QVariant(sSegYPosition[i]); }},
        {&iGelColumnRelMobility, "Rel. Mobility", [](int i) { return QVariant(sSegRelMobility[i]); }},
        {&iGelColumnMolWeight, "Mol. Weight", [](int i) { return QVariant(sSegMolWeight[i]); }},
        {&iGelColumnPixelTotalPct, "Pixel Total %", [](int i) { return QVariant(sSegPixelTotalPct[i]); }},
        {&iGelColumnSegSize, "Size", [](int i) { return QVariant(sSegSize[i]); }},
        {&iGelColumnSegSizePct, "Size %", [](int i) { return QVariant(sSegSizePct[i]); }},
        {&iGelColumnMaximumPixel, "Maximum Pixel", [](int i) { return QVariant(sSegMaximumPixel[i]); }},
        {&iGelColumnAveragePixel, "Average Pixel", [](int i) { return QVariant(sSegAveragePixel[i]); }},
    };
    QList<QStringList> rows;
    QStringList header{QStringLiteral("Name")};
    for (const Col& c : cols)
        if (*c.on == 1)
            header << QString::fromLatin1(c.title);
    rows.push_back(header);
    // Keeps the index below kGelUB: if that were 10 and iGelNum 12, the loop would end at 9. A
    // count of 0 or less leaves just the header.
    const int n = std::min<int>(iGelNum, static_cast<int>(kGelUB) - 1);
    for (int i = 1; i <= n; ++i) {
        QStringList row{cSegName[i]};
        for (const Col& c : cols)
            if (*c.on == 1)
                row << conv::myCStr(c.value(i), "formSave", nullptr);
        rows.push_back(row);
    }
    return rows;
}
