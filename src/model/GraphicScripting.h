#pragma once
// The scripting face of label objects as a plain interface: there is no script runtime,
// so what a script command would report as an error comes back as a value.
#include <QString>

#include <optional>
#include <variant>

class SKTGraphic;

// The error number every refused script write of a graphic reports.
inline constexpr int SKTGraphicScriptErrorNumber = -10000;

struct ScriptError {
    int number = SKTGraphicScriptErrorNumber;
    QString message;

    friend bool operator==(const ScriptError&, const ScriptError&) = default;
};

// Names a graphic to scripts: element `index` of the container's list `key`.
struct ScriptIndexSpecifier {
    QString key;
    int index = 0;

    friend bool operator==(const ScriptIndexSpecifier&, const ScriptIndexSpecifier&) = default;
};

// The object that holds graphics and can name each of them (the document).
class GraphicScriptingContainer {
  public:
    virtual ~GraphicScriptingContainer() = default;
    // None when the graphic is not held by this container.
    virtual std::optional<ScriptIndexSpecifier>
    objectSpecifierForGraphic(const SKTGraphic& graphic) const = 0;
};

using ScriptSpecifierResult = std::variant<ScriptIndexSpecifier, ScriptError>;
