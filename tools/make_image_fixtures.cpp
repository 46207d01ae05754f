// Writes the small graph pictures in the formats Qt cannot write (PCX, PICT, Targa,
// JPEG 2000, PDF, GEM IMG) that the loader tests read back.
// The picture is the tests' own (tests/support/ImageGenerators.cpp), so the files
// match what the tests write in Qt's formats. Build and run from the source tree:
//   g++ -std=c++20 -fPIC -Itests tools/make_image_fixtures.cpp tests/support/ImageGenerators.cpp \
//     -o /tmp/make_image_fixtures $(pkg-config --cflags --libs Qt6Gui GraphicsMagick++ libopenjp2)
//   /tmp/make_image_fixtures tests/image/fixtures
#include <Magick++.h>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <openjpeg.h>
#include <vector>
#include <Magick++/STL.h>

#include "support/ImageGenerators.h"

namespace {

// Encodes one small line graph into fixture files by three routes: GraphicsMagick for PCX, PICT,
// TGA, GIF and a two-page TIFF, OpenJPEG for JP2, and bytes put together by hand for PDF and GEM
// IMG. The graph is rendered once at 64 x 48 and the same QImage goes to the raster writers, while
// the PDF writer takes no image and draws its own graph with vector operators. The writers share
// no state and may run in any order, but GraphicsMagick has to be initialised before the first
// Magick image is made.
void magickWrite(const QImage& rgb, const char* format, const QString& path)
{
    // ARGB32 keeps a pixel as one 32-bit word, which lies in memory as B, G, R, A on a
    // little-endian machine; the "BGRA" map below relies on that. Four-byte pixels also leave no
    // padding at row ends, so the buffer can be passed without a stride.
    const QImage argb = rgb.convertToFormat(QImage::Format_ARGB32);
    Magick::Image im(unsigned(argb.width()), unsigned(argb.height()), "BGRA", MagickLib::CharPixel,
                     argb.constBits());
    im.matte(false);
    im.magick(format);
    im.density(Magick::Geometry(96, 96));
    // The prefix, as in "PCX:dir/graph.pcx", fixes the format, so the choice does not hang on the
    // file's extension.
    im.write(std::string(format) + ":" + path.toStdString());
}

void writeJp2(const QImage& rgb, const QString& path)
{
    const int w = rgb.width(), h = rgb.height();
    opj_image_cmptparm_t comps[3] = {};
    for (auto& c : comps) {
        c.dx = c.dy = 1;
        c.w = OPJ_UINT32(w);
        c.h = OPJ_UINT32(h);
        c.prec = 8;
        c.sgnd = 0;
    }
    opj_image_t* image = opj_image_create(3, comps, OPJ_CLRSPC_SRGB);
    // opj_image_create does not set the image's extent on the reference grid; the encoder takes
    // the picture size from x1 and y1.
    image->x1 = OPJ_UINT32(w);
    image->y1 = OPJ_UINT32(h);
    for (int y = 0; y < h; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Each component is a plane of its own, row by row: at width 64, pixel (3, 2) is entry 131
        // in all three.
        for (int x = 0; x < w; ++x) {
            image->comps[0].data[y * w + x] = qRed(line[x]);
            image->comps[1].data[y * w + x] = qGreen(line[x]);
            image->comps[2].data[y * w + x] = qBlue(line[x]);
        }
    }
    opj_cparameters_t params;
    opj_set_default_encoder_parameters(&params);
    params.tcp_numlayers = 1;
    // A rate of 0 asks for no compression limit, so with the default reversible wavelet the single
    // layer is lossless.
    params.tcp_rates[0] = 0;
    params.cp_disto_alloc = 1;
    // Three resolutions mean two halvings, 64 x 48 to 32 x 24 to 16 x 12.
    params.numresolution = 3;
    opj_codec_t* codec = opj_create_compress(OPJ_CODEC_JP2);
    opj_setup_encoder(codec, &params, image);
    opj_stream_t* stream = opj_stream_create_default_file_stream(path.toLocal8Bit().constData(), OPJ_FALSE);
    opj_start_compress(codec, image, stream);
    opj_encode(codec, stream);
    opj_end_compress(codec, stream);
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    opj_image_destroy(image);
}

// A one-page PDF whose page shows the same kind of graph as vector drawing.
void writePdf(const QString& path)
{
    const QByteArray content =
        "1 w 0 0 0 RG 10 10 m 190 10 l S 10 10 m 10 140 l S\n"
        "2 w 1 0 0 RG 12 130 m 100 130 l S\n"
        "0 0 1 RG 100 20 m 185 20 l S\n";
    // An object's number is its index here plus one, and references such as "4 0 R" are written
    // out by hand, so entries cannot be reordered alone.
    std::vector<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 150] /Contents 4 0 R /Resources << >> >>",
        "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream",
    };
    QByteArray pdf = "%PDF-1.4\n";
    std::vector<int> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended; the first is 9, the length of the
        // header line.
        offsets.push_back(int(pdf.size()));
        pdf += QByteArray::number(int(i + 1)) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = int(pdf.size());
    // The count includes the free entry 0, so four objects give 5. Each entry must be exactly 20
    // bytes, hence the zero padding and the blank before the newline.
    pdf += "xref\n0 " + QByteArray::number(int(objects.size() + 1)) + "\n0000000000 65535 f \n";
    for (int off : offsets)
        pdf += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(int(objects.size() + 1))
           + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(pdf);
}

