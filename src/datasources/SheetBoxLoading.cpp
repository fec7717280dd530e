/*
 * Fills a window's sheet box from a workbook while a modeless panel is up, and builds the form
 * fields that such a window shows. The box and the list of sheet numbers are filled in step, so a
 * row of the box is also the index of its number. The window's own action is called directly, not
 * through the box's signals.
 */
#include "datasources/SheetBoxLoading.h"

#include "datasources/SpreadsheetImport.h"
#include "model/Log.h"
#include "progress/PleaseWait.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <exception>

void Load_Sheet_Box(QWidget* window, const QString& path, QComboBox* box, QList<int>& sheetNumbers,
                    QString& failure, const std::function<void()>& firstChosen) {
    Show_Create_Modeless(window);
    try {
        // Adding the first item to an empty box makes it current, which would signal a choice
        // while later sheets are still unlisted.
        const QSignalBlocker quiet(box);
        box->clear();
        failure.clear();
        sheetNumbers.clear();
        const QList<WorkbookSheet> sheets = Open_Workbook_Sheets(path, &failure);
        if (!failure.isEmpty())
            Show_NSLog_Message(failure);
        // The item names the sheet's part; the workbook's name for it comes with the item.
        for (const WorkbookSheet& sheet : sheets) {
            sheetNumbers.append(sheet.key);
            box->addItem(sheet.part);
            if (!sheet.name.isEmpty())
                box->setItemData(box->count() - 1, sheet.name, Qt::ToolTipRole);
        }
    } catch (const std::exception& caught) {
        failure = QString::fromUtf8(caught.what());
        Show_NSLog_Message(failure);
    }
    if (box->count() > 0) {
        const QSignalBlocker quiet(box);
        // Row 0 is normally current already, so no change signal could be relied on; the explicit
        // call runs the action once. An empty box skips it.
        box->setCurrentIndex(0);
        firstChosen();
    }
    Hide_Destroy_Modeless();
}

SheetSourceFields Add_Sheet_Source_Fields(QFormLayout* form) {
    SheetSourceFields fields;
    fields.path = new QLineEdit;
    fields.path->setObjectName(QStringLiteral("file_path"));
    fields.path->setReadOnly(true);
    fields.path->setAccessibleName(QStringLiteral("Spreadsheet file"));
    form->addRow(QStringLiteral("Spreadsheet file:"), fields.path);
    fields.sheets = new QComboBox;
    fields.sheets->setObjectName(QStringLiteral("Sheet_ComboBox"));
    fields.sheets->setAccessibleName(QStringLiteral("Sheet"));
    form->addRow(QStringLiteral("Sheet:"), fields.sheets);
    fields.headings = new QCheckBox(QStringLiteral("First row contains headings"));
    fields.headings->setObjectName(QStringLiteral("contains_header"));
    fields.headings->setAccessibleName(fields.headings->text());
    // The empty label keeps the check box in the field column, under the other fields.
    form->addRow(QString(), fields.headings);
    return fields;
}
