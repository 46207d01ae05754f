// PanelXYBarx: the bar-graph conversion page.
#include "digitizer/messages/PanelXYBarx.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>
#include <functional>
#include <vector>

#include "common/App.h"
#include "common/CheckedConversions.h"
#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modXY.h"
#include "digitizer/formXY.h"
#include "digitizer/messages/MessageGuard.h"
#include "widgets/PageWidgets.h"
#include "digitizer/messages/XYMessageRules.h"
#include "digitizer/messages/formXYMessages.h"
#include "widgets/ClosingGate.h"

using namespace msgui;

namespace {

// Replaces the digitized points by points picked along an evenly spaced X grid. The radio buttons
// write their options to modXY, and OK runs convert, which checks the fields, picks the nearest
// digitized point for each grid value, optionally rounds X and Y and drops small Y values, and
// then shows the result for approval. The original points are held in local copies and come back
// on a No or an error. A Yes closes the message window, while a No or a failed check leaves the
// page open.
const QString kTitle = QStringLiteral("Bar Graph Conversion");

// The button pressed is kept in modGeneral::iMessageButton, as it is for the final question in
// convert.
void say(const QString& text, int code = 48, const QString& title = kTitle)
{
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(text, code, title);
}

void redrawDigitizer()
{
    if (!formXY::exists())
        return;
    formXY::instance()->PBDrawMain();
    formXY::instance()->DrawDataGrid();
}

} // namespace

// Later code relies on the index layout: fields 0 to 2 hold the X range and 3 to 5 belong to the
// groups, and the radio buttons come in pairs, No before Yes. The second group thus owns radios 2
// and 3, label 4 and field 4.
PanelXYBarx::PanelXYBarx(QWidget* parent) : QWidget(parent)
{
    setGeometry(0, 0, 250, 349);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelXYBarTitle", kTitle, 0, 7, 250, 20, 16, true, Qt::AlignHCenter | Qt::AlignTop);
    m_help = helpButton(this, "ButtonXYBarHelp", 226, 2);
    m_labels[0] = label(this, "LabelXYBar1", QStringLiteral("X Start:"), 7, 37, 46, 15);
    m_labels[1] = label(this, "LabelXYBar2", QStringLiteral("X Stop:"), 7, 65, 46, 15);
    m_labels[2] = label(this, "LabelXYBar3", QStringLiteral("X Increment:"), 7, 92, 76, 15, 11);
    m_ok = button(this, "ButtonXYBarOK", QStringLiteral("OK"), 78, 315, 75, 20);
    m_cancel = button(this, "ButtonXYBarCancel", QStringLiteral("Cancel"), 165, 315, 75, 20);
    m_fields[0] = place<QLineEdit>(this, "TextBoxXYBar1", 55, 34, 182, 20);
    m_fields[1] = place<QLineEdit>(this, "TextBoxXYBar2", 54, 62, 182, 20);
    m_fields[2] = place<QLineEdit>(this, "TextBoxXYBar3", 86, 88, 150, 20);
    static const char* const groupNames[3] = {"GroupBoxXYBar1", "GroupBoxXYBar2", "GroupBoxXYBar3"};
    static const char* const groupTitles[3] = {"Round X Values", "Round Y Values", "Eliminate Null Y Values"};
    static const char* const radioNames[6] = {"RadioButtonXYBar1", "RadioButtonXYBar2", "RadioButtonXYBar3",
                                              "RadioButtonXYBar4", "RadioButtonXYBar5", "RadioButtonXYBar6"};
    static const char* const labelNames[3] = {"LabelXYBar4", "LabelXYBar5", "LabelXYBar6"};
    static const char* const fieldNames[3] = {"TextBoxXYBar4", "TextBoxXYBar5", "TextBoxXYBar6"};
    // Carries the end of the tab chain from one group to the next, so the order runs from the X
    // Increment field through No, Yes and the field of each group.
    QWidget* last = m_fields[2];
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_fields[0]);
    setTabOrder(m_fields[0], m_fields[1]);
    setTabOrder(m_fields[1], m_fields[2]);
    for (int g = 0; g < 3; ++g) {
        const int top = 130 + 58 * g;
        QGroupBox* box = place<QGroupBox>(this, groupNames[g], 8, top, 232, 54);
        box->setTitle(QString::fromLatin1(groupTitles[g]));
        m_groups[g] = box;
        // Children are placed relative to the group box, so its origin is subtracted: x is 11 - 8
        // = 3 and y is 16 in every group.
        auto* no = place<QRadioButton>(box, radioNames[2 * g], 11 - 8, top + 16 - top, 39, 17);
        no->setText(QStringLiteral("No"));
        auto* yes = place<QRadioButton>(box, radioNames[2 * g + 1], 11 - 8, top + 34 - top, 45, 17);
        yes->setText(QStringLiteral("Yes"));
        m_radios[2 * g] = no;
        m_radios[2 * g + 1] = yes;
        const bool threshold = g == 2;
        m_labels[3 + g] = label(box, labelNames[g], threshold ? QStringLiteral("Threshold:") : QStringLiteral("Nearest:"),
                                (threshold ? 71 : 81) - 8, 34, threshold ? 65 : 53, 15);
        m_fields[3 + g] = place<QLineEdit>(box, fieldNames[g], 138 - 8, 31, threshold ? 96 : 93, 20);
        setTabOrder(last, no);
        setTabOrder(no, yes);
        setTabOrder(yes, m_fields[3 + g]);
        last = m_fields[3 + g];
    }
    for (int k = 1; k <= 6; ++k)
        onClick(m_radios[k - 1], [this, k] { guarded("RadioButtonXYBar_Action", [&] { RadioButtonXYBar_Action(k); }); });
    onClick(m_help, [this] { guarded("ButtonXYBarHelp_Action", [this] { ButtonXYBarHelp_Action(); }); });
    // Not wrapped in guarded here, because ButtonXYBarOK_Action does that itself.
    onClick(m_ok, [this] { ButtonXYBarOK_Action(); });
    onClick(m_cancel, [this] { guarded("ButtonXYBarCancel_Action", [this] { ButtonXYBarCancel_Action(); }); });
}

