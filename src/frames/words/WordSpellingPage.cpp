/*
 * Adds a typed-answer row to the shared drill page for spelling mode and moves each word through
 * phases. The phase is Idle after a mode entry and Answering once headShown plays the word and
 * focuses the box. It becomes AnswerPause after a judged answer, or RoundOver when too few words
 * are left. An Enter is checked against the row's HanZi and JiaMing and reported to judgeWord. The
 * answer is then shown with a mark and the revealed lines, and the pause timer calls
 * judgeAndShowNext with the stored result.
 */
#include "frames/words/WordSpellingPage.h"

#include <QHBoxLayout>
#include <QLabel>

#include "content/WorkingTable.h"
#include "frames/common/AnswerCheck.h"
#include "frames/common/AnswerEdit.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/common/EffectSound.h"
#include "frames/common/FrameServices.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kMarkSide = 38;
constexpr int kAnswerWidth = 420;

}  // namespace

WordSpellingPage::WordSpellingPage(FrameServices& services, WorkingTable& table, DrillPageHooks hooks,
                                   QWidget* parent)
    : WordDrillPage(services, table,
                    DrillPageNames{"sTabSheet4", "sPanel82", "PX", "sSpeedButton12",
                                   settings::WordLearning::SpellingMode},
                    std::move(hooks), parent),
      answerPauseTimer_(services.app.clock, kRightPauseMs),
      effects_(std::make_unique<EffectSound>(services.sound, services.app.folder)) {
    body()->addWidget(buildAnswer());
    // feedback_ needs answerMark_, so it is made only after buildAnswer.
    feedback_ = std::make_unique<AnswerFeedback>(answerMark_, *effects_, services.app.config);
    // The callback reads lastAnswerRight_, which answerSubmitted sets before the timer starts.
    answerPauseTimer_.setCallback([this] { judgeAndShowNext(lastAnswerRight_); });
    connect(answerEdit_, &AnswerEdit::answerSubmitted, this, &WordSpellingPage::answerSubmitted);
}

WordSpellingPage::~WordSpellingPage() = default;

QWidget* WordSpellingPage::buildAnswer() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("sPanel83"));
    panel->setFrameShape(QFrame::StyledPanel);
    answerEdit_ = new AnswerEdit(panel);
    answerEdit_->setObjectName(QStringLiteral("sEdit1"));
    answerEdit_->setFrame(false);
    answerEdit_->setFont(Skin::japaneseFont(24));
    answerEdit_->setAlignment(Qt::AlignCenter);
    answerEdit_->setFixedWidth(kAnswerWidth);
    answerEdit_->setMinimumHeight(kMarkSide + 4);
    answerEdit_->setPlaceholderText(QStringLiteral("输入单词后按回车"));
    answerMark_ = new QLabel(panel);
    answerMark_->setObjectName(QStringLiteral("Image2"));
    answerMark_->setFixedSize(kMarkSide, kMarkSide);
    // The mark keeps its room while hidden, so showing it does not shift the answer box.
    QSizePolicy keepRoom = answerMark_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    answerMark_->setSizePolicy(keepRoom);
    answerMark_->hide();

    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    row->addStretch(1);
    // A blank as wide as the mark keeps the box in the middle.
    row->addSpacing(kMarkSide);
    row->addWidget(answerEdit_);
    row->addWidget(answerMark_);
    row->addStretch(1);
    return panel;
}

void WordSpellingPage::clearForModeEntry() {
    WordDrillPage::clearForModeEntry();
    enterIdle();
}

void WordSpellingPage::headShown() {
    enterAnswering();
}

void WordSpellingPage::viewChosen() {
    focusAnswer();
}

void WordSpellingPage::playClicked() {
    play();
    focusAnswer();
}

void WordSpellingPage::focusAnswer() {
    // Focus goes to the answer box only while the page is visible.
    if (isVisible())
        answerEdit_->setFocus();
}

void WordSpellingPage::enterIdle() {
    phase_ = Phase::Idle;
    // Stopping the timer keeps a pending pause from advancing a round that has been left.
    answerPauseTimer_.stop();
    answerEdit_->clear();
    feedback_->clear();
}

void WordSpellingPage::enterAnswering() {
    phase_ = Phase::Answering;
    answerEdit_->clear();
    feedback_->clear();
    play();
    focusAnswer();
}

void WordSpellingPage::enterAnswerPause() {
    phase_ = Phase::AnswerPause;
    answerPauseTimer_.start(lastAnswerRight_ ? kRightPauseMs : kWrongPauseMs);
}

void WordSpellingPage::enterRoundOver() {
    phase_ = Phase::RoundOver;
    finishRound(kRoundEndText);
}

void WordSpellingPage::answerSubmitted(const QString& text) {
    // No word, or the word on screen is answered already.
    if (queue().isFinished() || (phase_ != Phase::Idle && phase_ != Phase::Answering))
        return;
    if (text.trimmed().isEmpty())
        return;  // a stray Enter costs no word
    lastAnswerRight_ =
        isRightAnswer(text, {table_.text(QStringLiteral("HanZi")), table_.text(QStringLiteral("JiaMing"))});
    services_.judgeWord(table_, Drill::Spelling,
                        lastAnswerRight_ ? DrillOutcome::Right : DrillOutcome::Wrong);
    feedback_->show(lastAnswerRight_);
    lines().reveal();
    // With left() at 0 or 1 the round ends at once, with no pause. At 2 or more, the pause timer
    // leads on to judgeAndShowNext.
    if (queue().left() < 2)
        enterRoundOver();
    else
        enterAnswerPause();
}

}  // namespace yx
