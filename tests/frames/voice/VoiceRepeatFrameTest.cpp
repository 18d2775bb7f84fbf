/*
 * Tests VoiceRepeatFrame on the VoiceRepeatTest course. It covers the split of the display into
 * three bands, what set-up reads from the settings and plays, how each item is shown, and what
 * each move plays. It also covers empty and one-item lessons, the content, order, tempo and lesson
 * choices and when they are written, and the lesson hint. Further tests check what leaving a
 * running recording does, the pitch comparison of a take with the model, the compare-listening
 * sequence and the recording panel's controls. The plays list holds each play request with its
 * code, tempo, mute flag and time, and clock steps stand in for time passing.
 */
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <set>

#include "VoiceRepeatFixture.h"
#include "audio/SoundRecorder.h"
#include "frames/common/LessonHint.h"
#include "frames/voice/RepeatDisplay.h"
#include "ui/BalloonHint.h"
#include "ui/PitchComparisonView.h"
#include "ui/RecordingPanel.h"

namespace yx::test {
namespace {

namespace Repeat = settings::VoiceRepeat;

struct BandCase {
    int height;
    BandHeights bands;
};

class RepeatBandTest : public ::testing::TestWithParam<BandCase> {};

// Each outer band is 0.34 × height rounded half to even, and the middle band gets what remains.
// Height 25 gives 8.5 → 8 and 25 − 16 = 9, height 75 gives 25.5 → 26 and 75 − 52 = 23, and height
// 0 gives three empty bands.
TEST_P(RepeatBandTest, OuterBandsTake034RoundedHalfToEven) {
    const BandCase& c = GetParam();
    const BandHeights bands = repeatBandHeights(c.height);
    EXPECT_EQ(bands.top, c.bands.top);
    EXPECT_EQ(bands.middle, c.bands.middle);
    EXPECT_EQ(bands.bottom, c.bands.bottom);
}

INSTANTIATE_TEST_SUITE_P(Heights, RepeatBandTest,
                         ::testing::Values(BandCase{100, {34, 32, 34}}, BandCase{25, {8, 9, 8}},  // 8.5 → 8
                                           BandCase{75, {26, 23, 26}},  // 25.5 → 26
                                           BandCase{300, {102, 96, 102}}, BandCase{0, {0, 0, 0}}));

// The shared tempo of 15 reaches both the speed bar and the first play. With no stored choices,
// the frame shows words in lesson order, unshuffled, with both spin boxes and the second check box
// disabled.
TEST_F(VoiceRepeatTest, SetUpReadsItsKeysLoadsTheLessonAndPlaysTheFirstItem) {
    config.write(settings::System::Tempo, 15);
    open();
    EXPECT_EQ(text("SelLessonLabel"), kRepeatLesson);
    EXPECT_TRUE(find<QRadioButton>("sRadioButton1")->isChecked());
    EXPECT_FALSE(find<QCheckBox>("sCheckBox1")->isChecked());
    EXPECT_EQ(find<QSlider>("sTrackBar1")->value(), 15);
    EXPECT_FALSE(find<QSpinBox>("sSpinEdit1")->isEnabled());
    EXPECT_FALSE(find<QSpinBox>("sSpinEdit2")->isEnabled());
    EXPECT_FALSE(find<QCheckBox>("sCheckBox2")->isEnabled());
    EXPECT_EQ(find<QSpinBox>("sSpinEdit1")->value(), 1);

    // The working table holds the lesson's four words in the order the fixture added them.
    EXPECT_EQ(columnOf(frame->workingTable(), "SoundCode"),
              (std::vector<QString>{"QELTD010101", "QELTD010102", "QELTD010103", "QELTD010104"}));
    EXPECT_EQ(japaneseLine(), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(position(), QStringLiteral("1/4"));
    // On the first of four rows only next is available.
    EXPECT_FALSE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].code, QStringLiteral("QELTD010101"));
    EXPECT_EQ(plays[0].tempo, 15);
    EXPECT_FALSE(plays[0].mute);
    // Nothing of the set-up is written back.
    EXPECT_EQ(config.read(Repeat::LearnContent), 0);
}

// learnContent 0 shows words and 1 shows texts; row counts from 1.
struct DisplayCase {
    int learnContent;
    int row;
    const char* japanese;
    const char* roman;
    const char* chinese;
};

class RepeatDisplayTest : public VoiceRepeatTest, public ::testing::WithParamInterface<DisplayCase> {};

// Reaches the given row with row − 1 presses of next. Words give a count of 4 and texts a count of
// 2.
TEST_P(RepeatDisplayTest, ShowsTheItemByTheDisplayRule) {
    const DisplayCase& c = GetParam();
    config.write(Repeat::LearnContent, c.learnContent);
    open();
    for (int i = 1; i < c.row; ++i)
        click("sSpeedButton4");
    EXPECT_EQ(position(), QStringLiteral("%1/%2").arg(c.row).arg(c.learnContent == 0 ? 4 : 2));
    EXPECT_EQ(japaneseLine(), QString::fromUtf8(c.japanese));
    EXPECT_EQ(romanLine(), QString::fromUtf8(c.roman));
    EXPECT_EQ(chineseLine(), QString::fromUtf8(c.chinese));
}

INSTANTIATE_TEST_SUITE_P(
    Items, RepeatDisplayTest,
    ::testing::Values(DisplayCase{0, 1, "学校 (がっこう)", "gakkou", "[名] 学校"},
                      DisplayCase{0, 2, "りんご", "ringo", "[名] 苹果"},      // no kanji
                      DisplayCase{0, 3, "食べる (たべる)", "taberu", "吃"},   // no part of speech
                      DisplayCase{0, 4, "はい", "hai", "无"},                 // no meaning
                      DisplayCase{1, 1, "これは本です。", "", "这是书。"},    // a text
                      DisplayCase{1, 2, "はい、そうです。", "", "是的。"}));  // the other kind of text

// Every move plays the item it lands on, so the play list traces the path out to the fourth word
// and back to the first.
TEST_F(VoiceRepeatTest, PreviousAndNextMoveDisplayAndPlay) {
    open();
    click("sSpeedButton4");
    EXPECT_EQ(position(), QStringLiteral("2/4"));
    EXPECT_TRUE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
    click("sSpeedButton4");
    click("sSpeedButton4");
    EXPECT_EQ(position(), QStringLiteral("4/4"));
    EXPECT_TRUE(previousEnabled());
    EXPECT_FALSE(nextEnabled());
    click("sSpeedButton3");
    EXPECT_EQ(position(), QStringLiteral("3/4"));
    EXPECT_TRUE(nextEnabled());
    click("sSpeedButton3");
    click("sSpeedButton3");
    EXPECT_FALSE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{"QELTD010101", "QELTD010102", "QELTD010103", "QELTD010104",
                                                   "QELTD010103", "QELTD010102", "QELTD010101"}));

    // "发 音" plays the item again, audibly, at the speed bar's tempo.
    find<QSlider>("sTrackBar1")->setValue(-20);
    click("sSpeedButton11");
    EXPECT_EQ(plays.back().code, QStringLiteral("QELTD010101"));
    EXPECT_EQ(plays.back().tempo, -20);
    EXPECT_FALSE(plays.back().mute);
}

