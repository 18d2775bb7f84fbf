// The follow-reading page: the word between its neighbours, marking, "发 音", one take per word and its
// comparison with the word's clip.

#include "WordFrameFixture.h"

#include <QComboBox>
#include <QPushButton>

#include "content/Schema.h"

#include "frames/common/TakeComparison.h"
#include "frames/words/WordFollowPage.h"
#include "ui/LevelBarsPanel.h"
#include "ui/PitchComparisonView.h"
#include "ui/RecordingPanel.h"

namespace yx::test {
namespace {

namespace keys = settings::WordLearning;

// Opens the word frame straight on the follow-reading page and drives its buttons by object name:
// sSpeedButton16 moves to the next word and sSpeedButton13 starts and stops a take. Each test
// builds its own frame through openFollow.
class FollowPageTest : public WordFrameTest {
protected:
    // Goes through openInMode, so the lesson has loaded on the manual clock before the returned
    // frame is used.
    WordLearningFrame& openFollow() { return openInMode(WordLearningFrame::kFollow); }
    // The current word counts as marked while the Image1 label is visible.
    bool marked() const { return !find<QLabel>("Image1")->isHidden(); }
    // No clock time passes between the clicks, so nothing queued by one row change runs before the
    // next click.
    void next(int times = 1) {
        for (int i = 0; i < times; ++i)
            click("sSpeedButton16");
    }
    // Records on the page's panel for `ms` and lets the take be finalised.
    void recordFor(int ms) {
        // The first click starts the recorder. The second click, `ms` of manual-clock time later,
        // stops it.
        click("sSpeedButton13");
        clock.advance(ms);
        click("sSpeedButton13");
        // Each advance of 0 fires what is due now without moving the clock. A second one lets work
        // queued by the first also run before the caller checks the take.
        clock.advance(0);
        clock.advance(0);
    }
};

// Words with a kanji form show as "kanji (kana)", as 学校 with がっこう gives "学校 (がっこう)". A word
// without one, like りんご, shows its kana alone. The Chinese line puts the part of speech in
// brackets before the meaning.
TEST_F(FollowPageTest, TheFirstDisplayShowsTheFirstWordWithItsNeighbourAndPlaysIt) {
    WordLearningFrame& f = openFollow();
    EXPECT_EQ(pages()->currentIndex(), 1);
    EXPECT_EQ(text("GD_DispLabel"), QStringLiteral("学校 (がっこう)"));
    EXPECT_EQ(text("GD_RomanLabel"), QStringLiteral("gakkou"));
    EXPECT_EQ(text("GD_ChineseLabel"), QStringLiteral("[名] 学校"));
    EXPECT_EQ(text("GD_JSLabel"), QStringLiteral("1/5"));
    // Every word's display line, in lesson order.
    EXPECT_EQ(f.followPage().japaneseLines(),
              QStringList({"学校 (がっこう)", "りんご", "食べる (たべる)", "ありがとう", "はい"}));
    EXPECT_FALSE(marked());
    // The row shown at load plays its clip once, at the moment the load timer fires.
    EXPECT_EQ(codesPlayed(), std::vector<QString>{"QELTD010101"});
    EXPECT_EQ(plays[0].atMs, clock.elapsedMs());  // at the load

    next();
    EXPECT_EQ(text("GD_DispLabel"), QStringLiteral("りんご"));
    EXPECT_EQ(text("GD_JSLabel"), QStringLiteral("2/5"));
    // The row change played 010102 once, and this click plays it again, so three plays in all.
    click("sBitBtn7");
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{"QELTD010101", "QELTD010102", "QELTD010102"}));
}

// Lesson is one of the fixture's lesson names, and nexts is the number of next-word clicks from
// the first word. The strips are the expected texts before and after the word, followed by the
// expected enabled states of the back and next buttons and the position text.
struct StripCase {
    const char* name;
    const QString* lesson;
    int nexts;
    const char* previousStrip;
    const char* nextStrip;
    bool previousEnabled;
    bool nextEnabled;
    const char* position;
};

class NeighbourStrips : public FollowPageTest, public ::testing::WithParamInterface<StripCase> {};

TEST_P(NeighbourStrips, ShowTheWordsBeforeAndAfterAndTheButtonsThatCanMove) {
    const StripCase& c = GetParam();
    config.write(keys::kLesson.lesson, *c.lesson);
    openFollow();
    next(c.nexts);
    EXPECT_EQ(text("GD_YiXueLabel"), QString::fromUtf8(c.previousStrip));
    EXPECT_EQ(text("GD_WeiXueLabel"), QString::fromUtf8(c.nextStrip));
    EXPECT_EQ(button("sSpeedButton15")->isEnabled(), c.previousEnabled);
    EXPECT_EQ(button("sSpeedButton16")->isEnabled(), c.nextEnabled);
    EXPECT_EQ(text("GD_JSLabel"), QString::fromUtf8(c.position));
}

