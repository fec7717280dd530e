// Feeds arbitrary bytes to every reader of property lists and archives. Each reader must
// answer a clean failure or a value; a crash, a sanitizer report, a leak or a runaway
// allocation is a fault.
#include "platform/KeyedArchive.h"
#include "platform/NSColorArchive.h"
#include "platform/NSImageArchive.h"
#include "platform/PlistIO.h"
#include "platform/SequentialArchive.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

namespace {

// Drawing a decoded picture is what the program does next with it.
void draw(const tw::Picture& picture) {
    if (picture.isValid())
        (void)picture.render(16, 16);
}

void exerciseKeyed(const QByteArray& data, const tw::PlistValue& plist) {
    const auto u = tw::KeyedUnarchiver::fromData(data);
    if (!u)
        return;
    // Every stored key, read as every type.
    const tw::PlistDict values =
        plist.value(QStringLiteral("$top")).value(QStringLiteral("$values")).toDict();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const QString& key = it.key();
        (void)u->decodeBool(key);
        (void)u->decodeInt32(key);
        (void)u->decodeFloat(key);
        (void)u->decodeDouble(key);
        (void)u->decodePoint(key);
        (void)u->decodeSize(key);
        (void)u->decodeRect(key);
        (void)u->decodeString(key);
        (void)u->decodeData(key);
        (void)u->decodeColor(key);
        (void)u->decodeFont(key);
        draw(u->decodePicture(key));
        (void)u->decodeArray(key);
        (void)u->decodeObject(key);
    }
}

void exerciseSequential(const QByteArray& data) {
    auto u = tw::SequentialUnarchiver::fromData(data);
    if (!u)
        return;
    // Read in a fixed rotation of types until the archive is used up or a read fails.
    for (int i = 0; i < 1000 && !u->atEnd() && !u->failed(); ++i) {
        switch (i % 8) {
        case 0:
            (void)u->decodeString();
            break;
        case 1:
            (void)u->decodeInt32();
            break;
        case 2:
            (void)u->decodeDouble();
            break;
        case 3:
            (void)u->decodeColor();
            break;
        case 4:
            (void)u->decodeFont();
            break;
        case 5:
            draw(u->decodePicture());
            break;
        case 6:
            (void)u->decodeRect();
            break;
        default:
            (void)u->decodeObject();
            break;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Damaged pictures make the image plugins warn on every run; the fuzzer's own report is
    // what matters.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // Pictures decode through the image plugins, which want an application object.
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(size));

    const auto plist = tw::plistFromData(data);
    if (plist) {
        // Whatever was read can be written again (or is refused cleanly), and reads back.
        for (tw::PlistFormat format : {tw::PlistFormat::Xml, tw::PlistFormat::Binary}) {
            const QByteArray again = tw::plistToData(*plist, format);
            if (!again.isEmpty() && !tw::plistFromData(again))
                __builtin_trap();
        }
        exerciseKeyed(data, *plist);
        exerciseSequential(data);
    }
    (void)tw::colorFromNSColorArchive(data);
    draw(tw::pictureFromNSImageArchive(data));
    return 0;
}
