#pragma once
// The observable keys of a label object. Each is also the key under which the property
// is read and written by key (undo, scripting, the property dictionary).
#include <QString>

inline const QString SKTGraphicIsDrawingFillKey = QStringLiteral("drawingFill");
inline const QString SKTGraphicFillColorKey = QStringLiteral("fillColor");
inline const QString SKTGraphicIsDrawingStrokeKey = QStringLiteral("drawingStroke");
inline const QString SKTGraphicStrokeColorKey = QStringLiteral("strokeColor");
inline const QString SKTGraphicStrokeWidthKey = QStringLiteral("strokeWidth");
inline const QString SKTGraphicBoundsKey = QStringLiteral("bounds");
// Derived from the bounds; they never announce changes by themselves.
inline const QString SKTGraphicXPositionKey = QStringLiteral("xPosition");
inline const QString SKTGraphicYPositionKey = QStringLiteral("yPosition");
inline const QString SKTGraphicWidthKey = QStringLiteral("width");
inline const QString SKTGraphicHeightKey = QStringLiteral("height");
inline const QString SKTGraphicDrawingBoundsKey = QStringLiteral("drawingBounds");
// No value of its own: tells observers that the look changed.
inline const QString SKTGraphicDrawingContentsKey = QStringLiteral("drawingContents");
inline const QString SKTGraphicKeysForValuesToObserveForUndoKey =
    QStringLiteral("keysForValuesToObserveForUndo");
inline const QString SKTGraphicClassNameKey = QStringLiteral("className");
inline const QString SKTGraphicFlippedHorizontallyKey = QStringLiteral("flippedHorizontally");
inline const QString SKTGraphicFlippedVerticallyKey = QStringLiteral("flippedVertically");
