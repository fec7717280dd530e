// Merged PDFs through the writer's job: labels of 100 x 50 mm, each a text and a Code 128
// barcode bound to series, ten to an A4 sheet (2 x 5), one file. The record pictures come from
// the design mode's own record job, made on the writer's picture threads as the PDF window's
// job makes them. pdf_merged.sh runs this against glabels-3-batch on the same layout and data.
#include "BenchSupport.h"

#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LogoCache.h"
#include "datasources/RecordJob.h"
#include "model/Globals.h"
#include "model/SKTBarcode.h"
#include "model/SKTText.h"
#include "output/PdfWriter.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double kMm = 72.0 / 25.4;

// The design mode's record job for a design of "Item N" at the top left and the record's
// Code 128 (its value line below the bars) under it, both bound to series.
std::shared_ptr<const RecordJob> recordsOf(int labels, QSizeF label) {
    auto job = std::make_shared<RecordJob>();
    QStringList items, codes;
    for (int i = 1; i <= labels; ++i) {
        items << QStringLiteral("Item %1").arg(i);
        codes << QStringLiteral("ITEM-%1").arg(i, 6, 10, QLatin1Char('0'));
    }
    auto text = std::make_shared<SKTText>();
    text->setBounds({10, 8, label.width() - 20, 20});
    text->Set_text_value(QStringLiteral("Item"));
    text->data_source_type = 1;
    text->batch_list_name = QStringLiteral("Items");
    auto code = std::make_shared<SKTBarcode>();
    code->setBounds({10, 34, label.width() - 20, label.height() - 44});
    code->Set_Barcode_image_control_bounds();
    code->data_source_type = 1;
    code->batch_list_name = QStringLiteral("Codes");
    code->header_val.clear(); // the bars and their value line alone, as the peer's label has
    code->footer_val.clear();
    code->batch_hdr_list_index = -1;
    code->batch_ftr_list_index = -1;
    job->design = {text->archivedData(), code->archivedData()};
    job->barcodeSettings = {std::nullopt, Barcode_Settings_From_Graphic(*code, false, Barcode_Logo_List())};
    job->frame = tw::Rect(0, 0, label.width(), label.height());
    job->useSeries = true;
    job->table.names = {QStringLiteral("Items"), QStringLiteral("Codes")};
    job->table.values = {items, codes};
    job->existingSeries = job->table.names;
    return job;
}

PdfJob mergedJob(int labels, const QString& folder) {
    PdfJob job;
    job.option = 0;
    job.folder = folder;
    job.sheet.paper.paperWidth = 595.28;
    job.sheet.paper.paperHeight = 841.89;
    SheetLayout& l = job.sheet.layout;
    l.Print_Row = 5;
    l.Print_Col = 2;
    l.label_width = float(100 * kMm);
    l.label_hight = float(50 * kMm);
    l.Left_Mar = float(5 * kMm);
    l.Top_Mar = float(23.5 * kMm);
    job.sheet.Total_Label = job.sheet.Total_Label_Real = labels;
    job.sheet.Use_Data_Sheet_Values = true;
    job.sheet.mode = 1;
    job.sheet.recordPicture = Record_Label_Pictures(recordsOf(labels, QSizeF(l.label_width, l.label_hight)));
    return job;
}

void BM_Pdf_Merged(benchmark::State& state) {
    ensureGuiApplication("pdf_benchmark");
    const int labels = int(state.range(0));
    for (auto _ : state) {
        QTemporaryDir dir;
        Stop_Processing_Now = 0;
        const PdfOutcome outcome = Write_Pdf_Files(mergedJob(labels, dir.path()), nullptr);
        if (outcome.filesWritten != 1)
            state.SkipWithError("the PDF was not written");
        if (!qEnvironmentVariableIsEmpty("TAGWRIGHT_BENCH_KEEP")) {
            const QString kept = qEnvironmentVariable("TAGWRIGHT_BENCH_KEEP");
            QFile::remove(kept);
            QFile::copy(QDir(dir.path()).filePath(QStringLiteral("ZelkLabel.PDF")), kept);
        }
    }
    state.counters["peak_MiB"] = peakResidentMiB();
}
BENCHMARK(BM_Pdf_Merged)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
