// Merged PDFs through the writer's job: labels of 100 x 50 mm, each a text and a Code 128
// barcode, ten to an A4 sheet (2 x 5), one file. The record pictures are recorded drawings made
// on the writer's picture threads, as the design mode's records are. pdf_merged.sh runs this
// against glabels-3-batch on the same layout and data.
#include "BenchSupport.h"

#include "barcodegen/Barcode_Gen.h"
#include "model/Globals.h"
#include "output/PdfWriter.h"

#include <QDir>
#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr double kMm = 72.0 / 25.4;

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
    BarcodeGenSettings code128;
    code128.title = QStringLiteral("Code 128");
    code128.header.clear();
    code128.footer.clear();
    const QSizeF label(l.label_width, l.label_hight);
    job.sheet.recordPicture = [code128, label](int i) {
        const QString value = QStringLiteral("ITEM-%1").arg(i + 1, 6, 10, QLatin1Char('0'));
        const tw::Picture barcode = Get_Image_From_Val(code128, value, QString(), QString());
        QPicture drawing;
        QPainter p(&drawing);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(14);
        p.setFont(font);
        p.drawText(QRectF(10, 8, label.width() - 20, 20), Qt::AlignLeft, QStringLiteral("Item %1").arg(i + 1));
        barcode.draw(p, QRectF(10, 34, label.width() - 20, label.height() - 44));
        p.end();
        return tw::Picture::fromDrawing(drawing, tw::Size{label.width(), label.height()});
    };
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
