/*
 * Stacks one word's three lines as centred, wrapping labels in a framed panel. fill reads the
 * table's current row, taking the Japanese and the meaning through the shared display rule and the
 * middle line from the raw Roman field.
 */
#include "frames/words/ReviewWordLines.h"

#include <QLabel>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "frames/common/WordDisplay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kOuterShare = 35;  // per cent of the height for the Japanese and the meaning band
// The romanisation band gets the rest: 100 − 2 × 35 = 30.
constexpr int kMiddleShare = 100 - 2 * kOuterShare;

QLabel* makeLine(QWidget* parent, const QString& name, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    // The bands share the height by their stretch, whatever the text.
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    return label;
}

}  // namespace

ReviewWordLines::ReviewWordLines(const QString& name, const QString& prefix, QWidget* parent)
    : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    QFont roman(QStringLiteral("Arial"));
    roman.setPixelSize(21);
    japanese_ = makeLine(this, prefix + QStringLiteral("_DispLabel"), Skin::japaneseFont(24));
    roman_ = makeLine(this, prefix + QStringLiteral("_RomanLabel"), roman);
    meaning_ = makeLine(this, prefix + QStringLiteral("_ChineseLabel"), Skin::chineseFont(24, true));
    auto* bands = new QVBoxLayout(this);
    bands->setContentsMargins(10, 4, 10, 4);
    bands->setSpacing(0);
    // The stretch factors 35, 30 and 35 split the inner height. For example, 200 pixels gives the
    // three bands about 70, 60 and 70.
    bands->addWidget(japanese_, kOuterShare);
    bands->addWidget(roman_, kMiddleShare);
    bands->addWidget(meaning_, kOuterShare);
}

void ReviewWordLines::clear() {
    japanese_->clear();
    roman_->clear();
    meaning_->clear();
}

void ReviewWordLines::fill(const WorkingTable& table) {
    const WordLines lines = wordLinesOf(table);
    japanese_->setText(lines.japanese);
    roman_->setText(table.text(QStringLiteral("Roman")));
    meaning_->setText(lines.meaning);
}

}  // namespace yx
