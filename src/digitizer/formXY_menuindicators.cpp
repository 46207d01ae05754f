// formXY: the direction indicators beside the mode picture and the limit icons,
// and the help tags of the setup icons and point-editing controls.
#include "common/modGlobalMethods.h"
#include "common/modSettingsXY.h"
#include "digitizer/PanelXYCurrentValuesx.h"
#include "digitizer/formXY.h"
#include "resources/Pictures.h"

// Keeps the visual hints of the digitizing window in step with the settings in modSettingsXY.
// DrawDirectionalArrow picks, places and tags the arrow beside the mode picture, and in one
// semi-automatic setup goes on to DrawDirectionalSemiArrow, which puts a second arrow next to a
// limit icon. Both only read the settings, so they have to be called again after a change of side,
// direction, point method or scan mode. SetToolTips fills in the help tags and depends on the
// color type, so it must likewise be repeated when that changes.
void formXY::DrawDirectionalArrow()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: DrawDirectionalArrow"), [&] {
        using namespace modSettingsXY;
        Canvas* mode = PictureBoxXYMode();
        Canvas* arrow = PictureBoxXYModeArrow();
        // isVisibleTo asks whether the picture itself is hidden, even when the whole window is not
        // yet on screen. If it is hidden, nothing further happens and the second arrow is not
        // updated either.
        if (!mode->isVisibleTo(mode->parentWidget()))
            return;
        // Hidden first and shown again only by the branches below, so other scan modes, and modes
        // 9 and 10 without increments, end with no arrow.
        arrow->setVisible(false);
        QString tag = iXYLineDirection == 1 ? QStringLiteral("Left to Right") : QStringLiteral("Right to Left");
        // The arrow stands on the side it points to, with a gap of 6. For a picture at x 100 with
        // width 40 and an arrow 20 wide, this gives 146 for left to right and 74 for right to
        // left.
        const int left = iXYLineDirection == 1 ? mode->x() + mode->width() + 6 : mode->x() - arrow->width() - 6;
        arrow->move(left, arrow->y());
        const int m = iXYScanModeValue;
        if (m >= 1 && m <= 8) {
            // Each pair of side and direction has its own picture. Method 3 follows both surfaces,
            // so there only the direction counts.
            if (iXYPointMethod != 3) {
                if (iXYLineSide == 1 && iXYLineDirection == 1) arrow->setBackdrop(Pictures::xyArrow1());
                if (iXYLineSide == 1 && iXYLineDirection == 2) arrow->setBackdrop(Pictures::xyArrow2());
                if (iXYLineSide == 2 && iXYLineDirection == 1) arrow->setBackdrop(Pictures::xyArrow3());
                if (iXYLineSide == 2 && iXYLineDirection == 2) arrow->setBackdrop(Pictures::xyArrow4());
                tag += iXYLineSide == 1 ? QStringLiteral(" | Upper Surface") : QStringLiteral(" | Lower Surface");
            } else {
                if (iXYLineDirection == 1) arrow->setBackdrop(Pictures::xyArrow5());
                if (iXYLineDirection == 2) arrow->setBackdrop(Pictures::xyArrow6());
                tag += QStringLiteral(" | Both Surfaces");
            }
            arrow->setVisible(true);
        } else if ((m == 9 || m == 10) && iXYAutoIncrements == 1) {
            if (iXYLineDirection == 1) arrow->setBackdrop(Pictures::xyArrow7());
            if (iXYLineDirection == 2) arrow->setBackdrop(Pictures::xyArrow8());
            arrow->setVisible(true);
        }
        // The tag is set even if the arrow stayed hidden; in modes 9 and 10 it names just the
        // direction.
        arrow->setToolTip(tag);
        if (iXYScanModeType == 2 && iXYDashedMethod == 1 && ImageSemiAuto()->isVisibleTo(ImageSemiAuto()->parentWidget()))
            DrawDirectionalSemiArrow();
    }, opt);
}

