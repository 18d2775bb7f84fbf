/*
 * A four-choice quiz page run by a phase field and four timers that share one PageTimers group.
 * startRound resets the page, starts the LearningQueue and either shows the too-few-words notice
 * or deals. The deal timer calls enterAsking, which takes the queue head, draws three other words
 * and a position for the right one, and fills the rows by moving the shared WorkingTable from word
 * to word. An answer from a button, a label click or a key counts only while asking: it is judged,
 * counted and marked, and the queue books it. The reveal timer and then the pause or round-end
 * timer carry the chain on, and clear stops every timer first, so no pending callback outlives a
 * reset.
 */
#include "frames/words/ReviewChoicePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/Random.h"
#include "content/WorkingTable.h"
#include "frames/common/FrameServices.h"
#include "frames/common/JudgingButtons.h"
#include "frames/common/WordDisplay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kMarkSize = 48;
constexpr int kStripHeight = 44;
// Letter of each position 0 to 3; it names a row's widgets and captions its button, e.g. "A.".
constexpr std::array<char, ReviewChoicePage::kChoices> kLetters = {'A', 'B', 'C', 'D'};

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

// A hidden widget keeps its space in the layout, so hiding the question text or a mark never moves
// the other rows.
void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

// Example: rightPosition 2, right 7, a 3, b 5, c 9 gives {5, 3, 7, 9}; any rightPosition other
// than 0, 1 or 2 puts the right word at D.
std::array<int, 4> placeChoices(int rightPosition, int right, int a, int b, int c) {
    switch (rightPosition) {
        case 0:
            return {right, a, b, c};
        case 1:
            return {a, right, b, c};
        case 2:
            return {b, a, right, c};
        default:
            return {c, a, b, right};
    }
}

ReviewChoicePage::ReviewChoicePage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                                   QWidget* parent)
    : QWidget(parent),
      services_(services),
      table_(table),
      hooks_(std::move(hooks)),
      effects_(services.sound, services.app.folder),
      dealTimer_(services.app.clock, kDealDelayMs),
      answerPauseTimer_(services.app.clock, kRightPauseMs),
      revealTimer_(services.app.clock, kRevealMs),
      roundEndTimer_(services.app.clock, kRoundEndMs),
      timers_{&dealTimer_, &answerPauseTimer_, &revealTimer_, &roundEndTimer_} {
    setObjectName(QStringLiteral("sTabSheet2"));
    // The question row and the four answer rows share the height above the bottom strip in fifths.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 0, 6, 0);
    column->setSpacing(0);
    column->addWidget(buildQuestion(), 1);
    for (int position = 0; position < kChoices; ++position)
        column->addWidget(buildAnswerRow(position), 1);
    column->addWidget(buildStrip());
    // Created after the rows, since it takes the buttons they stored in choiceButtons_; position p
    // answers to Key_1 + p and Key_A + p, so position 2 takes key 3 or C.
    answerKeys_ = new JudgingButtons(this, services_.app.clock);
    for (int position = 0; position < kChoices; ++position)
        answerKeys_->add(choiceButtons_[static_cast<size_t>(position)],
                         {Qt::Key_1 + position, Qt::Key_A + position});

    // The callbacks chain a round: the deal asks, the answer pause deals again, the reveal marks
    // the right answer, and the round end reports and hands over.
    dealTimer_.setCallback([this] { enterAsking(); });
    answerPauseTimer_.setCallback([this] { enterDealing(); });
    revealTimer_.setCallback([this] { revealRight(); });
    roundEndTimer_.setCallback([this] { finishRound(); });
    // The meaning button was checked before its toggled connection existed, so no signal set the
    // captions and fonts; they are set here to match it.
    showChoiceKind(ChoiceKind::Meaning);
    clear();
}

