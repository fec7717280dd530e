// The keyed archive of a graphic: writing, reading, and whole archives of one graphic.
#include "model/Globals.h"
#include "model/KeyedFieldCoding.h"
#include "model/Log.h"
#include "model/MainWindowServices.h"
#include "model/SKTGraphicCoding.h"
#include "model/SKTGraphicKinds.h"
#include "model/TextStorageArchive.h"

namespace {

// The graphic's own addition to the visitors: its text storage, a nested object.
class Writer : public KeyedFieldWriter {
  public:
    explicit Writer(tw::KeyedArchiver& coder) : KeyedFieldWriter(coder, &graphic_decode_count) {}
    // next() runs before the null test, so an absent storage still takes its turn in the walk.
    // Only the key is left out, and the reader then leaves its own field alone.
    void text(const QString& key, const std::unique_ptr<TextStorage>& value) {
        tw::KeyedArchiver& coder = next();
        if (value)
            coder.encodeObject(key, Keyed_Archive_Of_Text(*value));
    }
};

class Reader : public KeyedFieldReader {
  public:
    explicit Reader(const tw::KeyedUnarchiver& coder) : KeyedFieldReader(coder, &graphic_decode_count) {}
    // The field is replaced only when the nested object is there and parses. Otherwise it keeps
    // what the new graphic started with.
    void text(const QString& key, std::unique_ptr<TextStorage>& field) {
        const auto object = next().decodeObject(key);
        const auto storage = object ? Text_From_Keyed_Archive(*object) : std::nullopt;
        if (storage)
            field = std::make_unique<TextStorage>(*storage);
    }
};

} // namespace

QString SKTGraphic::className() const {
    return Graphic_Class_Name(kind());
}

void SKTGraphic::encodeWithCoder(tw::KeyedArchiver& coder) const {
    // Both globals are shared with decoding and start over with each walk. archivedData reads them
    // after a failed encode, so nothing may encode or decode another graphic in between.
    graphic_decode_count = 0;
    graphic_decode_class = className();
    Writer writer(coder);
    SKTGraphicCoding::visit(*this, writer);
}

// Null means the recorded class name matches no kind, and the globals are then untouched. The kind
// must be settled first because it decides which keys the walk visits.
std::unique_ptr<SKTGraphic> SKTGraphic::initWithCoder(const tw::KeyedUnarchiver& coder) {
    const auto kind = Graphic_Kind_For_Class_Name(coder.className());
    if (!kind)
        return nullptr;
    std::unique_ptr<SKTGraphic> graphic = Zero_Graphic_Of_Kind(*kind);
    graphic_decode_count = 0;
    graphic_decode_class = coder.className();
    Reader reader(coder);
    SKTGraphicCoding::visit(*graphic, reader);
    // The filtered picture follows from the loaded one and the settings just read.
    if (graphic->kind() == GraphicKind::Image)
        graphic->_contents_with_settings = Main_Window_Or_Defaults().Get_Image_With_Update_Settings(*graphic);
    return graphic;
}

QByteArray SKTGraphic::archivedData() const {
    tw::KeyedArchiver coder(className());
    encodeWithCoder(coder);
    QString reason;
    const QByteArray data = coder.archivedData(&reason);
    if (data.isEmpty()) {
        // The last three texts go in through one arg call, so a percent sign and digit inside a
        // file path are not taken for a placeholder.
        Show_NSLog_Message(QStringLiteral("NSException in ENCODEING:\n\n %1 - \n%2\n\n%3 - %4")
                               .arg(graphic_decode_count)
                               .arg(reason, _file_path, graphic_decode_class));
    }
    return data;
}

// Null covers both bytes that give no archive and an unknown class name.
std::unique_ptr<SKTGraphic> SKTGraphic::graphicWithArchivedData(const QByteArray& data) {
    const auto coder = tw::KeyedUnarchiver::fromData(data);
    if (!coder)
        return nullptr;
    return initWithCoder(*coder);
}
