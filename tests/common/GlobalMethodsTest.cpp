/*
 * Covers the centring of a modal child over its parent and the guard that runs a callable and
 * turns what it throws into a message. The script supplies the button answer before guard runs and
 * records the message for checking afterwards. Results also come back through the modGeneral
 * globals and the cancel callback.
 */
#include <QWidget>
#include <stdexcept>

#include "common/Errors.h"
#include "common/modGeneral.h"
#include "common/modGlobalMethods.h"
#include "support/UiTest.h"

using namespace modGlobalMethods;

class GlobalMethodsTest : public UiTest {};

TEST_F(GlobalMethodsTest, CenteredOffsetTruncatesTowardZero)
{
    struct Case { int pos, parent, child, expected; };
    // The whole sum is truncated, not just the half difference: -100 + (101 - 100) / 2 is -99.5
    // and gives -99. Likewise 0 + (100 - 101) / 2 is -0.5 and gives 0, where rounding down would
    // give -1.
    const Case cases[] = {
        {100, 801, 400, 300}, {100, 400, 400, 100}, {100, 400, 399, 100},
        {-100, 101, 100, -99}, {0, 100, 101, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CenteredOffset(c.pos, c.parent, c.child), c.expected)
            << c.pos << " " << c.parent << " " << c.child;
}

TEST_F(GlobalMethodsTest, ShowModalCenteredMovesChildAndHandsItToTheScript)
{
    QWidget parent;
    parent.setGeometry(100, 50, 801, 600);
    QWidget child;
    child.resize(400, 300);
    bool seen = false;
    // The callback runs inside ShowModalCentered, while the locals it captures by reference are
    // alive; seen proves that it ran. Across, 100 + (801 - 400) / 2 truncates to 300; down, 50 +
    // (600 - 300) / 2 is 200.
    script.onModal([&](QWidget* page) {
        seen = true;
        EXPECT_EQ(page, &child);
        // The client areas, whatever frame the platform draws around the child.
        EXPECT_EQ(page->geometry().topLeft(), QPoint(300, 200));
    });
    ShowModalCentered(&child, &parent);
    EXPECT_TRUE(seen);
    EXPECT_FALSE(child.isVisible());
}

TEST_F(GlobalMethodsTest, GeneralErrorTextAndCancel)
{
    bool cancelled = false;
    script.answer(2, QStringLiteral("formXY: formXY_Load"));
    // The exception stays inside guard, which returns false; answer 2 runs the callback and
    // remains in iMessageButton.
    const bool ok = guard(QStringLiteral("formXY: formXY_Load"),
                          [] { throw zerr::OutOfBoundsException("index"); },
                          {nullptr, [&] { cancelled = true; }, true, false});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(modGeneral::iCancelFlag, 1);
    EXPECT_EQ(modGeneral::iMessageButton, 2);
    const auto msgs = script.messages();
    ASSERT_EQ(msgs.size(), 1u);
    const auto& m = msgs[0];
    EXPECT_EQ(m.code, 21);
    EXPECT_EQ(m.title, QStringLiteral("formXY: formXY_Load"));
    const QStringList lines = m.text.split(QChar(13));
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines[0], QStringLiteral("A general error of type..."));
    EXPECT_EQ(lines[1], QStringLiteral("   ' zerr::OutOfBoundsException'"));
    EXPECT_EQ(lines[3], QStringLiteral("occurred in module... "));
    EXPECT_EQ(lines[4], QStringLiteral("   'formXY: formXY_Load'"));
    EXPECT_EQ(lines[7], QStringLiteral("Please contact customer support if this error persists:"));
    EXPECT_EQ(lines[9], QStringLiteral("Dravenholt, Inc."));
    EXPECT_TRUE(lines[10].startsWith(QStringLiteral("Tel: ")));
    EXPECT_TRUE(lines[11].startsWith(QStringLiteral("E-mail: ")));
}

TEST_F(GlobalMethodsTest, SaveErrorTextUntypedExceptionAndRetry)
{
    bool cancelled = false;
    script.answer(4);
    // An int has no exception class to name, so the type line holds just a blank between its
    // quotes. Answer 4 must leave the cancel callback uncalled.
    guard(QStringLiteral("formSave: SaveData"), [] { throw 42; },
          {nullptr, [&] { cancelled = true; }, false, true});
    EXPECT_FALSE(cancelled);
    const QStringList lines = script.messages()[0].text.split(QChar(13));
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[1], QStringLiteral("   ' '"));
    EXPECT_TRUE(lines[6].startsWith(QStringLiteral("Make sure the current user has write privileges")));
    EXPECT_EQ(lines[8], QStringLiteral("Contact Customer Support for further assistance:"));
}

TEST_F(GlobalMethodsTest, ClosingWindowReportsNothing)
{
    int exitFlag = 1;
    modGeneral::cLocation = QStringLiteral("before");
    // With the exit flag at 1 the exception is swallowed without a message, and cLocation keeps
    // the marker set above instead of taking the location passed in.
    guard(QStringLiteral("formMain: X"), [] { throw std::runtime_error("x"); }, {&exitFlag});
    EXPECT_TRUE(script.log().empty());
    EXPECT_EQ(modGeneral::cLocation, QStringLiteral("before"));
}
