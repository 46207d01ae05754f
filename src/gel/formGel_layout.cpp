// The gel window's work column: picture area on top, tool strip below it and the
// message strip at the bottom, each 2 pixels apart and as wide as the picture.
#include "gel/formGel_layout.h"

#include "common/modGeneral.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"
#include "gel/formGel_densitylayout.h"

namespace gellayout {

void LayOutWorkArea(formGel* w)
{
    using namespace modGeneral;
    iMarginWidth = 200;
    iMarginHeight = 107;
    iMarginHeightUpper = 32;
    iMarginHeightLower = 75;
    iClientVShift = 0;

    QWidget* root = w->Client();
    AnchorSet& anchors = w->Anchors();
    const int W = w->Width();
    const int H = w->Height();
    auto put = [&](QWidget* c, const QRect& r, const char* anchoring) {
        if (c->parentWidget() != root)
            reattach(root, c, root);
        setRootGeometry(root, c, r);
        // A panel's controls follow its new size before anything inside it is placed.
        if (auto* panel = qobject_cast<GelPanel*>(c))
            panel->anchorSet().apply();
        anchors.set(c, AnchorEdges::parse(anchoring));
    };

    Rectangle* main = w->PanelGelMain();
    put(main, QRect(1, iClientVShift + 1, W - iMarginWidth - 2,
                     H - iClientVShift - iMarginHeightLower - iMarginHeightUpper - 2), "LTRB");
    const QRect pic = rootRect(root, main);
    Rectangle* message = w->PanelGelMessageMain();
    put(message, QRect(1, pic.top() + pic.height() + iMarginHeightUpper + 4, W - iMarginWidth - 2,
                       iMarginHeight - iMarginHeightUpper - 4), "LRB");
    const QRect msg = rootRect(root, message);
    // The density profile takes the picture's place, its bottom strip and the results
    // grid the message strip's.
    put(static_cast<QWidget*>(w->PanelDensityMain()), pic, "LTRB");
    PlaceDensityGraph(w->PanelDensityMain());
    put(static_cast<QWidget*>(w->PanelDensityBottom()), msg, "LRB");
    put(w->GridGelResults(), msg, "LRB");

    auto* draw = static_cast<QWidget*>(w->PanelGelToolsDraw());
    put(draw, QRect(msg.left(), msg.top() - iMarginHeightUpper - 2, msg.width(), iMarginHeightUpper), "LRB");
    w->PanelGelToolsDraw()->RectangleLabelGelToolsDrawMessage()->setGeometry(0, 0, draw->width(), draw->height());
    w->PanelGelToolsDraw()->LabelGelToolsDrawMessage()->clear();
    const QRect strip = rootRect(root, draw);
    put(static_cast<QWidget*>(w->PanelGelToolsDistance()), strip, "LRB");
    put(static_cast<QWidget*>(w->PanelGelToolsDensity()),
        QRect(msg.left(), msg.top() - 2 * iMarginHeightUpper - 2, msg.width(), 2 * iMarginHeightUpper), "LRB");
    put(static_cast<QWidget*>(w->PanelGelToolsResults()), strip, "LRB");

    // The picture's scroll bars and the lifted panels take their new places as reference.
    anchors.apply();
}

} // namespace gellayout
