#include "mainwindow/formats/DesignFileValues.h"

#include "model/LayoutBounds.h"
#include "model/MainWindowServices.h"
#include "model/SKTGraphicArchiveCheck.h"
#include "platform/NumberFormat.h"
#include "platform/TextNumbers.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <cmath>

tw::Font DEFAULT_FONT() {
    const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    const double size = system.pointSizeF() > 0 ? system.pointSizeF() : 13.0;
    // The face actually drawn, not Qt's generic name for it: the name is written into designs,
    // and must name the same face when they are read again.
    const QString family = QFontInfo(system).family();
    return tw::Font{family.isEmpty() ? system.family() : family, size};
}

QString Convert_Font_to_String(const tw::Font& font) {
    return tw::fontToString(font);
}

std::optional<tw::Font> Convert_String_to_Font(const QString& text, QString* why) {
    auto fail = [&](const QString& reason) -> std::optional<tw::Font> {
        if (why)
            *why = reason;
        return std::nullopt;
    };
    const qsizetype sep = text.indexOf(QStringLiteral("::::"));
    if (sep < 0)
        return fail(QStringLiteral("\"%1\" is not a font (no \"::::\")").arg(text.left(80)));
    if (sep > kMaxArchivedFontNameLength)
        return fail(QStringLiteral("the font name is longer than %1 characters").arg(kMaxArchivedFontNameLength));
    const double size = tw::textDoubleValue(text.mid(sep + 4));
    if (!std::isfinite(size) || std::abs(size) > kMaxArchivedFontSize)
        return fail(QStringLiteral("the font size is out of bounds"));
    // A name this system lacks is kept: saving gives it back to the machine the design was made
    // on, and meanwhile its text is drawn with the stand-in of every name nothing resolves
    // (tw::resolveFontName). No name at all stands for the system's face, at the size read.
    const QString name = text.left(sep);
    return tw::fontFromString(text, name.isEmpty() ? DEFAULT_FONT() : tw::Font{name});
}

QString Convert_Color_to_String(const tw::Color& color) {
    return tw::colorToString(color);
}

std::optional<tw::Color> Convert_String_to_Color(const QString& text, QString* why) {
    const tw::Color c = tw::colorFromString(text);
    using designfile::boundedNumber;
    if (!boundedNumber(c.red) || !boundedNumber(c.green) || !boundedNumber(c.blue) || !boundedNumber(c.alpha)) {
        if (why)
            *why = QStringLiteral("a colour component is out of bounds");
        return std::nullopt;
    }
    return c;
}

