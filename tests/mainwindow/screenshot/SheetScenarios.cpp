/*
 * Draws label sheets to image files with neither a printer nor a visible window. One scenario
 * grabs a preview widget that reads its settings from a callback, the other paints the first page
 * of a print job straight onto an image. Both end in the same save step, whose 0 or 1 is the
 * scenario's result.
 */
#include "SheetScenarios.h"

#include "barcodegen/Barcode_Gen.h"
#include "output/Printing_View.h"
#include "output/Sample_Preview.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

namespace {

// A4 in points of 1/72 inch: 210 / 25.4 * 72 = 595.28 and 297 / 25.4 * 72 = 841.89.
constexpr double kA4Width = 595.28, kA4Height = 841.89;

int save(const QImage& image, const QString& out) {
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}

} // namespace

int sheetPreviewScenario(SKTWindowController&, const QString& out) {
    SamplePreviewState state;
    state.printInfoPaper = QSizeF(kA4Width, kA4Height);
    state.layout.Print_Row = 3;
    state.layout.Print_Col = 2;
    // Two columns take 2 * 240 + 20 + 2 * 36 = 572 of 595 points, three rows 3 * 200 + 2 * 20 + 72
    // = 712 of 841.
    state.layout.label_width = 240;
    state.layout.label_hight = 200;
    state.layout.horz_mar = 20;
    state.layout.vert_mar = 20;
    state.layout.Left_Mar = state.layout.Rite_Mar = state.layout.Top_Mar = state.layout.Bot_Mar = 36;
    state.layout.label_align_val = 5;
    state.layout.Enable_Crop_Marks = true;
    state.mode = 1;
    state.Card_Shape = 2;
    state.hasLabelImage = true;
    Sample_Preview preview;
    preview.resize(int(kA4Width), int(kA4Height));
    preview.source = [state] { return state; };
    return save(preview.grab().toImage(), out);
}

int sevenLabelSheetScenario(SKTWindowController&, const QString& out) {
    BarcodeGenSettings code128;
    code128.title = QStringLiteral("Code 128");
    SheetJob job;
    job.paper.paperWidth = kA4Width;
    job.paper.paperHeight = kA4Height;
    job.layout.Print_Row = 2;
    job.layout.Print_Col = 3;
    job.layout.label_width = 180;
    job.layout.label_hight = 120;
    job.layout.horz_mar = job.layout.vert_mar = 10;
    job.layout.Left_Mar = job.layout.Top_Mar = 20;
    job.layout.Enable_Crop_Marks = true;
    // One label more than the 2 * 3 = 6 cells, so the job runs past the sheet drawn here.
    job.Total_Label = job.Total_Label_Real = 7;
    job.Use_Data_Sheet_Values = true;
    job.mode = 0;
    job.Total_Label_Wd_PQ = 7;
    job.Use_Barocde_In_Center = true;
    job.its_print_not_preview = false;
    job.recordPicture = [code128](int i) {
        // Records count from 0, their texts from 1: i = 0 gives REC-1.
        return Get_Image_From_Val(code128, QStringLiteral("REC-%1").arg(i + 1), QString(), QString());
    };
    // Adding 0.5 rounds to the nearest pixel: 841.89 becomes 842, where plain truncation gives
    // 841.
    QImage sheet(int(kA4Width + 0.5), int(kA4Height + 0.5), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    Printing_View view(job);
    view.drawRect(painter, 0);
    painter.end();
    return save(sheet, out);
}
