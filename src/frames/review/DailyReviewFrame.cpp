/*
 * Builds the daily review page and moves each due card through its phases. setUp reads a page of
 * due cards from the review store, and enterAsking shows the front one. A kana card goes to
 * enterChoosing instead when the course has that kana and its clip loads. Space takes an asked
 * card to enterAnswering and the grade buttons, while a picked choice is graded from right or
 * wrong and the time taken. finishCard writes the grade and drops the card, reading the next page
 * once this one is used up, or falls to enterEmpty; every change to the buttons is reported to one
 * JudgingButtons that maps the keys.
 */
#include "frames/review/DailyReviewFrame.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "audio/SoundPlay.h"
#include "content/ContentStore.h"
#include "content/ConvertCode.h"
#include "core/Error.h"
#include "frames/common/FrameServices.h"
#include "frames/common/JudgingButtons.h"
#include "frames/review/StatisticsWindow.h"
#include "ui/Skin.h"

namespace yx {

namespace {

// One judging button: its object name, its caption and the grade its click hands to judge.
struct GradeChoice {
    const char* name;
    const char* caption;
    Grade grade;
};

// The index sets the key: the button at index i is captioned with i + 1 and takes key 1 + i, so 忘记
// is key 1 and 容易 is key 4.
constexpr GradeChoice kGradeButtons[] = {
    {"ForgetButton", "忘记", Grade::Again},
    {"HardButton", "困难", Grade::Hard},
    {"RememberButton", "记得", Grade::Good},
    {"EasyButton", "容易", Grade::Easy},
};

// All text labels share this setup; word wrap lets a long meaning break within the column instead
// of widening the page.
QLabel* centredLabel(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    return label;
}

}  // namespace

DailyReviewFrame::DailyReviewFrame(FrameServices& services, QWidget* parent)
    : LearningFrame(parent),
      services_(services),
      clipLoader_(services.sound, services.app.folder, QStringLiteral("Temp/ReviewSound.wav")) {
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 24, 40, 32);

    auto* title = centredLabel(this, "ReviewTitleLabel", Skin::chineseFont(26, true));
    title->setText(QStringLiteral("今日复习"));
    statisticsButton_ = new QPushButton(QStringLiteral("学习统计"), this);
    statisticsButton_->setObjectName(QStringLiteral("StatisticsButton"));
    statisticsButton_->setFont(Skin::chineseFont(14));
    statisticsButton_->setFocusPolicy(Qt::NoFocus);
    // Without a review recorder there are no statistics to show; openStatistics checks the same
    // thing again.
    statisticsButton_->setEnabled(services_.review != nullptr);
    connect(statisticsButton_, &QPushButton::clicked, this,
            [this] { guarded([this] { openStatistics(); }); });
    auto* titleRow = new QHBoxLayout;
    // Spacing as wide as the button on the left balances the row, so the title stays centred on
    // the page and not in the space the button leaves.
    titleRow->addSpacing(statisticsButton_->sizeHint().width());
    titleRow->addWidget(title, 1);
    titleRow->addWidget(statisticsButton_, 0, Qt::AlignTop);
    remainingLabel_ = centredLabel(this, "RemainingLabel", Skin::chineseFont(16));
    lessonLabel_ = centredLabel(this, "CardLessonLabel", Skin::chineseFont(16));
    cardLabel_ = centredLabel(this, "CardTextLabel", Skin::japaneseFont(56));
    // Keeps the card area at least 160 px high, whether it holds a word, a kana or the "？" of a
    // choice question.
    cardLabel_->setMinimumHeight(160);
    answerLabel_ = centredLabel(this, "AnswerLabel", Skin::chineseFont(24));
    messageLabel_ = centredLabel(this, "MessageLabel", Skin::chineseFont(18));
    column->addLayout(titleRow);
    column->addWidget(remainingLabel_);
    column->addStretch(1);
    column->addWidget(lessonLabel_);
    column->addWidget(cardLabel_);
    column->addWidget(answerLabel_);
    column->addWidget(messageLabel_);
    column->addStretch(1);

    showAnswerButton_ = new QPushButton(QStringLiteral("显示答案（空格）"), this);
    showAnswerButton_->setObjectName(QStringLiteral("ShowAnswerButton"));
    showAnswerButton_->setFont(Skin::chineseFont(18));
    showAnswerButton_->setMinimumHeight(44);
    showAnswerButton_->setFocusPolicy(Qt::NoFocus);
    connect(showAnswerButton_, &QPushButton::clicked, this, [this] { guarded([this] { showAnswer(); }); });
    column->addWidget(showAnswerButton_);

