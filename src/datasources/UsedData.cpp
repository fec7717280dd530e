#include "datasources/UsedData.h"

#include "datasources/SeriesStore.h"
#include "model/Globals.h"
#include "model/SKTGraphic.h"
#include "model/StringHelpers.h"

namespace {

bool isBindable(const SKTGraphic& g) {
    const GraphicKind kind = g.kind();
    return kind == GraphicKind::Text || kind == GraphicKind::Image || kind == GraphicKind::Barcode;
}

bool listedOrBlank(const QStringList& listed, const QString& text) {
    const QString trimmed = Trim_Str(text);
    return trimmed.isEmpty() || trimmed == combo_first_Select || listed.contains(trimmed);
}

QString titleOfColumn(const SpreadsheetTable& table, int column) {
    return column > 0 && column < table.ColList.size() ? table.ColList.at(column).title : QString();
}

} // namespace

bool Check_List_Name_Exist_In_Used_Ser(const QStringList& listed, const QString& name) {
    return listedOrBlank(listed, name);
}

bool Check_Column_Name_Exist_In_Used_Excel(const QStringList& listed, const QString& title) {
    return listedOrBlank(listed, title);
}

UsedSources Get_Used_Series_Excel_Column_In_Design(const BoundGraphics& graphics, bool useSeries,
                                                   bool useSpreadsheet, const QString& folder,
                                                   const SpreadsheetTable& table) {
    UsedSources used;
    auto addSeries = [&](const QString& name) {
        if (Series_File_Exists(folder, name) && !Check_List_Name_Exist_In_Used_Ser(used.Use_SER_Array, name))
            used.Use_SER_Array << Trim_Str(name);
    };
    auto addColumn = [&](int column) {
        if (column <= 0)
            return;
        const QString title = titleOfColumn(table, column);
        if (Check_Column_Name_Exist_In_Used_Excel(used.Use_EXL_Array, title))
            return;
        used.Use_EXL_Array << Trim_Str(title);
        used.Use_EXL_INDX_Array << QString::number(column);
    };
    for (const auto& graphic : graphics) {
        if (!graphic || !isBindable(*graphic) || graphic->print_object != 0)
            continue;
        const bool barcode = graphic->kind() == GraphicKind::Barcode;
        if (useSeries && graphic->data_source_type == 1) {
            addSeries(graphic->batch_list_name);
            if (barcode) {
                addSeries(graphic->batch_hdr_list_name);
                addSeries(graphic->batch_ftr_list_name);
            }
        }
        if (useSpreadsheet && graphic->data_source_type == 2) {
            addColumn(graphic->excel_col_indx);
            if (barcode) {
                addColumn(graphic->batch_hdr_list_index);
                addColumn(graphic->batch_ftr_list_index);
            }
        }
    }
    return used;
}

UsedDataTable Build_Used_Data_Table(const UsedSources& used, const UsedDataRequest& request, const QString& folder,
                                    const SpreadsheetTable& table) {
    QStringList series;
    for (const QString& name : used.Use_SER_Array)
        if (Series_File_Exists(folder, name))
            series << name;
    UsedDataTable out;
    int next = 1;
    for (const QString& name : series)
        out.columns.append({QStringLiteral("Column%1").arg(next++), Trim_Str(name) + QStringLiteral("(Series)"), 120});
    for (const QString& title : used.Use_EXL_Array)
        out.columns.append(
            {QStringLiteral("Column%1").arg(next++), Trim_Str(title) + QStringLiteral("(Spreadsheet)"), 120});
    const int records = std::max(0, request.records);
    out.values.reserve(records);
    for (int r = 0; r < records; ++r) {
        QStringList values;
        for (const QString& name : series) {
            const int index = Series_Index_In(request.seriesValues.names, name);
            values << Trim_Str(Get_sel_row_col_value_of_dataset(request.seriesValues, r, index));
        }
        for (const QString& number : used.Use_EXL_INDX_Array)
            values << Trim_Str(r < request.excelTableRows ? table.Cell(r, number.toInt()) : QString());
        out.values.append(values);
    }
    return out;
}