// Next on the only row keeps 1/1 and the same word, but swaps which button is enabled and plays
// nothing new.
TEST_F(VoiceRepeatTest, OneItemKeepsItsRowAndTurnsTheButtonsRound) {
    config.write(Repeat::kLesson.lesson, kOneWordLesson);
    open();
    EXPECT_EQ(position(), QStringLiteral("1/1"));
    EXPECT_FALSE(previousEnabled());
    EXPECT_TRUE(nextEnabled());
    click("sSpeedButton4");
    EXPECT_EQ(position(), QStringLiteral("1/1"));
    EXPECT_EQ(japaneseLine(), QStringLiteral("水 (みず)"));
    EXPECT_TRUE(previousEnabled());
    EXPECT_FALSE(nextEnabled());
    EXPECT_EQ(plays.size(), 1u);
}

// For both words and texts, an empty lesson shows 0/0 with every move disabled. Clicking the
// disabled 发音 button neither plays anything nor raises a box.
TEST_F(VoiceRepeatTest, AnEmptyLessonPlaysNothingAndDisablesTheButtons) {
    config.write(Repeat::kLesson.lesson, kEmptyLesson);
    for (int content : {0, 1}) {
        config.write(Repeat::LearnContent, content);
        open();
        EXPECT_EQ(position(), QStringLiteral("0/0"));
        EXPECT_TRUE(japaneseLine().isEmpty());
        EXPECT_FALSE(previousEnabled());
        EXPECT_FALSE(nextEnabled());
        EXPECT_FALSE(button("sSpeedButton11")->isEnabled());
        click("sSpeedButton11");
        EXPECT_TRUE(plays.empty());
        EXPECT_TRUE(prompts.boxes.empty());
        // Cleans up, deletes and clears the pointer here, so the fixture's destructor does not
        // clean up this frame a second time.
        frame->cleanUp();
        delete frame;
        frame = nullptr;
    }
}