void PanelXYBarx::ButtonXYBarHelp_Action()
{
    const QString par = QString(2, QChar(13));
    modGeneral::cMessage =
        QStringLiteral("The data can be converted to bar graph data (quantized user defined X values).") + par
        + QStringLiteral("X Start and X Stop are the beginning and endpoint for the conversion, and X Increment is the "
                         "desired X increment between each data point.")
        + par + QStringLiteral("Select Round X or Y Values to round the X or Y values to the nearest desired value.") + par
        + QStringLiteral("Select Eliminate Null Y Values to eliminate all data points where the Y value is less than the "
                         "threshold value.");
    say(modGeneral::cMessage, 64);
}

// Radios are numbered from 1, odd for No and even for Yes. For k = 4, g is 2 and the answer is
// Yes, so iXYBarOption2 becomes 2 and field and label 4 are enabled; k = 3 stores 1 and disables
// them.
void PanelXYBarx::RadioButtonXYBar_Action(int k)
{
    const int g = (k + 1) / 2;
    const bool yes = k % 2 == 0;
    int* options[3] = {&modXY::iXYBarOption1, &modXY::iXYBarOption2, &modXY::iXYBarOption3};
    *options[g - 1] = yes ? 2 : 1;
    m_fields[2 + g]->setEnabled(yes);
    m_labels[2 + g]->setEnabled(yes);
}

// There is nothing to undo: convert puts the points back itself unless they were accepted, and
// acceptance closes the window.
void PanelXYBarx::ButtonXYBarCancel_Action()
{
    say(QStringLiteral("Digitized data not converted to Bar Graph values. Digitized data remains in standard (x,y) line "
                       "graph format."),
        64);
    formXYMessages::CloseWindowOf(this);
}

void PanelXYBarx::ButtonXYBarOK_Action()
{
    guarded("ButtonXYBarOK_Click", [this] { convert(); });
}

