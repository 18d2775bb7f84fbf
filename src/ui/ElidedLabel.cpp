/*
 * Draws the label's text cut at the right to the contents width, while text() keeps the whole. The
 * same shownText() feeds the painting, the automatic tooltip and, through drawnText(),
 * KanaAccentLabel's accent marks.
 */
#include "ui/ElidedLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace yx {
namespace {

constexpr int kMinimumCharacters = 3;  // the shortest shown text: two characters and "…"

}  // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : KanaAccentLabel(parent) {
    setWordWrap(false);
}

QString ElidedLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize ElidedLabel::minimumSizeHint() const {
    const QFontMetrics metrics = fontMetrics();
    const QMargins margins = contentsMargins();
    // The width of three U+4E00 characters plus the margins is the narrowest width the label asks
    // for; its height is QLabel's own.
    return {metrics.horizontalAdvance(QChar(0x4E00)) * kMinimumCharacters + margins.left() + margins.right(),
            QLabel::minimumSizeHint().height()};
}

bool ElidedLabel::event(QEvent* event) {
    // A tooltip set from outside takes precedence. Without one, the label shows its whole text
    // only when it was cut. Returning true marks the event as handled either way.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (shownText() != text())
            QToolTip::showText(help->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return KanaAccentLabel::event(event);
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // TextSingleLine keeps line breaks in the text from spreading it over several lines.
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()) | Qt::TextSingleLine,
                          palette(), isEnabled(), shownText(), foregroundRole());
    paintAccentMarks(painter);
}

}  // namespace yx
