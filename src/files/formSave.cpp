// formSave: the save window. Clearing the data and the view and copy pages are
// here; the file, paste and print pages come with the file and clipboard formats.
#include "files/formSave.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "app/App.h"
#include "common/CheckedConversions.h"
#include "common/UiSeam.h"
#include "common/XYData.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modXY.h"

formSave::formSave(QWidget* parent)
    : QDialog(parent), CheckedConversions("formSave", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formSave"));
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("GridSave"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setVisible(false);
    m_copy = new QPushButton(QStringLiteral("Copy"), this);
    m_copy->setObjectName(QStringLiteral("ButtonSaveCopy"));
    connect(m_copy, &QPushButton::clicked, this, [this] { ui::responder().setClipboardText(ClipboardText(m_rows)); });
    m_close = new QPushButton(QStringLiteral("Close"), this);
    m_close->setObjectName(QStringLiteral("ButtonSaveClose"));
    connect(m_close, &QPushButton::clicked, this, [this] { close(); });
}

formSave* formSave::instance()
{
    if (!s_instance)
        s_instance = new formSave();
    return s_instance;
}

void formSave::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    RunPage();
}

void formSave::closeSoon()
{
    // Closed from a timer: the caller's modal show has begun.
    QTimer::singleShot(0, this, [this] { close(); });
}

void formSave::RunPage()
{
    const QString page = modMenuVariables::cSavePage;
    if (page == QLatin1String("ViewXY") || page == QLatin1String("CopyXY"))
        ShowRows(XYRows(), page == QLatin1String("CopyXY"));
    else if (page == QLatin1String("ViewGel") || page == QLatin1String("CopyGel"))
        ShowRows(GelRows(), page == QLatin1String("CopyGel"));
    else
        closeSoon();
}

void formSave::ShowRows(const QList<QStringList>& rows, bool withCopy)
{
    m_rows = rows;
    const int cols = rows.isEmpty() ? 0 : static_cast<int>(rows.front().size());
    m_grid->clear();
    m_grid->setColumnCount(cols);
    m_grid->setRowCount(rows.size() > 1 ? static_cast<int>(rows.size()) - 1 : 0);
    if (!rows.isEmpty())
        m_grid->setHorizontalHeaderLabels(rows.front());
    for (int r = 1; r < rows.size(); ++r)
        for (int c = 0; c < cols && c < rows[r].size(); ++c)
            m_grid->setItem(r - 1, c, new QTableWidgetItem(rows[r][c]));
    // The (x,y) view is narrow, the gel view wide.
    const int width = modGeneral::cDataType == QLatin1String("Gel") ? 900 : 360;
    resize(width, 520);
    m_grid->setGeometry(10, 10, width - 20, 460);
    m_copy->setGeometry(width - 200, 482, 90, 28);
    m_close->setGeometry(width - 100, 482, 90, 28);
    m_copy->setVisible(withCopy);
    setWindowTitle(withCopy ? QStringLiteral("Copy Data") : QStringLiteral("View Data"));
}

QList<QStringList> formSave::XYRows()
{
    const bool polar = modGeneral::sPolarVar[7] == 1.0f;
    QList<QStringList> rows;
    rows.push_back(polar ? QStringList{QStringLiteral("r"), QString(QChar(216))}
                         : QStringList{QStringLiteral("X"), QStringLiteral("Y")});
    const int n = std::min(modXY::iXYNum, XYData::kMaxPoints);
    for (int i = 1; i <= n; ++i)
        rows.push_back({conv::myCStr(modXY::sXTT[i], "formSave", nullptr),
                        conv::myCStr(modXY::sYTT[i], "formSave", nullptr)});
    return rows;
}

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

QString formSave::ClipboardText(const QList<QStringList>& rows)
{
    QStringList lines;
    for (const QStringList& r : rows)
        lines << r.join(QLatin1Char('\t'));
    return lines.join(QLatin1Char('\n'));
}

void formSave::ClearXYData()
{
    App::SetWaitCursor();
    XYData::ClearData(true);
    modGeneral::sPolarVar[7] = 0;
    modGeneral::bSavePrompt = false;
    App::SetArrowCursor();
}

void formSave::ClearGelData()
{
    using namespace modGel;
    iGelNum = 0;
    sSegAvgBack = 0;
    sCalibrateLSQA = 0;
    sCalibrateLSQB = 0;
    sCalibrateLSQC = 0;
    cSequenceString.clear();
    cSegName.clear();
    bSegName.clear();
    iGelBoxLeft.clear();
    iGelBoxTop.clear();
    iGelBoxRight.clear();
    iGelBoxBottom.clear();
    sSegPixelTotalRaw.clear();
    sSegPixelTotalAdj.clear();
    sSegPixelTotalNorm.clear();
    sSegSize.clear();
    sSegPixelTotalPct.clear();
    sSegSizePct.clear();
    sSegBackground.clear();
    sSegMolWeight.clear();
    iSegMolWeightFlag.clear();
    sSegMaximumPixel.clear();
    sSegAveragePixel.clear();
    sSegYPosition.clear();
    sSegConcentration.clear();
    iSegConcentrationFlag.clear();
    sSegRelMobility.clear();
    iDensityNumPeak.clear();
    bDensityStoredPeaks.clear();
    modGeneral::bSavePrompt = false;
}
