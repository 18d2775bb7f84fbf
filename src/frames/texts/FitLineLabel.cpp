/*
 * Fits one line of text into the label's width. If the text in the label's own font is too wide,
 * it is drawn at a smaller pixel size, no smaller than kMinPixelSize. KanaAccentLabel places the
 * accent marks with the same fitted font through textFont.
 */
#include "frames/texts/FitLineLabel.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace yx {

FitLineLabel::FitLineLabel(QWidget* parent) : KanaAccentLabel(parent) {
    setWordWrap(false);
}

QFont FitLineLabel::fittedFont() const {
    QFont fitted = font();
    const int available = contentsRect().width();
    // A font given in points reports a pixel size of −1 and is left as it is.
    if (text().isEmpty() || available <= 0 || fitted.pixelSize() <= 0)
        return fitted;
    int advance = QFontMetrics(fitted).horizontalAdvance(text());
    if (advance <= available)
        return fitted;
    // Scale by the ratio first, then step down where rounding and hinting still overshoot.
    int size = std::max(kMinPixelSize, fitted.pixelSize() * available / advance);
    fitted.setPixelSize(size);
    advance = QFontMetrics(fitted).horizontalAdvance(text());
    while (advance > available && size > kMinPixelSize) {
        fitted.setPixelSize(--size);
        advance = QFontMetrics(fitted).horizontalAdvance(text());
    }
    return fitted;
}

QSize FitLineLabel::minimumSizeHint() const {
    // A width of 0 lets layouts squeeze the label, because the text shrinks to fit.
    return {0, QFontMetrics(font()).height()};
}

void FitLineLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
    paintAccentMarks(painter);
}

}  // namespace yx
