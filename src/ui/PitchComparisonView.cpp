/*
 * Paints the comparison from two stored values, the comparison and a notice: a legend, a dotted
 * semitone grid, the model and take curves on one shared vertical scale, and a right-hand column
 * with the score and wrapped hints. setComparison, clear and showNotice only replace that state
 * and schedule a repaint; paintEvent does all the drawing. rangeOf fixes the vertical scale from
 * both curves together, so they share one axis. pathOf turns each curve into a path on that scale,
 * and hintLines wraps the waiting line, the notice and the hints to the space they get. Without a
 * comparison, the grid and legend are still drawn, around a centred waiting line or the notice.
 */
#include "ui/PitchComparisonView.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

#include "audio/analysis/PitchTrack.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kMargin = 6;
constexpr int kScoreWidth = 110;   // the column of score and hints at the right
constexpr float kMinimumSpan = 8;  // semitones the chart shows at least
constexpr float kGridStep = 2;     // semitones between grid lines
// The model's curve is a broad, half-transparent band; the take's a thin line drawn over it.
constexpr int kModelWidth = 7;
constexpr int kModelAlpha = 110;
constexpr int kTakeWidth = 2;

// Bounds of the chart's vertical axis in semitones; low maps to the chart's bottom and high to its
// top, both in pathOf and in the grid.
struct Range {
    float low;
    float high;
};

// The semitone range of both curves, at least kMinimumSpan, with a semitone to spare either side.
Range rangeOf(const VoiceComparison& c) {
    // Starts inverted so the first voiced frame sets both bounds; frames at or below 0 Hz are
    // unvoiced and are skipped.
    float low = 1e9f, high = -1e9f;
    for (const auto* curve : {&c.modelPitchHz, &c.takePitchHz})
        for (float hz : *curve)
            if (hz > 0) {
                low = std::min(low, semitonesOf(hz));
                high = std::max(high, semitonesOf(hz));
            }
    // Still inverted means neither curve has a voiced frame, including when both are empty; the
    // fixed range 0 to kMinimumSpan keeps the divisor nonzero.
    if (low > high)
        return {0, kMinimumSpan};
    low -= 1;
    high += 1;
    // Example: voiced frames from 10 to 13 become 9 to 14 after padding, a span of 5, so the range
    // is widened about its middle 11.5 to 7.5 to 15.5.
    if (high - low < kMinimumSpan) {
        const float middle = (low + high) / 2;
        low = middle - kMinimumSpan / 2;
        high = middle + kMinimumSpan / 2;
    }
    return {low, high};
}

// The curve as lines between neighbouring voiced frames; unvoiced frames break it.
QPainterPath pathOf(const std::vector<float>& curve, const QRectF& chart, Range range) {
    QPainterPath path;
    // Frames are spread evenly across the width, the first at the left edge and the last at the
    // right; a single frame gets step 0 and sits at the left.
    const double step = curve.size() > 1 ? chart.width() / static_cast<double>(curve.size() - 1) : 0;
    bool drawing = false;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        if (curve[i] <= 0) {
            drawing = false;
            continue;
        }
        // Higher pitch gives a smaller y, because screen y grows downward.
        const double y =
            chart.bottom() - (semitonesOf(curve[i]) - range.low) / (range.high - range.low) * chart.height();
        const QPointF point(chart.left() + step * static_cast<double>(i), y);
        // A voiced frame with no voiced neighbour would make a zero-length line, so it is drawn as
        // a small circle, and the next voiced frame starts a fresh subpath.
        const bool isolated = (i == 0 || curve[i - 1] <= 0) && (i + 1 == curve.size() || curve[i + 1] <= 0);
        if (isolated) {
            path.addEllipse(point, 1.0, 1.0);
            drawing = false;
        } else if (drawing) {
            path.lineTo(point);
        } else {
            // The first voiced frame after a gap opens a new subpath, so unvoiced stretches stay
            // blank.
            path.moveTo(point);
            drawing = true;
        }
    }
    return path;
}

}  // namespace

QStringList hintLines(const QString& hint, const QFontMetrics& metrics, int width) {
    const auto fits = [&](const QString& line) { return metrics.horizontalAdvance(line) <= width; };
    // A hint that already fits, or has fewer than two characters, comes back as one line even if
    // it is wider than width.
    if (fits(hint) || hint.size() < 2)
        return {hint};
    // The full-width comma is tried only when it is neither first nor last, and it stays at the
    // end of the first line.
    if (const qsizetype comma = hint.indexOf(u'，'); comma > 0 && comma + 1 < hint.size()) {
        const QString first = hint.left(comma + 1), second = hint.mid(comma + 1);
        if (fits(first) && fits(second))
            return {first, second};
    }
    // Cuts the hint into count slices at integer boundaries; 7 characters in 3 lines give lengths
    // 2, 2 and 3. count grows until every slice fits.
    for (qsizetype count = 2; count <= hint.size(); ++count) {
        QStringList lines;
        for (qsizetype k = 0; k < count; ++k)
            lines << hint.mid(k * hint.size() / count,
                              (k + 1) * hint.size() / count - k * hint.size() / count);
        if (std::all_of(lines.begin(), lines.end(), fits))
            return lines;
    }
    // Reached only when not even one character per line fits; the result is still one character
    // per line, wider than width.
    return QStringList(hint.split(QString(), Qt::SkipEmptyParts));
}

PitchComparisonView::PitchComparisonView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PitchComparisonView"));
}

void PitchComparisonView::setComparison(const VoiceComparison& comparison) {
    // A comparison that was not compared is not kept; a default one is stored in its place, and
    // any notice is dropped.
    comparison_ = comparison.compared ? comparison : VoiceComparison{};
    notice_.clear();
    update();
}

