// The status texts of the vertical limit searches, whole and in order, for both follow
// directions and for the contour reversal, through the searches' public entries.
#include "XYDigitizeFixture.h"

namespace {

// Keeps every status text the run writes, not only the last.
class StatusHost : public RecordingHost {
public:
    std::vector<QString> written;
    void SetStatusText(const QString& t) override
    {
        RecordingHost::SetStatusText(t);
        written.push_back(t);
    }
};

} // namespace

TEST_F(DigitizeEngineTest, LimitSearchStatusTextsByDirectionAndContourReversal)
{
    // A three-row line across the picture; every search starts above or below it and meets it.
    QImage im(40, 100, QImage::Format_RGB32);
    im.fill(Qt::white);
    for (int x = 0; x < 40; ++x)
        for (int y = 50; y <= 52; ++y)
            im.setPixel(x, y, qRgb(0, 0, 0));
    img = im;
    enum class Entry { Down, Up, DownStep, UpStep };
    const struct {
        Entry entry;
        int direction, mode;
        std::vector<const char*> texts;
    } cases[] = {
        {Entry::Down, 1, 1, {">>> Upper Limit Found... Moving Down >>>"}},
        {Entry::Down, 2, 1, {"<<< Upper Limit Found... Moving Down <<<"}},
        {Entry::Up, 1, 1, {">>> Lower Limit Found... Moving Up >>>"}},
        {Entry::Up, 2, 1, {"<<< Lower Limit Found... Moving Up <<<"}},
        {Entry::DownStep, 1, 1, {">>> Upper Limit/No Data/Bypass/X Step >>>"}},
        {Entry::DownStep, 2, 1, {"<<< Upper Limit/No Data/Bypass/X Step <<<"}},
        {Entry::UpStep, 1, 1, {">>> Lower Limit/No Data/Bypass/X Step >>>"}},
        {Entry::UpStep, 2, 1, {"<<< Lower Limit/No Data/Bypass/X Step <<<"}},
        // The reversal text carries the new direction's arrows.
        {Entry::DownStep, 1, 6,
         {">>> Upper Limit/No Data/Bypass/X Step >>>", "<<< Contour Upper Limit... Dir/Side Changed <<<"}},
        {Entry::UpStep, 2, 6,
         {"<<< Lower Limit/No Data/Bypass/X Step <<<", ">>> Contour Lower Limit... Dir/Side Changed >>>"}},
    };
    for (const auto& c : cases) {
        StatusHost h;
        h.store = &run;
        xydig::Engine e(&img, run.refs(), h);
        e.SetYieldIntervalMs(0);
        modSettingsXY::iXYLineDirection = c.direction;
        modSettingsXY::iXYLineSide = 1;
        modSettingsXY::iXYScanModeValue = c.mode;
        modSettingsXY::iXYScanModeType = c.mode == 6 ? 2 : 1;
        modSettingsXY::iXYDashedMethod = 1;  // semi-automatic: the reversal does not pause
        modGeneral::iVSDum2 = 0;
        modXY::iXPosEnd1 = 0, modXY::iXPosEnd2 = 39;
        modXY::iYPosULim = modXY::iYPosULimDashed = 5;
        modXY::iYPosLLim = modXY::iYPosLLimDashed = 95;
        const bool down = c.entry == Entry::Down || c.entry == Entry::DownStep;
        modXY::iXA = 20, modXY::iYA = down ? 30 : 70;
        modXY::iTXA = modXY::iTYA = 0;
        run.iCountXY1 = 0;
        run.iLocalExit = 0;
        switch (c.entry) {
        case Entry::Down: e.DSDigSearchDown(); break;
        case Entry::Up: e.DSDigSearchUp(); break;
        case Entry::DownStep: e.DSDigSearchDownStep(); break;
        case Entry::UpStep: e.DSDigSearchUpStep(); break;
        }
        std::vector<QString> expected;
        for (const char* t : c.texts)
            expected.push_back(QString::fromLatin1(t));
        EXPECT_EQ(h.written, expected) << "entry " << int(c.entry) << " direction " << c.direction << " mode " << c.mode;
        // Found the line: the top row going down, the bottom row going up.
        EXPECT_EQ(modXY::iYA + modXY::iTYA, down ? 50 : 52) << "entry " << int(c.entry) << " direction " << c.direction;
    }
}