    auto* row = new QHBoxLayout;
    // gradeButtons_ has four slots, the same count as kGradeButtons, so index i reads row i of the
    // table.
    for (size_t i = 0; i < gradeButtons_.size(); ++i) {
        const GradeChoice& choice = kGradeButtons[i];
        auto* button =
            new QPushButton(QStringLiteral("%1  %2").arg(QString::fromUtf8(choice.caption)).arg(i + 1), this);
        button->setObjectName(QString::fromLatin1(choice.name));
        button->setFont(Skin::chineseFont(18));
        button->setMinimumHeight(44);
        button->setFocusPolicy(Qt::NoFocus);
        const Grade grade = choice.grade;
        connect(button, &QPushButton::clicked, this,
                [this, grade] { guarded([this, grade] { judge(grade); }); });
        row->addWidget(button);
        gradeButtons_[i] = button;
    }
    column->addLayout(row);

    auto* choiceRow = new QHBoxLayout;
    for (int i = 0; i < kChoices; ++i) {
        auto* button = new QPushButton(this);
        // Named ChoiceButtonA to ChoiceButtonD; each stays hidden until a kana card is asked by
        // ear.
        button->setObjectName(QStringLiteral("ChoiceButton%1").arg(QChar(u'A' + i)));
        button->setFont(Skin::japaneseFont(24));
        button->setMinimumHeight(56);
        button->setFocusPolicy(Qt::NoFocus);
        button->hide();
        // The position is captured by value; choose checks it against the choices actually drawn.
        connect(button, &QPushButton::clicked, this, [this, i] { guarded([this, i] { choose(i); }); });
        choiceRow->addWidget(button);
        choiceButtons_[static_cast<size_t>(i)] = button;
    }
    column->addLayout(choiceRow);

    // A key clicks the first visible, enabled button it names: "1" is choice A while a kana is chosen and
    // "忘记" once an answer shows.
    answerKeys_ = new JudgingButtons(this, services_.app.clock);
    for (int i = 0; i < kChoices; ++i)
        answerKeys_->add(choiceButtons_[static_cast<size_t>(i)], {Qt::Key_1 + i, Qt::Key_A + i});
    answerKeys_->add(showAnswerButton_, {Qt::Key_Space});
    // The grade buttons reuse keys 1 to 4, so which buttons are hidden decides whether key 1 picks
    // choice A or grades 忘记.
    for (int i = 0; i < static_cast<int>(gradeButtons_.size()); ++i)
        answerKeys_->add(gradeButtons_[static_cast<size_t>(i)], {Qt::Key_1 + i});
}

void DailyReviewFrame::setUp() {
    // Each setUp reads the store again, dropping any page left over from before.
    loadDueCards();
    if (cards_.empty())
        enterEmpty();
    else
        enterAsking();
    setFocus();
}

void DailyReviewFrame::loadDueCards() {
    cards_.clear();
    remaining_ = 0;
    // With no recorder or no store the page stays empty and the count 0, so setUp shows the empty
    // message.
    const ReviewStore* store = services_.review ? services_.review->store() : nullptr;
    if (!store)
        return;
    const qint64 today = services_.review->today();
    cards_ = store->dueCards(today, kPageSize);
    // The count covers every card due today, not just this page of at most kPageSize (20); it is
    // read only when the page holds cards.
    remaining_ = cards_.empty() ? 0 : store->dueCount(today);
}

void DailyReviewFrame::showRemaining() {
    remainingLabel_->setText(QStringLiteral("今天还要复习 %1 张").arg(remaining_));
}

void DailyReviewFrame::enterAsking() {
    // Precondition: cards_ is not empty; setUp and finishCard both check before calling.
    const ReviewCard& card = cards_.front();
    showRemaining();
    // Hides the choices of an earlier kana card before either path runs.
    for (QPushButton* button : choiceButtons_)
        button->hide();
    // When enterChoosing returns false (the kana is not in the course, or its clip fails to load)
    // the kana card falls through and is asked like a word.
    if (card.key.kind == CardKind::Kana && enterChoosing(card))
        return;
    phase_ = Phase::Asking;
    setJudgingButtonsVisible(true);
    lessonLabel_->setText(card.key.kind == CardKind::Kana ? QStringLiteral("假名") : card.lesson);
    cardLabel_->setText(card.text);
    answerLabel_->clear();
    messageLabel_->setText(QStringLiteral("想一想它的读音，再按空格显示答案"));
    showAnswerButton_->setEnabled(true);
    for (QPushButton* button : gradeButtons_)
        button->setEnabled(false);
    // Called after every change to which buttons are shown or enabled, here and in the other
    // phases.
    answerKeys_->changed();
    // The start of the answer time; judge and choose subtract it to get the seconds taken.
    askedAtMs_ = services_.app.clock.elapsedMs();
}

