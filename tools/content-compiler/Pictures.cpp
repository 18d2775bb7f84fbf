/*
 * Draws a fixed set of small pictures with QPainter and encodes each as PNG bytes. catalogue()
 * pairs each name with a drawing function, drawingNames() lists the names in catalogue order, and
 * drawPicture() renders the first entry whose name matches. drawPicture hands each drawing a
 * painter with antialiasing on and no pen. The drawing then sets pen and brush itself, and every
 * shape inherits whatever the earlier calls left set.
 */
#include "Pictures.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <functional>

namespace yx::content {

namespace {

using Drawing = std::function<void(QPainter&)>;

// Every drawing works on a 48 × 48 canvas.
void apple(QPainter& p) {
    // With no pen from drawPicture, the body is a filled ellipse without an outline. The pen is
    // removed again after the stem, so the leaf has no outline either.
    p.setBrush(QColor(220, 40, 40));
    p.drawEllipse(QRectF(8, 12, 32, 30));
    p.setPen(QPen(QColor(110, 70, 30), 3));
    p.drawLine(QPointF(24, 14), QPointF(26, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 60));
    p.drawEllipse(QRectF(27, 5, 11, 6));
}

// Eight rays at 45° steps run from radius 15 to 21 around (24, 24); i = 2 gives a = π/2, a ray
// from (24, 39) to (24, 45). The disc of radius 11 stays clear of the rays.
void sun(QPainter& p) {
    p.setPen(QPen(QColor(245, 160, 0), 3, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(24 + 15 * std::cos(a), 24 + 15 * std::sin(a)),
                   QPointF(24 + 21 * std::cos(a), 24 + 21 * std::sin(a)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 0));
    p.drawEllipse(QPointF(24, 24), 11, 11);
}

// Drawn back to front: the wall, then the roof triangle, whose base at y 24 overlaps the wall's
// top at 22, then the door.
void house(QPainter& p) {
    p.setBrush(QColor(240, 220, 170));
    p.drawRect(QRectF(11, 22, 26, 20));
    p.setBrush(QColor(190, 50, 40));
    p.drawPolygon(QPolygonF({QPointF(6, 24), QPointF(24, 7), QPointF(42, 24)}));
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(20, 30, 8, 12));
}

void book(QPainter& p) {
    p.setBrush(QColor(40, 90, 200));
    p.drawRoundedRect(QRectF(10, 8, 28, 34), 3, 3);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(14, 36, 24, 4));
    p.setBrush(QColor(250, 210, 60));
    p.drawRect(QRectF(16, 14, 16, 5));
}

void tree(QPainter& p) {
    p.setBrush(QColor(120, 80, 40));
    p.drawRect(QRectF(21, 28, 6, 15));
    p.setBrush(QColor(50, 160, 70));
    p.drawEllipse(QPointF(24, 20), 15, 14);
}

// Ten points alternate between outer radius 20 and inner radius 8.5, 36° apart, starting straight
// up at a = −π/2; i = 0 gives (24, 5).
void star(QPainter& p) {
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 20 : 8.5;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(24 + r * std::cos(a), 25 + r * std::sin(a));
    }
    p.setBrush(QColor(255, 190, 20));
    p.drawPolygon(star);
}

void fish(QPainter& p) {
    p.setBrush(QColor(60, 150, 220));
    p.drawEllipse(QRectF(6, 14, 28, 20));
    // The tail reuses the body's brush, so body and tail read as one shape.
    p.drawPolygon(QPolygonF({QPointF(30, 24), QPointF(43, 14), QPointF(43, 34)}));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(14, 22), 3, 3);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(14, 22), 1.5, 1.5);
}

void cup(QPainter& p) {
    p.setPen(QPen(QColor(150, 90, 50), 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(30, 18, 10, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 120, 70));
    p.drawRoundedRect(QRectF(10, 14, 24, 26), 4, 4);
    p.setBrush(QColor(110, 60, 30));
    p.drawRect(QRectF(12, 15, 20, 4));
}

void umbrella(QPainter& p) {
    p.setBrush(QColor(160, 60, 200));
    // Qt counts these angles in sixteenths of a degree. The canopy spans the upper half from 0°,
    // and the hook's arc runs from 180° through the lower half.
    p.drawPie(QRectF(5, 8, 38, 32), 0, 180 * 16);
    p.setPen(QPen(QColor(60, 60, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(24, 24), QPointF(24, 40));
    p.drawArc(QRectF(24, 36, 8, 8), 180 * 16, 180 * 16);
}

void car(QPainter& p) {
    p.setBrush(QColor(230, 60, 60));
    p.drawRoundedRect(QRectF(4, 22, 40, 13), 4, 4);
    p.drawRoundedRect(QRectF(13, 12, 22, 14), 4, 4);
    p.setBrush(QColor(180, 220, 255));
    p.drawRect(QRectF(16, 15, 16, 7));
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(14, 36), 5, 5);
    p.drawEllipse(QPointF(34, 36), 5, 5);
}

void flower(QPainter& p) {
    p.setPen(QPen(QColor(50, 150, 60), 3));
    p.drawLine(QPointF(24, 26), QPointF(24, 44));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 100, 160));
    for (int i = 0; i < 5; ++i) {
        // Five petals at 72° steps lie on a circle of radius 9 around (24, 18), the first straight
        // above at (24, 9). The centre disc of radius 5 covers their inner edges, which reach
        // within 2.5 of the centre.
        const double a = -M_PI / 2 + i * 2 * M_PI / 5;
        p.drawEllipse(QPointF(24 + 9 * std::cos(a), 18 + 9 * std::sin(a)), 6.5, 6.5);
    }
    p.setBrush(QColor(255, 210, 40));
    p.drawEllipse(QPointF(24, 18), 5, 5);
}

