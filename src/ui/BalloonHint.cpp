/*
 * Lays out and draws the balloon hint window. showHint measures the bold title and the wrapped
 * text, sizes the window and flips the requested position where the balloon would leave the
 * screen. It then places the window and masks it with outline(). paintEvent fills that same
 * outline and writes the title and text inside bodyRect(). outline() reads position_, arrowPoint_
 * and the window's geometry, so showHint sets all three before the mask is built. The hide timer
 * and a mouse press both end in hideHint.
 */
#include "ui/BalloonHint.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

#include <algorithm>

#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kArrowHeight = 14;
constexpr int kArrowInset = 22;  // distance of the arrow's point from the balloon's near side
constexpr int kArrowWidth = 14;
constexpr int kPadding = 10;
constexpr int kMaxTextWidth = 320;
constexpr int kRadius = 8;
constexpr int kBorderWidth = 1;

bool isUp(BalloonHint::Position p) {
    return p == BalloonHint::Position::UpRight || p == BalloonHint::Position::UpLeft;
}
bool isRight(BalloonHint::Position p) {
    return p == BalloonHint::Position::UpRight || p == BalloonHint::Position::DownRight;
}

}  // namespace

// The tool-tip flag and WA_ShowWithoutActivating let the balloon appear without taking focus from
// the window the learner works in.
BalloonHint::BalloonHint(Clock& clock, QWidget* parent)
    : QWidget(parent, Qt::ToolTip | Qt::FramelessWindowHint), hideTimer_(clock) {
    setObjectName(QStringLiteral("BalloonHint"));
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowWithoutActivating);
    hideTimer_.setCallback([this] { hideHint(); });
}

void BalloonHint::showHint(QPoint arrowPoint, const QString& text, const QString& title, int showMs,
                           Position position) {
    title_ = title;
    text_ = text;
    arrowPoint_ = arrowPoint;

    const QFontMetrics titleMetrics(Skin::chineseFont(14, true));
    const QFontMetrics textMetrics(Skin::chineseFont(14));
    const QRect textBox = textMetrics.boundingRect(QRect(0, 0, kMaxTextWidth, 1000), Qt::TextWordWrap, text_);
    // The body is at least 2 * kArrowInset wide, so an arrow kArrowInset from the near side still
    // lands on it. The extra pixel in each direction of size leaves room for the border line that
    // bodyRect keeps inside the window.
    const int bodyWidth =
        std::max({textBox.width(), titleMetrics.horizontalAdvance(title_), 2 * kArrowInset}) + 2 * kPadding;
    const int bodyHeight = titleMetrics.height() + 6 + textBox.height() + 2 * kPadding;
    const QSize size(bodyWidth + 1, bodyHeight + kArrowHeight + 1);

    // Turn the balloon round where it would leave the screen.
    const QScreen* screen = QGuiApplication::screenAt(arrowPoint);
    const QRect avail = screen ? screen->availableGeometry() : QRect();
    if (!avail.isNull()) {
        // Each direction is kept where it fits and flipped otherwise. With the screen's top at 0,
        // an UpRight balloon 80 high pointing at y 50 would start at -30, so it turns DownRight. A
        // Down position flips up only when its bottom would pass the screen's bottom.
        const bool up = isUp(position) ? arrowPoint.y() - size.height() >= avail.top()
                                       : arrowPoint.y() + size.height() > avail.bottom();
        const bool right = isRight(position) ? arrowPoint.x() - kArrowInset + size.width() <= avail.right()
                                             : arrowPoint.x() + kArrowInset - size.width() < avail.left();
        position = up ? (right ? Position::UpRight : Position::UpLeft)
                      : (right ? Position::DownRight : Position::DownLeft);
    }
    position_ = position;

    int x = isRight(position_) ? arrowPoint.x() - kArrowInset : arrowPoint.x() + kArrowInset - size.width();
    if (!avail.isNull())
        x = std::clamp(x, avail.left(), std::max(avail.left(), avail.right() + 1 - size.width()));
    // A balloon above the point ends at it, with its arrow at the bottom; one below starts at it,
    // with its arrow on top.
    const int y = isUp(position_) ? arrowPoint.y() - size.height() : arrowPoint.y();
    setGeometry(QRect(QPoint(x, y), size));
    // Only the balloon is the window: without a compositor the translucent corners would show black.
    setMask(outlineMask());
    update();
    show();
    raise();
    hideTimer_.start(showMs);
}

