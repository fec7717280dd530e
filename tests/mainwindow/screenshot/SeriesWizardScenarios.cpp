/*
 * Drives four dialogs without a user and writes a picture of each. A scenario fills a temporary
 * data folder with sample series and opens its window while a substitute modal runner is
 * installed. That runner works the controls, grabs the dialog and returns 0, and whether the
 * picture was saved decides the scenario's result. The scenarios share the global data folder and
 * the windows' default instances, so settings made by one are still there for the next.
 */
#include "SeriesWizardScenarios.h"

#include "datasources/Backup_Restore.h"
#include "datasources/BatchWizard.h"
#include "datasources/Generate_List.h"
#include "datasources/SeriesStore.h"
#include "model/Globals.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

void sampleSeries() {
    // Static, because the folder is deleted with its object and Data_Folder_Path must stay valid
    // after this function returns.
    static QTemporaryDir folder;
    Data_Folder_Path = folder.path();
    Write_Series(Data_Folder_Path, QStringLiteral("Guests"),
                 {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Chloe"), QStringLiteral("David")});
    Write_Series(Data_Folder_Path, QStringLiteral("Prices"), {QStringLiteral("1.50"), QStringLiteral("2.75")});
    Write_Series(Data_Folder_Path, QStringLiteral("Seats"), {QStringLiteral("A1"), QStringLiteral("A2")});
}

// Shows the window, lets `before` work its controls, writes its picture and ends it. Windows run
// from inside `before` (a nested window) are cancelled.
class WritingRunner : public tw::ModalRunner {
  public:
    QString out;
    QString window;
    bool written = false;
    std::function<void(QDialog&)> before;
    int run(QDialog& dialog) override {
        // A window with another object name gets 0 without being shown, so `written` stays false
        // if the wanted one never opens.
        if (dialog.objectName() != window)
            return 0;
        if (before)
            before(dialog);
        dialog.show();
        // Pending layout and paint events are handled before the grab, so the picture has the
        // controls as `before` left them.
        QCoreApplication::processEvents();
        written = dialog.grab().save(out);
        dialog.hide();
        return 0;
    }
};

int writeWindow(const QString& out, const char* window, const std::function<void()>& open,
                const std::function<void(QDialog&)>& before = {}) {
    auto runner = std::make_shared<WritingRunner>();
    runner->out = out;
    runner->window = QLatin1String(window);
    runner->before = before;
    auto previous = tw::setModalRunner(runner);
    open();
    tw::setModalRunner(previous);
    if (!runner->written) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}

} // namespace

int seriesWizardListScenario(SKTWindowController&, const QString& out) {
    sampleSeries();
    return writeWindow(out, "BatchWizard", [] { BatchWizard::defaultInstance().Open_Wnd(); },
                       [](QDialog&) { BatchWizard::defaultInstance().List->selectRow(1); });
}

int seriesWizardValuesScenario(SKTWindowController&, const QString& out) {
    sampleSeries();
    return writeWindow(out, "BatchWizard", [] { BatchWizard::defaultInstance().Open_Wnd(); },
                       [](QDialog&) {
                           BatchWizard& wizard = BatchWizard::defaultInstance();
                           wizard.List->selectRow(0);
                           // The update comes between the two selections, as the value row belongs
                           // to the series chosen above. Of the sample series only Guests has a
                           // third value, which row 2 needs.
                           wizard.On_Update();
                           wizard.List_value->selectRow(2);
                       });
}

int seriesGeneratorScenario(SKTWindowController&, const QString& out) {
    sampleSeries();
    Generate_List& g = Generate_List::defaultInstance();
    g.file_name_required = 1;
    g.file_name_Insert = 0;
    return writeWindow(out, "Generate_List", [&g] { g.Open_Wnd(); }, [&g](QDialog&) {
        g.seq_file_name->setText(QStringLiteral("Tickets"));
        g.prefix_txt->setText(QStringLiteral("T-"));
        g.from_txt->setText(QStringLiteral("1"));
        g.to_txt->setText(QStringLiteral("500"));
        g.manage_digit_chk->setChecked(true);
    });
}

int backupRestoreScenario(SKTWindowController&, const QString& out) {
    sampleSeries();
    Backup_Restore& b = Backup_Restore::defaultInstance();
    return writeWindow(out, "Backup_Restore", [&b] { b.Open_Backup_Restore_Wnd(); }, [&b](QDialog&) {
        // click() emits clicked() as a user's press does; setChecked() would emit only toggled().
        b.Restore_Radio->click();
        b.Restore_Path->setText(QStringLiteral("/home/user/Documents/Zelk_Barcode_Backup"));
    });
}
