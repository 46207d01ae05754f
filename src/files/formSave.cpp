// formSave: the window, its controls, the page dispatch, closing and clearing the data.
#include "files/formSave.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

#include "common/App.h"
#include "common/WholeFile.h"
#include "common/UiSeam.h"
#include "common/XYData.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include <algorithm>
#include <iterator>
#include <limits>

namespace {
const QString CR = QString(QChar(13));
constexpr int kPanelViewW = 391, kPanelViewH = 377;
constexpr int kPanelJcampW = 391, kPanelJcampH = 373;
constexpr int kPanelGelW = 646, kPanelGelH = 377;
} // namespace

// ---------------------------------------------------------------- list model

XYListModel::XYListModel(QObject* parent) : SaveListModel(parent)
{
    m_headings = QStringList{QStringLiteral(" "), QStringLiteral("X:"), QStringLiteral("Y:")};
}

void XYListModel::setHeadings(const QStringList& headings)
{
    m_headings = headings;
    emit headerDataChanged(Qt::Horizontal, 0, 2);
}

void XYListModel::setRows(std::vector<Row>&& rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int XYListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int XYListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 3; }

QString XYListModel::cell(int row, int column) const
{
    const Row& r = m_rows[static_cast<size_t>(row)];
    switch (column) {
    case 0: return r.numbered ? QString::number(row + 1) : QString();
    case 1: return r.x;
    default: return r.y;
    }
}

QVariant SaveListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight));
    return {};
}

QVariant SaveListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_headings.size())
        return m_headings[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}
// ---------------------------------------------------------------- window

