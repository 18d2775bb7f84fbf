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

QLabel* makeLine(QWidget* parent, const QString& name, const QFont& font) {
    auto* label = new QLabel(parent);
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
    DispLabel = makeLine(this, prefix + QStringLiteral("_DispLabel"), Skin::japaneseFont(24));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(21);
    RomanLabel = makeLine(this, prefix + QStringLiteral("_RomanLabel"), arial);
    ChineseLabel = makeLine(this, prefix + QStringLiteral("_ChineseLabel"), Skin::chineseFont(24, true));
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(8, 4, 8, 4);
    lines->setSpacing(0);
    lines->addWidget(DispLabel, kWordShare);
    lines->addWidget(RomanLabel, kRomanShare);
    lines->addWidget(ChineseLabel, kMeaningShare);
}

void WordLinesPanel::clear() {
    DispLabel->clear();
    RomanLabel->clear();
    ChineseLabel->clear();
}

void WordLinesPanel::showCurrent(const WorkingTable& table) {
    const WordLines lines = wordLinesOf(table);
    DispLabel->setText(lines.japanese);
    RomanLabel->setText(table.text(QStringLiteral("Roman")));
    ChineseLabel->setText(lines.meaning);
}

void WordLinesPanel::applyView(WordView view) {
    DispLabel->setVisible(view == WordView::Word);
    RomanLabel->setVisible(view == WordView::Meaning);
    ChineseLabel->setVisible(view == WordView::Meaning);
}

void WordLinesPanel::reveal() {
    DispLabel->show();
    RomanLabel->show();
    ChineseLabel->show();
}

}  // namespace yx
