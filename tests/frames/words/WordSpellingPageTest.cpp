// The spelling page: answers judged on Enter with their mark, sound and pause, the queue, and the end of a
// round.

#include "WordFrameFixture.h"

#include <QFile>
#include <QInputMethodEvent>
#include <QKeyEvent>

#include <cmath>

#include "audio/AudioFile.h"
#include "frames/common/AnswerEdit.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/common/LessonHint.h"
#include "frames/words/WordSpellingPage.h"

namespace yx::test {
namespace {

namespace keys = settings::WordLearning;

// Lengths of the answer sounds, to tell them apart on the effect player.
constexpr int kOkMs = 300;
constexpr int kNoMs = 700;

// Writes ok.wav and no.wav as 660 Hz tones of different lengths into the test folder. The length
// loaded on the effect player then shows which answer sound was used.
class SpellingTest : public WordFrameTest {
protected:
    SpellingTest() {
        writeWav(QStringLiteral("ok.wav"), kOkMs);
        writeWav(QStringLiteral("no.wav"), kNoMs);
    }
    // The ASSERT in a void helper returns only from the helper when the file can't be opened.
    void writeWav(const QString& name, int ms) {
        QFile file(folder.file(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(encodeWav(makeTone(660, ms, 22050, 1)));
    }

    WordLearningFrame& openSpelling() { return openInMode(WordLearningFrame::kSpelling); }
    WordSpellingPage& page() { return frame->spellingPage(); }
    QString shown() { return text("PX_DispLabel"); }
    // Reads the answer mark from the Image2 label. The result is empty when no mark is shown.
    std::optional<AnswerMark> mark() { return answerMarkOf(*find<QLabel>("Image2")); }
    // The answer sound on the effect player: its length, 0 when none was loaded.
    int effectMs() { return static_cast<int>(std::lround(sound.soundLengthMs(SoundPlay::EffectPlayer))); }
    bool hidden(const char* line) { return find<QLabel>(line)->isHidden(); }
    // True only when the word, romaji and meaning lines are all visible. Before an answer, at
    // least one of them is hidden.
    bool allRevealed() {
        return !hidden("PX_DispLabel") && !hidden("PX_RomanLabel") && !hidden("PX_ChineseLabel");
    }
    AnswerEdit& answerEdit() { return *find<AnswerEdit>("sEdit1"); }

    // Types `answer` into the box as it stands and presses Enter.
    void answer(const QString& typed) {
        AnswerEdit& edit = answerEdit();
        edit.setText(typed);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(&edit, &enter);
    }
};

struct AnswerCase {
    const char* name;
    const char* typed;
    bool right;
};

class SpellingAnswers : public SpellingTest, public ::testing::WithParamInterface<AnswerCase> {};

// The first word is 学校 (がっこう).
TEST_P(SpellingAnswers, AreJudgedAtOnceThenTheWordStaysForItsPause) {
    const AnswerCase& c = GetParam();
    openSpelling();
    ASSERT_EQ(shown(), QStringLiteral("学校 (がっこう)"));
    EXPECT_FALSE(allRevealed());
    answer(QString::fromUtf8(c.typed));
    EXPECT_EQ(mark(), c.right ? AnswerMark::Right : AnswerMark::Wrong);
    EXPECT_EQ(page().lastAnswerRight(), c.right);
    EXPECT_EQ(effectMs(), c.right ? kOkMs : kNoMs);
    EXPECT_TRUE(allRevealed());

    const int pause = c.right ? WordSpellingPage::kRightPauseMs : WordSpellingPage::kWrongPauseMs;
    clock.advance(pause - 1);
    EXPECT_EQ(shown(), QStringLiteral("学校 (がっこう)"));
    answer(QStringLiteral("学校"));  // Enter during the pause is ignored
    EXPECT_EQ(mark(), c.right ? AnswerMark::Right : AnswerMark::Wrong);
    EXPECT_EQ(page().lastAnswerRight(), c.right);
    EXPECT_EQ(plays.size(), 1u);

    // When the pause ends the second word comes up with an empty box and no mark, and its sound
    // plays. A right answer counts toward "完成" and leaves words 2 to 5. A wrong answer puts word 1
    // back at the end of the queue.
    clock.advance(1);
    EXPECT_EQ(shown(), QStringLiteral("りんご"));
    EXPECT_EQ(text("PX_JSLabel"), c.right ? QStringLiteral("完成:1") : QStringLiteral("完成:0"));
    EXPECT_EQ(answerEdit().text(), QString());
    EXPECT_FALSE(mark().has_value());
    EXPECT_FALSE(allRevealed());
    EXPECT_EQ(codesPlayed().back(), QStringLiteral("QELTD010102"));
    const std::deque<int> left = c.right ? std::deque<int>{2, 3, 4, 5} : std::deque<int>{2, 3, 4, 5, 1};
    EXPECT_EQ(page().queue().entries(), left);
}

// Kanji or hiragana are accepted with leading and trailing ASCII or full-width blanks. Katakana,
// half-width katakana, romaji and a blank inside the word are all judged wrong.
INSTANTIATE_TEST_SUITE_P(BlanksScriptsAndWidths, SpellingAnswers,
                         ::testing::Values(AnswerCase{"Kanji", "学校", true},
                                           AnswerCase{"Kana", "がっこう", true},
                                           AnswerCase{"AsciiBlanks", "  学校 \t", true},
                                           AnswerCase{"FullWidthBlanks", "\u3000がっこう\u3000", true},
                                           AnswerCase{"Katakana", "ガッコウ", false},
                                           AnswerCase{"HalfWidthKatakana", "ｶﾞｯｺｳ", false},
                                           AnswerCase{"Romaji", "gakkou", false},
                                           AnswerCase{"BlankInside", "学 校", false}),
                         [](const auto& info) { return std::string(info.param.name); });

class SpellingEmptyAnswers : public SpellingTest, public ::testing::WithParamInterface<AnswerCase> {};

// A stray Enter in an empty box, or one holding blanks only, costs no word: no mark, no sound, no pause, and
// the word waits for its answer.
TEST_P(SpellingEmptyAnswers, AreIgnored) {
    openSpelling();
    answer(QString::fromUtf8(GetParam().typed));
    EXPECT_FALSE(mark().has_value());
    EXPECT_EQ(effectMs(), 0);
    EXPECT_FALSE(allRevealed());
    EXPECT_EQ(page().phase(), WordSpellingPage::Phase::Answering);
    clock.advance(WordSpellingPage::kWrongPauseMs);
    EXPECT_EQ(shown(), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(page().queue().entries(), (std::deque<int>{1, 2, 3, 4, 5}));
    answer(QStringLiteral("学校"));
    EXPECT_EQ(mark(), AnswerMark::Right);
}

INSTANTIATE_TEST_SUITE_P(Blanks, SpellingEmptyAnswers,
                         ::testing::Values(AnswerCase{"Empty", "", false}, AnswerCase{"Spaces", "   ", false},
                                           AnswerCase{"FullWidthBlank", "\u3000", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Adds a two-word lesson whose first word is written with a wave dash (〜). The answer typed with a
// full-width tilde (～) must be judged right.
TEST_F(SpellingTest, AWaveDashAndAFullWidthTildeCountAsOne) {
    content.word(QStringLiteral("测试第4课"), QString(), QStringLiteral("〜さん"), "san", "接尾",
                 QStringLiteral("先生"), "QELTD040101");
    content.word(QStringLiteral("测试第4课"), QString(), QStringLiteral("ほん"), "hon", "名",
                 QStringLiteral("书"), "QELTD040102");
    config.write(keys::kLesson.lesson, QStringLiteral("测试第4课"));
    openSpelling();
    answer(QStringLiteral("～さん"));
    EXPECT_EQ(mark(), AnswerMark::Right);
}

// While an input method composition is open, Enter is taken as part of the composition and no
// answer is judged. Once the text is committed, Enter judges it.
TEST_F(SpellingTest, EnterThatCommitsACompositionDoesNotAnswer) {
    openSpelling();
    AnswerEdit& edit = answerEdit();
    QInputMethodEvent composing(QStringLiteral("がっこう"), {});
    QCoreApplication::sendEvent(&edit, &composing);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &enter);
    EXPECT_FALSE(mark().has_value());
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("学校"));
    QCoreApplication::sendEvent(&edit, &commit);
    QCoreApplication::sendEvent(&edit, &enter);
    EXPECT_EQ(mark(), AnswerMark::Right);
}

// With sound hints off, no answer sound is loaded. The mark still appears, and the next word still
// comes after the wrong pause.
TEST_F(SpellingTest, WithAnswerSoundsOffTheMarkAndThePauseStillFollow) {
    config.write(settings::System::SoundHints, false);
    openSpelling();
    answer(QStringLiteral("x"));
    EXPECT_EQ(mark(), AnswerMark::Wrong);
    EXPECT_EQ(effectMs(), 0);
    clock.advance(WordSpellingPage::kWrongPauseMs);
    EXPECT_EQ(shown(), QStringLiteral("りんご"));
}

// A one-word lesson ends the round on its only answer, even a wrong one. No pause is started. An
// OK/Cancel information box appears, and the hint timer at 500 ms points at the lesson label. The
// counter reads "完成:1".
TEST_F(SpellingTest, TheLastWordEndsTheRoundEvenWhenWrongAndOkPointsAtTheLessonLabel) {
    config.write(keys::kLesson.lesson, kLesson1);
    WordLearningFrame& f = openSpelling();
    answer(QStringLiteral("みずみず"));
    EXPECT_EQ(mark(), AnswerMark::Wrong);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Information);
    EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(prompts.boxes[0].text,
              kLesson1 + QStringLiteral("\n在拼写记忆中已经学习完，点击“确定”选择新的课程进行学习，"
                                        "点击“取消”则重新开始拼写记忆学习。"));
    EXPECT_EQ(text("PX_JSLabel"), QStringLiteral("完成:1"));
    EXPECT_FALSE(page().answerPauseTimer().isActive());
    EXPECT_TRUE(f.hint().timer().isActive());
    EXPECT_EQ(f.hint().timer().interval(), 500);

    // After the round is over, an Enter neither opens a second box nor changes the mark, and the
    // mode stays spelling.
    answer(QStringLiteral("水"));  // the round is over: no second box
    EXPECT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(mark(), AnswerMark::Wrong);
    EXPECT_EQ(state.learnState, LearnState::WordSpelling);
}

// The first word, answered wrong, is requeued last. Four right answers, typed from the table's
// JiaMing field of the current record, bring it back. Cancel on the end-of-round box skips the
// hint and restarts spelling after the load delay with an empty box, no mark, a zero count and all
// 5 words queued.
TEST_F(SpellingTest, CancelRestartsTheSpellingRoundWithAnEmptyBoxAndNoMark) {
    WordLearningFrame& f = openSpelling();
    const auto kana = [&f] { return f.workingTable().text(QStringLiteral("JiaMing")); };
    answer(QStringLiteral("x"));
    clock.advance(WordSpellingPage::kWrongPauseMs);
    for (int i = 0; i < 4; ++i) {
        answer(kana());
        clock.advance(WordSpellingPage::kRightPauseMs);
    }
    EXPECT_EQ(shown(), QStringLiteral("学校 (がっこう)"));  // the word answered wrong comes last
    ASSERT_EQ(page().queue().left(), 1);
    prompts.queueAnswer(Prompts::Answer::Cancel);
    answer(kana());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_FALSE(f.hint().timer().isActive());

    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(state.learnState, LearnState::WordSpelling);
    EXPECT_EQ(pages()->currentIndex(), 3);
    EXPECT_EQ(shown(), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(answerEdit().text(), QString());
    EXPECT_FALSE(mark().has_value());
    EXPECT_EQ(text("PX_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(page().queue().left(), 5);
    answer(QStringLiteral("学校"));  // a fresh answer is judged again
    EXPECT_EQ(mark(), AnswerMark::Right);
}

// Leaving for browse halfway through the pause stops its timer and clears the box and the mark.
// Even after the rest of a wrong pause and the load delay have passed, the browse list holds all 5
// words in list order, on record 1, and the spelling line is empty.
TEST_F(SpellingTest, LeavingDuringAPauseLeavesTheBrowseListWhole) {
    WordLearningFrame& f = openSpelling();
    answer(QStringLiteral("学校"));
    clock.advance(500);
    click("sSpeedButton1");
    EXPECT_FALSE(page().answerPauseTimer().isActive());
    EXPECT_EQ(answerEdit().text(), QString());
    EXPECT_FALSE(mark().has_value());
    clock.advance(WordSpellingPage::kWrongPauseMs + WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(state.learnState, LearnState::WordBrowse);
    EXPECT_EQ(f.workingTable().recordCount(), 5);
    std::vector<QString> list;
    for (const CourseWord& w : kWords5)
        list.push_back(QString::fromUtf8(w.japaneseFull));
    EXPECT_EQ(columnOf(frame->workingTable(), "JapaneseFull"), list);
    EXPECT_EQ(f.workingTable().recNo(), 1);
    EXPECT_EQ(text("LL_DispLabel"), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(text("PX_DispLabel"), QString());
}

// A random-order reload started during a wrong pause stops that pause. The new round's queue
// therefore stays 1 to 5: the old wrong word is not appended to it.
TEST_F(SpellingTest, ARandomOrderReloadDuringAPauseMovesNoWordOfTheNewRound) {
    openSpelling();
    answer(QStringLiteral("x"));
    randomOrderBox()->click();
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(page().queue().left(), 5);
    EXPECT_FALSE(page().answerPauseTimer().isActive());
    clock.advance(WordSpellingPage::kWrongPauseMs);
    EXPECT_EQ(page().queue().entries(), (std::deque<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(mark().has_value());
}

// The phase goes from Answering to AnswerPause and back when the pause ends. Leaving the mode
// during a pause drops it to Idle with the timer stopped.
TEST_F(SpellingTest, ThePhaseFollowsTheAnswerItsPauseAndTheModeEntry) {
    using Phase = WordSpellingPage::Phase;
    openSpelling();
    EXPECT_EQ(page().phase(), Phase::Answering);
    answer(QStringLiteral("x"));
    EXPECT_EQ(page().phase(), Phase::AnswerPause);
    EXPECT_TRUE(page().answerPauseTimer().isActive());
    clock.advance(WordSpellingPage::kWrongPauseMs);
    EXPECT_EQ(page().phase(), Phase::Answering);
    EXPECT_FALSE(page().answerPauseTimer().isActive());
    answer(QStringLiteral("りんご"));
    EXPECT_EQ(page().phase(), Phase::AnswerPause);
    click("sSpeedButton1");
    EXPECT_EQ(page().phase(), Phase::Idle);
    EXPECT_FALSE(page().answerPauseTimer().isActive());
}

// The last answer goes straight to RoundOver without starting a pause timer.
TEST_F(SpellingTest, TheLastAnswerEndsInTheRoundOverPhaseWithoutAPause) {
    config.write(keys::kLesson.lesson, kLesson1);
    openSpelling();
    answer(QStringLiteral("水"));
    EXPECT_EQ(page().phase(), WordSpellingPage::Phase::RoundOver);
    EXPECT_FALSE(page().answerPauseTimer().isActive());
}

// With no words, an Enter, a click on sSpeedButton12 and ten seconds of clock give no mark, no
// box, no play and no answer sound.
TEST_F(SpellingTest, AnEmptyLessonJudgesNothing) {
    config.write(keys::kLesson.lesson, kEmptyLesson);
    openSpelling();
    answer(QStringLiteral("学校"));
    click("sSpeedButton12");
    clock.advance(10000);
    EXPECT_FALSE(mark().has_value());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(effectMs(), 0);
}

}  // namespace
}  // namespace yx::test
