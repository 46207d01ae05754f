// formSave: the (x,y) list of the view, copy and paste pages.
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableView>
#include <algorithm>

#include "common/App.h"
#include "common/UiSeam.h"
#include "common/XYData.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modXY.h"
#include "files/PointDataFormat.h"
#include "files/formSave.h"

namespace {

// Fills the one list widget (m_list, fed by m_model) with points as text and runs the view, copy
// and paste pages over it, with modMenuVariables::cSavePage telling which page is active. Buttons
// and keys meet in ButtonViewCopy_ClickMethod, which branches on the page and also starts the gel
// copy, save and print. Pasting takes two presses: the first reads and checks the clipboard into
// m_pasteX and m_pasteY, the second moves them into the modXY arrays. The text on m_copyXY records
// which press comes next. Once a cancel has set iLocalExit, the copy and paste actions return at
// once.
const QString CR = QString(QChar(13));

bool onPage(const char* page) { return modMenuVariables::cSavePage == QLatin1String(page); }

} // namespace

// Serves both the view and the copy page; the page decides the default button, the title, the
// selection mode and whether the copy button shows. Polar display is on when sPolarVar[7] converts
// to 1, and then the headings and every row hold the converted pair instead of x and y.
void formSave::ShowViewXY()
{
    guarded("ShowViewXY", [&] {
        m_list->horizontalHeader()->setSectionsClickable(false);
        m_cancelXY->setAutoDefault(false);
        m_copyXY->setAutoDefault(false);
        const bool view = onPage("ViewXY");
        (view ? m_cancelXY : m_copyXY)->setDefault(true);
        const bool polar = myCInt(modGeneral::sPolarVar[7]) == 1;
        m_model->setHeadings(polar ? QStringList{QStringLiteral(" "), QStringLiteral("r:"),
                                                 QString(QChar(216)) + QStringLiteral(":")}
                                   : QStringList{QStringLiteral(" "), QStringLiteral("X:"), QStringLiteral("Y:")});
        if (view) {
            setWindowTitle(QStringLiteral("View ") + dataLabel() + QStringLiteral(" Data Values"));
            m_list->setSelectionMode(QAbstractItemView::SingleSelection);
            m_cancelXY->setText(QStringLiteral("Close"));
            m_cancelXY->move(m_cancelXY->x(), m_copyXY->y());
            m_copyXY->hide();
        } else {
            setWindowTitle(QStringLiteral("Copy ") + dataLabel() + QStringLiteral(" Data to Clipboard"));
            m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        }
        m_panelViewXY->show();
        App::SetWaitCursor();
        // Holding the count between 0 and kMaxPoints bounds the array reads below. A negative
        // count becomes 0 and gives an empty list; without this the cast in reserve would turn it
        // into a huge size.
        const int n = std::clamp(modXY::iXYNum, 0, XYData::kMaxPoints);
        std::vector<XYListModel::Row> rows;
        rows.reserve(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) {
            XYListModel::Row row;
            if (!polar) {
                row.x = myCStr(modXY::sXTT[i]);
                row.y = myCStr(modXY::sYTT[i]);
            } else {
                // ConvertPolar takes no arguments: it reads elements 9 and 10 and writes 11 and
                // 12. Each point must therefore be loaded, converted and read back before the next
                // one.
                modGeneral::sPolarVar[9] = modXY::sXTT[i];
                modGeneral::sPolarVar[10] = modXY::sYTT[i];
                ConvertPolar();
                row.x = myCStr(modGeneral::sPolarVar[11]);
                row.y = myCStr(modGeneral::sPolarVar[12]);
            }
            rows.push_back(std::move(row));
            // An exit request ends the fill early, but the rows gathered so far, this one
            // included, still go into the list.
            if (iLocalExit == 1)
                break;
        }
        m_model->setRows(std::move(rows));
        ClearSelectionXY();
        m_list->setFocus();
        App::SetArrowCursor();
    });
}

// The test matters when this is called from DatGridView_SelectionChangedMethod: if clearing
// triggers that handler again, the second pass finds nothing selected and stops.
void formSave::ClearSelectionXY()
{
    if (m_list->selectionModel()->hasSelection())
        m_list->clearSelection();
}

void formSave::ButtonViewXYCopy_Action()
{
    if (iLocalExit != 0)
        return;
    ButtonViewCopy_ClickMethod();
}

