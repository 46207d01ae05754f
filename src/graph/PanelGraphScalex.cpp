// PanelGraphScalex: the graph editor's Set Scale page.
#include "graph/PanelGraphScalex.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"
#include "graph/GraphPlotRules.h"

using namespace msgui;

namespace {
// Places a child of a group box at page coordinates.
template <class T> T* inGroup(QGroupBox* g, const char* name, int left, int top, int width, int height)
{
    // Child positions count from the group's own corner, so the group's place is taken off the
    // page coordinates. The first scale type, at page (14, 172) in a group at (11, 156), lands at
    // (3, 16). The group must already be placed and lie directly on the page.
    return place<T>(g, name, left - g->x(), top - g->y(), width, height);
}
} // namespace

// Builds the page hidden, at fixed pixel places, and wires each button to its action through
// guarded. No scale type is checked here; CheckScaleTypeInForce does that from the shared setting.
PanelGraphScalex::PanelGraphScalex(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 231, 285);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGraphScaleTitle", QStringLiteral("Set Scale"), 0, 7, 231, 20, 16, true,
                    Qt::AlignHCenter | Qt::AlignTop);
    m_labels[0] = label(this, "LabelGraphScale1", QStringLiteral("X min:"), 8, 35, 42, 15);
    m_labels[1] = label(this, "LabelGraphScale2", QStringLiteral("X max:"), 8, 62, 45, 15);
    m_labels[2] = label(this, "LabelGraphScale3", QStringLiteral("Y min:"), 9, 96, 41, 15);
    m_fields[0] = place<QLineEdit>(this, "TextBoxScale1", 53, 34, 166, 20);
    m_fields[1] = place<QLineEdit>(this, "TextBoxScale2", 53, 60, 166, 20);
    m_fields[2] = place<QLineEdit>(this, "TextBoxScale3", 54, 95, 165, 20);
    m_group = place<QGroupBox>(this, "GroupBoxGraphScale", 11, 156, 208, 92);
    m_group->setTitle(QStringLiteral("Scale Type"));
    struct Radio { const char* name; const char* caption; int top, width; };
    // The tops are page coordinates, 18 pixels apart, which inGroup turns into places within the
    // group. The row order fixes the type numbers: row i becomes scale type i + 1.
    static const Radio radios[4] = {{"RadioButtonGraphScale1", "Linear", 172, 65},
                                    {"RadioButtonGraphScale2", "Semi-Log (X-Linear)", 190, 143},
                                    {"RadioButtonGraphScale3", "Semi-Log (Y-Linear)", 208, 142},
                                    {"RadioButtonGraphScale4", "Log-Log", 226, 74}};
    for (int i = 0; i < 4; ++i) {
        m_radios[i] = inGroup<QRadioButton>(m_group, radios[i].name, 14, radios[i].top, radios[i].width, 17);
        m_radios[i]->setText(QString::fromLatin1(radios[i].caption));
        m_radios[i]->setFont(systemFont(12));
        // The click handler outlives this pass of the loop, so it keeps its own copy of the type
        // number instead of a reference to i.
        const int k = i + 1;
        onClick(m_radios[i], [this, k] { guarded("RadioButtonGraphScale_Action", [&] { RadioButtonGraphScale_Action(k); }); });
    }
    m_ok = button(this, "ButtonGraphScaleOK", QStringLiteral("OK"), 5, 255, 70, 20);
    m_cancel = button(this, "ButtonGraphScaleCancel", QStringLiteral("Cancel"), 155, 255, 70, 20);
    m_fields[3] = place<QLineEdit>(this, "TextBoxScale4", 54, 121, 165, 20);
    m_labels[3] = label(this, "LabelGraphScale4", QStringLiteral("Y max:"), 9, 123, 44, 15);
    m_full = button(this, "ButtonGraphScaleFull", QStringLiteral("Full Scale"), 80, 255, 70, 20);
    // Runs only after the fourth box has been made above; before that m_fields[3] holds no valid
    // pointer.
    for (QLineEdit* f : m_fields)
        f->setFont(systemFont(12));
    // Tab: OK, Full Scale, Cancel, the four boxes, then the scale types.
    QWidget* order[] = {m_ok, m_full, m_cancel, m_fields[0], m_fields[1], m_fields[2], m_fields[3], m_radios[0]};
    // Links neighbours in pairs, so eight entries give seven calls and order[i + 1] stays inside
    // the array.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    onClick(m_ok, [this] { guarded("ButtonGraphScaleOK_Action", [this] { ButtonGraphScaleOK_Action(); }); });
    onClick(m_full, [this] { guarded("ButtonGraphScaleFull_Action", [this] { ButtonGraphScaleFull_Action(); }); });
    onClick(m_cancel, [this] { guarded("ButtonGraphScaleCancel_Action", [this] { ButtonGraphScaleCancel_Action(); }); });
}

