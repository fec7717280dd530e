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

struct RecordTexts {
    QString value, header, footer;
};

// The panel's typed text in place of every part whose box is unticked.
RecordTexts fromEntry(const BarcodeRecordJob& job, const BarcodeValueRow& row) {
    const BarcodeGenSettings& s = job.settings;
    return {job.barcode_value_chk ? row.value : Barcode_Panel_Value(s), job.barcode_header_chk ? row.header : s.header,
            job.barcode_footer_chk ? row.footer : s.footer};
}

tw::Picture renderRecord(const BarcodeRecordJob& job, const RecordTexts& texts) {
    try {
        const BarcodeGenSettings& s = job.settings;
        const QString value = Trim_Str(texts.value);
        const QString header = Trim_Str(texts.header);
        const QString footer = Trim_Str(texts.footer);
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
    if (index >= job.Total_Label_Wd_PQ)
        return job.currentBarcodePicture;
    return renderRecord(job, fromEntry(job, job.grid.entry(index)));
}

BarcodeValueRow Barcode_Grid_Record(const BarcodeRecordJob& job, int index) {
    const BarcodeGenSettings& s = job.settings;
    if (index >= job.Total_Label_Wd_PQ)
        return {Barcode_Panel_Value(s), s.header, s.footer, QString()};
    const RecordTexts texts = fromEntry(job, job.grid.entry(index));
    return {texts.value, texts.header, texts.footer, QString()};
}

tw::Picture Get_Image_From_List_Val(const BarcodeRecordJob& job, int index) {
    if (index >= job.Total_Barcode_Label_wd_Batch)
        return job.currentBarcodePicture;
    if (job.valueListSource)
        return renderRecord(job, fromEntry(job, index >= 0 && index < job.listRows.size() ? job.listRows.at(index)
                                                                                            : BarcodeValueRow{}));
    const BarcodeGenSettings& s = job.settings;
    return renderRecord(job, {job.barcode_value_chk ? seriesItem(job.val_combo_value, index) : Barcode_Panel_Value(s),
                              job.barcode_header_chk ? seriesItem(job.hdr_combo_value, index) : s.header,
                              job.barcode_footer_chk ? seriesItem(job.ftr_combo_value, index) : s.footer});
}

int Get_Total_Count_With_PQ(int batchCount, bool seriesSource, const QList<BarcodeValueRow>& rows) {
    if (seriesSource)
        return batchCount;
    int total = 0;
    for (int i = 0; i < batchCount && i < rows.size(); ++i) {
        bool ok = false;
        const int pq = Trim_Str(rows.at(i).printQuantity).toInt(&ok);
        if (ok)
            total += pq;
    }
    return total;
}
