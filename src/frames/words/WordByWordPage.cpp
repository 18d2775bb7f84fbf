/*
 * Builds the judging panel of the word-by-word drill and runs the per-word phase machine on top of
 * the shared drill page. Each head word shown by the base class enters Asking, which resets the
 * prompt, restarts the countdown and plays the word. The judging buttons then lead through
 * Confirming or ReadingAloud to Judged. Every button handler first asks canJudgeIn, so a press in
 * a phase that does not show that button, or once the queue is finished, does nothing. Only
 * confirmedRight and nextWord report a judgement and move the queue on.
 */
#include "frames/words/WordByWordPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "frames/common/FrameServices.h"
#include "frames/common/JudgingButtons.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// Gives each judging button at least 120 by 40 pixels and the bold 16-point Chinese font; the
// button is created on the panel and reparented later by judgingPage.
QToolButton* makeJudgingButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf8(caption));
    button->setFont(Skin::chineseFont(16, true));
    button->setMinimumSize(120, 40);
    return button;
}

// Centres the buttons between two equal stretches, 24 pixels apart; setParent moves each button
// onto this page, so the stacked widget only shows the buttons of its current page.
QWidget* judgingPage(QWidget* parent, std::initializer_list<QToolButton*> buttons) {
    auto* page = new QWidget(parent);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    row->addStretch(1);
    for (QToolButton* button : buttons) {
        button->setParent(page);
        row->addWidget(button);
    }
    row->addStretch(1);
    return page;
}

}  // namespace

// The base class builds the word lines, the body and the view bar, and the judging panel goes into
// the body. The timer callback is set after buildJudging because countdownTick writes to
// promptLabel_.
WordByWordPage::WordByWordPage(FrameServices& services, WorkingTable& table, DrillPageHooks hooks,
                               QWidget* parent)
    : WordDrillPage(services, table,
                    DrillPageNames{"sTabSheet3", "sPanel49", "ZC", "sSpeedButton11",
                                   settings::WordLearning::WordByWordMode},
                    std::move(hooks), parent),
      countdownTimer_(services.app.clock, kTickMs, false) {
    body()->addWidget(buildJudging());
    countdownTimer_.setCallback([this] { countdownTick(); });
}

QWidget* WordByWordPage::buildJudging() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("sPanel50"));
    panel->setFrameShape(QFrame::StyledPanel);
    promptLabel_ = new QLabel(panel);
    promptLabel_->setObjectName(QStringLiteral("sLabel7"));
    promptLabel_->setFont(Skin::chineseFont(16));
    judgingButtons_ = new QStackedWidget(panel);
    judgingButtons_->setObjectName(QStringLiteral("sPageControl2"));
    rememberButton_ = makeJudgingButton(panel, "sSpeedButton6", "记 得");
    forgetButton_ = makeJudgingButton(panel, "sSpeedButton7", "不记得");
    rightButton_ = makeJudgingButton(panel, "sSpeedButton8", "正 确");
    wrongButton_ = makeJudgingButton(panel, "sSpeedButton9", "错 误");
    nextWordButton_ = makeJudgingButton(panel, "sSpeedButton10", "下一个");
    // Pages are added in the order of JudgingPage, since setCurrentIndex uses kRemember, kConfirm
    // and kNext as indices.
    judgingButtons_->addWidget(judgingPage(judgingButtons_, {rememberButton_, forgetButton_}));
    judgingButtons_->addWidget(judgingPage(judgingButtons_, {rightButton_, wrongButton_}));
    judgingButtons_->addWidget(judgingPage(judgingButtons_, {nextWordButton_}));

    // The same keys are bound on different pages (1 and A for both 记 得 and 正 确), and judgingKeys_
    // is told of every page switch through currentChanged.
    judgingKeys_ = new JudgingButtons(this, services_.app.clock);
    judgingKeys_->add(rememberButton_, {Qt::Key_1, Qt::Key_A, Qt::Key_Space});
    judgingKeys_->add(forgetButton_, {Qt::Key_2, Qt::Key_B});
    judgingKeys_->add(rightButton_, {Qt::Key_1, Qt::Key_A});
    judgingKeys_->add(wrongButton_, {Qt::Key_2, Qt::Key_B});
    judgingKeys_->add(nextWordButton_, {Qt::Key_Return});
    connect(judgingButtons_, &QStackedWidget::currentChanged, this, [this] { judgingKeys_->changed(); });

    connect(rememberButton_, &QToolButton::clicked, this, [this] { remembered(); });
    connect(forgetButton_, &QToolButton::clicked, this, [this] { forgotten(); });
    connect(rightButton_, &QToolButton::clicked, this, [this] { confirmedRight(); });
    connect(wrongButton_, &QToolButton::clicked, this, [this] { confirmedWrong(); });
    connect(nextWordButton_, &QToolButton::clicked, this, [this] { nextWord(); });

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 6, 10, 8);
    column->setSpacing(6);
    column->addWidget(promptLabel_);
    column->addWidget(judgingButtons_);
    return panel;
}