// All checks come before the data arrays are touched, so a failed one only shows its message and
// leaves the digitized points as they were.
void PanelXYBarx::convert()
{
    formXYMessages* w = OwnWindow<formXYMessages>(this);
    if (!w)
        return;
    // Fields are counted from 1 here, as in their object names, so text(4) reads m_fields[3].
    auto text = [this](int k) { return m_fields[k - 1]->text(); };
    auto value = [&](int k) { return w->myCSng(text(k)); };
    // 1, 2: numbers, written with the system's decimal separator.
    // A number typed with the other decimal mark counts as a number here, so that the
    // next check names the real fault.
    auto numeric = [&](int k) {
        // In format 0 an entry of "1,5" is tested as "1.5" and passes, to be refused by the comma
        // check below. In format 1 the text is tested as typed.
        QString t = text(k);
        if (modGeneral::iNumberFormat == 0)
            t.replace(QLatin1Char(','), QLatin1Char('.'));
        return conv::IsNumeric(t);
    };
    // All six fields are checked, including those disabled by a No, so a disabled field must still
    // hold a valid number.
    for (int k = 1; k <= 6; ++k) {
        if (!numeric(k)) {
            say(QStringLiteral("The values entered must only contain numeric data."), 48,
                QStringLiteral("Non-Numeric Data"));
            return;
        }
    }
    const QChar cr(13);
    for (int k = 1; k <= 6; ++k) {
        if (modGeneral::iNumberFormat == 0 && text(k).contains(QLatin1Char(','))) {
            say(QStringLiteral("The operating system is currently in standard number format | decimal points = period (.).")
                    + cr + cr + QStringLiteral("Values entered should not contain commas (,)."),
                64, QStringLiteral("Number Format"));
            return;
        }
        if (modGeneral::iNumberFormat == 1 && text(k).contains(QLatin1Char('.'))) {
            say(QStringLiteral("The operating system is currently in international number format | decimal points = "
                               "comma (,).")
                    + cr + cr + QStringLiteral("Values entered should not contain periods (.)."),
                64, QStringLiteral("Number Format"));
            return;
        }
    }
    const float start = value(1), stop = value(2);
    // Only equal ends are refused here. A start above the stop goes on, and the grid count further
    // down decides whether it fits the increment.
    if (start == stop) {
        say(QStringLiteral("The X Start value cannot be equal to the X Stop value."));
        return;
    }
    // Both ends may lie exactly on the limits: with a data range of 0 to 10, the values 0 and 10
    // pass and 10.5 is refused.
    if (w->sBarXmin > start || start > w->sBarXmax || w->sBarXmin > stop || stop > w->sBarXmax) {
        say(QStringLiteral("The X Start value and the X Stop value cannot be less than the Minimum X value of ")
            + w->myCStr(w->sBarXmin) + QStringLiteral(" or greater than the Maximum X value of ") + w->myCStr(w->sBarXmax)
            + QStringLiteral(" for the current digitized data set."));
        return;
    }
    if (value(3) == 0) {
        say(QStringLiteral("The X Increment cannot be zero."));
        // Puts the last stored increment back into the field, so the user does not have to retype
        // it.
        m_fields[2]->setText(w->myCStr(modXY::sXStep));
        return;
    }
    if (value(4) <= 0 || value(5) <= 0) {
        say(QStringLiteral("The Nearest value must be greater than zero."));
        return;
    }
    // A negative threshold passes, because its absolute value is used later: -0.5 works as 0.5.
    if (value(6) == 0) {
        say(QStringLiteral("The Threshold value cannot be zero."));
        return;
    }
    // Stored before the grid count is checked, so these entries stay in modXY even if the count is
    // refused or the user answers No.
    modXY::sXStep = value(3);
    modXY::sXYBarValue1 = value(4);
    modXY::sXYBarValue2 = value(5);
    modXY::sXYBarValue3 = value(6);

    // Counted in 64 bits: a grid too large for a 32-bit count is too many, never one point.
    const std::int64_t n = xymsg::barGridCount(start, stop, modXY::sXStep);
    if (n < 1) {
        say(QStringLiteral("The new number of data point is less than or equal to zero. The X Start, X Stop, or X "
                           "Increments values must be changed."));
        return;
    }
    // The points already present count against the limit although they are to be replaced: with
    // 400 of them, a grid of up to 99600 values passes.
    if (n > 100000 - std::int64_t(modXY::iXYNum)) {
        say(QStringLiteral("There will be too many data points in the converted data file. Choose a larger X Increment "
                           "or different X Start and X Stop values."));
        return;
    }

    // The arrays are used from index 1, so the last point sits at iXYNum. That index must exist
    // before raw pointers are taken below.
    if (modXY::iXYNum < 0 || !modXY::sXTT.inRange(modXY::iXYNum))
        throw zerr::OutOfBoundsException("point count outside the data arrays");
    const int count = modXY::iXYNum;
    // These copies serve the restore and are also the source for the install loop, which writes
    // into the same arrays. With nearest points 3, 3, 1, slot 1 would already hold point 3 when
    // slot 3 asks for point 1.
    const std::vector<float> oldX(modXY::sXTT.data() + 1, modXY::sXTT.data() + 1 + count);
    const std::vector<float> oldY(modXY::sYTT.data() + 1, modXY::sYTT.data() + 1 + count);
    // Must be worked out before the install loop overwrites the X values. The entries are point
    // numbers from 1, with 0 for no point.
    const std::vector<int> nearest = xymsg::nearestPoints(modXY::sXTT.data(), count, start, modXY::sXStep, n);

    // Until the user says Yes the originals come back, on No and on any error alike.
    bool settled = false;
    auto restoreOriginals = [&] {
        modXY::iXYNum = count;
        std::copy(oldX.begin(), oldX.end(), modXY::sXTT.data() + 1);
        std::copy(oldY.begin(), oldY.end(), modXY::sYTT.data() + 1);
    };
    // The destructor runs on a return and on an exception alike. It is declared after the copies
    // and the flag, so it is destroyed first and can still use them.
    struct OnExit {
        std::function<void()> f;
        ~OnExit() { f(); }
    } onExit{[&] {
        if (!settled)
            restoreOriginals();
    }};

    int installed = 0;
    for (int k : nearest) {
        if (k == 0)
            continue; // no point for this grid value: only an empty data set
        // Counts only real points, so a skipped entry leaves no gap. The point keeps its own
        // digitized X rather than the grid value, and a point nearest to several grid values is
        // stored once for each.
        ++installed;
        modXY::sXTT[installed] = oldX[size_t(k - 1)];
        modXY::sYTT[installed] = oldY[size_t(k - 1)];
    }
    modXY::iXYNum = installed;
    if (modXY::iXYBarOption1 == 2) {
        modXY::sTemp4 = std::fabs(value(4));
        for (int j = 1; j <= modXY::iXYNum; ++j)
            modXY::sXTT[j] = xymsg::roundToMultiple(modXY::sXTT[j], modXY::sTemp4);
    }
    if (modXY::iXYBarOption2 == 2) {
        modXY::sTemp4 = std::fabs(value(5));
        for (int j = 1; j <= modXY::iXYNum; ++j)
            modXY::sYTT[j] = xymsg::roundToMultiple(modXY::sYTT[j], modXY::sTemp4);
    }
    // Runs after the rounding, so the threshold meets the rounded Y: 0.3 rounded to the nearest
    // 0.5 becomes 0.5 and survives a threshold of 0.4. The number of points left becomes the new
    // count.
    if (modXY::iXYBarOption3 == 2) {
        modXY::sTemp4 = std::fabs(value(6));
        modXY::iXYNum = xymsg::eliminateNullY(modXY::sXTT.data(), modXY::sYTT.data(), modXY::iXYNum, modXY::sTemp4);
    }
    App::SetArrowCursor();
    // Draws the converted points before the question, so the user can judge them on the digitizing
    // screen.
    redrawDigitizer();
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("Accept these ") + w->myCStr(modXY::iXYNum) + QStringLiteral(" Bar Graph Conversion data points?"),
        36, kTitle);
    // Set only once the question has been answered: an error while redrawing or asking still
    // brings the originals back.
    settled = true;
    if (modGeneral::iMessageButton == 7) {
        // Restored here and not left to the exit handler, which would run only after the redraw
        // and leave the converted points on the screen.
        restoreOriginals();
        redrawDigitizer();
        return;
    }
    modXY::iXYNumOld = 0;
    // Closing comes last, since this page belongs to the window being closed.
    w->CloseFormXYMessages();
}
