// PanelGelSlideSegBoxesx: the slide page of the gel message window.
#include "gel/messages/PanelGelSlideSegBoxesx.h"

#include <QPushButton>

#include "common/modGel.h"
#include "gel/formGel.h"
#include "gel/messages/GelMessageGuard.h"
#include "gel/messages/formGelMessages.h"
#include "resources/Pictures.h"
#include "widgets/PageWidgets.h"

using namespace msgui;

PanelGelSlideSegBoxesx::PanelGelSlideSegBoxesx(QWidget* parent) : SlideArrowsPage(parent, Pictures::gelSlideSegBoxes())
{
    m_title = label(this, "LabelGelSlideSegBoxesTitle",
                    QStringLiteral("Click Arrows to Slide") + QChar(13) + QStringLiteral("All Lanes/Segments"), 0, 2,
                    172, 33, 12, true, Qt::AlignHCenter | Qt::AlignTop);
    setTextColor(m_title, QColor(33, 91, 105));
    m_done = button(this, "ButtonGelSlideSegBoxesDone", QStringLiteral("Done"), 47, 189, 75, 20);
    onClick(m_done, [this] {
        gelmsg::guarded("ButtonGelSlideSegBoxesDone_Action", [this] { ButtonGelSlideSegBoxesDone_Action(); });
    });
}

void PanelGelSlideSegBoxesx::ButtonGelSlideSegBoxesDone_Action() { formGelMessages::CloseWindowOf(this); }

bool PanelGelSlideSegBoxesx::Event_MouseDown(int x, int y)
{
    return gelmsg::guarded("PanelGelSlideSegBoxes_MouseDown", [&] {
        // No limit here: a box carried past the image keeps its coordinates and slides
        // back exactly; the analysis asks about boxes beyond the image before it measures.
        const msgui::Slide s = msgui::slideAt(x, y);
        if (s.dx != 0 || s.dy != 0) {
            const int n = std::min(modGel::iGelNum, int(modGel::kGelUB));
            for (int i = 1; i <= n; ++i) {
                modGel::iGelBoxLeft[i] += s.dx;
                modGel::iGelBoxRight[i] += s.dx;
                modGel::iGelBoxTop[i] += s.dy;
                modGel::iGelBoxBottom[i] += s.dy;
            }
        }
        if (formGel::exists())
            formGel::instance()->DrawSegBoxAll();
    });
}
