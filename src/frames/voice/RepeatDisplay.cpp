/*
 * Builds the three centred, word-wrapping labels of the repeat display and stacks them on every
 * resize, using the heights from repeatBandHeights.
 */
#include "frames/voice/RepeatDisplay.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

#include "ui/Skin.h"

namespace yx {
namespace {

// Share of the panel's height taken by the top band and by the bottom band each.
constexpr double kOuterBandShare = 0.34;

QLabel* bandLabel(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// A height of 100 gives bands of 34, 32 and 34. A height of 25 gives 0.34*25 = 8.5, which rounds
// to 8, so the bands are 8, 9 and 8. The max keeps the middle band from going below 0.
BandHeights repeatBandHeights(int height) {
    // std::lrint rounds halves to the even neighbour in the default rounding mode.
    const int outer = static_cast<int>(std::lrint(kOuterBandShare * height));
    return {outer, std::max(0, height - 2 * outer), outer};
}

RepeatDisplay::RepeatDisplay(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("sPanel107"));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    japanese_ = bandLabel(this, "FD_DispLabel", Skin::japaneseFont(24));
    roman_ = bandLabel(this, "FD_RomanLabel", Skin::latinFont(21));
    chinese_ = bandLabel(this, "FD_ChineseLabel", Skin::chineseFont(24, true));
}

void RepeatDisplay::showLines(const QString& japanese, const QString& roman, const QString& chinese) {
    japanese_->setText(japanese);
    // An empty romanisation keeps the text of the previous item in the middle band.
    if (!roman.isEmpty())
        roman_->setText(roman);
    chinese_->setText(chinese);
}

void RepeatDisplay::clear() {
    japanese_->clear();
    roman_->clear();
    chinese_->clear();
}

void RepeatDisplay::resizeEvent(QResizeEvent* event) {
    // The labels are stacked with no gaps, each inset 8 pixels on both sides. The bottom band
    // starts where the top and middle bands end.
    QFrame::resizeEvent(event);
    const BandHeights bands = repeatBandHeights(height());
    const int w = width();
    constexpr int kSideMargin = 8;
    japanese_->setGeometry(kSideMargin, 0, w - 2 * kSideMargin, bands.top);
    roman_->setGeometry(kSideMargin, bands.top, w - 2 * kSideMargin, bands.middle);
    chinese_->setGeometry(kSideMargin, bands.top + bands.middle, w - 2 * kSideMargin, bands.bottom);
}

}  // namespace yx