void BalloonHint::hideHint() {
    hideTimer_.stop();
    hide();
}

QRect BalloonHint::bodyRect() const {
    // The arrow's kArrowHeight is left free below the body when the balloon is above the point,
    // and above the body otherwise; one pixel less in width and height keeps the right and bottom
    // border inside the window.
    const int top = isUp(position_) ? 0 : kArrowHeight;
    return QRect(0, top, width() - 1, height() - kArrowHeight - 1);
}

QPainterPath BalloonHint::outline() const {
    // The half-pixel shift puts the one-pixel border on pixel centres, so it is drawn sharp rather
    // than smeared over two pixels.
    const QRectF body = QRectF(bodyRect()).adjusted(0.5, 0.5, 0.5, 0.5);
    QPainterPath path;
    path.addRoundedRect(body, kRadius, kRadius);

    // The tip stays on the arrow's point even where the balloon was pushed back onto the screen.
    const qreal tipX = std::clamp(arrowPoint_.x() - x(), kRadius + 1, width() - kRadius - 2) + 0.5;
    // The base begins 2 pixels beside the tip and runs kArrowWidth away from it. For UpRight with
    // tipX 22.5 it spans 24.5 to 38.5, so the arrow leans toward the near side. It is then clamped
    // to the straight part of the edge.
    const qreal baseX = std::clamp(isRight(position_) ? tipX + 2 : tipX - 2 - kArrowWidth, qreal(kRadius),
                                   qreal(width() - kRadius - kArrowWidth));
    QPainterPath arrow;
    if (isUp(position_)) {
        // The base sits a pixel inside the body, so arrow and body overlap and unite into one
        // closed outline.
        const qreal baseY = body.bottom() - 1;
        arrow.moveTo(baseX, baseY);
        arrow.lineTo(tipX, height() - 0.5);
        arrow.lineTo(baseX + kArrowWidth, baseY);
    } else {
        const qreal baseY = body.top() + 1;
        arrow.moveTo(baseX, baseY);
        arrow.lineTo(tipX, 0.5);
        arrow.lineTo(baseX + kArrowWidth, baseY);
    }
    arrow.closeSubpath();
    return path.united(arrow);
}

QBitmap BalloonHint::outlineMask() const {
    // The outline is drawn with the same pen width as in paintEvent, so the image covers exactly
    // the pixels the visible balloon touches.
    QImage drawn(size(), QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    QPainter p(&drawn);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, kBorderWidth));
    p.setBrush(Qt::black);
    p.drawPath(outline());
    p.end();

    // Every pixel the antialiased drawing touches belongs to the window, the faint edge ones too.
    QImage mask(size(), QImage::Format_MonoLSB);
    // Index 0 is color0, the transparent bit of a QBitmap, and index 1 is color1, the opaque bit.
    mask.setColorTable({QColor(Qt::color0).rgb(), QColor(Qt::color1).rgb()});
    mask.fill(0);
    for (int y = 0; y < drawn.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(line[x]) > 0)
                mask.setPixel(x, y, 1);
        }
    }
    return QBitmap::fromImage(mask);
}

void BalloonHint::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = outline();
    p.setPen(QPen(QColor(120, 120, 100), kBorderWidth));
    p.setBrush(QColor(255, 255, 228));
    p.drawPath(path);

    // The top padding is 2 less than the others, which lifts the title slightly.
    const QRect inner = bodyRect().adjusted(kPadding, kPadding - 2, -kPadding, -kPadding);
    p.setPen(QColor(30, 40, 48));
    p.setFont(Skin::chineseFont(14, true));
    const int titleHeight = QFontMetrics(p.font()).height();
    // The title gets one line of the bold font. The text starts 6 pixels below it, matching the 6
    // that showHint added to bodyHeight.
    p.drawText(QRect(inner.left(), inner.top(), inner.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               title_);
    p.setFont(Skin::chineseFont(14));
    p.drawText(inner.adjusted(0, titleHeight + 6, 0, 0), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               text_);
}

// Any click on the balloon dismisses it at once, before its time is up.
void BalloonHint::mousePressEvent(QMouseEvent*) {
    hideHint();
}

}  // namespace yx