void PitchComparisonView::clear() {
    comparison_ = {};
    notice_.clear();
    update();
}

void PitchComparisonView::showNotice(const QString& notice) {
    comparison_ = {};
    notice_ = notice;
    update();
}

void PitchComparisonView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& p = palette();
    painter.fillRect(rect(), p.color(QPalette::Base));
    painter.setPen(p.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // The score column takes at most a third of the width; a view 300 px wide gets 100 px instead
    // of 110.
    const int scoreWidth = std::min(kScoreWidth, width() / 3);
    // The 14 px above the chart hold the legend row.
    const QRectF chart(kMargin, kMargin + 14, width() - scoreWidth - 2 * kMargin,
                       height() - 2 * kMargin - 14);
    // A view too small for a chart gets only its background and frame.
    if (chart.width() <= 0 || chart.height() <= 0)
        return;
    // The range is computed even without a comparison, so the empty chart still gets its grid.
    const Range range = rangeOf(comparison_);

    // Grid: a line every kGridStep semitones.
    painter.setPen(QPen(p.color(QPalette::Midlight), 1, Qt::DotLine));
    // Starts at the first multiple of kGridStep at or above range.low; a range of 9 to 17 gives
    // lines at 10, 12, 14 and 16.
    for (float st = std::ceil(range.low / kGridStep) * kGridStep; st <= range.high; st += kGridStep) {
        const double y = chart.bottom() - (st - range.low) / (range.high - range.low) * chart.height();
        painter.drawLine(QPointF(chart.left(), y), QPointF(chart.right(), y));
    }
    painter.setPen(p.color(QPalette::Mid));
    painter.drawLine(chart.bottomLeft(), chart.bottomRight());

    // Legend above the chart.
    painter.setFont(Skin::chineseFont(12));
    QColor model = p.color(QPalette::Dark);
    model.setAlpha(kModelAlpha);
    const QColor take = p.color(QPalette::Highlight);
    const QPen modelPen(model, kModelWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const QPen takePen(take, kTakeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Each legend entry takes 64 px, a 10 px pen sample and then its label; afterwards x lies past
    // both entries and starts the seconds box.
    int x = kMargin;
    for (const auto& [pen, label] :
         {std::pair{modelPen, QStringLiteral("示范")}, std::pair{takePen, QStringLiteral("我的")}}) {
        painter.setPen(pen);
        painter.drawLine(x + 4, kMargin + 6, x + 14, kMargin + 6);
        painter.setPen(p.color(QPalette::WindowText));
        painter.drawText(QRect(x + 22, kMargin - 2, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, label);
        x += 64;
    }
    if (!hasComparison()) {
        painter.setPen(p.color(QPalette::Mid));
        // On two lines where the chart is narrow (the kana chart's).
        const QString waiting = notice_.isEmpty() ? QStringLiteral("录音后在这里比较音高") : notice_;
        painter.drawText(
            chart, Qt::AlignCenter,
            hintLines(waiting, painter.fontMetrics(), static_cast<int>(chart.width())).join(u'\n'));
        return;
    }

    // The model's length, right of the legend where there is room for it.
    const QString seconds = QStringLiteral("%1 秒").arg(comparison_.durationMs() / 1000, 0, 'f', 1);
    const QRectF secondsBox(x, kMargin - 2, chart.right() - x, 16);
    // The length is drawn only when it fits between the legend and the chart's right edge, so it
    // never overlaps the legend.
    if (secondsBox.width() >= painter.fontMetrics().horizontalAdvance(seconds)) {
        painter.setPen(p.color(QPalette::Mid));
        painter.drawText(secondsBox, Qt::AlignRight | Qt::AlignVCenter, seconds);
    }

    // Without a brush, the closed subpaths, such as the circles of isolated frames, are stroked
    // rather than filled.
    painter.setBrush(Qt::NoBrush);
    // The model is drawn first, so the thin take line lies on top of the broad band.
    painter.setPen(modelPen);
    painter.drawPath(pathOf(comparison_.modelPitchHz, chart, range));
    painter.setPen(takePen);
    painter.drawPath(pathOf(comparison_.takePitchHz, chart, range));

    // Score and hints at the right.
    const QRectF column(width() - scoreWidth - kMargin / 2, kMargin, scoreWidth, height() - 2 * kMargin);
    painter.setPen(take);
    // "100 分" is about three and a half characters wide: a narrow view takes a smaller score.
    painter.setFont(Skin::chineseFont(std::clamp(std::min(height() / 4, scoreWidth * 2 / 7), 12, 30), true));
    // The score fills the top 45% of the column, aligned to its bottom, so it sits just above the
    // hints.
    const QRectF scoreBox(column.left(), column.top(), column.width(), column.height() * 0.45);
    painter.drawText(scoreBox, Qt::AlignHCenter | Qt::AlignBottom,
                     QStringLiteral("%1 分").arg(comparison_.score));
    painter.setPen(p.color(QPalette::WindowText));
    painter.setFont(Skin::chineseFont(12));
    const QRectF hintBox(column.left(), scoreBox.bottom() + 4, column.width(),
                         column.bottom() - scoreBox.bottom() - 4);
    QStringList lines;
    // Each hint is wrapped on its own, so no line ever mixes two hints.
    for (const QString& hint : comparison_.hintTexts())
        lines << hintLines(hint, painter.fontMetrics(), static_cast<int>(hintBox.width()));
    painter.drawText(hintBox, Qt::AlignHCenter | Qt::AlignTop, lines.join(u'\n'));
}

}  // namespace yx
