// Stand-ins for the options page (its panel PanelXYSetupOptionsx and routines come
// with the options page) and for the tutorial window's step text, so the setup
// window can show both pages until those land.
#include <QLabel>
#include <QPushButton>

#include "common/modGeneral.h"
#include "common/modOther.h"
#include "common/modSettingsXY.h"
#include "digitizer/setup/formXYSetup.h"
#include "startup/formFloating.h"

QWidget* formXYSetup::OptionsPanelWidget()
{
    if (auto* panel = findChild<QWidget*>(QStringLiteral("PanelXYSetupOptions")))
        return panel;
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("PanelXYSetupOptions"));
    panel->setGeometry(274, 40, 80, 80);
    panel->setVisible(false);
    auto* ok = new QPushButton(QStringLiteral("OK"), panel);
    ok->setObjectName(QStringLiteral("ButtonXYSetupOptionsOK"));
    ok->setGeometry(380, 150, 80, 28);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), panel);
    cancel->setObjectName(QStringLiteral("ButtonXYSetupOptionsCancel"));
    cancel->setGeometry(470, 150, 80, 28);
    connect(ok, &QPushButton::clicked, this, [this] { CloseFormXYSetup(); });
    connect(cancel, &QPushButton::clicked, this, [this] {
        modGeneral::iCancelFlag = 1;
        CloseFormXYSetup();
    });
    return panel;
}

void formXYSetup::ShowXYSetupOptions()
{
    QString title = QStringLiteral("Graph Digitizing Options  [") + ModeName(modSettingsXY::iXYScanModeValue)
                    + QStringLiteral("]");
    if (modOther::iXYDemoImage > 0)
        title += QStringLiteral(" - default options have been pre-selected");
    setWindowTitle(title);
    XYSetupOptionsLayout();
    QWidget* panel = OptionsPanelWidget();
    panel->move(0, 0);
    panel->setVisible(true);
}

void formXYSetup::XYSetupOptionsLayout() {}

void formXYSetup::TutorialShowMessageXY(const QString& step)
{
    if (formFloating::exists())
        formFloating::instance()->setProperty("tutorialStep", step);
}
