// Stands in for the gel message dialog until it is built: the page
// "GelSequenceName" with its four letters, which names the lane given in
// modGeneral::iMessageSendFlag1, and the page "GelEditSegValues", which edits
// the name and place of one box (without the lane-width question of its OK).
// Other page names leave the dialog empty.
#include "gel/formGelMessages.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "widgets/Controls.h"

namespace {

// This is the fixed start of the clone notice. ShowGelMessage appends a space, cGelModeText2 and a
// full stop each time it fills the edit page.
const QString kCloneNote = QStringLiteral("Clone Mode is Active:") + QChar(10)
                           + QStringLiteral("Any Location and Size changes will be applied to all");

using modGlobalMethods::MsgBoxKeep;

} // namespace

// ---------------------------------------------------------------- the dialog

formGelMessages* formGelMessages::instance()
{
    // The dialog is created on first use and kept. Each call, not just the first, runs
    // ShowGelMessage, so cMessagePage and the send flags must be set beforehand. The answer in
    // iMessageReturnFlag1 has to be read straight from modGeneral, because another call to
    // instance() resets it to 0.
    if (!s_instance)
        s_instance = new formGelMessages;
    s_instance->ShowGelMessage();
    return s_instance;
}

// Both pages are built once here and start hidden; ShowGelMessage later picks one and sizes the
// dialog to it.
formGelMessages::formGelMessages(QWidget* parent)
    : QDialog(parent), CheckedConversions("formGelMessages", nullptr)
{
    setObjectName(QStringLiteral("formGelMessages"));
    // Closing must only hide the dialog, since s_instance keeps pointing at it and the next
    // instance() call uses it again.
    setAttribute(Qt::WA_DeleteOnClose, false);

    sequencePage_ = new QWidget(this);
    sequencePage_->setObjectName(QStringLiteral("PanelGelSequenceName"));
    sequencePage_->setGeometry(0, 0, 220, 60);
    int left = 10;
    // The buttons start at x = 10, 60, 110 and 160, so the last one ends at 205 within the 220
    // wide page. Each object name equals its letter, which is what LetterButton searches for. The
    // lambda may keep the bare pointer because string literals live as long as the program.
    for (const char* letter : {"A", "C", "G", "T"}) {
        auto* b = new QPushButton(QString::fromLatin1(letter), sequencePage_);
        b->setObjectName(QString::fromLatin1(letter));
        b->setGeometry(left, 15, 45, 30);
        left += 50;
        connect(b, &QPushButton::clicked, this, [this, letter] { Choose(QString::fromLatin1(letter)); });
    }
    sequencePage_->hide();

    editPage_ = new PanelGelEditSegValuesx(this);
    editPage_->hide();
    resize(220, 60);
}

QPushButton* formGelMessages::LetterButton(const QString& letter) const
{
    return sequencePage_->findChild<QPushButton*>(letter);
}

