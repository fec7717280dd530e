/*
 * Converts a text storage to and from a keyed and a sequential archive. The keyed form finds each
 * value by its key, so a value may be missing. The sequential form has no keys, so its reader must
 * take the values in the order the writer put them: string, font, colour, alignment, kerning. Both
 * readers test the class name first and return either a complete text storage or nothing.
 */
#include "model/TextStorageArchive.h"

#include "platform/ArchiveValues.h"
#include "platform/SequentialArchive.h"

#include <limits>

namespace {

// These keys are part of the stored format and are shared by writer and reader. With a renamed
// key, an existing archive would still be accepted, but that value would count as absent.
const QString kString = QStringLiteral("string");
const QString kFont = QStringLiteral("font");
const QString kColor = QStringLiteral("foregroundColor");
const QString kAlignment = QStringLiteral("alignment");
const QString kKerning = QStringLiteral("kerning");

// Whether a stored value is absent or of the kind `read` accepts.
template <typename Read> bool absentOr(const tw::PlistValue& v, Read read) {
    // `read` runs only on a value that is present, so an absent one passes here and gets its
    // default when decoded.
    return v.isNone() || read(v);
}

} // namespace

tw::KeyedArchiver Keyed_Archive_Of_Text(const TextStorage& text) {
    tw::KeyedArchiver object(TextStorageClassName);
    object.encodeString(kString, text.string());
    object.encodeFont(kFont, text.attributes().font);
    object.encodeColor(kColor, text.attributes().foregroundColor);
    object.encodeInt32(kAlignment, text.attributes().alignment);
    object.encodeDouble(kKerning, text.attributes().kerning);
    return object;
}

std::optional<TextStorage> Text_From_Keyed_Archive(const tw::KeyedUnarchiver& object) {
    if (object.className() != TextStorageClassName)
        return std::nullopt;
    // All five values are checked before any is decoded, so one value of the wrong kind rejects
    // the whole object instead of giving a half-read text.
    const bool typesAsWritten =
        absentOr(object.value(kString), [](auto& v) { return tw::archive::stringFrom(v).has_value(); }) &&
        absentOr(object.value(kFont), [](auto& v) { return tw::archive::fontFrom(v).has_value(); }) &&
        absentOr(object.value(kColor), [](auto& v) { return tw::archive::colorFrom(v).has_value(); }) &&
        absentOr(object.value(kAlignment),
                 [](auto& v) {
                     // The kind is tested before the number is taken. The range test then turns
                     // away what a 32-bit alignment cannot hold, such as 2147483648, one above the
                     // maximum.
                     return v.isInteger() && v.toInteger() >= std::numeric_limits<qint32>::min() &&
                            v.toInteger() <= std::numeric_limits<qint32>::max();
                 }) &&
        absentOr(object.value(kKerning), [](auto& v) { return v.isReal(); });
    if (!typesAsWritten)
        return std::nullopt;
    TextAttributes attributes;
    attributes.font = object.decodeFont(kFont);
    // An absent colour becomes a default-constructed tw::Color; the initial value from
    // TextAttributes is overwritten either way.
    attributes.foregroundColor = object.decodeColor(kColor).value_or(tw::Color{});
    attributes.alignment = object.decodeInt32(kAlignment);
    attributes.kerning = object.decodeDouble(kKerning);
    return TextStorage(object.decodeString(kString), attributes);
}

// The order of these calls is the format: a value added, dropped or moved here needs the same
// change in Text_From_Sequential_Archive_Data.
QByteArray Sequential_Archive_Data_Of_Text(const TextStorage& text) {
    tw::SequentialArchiver archive(TextStorageClassName);
    archive.encodeString(text.string());
    archive.encodeFont(text.attributes().font);
    archive.encodeColor(text.attributes().foregroundColor);
    archive.encodeInt32(text.attributes().alignment);
    archive.encodeDouble(text.attributes().kerning);
    return archive.archivedData();
}

std::optional<TextStorage> Text_From_Sequential_Archive_Data(const QByteArray& data) {
    auto archive = tw::SequentialUnarchiver::fromData(data);
    if (!archive || archive->className() != TextStorageClassName)
        return std::nullopt;
    // Decoded into a local because the string comes first in the data; decoding it in the return
    // statement would read it after the kerning.
    const QString string = archive->decodeString();
    TextAttributes attributes;
    attributes.font = archive->decodeFont();
    attributes.foregroundColor = archive->decodeColor().value_or(tw::Color{});
    attributes.alignment = archive->decodeInt32();
    attributes.kerning = archive->decodeDouble();
    // Asked once, after the last read, so none of the decoded values leaves the function when the
    // archive reports a failure.
    if (archive->failed())
        return std::nullopt;
    return TextStorage(string, attributes);
}