QWidget* ReviewChoicePage::buildQuestion() {
    auto* row = new QFrame(this);
    row->setObjectName(QStringLiteral("sPanel_Question"));
    row->setFrameShape(QFrame::StyledPanel);
    questionCaption_ = makeLabel(row, QStringLiteral("sPanel_DispTS"));
    questionCaption_->setFont(Skin::chineseFont(24));
    questionCaption_->setFixedWidth(96);
    questionCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    questionLabel_ = makeLabel(row, QStringLiteral("sLabel_TS"));
    questionLabel_->setWordWrap(true);
    keepPlaceWhenHidden(questionLabel_);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(questionCaption_);
    layout->addSpacing(12);
    layout->addWidget(questionLabel_, 1);
    return row;
}

QWidget* ReviewChoicePage::buildAnswerRow(int position) {
    const auto i = static_cast<size_t>(position);
    const QChar letter = QLatin1Char(kLetters[i]);
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("sPanel_") + letter);
    auto* button = new QToolButton(row);
    button->setObjectName(QStringLiteral("sSpeedButton_") + letter);
    button->setText(letter + QLatin1Char('.'));
    button->setFont(Skin::latinFont(32));
    button->setFixedSize(72, 52);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    auto* label = makeLabel(row, QStringLiteral("sLabel_") + letter);
    label->setWordWrap(true);
    // The answer's text answers as its button does.
    label->setCursor(Qt::PointingHandCursor);
    // Clicks on the answer text reach eventFilter, which answers for this row.
    label->installEventFilter(this);
    auto* mark = makeLabel(row, QStringLiteral("Image_") + letter);
    mark->setFixedSize(kMarkSize, kMarkSize);
    keepPlaceWhenHidden(mark);
    choiceButtons_[i] = button;
    choiceLabels_[i] = label;
    choiceMarks_[i] = mark;
    // One feedback per row, drawing on that row's mark label.
    feedback_[i] = std::make_unique<AnswerFeedback>(mark, effects_, services_.app.config);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(24, 0, 8, 0);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    layout->addSpacing(12);
    layout->addWidget(label, 1);
    layout->addWidget(mark, 0, Qt::AlignVCenter);
    // The position is captured per row; answer ignores the click unless a question is open.
    connect(button, &QToolButton::clicked, this, [this, position] { answer(position); });
    return row;
}

QWidget* ReviewChoicePage::buildStrip() {
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("sPanel_Bottom"));
    strip->setFixedHeight(kStripHeight);
    meaningKindButton_ = new QRadioButton(QStringLiteral("选择词意"), strip);
    meaningKindButton_->setObjectName(QStringLiteral("sRadioButton1"));
    // Checked before the toggled connections below exist, so building the strip starts no round.
    meaningKindButton_->setChecked(true);
    wordKindButton_ = new QRadioButton(QStringLiteral("选择单词"), strip);
    wordKindButton_->setObjectName(QStringLiteral("sRadioButton2"));
    auto* kinds = new QButtonGroup(strip);
    kinds->addButton(meaningKindButton_);
    kinds->addButton(wordKindButton_);
    questionTextBox_ = new QCheckBox(QStringLiteral("提示内容"), strip);
    questionTextBox_->setObjectName(QStringLiteral("sCheckBox3"));
    questionTextBox_->setChecked(true);
    rightCountLabel_ = makeLabel(strip, QStringLiteral("sLabel_JS_ZQ"));
    wrongCountLabel_ = makeLabel(strip, QStringLiteral("sLabel_JS_CW"));
    for (QLabel* count : {rightCountLabel_, wrongCountLabel_})
        count->setMinimumWidth(28);
    doneLabel_ = makeLabel(strip, QStringLiteral("TXuan_JSLabel"));
    totalLabel_ = makeLabel(strip, QStringLiteral("TXuan_RecCount_Label"));
    for (QLabel* counter : {doneLabel_, totalLabel_})
        counter->setFont(counterFont());
    speakButton_ = new QToolButton(strip);
    speakButton_->setObjectName(QStringLiteral("sSpeedButton4"));
    speakButton_->setText(QStringLiteral("发 音"));
    speakButton_->setMinimumSize(110, 34);

    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(meaningKindButton_);
    row->addWidget(wordKindButton_);
    row->addSpacing(12);
    row->addWidget(questionTextBox_);
    row->addStretch(1);
    row->addWidget(makeLabel(strip, QStringLiteral("sLabel4"), QStringLiteral("正确：")));
    row->addWidget(rightCountLabel_);
    row->addWidget(makeLabel(strip, QStringLiteral("sLabel6"), QStringLiteral("错误：")));
    row->addWidget(wrongCountLabel_);
    row->addSpacing(12);
    row->addWidget(doneLabel_);
    row->addSpacing(12);
    row->addWidget(totalLabel_);
    row->addSpacing(12);
    row->addWidget(speakButton_);

    // A switch toggles both buttons; only the one becoming checked acts, so each switch runs
    // choiceKindChecked once.
    connect(meaningKindButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            choiceKindChecked(ChoiceKind::Meaning);
    });
    connect(wordKindButton_, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            choiceKindChecked(ChoiceKind::Word);
    });
    connect(questionTextBox_, &QCheckBox::toggled, this, [this] { showQuestionText(); });
    // Replays the current question's sound; play does nothing while no sound code is set.
    connect(speakButton_, &QToolButton::clicked, this, [this] { play(); });
    return strip;
}

