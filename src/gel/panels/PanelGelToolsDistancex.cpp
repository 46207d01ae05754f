// The distance toolbar: its controls, the unit switch with the resolution check,
// and the close and copy icons.
#include "gel/panels/PanelGelToolsDistancex.h"

#include <QKeyEvent>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/panels/GelPanelCommands.h"
#include "resources/Pictures.h"

// Builds the distance strip from controls placed under fixed names, which the getters look up
// again later. A change in the unit list goes to the handler that stores the unit, rewrites the
// resolution caption and has the gel window redraw the distance line. The stored unit counts from
// 1 and the list from 0, so the two are converted at each crossing. The list is filled before its
// change signal is connected. Close and copy only pass a press on to a window command.
PanelGelToolsDistancex::PanelGelToolsDistancex(QWidget* parent) : GelPanel(parent)
{
    Layout();
    CreateControls();
}

void PanelGelToolsDistancex::Layout() { applyLook(581, 32); }

void PanelGelToolsDistancex::CreateControls() { _CreateControls0(); }

// The list and the ruler must both be placed before the call to ComboBoxDistanceUnit_Open, which
// finds them by name.
void PanelGelToolsDistancex::_CreateControls0()
{
    using gelpanels::MakeLabel;
    const QColor pale(220, 220, 220);
    auto* strip = new Rectangle(this);
    strip->setFill(QColor(50, 120, 148));
    strip->setBorder(1, Qt::black, Qt::black);
    place(strip, "RectangleGelToolsDistance", this, 0, 0, 581, 32, true, "LTRB");
    Canvas* ruler = gelpanels::MakePictureButton(strip, Pictures::mnuIconRuler());
    // The unit list hands the keyboard focus to the ruler, so the ruler takes it.
    ruler->setFocusPolicy(Qt::ClickFocus);
    place(ruler, "ButtonDistanceUnits", strip, 3, 7, 16, 16, true, "LT");
    place(MakeLabel(strip, QStringLiteral("Units:"), pale, 11), "LabelDistanceUnit1", strip, 22, 8, 38, 15, true, "LT");
    // Not editable: a typed text would select no row and store no unit a reader knows.
    auto* units = new QComboBox(strip);
    units->setEditable(false);
    units->setFont(controlFont(10));
    units->setFocusPolicy(Qt::ClickFocus);
    place(units, "ComboBoxDistanceUnit", strip, 56, 5, 55, 21, true, "LT");
    // Start text only: a change of unit replaces it with nothing for pixels or with both
    // resolutions for inches and cm.
    place(MakeLabel(strip, QStringLiteral("@ xxx pixels/inch"), pale, 11), "LabelDistanceUnit2", strip, 115, 9, 100,
          15, true, "LT");
    place(MakeLabel(strip, QStringLiteral("X:"), pale, 12), "LabelDistanceX", strip, 242, 9, 17, 15, true, "LT");
    // The digits are start text; ComboBoxDistanceUnit_Change writes "0" over all three read-outs.
    place(MakeLabel(strip, QStringLiteral("1234567890"), Qt::white, 12), "LabelDistanceXValue", strip, 255, 9, 90, 15,
          true, "LT");
    place(MakeLabel(strip, QStringLiteral("1234567890"), Qt::white, 12), "LabelDistanceYValue", strip, 364, 9, 90, 15,
          true, "LT");
    place(MakeLabel(strip, QStringLiteral("Y:"), pale, 12), "LabelDistanceY", strip, 351, 9, 17, 15, true, "LT");
    place(MakeLabel(strip, QStringLiteral("Z:"), pale, 12), "LabelDistanceZ", strip, 462, 9, 17, 15, true, "LT");
    place(MakeLabel(strip, QStringLiteral("1234567890"), Qt::white, 12), "LabelDistanceZValue", strip, 475, 9, 90, 15,
          true, "LT");
    // The 16-pixel menu picture drawn at the button's 12 pixels, so none of it is cut.
    Canvas* close = gelpanels::MakePictureButton(
        strip, Pictures::mnuIconClose().scaled(12, 12, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    close->setToolTip(QStringLiteral("Exit Distance Measuring Mode"));
    place(close, "ButtonDistanceClose", strip, 563, 0, 12, 12, true, "RB");
    close->onMouseDown = [this](int x, int y) { return ButtonDistanceClose_MouseDown(x, y); };
    Canvas* copy = gelpanels::MakePictureButton(strip, Pictures::mnuIconCopy());
    copy->setToolTip(QStringLiteral("Copy Distance Values to Clipboard"));
    place(copy, "ButtonDistanceCopy", strip, 561, 14, 16, 16, true, "RB");
    copy->onMouseDown = [this](int x, int y) { return ButtonDistanceCopy_MouseDown(x, y); };

    ComboBoxDistanceUnit_Open();
    // This signal also fires when the program selects another row, and the fallback to pixels
    // relies on that.
    connect(units, &QComboBox::currentIndexChanged, this, [this] { ComboBoxDistanceUnit_Change(); });
    // Routes the list's key presses through eventFilter, which recognises the list by its placed
    // name.
    units->installEventFilter(this);
}

// The getters here search by the name given in _CreateControls0, so a name changed there must
// change here too.
Rectangle* PanelGelToolsDistancex::RectangleGelToolsDistance() const
{
    return find<Rectangle>("RectangleGelToolsDistance");
}
Canvas* PanelGelToolsDistancex::ButtonDistanceUnits() const { return find<Canvas>("ButtonDistanceUnits"); }
QLabel* PanelGelToolsDistancex::LabelDistanceUnit1() const { return find<QLabel>("LabelDistanceUnit1"); }
QComboBox* PanelGelToolsDistancex::ComboBoxDistanceUnit() const { return find<QComboBox>("ComboBoxDistanceUnit"); }
QLabel* PanelGelToolsDistancex::LabelDistanceUnit2() const { return find<QLabel>("LabelDistanceUnit2"); }
QLabel* PanelGelToolsDistancex::LabelDistanceX() const { return find<QLabel>("LabelDistanceX"); }
QLabel* PanelGelToolsDistancex::LabelDistanceXValue() const { return find<QLabel>("LabelDistanceXValue"); }
QLabel* PanelGelToolsDistancex::LabelDistanceYValue() const { return find<QLabel>("LabelDistanceYValue"); }
QLabel* PanelGelToolsDistancex::LabelDistanceY() const { return find<QLabel>("LabelDistanceY"); }
QLabel* PanelGelToolsDistancex::LabelDistanceZ() const { return find<QLabel>("LabelDistanceZ"); }
QLabel* PanelGelToolsDistancex::LabelDistanceZValue() const { return find<QLabel>("LabelDistanceZValue"); }
Canvas* PanelGelToolsDistancex::ButtonDistanceClose() const { return find<Canvas>("ButtonDistanceClose"); }
Canvas* PanelGelToolsDistancex::ButtonDistanceCopy() const { return find<Canvas>("ButtonDistanceCopy"); }

// The list shows pixels after this, whatever unit is stored, because the blocked signal keeps
// ComboBoxDistanceUnit_Change from running.
void PanelGelToolsDistancex::ComboBoxDistanceUnit_Open()
{
    QComboBox* units = ComboBoxDistanceUnit();
    {
        // Filling the list is no choice of the user's: the stored unit stays.
        const QSignalBlocker quiet(units);
        // Emptied first, so a second call does not list the units twice.
        units->clear();
        // The order is fixed by the handler: rows 0, 1 and 2 become the stored units 1, 2 and 3.
        units->addItems({QStringLiteral("pixels"), QStringLiteral("inches"), QStringLiteral("cm")});
        units->setCurrentIndex(0);
    }
    ButtonDistanceUnits()->setFocus();
}

// Stores the unit first, then settles the caption, checks the resolution and redraws. It can enter
// itself once, when the check falls back to pixels.
void PanelGelToolsDistancex::ComboBoxDistanceUnit_Change()
{
    formGel* w = gelpanels::Window();
    formGel::Busy busy(w);
    for (QLabel* v : {LabelDistanceXValue(), LabelDistanceYValue(), LabelDistanceZValue()})
        v->setText(QStringLiteral("0"));
    QComboBox* units = ComboBoxDistanceUnit();
    // Row 2, "cm", is stored as 3. With no row selected the index is -1 and the stored unit 0, for
    // which neither caption branch below applies.
    modSettingsGel::iGelDistanceUnit = units->currentIndex() + 1;
    // A copy for this run: the fallback below resets the stored unit, while the tests here keep
    // using the unit that was chosen.
    const int unit = modSettingsGel::iGelDistanceUnit;
    if (unit == 1)
        LabelDistanceUnit2()->setText(QString());
    else if (unit == 2 || unit == 3)
        LabelDistanceUnit2()->setText(QStringLiteral("@ ") + w->myCStr(w->iHorizontalResolution)
                                      + QStringLiteral(" x ") + w->myCStr(w->iVerticalResolution)
                                      + QStringLiteral(" pixels/inch"));
    // Called once the caption is settled, so the label is handed over with its new text.
    w->myAutosizeLabel(LabelDistanceUnit2());
    // The check counts only while measuring is on. Inches with a resolution of 0 x 300 then brings
    // the message and pixels; with measuring off, the same choice stays stored as 2.
    if (w->bDistanceMeasureFlag && unit > 1 && (w->iHorizontalResolution < 1 || w->iVerticalResolution < 1)) {
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("Unable to extract dpi settings from image. Distance measuring units can only be set "
                           "to Pixels"),
            64, QStringLiteral("DPI Setting"));
        // Unit 1 makes row 0 the selection. The row was 1 or 2 until now, so the signal fires, and
        // the inner run cannot reach the message again because its unit is not above 1.
        modSettingsGel::iGelDistanceUnit = 1;
        // Itself a change of unit: the handling runs once more, for pixels.
        units->setCurrentIndex(modSettingsGel::iGelDistanceUnit - 1);
    }
    // Drawn after the unit is final. After a fallback the inner run has already drawn once for
    // pixels, and this draws again.
    w->DrawDistanceLine();
    ButtonDistanceUnits()->setFocus();
}

// Moves the focus from the list to the ruler on a key press, so the keys that follow no longer go
// to the list.
bool PanelGelToolsDistancex::ComboBoxDistanceUnit_KeyDown(const QString&)
{
    ButtonDistanceUnits()->setFocus();
    return false;
}

// Returning false lets the list still handle the key that moved the focus. Other events and other
// objects go to the base class.
bool PanelGelToolsDistancex::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && watched == Control(QStringLiteral("ComboBoxDistanceUnit"))) {
        ComboBoxDistanceUnit_KeyDown(static_cast<QKeyEvent*>(e)->text());
        return false;
    }
    return GelPanel::eventFilter(watched, e);
}

// The panel does not hide itself here; it runs the window's measuring-tool command and returns
// that command's result.
bool PanelGelToolsDistancex::ButtonDistanceClose_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::mnuGelDistanceMeasuringToolMethod);
}

bool PanelGelToolsDistancex::ButtonDistanceCopy_MouseDown(int, int)
{
    return gelpanels::RunCommand(&formGel::ButtonDistanceCopy_ClickMethod);
}