formSave::formSave(QWidget* parent)
    : QDialog(parent), CheckedConversions("formSave", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("formSave"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(1500, 427);
    setMinimumSize(0, 0);
    setMaximumSize(32000, 32000);
    // Built in this order, so the JCAMP-DX page lies above the (x,y) page it covers.
    buildViewXY();
    buildViewGel();
    buildJCAMP();
    m_timerClose = new QTimer(this);
    m_timerClose->setObjectName(QStringLiteral("TimerFormClose"));
    m_timerClose->setSingleShot(true);
    m_timerClose->setInterval(1);
    connect(m_timerClose, &QTimer::timeout, this, [this] { close(); });
}

void formSave::buildJCAMP()
{
    m_panelJCAMP = new QGroupBox(this);
    m_panelJCAMP->setObjectName(QStringLiteral("PanelJCAMP"));
    m_panelJCAMP->setGeometry(1089, 12, kPanelJcampW, kPanelJcampH);
    m_panelJCAMP->hide();
    QFont jcampFont = m_panelJCAMP->font();
    jcampFont.setPixelSize(10);
    struct L { int x, y, w, h; const char* text; };
    const L labels[16] = {{3, 6, 60, 13, "##TITLE= "},      {3, 29, 104, 13, "##JCAMP-DX= 4.24"},
                          {3, 52, 90, 13, "##DATA TYPE= "}, {3, 75, 68, 13, "##ORIGIN= "},
                          {3, 98, 72, 13, "##OWNER= "},     {3, 121, 70, 13, "##XUNITS= "},
                          {3, 144, 70, 13, "##YUNITS= "},   {3, 167, 86, 13, "##XFACTOR= 1"},
                          {3, 190, 86, 13, "##YFACTOR= 1"}, {3, 213, 380, 13, "##FIRSTX= "},
                          {3, 236, 380, 13, "##LASTX= "},   {3, 259, 380, 13, "##NPOINTS= "},
                          {3, 282, 381, 13, "##FIRSTY= "},  {3, 305, 297, 13, "##MAXY= "},
                          {3, 328, 295, 13, "##MINY= "},    {3, 351, 291, 20, "##XYPOINTS= (XY..XY)"}};
    for (int i = 0; i < 16; ++i) {
        auto* l = new QLabel(QString::fromLatin1(labels[i].text), m_panelJCAMP);
        l->setObjectName(QStringLiteral("LabelJCAMP%1").arg(i + 1));
        l->setGeometry(labels[i].x, labels[i].y, labels[i].w, labels[i].h);
        // The header keys end where their fields begin: a small size keeps them whole.
        l->setFont(jcampFont);
        m_labelJCAMP[static_cast<size_t>(i)] = l;
    }
    struct T { int x, y, w, h; };
    const T fields[6] = {{61, 3, 323, 20}, {95, 49, 289, 20}, {73, 72, 311, 20},
                         {79, 96, 304, 20}, {75, 120, 308, 20}, {75, 140, 308, 20}};
    for (int i = 0; i < 6; ++i) {
        auto* t = new QLineEdit(m_panelJCAMP);
        t->setObjectName(QStringLiteral("TextBoxJCAMP%1").arg(i + 1));
        t->setGeometry(fields[i].x, fields[i].y, fields[i].w, fields[i].h);
        m_textJCAMP[static_cast<size_t>(i)] = t;
    }
    m_jcampOK = new QPushButton(QStringLiteral("OK"), m_panelJCAMP);
    m_jcampOK->setObjectName(QStringLiteral("ButtonJCAMPOK"));
    m_jcampOK->setGeometry(303, 316, 80, 20);
    m_jcampOK->setAutoDefault(false);
    connect(m_jcampOK, &QPushButton::clicked, this, [this] { ButtonJCAMPOK_Action(); });
    m_jcampCancel = new QPushButton(QStringLiteral("Cancel"), m_panelJCAMP);
    m_jcampCancel->setObjectName(QStringLiteral("ButtonJCAMPCancel"));
    m_jcampCancel->setGeometry(303, 346, 80, 20);
    m_jcampCancel->setAutoDefault(false);
    connect(m_jcampCancel, &QPushButton::clicked, this, [this] { ButtonJCAMPCancel_Action(); });
}

void formSave::buildViewXY()
{
    m_panelViewXY = new QGroupBox(this);
    m_panelViewXY->setObjectName(QStringLiteral("PanelViewXY"));
    m_panelViewXY->setGeometry(12, 12, kPanelViewW, kPanelViewH);
    m_panelViewXY->hide();
    m_model = new XYListModel(this);
    m_list = newList(m_panelViewXY, "DataGridViewXY", m_model, QRect(3, 3, 300, 370));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_list->verticalHeader()->setDefaultSectionSize(18);
    const int inner = 300 - 2 * m_list->frameWidth() - m_list->verticalScrollBar()->sizeHint().width();
    m_list->setColumnWidth(0, inner * 25 / 100);
    m_list->setColumnWidth(1, inner * 38 / 100);
    m_list->setColumnWidth(2, inner - inner * 25 / 100 - inner * 38 / 100);
    connect(m_list, &QTableView::clicked, this, [this] { DataGridViewXY_CellClick(); });
    m_copyXY = newButton(m_panelViewXY, "Copy", "ButtonViewXYCopy", QRect(308, 3, 80, 20),
                         &formSave::ButtonViewXYCopy_Action);
    m_copyXY->setEnabled(false);
    m_cancelXY = newButton(m_panelViewXY, "Cancel", "ButtonViewXYCancel", QRect(308, 33, 80, 20),
                           &formSave::ButtonViewXYCancel_Action);
}

QTableView* formSave::newList(QWidget* parent, const char* name, QAbstractItemModel* model, const QRect& geometry)
{
    auto* list = new QTableView(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setModel(model);
    list->setGeometry(geometry);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setShowGrid(true);
    list->setSortingEnabled(false);
    list->verticalHeader()->setVisible(false);
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->horizontalHeader()->setSectionsClickable(false);
    list->installEventFilter(this);
    connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { DatGridView_SelectionChangedMethod(); });
    return list;
}

QPushButton* formSave::newButton(QWidget* parent, const char* caption, const char* name, const QRect& geometry,
                                 void (formSave::*action)())
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(geometry);
    connect(b, &QPushButton::clicked, this, [this, action] { (this->*action)(); });
    return b;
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
    if (m_opened)
        return;
    m_opened = true;
    Event_Open();
}

