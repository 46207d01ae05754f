// GelMenuCheck over every stage, mode, box count, drawing method and background
// kind: the enabled state, visibility and check mark of every gel menu item and the
// state of every toolbar button, against a reviewed table kept beside the tests.
// Setting ZIDEZOZ_WRITE_GOLDEN=1 writes the table afresh (then review the diff).
#include <QFile>
#include <gtest/gtest.h>

#include "GelWindowFixture.h"
#include "menus/MenuTree.h"
#include "menus/toolbarGel.h"

namespace {

const QString kGolden = QStringLiteral(ZIDEZOZ_SOURCE_DIR "/tests/gel/golden/GelMenuCheck.txt");

// Every named item of the menubar, in menu order.
QList<QAction*> allItems(formGel* w)
{
    QList<QAction*> out;
    std::function<void(QAction*)> walk = [&](QAction* a) {
        out << a;
        for (int i = 0; i < MenuTree::Count(a); ++i)
            walk(MenuTree::Item(a, i));
    };
    for (const char* top : {"mnuGelOptions", "mnuGelHelp", "mnuGelExit"})
        walk(w->MenuItem(QString::fromLatin1(top)));
    return out;
}

// One character per item: e enabled (stored flag and item), d disabled; upper case
// while visible; a trailing * when checked.
QString itemState(formGel* w, QAction* a)
{
    const bool on = w->MenuEnabled(a->objectName());
    QString s = QString(QLatin1Char(on ? 'e' : 'd'));
    if (a->isVisible())
        s = s.toUpper();
    if (a->isChecked())
        s += QLatin1Char('*');
    return s;
}

} // namespace

TEST_F(GelWindowTest, GelMenuCheckGoldenTable)
{
    formGel* w = openGel(plainGel());
    const QList<QAction*> items = allItems(w);
    ASSERT_EQ(items.size(), 67);
    const QList<QAction*> buttons = w->tbrGel()->actions();
    ASSERT_EQ(buttons.size(), 16);

    QStringList table;
    QString header = QStringLiteral("# items:");
    for (QAction* a : items)
        header += QLatin1Char(' ') + a->objectName();
    table << header;
    modSettingsGel::iGelSpeed = 1;
    modSettingsGel::iGelViewType = 1;
    modSettingsGel::iGelLabelPositions = 1;
    modGel::iMWCalcMethod = 1;
    for (int stage : {0, 5, 10, 20, 30, 35})
        for (int mode : {1, 2, 3})
            for (int boxes : {0, 1})
                for (int method : {1, 2})
                    for (int kind : {1, 5}) {
                        modSettingsGel::iGelScanMode = mode;
                        modGel::cGelModeText1 = mode == 1 ? QStringLiteral("Lane") : QStringLiteral("Segment");
                        modGel::cGelModeText2 = mode == 1 ? QStringLiteral("Lanes") : QStringLiteral("Segments");
                        modGel::iGelNum = boxes;
                        modGel::iGelDrawMethod = method;
                        modGel::iGelBackCorrection = kind;
                        // From the drawing stage each time, so what a stage keeps is the
                        // drawing stage's.
                        modGel::iGelProgressFlag = 0;
                        w->GelMenuCheck();
                        modGel::iGelProgressFlag = stage;
                        w->GelMenuCheck();
                        QString row = QStringLiteral("stage %1 mode %2 boxes %3 method %4 kind %5 |")
                                          .arg(stage, 2).arg(mode).arg(boxes).arg(method).arg(kind);
                        for (QAction* a : items)
                            row += QLatin1Char(' ') + itemState(w, a);
                        row += QStringLiteral(" | tools");
                        for (QAction* b : buttons)
                            row += QLatin1String(b->isEnabled() ? " e" : " d");
                        row += QStringLiteral(" | ") + w->MenuItem(QStringLiteral("mnuGelSegmentLabelPositions"))->text();
                        table << row;
                    }
    modGel::iGelNum = 0;
    modGel::iGelProgressFlag = 0;
    const QString text = table.join(QLatin1Char('\n')) + QLatin1Char('\n');

    if (qEnvironmentVariableIntValue("ZIDEZOZ_WRITE_GOLDEN") == 1) {
        QFile out(kGolden);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(text.toUtf8());
        GTEST_SKIP() << "written " << kGolden.toStdString();
    }
    QFile in(kGolden);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << kGolden.toStdString();
    const QStringList expected = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
    const QStringList got = text.split(QLatin1Char('\n'));
    ASSERT_EQ(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], expected[i]) << "row " << i;
}

// Back from the results to the density profile keeps the results items on view and the
// box commands hidden until the drawing stage comes again.
TEST_F(GelWindowTest, VisibilityKeptFromTheResultsUntilTheDrawingStage)
{
    modSettingsGel::iGelScanMode = 1;
    formGel* w = openGel(plainGel());
    modGel::iGelNum = 1;
    auto shown = [w](const char* n) { return w->MenuItem(QString::fromLatin1(n))->isVisible(); };
    for (int stage : {30, 20}) {
        modGel::iGelProgressFlag = stage;
        w->GelMenuCheck();
        SCOPED_TRACE(stage);
        for (const char* n : {"mnuGelMWCalculationMethod", "mnuGelHideShowYPositionLines", "mnuGelExpandGrid"})
            EXPECT_TRUE(shown(n)) << n;
        for (const char* n : {"mnuGelCopySegment", "mnuGelSep1", "mnuGelDrawingMethod", "mnuGelSetDigitizingSpeed",
                              "mnuGelLoadSegmentPositions"})
            EXPECT_FALSE(shown(n)) << n;
    }
    EXPECT_TRUE(w->MenuEnabled(QStringLiteral("mnuGelSetScreenColors")));
    EXPECT_FALSE(w->MenuEnabled(QStringLiteral("mnuGelExpandGrid")));
    modGel::iGelProgressFlag = 0;
    w->GelMenuCheck();
    EXPECT_FALSE(shown("mnuGelMWCalculationMethod"));
    EXPECT_FALSE(shown("mnuGelHideShowYPositionLines"));
    EXPECT_TRUE(shown("mnuGelCopySegment"));
    EXPECT_TRUE(shown("mnuGelSetDigitizingSpeed"));
    modGel::iGelNum = 0;
}
