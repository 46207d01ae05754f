// PanelGelDensityAutoFindx: the peak-find settings page, its check and its storing.
#include "gel/messages/PanelGelDensityAutoFindx.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "gel/messages/GelMessageGuard.h"
#include "gel/messages/formGelMessages.h"
#include "widgets/ClosingGate.h"
#include "widgets/PageWidgets.h"

namespace {

// Used twice in a row by explain, so that a blank line parts the two paragraphs of a help text.
const QChar CR(13);
const QColor kMethodRed(128, 0, 0);

// A control inside a group box, placed by its page coordinates.
template <class T>
T* inGroup(QGroupBox* group, const char* name, int l, int t, int w, int h)
{
    // The callers give page coordinates, while a child is placed from its group box's corner, so
    // the corner is taken off: the first sensitivity button, at 18, 76 on the page in a group at
    // 15, 35, lands at 3, 41. The group must therefore have its final place before anything is put
    // into it.
    return msgui::place<T>(group, name, l - group->x(), t - group->y(), w, h);
}

QGroupBox* groupBox(QWidget* page, const char* name, const QString& title, int l, int t, int w, int h)
{
    auto* g = msgui::place<QGroupBox>(page, name, l, t, w, h);
    g->setTitle(title);
    g->setFont(msgui::systemFont(12));
    return g;
}

QPushButton* helpIn(QGroupBox* group, const char* name, int l, int t)
{
    return msgui::helpButton(group, name, l - group->x(), t - group->y());
}

// A help text: which threshold works best, then a second paragraph; titled by the threshold.
void explain(const QString& threshold, const QString& second)
{
    modGlobalMethods::MsgBoxKeep(QStringLiteral("Select the ") + threshold
                                     + QStringLiteral(" that works best for Automatically finding the Peaks in the "
                                                      "density profile.")
                                     + CR + CR + second,
                                 64, threshold);
}

} // namespace

// The steps fall from 0.25 to 0.001, so a higher step means a lower threshold. The remainder folds
// Method B onto the same ten values: mode 5 gives index 4 and so does mode 15, both 0.022. A mode
// outside 1 to 20 gives 0 and never reaches the table.
float PanelGelDensityAutoFindx::threshold(int mode)
{
    static const float steps[10] = {0.25f, 0.15f, 0.1f, 0.05f, 0.022f, 0.01f, 0.006f, 0.004f, 0.002f, 0.001f};
    return mode >= 1 && mode <= 20 ? steps[(mode - 1) % 10] : 0.0f;
}

