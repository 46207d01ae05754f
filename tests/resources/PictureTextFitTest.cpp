// The picture generator draws each text whole: a text wider or taller than its box, or
// a box that runs off the picture, is cut on screen, so the generator reports it.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "Generate.h"
#include "Paint.h"

TEST(PictureGenerator, TextOverrunningItsBoxOrThePictureIsReported)
{
    struct Case {
        const char* what;
        QRectF box;
        QTransform toPicture;
        const char* text;
        qreal px;
        bool fits;
    };
    const QRectF picture(0, 0, 45, 45);
    const Case cases[] = {
        {"roomy box", QRectF(9, 4, 35, 18), {}, "End", 11, true},
        {"too narrow", QRectF(9, 4, 16, 18), {}, "End", 11, false},
        {"too low for two lines", QRectF(0, 0, 45, 14), {}, "one\ntwo", 11, false},
        {"box past the right edge", QRectF(30, 4, 35, 18), {}, "End", 11, false},
        {"moved off by the painter", QRectF(9, 4, 35, 18), QTransform::fromTranslate(20, 0), "End", 11, false},
        {"scaled into the picture", QRectF(0, 0, 90, 36), QTransform::fromScale(0.5, 0.5), "Results", 18, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textMisfit(c.box, picture, c.toPicture, QString::fromUtf8(c.text), c.px).isEmpty(), c.fits)
            << c.what;

    // drawText keeps what it met until it is taken.
    QImage img(45, 45, QImage::Format_ARGB32_Premultiplied);
    takeTextMisfits();
    {
        QPainter p(&img);
        drawText(p, QRectF(9, 4, 16, 18), QStringLiteral("End"), Qt::white, 11);
        drawText(p, QRectF(9, 4, 35, 18), QStringLiteral("End"), Qt::white, 11);
    }
    EXPECT_EQ(takeTextMisfits().size(), 1);
    EXPECT_TRUE(takeTextMisfits().isEmpty());
}

TEST(PictureGenerator, EveryPictureDrawsItsTextsWhole)
{
    takeTextMisfits();
    QStringList cut;
    for (const QString& name : pictureNames()) {
        EXPECT_FALSE(paintPicture(name).isNull()) << name.toStdString();
        for (const QString& m : takeTextMisfits())
            cut << name + QStringLiteral(": ") + m;
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
}
