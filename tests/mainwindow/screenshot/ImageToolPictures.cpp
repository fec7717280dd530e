// The image tools' own pictures, drawn here once and kept in resources/: the picture library's
// three folders (general pictures, label backgrounds, logos for the centre of a QR code) and the
// crop canvas's two resize cursors.
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&, const QSizeF&)>;

// Paints one picture through `draw` and writes it to folder/name; false when it could not be
// written. Opaque pictures start white and have no alpha channel, which suits JPG, a format
// without transparency; the others start fully transparent.
bool save(const QString& folder, const QString& name, QSize size, const Draw& draw, bool opaque = false) {
    QImage picture(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it has to be filled before anything is painted
    // over it.
    picture.fill(opaque ? Qt::white : Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, QSizeF(size));
    // The painter must let go of the picture before the picture is saved.
    p.end();
    // Succeeds too when the folder already exists. A folder that cannot be made shows up as a
    // failed save below.
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    // The end of the name picks the format: ".jpg" in lower case is written as JPG at quality 88,
    // anything else as PNG whatever its extension.
    return name.endsWith(QLatin1String(".jpg")) ? picture.save(path, "JPG", 88) : picture.save(path, "PNG");
}

// Walks round the centre through twice as many corners as the star has points, taking the outer
// and the inner radius in turn. With 5 points there are 10 corners, 36 degrees apart; the first
// lies at -90 degrees, which is straight up because y grows downwards.
QPainterPath star(QPointF centre, double outer, double inner, int points) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = M_PI / points * i - M_PI / 2;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        // The first corner only places the pen; a line there would start from the path's origin at
        // (0, 0).
        i ? path.lineTo(p) : path.moveTo(p);
    }
    path.closeSubpath();
    return path;
}

// Two mirrored curves: from the tip at the bottom up the left side to the notch, and back down the
// right. In a box of 100 by 100 the tip is at (50, 95) and the notch at (50, 28). Some control
// points lie outside the box, but the curves stay inside it.
QPainterPath heart(QRectF box) {
    QPainterPath path;
    const double w = box.width(), h = box.height();
    path.moveTo(box.left() + w / 2, box.top() + h * 0.95);
    path.cubicTo(box.left() - w * 0.1, box.top() + h * 0.55, box.left() + w * 0.1, box.top() - h * 0.05,
                 box.left() + w / 2, box.top() + h * 0.28);
    path.cubicTo(box.left() + w * 0.9, box.top() - h * 0.05, box.left() + w * 1.1, box.top() + h * 0.55,
                 box.left() + w / 2, box.top() + h * 0.95);
    return path;
}

// A round badge with a white glyph, the way a logo sits in the middle of a QR code.
Draw badge(QColor colour, const std::function<void(QPainter&, double)>& glyph) {
    // Both are captured by value, as the returned function is called after badge has returned.
    return [colour, glyph](QPainter& p, const QSizeF& s) {
        // Only the width is used, so a badge belongs on a square picture.
        const double side = s.width();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(0, 0, side, side));
        // The coloured disc is inset by 6% on every side and leaves a white rim, about 7.7 pixels
        // on a 128-pixel logo.
        p.setBrush(colour);
        p.drawEllipse(QRectF(side * 0.06, side * 0.06, side * 0.88, side * 0.88));
        // The glyph starts with a round white stroke and no fill; one that needs something else
        // sets its own pen and brush.
        p.setPen(QPen(Qt::white, side * 0.08, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        glyph(p, side);
    };
}

// A double-headed diagonal arrow on an 18-pixel square, from the lower-left to the upper-right
// corner when `rising`, else from the upper-left to the lower-right; hot spot in the middle.
Draw resizeCursor(bool rising) {
    return [rising](QPainter& p, const QSizeF& s) {
        const double n = s.width();
        // The ends stay 2 pixels off the edges, half the width of the white stroke, so its round
        // caps just touch the border. On 18 pixels a rising arrow runs from (2, 16) to (16, 2).
        const QPointF a = rising ? QPointF(2, n - 2) : QPointF(2, 2);
        const QPointF b = rising ? QPointF(n - 2, 2) : QPointF(n - 2, n - 2);
        auto arrow = [&](QPainterPath& path) {
            path.moveTo(a);
            path.lineTo(b);
            // `d` is the unit vector from a to b. Each head joins two points lying 5 back from its
            // tip along the shaft and 3.5 to either side; at b the direction is reversed so that
            // this head points outwards too.
            const QPointF d = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
            const QPointF perpendicular(-d.y(), d.x());
            for (const auto& [tip, dir] : {std::pair{a, d}, std::pair{b, -d}}) {
                path.moveTo(tip + dir * 5 + perpendicular * 3.5);
                path.lineTo(tip);
                path.lineTo(tip + dir * 5 - perpendicular * 3.5);
            }
        };
        QPainterPath path;
        arrow(path);
        p.setBrush(Qt::NoBrush);
        // The wide white stroke goes first and the thin black one over it, leaving 1.2 pixels of
        // white on each side, so the arrow shows on dark and light pictures alike. The other order
        // would cover the black.
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        p.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
    };
}

} // namespace

