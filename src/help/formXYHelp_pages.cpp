// formXYHelp: filling the mode page and the options page.
#include <QPushButton>
#include <QTimer>

#include "common/modMenuVariables.h"
#include "common/modProductVariables.h"
#include "help/PanelHelpPagesx.h"
#include "help/XYHelpContent.h"
#include "help/formXYHelp.h"

// Fills the mode page from the row that cHelpPage selects. The code is read here again and not
// passed in, so it must not change between the caller storing it and this call.
void formXYHelp::ShowXYHelpMode()
{
    guarded("ShowXYHelpMode", [&] {
        PanelHelpModeXY* page = PanelHelpMode();
        helppages::MakeDefaultAndCancel(page->ButtonHelpMode());
        setWindowTitle(QStringLiteral("Graph Digitizing Mode - Help"));
        page->resize(496, 280);
        FitToContent(page->width(), page->height());
        page->move(0, 0);
        const int mode = xyhelp::ModeFor(modMenuVariables::cHelpPage);
        // ModeFor gives 0 for a code outside HelpModeB1 to HelpModeB10, so Mode is asked for a row
        // from 1 to 10 and nothing else. With 0 the close timer starts and the labels stay
        // unwritten.
        if (mode != 0) {
            const xyhelp::ModePage& row = xyhelp::Mode(mode);
            page->PictureBoxHelpMode()->setPixmap(row.picture());
            helppages::SetPageText(page->LabelHelpMode1(), QString::fromLatin1(row.title));
            helppages::SetPageText(page->LabelHelpMode2(), xyhelp::ModeDescription(mode));
            helppages::SetPageText(page->LabelHelpMode3(), xyhelp::ModeFeaturesText(mode));
        } else {
            TimerFormClose()->start();
        }
        page->setVisible(true);
    });
}

void formXYHelp::ShowXYHelpOptions()
{
    guarded("ShowXYHelpOptions", [&] {
        PanelHelpOptionsXY* page = PanelHelpOptions();
        helppages::MakeDefaultAndCancel(page->ButtonHelpOptions());
        // Hidden before the lookup, so the button appears just for a page whose row asks for it.
        page->ButtonHelpOptionsTimeDate()->setVisible(false);
        setWindowTitle(QStringLiteral("Graph Digitizing Options - Help"));
        page->resize(600, 465);
        FitToContent(page->width(), page->height());
        page->move(0, 0);
        // A null row means the code has no options page; the window then leaves through the close
        // timer.
        if (const xyhelp::OptionPage* p = xyhelp::OptionPageFor(modMenuVariables::cHelpPage)) {
            page->PictureBoxHelpOptions()->setPixmap(p->picture());
            if (p->showsTimeDate)
                page->ButtonHelpOptionsTimeDate()->setVisible(true);
            helppages::SetPageText(page->LabelHelpOptions1(), QString::fromLatin1(p->title));
            // The product name is handed in because some paragraphs end with it and the File Menu
            // words.
            helppages::SetPageText(page->LabelHelpOptions2(),
                                   xyhelp::OptionText(*p, modProductVariables::cProductName));
        } else {
            TimerFormClose()->start();
        }
        page->setVisible(true);
    });
}
