/*
 * Exercises the dictation page of the kana drill frame on a small kana table added by the test.
 * Each test writes the drill settings, opens the frame and types answers with Enter. It advances
 * the manual clock to run the 2000 ms pause after an answer and the 2000 ms peek. It then checks
 * the masked kana, the hint bands, the right/wrong marks, the counters and the "right/total"
 * progress label, and what happens once the drill is halted or a setting changes mid-pause.
 */
#include "KanaDrillFixture.h"
#include "audio/SoundPlay.h"
#include "core/Settings.h"

namespace yx::test {
namespace {

namespace drillKeys = settings::KanaDrills;

class KanaDictationTest : public KanaDrillTest {
protected:
    // Dictation over the plain set in table order: あ is asked first.
    void openDictation() {
        addKana(kPlainKana, schema::kPlainSounds);
        // DrillKind 1 gives dictation, and turning random order off asks the kana in table order.
        config.write(drillKeys::DrillKind, 1);
        config.write(drillKeys::DictationRandomOrder, false);
        open();
    }
    // Looks at the OK image first and then the NO image, giving nullopt when neither carries a
    // mark.
    std::optional<AnswerMark> mark() const {
        if (auto ok = answerMarkOf(*find<QLabel>("Image_PX_OK")))
            return ok;
        return answerMarkOf(*find<QLabel>("Image_PX_NO"));
    }
};

TEST_F(KanaDictationTest, AnItemPlaysItsKanaMaskedWithBothHints) {
    openDictation();
    EXPECT_EQ(dictation().expected(), QStringLiteral("あ"));
    // The kana is masked as ※ while the hints show its katakana and romanisation, and the progress
    // reads 0 of the 6 plain kana.
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("※"));
    EXPECT_EQ(text("PX_JiaMingTS_Label"), QStringLiteral("ア"));
    EXPECT_EQ(text("PX_RomanTS_Label"), QStringLiteral("a"));
    EXPECT_EQ(text("PX_TS_sLabel"), QStringLiteral("平假名练习"));
    EXPECT_EQ(text("PX_JD_Lab"), QStringLiteral("0/6"));
    // Each item writes its clip to Temp/LXSound.wav and plays it on ClipPlayer.
    EXPECT_EQ(folder.read(QStringLiteral("Temp/LXSound.wav")), clip());
    EXPECT_TRUE(sound.isPlaying(SoundPlay::ClipPlayer));
    EXPECT_FALSE(mark().has_value());

