/*
 * Builds and runs the listen-and-choose page: four rows of mark, lettered button and choice text,
 * a hint line, right and wrong counters, a play button and a progress line. Three clock timers
 * drive it. questionTimer_ runs askQueueHead, which loads the head kana's clip and enters Asking,
 * drawing a question through drawKanaQuestion and playing the clip. A click or key press goes
 * through choose into ShowingAnswer, which marks, counts and sounds the answer and starts
 * revealTimer_ and answerPauseTimer_. The pause ends in nextQuestion, which starts questionTimer_
 * again. phase_ gates choose, and enterIdle, reached from halt, a missing clip or the end of a
 * pass, stops all three timers.
 */
#include "frames/voice/KanaChoicePage.h"

#include <QLabel>
#include <QPushButton>

#include "core/Settings.h"
#include "frames/common/JudgingButtons.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// Row i starts at kRowTop + i * kRowStep, which gives 92, 168, 244 and 320 for rows A to D.
constexpr int kRowTop = 92;
constexpr int kRowStep = 76;
// Rows are 60 px tall, so the 76 px step leaves 16 px between them.
constexpr int kRowHeight = 60;

}  // namespace

KanaChoicePage::KanaChoicePage(const KanaDrillContext& context, QWidget* parent)
    : KanaDrillPage(context, parent),
      questionTimer_(context.clock, 1),
      answerPauseTimer_(context.clock, kNextMs),
      revealTimer_(context.clock, kRevealMs) {
    setObjectName(QStringLiteral("sTabSheet1"));
    buildControls();
    // The sound feedback is anchored to the first mark label, so it can only be built after
    // buildControls has created the marks.
    feedback_.emplace(choiceMarks_[0], context_.effects, context_.config,
                      settings::KanaDrills::ChoiceSoundHint);
    questionTimer_.setCallback([this] { askQueueHead(); });
    answerPauseTimer_.setCallback([this] { nextQuestion(); });
    revealTimer_.setCallback([this] { revealAnswer(); });
    // Listing the three timers here lets enterIdle stop all of them with one stopAll call.
    timers_ = PageTimers{&questionTimer_, &answerPauseTimer_, &revealTimer_};
}

void KanaChoicePage::buildControls() {
    auto* hintCaption = drillLabel(this, "sLabel1", Skin::chineseFont(21), QStringLiteral("提示:"));
    hintCaption->setGeometry(70, 22, 70, 40);
    hintLabel_ = drillLabel(this, "Lea_Label", Skin::japaneseFont(29));
    hintLabel_->setGeometry(140, 18, 400, 48);

    static constexpr const char* kButtonNames[] = {"sSpeedButton_A", "sSpeedButton_B", "sSpeedButton_C",
                                                   "sSpeedButton_D"};
    static constexpr const char* kMarkNames[] = {"Image_A", "Image_B", "Image_C", "Image_D"};
    static constexpr const char* kTextNames[] = {"Lea_Label_A", "Lea_Label_B", "Lea_Label_C", "Lea_Label_D"};
    for (int i = 0; i < kChoices; ++i) {
        const int top = kRowTop + i * kRowStep;
        choiceMarks_[i] = new QLabel(this);
        choiceMarks_[i]->setObjectName(QLatin1String(kMarkNames[i]));
        // The 48 px mark sits 6 px below the row top, which centres it in the 60 px row: (60 - 48)
        // / 2 = 6.
        choiceMarks_[i]->setGeometry(74, top + 6, 48, 48);
        hideAnswerMark(*choiceMarks_[i]);

        // The caption is the letter 'A' + i followed by a dot, so i = 2 gives "C.".
        auto* button = new QPushButton(QString(QChar(u'A' + i)) + QLatin1Char('.'), this);
        button->setObjectName(QLatin1String(kButtonNames[i]));
        button->setFont(Skin::latinFont(32));
        button->setGeometry(132, top, 86, kRowHeight);
        // i is captured by value, so each button passes its own position to choose.
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        choiceButtons_[i] = button;

        choiceTexts_[i] = drillLabel(this, kTextNames[i], Skin::japaneseFont(29));
        choiceTexts_[i]->setGeometry(236, top, 260, kRowHeight);
        // Choice texts stay hidden until enterAsking fills them.
        choiceTexts_[i]->hide();
    }

    answerKeys_ = new JudgingButtons(this, context_.clock);
    // Each choice gets a digit key and a letter key, so i = 2 answers to both 3 and C.
    for (int i = 0; i < kChoices; ++i)
        answerKeys_->add(choiceButtons_[i], {Qt::Key_1 + i, Qt::Key_A + i});

    auto* rightCaption = drillLabel(this, "sLabel2", Skin::chineseFont(21), QStringLiteral("正确:"));
    rightCaption->setGeometry(560, 120, 70, 32);
    rightLabel_ = drillLabel(this, "Right_Label", Skin::latinFont(21), QStringLiteral("0"));
    rightLabel_->setGeometry(630, 120, 100, 32);
    auto* wrongCaption = drillLabel(this, "sLabel3", Skin::chineseFont(21), QStringLiteral("错误:"));
    wrongCaption->setGeometry(560, 166, 70, 32);
    wrongLabel_ = drillLabel(this, "Wrong_Label", Skin::latinFont(21), QStringLiteral("0"));
    wrongLabel_->setGeometry(630, 166, 100, 32);

    playButton_ = new QPushButton(QStringLiteral("朗  读"), this);
    playButton_->setObjectName(QStringLiteral("sBitBtn_Play"));
    playButton_->setGeometry(560, 250, 150, 44);
    connect(playButton_, &QPushButton::clicked, this, [this] { playClip(); });

    progressLabel_ = drillLabel(this, "HX_JD_Lab", Skin::latinFont(21), QStringLiteral("0/0"));
    progressLabel_->setGeometry(20, 400, 200, 32);
}

