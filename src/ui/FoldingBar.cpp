/*
 * Paints the bar as a vertical gradient with a darker strip centred on it, and turns mouse input
 * over that strip into a pointing cursor and the hotSpotClicked signal. hotSpotRect() alone
 * decides where the strip lies, so painting, the cursor and click testing agree at every height.
 */
#include "ui/FoldingBar.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace yx {

FoldingBar::FoldingBar(QWidget* parent) : QWidget(parent) {
    setFixedWidth(kWidth);
    // Tracking delivers moves with no button held, which mouseMoveEvent needs to change the cursor
    // on hover.
    setMouseTracking(true);
}

void FoldingBar::setColours(const QColor& start, const QColor& stop, const QColor& hotSpot) {
    start_ = start;
    stop_ = stop;
    hotSpot_ = hotSpot;
    update();
}

QRect FoldingBar::hotSpotRect() const {
    // Clamped to the bar: a 30-pixel bar gets a 30-pixel spot at y 0, not a 48-pixel one starting
    // at -9.
    const int h = std::min(kHotSpotHeight, height());
    return QRect(0, (height() - h) / 2, width(), h);
}

void FoldingBar::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The gradient runs from y = height up to y = 0, so start_ is the bottom colour.
    QLinearGradient gradient(0, height(), 0, 0);
    gradient.setColorAt(0, start_);
    gradient.setColorAt(1, stop_);
    p.fillRect(rect(), gradient);
    // The hot spot: a darker strip with a column of grip dots.
    const QRect spot = hotSpotRect();
    p.fillRect(spot, hotSpot_);
    p.setPen(Qt::NoPen);
    // The dots contrast with the spot: white on a spot whose lightness is under 128, black
    // otherwise.
    p.setBrush(hotSpot_.lightness() < 128 ? QColor(Qt::white) : QColor(Qt::black));
    // Dots every 6 pixels, from 6 below the spot's top to before 4 above its bottom; a 48-high
    // spot at top 0 (bottom 47) gets y = 6, 12, …, 42.
    for (int y = spot.top() + 6; y < spot.bottom() - 4; y += 6)
        p.drawEllipse(QPointF(width() / 2.0, y), 1.2, 1.2);
}

void FoldingBar::mouseMoveEvent(QMouseEvent* event) {
    setCursor(hotSpotRect().contains(event->position().toPoint()) ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void FoldingBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && hotSpotRect().contains(event->position().toPoint()))
        emit hotSpotClicked();
}

}  // namespace yx
