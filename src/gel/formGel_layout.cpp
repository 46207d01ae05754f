// The gel window's layout as it opens: a column 198 pixels wide on the right
// (magnifier frame, setup grid, status strip, Analyze button), and on the left the
// picture area, the tool strip and the message strip, each 2 pixels apart and level
// with the column's parts.
#include "gel/formGel_layout.h"

#include "common/modGeneral.h"
#include "gel/GelPanels.h"
#include "gel/formGel.h"

namespace gellayout {

namespace {

// Gives control c the rectangle r (window coordinates) and its anchoring, lying on
// the window itself unless it stays inside parent.
struct Placer {
    formGel* w;
    QWidget* root;
    void operator()(QWidget* c, const QRect& r, const char* anchoring, QWidget* parent = nullptr) const
    {
        QWidget* target = parent ? parent : root;
        if (c->parentWidget() != target)
            reattach(root, c, target);
        setRootGeometry(root, c, r);
        // A panel's controls follow its new size before anything inside it is placed.
        if (auto* panel = qobject_cast<GelPanel*>(c))
            panel->anchorSet().apply();
        w->Anchors().set(c, AnchorEdges::parse(anchoring));
    }
};

// A canvas stretched over the whole of its panel, following it on all four sides.
void stretchOver(formGel* w, QWidget* panel, const char* canvasName)
{
    QWidget* canvas = panel->findChild<QWidget*>(QString::fromLatin1(canvasName));
    if (!canvas)
        return;
    setRootGeometry(w->Client(), canvas, rootRect(w->Client(), panel));
    w->Anchors().set(canvas, AnchorEdges::parse("LTRB"));
}

} // namespace

void LayOutColumn(formGel* w)
{
    QWidget* root = w->Client();
    const Placer put{w, root};
    // The panels, the results grid and the hidden canvases lie on the window, so the
    // picture area holds only the picture and its scroll bars.
    for (QWidget* c : {static_cast<QWidget*>(w->PanelGelMessageMain()), static_cast<QWidget*>(w->PanelDensityMain()),
                       static_cast<QWidget*>(w->PanelDensitySide()), static_cast<QWidget*>(w->PanelDensityBottom()),
                       static_cast<QWidget*>(w->PanelGelMessageResults()), static_cast<QWidget*>(w->PanelACGT()),
                       static_cast<QWidget*>(w->GridGelResults()), static_cast<QWidget*>(w->PanelGelToolsDraw()),
                       static_cast<QWidget*>(w->PanelGelToolsDistance()),
                       static_cast<QWidget*>(w->PanelGelToolsDensity()),
                       static_cast<QWidget*>(w->PanelGelToolsResults()), static_cast<QWidget*>(w->ImagemanGelRaw()),
                       static_cast<QWidget*>(w->PictureBoxTest())})
        if (c->parentWidget() != root)
            reattach(root, c, root);
    // The canvases of the density strips and the sequence letters lie on their
    // panels' background rectangles.
    const std::pair<QWidget*, const char*> framed[] = {{w->PanelDensityBottom(), "RectangleDensityBottom"},
                                                       {w->PanelDensitySide(), "RectangleDensitySide"},
                                                       {w->PanelACGT(), "RectangleACGT"}};
    const char* canvases[] = {"PictureBoxDensityBottom", "PictureBoxDensitySide", "PictureBoxACGT"};
    for (int i = 0; i < 3; ++i) {
        QWidget* panel = framed[i].first;
        QWidget* frame = panel->findChild<QWidget*>(QString::fromLatin1(framed[i].second));
        QWidget* canvas = panel->findChild<QWidget*>(QString::fromLatin1(canvases[i]));
        if (frame && canvas && canvas->parentWidget() != frame)
            reattach(root, canvas, frame);
    }

    using namespace modGeneral;
    iMarginWidth = 200;
    iMarginHeight = 107;
    iMarginHeightUpper = 32;
    iMarginHeightLower = 75;
    iClientVShift = 0;

    const int W = w->Width();
    const int H = w->Height();
    Rectangle* frame = w->PanelGelShape1();
    put(frame, QRect(W - iMarginWidth, iClientVShift + 1, iMarginWidth - 2, iMarginWidth - 2), "TR");
    const QRect F = rootRect(root, frame);
    Canvas* magnifier = w->ImagemanGelMain();
    put(magnifier, QRect(F.left() + 4, F.top() + 4, F.width() - 8, F.height() - 8), "LT", frame);
    const QRect M = rootRect(root, magnifier);
    w->bmpImagemanGelMain = QImage(M.size(), QImage::Format_ARGB32_Premultiplied);
    w->bmpImagemanGelMain.fill(Qt::transparent);
    put(w->LinepbGelIMHoriz(), QRect(M.left(), M.top() + int(w->myCInt((M.height() - 2) * 0.5)), M.width(), 1), "LT",
        magnifier);
    put(w->LinepbGelIMVert(), QRect(M.left() + int(w->myCInt((M.width() - 2) * 0.5)), M.top(), 1, M.height()), "LT",
        magnifier);
    ListBox* grid = w->GridGelSetup();
    put(grid, QRect(F.left(), F.top() + F.height() + 2, F.width(), H - iClientVShift - F.height() - 4 - iMarginHeight),
        "TRB");
    const QRect G = rootRect(root, grid);
    put(w->PanelGelMessageResults(), F, "TR");
    put(w->PanelACGT(), G, "TRB");
    Rectangle* status = w->PanelGelStatusBkg();
    put(status, QRect(F.left(), G.top() + G.height() + 2, F.width(), iMarginHeightUpper), "RB");
    const QRect S = rootRect(root, status);
    put(w->ButtonGelAnalyze(), QRect(F.left(), S.top() + S.height() + 2, F.width(), iMarginHeight - iMarginHeightUpper - 4),
        "RB");
}

void LayOutWorkArea(formGel* w)
{
    using namespace modGeneral;
    QWidget* root = w->Client();
    const Placer put{w, root};
    const int W = w->Width();
    const int H = w->Height();

    Rectangle* main = w->PanelGelMain();
    put(main, QRect(1, iClientVShift + 1, W - iMarginWidth - 2,
                     H - iClientVShift - iMarginHeightLower - iMarginHeightUpper - 2), "LTRB");
    const QRect pic = rootRect(root, main);
    Rectangle* message = w->PanelGelMessageMain();
    put(message, QRect(1, pic.top() + pic.height() + iMarginHeightUpper + 4, W - iMarginWidth - 2,
                       iMarginHeight - iMarginHeightUpper - 4), "LRB");
    const QRect msg = rootRect(root, message);
    // The density profile takes the picture's place, its side strip the column's down
    // to the picture's bottom, its bottom strip and the results grid the message strip's.
    put(w->PanelDensityMain(), pic, "LTRB");
    const QRect F = rootRect(root, w->PanelGelShape1());
    put(w->PanelDensitySide(), QRect(F.left(), F.top(), F.width(), pic.height()), "TRB");
    put(w->PanelDensityBottom(), msg, "LRB");
    put(w->GridGelResults(), msg, "LRB");

    auto* draw = w->PanelGelToolsDraw();
    put(draw, QRect(msg.left(), msg.top() - iMarginHeightUpper - 2, msg.width(), iMarginHeightUpper), "LRB");
    draw->RectangleLabelGelToolsDrawMessage()->setGeometry(0, 0, draw->width(), draw->height());
    const QRect strip = rootRect(root, draw);
    put(w->PanelGelToolsDistance(), strip, "LRB");
    put(w->PanelGelToolsDensity(),
        QRect(msg.left(), msg.top() - 2 * iMarginHeightUpper - 2, msg.width(), 2 * iMarginHeightUpper), "LRB");
    put(w->PanelGelToolsResults(), strip, "LRB");

    // The picture's scroll bars follow the picture area; the panels' canvases are
    // placed once their panels have their sizes.
    w->Anchors().apply();
    stretchOver(w, w->PanelDensitySide(), "PictureBoxDensitySide");
    stretchOver(w, w->PanelDensityBottom(), "PictureBoxDensityBottom");
    stretchOver(w, w->PanelACGT(), "PictureBoxACGT");
}

void LayOutDensityMain(formGel* w)
{
    PlaceDensityMainControls(w->PanelDensityMain(), int(w->myCInt(w->iDensityGraphMarginX * 0.5)),
                             int(w->myCInt(w->iDensityGraphMarginY * 0.5)), &w->Anchors());
    // From here on the panel's anchors keep these places as it changes size.
    w->PanelDensityMain()->anchorSet().remember();
}

} // namespace gellayout