// Choosing texts writes the setting at once. The reload waits for the next clock step and loads
// both text kinds of 测试第1课 but not the text of 测试第10课.
TEST_F(VoiceRepeatTest, TextsAreEveryKindOfTheLessonAndALessonNameIsTakenLiterally) {
    open();
    find<QRadioButton>("sRadioButton2")->setChecked(true);
    EXPECT_EQ(config.read(Repeat::LearnContent), 1);
    clock.advance(0);
    EXPECT_EQ(columnOf(frame->workingTable(), "SoundCode"),
              (std::vector<QString>{"QELTK010101", "QELTK010102"}));
    EXPECT_EQ(plays.back().code, QStringLiteral("QELTK010101"));

    // Quotes and wildcards in a lesson name are text, not SQL.
    for (const QString& lesson :
         {QStringLiteral("测试第1课' OR '1'='1"), QStringLiteral("%"), QStringLiteral("测试第_课")}) {
        // None of these names is a lesson, so each reload must find no items rather than match
        // others, and must raise no box.
        frame->takeLessonChoice(kRepeatUnit, lesson, config);
        frame->reloadLesson();
        clock.advance(0);
        EXPECT_EQ(position(), QStringLiteral("0/0")) << lesson.toStdString();
        EXPECT_TRUE(prompts.boxes.empty());
    }
    // Choosing words again writes 0 back.
    find<QRadioButton>("sRadioButton1")->setChecked(true);
    EXPECT_EQ(config.read(Repeat::LearnContent), 0);
}

// The check box is written at once and the reload comes on the next clock step. The shuffled table
// still holds four distinct codes, and the first of them plays, shown at 1/4.
TEST_F(VoiceRepeatTest, RandomOrderIsStoredAndLoadsTheLessonShuffled) {
    open();
    find<QCheckBox>("sCheckBox1")->setChecked(true);
    EXPECT_TRUE(config.read(Repeat::RandomOrder));
    clock.advance(0);
    const std::vector<QString> codes = columnOf(frame->workingTable(), "SoundCode");
    EXPECT_EQ(std::set<QString>(codes.begin(), codes.end()).size(), 4u);
    EXPECT_EQ(plays.back().code, codes.front());
    EXPECT_EQ(position(), QStringLiteral("1/4"));
}

// Moving the speed bar writes the system-wide tempo straight away, and the next play uses it.
TEST_F(VoiceRepeatTest, TheSpeedBarWritesTheSharedTempoAtOnce) {
    open();
    find<QSlider>("sTrackBar1")->setValue(25);
    EXPECT_EQ(config.read(settings::System::Tempo), 25);
    click("sSpeedButton4");
    EXPECT_EQ(plays.back().tempo, 25);
}

