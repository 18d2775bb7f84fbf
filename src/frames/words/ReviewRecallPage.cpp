/*
 * Runs the recall round. startRound fills a LearningQueue with the loaded words; enterListening
 * moves the table to the head word and plays it. Each phase change goes through showPhase, which
 * swaps the prompt and the stacked page of buttons together. Clicks on the three covered lines
 * arrive through the event filter, and uncovering both the Japanese and the meaning line moves
 * Listening to Judging. "正 确" is recorded with the services and passed to the queue as right. "错
 * 误" is recorded at once and replays the word, but it reaches the queue as wrong only with "下一个".
 */
#include "frames/words/ReviewRecallPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "frames/common/FrameServices.h"
#include "frames/common/JudgingButtons.h"
#include "frames/common/WordDisplay.h"
#include "frames/words/WordLinesPanel.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// The button page's height is derived from this height: 34 + 8 = 42 pixels, which leaves room for
// the 4-pixel top and bottom margins of each row.
constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 34;

// Every button gets at least 110 × 34 pixels, whatever the length of its caption.
QToolButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf8(caption));
    button->setMinimumSize(kButtonWidth, kButtonHeight);
    return button;
}

}  // namespace

ReviewRecallPage::ReviewRecallPage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                                   QWidget* parent)
    : QWidget(parent), services_(services), table_(table), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("sTabSheet1"));
    linesPanel_ = new WordLinesPanel(QStringLiteral("sPanel49"), QStringLiteral("HX"), this);
    japaneseLine_ = linesPanel_->japaneseLine();
    romanLine_ = linesPanel_->romanLine();
    meaningLine_ = linesPanel_->meaningLine();
    // Each covered line is a framed place to click.
    linesPanel_->setFrameShape(QFrame::NoFrame);
    linesPanel_->layout()->setSpacing(6);
    linesPanel_->layout()->setContentsMargins(0, 0, 0, 0);
    // The page filters events for all three lines, so a left-button release on any of them reaches
    // eventFilter. The romanisation is clickable too, but countUncovered never sees it, so it
    // cannot start the judging.
    for (QLabel* line : std::initializer_list<QLabel*>{japaneseLine_, romanLine_, meaningLine_}) {
        line->setFrameShape(QFrame::StyledPanel);
        line->setCursor(Qt::PointingHandCursor);
        line->setToolTip(QStringLiteral("点击查看"));
        line->installEventFilter(this);
    }

    promptLabel_ = new QLabel(this);
    promptLabel_->setObjectName(QStringLiteral("sLabel7"));
    promptLabel_->setFont(Skin::chineseFont(16));
    promptLabel_->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(linesPanel_, 1);
    column->addWidget(promptLabel_);
    column->addWidget(buildPhaseButtons());
    column->addWidget(buildCounters());
    // clear() writes the lines, the prompt, the button page and both counters, so it must stay
    // after every build call.
    clear();
}

