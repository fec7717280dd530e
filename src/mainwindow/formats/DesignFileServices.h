#pragma once
// What the design-file reader asks of the program while it rebuilds a barcode whose stored
// picture cannot be read: the first value of the series or spreadsheet column it is bound
// to, and the render engine (Barcode_Gen_Var). The window passes the program's own; tests
// pass doubles. A barcode whose stored picture can be drawn again from its own settings the
// reader draws itself, whoever calls it.
#include "platform/Picture.h"

#include <QString>

class SKTGraphic;
struct SpreadsheetBinding;

class DesignFileServices {
  public:
    virtual ~DesignFileServices() = default;

    // First line of the named series, trimmed; empty when there is no such series.
    virtual QString Get_First_Value_Of_Dataset(const QString& seriesName) = 0;
    // First-row value of the column of the design's spreadsheet table. `loading` is the
    // table the file itself carries when the caller is going to apply it (a design file
    // opened by the user), null when the design keeps the window's table (a template).
    virtual QString Get_First_Value_Of_Excel_Binding(int column, const SpreadsheetBinding* loading) = 0;

    // Loads the barcode's stored settings into the engine; with `onlyAssign` nothing is rendered.
    virtual void Set_Barcode_Prop_To_Control(const SKTGraphic& barcode, bool onlyAssign) = 0;
    // The value rendered with the loaded settings and the header and footer; null when the
    // value cannot be encoded.
    virtual tw::Picture Get_Image_From_Val(const QString& value, const QString& header, const QString& footer) = 0;
    // Keeps the picture as the engine's last output (Barcode_output_image).
    virtual void Set_Barcode_output_image(const tw::Picture& picture) = 0;
};
