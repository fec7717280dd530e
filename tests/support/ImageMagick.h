#pragma once
// ImageMagick as the independent reader of written pictures, and the picture the crop tests cut.
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace magick {

// The tool's output, or a null string when it could not run.
inline QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return {};
    const QString said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).trimmed();
    return said.isNull() ? QStringLiteral("") : said;
}

// No two neighbouring pixels alike, so a crop one pixel off shows.
inline QImage gradient(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 255 / w, y * 255 / h, (x * 7 + y * 13) % 256));
    return image;
}

// "0" when `written` holds exactly ImageMagick's crop `geometry` of `source`; `scratch` is a
// folder for the two pictures compared.
inline QString differenceFromCrop(const QString& source, const QString& geometry, const QString& written,
                                  const QString& scratch) {
    const QString theirs = scratch + QStringLiteral("/theirs.png");
    const QString ours = scratch + QStringLiteral("/ours.png");
    run(QStringLiteral("convert"), {source, QStringLiteral("-crop"), geometry, QStringLiteral("+repage"), theirs});
    run(QStringLiteral("convert"), {written, QStringLiteral("-alpha"), QStringLiteral("off"), ours});
    return run(QStringLiteral("compare"), {QStringLiteral("-metric"), QStringLiteral("AE"), ours, theirs,
                                           QStringLiteral("null:")});
}

} // namespace magick
