// PanelGraphSmoothDerivx: the graph editor's smoothing and derivative page.
#include "graph/PanelGraphSmoothDerivx.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modGraph.h"
#include "common/modXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/formXYMessages.h"

using namespace msgui;

// Builds the page hidden, with the smoothing methods in one group box and the derivative methods
// in another. No method is checked here; the radio buttons only report clicks, and OK judges the
// whole choice.
PanelGraphSmoothDerivx::PanelGraphSmoothDerivx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 281, 270);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGraphSmoothDerivTitle", QStringLiteral("Smooth/Derivative Data"), 0, 4, 281, 20, 16,
                    true, Qt::AlignHCenter | Qt::AlignTop);
    m_group1 = place<QGroupBox>(this, "GroupBoxGraphSmoothDeriv1", 8, 82, 265, 74);
    m_group1->setTitle(QStringLiteral("Smooth Type"));
    m_group1->setFont(systemFont(12));
    static const char* const captions[7] = {"Standard n-Point Smooth", "Weighted Quadratic Cubic Smooth",
                                            "Weighted Quartic Quintic Smooth", "Standard 1st Derivative (dy/dx)",
                                            "1st Deriv Weighted Quadratic Smooth ", "1st Deriv Weighted Cubic Quartic Smooth",
                                            "2nd Deriv Weighted Quadratic Cubic Smooth"};
    // Matched by index with the captions above; the two arrays must keep the same order and
    // length.
    static const int widths[7] = {174, 221, 216, 213, 255, 253, 255};
    // Makes radio button i in row `row` of group g. Rows are 18 pixels apart from 16 down, so the
    // third row starts at 52.
    auto radio = [&](int i, QGroupBox* g, int row, double pt) {
        const QByteArray name = "RadioButtonGraphSmoothDeriv" + QByteArray::number(i + 1);
        // Inside its group: the place is the group's own.
        m_radios[i] = place<QRadioButton>(g, name.constData(), 3, 16 + 18 * row, widths[i], 17);
        m_radios[i]->setText(QString::fromLatin1(captions[i]));
        m_radios[i]->setFont(systemFont(pt));
        // The handler outlives this call, so it holds its own copy of the method number, 1 to 7.
        const int k = i + 1;
        onClick(m_radios[i],
                [this, k] { guarded("RadioButtonGraphSmoothDeriv_Action", [&] { RadioButtonGraphSmoothDeriv_Action(k); }); });
    };
    // The longest captions fit their radio buttons a size (two in the second group) below the titles.
    for (int i = 0; i < 3; ++i)
        radio(i, m_group1, i, 11);
    m_ok = button(this, "ButtonGraphSmoothDerivOK", QStringLiteral("OK"), 197, 32, 75, 20);
    m_cancel = button(this, "ButtonGraphSmoothDerivCancel", QStringLiteral("Cancel"), 197, 60, 75, 20);
    label(this, "LabelGraphSmoothDeriv1", QStringLiteral("n-Point Smoothing"), 11, 31, 115, 15);
    m_combo = place<QComboBox>(this, "ComboBoxGraphSmoothDeriv", 10, 49, 125, 21);
    // Fills eleven entries, 5 to 25 in steps of 2, so index n stands for 2 * n + 5 points.
    // ButtonGraphSmoothDerivOK_Action relies on this rule and must change with the list.
    for (int n = 5; n <= 25; n += 2)
        m_combo->addItem(QString::number(n) + QStringLiteral(" Point"));
    m_combo->setCurrentIndex(0);
    m_group2 = place<QGroupBox>(this, "GroupBoxGraphSmoothDeriv2", 9, 173, 265, 92);
    m_group2->setTitle(QStringLiteral("Derivative Type"));
    m_group2->setFont(systemFont(12));
    // Takes buttons 4 to 7; i - 3 starts the rows again at 0 for the second group.
    for (int i = 3; i < 7; ++i)
        radio(i, m_group2, i - 3, 10);
    onClick(m_ok, [this] { guarded("ButtonGraphSmoothDerivOK_Action", [this] { ButtonGraphSmoothDerivOK_Action(); }); });
    onClick(m_cancel,
            [this] { guarded("ButtonGraphSmoothDerivCancel_Action", [this] { ButtonGraphSmoothDerivCancel_Action(); }); });
}

// Splits one button number over two settings: 1 to 3 is the smoothing type as it stands, while 4
// to 7 becomes derivative type 1 to 4. The choice is stored at the click, before OK.
void PanelGraphSmoothDerivx::RadioButtonGraphSmoothDeriv_Action(int k)
{
    if (k <= 3)
        modGraph::iGraphSmoothType = k;
    else
        modGraph::iGraphDerivativeType = k - 3;
}

// Checks the window size against the chosen method and then against the data. Each refusal returns
// with the page still open and the stored size and return flag unchanged.
void PanelGraphSmoothDerivx::ButtonGraphSmoothDerivOK_Action()
{
    // This is the list index, not the number of points: 0 means 5 points.
    const int n = m_combo->currentIndex();
    const bool smooth = modGraph::cSmoothChoice == QLatin1String("Smooth");
    const bool derivative = modGraph::cSmoothChoice == QLatin1String("Derivative");
    const QString title = smooth ? QStringLiteral("Smooth Data") : QStringLiteral("Derivative Data");
    // Index 0 is the 5 point window, so 7 points is the smallest this method accepts.
    if (smooth && modGraph::iGraphSmoothType == 3 && n < 1) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The n-Point Smoothing value must be greater than 5 for a Weighted Quartic Quintic Smooth."), 64,
            QStringLiteral("Smooth Data"));
        return;
    }
    // Indexes 0 to 2 are 5, 7 and 9 points; 11 is the first size accepted.
    if (derivative && modGraph::iGraphDerivativeType == 4 && n <= 2) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The n-Point Smoothing value must be greater than 9 for a 2nd Derivative Weighted Quadratic "
                           "Cubic Smooth."),
            64, QStringLiteral("Derivative Data"));
        return;
    }
    // A window wider than the data set leaves no point to replace it with.
    const int points = 2 * n + 5;
    // Derivative type 1 is not held to the window size. For the others, index 3 means 11 points: a
    // data set of 10 is refused and one of 11 passes.
    const bool usesWindow = smooth || (derivative && modGraph::iGraphDerivativeType != 1);
    if (usesWindow && points > modXY::iXYNum) {
        formXYMessages* w = formXYMessages::instance();
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The data set holds ") + w->myCStr(modXY::iXYNum).trimmed()
                + QStringLiteral(" points: the n-Point Smoothing value must not be greater than the number of data points."),
            64, title);
        return;
    }
    // Stores the list index, so a reader must work out 2 * n + 5 to get the points: "7 Point" is
    // kept as 1.
    modGraph::iGraphSmoothNumber = n;
    modGeneral::iMessageReturnFlag1 = 1;
    formXYMessages::instance()->CloseFormXYMessages();
}

// Flag 0 reports a cancel. The size in the combo box is dropped, as only OK stores it.
void PanelGraphSmoothDerivx::ButtonGraphSmoothDerivCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formXYMessages::instance()->CloseFormXYMessages();
}
