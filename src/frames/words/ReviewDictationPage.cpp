/*
 * Dictation page: the queue head's word plays, the learner types it, and the chosen view decides
 * which of its lines stay covered while listening. startRound fills the queue and enterListening
 * moves the shared table to the head, shows its lines under the view and plays it. A typed answer
 * is checked against the word's HanZi and JiaMing texts in enterAnswered, which uncovers every
 * line and starts the answer pause; the pause's end books the answer in the queue and listens to
 * the next head. The last word ends the round at once with a confirm prompt; confirmed, the page
 * waits in RoundOver until Enter or the speak button restarts. The chosen view is stored under
 * DictationMode.
 */
#include "frames/words/ReviewDictationPage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "core/ConfigIni.h"
#include "frames/common/AnswerCheck.h"
#include "frames/common/AnswerEdit.h"
#include "frames/common/FrameServices.h"
#include "frames/common/WordDisplay.h"
#include "frames/words/WordLinesPanel.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kMarkSize = 38;
// Captions of views 1 to 3, at index view − 1.
constexpr std::array<const char*, ReviewDictationPage::kViews> kViewCaptions = {"音标词意", "纯 词 意",
                                                                                "纯 听 力"};

}  // namespace

ReviewDictationPage::ReviewDictationPage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                                         QWidget* parent)
    : QWidget(parent),
      answerMark_(new QLabel(this)),
      services_(services),
      table_(table),
      hooks_(std::move(hooks)),
      effects_(services.sound, services.app.folder),
      feedback_(answerMark_, effects_, services.app.config),
      answerPauseTimer_(services.app.clock, kRightPauseMs),
      timers_{&answerPauseTimer_} {
    setObjectName(QStringLiteral("sTabSheet3"));
    linesPanel_ = new WordLinesPanel(QStringLiteral("sPanel107"), QStringLiteral("TXie"), this);
    japaneseLine_ = linesPanel_->japaneseLine();
    romanLine_ = linesPanel_->romanLine();
    meaningLine_ = linesPanel_->meaningLine();
    for (QLabel* line : {japaneseLine_, romanLine_, meaningLine_}) {
        // A covered line keeps its band, so the others stay where they are.
        QSizePolicy policy = line->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        line->setSizePolicy(policy);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(linesPanel_, 1);
    column->addWidget(buildViews());
    column->addWidget(buildAnswer());
    column->addWidget(buildCounters());

    // The pause's end, not the answer itself, moves the round on.
    answerPauseTimer_.setCallback([this] { pauseEnded(); });
    clear();
}

QWidget* ReviewDictationPage::buildViews() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("sPanel108"));
    auto* group = new QButtonGroup(strip);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addStretch(1);
    for (int view = 1; view <= kViews; ++view) {
        auto* button =
            new QRadioButton(QString::fromUtf8(kViewCaptions[static_cast<size_t>(view - 1)]), strip);
        button->setObjectName(QStringLiteral("TXie_sRadioButton%1").arg(view));
        // The button's id in the group is its view number, 1 to 3.
        group->addButton(button, view);
        viewButtons_[static_cast<size_t>(view - 1)] = button;
        row->addWidget(button);
        row->addSpacing(16);
        // Only the button becoming checked acts, so a switch applies and stores the view once.
        connect(button, &QRadioButton::toggled, this, [this, view](bool checked) {
            if (checked)
                viewChecked(view);
        });
    }
    row->addStretch(1);
    return strip;
}