    // The hint bands follow their boxes at once.
    find<QCheckBox>("sCheckBox3")->setChecked(false);
    EXPECT_TRUE(find<QLabel>("PX_JiaMingTS_Label")->isHidden());
    // Unticking a hint box also stores the choice in the settings.
    EXPECT_FALSE(config.read(drillKeys::DictationKanaHint));
    find<QCheckBox>("sCheckBox4")->setChecked(false);
    EXPECT_TRUE(find<QLabel>("PX_RomanTS_Label")->isHidden());
    // The answer reveals both.
    typeAnswer(QStringLiteral("あ"));
    EXPECT_FALSE(find<QLabel>("PX_JiaMingTS_Label")->isHidden());
    EXPECT_FALSE(find<QLabel>("PX_RomanTS_Label")->isHidden());
}

// One typed answer: whether Enter judges it at all, and if so whether it counts as right.
struct DictationInput {
    const char* typed;
    bool judged;  // false: the Enter does nothing
    bool right;
};

class DictationInputTest : public KanaDictationTest, public ::testing::WithParamInterface<DictationInput> {};

// Only the exact text あ counts as right; there is no trimming and no matching across scripts.
TEST_P(DictationInputTest, IsComparedExactly) {
    const DictationInput& c = GetParam();
    openDictation();
    typeAnswer(QString::fromUtf8(c.typed));
    EXPECT_EQ(dictation().answered(), c.judged);
    // An unjudged Enter changes nothing: the kana stays masked, the counters stay at 0 and no
    // pause timer starts.
    if (!c.judged) {
        EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("※"));
        EXPECT_FALSE(mark().has_value());
        EXPECT_EQ(text("PX_Right_Label"), QStringLiteral("0"));
        EXPECT_EQ(text("PX_Wrong_Label"), QStringLiteral("0"));
        EXPECT_FALSE(dictation().answerPauseTimer().isActive());
        return;
    }
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("あ"));
    EXPECT_EQ(mark(), c.right ? AnswerMark::Right : AnswerMark::Wrong);
    EXPECT_EQ(text("PX_Right_Label"), c.right ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(text("PX_Wrong_Label"), c.right ? QStringLiteral("0") : QStringLiteral("1"));
    // Progress counts right answers only, so a wrong one leaves it at 0/6.
    EXPECT_EQ(text("PX_JD_Lab"), c.right ? QStringLiteral("1/6") : QStringLiteral("0/6"));

    // A second Enter does nothing.
    typeAnswer(QStringLiteral("あ"));
    EXPECT_EQ(text("PX_Right_Label"), c.right ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(text("PX_Wrong_Label"), c.right ? QStringLiteral("0") : QStringLiteral("1"));
}

// Input made only of blanks, including a tab or an ideographic space, is not judged, but blanks
// around a kana are judged wrong.
INSTANTIATE_TEST_SUITE_P(Inputs, DictationInputTest,
                         ::testing::Values(DictationInput{"あ", true, true},
                                           DictationInput{"ア", true, false},   // the other script
                                           DictationInput{"a", true, false},    // romanisation
                                           DictationInput{"あ ", true, false},  // a trailing blank
                                           DictationInput{" あ", true, false},
                                           DictationInput{"ぁ", true, false},
                                           DictationInput{"", false, false},
                                           DictationInput{"  ", false, false},      // blanks alone
                                           DictationInput{"\u3000", false, false},  // an ideographic blank
                                           DictationInput{"\t ", false, false}));

TEST_F(KanaDictationTest, AKanaOfTheSameSoundIsAcceptedAndTheOnePlayedRevealed) {
    // Only the voiced set is in the table, so じ is asked first.
    addKana(kVoicedKana, schema::kVoicedSounds);
    config.write(drillKeys::DrillKind, 1);
    config.write(drillKeys::DictationRandomOrder, false);
    config.write(drillKeys::DictationContent, 1);
    open();
    // じ and ぢ share the romanisation ji, so じ is accepted for ぢ, and the label then reveals ぢ, the
    // kana played.
    typeAnswer(QStringLiteral("じ"));  // じ played
    EXPECT_EQ(mark(), AnswerMark::Right);
    // 2000 ms of pause and then a zero advance bring the next kana.
    clock.advance(2000);
    clock.advance(0);
    EXPECT_EQ(dictation().expected(), QStringLiteral("ぢ"));
    typeAnswer(QStringLiteral("じ"));
    EXPECT_EQ(mark(), AnswerMark::Right);
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("ぢ"));
    clock.advance(2000);
    clock.advance(0);
    typeAnswer(QStringLiteral("づ"));  // ず played
    EXPECT_EQ(mark(), AnswerMark::Right);
    clock.advance(2000);
    clock.advance(0);
    // じ answered for づ is another sound, so it is marked wrong.
    typeAnswer(QStringLiteral("じ"));  // づ played: another sound
    EXPECT_EQ(mark(), AnswerMark::Wrong);
}

TEST_F(KanaDictationTest, AfterAnAnswerTheClipPlaysAgainAndTheNextKanaComesAt2000Ms) {
    openDictation();
    // The 0.3 s clip has ended by 1000 ms, so the replay after the answer can be observed.
    clock.advance(1000);
    EXPECT_FALSE(sound.isPlaying(SoundPlay::ClipPlayer));
    typeAnswer(QStringLiteral("ア"));
    EXPECT_TRUE(sound.isPlaying(SoundPlay::ClipPlayer));
    // At 1999 ms the mark and the typed text remain; at 2000 ms plus a zero advance the next kana
    // い is asked with an empty field.
    clock.advance(1999);
    EXPECT_EQ(mark(), AnswerMark::Wrong);
    EXPECT_EQ(answerField()->text(), QStringLiteral("ア"));
    clock.advance(1);
    clock.advance(0);
    EXPECT_FALSE(mark().has_value());
    EXPECT_TRUE(answerField()->text().isEmpty());
    EXPECT_FALSE(dictation().answered());
    EXPECT_EQ(dictation().expected(), QStringLiteral("い"));
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("※"));

    // The kana answered wrong comes back after all the others; progress counts right answers only.
    for (int i = 0; i < 5; ++i) {
        typeAnswer(dictation().expected());
        clock.advance(2000);
        clock.advance(0);
    }
    EXPECT_EQ(dictation().expected(), QStringLiteral("あ"));
    EXPECT_EQ(text("PX_JD_Lab"), QStringLiteral("5/6"));
    typeAnswer(QStringLiteral("あ"));
    EXPECT_EQ(text("PX_JD_Lab"), QStringLiteral("6/6"));
    clock.advance(2000);
    clock.advance(0);
    // After the last answer's pause, a further 1000 ms shows one message box saying the set is
    // finished.
    clock.advance(1000);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("「清  音」 在听写练习中已学习完，可以继续选择新的内容进行听选练习。"));
}

