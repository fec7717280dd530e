// Writes the seed inputs of the archive fuzz run, one file per input, made by our own
// writers: property lists in both forms, a keyed and a sequential archive holding every
// kind of value, and the original platform's colour and image archives.
#include "platform/KeyedArchive.h"
#include "platform/NSColorArchive.h"
#include "platform/NSImageArchive.h"
#include "platform/PlistIO.h"
#include "platform/SequentialArchive.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPicture>
#include <cstdio>

namespace {

// Makes one value of each kind the archive formats hold, encodes them and writes the results to
// the folder named on the command line. The samples are built in memory by drawing, bitmap and
// main, and each file goes through write, which reports failure for empty data, a file that will
// not open or a short write. An encoder that returns nothing therefore fails the run instead of
// leaving an empty seed.
bool write(const QDir& dir, const QString& name, const QByteArray& data) {
    QFile f(dir.filePath(name));
    return !data.isEmpty() && f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Recorded as drawing commands, to give the archives a picture that is not a bitmap. The painter
// must end before the recording is used, because QPicture is complete only then.
tw::Picture drawing() {
    QPicture recording;
    QPainter p(&recording);
    p.fillRect(QRectF(0, 0, 4, 8), Qt::black);
    p.drawLine(QPointF(0, 0), QPointF(8, 8));
    p.end();
    return tw::Picture::fromDrawing(recording, {8, 8});
}

// 3 x 2 pixels with a stated size of 6 x 4, so the pixel count and the size differ in the archive.
tw::Picture bitmap() {
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    return tw::Picture::fromImage(image, {6, 4});
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    // Qt picks its platform plugin when the application object is constructed, so this must come
    // first. With the offscreen plugin no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // The folder must exist already: opening a file for writing does not create its parent
    // folders.
    const QDir dir(QString::fromLocal8Bit(argv[1]));

    const tw::PlistValue list(tw::PlistDict{
        {"string", tw::PlistValue(QStringLiteral("REDURERARIROREVIDUD"))},
        {"integer", tw::PlistValue::integer(-42)},
        {"real", tw::PlistValue::real(0.5)},
        {"bool", tw::PlistValue::boolean(true)},
        {"data", tw::PlistValue(QByteArray("\x01\x02"))},
        {"date", tw::PlistValue::date(QDateTime::fromSecsSinceEpoch(1600000000))},
        {"uid", tw::PlistValue::uid(3)},
        {"array", tw::PlistValue(tw::PlistArray{tw::PlistValue(QStringLiteral("<DES>")),
                                                tw::PlistValue(tw::PlistArray{})})},
    });

    // Each value is stored under a name, and the last one nests a whole archive inside this one.
    tw::KeyedArchiver keyed("SKTBarcode");
    keyed.encodeBool("ctrl_is_locked", true);
    keyed.encodeInt32("linear_or_2d", 1);
    keyed.encodeFloat("_strokeWidth", 0.1f);
    keyed.encodeRect("_bounds", tw::Rect(1, 2, 3, 4));
    keyed.encodeString("header_val", QStringLiteral("HEADER"));
    keyed.encodeColor("barcode_clr_val", tw::Color::black());
    keyed.encodeFont("value_font_val", tw::Font{"Helvetica", 10});
    keyed.encodePicture("_barcode_image", drawing());
    keyed.encodePicture("_contents", bitmap());
    keyed.encodeArray("list", {tw::PlistValue::integer(1)});
    keyed.encodeObject("_Text_contents", tw::KeyedArchiver("NSTextStorage"));

    // These values carry no names, so the order of the calls is what tells them apart. Moving a
    // line changes the layout of the seed.
    tw::SequentialArchiver sequential("NKDBarcode");
    sequential.encodeString(QStringLiteral("0123"));
    sequential.encodeInt32(7);
    sequential.encodeDouble(1.5);
    sequential.encodeColor(tw::Color::white());
    sequential.encodeFont(tw::Font{"Courier", 8});
    sequential.encodePicture(bitmap());
    sequential.encodeRect(tw::Rect(0, 0, 1, 1));

    // The chain stops at the first file that fails, so later ones are not written and the exit
    // code is 1. Wrong usage gives 2 instead.
    const bool ok = write(dir, "list.xml", tw::plistToData(list, tw::PlistFormat::Xml)) &&
                    write(dir, "list.bin", tw::plistToData(list, tw::PlistFormat::Binary)) &&
                    write(dir, "keyed.bin", keyed.archivedData()) &&
                    write(dir, "sequential.bin", sequential.archivedData()) &&
                    write(dir, "nscolor.bin", tw::nsColorArchive(tw::Color{1, 0.5, 0, 1})) &&
                    write(dir, "nsimage.bin", tw::nsImageArchive(bitmap()));
    return ok ? 0 : 1;
}
