/*
 * Draws pitch-accent marks over a QLabel's own painting. paintEvent lets QLabel paint first, then
 * paintAccentMarks asks accentMarks(). That method places the text line with textRect(), finds
 * each mora of the kana's last occurrence with moraEdges(), and turns each accent phrase into high
 * lines, drops and a particle line. A flag shared by every instance, changed through
 * setMarksShown, turns the marks off everywhere at once and repaints the labels.
 */
#include "ui/KanaAccentLabel.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace yx {
namespace {

// One value for every label. It is read on each paint, so a change applies without any per-label
// state.
bool marksShownEverywhere = true;

// Sizes of the marks, in ems of the text's font.
constexpr qreal kLineAboveBaseline = 0.98;  // the high line, just over the kana
constexpr qreal kDropLength = 0.3;
constexpr qreal kParticleGap = 0.08;
constexpr qreal kParticleLength = 0.35;
constexpr qreal kMoraInset = 0.04;  // a run of high morae starts and ends this far inside its morae

}  // namespace

KanaAccentLabel::KanaAccentLabel(QWidget* parent) : QLabel(parent) {}

void KanaAccentLabel::setAccent(const KanaAccent& accent) {
    // An equal accent changes nothing and skips the repaint.
    if (accent_ == accent)
        return;
    accent_ = accent;
    update();
}

void KanaAccentLabel::clearAll() {
    clear();
    // A default KanaAccent has an empty accent, so accentMarks() then returns no marks.
    setAccent({});
}

void KanaAccentLabel::setMarksShown(bool shown) {
    if (marksShownEverywhere == shown)
        return;
    marksShownEverywhere = shown;
    // Walks every widget of the application so labels already on screen repaint with the new
    // setting. qobject_cast also matches subclasses of this label.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* label = qobject_cast<KanaAccentLabel*>(widget))
            label->update();
    }
}

bool KanaAccentLabel::marksShown() {
    return marksShownEverywhere;
}

QRectF KanaAccentLabel::textRect() const {
    const QFontMetricsF metrics(textFont());
    // Starts from the contents rectangle with the margin taken off every side. Then the indent is
    // taken off the side the text is aligned to.
    QRectF area = QRectF(contentsRect()).adjusted(margin(), margin(), -margin(), -margin());
    // A label's indent: as set, else half an "x" beside a frame, else none.
    int indentation = indent();
    if (indentation < 0)
        indentation = frameWidth() > 0 ? QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    // visualAlignment resolves leading and trailing alignment for the layout direction, so
    // AlignLeft below means the screen's left.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    if (align & Qt::AlignLeft)
        area.setLeft(area.left() + indentation);
    else if (align & Qt::AlignRight)
        area.setRight(area.right() - indentation);
    const qreal width = metrics.horizontalAdvance(drawnText());
    const qreal height = metrics.height();
    // Centred unless aligned: for a 100-wide area at left 0 and text 60 wide, x is 20.
    qreal x = area.left() + (area.width() - width) / 2;
    if (align & Qt::AlignLeft)
        x = area.left();
    else if (align & Qt::AlignRight)
        x = area.right() - width;
    qreal y = area.top() + (area.height() - height) / 2;
    if (align & Qt::AlignTop)
        y = area.top();
    else if (align & Qt::AlignBottom)
        y = area.bottom() - height;
    return {x, y, width, height};
}

QList<std::pair<qreal, qreal>> KanaAccentLabel::moraEdges() const {
    const QString shown = drawnText();
    // An empty kana is treated as not found. Otherwise the last occurrence is used, so a reading
    // placed after its word is marked even when the same kana also appears earlier.
    const qsizetype start = accent_.kana.isEmpty() ? -1 : shown.lastIndexOf(accent_.kana);
    if (start < 0)
        return {};
    const QFontMetricsF metrics(textFont());
    const qreal left = textRect().left();
    QList<std::pair<qreal, qreal>> edges;
    // Each span is offset by the kana's position in the shown text. Each edge is the advance of
    // the whole prefix up to it, not a sum of per-character widths.
    for (const MoraSpan& span : moraSpans(accent_.kana)) {
        const qsizetype from = start + span.start;
        edges.append({left + metrics.horizontalAdvance(shown.left(from)),
                      left + metrics.horizontalAdvance(shown.left(from + span.length))});
    }
    return edges;
}

