// The daily review on the manual clock: due order across lessons and kana, the keys, the clip on showing the
// answer, the grade written to the store, kana cards chosen by ear, and the empty day that says when the next
// card is due.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "AppEnvironment.h"
#include "audio/AudioFile.h"
#include "content/Schema.h"
#include "frames/common/JudgingButtons.h"
#include "frames/review/DailyReviewFrame.h"

namespace yx {
namespace {

// Milliseconds in one day, used to move the manual clock to the next day.
constexpr qint64 kDayMs = 24LL * 60 * 60 * 1000;

// Wraps an AppEnvironment whose constructor calls keepReviews before any test records. Each test
// seeds the review store with past judgements and then opens a fresh frame to see what it asks.
class DailyReviewFrameTest : public ::testing::Test {
protected:
    DailyReviewFrameTest() { env_.keepReviews(); }

    // Records a judgement `daysAgo` days before the environment's first day.
    void answered(CardKind kind, const QString& code, const QString& lesson, Grade grade, int daysAgo) {
        // Records one judgement whose code also serves as the card text, with drill "recall",
        // timestamped daysAgo days before wallStart; the store derives the card's due day from
        // this grade.
        env_.reviewStore.record({{kind, code}, code, lesson, grade, QStringLiteral("recall"), 3.0},
                                test::AppEnvironment::wallStart().addDays(-daysAgo));
    }

    // Shows the frame at 804 × 626 before calling setUp, which loads the due cards. Each call
    // builds a new frame that reads the store as it stands at that moment.
    std::unique_ptr<DailyReviewFrame> openFrame() {
        auto frame = std::make_unique<DailyReviewFrame>(env_.services, nullptr);
        frame->resize(804, 626);
        frame->show();
        frame->setUp();
        return frame;
    }

    // A kana of the course's kana table with `sound` as its clip.
    void addKana(const char* code, const char* hiragana, const char* katakana, const char* roman,
                 const QByteArray& sound) {
        // Inserts a plain-sound row into the Voice table with an empty FaYin and the given clip.
        // The test with an empty clip shows such a kana is asked as text rather than by ear.
        env_.content.insert(
            schema::kJapaneseVoice,
            QStringLiteral("INSERT INTO Voice(ChaXunBZ, PingJia, PianJia, LuoMa, Type, FaYin, Sound) "
                           "VALUES(?,?,?,?,?,?,?)"),
            {QLatin1String(code), QString::fromUtf8(hiragana), QString::fromUtf8(katakana),
             QLatin1String(roman), QLatin1String(schema::kPlainSounds), QByteArray(), sound});
    }

    int lastLoggedGrade() const {
        // Reads the newest log row, checks that it came from the daily-review drill and returns
        // its grade.
        SqliteStatement log = env_.reviewStore.database().prepare(
            QStringLiteral("SELECT grade, drill FROM log ORDER BY id DESC LIMIT 1"));
        EXPECT_TRUE(log.step());
        EXPECT_EQ(log.text(1), QStringLiteral("daily-review"));
        return static_cast<int>(log.integer(0));
    }

    static QString text(const QWidget& frame, const char* name) {
        return frame.findChild<QLabel*>(QString::fromLatin1(name))->text();
    }

