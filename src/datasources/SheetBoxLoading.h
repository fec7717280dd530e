#pragma once
// The spreadsheet windows that make series open alike: the file's path, the sheet box and the
// headings box; the sheet box is filled from a workbook behind the window's please-wait panel,
// one item "sheet<N>" per worksheet part, the first chosen.
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

// Opens the workbook at `path` and lists its worksheet parts in `box` (signals held back);
// `sheetNumbers` gets their numbers before `firstChosen` (the window's own sheet-box action) runs
// for the first item. A workbook that cannot be read is logged and leaves the box empty.
void Load_Sheet_Box(QWidget* window, const QString& path, QComboBox* box, QList<int>& sheetNumbers,
                    const std::function<void()>& firstChosen);

struct SheetSourceFields {
    QLineEdit* path = nullptr;
    QComboBox* sheets = nullptr;
    QCheckBox* headings = nullptr;
};

// Adds the read-only path field, the sheet box and "First row contains headings" to `form`.
SheetSourceFields Add_Sheet_Source_Fields(QFormLayout* form);