ReviewChoicePage::ChoiceKind ReviewChoicePage::choiceKind() const {
    // Any state other than the word button being checked reads as Meaning.
    return wordKindButton_->isChecked() ? ChoiceKind::Word : ChoiceKind::Meaning;
}

void ReviewChoicePage::showChoiceKind(ChoiceKind kind) {
    const bool meaning = kind == ChoiceKind::Meaning;
    // The caption names what the question shows: a word when the answers are meanings, a meaning
    // when they are words.
    questionCaption_->setText(meaning ? QStringLiteral("单词:") : QStringLiteral("词意:"));
    // The question in the font of its script, the answers in theirs.
    questionLabel_->setFont(meaning ? Skin::japaneseFont(24) : Skin::chineseFont(24));
    for (QLabel* label : choiceLabels_)
        label->setFont(meaning ? Skin::chineseFont(24) : Skin::japaneseFont(24));
}

void ReviewChoicePage::resetChoiceKind() {
    // Blocking both buttons keeps the toggle from clearing the page and calling hooks_.restart, so
    // the captions and fonts are applied by hand below.
    const QSignalBlocker meaningBlocker(meaningKindButton_);
    const QSignalBlocker wordBlocker(wordKindButton_);
    meaningKindButton_->setChecked(true);
    showChoiceKind(ChoiceKind::Meaning);
}

void ReviewChoicePage::choiceKindChecked(ChoiceKind kind) {
    // A new round of the other kind: nothing of the current one may act on it.
    clear();
    showChoiceKind(kind);
    // Then hands over to hooks_.restart, the same hook finishRound calls.
    hooks_.restart();
}

void ReviewChoicePage::resetCounters() {
    rightCount_ = 0;
    wrongCount_ = 0;
    rightCountLabel_->setText(QStringLiteral("0"));
    wrongCountLabel_->setText(QStringLiteral("0"));
}

void ReviewChoicePage::clear() {
    // Timers stop before any state is reset, so a deal, reveal or pause already due cannot act on
    // the emptied page.
    timers_.stopAll();
    phase_ = Phase::Idle;
    queue_.clear();
    wordCount_ = 0;
    askedWord_ = 0;
    soundCode_.clear();
    // Runs with phase_ already Idle, so the question text follows only the box again.
    clearQuestion();
    resetCounters();
    doneLabel_->setText(doneCaption());
    totalLabel_->setText(totalCaption());
    // Undoes what enterTooFewWords turned off and hid.
    for (QToolButton* button : choiceButtons_)
        button->setEnabled(true);
    questionCaption_->show();
}

