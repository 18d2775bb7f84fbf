/*
 * Tests of the kana drill frame, driven through the KanaDrillTest fixture. Each test seeds kana
 * rows and stored settings, opens the frame, then answers by click, key or typing while a manual
 * clock moves time on. It checks labels, answer marks, queue order, stored keys and the prompt
 * boxes raised. The timings the tests hold to are these: after a right answer the next question
 * comes at 1500 ms. After a wrong answer a tick shows at 500 ms when the hint is on, and the next
 * question comes at 2000 ms (or 1500 ms with the hint off). The end-of-pass message comes 1000 ms
 * after the last answer.
 */
#include <QFile>
#include <QStackedWidget>
#include <QTest>

#include <numeric>

#include "KanaDrillFixture.h"
#include "audio/SoundPlay.h"
#include "content/Random.h"
#include "core/Settings.h"
#include "ui/Skin.h"

namespace yx::test {
namespace {

namespace drillKeys = settings::KanaDrills;

// Builds the unshuffled queue order: entries count from 1, so n = 6 gives {1, 2, 3, 4, 5, 6}.
std::vector<int> inOrder(int n) {
    std::vector<int> order(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 1);
    return order;
}

// Copies the queue's entries into a vector so they can be compared with an expected vector.
std::vector<int> entriesOf(const LearningQueue& queue) {
    return {queue.entries().begin(), queue.entries().end()};
}

class KanaDrillFrameTest : public KanaDrillTest {
protected:
    // True while any of the frame's load or end-message timers, or any timer of either drill page,
    // is running; used to show that an empty set or cleanUp leaves nothing pending.
    bool anyTimerActive() {
        return frame->loadTimer().isActive() || frame->endMessageTimer().isActive() ||
               choice().timers().anyActive() || dictation().timers().anyActive();
    }
};

// Keys 1 … 4 and A … D pick the choice at A … D, as its button (whose tooltip names them) does.
TEST_F(KanaDrillFrameTest, KeysPickTheChoices) {
    // Random order is off, so the first question asks kana 1.
    addKana(kPlainKana, schema::kPlainSounds);
    config.write(drillKeys::ChoiceRandomOrder, false);
    open();
    const int right = choice().question().rightPosition;
    // Positions 0…3 map to keys 1…4, so Key_1 plus the right position picks the right choice.
    QTest::keyClick(&choice(), static_cast<Qt::Key>(Qt::Key_1 + right));
    EXPECT_EQ(choice().markAt(right), AnswerMark::Right);
    EXPECT_EQ(text("Right_Label"), QStringLiteral("1"));
    EXPECT_EQ(find<QAbstractButton>("sSpeedButton_C")->toolTip(), QStringLiteral("快捷键：3 或 C"));
    // Waits out the 1500 ms after a right answer; the following advance(0) is needed before the
    // next question can be answered.
    clock.advance(1500);
    clock.advance(0);
    // Position 0 unless it holds the right kana, then position 1, so the pick is always wrong.
    const int wrong = choice().question().rightPosition == 0 ? 1 : 0;
    // Key_A plus the position gives the letter key A…D for that choice.
    QTest::keyClick(&choice(), static_cast<Qt::Key>(Qt::Key_A + wrong));
    EXPECT_EQ(choice().markAt(wrong), AnswerMark::Wrong);
    EXPECT_EQ(text("Wrong_Label"), QStringLiteral("1"));
}

TEST_F(KanaDrillFrameTest, SetUpShowsTheStoredDrillScriptAndTheSetStoredForThatDrill) {
    addKana(kPlainKana, schema::kPlainSounds);
    // DrillKind 1 opens dictation, KanaScript 1 asks in katakana. The two content keys differ so
    // the combo is seen to show the dictation's own set (3), not the choice drill's (1).
    config.write(drillKeys::DrillKind, 1);
    config.write(drillKeys::KanaScript, 1);
    config.write(drillKeys::ChoiceContent, 1);
    config.write(drillKeys::DictationContent, 3);
    // A leftover file under Temp, which set-up must remove (checked below).
    folder.write(QStringLiteral("Temp/left.tmp"), "x");
    open();

    EXPECT_EQ(frame->size(), QSize(804, 626));
    EXPECT_TRUE(find<QRadioButton>("sRadioButton2")->isChecked());
    // Page 1 of the page control is the dictation page.
    EXPECT_EQ(find<QStackedWidget>("sPageControl1")->currentIndex(), 1);
    EXPECT_EQ(find<QComboBox>("sComboBox1")->currentIndex(), 3);
    EXPECT_TRUE(find<QRadioButton>("sRadioButton4")->isChecked());
    // With katakana asked, the kana-hint box is captioned for hiragana, the other script.
    EXPECT_EQ(find<QCheckBox>("sCheckBox3")->text(), QStringLiteral("平假名提示"));
    EXPECT_EQ(text("PX_TS_sLabel"), QStringLiteral("片假名练习"));
    EXPECT_TRUE(find<QCheckBox>("sCheckBox5")->isChecked());
    // sCheckBox5 is listen-and-choose's right-answer box, so it is disabled while dictation is
    // shown.
    EXPECT_FALSE(find<QCheckBox>("sCheckBox5")->isEnabled());
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("Temp/left.tmp"))));
    // All kana: the six of the table, asked in katakana.
    EXPECT_EQ(frame->kanaSet().size(), 6);
    EXPECT_EQ(dictation().expected().size(), 1);
    // Dictation expects a single kana out of the six katakana.
    EXPECT_TRUE(QStringLiteral("アイウエオヲ").contains(dictation().expected()));
    // Nothing of the set-up is written back.
    EXPECT_EQ(config.read(drillKeys::DrillKind), 1);
    EXPECT_EQ(config.read(drillKeys::ChoiceContent), 1);

    // A stored index outside the list falls back to its first set.
    frame.reset();
    config.write(drillKeys::DrillKind, 0);
    // 9 is past the last set in the combo, so the set-up shows index 0.
    config.write(drillKeys::ChoiceContent, 9);
    open();
    EXPECT_EQ(find<QComboBox>("sComboBox1")->currentIndex(), 0);
    EXPECT_TRUE(find<QRadioButton>("sRadioButton1")->isChecked());
    // Back on listen-and-choose, its right-answer box is enabled again.
    EXPECT_TRUE(find<QCheckBox>("sCheckBox5")->isEnabled());
}

