// Screenshots of the arrangement, pasteboard and lock commands, and the side buttons' pictures.
// (The zoom commands are the main window's: tagwright_screenshot --scenario zoom-25 / zoom-400.)
#include "../ToolFixture.h"
#include "Scenarios.h"
#include "canvas/MainWindowCanvasCommands.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

void shoot(ToolFixture& f, const QString& folder, const QString& name) {
    f.scrollView->show();
    QApplication::processEvents();
    const QString path = QDir(folder).filePath(name);
    if (f.scrollView->grab().save(path))
        std::printf("%s\n", qPrintable(path));
    else
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

std::shared_ptr<SKTGraphic> coloured(ToolFixture& f, const tw::Rect& bounds, const char* code, QColor fill) {
    auto shape = f.addShape(bounds, code);
    shape->setFillColor(tw::Color::fromQColor(fill));
    shape->setDrawingFill(true);
    shape->setDrawingStroke(true);
    return shape;
}

// Three objects of different sizes, the first (front-most) optionally locked.
void threeObjects(ToolFixture& f, bool lockFirst) {
    auto first = coloured(f, {30, 20, 60, 40}, "R", QColor(250, 200, 60));
    first->ctrl_is_locked = lockFirst;
    coloured(f, {150, 70, 80, 50}, "C", QColor(120, 200, 140));
    coloured(f, {90, 140, 40, 60}, "D", QColor(120, 160, 230));
    f.view->changeSelectionIndexes({0, 1, 2});
}

void drawCard(const QString& path, QColor fill, QColor ink, const QString& letter) {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(4.5, 10.5, 39, 27), 4, 4);
    p.fillPath(card, fill);
    p.setPen(QPen(ink, 2));
    p.drawPath(card);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRectF(4, 10, 40, 28), Qt::AlignCenter, letter);
    p.end();
    if (image.save(path))
        std::printf("%s\n", qPrintable(path));
}

} // namespace

void commandScenarios(const QString& folder) {
    {
        ToolFixture f({260, 220});
        f.scrollView->resize(420, 360);
        threeObjects(f, false);
        f.view->alignformCenter();
        shoot(f, folder, QStringLiteral("arrange-centre.png"));
    }
    {
        ToolFixture f({260, 220});
        f.scrollView->resize(420, 360);
        threeObjects(f, true);
        f.view->alignLeftEdges();
        shoot(f, folder, QStringLiteral("arrange-left-locked.png"));
    }
    {
        ToolFixture f({260, 220});
        f.scrollView->resize(420, 360);
        coloured(f, {150, 140, 70, 40}, "RR", QColor(230, 120, 90));
        f.view->changeSelectionIndexes({0});
        f.view->copy();
        for (int i = 0; i < 3; ++i)
            f.view->paste();
        shoot(f, folder, QStringLiteral("paste-three.png"));
        QGuiApplication::clipboard()->clear();
    }
    {
        ToolFixture f({260, 220});
        f.scrollView->resize(420, 360);
        coloured(f, {40, 40, 90, 70}, "R", QColor(250, 200, 60));
        coloured(f, {70, 60, 90, 70}, "C", QColor(120, 200, 140));
        coloured(f, {100, 80, 90, 70}, "T", QColor(120, 160, 230));
        f.view->changeSelectionIndexes({2});
        f.view->bringToFront();
        shoot(f, folder, QStringLiteral("bring-to-front.png"));
    }
    {
        ToolFixture f({260, 220});
        f.scrollView->resize(420, 360);
        coloured(f, {30, 30, 80, 60}, "R", QColor(250, 200, 60));
        coloured(f, {140, 100, 80, 60}, "C", QColor(120, 200, 140));
        MainWindowCanvasCommands commands(f.window, f.view);
        f.view->changeSelectionIndexes({0, 1});
        commands.Lock_Clicked();
        shoot(f, folder, QStringLiteral("locked-two.png"));
    }
}

int makeSidePictures(const QString& folder) {
    drawCard(QDir(folder).filePath(QStringLiteral("front-sel.png")), QColor(60, 120, 220), QColor(255, 255, 255),
             QStringLiteral("F"));
    drawCard(QDir(folder).filePath(QStringLiteral("back-2.png")), QColor(235, 235, 235), QColor(110, 110, 110),
             QStringLiteral("B"));
    return 0;
}
