#include "datasources/SheetBoxLoading.h"

#include "datasources/SpreadsheetImport.h"
#include "model/Log.h"
#include "output/progress/PleaseWait.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QWidget>

#include <exception>

void Load_Sheet_Box(QWidget* window, const QString& path, QComboBox* box, QList<int>& sheetNumbers,
                    const std::function<void()>& firstChosen) {
    Show_Create_Modeless(window);
    try {
        const QSignalBlocker quiet(box);
        box->clear();
        QString failure;
        sheetNumbers = Open_Workbook_Sheets(path, &failure);
        if (!failure.isEmpty())
            Show_NSLog_Message(failure);
        for (int number : sheetNumbers)
            box->addItem(QStringLiteral("sheet%1").arg(number));
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
    if (box->count() > 0) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(0);
        firstChosen();
    }
    Hide_Destroy_Modeless();
}
