/*
 * Writes a picture as a one-page EPS document holding a single RGB image, with vector pictures
 * turned into pixels first. The pixels are flattened over white, and mostly clear ones are
 * overwritten with a key colour that the image dictionary masks out. They are then deflated,
 * encoded as ASCII85 text and placed between the header and the trailer. The key has to be settled
 * before compression, because it is written into the pixels themselves. A failure is logged and
 * gives an empty array.
 */
#include "platform/EpsWriter.h"

#include "platform/Log.h"

#include <QImage>
#include <cmath>
#include <vector>
#include <zlib.h>

namespace tw {

namespace {

constexpr double kVectorDpi = 600.0;
constexpr int kLineLength = 76;

QByteArray deflated(const QByteArray& raw) {
    // compressBound gives the worst case, so the buffer cannot run short. compress2 reads the
    // capacity from size and leaves the written length there, to which the buffer is then cut. An
    // empty result means failure to the caller.
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
                  uLong(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        return QByteArray();
    out.resize(qsizetype(size));
    return out;
}

// ASCII85 in lines short enough for DSC readers; a line that would begin with "%" is indented
// (the decoder skips white space) so that no reader takes data for a comment.
QByteArray ascii85(const QByteArray& data) {
    QByteArray out;
    out.reserve(data.size() * 5 / 4 + data.size() / kLineLength + 16);
    int column = 0;
    auto put = [&](char c) {
        if (column == kLineLength) {
            out.append('\n');
            column = 0;
        }
        if (column == 0 && c == '%') {
            out.append(' ');
            ++column;
        }
        out.append(c);
        ++column;
    };
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.constData());
    const qsizetype n = data.size();
    for (qsizetype i = 0; i < n; i += 4) {
        const int take = int(std::min<qsizetype>(4, n - i));
        quint32 word = 0;
        for (int k = 0; k < 4; ++k)
            word = (word << 8) | (k < take ? bytes[i + k] : 0);
        // The short form stands for four whole zero bytes. A short last group of zeros must be
        // spelled out, since its digit count tells the decoder how many bytes it holds.
        if (take == 4 && word == 0) {
            put('z');
            continue;
        }
        char digits[5];
        // Division yields the lowest base-85 digit first, so the digits are filled from the back.
        for (int k = 4; k >= 0; --k) {
            digits[k] = char('!' + word % 85);
            word /= 85;
        }
        // A group of n bytes, padded with zeros, writes n + 1 digits: the single byte 0x41 becomes
        // "5l", and the decoder drops the padding.
        for (int k = 0; k < take + 1; ++k)
            put(digits[k]);
    }
    out.append("~>\n");
    return out;
}

// A colour no painted pixel has, to key the clear ones with.
QRgb unusedColour(const std::vector<bool>& used) {
    // Searches downwards from near white and takes the first free value. The result has no alpha
    // set; callers use its three colour channels only.
    for (quint32 c = 0xfefefeu; c > 0; --c) {
        if (!used[c])
            return c;
    }
    return 0;
}

QByteArray number(double v) {
    // Fixed notation with a point in any locale; PostScript would not read a decimal comma as part
    // of a number.
    return QByteArray::number(v, 'f', 4);
}

} // namespace

QByteArray epsData(const Picture& picture) {
    if (!picture.isValid()) {
        logLine(QStringLiteral("Invalid image"));
        return QByteArray();
    }
    const QImage source = picture.isVector() ? picture.renderAtResolution(kVectorDpi) : picture.image();
    if (source.isNull()) {
        logLine(QStringLiteral("Invalid image"));
        return QByteArray();
    }
    // Unpremultiplied, because the mix below applies alpha itself; premultiplied pixels would be
    // darkened twice.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();

    // Pixels at least half opaque are painted, over white where they are partly clear; the rest
    // are masked out.
    bool masked = false;
    std::vector<bool> used;
    QByteArray rgb(qsizetype(w) * h * 3, Qt::Uninitialized);
    std::vector<bool> clear(size_t(w) * h);
    char* out = rgb.data();
    for (int y = 0; y < h; ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = row[x];
            const int a = qAlpha(p);
            const bool isClear = a < 128;
            clear[size_t(y) * w + x] = isClear;
            masked = masked || isClear;
            // The 127 rounds to nearest. A black channel at alpha 128 gives (0 + 255 * 127 + 127)
            // / 255 = 127.
            auto mix = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
            *out++ = char(mix(qRed(p)));
            *out++ = char(mix(qGreen(p)));
            *out++ = char(mix(qBlue(p)));
        }
    }
    QRgb key = 0;
    if (masked) {
        // One flag for each 24-bit colour, allocated only when something is masked.
        used.assign(size_t(1) << 24, false);
        const auto* px = reinterpret_cast<const unsigned char*>(rgb.constData());
        for (size_t i = 0; i < clear.size(); ++i) {
            // Clear pixels do not claim a colour, as theirs is about to be replaced by the key.
            if (!clear[i])
                used[(quint32(px[3 * i]) << 16) | (quint32(px[3 * i + 1]) << 8) | px[3 * i + 2]] = true;
        }
        key = unusedColour(used);
        for (size_t i = 0; i < clear.size(); ++i) {
            if (clear[i]) {
                rgb[qsizetype(3 * i)] = char(qRed(key));
                rgb[qsizetype(3 * i + 1)] = char(qGreen(key));
                rgb[qsizetype(3 * i + 2)] = char(qBlue(key));
            }
        }
    }
    const QByteArray packed = deflated(rgb);
    if (packed.isEmpty()) {
        logLine(QStringLiteral("Cannot compress the EPS picture"));
        return QByteArray();
    }

