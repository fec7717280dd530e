// The keyed archive of a graphic: writing, reading, and whole archives of one graphic.
#include "model/Globals.h"
#include "model/Log.h"
#include "model/MainWindowServices.h"
#include "model/SKTGraphicCoding.h"
#include "model/SKTGraphicKinds.h"
#include "model/TextStorageArchive.h"

namespace {

// Writes each field under its key, counting the keys begun.
class Writer {
  public:
    explicit Writer(tw::KeyedArchiver& coder) : coder_(coder) {}

    void boolean(const QString& key, bool value) { next().encodeBool(key, value); }
    void int32(const QString& key, int value) { next().encodeInt32(key, value); }
    void real(const QString& key, float value) { next().encodeFloat(key, value); }
    void narrowed(const QString& key, double value) { next().encodeFloat(key, float(value)); }
    void rect(const QString& key, const tw::Rect& value) { next().encodeRect(key, value); }
    void string(const QString& key, const QString& value) { next().encodeString(key, value); }
    void color(const QString& key, const tw::Color& value) { next().encodeColor(key, value); }
    void font(const QString& key, const tw::Font& value) { next().encodeFont(key, value); }
    void picture(const QString& key, const tw::Picture& value) { next().encodePicture(key, value); }
    void text(const QString& key, const std::unique_ptr<TextStorage>& value) {
        tw::KeyedArchiver& coder = next();
        if (value)
            coder.encodeObject(key, Keyed_Archive_Of_Text(*value));
    }

  private:
    tw::KeyedArchiver& next() {
        ++graphic_decode_count;
        return coder_;
    }
    tw::KeyedArchiver& coder_;
};

// Reads each field from its key into a graphic that starts from zero values. A missing key,
// or one holding another type, leaves the zero value.
class Reader {
  public:
    explicit Reader(const tw::KeyedUnarchiver& coder) : coder_(coder) {}

    void boolean(const QString& key, bool& field) { field = next().decodeBool(key); }
    void int32(const QString& key, int& field) { field = next().decodeInt32(key); }
    void real(const QString& key, float& field) { field = next().decodeFloat(key); }
    void narrowed(const QString& key, double& field) { field = double(next().decodeFloat(key)); }
    void rect(const QString& key, tw::Rect& field) { field = next().decodeRect(key); }
    void string(const QString& key, QString& field) { field = next().decodeString(key); }
    void color(const QString& key, tw::Color& field) {
        if (const auto color = next().decodeColor(key))
            field = *color;
    }
    void font(const QString& key, tw::Font& field) { field = next().decodeFont(key); }
    void picture(const QString& key, tw::Picture& field) { field = next().decodePicture(key); }
    void text(const QString& key, std::unique_ptr<TextStorage>& field) {
        const auto object = next().decodeObject(key);
        const auto storage = object ? Text_From_Keyed_Archive(*object) : std::nullopt;
        if (storage)
            field = std::make_unique<TextStorage>(*storage);
    }

  private:
    const tw::KeyedUnarchiver& next() {
        ++graphic_decode_count;
        return coder_;
    }
    const tw::KeyedUnarchiver& coder_;
};

} // namespace

QString SKTGraphic::className() const {
    return Graphic_Class_Name(kind());
}

void SKTGraphic::encodeWithCoder(tw::KeyedArchiver& coder) const {
    graphic_decode_count = 0;
    graphic_decode_class = className();
    Writer writer(coder);
    SKTGraphicCoding::visit(*this, writer);
}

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
        Show_NSLog_Message(QStringLiteral("NSException in ENCODEING:\n\n %1 - \n%2\n\n%3 - %4")
                               .arg(graphic_decode_count)
                               .arg(reason, _file_path, graphic_decode_class));
    }
    return data;
}

std::unique_ptr<SKTGraphic> SKTGraphic::graphicWithArchivedData(const QByteArray& data) {
    const auto coder = tw::KeyedUnarchiver::fromData(data);
    if (!coder)
        return nullptr;
    return initWithCoder(*coder);
}
