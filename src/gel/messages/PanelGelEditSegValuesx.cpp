// PanelGelEditSegValuesx: the segment-values page, its checks and its storing.
#include "gel/messages/PanelGelEditSegValuesx.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <algorithm>

#include "common/CharacterEnds.h"
#include "common/CheckedConversions.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/messages/GelMessageGuard.h"
#include "gel/messages/formGelMessages.h"
#include "widgets/ClosingGate.h"
#include "widgets/PageWidgets.h"

namespace {

// Breaks the clone note after its first line.
const QChar CR(13);

QLineEdit* textField(QWidget* parent, const char* name, int top)
{
    // The fields share left edge and width, so only the top varies. The captions are sized to end
    // at this same 52, such as "Left:" at 22 with width 30.
    auto* f = msgui::place<QLineEdit>(parent, name, 52, top, 140, 20);
    f->setFont(msgui::systemFont(12));
    return f;
}

// Only shows the message; the caller must return after it so that the page stays open and nothing
// is stored.
void refuse(const QString& text, const QString& title) { modGlobalMethods::MsgBoxKeep(text, 48, title); }

// Keeps the name field to whole characters. A limit counted in UTF-16 units would cut what is
// typed, committed or pasted at the limit inside a character (half a flag, an emoji without
// its skin tone, a letter without its mark), so the field takes kSeen units more, enough to
// hold the character the cut meets, and what was entered is cut back here to the last
// character's end that fits, by the character rule. A half of a surrogate pair alone is no
// character (it would be saved as "?"), so it is left out, the rest kept as entered.
class WholeCharacters : public QValidator {
public:
    static constexpr int kSeen = 2;

    // The limit given here is the true one, in UTF-16 units, without the kSeen extra that the
    // field's own maximum length carries.
    WholeCharacters(qsizetype most, QObject* parent) : QValidator(parent), m_most(most) {}

    // Works by rewriting the text and cursor it is given, not by rejecting, which is why the
    // answer is always Acceptable. The cut comes first, so that the sweep after it also sees any
    // half pair at the seam.
    State validate(QString& text, int& pos) const override
    {
        if (text.size() > m_most)
            cutEntered(text, pos);
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = text.at(i);
            if (!c.isSurrogate()) {
                ++i;
            } else if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
                i += 2;
            } else {
                // The index stays put because the next unit slides into this place. A cursor
                // beyond the removed unit moves back with it: a lone half between "a" and "b" with
                // the cursor at 3 leaves "ab" and the cursor at 2.
                text.remove(i, 1);
                if (pos > i)
                    --pos;
            }
        }
        // Kept for the next call, where cutEntered compares against it to find where the new entry
        // begins. It must be the text after both corrections, as that is what the field goes on
        // holding.
        m_held = text;
        return Acceptable;
    }

private:
    // What was entered ends at the cursor and starts no earlier than where the text differs
    // from what the field held before; only it is cut, never what the field held.
    void cutEntered(QString& text, int& pos) const
    {
        const qsizetype end = std::clamp<qsizetype>(pos, 0, text.size());
        // The overflow is taken off the end of the entry, not off the end of the text. With a
        // limit of 6, "XY" pasted after "ab" in "abcde" gives "abXYcde" with the cursor at 4; one
        // unit is too many, so fits is 3, and the result is "abXcde" with the cursor at 3.
        const qsizetype fits = std::max<qsizetype>(0, end - (text.size() - m_most));
        // The search stops at fits, so start never lies beyond it, and it also ends where the
        // shorter of the two texts ends. In the example above the texts part at index 2, where "X"
        // meets "c".
        const qsizetype start = std::mismatch(text.cbegin(), text.cbegin() + fits, m_held.cbegin(), m_held.cend()).first
                                - text.cbegin();
        // Stepping back to a character's end could run into text that was there before the entry,
        // so start is the lower limit. An entry of which no whole character fits is removed
        // entirely.
        const qsizetype cut = std::max(start, textcut::BackToCharacterEnd(text, fits));
        text.remove(cut, end - cut);
        pos = int(cut);
    }

    const qsizetype m_most;
    mutable QString m_held;  // the text as last accepted
};

} // namespace