QWidget* ReviewRecallPage::buildPhaseButtons() {
    phaseButtons_ = new QStackedWidget(this);
    phaseButtons_->setObjectName(QStringLiteral("sPageControl2"));
    phaseButtons_->setFixedHeight(kButtonHeight + 8);
    // The listening page is left without buttons, so while a word is covered only clicks, Space
    // and "发 音" act.
    auto* listening = new QWidget(phaseButtons_);
    auto* judging = new QWidget(phaseButtons_);
    rightButton_ = makeButton(judging, "sSpeedButton8", "正 确");
    wrongButton_ = makeButton(judging, "sSpeedButton9", "错 误");
    auto* judgingRow = new QHBoxLayout(judging);
    judgingRow->addStretch(1);
    judgingRow->addWidget(rightButton_);
    judgingRow->addSpacing(40);
    judgingRow->addWidget(wrongButton_);
    judgingRow->addStretch(1);
    auto* reading = new QWidget(phaseButtons_);
    nextWordButton_ = makeButton(reading, "sSpeedButton10", "下一个");
    auto* readingRow = new QHBoxLayout(reading);
    readingRow->addStretch(1);
    readingRow->addWidget(nextWordButton_);
    readingRow->addStretch(1);
    for (QHBoxLayout* row : {judgingRow, readingRow})
        row->setContentsMargins(0, 4, 0, 4);
    // In the order of the phases.
    for (QWidget* page : {listening, judging, reading})
        phaseButtons_->addWidget(page);
    connect(rightButton_, &QToolButton::clicked, this, [this] { rightClicked(); });
    connect(wrongButton_, &QToolButton::clicked, this, [this] { wrongClicked(); });
    connect(nextWordButton_, &QToolButton::clicked, this, [this] { nextWordClicked(); });
    judgingKeys_ = new JudgingButtons(this, services_.app.clock);
    judgingKeys_->add(rightButton_, {Qt::Key_1, Qt::Key_A});
    judgingKeys_->add(wrongButton_, {Qt::Key_2, Qt::Key_B});
    judgingKeys_->add(nextWordButton_, {Qt::Key_Return});
    // Space uncovers the Japanese line, then the meaning line, and the second of these is what
    // moves the page to Judging. One press from a fully covered word therefore goes straight to
    // the judging buttons. The action returns whether it acted, and it is refused after the round
    // or outside Listening.
    judgingKeys_->addAction(Qt::Key_Space, [this] {
        if (queue_.isFinished() || phase_ != Phase::Listening)
            return false;
        uncoverJapanese();
        uncoverMeaning();
        return true;
    });
    // judgingKeys_ is told of every switch of the button page, so it keeps in step with the
    // buttons on show.
    connect(phaseButtons_, &QStackedWidget::currentChanged, this, [this] { judgingKeys_->changed(); });
    return phaseButtons_;
}

QWidget* ReviewRecallPage::buildCounters() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("sPanel50"));
    doneLabel_ = new QLabel(strip);
    doneLabel_->setObjectName(QStringLiteral("HX_JSLabel"));
    totalLabel_ = new QLabel(strip);
    totalLabel_->setObjectName(QStringLiteral("HX_RecCount_Label"));
    for (QLabel* counter : {doneLabel_, totalLabel_})
        counter->setFont(counterFont());
    speakButton_ = makeButton(strip, "sSpeedButton11", "发 音");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(doneLabel_);
    row->addSpacing(24);
    row->addWidget(totalLabel_);
    row->addStretch(1);
    row->addWidget(speakButton_);
    // playHead does its own checks, so a click after the round, or while the table is off the head
    // word, plays nothing.
    connect(speakButton_, &QToolButton::clicked, this, [this] { playHead(); });
    return strip;
}

void ReviewRecallPage::clear() {
    queue_.clear();
    wordCount_ = 0;
    linesPanel_->clear();
    japaneseUncovered_ = false;
    meaningUncovered_ = false;
    // Resetting to Listening also shows the empty button page and the listening prompt.
    showPhase(Phase::Listening);
    doneLabel_->setText(doneCaption());
    totalLabel_->setText(totalCaption());
}

void ReviewRecallPage::startRound(int count) {
    // Clearing first drops any lines, flags and queue left by a previous round before the new
    // count is set, so a restart begins clean. With 20 words, the total counter reads "总共:20", and
    // enterListening then writes the done counter from the queue.
    clear();
    wordCount_ = count;
    queue_.start(count);
    totalLabel_->setText(totalText(wordCount_));
    enterListening();
}

void ReviewRecallPage::showPhase(Phase phase) {
    phase_ = phase;
    // Listening is the fallback, so any phase other than the two named ones shows the listening
    // prompt.
    const char* prompt = phase == Phase::Judging        ? kJudgePrompt
                         : phase == Phase::ReadingAloud ? kReadAloudPrompt
                                                        : kListenPrompt;
    promptLabel_->setText(QString::fromUtf8(prompt));
    phaseButtons_->setCurrentIndex(static_cast<int>(phase));
}

void ReviewRecallPage::enterListening() {
    // Both flags are reset for every word, so the next word needs two fresh uncovers before the
    // judging buttons come back.
    linesPanel_->clear();
    japaneseUncovered_ = false;
    meaningUncovered_ = false;
    doneLabel_->setText(doneText(queue_.done()));
    showPhase(Phase::Listening);
    judgingKeys_->focusPage();
    // The word plays only when the queue could put the table on its head row. Otherwise the lines
    // stay empty and nothing sounds.
    if (queue_.moveTableToHead(table_))
        playHead();
}