void WordByWordPage::clearForModeEntry() {
    WordDrillPage::clearForModeEntry();
    enterIdle();
}

void WordByWordPage::showStartingPrompt() {
    promptLabel_->setText(QString::fromUtf8(kJudgePrompt) + QString::number(kJudgingSeconds));
    judgingButtons_->setCurrentIndex(kRemember);
}

void WordByWordPage::headShown() {
    enterAsking();
}

void WordByWordPage::enterIdle() {
    phase_ = Phase::Idle;
    countdownTimer_.stop();
    promptLabel_->clear();
    judgingButtons_->setCurrentIndex(kRemember);
}

void WordByWordPage::enterAsking() {
    // Every new word starts at the first judging page with the full time, also after a reload that left
    // the page elsewhere.
    phase_ = Phase::Asking;
    showStartingPrompt();
    // The start tick is taken before the timer starts, so the first tick measures from this word's
    // display and not from an earlier word.
    countdownStartTick_ = services_.app.clock.tickCount();
    countdownTimer_.start();
    judgingKeys_->focusPage();
    play();
}

void WordByWordPage::enterConfirming() {
    phase_ = Phase::Confirming;
    judgingButtons_->setCurrentIndex(kConfirm);
    promptLabel_->setText(QString::fromUtf8(kConfirmPrompt));
    // Stopping the countdown here keeps a late tick from timing out a word the learner has already
    // claimed to remember.
    countdownTimer_.stop();
    lines().reveal();
    play();
}

void WordByWordPage::enterReadingAloud() {
    phase_ = Phase::ReadingAloud;
    judgingButtons_->setCurrentIndex(kNext);
    promptLabel_->setText(QString::fromUtf8(kReadAloudPrompt));
    countdownTimer_.stop();
    play();
}

void WordByWordPage::enterJudged() {
    phase_ = Phase::Judged;
}

void WordByWordPage::countdownTick() {
    // Unsigned: the tick counter may wrap during a countdown.
    const std::uint32_t seconds = (services_.app.clock.tickCount() - countdownStartTick_) / 1000u;
    // Strictly greater: the prompt counts down to 0 at 15 seconds, and the time-out comes with the
    // first tick at 16 seconds or later.
    if (seconds > static_cast<std::uint32_t>(kJudgingSeconds)) {
        // Time is up; a tick that comes late (the program was busy) times out all the same.
        lines().reveal();
        enterReadingAloud();
        return;
    }
    promptLabel_->setText(QString::fromUtf8(kJudgePrompt) + QString::number(kJudgingSeconds - seconds));
}

bool WordByWordPage::canJudgeIn(std::initializer_list<Phase> phases) const {
    // A finished queue has no head word, so every judging button is ignored then, whatever the
    // phase.
    return !queue().isFinished() && std::find(phases.begin(), phases.end(), phase_) != phases.end();
}

void WordByWordPage::remembered() {
    // Idle is accepted too, so a 记 得 pressed before any countdown started still leads to
    // confirmation.
    if (canJudgeIn({Phase::Idle, Phase::Asking}))
        enterConfirming();
}

void WordByWordPage::forgotten() {
    if (!canJudgeIn({Phase::Idle, Phase::Asking}))
        return;
    lines().reveal();
    enterReadingAloud();
}

void WordByWordPage::confirmedWrong() {
    // The word was revealed when the learner said they remembered it.
    if (canJudgeIn({Phase::Confirming}))
        enterReadingAloud();
}

void WordByWordPage::confirmedRight() {
    if (!canJudgeIn({Phase::Confirming}))
        return;
    // The judgement is reported before the queue moves, while the table still stands at the judged
    // word.
    services_.judgeWord(table_, Drill::WordByWord, DrillOutcome::Right);
    enterJudged();
    // With fewer than two words left, this right answer takes the last one: the round-end box
    // replaces judgeAndShowNext, and the queue itself is not judged here.
    if (queue().left() < 2) {
        finishRound(kRoundEndText);
        return;
    }
    judgeAndShowNext(true);
}

void WordByWordPage::nextWord() {
    if (!canJudgeIn({Phase::ReadingAloud}))
        return;
    // A wrong judgement sends the word behind all others, so the round never ends on 下一个.
    services_.judgeWord(table_, Drill::WordByWord, DrillOutcome::Wrong);
    enterJudged();
    judgeAndShowNext(false);
}

}  // namespace yx
