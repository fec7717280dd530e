#include "barcodegen/BarcodeRecords.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/Barcode_Gen.h"
#include "model/StringHelpers.h"
#include "symbology/NKDBarcode.h"

#include <exception>

namespace {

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
            value = job.barcode_value_chk ? row.Value : Barcode_Panel_Value(s);
            header = job.barcode_header_chk ? row.Header : s.header;
            footer = job.barcode_footer_chk ? row.Footer : s.footer;
        } else {
            value = job.barcode_value_chk ? seriesItem(job.val_combo_value, index) : Barcode_Panel_Value(s);
            header = job.barcode_header_chk ? seriesItem(job.hdr_combo_value, index) : s.header;
            footer = job.barcode_footer_chk ? seriesItem(job.ftr_combo_value, index) : s.footer;
        }
        value = Trim_Str(value);
        header = Trim_Str(header);
        footer = Trim_Str(footer);
        if (value.isEmpty())
            return tw::Picture();
        if (job.inPixels)
            return Get_Image_From_Val_In_Pixels(s, value, header, footer);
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
