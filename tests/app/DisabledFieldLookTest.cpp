// A number field that a page disables, and the caption disabled with it, must look
// disabled as the user sees the page (greyed ink, and for the field a greyed ground), and
// the field must take no typed key; enabled again, both look usable and the field types.
// One table over the setup, options and message pages whose fields can be disabled.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <functional>
#include <map>

#include "common/SettingsDefaults.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "common/modSettingsXY.h"
#include "digitizer/messages/formXYMessages.h"
#include "digitizer/setup/formXYSetup.h"
#include "gel/messages/formGelMessages.h"
#include "gel/setup/formGelSetup.h"
#include "support/CaptionSweep.h"
#include "support/UiTest.h"

namespace {

// What the eye gets from a control: the colour most of it shows, and the contrast ratio
// of its strongest ink on that ground (1 for no text, 21 for black on white).
struct Look {
    QColor ground;
    double contrast = 1;
};

// The control as drawn inside its window; inset skips a field's frame.
Look lookOf(QWidget* w, int inset)
{
    QWidget* top = w->window();
    const QImage shot = top->grab(QRect(w->mapTo(top, QPoint(0, 0)), w->size()))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QRect inner = shot.rect().adjusted(inset, inset, -inset, -inset);
    std::map<QRgb, int> counts;
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = inner.left(); x <= inner.right(); ++x)
            ++counts[row[x] | 0xFF000000u];
    }
    Look look;
    QRgb ground = 0;
    int most = 0;
    for (auto [rgb, n] : counts)
        if (n > most) {
            most = n;
            ground = rgb;
        }
    look.ground = QColor::fromRgb(ground);
    const double groundLuminance = relativeLuminance(look.ground);
    for (auto [rgb, n] : counts) {
        const double ink = relativeLuminance(QColor::fromRgb(rgb));
        look.contrast = std::max(look.contrast, contrastRatio(ink, groundLuminance));
    }
    return look;
}

// The text the field holds after the user puts the cursor at its end and types a digit.
// The page's filters are held back: only whether the field takes the key counts here.
QString afterTyping(QLineEdit* field)
{
    const QSignalBlocker quiet(field);
    field->end(false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(field, &press);
    return field->text();
}

std::ostream& operator<<(std::ostream& os, const Look& l)
{
    return os << "ground " << l.ground.name().toStdString() << ", ink contrast "
              << QString::number(l.contrast, 'f', 2).toStdString();
}

// ---- the pages, each opened with the field disabled as its own rules disable it

void openGelOptions(int scanMode)
{
    Settings::SetDefaultValues();
    modGeneral::iStartup = 1;
    modGeneral::cDigMode = QStringLiteral("G");
    modGeneral::iImageWidth = 1000;
    modGeneral::iImageHeight = 600;
    modGel::iGelImageColorMode = 2;  // a grayscale image
    modSettingsGel::iGelScanMode = scanMode;
    modSettingsGel::iGelNegative = 1;
    modSettingsGel::iGelDrawMethodLane = modSettingsGel::iGelDrawMethodSegment = 1;  // standard drawing
    modMenuVariables::cSetupPage = QStringLiteral("GelSetupOptions");
    formGelSetup::instance()->show();
}

void openXYOptions(int mode)
{
    Settings::SetDefaultValues();
    modGeneral::iStartup = 1;
    modGeneral::cDigMode = QStringLiteral("D");
    modGeneral::iXYImageColorType = 1;
    modGeneral::iImageWidth = 400;
    modGeneral::iImageHeight = 300;
    modSettingsXY::iXYScanModeValue = mode;
    modMenuVariables::cSetupPage = QStringLiteral("XYSetupOptions");
    formXYSetup::instance()->show();
}

void openXYMessage(const char* page)
{
    modGeneral::iStartup = 1;
    modMenuVariables::cMessagePage = QString::fromLatin1(page);
    formXYMessages::instance()->show();
}

// The box editor of lane 1 in ACGT sequence mode, where a lane's name is fixed.
void openLaneValuesInSequenceMode()
{
    modGeneral::iStartup = 1;
    modGeneral::iImageWidth = 500;
    modGeneral::iImageHeight = 400;
    modSettingsGel::iGelScanMode = 1;
    modSettingsGel::iGelSequenceMode = 2;
    modGel::cGelModeText1 = QStringLiteral("Lane");
    modGel::cGelModeText2 = QStringLiteral("Lanes");
    modGel::iGelNum = 1;
    modGel::iGelBoxLeft[1] = 100;
    modGel::iGelBoxTop[1] = 20;
    modGel::iGelBoxRight[1] = 110;
    modGel::iGelBoxBottom[1] = 80;
    modGel::cSegName[1] = QStringLiteral("1");
    modMenuVariables::cMessagePage = QStringLiteral("GelEditSegValues");
    modGeneral::iMessageSendFlag1 = 1;
    modGeneral::iMessageSendFlag2 = 0;
    formGelMessages::openPage()->show();
}

void closeAll()
{
    if (formGelSetup::exists())
        delete formGelSetup::instance();
    if (formXYSetup::exists())
        delete formXYSetup::instance();
    if (formXYMessages::exists()) {
        formXYMessages::instance()->TimerFormClose()->stop();
        delete formXYMessages::instance();
    }
    if (formGelMessages::exists()) {
        formGelMessages::instance()->TimerFormClose()->stop();
        delete formGelMessages::instance();
    }
}

QWidget* openWindow()
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             formGelSetup::exists() ? formGelSetup::instance() : nullptr,
             formXYSetup::exists() ? formXYSetup::instance() : nullptr,
             formXYMessages::exists() ? formXYMessages::instance() : nullptr,
             formGelMessages::exists() ? formGelMessages::instance() : nullptr})
        if (w)
            return w;
    return nullptr;
}