// One case: drill 0 is listen-and-choose and 1 is dictation; stored is the value written under the
// random key; shuffled is whether the first pass is expected shuffled.
struct FirstPassCase {
    int drill;
    const BoolKey* random;  // null: nothing stored (default true)
    bool stored;
    bool shuffled;
};

class FirstPassOrderTest : public KanaDrillFrameTest, public ::testing::WithParamInterface<FirstPassCase> {};

TEST_P(FirstPassOrderTest, FollowsTheStoredRandomOption) {
    const FirstPassCase& c = GetParam();
    addKana(kPlainKana, schema::kPlainSounds);
    config.write(drillKeys::DrillKind, c.drill);
    if (c.random)
        config.write(*c.random, c.stored);
    open();
    // The choice queue is cast to the base so both arms of the conditional have one type.
    const LearningQueue& queue =
        c.drill == 0 ? static_cast<const LearningQueue&>(choice().queue()) : dictation().queue();
    setRandSeed(static_cast<std::uint32_t>(0));  // the load ran at clock time 0
    // With the seed of the load reset, OrderList gives the same shuffle the frame made.
    const std::vector<int> shuffled = OrderList(6, true);
    // Guards the test: if this seed left six entries in order, shuffled and unshuffled cases could
    // not be told apart.
    ASSERT_NE(shuffled, inOrder(6));
    EXPECT_EQ(entriesOf(queue), c.shuffled ? shuffled : inOrder(6));
    // The random-order box shows the option the first pass followed.
    EXPECT_EQ(find<QCheckBox>("sCheckBox1")->isChecked(), c.shuffled);
}