// Builds the controls and connects the two buttons. The four number fields stand in the order
// Left, Top, Width, Height, and CheckAndStoreAll and field depend on these indexes.
PanelGelEditSegValuesx::PanelGelEditSegValuesx(QWidget* parent) : QWidget(parent)
{
    using msgui::label;
    setGeometry(0, 0, 204, 292);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGelEditSegValuesTitle", QStringLiteral("Edit Lane/Seg Values"), 0, 7, 204, 20, 16,
                    true, Qt::AlignHCenter | Qt::AlignTop);
    m_nameCaption = label(this, "LabelGelEditSegValuesName", QStringLiteral("Name:"), 8, 35, 44, 15);
    m_captions[0] = label(this, "LabelGelEditSegValues1", QStringLiteral("Left:"), 22, 80, 30, 15);
    m_captions[1] = label(this, "LabelGelEditSegValues2", QStringLiteral("Top:"), 21, 110, 31, 15);
    m_name = textField(this, "TextBoxEditSegValuesName", 34);
    m_name->setMaxLength(int(modGel::kSegNameMaxLength) + WholeCharacters::kSeen);
    // The name field is the validator's parent and deletes it. The maximum length set above is
    // looser by kSeen, so the validator is what enforces the real limit.
    m_name->setValidator(new WholeCharacters(modGel::kSegNameMaxLength, m_name));
    m_fields[0] = textField(this, "TextBoxEditSegValues1", 79);
    m_fields[1] = textField(this, "TextBoxEditSegValues2", 109);
    m_fields[2] = textField(this, "TextBoxEditSegValues3", 139);
    m_captions[2] = label(this, "LabelGelEditSegValues3", QStringLiteral("Width:"), 11, 140, 41, 15);
    m_captions[3] = label(this, "LabelGelEditSegValues4", QStringLiteral("Height:"), 6, 170, 46, 15);
    m_fields[3] = textField(this, "TextBoxEditSegValues4", 169);
    m_ok = msgui::button(this, "ButtonGelEditSegValuesOK", QStringLiteral("OK"), 22, 208, 75, 20);
    m_cancel = msgui::button(this, "ButtonGelEditSegValuesCancel", QStringLiteral("Cancel"), 106, 208, 75, 20);
    m_cloneNote = label(this, "LabelGelEditSegValues5",
                        QStringLiteral("Clone Mode is Active:") + CR
                            + QStringLiteral("Any Location and Size changes will be applied to all"),
                        1, 240, 202, 50);
    setTabOrder(m_ok, m_cancel);
    setTabOrder(m_cancel, m_name);
    // Carries the tab chain on from the name through Left, Top, Width and Height; prev must move
    // along for each field to follow the one before it.
    for (QLineEdit* prev = m_name; QLineEdit* f : m_fields) {
        setTabOrder(prev, f);
        prev = f;
    }
    msgui::onClick(m_ok, [this] {
        gelmsg::guarded("ButtonGelEditSegValuesOK_Action", [this] { ButtonGelEditSegValuesOK_Action(); });
    });
    msgui::onClick(m_cancel, [this] {
        gelmsg::guarded("ButtonGelEditSegValuesCancel_Action", [this] { ButtonGelEditSegValuesCancel_Action(); });
    });
}

QLineEdit* PanelGelEditSegValuesx::field(int number) const
{
    if (number == 0)
        return m_name;
    // Numbers 1 to 4 map to indexes 0 to 3; the range check keeps others out of the array.
    return number >= 1 && number <= 4 ? m_fields[number - 1] : nullptr;
}

// Answers 0 and closes without writing to the box arrays; what was typed stays in the fields only.
void PanelGelEditSegValuesx::ButtonGelEditSegValuesCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    formGelMessages::CloseWindowOf(this);
}

// Indexes the name arrays with n unchecked, so the caller must have made sure that it names a box,
// as the OK handler does with boxHandedIn. The name is stored with its outer blanks, and an
// unchanged one does not raise bSegName. In sequence mode 2 the name is left alone.
void PanelGelEditSegValuesx::StoreName(int n) const
{
    const QString name = m_name->text();
    if (modSettingsGel::iGelSequenceMode != 2 && name != modGel::cSegName[n]) {
        modGel::cSegName[n] = name;
        modGel::bSegName[n] = true;
    }
}

