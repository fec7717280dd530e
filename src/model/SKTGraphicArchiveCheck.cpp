/*
 * Decides whether a keyed archive may be turned into a graphic, without filling one from it. An
 * empty graphic of the recorded kind is walked through SKTGraphicCoding with a Checker as the
 * visitor, which looks up each key's stored value and tests its type and bounds. The first failure
 * settles the answer, and pixel counts of stored pictures add up along the way. The result carries
 * that sum only when the whole walk passed.
 */
#include "model/SKTGraphicArchiveCheck.h"

#include "model/SKTGraphicCoding.h"
#include "model/SKTGraphicKinds.h"
#include "model/LayoutBounds.h"
#include "model/TextStorageArchive.h"
#include "platform/ArchiveValues.h"

#include <cmath>
#include <limits>

namespace {

// The limit is inclusive on both sides: 1000000 and -1000000 pass, 1000001 does not, nor do NaN
// and the infinities.
bool bounded(double v) {
    return std::isfinite(v) && std::abs(v) <= kMaxArchivedMagnitude;
}

// A null font passes at once, before its name or size is looked at. For others a size of 0 and one
// of 10000 both pass, a negative size does not.
bool soundFont(const tw::Font& font) {
    if (font.isNull())
        return true;
    return font.name.size() <= kMaxArchivedFontNameLength && std::isfinite(font.pointSize) &&
           font.pointSize >= 0 && font.pointSize <= kMaxArchivedFontSize;
}

// Components are held to the general magnitude, not to the range 0 to 1, so 1.5 passes.
bool soundColor(const tw::Color& c) {
    return bounded(c.red) && bounded(c.green) && bounded(c.blue) && bounded(c.alpha);
}

// Walks the keys with the archive's stored values, never with the fields.
class Checker {
  public:
    // Keeps a reference, so the unarchiver must outlive the checker.
    explicit Checker(const tw::KeyedUnarchiver& coder) : coder_(coder) {}

    // Starts true and can only turn false; check never sets it back. The pixel sum means something
    // only while this holds.
    bool sound = true;
    qint64 pixels = 0;

    void boolean(const QString& key, const bool&) {
        check(key, [](const tw::PlistValue& v) { return v.isBoolean(); });
    }
    // The range is tested on the wide integer before any narrowing: 2147483647 passes, 2147483648
    // fails instead of wrapping round.
    void int32(const QString& key, const int&) {
        check(key, [](const tw::PlistValue& v) {
            return v.isInteger() && v.toInteger() >= std::numeric_limits<qint32>::min() &&
                   v.toInteger() <= std::numeric_limits<qint32>::max();
        });
    }
    void real(const QString& key, const float&) {
        // Written from a float, so it must also fit one.
        check(key, [](const tw::PlistValue& v) { return v.isReal() && bounded(v.toReal()); });
    }
    // The field's value is ignored, so a dummy float is enough to reuse the test for reals.
    void narrowed(const QString& key, const double&) { real(key, 0.0f); }
    // The only rectangles are where an object stands: they keep the tighter layout bounds.
    void rect(const QString& key, const tw::Rect&) {
        check(key, [](const tw::PlistValue& v) {
            const auto r = tw::archive::rectFrom(v);
            return r && Layout_Length_In_Bounds(r->x()) && Layout_Length_In_Bounds(r->y()) &&
                   Layout_Length_In_Bounds(r->width()) && Layout_Length_In_Bounds(r->height());
        });
    }
    void string(const QString& key, const QString&) {
        check(key, [](const tw::PlistValue& v) {
            const auto s = tw::archive::stringFrom(v);
            return s && s->size() <= kMaxArchivedStringLength;
        });
    }
    void color(const QString& key, const tw::Color&) {
        check(key, [](const tw::PlistValue& v) {
            const auto c = tw::archive::colorFrom(v);
            return c && soundColor(*c);
        });
    }
    void font(const QString& key, const tw::Font&) {
        check(key, [](const tw::PlistValue& v) {
            const auto f = tw::archive::fontFrom(v);
            return f && soundFont(*f);
        });
    }
    void picture(const QString& key, const tw::Picture&) {
        check(key, [this](const tw::PlistValue& v) {
            // A picture of 33554432 pixels still passes. The count is added only after that test,
            // and the sum itself is not limited here but handed to the caller.
            const auto count = tw::archive::picturePixelCount(v);
            if (!count || *count > kMaxArchivedPicturePixels)
                return false;
            pixels += *count;
            return true;
        });
    }
    void text(const QString& key, const std::unique_ptr<TextStorage>&) {
        // The nested object is fetched again by key, so the plain value goes unused. A storage
        // that is present but does not parse fails here, whereas the reader would merely skip it.
        check(key, [this, &key](const tw::PlistValue&) {
            const auto object = coder_.decodeObject(key);
            const auto storage = object ? Text_From_Keyed_Archive(*object) : std::nullopt;
            return storage && storage->string().size() <= kMaxArchivedStringLength &&
                   soundFont(storage->attributes().font) &&
                   soundColor(storage->attributes().foregroundColor) &&
                   bounded(storage->attributes().kerning);
        });
    }

  private:
    // A missing key passes, as it leaves the field at its starting value. Once sound is false the
    // test is not run at all, so later pictures are neither measured nor added.
    template <typename Test> void check(const QString& key, Test test) {
        const tw::PlistValue v = coder_.value(key);
        if (sound && !v.isNone() && !test(v))
            sound = false;
    }
    const tw::KeyedUnarchiver& coder_;
};

} // namespace

GraphicArchiveCheck Check_Graphic_Archive(const tw::KeyedUnarchiver& coder) {
    const auto kind = Graphic_Kind_For_Class_Name(coder.className());
    // The plain base kind has a class to walk but is refused here, along with unknown names. The
    // default result is not sound and has zero pixels.
    if (!kind || *kind == GraphicKind::Graphic)
        return {};
    // A graphic of the kind only lends the walk its key list; its fields are not read.
    const std::unique_ptr<const SKTGraphic> keysOf = Zero_Graphic_Of_Kind(*kind);
    Checker checker(coder);
    SKTGraphicCoding::visit(*keysOf, checker);
    if (!checker.sound)
        return {};
    return {true, checker.pixels};
}