// Writes all the pictures below `folder`; 0 when every one was written, else 1. `ok &= save(...)`
// still calls save after an earlier failure, so one bad file does not hold back the rest.
int makeImageToolPictures(const QString& folder) {
    const QString library = folder + QStringLiteral("/LibraryImage");
    const QString background = folder + QStringLiteral("/Background");
    const QString logos = folder + QStringLiteral("/qr_logo");
    const QSize general(160, 160);
    bool ok = true;
    ok &= save(library, QStringLiteral("Star.png"), general, [](QPainter& p, const QSizeF& s) {
        p.setPen(QPen(QColor(176, 120, 10), 4));
        p.setBrush(QColor(250, 196, 40));
        // The centre is lowered by 6 because a five-pointed star reaches less far down than up:
        // its corners run from y = 12 to about 146 on 160 pixels, nearly even margins.
        p.drawPath(star(QPointF(s.width() / 2, s.height() / 2 + 6), 74, 32, 5));
    });
    ok &= save(library, QStringLiteral("Heart.png"), general, [](QPainter& p, const QSizeF& s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(214, 48, 72));
        p.drawPath(heart(QRectF(10, 18, s.width() - 20, s.height() - 26)));
    });
    ok &= save(library, QStringLiteral("Leaf.png"), general, [](QPainter& p, const QSizeF& s) {
        QPainterPath leaf;
        // Two curves between the same tips, (20, 140) and (146, 14) on 160 pixels. The vein is
        // drawn after them and stops short of both tips.
        leaf.moveTo(20, s.height() - 20);
        leaf.cubicTo(10, 40, 80, 6, s.width() - 14, 14);
        leaf.cubicTo(s.width() - 10, 90, 110, s.height() - 10, 20, s.height() - 20);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 150, 70));
        p.drawPath(leaf);
        p.setPen(QPen(QColor(200, 235, 190), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(26, s.height() - 26), QPointF(s.width() - 30, 30));
    });
    ok &= save(library, QStringLiteral("Gift.png"), general, [](QPainter& p, const QSizeF& s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 110, 200));
        p.drawRoundedRect(QRectF(18, 58, s.width() - 36, s.height() - 72), 6, 6);
        p.setBrush(QColor(80, 135, 225));
        p.drawRoundedRect(QRectF(12, 42, s.width() - 24, 26), 5, 5);
        p.setBrush(QColor(245, 200, 60));
        // Drawn after the box and the lid so that the ribbon lies over both; it runs from the
        // lid's top at 42 to the box's bottom at 146.
        p.drawRect(QRectF(s.width() / 2 - 9, 42, 18, s.height() - 56));
        p.setPen(QPen(QColor(245, 200, 60), 8, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(s.width() / 2 - 38, 16, 36, 26));
        p.drawEllipse(QRectF(s.width() / 2 + 2, 16, 36, 26));
    });

    const QSize label(480, 300);
    ok &= save(background, QStringLiteral("Sky.jpg"), label, [](QPainter& p, const QSizeF& s) {
        QLinearGradient g(0, 0, 0, s.height());
        g.setColorAt(0, QColor(120, 180, 235));
        g.setColorAt(1, QColor(230, 242, 252));
        p.fillRect(QRectF(QPointF(), s), g);
        p.setPen(Qt::NoPen);
        // Slightly see-through, so the first two clouds look denser where they overlap.
        p.setBrush(QColor(255, 255, 255, 200));
        for (const QRectF& cloud : {QRectF(60, 60, 120, 40), QRectF(110, 44, 90, 50), QRectF(300, 110, 130, 36)})
            p.drawEllipse(cloud);
    }, true);
    ok &= save(background, QStringLiteral("Stripes.png"), label, [](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(), s), QColor(250, 246, 236));
        p.setPen(QPen(QColor(236, 220, 190), 14));
        // Each stripe moves right by the picture's height as it climbs, so the first must start
        // that far to the left: from (-300, 300) it ends at (0, 0). A label taller than 300 would
        // need an earlier start to keep its upper-left corner striped.
        for (int x = -300; x < s.width(); x += 40)
            p.drawLine(QPointF(x, s.height()), QPointF(x + s.height(), 0));
    }, true);
    ok &= save(background, QStringLiteral("Dots.png"), label, [](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(), s), QColor(238, 246, 240));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 222, 198));
        // Every other row is shifted by half a step: y = 12 gives row 0 and starts at x = 12, y =
        // 36 gives row 1 and starts at 24.
        for (int y = 12; y < s.height(); y += 24)
            for (int x = (y / 24) % 2 ? 24 : 12; x < s.width(); x += 24)
                p.drawEllipse(QPointF(x, y), 5, 5);
    }, true);
    ok &= save(background, QStringLiteral("Waves.png"), label, [](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(), s), QColor(232, 240, 250));
        // Each band is filled down to the bottom edge over the ones before it. The bases lie at
        // 135, 180, 225 and 270 on a height of 300 and the alpha grows from 60 to 150, so the
        // colour deepens downwards.
        for (int band = 0; band < 4; ++band) {
            QPainterPath wave;
            const double base = s.height() * (0.45 + band * 0.15);
            wave.moveTo(0, base);
            // Each 60-pixel arc has its control point 18 off the base and so bulges by 9, upwards
            // in even bands and downwards in odd ones. The last arc runs past the right edge,
            // where the picture cuts it off.
            for (int x = 0; x <= s.width(); x += 60)
                wave.quadTo(x + 30, base + (band % 2 ? 18 : -18), x + 60, base);
            wave.lineTo(s.width(), s.height());
            wave.lineTo(0, s.height());
            wave.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(70, 120, 190, 60 + band * 30));
            p.drawPath(wave);
        }
    }, true);

    const QSize logo(128, 128);
    ok &= save(logos, QStringLiteral("Check.png"), logo, badge(QColor(40, 150, 90), [](QPainter& p, double n) {
        QPainterPath tick;
        tick.moveTo(n * 0.3, n * 0.52);
        tick.lineTo(n * 0.44, n * 0.66);
        tick.lineTo(n * 0.72, n * 0.36);
        p.drawPath(tick);
    }));
    ok &= save(logos, QStringLiteral("Mail.png"), logo, badge(QColor(50, 100, 200), [](QPainter& p, double n) {
        const QRectF envelope(n * 0.26, n * 0.34, n * 0.48, n * 0.32);
        p.drawRoundedRect(envelope, 3, 3);
        p.drawPolyline(QPolygonF({envelope.topLeft(), QPointF(n * 0.5, n * 0.52), envelope.topRight()}));
    }));
    ok &= save(logos, QStringLiteral("Phone.png"), logo, badge(QColor(220, 110, 40), [](QPainter& p, double n) {
        p.drawRoundedRect(QRectF(n * 0.36, n * 0.24, n * 0.28, n * 0.52), 6, 6);
        // A point drawn with the badge's round-capped pen comes out as a dot as wide as the pen,
        // about 10 pixels here.
        p.drawPoint(QPointF(n * 0.5, n * 0.68));
    }));
    ok &= save(logos, QStringLiteral("Heart.png"), logo, badge(QColor(210, 50, 80), [](QPainter& p, double n) {
        // Replaces the badge's stroke with a fill, as this glyph is a solid shape.
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawPath(heart(QRectF(n * 0.27, n * 0.3, n * 0.46, n * 0.42)));
    }));

    const QSize cursor(18, 18);
    // The cursors go into `folder` itself, not into one of the three library folders.
    ok &= save(folder, QStringLiteral("TopBottom.png"), cursor, resizeCursor(false));
    ok &= save(folder, QStringLiteral("BottomTop.png"), cursor, resizeCursor(true));
    return ok ? 0 : 1;
}
