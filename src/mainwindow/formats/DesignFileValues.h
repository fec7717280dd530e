#pragma once
// The value codes of design files: how each setting is written as a string item and read
// back. Items come from a file and are untrusted: each reader answers nothing, with the
// reason in plain words, for an item of the wrong type, a number that is not finite or too
// large, a string or font name longer than the bounds the pasteboard check uses, or a font
// string without "::::". The leading-number rule itself never fails ("12.5mm" reads 12.5).
#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/Geometry.h"
#include "platform/PlistValue.h"

#include <QString>
#include <optional>

// The system's general font at its standard size, named by the face drawn: the face a font
// string without a name stands for.
tw::Font DEFAULT_FONT();

// "%@::::%0.2f": the font's name and its size.
QString Convert_Font_to_String(const tw::Font& font);
// The font of that form. A name nothing resolves is kept as it is (drawn with a stand-in, see
// tw::resolveFontName); an empty name gives DEFAULT_FONT's face at the size read.
// Nothing (with the reason) for a string without "::::", a name too long or a size out of
// bounds.
std::optional<tw::Font> Convert_String_to_Font(const QString& text, QString* why = nullptr);
// "%0.1f:%0.1f:%0.1f:%0.1f": red, green, blue and alpha.
QString Convert_Color_to_String(const tw::Color& color);
// Up to four ":"-separated components, missing or non-numeric ones 0 (see
// tw::colorFromString); nothing (with the reason) when a component is out of bounds.
std::optional<tw::Color> Convert_String_to_Color(const QString& text, QString* why = nullptr);

// The codes items are written in.
enum class ItemCode {
    Flag,      // YN
    PrintFlag, // YN of an integer flag: "Y" for any non-zero value, read back as 1 or 0
    Int,
    Float, // f2
    Text,  // str
    Path,  // str, re-rooted into this installation's resources on reading
    Font,
    Colour,
    Rect,
    Point,
    Size,
    Image, // data: the keyed archive of the barcode picture
};

namespace designfile {



// Writers of the codes.
QString flagItem(bool on);     // YN: "Y" or "N"
QString intItem(qint64 value); // "%d"
QString f2Item(double value);  // "%0.2f", C locale

// Readers. Each takes the item as it stands in the file.
std::optional<QString> readString(const tw::PlistValue& item, QString& why);
// "Y" exactly is on; anything else off.
std::optional<bool> readFlag(const tw::PlistValue& item, QString& why);
std::optional<int> readInt(const tw::PlistValue& item, QString& why);
std::optional<double> readFloat(const tw::PlistValue& item, QString& why);
std::optional<tw::Point> readPoint(const tw::PlistValue& item, QString& why);
std::optional<tw::Size> readSize(const tw::PlistValue& item, QString& why);
std::optional<tw::Rect> readRect(const tw::PlistValue& item, QString& why);
std::optional<tw::Font> readFont(const tw::PlistValue& item, QString& why);
std::optional<tw::Color> readColor(const tw::PlistValue& item, QString& why);

// True when the number may stand in a design: finite and within the archive bounds.
bool boundedNumber(double value);

// Each value in its code as an item, and the item read back into a field of that type
// (false, with the reason, leaving the field as it was, when it cannot be read).
tw::PlistValue encode(ItemCode code, bool v);
tw::PlistValue encode(ItemCode code, int v);
tw::PlistValue encode(ItemCode code, double v);
tw::PlistValue encode(ItemCode code, float v);
tw::PlistValue encode(ItemCode code, const QString& v);
tw::PlistValue encode(ItemCode code, const tw::Color& v);
tw::PlistValue encode(ItemCode code, const tw::Font& v);
tw::PlistValue encode(ItemCode code, const tw::Rect& v);
tw::PlistValue encode(ItemCode code, const tw::Point& v);
tw::PlistValue encode(ItemCode code, const tw::Size& v);
bool decode(ItemCode code, const tw::PlistValue& item, bool& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, int& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, double& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, float& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, QString& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, tw::Color& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, tw::Font& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, tw::Rect& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, tw::Point& field, QString& why);
bool decode(ItemCode code, const tw::PlistValue& item, tw::Size& field, QString& why);

} // namespace designfile