void moon(QPainter& p) {
    QPainterPath full;
    full.addEllipse(QPointF(24, 24), 17, 17);
    QPainterPath bite;
    bite.addEllipse(QPointF(32, 18), 14, 14);
    p.setBrush(QColor(250, 215, 80));
    // The crescent is the full disc minus an offset disc, so the bite stays transparent rather
    // than being painted over.
    p.drawPath(full.subtracted(bite));
}

void heart(QPainter& p) {
    QPainterPath path(QPointF(24, 42));
    // Two cubic curves leave the tip (24, 42), meet at the dip (24, 16) and return; their control
    // points mirror about x = 24, so the heart is symmetric.
    path.cubicTo(QPointF(2, 26), QPointF(10, 4), QPointF(24, 16));
    path.cubicTo(QPointF(38, 4), QPointF(46, 26), QPointF(24, 42));
    p.setBrush(QColor(230, 50, 90));
    p.drawPath(path);
}

void key(QPainter& p) {
    p.setPen(QPen(QColor(200, 160, 30), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(15, 24), 8, 8);
    p.drawLine(QPointF(23, 24), QPointF(42, 24));
    p.drawLine(QPointF(36, 24), QPointF(36, 31));
    p.drawLine(QPointF(41, 24), QPointF(41, 30));
}

void clock(QPainter& p) {
    p.setPen(QPen(QColor(60, 60, 60), 3));
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(24, 24), 18, 18);
    p.setPen(QPen(QColor(30, 30, 30), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 24), QPointF(24, 12));
    p.drawLine(QPointF(24, 24), QPointF(33, 28));
}

void bell(QPainter& p) {
    QPainterPath path(QPointF(10, 36));
    path.cubicTo(QPointF(14, 30), QPointF(12, 10), QPointF(24, 9));
    path.cubicTo(QPointF(36, 10), QPointF(34, 30), QPointF(38, 36));
    path.closeSubpath();
    p.setBrush(QColor(245, 190, 40));
    p.drawPath(path);
    p.setBrush(QColor(180, 120, 20));
    p.drawEllipse(QPointF(24, 39), 4, 4);
}

void ball(QPainter& p) {
    p.setBrush(QColor(250, 130, 30));
    p.drawEllipse(QPointF(24, 24), 18, 18);
    p.setPen(QPen(QColor(120, 50, 10), 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(6, 24), QPointF(42, 24));
    p.drawLine(QPointF(24, 6), QPointF(24, 42));
    // The side seams are arcs of ellipses centred outside the ball, at x 5 and 43, each spanning
    // 120° on the side facing the centre.
    p.drawArc(QRectF(-6, 6, 22, 36), -60 * 16, 120 * 16);
    p.drawArc(QRectF(32, 6, 22, 36), 120 * 16, 120 * 16);
}

const std::vector<std::pair<QString, Drawing>>& catalogue() {
    // A function-local static built on its first call; its order is the order drawingNames()
    // reports.
    static const std::vector<std::pair<QString, Drawing>> drawings = {
        {"apple", apple},   {"sun", sun},   {"house", house}, {"book", book},         {"tree", tree},
        {"star", star},     {"fish", fish}, {"cup", cup},     {"umbrella", umbrella}, {"car", car},
        {"flower", flower}, {"moon", moon}, {"heart", heart}, {"key", key},           {"clock", clock},
        {"bell", bell},     {"ball", ball},
    };
    return drawings;
}

}  // namespace

const QStringList& drawingNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const auto& [name, drawing] : catalogue()) {
            list << name;
        }
        return list;
    }();
    return names;
}

// Names are compared linearly and the first match wins; an unknown name falls through the loop and
// yields an empty byte array.
QByteArray drawPicture(const QString& name) {
    for (const auto& [entry, drawing] : catalogue()) {
        if (entry != name) {
            continue;
        }
        QImage image(kPictureSize, kPictureSize, QImage::Format_ARGB32);
        // Starting fully transparent keeps every unpainted pixel see-through in the PNG.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before encoding, so all drawing is finished when
            // the image is saved.
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            drawing(painter);
        }
        QByteArray png;
        // The PNG is written straight into `png` through an in-memory QBuffer.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }
    return {};
}

}  // namespace yx::content
