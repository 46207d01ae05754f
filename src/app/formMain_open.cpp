// formMain: the opening sequence, the start-up page and the built-in sample data.
#include <QCheckBox>
#include <QLocale>
#include <cmath>

#include "common/App.h"
#include "app/formMain.h"
#include "app/formMain_guard.h"
#include "common/modGel.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modOther.h"
#include "common/modProductVariables.h"
#include "common/modSettingsGeneral.h"
#include "common/modXY.h"
#include "startup/formSplash.h"

using modGlobalMethods::MsgBox;

// Sets up the main window: menu flags, sample data, stored settings, default values, menus and
// start-up page, in that order. iMainExit is tested after steps that can start a quit, and a quit
// ends the sequence early. While iStartup is 0 the settings are loaded and the About page is
// shown; later openings skip both but still handle the sample data and the startup choice.
// CreateSampleData fills the arrays whose counts MainMenuCheck reads, and ShowStartup can go
// straight on to a work window. A window still hidden at the end is shown unless a quit is under
// way.
void formMain::Event_Open()
{
    guarded(QStringLiteral("formMain: formMain_Load"), [&] {
        // The flags start enabled, index 0 included, so the four arrays need at least 51 entries.
        // MenuUpdateEnabled switches single main-menu items off later.
        for (int i = 0; i <= 50; ++i) {
            modOther::bMenuGel[i] = true;
            modOther::bMenuGraph[i] = true;
            modOther::bMenuMain[i] = true;
            modOther::bMenuXY[i] = true;
        }
        iMainExit = 0;
        modGeneral::iCancelFlag = 0;
        // Out of sight until the settings give the window its place.
        move(-10000, y());
        modProductVariables::cProductName = QStringLiteral("ZIDEZOZ gel");
        TestRegFile();
        if (iMainExit == 1)
            return;

        modProductVariables::cSampleDataType = SampleDataOption();
        // A broken build option has asked to quit: nothing more to set up.
        if (modProductVariables::cSampleDataType.isEmpty())
            return;

        HideToolbarItem(QStringLiteral("tbrMainSep4"));
        HideToolbarItem(QStringLiteral("tbrMainDpi"));
        HideToolbarItem(QStringLiteral("tbrMainWp"));
        setWindowTitle(modProductVariables::cProductName);
        mnuMainAbout()->setText(QStringLiteral("About ") + modProductVariables::cProductName);
        mnuMainCustomerSupport()->setText(modProductVariables::cProductName + QStringLiteral(" Customer Support..."));
        mnuMainOtherProducts()->setVisible(false);
        MenuUpdateEnabled(QStringLiteral("mnuMainOtherProducts.Enabled = False"));
        App::SetArrowCursor();

        // Formatting -1.5 with the system locale shows which decimal separator the user has,
        // without a list of locales.
        modGeneral::iNumberFormat = DetectNumberFormat(QLocale::system().toString(-1.5));

        const QString& sample = modProductVariables::cSampleDataType;
        if (sample == QLatin1String("XY") || sample == QLatin1String("Polar") || sample == QLatin1String("Gel"))
            CreateSampleData();
        MyDelay(100);
        App::DoEvents(-1);

        // LoadRegData also places and shows the window, through PlaceWindowFromSettings, which
        // ends its time off screen.
        if (modGeneral::iStartup == 0)
            LoadRegData();
        if (iMainExit == 1)
            return;
        SetDefaultValues();
        MainMenuCheck();

        if (modGeneral::iStartup == 0) {
            modMenuVariables::cSplashPage = QStringLiteral("About");
            modGlobalMethods::ShowModalCentered(formSplash::instance(), this);
            App::DoEvents(-1);
        }
        modGeneral::iStartup = 1;
        if (iMainExit == 1)
            return;
        // Valid choices are 0 to 3 and 10 to 13; those from 10 up skip the page at start-up.
        if (modSettingsGeneral::iStartupChoice < 10)
            ShowStartup();
        MainMenuCheck();
    });
    // An opening after start-up (or one whose loader did not run) still leaves the window seen.
    if (iMainExit == 0 && !isVisible() && !App::QuitRequested())
        show();
}

QString formMain::SampleDataOption()
{
    QString type;
    if (m_sampleNone->isChecked())
        type = QStringLiteral("None");
    else if (m_sampleXY->isChecked())
        type = QStringLiteral("XY");
    else if (m_samplePolar->isChecked())
        type = QStringLiteral("Polar");
    else if (m_sampleGel->isChecked())
        type = QStringLiteral("Gel");
    if (type.isEmpty()) {
        modGeneral::iMessageButton =
            MsgBox(QStringLiteral("Sample Data Radio Button must be selected"), 48, QStringLiteral("Radio Button"));
        App::RequestQuit();
        return {};
    }
    // The chain above stops at the first ticked button, so a second one shows up only in this
    // count. With XY and Gel both ticked, type is "XY" but the count is 2, and a quit is
    // requested. The empty return value tells Event_Open to stop.
    const int checked = int(m_sampleNone->isChecked()) + int(m_sampleXY->isChecked())
        + int(m_samplePolar->isChecked()) + int(m_sampleGel->isChecked());
    if (checked > 1) {
        modGeneral::iMessageButton = MsgBox(QStringLiteral("More than ONE Sample Data Radio Button is selected."), 48,
                                            QStringLiteral("Radio Button"));
        App::RequestQuit();
        return {};
    }
    return type;
}

