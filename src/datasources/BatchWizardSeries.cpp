// The series wizard's list screen: new, open, create, import and delete series.
#include "datasources/BatchWizard.h"
#include "datasources/ImportWizardEntry.h"

#include "datasources/Generate_List.h"
#include "datasources/SeriesStore.h"
#include "datasources/WizardSelection.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/StringHelpers.h"
#include "progress/PleaseWait.h"

#include <QDialog>
#include <QFile>
#include <QItemSelectionModel>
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

} // namespace

// The one way from the wizard to the import wizard, for both of its import commands.
bool BatchWizard::openImportWizard(int file_name_required, int) {
    // Only file_name_required decides: 1 brings in whole series for the list screen, and any other
    // value brings in values for the open list. The second argument is not used.
    return Open_Import_Wizard_For(file_name_required == 1 ? ImportWizardCaller::SeriesWizardSeries
                                                          : ImportWizardCaller::SeriesWizardValues);
}

// Starts a series with no file behind it. As the opened name is empty, Save_Btn_Clicked asks
// before it replaces an existing series of the typed name, even one called "Untitled".
void BatchWizard::AddNew_Btn_Clicked() {
    shown([&] {
        showValueScreen();
        batch_list_name->setText(QStringLiteral("Untitled"));
        update_list_name->clear();
        openedSeries_ = {};
        setListData_value({});
        batch_list_name->setFocus();
    });
}

void BatchWizard::Update_Btn_Clicked() {
    shown([&] { On_Update(); });
}

// Tells the user what is missing and returns false unless a series is chosen. With several rows
// selected it looks at the last one, the same row On_Update opens.
bool BatchWizard::Batch_List_Selection_Validation() {
    if (ListData().isEmpty()) {
        Show_MessageBox(QStringLiteral("Available list is empty."));
        return false;
    }
    const QModelIndexList rows = List->selectionModel()->selectedRows();
    // value() gives an empty string for a row outside the list, so such a row counts as nothing
    // selected.
    if (rows.isEmpty() || Trim_Str(ListData().value(rows.constLast().row())).isEmpty()) {
        Show_MessageBox(QStringLiteral("Please select a record from the available list to continue."));
        List->setFocus();
        return false;
    }
    return true;
}

// Everything that can refuse the series comes before the screen switch, so a refusal leaves the
// user on the list screen with the wizard's state unchanged.
void BatchWizard::On_Update() {
    if (!Batch_List_Selection_Validation())
        return;
    // With several rows chosen, the one chosen last.
    const int row = List->selectionModel()->selectedRows().constLast().row();
    const QString name = ListData().value(row);
    QFile file(Series_File_Path(Data_Folder_Path, name));
    if (file.fileName().isEmpty() || !file.open(QIODevice::ReadWrite)) {
        Show_MessageBox(QStringLiteral("Error in file accessing."));
        return;
    }
    file.close();
    Show_Create_Modeless(window);
    // Stamped before the read: a write in between shows as a change, never the other way.
    const FileStamp stamp = Stamp_Of_File(file.fileName());
    const SeriesRead read = Read_Series_Checked(Data_Folder_Path, name);
    Hide_Destroy_Modeless();
    // A series over the bound or not UTF-8 is not opened as an empty list, which Save would write
    // over it.
    if (!read.failure.isEmpty()) {
        Show_MessageBox(read.failure);
        return;
    }
    showValueScreen();
    batch_list_name->setText(name);
    // Both names start out equal. As long as the typed one is not changed, Save_Btn_Clicked writes
    // the series back without the question about replacing it.
    update_list_name->setText(name);
    openedSeries_ = stamp;
    // Create_Value_List adds to the values already there, so those of the series opened before
    // must go first.
    setListData_value({});
    // Blank values are dropped.
    Create_Value_List(read.values.value_or(QStringList{}));
}

void BatchWizard::CreateSeries_Btn_Clicked() {
    shown([&] {
        Generate_List& generator = Generate_List::defaultInstance();
        // The generator is one shared instance, which Series_Value_Btn_Clicked uses with 0 here.
        // Both flags are therefore set before each opening and not left to the last caller.
        generator.file_name_required = 1;
        generator.file_name_Insert = 1;
        generator.Open_Wnd();
    });
}

void BatchWizard::Import_Btn_Clicked() {
    shown([&] {
        // The wizard steps behind while the import window is up, then comes back to the front with
        // the focus.
        window->lower();
        openImportWizard(1, 1);
        window->raise();
        window->activateWindow();
    });
}

void BatchWizard::Delete_List_Btn_Clicked() {
    shown([&] {
        if (!Batch_List_Selection_Validation())
            return;
        if (!Show_YES_NO_MessageBox(QStringLiteral("Are you sure want to delete selected Batch Processing Series?")))
            return;
        // Ascending order matters twice below: the reverse walk starts at the highest row, and
        // constLast is that highest row. The list is not empty, since the validation above found a
        // selection.
        const QList<int> rows = Selected_Rows_Ascending(*List);
        QStringList names = ListData();
        for (int row : rows)
            Delete_File(Series_File_Path(Data_Folder_Path, names.value(row)));
        // From the last row up, so that a removal does not shift the rows still to go. With rows 1
        // and 3 of A, B, C, D, removing 3 and then 1 leaves A and C; starting with 1 would leave
        // no row 3.
        for (auto it = rows.crbegin(); it != rows.crend(); ++it)
            names.removeAt(*it);
        setListData(names);
        Select_Row_After_Deletion(*List, rows.constLast());
    });
}

void BatchWizard::Help_Btn_Clicked() {
    shown([&] { Open_Help_File(); });
}

// Ends the modal run, and Open_Wnd returns this 0.
void BatchWizard::Close_Btn_Clicked() {
    window->done(0);
}
