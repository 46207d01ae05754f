// formGraph: the temporary store of points and areas, the eraser size commands, and the
// file, clipboard, help, colour and customer-support commands.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "common/App.h"
#include "app/formInputBox.h"
#include "app/formMain.h"
#include "common/CheckedConversions.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGraph.h"
#include "common/modXY.h"
#include "widgets/Controls.h"
#include "digitizer/messages/formXYMessages.h"
#include "files/formSave.h"
#include "graph/PanelGraphMainx.h"
#include "graph/formGraph.h"
#include "help/formXYHelp.h"
#include "startup/formSplash.h"

using modGlobalMethods::MsgBox;

// ---------------------------------------------------------------- temporary store

void formGraph::StoreTemporary(float x, float y, bool area)
{
    // The entries use slots 1 to 1000. A count of 999 still lets one more in, at slot 1000; a
    // count of 1000 is refused with a message and nothing is written, which keeps the index inside
    // the 1001 elements of bGraphFileArea.
    if (iNumTemp > 999) {
        modGeneral::iMessageButton =
            MsgBox(QStringLiteral("Temporary Data Full. Clear temporary data to store additional values"), 48,
                   QStringLiteral("Temporary Data Memory Full"));
        return;
    }
    // The count goes up first, so iNumTemp is itself the index of the newest entry. All three
    // arrays must be written at that index, because the copy command reads x, y and kind together.
    ++iNumTemp;
    modXY::sGraphFileX[iNumTemp] = x;
    modXY::sGraphFileY[iNumTemp] = y;
    bGraphFileArea[iNumTemp] = area;
}

bool formGraph::_mnusubGraphAddCurrentDataPoint_Action()
{
    // While iAreaFlag is 1 the command ends quietly: no entry is stored and no message appears.
    if (iAreaFlag == 1)
        return true;
    // iLCP and iRCP are used here as indices into the data arrays, so the stored pair is the data
    // point's own value and not a screen position. In the last branch the slot read is the one
    // about to be filled; with 1000 entries std::min holds it at 1000 instead of 1001, and
    // StoreTemporary then refuses the entry.
    if (modGraph::iGraphCursor == 1)
        StoreTemporary(modXY::sXTT[iLCP], modXY::sYTT[iLCP], false);
    else if (modGraph::iGraphCursor == 2)
        StoreTemporary(modXY::sXTT[iRCP], modXY::sYTT[iRCP], false);
    else
        // With neither cursor active the entry counts but keeps the values it held.
        StoreTemporary(modXY::sGraphFileX[std::min(iNumTemp + 1, 1000)],
                       modXY::sGraphFileY[std::min(iNumTemp + 1, 1000)], false);
    return true;
}

bool formGraph::_mnusubGraphClearTemporaryData_Action()
{
    // The values are cleared as well as the count, because adding with no active cursor reads back
    // whatever the next slot holds.
    modXY::sGraphFileX.clear();
    modXY::sGraphFileY.clear();
    bGraphFileArea.clear();
    iNumTemp = 0;
    return true;
}