// Brings the buttons in line with iGraphScaleType. A value outside 1 to 4 changes no button, which
// also keeps the index k - 1 inside the array.
void PanelGraphScalex::CheckScaleTypeInForce()
{
    const int k = modGraph::iGraphScaleType;
    if (k >= 1 && k <= 4)
        m_radios[k - 1]->setChecked(true);
}

// Stores the new type at the click, not at OK, and only once the data have passed. Linear can show
// any value and needs no test.
void PanelGraphScalex::RadioButtonGraphScale_Action(int k)
{
    if (k == 1) {
        modGraph::iGraphScaleType = 1;
        return;
    }
    // The captions name the linear axis, so the test falls on the other one: type 2 (X-Linear)
    // tests Y, type 3 (Y-Linear) tests X and type 4 tests both.
    const bool testX = k == 3 || k == 4, testY = k == 2 || k == 4;
    bool offends = false;
    // The data arrays are read from index 1 to iXYNum. The loop stops at the first value of zero
    // or less, and an empty data set offends nothing, so the type is then accepted.
    for (int i = 1; i <= modXY::iXYNum && !offends; ++i)
        offends = (testX && modXY::sXTT[i] <= 0) || (testY && modXY::sYTT[i] <= 0);
    if (offends) {
        const QChar cr(13);
        QString text;
        if (k == 2)
            text = QStringLiteral("The current data points in memory contains Y values that are less than or equal to "
                                  "zero.") + cr + cr + QStringLiteral("Scale Type cannot be changed to Semi-Log (X-Linear).");
        else if (k == 3)
            text = QStringLiteral("The current data points in memory contains X values that are less than or equal to "
                                  "zero.") + cr + cr + QStringLiteral("Scale Type cannot be changed to Semi-Log (Y-Linear)");
        else
            text = QStringLiteral("The current data points in memory contains X or Y values that are less than or "
                                  "equal to zero.");
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, 16, QStringLiteral("Scale Type"));
        // The click has already moved the check mark to the refused type. iGraphScaleType still
        // holds the old one, so checking its button again brings the page back in step.
        CheckScaleTypeInForce();
        return;
    }
    modGraph::iGraphScaleType = k;
    m_radios[k - 1]->setChecked(true);
}

// Hands the four texts to CheckScale in the order X min, X max, Y min, Y max, together with the
// scale type and axis directions. The returned values are used in that same order.
void PanelGraphScalex::ButtonGraphScaleOK_Action()
{
    const QString texts[4] = {m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text()};
    const graphrules::ScaleCheck c =
        graphrules::CheckScale(texts, modGraph::iGraphScaleType, modGraph::iGraphDirectionX, modGraph::iGraphDirectionY);
    // A failed check shows its own text and title and leaves the page open with the typed entries,
    // before any shared value has been touched.
    if (!c.ok) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(c.text, c.code, c.title);
        return;
    }
    modGraph::sGraphMessageValueX1 = c.values[0];
    modGraph::sGraphMessageValueX2 = c.values[1];
    modGraph::sGraphMessageValueY1 = c.values[2];
    modGraph::sGraphMessageValueY2 = c.values[3];
    // The return flag tells how the page was left: 1 for OK with new limits, 2 for Full Scale, 0
    // for Cancel. It is set before closing so that it is in place once the window closes.
    modGeneral::iMessageReturnFlag1 = 1;
    formXYMessages::instance()->CloseFormXYMessages();
}

// Leaves the boxes unread and the stored limits as they were; flag 2 alone carries the request.
void PanelGraphScalex::ButtonGraphScaleFull_Action()
{
    modGeneral::iMessageReturnFlag1 = 2;
    formXYMessages::instance()->CloseFormXYMessages();
}

void PanelGraphScalex::ButtonGraphScaleCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
