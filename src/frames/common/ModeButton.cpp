/*
 * Draws the three mode pictures with QPainter and puts them on a text-beside-icon tool button.
 * setImage records the state and draws the icon again on each call, and the constructor starts
 * each button at NotDone.
 */
#include "frames/common/ModeButton.h"

#include <QPainter>
#include <QPainterPath>

namespace yx {

QPixmap drawModeImage(ModeImage image, int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The disc is inset 1.5 px on each side so its pen is not clipped at the pixmap's edge.
    const QRectF disc(1.5, 1.5, size - 3.0, size - 3.0);
    // Shapes are laid out on a 24-unit grid and scaled by u: at the button's 24-pixel size u is 1,
    // and at 48 it would be 2.
    const double u = size / 24.0;
    switch (image) {
        case ModeImage::NotDone:
            p.setPen(QPen(QColor(150, 158, 170), 2 * u));
            p.setBrush(QColor(236, 239, 243));
            p.drawEllipse(disc);
            break;
        case ModeImage::Current: {
            p.setPen(QPen(QColor(24, 92, 170), u));
            p.setBrush(QColor(45, 125, 215));
            p.drawEllipse(disc);
            QPainterPath arrow;
            // A right-pointing triangle with corners at (9.5, 7), (17.5, 12) and (9.5, 17) in
            // units, centred on the disc.
            arrow.moveTo(9.5 * u, 7 * u);
            arrow.lineTo(17.5 * u, 12 * u);
            arrow.lineTo(9.5 * u, 17 * u);
            arrow.closeSubpath();
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawPath(arrow);
            break;
        }
        case ModeImage::Done: {
            p.setPen(QPen(QColor(30, 120, 50), u));
            p.setBrush(QColor(52, 160, 75));
            p.drawEllipse(disc);
            // Round caps and joins keep the thick tick's ends smooth, and with no brush the open
            // polyline is not filled.
            QPen tick(Qt::white, 2.6 * u, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
            p.setPen(tick);
            p.setBrush(Qt::NoBrush);
            p.drawPolyline(
                QPolygonF({QPointF(7 * u, 12.5 * u), QPointF(10.5 * u, 16 * u), QPointF(17 * u, 8.5 * u)}));
            break;
        }
    }
    return pixmap;
}

ModeButton::ModeButton(const QString& name, const QString& caption, QWidget* parent) : QToolButton(parent) {
    setObjectName(name);
    setText(caption);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(kImageSize, kImageSize));
    setAutoRaise(true);
    setImage(ModeImage::NotDone);
}

void ModeButton::setImage(ModeImage image) {
    image_ = image;
    // A new pixmap is drawn on every call; image() returns the value from the last setImage.
    setIcon(QIcon(drawModeImage(image, kImageSize)));
}

}  // namespace yx