QWidget* ReviewDictationPage::buildAnswer() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("sPanel109"));
    answerEdit_ = new AnswerEdit(strip);
    answerEdit_->setObjectName(QStringLiteral("sEdit1"));
    answerEdit_->setFrame(false);
    answerEdit_->setFont(Skin::japaneseFont(24));
    answerEdit_->setAlignment(Qt::AlignCenter);
    answerEdit_->setMinimumWidth(360);
    answerEdit_->setToolTip(QStringLiteral("输入听到的单词（假名或汉字），按回车确认"));
    // The mark label made for feedback_ in the constructor moves into this strip and keeps its
    // place when hidden.
    answerMark_->setParent(strip);
    answerMark_->setObjectName(QStringLiteral("Image2"));
    answerMark_->setFixedSize(kMarkSize, kMarkSize);
    QSizePolicy policy = answerMark_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    answerMark_->setSizePolicy(policy);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addStretch(1);
    row->addSpacing(kMarkSize + 6);  // the box sits in the middle, the mark to its right
    row->addWidget(answerEdit_, 2);
    row->addSpacing(6);
    row->addWidget(answerMark_);
    row->addStretch(1);
    // Enter in the box arrives here with the typed text.
    connect(answerEdit_, &AnswerEdit::answerSubmitted, this,
            [this](const QString& typed) { submitAnswer(typed); });
    return strip;
}

QWidget* ReviewDictationPage::buildCounters() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("sPanel110"));
    doneLabel_ = new QLabel(strip);
    doneLabel_->setObjectName(QStringLiteral("TXie_JSLabel"));
    totalLabel_ = new QLabel(strip);
    totalLabel_->setObjectName(QStringLiteral("TXie_RecCount_Label"));
    for (QLabel* counter : {doneLabel_, totalLabel_})
        counter->setFont(counterFont());
    speakButton_ = new QToolButton(strip);
    speakButton_->setObjectName(QStringLiteral("sSpeedButton12"));
    speakButton_->setText(QStringLiteral("发 音"));
    speakButton_->setMinimumSize(110, 34);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(doneLabel_);
    row->addSpacing(24);
    row->addWidget(totalLabel_);
    row->addStretch(1);
    row->addWidget(speakButton_);
    // After a round the speak button restarts instead of speaking.
    connect(speakButton_, &QToolButton::clicked, this, [this] {
        if (phase_ == Phase::RoundOver)
            restartAfterRound();
        else
            playHead();
    });
    return strip;
}

void ReviewDictationPage::clear() {
    // Timers stop first, so a pending pause cannot move on to a next word on the reset page.
    timers_.stopAll();
    phase_ = Phase::Idle;
    queue_.clear();
    wordCount_ = 0;
    linesPanel_->clear();
    feedback_.clear();
    answerEdit_->clear();
    // Undoes enterRoundOver's read-only box and notice.
    answerEdit_->setReadOnly(false);
    answerEdit_->setPlaceholderText(QString());
    doneLabel_->setText(doneCaption());
    totalLabel_->setText(totalCaption());
}

void ReviewDictationPage::checkStoredView() {
    const int stored = services_.app.config.read(settings::WordReview::DictationMode);
    if (stored >= 1 && stored <= kViews) {
        // Checking fires toggled, which applies the view and writes the same number back; a button
        // already checked fires nothing.
        viewButtons_[static_cast<size_t>(stored - 1)]->setChecked(true);
        return;
    }
    // Another number ticks none (the settings reset stores 0); view 1's lines apply meanwhile.
    QButtonGroup* group = viewButtons_[0]->group();
    // An exclusive group keeps its checked button checked, so exclusivity is off while all are
    // cleared.
    group->setExclusive(false);
    for (QRadioButton* button : viewButtons_)
        button->setChecked(false);
    group->setExclusive(true);
    applyView();
}

int ReviewDictationPage::view() const {
    for (int view = 1; view <= kViews; ++view) {
        if (viewButtons_[static_cast<size_t>(view - 1)]->isChecked())
            return view;
    }
    // With none ticked, view 1's lines apply.
    return 1;
}

void ReviewDictationPage::viewChecked(int view) {
    applyView();
    services_.app.config.write(settings::WordReview::DictationMode, view);
    if (isVisible())
        answerEdit_->setFocus();
}

void ReviewDictationPage::applyView() {
    const int shown = view();
    // Example: while listening, view 1 shows romanization and meaning, view 2 the meaning only,
    // view 3 no line; once answered all three show, the Japanese line included.
    const bool answered = phase_ == Phase::Answered;
    japaneseLine_->setVisible(answered);
    romanLine_->setVisible(answered || shown == 1);
    meaningLine_->setVisible(answered || shown == 1 || shown == 2);
}

