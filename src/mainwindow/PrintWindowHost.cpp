// What the print and PDF export windows ask of the main window while one of them is open.
#include "mainwindow/OutputHosts.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/SettingControls.h"

#include "barcodegen/BarcodeRecords.h"
#include "barcodegen/Barcode_Gen.h"
#include "canvas/SKTRenderingView.h"
#include "canvas/SnapshotUndo.h"
#include "datasources/RecordJob.h"
#include "datasources/SeriesStore.h"
#include "datasources/UsedData.h"
#include "export/ExportCommands.h"
#include "export/ExportJob.h"
#include "mainwindow/formats/CatalogueReader.h"
#include "mainwindow/formats/StockLayout.h"
#include "mainwindow/formats/StockVendors.h"
#include "model/Globals.h"
#include "output/PrintHost.h"

#include <QMainWindow>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <optional>

tw::Picture Current_Label_Picture(SKTWindowController& w) {
    switch (Barcode_Setting_Or_Designing_Mode.load()) {
    case 1: {
        const std::optional<tw::Picture> label =
            SKTRenderingView::image_From_Card_Graphics(w.snapshotUndo()->Get_Front_Controls_Array(), false);
        return label.value_or(tw::Picture());
    }
    case 2:
        return w.advancedQrPreviewPicture;
    default:
        return w.barcodeSetting().barcodePreviewPicture;
    }
}

int Barcode_Label_Count(SKTWindowController& w) { return w.valueListPanel().Get_Barcode_Batch_Count(); }

std::function<tw::Picture(int)> Barcode_Record_Pictures(SKTWindowController& w) {
    auto records = std::make_shared<const std::vector<BarcodeExportRecord>>(
        w.exportCommands().Barcode_Batch_Records(0, Barcode_Label_Count(w)));
    const BarcodeGenSettings settings = w.barcodeSetting().barcodePanelSettings();
    return [records, settings](int index) {
        if (index < 0 || index >= static_cast<int>(records->size()))
            return tw::Picture();
        const BarcodeExportRecord& r = (*records)[static_cast<size_t>(index)];
        return Get_Image_From_Val(settings, r.value, r.header, r.footer);
    };
}

namespace {

// What the record grid's pictures and names are made from, taken now.
std::shared_ptr<const BarcodeRecordJob> Barcode_Grid_Job(SKTWindowController& w) {
    const SettingControls& s = w.settings();
    const auto items = [](const QComboBox* combo) {
        QStringList list;
        for (int i = 0; combo && i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    };
    auto job = std::make_shared<BarcodeRecordJob>();
    job->settings = w.barcodeSetting().barcodePanelSettings();
    job->valueListSource = !s.Custom_Sheet_RD || s.Custom_Sheet_RD->isChecked();
    job->listRows = w.valueListPanel().ListData_barcode();
    job->grid = w.valueListPanel().List_Barcode_Grid_Value();
    job->val_combo_value = items(s.val_combo_value);
    job->hdr_combo_value = items(s.hdr_combo_value);
    job->ftr_combo_value = items(s.ftr_combo_value);
    job->barcode_value_chk = w.barcode.barcode_value_chk && w.barcode.barcode_value_chk->isChecked();
    job->barcode_header_chk = w.barcode.barcode_header_chk && w.barcode.barcode_header_chk->isChecked();
    job->barcode_footer_chk = w.barcode.barcode_footer_chk && w.barcode.barcode_footer_chk->isChecked();
    job->Total_Label_Wd_PQ = static_cast<int>(job->grid.count());
    job->Total_Barcode_Label_wd_Batch = job->Total_Label_Wd_PQ;
    job->currentBarcodePicture = w.barcodeSetting().barcodePreviewPicture;
    return job;
}

} // namespace

std::function<tw::Picture(int)> Barcode_Grid_Pictures(SKTWindowController& w) {
    std::shared_ptr<const BarcodeRecordJob> job = Barcode_Grid_Job(w);
    return [job](int index) { return Get_Image_From_Barcode_Grid(*job, index); };
}

namespace {

class MainWindowPrintHost final : public PrintHost {
  public:
    explicit MainWindowPrintHost(SKTWindowController& w) : w_(w) {}

    QWidget* hostWindow() override { return w_.window(); }
    void Check_Series_Or_Excel_Use_or_not() override { w_.Check_Series_Or_Excel_Use_or_not(); }
    void Get_total_Card_count() override { w_.binding().Get_total_Card_count(); }
    int Total_Barcode_Label_wd_Batch() override { return Barcode_Label_Count(w_); }
    int Total_Label_Wd_PQ() override {
        return Get_Total_Count_With_PQ(Barcode_Label_Count(w_), seriesSource(), w_.valueListPanel().ListData_barcode());
    }
    void Add_Records_In_List(bool expand) override { w_.valueListPanel().Add_Records_In_List(expand); }
    bool seriesSource() override {
        const QRadioButton* valueList = w_.settings().Custom_Sheet_RD;
        return valueList && !valueList->isChecked();
    }
    tw::Picture currentLabelPicture() override { return Current_Label_Picture(w_); }
    QSizeF labelSize() override {
        const tw::Rect frame = SKTRenderingView::renderFrame();
        return QSizeF(frame.width(), frame.height());
    }