// Builds the controls at fixed places, then chains the tab order and connects the buttons last,
// when each pointer handed to them is set. The mode and width to show are not read here; Fill
// brings them in.
PanelGelDensityAutoFindx::PanelGelDensityAutoFindx(QWidget* parent) : QWidget(parent)
{
    using msgui::label;
    setGeometry(0, 0, 470, 262);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGelDensityAutoFindTitle", QStringLiteral("Automatic Peak Finding Settings"), 0, 2, 470,
                    20, 16, true, Qt::AlignHCenter | Qt::AlignTop);
    m_thresholdGroup = groupBox(this, "GroupBoxGelDensityThreshold", QStringLiteral("Peak Sensitivity Threshold"), 15,
                                35, 198, 224);
    // One exclusive group spans both columns, so picking a Method B button clears a Method A one.
    // This is what lets SelectedMode stop at the first checked button.
    m_sensitivityGroup = new QButtonGroup(this);
    m_sensitivityGroup->setExclusive(true);
    for (int k = 1; k <= 20; ++k) {
        // Splits the mode number into column and row: k = 13 gives step 3 of Method B, placed at
        // page position 150, 112 (76 + 18 * 2).
        const int step = (k - 1) % 10 + 1;
        const bool methodB = k > 10;
        QString caption = QString::number(step);
        int width = 31;
        if (step == 1 && !methodB) {
            caption = QStringLiteral("1   least sensitive");
            width = 126;
        } else if (step == 10) {
            caption = QStringLiteral("10  most sensitive");
            width = methodB ? 40 : 126;
        }
        const QByteArray name = "RadioButtonGelDensitySensitivity" + QByteArray::number(k);
        QRadioButton* r = inGroup<QRadioButton>(m_thresholdGroup, name.constData(), methodB ? 150 : 18,
                                                76 + 18 * (step - 1), width, 17);
        r->setText(caption);
        // The long captions of Method A a size down, so the words end clear of the
        // Method B column beside them. Method B's last button is narrower than its caption
        // on purpose: it shows the step's number alone.
        r->setFont(msgui::systemFont(width == 126 ? 11 : 12));
        if (methodB && step == 10)
            r->setProperty("captionCutByDesign", true);
        m_sensitivityGroup->addButton(r, k);
        // The array counts from 0 and the modes from 1, so mode k stands at k - 1 wherever the
        // array is read.
        m_sensitivity[k - 1] = r;
    }
    // These offsets are already page position minus the group's corner (15, 35), since label is
    // called here without inGroup.
    m_methodA = label(m_thresholdGroup, "LabelGelDensityAutoFind1", QStringLiteral("Method A"), 21 - 15, 57 - 35, 59, 15);
    m_methodB = label(m_thresholdGroup, "LabelGelDensityAutoFind2", QStringLiteral("Method B"), 147 - 15, 57 - 35, 59, 15);
    msgui::setTextColor(m_methodA, kMethodRed);
    msgui::setTextColor(m_methodB, kMethodRed);
    // The page position 30 lies above the group's top at 35, so the button starts at -5 inside the
    // group, partly outside it, until Fill moves it to the page.
    m_help1 = helpIn(m_thresholdGroup, "ButtonGelDensityAutoFindHelp1", 194, 30);
    m_ok = msgui::button(this, "ButtonGelDensityAutoFindOK", QStringLiteral("OK"), 218, 232, 70, 20);
    m_cancel = msgui::button(this, "ButtonGelDensityAutoFindCancel", QStringLiteral("Cancel"), 301, 232, 70, 20);
    m_default = msgui::button(this, "ButtonGelDensityAutoFindDefault", QStringLiteral("Default"), 384, 232, 70, 20);
    m_widthGroup =
        groupBox(this, "GroupBoxGelDensityWidth", QStringLiteral("Peak Width Threshold"), 247, 35, 210, 75);
    m_widthCaption = label(m_widthGroup, "LabelGelDensityAutoFind3", QStringLiteral("Enter Minimum Peak Width:"),
                           252 - 247, 82 - 35, 160, 15, 11);
    // 11.5 points rounded down: at 12 pixels the caption ran under the field beside it.
    msgui::setTextColor(m_widthCaption, kMethodRed);
    m_width = inGroup<QLineEdit>(m_widthGroup, "TextBoxGelDensityAutoFind", 410, 78, 42, 21);
    m_width->setFont(msgui::systemFont(12));
    m_help2 = helpIn(m_widthGroup, "ButtonGelDensityAutoFindHelp2", 435, 31);

    // Each call puts the second widget after the first, so the pairs must be linked in running
    // order: OK, Cancel, Default, the twenty sensitivity buttons, then the width field. The help
    // buttons are not put into this chain.
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_default);
    QWidget* prev = m_default;
    for (QRadioButton* r : m_sensitivity) {
        setTabOrder(prev, r);
        prev = r;
    }
    setTabOrder(prev, m_width);

    // Connects a button to a member handler run inside the guard, which gets the handler's name
    // for its error report. The inner lambda copies method and action because the parameters of
    // this one are gone by the time of a click; the name itself must be a string that lives on, as
    // the literals below do.
    auto on = [this](QPushButton* b, const char* method, void (PanelGelDensityAutoFindx::*action)()) {
        msgui::onClick(b, [this, method, action] { gelmsg::guarded(method, [this, action] { (this->*action)(); }); });
    };
    on(m_help1, "ButtonGelDensityAutoFindHelp1_Action", &PanelGelDensityAutoFindx::ButtonGelDensityAutoFindHelp1_Action);
    on(m_ok, "ButtonGelDensityAutoFindOK_Action", &PanelGelDensityAutoFindx::ButtonGelDensityAutoFindOK_Action);
    on(m_cancel, "ButtonGelDensityAutoFindCancel_Action",
       &PanelGelDensityAutoFindx::ButtonGelDensityAutoFindCancel_Action);
    on(m_default, "ButtonGelDensityAutoFindDefault_Action",
       &PanelGelDensityAutoFindx::ButtonGelDensityAutoFindDefault_Action);
    on(m_help2, "ButtonGelDensityAutoFindHelp2_Action", &PanelGelDensityAutoFindx::ButtonGelDensityAutoFindHelp2_Action);
}

QRadioButton* PanelGelDensityAutoFindx::RadioButtonGelDensitySensitivity(int k) const
{
    // The range check keeps a stray mode from indexing past the array; Fill relies on the null to
    // skip the selection.
    return k >= 1 && k <= 20 ? m_sensitivity[k - 1] : nullptr;
}

