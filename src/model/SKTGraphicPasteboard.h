#pragma once
// The pasteboard type of label objects: its data is SKTGraphic::pasteboardDataWithGraphics,
// read back with SKTGraphic::graphicsWithPasteboardData.
#include <QString>

inline const QString SKTGraphicViewPasteboardType = QStringLiteral("application/x-tagwright-graphics");
