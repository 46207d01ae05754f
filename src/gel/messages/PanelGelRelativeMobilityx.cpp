// PanelGelRelativeMobilityx: the relative-mobility page, its preview lines and its OK check.
#include "gel/messages/PanelGelRelativeMobilityx.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "common/CheckedConversions.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/GelShapes.h"
#include "gel/formGel.h"
#include "gel/messages/GelMessageGuard.h"
#include "gel/messages/formGelMessages.h"
#include "widgets/ClosingGate.h"
#include "widgets/PageWidgets.h"

namespace relmob {

Row pictureRow(qint64 v, qint64 H, qint64 PH, int direction)
{
    Row row;
    // Without an image height there is no row to scale: the line would land on a
    // number that is no number at all.
    if (H <= 0) {
        row.noImage = true;
        return row;
    }
    if (direction != 1 && direction != 2)
        return row;
    const qint64 u = direction == 1 ? v : H - v;
    if (PH == H) {
        row.y = u;
        return row;
    }
    const double r = std::floor(double(u) / double(H) * double(PH));
    row.y = conv::myCInt(QVariant(r), "formGelMessages", nullptr);
    return row;
}

} // namespace relmob

namespace {

const QString kTitle = QStringLiteral("Relative Mobility Positions");

QLineEdit* rowField(QWidget* parent, const char* name, int top)
{
    auto* f = msgui::place<QLineEdit>(parent, name, 159, top, 140, 20);
    f->setFont(msgui::systemFont(12));
    return f;
}

// The gel window whose picture shows the lines; none open, no lines to move.
formGel* gelWindow() { return formGel::exists() ? formGel::instance() : nullptr; }

GelShape* lineOf(formGel* gel, bool start)
{
    return start ? gel->LineShapeRelMobYStart() : gel->LineShapeRelMobYTracking();
}

// Sets the line's row from image row v; false when there is no image to place it on.
bool placeRow(GelShape* line, qint64 v)
{
    const relmob::Row r =
        relmob::pictureRow(v, modGeneral::iImageHeight, modGeneral::iPanelHeight, modSettingsGel::iGelScanDirection);
    if (r.noImage)
        return false;
    // Lines lie on the picture itself, whose top is 0 here.
    if (r.y)
        line->y1 = int(*r.y + modGeneral::iMessageSendFlag3);
    line->y2 = line->y1;
    return true;
}

// The full placement: across the picture (the tracking-dye line reaches a little
// further out), on row v, and shown.
void placeAndShow(formGel* gel, bool start, qint64 v)
{
    GelShape* line = lineOf(gel, start);
    const int width = gel->PictureBoxGelMain()->width();
    line->x1 = start ? 0 : -2;
    line->x2 = start ? width : width + 4;
    line->visible = placeRow(line, v);
}

} // namespace

PanelGelRelativeMobilityx::PanelGelRelativeMobilityx(QWidget* parent) : QWidget(parent)
{
    using msgui::label;
    setGeometry(0, 0, 323, 160);
    setVisible(false);
    setFocusPolicy(Qt::NoFocus);
    m_title = label(this, "LabelGelRelativeMobilityTitle", QStringLiteral("Relative Mobility Calculation"), 0, 4, 323,
                    20, 16, true, Qt::AlignHCenter | Qt::AlignTop);
    m_startCaption = label(this, "LabelGelRelativeMobilityYStart", QStringLiteral("Y Postion: Start"), 62, 36, 92, 15);
    m_trackingCaption =
        label(this, "LabelGelRelativeMobilityYTracking", QStringLiteral("Y Position: Tracking Dye"), 16, 66, 138, 15,
              11);  // a size down: at 12 the caption outran its label
    m_start = rowField(this, "TextBoxGelRelativeMobilityYStart", 35);
    m_tracking = rowField(this, "TextBoxGelRelativeMobilityYTracking", 65);
    m_ok = msgui::button(this, "ButtonGelRelativeMobilityOK", QStringLiteral("OK"), 139, 128, 75, 20);
    m_reset = msgui::button(this, "ButtonGelRelativeMobilityReset", QStringLiteral("Reset"), 223, 128, 75, 20);
    m_range = label(this, "LabelGelRelativeMobilityRange", QStringLiteral("Range:"), 158, 93, 140, 15);
    setTabOrder(m_ok, m_reset);
    setTabOrder(m_reset, m_start);
    setTabOrder(m_start, m_tracking);
    // textChanged, not textEdited: the program's own writes (opening, Reset, OK) must
    // move the lines and store the rows just as typing does.
    connect(m_start, &QLineEdit::textChanged, this, [this] {
        gelmsg::guarded("TextBoxGelRelativeMobilityYStart_TextChange",
                        [this] { TextBoxGelRelativeMobilityYStart_TextChange(m_start); });
    });
    connect(m_tracking, &QLineEdit::textChanged, this, [this] {
        gelmsg::guarded("TextBoxGelRelativeMobilityYTracking_TextChange",
                        [this] { TextBoxGelRelativeMobilityYTracking_TextChange(m_tracking); });
    });
    msgui::onClick(m_ok, [this] {
        gelmsg::guarded("ButtonGelRelativeMobilityOK_Action", [this] { ButtonGelRelativeMobilityOK_Action(); });
    });
    msgui::onClick(m_reset, [this] {
        gelmsg::guarded("ButtonGelRelativeMobilityReset_Action", [this] { ButtonGelRelativeMobilityReset_Action(); });
    });
}

