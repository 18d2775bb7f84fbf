#pragma once
// FitLineLabel: a one-line label of the full-screen display. Its text is drawn in the label's font while it
// fits the label's width; a longer line is drawn in a smaller size of the same font so that it is shown
// whole instead of being cut off. The accent of the kana it shows is marked in the font the text is drawn in.

#include "ui/KanaAccentLabel.h"

namespace yx {

class FitLineLabel : public KanaAccentLabel {
    Q_OBJECT
public:
    // The smallest pixel size a line is scaled down to.
    static constexpr int kMinPixelSize = 8;

    explicit FitLineLabel(QWidget* parent = nullptr);

    // The font the current text is drawn in at the current width.
    QFont fittedFont() const;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    QFont textFont() const override { return fittedFont(); }
};

}  // namespace yx