bool formGraph::_mnusubGraphCopyTemporaryData_Action()
{
    modGlobalMethods::GuardOptions opt;
    // The handler given to the guard for a cancel closes the whole editor, not just this command.
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphSaveTemporaryFile_Click"), [&] {
        // The return below leaves only the guarded lambda, so the action still reports true with
        // an empty store, and the clipboard keeps its content.
        if (iNumTemp == 0) {
            modGeneral::iMessageButton =
                MsgBox(QStringLiteral("No temporary data present."), 48, QStringLiteral("No Temporary Data"));
            return;
        }
        App::SetWaitCursor();
        ListBox* list = GridGraphDataTemp();
        // Rows left from an earlier copy must go first: entry k is written to row k - 1, which
        // holds only when filling starts from an empty list.
        list->setRowCount(0);
        for (int k = 1; k <= iNumTemp; ++k) {
            list->addRow(QString::number(k));
            const int row = k - 1;
            // The entry's kind is kept beside the values: a point whose x is -99999 stays a point.
            if (bGraphFileArea[k])
                list->setCell(row, 1, QStringLiteral("Area:"));
            else
                list->setCell(row, 1, myCStr(modXY::sGraphFileX[k]));
            // An area has its value in the y array, so its row reads "Area:" followed by that
            // value.
            list->setCell(row, 2, myCStr(modXY::sGraphFileY[k]));
            if (iLocalExit == 1)
                break;
        }
        // The text is built from the rows present in the list, not from iNumTemp, so a filling
        // that stopped early yields just the rows it reached. A tab separates the columns and a
        // carriage return ends each row, the last included: point (2, 3) followed by area 7 gives
        // 2, tab, 3, return, Area:, tab, 7, return.
        QString text;
        for (int row = 0; row < list->rowCount(); ++row)
            text += list->cell(row, 1) + QChar(9) + list->cell(row, 2) + QChar(13);
        ui::responder().setClipboardText(text);
        App::SetArrowCursor();
        modGeneral::iMessageButton = MsgBox(
            QStringLiteral("The current temporary data values have been Copied to the Clipboard, and can now be Pasted "
                           "into another program (spreadsheet, word processor, etc.)."),
            64, QStringLiteral("Copy Temporary Data"));
    }, opt);
    return true;
}

// ---------------------------------------------------------------- eraser size

void formGraph::SetEraserSize(int w, int h)
{
    // The size is stored before the box is resized and before GraphMenuCheck runs, so both work
    // from the new values. Each resize changes one side and passes the other as it stands.
    modXY::iEraserSizeW = w;
    modXY::iEraserSizeH = h;
    Canvas* box = PanelGraphMain()->ShapeGraphEraserBox();
    box->resize(modXY::iEraserSizeW, box->height());
    box->resize(box->width(), modXY::iEraserSizeH);
    GraphMenuCheck();
}

bool formGraph::_mnusubGraphEraser5_Action() { SetEraserSize(5, 5); return true; }
bool formGraph::_mnusubGraphEraser10_Action() { SetEraserSize(10, 10); return true; }
bool formGraph::_mnusubGraphEraser25_Action() { SetEraserSize(25, 25); return true; }
bool formGraph::_mnusubGraphEraser50_Action() { SetEraserSize(50, 50); return true; }
bool formGraph::_mnusubGraphEraser100_Action() { SetEraserSize(100, 100); return true; }

// Both sides are asked for before anything is stored. Giving up at the height therefore leaves the
// old width in force too.
bool formGraph::_mnusubGraphEraserCustom_Action()
{
    // The canvas as currently sized sets the upper limits: at 600 by 400 pixels the width may be 1
    // to 600 and the height 1 to 400.
    Canvas* canvas = PanelGraphMain()->PictureBoxGraphMain();
    // One side: asks, and gives the rounded size or 0 when the command ends there.
    auto ask = [this](const QString& side, int limit, int current) -> int {
        const QString lim = myCStr(limit);
        const QString title = QStringLiteral("Data Eraser and Data Shifter ") + side;
        modGeneral::cInput = InputBox(QStringLiteral("Enter the ") + side + QStringLiteral(" (1 - ") + lim
                                          + QStringLiteral(" pixels)..."),
                                      title, QString::number(current));
        // A blank answer ends the command without a message, unlike an answer out of range.
        if (modGeneral::cInput.trimmed().isEmpty())
            return 0;
        // Text that is not a number becomes 0 and so fails the range check with the same message.
        // With a limit of 600, "abc" and "601" are refused and "600" is accepted. The value stays
        // 64 bits wide until the check has passed, so the later cast to int cannot lose anything.
        const qint64 v = conv::IsNumeric(modGeneral::cInput) ? myCInt(modGeneral::cInput) : 0;
        if (v < 1 || v > limit) {
            modGeneral::iMessageButton =
                MsgBox(side + QStringLiteral(" must be between 1 and ") + lim + QStringLiteral("."), 64, title);
            return 0;
        }
        return static_cast<int>(v);
    };
    const int w = ask(QStringLiteral("Width"), canvas->width(), modXY::iEraserSizeW);
    if (w == 0)
        return true;
    const int h = ask(QStringLiteral("Height"), canvas->height(), modXY::iEraserSizeH);
    if (h == 0)
        return true;
    SetEraserSize(w, h);
    return true;
}

