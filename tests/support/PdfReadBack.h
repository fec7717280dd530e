#pragma once
// Reads a written PDF back with the poppler tools and zbarimg: page count and size, the
// barcodes a scanner finds on one page, and where its dark pixels lie.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QPointF>
#include <QRectF>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <QStringList>
#include <QTemporaryDir>

namespace pdfreadback {

// The tool's standard output; "<tool failed>" when it could not run.
inline QString run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("<%1 failed>").arg(program);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pageCount(const QString& pdf) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(run(QStringLiteral("pdfinfo"), {pdf}));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The values zbarimg reads on page `page` (from 1), sorted; the page is rendered into `folder`.
inline QStringList valuesOnPage(const QString& pdf, int page, const QString& folder) {
    const QString base = folder + QStringLiteral("/page");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    QStringList values;
    for (const QString& line : run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), base + QStringLiteral(".png")})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        values << line.section(QLatin1Char(':'), 1);
    values.sort();
    return values;
}

// The value zbarimg reads in each of `cells` (points from the page's top left) of page `page`, in
// order; "" where it reads none. For sheets of identical labels, which zbarimg reports once.
inline QStringList valuesInCells(const QString& pdf, int page, const QString& folder, const QList<QRectF>& cells) {
    const QString base = folder + QStringLiteral("/cells");
    constexpr int kDpi = 150;
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"),
                                     QString::number(page), QStringLiteral("-l"), QString::number(page),
                                     QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, base});
    const QImage image(base + QStringLiteral(".png"));
    QStringList values;
    const double scale = kDpi / 72.0;
    for (const QRectF& cell : cells) {
        const QString tile = folder + QStringLiteral("/cell.png");
        image.copy(QRectF(cell.x() * scale, cell.y() * scale, cell.width() * scale, cell.height() * scale).toRect())
            .save(tile);
        const QString read = run(QStringLiteral("zbarimg"), {QStringLiteral("-q"), tile}).trimmed();
        values << read.section(QLatin1Char(':'), 1);
    }
    return values;
}

// Dark pixels of page 1 of `pdf` (rendered at 72 dpi, one pixel a point) that lie outside every
// cell of `cells` (points from the page's top left), and those inside a cell along its right edge.
struct DarkPixels {
    int outside = 0;
    int alongRightEdges = 0; // within 4 pt of the edge
};
inline DarkPixels darkPixelsAround(const QString& pdf, const QString& folder, const QList<QRectF>& cells) {
    const QString base = folder + QStringLiteral("/clip");
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                                     QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, base});
    const QImage page(base + QStringLiteral(".png"));
    DarkPixels dark;
    dark.outside = -1;
    if (page.isNull())
        return dark;
    dark.outside = 0;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) >= 128)
                continue;
            const QPointF centre(x + 0.5, y + 0.5);
            // A pixel the cell's edge runs through may be grey either way.
            const auto in = [&](const QRectF& cell) { return cell.adjusted(-1, -1, 1, 1).contains(centre); };
            const auto cell = std::find_if(cells.begin(), cells.end(), in);
            if (cell == cells.end()) {
                ++dark.outside;
                continue;
            }
            if (centre.x() > cell->right() - 4)
                ++dark.alongRightEdges;
        }
    }
    return dark;
}

// The first page of PDF data rendered by pdftoppm at `dpi`; null when that fails.
inline QImage firstPageOf(const QByteArray& pdf, double dpi) {
    QTemporaryDir dir;
    const QString pdfPath = dir.filePath(QStringLiteral("data.pdf"));
    QFile file(pdfPath);
    if (!file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return QImage();
    file.close();
    const QString outBase = dir.filePath(QStringLiteral("page"));
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"),
                                                QStringLiteral("-singlefile"), pdfPath, outBase});
    if (!pdftoppm.waitForFinished(30000) || pdftoppm.exitCode() != 0)
        return QImage();
    return QImage(outBase + QStringLiteral(".png"));
}

} // namespace pdfreadback