// Empties the question, the answers and all marks between questions; the counters and the queue
// are left alone.
void ReviewChoicePage::clearQuestion() {
    questionLabel_->clear();
    for (QLabel* label : choiceLabels_)
        label->clear();
    for (auto& feedback : feedback_)
        feedback->clear();
    showQuestionText();
}

void ReviewChoicePage::showQuestionText() {
    // The notice that no question can be built shows whatever the box says.
    questionLabel_->setVisible(questionTextBox_->isChecked() || phase_ == Phase::TooFewWords);
}

void ReviewChoicePage::startRound(int count, const std::vector<int>& order) {
    clear();
    wordCount_ = count;
    queue_.start(order);
    doneLabel_->setText(doneText(queue_.done()));
    totalLabel_->setText(totalText(wordCount_));
    // With kChoices 4, a lesson of 3 words gets the notice; one of 4 words gets questions whose
    // wrong answers are all the other words.
    if (wordCount_ < kChoices)
        enterTooFewWords();
    else
        enterDealing();
}

void ReviewChoicePage::enterTooFewWords() {
    // Three wrong answers cannot be drawn: no question, no timer, the answer buttons do nothing.
    phase_ = Phase::TooFewWords;
    // The emptied queue leaves the round nothing to ask.
    queue_.clear();
    questionLabel_->setText(QString::fromUtf8(kTooFewWords));
    questionCaption_->hide();  // the notice is no word
    showQuestionText();
    for (QToolButton* button : choiceButtons_)
        button->setEnabled(false);
}

void ReviewChoicePage::enterDealing() {
    phase_ = Phase::Dealing;
    clearQuestion();
    // The deal runs from the timer's callback kDealDelayMs later, not inside this call; the
    // cleared question shows meanwhile.
    dealTimer_.start();
}

QString ReviewChoicePage::japaneseOf(int number) {
    // Moves the shared table to the word's row and leaves it there, so the last lookup decides the
    // current row.
    queue_.moveTableTo(table_, number);
    return wordLinesOf(table_).japanese;
}

QString ReviewChoicePage::meaningOf(int number) {
    queue_.moveTableTo(table_, number);
    // Unlike the display rule, a missing meaning is not shown as "无".
    const QString chinese = table_.text(QStringLiteral("Chinese"));
    const QString partOfSpeech = table_.text(QStringLiteral("CiXing"));
    if (partOfSpeech.isEmpty())
        return chinese;
    // Example: part of speech "n" and meaning "book" give "[n] book"; an empty part of speech
    // gives the meaning alone.
    return QLatin1Char('[') + partOfSpeech + QStringLiteral("] ") + chinese;
}

void ReviewChoicePage::drawChoices() {
    // The wrong answers come from the lesson's other words, three different ones.
    std::vector<int> pool;
    // Example: 5 words with word 2 asked give the pool {1, 3, 4, 5}; startRound's four-word
    // minimum leaves at least three entries to draw.
    for (int number = 1; number <= wordCount_; ++number) {
        if (number != askedWord_)
            pool.push_back(number);
    }
    // One fresh seed per question: the draws do not follow from the load's seed.
    Randomize(services_.app.clock);
    std::array<int, 3> wrong{};
    for (int& w : wrong) {
        const auto index = Random(static_cast<std::uint32_t>(pool.size()));
        w = pool[index];
        pool.erase(pool.begin() + index);
    }
    // placeChoices then puts the right word at this position and the wrong ones around it.
    rightPosition_ = static_cast<int>(Random(kChoices));
    choices_ = placeChoices(rightPosition_, askedWord_, wrong[0], wrong[1], wrong[2]);
}

