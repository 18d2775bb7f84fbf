// Automatic playback of the browse page, the lesson choice, the full-screen hooks and the lesson hint.

#include "WordFrameFixture.h"

#include "audio/AudioFile.h"
#include "core/Error.h"
#include "frames/common/AutoPlaybackCycle.h"
#include "frames/common/ClipPlayback.h"
#include "frames/common/LessonHint.h"
#include "ui/BalloonHint.h"

namespace yx::test {
namespace {

namespace keys = settings::WordLearning;

// Drives automatic playback on the browse page. sBitBtn1 plays or resumes, sBitBtn2 pauses,
// sBitBtn3 stops, and sBitBtn4 and sBitBtn5 move back and forward. Clip ends are delivered by hand
// with endClip.
class AutoPlayTest : public WordFrameTest {
protected:
    // The clip now playing ends; the pause runs out.
    void endClipAndPause(int pauseMs) {
        // Reports the end of the current clip, then advances the clock by the pause so the next
        // play, if due, starts.
        endClip();
        clock.advance(pauseMs);
    }
    // Sound code of the zero-based word in kWords5.
    static QString code(int word) { return QString::fromUtf8(kWords5[static_cast<size_t>(word)].soundCode); }
};

// With 3 plays per word and a 2 s pause, each next play starts exactly 2000 ms after a clip end,
// not at 1999. Sixteen ends plus the first play make 17 plays. That is all 15 of the first round,
// 5 words times 3 plays, and then two plays of the first word again as the lesson repeats.
TEST_F(AutoPlayTest, EachWordPlaysSpeakTimesWithThePauseAfterEveryPlayAndTheLessonRepeats) {
    config.write(keys::kPlayback.speakTimes, 3);
    config.write(keys::kPlayback.pauseSeconds, 2);
    open();
    click("sBitBtn1");
    EXPECT_TRUE(state.autoPlaying);
    for (int clip = 1; clip <= 16; ++clip) {
        endClip();
        const size_t before = plays.size();
        clock.advance(1999);
        EXPECT_EQ(plays.size(), before) << "clip " << clip;
        clock.advance(1);
        ASSERT_EQ(plays.size(), before + 1) << "clip " << clip;
    }
    std::vector<QString> expected;
    for (int round = 0; round < 2; ++round)
        for (int word = 0; word < 5; ++word)
            for (int play = 0; play < 3; ++play)
                expected.push_back(code(word));
    // Two full rounds, cut to the 17 plays made.
    expected.resize(17);
    EXPECT_EQ(codesPlayed(), expected);
    // The lesson has wrapped back to its first word. Moving by hand stays disabled while playing.
    EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("1/5"));
    EXPECT_FALSE(button("sBitBtn4")->isEnabled());
    EXPECT_FALSE(button("sBitBtn5")->isEnabled());
}

// Under the default pause the second play follows 1000 ms after the first end. The 4 s written
// during playback already applies to the next gap, so the pause setting is read again at every
// clip end.
TEST_F(AutoPlayTest, ThePauseIsReadAtEachClip) {
    open();
    click("sBitBtn1");
    endClipAndPause(1000);
    ASSERT_EQ(plays.size(), 2u);
    config.write(keys::kPlayback.pauseSeconds, 4);
    endClipAndPause(3999);
    EXPECT_EQ(plays.size(), 2u);
    clock.advance(1);
    EXPECT_EQ(plays.size(), 3u);
}

// With one word every play is that word: the first play and three more after three ends.
TEST_F(AutoPlayTest, AOneWordLessonRepeatsItsWord) {
    config.write(keys::kLesson.lesson, kLesson1);
    open();
    click("sBitBtn1");
    for (int i = 0; i < 3; ++i)
        endClipAndPause(1000);
    EXPECT_EQ(codesPlayed(), std::vector<QString>(4, QStringLiteral("QELTD020101")));
}

// While playing, play is hidden and pause shown, stop stays usable, and navigation, the settings
// bar and the lesson label are disabled. Pausing gives the settings back, and a mode change ends
// playback altogether.
TEST_F(AutoPlayTest, PlayingDisablesTheSettingsBarAndNavigation) {
    WordLearningFrame& f = open();
    click("sBitBtn1");
    EXPECT_FALSE(button("sBitBtn1")->isVisible());
    EXPECT_TRUE(button("sBitBtn2")->isVisible());
    EXPECT_TRUE(button("sBitBtn3")->isEnabled());
    EXPECT_FALSE(button("sBitBtn4")->isEnabled());
    EXPECT_FALSE(button("sBitBtn5")->isEnabled());
    EXPECT_FALSE(settingsPanel()->isEnabled());
    EXPECT_FALSE(f.lessonLabel()->isEnabled());
    EXPECT_FALSE(speakTimesSpin()->isEnabled());
    EXPECT_EQ(plays.size(), 1u);

    click("sBitBtn2");
    EXPECT_TRUE(settingsPanel()->isEnabled());
    click("sBitBtn1");
    EXPECT_FALSE(settingsPanel()->isEnabled());
    click("sSpeedButton3");  // a mode change ends playback
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_TRUE(settingsPanel()->isEnabled());
    clock.advance(WordLearningFrame::kLoadDelayMs);  // the word-by-word round plays its first word
    const size_t before = plays.size();
    endClipAndPause(10000);  // well inside the judging time, which replays nothing
    EXPECT_EQ(plays.size(), before);
}

// Three plays per word. Pausing during the gap after the second play and then continuing restarts
// the first word with a fresh count. That gives 2 plays before the pause and 3 after it, and only
// then the second word.
TEST_F(AutoPlayTest, PauseThenContinueRestartsTheCurrentWordWithAFreshCount) {
    config.write(keys::kPlayback.speakTimes, 3);
    open();
    click("sBitBtn1");
    endClipAndPause(1000);  // the second play of word 1 is running
    endClip();              // its end: one play due, the pause is running
    click("sBitBtn2");
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("继续"));
    EXPECT_TRUE(button("sBitBtn1")->isVisible());
    EXPECT_FALSE(button("sBitBtn2")->isVisible());
    EXPECT_TRUE(button("sBitBtn3")->isEnabled());
    EXPECT_FALSE(button("sBitBtn4")->isEnabled());
    EXPECT_FALSE(button("sBitBtn5")->isEnabled());
    EXPECT_FALSE(state.autoPlaying);
    // While paused, the pause that was already running starts no play.
    clock.advance(5000);
    EXPECT_EQ(plays.size(), 2u);

