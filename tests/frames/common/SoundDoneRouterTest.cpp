/*
 * Checks SoundDoneRouter, which reacts to SoundPlay end events. It acts only on player 2, only
 * while SharedState.autoPlaying is set, and only when a receiver has taken the current learn state
 * with takeReceiver. It then takes one from that receiver's speakTimes and starts its timer at
 * JGTime seconds from the receiver's pause section, 1 second when unset. The tests also cover
 * SharedState's receiver registry and pauseAutoPlayback, and run a whole cycle with
 * PlaybackFixture's clock and clips.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PlaybackFixture.h"
#include "core/ConfigIni.h"
#include "frames/common/SoundDoneRouter.h"

namespace yx {
namespace {

// A window with automatic playback: its SpeakTimes and its pause timer on the manual clock.
class FakeReceiver : public AutoPlayReceiver {
public:
    // The timer callback only counts fires, so a test can see when the pause has run out.
    FakeReceiver(Clock& clock, const char* section) : timer(clock), section_(section) {
        timer.setCallback([this] { ++timerFired; });
    }
    // A reference is returned, so the router's decrement lands in times.
    int& speakTimes() override { return times; }
    Timer& autoSpeakTimer() override { return timer; }
    const char* pauseSection() const override { return section_; }
    void pause() override { ++pauses; }

    // times starts at 3 so that a routed event shows as 2.
    int times = 3;
    int pauses = 0;
    int timerFired = 0;
    Timer timer;

private:
    const char* section_;
};

class SoundDoneRouterTest : public ::testing::Test, public test::PlaybackFixture {
protected:
    SoundDoneRouterTest()
        : config(folder.file("Config.ini")),
          router(state, config, play),
          word(clock, "WordCJ"),
          mini(clock, "WordMini"),
          text(clock, "Text") {
        // Each fake window holds its own learn state, and its pause section is read from
        // Config.ini in the test folder.
        state.takeReceiver(LearnState::WordBrowse, &word);
        state.takeReceiver(LearnState::MiniWindow, &mini);
        state.takeReceiver(LearnState::TextReading, &text);
    }

    ConfigIni config;
    SharedState state;
    SoundDoneRouter router;
    FakeReceiver word;
    FakeReceiver mini;
    FakeReceiver text;
};

struct RouteCase {
    LearnState learnState;
    bool autoPlaying;
    int player;
    bool acts;
};

class Routes : public SoundDoneRouterTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(Routes, OnlyTheClipPlayerWhileAutoPlayingInAStateThatAWindowHolds) {
    const RouteCase c = GetParam();
    state.learnState = c.learnState;
    state.autoPlaying = c.autoPlaying;
    router.soundDone(c.player);
    // The three windows start at 3 each, so 9 minus their sum counts the decrements. A routed
    // event takes exactly one.
    const int acted = 9 - word.times - mini.times - text.times;
    EXPECT_EQ(acted, c.acts ? 1 : 0);
    EXPECT_EQ(word.timer.isActive() || mini.timer.isActive() || text.timer.isActive(), c.acts);
}

// Players 1 and 3 never act, and neither does any player while autoPlaying is false. None,
// WordFollow and WordSpelling have no receiver in this fixture.
INSTANTIATE_TEST_SUITE_P(Table, Routes,
                         ::testing::Values(RouteCase{LearnState::WordBrowse, true, 2, true},
                                           RouteCase{LearnState::MiniWindow, true, 2, true},
                                           RouteCase{LearnState::TextReading, true, 2, true},
                                           RouteCase{LearnState::WordBrowse, true, 1, false},
                                           RouteCase{LearnState::WordBrowse, true, 3, false},
                                           RouteCase{LearnState::TextReading, true, 3, false},
                                           RouteCase{LearnState::WordBrowse, false, 2, false},
                                           RouteCase{LearnState::TextReading, false, 2, false},
                                           RouteCase{LearnState::None, true, 2, false},
                                           RouteCase{LearnState::WordFollow, true, 2, false},
                                           RouteCase{LearnState::WordSpelling, true, 2, false}));

// JGTime is in seconds and becomes the timer interval in milliseconds: 2, 4 and 6 give 2000, 4000
// and 6000.
TEST_F(SoundDoneRouterTest, EachStateDrivesItsOwnWindowWithItsOwnPause) {
    config.writeInteger("WordCJ", "JGTime", 2);
    config.writeInteger("WordMini", "JGTime", 4);
    config.writeInteger("Text", "JGTime", 6);
    state.autoPlaying = true;
    for (FakeReceiver* r : {&word, &mini, &text}) {
        state.learnState = r == &word   ? LearnState::WordBrowse
                           : r == &mini ? LearnState::MiniWindow
                                        : LearnState::TextReading;
        router.soundDone(2);
        EXPECT_EQ(r->times, 2);
    }
    EXPECT_EQ(word.timer.interval(), 2000);
    EXPECT_EQ(mini.timer.interval(), 4000);
    EXPECT_EQ(text.timer.interval(), 6000);
}

// A window that plays in a learn state of its own is routed as soon as it holds the state: there is no list
// of states to join.
TEST_F(SoundDoneRouterTest, AWindowHoldingAnyOtherStateIsDrivenToo) {
    // WordFollow gets a receiver only in this test. Routing it leaves the other three windows at 3
    // each, a total of 9.
    FakeReceiver other(clock, "VoiceRepeat");
    config.writeInteger("VoiceRepeat", "JGTime", 5);
    state.takeReceiver(LearnState::WordFollow, &other);
    state.autoPlaying = true;
    state.learnState = LearnState::WordFollow;
    router.soundDone(2);
    EXPECT_EQ(other.times, 2);
    EXPECT_EQ(other.timer.interval(), 5000);
    EXPECT_EQ(word.times + mini.times + text.times, 9);
}

TEST_F(SoundDoneRouterTest, PauseIsReadAtEveryEventWithDefaultOneSecond) {
    state.autoPlaying = true;
    state.learnState = LearnState::TextReading;
    // JGTime is unset, so the pause is 1000 ms. It is read again on the next event, after the
    // write, and the timer fires exactly at 3000 ms.
    router.soundDone(2);
    EXPECT_EQ(text.timer.interval(), 1000);
    config.writeInteger("Text", "JGTime", 3);
    router.soundDone(2);
    EXPECT_EQ(text.timer.interval(), 3000);
    clock.advance(2999);
    EXPECT_EQ(text.timerFired, 0);
    clock.advance(1);
    EXPECT_EQ(text.timerFired, 1);
}

TEST_F(SoundDoneRouterTest, NegativePauseStillStartsTheTimer) {
    // A negative pause still starts the timer, which fires on the very next clock check.
    config.writeInteger("WordCJ", "JGTime", -5);
    state.autoPlaying = true;
    state.learnState = LearnState::WordBrowse;
    router.soundDone(2);
    clock.advance(0);
    EXPECT_EQ(word.timerFired, 1);
}

TEST_F(SoundDoneRouterTest, NoReceiverDoesNothing) {
    // dropReceiver removes only the receiver that holds the state, so mini's call leaves word in
    // place.
    state.dropReceiver(LearnState::WordBrowse, &mini);  // only the window that holds the state gives it up
    EXPECT_EQ(state.receiverFor(LearnState::WordBrowse), &word);
    state.dropReceiver(LearnState::WordBrowse, &word);
    state.autoPlaying = true;
    state.learnState = LearnState::WordBrowse;
    router.soundDone(2);
    EXPECT_EQ(word.times, 3);
}

// pauseAutoPlayback calls pause only while autoPlaying is set and the current state has a
// receiver. autoPlaying is cleared even when no window is paused.
TEST_F(SoundDoneRouterTest, AnotherWindowTakingThePlayerPausesOnlyTheWindowPlayingNow) {
    state.learnState = LearnState::WordBrowse;
    state.pauseAutoPlayback();  // nothing plays: nothing to pause
    EXPECT_EQ(word.pauses, 0);
    state.autoPlaying = true;
    state.pauseAutoPlayback();
    EXPECT_EQ(word.pauses, 1);
    EXPECT_EQ(mini.pauses + text.pauses, 0);
    EXPECT_FALSE(state.autoPlaying);
    state.learnState = LearnState::WordFollow;  // no window plays automatically in this state
    state.autoPlaying = true;
    state.pauseAutoPlayback();
    EXPECT_EQ(word.pauses, 1);
    EXPECT_FALSE(state.autoPlaying);
}

// The whole cycle: a muted clip in automatic playback; the next step comes after its length plus the pause.
TEST_F(SoundDoneRouterTest, MutedClipThenPauseDrivesTheNextStep) {
    // A muted clip still ends after its decoded length, rounded up here. The 2000 ms pause timer
    // runs from that end.
    clips["QELTD010101"] = mp3Clip(1000);
    const qint64 length =
        static_cast<qint64>(std::ceil(decodeMemory(clips["QELTD010101"], "c").durationMs()));
    config.writeInteger("WordCJ", "JGTime", 2);
    state.autoPlaying = true;
    state.learnState = LearnState::WordBrowse;
    playback.playSound("QELTD010101", 0, true);
    // One tick before length plus pause, speakTimes has dropped but the timer has not fired.
    clock.advance(length + 2000 - 1);
    EXPECT_EQ(word.times, 2);
    EXPECT_EQ(word.timerFired, 0);
    clock.advance(1);
    EXPECT_EQ(word.timerFired, 1);
}

TEST_F(SoundDoneRouterTest, StoppingAClipNeverMovesPlaybackOn) {
    clips["QELTD010101"] = mp3Clip(1000);
    state.autoPlaying = true;
    state.learnState = LearnState::WordBrowse;
    playback.playSound("QELTD010101", 0, false);
    clock.advance(300);
    // Stopping player 2 gives no end event, so speakTimes and the timer stay untouched.
    play.stopSound(2);
    clock.advance(5000);
    EXPECT_EQ(word.times, 3);
    EXPECT_EQ(word.timerFired, 0);
}

TEST_F(SoundDoneRouterTest, KanaAndEffectPlayersNeverReachAutomaticPlayback) {
    state.autoPlaying = true;
    state.learnState = LearnState::WordBrowse;
    const QByteArray clip = mp3Clip(200);
    // Both 200 ms clips end within the 2000 ms, yet neither reaches the router's action.
    play.loadSoundFromMemory(1, clip.constData(), clip.size());
    play.loadSoundFromMemory(3, clip.constData(), clip.size());
    play.playSound(1);
    play.playSound(3);
    clock.advance(2000);
    EXPECT_EQ(word.times, 3);
    EXPECT_FALSE(word.timer.isActive());
}

}  // namespace
}  // namespace yx
