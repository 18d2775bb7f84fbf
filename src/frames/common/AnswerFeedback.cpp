/*
 * Draws the tick and cross marks as vector paths scaled to the label, and records the mark shown
 * in a label property so answerMarkOf can read it back. AnswerFeedback wraps one label and pairs
 * showing the mark with the answer sound, whose switch it reads from the configuration at each
 * answer.
 */
#include "frames/common/AnswerFeedback.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

#include "core/ConfigIni.h"
#include "frames/common/EffectSound.h"

namespace yx {
namespace {

// The label property that records which mark a label shows, for the page and its tests.
constexpr const char* kMarkProperty = "answerMark";
// Used when the label has not been laid out yet and one of its sides is still 0.
constexpr int kDefaultMarkSize = 32;

// Coordinates are fractions of `size`, so the same shape draws at any size: the tick is one bent
// line through three points, and the cross is two separate strokes.
QPainterPath markPath(AnswerMark mark, qreal size) {
    QPainterPath path;
    if (mark == AnswerMark::Right) {
        path.moveTo(0.20 * size, 0.54 * size);
        path.lineTo(0.42 * size, 0.75 * size);
        path.lineTo(0.80 * size, 0.27 * size);
    } else {
        path.moveTo(0.26 * size, 0.26 * size);
        path.lineTo(0.74 * size, 0.74 * size);
        path.moveTo(0.74 * size, 0.26 * size);
        path.lineTo(0.26 * size, 0.74 * size);
    }
    return path;
}

}  // namespace

QPixmap drawAnswerMark(AnswerMark mark, int size, qreal devicePixelRatio) {
    // A size of 0 or below is raised to 1 pixel, so the pixmap is never empty.
    size = std::max(size, 1);
    // The backing store is in device pixels and drawing is in logical pixels: size 32 at ratio 2
    // gives 64×64 pixels painted with 32-unit coordinates.
    QPixmap pixmap(QSize(size, size) * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath path = markPath(mark, size);
    // The stroke is 13 % of the side and the rim is 6 % wider, 3 % on each side: at 32 pixels,
    // 4.16 and 6.08.
    const qreal stroke = 0.13 * size;
    // A pale rim under the stroke keeps the mark readable on every skin colour.
    p.setPen(
        QPen(QColor(255, 255, 255, 200), stroke + 0.06 * size, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    const QColor colour = mark == AnswerMark::Right ? QColor(30, 150, 60) : QColor(215, 40, 35);
    p.setPen(QPen(colour, stroke, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    return pixmap;
}

void showAnswerMark(QLabel& label, AnswerMark mark) {
    const int side = std::min(label.width(), label.height());
    const int size = side > 0 ? side : kDefaultMarkSize;
    label.setAlignment(Qt::AlignCenter);
    label.setPixmap(drawAnswerMark(mark, size, label.devicePixelRatioF()));
    // The property holds 1 for Right and 0 for Wrong; answerMarkOf reads these values back.
    label.setProperty(kMarkProperty, mark == AnswerMark::Right ? 1 : 0);
    label.show();
}

void hideAnswerMark(QLabel& label) {
    label.clear();
    // An invalid QVariant makes answerMarkOf report no mark.
    label.setProperty(kMarkProperty, QVariant());
    label.hide();
}

std::optional<AnswerMark> answerMarkOf(const QLabel& label) {
    const QVariant value = label.property(kMarkProperty);
    // A hidden label counts as showing no mark, whatever its property holds.
    if (label.isHidden() || !value.isValid())
        return std::nullopt;
    return value.toInt() == 1 ? AnswerMark::Right : AnswerMark::Wrong;
}

AnswerFeedback::AnswerFeedback(QLabel* mark, EffectSound& effects, const ConfigIni& config,
                               BoolKey soundSwitch)
    : mark_(mark), effects_(effects), config_(config), soundSwitch_(soundSwitch) {}

void AnswerFeedback::show(bool right) {
    showAnswerMark(*mark_, right ? AnswerMark::Right : AnswerMark::Wrong);
    playSound(right);
}

void AnswerFeedback::playSound(bool right) {
    // The switch is read at each call, so a change in the configuration applies to the next
    // answer.
    if (config_.read(soundSwitch_))
        effects_.playAnswer(right);
}

void AnswerFeedback::clear() {
    hideAnswerMark(*mark_);
}

std::optional<AnswerMark> AnswerFeedback::shown() const {
    return answerMarkOf(*mark_);
}

}  // namespace yx