    click("sBitBtn1");
    for (int i = 0; i < 3; ++i)
        endClipAndPause(1000);
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{code(0), code(0), code(0), code(0), code(0), code(1)}));
}

// Two plays per word, paused and resumed during the pause after the first play. The resumed play
// restarts the word and is followed by only one more play of it. The old pause must not start a
// play over the resumed clip, so the 5000 ms without a clip end adds nothing.
TEST_F(AutoPlayTest, AQuickContinueIsNotCutShortByThePauseBeforeIt) {
    config.write(keys::kPlayback.speakTimes, 2);
    open();
    click("sBitBtn1");
    endClip();  // the pause after the first play is running
    click("sBitBtn2");
    click("sBitBtn1");  // resumes at once: the word starts again
    ASSERT_EQ(plays.size(), 2u);
    clock.advance(5000);  // the clip is still playing: no other play starts over it
    EXPECT_EQ(plays.size(), 2u);
    endClipAndPause(1000);
    endClipAndPause(1000);
    EXPECT_EQ(codesPlayed(), (std::vector<QString>{code(0), code(0), code(0), code(1)}));
}

// After a stop on the second word, the play caption comes back, stop is disabled, and both moves
// are enabled as that word is a middle row. A clip end after the stop starts nothing.
TEST_F(AutoPlayTest, StopEndsPlaybackAndSetsTheButtonsByTheRow) {
    open();
    click("sBitBtn1");
    endClipAndPause(1000);  // word 2
    click("sBitBtn3");
    EXPECT_EQ(button("sBitBtn1")->text(), QStringLiteral("播放"));
    EXPECT_TRUE(button("sBitBtn1")->isVisible());
    EXPECT_FALSE(button("sBitBtn2")->isVisible());
    EXPECT_FALSE(button("sBitBtn3")->isEnabled());
    EXPECT_TRUE(button("sBitBtn4")->isEnabled());
    EXPECT_TRUE(button("sBitBtn5")->isEnabled());
    EXPECT_FALSE(state.autoPlaying);
    endClipAndPause(5000);
    EXPECT_EQ(plays.size(), 2u);

    // Playing after a stop starts again at the current word, here 010102.
    click("sBitBtn1");  // from the stop, the current word again
    EXPECT_EQ(plays.back().code, code(1));
    click("sBitBtn4");  // disabled while playing: nothing moves
    EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("2/5"));
}