void formSave::closeEvent(QCloseEvent* event)
{
    // Closing is always final (QDialog would turn it into a reject); the next use
    // builds the window afresh from its layout.
    event->accept();
    if (s_instance == this)
        s_instance = nullptr;
}

void formSave::reject()
{
    // Esc: the page's cancel button.
    if (m_panelJCAMP->isVisible())
        ButtonJCAMPCancel_Action();
    else
        CloseFormSave();
}

void formSave::CloseFormSave()
{
    iLocalExit = 1;
    App::SetArrowCursor();
    m_timerClose->start();
}

void formSave::guarded(const char* method, const std::function<void()>& body, bool saveHandler)
{
    modGlobalMethods::GuardOptions o;
    o.exitFlag = &iLocalExit;
    o.saveHandler = saveHandler;
    o.onCancel = [this] { CloseFormSave(); };
    if (!modGlobalMethods::guard(QStringLiteral("formSave: ") + QString::fromLatin1(method), body, o))
        afterError();
}

void formSave::afterError()
{
    if (iLocalExit != 0)
        return;
    // Retry has nothing to show on a page without a list, so it ends the job as Cancel
    // does; a list page moved out of view for a save or print comes back for another try.
    if (m_unseen)
        CloseFormSave();
    else
        backInView();
}

void formSave::backInView()
{
    if (!m_offScreen)
        return;
    m_offScreen = false;
    setGeometry(m_inView);
}

void formSave::saveFailed(const char* method, const QString& why, bool saveHandler)
{
    App::SetArrowCursor();
    if (iLocalExit != 0)
        return;
    modGeneral::cLocation = QStringLiteral("formSave: ") + QString::fromLatin1(method);
    const QString type = QStringLiteral("IOException (") + why + QStringLiteral(")");
    if (saveHandler)
        modGlobalMethods::SaveErrorHandler(type);
    else
        modGlobalMethods::GeneralErrorHandler(type);
}

bool formSave::writeFile(const char* method, const QString& path, const QByteArray& bytes)
{
    QString why;
    if (wholefile::Write(path, bytes, &why))
        return true;
    saveFailed(method, why);
    if (modGeneral::iMessageButton == 2)
        CloseFormSave();
    else
        afterError();
    return false;
}

void formSave::Event_Open()
{
    const QString page = modMenuVariables::cSavePage;
    auto on = [&](const char* name) { return page == QLatin1String(name); };
    if (page.isEmpty())
        CloseFormSave();
    resize(0, 0);
    if (modGeneral::cDataType == QLatin1String("XY")) {
        resize(m_panelViewXY->size());
        m_panelViewXY->move(0, 0);
        m_panelViewXY->show();
    }
    if (modGeneral::cDataType == QLatin1String("Gel")) {
        resize(m_panelViewGel->size());
        m_panelViewGel->move(0, 0);
        m_panelViewGel->show();
    }
    static const char* const unseenPages[] = {"SaveXY", "SaveXYAxis", "LoadXY", "LoadXYAxis", "PrintXY",
                                              "SaveGelSegmentPositions", "LoadGelSegmentPositions",
                                              "SaveGelCalibration", "LoadGelCalibration", "SaveGelDensity"};
    m_unseen = std::any_of(std::begin(unseenPages), std::end(unseenPages), on);
    if (m_unseen) {
        m_panelViewXY->hide();
        m_panelViewGel->hide();
        resize(0, 0);
    }
    iLocalExit = 0;
    modGeneral::iCancelFlag = 0;
    const QString pixelTotal = geltable::LongHeading(1, modGel::bNormalizeFlag);
    CheckBoxPixelTotal()->setText(pixelTotal);
    m_gelModel->setHeading(1, pixelTotal);
    m_gelList->setColumnWidth(11, 0);

    struct Route { const char* page; void (formSave::*routine)(); };
    static const Route routes[] = {
        {"ViewXY", &formSave::ShowViewXY},
        {"CopyXY", &formSave::ShowViewXY},
        {"PasteXY", &formSave::ShowPasteXY},
        {"SaveXY", &formSave::ShowSaveXY},
        {"SaveXYAxis", &formSave::ShowSaveXYAxis},
        {"LoadXY", &formSave::ShowLoadXY},
        {"LoadXYAxis", &formSave::ShowLoadXYAxis},
        {"PrintXY", &formSave::ShowPrintData},
        {"ViewGel", &formSave::ShowViewGel},
        {"CopyGel", &formSave::ShowViewGel},
        {"SaveGel", &formSave::ShowViewGel},
        {"PrintGel", &formSave::ShowViewGel},
        {"SaveGelSegmentPositions", &formSave::ShowSaveGelPositions},
        {"LoadGelSegmentPositions", &formSave::ShowLoadGelPositions},
        {"SaveGelCalibration", &formSave::ShowSaveGelCalibration},
        {"LoadGelCalibration", &formSave::ShowLoadGelCalibration},
        {"SaveGelDensity", &formSave::ShowSaveGelDensity},
    };
    bool known = false;
    for (const Route& r : routes)
        if (modMenuVariables::cSavePage == QLatin1String(r.page)) {
            known = true;
            (this->*r.routine)();
        }
    // A page this window does not know would leave it waiting with nothing to do.
    if (!known)
        CloseFormSave();
}

