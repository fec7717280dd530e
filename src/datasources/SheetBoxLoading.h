#pragma once
// The spreadsheet windows that make series open alike: the file's path, the sheet box and the
// headings box; the sheet box is filled from a workbook behind the window's please-wait panel,
// one item per worksheet, in the workbook's order, named by its part ("sheet3"), the first chosen.
#include <QList>
#include <QString>

#include <functional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

// Opens the workbook at `path` and lists its worksheets in `box` (signals held back), each with
// the workbook's name for it as its tool tip; `sheetNumbers` gets, item by item, the sheet the
// reads take (WorkbookSheet::key) before `firstChosen` (the window's own sheet-box action) runs
// for the first item. A workbook that cannot be read is logged, leaves the box empty and its
// reason in `failure` (emptied otherwise), for the window to show when asked to read.
void Load_Sheet_Box(QWidget* window, const QString& path, QComboBox* box, QList<int>& sheetNumbers,
                    QString& failure, const std::function<void()>& firstChosen);

struct SheetSourceFields {
    QLineEdit* path = nullptr;
    QComboBox* sheets = nullptr;
    QCheckBox* headings = nullptr;
};

// Adds the read-only path field, the sheet box and "First row contains headings" to `form`.
SheetSourceFields Add_Sheet_Source_Fields(QFormLayout* form);