// The flag is raised before closing, so that code still running or called afterwards can see that
// the user has left.
void formSave::ButtonViewXYCancel_Action()
{
    iLocalExit = 1;
    CloseFormSave();
}

void formSave::ButtonViewCopy_ClickMethod()
{
    guarded("ButtonViewCopy_Click", [&] {
        if (onPage("CopyXY")) {
            QModelIndexList sel = m_list->selectionModel()->selectedRows();
            // With nothing selected the clipboard stays as it was and the window stays open.
            if (sel.isEmpty())
                return;
            // The selection model does not promise list order, so the rows are sorted: picking
            // rows 7, 2 and 5 copies 2, 5 and 7.
            std::sort(sel.begin(), sel.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
            std::vector<std::pair<QString, QString>> rows;
            rows.reserve(static_cast<size_t>(sel.size()));
            for (const QModelIndex& i : sel) {
                // Model rows count from 0 and index rows() directly, while the modXY arrays start
                // at 1, so row 0 holds point 1.
                const auto& r = m_model->rows()[static_cast<size_t>(i.row())];
                rows.emplace_back(r.x, r.y);
            }
            ui::responder().setClipboardText(pointdata::CopyText(rows));
            CloseFormSave();
        } else if (onPage("PasteXY")) {
            PasteXYData();
        } else if (onPage("CopyGel")) {
            copyGelRows();
        } else if (onPage("SaveGel")) {
            outOfViewFor(&formSave::ShowSaveGel);
        } else if (onPage("PrintGel")) {
            outOfViewFor(&formSave::ShowPrintData);
        }
    });
}

// Returns true when the click has been dealt with. On the view and paste pages a selection is
// undone at once; elsewhere it is left alone.
bool formSave::DataGridViewXY_CellClick()
{
    if (onPage("ViewXY") || onPage("PasteXY")) {
        ClearSelectionXY();
        return true;
    }
    return false;
}

// On the copy pages the button follows the selection, and DataGridViewXY_KeyDown reads that
// enabled state before it copies.
void formSave::DatGridView_SelectionChangedMethod()
{
    if (onPage("ViewXY") || onPage("PasteXY"))
        ClearSelectionXY();
    if (onPage("ViewGel") || onPage("SaveGel") || onPage("PrintGel"))
        ClearSelectionGel();
    if (onPage("CopyXY"))
        m_copyXY->setEnabled(m_list->selectionModel()->hasSelection());
    if (onPage("CopyGel"))
        m_copyGel->setEnabled(m_gelList->selectionModel()->hasSelection());
}

// Takes a key as a one-character string and returns true when it has acted on it, in which case
// eventFilter swallows the key press. Escape closes on any page; Return closes the view page but
// confirms on the other two.
bool formSave::DataGridViewXY_KeyDown(const QString& key, bool ctrl)
{
    if (key == QLatin1String("\x1b")) {
        CloseFormSave();
        return true;
    }
    const bool ret = key == QLatin1String("\r");
    if (onPage("ViewXY") && ret) {
        CloseFormSave();
        return true;
    }
    if (onPage("CopyXY")) {
        if (ctrl && key.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0) {
            m_list->selectAll();
            return true;
        }
        // The enabled state stands for "something is selected", so Return or Ctrl+C with no
        // selection is not handled here.
        if ((ret || (ctrl && key.compare(QLatin1String("C"), Qt::CaseInsensitive) == 0)) && m_copyXY->isEnabled()) {
            ButtonViewCopy_ClickMethod();
            return true;
        }
    }
    if (onPage("PasteXY") && (ret || (ctrl && key.compare(QLatin1String("V"), Qt::CaseInsensitive) == 0))) {
        // Both stages answer to Return and Ctrl+V, so pressing Ctrl+V twice first reads the
        // clipboard and then accepts the result.
        if (m_copyXY->text() == QLatin1String("Paste")) {
            PasteXYData();
            return true;
        }
        if (m_copyXY->text() == QLatin1String("Accept")) {
            ButtonViewCopy_ClickMethod();
            return true;
        }
    }
    return false;
}

bool formSave::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == m_list || watched == m_gelList) && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        QString key;
        if (k->key() == Qt::Key_Escape)
            key = QStringLiteral("\x1b");
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            key = QStringLiteral("\r");
        else if (k->key() >= Qt::Key_A && k->key() <= Qt::Key_Z)
            key = QChar(static_cast<char16_t>(k->key()));
        const bool ctrl = k->modifiers().testFlag(Qt::ControlModifier);
        if (!key.isEmpty() && (watched == m_list ? DataGridViewXY_KeyDown(key, ctrl) : DataGridViewGel_KeyDown(key, ctrl)))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void formSave::ShowPasteXY()
{
    m_cancelXY->setAutoDefault(false);
    m_copyXY->setAutoDefault(false);
    m_copyXY->setDefault(true);
    setWindowTitle(QStringLiteral("Paste (x,y) Data from Clipboard"));
    m_model->setHeadings({QStringLiteral(" "), QStringLiteral("X:"), QStringLiteral("Y:")});
    ClearSelectionXY();
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    // PasteXYData reads this text as its stage, so the page has to start with exactly "Paste".
    m_copyXY->setText(QStringLiteral("Paste"));
    m_panelViewXY->show();
    m_copyXY->setEnabled(true);
    m_list->setFocus();
}

