// formSave: printing the (x,y) data set and the gel results.
#include <QCheckBox>
#include <QPagedPaintDevice>

#include "common/UiSeam.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modXY.h"
#include "files/DataPrintout.h"
#include "files/GelResultsTable.h"
#include "files/formSave.h"

#include <algorithm>

// Prints either the (x,y) points or the gel results, as cSavePage selects, and closes the window
// once that is done. printXY and printGel each hand a callback to ui::responder().print; given a
// device, the callback turns the stored values into rows of text, lays them out for that device's
// page size and paints them. Both return a failure text, and an empty one counts as success. On
// failure saveFailed reports it and sets the answer in iMessageButton: 2 closes the window,
// anything else goes on to afterError.
void formSave::ShowPrintData()
{
    guarded("ShowPrintData", [&] {
        QString failure;
        if (modMenuVariables::cSavePage == QLatin1String("PrintXY"))
            failure = printXY();
        else if (modMenuVariables::cSavePage == QLatin1String("PrintGel"))
            failure = printGel();
        if (!failure.isEmpty()) {
            // The job could not be put out (a PDF file on a full disk): reported as a failed
            // write is, the old file kept.
            saveFailed("ShowPrintData", failure, false);
            if (modGeneral::iMessageButton == 2)
                CloseFormSave();
            else
                afterError();
            return;
        }
        CloseFormSave();
    });
}

QString formSave::printXY()
{
    const bool polar = myCInt(modGeneral::sPolarVar[7]) == 1;
    setWindowTitle(QStringLiteral("Print ") + dataLabel() + QStringLiteral(" Data"));
    QString failure;
    ui::responder().print(windowTitle(), [&](QPagedPaintDevice& device) {
        const printout::PagePoints page = printout::SurfacePoints(device);
        // A negative count becomes 0, which keeps the reserve below from being asked for a huge
        // size.
        const int n = std::clamp(modXY::iXYNum, 0, 100000);
        std::vector<std::pair<QString, QString>> rows;
        rows.reserve(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) {
            if (!polar) {
                rows.emplace_back(myCStr(modXY::sXTT[i]), myCStr(modXY::sYTT[i]));
                continue;
            }
            // The conversion passes through shared registers, so the results in 11 and 12 must be
            // taken before the next point overwrites them.
            modGeneral::sPolarVar[9] = modXY::sXTT[i];
            modGeneral::sPolarVar[10] = modXY::sYTT[i];
            ConvertPolar();
            rows.emplace_back(myCStr(modGeneral::sPolarVar[11]), myCStr(modGeneral::sPolarVar[12]));
        }
        // The rows are already converted by now, so the two branches differ only in their column
        // headings.
        const printout::Job job = polar ? printout::XYJob(page.W, page.H, QStringLiteral("r"), QString(QChar(216)),
                                                          std::move(rows))
                                        : printout::XYJob(page.W, page.H, QStringLiteral("X"), QStringLiteral("Y"),
                                                          std::move(rows));
        printout::Paint(device, job);
    }, &failure);
    return failure;
}

QString formSave::printGel()
{
    QString failure;
    ui::responder().print(QStringLiteral("Print gel Data"), [&](QPagedPaintDevice& device) {
        setWindowTitle(QStringLiteral("Print gel Data"));
        const printout::PagePoints page = printout::SurfacePoints(device);
        // The ticks at this moment choose the columns, whatever the switches hold.
        std::vector<int> cols;
        for (int k = 1; k <= geltable::kResults; ++k)
            if (GelColumnBox(k)->isChecked())
                cols.push_back(k);
        // Column 0, the name, leads the headings and every row whatever is ticked. With boxes 2
        // and 5 ticked, headings and rows alike run 0, 2, 5, because both follow cols.
        std::vector<QString> headings{geltable::ShortHeading(0, false)};
        for (int k : cols)
            headings.push_back(geltable::ShortHeading(k, modGel::bNormalizeFlag));
        // myCStr is a member function, so it is wrapped to let the table code format numbers
        // without knowing this class.
        const geltable::ToText str = [this](float v) { return myCStr(v); };
        const int n = geltable::SegmentCount();
        std::vector<std::vector<QString>> rows;
        rows.reserve(static_cast<size_t>(n));
        for (int i = 1; i <= n; ++i) {
            geltable::Row r = geltable::SegmentRow(i, str, modGeneral::iNumberFormat);
            std::vector<QString> row{printout::NameStart(r[0], 15)};
            // Moving the cells out is sound because cols holds each number once, so no cell is
            // read again after its move.
            for (int k : cols)
                row.push_back(std::move(r[static_cast<size_t>(k)]));
            rows.push_back(std::move(row));
        }
        printout::Paint(device, printout::GelJob(page.W, page.H, modGel::cSequenceString, headings, std::move(rows)));
    }, &failure);
    return failure;
}
