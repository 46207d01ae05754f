// Helpers of the setup windows' options pages.
#include "widgets/OptionPages.h"

#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>
#include <map>

#include "widgets/Controls.h"

namespace optionpages {

// Widens each radio button or label sitting directly in a group box until its caption fits, and
// shrinks the font only when the row has no more room. Two further passes then level the radio
// fonts within each group. Controls already wide enough keep their size.
void FitGroupCaptions(const std::vector<QWidget*>& controls)
{
    for (QWidget* w : controls) {
        const bool radio = qobject_cast<QRadioButton*>(w) != nullptr;
        auto* label = qobject_cast<QLabel*>(w);
        if ((!radio && !label) || !qobject_cast<QGroupBox*>(w->parentWidget()))
            continue;
        QWidget* group = w->parentWidget();
        // Room ends at the box's inner edge or at the next control on the same row.
        int limit = group->width() - 4;
        for (QObject* o : group->children()) {
            auto* other = qobject_cast<QWidget*>(o);
            // Growth is to the right only, so siblings starting at or left of this control don't
            // limit it. Tool buttons are passed over, but hidden siblings still count.
            if (!other || other == w || other->x() <= w->x() || qobject_cast<QToolButton*>(other))
                continue;
            // The vertical spans must really overlap: a control at y 10 with height 20 doesn't
            // share a row with one at y 30.
            const bool sameRow = other->y() < w->y() + w->height() && w->y() < other->y() + other->height();
            if (sameRow)
                limit = std::min(limit, other->x() - 2);
        }
        // Never less than the present width, even if a neighbour starts inside it. In a group 200
        // wide, a control at x 20 with a neighbour at x 120 gets limit 118 and room 98.
        const int room = std::max(w->width(), limit - w->x());
        auto needed = [&] { return w->sizeHint().width(); };
        if (needed() <= w->width())
            continue;
        w->resize(std::min(room, needed()), w->height());
        QFont f = w->font();
        // Each setFont changes the size hint, so needed() measures afresh. At 9 pixels the loop
        // stops, even if the caption is still too wide.
        while (needed() > w->width() && f.pixelSize() > 9) {
            f.setPixelSize(f.pixelSize() - 1);
            w->setFont(f);
        }
    }
    // The radio captions of one group share one size: the smallest any of them needed.
    std::map<QWidget*, int> smallest;
    for (QWidget* w : controls)
        if (auto* r = qobject_cast<QRadioButton*>(w); r && qobject_cast<QGroupBox*>(r->parentWidget())) {
            auto [it, added] = smallest.emplace(r->parentWidget(), r->font().pixelSize());
            if (!added)
                it->second = std::min(it->second, r->font().pixelSize());
        }
    // A separate pass, because a group's smallest size is known only after all its radios are
    // seen: 12, 10 and 11 all become 10.
    for (QWidget* w : controls)
        if (auto* r = qobject_cast<QRadioButton*>(w); r && smallest.count(r->parentWidget())) {
            QFont f = r->font();
            if (f.pixelSize() != smallest[r->parentWidget()]) {
                f.setPixelSize(smallest[r->parentWidget()]);
                r->setFont(f);
            }
        }
}

void SetLabeledFieldEnabled(QLabel* label, QLineEdit* field, bool on)
{
    label->setEnabled(on);
    // This replaces any ink given to MakeLabel with black or grey.
    setCaptionColour(label, on ? QColor(0, 0, 0) : QColor(128, 128, 128));
    field->setEnabled(on);
}

QFont PixelFont(int px)
{
    // The family comes from the application's default font.
    QFont f;
    f.setPixelSize(px);
    f.setBold(false);
    f.setItalic(false);
    f.setUnderline(false);
    return f;
}

QToolButton* MakePictureButton(QWidget* parent, const QPixmap& picture, QSize iconSize, Qt::FocusPolicy focus)
{
    // The parent owns the button and deletes it.
    auto* b = new QToolButton(parent);
    b->setIcon(QIcon(picture));
    b->setIconSize(iconSize);
    b->setAutoRaise(false);
    b->setCheckable(false);
    b->setFocusPolicy(focus);
    return b;
}

QLineEdit* MakeNumberField(QWidget* parent, const QString& text)
{
    auto* e = new QLineEdit(text, parent);
    e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    e->setFrame(true);
    e->setTextMargins(0, 0, 0, 0);
    // White and black only while usable: a disabled field takes the style's grey ground and
    // ink, or it would look editable and silently ignore what is typed.
    setUsableColour(e, QPalette::Base, Qt::white);
    setUsableColour(e, QPalette::Text, Qt::black);
    return e;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const QColor& ink)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::NoTextInteraction);
    setCaptionColour(l, ink);
    return l;
}

} // namespace optionpages
