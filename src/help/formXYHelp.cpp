// formXYHelp: the digitizer and graph help window; for now the options help pages only.
#include "help/formXYHelp.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "common/DialogFlags.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "menus/MenuTree.h"
#include "menus/mnuHelpGraph.h"

formXYHelp::formXYHelp(QWidget* parent)
    : QDialog(parent, DialogFlags::PageWindowFlags()), CheckedConversions("formXYHelp", &iLocalExit)
{
    setAttribute(Qt::WA_DeleteOnClose);
    DialogFlags::MakePageWindow(this);
    Event_Open();
}

formXYHelp* formXYHelp::instance()
{
    if (!s_instance)
        s_instance = new formXYHelp();
    return s_instance;
}

QString formXYHelp::OptionsPageTitle(const QString& code)
{
    static const std::pair<const char*, const char*> pages[] = {
        {"HelpOptionsXYMainImageView", "Main Image View"},
        {"HelpOptionsColorType", "Color Type"},
        {"HelpOptionsScale", "Scale"},
        {"HelpOptionsScaleTimeDate", "Time/Date Scales"},
        {"HelpOptionsLineSide", "Line Side | Point Assignment"},
        {"HelpOptionsLineDirection", "Line Follow Direction"},
        {"HelpOptionsGridLine", "Grid Line Filter"},
        {"HelpOptionsLineAlgorithm", "Line Follow Algorithm"},
        {"HelpOptionsSpeed", "Speed"},
        {"HelpOptionsMultiLine", "Multi-line Method"},
        {"HelpOptionsCyclicFollow", "Cyclic Line Follow Mode"},
        {"HelpOptionsCyclicReversal", "Cyclic Reversal Method"},
        {"HelpOptionsBarType", "Bar Graph Type"},
        {"HelpOptionsDashedMethod", "Dashed/Dotted Line Follow Method"},
        {"HelpOptionsContourFollow", "Contour Line Follow Start"},
        {"HelpOptionsContourMethod", "Contour Line Follow Method"},
        {"HelpOptionsRasterDirection", "Raster Scan Direction"},
        {"HelpOptionsManualMethod", "Manual Point Assignment Method"},
        {"HelpOptionsManualAutoX", "Automatic X Increments"},
        {"HelpOptionAngleUnits", "Angle Units"},
    };
    for (const auto& [c, title] : pages)
        if (code == QLatin1String(c))
            return QString::fromLatin1(title);
    return {};
}

void formXYHelp::Event_Open()
{
    iLocalExit = 0;
    modGeneral::iCancelFlag = 0;
    if (!OptionsPageTitle(modMenuVariables::cHelpPage).isEmpty()) {
        ShowXYHelpOptions();
        return;
    }
    if (modMenuVariables::cHelpPage == QLatin1String("HelpGraph")) {
        // The graph editor's help: its topic menubar over a general page with no topic yet.
        installMenuBar(this, menus::mnuHelpGraph());
        ShowXYHelpOptions();
        setWindowTitle(QStringLiteral("Graphing Help"));
        LabelHelpTitle->clear();
        return;
    }
    // A page this window does not know closes it at once.
    QTimer::singleShot(0, this, [this] { close(); });
}

void formXYHelp::ShowXYHelpOptions()
{
    setWindowTitle(QStringLiteral("Graph Digitizing Options - Help"));
    DialogFlags::SetFixedPageSize(this, QSize(600, 465));
    if (!LabelHelpTitle) {
        LabelHelpTitle = new QLabel(this);
        LabelHelpTitle->setObjectName(QStringLiteral("LabelHelpTitle"));
        LabelHelpTitle->setGeometry(20, 16, 560, 24);
        QFont f = LabelHelpTitle->font();
        f.setPixelSize(18);
        f.setBold(true);
        LabelHelpTitle->setFont(f);
        ButtonHelpOK = new QPushButton(QStringLiteral("OK"), this);
        ButtonHelpOK->setObjectName(QStringLiteral("ButtonHelpOK"));
        ButtonHelpOK->setGeometry(505, 430, 75, 24);
        connect(ButtonHelpOK, &QPushButton::clicked, this, [this] { close(); });
    }
    ButtonHelpOK->setDefault(true);
    LabelHelpTitle->setText(OptionsPageTitle(modMenuVariables::cHelpPage));
}