// Prepares the dialog from the global flags: it clears the old answer, hides both pages, then
// fills and shows the requested one. Showing a page does not open the dialog window itself; the
// page becomes visible once the dialog is.
void formGelMessages::ShowGelMessage()
{
    // The answer starts at 0, so a dialog closed without OK or a letter does not leave the 1 of an
    // earlier opening behind.
    modGeneral::iCancelFlag = 0;
    modGeneral::iMessageReturnFlag1 = 0;
    sequencePage_->hide();
    editPage_->hide();
    const QString page = modMenuVariables::cMessagePage;
    if (page == QLatin1String("GelSequenceName")) {
        setWindowTitle(QStringLiteral("Sequence"));
        setFixedSize(sequencePage_->size());
        sequencePage_->show();
        return;
    }
    if (page != QLatin1String("GelEditSegValues"))
        return;

    PanelGelEditSegValuesx* p = editPage_;
    const int n = modGeneral::iMessageSendFlag1;
    const int stage = modGel::iGelProgressFlag;
    // The clone notice sits at y = 240, so a height of 240 cuts it off and 292 reveals it. At
    // stage 0 it therefore appears only with draw method 2. The height of 107 leaves room for the
    // name field and for the buttons, which stage 30 moves up to y = 75.
    int height = 292;
    if (stage == 0)
        height = modGel::iGelDrawMethod == 2 ? 292 : 240;
    if (stage == 30 && modSettingsGel::iGelSequenceMode != 2)
        height = 107;
    p->setGeometry(0, 0, 204, height);
    setFixedSize(p->size());
    // The upper bound kGelUB is itself a valid index. Nothing is read from the segment arrays
    // unless this test holds.
    const bool known = n >= 0 && n <= int(modGel::kGelUB);
    // The dialog is kept between openings: every opening starts from the full form.
    p->LabelGelEditSegValuesName()->setEnabled(true);
    p->TextBoxEditSegValuesName()->setEnabled(true);
    for (QLineEdit* f : {p->TextBoxEditSegValues1(), p->TextBoxEditSegValues2(), p->TextBoxEditSegValues3(),
                         p->TextBoxEditSegValues4()})
        f->setVisible(true);
    // Stage 30 moves these buttons up, so they have to be put back for the full form.
    p->ButtonGelEditSegValuesOK()->move(22, 208);
    p->ButtonGelEditSegValuesCancel()->move(106, 208);
    p->TextBoxEditSegValuesName()->setText(known ? modGel::cSegName[n] : QString());

    // Makes OK the button that the Enter key triggers.
    auto defaults = [p] {
        p->ButtonGelEditSegValuesOK()->setDefault(true);
        p->ButtonGelEditSegValuesOK()->setAutoDefault(true);
    };
    // Stage 30 also passes through this block; the later stage 30 block then replaces the title,
    // hides the four number fields and takes the focus.
    if ((stage == 0 || stage == 30) && known) {
        const QString title = QStringLiteral("Edit ") + modGel::cGelModeText1 + QStringLiteral(" Values");
        setWindowTitle(title);
        p->LabelGelEditSegValuesTitle()->setText(title);
        p->LabelGelEditSegValues5()->setText(kCloneNote + QStringLiteral(" ") + modGel::cGelModeText2
                                             + QStringLiteral("."));
        p->TextBoxEditSegValues1()->setText(myCStr(modGel::iGelBoxLeft[n]));
        p->TextBoxEditSegValues2()->setText(myCStr(modGel::iGelBoxTop[n]));
        // Boxes are stored as edges but edited as sizes: a left edge of 40 and a right edge of 90
        // show a width of 50. The OK handler converts back.
        p->TextBoxEditSegValues3()->setText(myCStr(modGel::iGelBoxRight[n] - modGel::iGelBoxLeft[n]));
        p->TextBoxEditSegValues4()->setText(myCStr(modGel::iGelBoxBottom[n] - modGel::iGelBoxTop[n]));
        p->show();
        defaults();
        // The name is only displayed in this mode. The suffix never reaches cSegName, because
        // storeName in the OK handler skips sequence mode 2. A request to focus the name (0)
        // becomes Left (1), since a disabled field cannot take the focus.
        if (modSettingsGel::iGelScanMode == 1 && modSettingsGel::iGelSequenceMode == 2) {
            p->LabelGelEditSegValuesName()->setEnabled(false);
            p->TextBoxEditSegValuesName()->setEnabled(false);
            p->TextBoxEditSegValuesName()->setText(modGel::cSegName[n] + QStringLiteral("   (ACGT Mode)"));
            if (modGeneral::iMessageSendFlag2 == 0)
                modGeneral::iMessageSendFlag2 = 1;
        }
        // The order is the meaning of iMessageSendFlag2: 0 name, 1 left, 2 top, 3 width, 4 height.
        // Other values leave the focus alone.
        QLineEdit* fields[] = {p->TextBoxEditSegValuesName(), p->TextBoxEditSegValues1(), p->TextBoxEditSegValues2(),
                               p->TextBoxEditSegValues3(), p->TextBoxEditSegValues4()};
        const int focus = modGeneral::iMessageSendFlag2;
        if (focus >= 0 && focus <= 4)
            fields[focus]->setFocus();
    }
    if (stage == 30) {
        const QString title = QStringLiteral("Edit Segment Name");
        setWindowTitle(title);
        p->LabelGelEditSegValuesTitle()->setText(title);
        for (QLineEdit* f : {p->TextBoxEditSegValues1(), p->TextBoxEditSegValues2(), p->TextBoxEditSegValues3(),
                             p->TextBoxEditSegValues4()})
            f->setVisible(false);
        p->ButtonGelEditSegValuesOK()->move(22, 75);
        p->ButtonGelEditSegValuesCancel()->move(106, 75);
        p->show();
        defaults();
        p->TextBoxEditSegValuesName()->setFocus();
    }
}

