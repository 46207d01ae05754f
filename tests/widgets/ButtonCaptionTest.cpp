// A button's caption of any length shows what its whole caption drawn by the style shows:
// centred and cut on both sides, on its lines, in every script, at device ratios 1 and
// 1.25, wherever the button falls between device pixels, in each of its looks, and at
// every repaint as at the first.
#include <QPushButton>
#include <cmath>
#include <gtest/gtest.h>

#include "common/App.h"
#include "common/UiSeam.h"
#include "widgets/Controls.h"

namespace {

QString repeated(const QString& unit, int length)
{
    QString t = unit.repeated(length / int(unit.size()) + 1);
    t.truncate(length);
    return t;
}

QString latin(int length) { return repeated(QStringLiteral("Lane sample 0123456789 abcdefghij "), length); }
QString hebrew(int length) { return repeated(QString::fromUtf8("דגימה שורה אבגדה "), length); }
QString arabic(int length) { return repeated(QString::fromUtf8("عينة المسار "), length); }

// The widget as it paints itself on an image of `ratio` device pixels a pixel (a window's
// back store holds its pixels with or without their opacity).
QImage painted(QWidget& w, qreal ratio, QImage::Format format = QImage::Format_ARGB32_Premultiplied)
{
    QImage image(int(std::ceil(w.width() * ratio)), int(std::ceil(w.height() * ratio)), format);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    w.render(&image);
    return image;
}

// How many pixels of two pictures differ (-1: not of one size).
int differing(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format())
        return -1;
    int n = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            n += p[x] != q[x];
    }
    return n;
}

// A Button and a plain push button in the same look, standing by turns in one place of a
// coloured window.
struct Stage {
    QWidget window;
    Button* button = new Button(&window);
    QPushButton* plain = new QPushButton(&window);

    Stage()
    {
        window.resize(420, 280);
        QPalette back = window.palette();
        back.setColor(QPalette::Window, QColor(90, 160, 30));
        window.setPalette(back);
        window.setAutoFillBackground(true);
        for (QPushButton* b : {static_cast<QPushButton*>(button), plain}) {
            b->setFont(controlFont(12, true));
            b->setAutoDefault(false);
        }
        window.show();
    }
    void set(const QString& caption, const QRect& place, int look)
    {
        button->setText(caption);
        plain->setText(ui::displayText(caption));  // as the style drew a caption of lines before
        for (QPushButton* b : {static_cast<QPushButton*>(button), plain}) {
            b->setGeometry(place);
            b->setEnabled(look != 1);
            b->setDown(look == 2);
            b->setDefault(look == 3);
        }
    }
    // The window with the one or the other button in it.
    QImage with(QPushButton* shown, qreal ratio, QImage::Format format = QImage::Format_RGB32)
    {
        button->setVisible(shown == button);
        plain->setVisible(shown == plain);
        return painted(window, ratio, format);
    }
};

} // namespace

TEST(ButtonCaption, ACaptionOfAnyLengthShowsWhatItsWholeCaptionShows)
{
    const QString cr(QChar(13));
    struct Case {
        const char* what;
        QString caption;
    };
    const Case cases[] = {
        {"40 characters", QStringLiteral("Lane:") + latin(35)},
        {"300 characters", QStringLiteral("Lane:") + latin(295)},
        {"32767 characters", QStringLiteral("Lane:") + latin(32762)},
        {"300 Hebrew letters", QStringLiteral("Lane:") + hebrew(295)},
        {"32767 Hebrew letters", QStringLiteral("Lane:") + hebrew(32762)},
        {"a Latin and an Arabic name", QStringLiteral("Lane:Lane 1 ") + arabic(300)},
        {"lines of 300 characters", QStringLiteral("Pause") + cr + latin(150) + cr + latin(150)},
        {"lines of 32767 characters", latin(100) + cr + latin(16000) + cr + QStringLiteral("(Switch)") + cr
                                          + latin(16650)},
        {"a short caption of lines", QStringLiteral("Pause") + cr + QStringLiteral("(Switch to Manual Mode)")},
    };
    const QRect places[] = {{0, 0, 198, 71}, {7, 11, 171, 58}, {153, 137, 198, 71}};
    const char* looks[] = {"enabled", "disabled", "pressed", "default"};
    Stage stage;
    for (const Case& c : cases)
        for (const QRect& place : places)
            for (int look = 0; look < 4; ++look) {
                SCOPED_TRACE(testing::Message() << c.what << ", at " << place.x() << "," << place.y() << ", "
                                                << looks[look]);
                stage.set(c.caption, place, look);
                for (qreal ratio : {1.0, 1.25}) {
                    SCOPED_TRACE(testing::Message() << ratio << " device pixels a pixel");
                    const QImage alone = painted(*stage.plain, ratio);
                    EXPECT_EQ(differing(painted(*stage.button, ratio), alone), 0);
                    const QImage within = stage.with(stage.plain, ratio);
                    EXPECT_EQ(differing(stage.with(stage.button, ratio), within), 0);
                    // Painted again, as at a hover or a repaint of the window.
                    EXPECT_EQ(differing(stage.with(stage.button, ratio), within), 0);
                    const auto alpha = QImage::Format_ARGB32_Premultiplied;
                    EXPECT_EQ(differing(stage.with(stage.button, ratio, alpha), stage.with(stage.plain, ratio, alpha)),
                              0);
                    EXPECT_EQ(differing(painted(*stage.button, ratio), alone), 0);
                }
            }
}

TEST(ButtonCaption, ANewCaptionOfTheSameLengthShowsItself)
{
    Stage stage;
    const QString caption = QStringLiteral("Lane:") + latin(32762);
    QString other = caption;
    other[20] = QLatin1Char('#');
    for (const QString& c : {caption, other, caption}) {
        stage.set(c, QRect(7, 11, 198, 71), 0);
        EXPECT_EQ(differing(stage.with(stage.button, 1.25), stage.with(stage.plain, 1.25)), 0);
    }
}
