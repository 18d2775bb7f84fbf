/*
 * Draws the lines of the joined pairs into an offscreen white image at the widget's size and
 * paints that image on each paint event. setLines stores the pairs of cells and schedules a
 * repaint.
 */
#include "frames/game/LineOverlay.h"

#include <QPainter>
#include <QPen>

namespace yx {

LineOverlay::LineOverlay(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Image1"));
    // The drawn image covers every pixel, so Qt need not clear the background before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void LineOverlay::setLines(std::vector<std::pair<const QWidget*, const QWidget*>> lines) {
    lines_ = std::move(lines);
    update();
}

qreal LineOverlay::centreOf(const QWidget* cell) const {
    const QPointF centre(cell->width() / 2.0, cell->height() / 2.0);
    // Maps the cell's centre through their common window into strip coordinates. Only y is kept,
    // because every line runs from edge to edge.
    return mapFrom(window(), cell->mapTo(window(), centre)).y();
}

QImage LineOverlay::drawing() const {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor::fromRgba(kLineColour), kLineWidth));
    for (const auto& [word, meaning] : lines_)
        painter.drawLine(QPointF(0, centreOf(word)), QPointF(width(), centreOf(meaning)));
    return image;
}

void LineOverlay::paintEvent(QPaintEvent*) {
    QPainter(this).drawImage(0, 0, drawing());
}

}  // namespace yx
