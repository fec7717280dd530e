// How scripts name a graphic and read and write its fill and outline. Writes go through
// the observable keys, so that the document records them for undo.
#include "model/SKTGraphic.h"

#include <QCoreApplication>

namespace {

ScriptError scriptError(const char* text) {
    return ScriptError{SKTGraphicScriptErrorNumber, QCoreApplication::translate("SKTGraphic", text)};
}

// The fill or the outline, as a script sees it: a switch that may or may not be changed,
// and one setting that only counts while the switch is on.
struct ScriptedPart {
    bool on;
    bool canSet;
    const QString& switchKey;
    const char* cannotSet;
    const char* cannotRemove;
};

// A value turns the part on (where allowed) and sets it; none turns the part off and
// leaves the setting for when it is turned on again.
std::optional<ScriptError> writeScriptedPart(SKTGraphic& g, const ScriptedPart& part, const QString& key,
                                             const std::optional<QVariant>& value) {
    if (value) {
        if (!part.on) {
            if (!part.canSet)
                return scriptError(part.cannotSet);
            g.setValueForKey(part.switchKey, true);
        }
        g.setValueForKey(key, *value);
        return std::nullopt;
    }
    if (part.on) {
        if (!part.canSet)
            return scriptError(part.cannotRemove);
        g.setValueForKey(part.switchKey, false);
    }
    return std::nullopt;
}

ScriptedPart fillPart(const SKTGraphic& g) {
    return {g.isDrawingFill(), g.canSetDrawingFill(), SKTGraphicIsDrawingFillKey,
            "You can't set the fill color of this kind of graphic.",
            "You can't remove the fill from this kind of graphic."};
}

ScriptedPart strokePart(const SKTGraphic& g, const char* cannotSet) {
    return {g.isDrawingStroke(), g.canSetDrawingStroke(), SKTGraphicIsDrawingStrokeKey, cannotSet,
            "You can't remove the stroke from this kind of graphic."};
}

template <typename T> std::optional<QVariant> asValue(const std::optional<T>& value) {
    if (!value)
        return std::nullopt;
    return QVariant::fromValue(*value);
}

} // namespace

ScriptSpecifierResult SKTGraphic::objectSpecifier() const {
    if (_scriptingContainer) {
        if (auto specifier = _scriptingContainer->objectSpecifierForGraphic(*this))
            return *specifier;
    }
    return scriptError("A scriptable graphic has no scriptable container, or one that doesn't implement "
                       "-objectSpecifierForGraphic: correctly.");
}

std::optional<tw::Color> SKTGraphic::scriptingFillColor() const {
    if (!isDrawingFill())
        return std::nullopt;
    return fillColor();
}

std::optional<tw::Color> SKTGraphic::scriptingStrokeColor() const {
    if (!isDrawingStroke())
        return std::nullopt;
    return strokeColor();
}

std::optional<double> SKTGraphic::scriptingStrokeWidth() const {
    if (!isDrawingStroke())
        return std::nullopt;
    return strokeWidth();
}

std::optional<ScriptError> SKTGraphic::setScriptingFillColor(const std::optional<tw::Color>& color) {
    return writeScriptedPart(*this, fillPart(*this), SKTGraphicFillColorKey, asValue(color));
}

std::optional<ScriptError> SKTGraphic::setScriptingStrokeColor(const std::optional<tw::Color>& color) {
    return writeScriptedPart(*this,
                             strokePart(*this, "You can't set the stroke color of this kind of graphic."),
                             SKTGraphicStrokeColorKey, asValue(color));
}

std::optional<ScriptError> SKTGraphic::setScriptingStrokeWidth(const std::optional<double>& width) {
    return writeScriptedPart(*this,
                             strokePart(*this, "You can't set the stroke thickness of this kind of graphic."),
                             SKTGraphicStrokeWidthKey, asValue(width));
}