// With nothing stored, both drills shuffle. A false stored under the drill's own key keeps the
// order.
INSTANTIATE_TEST_SUITE_P(Drills, FirstPassOrderTest,
                         ::testing::Values(FirstPassCase{0, nullptr, false, true},
                                           FirstPassCase{1, nullptr, false, true},
                                           FirstPassCase{0, &drillKeys::ChoiceRandomOrder, false, false},
                                           FirstPassCase{1, &drillKeys::DictationRandomOrder, false, false},
                                           // The other drill's key does not count.
                                           FirstPassCase{1, &drillKeys::ChoiceRandomOrder, false, true}));

TEST_F(KanaDrillFrameTest, AQuestionPlaysItsKanaAmongFourChoicesWithTheHint) {
    addKana(kPlainKana, schema::kPlainSounds);
    config.write(drillKeys::ChoiceRandomOrder, false);
    open();
    EXPECT_TRUE(choice().acceptingAnswer());
    // Random order is off, so the first kana of the set is asked.
    EXPECT_EQ(choice().queue().head(), 1);
    const KanaQuestion& q = choice().question();
    ASSERT_EQ(q.choices.size(), 4u);
    EXPECT_EQ(q.choices[static_cast<size_t>(q.rightPosition)], 1);
    static const char* const kTexts[] = {"Lea_Label_A", "Lea_Label_B", "Lea_Label_C", "Lea_Label_D"};
    QStringList shown;
    for (const char* name : kTexts) {
        EXPECT_FALSE(find<QLabel>(name)->isHidden());
        shown << text(name);
    }
    // The default script asks hiragana, so the right label reads あ.
    EXPECT_EQ(shown[q.rightPosition], QStringLiteral("あ"));
    // The four labels show four different kana.
    EXPECT_EQ(QSet<QString>(shown.begin(), shown.end()).size(), 4);
    // With both hint boxes on, the hint shows the other script, two spaces, then the romanisation
    // in brackets.
    EXPECT_EQ(text("Lea_Label"), QStringLiteral("ア  [a]"));
    // Progress is right answers over the size of the set, 0 of 6 at the start.
    EXPECT_EQ(text("HX_JD_Lab"), QStringLiteral("0/6"));
    // The clip went through Temp/LXSound.wav onto player 2 and plays.
    EXPECT_EQ(folder.read(QStringLiteral("Temp/LXSound.wav")), clip());
    EXPECT_TRUE(sound.isPlaying(SoundPlay::ClipPlayer));

    // The hint boxes change the hint at once and are stored for listen-and-choose.
    find<QCheckBox>("sCheckBox3")->setChecked(false);
    // Kana hint off: only the romanisation is left.
    EXPECT_EQ(text("Lea_Label"), QStringLiteral("a"));
    find<QCheckBox>("sCheckBox4")->setChecked(false);
    // Both boxes off: the hint is empty.
    EXPECT_EQ(text("Lea_Label"), QString());
    find<QCheckBox>("sCheckBox3")->setChecked(true);
    // Kana hint back on with roman still off: only the katakana.
    EXPECT_EQ(text("Lea_Label"), QStringLiteral("ア"));
    // Only listen-and-choose's key is written; dictation's roman hint stays at its default.
    EXPECT_FALSE(config.read(drillKeys::ChoiceRomanHint));
    EXPECT_TRUE(config.read(drillKeys::DictationRomanHint));
    EXPECT_TRUE(choice().acceptingAnswer());  // hints do not start a new pass
}

