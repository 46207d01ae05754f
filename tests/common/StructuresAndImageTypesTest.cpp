/*
 * Checks how point and pen structures turn into byte strings and back in either byte order, and
 * how image types map to file extensions and dialog filters. The structure tests compare exact
 * bytes first and then read them back into a fresh object. The registry lookups follow an explicit
 * initialization.
 */
#include <gtest/gtest.h>

#include "common/ImageFormats.h"
#include "common/ModGlobalStructures.h"
#include "support/QtPrinters.h"

using namespace ModGlobalStructures;

TEST(StructuresTest, PointByteImagesInBothOrders)
{
    PointStructure p{1, 2};
    EXPECT_EQ(p.StringValue(true).toHex(), QByteArray("01000000000000000200000000000000"));
    EXPECT_EQ(p.StringValue(false).toHex(), QByteArray("00000000000000010000000000000002"));
    EXPECT_EQ(p.X, 1); // reading the big-endian image leaves the value alone
    for (bool le : {true, false}) {
        PointStructure q;
        q.SetStringValue(le, p.StringValue(le));
        EXPECT_EQ(q, p);
    }
    // A negative number and one above 32 bits show that swapping twice restores all eight bytes.
    PointStructure s{-5, 1LL << 40};
    s.EndianSwap();
    s.EndianSwap();
    EXPECT_EQ(s, (PointStructure{-5, 1LL << 40}));
}

TEST(StructuresTest, PenByteImageIsTwelveBytes)
{
    PenStructure pen;
    pen.PenColor = QColor(10, 20, 30);
    pen.PenWidth = 1;
    const QByteArray le = pen.StringValue(true);
    const QByteArray be = pen.StringValue(false);
    ASSERT_EQ(le.size(), 12);
    ASSERT_EQ(be.size(), 12);
    // The width takes eight bytes after the first four, so its lowest byte is at 4 in
    // little-endian order and at 11 in big-endian order.
    EXPECT_EQ(le[4], 1);
    EXPECT_EQ(be[11], 1);
    PenStructure back;
    back.SetStringValue(false, be);
    EXPECT_EQ(back, pen);
    EXPECT_THROW(back.SetStringValue(true, QByteArray(5, '\0')), std::invalid_argument);
    // The failed read of five bytes must leave the pen as it was.
    EXPECT_EQ(back, pen);
}

TEST(ImageFormatsTest, ListAndRegistry)
{
    const QString all = ImageFormats::All();
    EXPECT_EQ(all.size(), 140);
    EXPECT_TRUE(all.endsWith(QStringLiteral("image/img;")));
    EXPECT_EQ(all.split(QLatin1Char(';'), Qt::SkipEmptyParts).size(), 12);
    ImageFormats::_Initialize();
    // Repeating the initialization must leave the registry usable.
    ImageFormats::_Initialize();
    EXPECT_EQ(ImageFormats::pPdf->macType, QStringLiteral("PDF "));
    EXPECT_EQ(ImageFormats::pImageTiff->macCreator, QStringLiteral("????"));
    EXPECT_TRUE(ImageFormats::pImagePCX->macType.isEmpty());
    // The extension matches regardless of case and can yield several types.
    EXPECT_EQ(ImageFormats::TypesOfFile(QStringLiteral("scan.JP2")),
              QStringList({QStringLiteral("image/jp2"), QStringLiteral("image/jpeg2000")}));
    EXPECT_EQ(ImageFormats::TypesOfFile(QStringLiteral("a.jfx")), QStringList({QStringLiteral("image/tiff")}));
    const QString filter = ImageFormats::DialogFilter(all);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("Image Files (*.jfif *.JFIF")));
    EXPECT_TRUE(filter.contains(QStringLiteral("GEM IMG (*.img *.IMG)")));
    // Both JPEG 2000 types share a single filter entry.
    EXPECT_EQ(filter.count(QStringLiteral("JPEG 2000 (")), 1);
}