// Clears the question, the cached hint texts and the choices so nothing from the previous pass
// shows. When the queue is already finished, no question is scheduled.
void KanaChoicePage::startPass(const std::vector<int>& order, KanaScript script,
                               const KanaDrillOptions& options) {
    beginPass(order, script, options);
    question_ = {};
    otherScript_.clear();
    roman_.clear();
    hintLabel_->clear();
    hideChoices();
    if (!queue_.isFinished())
        questionTimer_.start();
}

void KanaChoicePage::halt() {
    enterIdle();
}

// Rebuilds the hint from the cached otherScript_ and roman_, so it can change in the middle of a
// question without going back to the set. After startPass both are empty and the line stays blank.
void KanaChoicePage::setHints(bool kanaHint, bool romanHint) {
    options_.kanaHint = kanaHint;
    options_.romanHint = romanHint;
    hintLabel_->setText(kanaHintText(kanaHint, romanHint, otherScript_, roman_));
}

void KanaChoicePage::askQueueHead() {
    // No mark of the last question may stand beside this one.
    hideMarks();
    // A kana without a clip cannot be asked: the question stays away until a setting starts a new pass.
    if (queue_.isFinished() || !loadClip(queue_.head())) {
        enterIdle();
        return;
    }
    enterAsking(queue_.head());
}

// The bound is the number of choices actually drawn, not kChoices. With a set of three kana there
// are three choices, so position 3 (D) is ignored.
void KanaChoicePage::choose(int position) {
    if (phase_ != Phase::Asking || position < 0 || position >= static_cast<int>(question_.choices.size()))
        return;
    enterShowingAnswer(position);
}

void KanaChoicePage::nextQuestion() {
    hideMarks();
    hideChoices();
    questionTimer_.start();
}

// On a right answer this draws the tick again on the same mark. On a wrong answer it adds the tick
// beside the cross that is already showing.
void KanaChoicePage::revealAnswer() {
    showAnswerMark(*choiceMarks_[question_.rightPosition], AnswerMark::Right);
}

void KanaChoicePage::enterIdle() {
    timers_.stopAll();
    hideMarks();
    phase_ = Phase::Idle;
}

// Positions past the drawn choices get an empty text and are hidden and disabled. setHints is
// called again so the hint line shows the new kana.
void KanaChoicePage::enterAsking(int recNo) {
    question_ = drawKanaQuestion(context_.set, recNo, context_.clock);
    otherScript_ = context_.set.otherScriptText(recNo, script_);
    roman_ = context_.set.row(recNo).roman;
    for (int i = 0; i < kChoices; ++i) {
        const bool used = i < static_cast<int>(question_.choices.size());
        choiceTexts_[i]->setText(
            used ? context_.set.answerText(question_.choices[static_cast<size_t>(i)], script_) : QString());
        choiceTexts_[i]->setVisible(used);
        choiceButtons_[i]->setEnabled(used);
    }
    phase_ = Phase::Asking;
    answerKeys_->changed();
    answerKeys_->focusPage();
    hintLabel_->show();
    setHints(options_.kanaHint, options_.romanHint);
    playClip();
}

// The phase changes first, so any further click during the sounds and the pause is ignored by
// choose.
void KanaChoicePage::enterShowingAnswer(int position) {
    phase_ = Phase::ShowingAnswer;
    const bool right = position == question_.rightPosition;
    if (!right)
        hideMarks();
    showAnswerMark(*choiceMarks_[position], right ? AnswerMark::Right : AnswerMark::Wrong);
    countAnswer(right, Drill::KanaChoice);
    feedback_->playSound(right);
    if (queue_.isFinished()) {
        // The last kana was answered right: the page empties and the frame announces the end of the pass.
        enterIdle();
        hideChoices();
        emit passFinished();
        return;
    }
    if (options_.rightAnswerHint)
        revealTimer_.start();
    // A wrong answer with the hint waits 2000 ms, which leaves time to see the tick that appears
    // at 500 ms. Every other case waits 1500 ms, and without the hint no tick appears at all.
    answerPauseTimer_.start(!right && options_.rightAnswerHint ? kNextAfterHintMs : kNextMs);
}

// There is no bounds check, so position must be in 0 … 3.
std::optional<AnswerMark> KanaChoicePage::markAt(int position) const {
    return answerMarkOf(*choiceMarks_[position]);
}

void KanaChoicePage::hideMarks() {
    for (QLabel* mark : choiceMarks_)
        hideAnswerMark(*mark);
}

// The text is cleared as well as hidden, so a choice never shows stale text when it becomes
// visible again.
void KanaChoicePage::hideChoices() {
    for (QLabel* text : choiceTexts_) {
        text->clear();
        text->hide();
    }
}

}  // namespace yx
