#include "output/PrinterValues.h"

#include "canvas/Units.h"
#include "platform/NumberFormat.h"

namespace {

QString millimetreText(float points) { return tw::cFormat("%0.2f", double(Points_to_MM_Convert(points))); }

} // namespace

PrinterValues Set_values_From_Printer(const SheetLayout& current, const PrinterValuesInputs& in) {
    PrinterValues v;
    v.layout = current;
    SheetLayout& l = v.layout;
    const PageSetup setup = in.printInfo.value_or(PageSetup{});
    const bool pdf = in.window == SheetWindow::Pdf;

    v.paperName = setup.paperName;
    float W = float(setup.paperWidth);
    float H = float(setup.paperHeight);
    const QRectF& a = setup.imageable;
    l.Left_Mar = float(a.x());
    l.Rite_Mar = W - float(a.x()) - float(a.width());
    l.Top_Mar = H - float(a.y()) - float(a.height());
    l.Bot_Mar = float(a.y());

    if (pdf) {
        if ((in.pdf_export_opt == 2 || in.pdf_export_opt == 3) && current.PDF_Use_Label_Size) {
            W = current.label_width;
            H = current.label_hight;
            l.Left_Mar = l.Rite_Mar = l.Top_Mar = l.Bot_Mar = 0;
        }
        v.previewSize = QSizeF(W, H);
        v.pageWidthText = tw::cFormat("%.2f", double(Points_to_MM_Convert(W)));
        v.pageHeightText = tw::cFormat("%.2f", double(Points_to_MM_Convert(H)));
    } else {
        if (!current.isVendorStock())
            v.previewSize = QSizeF(W, H);
        const float wmm = Points_to_MM_Convert(W);
        const float hmm = Points_to_MM_Convert(H);
        v.sizeText = tw::cFormat("%.2f x %.2f", double(wmm), double(hmm));
        if (setup.orientation == PaperOrientation::Portrait) {
            v.orientationText = QStringLiteral("Portrait");
            v.orientationItem = 0;
        } else if (setup.orientation == PaperOrientation::Landscape) {
            v.orientationText = QStringLiteral("Landscape");
            v.orientationItem = 1;
        }
    }

    v.leftText = millimetreText(l.Left_Mar);
    v.rightText = millimetreText(l.Rite_Mar);
    v.topText = millimetreText(l.Top_Mar);
    v.bottomText = millimetreText(l.Bot_Mar);

    if (!pdf && current.isCustomStock()) {
        l.predef_page_wdt = W;
        l.predef_page_hgt = H;
        const QString custom = QStringLiteral("Custom");
        v.customStock = CustomStockPageFields{v.leftText,
                                              v.topText,
                                              v.paperName,
                                              v.sizeText,
                                              v.orientationText,
                                              tw::cFormat("%.2f", double(Points_to_MM_Convert(W))),
                                              tw::cFormat("%.2f", double(Points_to_MM_Convert(H))),
                                              custom,
                                              custom};
    } else if (!pdf && current.isStockLayout()) {
        // A vendor stock keeps its own margins; the printer's only show in the margin texts.
        l.Left_Mar = MM_to_Points_Convert(in.left_mar_pre);
        l.Top_Mar = MM_to_Points_Convert(in.top_mar_pre);
        l.Rite_Mar = 0;
        l.Bot_Mar = 0;
    }
    return v;
}