void formGelMessages::CloseFormGelMessages() { close(); }

// Stores the letter as the lane's name and ends the dialog as accepted. Lane 0 is not written
// here, although the edit page accepts index 0. The name and its bSegName mark are set together.
void formGelMessages::Choose(const QString& letter)
{
    const int lane = modGeneral::iMessageSendFlag1;
    if (lane >= 1 && lane <= int(modGel::kGelUB)) {
        modGel::cSegName[lane] = letter;
        modGel::bSegName[lane] = true;
    }
    modGeneral::iMessageReturnFlag1 = 1;
    accept();
}

// ---------------------------------------------------------------- the segment-values page

PanelGelEditSegValuesx::PanelGelEditSegValuesx(QWidget* parent) : QWidget(parent)
{
    // The object names given in this constructor are the keys by which the accessors below find
    // the widgets, so a name must be changed in both places.
    setObjectName(QStringLiteral("PanelGelEditSegValues"));
    setGeometry(0, 0, 204, 292);
    const QColor caption(0, 64, 128);
    auto label = [&](const char* name, const QString& text, int l, int t, int w, int h) {
        auto* lb = new QLabel(text, this);
        lb->setObjectName(QString::fromLatin1(name));
        lb->setGeometry(l, t, w, h);
        lb->setFont(controlFont(12));
        QPalette pal = lb->palette();
        pal.setColor(QPalette::WindowText, caption);
        lb->setPalette(pal);
        return lb;
    };
    auto field = [&](const char* name, int t) {
        auto* f = new QLineEdit(this);
        f->setObjectName(QString::fromLatin1(name));
        f->setGeometry(52, t, 140, 20);
        f->setFont(controlFont(12));
        return f;
    };
    QLabel* title = label("LabelGelEditSegValuesTitle", QStringLiteral("Edit Lane/Seg Values"), 0, 7, 204, 20);
    // Replaces the size 12 font that the label helper has just set.
    title->setFont(controlFont(16, true));
    title->setAlignment(Qt::AlignCenter);
    label("LabelGelEditSegValuesName", QStringLiteral("Name:"), 8, 35, 44, 15);
    label("LabelGelEditSegValues1", QStringLiteral("Left:"), 22, 80, 30, 15);
    label("LabelGelEditSegValues2", QStringLiteral("Top:"), 21, 110, 31, 15);
    QLineEdit* name = field("TextBoxEditSegValuesName", 34);
    QLineEdit* f1 = field("TextBoxEditSegValues1", 79);
    QLineEdit* f2 = field("TextBoxEditSegValues2", 109);
    QLineEdit* f3 = field("TextBoxEditSegValues3", 139);
    label("LabelGelEditSegValues3", QStringLiteral("Width:"), 11, 140, 41, 15);
    label("LabelGelEditSegValues4", QStringLiteral("Height:"), 6, 170, 46, 15);
    QLineEdit* f4 = field("TextBoxEditSegValues4", 169);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("ButtonGelEditSegValuesOK"));
    ok->setGeometry(22, 208, 75, 20);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("ButtonGelEditSegValuesCancel"));
    cancel->setGeometry(106, 208, 75, 20);
    QLabel* note = label("LabelGelEditSegValues5", kCloneNote, 1, 240, 202, 50);
    note->setWordWrap(true);
    // Each call places its second widget right after its first, so the calls must follow the
    // chain: OK, Cancel, name, left, top, width, height.
    setTabOrder(ok, cancel);
    setTabOrder(cancel, name);
    setTabOrder(name, f1);
    setTabOrder(f1, f2);
    setTabOrder(f2, f3);
    setTabOrder(f3, f4);
    connect(ok, &QPushButton::clicked, this, [this] { ButtonGelEditSegValuesOK_Action(); });
    connect(cancel, &QPushButton::clicked, this, [this] { ButtonGelEditSegValuesCancel_Action(); });
}