void PanelGelRelativeMobilityx::PlaceBothLines(qint64 start, qint64 tracking)
{
    formGel* gel = gelWindow();
    if (!gel)
        return;
    placeAndShow(gel, true, start);
    placeAndShow(gel, false, tracking);
    gel->PictureBoxGelMain()->update();
}

void PanelGelRelativeMobilityx::TextBoxGelRelativeMobilityYStart_TextChange(QLineEdit* field)
{
    FieldChanged(field, true);
}

void PanelGelRelativeMobilityx::TextBoxGelRelativeMobilityYTracking_TextChange(QLineEdit* field)
{
    FieldChanged(field, false);
}

void PanelGelRelativeMobilityx::FieldChanged(QLineEdit* field, bool start)
{
    const QString text = field->text();
    formGelMessages* dialog = OwnWindow<formGelMessages>(this);
    if (text.isEmpty() || !dialog)
        return;
    const qint64 v = dialog->myCInt(text);
    const qint64 H = modGeneral::iImageHeight;
    const bool inRange = v >= 0 && v <= H;
    if (inRange)
        (start ? modGeneral::iMessageReturnFlag1 : modGeneral::iMessageReturnFlag2) = int(v);
    formGel* gel = gelWindow();
    if (!gel)
        return;
    if (inRange)
        placeAndShow(gel, start, v);
    else
        lineOf(gel, start)->visible = false;
    gel->PictureBoxGelMain()->update();
}

void PanelGelRelativeMobilityx::ButtonGelRelativeMobilityReset_Action()
{
    m_start->setText(QStringLiteral("0"));
    m_tracking->setText(QStringLiteral("0"));
}

bool PanelGelRelativeMobilityx::RowAccepted(const QString& text) const
{
    formGelMessages* dialog = OwnWindow<formGelMessages>(this);
    if (!dialog)
        return false;
    if (!conv::IsNumeric(text))
        return false;
    const qint64 v = dialog->myCInt(text);
    if (v < 0 || v > modGeneral::iImageHeight)
        return false;
    // A fraction fails here, and so does a number past the 32-bit range (its integer is 0).
    if (double(v) != double(dialog->myCSng(text)))
        return false;
    return !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char(','));
}

void PanelGelRelativeMobilityx::ButtonGelRelativeMobilityOK_Action()
{
    formGelMessages* dialog = OwnWindow<formGelMessages>(this);
    if (!dialog)
        return;
    for (QLineEdit* f : {m_start, m_tracking})
        if (f->text().isEmpty())
            f->setText(QStringLiteral("0"));
    if (!RowAccepted(m_start->text()) || !RowAccepted(m_tracking->text())) {
        modGlobalMethods::MsgBoxKeep(
            QStringLiteral("The Start Y Position and Tracking Dye Y Position must be Integer values within the Range: 0 - ")
                + dialog->myCStr(modGeneral::iImageHeight),
            48, kTitle);
        return;
    }
    const qint64 S = dialog->myCInt(m_start->text());
    const qint64 K = dialog->myCInt(m_tracking->text());
    modGeneral::iMessageReturnFlag1 = int(S);
    modGeneral::iMessageReturnFlag2 = int(K);
    if (formGel* gel = gelWindow()) {
        // Only the rows: the ends and the showing are the text-change handling's.
        for (const auto& [start, v] : {std::pair{true, S}, std::pair{false, K}}) {
            GelShape* line = lineOf(gel, start);
            if (!placeRow(line, v))
                line->visible = false;
        }
        gel->PictureBoxGelMain()->update();
    }
    if (S != 0 && S == K) {
        modGlobalMethods::MsgBoxKeep(
            QStringLiteral("The Start Y Position and the Tracking Dye Y Position values Cannot be the same value."), 48,
            kTitle);
        return;
    }
    if (K < S) {
        modGlobalMethods::MsgBoxKeep(
            QStringLiteral("The Tracking Dye Y Position value must be greater than the Start Y Position value."), 48,
            kTitle);
        return;
    }
    dialog->CloseFormGelMessages();
}
