// The series wizard's value screen: values added by import or the generator, deleted, exported,
// and saved as a series.
#include "datasources/BatchWizard.h"

#include "datasources/Generate_List.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesStore.h"
#include "datasources/SpreadsheetWriter.h"
#include "datasources/WizardSelection.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SavePanelFile.h"
#include "model/StringHelpers.h"
#include "progress/PleaseWait.h"
#include "platform/AccessoryViewController.h"
#include "platform/Alerts.h"
#include "platform/ExportedFileBox.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTableView>
#include <exception>

namespace {

template <typename Work> void shown(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Show_MessageBox(QString::fromUtf8(failure.what()));
    }
}

template <typename Work> void logged(Work&& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

} // namespace

int BatchWizard::Load_Number_Window() {
    tw::AlertRequest request;
    request.message = QStringLiteral("The list already holds values.");
    request.informativeText =
        QStringLiteral("Replace them with the new values, or add the new values after them?");
    request.buttons = {QStringLiteral("Replace"), QStringLiteral("Add"), QStringLiteral("Cancel")};
    switch (tw::runAlert(request)) {
    case tw::kAlertFirstButton:
        return 1;
    case tw::kAlertSecondButton:
        return 0;
    default:
        return -1;
    }
}

namespace {
// Runs `add` after the replace-or-add question. Replaced values come back when nothing was added
// in their place (the window was cancelled), so a change of mind loses nothing.
template <typename Add> void addValues(BatchWizard& wizard, Add&& add) {
    const QStringList before = wizard.ListData_value();
    if (!before.isEmpty()) {
        const int answer = wizard.Load_Number_Window();
        if (answer != 0 && answer != 1)
            return;
        if (answer == 1)
            wizard.setListData_value({});
    }
    if (!add() && wizard.ListData_value().isEmpty())
        wizard.setListData_value(before);
}
} // namespace

void BatchWizard::Import_Value_Btn_Clicked() {
    shown([&] { addValues(*this, [this] { return openImportWizard(0, 1); }); });
}

void BatchWizard::Series_Value_Btn_Clicked() {
    shown([&] {
        addValues(*this, [] {
            Generate_List& generator = Generate_List::defaultInstance();
            generator.file_name_required = 0;
            generator.file_name_Insert = 1;
            return generator.Open_Wnd() == 1;
        });
    });
}

void BatchWizard::Delete_Rows_Btn_Clicked() {
    logged([&] {
        if (ListData_value().isEmpty()) {
            Show_MessageBox(QStringLiteral("List is empty."));
            List_value->setFocus();
            return;
        }
        const QList<int> rows = Selected_Rows_Ascending(*List_value);
        if (rows.isEmpty()) {
            Show_MessageBox(QStringLiteral("Please select at least one record from the list to continue."));
            List_value->setFocus();
            return;
        }
        QStringList values = ListData_value();
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            values.removeAt(*it);
        setListData_value(values);
        Select_Row_After_Deletion(*List_value, rows.constLast());
    });
}

QString BatchWizard::Export_list_method_2() {
    // A name without ".xlsx" or ".txt" is written as text; the panel never saw that final name,
    // so an existing file of it is asked about.
    const QString path = Choose_File_To_Write(
        tw::Save_Panel_With_Format(QStringLiteral("Export"), batch_list_name->text()), QStringLiteral("txt"),
        [](tw::FileChooserRequest& panel) { return tw::AccessoryViewController::aVC().run(panel); });
    window->raise();
    window->activateWindow();
    return path;
}

bool BatchWizard::writeExport(const QString& path, bool workbook, QString* reason) {
    if (workbook) {
        SpreadsheetTable table;
        table.reserve(ListData_value().size() + 1);
        table.append(QStringList{QStringLiteral("Batch Value")});
        for (const QString& value : ListData_value())
            table.append(QStringList{value});
        return SpreadsheetWriter::WriteWorkbook(path, table, false, reason);
    }
    return Write_File_Atomically(path, Series_File_Bytes(ListData_value()), reason);
}

