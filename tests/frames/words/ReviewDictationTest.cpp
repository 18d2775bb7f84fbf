// The dictation page of the word review: the views, the answer check, the pauses and the end of a round.

#include <QTest>

#include "ReviewFrameFixture.h"
#include "audio/AudioFile.h"
#include "frames/common/AnswerEdit.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/common/LessonHint.h"

namespace yx::test {
namespace {

using Page = ReviewDictationPage;

// Each helper looks its widget up by object name on every call instead of keeping a pointer, and
// none of them works before openIn has made the frame.
class DictationTest : public ReviewFrameTest {
protected:
    // Returns a reference through frame, so it may only be called after open or openIn has set
    // frame; the fixture's destructor treats frame as possibly null.
    ReviewDictationPage& page() { return frame->dictationPage(); }
    AnswerEdit* answerEdit() { return find<AnswerEdit>("sEdit1"); }
    // The button of view 1 … 3.
    QAbstractButton* viewButton(int view) {
        // The number is appended to a fixed prefix, e.g. view 2 gives "TXie_sRadioButton2"; the
        // page has Page::kViews such buttons.
        return button(QByteArrayLiteral("TXie_sRadioButton").append(QByteArray::number(view)).constData());
    }
    // Types `answer` into the box and presses Enter.
    void answer(const QString& typed) {
        // The text is put in place first so that the Return key press below submits the whole
        // answer at once.
        answerEdit()->setText(typed);
        QTest::keyClick(answerEdit(), Qt::Key_Return);
    }
    // std::nullopt stands for no mark on the Image2 label, as before the first answer and again
    // after each pause.
    std::optional<AnswerMark> mark() { return answerMarkOf(*find<QLabel>("Image2")); }
    // Which of the Japanese, romanisation and meaning lines show.
    std::vector<bool> linesShown() {
        // In the order Japanese, romanisation, meaning. isHidden reads each label's own hidden
        // flag, so the result does not depend on whether the host window is on screen.
        return {!find<QLabel>("TXie_DispLabel")->isHidden(), !find<QLabel>("TXie_RomanLabel")->isHidden(),
                !find<QLabel>("TXie_ChineseLabel")->isHidden()};
    }
};

// The dictation is stacked widget page 2, after recall at 0 and listen-and-choose at 1, and the
// first word's clip plays as soon as the lesson loads.
TEST_F(DictationTest, TheFirstWordPlaysAndTheBoxTakesTheFocus) {
    WordReviewFrame& f = openIn(WordReviewFrame::kDictation);
    EXPECT_EQ(state.learnState, LearnState::ReviewDictation);
    EXPECT_EQ(find<QStackedWidget>("sPageControl1")->currentIndex(), 2);
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD010101"));
    EXPECT_EQ(text("TXie_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(text("TXie_RecCount_Label"), QStringLiteral("总共:5"));
    // The label already holds its text even where the view covers the line; covering hides the
    // label rather than clearing it.
    EXPECT_EQ(text("TXie_DispLabel"), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(text("TXie_RomanLabel"), QStringLiteral("gakkou"));
    EXPECT_EQ(text("TXie_ChineseLabel"), QStringLiteral("[名] 学校"));
    EXPECT_EQ(f.focusWidget(), answerEdit());
    EXPECT_EQ(mark(), std::nullopt);
}

// A stored view: the button ticked and the lines shown before the answer.
struct ViewCase {
    // Written to the settings before the frame opens, so the page reads it while it sets up.
    int stored;
    int ticked;  // 0: none
    // Expected visibility in linesShown order: Japanese, romanisation, meaning.
    std::vector<bool> shown;
};

class DictationViewTest : public DictationTest, public ::testing::WithParamInterface<ViewCase> {};

// The Japanese line is hidden in every view, so the learner never sees the answer they must type.
TEST_P(DictationViewTest, TheStoredViewIsTickedAndTheJapaneseLineIsAlwaysCovered) {
    const ViewCase& c = GetParam();
    config.write(settings::WordReview::DictationMode, c.stored);
    openIn(WordReviewFrame::kDictation);
    // Every button is checked, so at most one is ticked and none is ticked when the stored value
    // is out of range.
    for (int view = 1; view <= Page::kViews; ++view)
        EXPECT_EQ(viewButton(view)->isChecked(), view == c.ticked) << view;
    EXPECT_EQ(linesShown(), c.shown);
    EXPECT_EQ(config.read(settings::WordReview::DictationMode),
              c.stored);  // ticking the stored view keeps it
    // Any answer, even the wrong "x", uncovers all three lines, whatever the view.
    answer(QStringLiteral("x"));
    EXPECT_EQ(linesShown(), (std::vector<bool>{true, true, true}));
}

INSTANTIATE_TEST_SUITE_P(Views, DictationViewTest,
                         ::testing::Values(ViewCase{1, 1, {false, true, true}},
                                           ViewCase{2, 2, {false, false, true}},
                                           ViewCase{3, 3, {false, false, false}},
                                           ViewCase{0, 0, {false, true, true}},
                                           ViewCase{7, 0, {false, true, true}}));

// A click both writes the settings and changes the current word's lines, without waiting for the
// next word.
TEST_F(DictationTest, AViewButtonIsStoredAndAppliesAtOnce) {
    openIn(WordReviewFrame::kDictation);
    viewButton(3)->click();
    EXPECT_EQ(config.read(settings::WordReview::DictationMode), 3);
    EXPECT_EQ(linesShown(), (std::vector<bool>{false, false, false}));
    viewButton(2)->click();
    EXPECT_EQ(config.read(settings::WordReview::DictationMode), 2);
    EXPECT_EQ(linesShown(), (std::vector<bool>{false, false, true}));
}

// A typed answer to 学校 (がっこう) and its judgement.
struct AnswerCase {
    const char* typed;
    bool right;
};

class DictationAnswerTest : public DictationTest, public ::testing::WithParamInterface<AnswerCase> {};

// Judged on Enter, the mark and the uncovered lines stay for the pause chosen by the verdict, and
// only then does the next word play.
TEST_P(DictationAnswerTest, TheAnswerIsJudgedAtOnceAndTheWordStaysForItsPause) {
    openIn(WordReviewFrame::kDictation);
    const AnswerCase& c = GetParam();
    answer(QString::fromUtf8(c.typed));
    EXPECT_EQ(mark(), c.right ? AnswerMark::Right : AnswerMark::Wrong);
    EXPECT_EQ(page().lastAnswerRight(), c.right);
    EXPECT_EQ(linesShown(), (std::vector<bool>{true, true, true}));
    // Right and wrong answers have pauses of their own; the test uses whichever the case expects.
    const int pause = c.right ? Page::kRightPauseMs : Page::kWrongPauseMs;
    // One millisecond short of the pause the same word is still current and its mark still shows.
    clock.advance(pause - 1);
    EXPECT_EQ(currentCode(), QStringLiteral("QELTD010101"));
    EXPECT_EQ(mark(), c.right ? AnswerMark::Right : AnswerMark::Wrong);
    // The last millisecond moves on: the next clip plays, the mark goes and the box is emptied.
    clock.advance(1);
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD010102"));
    EXPECT_EQ(mark(), std::nullopt);
    EXPECT_TRUE(answerEdit()->text().isEmpty());
    // A right answer takes the word out of the queue (5 to 4); a wrong one keeps all 5.
    EXPECT_EQ(page().queue().left(), c.right ? 4 : 5);
    EXPECT_EQ(text("TXie_JSLabel"), c.right ? QStringLiteral("完成:1") : QStringLiteral("完成:0"));
    // Entries are word numbers from 1 in list order. After a right answer word 5 is still last;
    // after a wrong one word 1 has been put at the back.
    EXPECT_EQ(page().queue().entries().back(), c.right ? 5 : 1);
}

// Kanji or kana alone is right, and blanks around it, ASCII spaces as well as the ideographic
// space U+3000, are trimmed. Katakana, the whole display line and the romanisation are wrong.
INSTANTIATE_TEST_SUITE_P(Answers, DictationAnswerTest,
                         ::testing::Values(AnswerCase{"学校", true}, AnswerCase{"がっこう", true},
                                           AnswerCase{"  がっこう\u3000", true},
                                           AnswerCase{"ガッコウ", false},
                                           AnswerCase{"学校 (がっこう)", false},
                                           AnswerCase{"gakkou", false}));

// A stray Enter in an empty box, or one holding blanks only, is no answer: no mark, no sound, the word stays.
class DictationEmptyAnswerTest : public DictationTest, public ::testing::WithParamInterface<const char*> {};

// A blank answer starts no timer, so even the pause of a wrong answer passes without moving on,
// and the box still takes a real answer afterwards.
TEST_P(DictationEmptyAnswerTest, IsIgnored) {
    openIn(WordReviewFrame::kDictation);
    answer(QString::fromUtf8(GetParam()));
    EXPECT_EQ(page().phase(), Page::Phase::Listening);
    EXPECT_EQ(mark(), std::nullopt);
    EXPECT_FALSE(page().timers().anyActive());
    clock.advance(Page::kWrongPauseMs);
    EXPECT_EQ(currentCode(), QStringLiteral("QELTD010101"));
    EXPECT_EQ(page().queue().left(), 5);
    answer(QStringLiteral("がっこう"));
    EXPECT_EQ(mark(), AnswerMark::Right);
}

// Empty, ASCII spaces, an ideographic space and a tab all count as no answer.
INSTANTIATE_TEST_SUITE_P(Blanks, DictationEmptyAnswerTest, ::testing::Values("", "   ", "\u3000", "\t"));

// Only the first answer of a word is judged: a second Enter during the pause changes neither the
// mark nor the verdict.
TEST_F(DictationTest, AFurtherAnswerDuringThePauseIsNotJudged) {
    openIn(WordReviewFrame::kDictation);
    answer(QStringLiteral("がっこう"));
    // One second into the pause of a right answer; the test needs kRightPauseMs to be above 1000.
    clock.advance(1000);
    answer(QStringLiteral("wrong"));
    EXPECT_EQ(mark(), AnswerMark::Right);
    EXPECT_TRUE(page().lastAnswerRight());
    // The rest of the pause brings exactly one step: one word out (4 left) and the second clip,
    // not two.
    clock.advance(Page::kRightPauseMs - 1000);
    EXPECT_EQ(page().queue().left(), 4);
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD010102"));
}

// kReview2 has two words. The first is answered right and the second wrong, yet the box comes at
// once with 完成:2, so a wrong last word still ends the round.
TEST_F(DictationTest, TheLastWordEndsTheRoundWhateverTheAnswerAndOkPointsAtTheLessonLabel) {
    openIn(WordReviewFrame::kDictation, kReview2);
    answer(QStringLiteral("学校"));
    clock.advance(Page::kRightPauseMs);
    EXPECT_TRUE(prompts.boxes.empty());
    // The answer to the box must be queued before the action that raises it.
    prompts.queueAnswer(Prompts::Answer::Ok);
    answer(QStringLiteral("wrong"));
    EXPECT_EQ(mark(), AnswerMark::Wrong);
    // The box comes at the last answer itself, without waiting for a pause.
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              kReview2 + QStringLiteral("\n在听写记忆中已经学习完，点击“确定”选择新的课程进行"
                                        "学习，点击“取消”则重新开始听写记忆学习。"));
    EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::OkCancel);
    EXPECT_EQ(text("TXie_JSLabel"), QStringLiteral("完成:2"));
    // After OK the frame arms its lesson hint with the after-round interval, and the page's own
    // pause timers are stopped.
    EXPECT_TRUE(frame->hint().timer().isActive());
    EXPECT_EQ(frame->hint().timer().interval(), WordReviewFrame::kHintAfterRoundMs);
    EXPECT_FALSE(page().timers().anyActive());
    // A further answer books nothing.
    answer(QStringLiteral("学校"));
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

// After OK the box no longer looks like it waits for an answer: it is read-only and says what comes next, and
// Enter (or "发 音") starts the round again.
TEST_F(DictationTest, AfterOkTheBoxSaysWhatComesNextAndEnterStartsAgain) {
    // A one-word lesson lets a single answer end the round.
    openIn(WordReviewFrame::kDictation, kReview1);
    prompts.queueAnswer(Prompts::Answer::Ok);
    answer(QStringLiteral("がっこう"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(page().phase(), Page::Phase::RoundOver);
    EXPECT_TRUE(answerEdit()->isReadOnly());
    EXPECT_TRUE(answerEdit()->text().isEmpty());
    // Read-only with the round-over text as placeholder, so the box no longer invites a typed
    // answer.
    EXPECT_EQ(answerEdit()->placeholderText(), QString::fromUtf8(Page::kRoundOverText));
    const size_t playedBefore = plays.size();
    // Enter in the read-only box starts the round again, which takes the frame's load delay.
    QTest::keyClick(answerEdit(), Qt::Key_Return);
    clock.advance(WordReviewFrame::kLoadDelayMs);
    EXPECT_EQ(page().phase(), Page::Phase::Listening);
    EXPECT_FALSE(answerEdit()->isReadOnly());
    EXPECT_TRUE(answerEdit()->placeholderText().isEmpty());
    EXPECT_EQ(plays.size(), playedBefore + 1);
    // The queue is back to the lesson's one word, no new box appears and the earlier mark is gone.
    EXPECT_EQ(page().queue().left(), 1);
    EXPECT_EQ(mark(), std::nullopt);
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

TEST_F(DictationTest, AfterOkTheSpeakButtonStartsAgain) {
    openIn(WordReviewFrame::kDictation, kReview1);
    prompts.queueAnswer(Prompts::Answer::Ok);
    // The clip heard before answering; in a one-word lesson the restart must play the same one.
    const QString word = lastPlayed();
    answer(QStringLiteral("x"));
    ASSERT_EQ(page().phase(), Page::Phase::RoundOver);
    const size_t playedBefore = plays.size();
    click("sSpeedButton12");
    clock.advance(WordReviewFrame::kLoadDelayMs);
    EXPECT_EQ(page().phase(), Page::Phase::Listening);
    EXPECT_EQ(plays.size(), playedBefore + 1);
    EXPECT_EQ(lastPlayed(), word);
    EXPECT_FALSE(answerEdit()->isReadOnly());
}

// Cancel arms no hint; after the load delay the dictation reloads with one more clip, the counter
// back at 0 and the word queued again.
TEST_F(DictationTest, CancelAtTheEndStartsTheDictationAgain) {
    openIn(WordReviewFrame::kDictation, kReview1);
    prompts.queueAnswer(Prompts::Answer::Cancel);
    answer(QStringLiteral("がっこう"));
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_FALSE(frame->hint().timer().isActive());
    const size_t playedBefore = plays.size();
    clock.advance(WordReviewFrame::kLoadDelayMs);
    EXPECT_EQ(state.learnState, LearnState::ReviewDictation);
    EXPECT_EQ(plays.size(), playedBefore + 1);
    EXPECT_EQ(mark(), std::nullopt);
    EXPECT_EQ(text("TXie_JSLabel"), QStringLiteral("完成:0"));
    EXPECT_EQ(page().queue().left(), 1);
}

// The effect clips are tones of different lengths written to the program folder (200 ms for
// ok.wav, 450 ms for no.wav, 22050 Hz, mono), so the length of the loaded effect tells which one
// played.
TEST_F(DictationTest, TheAnswerSoundFollowsTheSwitch) {
    folder.write(QStringLiteral("ok.wav"), encodeWav(makeTone(660, 200, 22050, 1)));
    folder.write(QStringLiteral("no.wav"), encodeWav(makeTone(440, 450, 22050, 1)));
    openIn(WordReviewFrame::kDictation);
    answer(QStringLiteral("学校"));
    // One millisecond of tolerance allows for rounding when the length is computed from the sample
    // count.
    EXPECT_NEAR(sound.soundLengthMs(SoundPlay::EffectPlayer), 200, 1);
    clock.advance(Page::kRightPauseMs);
    answer(QStringLiteral("x"));
    EXPECT_NEAR(sound.soundLengthMs(SoundPlay::EffectPlayer), 450, 1);
    clock.advance(Page::kWrongPauseMs);
    config.write(settings::System::SoundHints, false);
    // The effect is closed first so that the length read below cannot be left over from the
    // earlier wrong answer.
    sound.closeSound(SoundPlay::EffectPlayer);
    // 食べる is the third word, current after word 1 was right and word 2 wrong; with the hints off
    // no effect is loaded, so its length is 0.
    answer(QStringLiteral("食べる"));
    EXPECT_EQ(mark(), AnswerMark::Right);
    EXPECT_EQ(sound.soundLengthMs(SoundPlay::EffectPlayer), 0);
}

// The pause still pending when the mode is switched must not fire: only the recall's first clip
// plays, no box appears and the dictation queue is emptied.
TEST_F(DictationTest, SwitchingModeDuringThePauseLeavesTheNextModeWhole) {
    openIn(WordReviewFrame::kDictation);
    answer(QStringLiteral("学校"));
    const size_t before = plays.size();
    click("sSpeedButton1");
    clock.advance(Page::kWrongPauseMs);
    EXPECT_EQ(plays.size(), before + 1);  // the recall's first word, nothing of the dictation
    EXPECT_EQ(frame->recallPage().queue().left(), 5);
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD010101"));
    EXPECT_EQ(currentCode(), QStringLiteral("QELTD010101"));
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(page().queue().left(), 0);
    EXPECT_EQ(mark(), std::nullopt);
}

// In an empty lesson neither Enter nor the speak button does anything, and the page stays Idle
// with 总共:0.
TEST_F(DictationTest, AnEmptyLessonTakesNoAnswer) {
    openIn(WordReviewFrame::kDictation, kEmptyLesson);
    answer(QStringLiteral("がっこう"));
    click("sSpeedButton12");
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(mark(), std::nullopt);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_FALSE(page().timers().anyActive());
    EXPECT_EQ(text("TXie_RecCount_Label"), QStringLiteral("总共:0"));
    EXPECT_EQ(page().phase(), Page::Phase::Idle);
}

// Listening until an answer, Answered through the whole pause, then Listening again with the next
// word.
TEST_F(DictationTest, EachWordIsListenedToThenAnsweredAndAModeSwitchLeavesThePageIdle) {
    openIn(WordReviewFrame::kDictation);
    EXPECT_EQ(page().phase(), Page::Phase::Listening);
    answer(QStringLiteral("x"));
    EXPECT_EQ(page().phase(), Page::Phase::Answered);
    clock.advance(Page::kWrongPauseMs - 1);
    EXPECT_EQ(page().phase(), Page::Phase::Answered);
    clock.advance(1);
    EXPECT_EQ(page().phase(), Page::Phase::Listening);
    // The next word's lines are covered again as the stored view asks, here the one that hides
    // only the Japanese line.
    EXPECT_EQ(linesShown(), (std::vector<bool>{false, true, true}));
    click("sSpeedButton1");
    // Leaving the mode sets the page Idle at once, without waiting for the pause to end.
    EXPECT_EQ(page().phase(), Page::Phase::Idle);
}

}  // namespace
}  // namespace yx::test
