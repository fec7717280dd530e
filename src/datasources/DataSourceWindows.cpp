/*
 * Forwards each request for a data-source window to the shared instance of the class behind it,
 * first writing the fields that the request carries into that instance. Callers reach the
 * forwarder through dataSourceWindows(), which asks the replaceable service each time, so an
 * implementation put in with setDataSourceWindows() is used without any change at the call sites.
 * The forwarder holds no state of its own.
 */
#include "datasources/DataSourceWindows.h"

#include "datasources/BatchWizard.h"
#include "datasources/Backup_Restore.h"
#include "datasources/DataViewers.h"
#include "datasources/Generate_List.h"
#include "datasources/Import_Excel.h"
#include "datasources/Import_Wizard.h"
#include "datasources/SpreadsheetTableWindow.h"
#include "platform/ReplaceableService.h"

namespace {
class PresentDataSourceWindows final : public DataSourceWindows {
  public:
    void Open_Batch_Wizard() override { BatchWizard::defaultInstance().Open_Wnd(); }
    void Open_Import_Wizard() override { Import_Wizard::defaultInstance()->Open_Wnd(); }
    void Open_Generate_List() override { Generate_List::defaultInstance().Open_Wnd(); }
    SeriesFolderAction Open_Backup_Restore_Wnd() override {
        Backup_Restore& window = Backup_Restore::defaultInstance();
        window.Open_Backup_Restore_Wnd();
        // The window's own enum is translated so that callers need only SeriesFolderAction. None
        // breaks out to the final return, which also covers a value outside the four cases.
        switch (window.lastAction()) {
        case Backup_Restore::Action::Backup:
            return SeriesFolderAction::Backup;
        case Backup_Restore::Action::Restore:
            return SeriesFolderAction::Restore;
        case Backup_Restore::Action::Reset:
            return SeriesFolderAction::Reset;
        case Backup_Restore::Action::None:
            break;
        }
        return SeriesFolderAction::None;
    }
    int Open_Import_Excel(const QString& mode, const QString& path) override {
        Import_Excel* window = Import_Excel::defaultInstance();
        // The mode travels as a field, not as an argument, so it has to be in place before the
        // call below.
        window->open_mode = mode;
        return window->Open_excel_Wnd(path);
    }
    void Open_Excel_Data_Box() override { SpreadsheetTableWindow::defaultInstance().Open_Wnd(); }
    void Open_Series_Value_Box(const QString& name) override {
        View_Data_Series& viewer = View_Data_Series::defaultInstance();
        // Open_Wnd takes no name: it reads file_name for both the caption and the path to load, so
        // the name is set first.
        viewer.file_name = name;
        viewer.Open_Wnd();
    }
    void Open_All_Used_Data_Box(const UsedDataRequest& request) override {
        View_All_Used_Data::defaultInstance().Open_Wnd(request);
    }
    void Set_File_Name_Flags(const QString& window, int required, int insert) override {
        // The match is exact and case-sensitive; "Import", for example, fits neither branch and
        // changes nothing.
        if (window == QLatin1String("import")) {
            Import_Wizard* wizard = Import_Wizard::defaultInstance();
            wizard->file_name_required = required;
            wizard->file_name_Insert = insert;
        } else if (window == QLatin1String("generate")) {
            Generate_List::defaultInstance().file_name_required = required;
            Generate_List::defaultInstance().file_name_Insert = insert;
        }
    }
};

tw::ReplaceableService<DataSourceWindows, PresentDataSourceWindows>& service() {
    // Made on the first call, so it is ready even for a caller that runs during static
    // initialization.
    static tw::ReplaceableService<DataSourceWindows, PresentDataSourceWindows> installed;
    return installed;
}
} // namespace

DataSourceWindows& dataSourceWindows() {
    return service().get();
}

std::shared_ptr<DataSourceWindows> setDataSourceWindows(std::shared_ptr<DataSourceWindows> windows) {
    return service().set(std::move(windows));
}
