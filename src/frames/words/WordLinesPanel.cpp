/*
 * Builds the framed three-line panel and fills, hides and shows its lines. The constructor makes
 * each line with makeLine and stacks the lines with stretch factors taken from the height shares.
 * showCurrent reads the current row of the working table into the lines. applyView and reveal only
 * change visibility, so text set by showCurrent stays in place while a line is hidden.
 */
#include "frames/words/WordLinesPanel.h"

#include <QLabel>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "frames/common/WordDisplay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// Shares of the panel's height, in percent.
constexpr int kWordShare = 35;
constexpr int kRomanShare = 30;
constexpr int kMeaningShare = 35;

// Each line is centred and wraps. Its vertical policy is Ignored, so the layout's stretch factors
// alone set its height. It keeps its size when hidden, so the remaining lines do not take over a
// hidden line's share.
template <typename Label = QLabel>
Label* makeLine(QWidget* parent, const QString& name, const QFont& font) {
    auto* label = new Label(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setMinimumHeight(1);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    policy.setRetainSizeWhenHidden(true);
    label->setSizePolicy(policy);
    return label;
}

}  // namespace

WordLinesPanel::WordLinesPanel(const QString& panelName, const QString& prefix, QWidget* parent)
    : QFrame(parent) {
    setObjectName(panelName);
    setFrameShape(QFrame::StyledPanel);
    japaneseLine_ =
        makeLine<KanaAccentLabel>(this, prefix + QStringLiteral("_DispLabel"), Skin::japaneseFont(24));
    romanLine_ = makeLine(this, prefix + QStringLiteral("_RomanLabel"), Skin::latinFont(21));
    meaningLine_ = makeLine(this, prefix + QStringLiteral("_ChineseLabel"), Skin::chineseFont(24, true));
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(8, 4, 8, 4);
    lines->setSpacing(0);
    // The factors 35, 30 and 35 add up to 100. With 200 pixels between the margins, the lines get
    // about 70, 60 and 70 pixels.
    lines->addWidget(japaneseLine_, kWordShare);
    lines->addWidget(romanLine_, kRomanShare);
    lines->addWidget(meaningLine_, kMeaningShare);
}

void WordLinesPanel::clear() {
    japaneseLine_->clearAll();
    romanLine_->clear();
    meaningLine_->clear();
}

void WordLinesPanel::showCurrent(const WorkingTable& table, const KanaAccent& accent) {
    const WordLines lines = wordLinesOf(table);
    japaneseLine_->setText(lines.japanese);
    japaneseLine_->setAccent(accent);
    romanLine_->setText(table.text(QStringLiteral("Roman")));
    meaningLine_->setText(lines.meaning);
}

void WordLinesPanel::applyView(WordView view) {
    // Listening matches neither comparison, so all three lines hide.
    japaneseLine_->setVisible(view == WordView::Word);
    romanLine_->setVisible(view == WordView::Meaning);
    meaningLine_->setVisible(view == WordView::Meaning);
}

void WordLinesPanel::reveal() {
    japaneseLine_->show();
    romanLine_->show();
    meaningLine_->show();
}

}  // namespace yx
