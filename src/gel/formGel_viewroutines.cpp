// formGel: the view-type layout of the main picture and its scroll controls, and
// a picture of the whole window put on the clipboard.
#include <QPainter>

#include "common/App.h"
#include "common/UiSeam.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modSettingsGel.h"
#include "gel/formGel.h"
#include "gel/formGelGuard.h"

void formGel::SetZoomProperties()
{
    Canvas* pic = PictureBoxGelMain();
    const int view = modSettingsGel::iGelViewType;
    // Unknown view types keep the bars and the picture as they are.
    if (view == -1 || view >= 1) {
        const bool bars = view > 1;
        ScrollBarHorizontal()->setVisible(bars);
        ScrollBarVertical()->setVisible(bars);
        RectangleScroll()->setVisible(bars);
    }
    if (view == -1) {
        // Stretched: the picture covers the image area and grows and shrinks with it.
        setRootGeometry(client_, pic, rootRect(client_, PanelGelMain()));
        Anchors().set(pic, AnchorEdges::parse("LTRB"));
        return;
    }
    Anchors().set(pic, AnchorEdges::parse("LT"));
    ScrollBarHorizontal()->setValue(0);
    ScrollBarVertical()->setValue(0);
}

void formGel::mnuGelCopyScreenImageMethod()
{
    modGlobalMethods::GuardOptions opt = gelGuardOptions(this);
    modGlobalMethods::guard(QStringLiteral("formGel: mnuGelCopyScreenImage_Click"), [&] {
        QImage picture(Width(), Height(), QImage::Format_ARGB32);
        if (picture.isNull())
            throw std::bad_alloc();
        picture.fill(palette().window().color());
        {
            QPainter g(&picture);
            client_->render(&g, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        }
        ui::responder().setClipboardImage(picture);
        App::DoEvents();
        modGeneral::iMessageButton = modGlobalMethods::MsgBox(
            QStringLiteral("The current screen image has been Copied to the Clipboard, and can now be Pasted into "
                           "another program (presentation program, word processor, graphics, etc.)."),
            64, QStringLiteral("Screen Image"));
    }, opt);
}

bool formGel::_mnuGelCopyScreenImage_Action()
{
    Busy busy(this);
    mnuGelCopyScreenImageMethod();
    return true;
}
