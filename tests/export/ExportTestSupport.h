#pragma once
// Shared by the export tests: the test picture and the independent command-line readers.
#include "platform/Picture.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace exporttest {

// 100 x 50 points: white, with a clear top-left corner (20 x 15 points), four black bars and a
// line of text. Recorded as a drawing, so each writer renders it at its own resolution.
struct Bar {
    double x, width;
};
inline const Bar kBars[] = {{30, 4}, {40, 2}, {50, 6}, {70, 3}};
constexpr double kBarTop = 5, kBarBottom = 35;
constexpr double kCornerWidth = 20, kCornerHeight = 15;

inline tw::Picture testPicture() {
    QPicture drawing;
    QPainter p(&drawing);
    QPainterPath page;
    page.addRect(0, 0, 100, 50);
    QPainterPath corner;
    corner.addRect(0, 0, kCornerWidth, kCornerHeight);
    p.fillPath(page.subtracted(corner), Qt::white);
    for (const Bar& bar : kBars)
        p.fillRect(QRectF(bar.x, kBarTop, bar.width, kBarBottom - kBarTop), Qt::black);
    p.setPen(Qt::black);
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
    p.drawText(QPointF(30, 46), QStringLiteral("TW 123"));
    p.end();
    return tw::Picture::fromDrawing(drawing, tw::Size{100, 50});
}

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};

inline ToolResult runTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    ToolResult r;
    if (!process.waitForFinished(60000))
        return r;
    r.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    r.out = QString::fromUtf8(process.readAllStandardOutput());
    r.err = QString::fromUtf8(process.readAllStandardError());
    return r;
}

inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeAll(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(data);
}

// Where pictures are kept for a look when TAGWRIGHT_GRAB_DIR is set; empty otherwise.
inline QString grabFolder() {
    return qEnvironmentVariable("TAGWRIGHT_GRAB_DIR");
}

inline void keepForLooking(const QString& path, const QString& name) {
    if (!grabFolder().isEmpty()) {
        QFile::remove(grabFolder() + QLatin1Char('/') + name);
        QFile::copy(path, grabFolder() + QLatin1Char('/') + name);
    }
}

} // namespace exporttest