TEST_F(KanaDrillFrameTest, ARightAnswerTicksCountsAndAsksTheNextAfter1500Ms) {
    addKana(kPlainKana, schema::kPlainSounds);
    config.write(drillKeys::ChoiceRandomOrder, false);
    open();
    const int right = choice().question().rightPosition;
    // answerChoice(true) picks the right position.
    answerChoice(true);
    EXPECT_EQ(choice().markAt(right), AnswerMark::Right);
    EXPECT_EQ(text("Right_Label"), QStringLiteral("1"));
    EXPECT_EQ(text("Wrong_Label"), QStringLiteral("0"));
    EXPECT_EQ(text("HX_JD_Lab"), QStringLiteral("1/6"));
    // Answers are refused until the next question is asked.
    EXPECT_FALSE(choice().acceptingAnswer());

    answerChoice(false);  // a second click does nothing
    EXPECT_EQ(text("Wrong_Label"), QStringLiteral("0"));

    // At 1499 ms the queue has already moved on to kana 2, but the tick of the answer still shows.
    clock.advance(1499);
    EXPECT_EQ(choice().queue().head(), 2);
    EXPECT_EQ(choice().markAt(right), AnswerMark::Right);
    // At 1500 ms, followed by advance(0), the second kana い is asked and all marks are cleared.
    clock.advance(1);
    clock.advance(0);
    EXPECT_EQ(askedKana(), QStringLiteral("い"));
    EXPECT_TRUE(choice().acceptingAnswer());
    for (int p = 0; p < KanaChoicePage::kChoices; ++p)
        EXPECT_FALSE(choice().markAt(p).has_value()) << p;
}

// A case for the right-answer box: whether the tick shows at 500 ms and when the next question
// comes, counted from the answer.
struct WrongAnswerCase {
    bool rightAnswerHint;
    bool tickAt500;
    int nextAfterMs;
};

class WrongAnswerTest : public KanaDrillFrameTest, public ::testing::WithParamInterface<WrongAnswerCase> {};

TEST_P(WrongAnswerTest, ShowsTheCrossThenTheTickAndAsksTheKanaAgainAtTheEnd) {
    const WrongAnswerCase& c = GetParam();
    addKana(kPlainKana, schema::kPlainSounds);
    config.write(drillKeys::ChoiceRandomOrder, false);
    config.write(drillKeys::ChoiceAnswerHint, c.rightAnswerHint);
    open();
    const int right = choice().question().rightPosition;
    // The position answerChoice(false) picks: 0, or 1 when 0 is the right one.
    const int chosen = right == 0 ? 1 : 0;
    answerChoice(false);
    EXPECT_EQ(choice().markAt(chosen), AnswerMark::Wrong);
    EXPECT_FALSE(choice().markAt(right).has_value());
    EXPECT_EQ(text("Wrong_Label"), QStringLiteral("1"));
    EXPECT_EQ(text("HX_JD_Lab"), QStringLiteral("0/6"));  // progress counts right answers only
    // The kana answered wrong, 1, goes from the head to the back of the queue at once.
    EXPECT_EQ(entriesOf(choice().queue()), (std::vector<int>{2, 3, 4, 5, 6, 1}));

    clock.advance(499);
    EXPECT_FALSE(choice().markAt(right).has_value());
    clock.advance(1);
    // At 500 ms the right position is ticked only when the right-answer box is on; the cross
    // stays.
    EXPECT_EQ(choice().markAt(right).has_value(), c.tickAt500);
    EXPECT_EQ(choice().markAt(chosen), AnswerMark::Wrong);

    // Brings time to 1 ms before the next question: with the hint on, 500 + 1499 = 1999 ms.
    clock.advance(c.nextAfterMs - 500 - 1);
    EXPECT_FALSE(choice().acceptingAnswer());
    clock.advance(1);
    clock.advance(0);
    EXPECT_TRUE(choice().acceptingAnswer());
    EXPECT_EQ(askedKana(), QStringLiteral("い"));

    // The kana answered wrong comes back after all the others.
    for (int i = 0; i < 5; ++i) {
        // Answers kana 2…6 right, each followed by its 1500 ms wait.
        answerChoice(true);
        clock.advance(1500);
        clock.advance(0);
    }
    EXPECT_EQ(askedKana(), QStringLiteral("あ"));
    // Five right answers out of six; kana 1 is still to be answered.
    EXPECT_EQ(text("HX_JD_Lab"), QStringLiteral("5/6"));
}