// The "Paste" stage only checks and lists the values; the stored data set is not touched until
// "Accept". Any other button text does nothing.
void formSave::PasteXYData()
{
    if (iLocalExit != 0)
        return;
    try {
        const QString stage = m_copyXY->text();
        if (stage == QLatin1String("Accept")) {
            App::SetWaitCursor();
            ClearXYData();
            const int n = static_cast<int>(m_pasteX.size());
            // Points live from index 1 upward, so three pasted values fill elements 1 to 3. The
            // count is set after ClearXYData and the copies.
            std::copy(m_pasteX.begin(), m_pasteX.end(), &modXY::sXTT[1]);
            std::copy(m_pasteY.begin(), m_pasteY.end(), &modXY::sYTT[1]);
            modXY::iXYNum = n;
            modGeneral::bSavePrompt = true;
            App::SetArrowCursor();
            CloseFormSave();
            return;
        }
        if (stage != QLatin1String("Paste"))
            return;
        App::SetWaitCursor();
        auto refuse = [&](const pointdata::Refusal& r) {
            App::SetArrowCursor();
            modGeneral::iMessageButton = modGlobalMethods::MsgBox(r.text, r.code, r.title);
            CloseFormSave();
        };
        const QString clip = ui::responder().clipboardText();
        if (clip.isNull()) {
            refuse(pointdata::PasteRefusal(QStringLiteral("Clipboard does not contain Text values.")));
            return;
        }
        pointdata::PasteSplit split = pointdata::SplitClipboard(clip);
        if (split.oddValues) {
            refuse(pointdata::PasteRefusal(QStringLiteral("Clipboard does not contain the same number of X and Y values.")));
            return;
        }
        // Every row goes into the list, then the first failing check refuses.
        pointdata::PasteCheck check = pointdata::CheckPasteRows(split.rows, modGeneral::iNumberFormat);
        std::vector<XYListModel::Row> rows;
        rows.reserve(split.rows.size());
        // The strings are moved out of split.rows here, so CheckPasteRows has to read them first.
        for (pointdata::PasteRow& r : split.rows)
            rows.push_back({std::move(r.x), std::move(r.y), r.filled});
        m_model->setRows(std::move(rows));
        if (!check.ok) {
            refuse(check.refusal);
            return;
        }
        m_pasteX = std::move(check.x);
        m_pasteY = std::move(check.y);
        m_list->setFocus();
        App::SetArrowCursor();
        // Changing the text is what advances to the second stage. It comes last, so a refusal or
        // an exception before it leaves "Accept" out of reach.
        m_copyXY->setText(QStringLiteral("Accept"));
    } catch (...) {
        App::SetArrowCursor();
        // After a cancel the exception ends quietly, with no message over a window that is
        // closing.
        if (iLocalExit != 0)
            return;
        modGeneral::cLocation = QStringLiteral("formSave: PasteXYData");
        modGeneral::cMessage = QStringLiteral("Data format not recognized... the clipboard should only contain text "
                                              "data.")
            + CR + CR + QStringLiteral("A general error of type occurred in module... ") + CR + QStringLiteral("   '")
            + modGeneral::cLocation + QStringLiteral("'") + CR + CR + CR
            + QStringLiteral("Please contact customer support if this error persists:");
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(modGeneral::cMessage, 21, modGeneral::cLocation);
        // Answer 2 closes the window; any other leaves the page up at its current stage.
        if (modGeneral::iMessageButton == 2)
            CloseFormSave();
    }
}