// The user's click on a radio of the open window.
std::function<void()> click(const char* radio)
{
    return [radio] {
        auto* r = openWindow()->findChild<QRadioButton*>(QString::fromLatin1(radio));
        ASSERT_TRUE(r) << radio;
        r->click();
    };
}

struct Case {
    const char* what;
    std::function<void()> open;
    const char* field;
    const char* caption;  // nullptr: the field's caption is not disabled with it
    std::function<void()> enable;
};

class DisabledFieldLookTest : public UiTest {
protected:
    void TearDown() override { closeAll(); }
};

} // namespace

TEST_F(DisabledFieldLookTest, ADisabledFieldAndItsCaptionLookDisabledAndTakeNoKeys)
{
    const Case cases[] = {
        {"gel options: hue range on a grayscale image", [] { openGelOptions(1); }, "TextBoxColorMode",
         "LabelColorMode",
         [] {
             modSettingsGel::iGelColorMode = 3;
             formGelSetup::instance()->SetOptionsTextEnabled();
         }},
        {"gel options: lane count in standard drawing mode", [] { openGelOptions(1); }, "TextBoxLaneDrawing1",
         "LabelLaneDrawing1", click("RadioButtonLaneDrawing2")},
        {"gel options: lane spacing in standard drawing mode", [] { openGelOptions(1); }, "TextBoxLaneDrawing2",
         "LabelLaneDrawing2", click("RadioButtonLaneDrawing2")},
        {"gel options: segment columns in standard drawing mode", [] { openGelOptions(2); }, "TextBoxSegmentDrawing1",
         "LabelSegmentDrawing1", click("RadioButtonSegmentDrawing2")},
        {"gel options: vertical spacing in standard drawing mode", [] { openGelOptions(2); },
         "TextBoxSegmentDrawing4", "LabelSegmentDrawing4", click("RadioButtonSegmentDrawing2")},
        {"digitizer options: symbol search window, single-point clicks", [] { openXYOptions(9); },
         "TextBoxManualMethod", "LabelManualMethod", click("RadioButtonManualMethod3")},
        {"bar graph page: rounding of X off", [] { openXYMessage("XYBar"); }, "TextBoxXYBar4", "LabelXYBar4",
         click("RadioButtonXYBar2")},
        {"bar graph page: null Y values kept", [] { openXYMessage("XYBar"); }, "TextBoxXYBar6", "LabelXYBar6",
         click("RadioButtonXYBar6")},
        {"graph spacing page: count while the increment leads",
         [] {
             openXYMessage("GraphAdjust");
             // The count the graph editor writes when it opens the page.
             openWindow()->findChild<QLineEdit*>(QStringLiteral("TextBoxAdjust4"))->setText(QStringLiteral("1000"));
             click("RadioButtonGraphAdjust3")();
         },
         "TextBoxAdjust4", nullptr, click("RadioButtonGraphAdjust4")},
        {"lane values page: name in ACGT sequence mode", openLaneValuesInSequenceMode, "TextBoxEditSegValuesName",
         "LabelGelEditSegValuesName",
         [] {
             for (const char* name : {"TextBoxEditSegValuesName", "LabelGelEditSegValuesName"})
                 openWindow()->findChild<QWidget*>(QString::fromLatin1(name))->setEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetAllGlobals();
        c.open();
        QWidget* w = openWindow();
        ASSERT_TRUE(w);
        auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(c.field));
        QLabel* caption = c.caption ? w->findChild<QLabel*>(QString::fromLatin1(c.caption)) : nullptr;
        ASSERT_TRUE(field && (caption || !c.caption));
        ASSERT_FALSE(field->isEnabled());
        if (caption)
            EXPECT_FALSE(caption->isEnabled());

        const QString before = field->text();
        EXPECT_EQ(afterTyping(field), before) << "a disabled field took a key";
        const Look offField = lookOf(field, 3);
        const Look offCaption = caption ? lookOf(caption, 0) : Look{};

        c.enable();
        ASSERT_TRUE(field->isEnabled());
        const Look onField = lookOf(field, 3);
        const QString typedOn = field->text();
        EXPECT_EQ(afterTyping(field), typedOn + QLatin1Char('7')) << "an enabled field refused a key";
        EXPECT_NE(onField.ground.name(), offField.ground.name()) << "disabled " << offField << "; enabled " << onField;
        EXPECT_LT(offField.contrast * 2, onField.contrast) << "disabled " << offField << "; enabled " << onField;
        if (caption) {
            const Look onCaption = lookOf(caption, 0);
            EXPECT_LT(offCaption.contrast * 2, onCaption.contrast)
                << "caption disabled " << offCaption << "; enabled " << onCaption;
        }
        closeAll();
    }
}