// GEM IMG, one plane: solid runs for blank and full bytes, bit strings for the
// rest, and vertical replication of repeated lines.
void writeGemImg(const QImage& rgb, const QString& path)
{
    const int w = rgb.width(), h = rgb.height(), bpl = (w + 7) / 8;
    auto be = [](QByteArray& b, int v) {
        b.append(char((v >> 8) & 0xFF));
        b.append(char(v & 0xFF));
    };
    QByteArray out;
    for (int v : {1, 8, 1, 2, 85, 85, w, h})
        be(out, v);
    std::vector<QByteArray> lines;
    for (int y = 0; y < h; ++y) {
        QByteArray bits(bpl, '\0');
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Dark pixels set bits from the left: x = 10 sets 0x20 in byte 1. Spare bits at the end of
        // a row stay 0.
        for (int x = 0; x < w; ++x)
            if (qGray(line[x]) < 128)
                bits[x / 8] = char(uchar(bits[x / 8]) | (0x80 >> (x % 8)));
        lines.push_back(bits);
    }
    for (int y = 0; y < h;) {
        int repeat = 1;
        // The repeat count is stored in one byte, so a longer block of equal lines is split at
        // 255.
        while (y + repeat < h && repeat < 255 && lines[size_t(y + repeat)] == lines[size_t(y)])
            ++repeat;
        if (repeat > 1)
            out.append(QByteArray("\x00\x00\xFF", 3)).append(char(repeat));
        const QByteArray& bits = lines[size_t(y)];
        for (int i = 0; i < bpl;) {
            const uchar b = uchar(bits[i]);
            int n = 1;
            // The top bit of a run's byte holds its colour, which leaves seven bits for the
            // length: eight full bytes become 0x88, eight blank ones 0x08. As n is at least 1, a
            // run can never be mistaken for the 0x80 or 0x00 that open the other codes.
            if (b == 0x00 || b == 0xFF) {
                while (i + n < bpl && uchar(bits[i + n]) == b && n < 127)
                    ++n;
                out.append(char((b ? 0x80 : 0x00) | n));
            } else {
                while (i + n < bpl && uchar(bits[i + n]) != 0 && uchar(bits[i + n]) != 0xFF && n < 255)
                    ++n;
                out.append(char(0x80)).append(char(n)).append(bits.mid(i, n));
            }
            i += n;
        }
        y += repeat;
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(out);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    Magick::InitializeMagick(argv[0]);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QImage img = testimages::renderLineGraph(64, 48);
    magickWrite(img, "PCX", dir + "/graph.pcx");
    magickWrite(img, "PICT", dir + "/graph.pict");
    magickWrite(img, "TGA", dir + "/graph.tga");
    magickWrite(img, "GIF", dir + "/graph.gif");
    writeJp2(img, dir + "/graph.jp2");
    writePdf(dir + "/graph.pdf");
    writeGemImg(img, dir + "/graph.img");
    {
        // Two pages: the graph first, a black page second that must never show.
        const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
        std::vector<Magick::Image> pages;
        pages.emplace_back(unsigned(argb.width()), unsigned(argb.height()), "BGRA", MagickLib::CharPixel,
                           argb.constBits());
        // The second page differs in size as well as colour, so a reader that picks it is easy to
        // tell.
        pages.emplace_back(Magick::Geometry(80, 60), Magick::Color("black"));
        for (auto& p : pages) {
            p.matte(false);
            p.compressType(Magick::LZWCompression);
        }
        Magick::writeImages(pages.begin(), pages.end(), "TIFF:" + (dir + "/graph-2pages.tif").toStdString());
    }
    std::printf("fixtures written to %s\n", qPrintable(dir));
    return 0;
}
