/*
 * A sunken panel that fills itself with a dark background and, while it holds one, draws a single
 * image at a stored top-left point; drawPicture sets the image, Refresh drops it, and each asks
 * for a repaint.
 */
#include "frames/voice/DrawPanel.h"

#include <QPainter>

namespace yx {

namespace {
const QColor kBackground(28, 36, 44);
}

DrawPanel::DrawPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

void DrawPanel::drawPicture(const QImage& picture, QPoint topLeft) {
    picture_ = picture;
    topLeft_ = topLeft;
    update();
}

void DrawPanel::Refresh() {
    picture_ = QImage();
    update();
}

void DrawPanel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), kBackground);
        if (!picture_.isNull())
            painter.drawImage(topLeft_, picture_);
    }
    // The painter's scope has closed because QFrame::paintEvent opens its own painter on the
    // widget; the frame is then drawn over the picture.
    QFrame::paintEvent(event);
}

}  // namespace yx