    test::AppEnvironment env_;
};

// Good three days ago makes a card due today, Again five days ago makes it due four days ago, and
// the kana's Good four days ago makes it due yesterday. Easy one day ago is not due for a week.
// The three due cards must come oldest due day first, with the kana mixed among the words.
TEST_F(DailyReviewFrameTest, asksTheDueCardsOldestDueFirstAcrossLessonsAndKana) {
    answered(CardKind::Word, QStringLiteral("L2W1"), QStringLiteral("第2课"), Grade::Good, 3);  // due today
    answered(CardKind::Word, QStringLiteral("L1W1"), QStringLiteral("第1课"), Grade::Again,
             5);                                                                // due 4 days ago
    answered(CardKind::Kana, QStringLiteral("か"), QString(), Grade::Good, 4);  // due yesterday
    answered(CardKind::Word, QStringLiteral("L1W2"), QStringLiteral("第1课"), Grade::Easy,
             1);  // due in a week
    const auto frame = openFrame();
    ASSERT_EQ(frame->phase(), DailyReviewFrame::Phase::Asking);
    std::vector<QString> order;
    for (const ReviewCard& card : frame->cards())
        order.push_back(card.key.code);
    EXPECT_EQ(order,
              (std::vector<QString>{QStringLiteral("L1W1"), QStringLiteral("か"), QStringLiteral("L2W1")}));
    EXPECT_EQ(text(*frame, "CardTextLabel"), QStringLiteral("L1W1"));
    EXPECT_EQ(text(*frame, "CardLessonLabel"), QStringLiteral("第1课"));
    EXPECT_EQ(text(*frame, "RemainingLabel"), QStringLiteral("今天还要复习 3 张"));
}

// Seeds two Good cards due today and adds a content word for L1W1 so its answer can be shown. The
// card in before is read before the frame opens, so the expected schedule starts from the same
// memory.
TEST_F(DailyReviewFrameTest, spaceShowsTheAnswerWithItsClipAndTheNumberKeysGrade) {
    answered(CardKind::Word, QStringLiteral("L1W1"), QStringLiteral("第1课"), Grade::Good, 3);
    answered(CardKind::Word, QStringLiteral("L1W2"), QStringLiteral("第1课"), Grade::Good, 3);
    env_.content.unit(QStringLiteral("第1单元"));
    env_.content.lesson(QStringLiteral("第1课"), QStringLiteral("第1单元"));
    env_.content.word(QStringLiteral("第1课"), "学校", "がっこう", "gakkou", "名", "学校", "L1W1");
    const ReviewCard before = *env_.reviewStore.card({CardKind::Word, QStringLiteral("L1W1")});
    const auto frame = openFrame();
    EXPECT_EQ(text(*frame, "AnswerLabel"), QString());
    auto* remember = frame->findChild<QPushButton*>(QStringLiteral("RememberButton"));
    ASSERT_NE(remember, nullptr);
    EXPECT_FALSE(remember->isEnabled());

    // A grade before the answer shows does nothing.
    QTest::keyClick(frame.get(), Qt::Key_3);
    EXPECT_EQ(frame->cards().size(), 2u);
    EXPECT_TRUE(env_.plays.empty());

    // The 2500 ms that pass before Space are logged as 2.5 seconds once the card is graded.
    env_.clock.advance(2500);
    QTest::keyClick(frame.get(), Qt::Key_Space);
    EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Answering);
    EXPECT_TRUE(remember->isEnabled());
    ASSERT_EQ(env_.plays.size(), 1u);
    EXPECT_EQ(env_.plays[0].code, QStringLiteral("L1W1"));
    EXPECT_EQ(text(*frame, "AnswerLabel"), QStringLiteral("がっこう　学校"));

    // Key 4 grades Easy and is logged as 4. The new stability and due day must match
    // FsrsScheduler::next on the old memory with 3 days, the age of the seeded answer.
    QTest::keyClick(frame.get(), Qt::Key_4);  // 容易
    EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Asking);
    EXPECT_EQ(text(*frame, "CardTextLabel"), QStringLiteral("L1W2"));
    const ReviewCard after = *env_.reviewStore.card({CardKind::Word, QStringLiteral("L1W1")});
    const Schedule expected = FsrsScheduler().next(before.memory, 3, Grade::Easy);
    EXPECT_DOUBLE_EQ(after.memory.stability, expected.memory.stability);
    EXPECT_EQ(after.dueDay, ReviewStore::dayOf(env_.wallNow()) + expected.intervalDays);
    SqliteStatement log = env_.reviewStore.database().prepare(
        QStringLiteral("SELECT grade, drill, seconds FROM log ORDER BY id DESC LIMIT 1"));
    ASSERT_TRUE(log.step());
    EXPECT_EQ(log.integer(0), 4);
    EXPECT_EQ(log.text(1), QStringLiteral("daily-review"));
    EXPECT_DOUBLE_EQ(log.value(2).toDouble(), 2.5);

    // The buttons grade as the keys do: 忘记 is "again". A click right after they change is taken for the
    // second click of a double-click and ignored.
    QTest::keyClick(frame.get(), Qt::Key_Space);
    auto* forget = frame->findChild<QPushButton*>(QStringLiteral("ForgetButton"));
    QTest::mouseClick(forget, Qt::LeftButton);
    EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Answering);
    // Waiting kSettleMs lets the next click count. Again then makes L1W2 due tomorrow, which
    // empties the day.
    env_.clock.advance(JudgingButtons::kSettleMs);
    QTest::mouseClick(forget, Qt::LeftButton);
    EXPECT_EQ(env_.reviewStore.card({CardKind::Word, QStringLiteral("L1W2")})->dueDay,
              ReviewStore::dayOf(env_.wallNow()) + 1);
    EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Empty);
}