// After a stop the move buttons follow the row: back is disabled on the first word and next on the
// last.
TEST_F(AutoPlayTest, StopOnTheFirstAndLastRows) {
    WordLearningFrame& f = open();
    click("sBitBtn1");
    click("sBitBtn3");
    EXPECT_FALSE(button("sBitBtn4")->isEnabled());
    EXPECT_TRUE(button("sBitBtn5")->isEnabled());
    // The row is moved on the table directly, not through a button.
    f.workingTable().last();
    click("sBitBtn1");
    click("sBitBtn3");
    EXPECT_TRUE(button("sBitBtn4")->isEnabled());
    EXPECT_FALSE(button("sBitBtn5")->isEnabled());
}

// Each play request carries the mute box as its mute flag and the speed slider's value as its
// tempo.
TEST_F(AutoPlayTest, PlaysFollowTheMuteBoxAndTheSpeedBar) {
    open();
    muteBox()->setChecked(true);
    speedSlider()->setValue(25);
    click("sBitBtn1");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_TRUE(plays[0].mute);
    EXPECT_EQ(plays[0].tempo, 25);
}

// With the real clip service a muted clip still takes its length, so the pace stays the same.
TEST_F(AutoPlayTest, MutedClipsKeepThePace) {
    const QByteArray clip = encodeMp3(makeTone(440, 600));
    for (const CourseWord& w : kWords5)
        content.clip("JapaneseWordSound01", "Word01", QString::fromUtf8(w.soundCode), clip);
    ClipPlayback playback(sound, ProgramFolder(folder.path()), store);
    std::vector<qint64> starts;
    services.playSound = [&](const QString& code, double tempo, bool mute) {
        starts.push_back(clock.elapsedMs());
        playback.playSound(code, tempo, mute);
    };
    config.write(keys::kPlayback.mute, true);
    config.write(keys::kPlayback.pauseSeconds, 2);
    open();
    ASSERT_TRUE(muteBox()->isChecked());
    click("sBitBtn1");
    const double length = sound.soundLengthMs(SoundPlay::ClipPlayer);
    // Makes sure the decoded clip has a real length, so the spacing check means something.
    ASSERT_GT(length, 500);
    // Three full cycles and a 100 ms margin: the first start and three more.
    clock.advance(3 * (static_cast<qint64>(length) + 2000) + 100);
    ASSERT_EQ(starts.size(), 4u);
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR(starts[i] - starts[i - 1], length + 2000, 2) << i;
}

// A clip that cannot be played is named in the error box and pauses the playback, which would otherwise
// wait for its end for ever.
TEST_F(AutoPlayTest, AClipThatCannotBePlayedPausesThePlaybackWithItsErrorBox) {
    const QByteArray clip = encodeMp3(makeTone(440, 600));
    for (const CourseWord& w : kWords5) {
        const QString code = QString::fromUtf8(w.soundCode);
        content.clip("JapaneseWordSound01", "Word01", code,
                     code == QStringLiteral("QELTD010102") ? QByteArray("GIF89a, a picture") : clip);
    }
    ClipPlayback playback(sound, ProgramFolder(folder.path()), store);
    services.playSound = guardedPlaySound(
        state, [&](const QString& code, double tempo, bool mute) { playback.playSound(code, tempo, mute); });
    QStringList shown;
    const ErrorHandler previous = setErrorHandler([&shown](const QString& m) { shown << m; });
    config.write(keys::kPlayback.pauseSeconds, 1);
    open();
    click("sBitBtn1");
    clock.advance(static_cast<qint64>(sound.soundLengthMs(SoundPlay::ClipPlayer)) + 1000);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains(QStringLiteral("QELTD010102")));
    EXPECT_FALSE(state.autoPlaying);
    EXPECT_TRUE(button("sBitBtn1")->isVisible());
    EXPECT_EQ(button("sBitBtn1")->text(), QString::fromUtf8(AutoPlaybackCycle::kResumeCaption));
    EXPECT_TRUE(settingsPanel()->isEnabled());
    EXPECT_EQ(text("LL_JSPanel"), QStringLiteral("2/5"));
    clock.advance(10000);
    EXPECT_EQ(shown.size(), 1);
    setErrorHandler(previous);
}

