#pragma once
// ElidedLabel: a one-line label that keeps its whole text but, where the text is wider than the label, draws
// it cut short with "…" and shows the whole text as its tooltip. It asks for no more width than a few
// characters, so a long name never pushes its neighbours in a layout aside. The accent of the kana it shows
// is marked while the kana is drawn whole.

#include "ui/KanaAccentLabel.h"

namespace yx {

class ElidedLabel : public KanaAccentLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as drawn at the label's current width.
    QString shownText() const;

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    QString drawnText() const override { return shownText(); }
};

}  // namespace yx
