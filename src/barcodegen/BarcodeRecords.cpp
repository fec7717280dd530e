#include "barcodegen/BarcodeRecords.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/BarcodeGenWindow.h"
#include "model/Alerts.h"
#include "model/StringHelpers.h"
#include "symbology/NKDBarcode.h"

#include <exception>

namespace {

const QString invalid_barcode_msg = QStringLiteral("Invalid barcode value or value is too long.");

QString panelValue(const BarcodeGenSettings& s) {
    return s.liner_or_2D_font != 0 ? s.value2D : s.value;
}

QString seriesItem(const QStringList& items, int index) {
    return index >= 0 && index < items.size() ? items.at(index) : QString();
}

tw::Picture recordPicture(const BarcodeRecordJob& job, int index, int total, const QList<BarcodeValueRow>& rows) {
    try {
        if (index >= total)
            return job.currentBarcodePicture;
        const BarcodeGenSettings& s = job.settings;
        QString value;
        QString header;
        QString footer;
        if (job.valueListSource) {
            const BarcodeValueRow row = index >= 0 && index < rows.size() ? rows.at(index) : BarcodeValueRow{};
            value = job.barcode_value_chk ? row.Value : panelValue(s);
            header = job.barcode_header_chk ? row.Header : s.header;
            footer = job.barcode_footer_chk ? row.Footer : s.footer;
        } else {
            value = job.barcode_value_chk ? seriesItem(job.val_combo_value, index) : panelValue(s);
            header = job.barcode_header_chk ? seriesItem(job.hdr_combo_value, index) : s.header;
            footer = job.barcode_footer_chk ? seriesItem(job.ftr_combo_value, index) : s.footer;
        }
        value = Trim_Str(value);
        header = Trim_Str(header);
        footer = Trim_Str(footer);
        if (value.isEmpty())
            return tw::Picture();
        const BarcodeBuild build = Generate_Barcode_Variable(s, 0, value, header, footer, true, nullptr);
        if (s.liner_or_2D_font != 0)
            return Two_D_Picture_Of_Build(build);
        return Linear_Picture_Of_Build(build);
    } catch (const std::exception&) {
        return tw::Picture();
    }
}

} // namespace

tw::Picture Get_Image_From_Barcode_Grid(const BarcodeRecordJob& job, int index) {
    return recordPicture(job, index, job.Total_Label_Wd_PQ, job.gridRows);
}

tw::Picture Get_Image_From_List_Val(const BarcodeRecordJob& job, int index) {
    return recordPicture(job, index, job.Total_Barcode_Label_wd_Batch, job.listRows);
}

int Get_Total_Count_With_PQ(int batchCount, bool seriesSource, const QList<BarcodeValueRow>& rows) {
    if (seriesSource)
        return batchCount;
    int total = 0;
    for (int i = 0; i < batchCount && i < rows.size(); ++i) {
        bool ok = false;
        const int pq = Trim_Str(rows.at(i).PQ).toInt(&ok);
        if (ok)
            total += pq;
    }
    return total;
}

bool Check_And_Validat_Barcode(const BarcodeGenSettings& s, bool showMessage, bool chk_image,
                               BarcodeGenWindow* window) {
    if (window)
        window->hideErrorNotice();
    const QString value = panelValue(s);
    bool pass = !value.isEmpty();
    if (pass && s.liner_or_2D_font == 0) {
        std::string bytes;
        pass = Barcode_ASCII_Bytes(value, bytes);
    }
    if (pass && chk_image) {
        const std::shared_ptr<NKDBarcode> current = window ? window->testBarcode() : nullptr;
        if ((current && !current->isContentValid()) || !(window && window->previewHasImage()))
            pass = false;
    }
    if (!pass) {
        if (window)
            window->Set_Blank_Image();
        if (showMessage)
            Show_MessageBox(invalid_barcode_msg);
    }
    return pass;
}