bool DailyReviewFrame::enterChoosing(const ReviewCard& card) {
    // Besides the record number this sets kanaScript_, so the choices are written in the same
    // script as the card.
    const int recNo = kanaRecordOf(card.key.code, kanaScript_);
    if (recNo == 0)
        return false;
    // The clip player is stopped before the loader puts the kana's sound into it.
    services_.stopClipPlayer();
    // A failed load returns before the phase changes, so enterAsking still owns the card.
    if (!clipLoader_.load(SoundPlay::ClipPlayer, kanaSet_.row(recNo).sound))
        return false;
    phase_ = Phase::Choosing;
    kanaQuestion_ = drawKanaQuestion(kanaSet_, recNo, services_.app.clock);
    lessonLabel_->setText(QStringLiteral("假名"));
    cardLabel_->setText(QStringLiteral("？"));
    answerLabel_->clear();
    messageLabel_->setText(QStringLiteral("听发音，选出听到的假名（1–4 或 A–D）"));
    setJudgingButtonsVisible(false);
    for (size_t i = 0; i < choiceButtons_.size(); ++i) {
        QPushButton* button = choiceButtons_[i];
        // When fewer choices are drawn than there are buttons, the spare buttons hide; with three
        // choices, D is hidden.
        const bool shown = i < kanaQuestion_.choices.size();
        if (shown)
            button->setText(QStringLiteral("%1  %2")
                                .arg(QChar(u'A' + static_cast<int>(i)))
                                .arg(kanaSet_.answerText(kanaQuestion_.choices[i], kanaScript_)));
        button->setVisible(shown);
    }
    answerKeys_->changed();
    askedAtMs_ = services_.app.clock.elapsedMs();
    // The sound plays last, once the choices are on the page.
    services_.sound.playSound(SoundPlay::ClipPlayer);
    return true;
}

void DailyReviewFrame::setJudgingButtonsVisible(bool visible) {
    showAnswerButton_->setVisible(visible);
    for (QPushButton* button : gradeButtons_)
        button->setVisible(visible);
}

int DailyReviewFrame::kanaRecordOf(const QString& text, KanaScript& script) {
    // The course's kana are read once, on the first kana card; a load that throws still marks them
    // loaded, so it is not tried again and the scan below runs over whatever the set then holds.
    if (!kanaLoaded_) {
        try {
            kanaSet_.load(services_.store.kana());
        } catch (const Error&) {
            // A course without readable kana asks kana cards like words.
        }
        kanaLoaded_ = true;
    }
    // Record numbers start at 1, which leaves 0 free to mean "not found"; the first row whose
    // hiragana or katakana matches wins, and hiragana is checked first.
    for (int recNo = 1; recNo <= kanaSet_.size(); ++recNo) {
        const KanaRecord& row = kanaSet_.row(recNo);
        if (row.hiragana == text || row.katakana == text) {
            script = row.hiragana == text ? KanaScript::Hiragana : KanaScript::Katakana;
            return recNo;
        }
    }
    return 0;
}

void DailyReviewFrame::enterAnswering() {
    phase_ = Phase::Answering;
    const ReviewCard& card = cards_.front();
    answerLabel_->setText(answerOf(card));
    // Only word cards play a clip on answering, so only their message tells the learner to listen.
    messageLabel_->setText(card.key.kind == CardKind::Word ? QStringLiteral("听发音，按 1–4 评价记得的程度")
                                                           : QStringLiteral("按 1–4 评价记得的程度"));
    showAnswerButton_->setEnabled(false);
    for (QPushButton* button : gradeButtons_)
        button->setEnabled(true);
    answerKeys_->changed();
    // The clip is found by the card's sound code; a kana card asked like a word gets no sound
    // here.
    if (card.key.kind == CardKind::Word)
        services_.playSound(card.key.code, 1.0, false);
}