TEST_F(DailyReviewFrameTest, moreCardsThanAPageAreAllAskedOldestFirstWithTheDueCountKept) {
    // 2 × kPageSize + 5 due cards means the frame holds one page at a time but must refill it
    // twice. The remaining count still starts at the full due count and drops by one per grade,
    // and the Easy card answered today is never asked.
    const int dueCards = 2 * DailyReviewFrame::kPageSize + 5;
    for (int i = 0; i < dueCards; ++i) {
        // Card i was forgotten (due the next day) 60 - i days ago: the lower i, the older its due day.
        answered(CardKind::Word, QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0')),
                 QStringLiteral("第1课"), Grade::Again, 60 - i);
    }
    answered(CardKind::Word, QStringLiteral("Later"), QStringLiteral("第1课"), Grade::Easy, 0);
    const auto frame = openFrame();
    EXPECT_EQ(frame->cards().size(), static_cast<size_t>(DailyReviewFrame::kPageSize));
    for (int i = 0; i < dueCards; ++i) {
        ASSERT_EQ(frame->phase(), DailyReviewFrame::Phase::Asking) << i;
        EXPECT_EQ(text(*frame, "CardTextLabel"), QStringLiteral("W%1").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_EQ(text(*frame, "RemainingLabel"), QStringLiteral("今天还要复习 %1 张").arg(dueCards - i));
        QTest::keyClick(frame.get(), Qt::Key_Space);
        // Again and Good both move a card beyond today, so no graded card comes back within the
        // loop.
        QTest::keyClick(frame.get(), i % 2 ? Qt::Key_1 : Qt::Key_3);
    }
    EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Empty);
    EXPECT_EQ(frame->remaining(), 0);
    EXPECT_EQ(env_.reviewStore.dueCount(ReviewStore::dayOf(env_.wallNow())), 0);
}

// Four kana share one tone clip, and こ has none. Each case seeds one kana due today and picks the
// right or a wrong choice by digit or letter after a wait. A right choice after 2000 ms logs Easy
// (4), a right choice after 6000 ms logs Good (3), and a wrong choice logs Again (1).
TEST_F(DailyReviewFrameTest, kanaCardsAreChosenByEarAmongFourAndTheChoiceIsGraded) {
    const QByteArray sound = encodeWav(makeTone(440, 300));
    addKana("006", "か", "カ", "ka", sound);
    addKana("007", "き", "キ", "ki", sound);
    addKana("008", "く", "ク", "ku", sound);
    addKana("009", "け", "ケ", "ke", sound);
    addKana("010", "こ", "コ", "ko", QByteArray());
    struct Case {
        const char* kana;
        bool right;
        bool letterKey;  // A–D rather than 1–4
        qint64 waitMs;
        int grade;
    };
    const Case cases[] = {
        {"か", true, false, 2000, 4},  // right within a few seconds: easy
        {"キ", true, true, 6000, 3},   // right, slowly: good
        {"く", false, true, 1000, 1},  // wrong: again
        {"ケ", false, false, 9000, 1},
    };
    for (const Case& c : cases) {
        const QString kana = QString::fromUtf8(c.kana);
        env_.reviewStore.clearHistory();
        answered(CardKind::Kana, kana, QString(), Grade::Good, 3);
        const auto frame = openFrame();
        ASSERT_EQ(frame->phase(), DailyReviewFrame::Phase::Choosing) << c.kana;
        // The kana's clip plays as the frame opens, and the card label hides the kana, so the card
        // is asked by ear only.
        EXPECT_TRUE(env_.sound.isPlaying(SoundPlay::ClipPlayer));
        EXPECT_NE(text(*frame, "CardTextLabel"), kana);  // asked by ear, not shown
        EXPECT_FALSE(frame->findChild<QPushButton*>(QStringLiteral("RememberButton"))->isVisible());
        const KanaQuestion& question = frame->kanaQuestion();
        ASSERT_EQ(question.choices.size(), 4u);
        std::vector<QString> shown;
        for (int i = 0; i < 4; ++i) {
            const auto* button =
                frame->findChild<QPushButton*>(QStringLiteral("ChoiceButton%1").arg(QChar(u'A' + i)));
            ASSERT_TRUE(button && button->isVisible());
            shown.push_back(button->text().section(QLatin1Char(' '), -1));
        }
        EXPECT_EQ(shown[static_cast<size_t>(question.rightPosition)], kana);
        // Code points from U+30A0 up are katakana here, so every choice must be in the card's
        // script; キ, for example, gets only katakana choices.
        for (const QString& choice : shown)  // every choice in the script of the card
            EXPECT_EQ(choice.at(0).unicode() >= 0x30A0, kana.at(0).unicode() >= 0x30A0)
                << choice.toStdString();
        QTest::keyClick(frame.get(), Qt::Key_Space);  // no answer to show: still choosing
        EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Choosing);

        env_.clock.advance(c.waitMs);
        // A wrong answer takes the position after the right one, wrapping 3 round to 0.
        const int position = c.right ? question.rightPosition : (question.rightPosition + 1) % 4;
        // The key is offset from Key_A or Key_1 by the position, so position 2 is pressed as C or
        // 3.
        QTest::keyClick(frame.get(), static_cast<Qt::Key>((c.letterKey ? Qt::Key_A : Qt::Key_1) + position));
        EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Empty) << c.kana;
        EXPECT_EQ(lastLoggedGrade(), c.grade) << c.kana;
    }

    // A kana without a clip is asked like a word.
    env_.reviewStore.clearHistory();
    answered(CardKind::Kana, QStringLiteral("こ"), QString(), Grade::Good, 3);
    const auto frame = openFrame();
    EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Asking);
    EXPECT_EQ(text(*frame, "CardTextLabel"), QStringLiteral("こ"));
}

