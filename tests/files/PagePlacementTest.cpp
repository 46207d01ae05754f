// A page shown over a window stays centred over it when it takes its page's size only
// after it has opened (the save window's JCAMP-DX header page), and keeps a place that
// its own code or the user gave it.
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "common/modMenuVariables.h"
#include "common/modXY.h"
#include "files/formSave.h"
#include "support/UiTest.h"

namespace {

// Where the child's client area stands centred over the parent's.
QPoint centredOver(const QWidget& parent, const QWidget* child)
{
    const QRect p = parent.geometry();
    return {modGlobalMethods::CenteredOffset(p.x(), p.width(), child->width()),
            modGlobalMethods::CenteredOffset(p.y(), p.height(), child->height())};
}
QPoint clientCorner(const QWidget* w) { return w->geometry().topLeft(); }

} // namespace

TEST_F(UiTest, TheJcampHeaderPageOpensCentredOverTheWindowThatAsked)
{
    QTemporaryDir dir;
    QWidget owner;
    owner.setGeometry(140, 90, 800, 600);
    modXY::iXYNum = 2;
    modXY::sXTT[1] = 1;
    modXY::sXTT[2] = 2;
    modGeneral::cDataType = QStringLiteral("XY");
    modMenuVariables::cSavePage = QStringLiteral("SaveXY");
    script.onModal([&](QWidget* w) {
        auto* page = qobject_cast<formSave*>(w);
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->PanelJCAMP()->isVisible());
        EXPECT_EQ(page->size(), page->PanelJCAMP()->size());
        EXPECT_EQ(clientCorner(page), centredOver(owner, page)) << "not left where its first, wider size put it";
        page->ButtonJCAMPCancel()->click();
    });
    script.saveFile(dir.filePath(QStringLiteral("run.jdx")));
    modGlobalMethods::ShowModalCentered(formSave::instance(), &owner);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(UiTest, APagePlacedElsewhereKeepsItsPlaceWhenItChangesSize)
{
    QWidget owner;
    owner.setGeometry(100, 50, 700, 500);
    QDialog page;
    page.resize(200, 100);
    script.onModal([&](QWidget*) {
        page.resize(300, 160);
        EXPECT_EQ(clientCorner(&page), centredOver(owner, &page)) << "a size given in code is centred again";
        page.move(20, 30);
        page.resize(240, 120);
        EXPECT_EQ(page.pos(), QPoint(20, 30));
    });
    modGlobalMethods::ShowModalCentered(&page, &owner);
    // Once closed, the page is no longer kept centred.
    page.show();
    page.setGeometry(QRect(centredOver(owner, &page), page.size()));
    page.resize(100, 100);
    EXPECT_NE(clientCorner(&page), centredOver(owner, &page));
    page.hide();
}
