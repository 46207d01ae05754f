// The sequence strip: a canvas whose picture the gel window draws, and the
// "Sequence Info" message on a press.
#include "gel/panels/PanelACGTx.h"

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"

// Builds a framed strip holding a small canvas, and answers a press on that canvas with a message.
// The size is set before the controls are made, because their locked edges refer to it.
PanelACGTx::PanelACGTx(QWidget* parent) : GelPanel(parent)
{
    Layout();
    CreateControls();
}

void PanelACGTx::Layout() { applyLook(104, 20); }

void PanelACGTx::CreateControls() { _CreateControls0(); }

void PanelACGTx::_CreateControls0()
{
    auto* frame = new Rectangle(this);
    frame->setFill(Qt::white);
    frame->setBorder(1, Qt::black, Qt::black);
    place(frame, "RectangleACGT", this, 0, 0, 104, 20, true, "LTRB");
    place(gelpanels::MakeLabel(frame, QStringLiteral("PanelACGT"), QColor(96, 96, 96), 11), "LabelPanelACGT0", frame,
          1, 5, 63, 13, false, "LB");
    auto* canvas = new Canvas(frame);
    canvas->setFocusPolicy(Qt::NoFocus);
    // The place is given in panel coordinates even though the frame is the parent; the two agree
    // here because the frame starts at (0, 0).
    place(canvas, "PictureBoxACGT", frame, 65, 2, 15, 15, true, "LT");
    canvas->onMouseDown = [this](int x, int y) { return PictureBoxACGT_MouseDown(x, y); };
}

// These accessors rely on the names given in _CreateControls0: a name or type that does not match
// throws NilObjectException instead of returning null.
Rectangle* PanelACGTx::RectangleACGT() const { return find<Rectangle>("RectangleACGT"); }
QLabel* PanelACGTx::LabelPanelACGT0() const { return find<QLabel>("LabelPanelACGT0"); }
Canvas* PanelACGTx::PictureBoxACGT() const { return find<Canvas>("PictureBoxACGT"); }

bool PanelACGTx::PictureBoxACGT_MouseDown(int, int)
{
    const QChar cr(13);
    // The answer goes into the shared iMessageButton, replacing the one from an earlier message.
    modGeneral::iMessageButton = modGlobalMethods::MsgBox(
        QStringLiteral("The ACGT Sequence is displayed at the bottom of the Results grid.") + cr + cr
            + QStringLiteral("The Sequence data can be saved by selecting Save to Clipboard or Save to File in the "
                             "Results toolbar."),
        64, QStringLiteral("Sequence Info"));
    return true;
}
