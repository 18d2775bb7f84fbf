/*
 * Implements the bookkeeping that both kana drill pages share: loading and playing the clip of the
 * kana asked, resetting a pass, and recording each answer in the queue, on the count labels and in
 * the optional review. beginPass halts the page before it takes the new order. countAnswer reads
 * the queue's head before judging it.
 */
#include "frames/voice/KanaDrillPage.h"

#include <QLabel>

#include "audio/SoundPlay.h"
#include "frames/common/TempClipLoader.h"
#include "frames/common/WordDisplay.h"

namespace yx {

KanaDrillPage::KanaDrillPage(const KanaDrillContext& context, QWidget* parent)
    : QWidget(parent), context_(context) {}

bool KanaDrillPage::loadClip(int recNo) {
    context_.sound.stopSound(SoundPlay::ClipPlayer);
    context_.sound.closeSound(SoundPlay::ClipPlayer);
    askedAtMs_ = context_.clock.elapsedMs();
    return context_.clip.load(SoundPlay::ClipPlayer, context_.set.row(recNo).sound);
}

void KanaDrillPage::playClip() {
    context_.sound.playSound(SoundPlay::ClipPlayer);
}

void KanaDrillPage::beginPass(const std::vector<int>& order, KanaScript script,
                              const KanaDrillOptions& options) {
    halt();
    script_ = script;
    options_ = options;
    queue_.start(order);
    rightCount_ = wrongCount_ = 0;
    showCounts();
}

void KanaDrillPage::countAnswer(bool right, Drill drill, bool helped) {
    // An answer counts as helped after a peek or whenever the kana hint or the romanisation hint
    // is on. A wrong answer stays Wrong whatever the hints. The review is told before
    // queue_.judge, so queue_.head() is still the kana just asked.
    if (context_.review) {
        const bool hinted = helped || options_.kanaHint || options_.romanHint;
        const DrillOutcome outcome =
            !right ? DrillOutcome::Wrong : (hinted ? DrillOutcome::RightWithHelp : DrillOutcome::Right);
        context_.review->judgeKana(context_.set.answerText(queue_.head(), script_), drill, outcome,
                                   (context_.clock.elapsedMs() - askedAtMs_) / 1000.0);
    }
    queue_.judge(right);
    ++(right ? rightCount_ : wrongCount_);
    showCounts();
}

void KanaDrillPage::showCounts() {
    rightLabel_->setText(QString::number(rightCount_));
    wrongLabel_->setText(QString::number(wrongCount_));
    // Progress comes from the queue, so it only moves on right answers.
    progressLabel_->setText(positionText(queue_.done(), queue_.total()));
}

QLabel* drillLabel(QWidget* parent, const char* name, const QFont& font, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    return label;
}

}  // namespace yx