void ReviewRecallPage::enterJudging() {
    showPhase(Phase::Judging);
}

void ReviewRecallPage::enterReadingAloud() {
    showPhase(Phase::ReadingAloud);
    playHead();
}

void ReviewRecallPage::playHead() {
    // Nothing plays unless the table's current record is the queue's head, so a table left on
    // another row stays silent rather than playing the wrong word.
    if (queue_.isFinished() || table_.recNo() != queue_.head())
        return;
    hooks_.play(table_.text(QStringLiteral("SoundCode")));
}

void ReviewRecallPage::uncoverJapanese() {
    if (queue_.isFinished())
        return;
    // The text and the accent come from the table's current row, which enterListening has set to
    // the head word. A repeated click rewrites the line but counts nothing, because the flag is
    // already set.
    japaneseLine_->setText(wordLinesOf(table_).japanese);
    japaneseLine_->setAccent(wordAccentOf(table_, services_.store));
    countUncovered(japaneseUncovered_);
}

void ReviewRecallPage::uncoverMeaning() {
    if (queue_.isFinished())
        return;
    meaningLine_->setText(wordLinesOf(table_).meaning);
    countUncovered(meaningUncovered_);
}

void ReviewRecallPage::uncoverRoman() {
    if (queue_.isFinished())
        return;
    // The romanisation is shown raw from the table and sets no flag, so it never affects
    // uncoveredLines or the judging.
    romanLine_->setText(table_.text(QStringLiteral("Roman")));
}

void ReviewRecallPage::countUncovered(bool& uncovered) {
    // A line that is already counted returns here, so clicking the Japanese line twice still
    // leaves uncoveredLines at 1.
    if (uncovered)
        return;
    uncovered = true;
    // The click that uncovers the second line starts the judging, and only that one: once the word has
    // been judged wrong, uncovering again does not bring the judging buttons back.
    if (uncoveredLines() > 1 && phase_ == Phase::Listening)
        enterJudging();
}

void ReviewRecallPage::rightClicked() {
    // The phase guard makes keys or clicks outside Judging do nothing, even while the button is
    // briefly still on screen.
    if (queue_.isFinished() || phase_ != Phase::Judging)
        return;
    // isLast is read before judgeRight, which moves the queue on. Read afterwards, it would
    // describe the next word instead of the one just judged.
    const bool last = queue_.isLast();
    services_.judgeWord(table_, Drill::Recall, DrillOutcome::Right);
    queue_.judgeRight();
    if (last)
        finishRound();
    else
        enterListening();
}

void ReviewRecallPage::wrongClicked() {
    if (queue_.isFinished() || phase_ != Phase::Judging)
        return;
    // The word stays at the head of the queue while it is read aloud, so enterReadingAloud replays
    // the same word.
    services_.judgeWord(table_, Drill::Recall, DrillOutcome::Wrong);
    enterReadingAloud();
}

void ReviewRecallPage::nextWordClicked() {
    if (queue_.isFinished() || phase_ != Phase::ReadingAloud)
        return;
    // The wrong judgement reaches the queue only here, after reading aloud, and the next head is
    // then asked.
    queue_.judgeWrong();
    enterListening();
}

void ReviewRecallPage::finishRound() {
    // The done counter is set to the full count, so a 20-word round ends showing "完成:20", whatever
    // the queue reports.
    doneLabel_->setText(doneText(wordCount_));
    // The message is the lesson name, a line break, and then the end text. OK hands on to the
    // frame's next step, and Cancel makes the frame reload and restart the recall.
    const QString text = hooks_.lesson() + QLatin1Char('\n') + QString::fromUtf8(kRoundEndText);
    if (services_.app.prompts.confirm(text))
        hooks_.roundConfirmed();
    else
        hooks_.restart();
}

bool ReviewRecallPage::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button release uncovers, so presses and right clicks do nothing.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == japaneseLine_)
            uncoverJapanese();
        else if (watched == meaningLine_)
            uncoverMeaning();
        else if (watched == romanLine_)
            uncoverRoman();
    }
    // The base filter is always called, so the labels still receive the event after a line is
    // uncovered.
    return QWidget::eventFilter(watched, event);
}

}  // namespace yx