void formXY::DrawDirectionalSemiArrow()
{
    modGlobalMethods::GuardOptions opt;
    opt.onCancel = [this] { CloseFormXY(); };
    modGlobalMethods::guard(QStringLiteral("formXY: DrawDirectionalSemiArrow"), [&] {
        using namespace modSettingsXY;
        Canvas* semi = ImageSemiAuto();
        Canvas* up = IconULim();
        Canvas* low = IconLLim();
        const int side = iXYLineSide, dir = iXYLineDirection;
        if ((side == 1 || side == 2) && (dir == 1 || dir == 2)) {
            // The table holds functions, not pixmaps, so a picture is fetched only when its entry
            // is called.
            static QPixmap (*const pictures[4])() = {Pictures::semiArrow1, Pictures::semiArrow2,
                                                         Pictures::semiArrow3, Pictures::semiArrow4};
            // Side 2 with direction 1 gives (2 - 1) * 2 + 0 = 2, the third entry. The test above
            // limits both values to 1 or 2, which keeps the index within 0 to 3.
            semi->setBackdrop(pictures[(side - 1) * 2 + (dir - 1)]());
            Canvas* icon = side == 1 ? up : low;
            const int left = dir == 1 ? icon->x() + icon->width() : icon->x() - semi->width();
            // Centers the arrow between the two limit icons: with the upper at y 100 and the lower
            // at y 300 with height 20, the top is 190. Dividing by 2.0 keeps the half, so that
            // myCInt does the rounding.
            const int top = static_cast<int>(myCInt((up->y() + low->y() - low->height()) / 2.0));
            semi->move(left, top);
        }
        // Runs for other side or direction values too; the arrow then keeps its former picture and
        // place.
        semi->setVisible(true);
        myBringToFront(semi, semi->parentWidget(), 0);
    }, opt);
}

void formXY::SetToolTips()
{
    // A type outside 1 to 4 leaves the tag of the coordinate label unchanged, while the color icon
    // gets the data color text for every type but 4.
    const int type = modSettingsXY::iXYColorType;
    if (type == 1)
        LabelXYCrosshairCoor()->setToolTip(QStringLiteral("Crosshair Location and Pixel Color"));
    else if (type == 2)
        LabelXYCrosshairCoor()->setToolTip(QStringLiteral("Crosshair Location and Pixel Grayscale Value"));
    else if (type == 3 || type == 4)
        LabelXYCrosshairCoor()->setToolTip(QStringLiteral("Crosshair Location and Pixel RGB Values"));
    IconColor()->setToolTip(type == 4 ? QStringLiteral("Locate this Icon on the background color you want to ignore")
                                      : QStringLiteral("Locate this Icon on the color you want to digitize"));
    // QChar(216) is the letter Ø. The text is built once because both polar icons use it.
    const QString polar = QStringLiteral("Locate this Icon on a point of known (r, ") + QChar(216)
                          + QStringLiteral(") value");
    // One row per icon; the loop below dereferences each pointer, so every accessor listed must
    // return an existing icon. An icon added to the setup needs a row here to get its tag.
    const struct { Canvas* icon; QString tag; } tags[] = {
        {IconData(), QStringLiteral("Locate this Icon on the color you want to digitize")},
        {IconGrid(), QStringLiteral("Locate this Icon on the center of one of the main grid lines")},
        {IconXmin(), QStringLiteral("Locate this Icon on the leftmost x axis scaling mark")},
        {IconXmax(), QStringLiteral("Locate this Icon on the rightmost x axis scaling mark")},
        {IconYmin(), QStringLiteral("Locate this Icon on the bottom y axis scaling mark")},
        {IconYmax(), QStringLiteral("Locate this Icon on the top y axis scaling mark")},
        {IconOrigin(), QStringLiteral("Locate this Icon on the origin (0,0)")},
        {IconRTheta1(), polar},
        {IconRTheta2(), polar},
        {IconULim(), QStringLiteral("Locate this Icon slightly above the highest point to be digitized")},
        {IconLLim(), QStringLiteral("Locate this Icon slightly below the lowest point to be digitized")},
        {IconFlat(), QStringLiteral("Locate this Icon slightly above a flat portion of the line to be digitized")},
        {IconFlatGrid(), QStringLiteral("Locate this Icon slightly above a flat portion of a horizontal grid line")},
        {IconLLeft(), QStringLiteral("Locate this Icon at the lower left corner of the area you want to digitize")},
        {IconURight(), QStringLiteral("Locate this Icon at the upper right corner of the area you want to digitize")},
        {IconBegin(), QStringLiteral("Locate this Icon where you want to begin digitizing")},
        {IconEnd(), QStringLiteral("Locate this Icon where you want to end digitizing")},
    };
    for (const auto& t : tags)
        t.icon->setToolTip(t.tag);
    for (int i = 0; i <= 9; ++i)
        IconPauseBar(i)->setToolTip(QStringLiteral("Locate this Icon where you want to pause digitizing"));
    IconDivider()->setToolTip(QStringLiteral("Locate this Icon where you switch upper/lower line side"));
    ImagemanXYMain()->setToolTip(QStringLiteral("Use this crosshair magnification for precise alignment"));
    PanelXYCurrentValues()->ButtonXYErase()->setToolTip(QStringLiteral("Erase (x,y) data points"));
    ButtonXYAdd()->setToolTip(QStringLiteral("Add (x,y) data points manually"));
}
