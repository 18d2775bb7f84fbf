/*
 * Keeps one image and its top-left point. drawPicture and clear replace the image and schedule a
 * repaint; paintEvent fills the dark background, draws the image, and then lets QFrame draw the
 * sunken border.
 */
#include "frames/voice/WaveformPanel.h"

#include <QPainter>

namespace yx {

namespace {
const QColor kBackground(28, 36, 44);
}

WaveformPanel::WaveformPanel(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
}

void WaveformPanel::drawPicture(const QImage& picture, QPoint topLeft) {
    picture_ = picture;
    topLeft_ = topLeft;
    update();
}

void WaveformPanel::clear() {
    picture_ = QImage();
    update();
}

// The painter ends in its own block before QFrame::paintEvent, which paints the same widget with a
// painter of its own.
void WaveformPanel::paintEvent(QPaintEvent* event) {
    {
        QPainter painter(this);
        painter.fillRect(rect(), kBackground);
        if (!picture_.isNull())
            painter.drawImage(topLeft_, picture_);
    }
    QFrame::paintEvent(event);
}

}  // namespace yx
