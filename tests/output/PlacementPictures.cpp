// Paints the cells of each placement case on a sheet, in device coordinates through the same
// conversion the printing view and the PDF writer use, and saves one PNG per case beside this
// program (or in the folder given as its argument).
#include "output/CellPlacement.h"

#include "PlacementCases.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QCoreApplication::applicationDirPath();
    const float W = kPlacementPaperWidth, H = kPlacementPaperHeight;
    for (const PlacementCase& k : placementCases()) {
        QImage sheet(int(W), int(H), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter p(&sheet);
        p.setRenderHint(QPainter::Antialiasing);
        const SheetLayout& l = k.layout;
        // The margins, dashed.
        p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
        p.drawRect(QRectF(l.Left_Mar, l.Top_Mar, W - l.Left_Mar - l.Rite_Mar, H - l.Top_Mar - l.Bot_Mar));
        const QList<QRectF> cells = Sheet_Cell_Rects(l, W, H);
        QFont font = p.font();
        font.setPixelSize(28);
        p.setFont(font);
        for (qsizetype i = 0; i < cells.size(); ++i) {
            const QRectF device = Page_To_Device_Rect(cells[i], H);
            p.setPen(QPen(Qt::darkBlue, 2));
            p.setBrush(QColor(200, 220, 255));
            p.drawRect(device);
            p.setPen(Qt::black);
            p.drawText(device, Qt::AlignCenter, QString::number(i + 1));
        }
        p.setPen(Qt::darkRed);
        p.drawText(QRectF(0, 0, W, l.Top_Mar), Qt::AlignCenter, k.name);
        p.end();
        const QString path = QDir(folder).filePath(QStringLiteral("placement-%1.png").arg(k.name));
        if (!sheet.save(path)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return 0;
}
