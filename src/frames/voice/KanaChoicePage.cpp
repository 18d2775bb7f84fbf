#include "frames/voice/KanaChoicePage.h"

#include <QLabel>
#include <QPushButton>

#include "core/Settings.h"

namespace yx {
namespace {

constexpr int kRowTop = 92;
constexpr int kRowStep = 76;
constexpr int kRowHeight = 60;

}  // namespace

KanaChoicePage::KanaChoicePage(const KanaDrillContext& context, QWidget* parent)
    : KanaDrillPage(context, parent),
      questionTimer_(context.clock, 1),
      pauseTimer_(context.clock, kNextMs),
      revealTimer_(context.clock, kRevealMs) {
    setObjectName(QStringLiteral("sTabSheet1"));
    buildControls();
    feedback_.emplace(marks_[0], context_.effects, context_.config, settings::WSYExercise::LX_SoundPrompt);
    questionTimer_.setCallback([this] { showQuestion(); });
    pauseTimer_.setCallback([this] { nextQuestion(); });
    revealTimer_.setCallback([this] { revealAnswer(); });
    timers_ = PageTimers{&questionTimer_, &pauseTimer_, &revealTimer_};
}

void KanaChoicePage::buildControls() {
    auto* hintCaption = drillLabel(this, "sLabel1", "宋体", 21, QStringLiteral("提示:"));
    hintCaption->setGeometry(70, 22, 70, 40);
    hintLabel_ = drillLabel(this, "Lea_Label", "MS PGothic", 29);
    hintLabel_->setGeometry(140, 18, 400, 48);

    static constexpr const char* kButtonNames[] = {"sSpeedButton_A", "sSpeedButton_B", "sSpeedButton_C",
                                                   "sSpeedButton_D"};
    static constexpr const char* kMarkNames[] = {"Image_A", "Image_B", "Image_C", "Image_D"};
    static constexpr const char* kTextNames[] = {"Lea_Label_A", "Lea_Label_B", "Lea_Label_C", "Lea_Label_D"};
    QFont buttonFont(QStringLiteral("Arial"));
    buttonFont.setPixelSize(32);
    for (int i = 0; i < kChoices; ++i) {
        const int top = kRowTop + i * kRowStep;
        marks_[i] = new QLabel(this);
        marks_[i]->setObjectName(QLatin1String(kMarkNames[i]));
        marks_[i]->setGeometry(74, top + 6, 48, 48);
        hideAnswerMark(*marks_[i]);

        auto* button = new QPushButton(QString(QChar(u'A' + i)) + QLatin1Char('.'), this);
        button->setObjectName(QLatin1String(kButtonNames[i]));
        button->setFont(buttonFont);
        button->setGeometry(132, top, 86, kRowHeight);
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        buttons_[i] = button;

        texts_[i] = drillLabel(this, kTextNames[i], "MS PGothic", 29);
        texts_[i]->setGeometry(236, top, 260, kRowHeight);
        texts_[i]->hide();
    }

    auto* rightCaption = drillLabel(this, "sLabel2", "宋体", 21, QStringLiteral("正确:"));
    rightCaption->setGeometry(560, 120, 70, 32);
    rightLabel_ = drillLabel(this, "Right_Label", "Arial", 21, QStringLiteral("0"));
    rightLabel_->setGeometry(630, 120, 100, 32);
    auto* wrongCaption = drillLabel(this, "sLabel3", "宋体", 21, QStringLiteral("错误:"));
    wrongCaption->setGeometry(560, 166, 70, 32);
    wrongLabel_ = drillLabel(this, "Wrong_Label", "Arial", 21, QStringLiteral("0"));
    wrongLabel_->setGeometry(630, 166, 100, 32);

    playButton_ = new QPushButton(QStringLiteral("朗  读"), this);
    playButton_->setObjectName(QStringLiteral("sBitBtn_Play"));
    playButton_->setGeometry(560, 250, 150, 44);
    connect(playButton_, &QPushButton::clicked, this, [this] { playClip(); });

    progressLabel_ = drillLabel(this, "HX_JD_Lab", "Arial", 21, QStringLiteral("0/0"));
    progressLabel_->setGeometry(20, 400, 200, 32);
}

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
    timers_.stopAll();
    hideMarks();
    accepting_ = false;
}

void KanaChoicePage::setHints(bool kanaHint, bool romanHint) {
    options_.kanaHint = kanaHint;
    options_.romanHint = romanHint;
    hintLabel_->setText(kanaHintText(kanaHint, romanHint, otherScript_, roman_));
}

void KanaChoicePage::showQuestion() {
    // No mark of the last question may stand beside this one.
    hideMarks();
    if (queue_.isFinished())
        return;
    const int recNo = queue_.head();
    // A kana without a clip cannot be asked: the question stays away until a setting starts a new pass.
    if (!loadClip(recNo))
        return;
    question_ = drawKanaQuestion(context_.set, recNo, context_.clock);
    otherScript_ = context_.set.otherScriptText(recNo, script_);
    roman_ = context_.set.row(recNo).roman;
    for (int i = 0; i < kChoices; ++i) {
        const bool used = i < static_cast<int>(question_.choices.size());
        texts_[i]->setText(used ? context_.set.answerText(question_.choices[static_cast<size_t>(i)], script_)
                                : QString());
        texts_[i]->setVisible(used);
        buttons_[i]->setEnabled(used);
    }
    accepting_ = true;
    hintLabel_->show();
    setHints(options_.kanaHint, options_.romanHint);
    playClip();
}

void KanaChoicePage::choose(int position) {
    if (!accepting_ || position < 0 || position >= static_cast<int>(question_.choices.size()))
        return;
    accepting_ = false;
    const bool right = position == question_.rightPosition;
    if (!right)
        hideMarks();
    showAnswerMark(*marks_[position], right ? AnswerMark::Right : AnswerMark::Wrong);
    countAnswer(right);
    feedback_->playSound(right);
    if (queue_.isFinished()) {
        hideMarks();
        hideChoices();
        emit passFinished();
        return;
    }
    if (options_.rightAnswerHint)
        revealTimer_.start();
    pauseTimer_.start(!right && options_.rightAnswerHint ? kNextAfterHintMs : kNextMs);
}

void KanaChoicePage::nextQuestion() {
    hideMarks();
    hideChoices();
    questionTimer_.start();
}

void KanaChoicePage::revealAnswer() {
    showAnswerMark(*marks_[question_.rightPosition], AnswerMark::Right);
}

std::optional<AnswerMark> KanaChoicePage::markAt(int position) const {
    return answerMarkOf(*marks_[position]);
}

void KanaChoicePage::hideMarks() {
    for (QLabel* mark : marks_)
        hideAnswerMark(*mark);
}

void KanaChoicePage::hideChoices() {
    for (QLabel* text : texts_) {
        text->clear();
        text->hide();
    }
}

}  // namespace yx
