// formGel: the screen colours command: the colour page, then the box and crosshair
// colours put on the shapes already standing on the picture.
#include "app/formMain.h"
#include "common/App.h"
#include "common/modGel.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modSettingsGel.h"
#include "gel/formGel.h"
#include "gel/messages/formGelMessages.h"

namespace {

// Puts the highlight timer back as it was found, whichever way the command ends: a
// failure midway must not leave the boxes' highlight off for good.
class HighlightPause {
public:
    explicit HighlightPause(Timer* t) : timer_(t), wasOn_(t->enabled()) { timer_->setEnabled(false); }
    ~HighlightPause() { timer_->setEnabled(wasOn_); }
    HighlightPause(const HighlightPause&) = delete;
    HighlightPause& operator=(const HighlightPause&) = delete;

private:
    Timer* timer_;
    bool wasOn_;
};

// The colour of a box drawn see-through: transparency 192 of 255, where 0 is opaque.
QColor TranslucentBoxColor(const QColor& box)
{
    QColor c = box;
    c.setAlpha(255 - 192);
    return c;
}

} // namespace

bool formGel::_mnuGelSetScreenColors_Action()
{
    HighlightPause pause(TimerHighlight());
    modMenuVariables::cMessagePage = QStringLiteral("GelSetColors");
    modGlobalMethods::ShowModalCentered(formGelMessages::openPage(), this);
    App::DoEvents();

    const QColor box = formMain::myQBColor(modSettingsGel::iGelBoxColor);
    const QColor faint = TranslucentBoxColor(box);
    const QColor cross = formMain::myQBColor(modSettingsGel::iGelCrosshairColor);
    LinepbGelIMHoriz()->setFill(cross);
    LinepbGelIMVert()->setFill(cross);
    for (GelShape* line : {LineShapeDistance(), LineShapeRelMobYStart(), LineShapeRelMobYTracking()})
        line->border = cross;
    RectangleShapeBackground()->border = cross;

    const bool dots = modSettingsGel::iGelScanMode == 3;
    const bool results = modGel::iGelProgressFlag == 30;
    for (int i = 1; i <= modGel::iGelNum; ++i) {
        GelShape* outline = ArrayRectangleShapeSegBox(i);
        outline->border = dots ? faint : box;
        if (dots)
            ArrayOvalShapeSegBox(i)->border = box;
        // Going back from the results removes the lines: a box without one is passed over.
        if (results && i < int(LineShapeSegBox.size()))
            LineShapeSegBox[size_t(i)].border = faint;
    }
    // The shapes are painted records: the redraw shows the new colours.
    PictureBoxGelMain()->update();
    PBDrawMain();
    return true;
}
