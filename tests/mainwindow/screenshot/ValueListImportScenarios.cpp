/*
 * Opens the value list's import, generator and export windows with sample input and saves an image
 * of each to the given path. Every scenario hands picture() two functions: one opens the window
 * through the program's own code, the other fills in its controls. picture() installs a modal
 * runner for the time of the call; when the window asks to be run, the runner fills it, paints it
 * and saves it without waiting for a user. The result is 0 when the image was saved and 1 when it
 * was not.
 */
#include "ValueListImportScenarios.h"
#include "DataSourceScenarios.h"

#include "export/Generate_List_Barcode.h"
#include "export/Import_Excel_Barcode.h"
#include "export/Import_From_Txt_File.h"
#include "mainwindow/SKTWindowController.h"
#include "platform/ModalRunner.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

// run() returns at once instead of looping, so the code that opened the dialog carries on with the
// answer 0, which equals QDialog::Rejected.
class PictureRunner : public tw::ModalRunner {
  public:
    PictureRunner(QString out, std::function<void(QDialog&)> before)
        : out_(std::move(out)), before_(std::move(before)) {}
    // Stays false when no dialog is run at all, so picture() reports that as a failure too.
    bool written = false;
    int run(QDialog& dialog) override {
        before_(dialog);
        dialog.show();
        // Lets pending layout and paint events through, so that grab() takes the settled window.
        QCoreApplication::processEvents();
        written = dialog.grab().save(out_);
        dialog.hide();
        return 0;
    }

  private:
    QString out_;
    std::function<void(QDialog&)> before_;
};

int picture(const QString& out, const std::function<void()>& open, std::function<void(QDialog&)> before) {
    // Held here as well as by the installed slot, because written is read after the previous
    // runner is back.
    auto runner = std::make_shared<PictureRunner>(out, std::move(before));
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

int valueListImportOptionsScenario(SKTWindowController& c, const QString& out) {
    return picture(
        out, [&] { c.valueListPanel().Load_text_file_Func(QStringLiteral("/home/user/Documents/codes.txt")); },
        [](QDialog&) {
            Import_From_Txt_File& options = *Import_From_Txt_File::defaultInstance();
            options.chk_value->setChecked(true);
            options.chk_pq->setChecked(true);
            // setChecked() does not count as a user's click, so the radio button's handler is
            // called directly.
            options.End_Radio_Pressed();
        });
}

int valueListSpreadsheetImportScenario(SKTWindowController& c, const QString& out) {
    // Static, so the workbook's folder lasts until the program ends and a second call uses the
    // same one.
    static QTemporaryDir folder;
    const QString book = writeGuestWorkbook(folder.path());
    return picture(
        out, [&] { Import_Excel_Barcode::defaultInstance()->Open_excel_Wnd(book, c.valueList()); },
        [](QDialog&) {
            Import_Excel_Barcode& sheet = *Import_Excel_Barcode::defaultInstance();
            sheet.chk_value->setChecked(true);
            sheet.chk_header->setChecked(true);
            sheet.header_ComboBox->setCurrentIndex(1);
        });
}

int valueListGeneratorScenario(SKTWindowController& c, const QString& out) {
    return picture(
        out, [&] { Generate_List_Barcode::defaultInstance()->Open_Wnd(c.valueList()); },
        [](QDialog&) {
            Generate_List_Barcode& g = *Generate_List_Barcode::defaultInstance();
            g.from_txt->setText(QStringLiteral("1"));
            g.to_txt->setText(QStringLiteral("250"));
            g.manage_digit_chk->setChecked(true);
            g.chk_value->setChecked(true);
            g.chk_pq->setChecked(true);
            g.End_Radio_Pressed();
        });
}

int valueListExportPanelScenario(SKTWindowController& c, const QString& out) {
    c.valueListPanel().setListData_barcode({{"5901234123457", "Header", "Footer", "1"}});
    return picture(
        out, [&] { c.valueListPanel().Export_List_Button(); },
        [](QDialog& panel) {
            // The name goes in before the format changes, so the image shows what the change does
            // to a name already typed. A control that is not found is skipped and the image is
            // still taken.
            if (auto* name = panel.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(QStringLiteral("list.xlsx"));
            if (auto* format = panel.findChild<QComboBox*>(QStringLiteral("ext_btn")))
                format->setCurrentIndex(1);
        });
}
