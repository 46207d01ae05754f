// Every caption of every window and page fits its control at the design size, measured
// with the font metrics of the control's own font: a label's text within its width, a
// button's or radio button's caption within the room its style leaves for it, and none
// of them under a control stacked over it; the graph editor's data grid shows its numbers whole.
#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QPointer>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <memory>

#include "MainWindowFixture.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modXY.h"
#include "digitizer/messages/formXYMessages.h"
#include "digitizer/setup/formXYSetup.h"
#include "gel/GelPanels.h"
#include "gel/formGelMessages.h"
#include "gel/setup/formGelSetup.h"
#include "help/gel/formGelHelp.h"
#include "help/formXYHelp.h"
#include "startup/formFloating.h"

namespace {

QString shown(const QString& caption)
{
    QString t = ui::displayText(caption);
    t.replace(QLatin1String("&&"), QString(QChar(1)));
    t.remove(QLatin1Char('&'));
    t.replace(QChar(1), QLatin1Char('&'));
    return t;
}

int widest(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        w = std::max(w, fm.horizontalAdvance(line));
    return w;
}

QString where(const QWidget* w)
{
    QStringList path;
    for (const QWidget* p = w; p; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path.prepend(p->objectName());
    return path.join(QLatin1Char('/'));
}

// The gel window's embedded panels wait hidden at placeholder sizes until its opening
// places them: their captions are checked on the panels themselves, at their own size.
bool inHiddenPanel(const QWidget* w, const QWidget* top)
{
    for (const QWidget* p = w->parentWidget(); p && p != top; p = p->parentWidget())
        if (p->isHidden() && qobject_cast<const GelPanel*>(p))
            return true;
    return false;
}

class Sweep {
public:
    void window(QWidget* top)
    {
        for (QWidget* w : top->findChildren<QWidget*>()) {
            // What the design hides (the layout's notes, controls of other states) is not on show.
            if (w->isHidden() || inHiddenPanel(w, top))
                continue;
            if (auto* l = qobject_cast<QLabel*>(w))
                label(l);
            else if (auto* b = qobject_cast<QAbstractButton*>(w); b && !qobject_cast<QToolButton*>(w))
                button(b);
            else if (auto* t = qobject_cast<QTableView*>(w))
                table(t);
        }
    }
    const QStringList& misfits() const { return misfits_; }

private:
    void label(QLabel* l)
    {
        if (l->text().trimmed().isEmpty() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText
            || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            return;
        QRect room = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const QString text = shown(l->text());
        const QFontMetrics fm(l->font());
        if (l->wordWrap()) {
            const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000),
                                               int(l->alignment()) | Qt::TextWordWrap, text);
            check(l, text, need.width(), room.width(), need.height() > room.height() + 2 ? "wrapped lines below" : nullptr);
        } else {
            check(l, text, widest(fm, text), room.width());
        }
        covered(l, textRect(room, l->alignment(), fm, text));
    }

    void button(QAbstractButton* b)
    {
        if (b->text().trimmed().isEmpty())
            return;
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        Qt::Alignment align = Qt::AlignCenter;
        if (qobject_cast<QRadioButton*>(b)) {
            contents = QStyle::SE_RadioButtonContents;
            align = Qt::AlignLeft | Qt::AlignVCenter;
        } else if (qobject_cast<QCheckBox*>(b)) {
            contents = QStyle::SE_CheckBoxContents;
            align = Qt::AlignLeft | Qt::AlignVCenter;
        }
        const QRect room = b->style()->subElementRect(contents, &opt, b);
        const QString text = shown(b->text());
        const QFontMetrics fm(b->font());
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        check(b, text, widest(fm, text) + icon, room.width());
        covered(b, textRect(room, align, fm, text));
    }

    // The numbers of a grid, each against its column (a cell keeps a few pixels of margin).
    void table(QTableView* t)
    {
        const QAbstractItemModel* m = t->model();
        if (!m)
            return;
        const QFontMetrics fm(t->font());
        for (int r = 0; r < std::min(m->rowCount(), 200); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (const QString text = m->index(r, c).data().toString(); !text.isEmpty() && !t->isColumnHidden(c))
                    check(t, text, fm.horizontalAdvance(text) + 6, t->columnWidth(c));
    }

    static QRect textRect(const QRect& room, Qt::Alignment align, const QFontMetrics& fm, const QString& text)
    {
        const QRect need = fm.boundingRect(room, int(align), text);
        return need.intersected(room);
    }

    // A later sibling (stacked above) that is not hidden must leave the caption's text clear.
    void covered(QWidget* w, const QRect& textInWidget)
    {
        QWidget* parent = w->parentWidget();
        if (!parent || textInWidget.isEmpty())
            return;
        const QRect text = textInWidget.translated(w->pos());
        bool above = false;
        for (QObject* o : parent->children()) {
            if (o == w) {
                above = true;
                continue;
            }
            auto* s = qobject_cast<QWidget*>(o);
            // A plain label paints no background: only its own text could hide another's.
            const auto* l = qobject_cast<QLabel*>(s);
            if (above && s && !s->isHidden() && !s->isWindow() && !(l && !l->autoFillBackground())
                && s->geometry().intersects(text))
                misfits_ << QStringLiteral("%1 \"%2\": text under %3").arg(where(w), shown(captionOf(w)), where(s));
        }
    }

    static QString captionOf(const QWidget* w)
    {
        if (auto* l = qobject_cast<const QLabel*>(w))
            return l->text();
        if (auto* b = qobject_cast<const QAbstractButton*>(w))
            return b->text();
        return {};
    }

    void check(const QWidget* w, const QString& text, int need, int have, const char* also = nullptr)
    {
        if (need > have)
            misfits_ << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(where(w), text).arg(need).arg(have);
        if (also)
            misfits_ << QStringLiteral("%1 \"%2\": %3").arg(where(w), text, QString::fromLatin1(also));
    }

    QStringList misfits_;
};

} // namespace

TEST_F(MainWindowTest, EveryCaptionFitsItsControlAtTheDesignSize)
{
    formMain* m = openMain();
    // A data set whose numbers take the graph editor's grid its widest.
    modXY::iXYNum = 3;
    const float xs[] = {-123456.7f, 1.5e-30f, 0.00152587890625f}, ys[] = {-0.000123456f, 98765.43f, 3.0e20f};
    for (int i = 1; i <= 3; ++i) {
        modXY::sXTT[i] = xs[i - 1];
        modXY::sYTT[i] = ys[i - 1];
    }
    modGeneral::cGraphMode = QStringLiteral("GraphOnly");

    Sweep sweep;
    sweep.window(m);
    const std::vector<QWidget*> windows = {formXY::instanceUnopened(), formGel::instanceUnopened(), formGraph::instance(),
                                           formSave::instance(),       formSplash::instance(),     formXYHelp::instance(),
                                           formGelHelp::instance(),    formInputBox::instance(),   formFloating::instance(),
                                           formXYMessages::instance(), formXYSetup::instance(),    formGelSetup::instance()};
    for (QWidget* w : windows)
        sweep.window(w);
    std::vector<std::unique_ptr<QWidget>> panels;
    panels.emplace_back(new PanelDensityMainx);
    panels.emplace_back(new PanelDensitySidex);
    panels.emplace_back(new PanelDensityBottomx);
    panels.emplace_back(new PanelACGTx);
    panels.emplace_back(new PanelGelMessageResultsx);
    panels.emplace_back(new PanelGelToolsDensityx);
    panels.emplace_back(new PanelGelToolsResultsx);
    panels.emplace_back(new PanelGelToolsDistancex);
    panels.emplace_back(new PanelGelToolsDrawx);
    for (const auto& p : panels)
        sweep.window(p.get());
    EXPECT_TRUE(sweep.misfits().isEmpty()) << sweep.misfits().size() << " captions do not fit:\n"
                                           << sweep.misfits().join(QLatin1Char('\n')).toStdString();
    // Deleting one window may take another with it: each goes only while it is still there.
    std::vector<QPointer<QWidget>> open(windows.begin(), windows.end());
    for (auto it = open.rbegin(); it != open.rend(); ++it)
        if (*it)
            delete it->data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
