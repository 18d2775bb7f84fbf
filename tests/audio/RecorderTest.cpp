/*
 * Tests SoundRecorder on a FakeAudioInput and a ManualClock, so capture, the 100 ms length
 * reports, finalisation and the end of play-back all happen inside clock.advance calls, never by
 * themselves. Each fixture test starts from three listed devices, a capture pattern of {1000,
 * -1000, 2000, -2000} and a RecordingOutput that receives every take played back. The recorder
 * answers 0 on success and non-zero on refusal, and a refusal leaves its status and the input
 * untouched. The last tests route the take through SoundPlay's own take path instead of the fake
 * output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "FakeAudioInput.h"
#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
#include "core/Clock.h"

namespace yx {
namespace {

using test::FakeAudioInput;

// Remembers what the recorder hands over for play-back.
struct RecordingOutput : RecordedSoundOutput {
    // Keeps every buffer handed over, so a test can compare it with recordedPcm() and count how
    // many play-backs were started.
    void play(const std::vector<std::int16_t>& pcm, int rate, int channels) override {
        played.push_back(pcm);
        lastRate = rate;
        lastChannels = channels;
    }
    // Counts only explicit stops: a take that plays to its end must leave this at 0.
    void stop() override { ++stops; }
    std::vector<std::vector<std::int16_t>> played;
    int lastRate = 0, lastChannels = 0, stops = 0;
};

class RecorderTest : public ::testing::Test {
protected:
    RecorderTest() {
        input.setPattern({1000, -1000, 2000, -2000});
        // The output is set before any test records, so playBackTake has somewhere to send the
        // take.
        recorder.setOutput(&output);
        QObject::connect(&recorder, &SoundRecorder::durationReported,
                         [this](int ms) { durations.push_back(ms); });
        // Collects finalisation codes in order; 0 means the take was kept.
        QObject::connect(&recorder, &SoundRecorder::takeFinalised,
                         [this](int r) { finalizations.push_back(r); });
    }
    // Records `ms` milliseconds from device 0 and lets the finalization report arrive.
    void recordFor(int ms) {
        ASSERT_EQ(recorder.startRecording(0, 0, ""), 0);
        clock.advance(ms);
        ASSERT_EQ(recorder.stopRecording(), 0);
        clock.advance(0);
    }

    ManualClock clock;
    // Line B is the only two-channel device, and Broken C is the one the tests make the input
    // refuse.
    FakeAudioInput input{clock, {{"Mic A", {"默认"}}, {"Line B", {"Front", "Rear"}}, {"Broken C", {"默认"}}}};
    SoundRecorder recorder{clock, input};
    RecordingOutput output;
    std::vector<int> durations;
    std::vector<int> finalizations;
};

TEST_F(RecorderTest, ListsDevicesAndTheirChannels) {
    ASSERT_EQ(recorder.inputDeviceCount(), 3);
    EXPECT_EQ(recorder.inputDeviceName(1), "Line B");
    EXPECT_EQ(recorder.inputChannelCount(1), 2);
    EXPECT_EQ(recorder.inputChannelName(1, 1), "Rear");
    EXPECT_EQ(recorder.inputChannelName(0, 0), "默认");
    EXPECT_EQ(recorder.defaultInputChannel(1), 0);
    EXPECT_EQ(recorder.setDefaultInputChannel(1, 1), 0);
    EXPECT_EQ(recorder.defaultInputChannel(1), 1);
    // The default channel is stored per device, so setting Line B's leaves Mic A's at 0.
    EXPECT_EQ(recorder.defaultInputChannel(0), 0) << "the choice is per device";
}

// Volumes start at 100 and are clamped to 0..100: 140 reads back as 100, -5 as 0.
TEST_F(RecorderTest, VolumeIsKeptPerDeviceAndChannelAndClamped) {
    EXPECT_EQ(recorder.inputVolume(1, 0), 100);
    EXPECT_EQ(recorder.setInputVolume(1, 0, 30), 0);
    EXPECT_EQ(recorder.setInputVolume(1, 1, 140), 0);
    EXPECT_EQ(recorder.inputVolume(1, 0), 30);
    EXPECT_EQ(recorder.inputVolume(1, 1), 100);
    EXPECT_EQ(recorder.inputVolume(0, 0), 100);
    EXPECT_EQ(recorder.setInputVolume(0, 0, -5), 0);
    EXPECT_EQ(recorder.inputVolume(0, 0), 0);
}

// Each case is just outside the lists: device -1 or 3 with three devices, channel 1 on a
// one-channel device, channel -1 or 2 on the two-channel one.
TEST_F(RecorderTest, IndicesOutOfRangeAreRefused) {
    struct Case {
        int device, channel;
    };
    for (const Case c : {Case{-1, -1}, Case{-1, 0}, Case{3, 0}, Case{0, 1}, Case{1, -1}, Case{1, 2}}) {
        SCOPED_TRACE(testing::Message() << c.device << "," << c.channel);
        EXPECT_NE(recorder.setDefaultInputChannel(c.device, c.channel), 0);
        EXPECT_NE(recorder.setInputVolume(c.device, c.channel, 50), 0);
        EXPECT_EQ(recorder.inputVolume(c.device, c.channel), -1);
        EXPECT_EQ(recorder.inputChannelName(c.device, c.channel), "");
        EXPECT_NE(recorder.startRecording(c.device, c.channel, ""), 0);
    }
    EXPECT_EQ(recorder.inputChannelCount(-1), 0);
    EXPECT_EQ(recorder.defaultInputChannel(7), -1);
    // No refused start may reach the input device.
    EXPECT_EQ(input.starts, 0);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
}

// refuse(2) makes opening Broken C fail; index 9 does not exist; both leave device 1 current.
TEST_F(RecorderTest, ChangingToARefusedDeviceFailsAndKeepsTheCurrentOne) {
    input.refuse(2);
    EXPECT_EQ(recorder.changeInputDevice(1), 0);
    EXPECT_EQ(recorder.currentInputDevice(), 1);
    EXPECT_NE(recorder.changeInputDevice(2), 0);
    EXPECT_NE(recorder.changeInputDevice(9), 0);
    EXPECT_EQ(recorder.currentInputDevice(), 1);
}

TEST_F(RecorderTest, ReportsTheRecordedLengthEveryHundredMillisecondsThenFinalizes) {
    ASSERT_EQ(recorder.setMode(0), 0);
    ASSERT_EQ(recorder.startRecording(0, 0, ""), 0);
    EXPECT_EQ(recorder.status(), RecorderStatus::Recording);
    // 350 ms gives reports at 100, 200 and 300; the partial 50 ms after the last poll is never
    // reported.
    clock.advance(350);
    EXPECT_EQ(durations, (std::vector<int>{100, 200, 300}));
    ASSERT_EQ(recorder.stopRecording(), 0);
    EXPECT_EQ(recorder.status(), RecorderStatus::Finalizing);
    EXPECT_TRUE(finalizations.empty()) << "the report arrives on the clock, not inside the stop";
    clock.advance(0);
    EXPECT_EQ(finalizations, (std::vector<int>{0}));
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    // Everything captured up to the stop belongs to the take: 350 ms at 44.1 kHz, stereo.
    EXPECT_EQ(recorder.recordedPcm().size(), 350u * 441 / 10 * 2);
    EXPECT_EQ(recorder.recordedDurationMs(), 350);
    // The third captured sample is the pattern's third value, at full volume.
    EXPECT_EQ(recorder.recordedPcm()[2], 2000);
    clock.advance(1000);
    EXPECT_EQ(durations.size(), 3u) << "no reports after the stop";
    EXPECT_FALSE(input.capturing);
}

// Volume 25 scales each pattern sample by a quarter: 1000 becomes 250, 2000 becomes 500.
TEST_F(RecorderTest, AppliesTheInputVolumeOfTheRecordingChannel) {
    ASSERT_EQ(recorder.setInputVolume(1, 1, 25), 0);
    ASSERT_EQ(recorder.startRecording(1, 1, ""), 0);
    clock.advance(100);
    ASSERT_EQ(recorder.stopRecording(), 0);
    ASSERT_GE(recorder.recordedPcm().size(), 4u);
    EXPECT_EQ(std::vector<std::int16_t>(recorder.recordedPcm().begin(), recorder.recordedPcm().begin() + 4),
              (std::vector<std::int16_t>{250, -250, 500, -500}));
    EXPECT_EQ(input.startedDevice, 1);
}

// Stopping with no time elapsed gives an empty take, reported as a non-zero finalisation code.
TEST_F(RecorderTest, ATakeWithNothingCapturedFinalizesWithAnError) {
    recordFor(0);
    ASSERT_EQ(finalizations.size(), 1u);
    EXPECT_NE(finalizations[0], 0);
}

TEST_F(RecorderTest, RefusesWhatItCannotDo) {
    // A non-empty path is refused, as is mode 1.
    EXPECT_NE(recorder.startRecording(0, 0, "/tmp/take.wav"), 0) << "the take stays in memory";
    EXPECT_NE(recorder.setMode(1), 0);
    input.refuse(2);
    EXPECT_NE(recorder.startRecording(2, 0, ""), 0);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_NE(recorder.stopRecording(), 0) << "nothing is being recorded";
    ASSERT_EQ(recorder.startRecording(0, 0, ""), 0);
    EXPECT_NE(recorder.startRecording(1, 0, ""), 0) << "one take at a time";
    EXPECT_NE(recorder.changeInputDevice(1), 0) << "no switching during a take";
    // Play-back of a take is refused while a recording runs.
    EXPECT_NE(recorder.playBackTake(), 0);
}

// A 500 ms take keeps PlayingRecorded at 499 ms and falls to Idle exactly at 500 ms, without
// stopping the output.
TEST_F(RecorderTest, PlaysTheTakeForItsLengthThenGoesIdle) {
    recordFor(500);
    ASSERT_EQ(recorder.playBackTake(), 0);
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.played[0], recorder.recordedPcm());
    EXPECT_EQ(output.lastRate, 44100);
    EXPECT_EQ(output.lastChannels, 2);
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
    clock.advance(499);
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
    clock.advance(1);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_EQ(output.stops, 0);
}

TEST_F(RecorderTest, StopOperationsEndPlayBack) {
    recordFor(500);
    // Runs both stop methods through one loop by member pointer; each stops the output once, hence
    // two stops.
    for (auto stop : {&SoundRecorder::stopTakePlayback, &SoundRecorder::stopAll}) {
        ASSERT_EQ(recorder.playBackTake(), 0);
        EXPECT_EQ((recorder.*stop)(), 0);
        EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    }
    EXPECT_EQ(output.stops, 2);
    // After the play-back ended, stopRecording still refuses because no recording is running.
    EXPECT_NE(recorder.stopRecording(), 0) << "RecorderStop ends recordings only";
}

TEST_F(RecorderTest, ReportsTheEndOfThePlayBackOnlyWhenItPlaysToTheEnd) {
    recordFor(500);
    int ends = 0;
    QObject::connect(&recorder, &SoundRecorder::takePlaybackEnded, [&ends] { ++ends; });
    // Each stop method cuts play-back at 200 ms; the following 1000 ms must bring no end report,
    // and recordFor makes a fresh take for the next round.
    for (auto stop :
         {&SoundRecorder::stopTakePlayback, &SoundRecorder::stopAll, &SoundRecorder::abandonTake}) {
        ASSERT_EQ(recorder.playBackTake(), 0);
        clock.advance(200);
        (recorder.*stop)();
        clock.advance(1000);
        recordFor(500);
    }
    EXPECT_EQ(ends, 0);
    // Only a play-back that runs its full 500 ms reports an end, exactly once.
    ASSERT_EQ(recorder.playBackTake(), 0);
    clock.advance(499);
    EXPECT_EQ(ends, 0);
    clock.advance(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    clock.advance(2000);
    EXPECT_EQ(ends, 1);
}

// stopAll finalises a running recording with code 0 and keeps the 200 ms captured.
TEST_F(RecorderTest, StopEndsARecordingToo) {
    ASSERT_EQ(recorder.startRecording(0, 0, ""), 0);
    clock.advance(200);
    EXPECT_EQ(recorder.stopAll(), 0);
    clock.advance(0);
    EXPECT_EQ(finalizations, (std::vector<int>{0}));
    EXPECT_EQ(recorder.recordedDurationMs(), 200);
}

// Releasing the take is refused while it is still being recorded, and the recording keeps all 300
// ms.
TEST_F(RecorderTest, FreeingOrDiscardingLeavesARunningRecordingAlone) {
    ASSERT_EQ(recorder.startRecording(0, 0, ""), 0);
    clock.advance(300);
    EXPECT_NE(recorder.freeTake(), 0);
    EXPECT_NE(recorder.discardTake(), 0);
    ASSERT_EQ(recorder.stopRecording(), 0);
    EXPECT_EQ(recorder.recordedDurationMs(), 300);
}

// Both release methods end a running play-back and empty the take; each round hands one buffer to
// the output, hence two.
TEST_F(RecorderTest, AReleasedTakeIsNotPlayed) {
    for (auto release : {&SoundRecorder::freeTake, &SoundRecorder::discardTake}) {
        recordFor(200);
        ASSERT_EQ(recorder.playBackTake(), 0);
        EXPECT_EQ((recorder.*release)(), 0);
        EXPECT_EQ(recorder.status(), RecorderStatus::Idle) << "releasing the take ends its play-back";
        EXPECT_TRUE(recorder.recordedPcm().empty());
        EXPECT_NE(recorder.playBackTake(), 0);
    }
    EXPECT_EQ(output.played.size(), 2u);
}

// The second take replaces the first, and each take is finalised once with 0.
TEST_F(RecorderTest, ANewTakeReplacesTheOldOne) {
    recordFor(400);
    recordFor(100);
    EXPECT_EQ(recorder.recordedDurationMs(), 100);
    EXPECT_EQ(finalizations, (std::vector<int>{0, 0}));
}

TEST_F(RecorderTest, CurrentSignalFollowsTheCaptureAndThePlayBackPosition) {
    EXPECT_TRUE(recorder.currentSignal(1024).empty()) << "idle: nothing to show";
    ASSERT_EQ(recorder.startRecording(0, 0, ""), 0);
    // The input is polled every 100 ms, so at 10 ms nothing has been collected yet.
    clock.advance(10);
    EXPECT_EQ(recorder.currentSignal(1024).size(), 0u) << "nothing collected before the first poll";
    clock.advance(90);
    // The request is in frames and the answer in stereo samples: 1024 frames give 2048.
    EXPECT_EQ(recorder.currentSignal(1024).size(), 2048u);
    // A larger request is capped at the 4410 frames captured in 100 ms.
    EXPECT_EQ(recorder.currentSignal(10000).size(), 4410u * 2);
    ASSERT_EQ(recorder.stopRecording(), 0);
    clock.advance(0);
    ASSERT_EQ(recorder.playBackTake(), 0);
    clock.advance(10);
    // 10 ms into the play-back: the 441 frames played so far.
    EXPECT_EQ(recorder.currentSignal(1024).size(), 441u * 2);
}

// With no devices every index is refused, yet stopAll still succeeds.
TEST(RecorderWithoutDevices, ListsNothingAndRecordsNothing) {
    ManualClock clock;
    FakeAudioInput input{clock, {}};
    SoundRecorder recorder{clock, input};
    EXPECT_EQ(recorder.inputDeviceCount(), 0);
    EXPECT_EQ(recorder.inputChannelCount(-1), 0);
    EXPECT_NE(recorder.changeInputDevice(-1), 0);
    EXPECT_NE(recorder.startRecording(-1, -1, ""), 0);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_NE(recorder.playBackTake(), 0);
    EXPECT_EQ(recorder.stopAll(), 0);
    EXPECT_EQ(input.starts, 0);
    // No pending timers shows that no capture poll was scheduled.
    EXPECT_EQ(clock.pendingTimers(), 0);
}

TEST(RecorderOnTheSharedPlayer, PlaysTheTakeOnItsOwnPathWhichThePlayersCannotCutOff) {
    ManualClock clock;
    FakeAudioInput input{clock, {{"Mic", {"默认"}}}};
    input.setPattern({1000, 1000});
    SoundPlay soundPlay(clock, std::make_unique<SilentOutput>());
    soundPlay.openPlayers(3);
    // SoundPlayRecordedOutput hands the take to SoundPlay's take path rather than to a numbered
    // player.
    SoundPlayRecordedOutput output(soundPlay);
    SoundRecorder recorder{clock, input};
    recorder.setOutput(&output);
    ASSERT_EQ(recorder.startRecording(0, 0, ""), 0);
    clock.advance(300);
    ASSERT_EQ(recorder.stopRecording(), 0);
    ASSERT_EQ(recorder.playBackTake(), 0);
    EXPECT_TRUE(soundPlay.isTakePlaying());
    // No player from 1 to kMaxPlayers plays while the take does.
    for (int player = 1; player <= SoundPlay::kMaxPlayers; ++player)
        EXPECT_FALSE(soundPlay.isPlaying(player)) << player;

    // Player 1 loaded with the take to draw it, then stopped and closed: the take plays on.
    const std::vector<std::int16_t> take = recorder.recordedPcm();
    // Frame count is the sample count halved because the take is stereo.
    ASSERT_TRUE(soundPlay.loadTake(SoundPlay::KanaPlayer, take.data(), static_cast<qint64>(take.size() / 2),
                                   44100, 2));
    soundPlay.stopSound(SoundPlay::KanaPlayer);
    soundPlay.closeSound(SoundPlay::KanaPlayer);
    std::vector<float> block(2 * 4410, 0.0f);
    soundPlay.renderMix(block.data(), 4410);
    // With every captured sample at 1000 and volume 100, the mix carries 1000 / 32768 in each
    // sample.
    EXPECT_NEAR(block[1000], 1000.0f / 32768.0f, 1e-3);
    EXPECT_TRUE(soundPlay.isTakePlaying());

    // Only stopping the take's own play-back silences the take path; after it the next mixed block
    // is all zeros.
    ASSERT_EQ(recorder.stopTakePlayback(), 0);
    EXPECT_FALSE(soundPlay.isTakePlaying());
    std::fill(block.begin(), block.end(), 0.0f);
    soundPlay.renderMix(block.data(), 4410);
    EXPECT_EQ(*std::max_element(block.begin(), block.end()), 0.0f);
}

TEST(RecorderOnTheSharedPlayer, AnEmptyTakeLeavesThePathSilent) {
    ManualClock clock;
    SoundPlay soundPlay(clock, std::make_unique<SilentOutput>());
    const std::int16_t one[2] = {1, 1};
    // A null buffer, zero frames and a zero rate are each refused and start nothing.
    EXPECT_FALSE(soundPlay.playTake(nullptr, 10, 44100, 2));
    EXPECT_FALSE(soundPlay.playTake(one, 0, 44100, 2));
    EXPECT_FALSE(soundPlay.playTake(one, 1, 0, 2));
    EXPECT_FALSE(soundPlay.isTakePlaying());
}

}  // namespace
}  // namespace yx