// takeLessonChoice stores the lesson. reloadLesson followed by a clock step loads it and plays its
// only word.
TEST_F(VoiceRepeatTest, TheLessonMenuChoiceLoadsThatLesson) {
    open();
    frame->takeLessonChoice(kRepeatUnit, kOneWordLesson, config);
    frame->reloadLesson();
    clock.advance(0);
    EXPECT_EQ(config.read(Repeat::kLesson.lesson), kOneWordLesson);
    EXPECT_EQ(japaneseLine(), QStringLiteral("水 (みず)"));
    EXPECT_EQ(plays.back().code, QStringLiteral("QELTD020101"));
}

// With a hint show count of 1, the balloon appears exactly at LessonHint::kDelayMs and not a
// millisecond sooner. Clicking the lesson label asks for the lesson menu once and hides the
// balloon.
TEST_F(VoiceRepeatTest, TheLessonHintPointsAtTheLabelInTheFirstStartsAndTheLabelAsksForTheMenu) {
    state.hintShowCount = 1;
    open();
    frame->show();
    BalloonHint& balloon = frame->hint().balloon();
    clock.advance(LessonHint::kDelayMs - 1);
    EXPECT_FALSE(balloon.isVisible());
    clock.advance(1);
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_EQ(balloon.text(), QStringLiteral("点击这里，选择学习课程！"));

    QSignalSpy menu(frame, &LessonFrame::lessonMenuRequested);
    QTest::mouseClick(frame->lessonLabel(), Qt::LeftButton);
    EXPECT_EQ(menu.count(), 1);
    EXPECT_FALSE(balloon.isVisible());
}

enum class LeaveBy { Next, Previous, Reload, CleanUp };

class RecordingLeftTest : public VoiceRepeatTest, public ::testing::WithParamInterface<LeaveBy> {};

// Starts a take on the second word, then leaves it in one of four ways. Each way must stop the
// recorder and the capture, drop the recorded samples and return the button to its record caption.
// A second later nothing has resumed and no comparison has appeared.
TEST_P(RecordingLeftTest, StopsAndDropsTheTake) {
    open();
    click("sSpeedButton4");
    click("sSpeedButton1");
    clock.advance(500);
    ASSERT_EQ(recorder.status(), RecorderStatus::Recording);
    switch (GetParam()) {
        case LeaveBy::Next:
            click("sSpeedButton4");
            break;
        case LeaveBy::Previous:
            click("sSpeedButton3");
            break;
        case LeaveBy::Reload:
            frame->reloadLesson();
            clock.advance(0);
            break;
        case LeaveBy::CleanUp:
            frame->cleanUp();
            break;
    }
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_FALSE(input.capturing);
    EXPECT_TRUE(recorder.recordedPcm().empty());
    EXPECT_EQ(button("sSpeedButton1")->text(), RecordingPanel::recordCaption());
    clock.advance(1000);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_FALSE(frame->comparisonView().hasComparison());
}

INSTANTIATE_TEST_SUITE_P(Ways, RecordingLeftTest,
                         ::testing::Values(LeaveBy::Next, LeaveBy::Previous, LeaveBy::Reload,
                                           LeaveBy::CleanUp));

// The microphone repeats the model clip, so a 1000 ms take should score above 60 against the first
// word's model.
TEST_F(VoiceRepeatTest, AFinishedTakeIsComparedWithTheModelUntilTheItemChanges) {
    speakTheModel();
    open();
    EXPECT_FALSE(frame->comparisonView().hasComparison());
    recordFor(1000);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    ASSERT_TRUE(frame->comparisonView().hasComparison());
    const VoiceComparison shown = frame->comparisonView().comparison();
    EXPECT_GT(shown.score, 60) << shown.hintTexts().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(shown.modelPitchHz.empty());

    // A take of nothing scores low and says so.
    input.setPattern({});
    // An empty pattern gives a silent take, which still produces a comparison, scored below the
    // spoken one.
    recordFor(1000);
    ASSERT_TRUE(frame->comparisonView().hasComparison());
    EXPECT_LT(frame->comparisonView().comparison().score, shown.score);

    // Pressing record clears the last comparison; the next item clears it too.
    speakTheModel();
    recordFor(1000);
    ASSERT_TRUE(frame->comparisonView().hasComparison());
    // Pressing record starts a new take and drops the shown comparison. Stopping it after 1000 ms
    // and one clock step brings a new comparison.
    click("sSpeedButton1");
    EXPECT_FALSE(frame->comparisonView().hasComparison());
    clock.advance(1000);
    click("sSpeedButton1");
    clock.advance(0);
    ASSERT_TRUE(frame->comparisonView().hasComparison());
    // Moving to the next item drops the comparison as well.
    click("sSpeedButton4");
    EXPECT_FALSE(frame->comparisonView().hasComparison());
    // The second word has no model clip: its takes are heard, not compared, and nothing is raised.
    recordFor(1000);
    EXPECT_FALSE(frame->comparisonView().hasComparison());
    EXPECT_TRUE(prompts.boxes.empty());
}