// The progress stage decides what is stored: at 0 the name and the numbers, at 30 the name alone,
// at any other stage nothing, though the answer is still 1. A refused entry returns without
// closing, so the user can correct it.
void PanelGelEditSegValuesx::ButtonGelEditSegValuesOK_Action()
{
    formGelMessages* dialog = OwnWindow<formGelMessages>(this);
    if (!dialog)
        return;
    const int stage = modGel::iGelProgressFlag;
    if (stage != 0 && stage != 30) {
        modGeneral::iMessageReturnFlag1 = 1;
        dialog->CloseFormGelMessages();
        return;
    }
    // The box number indexes the box arrays: a number that names no box stores
    // nothing and leaves with the answer 0.
    if (!formGelMessages::boxHandedIn()) {
        modGeneral::iMessageReturnFlag1 = 0;
        dialog->CloseFormGelMessages();
        return;
    }
    // Read only after boxHandedIn has accepted the number, as it goes on to index the box arrays.
    const int n = modGeneral::iMessageSendFlag1;
    const QString w = modGel::cGelModeText1;
    // Trimming serves the test only: a name of blanks is refused, while blanks around a real name
    // are kept when it is stored.
    if (m_name->text().trimmed().isEmpty()) {
        refuse(QStringLiteral("Each ") + w + QStringLiteral(" must have a name."), w + QStringLiteral(" Name"));
        return;
    }
    // At this stage CheckAndStoreAll stores the name as well, after its own checks, so refused
    // numbers leave the old name in place too.
    if (stage == 0 && !CheckAndStoreAll(w))
        return;
    if (stage == 30)
        StoreName(n);
    modGeneral::iMessageReturnFlag1 = 1;
    dialog->CloseFormGelMessages();
}

