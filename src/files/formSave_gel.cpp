// formSave: the gel results list of the view, copy, save and print pages, its column
// check boxes, keys, selection and copy.
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "common/App.h"
#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "files/GelResultsTable.h"
#include "files/formSave.h"
#include "common/WindowBounds.h"

namespace {

// Fills and runs the one gel results list that serves four pages, told apart by the page name in
// cSavePage: view, copy, save and print. ShowViewGel sets up the buttons and headings, sets the
// check boxes from the stored column switches, and hands a snapshot of the segments to
// GelListModel, which makes each text on demand. Later clicks on the check boxes go back through
// ShowGelColumns to the switches and column widths. Keys and the Copy button lead to
// ButtonViewCopy_ClickMethod, and copyGelRows puts the selected rows on the clipboard.
bool onPage(const char* page) { return modMenuVariables::cSavePage == QLatin1String(page); }

// Indexed by table column. Entries 1 to 10 belong to the check boxes of the same number; columns 0
// and 11 have no check box and keep their width.
constexpr int kColumnWidths[geltable::kColumns] = {80, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 65};

} // namespace

// ---------------------------------------------------------------- list model

GelListModel::GelListModel(QObject* parent) : SaveListModel(parent)
{
    // The list gets its full length of empty texts at once, because setHeading assigns by index
    // and does not append.
    m_headings = QStringList(QList<QString>(geltable::kColumns));
}

void GelListModel::setHeading(int column, const QString& text)
{
    m_headings[column] = text;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void GelListModel::setRows(std::vector<geltable::Segment>&& rows, bool normalized, geltable::ToText str,
                           int numberFormat)
{
    // The rows and the three settings that cell() reads with them change inside one reset, so a
    // view cannot draw new rows with the old format. The reset also drops the view's selection.
    beginResetModel();
    m_rows = std::move(rows);
    m_normalized = normalized;
    m_str = std::move(str);
    m_numberFormat = numberFormat;
    endResetModel();
}

QString GelListModel::cell(int row, int column) const
{
    return geltable::Cell(m_rows[static_cast<size_t>(row)], column, m_normalized, m_str, m_numberFormat);
}

geltable::Row GelListModel::rowText(int row) const
{
    // Built through cell(), so a copied text is the one shown. Columns narrowed to width 0 are
    // included.
    geltable::Row r;
    for (int c = 0; c < geltable::kColumns; ++c)
        r[static_cast<size_t>(c)] = cell(row, c);
    return r;
}

int GelListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gets 0; columnCount follows the same rule.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GelListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : geltable::kColumns; }

// ---------------------------------------------------------------- building