// Whatever ends a paused or stopped playback by reloading the lesson — another mode and back, another
// lesson, the random order — the lesson starts again at 1/N with the buttons of a stopped playback: "播放",
// never "继续", and stop disabled.
enum class Reload { ModeAndBack, Lesson, RandomOrder };

// reload ends a halted playback in one of three ways: spelling and back to browse, choosing the
// same lesson again, or clicking the random-order box. Each is followed by the load delay.
class PlaybackReloadTest : public AutoPlayTest, public ::testing::WithParamInterface<Reload> {
protected:
    void reload(WordLearningFrame& f) {
        switch (GetParam()) {
            case Reload::ModeAndBack:
                f.modeBar().button(WordLearningFrame::kSpelling)->click();
                clock.advance(WordLearningFrame::kLoadDelayMs);
                f.modeBar().button(WordLearningFrame::kBrowse)->click();
                break;
            case Reload::Lesson:
                f.takeLessonChoice(QStringLiteral("第 1 单元  测试"), kLesson5, config);
                f.reloadLesson();
                break;
            case Reload::RandomOrder:
                randomOrderBox()->click();
                break;
        }
        clock.advance(WordLearningFrame::kLoadDelayMs);
    }
};

// Runs once after a pause and once after a stop, each time on a fresh frame.
TEST_P(PlaybackReloadTest, LeavesTheIdleButtonsAfterAPauseOrAStop) {
    for (const char* halt : {"sBitBtn2", "sBitBtn3"}) {
        WordLearningFrame& f = open();
        click("sBitBtn1");
        click("sBitBtn5");
        click(halt);
        reload(f);
        EXPECT_EQ(button("sBitBtn1")->text(), QString::fromUtf8(AutoPlaybackCycle::kReplayCaption)) << halt;
        EXPECT_TRUE(button("sBitBtn1")->isEnabled()) << halt;
        EXPECT_FALSE(button("sBitBtn3")->isEnabled()) << halt;
        // Checks only the leading "1/", since the random order is among the reloads.
        EXPECT_TRUE(text("LL_JSPanel").startsWith(QStringLiteral("1/"))) << halt;
        EXPECT_FALSE(state.autoPlaying) << halt;
        // "播放" starts the playback again, and "停 止" can end it.
        const size_t before = plays.size();
        click("sBitBtn1");
        EXPECT_EQ(plays.size(), before + 1) << halt;
        EXPECT_TRUE(button("sBitBtn3")->isEnabled()) << halt;
        click("sBitBtn3");
        // The frame is cleaned up, deleted and set to null, so the next open() builds a new one.
        // The fixture's destructor then skips its cleanUp because frame is null.
        frame->cleanUp();
        delete frame;
        frame = nullptr;
    }
}

INSTANTIATE_TEST_SUITE_P(Reloads, PlaybackReloadTest,
                         ::testing::Values(Reload::ModeAndBack, Reload::Lesson, Reload::RandomOrder));

