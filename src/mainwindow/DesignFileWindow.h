#pragma once
// What the window's two design-file readers and writers share.
#include "model/Globals.h"

#include <QString>

inline const QString kCorruptDesignFile = QStringLiteral("File cannot be opened. Selected File is corrupt or invalid.");

// Panel change handlers leave the objects and settings alone while a load fills the controls.
class NotDrawOnlyPropChange {
  public:
    NotDrawOnlyPropChange() { Not_Draw_Only_Prop_Change = true; }
    ~NotDrawOnlyPropChange() { Not_Draw_Only_Prop_Change = false; }
    NotDrawOnlyPropChange(const NotDrawOnlyPropChange&) = delete;
    NotDrawOnlyPropChange& operator=(const NotDrawOnlyPropChange&) = delete;
};