// "对比听": the item's clip, the take, the clip again, each after the end of the one before; the next item
// ends it with the take.
TEST_F(VoiceRepeatTest, CompareListeningPlaysTheItemTheTakeAndTheItemAgain) {
    // Replaces the play hook so that each item play loads the model clip into the clip player and
    // plays it, which gives the clip a real end and a length that soundLengthMs can read.
    playThrough = [this](const QString&, double, bool) {
        const QByteArray clip = modelClip();
        sound.loadSoundFromMemory(SoundPlay::ClipPlayer, clip.constData(), clip.size());
        sound.playSound(SoundPlay::ClipPlayer);
    };
    speakTheModel();
    open();
    // Two seconds outlast the one-second clip that open() played, so that play has ended before
    // the take.
    clock.advance(2000);
    recordFor(800);
    const auto takeMs = recorder.recordedDurationMs();
    plays.clear();
    const qint64 start = clock.elapsedMs();
    click("CompareListenButton");
    ASSERT_EQ(codesPlayed(), std::vector<QString>{"QELTD010101"});
    // The clip length is rounded up to whole milliseconds, so advancing by it reaches the clip's
    // end.
    const auto modelMs = static_cast<int>(std::ceil(sound.soundLengthMs(SoundPlay::ClipPlayer)));
    // At the clip's end the take is playing, and no second item play has come yet.
    clock.advance(modelMs);
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
    EXPECT_EQ(plays.size(), 1u);
    clock.advance(static_cast<int>(takeMs));
    ASSERT_EQ(codesPlayed(), (std::vector<QString>{"QELTD010101", "QELTD010101"}));
    // The second item play is timed at start + clip length + take length.
    EXPECT_EQ(plays[1].atMs, start + modelMs + takeMs);
    EXPECT_FALSE(plays[1].mute);
    // Waiting past the second clip plus three seconds shows that the sequence stops after its
    // three parts.
    clock.advance(modelMs + 3000);
    EXPECT_EQ(plays.size(), 2u);

    // The sequence restarts and is cut short by next. Only the new item plays afterwards, the
    // recorder is idle and the take is gone.
    click("CompareListenButton");
    click("sSpeedButton4");
    clock.advance(modelMs + 3000);
    EXPECT_EQ(codesPlayed(),
              (std::vector<QString>{"QELTD010101", "QELTD010101", "QELTD010101", "QELTD010102"}));
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_TRUE(recorder.recordedPcm().empty());
}

// A volume slider value of 30 gives the recorder an input volume of 70 for device 0, channel 0.
// The channel list has one entry, and the spectrum panel exists.
TEST_F(VoiceRepeatTest, TheRecordingPanelFollowsDeviceChannelAndVolume) {
    open();
    auto* slider = find<QSlider>("SliderVolume1");
    slider->setValue(30);
    EXPECT_EQ(recorder.inputVolume(0, 0), 70);
    EXPECT_EQ(find<QComboBox>("ComboInputChannels")->count(), 1);
    EXPECT_NE(frame->findChild<QWidget*>(QStringLiteral("sPanel_SpectrumDisp")), nullptr);
}

}  // namespace
}  // namespace yx::test