// Enters the mode of sSpeedButton2 with the full-screen display marked as showing. Choosing the
// one-word lesson stops the display's playback once and returns to browse. After the load, the
// display carries the new lesson, its line "水 (みず)", its meaning, 1/1 and the focus.
TEST_F(AutoPlayTest, ChoosingALessonStopsTheFullScreenPlaybackAndReloadsInBrowseMode) {
    services.fullScreen = &fullScreen;
    WordLearningFrame& f = open();
    click("sSpeedButton2");
    fullScreen.showing = true;
    f.takeLessonChoice(QStringLiteral("第 1 单元  测试"), kLesson1, config);
    f.reloadLesson();
    EXPECT_EQ(fullScreen.stops, 1);
    EXPECT_EQ(state.learnState, LearnState::WordBrowse);
    clock.advance(WordLearningFrame::kLoadDelayMs);
    EXPECT_EQ(f.wordCount(), 1);
    EXPECT_EQ(config.read(keys::kLesson.lesson), kLesson1);
    EXPECT_EQ(fullScreen.lesson, kLesson1);
    EXPECT_EQ(fullScreen.japanese, QStringLiteral("水 (みず)"));
    EXPECT_EQ(fullScreen.chinese, QStringLiteral("[名] 水"));
    EXPECT_EQ(fullScreen.position, QStringLiteral("1/1"));
    EXPECT_GE(fullScreen.focuses, 1);
}

// sSpeedButton5 shows the display once. Each row change then updates the display's line and
// position, and the browse page is registered as the page the display steers.
TEST_F(AutoPlayTest, TheFullScreenDisplayIsShownAndFollowsEachRow) {
    services.fullScreen = &fullScreen;
    WordLearningFrame& f = open();
    click("sSpeedButton5");
    EXPECT_EQ(fullScreen.shows, 1);
    fullScreen.showing = true;
    click("sBitBtn5");
    EXPECT_EQ(fullScreen.japanese, QStringLiteral("りんご"));
    EXPECT_EQ(fullScreen.position, QStringLiteral("2/5"));
    // The browse page is what the display steers.
    EXPECT_EQ(services.fullScreenHost, &f.browsePage());
    EXPECT_EQ(f.browsePage().fullScreenPosition(), QStringLiteral("2/5"));
    EXPECT_EQ(f.browsePage().fullScreenJapanese(), QStringLiteral("りんご"));
}

// A count of 2 lets the hint run. open() has already advanced the load delay, so the balloon
// appears at LessonHint::kDelayMs after set-up. Its arrow points at the label's top edge, a third
// of the way across, and the balloon hides after kShowMs.
TEST_F(AutoPlayTest, TheLessonHintShowsTwoSecondsAfterSetUpInTheFirstStarts) {
    state.hintShowCount = 2;
    WordLearningFrame& f = open();
    BalloonHint& balloon = f.hint().balloon();
    clock.advance(LessonHint::kDelayMs - WordLearningFrame::kLoadDelayMs - 1);
    EXPECT_FALSE(balloon.isVisible());
    clock.advance(1);
    EXPECT_TRUE(balloon.isVisible());
    EXPECT_EQ(balloon.text(), QStringLiteral("点击这里，选择学习课程！"));
    EXPECT_EQ(balloon.title(), QStringLiteral("提示："));
    const QPoint labelTopLeft = f.lessonLabel()->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(balloon.arrowPoint().y(), labelTopLeft.y());
    EXPECT_NEAR(balloon.arrowPoint().x() - labelTopLeft.x(), f.lessonLabel()->width() / 3.0, 0.5);
    clock.advance(LessonHint::kShowMs);
    EXPECT_FALSE(balloon.isVisible());
}

// At the fixture's default count the hint timer never starts. With the full-screen display
// showing, even a hint started by hand shows no balloon.
TEST_F(AutoPlayTest, NoLessonHintAfterThreeStartsOrOverTheFullScreenDisplay) {
    WordLearningFrame& f = open();  // hintShowCount 3
    clock.advance(LessonHint::kDelayMs);
    EXPECT_FALSE(f.hint().timer().isActive());
    EXPECT_FALSE(f.hint().balloon().isVisible());

    services.fullScreen = &fullScreen;
    fullScreen.showing = true;
    f.hint().start();
    clock.advance(LessonHint::kDelayMs);
    EXPECT_FALSE(f.hint().balloon().isVisible());
}

}  // namespace
}  // namespace yx::test
