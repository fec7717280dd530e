// Export in the barcode setting and advanced QR modes: the value checks, the options dialog,
// the transparency question, then one file or a batch job of the records.
#include "export/ExportCommands.h"

#include "barcodegen/PanelCheck.h"
#include "export/ExportBarcodePicture.h"
#include "export/ExportFile.h"
#include "export/ExportGlobals.h"
#include "export/ExportHost.h"
#include "export/ExportJobs.h"
#include "export/KeepReplace.h"
#include "export/WhiteBackground.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <exception>

namespace {

const QString transp_label_msg = QStringLiteral(
    "Barcode Label having Transparent Background can be saved only in .PNG File format.\n\nTransparent Background "
    "will be replaced with White fill when saved to Image format other than .PNG file.\n\nAre you sure, you want to "
    "continue with White Background for Transparent Label?");

constexpr int kUnboundedTotal = 999999;

bool isPng(const QString& extension) {
    return extension == QLatin1String("png") || extension == QLatin1String("PNG");
}

bool checked(const QAbstractButton* button) {
    return button && button->isChecked();
}

// Whether the user lets a transparent picture be written on white; asked only when the type
// cannot hold transparency.
bool acceptWhiteBackground(bool transparent, const QString& extension) {
    if (!transparent || isPng(extension))
        return true;
    return Show_YES_NO_MessageBox(transp_label_msg);
}

} // namespace

bool ExportCommands::valueFromSeries() const {
    return Use_Data_Sheet_Values.load() && checked(host_->controls().barcode_value_chk);
}

// One file of the current value: named, asked about when it exists, written.
void ExportCommands::exportOneBarcode(const ExportOptions& options, const QString& defaultName, const QString& value,
                                      const QString& header, const QString& footer, const QString& series) {
    const QString named =
        exportJobs().Export_Barcode_Name_With_Options(options, defaultName, value, header, footer, series, 1);
    const QString path = named.isEmpty() ? QString() : Trim_Str(Check_And_Show_Keep_Replace_File_Msg(named, false));
    if (!path.isEmpty())
        Export_Single_File_Barcode(path);
}

QString ExportCommands::Value_Series_Name() const {
    const ExportControls controls = host_->controls();
    const QComboBox* names = controls.val_combo_list;
    if (!checked(controls.barcode_value_chk) || !checked(controls.Data_Set_Sheet_RD) || !names ||
        names->currentIndex() < 0)
        return QString();
    const QString name = names->currentText().trimmed();
    return name == QLatin1String("<--Select-->") ? QString() : name;
}

void ExportCommands::Export_Barcode() {
    try {
        const bool series = Use_Data_Sheet_Values.load();
        if (!valueFromSeries() &&
            !Check_And_Validat_Barcode(host_->barcodePanelSettings(), true, true, host_->barcodeGenWindow()))
            return;
        if (!host_->Find_Valid_Barcode_Value_For_Batch_Processing())
            return;
        int& total = host_->Total_Label();
        total = host_->Total_Barcode_Label_wd_Batch();
        const ExportControls controls = host_->controls();
        ExportOptions options;
        options.range = ExportRange{0, total, total};
        options.rangeMaximum = series || Use_Excel_Binding_Values.load() ? total : kUnboundedTotal;
        options.seriesNaming = valueFromSeries() && checked(controls.Data_Set_Sheet_RD);
        if (exportJobs().Open_Export_Dialog(options) == 0)
            return;
        file_path_ext.set(options.file_path_ext);
        const bool transparent = checked(controls.brcd_bk_clr_trnsp_rd);
        if (!acceptWhiteBackground(transparent, options.file_path_ext))
            return;
        const BarcodeGenSettings panel = host_->barcodePanelSettings();
        if (series) {
            BarcodeExportJob job;
            job.options = options;
            job.settings = panel;
            job.whiteBackground = transparent && !isPng(options.file_path_ext);
            job.series = Value_Series_Name();
            job.records = Barcode_Batch_Records(options.range.Print_Start, options.range.Print_End);
            job.skipInvalid = skip_invalid_barcode.load() == 1;
            job.invalidPicture = host_->Invalid_Barcode_Data_Image();
            job.selectFirstRecord = [host = host_] { host->Select_First_Value_For_Barcode_Setting_Mode(); };
            exportJobs().Export_Batch_File_Barcode(job, host_->progressOwner());
            return;
        }
        const QString value =
            host_->twoDimensionalValue() ? controls.dataText_2D->toPlainText() : controls.dataText->text();
        exportOneBarcode(options, QStringLiteral("Barcode"), value, controls.HeaderText->text(),
                         controls.FooterText->text(), Value_Series_Name());
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void ExportCommands::Export_ADV_QR_Image() {
    try {
        ExportOptions options;
        if (exportJobs().Open_Export_Dialog(options) == 0)
            return;
        file_path_ext.set(options.file_path_ext);
        const ExportControls controls = host_->controls();
        if (!acceptWhiteBackground(controls.ADV_QR_transp_bg_chk->isChecked(), options.file_path_ext))
            return;
        exportOneBarcode(options, QStringLiteral("QR Code for ") + host_->Selected_Qr_Category(), QString(),
                         controls.ADV_QR_HeaderText->text(), controls.ADV_QR_FooterText->text(), QString());
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

bool ExportCommands::Export_Single_File_Barcode(const QString& path) {
    const bool advanced = Barcode_Setting_Or_Designing_Mode.load() == 2;
    tw::Picture picture = advanced ? host_->advancedQrPreviewPicture() : host_->barcodePreviewPicture();
    // Without a picture the invalid-value picture is written as it is.
    if (!picture.isValid()) {
        return Export_File_Function(path, host_->Invalid_Barcode_Data_Image(), true, true, false);
    }
    const ExportControls controls = host_->controls();
    const bool transparent =
        advanced ? controls.ADV_QR_transp_bg_chk->isChecked() : checked(controls.brcd_bk_clr_trnsp_rd);
    const QString extension = QFileInfo(path).suffix();
    const bool onWhite = transparent && !isPng(extension);
    // The file is painted afresh from what the preview shows, straight at the export's
    // resolution: sharp bars of two colours rather than the preview's picture scaled up.
    tw::Picture exported;
    if (advanced) {
        exported = Export_Barcode_Picture(host_->advancedQrSettings(), host_->Get_Adv_QR_Final_Str_Value(),
                                          controls.ADV_QR_HeaderText->text(), controls.ADV_QR_FooterText->text(),
                                          extension, onWhite);
    } else {
        const BarcodeGenSettings panel = host_->barcodePanelSettings();
        exported =
            Export_Barcode_Picture(panel, Barcode_Panel_Value(panel), panel.header, panel.footer, extension, onWhite);
    }
    if (exported.isValid())
        return Export_File_Function(path, exported, true, true, !Export_Barcode_Picture_In_Pixels(extension));
    if (onWhite)
        picture = imageWithWhiteBackgroundAndContent(picture);
    return Export_File_Function(path, picture, true, true, true);
}

std::vector<BarcodeExportRecord> ExportCommands::Barcode_Batch_Records(int start, int end) const {
    std::vector<BarcodeExportRecord> records;
    for (int i = start; i < end; ++i)
        records.push_back({host_->Get_Barcode_List_Combo_Value(i), host_->Get_Barcode_List_Combo_Header(i),
                           host_->Get_Barcode_List_Combo_Footer(i)});
    return records;
}