// Box on: tick at 500 ms, next at 2000 ms. Box off: no tick, next at 1500 ms.
INSTANTIATE_TEST_SUITE_P(Hint, WrongAnswerTest,
                         ::testing::Values(WrongAnswerCase{true, true, 2000},
                                           WrongAnswerCase{false, false, 1500}));

TEST_F(KanaDrillFrameTest, APassEndsWithTheMessageNamingTheSetThenStartsAgain) {
    // ChoiceContent 1 picks the voiced set, five kana here.
    addKana(kVoicedKana, schema::kVoicedSounds);
    config.write(drillKeys::ChoiceContent, 1);
    open();
    for (int i = 0; i < 4; ++i) {
        answerChoice(true);
        clock.advance(1500);
        clock.advance(0);
    }
    // The fifth right answer ends the pass.
    answerChoice(true);
    EXPECT_EQ(text("HX_JD_Lab"), QStringLiteral("5/5"));
    EXPECT_TRUE(prompts.boxes.empty());
    // At the end of a pass the marks go at once instead of staying 1500 ms.
    for (int p = 0; p < KanaChoicePage::kChoices; ++p)
        EXPECT_FALSE(choice().markAt(p).has_value()) << p;
    // The message comes 1000 ms after the last answer, not at 999 ms.
    clock.advance(999);
    EXPECT_TRUE(prompts.boxes.empty());
    clock.advance(1);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].title, QStringLiteral("提示"));
    // The message names the set as its combo entry reads.
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("「浊  音」 在听选练习中已学习完，可以继续选择新的内容进行听选练习。"));
    // After the message, a new pass starts with progress and counts reset.
    clock.advance(0);
    clock.advance(0);
    EXPECT_EQ(text("HX_JD_Lab"), QStringLiteral("0/5"));
    EXPECT_EQ(text("Right_Label"), QStringLiteral("0"));
    EXPECT_TRUE(choice().acceptingAnswer());
    // No second message comes while nothing is answered.
    clock.advance(10000);
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

TEST_F(KanaDrillFrameTest, ASettingChangedAfterAnAnswerLeavesNoTickAndNoEndMessage) {
    addKana(kPlainKana, schema::kPlainSounds);
    config.write(drillKeys::ChoiceRandomOrder, false);
    open();
    // A wrong answer starts the 500 ms wait for the tick.
    answerChoice(false);
    clock.advance(200);
    find<QComboBox>("sComboBox1")->setCurrentIndex(3);  // within 500 ms of the wrong answer
    EXPECT_FALSE(choice().acceptingAnswer());
    // The set change clears the cross and starts a new pass, so an answer is not yet taken.
    for (int p = 0; p < KanaChoicePage::kChoices; ++p)
        EXPECT_FALSE(choice().markAt(p).has_value()) << p;
    clock.advance(0);
    clock.advance(0);
    // The counts and progress start again from zero for the new set.
    EXPECT_EQ(text("Wrong_Label"), QStringLiteral("0"));
    EXPECT_EQ(text("HX_JD_Lab"), QStringLiteral("0/6"));
    // Time is now 600 ms past the answer: the tick that was pending never shows.
    clock.advance(400);
    for (int p = 0; p < KanaChoicePage::kChoices; ++p)
        EXPECT_FALSE(choice().markAt(p).has_value()) << p;
    EXPECT_TRUE(choice().acceptingAnswer());

    // The last right answer, then a change of order before the message: no message for the new pass.
    frame.reset();
    prompts.boxes.clear();
    config.write(drillKeys::ChoiceContent, 2);
    // The contracted set holds one kana here, so one right answer ends the pass.
    addKana({"きゃ", "キャ", "kya"}, schema::kContractedSounds, clip());
    open();
    answerChoice(true);
    // 600 ms is still short of the 1000 ms before the end message.
    clock.advance(600);
    find<QCheckBox>("sCheckBox1")->setChecked(true);
    // Well past 1000 ms: the order change dropped the pending message.
    clock.advance(5000);
    EXPECT_TRUE(prompts.boxes.empty());
    // The box wrote listen-and-choose's random key.
    EXPECT_TRUE(config.read(drillKeys::ChoiceRandomOrder));
    EXPECT_TRUE(choice().acceptingAnswer());
}