void BatchWizard::Export_Value_Btn_Clicked() {
    if (ListData_value().isEmpty()) {
        Show_MessageBox(QStringLiteral("List is empty."));
        List_value->setFocus();
        return;
    }
    const QString path = Export_list_method_2();
    if (path.isEmpty())
        return;
    const bool workbook = QFileInfo(path).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0;
    // Written beside the target and renamed over it: a failed export leaves the file that was there.
    Show_Create_Modeless(window);
    QString reason;
    bool written = false;
    try {
        written = writeExport(path, workbook, &reason);
    } catch (const std::exception& failure) {
        reason = QString::fromUtf8(failure.what());
    }
    Hide_Destroy_Modeless();
    if (!written) {
        Show_NSLog_Message(reason);
        Show_MessageBox(File_Access_Error_Message(reason));
        return;
    }
    window->raise();
    Show_Exported_File_Box(window, path, QStringLiteral("Record has been exported successfully."));
}

void BatchWizard::Save_Btn_Clicked() {
    if (ListData_value().isEmpty()) {
        Show_MessageBox(QStringLiteral("List is empty."));
        List_value->setFocus();
        return;
    }
    const QString newName = batch_list_name->text();
    const QString name = Typed_File_Name(newName);
    if (name.isEmpty()) {
        Show_MessageBox(QStringLiteral("Please enter valid series name."));
        return;
    }
    // Values added by several imports, or read from a series and added to, may make more than a
    // series holds: refused before anything is asked or written.
    const std::optional<QByteArray> bytes = Series_File_Bytes_Within_Bound(ListData_value());
    if (!bytes) {
        Show_MessageBox(Series_Too_Large_To_Save_Message(name));
        return;
    }
    const QString opened = update_list_name->text();
    const bool targetExisted = Series_File_Exists(Data_Folder_Path, name);
    if (targetExisted && newName != opened &&
        !Show_YES_NO_MessageBox(QStringLiteral("Batch Processing Series already exists. Do you want to replace it?")))
        return;
    // Another instance may have saved the series since it was opened here: its values are not
    // written over unasked.
    if (Changed_Since_Stamp(openedSeries_, Series_File_Path(Data_Folder_Path, name))) {
        const ChangedFileAnswer answer = Ask_About_Changed_File(
            Series_File_Path(Data_Folder_Path, name),
            QStringLiteral("Keep leaves it as it is and loads it again, with the values of this list it lacks "
                           "added after its own, for you to save."));
        if (answer == ChangedFileAnswer::Keep)
            reloadChangedSeries(name);
        if (answer != ChangedFileAnswer::Replace)
            return;
    }
    // The series is written whole before anything is removed: a failed write keeps the old file,
    // and a renamed series loses its old file only once the new one is complete.
    Show_Create_Modeless(window);
    QString reason;
    bool written = false;
    try {
        written = Write_Series_Bytes(Data_Folder_Path, name, *bytes, &reason);
    } catch (const std::exception& failure) {
        reason = QString::fromUtf8(failure.what());
    }
    Hide_Destroy_Modeless();
    if (!written) {
        Show_NSLog_Message(reason);
        Show_MessageBox(File_Access_Error_Message(reason));
        return;
    }
    if (!targetExisted && !opened.isEmpty() && newName != opened) {
        const QString oldPath = Series_File_Path(Data_Folder_Path, opened);
        if (!oldPath.isEmpty() && QFileInfo(oldPath).isFile() &&
            QFileInfo(oldPath).canonicalFilePath() != QFileInfo(Series_File_Path(Data_Folder_Path, name)).canonicalFilePath())
            Delete_File(oldPath);
    }
    window->raise();
    showListScreen();
    Fill_List();
}

void BatchWizard::reloadChangedSeries(const QString& name) {
    const QString path = Series_File_Path(Data_Folder_Path, name);
    const FileStamp stamp = Stamp_Of_File(path);
    const SeriesRead read = Read_Series_Checked(Data_Folder_Path, name);
    if (!read.failure.isEmpty()) {
        Show_MessageBox(read.failure);
        return;
    }
    const QStringList ours = ListData_value();
    setListData_value(read.values.value_or(QStringList{}));
    // Each of the list's values is matched with one of the file's at most: a value the list holds
    // twice and the file once is added once.
    QStringList unmatched = ListData_value();
    QStringList added;
    for (const QString& value : ours) {
        const qsizetype at = unmatched.indexOf(value);
        if (at >= 0)
            unmatched.removeAt(at);
        else
            added.append(value);
    }
    Create_Value_List(added);
    openedSeries_ = stamp;
}

void BatchWizard::Back_Btn_Clicked() {
    shown([&] { showListScreen(); });
}

void BatchWizard::Help_2_Btn_Clicked() {
    shown([&] { Open_Help_File(); });
}

void BatchWizard::Close_2_Btn_Clicked() {
    window->done(0);
}