void formSave::buildViewGel()
{
    m_panelViewGel = new QGroupBox(this);
    m_panelViewGel->setObjectName(QStringLiteral("PanelViewGel"));
    m_panelViewGel->setGeometry(423, 12, 646, 377);
    m_panelViewGel->hide();

    m_gelModel = new GelListModel(this);
    m_gelList = newList(m_panelViewGel, "DataGridViewGel", m_gelModel, QRect(3, 3, 500, 370));
    QFont listFont = m_gelList->font();
    listFont.setPointSize(11);
    m_gelList->setFont(listFont);
    m_gelList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_gelList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Taken from the list's own font, so it has to follow the font setting: a font 18 pixels high
    // gives rows of 22.
    m_gelList->verticalHeader()->setDefaultSectionSize(QFontMetrics(listFont).height() + 4);
    // Lets a column shrink to nothing, which is how ShowGelColumns hides one.
    m_gelList->horizontalHeader()->setMinimumSectionSize(0);
    for (int c = 0; c < geltable::kColumns; ++c)
        m_gelList->setColumnWidth(c, kColumnWidths[c]);
    connect(m_gelList, &QTableView::clicked, this, [this] { DataGridViewGel_CellClick(); });

    m_copyGel = newButton(m_panelViewGel, "Copy", "ButtonViewGelCopy", QRect(536, 6, 80, 20),
                          &formSave::ButtonViewGelCopy_Action);
    m_copyGel->setEnabled(false);
    // With autoDefault off on both buttons, moving the focus does not change which one Return
    // presses; ShowViewGel picks it with setDefault.
    m_copyGel->setAutoDefault(false);
    m_cancelGel = newButton(m_panelViewGel, "Cancel", "ButtonViewGelCancel", QRect(536, 36, 80, 20),
                            &formSave::ButtonViewGelCancel_Action);
    m_cancelGel->setAutoDefault(false);

    m_gelColumns = new QGroupBox(QStringLiteral("Gel Columns"), m_panelViewGel);
    m_gelColumns->setObjectName(QStringLiteral("GroupBoxGelColumns"));
    m_gelColumns->setGeometry(514, 76, 121, 252);
    // The longest caption ("Segment Size %") is whole only a point below the system size.
    QFont boxFont = m_gelColumns->font();
    boxFont.setPointSizeF(boxFont.pointSizeF() - 1);
    struct Box { const char* name; const char* caption; void (formSave::*action)(); };
    static const Box boxes[geltable::kResults] = {
        {"CheckBoxPixelTotal", "Pixel Total", &formSave::CheckBoxPixelTotal_Action},
        {"CheckBoxConcentration", "Concentration", &formSave::CheckBoxConcentration_Action},
        {"CheckBoxYPosition", "Y Position", &formSave::CheckBoxYPosition_Action},
        {"CheckBoxRelMobility", "Rel Mobility", &formSave::CheckBoxRelMobility_Action},
        {"CheckBoxMolWeight", "Mol Weight", &formSave::CheckBoxMolWeight_Action},
        {"CheckBoxPixelTotalPct", "Pixel Total %", &formSave::CheckBoxPixelTotalPct_Action},
        {"CheckBoxSegSize", "Segment Size", &formSave::CheckBoxSegSize_Action},
        {"CheckBoxSegSizePct", "Segment Size %", &formSave::CheckBoxSegSizePct_Action},
        {"CheckBoxMaximumPixel", "MaximumPixel", &formSave::CheckBoxMaximumPixel_Action},
        {"CheckBoxAveragePixel", "Average Pixel", &formSave::CheckBoxAveragePixel_Action},
    };
    // The boxes are stacked 23 pixels apart: the first is at 22 and the tenth at 22 + 23 * 9 =
    // 229, ending at 249 inside the group's height of 252.
    for (int k = 0; k < geltable::kResults; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(boxes[k].caption), m_gelColumns);
        box->setObjectName(QString::fromLatin1(boxes[k].name));
        box->setGeometry(3, 22 + 23 * k, k == 0 ? 117 : 110, 20);
        box->setFont(boxFont);
        const auto action = boxes[k].action;
        // The signal also fires when code changes a box, not only on a click, which is why
        // ShowViewGel raises bSkipSub while it sets them. The action is captured by value because
        // k moves on.
        connect(box, &QCheckBox::toggled, this, [this, action] { (this->*action)(); });
        // The array counts from 0 and GelColumnBox from 1, so the box stored at 0 is
        // GelColumnBox(1), Pixel Total.
        m_gelBoxes[static_cast<size_t>(k)] = box;
    }
}

// ---------------------------------------------------------------- the results view

void formSave::ShowViewGel()
{
    guarded("ShowViewGel", [&] {
        m_gelList->horizontalHeader()->setSectionsClickable(false);
        for (int c = 0; c < geltable::kColumns; ++c)
            m_gelModel->setHeading(c, geltable::LongHeading(c, modGel::bNormalizeFlag));
        // The view page has nothing to confirm, so Return closes it; on the other pages Return
        // belongs to the Copy button, whatever its caption.
        const bool view = onPage("ViewGel");
        (view ? m_cancelGel : m_copyGel)->setDefault(true);
        if (view) {
            setWindowTitle(QStringLiteral("View gel Data Values"));
            m_gelList->setSelectionMode(QAbstractItemView::SingleSelection);
            m_copyGel->hide();
            m_cancelGel->setText(QStringLiteral("Close"));
            // Close moves up into the place of the hidden Copy button, from y = 36 to y = 6.
            m_cancelGel->move(m_cancelGel->x(), m_copyGel->y());
        } else if (onPage("CopyGel")) {
            setWindowTitle(QStringLiteral("Copy gel Data to Clipboard"));
            m_gelList->setSelectionMode(QAbstractItemView::ExtendedSelection);
        } else {
            const bool save = onPage("SaveGel");
            setWindowTitle(save ? QStringLiteral("Save gel Data") : QStringLiteral("Print gel Data"));
            m_gelList->setSelectionMode(QAbstractItemView::SingleSelection);
            m_copyGel->setText(save ? QStringLiteral("Save") : QStringLiteral("Print"));
            // Saving and printing do not depend on selected rows, so the button is usable from the
            // start.
            m_copyGel->setEnabled(true);
        }
        // Each setChecked that changes a box calls ShowGelColumns, which writes all ten switches
        // from the boxes. Run halfway through this loop, it would store 0 for boxes not yet
        // reached.
        modGeneral::bSkipSub = true;
        for (int k = 1; k <= geltable::kResults; ++k)
            if (geltable::Included(k))
                GelColumnBox(k)->setChecked(true);
        modGeneral::bSkipSub = false;
        // The panel has to be shown first: ShowGelColumns returns at once while it is not visible.
        m_panelViewGel->show();
        ShowGelColumns();

        App::SetWaitCursor();
        // The rows keep the values as they are now; each cell is written when it is shown.
        const int n = geltable::SegmentCount();
        // A sequence takes one extra row at the end: 5 segments with a sequence make 6 rows, the
        // segments in 0 to 4 and the sequence in 5.
        std::vector<geltable::Segment> rows(static_cast<size_t>(n) + (modGel::cSequenceString.isEmpty() ? 0 : 1));
        for (int i = 1; i <= n; ++i) {
            rows[static_cast<size_t>(i - 1)] = geltable::SegmentValues(i);
            // Cancel sets this flag. Rows after the current one then keep their default values.
            if (iLocalExit == 1)
                break;
        }
        if (!modGel::cSequenceString.isEmpty())
            rows.back() = geltable::SequenceSegment(modGel::cSequenceString);
        // The model keeps this conversion and calls it whenever a cell is shown, so the window
        // must outlive the model's use; the model is the window's child.
        m_gelModel->setRows(std::move(rows), modGel::bNormalizeFlag, [this](float v) { return myCStr(v); },
                            modGeneral::iNumberFormat);
        ClearSelectionGel();
        m_gelList->setFocus();
        App::SetArrowCursor();
    });
}

