/*
 * Tests RecordingPanel wired to a SoundRecorder, a FakeAudioInput, a ManualClock and FakePrompts.
 * It covers the device and channel lists, the volume slider, the record and play-back buttons, and
 * the level bars, and separately the stopOperationFor table from recorder status and button to
 * stop operation. Time moves only when a test calls clock.advance, and advance(0) comes before
 * checks that follow a stop. Errors reach the user only as boxes collected by FakePrompts, so
 * tests read those boxes to see what would have been shown.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSlider>

#include "FakeAudioInput.h"
#include "FakePrompts.h"
#include "UiTestApp.h"
#include "ui/LevelBarsPanel.h"
#include "ui/RecordingPanel.h"

namespace yx {
namespace {

using test::FakeAudioInput;
using test::FakePrompts;

// Keeps the sample count of each play call and the number of stop calls; the two int arguments are
// ignored.
struct CountingOutput : RecordedSoundOutput {
    void play(const std::vector<std::int16_t>& pcm, int, int) override { played.push_back(pcm.size()); }
    void stop() override { ++stops; }
    std::vector<std::size_t> played;
    int stops = 0;
};

RecordingPanelOptions wordLearningOptions() {
    // Button object names, two flags and the spectrum size, in the order RecordingPanelOptions
    // takes them.
    return {"sSpeedButton13", "sSpeedButton14", true, true, QSize(275, 25)};
}

class RecordingPanelTest : public ::testing::Test {
protected:
    // Everything is set before setUp, which reads it: the output for playback, a loud sample
    // pattern, device 2 made to refuse, and volume 80 on device 0 channel 0, which puts the slider
    // at 20.
    RecordingPanelTest() {
        recorder.setOutput(&output);
        input.setPattern({8000, 8000, -12000, -12000});
        input.refuse(2);
        recorder.setInputVolume(0, 0, 80);
        // Connected before any click, so every stop sequence is counted.
        QObject::connect(&panel, &RecordingPanel::recordingStopped, [this] { ++stopSequences; });
        panel.setUp();
    }
    QStringList items(QComboBox* combo) {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
        return list;
    }

    QApplication& app = test::uiApplication();
    ManualClock clock;
    // Three devices with their channel names; device 2, "Broken C", is the one refused above.
    FakeAudioInput input{clock, {{"Mic A", {"默认"}}, {"Line B", {"Front", "Rear"}}, {"Broken C", {"默认"}}}};
    SoundRecorder recorder{clock, input};
    CountingOutput output;
    FakePrompts prompts;
    // Declared last because it takes references to recorder, clock and prompts, which must already
    // be built.
    RecordingPanel panel{recorder, clock, prompts, wordLearningOptions()};
    int stopSequences = 0;
};

// Statuses 0 to 10 plus the out-of-range 11 and -1. Only status 4 depends on the button:
// StopRecording from the record button, StopAll from play-back. Both out-of-range values give
// None.
TEST(StopRule, NamesTheOperationForEveryStatusAndOrigin) {
    using Op = StopOperation;
    struct Case {
        int status;
        Op fromRecord;
        Op fromPlayBack;
    };
    const Case cases[] = {
        {0, Op::None, Op::None},
        {1, Op::StopRecording, Op::StopRecording},
        {2, Op::None, Op::None},
        {3, Op::StopAll, Op::StopAll},
        {4, Op::StopRecording, Op::StopAll},
        {5, Op::StopTakePlayback, Op::StopTakePlayback},
        {6, Op::StopTakePlayback, Op::StopTakePlayback},
        {7, Op::StopRecording, Op::StopRecording},
        {8, Op::StopRecording, Op::StopRecording},
        {9, Op::StopRecording, Op::StopRecording},
        {10, Op::StopRecording, Op::StopRecording},
        {11, Op::None, Op::None},
        {-1, Op::None, Op::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const auto status = static_cast<RecorderStatus>(c.status);
        EXPECT_EQ(stopOperationFor(status, StopOrigin::RecordButton), c.fromRecord);
        EXPECT_EQ(stopOperationFor(status, StopOrigin::PlayBackButton), c.fromPlayBack);
    }
}

TEST_F(RecordingPanelTest, SetUpFillsTheListsAndTheSlider) {
    EXPECT_EQ(items(panel.deviceList()), (QStringList{"Mic A", "Line B", "Broken C"}));
    EXPECT_EQ(panel.deviceList()->currentIndex(), 0);
    EXPECT_EQ(items(panel.channelList()), QStringList{"默认"});
    // The recorder volume of 80 shows as 100 − 80 = 20.
    EXPECT_EQ(panel.volumeSlider()->value(), 20) << "position = 100 − volume";
    EXPECT_TRUE(panel.volumeSlider()->invertedAppearance()) << "full volume at the top";
    EXPECT_EQ(panel.recordButton()->objectName(), "sSpeedButton13");
    EXPECT_EQ(panel.recordButton()->text(), "录 音");
    EXPECT_EQ(panel.playBackButton()->objectName(), "sSpeedButton14");
    EXPECT_EQ(panel.playBackButton()->text(), "试 听");
    ASSERT_NE(panel.findChild<LevelBarsPanel*>("sPanel_SpectrumDisp"), nullptr);
    EXPECT_EQ(panel.spectrum()->size(), QSize(275, 25));
    EXPECT_TRUE(panel.spectrum()->isActive());
    EXPECT_EQ(panel.acceptedDevice(), 0);
}

TEST_F(RecordingPanelTest, AcceptedDeviceRebuildsTheChannelListWithItsCurrentChannel) {
    // Device 1 is preset to default channel 1 at volume 35, so accepting it selects channel index
    // 1 and sets the slider to 100 − 35 = 65.
    recorder.setDefaultInputChannel(1, 1);
    recorder.setInputVolume(1, 1, 35);
    panel.deviceList()->setCurrentIndex(1);
    EXPECT_EQ(recorder.currentInputDevice(), 1);
    EXPECT_EQ(panel.acceptedDevice(), 1);
    EXPECT_EQ(items(panel.channelList()), (QStringList{"Front", "Rear"}));
    EXPECT_EQ(panel.channelList()->currentIndex(), 1);
    EXPECT_EQ(panel.volumeSlider()->value(), 65);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(RecordingPanelTest, RefusedDeviceShowsTheErrorAndRestoresThePreviousSelectionUntouched) {
    panel.deviceList()->setCurrentIndex(1);
    panel.channelList()->setCurrentIndex(1);
    panel.volumeSlider()->setValue(40);
    // Device 2 is refused. The panel shows one error box, then returns the list to device 1
    // without rebuilding the channels.
    panel.deviceList()->setCurrentIndex(2);
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("无法使用所选的录音设备“Broken C”：它已被占用或已断开。"));
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Error);
    EXPECT_EQ(prompts.boxes[0].buttons, Prompts::Buttons::Ok);
    EXPECT_EQ(panel.deviceList()->currentIndex(), 1);
    EXPECT_EQ(panel.acceptedDevice(), 1);
    EXPECT_EQ(recorder.currentInputDevice(), 1);
    // The channel list is not rebuilt: the channel picked by hand and the slider stay as they were.
    EXPECT_EQ(items(panel.channelList()), (QStringList{"Front", "Rear"}));
    EXPECT_EQ(panel.channelList()->currentIndex(), 1);
    EXPECT_EQ(panel.volumeSlider()->value(), 40);
    EXPECT_EQ(prompts.boxes.size(), 1u) << "restoring the selection asks nothing again";
}

TEST_F(RecordingPanelTest, SliderSetsTheVolumeOfTheSelectedChannel) {
    panel.deviceList()->setCurrentIndex(1);
    panel.channelList()->setCurrentIndex(1);
    // A slider value of 30 sets volume 70 on the selected channel only and makes it the device's
    // default channel; channel 0 keeps 100.
    panel.volumeSlider()->setValue(30);
    EXPECT_EQ(recorder.inputVolume(1, 1), 70);
    EXPECT_EQ(recorder.inputVolume(1, 0), 100);
    EXPECT_EQ(recorder.defaultInputChannel(1), 1);
}

TEST_F(RecordingPanelTest, RecordButtonTogglesBetweenRecordingAndIdle) {
    panel.recordButton()->click();
    EXPECT_EQ(panel.recordButton()->text(), "停 止");
    EXPECT_EQ(recorder.status(), RecorderStatus::Recording);
    EXPECT_EQ(input.startedDevice, 0);
    // 400 ms of recording at the first stop click.
    clock.advance(400);
    panel.recordButton()->click();
    EXPECT_EQ(panel.recordButton()->text(), "录 音");
    EXPECT_EQ(stopSequences, 1);
    clock.advance(0);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_EQ(recorder.recordedDurationMs(), 400) << "the take survives the release at the stop press";
    // The next start releases that take before recording anew.
    panel.recordButton()->click();
    EXPECT_TRUE(recorder.recordedPcm().empty());
    clock.advance(100);
    panel.recordButton()->click();
    clock.advance(0);
    EXPECT_EQ(recorder.recordedDurationMs(), 100);
}

TEST_F(RecordingPanelTest, RecordButtonStopsThePlayBackBeforeRecording) {
    // Records 300 ms, stops, starts play-back, then presses record: output.stop is called once
    // before recording starts.
    panel.recordButton()->click();
    clock.advance(300);
    panel.recordButton()->click();
    clock.advance(0);
    panel.playBackButton()->click();
    ASSERT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
    panel.recordButton()->click();
    EXPECT_EQ(output.stops, 1);
    EXPECT_EQ(recorder.status(), RecorderStatus::Recording);
}

TEST_F(RecordingPanelTest, PlayBackDuringARecordingStopsItFirstThenPlaysTheTake) {
    panel.recordButton()->click();
    clock.advance(500);
    panel.playBackButton()->click();
    EXPECT_EQ(panel.recordButton()->text(), "录 音");
    EXPECT_EQ(stopSequences, 1);
    EXPECT_FALSE(input.capturing);
    ASSERT_EQ(output.played.size(), 1u);
    // 500 ms at 44.1 samples per millisecond, times 2, gives 500 × 441 / 10 × 2 = 44100 samples
    // played.
    EXPECT_EQ(output.played[0], 500u * 441 / 10 * 2);
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded);
    clock.advance(0);
    EXPECT_EQ(recorder.status(), RecorderStatus::PlayingRecorded)
        << "the finalization report leaves it playing";
    // After the 500 ms take has played out, the recorder is Idle again.
    clock.advance(500);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
}

TEST_F(RecordingPanelTest, PlayBackWithNothingRecordedChangesNothing) {
    panel.playBackButton()->click();
    EXPECT_TRUE(output.played.empty());
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_EQ(panel.recordButton()->text(), "录 音");
    EXPECT_EQ(stopSequences, 0);
}

TEST_F(RecordingPanelTest, SpectrumShowsTheSoundBeingRecordedAndFallsBackWhenIdle) {
    panel.setSpectrumColors(Qt::white, Qt::blue, Qt::black);
    panel.recordButton()->click();
    clock.advance(200);
    const auto& levels = panel.spectrum()->levels();
    ASSERT_FALSE(levels.empty());
    // The ±8000/−12000 pattern drives the loudest bar above half scale.
    EXPECT_GT(*std::max_element(levels.begin(), levels.end()), 0.5f);
    const QImage shot = panel.spectrum()->grab().toImage();
    // The corner pixel shows the first colour passed to setSpectrumColors as the background.
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(Qt::white)) << "background in the main colour";
    panel.recordButton()->click();
    // `levels` is a reference, so it shows the bars 2000 ms after the stop, all back at zero.
    clock.advance(2000);
    EXPECT_EQ(*std::max_element(levels.begin(), levels.end()), 0.0f);
}

TEST(RecordingPanelWithoutDevices, KeepsEmptyListsAndRecordsNothing) {
    test::uiApplication();
    ManualClock clock;
    FakeAudioInput input{clock, {}};
    SoundRecorder recorder{clock, input};
    FakePrompts prompts;
    // No devices: both lists stay empty and the panel has no spectrum.
    RecordingPanel panel{recorder, clock, prompts, {"sBitBtn2", "sBitBtn3", true, true, QSize()}};
    panel.setUp();
    EXPECT_EQ(panel.deviceList()->count(), 0);
    EXPECT_EQ(panel.channelList()->count(), 0);
    EXPECT_EQ(panel.spectrum(), nullptr);
    panel.recordButton()->click();
    EXPECT_EQ(panel.recordButton()->text(), "停 止") << "the caption follows the call, whatever it returns";
    clock.advance(1000);
    panel.playBackButton()->click();
    panel.recordButton()->click();
    panel.recordButton()->click();
    EXPECT_EQ(panel.recordButton()->text(), "录 音");
    // The input was never started, and no error box was shown, despite the clicks.
    EXPECT_EQ(input.starts, 0);
    EXPECT_EQ(recorder.status(), RecorderStatus::Idle);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST(RecordingPanelUnbound, ListsAndSliderDoNotTalkToTheRecorder) {
    test::uiApplication();
    ManualClock clock;
    FakeAudioInput input{clock, {{"Mic A", {"默认"}}, {"Line B", {"Front", "Rear"}}}};
    SoundRecorder recorder{clock, input};
    FakePrompts prompts;
    // Both flags false: changing the device or the slider leaves the recorder untouched, and the
    // channel list stays that of device 0.
    RecordingPanel panel{
        recorder, clock, prompts, {"sSpeedButton1", "sSpeedButton2", false, false, QSize(285, 27)}};
    panel.setUp();
    panel.deviceList()->setCurrentIndex(1);
    panel.volumeSlider()->setValue(50);
    EXPECT_EQ(recorder.currentInputDevice(), 0);
    EXPECT_EQ(recorder.inputVolume(0, 0), 100);
    EXPECT_EQ(panel.channelList()->count(), 1) << "the channel list stays that of the first device";
    // Recording uses the indices as they are selected.
    panel.recordButton()->click();
    // The record click still starts the device selected in the list, index 1.
    EXPECT_EQ(input.startedDevice, 1);
}

}  // namespace
}  // namespace yx
