// How scripts name a graphic and read and write its fill and outline. Writes go through
// the observable keys, so that the document records them for undo.
#include "model/SKTGraphic.h"

#include <QCoreApplication>

namespace {

ScriptError scriptError(const char* text) {
    return ScriptError{SKTGraphicScriptErrorNumber, QCoreApplication::translate("SKTGraphic", text)};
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
    if (color) {
        if (!isDrawingFill()) {
            if (!canSetDrawingFill())
                return scriptError("You can't set the fill color of this kind of graphic.");
            setValueForKey(SKTGraphicIsDrawingFillKey, true);
        }
        setValueForKey(SKTGraphicFillColorKey, QVariant::fromValue(*color));
        return std::nullopt;
    }
    if (isDrawingFill()) {
        if (!canSetDrawingFill())
            return scriptError("You can't remove the fill from this kind of graphic.");
        // The colour stays for when the fill is turned on again.
        setValueForKey(SKTGraphicIsDrawingFillKey, false);
    }
    return std::nullopt;
}

std::optional<ScriptError> SKTGraphic::setScriptingStrokeColor(const std::optional<tw::Color>& color) {
    if (color) {
        if (!isDrawingStroke()) {
            if (!canSetDrawingStroke())
                return scriptError("You can't set the stroke color of this kind of graphic.");
            setValueForKey(SKTGraphicIsDrawingStrokeKey, true);
        }
        setValueForKey(SKTGraphicStrokeColorKey, QVariant::fromValue(*color));
        return std::nullopt;
    }
    if (isDrawingStroke()) {
        if (!canSetDrawingStroke())
            return scriptError("You can't remove the stroke from this kind of graphic.");
        setValueForKey(SKTGraphicIsDrawingStrokeKey, false);
    }
    return std::nullopt;
}

std::optional<ScriptError> SKTGraphic::setScriptingStrokeWidth(const std::optional<double>& width) {
    if (width) {
        if (!isDrawingStroke()) {
            if (!canSetDrawingStroke())
                return scriptError("You can't set the stroke thickness of this kind of graphic.");
            setValueForKey(SKTGraphicIsDrawingStrokeKey, true);
        }
        setValueForKey(SKTGraphicStrokeWidthKey, *width);
        return std::nullopt;
    }
    if (isDrawingStroke()) {
        if (!canSetDrawingStroke())
            return scriptError("You can't remove the stroke from this kind of graphic.");
        setValueForKey(SKTGraphicIsDrawingStrokeKey, false);
    }
    return std::nullopt;
}