TEST_F(KanaDrillFrameTest, WrongChoicesNeverSoundLikeTheKanaPlayed) {
    addKana(kPlainKana, schema::kPlainSounds);
    addKana(kVoicedKana, schema::kVoicedSounds);
    // Set 3 takes all kana, so the set holds both plain and voiced rows, some of which sound
    // alike.
    config.write(drillKeys::ChoiceContent, 3);
    config.write(drillKeys::ChoiceRandomOrder, false);
    open();
    const KanaSet& set = frame->kanaSet();
    // Up to 40 questions; every third is answered wrong so kana come back. The loop stops at the
    // end message.
    for (int question = 0; question < 40; ++question) {
        const KanaQuestion& q = choice().question();
        const int asked = choice().queue().head();
        for (const int offered : q.choices)
            EXPECT_FALSE(set.soundAlike(asked, offered)) << asked << " " << offered;
        answerChoice(question % 3 != 0);
        // 2000 ms covers the longest wait after either kind of answer.
        clock.advance(2000);
        clock.advance(0);
        if (!prompts.boxes.empty())
            break;
    }
}

// A case: drill 0 is listen-and-choose and 1 is dictation; kana is how many rows (0…3) the table
// holds.
struct SmallSetCase {
    int drill;
    int kana;
};

class SmallSetTest : public KanaDrillFrameTest, public ::testing::WithParamInterface<SmallSetCase> {};

