#pragma once
// The sequential archive: values written one after another and read back in the same
// order, with the kind (class name) of the archived object. Colours in a graphic's
// property dictionary, text contents, print information and the coding of a linear
// barcode use it; everything else uses the keyed archive.
//
// Reading past the end or reading a value of another type than the one stored marks the
// reader as failed; from then on every read answers zero, no or empty, so a caller reads
// all its fields and checks failed() once at the end.
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"
#include "platform/PlistValue.h"

#include <QString>
#include <optional>

namespace tw {

class SequentialArchiver {
  public:
    explicit SequentialArchiver(const QString& className);

    void encodeBool(bool value);
    void encodeInt32(qint32 value);
    void encodeInt64(qint64 value);
    void encodeFloat(float value);
    void encodeDouble(double value);
    void encodePoint(const Point& value);
    void encodeSize(const Size& value);
    void encodeRect(const Rect& value);
    // Empty objects keep their place in the sequence and read back as empty.
    void encodeString(const QString& value);
    void encodeData(const QByteArray& value);
    void encodeColor(const std::optional<Color>& value);
    void encodeFont(const Font& value);
    void encodePicture(const Picture& value);
    void encodeArray(const PlistArray& value);
    void encodeObject(const SequentialArchiver& object);

    const QString& className() const { return className_; }
    PlistValue toPlist() const;
    // The whole archive as a binary property list; empty if it cannot be written.
    QByteArray archivedData(QString* error = nullptr) const;

  private:
    QString className_;
    PlistArray values_;
};

class SequentialUnarchiver {
  public:
    // Nothing when the data is not a sequential archive of ours.
    static std::optional<SequentialUnarchiver> fromData(const QByteArray& data, QString* error = nullptr);
    static std::optional<SequentialUnarchiver> fromPlist(const PlistValue& object);

    const QString& className() const { return className_; }
    bool atEnd() const { return next_ >= values_.size(); }
    bool failed() const { return failed_; }

    bool decodeBool();
    qint32 decodeInt32();
    qint64 decodeInt64();
    float decodeFloat();
    double decodeDouble();
    Point decodePoint();
    Size decodeSize();
    Rect decodeRect();
    QString decodeString();
    QByteArray decodeData();
    std::optional<Color> decodeColor();
    Font decodeFont();
    Picture decodePicture();
    PlistArray decodeArray();
    std::optional<SequentialUnarchiver> decodeObject();

  private:
    SequentialUnarchiver() = default;
    // The next stored value, or nothing (and failed) when the archive is used up or failed.
    std::optional<PlistValue> take();
    // Marks the reader failed and answers `zero`.
    template <typename T> T failWith(T zero) {
        failed_ = true;
        return zero;
    }

    QString className_;
    PlistArray values_;
    qsizetype next_ = 0;
    bool failed_ = false;
};

} // namespace tw
