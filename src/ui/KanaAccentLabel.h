#pragma once
// KanaAccentLabel: a one-line label that marks the pitch accent of the kana it shows, the way accent
// dictionaries do: a line over the high morae, a short drop after the accented mora, and after the word a
// short dashed line for the particle that follows — high after a flat word, low after a word accented on its
// last mora. The kana may be part of a longer text ("先生 (せんせい)"); its last occurrence is marked. Marks
// are drawn only while the accent's morae are those of the kana, the text fits on one line, and marks are
// shown at all (the program's "显示声调" setting, one switch for every label).

#include <QLabel>
#include <QLineF>
#include <QList>

#include "content/PitchAccent.h"

namespace yx {

// The kana of a text and its accent; an empty accent marks nothing.
struct KanaAccent {
    QString kana;
    WordAccent accent;

    bool operator==(const KanaAccent&) const = default;
};

// Where the marks of an accent lie in a label, in the label's coordinates.
struct AccentMarks {
    QList<QLineF> highLines;  // over each run of high morae
    QList<QLineF> drops;      // down from the end of the line after each accented mora
    QLineF particle;          // after the word; null when the accent has none to show (types 1 … N-1)
    bool particleHigh = false;

    bool isEmpty() const { return highLines.isEmpty() && drops.isEmpty() && particle.isNull(); }
};

class KanaAccentLabel : public QLabel {
    Q_OBJECT
public:
    explicit KanaAccentLabel(QWidget* parent = nullptr);

    // The kana (within the text) to mark and its accent; an empty accent takes the marks away.
    void setAccent(const KanaAccent& accent);
    const KanaAccent& accent() const { return accent_; }
    // Clears the text and the accent.
    void clearAll();

    // The one switch for every label; labels on screen repaint at once.
    static void setMarksShown(bool shown);
    static bool marksShown();

    // The marks at the current size, text and font; empty when nothing is to be marked.
    AccentMarks accentMarks() const;
    // The left and right edges of each mora of the marked kana; empty when it is not in the text.
    QList<std::pair<qreal, qreal>> moraEdges() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The font and the text as drawn (a label that scales or shortens its text answers what it draws).
    virtual QFont textFont() const { return font(); }
    virtual QString drawnText() const { return text(); }
    // Draws the marks over what has been painted.
    void paintAccentMarks(QPainter& painter) const;

private:
    // The rectangle the text's line is laid out in, and the text's left edge in it.
    QRectF textRect() const;

    KanaAccent accent_;
};

}  // namespace yx
