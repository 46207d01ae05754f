// Stands in for the general help topics of the digitizer and the graph editor
// until their pages are written: a topic shows its caption as the title on the
// general page, with no text and no picture; an entry without a topic (Quit,
// or any other code) closes the window.
#include <QAction>
#include <QTimer>

#include "common/modMenuVariables.h"
#include "help/PanelHelpPagesx.h"
#include "help/XYHelpContent.h"
#include "help/formXYHelp.h"
#include "menus/mnuHelpGraph.h"
#include "menus/mnuHelpXY.h"

namespace {

bool IsTopic(const QString& code, bool graph)
{
#define HELPXY_S_Title(name)
#define HELPXY_S_Sep(name)
#define HELPXY_S_Quit(name)
#define HELPXY_S_Topic(name) if (code == QLatin1String(#name)) return true;
    if (!graph) {
#define HELPXY(name, kind) HELPXY_S_##kind(name)
#include "help/XYHelpEntries.inc"
#undef HELPXY
    } else {
#define HELPGRAPH(name, kind) HELPXY_S_##kind(name)
#include "help/XYHelpEntries.inc"
#undef HELPGRAPH
    }
    return false;
}

// The caption as the menu shows it: access-key marks taken out.
QString Caption(QAction* item)
{
    QString text = item->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QChar(1), QLatin1Char('&'));
    return text.trimmed();
}

} // namespace

void formXYHelp::ShowXYHelpGeneral()
{
    guarded("ShowXYHelpGeneral", [&] {
        PanelHelpGeneralXY* page = PanelHelpGeneral();
        if (PanelHelpOptions()->isVisibleTo(this)) {
            PanelHelpOptions()->setVisible(false);
            page->setVisible(true);
        }
        page->ButtonHelpGeneralTimeDate()->setVisible(false);
        const QString code = modMenuVariables::cHelpPage;
        if (IsTopic(code, false)) {
            helppages::SetPageText(page->LabelHelpGeneral1(), Caption(menus::mnuHelpXY()->Item(code)));
            helppages::SetPageText(page->LabelHelpGeneral2(), QString());
            page->PictureBoxHelpGeneral()->setPixmap(QPixmap());
            if (xyhelp::IsTickMarkTopic(code))
                page->ButtonHelpGeneralTimeDate()->setVisible(true);
        } else {
            TimerFormClose()->start();
        }
        page->setVisible(true);
    });
}

void formXYHelp::ShowGraphHelpGeneral()
{
    guarded("ShowGraphHelpGeneral", [&] {
        PanelHelpGeneralXY* page = PanelHelpGeneral();
        const QString code = modMenuVariables::cHelpPage;
        if (IsTopic(code, true)) {
            helppages::SetPageText(page->LabelHelpGeneral1(), Caption(menus::mnuHelpGraph()->Item(code)));
            helppages::SetPageText(page->LabelHelpGeneral2(), QString());
            page->PictureBoxHelpGeneral()->setPixmap(QPixmap());
        } else {
            TimerFormClose()->start();
        }
        page->setVisible(true);
    });
}
