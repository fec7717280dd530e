#pragma once
// The sheet box of the spreadsheet windows that make series: filled from a workbook behind the
// window's please-wait panel, one item "sheet<N>" per worksheet part, the first chosen.
#include <QList>
#include <QString>

#include <functional>

class QComboBox;
class QWidget;

// Opens the workbook at `path` and lists its worksheet parts in `box` (signals held back);
// `sheetNumbers` gets their numbers before `firstChosen` (the window's own sheet-box action) runs
// for the first item. A workbook that cannot be read is logged and leaves the box empty.
void Load_Sheet_Box(QWidget* window, const QString& path, QComboBox* box, QList<int>& sheetNumbers,
                    const std::function<void()>& firstChosen);