// Looks up a direct child by class and object name, and yields null if either does not match.
template <class T> T* PanelGelEditSegValuesx::Find(const char* name) const
{
    return findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

QLabel* PanelGelEditSegValuesx::LabelGelEditSegValuesTitle() const { return Find<QLabel>("LabelGelEditSegValuesTitle"); }
QLabel* PanelGelEditSegValuesx::LabelGelEditSegValuesName() const { return Find<QLabel>("LabelGelEditSegValuesName"); }
QLineEdit* PanelGelEditSegValuesx::TextBoxEditSegValuesName() const { return Find<QLineEdit>("TextBoxEditSegValuesName"); }
QLineEdit* PanelGelEditSegValuesx::TextBoxEditSegValues1() const { return Find<QLineEdit>("TextBoxEditSegValues1"); }
QLineEdit* PanelGelEditSegValuesx::TextBoxEditSegValues2() const { return Find<QLineEdit>("TextBoxEditSegValues2"); }
QLineEdit* PanelGelEditSegValuesx::TextBoxEditSegValues3() const { return Find<QLineEdit>("TextBoxEditSegValues3"); }
QLineEdit* PanelGelEditSegValuesx::TextBoxEditSegValues4() const { return Find<QLineEdit>("TextBoxEditSegValues4"); }
QPushButton* PanelGelEditSegValuesx::ButtonGelEditSegValuesOK() const { return Find<QPushButton>("ButtonGelEditSegValuesOK"); }
QPushButton* PanelGelEditSegValuesx::ButtonGelEditSegValuesCancel() const
{
    return Find<QPushButton>("ButtonGelEditSegValuesCancel");
}
QLabel* PanelGelEditSegValuesx::LabelGelEditSegValues5() const { return Find<QLabel>("LabelGelEditSegValues5"); }

void PanelGelEditSegValuesx::ButtonGelEditSegValuesCancel_Action()
{
    modGeneral::iMessageReturnFlag1 = 0;
    // The page closes whichever formGelMessages window holds it; inside any other window the cast
    // gives null and only the flag is cleared.
    if (auto* dialog = qobject_cast<formGelMessages*>(window()))
        dialog->CloseFormGelMessages();
}

// Checks the input step by step and writes to the gel arrays only after every check for the
// current stage has passed. A failed check shows its message and returns with the dialog still
// open, so the user can correct the entry.
void PanelGelEditSegValuesx::ButtonGelEditSegValuesOK_Action()
{
    // The dialog also provides the myCInt and myCSng conversions used below, so nothing is stored
    // without it.
    auto* dialog = qobject_cast<formGelMessages*>(window());
    if (!dialog)
        return;
    // The index is read again from the global flag, so it must still be the one the form was
    // filled for.
    const int n = modGeneral::iMessageSendFlag1;
    if (n < 0 || n > int(modGel::kGelUB))
        return;
    const QString w = modGel::cGelModeText1;
    const int stage = modGel::iGelProgressFlag;
    const QString name = TextBoxEditSegValuesName()->text();
    // An unchanged name is not written, so bSegName is set only by a real edit. The text is stored
    // as typed, including outer spaces; trimming serves only the test for a blank name.
    auto storeName = [&] {
        if (modSettingsGel::iGelSequenceMode != 2 && name != modGel::cSegName[n]) {
            modGel::cSegName[n] = name;
            modGel::bSegName[n] = true;
        }
    };
    // The answer is set before closing, so it is already in place when the dialog goes away.
    auto done = [&] {
        modGeneral::iMessageReturnFlag1 = 1;
        dialog->CloseFormGelMessages();
    };
    if (stage != 0 && stage != 30) {
        done();
        return;
    }
    if (name.trimmed().isEmpty()) {
        MsgBoxKeep(QStringLiteral("Each ") + w + QStringLiteral(" must have a name."), 48, w + QStringLiteral(" Name"));
        return;
    }
    // Only the name is edited at this stage, so the hidden number fields are neither checked nor
    // stored.
    if (stage == 30) {
        storeName();
        done();
        return;
    }

    const QString t[4] = {TextBoxEditSegValues1()->text(), TextBoxEditSegValues2()->text(),
                          TextBoxEditSegValues3()->text(), TextBoxEditSegValues4()->text()};
    // Blank fields are ruled out first. Once numeric is false, the short circuit keeps IsNumeric
    // from being called at all.
    bool numeric = true;
    for (const QString& s : t)
        numeric = numeric && !s.trimmed().isEmpty();
    for (const QString& s : t)
        numeric = numeric && conv::IsNumeric(s);
    if (!numeric) {
        MsgBoxKeep(QStringLiteral("Each ") + w + QStringLiteral(" must contain only numeric values."), 48,
                   w + QStringLiteral(" Numeric Values"));
        return;
    }
    // A whole number at or above the bound, typed without a decimal mark.
    auto whole = [&](const QString& s, qint64 bound) {
        // "12.5" fails because no integer equals it. "3.0" does equal 3 but is refused for its
        // point, and "1,000" for its comma.
        const qint64 i = dialog->myCInt(s);
        return i >= bound && double(i) == double(dialog->myCSng(s)) && !s.contains(QLatin1Char('.'))
               && !s.contains(QLatin1Char(','));
    };
    // Left and Top may be 0, while Width and Height below must be at least 1, so a box is never
    // empty.
    if (!whole(t[0], 0) || !whole(t[1], 0)) {
        MsgBoxKeep(QStringLiteral("The Left and Top values for the ") + w
                       + QStringLiteral(" must contain only positive integer values."),
                   48, w + QStringLiteral(" Numeric Values"));
        return;
    }
    if (!whole(t[2], 1) || !whole(t[3], 1)) {
        MsgBoxKeep(QStringLiteral("The Width and Height values for the ") + w
                       + QStringLiteral(" must contain only positive integer values greater than zero."),
                   48, w + QStringLiteral(" Numeric Values"));
        return;
    }
    // The values are held as qint64 so that the sums below are formed in 64 bits before anything
    // is narrowed to int.
    const qint64 left = dialog->myCInt(t[0]), top = dialog->myCInt(t[1]), width = dialog->myCInt(t[2]),
                 height = dialog->myCInt(t[3]);
    // The sum is the right edge as stored, and it must stay below the image width. With a width of
    // 500, left 400 and width 99 give 499 and pass, while width 100 gives 500 and is refused.
    if (left + width >= modGeneral::iImageWidth) {
        MsgBoxKeep(QStringLiteral("The current Left and Width values cause the ") + w
                       + QStringLiteral(" to extend beyond the edge of the image, and cannot be accepted."),
                   48, w + QStringLiteral(" Location Warning"));
        return;
    }
    if (top + height >= modGeneral::iImageHeight) {
        MsgBoxKeep(QStringLiteral("The current Top and Height values cause the ") + w
                       + QStringLiteral(" to extend beyond the edge of the image, and cannot be accepted."),
                   48, w + QStringLiteral(" Location Warning"));
        return;
    }
    storeName();
    // With draw method 2 the edit applies to boxes 1 to iGelNum. The differences are taken before
    // the loop because the loop changes box n too.
    if (modGel::iGelDrawMethod == 2) {
        const int dL = int(left) - modGel::iGelBoxLeft[n];
        const int dT = int(top) - modGel::iGelBoxTop[n];
        const int dW = int(width) - (modGel::iGelBoxRight[n] - modGel::iGelBoxLeft[n]);
        const int dH = int(height) - (modGel::iGelBoxBottom[n] - modGel::iGelBoxTop[n]);
        for (int j = 1; j <= modGel::iGelNum && (dL || dT || dW || dH); ++j) {
            // Moves are relative, sizes absolute. If box n goes from left 40, right 90 to left 50,
            // width 60, then dL is 10 and dW is 10. Another box at 200 to 250 first shifts to 210
            // to 260, then its right edge becomes 210 + 60 = 270. With dW at 0, each box keeps its
            // own width.
            if (dL) {
                modGel::iGelBoxLeft[j] += dL;
                modGel::iGelBoxRight[j] += dL;
            }
            if (dT) {
                modGel::iGelBoxTop[j] += dT;
                modGel::iGelBoxBottom[j] += dT;
            }
            if (dW)
                modGel::iGelBoxRight[j] = modGel::iGelBoxLeft[j] + int(width);
            if (dH)
                modGel::iGelBoxBottom[j] = modGel::iGelBoxTop[j] + int(height);
        }
    } else {
        // Otherwise only box n changes, with the right and bottom edges rebuilt from position plus
        // size.
        modGel::iGelBoxLeft[n] = int(left);
        modGel::iGelBoxTop[n] = int(top);
        modGel::iGelBoxRight[n] = int(left + width);
        modGel::iGelBoxBottom[n] = int(top + height);
    }
    done();
}