// Covers three empty days. With no card at all the message says there is nothing to review yet,
// and an Again card answered today is due tomorrow. An Easy card names the date it falls due.
// Space and 1 change nothing in the Empty phase.
TEST_F(DailyReviewFrameTest, anEmptyDaySaysWhenTheNextCardIsDue) {
    struct Case {
        int daysAgo;
        Grade grade;
        const char* message;
    };
    const Case cases[] = {
        {-1, Grade::Good, nullptr},  // no card at all
        {0, Grade::Again, "今天的复习已经完成。下一张卡片明天到期。"},
        {0, Grade::Easy, "今天的复习已经完成。下一张卡片2026年4月9日到期。"},
    };
    for (const Case& c : cases) {
        env_.reviewStore.clearHistory();
        if (c.daysAgo >= 0)
            answered(CardKind::Word, QStringLiteral("L1W1"), QStringLiteral("第1课"), c.grade, c.daysAgo);
        const auto frame = openFrame();
        EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Empty);
        const QString message = text(*frame, "MessageLabel");
        if (c.message)
            EXPECT_EQ(message, QString::fromUtf8(c.message));
        else
            EXPECT_TRUE(message.startsWith(QStringLiteral("还没有要复习的卡片"))) << message.toStdString();
        QTest::keyClick(frame.get(), Qt::Key_Space);
        QTest::keyClick(frame.get(), Qt::Key_1);
        EXPECT_EQ(frame->phase(), DailyReviewFrame::Phase::Empty);
    }
}

// A kana graded Again today is not due until the clock moves a full day. It then appears under the
// lesson label 假名, and showing its answer plays nothing.
TEST_F(DailyReviewFrameTest, aCardDueTomorrowComesUpWhenTheDayTurns) {
    answered(CardKind::Kana, QStringLiteral("ア"), QString(), Grade::Again, 0);
    EXPECT_EQ(openFrame()->phase(), DailyReviewFrame::Phase::Empty);
    env_.clock.advance(kDayMs);
    const auto frame = openFrame();
    ASSERT_EQ(frame->phase(), DailyReviewFrame::Phase::Asking);
    EXPECT_EQ(text(*frame, "CardLessonLabel"), QStringLiteral("假名"));
    QTest::keyClick(frame.get(), Qt::Key_Space);
    EXPECT_TRUE(env_.plays.empty());  // kana cards have no lesson clip
}

}  // namespace
}  // namespace yx
