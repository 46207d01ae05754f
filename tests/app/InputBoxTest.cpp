// The text input dialog: OK, empty OK, Cancel, and a fresh dialog each time.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/modGeneral.h"
#include "MainWindowFixture.h"

// Each row queues a handler that runs while Ask holds its page open: it checks the prefilled
// texts, types, and presses OK or Cancel. The answer is then compared both as Ask's return value
// and as modGeneral::cInput.
TEST_F(MainWindowTest, InputBoxAnswers)
{
    QWidget owner;
    owner.setGeometry(100, 100, 800, 600);
    struct Case { const char* typed; bool ok; const char* expected; };
    // The blanks around 12,5 must come back untrimmed, and Cancel must drop the typed abc.
    const Case cases[] = {{"  12,5 ", true, "  12,5 "}, {"", true, ""}, {"abc", false, ""}};
    for (const Case& c : cases) {
        // A stale answer, so the empty results prove that cInput was overwritten.
        modGeneral::cInput = QStringLiteral("old");
        script.onModal([&](QWidget* page) {
            auto* box = qobject_cast<formInputBox*>(page);
            ASSERT_TRUE(box);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Axis Value"));
            EXPECT_EQ(box->LabelInputBox()->text(), QStringLiteral("Enter X\nvalue"));
            EXPECT_EQ(box->TextBoxInputBox()->text(), QStringLiteral("1"));
            // Centred on the owner with integer division: x = 100 + 409 / 2 = 304, y = 100 + 318 /
            // 2 = 259.
            EXPECT_EQ(box->geometry().topLeft(), QPoint(100 + (800 - 391) / 2, 100 + (600 - 282) / 2));
            box->TextBoxInputBox()->setText(QString::fromLatin1(c.typed));
            (c.ok ? box->ButtonInputBoxOK() : box->ButtonInputBoxCancel())->click();
        });
        const QString got = formInputBox::Ask(&owner, QStringLiteral("Enter X\rvalue"), QStringLiteral("Axis Value"),
                                              QStringLiteral("1"));
        EXPECT_EQ(got, QString::fromLatin1(c.expected)) << c.typed;
        EXPECT_EQ(modGeneral::cInput, got);
        // No event loop runs here, so a pending deferred delete has to be flushed before exists()
        // is asked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(formInputBox::exists());
    }
    // A new dialog starts with its own texts.
    formInputBox* fresh = formInputBox::instance();
    EXPECT_EQ(fresh->windowTitle(), QStringLiteral("InputBox"));
    EXPECT_EQ(fresh->LabelInputBox()->text(), QStringLiteral("Label"));
    EXPECT_TRUE(fresh->TextBoxInputBox()->text().isEmpty());
    EXPECT_TRUE(fresh->ButtonInputBoxOK()->isDefault());
    EXPECT_EQ(fresh->size(), QSize(391, 282));
}

TEST_F(MainWindowTest, InputBoxClosedWithoutAButtonAnswersEmpty)
{
    QWidget owner;
    owner.resize(800, 600);
    modGeneral::cInput = QStringLiteral("old");
    script.onModal([](QWidget* page) {
        // No button is pressed, so neither the typed text nor the default "d" may be returned.
        qobject_cast<formInputBox*>(page)->TextBoxInputBox()->setText(QStringLiteral("typed"));
    });
    EXPECT_TRUE(formInputBox::Ask(&owner, QStringLiteral("p"), QStringLiteral("t"), QStringLiteral("d")).isEmpty());
}
