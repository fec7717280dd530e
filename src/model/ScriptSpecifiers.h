#pragma once
// Object specifiers as a script names the document's graphics: an element list (by its
// key, "graphics", "rectangles", ...) and a form that picks from it.
#include <QString>
#include <memory>
#include <variant>

struct ScriptObjectSpecifier;
using ScriptObjectSpecifierPtr = std::shared_ptr<const ScriptObjectSpecifier>;

enum class ScriptRelativePosition { Before, After };

struct ScriptObjectSpecifier {
    // One element by its zero-based index.
    struct Index {
        int index = 0;
    };
    // Every element.
    struct Every {};
    // The elements from the one `start` names to the one `end` names; an absent end
    // runs to the last element, an absent start from the first.
    struct Range {
        ScriptObjectSpecifierPtr start;
        ScriptObjectSpecifierPtr end;
    };
    // The element just before or after the one `base` names.
    struct Relative {
        ScriptRelativePosition position = ScriptRelativePosition::After;
        ScriptObjectSpecifierPtr base;
    };

    QString key;
    std::variant<Index, Every, Range, Relative> form;

    static ScriptObjectSpecifierPtr index(const QString& key, int index) {
        return std::make_shared<ScriptObjectSpecifier>(ScriptObjectSpecifier{key, Index{index}});
    }
    static ScriptObjectSpecifierPtr every(const QString& key) {
        return std::make_shared<ScriptObjectSpecifier>(ScriptObjectSpecifier{key, Every{}});
    }
    static ScriptObjectSpecifierPtr range(const QString& key, ScriptObjectSpecifierPtr start,
                                          ScriptObjectSpecifierPtr end) {
        return std::make_shared<ScriptObjectSpecifier>(
            ScriptObjectSpecifier{key, Range{std::move(start), std::move(end)}});
    }
    static ScriptObjectSpecifierPtr relative(const QString& key, ScriptRelativePosition position,
                                             ScriptObjectSpecifierPtr base) {
        return std::make_shared<ScriptObjectSpecifier>(
            ScriptObjectSpecifier{key, Relative{position, std::move(base)}});
    }
};