int formMain::DetectNumberFormat(const QString& minusOneAndAHalf)
{
    QString t = minusOneAndAHalf;
    // Some locales write the minus as U+2212; only the decimal separator matters here.
    t.replace(QChar(0x2212), QLatin1Char('-'));
    // Gives 1 only for an exact "-1,5"; "-1.5" and any other form give 0.
    return t == QLatin1String("-1,5") ? 1 : 0;
}

void formMain::ShowStartup()
{
    guarded(QStringLiteral("formMain: ShowStartup"), [&] {
        modMenuVariables::cSplashPage = QStringLiteral("Startup");
        modGlobalMethods::ShowModalCentered(formSplash::instance(), this);
        App::DoEvents(-1);
        // The choice is read after the page has closed, so a change made there takes effect at
        // once. 1 and 11 start the gel command, 2 and 12 the digitizing one; other values open
        // nothing.
        if (modSettingsGeneral::iStartupChoice == 1 || modSettingsGeneral::iStartupChoice == 11)
            mnuMainAnalyzeGelMethod();
        if (modSettingsGeneral::iStartupChoice == 2 || modSettingsGeneral::iStartupChoice == 12)
            mnuMainDigitizeGraphMethod();
    });
}

void formMain::CreateSampleData()
{
    const QString& type = modProductVariables::cSampleDataType;
    if (type == QLatin1String("XY")) {
        modGeneral::sPolarVar[7] = 0;
        modGel::iGelNum = 0;
        modXY::iXYNum = 0;
        // The arrays are filled from index 1. Point 1 has x = 0.0314 - 1 = -0.9686 and point 1000
        // has x = 31.4159 - 1 = 30.4159. The sine is taken from the stored, already shifted x, so
        // y belongs to the x beside it.
        for (int i = 1; i <= 1000; ++i) {
            const double x = static_cast<double>(i) / 100.0 * 3.14159265358979;
            modXY::sXTT[i] = myCSng(QVariant(x)) - 1.0f;
            modXY::sYTT[i] = myCSng(QVariant(std::sin(static_cast<double>(modXY::sXTT[i]))));
            modXY::iXYNum += 1;
        }
        modGel::iGelNum = 0;
        modGeneral::bSavePrompt = true;
    } else if (type == QLatin1String("Polar")) {
        // MainMenuCheck turns this 1 into the polar label and keeps Adjust disabled.
        modGeneral::sPolarVar[7] = 1;
        modGel::iGelNum = 0;
        modXY::iXYNum = 3;
        const float xs[] = {5.004721f, 3.569405f, 0.0f};
        const float ys[] = {0.0485f, 3.776699f, 5.0f};
        for (int i = 1; i <= 3; ++i) {
            modXY::sXTT[i] = xs[i - 1];
            modXY::sYTT[i] = ys[i - 1];
        }
        modGel::iGelNum = 0;
        modGeneral::bSavePrompt = true;
    } else if (type == QLatin1String("Gel")) {
        // With no points and 5 segments, MainMenuCheck takes the gel label and leaves Graph and
        // Adjust off.
        modXY::iXYNum = 0;
        modGel::iGelNum = 5;
        const char* names[] = {"Seg 1-1", "Seg 1-2", "This is a long label", "Seg 2-1", "Seg 2-1"};
        const float adj[] = {111.11f, 222.22f, 333.33f, 444.44f, 555.55f};
        const float norm[] = {0.56789f, 0.78901f, 1.0f, 1.256789f, 1.56789f};
        const float conc[] = {1.23f, 2.34f, 3.45f, 4.56f, 5.67f};
        const float pct[] = {5.1f, 15.1f, 25.1f, 35.1f, 45.1f};
        const float sizePct[] = {95.5f, 85.5f, 75.5f, 65.5f, 55.5f};
        const int concFlag[] = {0, 1, 0, 1, 0};
        const int mwFlag[] = {1, 0, 1, 0, 0};
        for (int i = 1; i <= 5; ++i) {
            // The tables count from 0 and the segment arrays from 1. Segment 5 thus takes entry 4
            // of each table, and the formulas give it position 50, molecular weight 100 and size
            // 575.
            const int k = i - 1;
            modGel::cSegName[i] = QString::fromLatin1(names[k]);
            modGel::sSegPixelTotalAdj[i] = adj[k];
            modGel::sSegPixelTotalNorm[i] = norm[k];
            modGel::sSegConcentration[i] = conc[k];
            modGel::sSegYPosition[i] = 10.0f * i;
            modGel::sSegRelMobility[i] = static_cast<float>(i);
            modGel::sSegMolWeight[i] = 600.0f - 100.0f * i;
            modGel::sSegPixelTotalPct[i] = pct[k];
            modGel::sSegSize[i] = 75.0f + 100.0f * i;
            modGel::sSegSizePct[i] = sizePct[k];
            modGel::sSegMaximumPixel[i] = 256.0f - i;
            modGel::sSegAveragePixel[i] = 129.0f - i;
            modGel::sSegPixelTotalRaw[i] = 900.0f + 100.0f * i;
            modGel::sSegBackground[i] = 40.0f + 10.0f * i;
            modGel::iSegConcentrationFlag[i] = concFlag[k];
            modGel::iSegMolWeightFlag[i] = mwFlag[k];
        }
        modGeneral::bSavePrompt = true;
    }
    MainMenuCheck();
}