void formSave::ShowGelColumns()
{
    if (!m_panelViewGel->isVisible() || modGeneral::bSkipSub)
        return;
    guarded("ShowGelColumns", [&] {
        for (int k = 1; k <= geltable::kResults; ++k) {
            const bool on = GelColumnBox(k)->isChecked();
            // Switch gives access to the stored setting itself, so the choice outlasts this
            // window's boxes.
            geltable::Switch(k) = on ? 1 : 0;
            // An unchecked column stays in the model at width 0, so column numbers do not shift:
            // with Concentration off, Y Position is still column 3.
            m_gelList->setColumnWidth(k, on ? kColumnWidths[k] : 0);
        }
    });
}

void formSave::ClearSelectionGel()
{
    if (m_gelList->selectionModel()->hasSelection())
        m_gelList->clearSelection();
}

void formSave::ButtonViewGelCopy_Action()
{
    if (iLocalExit != 0)
        return;
    ButtonViewCopy_ClickMethod();
}

void formSave::ButtonViewGelCancel_Action()
{
    // Set before closing, so the filling loop stops and a later press of Copy is ignored.
    iLocalExit = 1;
    CloseFormSave();
}

bool formSave::DataGridViewGel_CellClick()
{
    // Rows can stay selected only on the copy page. On these three a click's selection is taken
    // off again, and true reports that this was done.
    if (onPage("ViewGel") || onPage("SaveGel") || onPage("PrintGel")) {
        ClearSelectionGel();
        return true;
    }
    return false;
}

bool formSave::DataGridViewGel_KeyDown(const QString& key, bool ctrl)
{
    // Esc is tested before the page, so it closes the window on all of them.
    if (key == QLatin1String("\x1b")) {
        CloseFormSave();
        return true;
    }
    const bool ret = key == QLatin1String("\r");
    // Letters count only with the shortcut modifier, in either case: "c" and "C" both copy.
    auto letter = [&](const char* l) { return ctrl && key.compare(QLatin1String(l), Qt::CaseInsensitive) == 0; };
    if (onPage("ViewGel") && ret) {
        CloseFormSave();
        return true;
    }
    if (onPage("CopyGel")) {
        // With the Copy button disabled, the key is left unhandled and the result is false.
        if ((ret || letter("C")) && m_copyGel->isEnabled()) {
            ButtonViewCopy_ClickMethod();
            return true;
        }
        if (letter("A")) {
            m_gelList->selectAll();
            return true;
        }
    }
    if ((onPage("SaveGel") || onPage("PrintGel")) && ret && m_copyGel->isEnabled()) {
        ButtonViewCopy_ClickMethod();
        return true;
    }
    return false;
}

void formSave::copyGelRows()
{
    QModelIndexList sel = m_gelList->selectionModel()->selectedRows();
    // With no row selected the clipboard is left alone and the window stays open.
    if (sel.isEmpty())
        return;
    // Selected rows need not come in table order: rows picked as 7, 2, 5 are copied as 2, 5, 7.
    std::sort(sel.begin(), sel.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<geltable::Row> rows;
    rows.reserve(static_cast<size_t>(sel.size()));
    for (const QModelIndex& i : sel)
        rows.push_back(m_gelModel->rowText(i.row()));
    ui::responder().setClipboardText(geltable::CopyText(m_gelModel->headings(), rows));
    CloseFormSave();
}

void formSave::outOfViewFor(void (formSave::*job)())
{
    // Out of view without leaving the screen (a window manager keeps part of a window moved
    // off it in sight, and the dialogs of the job would follow it to the screen's edge): the
    // window folds to no size about its centre, over the window that asked for it, where the
    // job's dialog covers it.
    m_inView = geometry();
    setGeometry(WindowBounds::CentredOver(m_inView, QSize(0, 0)));
    // Raised before the job starts, so code running inside the job already sees that the window is
    // folded. The earlier geometry is in m_inView by then.
    m_offScreen = true;
    (this->*job)();
}