    std::function<tw::Picture(int)> recordPictures() override {
        if (Barcode_Setting_Or_Designing_Mode.load() == 0)
            return Barcode_Grid_Pictures(w_);
        if (Barcode_Setting_Or_Designing_Mode.load() != 1)
            return {};
        // The design is copied now: records are put on the job's own objects, never on the
        // window's, so workers draw them while the user goes on, several at once.
        return Record_Label_Pictures(w_.binding().Make_Record_Job());
    }

    std::vector<RecordNotWhole> recordsNotWhole(int first, int end) override {
        if (Barcode_Setting_Or_Designing_Mode.load() != 1)
            return {};
        return Records_Not_Whole(w_.binding().Make_Record_Job(), first, end);
    }
    std::vector<RecordNotWhole> chosenRecordNotWhole() override {
        if (Barcode_Setting_Or_Designing_Mode.load() != 1)
            return {};
        return w_.binding().Chosen_Record_Not_Whole();
    }

    QStringList usedSeriesNames() override { return w_.exportCommands().Used_Source_Lists().Use_SER_Array; }
    QList<QPair<QString, int>> usedColumns() override {
        const UsedSources used = w_.exportCommands().Used_Source_Lists();
        QList<QPair<QString, int>> columns;
        for (qsizetype i = 0; i < used.Use_EXL_Array.size(); ++i)
            columns.append({used.Use_EXL_Array.at(i), used.Use_EXL_INDX_Array.value(i).toInt()});
        return columns;
    }
    // Read from the same grid as the job's pictures (rows repeated by their print quantities), so
    // each file is named after the record it holds.
    std::function<BarcodeExportRecord(int)> barcodeRecordTexts() override {
        std::shared_ptr<const BarcodeRecordJob> job = Barcode_Grid_Job(w_);
        return [job](int index) {
            if (index < 0)
                return BarcodeExportRecord{};
            const BarcodeValueRow row = Barcode_Grid_Record(*job, index);
            return BarcodeExportRecord{row.value, row.header, row.footer};
        };
    }
    std::function<QString(int)> namingValues(const ExportNaming& naming) override {
        auto job = w_.binding().Make_Record_Job();
        if (naming.file_name_exported == QLatin1String("<ECOL>")) {
            const QString key = QStringLiteral("Column%1").arg(naming.file_exl_col_exported);
            return [job, key](int row) {
                return row >= 0 && row < job->rows.size() ? job->rows.at(row).value(key).trimmed() : QString();
            };
        }
        auto table = std::make_shared<SeriesValueTable>(job->table);
        if (Series_Index_In(table->names, naming.file_series_exported) < 0)
            Add_dataset_col_in_binding_table(*table, Data_Folder_Path, naming.file_series_exported);
        const int index = Series_Index_In(table->names, naming.file_series_exported);
        return [table, index](int row) { return Get_sel_row_col_value_of_dataset(*table, row, index).trimmed(); };
    }
    BarcodeExportRecord currentBarcodeTexts() override {
        if (Barcode_Setting_Or_Designing_Mode.load() == 2) {
            const BarcodeGenSettings qr = w_.advancedQrSettings();
            return {QString(), qr.header, qr.footer};
        }
        const BarcodeGenSettings panel = w_.barcodeSetting().barcodePanelSettings();
        return {panel.value2D.isEmpty() ? panel.value : panel.value2D, panel.header, panel.footer};
    }
    QString barcodeSeriesName() override { return w_.exportCommands().Value_Series_Name(); }
    QString printJobName() override { return Print_Job_Name(Design_Title_State(w_)); }
    tw::Picture invalidDataPicture() override { return w_.Invalid_Barcode_Data_Image; }

    void restoreAfterJob() override {
        switch (Barcode_Setting_Or_Designing_Mode.load()) {
        case 0:
            w_.valueListPanel().Select_First_Value_For_Barcode_Setting_Mode();
            return;
        case 1:
            if (Start_Card_Option != QLatin1String("G"))
                w_.Create_Card_Design_Again();
            return;
        default:
            return;
        }
    }

    QStringList stockVendors() override { return Label_Stock_Vendors(); }
    QList<StockProduct> stockProducts(const QString& vendor) override {
        const Stock_Catalogue catalogue = Read_XML_File(Label_Stock_Catalogue_Path(vendor));
        QList<StockProduct> products;
        for (int i = 0; i < catalogue.prod_list.size(); ++i) {
            const Stock_Sheet_Layout sheet = Read_Stock_Sheet_Layout(catalogue.prod_list[i]);
            StockProduct product;
            product.item = catalogue.display_items.value(i);
            product.paper_width = sheet.paper_width;
            product.paper_height = sheet.paper_height;
            product.label_width = sheet.label_width;
            product.label_height = sheet.label_height;
            product.rows_text = sheet.rows_text;
            product.cols_text = sheet.cols_text;
            product.top_margin = sheet.top_margin;
            product.left_margin = sheet.left_margin;
            product.horizontal_gap = sheet.horizontal_gap;
            product.vertical_gap = sheet.vertical_gap;
            product.layout_group = sheet.layout_group;
            product.description = sheet.description;
            products << product;
        }
        return products;
    }

  private:
    SKTWindowController& w_;
};

} // namespace

std::shared_ptr<PrintHost> Make_Print_Host(SKTWindowController& w) {
    return std::make_shared<MainWindowPrintHost>(w);
}