QString formSave::dataLabel() const
{
    return myCInt(modGeneral::sPolarVar[7]) == 1 ? QStringLiteral("(r, ") + QChar(216) + QStringLiteral(")")
                                                 : QStringLiteral("(x,y)");
}

bool formSave::refuseUnwritable(const QString& path)
{
    const QFileInfo fi(path);
    const QFileInfo dir(fi.absolutePath());
    // A device or pipe is no file to save into: replacing it would destroy it.
    const bool writable = fi.exists() ? fi.isFile() && fi.isWritable() : dir.isDir() && dir.isWritable();
    if (writable)
        return false;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("The file and folder selected are Not Writable from this program. Please select a file and "
                       "folder that are Writable.")
            + CR + CR + QStringLiteral("Save Operation Canceled!"),
        48, QStringLiteral("File Not Writable"));
    return true;
}

bool formSave::refuseUnreadable(const QString& path)
{
    const QFileInfo fi(path);
    if (fi.isFile() && fi.isReadable())
        return false;
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("The file and folder selected are Not Readable from this program. Please select a file and "
                       "folder that are Readable.")
            + CR + CR + QStringLiteral("Load Operation Canceled!"),
        48, QStringLiteral("File Not Readable"));
    return true;
}

bool formSave::openReadable(const QString& path, QFile& file)
{
    if (refuseUnreadable(path))
        return false;
    // The kind is judged again on the opened file: a FIFO put in the file's place since the
    // check above must neither hold the open nor be read. The readers set their own limits.
    if (!wholefile::OpenRegular(path, file, std::numeric_limits<qint64>::max())) {
        refuseUnreadable(QString());
        return false;
    }
    return true;
}

bool formSave::readWhole(const QString& path, QByteArray& bytes)
{
    QFile f;
    if (!openReadable(path, f))
        return false;
    // A point file holds at most 100000 short lines; anything far larger is no such file.
    constexpr qint64 kMaxBytes = 64LL * 1024 * 1024;
    bytes = f.read(kMaxBytes + 1);
    return true;
}

// ---------------------------------------------------------------- clearing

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
    formSave* w = s_instance;
    modGlobalMethods::GuardOptions o;
    o.exitFlag = w ? &w->iLocalExit : nullptr;
    o.onCancel = [w] {
        if (w)
            w->CloseFormSave();
    };
    modGlobalMethods::guard(QStringLiteral("formSave: ClearGelData"), [] {
        using namespace modGel;
        iGelNum = 0;
        sSegAvgBack = 0;
        sSegAvgFore = 0;
        sCalibrateLSQA = 0;
        sCalibrateLSQB = 0;
        sCalibrateLSQC = 0;
        cSequenceString.clear();
        ClearBoxesAndResults();
        modGeneral::bSavePrompt = false;
    }, o);
}
