#pragma once
// What the barcode setting mode's value list needs of the main window: the window its sheets
// stand over, the progress panel of its imports, the barcode fields it fills and the preview it
// draws again. The main window implements it.
#include "barcodegen/BarcodeGenSettings.h"

#include <QString>

class BarcodeGenWindow;
class ProgressOwner;
class QComboBox;
class QLineEdit;
class QMainWindow;

class ValueListHost {
  public:
    virtual ~ValueListHost() = default;
    // The window the list's sheets and messages stand over.
    virtual QMainWindow* valueListWindow() const = 0;
    // The progress panel over the window, for the text import's worker.
    virtual ProgressOwner& valueListProgress() = 0;
    // The render engine's view of the window: panel-filling guard, save flag, blank preview.
    virtual BarcodeGenWindow& barcodeGenWindow() = 0;
    // `goButtonActionPerformed`: the preview built again from the fields.
    virtual void redrawPreview() = 0;
    // The fields as the render engine reads them.
    virtual BarcodeGenSettings previewSettings() const = 0;
    // Whether the preview last drew a two-dimensional symbology (its value then lives in the
    // text view rather than the line field).
    virtual bool previewIsTwoDimensional() const = 0;
    // The two-dimensional value, line ends and all, and the two value fields set.
    virtual QString twoDValue() const = 0;
    virtual void setTwoDValue(const QString& value) = 0;
    virtual void setLinearValue(const QString& value) = 0;
    // A field shown in the theme's normal text colours.
    virtual void showFieldNormally(QLineEdit* field) = 0;
    // A series chooser filled with the names of the series files.
    virtual void fillSeriesNames(QComboBox* combo) = 0;
    // The mode's record count as taken, for the window's totals of printing and export.
    virtual void recordCountTaken(int count) = 0;
};