// The one-word lesson keeps the next button enabled although no second word exists. The empty
// lesson shows 0/0 with both buttons disabled.
INSTANTIATE_TEST_SUITE_P(
    FirstMiddleLastOneAndNone, NeighbourStrips,
    ::testing::Values(StripCase{"First", &kLesson5, 0, "", "りんご", false, true, "1/5"},
                      StripCase{"Middle", &kLesson5, 2, "りんご", "ありがとう", true, true, "3/5"},
                      StripCase{"Last", &kLesson5, 4, "ありがとう", "", true, false, "5/5"},
                      StripCase{"OneWord", &kLesson1, 0, "", "", false, true, "1/1"},
                      StripCase{"Empty", &kEmptyLesson, 0, "", "", false, false, "0/0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Even at the middle word (3/5) both strips stay blank while the main line still follows the row.
TEST_F(FollowPageTest, WithTheNeighboursSwitchedOffTheStripsStayEmpty) {
    config.write(keys::ShowNeighbourWords, false);
    openFollow();
    next(2);
    EXPECT_EQ(text("GD_YiXueLabel"), QString());
    EXPECT_EQ(text("GD_WeiXueLabel"), QString());
    EXPECT_EQ(text("GD_DispLabel"), QStringLiteral("食べる (たべる)"));
}

// The mark is the GD_Flag column of the working table. It is set on the current row only, read
// back when the row returns, and the reload that follows re-entering the mode resets it to "0".
TEST_F(FollowPageTest, AMarkShowsAtOnceSurvivesNavigationAndGoesWithAReload) {
    WordLearningFrame& f = openFollow();
    next();
    const size_t playsBefore = plays.size();
    click("sSpeedButton17");
    EXPECT_TRUE(marked());
    EXPECT_EQ(plays.size(), playsBefore);  // the row stays: nothing replays
    // Second row, since one next-word click came before the mark.
    EXPECT_EQ(columnOf(frame->workingTable(), "GD_Flag"), (std::vector<QString>{"0", "1", "0", "0", "0"}));
    next();
    EXPECT_FALSE(marked());
    click("sSpeedButton15");
    EXPECT_TRUE(marked());
    // Marking sets the flag of the current row and appends nothing.
    EXPECT_EQ(f.workingTable().recordCount(), 5);

    click("sSpeedButton2");  // entering the mode again reloads the lesson
    // The reload takes effect only after the load delay, so the flags are read after it.
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(columnOf(frame->workingTable(), "GD_Flag"), std::vector<QString>(5, "0"));
    next();
    EXPECT_FALSE(marked());
}

// With no rows, marking, replaying and moving on are all no-ops: no row appears, no clip plays and
// the display stays blank.
TEST_F(FollowPageTest, AnEmptyLessonPlaysNothingAndMarkingAddsNoRow) {
    config.write(keys::kLesson.lesson, kEmptyLesson);
    WordLearningFrame& f = openFollow();
    click("sSpeedButton17");
    click("sBitBtn7");
    click("sSpeedButton16");
    EXPECT_EQ(f.workingTable().recordCount(), 0);
    EXPECT_FALSE(marked());
    EXPECT_TRUE(plays.empty());
    EXPECT_EQ(text("GD_DispLabel"), QString());
}

// A take belongs to one word: whatever leaves the word while the learner records ends the recording.
struct LeaveCase {
    const char* name;
    const char* button;  // what the learner clicks while recording
    // The learn state expected after the click. It stays WordFollow for a row change and becomes
    // the entered mode otherwise.
    LearnState learnStateAfter;
};

class TakeOfOneWord : public FollowPageTest, public ::testing::WithParamInterface<LeaveCase> {};

// 700 ms of recording gives a non-empty take. Leaving the word then stops the recorder, empties
// the take and resets the record button's caption.
TEST_P(TakeOfOneWord, ARecordingRunningWhenTheWordIsLeftEndsAndIsDropped) {
    const LeaveCase& c = GetParam();
    WordLearningFrame& f = openFollow();
    RecordingPanel& panel = f.followPage().recordingPanel();
    click("sSpeedButton13");
    // Stops the test if recording never started, since the later idle checks would then pass
    // without meaning anything.
    ASSERT_EQ(recorder.status(), RecorderStatus::Recording);
    EXPECT_EQ(button("sSpeedButton13")->text(), RecordingPanel::stopCaption());
    clock.advance(700);
    ASSERT_FALSE(recorder.recordedPcm().empty());

    click(c.button);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_TRUE(recorder.recordedPcm().empty());
    EXPECT_FALSE(panel.isRecording());
    EXPECT_EQ(button("sSpeedButton13")->text(), RecordingPanel::recordCaption());
    EXPECT_EQ(state.learnState, c.learnStateAfter);
    clock.advance(2000);  // no late report brings the take back
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_TRUE(recorder.recordedPcm().empty());
}

// Each way of leaving the word while recording: the next-word button, and the browse and spelling
// mode buttons.
INSTANTIATE_TEST_SUITE_P(RowChangeAndModeChange, TakeOfOneWord,
                         ::testing::Values(LeaveCase{"Next", "sSpeedButton16", LearnState::WordFollow},
                                           LeaveCase{"Browse", "sSpeedButton1", LearnState::WordBrowse},
                                           LeaveCase{"Spelling", "sSpeedButton4", LearnState::WordSpelling}),
                         [](const auto& info) { return std::string(info.param.name); });

// After the stop the take stays with the current word, so 300 ms later it is still there and the
// play-back button (sSpeedButton14) plays it.
TEST_F(FollowPageTest, ATakeIsKeptForItsWordAndPlaysBack) {
    openFollow();
    click("sSpeedButton13");
    clock.advance(500);
    click("sSpeedButton13");
    EXPECT_EQ(button("sSpeedButton13")->text(), RecordingPanel::recordCaption());
    clock.advance(300);
    EXPECT_FALSE(recorder.recordedPcm().empty());
    click("sSpeedButton14");
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
}

// "对比听" on the follow-reading page: the word's clip, the take, the word's clip again.
TEST_F(FollowPageTest, CompareListeningPlaysTheWordTheTakeAndTheWordAgain) {
    // The clip is 400 ms of tone with 150 ms of silence on each side, 700 ms of audio in all.
    const QByteArray clip = encodeWav(syllable(400));
    // Each play of the word loads this clip into the clip player and starts it, so the comparison
    // waits on a real clip length.
    playThrough = [this, clip](const QString&, double, bool) {
        sound.loadSoundFromMemory(SoundPlay::ClipPlayer, clip.constData(), clip.size());
        sound.playSound(SoundPlay::ClipPlayer);
    };
    openFollow();
    // Lets the load-time play of the 700 ms clip finish before the take is recorded.
    clock.advance(2000);
    recordFor(600);
    const auto takeMs = static_cast<int>(recorder.recordedDurationMs());
    // Only the plays started by the compare button are counted from here.
    plays.clear();
    click("CompareListenButton");
    ASSERT_EQ(codesPlayed(), std::vector<QString>{"QELTD010101"});
    // Rounded up so the advance reaches the clip's end. The order is word clip, take, then word
    // clip again.
    const auto modelMs = static_cast<int>(std::ceil(sound.soundLengthMs(SoundPlay::ClipPlayer)));
    clock.advance(modelMs);
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
    clock.advance(takeMs);
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{"QELTD010101", "QELTD010101"}));
    // A further model length plus 3 s shows that nothing follows the third part.
    clock.advance(modelMs + 3000);
    EXPECT_EQ(plays.size(), 2u);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
}

// The frame is shown so that the layout has placed the controls. Every control in the list must
// lie on the page and clear of the pitch comparison view.
TEST_F(FollowPageTest, TheControlsRowFitsThePageWithNothingOverAnother) {
    WordLearningFrame& f = openFollow();
    f.show();
    QWidget& page = f.followPage();
    const auto rectOn = [&](const char* name) {
        auto* widget = page.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        // Positions are mapped into page coordinates. A missing child records a failure and yields
        // an empty rectangle.
        return widget ? QRect(widget->mapTo(&page, QPoint(0, 0)), widget->size()) : QRect();
    };
    const QRect comparison = rectOn("PitchComparisonView");
    const QRect pageRect = page.rect();
    for (const char* name : {"SliderVolume1", "sPanel_SpectrumDisp", "ComboInputDevices", "sSpeedButton13",
                             "sSpeedButton14", "CompareListenButton"}) {
        const QRect control = rectOn(name);
        EXPECT_FALSE(control.intersects(comparison)) << name;
        EXPECT_TRUE(pageRect.contains(control)) << name;
    }
    EXPECT_TRUE(pageRect.contains(comparison));
    // The "音 量" caption above the slider is not covered either.
    for (const QLabel* label : page.findChildren<QLabel*>()) {
        // The caption is found by its text among all the page's labels.
        if (label->text() == QStringLiteral("音 量")) {
            EXPECT_FALSE(QRect(label->mapTo(&page, QPoint(0, 0)), label->size()).intersects(comparison));
        }
    }
}

// Both takes feed the model's own samples. The take over the limit gets no comparison and a notice
// instead. The take under the limit gets a comparison, and the notice is cleared.
TEST_F(FollowPageTest, ATakeOverTheLengthLimitIsNotComparedAndTheViewSaysSo) {
    const PcmBuffer model = syllable(900);
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010101"), encodeWav(model));
    WordLearningFrame& f = openFollow();
    const PitchComparisonView& view = f.followPage().comparisonView();
    input.setPattern(toInt16(model.samples));
    recordFor(TakeComparison::kLongestComparedTakeMs + 1000);
    EXPECT_FALSE(view.hasComparison());
    EXPECT_EQ(view.notice(), QStringLiteral("录音超过30秒，不作比较"));

    // A take within the limit is compared, and the notice goes.
    recordFor(TakeComparison::kLongestComparedTakeMs - 1000);
    EXPECT_TRUE(view.hasComparison());
    EXPECT_TRUE(view.notice().isEmpty());
}

// Only the first word, 010101, gets a clip. Its takes are compared, and every new recording or row
// change clears the shown comparison first.
TEST_F(FollowPageTest, ATakeIsComparedWithItsWordsClipUntilTheRowChanges) {
    const PcmBuffer model = syllable(900);
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010101"), encodeWav(model));
    WordLearningFrame& f = openFollow();
    const PitchComparisonView& view = f.followPage().comparisonView();
    EXPECT_FALSE(view.hasComparison());
    input.setPattern(toInt16(model.samples));
    recordFor(1200);
    ASSERT_TRUE(view.hasComparison());
    const VoiceComparison shown = view.comparison();
    // On failure the comparison's hints are printed to explain the score.
    EXPECT_GT(shown.score, 60) << shown.hintTexts().join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(shown.modelPitchHz.empty());

    // Pressing record clears it; silence scores lower.
    input.setPattern({});
    // The same sequence as recordFor, split so the clearing can be checked as soon as recording
    // starts.
    click("sSpeedButton13");
    EXPECT_FALSE(view.hasComparison());
    clock.advance(1200);
    click("sSpeedButton13");
    clock.advance(0);
    clock.advance(0);
    ASSERT_TRUE(view.hasComparison());
    EXPECT_LT(view.comparison().score, shown.score);

    // Another word clears it; the second word has no clip, so its takes are not compared, silently.
    next();
    EXPECT_FALSE(view.hasComparison());
    input.setPattern(toInt16(model.samples));
    recordFor(1200);
    EXPECT_FALSE(view.hasComparison());
    EXPECT_TRUE(prompts.boxes.empty());
    // Back on the first word the next take is compared again.
    click("sSpeedButton15");
    EXPECT_FALSE(view.hasComparison());
    recordFor(1200);
    EXPECT_TRUE(view.hasComparison());
}

// The fake input offers one device, "Mic", and the channel list starts on "默认". The spectrum panel
// takes its main and border colours from the skin and follows a skin change once skinChanged is
// called.
TEST_F(FollowPageTest, SetUpListsTheDevicesAndColoursTheSpectrumAsTheSkinAlsoAfterAChange) {
    WordLearningFrame& f = openFollow();
    RecordingPanel& panel = f.followPage().recordingPanel();
    ASSERT_EQ(panel.deviceList()->count(), 1);
    EXPECT_EQ(panel.deviceList()->itemText(0), QStringLiteral("Mic"));
    EXPECT_EQ(panel.channelList()->currentText(), QStringLiteral("默认"));
    LevelBarsPanel* spectrum = find<LevelBarsPanel>("sPanel_SpectrumDisp");
    EXPECT_TRUE(spectrum->isActive());
    EXPECT_EQ(spectrum->mainColor(), skin.windowColor());
    EXPECT_EQ(spectrum->borderColor(), skin.borderColor());

    const QColor before = skin.windowColor();
    ASSERT_TRUE(skin.apply(2));
    // Makes sure the skin really changed colour, so the checks after skinChanged cannot pass on
    // the old colours.
    ASSERT_NE(skin.windowColor(), before);
    f.skinChanged();
    EXPECT_EQ(spectrum->mainColor(), skin.windowColor());
    EXPECT_EQ(spectrum->borderColor(), skin.borderColor());
    EXPECT_EQ(spectrum->shadowColor(), skin.shadowColor());
}

}  // namespace
}  // namespace yx::test