TEST_P(SmallSetTest, FillsOnlyTheChoicesThereAreAndAnEmptySetStaysQuiet) {
    const SmallSetCase& c = GetParam();
    static const std::vector<KanaRow> kRows = {{"か", "カ", "ka"}, {"き", "キ", "ki"}, {"く", "ク", "ku"}};
    content.database(schema::kJapaneseVoice);
    for (int i = 0; i < c.kana; ++i)
        addKana(kRows[static_cast<size_t>(i)], schema::kPlainSounds, clip());
    config.write(drillKeys::DrillKind, c.drill);
    open();
    // With no answers given, 5000 ms raise no message.
    clock.advance(5000);
    EXPECT_TRUE(prompts.boxes.empty());
    // An empty set asks nothing: nothing is expected, progress reads 0/0, and neither typing nor a
    // click starts a timer.
    if (c.kana == 0) {
        EXPECT_FALSE(choice().acceptingAnswer());
        EXPECT_TRUE(dictation().expected().isEmpty());
        EXPECT_EQ(text(c.drill == 0 ? "HX_JD_Lab" : "PX_JD_Lab"), QStringLiteral("0/0"));
        EXPECT_FALSE(anyTimerActive());
        typeAnswer(QStringLiteral("か"));
        click(c.drill == 0 ? "sSpeedButton_A" : "sSpeedButton3");
        EXPECT_FALSE(anyTimerActive());
        return;
    }
    if (c.drill == 0) {
        const KanaQuestion& q = choice().question();
        // The question offers as many choices as the set has, fewer than four.
        EXPECT_EQ(static_cast<int>(q.choices.size()), c.kana);
        static const char* const kTexts[] = {"Lea_Label_A", "Lea_Label_B", "Lea_Label_C", "Lea_Label_D"};
        for (int p = 0; p < KanaChoicePage::kChoices; ++p)
            EXPECT_EQ(find<QLabel>(kTexts[p])->isHidden(), p >= c.kana) << p;
        click("sSpeedButton_D");  // no fourth choice: nothing happens
        EXPECT_TRUE(choice().acceptingAnswer());
        // Answering every kana right ends the pass.
        for (int i = 0; i < c.kana; ++i) {
            answerChoice(true);
            clock.advance(1500);
            clock.advance(0);
        }
    } else {
        for (int i = 0; i < c.kana; ++i) {
            // Typing the expected kana answers right in dictation; 2000 ms covers its wait.
            typeAnswer(dictation().expected());
            clock.advance(2000);
            clock.advance(0);
        }
    }
    // 1000 ms after the last answer, exactly one end message.
    clock.advance(1000);
    EXPECT_EQ(prompts.boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SmallSetTest,
                         ::testing::Values(SmallSetCase{0, 0}, SmallSetCase{0, 1}, SmallSetCase{0, 3},
                                           SmallSetCase{1, 0}, SmallSetCase{1, 1}, SmallSetCase{1, 3}));

// A case: a box's object name and the key it writes for each of the two drills.
struct OptionBoxCase {
    const char* box;
    BoolKey choiceKey;
    BoolKey dictationKey;
};

class OptionBoxTest : public KanaDrillFrameTest, public ::testing::WithParamInterface<OptionBoxCase> {};

TEST_P(OptionBoxTest, WritesTheKeyOfTheDrillShown) {
    const OptionBoxCase& c = GetParam();
    addKana(kPlainKana, schema::kPlainSounds);
    open();
    // While listen-and-choose is shown, the box writes only its key.
    find<QCheckBox>(c.box)->setChecked(false);
    EXPECT_FALSE(config.read(c.choiceKey));
    EXPECT_TRUE(config.read(c.dictationKey));

    find<QRadioButton>("sRadioButton2")->setChecked(true);
    // Lets the switch to dictation finish before the box is read.
    clock.advance(0);
    // The dictation drill's own stored value is shown.
    EXPECT_TRUE(find<QCheckBox>(c.box)->isChecked());
    find<QCheckBox>(c.box)->setChecked(false);
    // Now the same box writes dictation's key.
    EXPECT_FALSE(config.read(c.dictationKey));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, OptionBoxTest,
    ::testing::Values(
        OptionBoxCase{"sCheckBox1", drillKeys::ChoiceRandomOrder, drillKeys::DictationRandomOrder},
        OptionBoxCase{"sCheckBox2", drillKeys::ChoiceSoundHint, drillKeys::DictationSoundHint},
        OptionBoxCase{"sCheckBox3", drillKeys::ChoiceKanaHint, drillKeys::DictationKanaHint},
        OptionBoxCase{"sCheckBox4", drillKeys::ChoiceRomanHint, drillKeys::DictationRomanHint}));

TEST_F(KanaDrillFrameTest, TheRightAnswerBoxIsListenAndChoosesOwn) {
    addKana(kPlainKana, schema::kPlainSounds);
    open();
    find<QCheckBox>("sCheckBox5")->setChecked(false);
    // sCheckBox5 writes ChoiceAnswerHint.
    EXPECT_FALSE(config.read(drillKeys::ChoiceAnswerHint));
    // Unticked, a wrong answer waits 1500 ms and shows no tick.
    const int right = choice().question().rightPosition;
    answerChoice(false);
    clock.advance(1000);
    EXPECT_FALSE(choice().markAt(right).has_value());
    // 1000 + 500 = 1500 ms: the next question comes with no tick shown.
    clock.advance(500);
    clock.advance(0);
    EXPECT_TRUE(choice().acceptingAnswer());
}

TEST_F(KanaDrillFrameTest, AnswerSoundsFollowTheDrillsOwnSwitch) {
    addKana(kPlainKana, schema::kPlainSounds);
    // Clip files for the answer effects, so a right or wrong answer has a sound to play.
    folder.write(QStringLiteral("OK.wav"), clip());
    folder.write(QStringLiteral("no.wav"), clip());
    config.write(settings::System::SoundHints, false);  // not this frame's switch
    open();
    // A right answer plays on the effect player.
    answerChoice(true);
    EXPECT_TRUE(sound.isPlaying(SoundPlay::EffectPlayer));
    clock.advance(1500);
    clock.advance(0);

    // sCheckBox2 is listen-and-choose's sound-hint box.
    find<QCheckBox>("sCheckBox2")->setChecked(false);
    clock.advance(0);
    clock.advance(0);
    // Stopping the effect first means the check below can only see a new play.
    sound.stopSound(SoundPlay::EffectPlayer);
    answerChoice(false);
    EXPECT_FALSE(sound.isPlaying(SoundPlay::EffectPlayer));
}

TEST_F(KanaDrillFrameTest, TheScriptDecidesTheAnswersAndTheHintBoxCaption) {
    addKana(kPlainKana, schema::kPlainSounds);
    config.write(drillKeys::ChoiceRandomOrder, false);
    open();
    // sRadioButton4 asks katakana.
    find<QRadioButton>("sRadioButton4")->setChecked(true);
    EXPECT_EQ(find<QCheckBox>("sCheckBox3")->text(), QStringLiteral("平假名提示"));
    clock.advance(0);
    clock.advance(0);
    const KanaQuestion& q = choice().question();
    static const char* const kTexts[] = {"Lea_Label_A", "Lea_Label_B", "Lea_Label_C", "Lea_Label_D"};
    // The right choice is now shown in katakana.
    EXPECT_EQ(text(kTexts[q.rightPosition]), QStringLiteral("ア"));
    // The hint shows the other script, hiragana, with the romanisation.
    EXPECT_EQ(text("Lea_Label"), QStringLiteral("あ  [a]"));
    // Not written back.
    EXPECT_EQ(config.read(drillKeys::KanaScript), 0);
}

// A case: the label's object name, the skin function giving the expected font, and its pixel size.
struct LabelFontCase {
    const char* label;
    QFont (*skinFont)(int pixelSize, bool bold);
    int pixelSize;
};

class DrillLabelFontTest : public KanaDrillFrameTest, public ::testing::WithParamInterface<LabelFontCase> {};

// The labels take the skin's fonts: a family named in UTF-8 ("宋体") read as Latin-1 would be a family no
// font substitution knows, and the Chinese captions would fall back to whatever font the system picks.
TEST_P(DrillLabelFontTest, TakesTheSkinsFontOfItsKind) {
    const LabelFontCase& c = GetParam();
    addKana(kPlainKana, schema::kPlainSounds);
    open();
    // The family is compared with the skin's font of that kind; the size must match exactly.
    const QFont font = find<QLabel>(c.label)->font();
    const QFont expected = c.skinFont(c.pixelSize, false);
    EXPECT_EQ(font.family().toStdString(), expected.family().toStdString()) << c.label;
    EXPECT_EQ(font.pixelSize(), c.pixelSize) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Labels, DrillLabelFontTest,
    ::testing::Values(LabelFontCase{"sLabel1", &Skin::chineseFont, 21},  // "提示:" of listen-and-choose
                      LabelFontCase{"sLabel2", &Skin::chineseFont, 21},  // "正确:"
                      LabelFontCase{"Lea_Label", &Skin::japaneseFont, 29},
                      LabelFontCase{"Lea_Label_A", &Skin::japaneseFont, 29},
                      LabelFontCase{"Right_Label", &Skin::latinFont, 21},
                      LabelFontCase{"HX_JD_Lab", &Skin::latinFont, 21},
                      LabelFontCase{"PX_JD_Lab", &Skin::chineseFont, 21},  // dictation's progress
                      LabelFontCase{"sLabel5", &Skin::chineseFont, 21},    // "错误:" of dictation
                      LabelFontCase{"PX_TS_sLabel", &Skin::chineseFont, 18},
                      LabelFontCase{"PX_JiaMing_Label", &Skin::japaneseFont, 44},
                      LabelFontCase{"PX_RomanTS_Label", &Skin::latinFont, 29}));

// A wrong answer leaves a tick timer pending, so cleanUp must stop a running timer.
TEST_F(KanaDrillFrameTest, CleanUpStopsEveryTimer) {
    addKana(kPlainKana, schema::kPlainSounds);
    open();
    answerChoice(false);
    frame->cleanUp();
    EXPECT_FALSE(anyTimerActive());
    EXPECT_FALSE(choice().acceptingAnswer());
}

}  // namespace
}  // namespace yx::test