QString formGraph::InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    // The dialog is a shared instance, so prompt, title and default text are set anew on each
    // call. The answer comes back through the shared modGeneral::cInput, read after the modal
    // display has ended, not from the text box.
    formInputBox* box = formInputBox::instance();
    box->LabelInputBox()->setText(prompt);
    box->setWindowTitle(title);
    box->TextBoxInputBox()->setText(defaultText);
    modGlobalMethods::ShowModalCentered(box, this);
    App::DoEvents(-1);
    return modGeneral::cInput;
}

// ---------------------------------------------------------------- files and clipboard

namespace {
void showSavePage(formGraph* w, const char* page, const char* dataType)
{
    w->TestFormSize();
    // The data type and page name reach the save dialog through shared variables, so both must be
    // set before it is shown. Saving to a file and copying to the clipboard differ only in the
    // page named here.
    modGeneral::cDataType = QString::fromLatin1(dataType);
    modMenuVariables::cSavePage = QString::fromLatin1(page);
    modGlobalMethods::ShowModalCentered(formSave::instance(), w);
    App::DoEvents(-1);
}
} // namespace

void formGraph::mnuGraphToFileMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphToFile_Click"),
                            [&] { showSavePage(this, "SaveXY", "XY"); }, opt);
}

void formGraph::mnuGraphToClipboardMethod()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphToClipboard_Click"),
                            [&] { showSavePage(this, "CopyXY", "XY"); }, opt);
}

bool formGraph::_mnusubGraphToClipboard_Action() { mnuGraphToClipboardMethod(); return true; }
bool formGraph::_mnusubGraphToFile_Action() { mnuGraphToFileMethod(); return true; }

bool formGraph::_mnuGraphLoadxyData_Action()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph:  mnuGraphLoadxyData_Click"), [&] {
        const QChar cr(13);
        TestFormSize();
        // Declining the question returns before anything is changed.
        if (!modGlobalMethods::EraseDataQuestion(QStringLiteral("Loading (x,y) Data"),
                                                 QStringLiteral("Load (x,y) Data")))
            return;
        // The editor keeps what it had unless the load leaves something it can plot.
        const int keptNum = modXY::iXYNum;
        // Copies are needed because the load works on the shared arrays in place. Slots 0 to
        // keptNum are taken, so 3 points give four values, with the data in 1 to 3; an empty set
        // still gives one value.
        const std::vector<float> keptX(&modXY::sXTT[0], &modXY::sXTT[0] + keptNum + 1);
        const std::vector<float> keptY(&modXY::sYTT[0], &modXY::sYTT[0] + keptNum + 1);
        const bool keptPrompt = modGeneral::bSavePrompt;
        modGeneral::cDataType.clear();
        modMenuVariables::cSavePage = QStringLiteral("LoadXY");
        modGlobalMethods::ShowModalCentered(formSave::instance(), this);
        App::DoEvents(-1);
        // Fewer than two points counts as a failed load, and count, values and save prompt are all
        // put back. The change must be noted before the count is restored, since it decides on the
        // message: going from 5 points to 1 reports insufficient data, while a set that had 1 and
        // still has 1 is restored silently.
        if (modXY::iXYNum < 2) {
            const bool changed = modXY::iXYNum != keptNum;
            modXY::iXYNum = keptNum;
            for (int i = 0; i <= keptNum; ++i) {
                modXY::sXTT[i] = keptX[static_cast<size_t>(i)];
                modXY::sYTT[i] = keptY[static_cast<size_t>(i)];
            }
            modGeneral::bSavePrompt = keptPrompt;
            if (changed)
                modGeneral::iMessageButton =
                    MsgBox(QStringLiteral("Graphing (x,y) data requires at least 2 data points..."), 64,
                           QStringLiteral("Insufficient Data"));
        }
        // Stored deletions belong to the data set they came from.
        if (modXY::iXYNum != keptNum || !std::equal(keptX.begin() + 1, keptX.end(), &modXY::sXTT[1])
            || !std::equal(keptY.begin() + 1, keptY.end(), &modXY::sYTT[1]))
            GSResetUndo();
        GraphMenuCheck();
        // This check comes before the extents and the drawing, so values the current scale type
        // refuses are not plotted with it.
        if (ScaleTypeRefuses(modGraph::iGraphScaleType)) {
            modGeneral::iMessageButton = MsgBox(
                QStringLiteral("The data points loaded contain X or Y values that are less than or equal to zero.")
                    + cr + cr
                    + QStringLiteral("These values are not compatible with the current Log Scale. The current Scale "
                                     "will be switched to Linear.")
                    + cr + cr + QStringLiteral("Do you want to continue?"),
                48, QStringLiteral("Scale Type"));
            modGraph::iGraphScaleType = 1;
        }
        // The extents must be found before the plot is drawn, as the mapping depends on them.
        // These steps also run after a rollback, so plot and grid show the restored data.
        GSDetermineMinMax(0);
        PBDrawGraphMain();
        DrawGraphDataGrid();
    }, opt);
    return true;
}