void ReviewDictationPage::startRound(int count) {
    clear();
    wordCount_ = count;
    queue_.start(count);
    totalLabel_->setText(totalText(wordCount_));
    enterListening();
}

void ReviewDictationPage::enterListening() {
    phase_ = Phase::Listening;
    linesPanel_->clear();
    feedback_.clear();
    answerEdit_->clear();
    applyView();
    // The done count shows before the head is taken, e.g. 0 for the first word.
    doneLabel_->setText(doneText(queue_.done()));
    // When the head cannot be reached the page goes idle with nothing shown or played.
    if (!queue_.moveTableToHead(table_)) {
        phase_ = Phase::Idle;
        return;
    }
    linesPanel_->showCurrent(table_, wordAccentOf(table_, services_.store));
    playHead();
}

void ReviewDictationPage::playHead() {
    // No play once the round is finished or while the table rests on a row other than the head.
    if (queue_.isFinished() || table_.recNo() != queue_.head())
        return;
    hooks_.play(table_.text(QStringLiteral("SoundCode")));
    if (isVisible())
        answerEdit_->setFocus();
}

void ReviewDictationPage::submitAnswer(const QString& typed) {
    if (phase_ == Phase::RoundOver) {
        // In RoundOver any Enter, even an empty one, restarts.
        restartAfterRound();
        return;
    }
    if (typed.trimmed().isEmpty())
        return;  // a stray Enter
    // Answers count only while listening to the head word; a second Enter during the pause is
    // dropped.
    if (phase_ != Phase::Listening || queue_.isFinished() || table_.recNo() != queue_.head())
        return;
    // Right when isRightAnswer matches the typed text against the head's HanZi or JiaMing text.
    enterAnswered(
        isRightAnswer(typed, {table_.text(QStringLiteral("HanZi")), table_.text(QStringLiteral("JiaMing"))}));
}

void ReviewDictationPage::enterAnswered(bool right) {
    phase_ = Phase::Answered;
    lastAnswerRight_ = right;
    services_.judgeWord(table_, Drill::Dictation, right ? DrillOutcome::Right : DrillOutcome::Wrong);
    feedback_.show(right);
    applyView();
    // On the last word the round ends here without the pause; a wrong answer to it still closes
    // the round.
    if (queue_.isLast()) {
        queue_.judgeRight();  // the round ends with its last word, whatever the answer
        finishRound();
        return;
    }
    // The queue is judged only when this pause ends, so the answered word stays the head meanwhile
    // and the speak button replays it.
    answerPauseTimer_.start(right ? kRightPauseMs : kWrongPauseMs);
}

void ReviewDictationPage::pauseEnded() {
    // lastAnswerRight_ carries the answer across the pause.
    queue_.judge(lastAnswerRight_);
    enterListening();
}

void ReviewDictationPage::finishRound() {
    // The done count jumps to every word of the round.
    doneLabel_->setText(doneText(wordCount_));
    const QString text = hooks_.lesson() + QLatin1Char('\n') + QString::fromUtf8(kRoundEndText);
    // Confirmed, the page waits in RoundOver for a restart; declined, it restarts at once.
    if (services_.app.prompts.confirm(text)) {
        enterRoundOver();
        hooks_.roundConfirmed();
    } else {
        hooks_.restart();
    }
}

void ReviewDictationPage::enterRoundOver() {
    phase_ = Phase::RoundOver;
    answerEdit_->clear();
    // The box takes no typing; submitAnswer and the speak button both check for this phase to
    // restart.
    answerEdit_->setReadOnly(true);
    answerEdit_->setPlaceholderText(QString::fromUtf8(kRoundOverText));
}

void ReviewDictationPage::restartAfterRound() {
    // The phase leaves RoundOver before hooks_.restart runs.
    phase_ = Phase::Idle;
    hooks_.restart();
}

}  // namespace yx
