// Screenshots of objects made by the drawing tools, and the pictures the tools ship with
// (tagwright_screenshot --make-pictures).
#include "../ToolFixture.h"
#include "Scenarios.h"
#include "model/SKTBarcode.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

void shoot(ToolFixture& f, const QString& folder, const char* name) {
    f.scrollView->show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(QString::fromLatin1(name));
    if (f.scrollView->grab().save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

QString photoFile(const QTemporaryDir& folder) {
    QImage image(60, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x)
            image.setPixelColor(x, y, ((x / 6 + y / 6) % 2) ? QColor(230, 80, 60) : QColor(60, 110, 200));
    const QString path = folder.filePath(QStringLiteral("photo.png"));
    image.save(path);
    return path;
}

} // namespace

void drawingToolScenarios(const QString& folder) {
    QTemporaryDir pictures;
    const QString photo = photoFile(pictures);
    {
        ToolFixture f({520, 420});
        f.scrollView->resize(640, 520);
        f.window.chosenFile = photo;
        f.window.libraryAnswer = 1;
        f.window.libraryFile = photo;
        for (int tool = SKTLineTool; tool <= SKTPolygonTool; ++tool)
            f.window.tools.chooseTool(tool);
        shoot(f, folder, "tools-every-kind.png");
    }
    {
        ToolFixture f({300, 220});
        f.scrollView->resize(460, 360);
        f.window.barcodePanel.barcodeTypePopup = 6; // EAN-13
        f.window.barcodePanel.dataText = QStringLiteral("5901234123457");
        f.window.barcodePanel.HeaderText = QStringLiteral("Lemons");
        f.window.barcodePanel.FooterText = QStringLiteral("1 kg");
        f.window.tools.Selected_Control_Tool = SKTBarcodeTool;
        f.view->createGraphicOfClass(GraphicKind::Barcode, nullptr, true, {}, QStringLiteral("F"),
                                     QStringLiteral("PASS_BAR"), QString());
        f.window.qrPanel.Get_Adv_QR_Final_Str_Value = QStringLiteral("https://example.com/labels?id=42");
        f.window.qrPanel.ADV_QR_HeaderText = QStringLiteral("Scan me");
        f.window.tools.Selected_Control_Tool = SKTBarcodeTool;
        last_ctrl_X = 180;
        last_ctrl_Y = 30;
        f.view->createGraphicOfClass(GraphicKind::Barcode, nullptr, true, {}, QStringLiteral("F"),
                                     QStringLiteral("PASS_QR"), QString());
        shoot(f, folder, "tools-barcodes-from-panels.png");
    }
}

int makeCanvasPictures(const QString& folder) {
    QDir().mkpath(folder);
    // The barcode tool's sample: our own engine's picture of a new barcode's "0123".
    SKTBarcode barcode;
    Barcode_Gen_Var->Set_Barcode_Prop_To_Control(barcode, true);
    const tw::Picture picture = Barcode_Gen_Var->Get_Image_From_Val(QStringLiteral("0123"), barcode.header_val,
                                                                    barcode.footer_val);
    if (picture.isNull())
        return 1;
    const tw::Size size = picture.size();
    const QString path = QDir(folder).filePath(QStringLiteral("barcode_sample.png"));
    if (!picture.render(int(size.width * 2), int(size.height * 2)).save(path))
        return 1;
    std::printf("%s\n", qPrintable(path));
    return makeSidePictures(folder);
}