namespace designfile {

bool boundedNumber(double value) {
    return std::isfinite(value) && std::abs(value) <= kMaxArchivedMagnitude;
}

QString flagItem(bool on) {
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

QString intItem(qint64 value) {
    return tw::cFormat("%lld", static_cast<long long>(value));
}

QString f2Item(double value) {
    return tw::cFormat("%0.2f", value);
}

std::optional<QString> readString(const tw::PlistValue& item, QString& why) {
    if (item.isNone()) {
        why = QStringLiteral("the item is missing");
        return std::nullopt;
    }
    if (!item.isString()) {
        why = QStringLiteral("the item is not a string");
        return std::nullopt;
    }
    if (item.toString().size() > kMaxArchivedStringLength) {
        why = QStringLiteral("the string is longer than %1 characters").arg(kMaxArchivedStringLength);
        return std::nullopt;
    }
    return item.toString();
}

std::optional<bool> readFlag(const tw::PlistValue& item, QString& why) {
    const auto s = readString(item, why);
    if (!s)
        return std::nullopt;
    return *s == QLatin1String("Y");
}

std::optional<int> readInt(const tw::PlistValue& item, QString& why) {
    const auto s = readString(item, why);
    if (!s)
        return std::nullopt;
    const qint64 v = tw::textIntValue(*s);
    if (!boundedNumber(double(v))) {
        why = QStringLiteral("the number \"%1\" is out of bounds").arg(s->left(40));
        return std::nullopt;
    }
    return int(v);
}

std::optional<double> readFloat(const tw::PlistValue& item, QString& why) {
    const auto s = readString(item, why);
    if (!s)
        return std::nullopt;
    const double v = tw::textDoubleValue(*s);
    if (!boundedNumber(v)) {
        why = QStringLiteral("the number \"%1\" is out of bounds").arg(s->left(40));
        return std::nullopt;
    }
    return v;
}

namespace {

// Points, sizes and rectangles are where an object or the label stands and how large it is:
// they keep the layout bounds, tighter than those of other numbers.
bool boundedAll(std::initializer_list<double> values, QString& why) {
    for (double v : values)
        if (!Layout_Length_In_Bounds(v)) {
            why = QStringLiteral("a coordinate is out of bounds (at most %1 points either way)").arg(kMaxLayoutPoints);
            return false;
        }
    return true;
}

} // namespace

std::optional<tw::Point> readPoint(const tw::PlistValue& item, QString& why) {
    const auto s = readString(item, why);
    if (!s)
        return std::nullopt;
    const tw::Point p = tw::pointFromString(*s);
    if (!boundedAll({p.x, p.y}, why))
        return std::nullopt;
    return p;
}

std::optional<tw::Size> readSize(const tw::PlistValue& item, QString& why) {
    const auto s = readString(item, why);
    if (!s)
        return std::nullopt;
    const tw::Size z = tw::sizeFromString(*s);
    if (!boundedAll({z.width, z.height}, why))
        return std::nullopt;
    return z;
}

std::optional<tw::Rect> readRect(const tw::PlistValue& item, QString& why) {
    const auto s = readString(item, why);
    if (!s)
        return std::nullopt;
    const tw::Rect r = tw::rectFromString(*s);
    if (!boundedAll({r.x(), r.y(), r.width(), r.height()}, why))
        return std::nullopt;
    return r;
}

std::optional<tw::Font> readFont(const tw::PlistValue& item, QString& why) {
    const auto s = readString(item, why);
    if (!s)
        return std::nullopt;
    return Convert_String_to_Font(*s, &why);
}

std::optional<tw::Color> readColor(const tw::PlistValue& item, QString& why) {
    const auto s = readString(item, why);
    if (!s)
        return std::nullopt;
    return Convert_String_to_Color(*s, &why);
}

namespace {

tw::PlistValue str(const QString& s) {
    return tw::PlistValue(s.isNull() ? QStringLiteral("") : s);
}

template <class T> bool store(const std::optional<T>& value, T& field) {
    if (!value)
        return false;
    field = *value;
    return true;
}

} // namespace


// --- Writing and reading one value in its code -------------------------------------------

tw::PlistValue encode(ItemCode code, bool v) {
    (void)code;
    return str(flagItem(v));
}
tw::PlistValue encode(ItemCode code, int v) {
    return str(code == ItemCode::PrintFlag ? flagItem(v != 0) : intItem(v));
}
tw::PlistValue encode(ItemCode, double v) {
    return str(f2Item(v));
}
tw::PlistValue encode(ItemCode code, float v) {
    return encode(code, double(v));
}
tw::PlistValue encode(ItemCode, const QString& v) {
    return str(v);
}
tw::PlistValue encode(ItemCode, const tw::Color& v) {
    return str(Convert_Color_to_String(v));
}
tw::PlistValue encode(ItemCode, const tw::Font& v) {
    return str(Convert_Font_to_String(v));
}
tw::PlistValue encode(ItemCode, const tw::Rect& v) {
    return str(tw::toString(v));
}
tw::PlistValue encode(ItemCode, const tw::Point& v) {
    return str(tw::toString(v));
}
tw::PlistValue encode(ItemCode, const tw::Size& v) {
    return str(tw::toString(v));
}

bool decode(ItemCode, const tw::PlistValue& item, bool& field, QString& why) {
    return store(readFlag(item, why), field);
}
bool decode(ItemCode code, const tw::PlistValue& item, int& field, QString& why) {
    if (code == ItemCode::PrintFlag) {
        const auto on = readFlag(item, why);
        if (on)
            field = *on ? 1 : 0;
        return bool(on);
    }
    return store(readInt(item, why), field);
}
bool decode(ItemCode, const tw::PlistValue& item, double& field, QString& why) {
    return store(readFloat(item, why), field);
}
bool decode(ItemCode code, const tw::PlistValue& item, float& field, QString& why) {
    double v = 0;
    if (!decode(code, item, v, why))
        return false;
    field = float(v);
    return true;
}
bool decode(ItemCode code, const tw::PlistValue& item, QString& field, QString& why) {
    auto s = readString(item, why);
    if (s && code == ItemCode::Path)
        s = Main_Window_Or_Defaults().Check_Path_For_App_Resources(*s);
    return store(s, field);
}
bool decode(ItemCode, const tw::PlistValue& item, tw::Color& field, QString& why) {
    return store(readColor(item, why), field);
}
bool decode(ItemCode, const tw::PlistValue& item, tw::Font& field, QString& why) {
    return store(readFont(item, why), field);
}
bool decode(ItemCode, const tw::PlistValue& item, tw::Rect& field, QString& why) {
    return store(readRect(item, why), field);
}
bool decode(ItemCode, const tw::PlistValue& item, tw::Point& field, QString& why) {
    return store(readPoint(item, why), field);
}
bool decode(ItemCode, const tw::PlistValue& item, tw::Size& field, QString& why) {
    return store(readSize(item, why), field);
}

} // namespace designfile
