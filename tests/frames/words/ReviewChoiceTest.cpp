// The listen-and-choose page of the word review: the questions, the marks and pauses, the counters, the
// round end by choice kind, and lessons too short for a question.

#include <algorithm>
#include <set>

#include <QTest>

#include "ReviewFrameFixture.h"
#include "frames/common/AnswerFeedback.h"

namespace yx::test {
namespace {

using Page = ReviewChoicePage;

// One parametrised case: the drawn slot for the right word and the four word numbers expected at
// positions A to D.
struct Placement {
    int rightPosition;
    std::array<int, 4> expected;
};

class PlaceChoicesTest : public ::testing::TestWithParam<Placement> {};

// Each expected array is {right, a, b, c} with the first slot swapped with the drawn one; for
// example, position 2 gives {2, 1, 9, 3}.
TEST_P(PlaceChoicesTest, TheRightWordGoesToItsPositionAndTheWrongOnesAroundIt) {
    const int right = 9, a = 1, b = 2, c = 3;
    EXPECT_EQ(placeChoices(GetParam().rightPosition, right, a, b, c), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Positions, PlaceChoicesTest,
                         ::testing::Values(Placement{0, {9, 1, 2, 3}}, Placement{1, {1, 9, 2, 3}},
                                           Placement{2, {2, 1, 9, 3}}, Placement{3, {3, 1, 2, 9}}));

// Drives the review frame's listen-and-choose page, reading its answers by position 0 to 3, which
// stands for A to D.
class ChoiceTest : public ReviewFrameTest {
protected:
    ReviewChoicePage& page() { return frame->choicePage(); }
    // Opens listen-and-choose on `lesson` and lets the first question be built.
    void openChoice(const QString& lesson = kReview5) {
        openIn(WordReviewFrame::kListenChoose, lesson);
        clock.advance(1);
    }
    // The controls of the answer at `position` (0 = A … 3 = D), by their names ending in its letter.
    template <typename T>
    T* atPosition(const char* prefix, int position) {
        // The control name is the prefix plus the position's letter; for example, "sLabel_" at
        // position 2 gives "sLabel_C".
        return find<T>((QByteArray(prefix) + static_cast<char>('A' + position)).constData());
    }
    QToolButton* choiceButton(int position) { return atPosition<QToolButton>("sSpeedButton_", position); }
    QLabel* choiceLabel(int position) { return atPosition<QLabel>("sLabel_", position); }
    QLabel* choiceMark(int position) { return atPosition<QLabel>("Image_", position); }
    QLabel* questionLabel() { return find<QLabel>("sLabel_TS"); }
    bool asking() { return page().phase() == Page::Phase::Asking; }
    std::vector<std::optional<AnswerMark>> marks() {
        std::vector<std::optional<AnswerMark>> shown;
        for (int position = 0; position < Page::kChoices; ++position)
            shown.push_back(answerMarkOf(*choiceMark(position)));
        return shown;
    }
    std::vector<QString> answerTexts() {
        std::vector<QString> texts;
        for (int position = 0; position < Page::kChoices; ++position)
            texts.push_back(choiceLabel(position)->text());
        return texts;
    }
    // The slot after the right one, wrapping at four: right at 3 gives 0. This is always a wrong
    // answer.
    int wrongPosition() { return (page().rightPosition() + 1) % Page::kChoices; }
    void choose(int position) { choiceButton(position)->click(); }
    // Word numbers are 1-based, so word 1 is kWords[0].
    const ReviewWord& word(int number) { return kWords[static_cast<size_t>(number - 1)]; }
};

// Random order is switched on so that repeated rounds draw different orders and right positions.
TEST_F(ChoiceTest, EveryQuestionOffersFourDistinctWordsWithTheRightOneAtTheDrawnPosition) {
    config.write(settings::WordReview::RandomOrder, true);
    openChoice();
    std::set<int> positions;
    std::set<int> askedWords;
    for (int round = 0; round < 6; ++round) {
        for (int question = 0; question < 5; ++question) {
            ASSERT_TRUE(asking());
            const int asked = page().askedWord();
            askedWords.insert(asked);
            const std::array<int, 4> choices = page().choices();
            EXPECT_EQ(std::set<int>(choices.begin(), choices.end()).size(), 4u);
            for (int number : choices) {
                EXPECT_GE(number, 1);
                EXPECT_LE(number, 5);
            }
            EXPECT_EQ(choices[static_cast<size_t>(page().rightPosition())], asked);
            positions.insert(page().rightPosition());
            // The texts are those of the words placed, the question is the word heard.
            for (size_t p = 0; p < 4; ++p)
                EXPECT_EQ(answerTexts()[p], QString::fromUtf8(word(choices[p]).choiceMeaning));
            EXPECT_EQ(text("sLabel_TS"), QString::fromUtf8(word(asked).japaneseLine));
            EXPECT_EQ(lastPlayed(), QString::fromUtf8(word(asked).soundCode));
            choose(page().rightPosition());
            // After the fifth answer no pause is waited for: the round-end timer takes over
            // instead.
            clock.advance(question < 4 ? Page::kRightPauseMs + 1 : 0);
        }
        // This waits out the round-end message and the reload that starts the next round.
        clock.advance(Page::kRoundEndMs + WordReviewFrame::kLoadDelayMs + 1);
        clock.advance(37);  // another time, other draws
    }
    // Across six rounds every one of the lesson's five words was asked and the right answer landed
    // in each of the four slots.
    EXPECT_EQ(askedWords.size(), 5u);
    EXPECT_EQ(positions.size(), 4u);  // the right answer is not always in one place
    // Six rounds end, so six round-end message boxes are shown.
    EXPECT_EQ(prompts.boxes.size(), 6u);
}

TEST_F(ChoiceTest, AWrongChoiceIsMarkedAtOnceTheRightOneAtHalfASecondAndTheNextQuestionAtTwoAndAHalf) {
    openChoice();
    const int right = page().rightPosition();
    const int wrong = wrongPosition();
    const std::vector<QString> texts = answerTexts();
    // A wrong choice counts at once in the wrong counter; the done counter stays at 0 because only
    // right answers complete a word.
    choose(wrong);
    std::vector<std::optional<AnswerMark>> expected(4, std::nullopt);
    expected[static_cast<size_t>(wrong)] = AnswerMark::Wrong;
    EXPECT_EQ(marks(), expected);
    EXPECT_EQ(text("sLabel_JS_CW"), QStringLiteral("1"));
    EXPECT_EQ(text("sLabel_JS_ZQ"), QStringLiteral("0"));
    EXPECT_EQ(text("TXuan_JSLabel"), QStringLiteral("完成:0"));
    // The right answer is only revealed once kRevealMs has passed; until then only the wrong mark
    // shows.
    clock.advance(Page::kRevealMs - 1);
    EXPECT_EQ(marks(), expected);
    clock.advance(1);
    expected[static_cast<size_t>(right)] = AnswerMark::Right;
    EXPECT_EQ(marks(), expected);
    // At 1 ms before the wrong pause ends, the answer texts are still those of the question
    // answered.
    clock.advance(Page::kWrongPauseMs - Page::kRevealMs - 1);
    EXPECT_EQ(answerTexts(), texts);
    // At exactly kWrongPauseMs the marks are cleared; the next question is being asked 1 ms later.
    clock.advance(1);
    EXPECT_EQ(marks(), std::vector<std::optional<AnswerMark>>(4, std::nullopt));
    clock.advance(1);
    EXPECT_TRUE(asking());
    EXPECT_EQ(page().askedWord(), 2);
    // The word answered wrongly comes back after all the others.
    EXPECT_EQ(page().queue().entries(), (std::deque<int>{2, 3, 4, 5, 1}));
}

TEST_F(ChoiceTest, ARightChoiceMovesOnAfterOneAndAHalfSeconds) {
    openChoice();
    const int right = page().rightPosition();
    // A right choice marks only its own slot and raises both the right counter and the done
    // counter.
    choose(right);
    std::vector<std::optional<AnswerMark>> expected(4, std::nullopt);
    expected[static_cast<size_t>(right)] = AnswerMark::Right;
    EXPECT_EQ(marks(), expected);
    EXPECT_EQ(text("sLabel_JS_ZQ"), QStringLiteral("1"));
    EXPECT_EQ(text("TXuan_JSLabel"), QStringLiteral("完成:1"));
    // The question stays answered until just after kRightPauseMs, and then word 2 is asked with
    // four words left in the queue.
    clock.advance(Page::kRightPauseMs - 1);
    EXPECT_FALSE(asking());
    EXPECT_EQ(marks(), expected);
    clock.advance(2);
    EXPECT_TRUE(asking());
    EXPECT_EQ(page().askedWord(), 2);
    EXPECT_EQ(page().queue().left(), 4);
}

TEST_F(ChoiceTest, ASecondClickBooksNothing) {
    openChoice();
    // Only the first choice is booked. Later clicks on the same question change neither the
    // counters nor the queue, and the first wrong mark stays where it was.
    choose(wrongPosition());
    const auto entries = page().queue().entries();
    choose(page().rightPosition());
    choose(wrongPosition());
    EXPECT_EQ(page().rightCount(), 0);
    EXPECT_EQ(page().wrongCount(), 1);
    EXPECT_EQ(text("sLabel_JS_ZQ"), QStringLiteral("0"));
    EXPECT_EQ(text("sLabel_JS_CW"), QStringLiteral("1"));
    EXPECT_EQ(page().queue().entries(), entries);
    EXPECT_EQ(answerMarkOf(*choiceMark(wrongPosition())), AnswerMark::Wrong);
}

// Each first choice is a judgement for the review: right within a few seconds is "easy", wrong is "again",
// and a second click on an answered question writes nothing.
TEST_F(ChoiceTest, EachAnswerIsHandedToTheReview) {
    // Keeps the review store's records so the judgements written by the page can be read back.
    keepReviews();
    openChoice();
    // Answering 2 s after the question opens still counts as easy.
    clock.advance(2000);
    choose(page().rightPosition());
    // This second click on an answered question must not add a log, so two questions give two
    // logs.
    choose(wrongPosition());
    clock.advance(Page::kRightPauseMs + 1);
    ASSERT_EQ(page().askedWord(), 2);
    choose(wrongPosition());
    EXPECT_EQ(reviewStore.logCount(), 2);
    const auto first = reviewStore.card({CardKind::Word, QLatin1String(word(1).soundCode)});
    ASSERT_TRUE(first.has_value());
    // A card's first rating sets its stability to the default weight indexed by rating minus one:
    // easy is index 3 and again is index 0.
    EXPECT_DOUBLE_EQ(first->memory.stability, FsrsScheduler::kDefaultWeights[3]);  // easy
    EXPECT_EQ(first->lesson, kReview5);
    EXPECT_EQ(first->text, QString::fromUtf8(word(1).kanji));
    const auto second = reviewStore.card({CardKind::Word, QLatin1String(word(2).soundCode)});
    ASSERT_TRUE(second.has_value());
    EXPECT_DOUBLE_EQ(second->memory.stability, FsrsScheduler::kDefaultWeights[0]);  // again
    EXPECT_EQ(second->text, QString::fromUtf8(word(2).kana));  // a word without kanji is its kana
}

TEST_F(ChoiceTest, TheRoundEndsWithAMessageByChoiceKindAndANewRound) {
    // Both choice kinds are run on a fresh frame, since each pass deletes the frame at its end.
    for (const bool wordKind : {false, true}) {
        SCOPED_TRACE(wordKind ? "选择单词" : "选择词意");
        prompts.boxes.clear();
        openChoice(kReview4);
        if (wordKind) {
            // Switching to word choice reloads the round after the load delay; the question
            // becomes the meaning in the Chinese font and the answers become Japanese lines.
            click("sRadioButton2");
            clock.advance(WordReviewFrame::kLoadDelayMs + 1);
            EXPECT_EQ(text("sPanel_DispTS"), QStringLiteral("词意:"));
            EXPECT_EQ(text("sLabel_TS"), QString::fromUtf8(word(page().askedWord()).choiceMeaning));
            EXPECT_EQ(questionLabel()->font().family(), Skin::chineseFont(24).family());
            for (size_t p = 0; p < 4; ++p)
                EXPECT_EQ(answerTexts()[p], QString::fromUtf8(word(page().choices()[p]).japaneseLine));
        }
        // One wrong answer requeues that word at the end, so it takes four right answers to finish
        // the four-word lesson: 4 done, 4 right and 1 wrong.
        choose(wrongPosition());
        clock.advance(Page::kWrongPauseMs + 1);
        for (int i = 0; i < 4; ++i) {
            choose(page().rightPosition());
            clock.advance(i < 3 ? Page::kRightPauseMs + 1 : 0);
        }
        EXPECT_EQ(text("TXuan_JSLabel"), QStringLiteral("完成:4"));
        EXPECT_EQ(text("sLabel_JS_ZQ"), QStringLiteral("4"));
        EXPECT_EQ(text("sLabel_JS_CW"), QStringLiteral("1"));
        clock.advance(Page::kRoundEndMs - 1);
        EXPECT_TRUE(prompts.boxes.empty());
        clock.advance(1);
        ASSERT_EQ(prompts.boxes.size(), 1u);
        // The message is the lesson name in 「」 followed by the text for the current choice kind,
        // and offers only OK.
        EXPECT_EQ(prompts.boxes[0].text,
                  QStringLiteral("「") + kReview4 + QStringLiteral("」") +
                      QString::fromUtf8(wordKind ? Page::kWordRoundEnd : Page::kMeaningRoundEnd));
        EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::Ok);
        // After the load delay a new round starts with all four words queued, the counters reset
        // and the choice kind kept.
        clock.advance(WordReviewFrame::kLoadDelayMs + 1);
        EXPECT_TRUE(asking());
        EXPECT_EQ(page().queue().left(), 4);
        EXPECT_EQ(text("sLabel_JS_ZQ"), QStringLiteral("0"));
        EXPECT_EQ(text("sLabel_JS_CW"), QStringLiteral("0"));
        EXPECT_EQ(text("TXuan_JSLabel"), QStringLiteral("完成:0"));
        EXPECT_EQ(page().choiceKind(), wordKind ? Page::ChoiceKind::Word : Page::ChoiceKind::Meaning);
        // The frame is cleaned up and deleted so the next pass's openChoice builds a new one.
        frame->cleanUp();
        delete frame;
        frame = nullptr;
    }
}

// A pending timer of the page, by how far the answer has gone.
struct PendingTimer {
    const char* name;
    bool lastWord;   // answer the last word (the round-end timer) rather than the first
    int answeredMs;  // time after the answer at which the mode is switched
};

class ChoiceSwitchTest : public ChoiceTest, public ::testing::WithParamInterface<PendingTimer> {};

// Leaving the mode through sSpeedButton3 must cancel the pending timer. No later message or
// question may reach the new mode, which opens with its full queue and its first word played.
TEST_P(ChoiceSwitchTest, SwitchingModeDuringAPendingTimerLeavesTheNextModeWholeAndSaysNothing) {
    const PendingTimer& c = GetParam();
    openChoice(kReview4);
    if (c.lastWord) {
        for (int i = 0; i < 3; ++i) {
            choose(page().rightPosition());
            clock.advance(Page::kRightPauseMs + 1);
        }
    }
    // Answering the last word right starts the round-end timer; a wrong first answer leaves the
    // reveal timer pending at 100 ms or the pause timer pending at 1000 ms.
    choose(c.lastWord ? page().rightPosition() : wrongPosition());
    clock.advance(c.answeredMs);
    ASSERT_TRUE(page().timers().anyActive());
    click("sSpeedButton3");
    EXPECT_FALSE(page().timers().anyActive());
    EXPECT_FALSE(asking());
    clock.advance(5000);
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(frame->dictationPage().queue().left(), 4);
    EXPECT_EQ(frame->dictationPage().queue().done(), 0);
    EXPECT_EQ(currentCode(), QStringLiteral("QELTD140101"));
    EXPECT_EQ(lastPlayed(), QStringLiteral("QELTD140101"));
    EXPECT_EQ(marks(), std::vector<std::optional<AnswerMark>>(4, std::nullopt));
    EXPECT_EQ(text("TXuan_JSLabel"), QStringLiteral("完成:"));
}

INSTANTIATE_TEST_SUITE_P(Timers, ChoiceSwitchTest,
                         ::testing::Values(PendingTimer{"reveal", false, 100},
                                           PendingTimer{"pause", false, 1000},
                                           PendingTimer{"round end", true, 600}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "round
                             // end" becomes "round_end".
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// Changing the kind during the wrong pause stops the pause, clears the counters and reloads the
// round from word 1 with all five words queued.
TEST_F(ChoiceTest, ChangingTheChoiceKindDuringAPauseStartsAFreshRound) {
    openChoice();
    choose(wrongPosition());
    click("sRadioButton2");
    EXPECT_FALSE(page().timers().anyActive());
    EXPECT_EQ(text("sLabel_JS_CW"), QStringLiteral("0"));
    EXPECT_EQ(text("TXuan_JSLabel"), QStringLiteral("完成:"));
    clock.advance(WordReviewFrame::kLoadDelayMs + 1);
    EXPECT_TRUE(asking());
    EXPECT_EQ(page().queue().left(), 5);
    EXPECT_EQ(page().askedWord(), 1);
    EXPECT_EQ(text("sLabel_TS"), QStringLiteral("[名] 学校"));
    // If an old timer survived, this wait would move the question on from word 1.
    clock.advance(5000);
    EXPECT_TRUE(asking());  // no stray pause of the old round moves on
    EXPECT_EQ(page().askedWord(), 1);
    // Every mode entry asks for meanings again.
    enterMode(WordReviewFrame::kListenChoose);
    EXPECT_TRUE(button("sRadioButton1")->isChecked());
    EXPECT_EQ(text("sPanel_DispTS"), QStringLiteral("单词:"));
}

// Unticking sCheckBox3 hides the question label but still fills it, so later questions stay hidden
// until the box is ticked again.
TEST_F(ChoiceTest, WithoutTheHintTheQuestionIsHeardOnly) {
    openChoice();
    click("sCheckBox3");
    EXPECT_TRUE(questionLabel()->isHidden());
    choose(page().rightPosition());
    clock.advance(Page::kRightPauseMs + 1);
    EXPECT_TRUE(questionLabel()->isHidden());
    EXPECT_FALSE(text("sLabel_TS").isEmpty());
    click("sCheckBox3");
    EXPECT_FALSE(questionLabel()->isHidden());
}

// The twin answer has the same text as the right one but sits in another slot, so it must count as
// wrong.
TEST_F(ChoiceTest, TwoAnswersWithTheSameTextAreJudgedByPosition) {
    // The first question asks for こんにちは (你好); the four answers are the lesson's four words, one of
    // them やあ, also 你好.
    openChoice(kSameMeaning);
    ASSERT_EQ(page().askedWord(), 1);
    const std::vector<QString> texts = answerTexts();
    ASSERT_EQ(std::count(texts.begin(), texts.end(), QStringLiteral("你好")), 2);
    int twin = -1;
    for (int p = 0; p < 4; ++p) {
        if (p != page().rightPosition() && texts[static_cast<size_t>(p)] == QStringLiteral("你好"))
            twin = p;
    }
    ASSERT_NE(twin, -1);
    choose(twin);
    EXPECT_EQ(page().wrongCount(), 1);
    EXPECT_EQ(page().rightCount(), 0);
}

class ShortLessonTest : public ChoiceTest, public ::testing::WithParamInterface<QString> {};

TEST_P(ShortLessonTest, FewerThanFourWordsGiveNoQuestionAndInertButtons) {
    // Lessons of zero to three words cannot fill four distinct answers, so the page enters the
    // TooFewWords phase instead of asking.
    openChoice(GetParam());
    const size_t played = plays.size();  // the recall's first word, when there is one
    click("sCheckBox3");                 // the notice shows even without the hint
    EXPECT_EQ(text("sLabel_TS"), QStringLiteral("本课单词不足4个，无法进行听选练习。"));
    EXPECT_FALSE(questionLabel()->isHidden());
    EXPECT_TRUE(find<QLabel>("sPanel_DispTS")->isHidden());  // the notice is no word: no "单词:" before it
    EXPECT_EQ(page().phase(), Page::Phase::TooFewWords);
    for (int p = 0; p < 4; ++p) {
        EXPECT_FALSE(choiceButton(p)->isEnabled());
        // Calling answer directly on the disabled buttons must still book nothing.
        page().answer(p);
    }
    // Clicking sSpeedButton4 must play nothing, start no timer and raise no message.
    click("sSpeedButton4");
    clock.advance(5000);
    EXPECT_EQ(plays.size(), played);
    EXPECT_FALSE(page().timers().anyActive());
    EXPECT_TRUE(prompts.boxes.empty());
    EXPECT_EQ(page().rightCount() + page().wrongCount(), 0);
    for (const QString& t : answerTexts())
        EXPECT_TRUE(t.isEmpty());
}

// Covers the empty lesson and lessons of one, two and three words.
INSTANTIATE_TEST_SUITE_P(Lessons, ShortLessonTest,
                         ::testing::Values(kEmptyLesson, kReview1, kReview2, kReview3));

// After a short lesson, a lesson with a question shows the question's caption again.
TEST_F(ChoiceTest, TheQuestionCaptionComesBackWithAQuestion) {
    openChoice(kReview3);
    // The short lesson hid the caption, so the five-word lesson must bring it back with its "单词:"
    // text.
    ASSERT_TRUE(find<QLabel>("sPanel_DispTS")->isHidden());
    openChoice(kReview5);
    EXPECT_TRUE(asking());
    EXPECT_FALSE(find<QLabel>("sPanel_DispTS")->isHidden());
    EXPECT_EQ(text("sPanel_DispTS"), QStringLiteral("单词:"));
}

// Keys 1 … 4 and A … D pick the answer at A … D; each button's tooltip says which.
struct ChoiceKeyCase {
    Qt::Key key;
    int position;
};

class ChoiceKeyTest : public ChoiceTest, public ::testing::WithParamInterface<ChoiceKeyCase> {};

TEST_P(ChoiceKeyTest, PicksItsAnswer) {
    openChoice();
    const ChoiceKeyCase& c = GetParam();
    // The key is sent to the page itself, so its key handling picks the answer without any button
    // being clicked.
    QTest::keyClick(&page(), c.key);
    ASSERT_EQ(page().phase(), Page::Phase::Answered);
    const bool right = c.position == page().rightPosition();
    EXPECT_EQ(page().rightCount(), right ? 1 : 0);
    EXPECT_EQ(page().wrongCount(), right ? 0 : 1);
    EXPECT_EQ(answerMarkOf(*choiceMark(c.position)), right ? AnswerMark::Right : AnswerMark::Wrong);
    // The tooltip names the digit and the letter; position 2 gives "快捷键：3 或 C".
    EXPECT_EQ(choiceButton(c.position)->toolTip(),
              QStringLiteral("快捷键：%1 或 %2").arg(c.position + 1).arg(QChar(u'A' + c.position)));
    // A second key during the pause books nothing.
    QTest::keyClick(&page(), Qt::Key_1);
    EXPECT_EQ(page().rightCount() + page().wrongCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, ChoiceKeyTest,
                         ::testing::Values(ChoiceKeyCase{Qt::Key_1, 0}, ChoiceKeyCase{Qt::Key_2, 1},
                                           ChoiceKeyCase{Qt::Key_3, 2}, ChoiceKeyCase{Qt::Key_4, 3},
                                           ChoiceKeyCase{Qt::Key_A, 0}, ChoiceKeyCase{Qt::Key_B, 1},
                                           ChoiceKeyCase{Qt::Key_C, 2}, ChoiceKeyCase{Qt::Key_D, 3}));

TEST_F(ChoiceTest, AQuestionIsOpenUntilAnsweredAndTheNextOneOpensAfterThePause) {
    openChoice();
    EXPECT_EQ(page().phase(), Page::Phase::Asking);
    choose(wrongPosition());
    EXPECT_EQ(page().phase(), Page::Phase::Answered);
    clock.advance(Page::kWrongPauseMs - 1);
    EXPECT_EQ(page().phase(), Page::Phase::Answered);
    clock.advance(1);
    EXPECT_EQ(page().phase(), Page::Phase::Asking);
    EXPECT_EQ(page().askedWord(), 2);
    click("sSpeedButton3");
    // Leaving the mode puts the page in the Idle phase.
    EXPECT_EQ(page().phase(), Page::Phase::Idle);
}

TEST_F(ChoiceTest, TheLastAnswerWaitsForTheRoundEndAndTheNewRoundAsksAfterTheLoad) {
    openChoice(kReview4);
    for (int i = 0; i < 4; ++i) {
        choose(page().rightPosition());
        EXPECT_EQ(page().phase(), Page::Phase::Answered);
        // Waiting exactly kRightPauseMs is enough for the next question to open; the last answer
        // waits 0 ms, because the round-end timer follows.
        clock.advance(i < 3 ? Page::kRightPauseMs : 0);
    }
    clock.advance(Page::kRoundEndMs - 1);
    EXPECT_EQ(page().phase(), Page::Phase::Answered);
    EXPECT_TRUE(prompts.boxes.empty());
    clock.advance(1);
    EXPECT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(page().phase(), Page::Phase::Idle);
    // The new round asks only after the full load delay, with all four words queued again.
    clock.advance(WordReviewFrame::kLoadDelayMs - 1);
    EXPECT_EQ(page().phase(), Page::Phase::Idle);
    clock.advance(1);
    EXPECT_EQ(page().phase(), Page::Phase::Asking);
    EXPECT_EQ(page().queue().left(), 4);
}

TEST_F(ChoiceTest, AFourWordLessonAsksWithEveryWord) {
    openChoice(kReview4);
    EXPECT_TRUE(asking());
    const std::array<int, 4> choices = page().choices();
    // With exactly four words, every question must offer all of them, each with an enabled button.
    EXPECT_EQ(std::set<int>(choices.begin(), choices.end()), (std::set<int>{1, 2, 3, 4}));
    for (int p = 0; p < Page::kChoices; ++p)
        EXPECT_TRUE(choiceButton(p)->isEnabled());
}

}  // namespace
}  // namespace yx::test