void ReviewChoicePage::enterAsking() {
    // Any clip still playing is stopped before the new question's sound.
    services_.stopClipPlayer();
    // A finished queue leaves the phase at Dealing with nothing asked.
    if (queue_.isFinished())
        return;
    askedWord_ = queue_.head();
    drawChoices();
    const bool meaningKind = choiceKind() == ChoiceKind::Meaning;
    for (int position = 0; position < kChoices; ++position) {
        const int number = choices_[static_cast<size_t>(position)];
        choiceLabels_[static_cast<size_t>(position)]->setText(meaningKind ? meaningOf(number)
                                                                          : japaneseOf(number));
    }
    // The question's own row stays current.
    const QString question = meaningKind ? japaneseOf(askedWord_) : meaningOf(askedWord_);
    // Read after the question's lookup, which left the table on the asked word, so the sound is
    // the asked word's.
    soundCode_ = table_.text(QStringLiteral("SoundCode"));
    questionLabel_->setText(question);
    showQuestionText();
    phase_ = Phase::Asking;
    answerKeys_->changed();
    answerKeys_->focusPage();
    // Start of the answer time; enterAnswered turns the difference into seconds, e.g. 12000 to
    // 15500 ms gives 3.5.
    askedAtMs_ = services_.app.clock.elapsedMs();
    play();
}

void ReviewChoicePage::answer(int position) {
    // The phase check drops a second answer during the reveal and pause, and any answer while idle
    // or showing the notice.
    if (phase_ == Phase::Asking && position >= 0 && position < kChoices)
        enterAnswered(position);
}

void ReviewChoicePage::enterAnswered(int position) {
    // Set first, so any further click or key on this question is ignored.
    phase_ = Phase::Answered;
    for (auto& feedback : feedback_)
        feedback->clear();
    const bool right = position == rightPosition_;
    services_.judgeWord(table_, Drill::ListenChoose, right ? DrillOutcome::Right : DrillOutcome::Wrong,
                        (services_.app.clock.elapsedMs() - askedAtMs_) / 1000.0);
    if (right) {
        ++rightCount_;
        rightCountLabel_->setText(QString::number(rightCount_));
    } else {
        ++wrongCount_;
        wrongCountLabel_->setText(QString::number(wrongCount_));
    }
    feedback_[static_cast<size_t>(position)]->show(right);
    book(right);
    revealTimer_.start();
}

void ReviewChoicePage::book(bool right) {
    // The queue takes the word out on a right answer and sends it behind the rest on a wrong one.
    queue_.judge(right);
    doneLabel_->setText(doneText(queue_.done()));
    // The reveal fires at 500 ms, before the 1000 ms round end and the 1500 or 2500 ms pause, so
    // the right mark shows before the next question clears it.
    if (queue_.isFinished())
        roundEndTimer_.start();
    else
        answerPauseTimer_.start(right ? kRightPauseMs : kWrongPauseMs);
}

void ReviewChoicePage::revealRight() {
    // On a right answer this marks the chosen row again; on a wrong one two rows end up marked.
    showAnswerMark(*choiceMarks_[static_cast<size_t>(rightPosition_)], AnswerMark::Right);
}

void ReviewChoicePage::finishRound() {
    // The lesson's name in 「」 followed by the round-end sentence of the current kind.
    const QString text =
        QStringLiteral("「") + hooks_.lesson() + QStringLiteral("」") +
        QString::fromUtf8(choiceKind() == ChoiceKind::Meaning ? kMeaningRoundEnd : kWordRoundEnd);
    services_.app.prompts.information(text);
    // After the prompt, hooks_.restart takes over, as a kind switch does.
    hooks_.restart();
}

bool ReviewChoicePage::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release counts, as a click does.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int position = 0; position < kChoices; ++position) {
            const auto i = static_cast<size_t>(position);
            // A disabled button, as during the too-few-words notice, leaves its label inert too.
            if (watched == choiceLabels_[i] && choiceButtons_[i]->isEnabled())
                answer(position);
        }
    }
    // The event always goes on to the base class; answering never consumes it.
    return QWidget::eventFilter(watched, event);
}

void ReviewChoicePage::play() {
    // The sound code is empty after clear and before a question, so speaking then does nothing.
    if (!soundCode_.isEmpty())
        hooks_.play(soundCode_);
}

}  // namespace yx