    const double pw = picture.size().width;
    const double ph = picture.size().height;
    QByteArray eps;
    eps += "%!PS-Adobe-3.0 EPSF-3.0\n";
    eps += "%%Creator: Tagwright\n";
    // A bounding box takes whole numbers, so a width of 72.3 becomes 73; the 1e-9 keeps a rounding
    // error just above 72 from becoming 73 too.
    eps += "%%BoundingBox: 0 0 " + QByteArray::number(qint64(std::ceil(pw - 1e-9))) + " " +
           QByteArray::number(qint64(std::ceil(ph - 1e-9))) + "\n";
    eps += "%%HiResBoundingBox: 0 0 " + number(pw) + " " + number(ph) + "\n";
    eps += "%%LanguageLevel: 3\n";
    eps += "%%Pages: 1\n";
    eps += "%%EndComments\n";
    eps += "%%BeginProlog\n%%EndProlog\n";
    eps += "%%Page: 1 1\n";
    eps += "gsave\n";
    eps += "/DeviceRGB setcolorspace\n";
    // The image fills the unit square, so this scale gives it its size in points.
    eps += number(pw) + " " + number(ph) + " scale\n";
    eps += "<<\n";
    // Type 4 masks by colour key and needs the language level 3 declared above.
    eps += masked ? "  /ImageType 4\n" : "  /ImageType 1\n";
    eps += "  /Width " + QByteArray::number(w) + " /Height " + QByteArray::number(h) + "\n";
    eps += "  /BitsPerComponent 8\n";
    eps += "  /Decode [0 1 0 1 0 1]\n";
    // The negative height turns the image over: the top of the unit square, y = 1, maps to row 0,
    // the first row in the data.
    eps += "  /ImageMatrix [" + QByteArray::number(w) + " 0 0 -" + QByteArray::number(h) + " 0 " +
           QByteArray::number(h) + "]\n";
    if (masked)
        eps += "  /MaskColor [" + QByteArray::number(qRed(key)) + " " + QByteArray::number(qGreen(key)) + " " +
               QByteArray::number(qBlue(key)) + "]\n";
    // currentfile reads on from just after the image operator, so the encoded data must follow
    // that line directly. The filters undo ascii85() first and deflated() second.
    eps += "  /DataSource currentfile /ASCII85Decode filter /FlateDecode filter\n";
    eps += ">> image\n";
    eps += ascii85(packed);
    eps += "grestore\n";
    eps += "showpage\n";
    eps += "%%Trailer\n";
    eps += "%%EOF\n";
    return eps;
}

} // namespace tw