TEST_F(KanaDictationTest, PeekShowsTheAnswerFor2000MsWithoutCounting) {
    openDictation();
    click("sSpeedButton3");
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("あ"));
    clock.advance(1999);
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("あ"));
    // The clip is stopped so that its replay when the peek ends can be seen.
    sound.stopSound(SoundPlay::ClipPlayer);
    clock.advance(1);
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("※"));
    EXPECT_TRUE(sound.isPlaying(SoundPlay::ClipPlayer));
    // A peek counts neither as wrong nor towards the progress.
    EXPECT_EQ(text("PX_Wrong_Label"), QStringLiteral("0"));
    EXPECT_EQ(text("PX_JD_Lab"), QStringLiteral("0/6"));

    // An answer given while peeking stays revealed.
    click("sSpeedButton3");
    // The answer comes 500 ms into the peek, and at 2100 ms the kana is still shown, because the
    // answer revealed it.
    clock.advance(500);
    typeAnswer(QStringLiteral("い"));
    clock.advance(1600);
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("あ"));
    EXPECT_EQ(mark(), AnswerMark::Wrong);
}

TEST_F(KanaDictationTest, SpaceInTheEmptyBoxPeeksAndAfterTypingIsABlank) {
    openDictation();
    EXPECT_TRUE(find<QWidget>("sSpeedButton3")->toolTip().contains(QStringLiteral("空格")));
    // Space in an empty field peeks and types nothing; 2000 ms later the kana is masked again.
    QTest::keyClick(answerField(), Qt::Key_Space);
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("あ"));
    EXPECT_TRUE(answerField()->text().isEmpty());
    clock.advance(2000);
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("※"));

    answerField()->setText(QStringLiteral("あ"));
    // Once the field holds text, Space types a blank and starts no peek timer.
    QTest::keyClick(answerField(), Qt::Key_Space);
    EXPECT_EQ(answerField()->text(), QStringLiteral("あ "));
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("※"));
    EXPECT_FALSE(dictation().peekTimer().isActive());
}

TEST_F(KanaDictationTest, OnceHaltedEnterAndPeekTakeNothingUntilTheNextKana) {
    openDictation();
    ASSERT_EQ(dictation().phase(), KanaDictationPage::Phase::Asking);
    // cleanUp sets the phase to Idle; afterwards a peek shows nothing, Enter is not judged and no
    // timer is left running.
    frame->cleanUp();
    EXPECT_EQ(dictation().phase(), KanaDictationPage::Phase::Idle);
    click("sSpeedButton3");
    EXPECT_EQ(text("PX_JiaMing_Label"), QStringLiteral("※"));
    typeAnswer(QStringLiteral("あ"));
    EXPECT_FALSE(dictation().answered());
    EXPECT_FALSE(mark().has_value());
    EXPECT_EQ(text("PX_Right_Label"), QStringLiteral("0"));
    EXPECT_FALSE(dictation().timers().anyActive());
}

TEST_F(KanaDictationTest, ASettingChangedDuringThePauseStartsAFreshPass) {
    openDictation();
    typeAnswer(QStringLiteral("あ"));
    clock.advance(300);
    // sRadioButton4 switches to katakana during the answer's pause, which clears the mark at once.
    find<QRadioButton>("sRadioButton4")->setChecked(true);
    EXPECT_FALSE(mark().has_value());
    EXPECT_FALSE(dictation().answered());
    // Two zero advances start a fresh pass asking ア, with the counters and the progress back at 0.
    clock.advance(0);
    clock.advance(0);
    EXPECT_EQ(dictation().expected(), QStringLiteral("ア"));
    EXPECT_EQ(text("PX_TS_sLabel"), QStringLiteral("片假名练习"));
    EXPECT_EQ(text("PX_Right_Label"), QStringLiteral("0"));
    EXPECT_EQ(text("PX_JD_Lab"), QStringLiteral("0/6"));
    // 3000 ms later ア is still asked, so the old pause timer did not move the pass on or finish
    // it.
    clock.advance(3000);
    EXPECT_EQ(dictation().expected(), QStringLiteral("ア"));  // no stale pause moved on
    EXPECT_TRUE(prompts.boxes.empty());
}

}  // namespace
}  // namespace yx::test