bool formGraph::_mnuGraphCopyScreenImage_Action()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { close(); };
    modGlobalMethods::guard(QStringLiteral("formGraph: mnuGraphCopyScreenImage_Click"), [&] {
        // Only the client widget and its children are rendered, and this happens before the
        // message box opens. Format_RGB32 carries no transparency, so the copied picture is
        // opaque.
        const QImage picture = client_->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ui::responder().setClipboardImage(picture);
        const QChar cr(13);
        modGeneral::iMessageButton = MsgBox(
            QStringLiteral("The current screen image has been Copied to the Clipboard, and can now be Pasted into "
                           "another program (presentation program, word processor, graphics, etc.).")
                + cr + cr
                + QStringLiteral("In addition, you save the current screen image to the Desktop by pressing Shift + "
                                 "Command + 3."),
            64, QStringLiteral("Screen Image"));
    }, opt);
    return true;
}

// ---------------------------------------------------------------- help, colours, customer support

void formGraph::mnuGraphGraphingHelpMethod()
{
    // The page name must be set before the help window is shown, since nothing else passed here
    // tells it which page is wanted.
    modMenuVariables::cHelpPage = QStringLiteral("HelpGraph");
    modGlobalMethods::ShowModalCentered(formXYHelp::instance(), this);
    App::DoEvents(-1);
}

bool formGraph::_mnuGraphGraphingHelp_Action() { mnuGraphGraphingHelpMethod(); return true; }

void formGraph::mnuGraphSetGraphColorsMethod()
{
    modMenuVariables::cMessagePage = QStringLiteral("GraphSetColors");
    modGlobalMethods::ShowModalCentered(formXYMessages::instance(), this);
    App::DoEvents(-1);
    PanelGraphMainx* plot = PanelGraphMain();
    // The colours are read from the settings after the dialog has closed, and applied whether or
    // not anything was changed there. The background and both cursors are set directly; the pens
    // must be renewed before PBDrawGraphMain, or the plot would be drawn with the former colours.
    plot->setBackColour(formMain::myQBColor(modSettingsGraph::iGraphBackColor));
    plot->PictureBoxGraphLC()->setFill(formMain::myQBColor(modSettingsGraph::iGraphCursorColor));
    plot->PictureBoxGraphRC()->setFill(formMain::myQBColor(modSettingsGraph::iGraphCursorColor));
    PBSetGraphPenColors();
    PBDrawGraphMain();
    PBSetSmoothingMode();
}

bool formGraph::_mnuGraphCustomerSupport_Action()
{
    // As with the help page, the splash window is told what to show through a shared variable set
    // beforehand.
    modMenuVariables::cSplashPage = QStringLiteral("Customer");
    modGlobalMethods::ShowModalCentered(formSplash::instance(), this);
    App::DoEvents(-1);
    return true;
}