// Runs every check and question before the first write to a box, so a refusal never leaves a box
// half changed. The order matters for the messages as well: the later tests convert texts that
// have already been found numeric.
bool PanelGelEditSegValuesx::CheckAndStoreAll(const QString& w)
{
    const formGelMessages* dialog = OwnWindow<formGelMessages>(this);
    if (!dialog)
        return false;
    const int n = modGeneral::iMessageSendFlag1;
    const QString numeric = w + QStringLiteral(" Numeric Values");
    const QString location = w + QStringLiteral(" Location Warning");
    QString t[4];
    for (int k = 0; k < 4; ++k)
        t[k] = m_fields[k]->text();
    // Blank and non-numeric fields share one message, so both loops feed the same flag; once it is
    // false, the remaining texts are not tested.
    bool ok = true;
    for (const QString& s : t)
        ok = ok && !s.trimmed().isEmpty();
    for (const QString& s : t)
        ok = ok && conv::IsNumeric(s);
    if (!ok) {
        refuse(QStringLiteral("Each ") + w + QStringLiteral(" must contain only numeric values."), numeric);
        return false;
    }
    auto I = [&](int k) { return dialog->myCInt(t[k]); };
    // A whole number at or above the bound, typed without a decimal mark.
    auto whole = [&](int k, qint64 bound) {
        // Comparing with the single catches a fraction such as 12.5 whichever way the conversion
        // to a whole number goes. It also refuses 16777217, which a single holds as 16777216.
        return I(k) >= bound && double(I(k)) == double(dialog->myCSng(t[k]));
    };
    // Needed beside the value test because "12.0" equals a whole number and would pass it.
    auto marked = [&](int a, int b) {
        return t[a].contains(QLatin1Char('.')) || t[b].contains(QLatin1Char('.')) || t[a].contains(QLatin1Char(','))
               || t[b].contains(QLatin1Char(','));
    };
    // Left and Top may be 0, the image's first column or row, whereas Width and Height below start
    // from 1.
    if (!whole(0, 0) || !whole(1, 0) || marked(0, 1)) {
        refuse(QStringLiteral("The Left and Top values for the ") + w
                   + QStringLiteral(" must contain only positive integer values."),
               numeric);
        return false;
    }
    if (!whole(2, 1) || !whole(3, 1) || marked(2, 3)) {
        refuse(QStringLiteral("The Width and Height values for the ") + w
                   + QStringLiteral(" must contain only positive integer values greater than zero."),
               numeric);
        return false;
    }
    // The sum is the box's right edge and has to stay below the image width: in an image 100 wide,
    // Left 60 takes Width 39 but not 40. Top and Height follow the same rule against the image
    // height.
    if (I(0) + I(2) >= modGeneral::iImageWidth) {
        refuse(QStringLiteral("The current Left and Width values cause the ") + w
                   + QStringLiteral(" to extend beyond the edge of the image, and cannot be accepted."),
               location);
        return false;
    }
    if (I(1) + I(3) >= modGeneral::iImageHeight) {
        refuse(QStringLiteral("The current Top and Height values cause the ") + w
                   + QStringLiteral(" to extend beyond the edge of the image, and cannot be accepted."),
               location);
        return false;
    }

    // Brings the lane width mode and the typed width into agreement, in scan mode 1 only. In mode
    // 1 with width 1, the answer 6 switches to mode 2, and any other keeps mode 1 and still stores
    // the width. Once either question has changed the mode, no refusal follows, so the box is
    // stored along with it.
    if (modSettingsGel::iGelScanMode == 1) {
        const QString title = QStringLiteral("Lane Width Mode");
        if (modSettingsGel::iGelLaneWidthMode == 1 && I(2) == 1
            && modGlobalMethods::MsgBoxKeep(QStringLiteral("The current Lane Width mode is Variable. Do you want to "
                                                           "change to Single Pixel Lane Width mode?"),
                                            36, title) == 6)
            modSettingsGel::iGelLaneWidthMode = 2;
        if (modSettingsGel::iGelLaneWidthMode == 2 && I(2) > 1) {
            if (modGlobalMethods::MsgBoxKeep(QStringLiteral("The current Lane Width mode is Single Pixel. Do you want "
                                                            "to change to Variable Lane Width mode?"),
                                             36, title) != 6) {
                // Declining the change puts the width back to 1, which suits mode 2, and keeps the
                // page open, so the values are stored only when OK is pressed again.
                m_fields[2]->setText(QStringLiteral("1"));
                return false;
            }
            modSettingsGel::iGelLaneWidthMode = 1;
        }
    }

    StoreName(n);
    const int left = int(I(0)), top = int(I(1)), width = int(I(2)), height = int(I(3));
    using namespace modGel;
    // Outside clone drawing only box n changes. The arrays hold edges, not sizes, so Left 10 with
    // Width 40 is kept as 10 and 50.
    if (iGelDrawMethod != 2) {
        iGelBoxLeft[n] = left;
        iGelBoxTop[n] = top;
        iGelBoxRight[n] = left + width;
        iGelBoxBottom[n] = top + height;
        return true;
    }
    // The differences are taken before the loop because it rewrites box n itself, and later boxes
    // would otherwise be measured against changed values.
    const int dL = left - iGelBoxLeft[n];
    const int dT = top - iGelBoxTop[n];
    const int dW = width - (iGelBoxRight[n] - iGelBoxLeft[n]);
    const int dH = height - (iGelBoxBottom[n] - iGelBoxTop[n]);
    // Without a change of place or size no box is touched, so editing only the name in clone
    // drawing leaves boxes of differing size as they are.
    if (!dL && !dT && !dW && !dH)
        return true;
    // Boxes count from 1; the second bound keeps the loop inside the arrays should the box count
    // exceed them.
    for (int j = 1; j <= iGelNum && j <= int(kGelUB); ++j) {
        if (dL) {
            iGelBoxLeft[j] += dL;
            iGelBoxRight[j] += dL;
        }
        if (dT) {
            iGelBoxTop[j] += dT;
            iGelBoxBottom[j] += dT;
        }
        // Places are shifted by the difference, which keeps the spacing, but a changed size is set
        // outright, which makes all boxes equal in it. With Left going from 10 to 15 and Width
        // from 40 to 50, another box at 100 to 140 moves to 105 to 145 and then ends at 155.
        if (dW)
            iGelBoxRight[j] = iGelBoxLeft[j] + width;
        if (dH)
            iGelBoxBottom[j] = iGelBoxTop[j] + height;
    }
    return true;
}