void DailyReviewFrame::enterEmpty() {
    phase_ = Phase::Empty;
    for (QPushButton* button : choiceButtons_)
        button->hide();
    setJudgingButtonsVisible(true);
    remainingLabel_->clear();
    lessonLabel_->clear();
    cardLabel_->clear();
    answerLabel_->clear();
    showAnswerButton_->setEnabled(false);
    for (QPushButton* button : gradeButtons_)
        button->setEnabled(false);
    const ReviewStore* store = services_.review ? services_.review->store() : nullptr;
    // Without a store, or with nothing ever scheduled, there is no next day, and the message
    // explains where cards come from.
    const std::optional<qint64> next = store ? store->firstDueDay() : std::nullopt;
    if (!next) {
        messageLabel_->setText(
            QStringLiteral("还没有要复习的卡片。在各个练习里答过的单词和假名会在这里按时复习。"));
        return;
    }
    const qint64 today = services_.review->today();
    // Any day up to tomorrow reads as 明天; with today as Julian day J, a next day of J + 1 gives 明天
    // and J + 3 gives its date.
    const QString when = *next <= today + 1
                             ? QStringLiteral("明天")
                             : QDate::fromJulianDay(*next).toString(QStringLiteral("yyyy年M月d日"));
    messageLabel_->setText(QStringLiteral("今天的复习已经完成。下一张卡片%1到期。").arg(when));
}

QString DailyReviewFrame::answerOf(const ReviewCard& card) const {
    if (card.key.kind != CardKind::Word)
        return {};
    try {
        // Finds the card's word in its lesson by sound code and uses the first match.
        for (const WordRecord& word : services_.store.words(card.lesson)) {
            if (word.soundCode != card.key.code)
                continue;
            // The word's kana and Chinese fields are read through the course's word key.
            const FieldDecipher key(services_.store.keys().wordKey());
            const QString meaning = word.chinese.isEmpty() ? QString() : key.chinese(word.chinese);
            // trimmed drops the ideographic space when the meaning is empty, so a word without a
            // meaning shows just its reading.
            return QStringLiteral("%1　%2").arg(key.japanese(word.kana), meaning).trimmed();
        }
    } catch (const Error&) {
        // A course that cannot be read leaves the answer to the clip.
    }
    return {};
}

void DailyReviewFrame::showAnswer() {
    // Only an asked card can be revealed; Space in any other phase does nothing.
    if (phase_ == Phase::Asking)
        enterAnswering();
}

void DailyReviewFrame::judge(Grade grade) {
    if (phase_ == Phase::Answering)
        finishCard(grade, (services_.app.clock.elapsedMs() - askedAtMs_) / 1000.0);
}

void DailyReviewFrame::choose(int position) {
    // The guard also stops key presses while no kana question is open, and positions past the
    // choices drawn.
    if (phase_ != Phase::Choosing || position < 0 ||
        position >= static_cast<int>(kanaQuestion_.choices.size()))
        return;
    const double seconds = (services_.app.clock.elapsedMs() - askedAtMs_) / 1000.0;
    const bool right = position == kanaQuestion_.rightPosition;
    finishCard(ReviewRecorder::gradeFor(Drill::KanaChoice, right ? DrillOutcome::Right : DrillOutcome::Wrong,
                                        seconds),
               seconds);
}

void DailyReviewFrame::finishCard(Grade grade, double seconds) {
    // The card is copied because the erase on the next line would leave a reference to the front
    // dangling.
    const ReviewCard card = cards_.front();
    cards_.erase(cards_.begin());
    // services_.review is present here: cards_ only fills in loadDueCards when a recorder with a
    // store exists.
    services_.review->judge(card.key, card.text, card.lesson, Drill::DailyReview, grade, seconds);
    // The count is lowered locally rather than read back; it is read from the store again only
    // when the page runs out.
    --remaining_;
    // Only an exhausted page sends the frame back to the store, which also recounts remaining_.
    if (cards_.empty())
        loadDueCards();
    if (cards_.empty())
        enterEmpty();
    else
        enterAsking();
}

void DailyReviewFrame::openStatistics() {
    if (!services_.review)
        return;
    // The window is made once, as a child of the frame, and reused; it refreshes its figures each
    // time it is shown.
    if (!statisticsWindow_)
        statisticsWindow_ = new StatisticsWindow(*services_.review, courseLessonSizes(services_.store), this);
    statisticsWindow_->show();
    statisticsWindow_->raise();
}

}  // namespace yx