void PanelGelDensityAutoFindx::Fill(int mode, const QString& width)
{
    // A mode outside 1 to 20 checks nothing. On a newly built page SelectedMode then returns 0,
    // and OK leaves the stored mode and threshold alone.
    if (QRadioButton* r = RadioButtonGelDensitySensitivity(mode))
        r->setChecked(true);
    m_width->setText(width);
    // The help buttons sit across their group boxes' top edges, where the boxes would
    // clip them: they move to the page, on the same spot. A widget without a parent
    // would become a window of its own, so the page is their new parent.
    for (QPushButton* help : {m_help1, m_help2}) {
        // The position has to be read before setParent, which changes the parent it is measured
        // from and also hides the widget, hence the move and show after it. The first help button
        // goes from 179, -5 in its group to 194, 30 on the page. On a second Fill the page is
        // already the parent and the mapping changes nothing.
        const QPoint onPage = help->parentWidget()->mapTo(this, help->pos());
        help->setParent(this);
        help->move(onPage);
        help->show();
    }
}

int PanelGelDensityAutoFindx::SelectedMode() const
{
    for (int k = 1; k <= 20; ++k)
        if (m_sensitivity[k - 1]->isChecked())
            return k;
    return 0;
}

bool PanelGelDensityAutoFindx::WidthAccepted(const QString& text) const
{
    formGelMessages* dialog = OwnWindow<formGelMessages>(this);
    if (!dialog)
        return false;
    // The tests run from value to spelling: "0" fails the lower bound, a fraction fails the
    // comparison with the single, and "15.0" or "1,500" fails on its separator whatever number it
    // converts to. "15" passes all three.
    const qint64 n = dialog->myCInt(text);
    if (n < 1)
        return false;
    // Fractions fail here, and whole numbers above 2^24 that a single cannot hold.
    if (double(n) != double(dialog->myCSng(text)))
        return false;
    return !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(','));
}

// Checks the width before anything is stored, so a refusal leaves the settings as they were and
// the page open for correction. After that come the settings, the answer flag and the closing, in
// this order.
void PanelGelDensityAutoFindx::ButtonGelDensityAutoFindOK_Action()
{
    const QString text = m_width->text();
    if (!WidthAccepted(text)) {
        modGlobalMethods::MsgBoxKeep(
            QStringLiteral("The Minimum Peak Width must contain only positive integer values greater than zero."), 48,
            QStringLiteral("Minimum Peak Width"));
        return;
    }
    formGelMessages* dialog = OwnWindow<formGelMessages>(this);
    if (!dialog)
        return;
    modGel::iGelAutoFindPeakWidth = int(dialog->myCInt(text));
    // Mode and threshold are written together so that they keep matching: button 12 stores mode 12
    // and 0.15. With no button selected, both keep their earlier values while the width is still
    // stored.
    if (const int k = SelectedMode()) {
        modGel::iGelAutoFindMode = k;
        modGel::sGelAutoFindThresh = threshold(k);
    }
    // 1 tells that the settings were accepted, against the 0 of Cancel; it is set before the
    // window is asked to close.
    modGeneral::iMessageReturnFlag1 = 1;
    dialog->CloseFormGelMessages();
}

// Leaves the stored peak-find settings untouched, since the page's edits live only in its controls
// until OK.
void PanelGelDensityAutoFindx::ButtonGelDensityAutoFindCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formGelMessages::CloseWindowOf(this);
}

void PanelGelDensityAutoFindx::ButtonGelDensityAutoFindDefault_Action()
{
    // Changes only the controls; nothing is stored until OK. Index 4 is button 5, step 5 of Method
    // A, whose threshold is 0.022, and checking it clears the earlier choice through the exclusive
    // group.
    m_width->setText(QStringLiteral("15"));
    m_sensitivity[4]->setChecked(true);
}

void PanelGelDensityAutoFindx::ButtonGelDensityAutoFindHelp1_Action()
{
    explain(QStringLiteral("Peak Sensitivity Threshold"),
            QStringLiteral("Peaks can also be added, deleted, and repositioned Manually in the density profile screen."));
}

void PanelGelDensityAutoFindx::ButtonGelDensityAutoFindHelp2_Action()
{
    explain(QStringLiteral("Peak Width Threshold"),
            QStringLiteral("Setting the Minimum Peak Width correctly can help ignore (or find) small peaks in the "
                           "density profile."));
}
