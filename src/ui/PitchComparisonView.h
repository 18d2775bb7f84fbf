#pragma once
// The result of comparing a learner's take with the model clip: the two pitch curves on the model's time
// axis (the take warped onto it and moved into the model's register, so the shapes can be compared), the
// score and up to two hints. Colours come from the palette, which the skin sets, so a change of colour
// scheme repaints the view: the model's curve as a broad band in Dark, the take's as a thin line in
// Highlight, the grid in Mid, text in WindowText on Base. Before a take is compared the view shows only an
// empty chart with a line saying what will appear there.

#include <QWidget>

#include "audio/analysis/VoiceComparison.h"

class QFontMetrics;

namespace yx {

// A hint broken into lines no wider than `width` for the narrow score column: whole where it fits, else
// after its comma where both halves fit, else into lines of equal character counts, so that no line is
// left with a lone character.
QStringList hintLines(const QString& hint, const QFontMetrics& metrics, int width);

class PitchComparisonView : public QWidget {
    Q_OBJECT
public:
    explicit PitchComparisonView(QWidget* parent = nullptr);

    // Shows `comparison`; one that was not compared (a model without voice) clears the view.
    void setComparison(const VoiceComparison& comparison);
    void clear();
    // Instead of a comparison, a line saying why there is none (a take too long to compare); clear() or a
    // comparison takes it away.
    void showNotice(const QString& notice);
    const QString& notice() const { return notice_; }
    bool hasComparison() const { return comparison_.compared; }
    const VoiceComparison& comparison() const { return comparison_; }

    QSize sizeHint() const override { return {420, 130}; }
    QSize minimumSizeHint() const override { return {200, 80}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    VoiceComparison comparison_;
    QString notice_;
};

}  // namespace yx