AccentMarks KanaAccentLabel::accentMarks() const {
    AccentMarks marks;
    if (!marksShownEverywhere || accent_.accent.isEmpty())
        return marks;
    const QList<std::pair<qreal, qreal>> edges = moraEdges();
    // A text wider than the label is wrapped or cut off, and its morae are not where one line puts them.
    if (edges.size() != accentMorae(accent_.accent) || textRect().width() > contentsRect().width())
        return marks;
    const QFontMetricsF metrics(textFont());
    // The em is the advance of "あ" in the text font, and every mark size scales with it.
    const qreal em = metrics.horizontalAdvance(QChar(u'あ'));
    const QRectF rect = textRect();
    // The high line sits 0.98 em above the baseline, clamped to y 1 so it stays inside the label.
    // With top 0, ascent 16 and em 16, 16 − 15.68 = 0.32, which is raised to 1.
    const qreal lineY = std::max<qreal>(1, rect.top() + metrics.ascent() - kLineAboveBaseline * em);
    const qreal dropY = lineY + kDropLength * em;
    const qreal inset = kMoraInset * em;
    // Running index of this phrase's first mora among all the edges, across phrases.
    int first = 0;  // the phrase's first mora among all
    for (const AccentPhrase& phrase : accent_.accent) {
        for (int i = 0; i < phrase.morae; ++i) {
            // Only the first mora of a run of high morae starts a line; the loop below extends it
            // to the run's last high mora. Three high morae in a row give one line, from the first
            // one's left edge to the third one's right edge, each end pulled in by the inset.
            if (!isHighMora(phrase, i) || (i > 0 && isHighMora(phrase, i - 1)))
                continue;
            int last = i;
            while (last + 1 < phrase.morae && isHighMora(phrase, last + 1))
                ++last;
            marks.highLines.append(
                QLineF(edges[first + i].first + inset, lineY, edges[first + last].second - inset, lineY));
        }
        // A type n above 0 is the accented mora's 1-based position, so the drop falls at the right
        // end of mora n. Type 0 gets no drop.
        if (phrase.type > 0) {
            const qreal x = edges[first + phrase.type - 1].second - inset;
            marks.drops.append(QLineF(x, lineY, x, dropY));
        }
        first += phrase.morae;
    }
    const AccentPhrase& last = accent_.accent.last();
    // A particle is shown only after a flat word (type 0, drawn high) or after a word accented on
    // its last mora (drawn low). Any other type leaves the particle null.
    if (last.type == 0 || last.type == last.morae) {
        marks.particleHigh = last.type == 0;
        const qreal x = edges.last().second + kParticleGap * em;
        const qreal y = marks.particleHigh ? lineY : dropY;
        marks.particle = QLineF(x, y, x + kParticleLength * em, y);
    }
    return marks;
}

void KanaAccentLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    QPainter painter(this);
    // Painted after QLabel, so the marks lie on top of the text.
    paintAccentMarks(painter);
}

void KanaAccentLabel::paintAccentMarks(QPainter& painter) const {
    const AccentMarks marks = accentMarks();
    if (marks.isEmpty())
        return;
    const qreal em = QFontMetricsF(textFont()).horizontalAdvance(QChar(u'あ'));
    // The pen is the label's text colour, em/14 wide but at least 1.5. Flat caps end each line
    // exactly at its computed x.
    QPen pen(palette().color(foregroundRole()), std::max<qreal>(1.5, em / 14), Qt::SolidLine, Qt::FlatCap);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    for (const QLineF& line : marks.highLines)
        painter.drawLine(line);
    for (const QLineF& drop : marks.drops)
        painter.drawLine(drop);
    if (!marks.particle.isNull()) {
        // Only the particle is dashed. The pen is changed after the solid lines are drawn, and
        // save/restore returns the painter to the caller unchanged.
        pen.setDashPattern({1.5, 1.5});
        painter.setPen(pen);
        painter.drawLine(marks.particle);
    }
    painter.restore();
}

}  // namespace yx
