// The recorder's device list following devices that come and go (a headset plugged in after start-up,
// a microphone pulled out), on a fake input whose list the test changes.
#include <gtest/gtest.h>

#include "FakeAudioInput.h"
#include "audio/SoundRecorder.h"
#include "core/Clock.h"

namespace yx {
namespace {

// A fake input whose device list changes while the program runs, as a machine's does.
class ChangingInput : public test::FakeAudioInput {
public:
    ChangingInput(Clock& clock, std::vector<AudioInputDeviceInfo> devices)
        : FakeAudioInput(clock, {}), list_(std::move(devices)) {}
    std::vector<AudioInputDeviceInfo> devices() const override { return list_; }
    void change(std::vector<AudioInputDeviceInfo> devices) {
        list_ = std::move(devices);
        notifyDevicesChanged();
    }

private:
    std::vector<AudioInputDeviceInfo> list_;
};

const AudioInputDeviceInfo kMic{"Mic", {"默认"}};
const AudioInputDeviceInfo kLine{"Line", {"Front", "Rear"}};
const AudioInputDeviceInfo kHeadset{"Headset", {"默认"}};

class RecorderDevices : public ::testing::Test {
protected:
    RecorderDevices() {
        QObject::connect(&recorder, &SoundRecorder::inputDevicesChanged, [this] { ++changes; });
    }
    QStringList listed() const {
        QStringList names;
        for (int i = 0; i < recorder.inputDeviceCount(); ++i)
            names << recorder.inputDeviceName(i);
        return names;
    }

    ManualClock clock;
    ChangingInput input{clock, {kMic, kLine}};
    SoundRecorder recorder{clock, input};
    int changes = 0;
};

TEST_F(RecorderDevices, PluggedDeviceIsOfferedAndSettingsFollowTheirDevice) {
    ASSERT_EQ(recorder.setDefaultInputChannel(1, 1), 0);  // Line: Rear
    ASSERT_EQ(recorder.setInputVolume(1, 1, 40), 0);      // Line Rear at 40
    ASSERT_EQ(recorder.changeInputDevice(1), 0);

    input.change({kHeadset, kMic, kLine});
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(listed(), (QStringList{"Headset", "Mic", "Line"}));
    EXPECT_EQ(recorder.currentInputDevice(), 2);
    EXPECT_EQ(recorder.defaultInputChannel(2), 1);
    EXPECT_EQ(recorder.inputVolume(2, 1), 40);
    EXPECT_EQ(recorder.inputVolume(0, 0), 100);
    // The new device records.
    EXPECT_EQ(recorder.startRecording(0, 0, ""), 0);
    EXPECT_EQ(input.startedDevice, 0);
}

TEST_F(RecorderDevices, PulledDeviceTakesItsSettingsAndTheCurrentChoiceFallsToTheFirst) {
    ASSERT_EQ(recorder.setInputVolume(0, 0, 30), 0);
    ASSERT_EQ(recorder.setInputVolume(1, 0, 70), 0);
    ASSERT_EQ(recorder.changeInputDevice(0), 0);

    input.change({kLine});
    EXPECT_EQ(listed(), (QStringList{"Line"}));
    EXPECT_EQ(recorder.currentInputDevice(), 0);
    EXPECT_EQ(recorder.inputVolume(0, 0), 70);

    // Plugged back in, the microphone comes with the default settings.
    input.change({kLine, kMic});
    EXPECT_EQ(recorder.inputVolume(1, 0), 100);
    EXPECT_EQ(changes, 2);

    input.change({});
    EXPECT_EQ(recorder.inputDeviceCount(), 0);
    EXPECT_NE(recorder.startRecording(0, 0, ""), 0);
}

TEST_F(RecorderDevices, TakeGoesOnAcrossAChangeWithItsDevicesVolume) {
    input.setPattern({1000, -1000});
    ASSERT_EQ(recorder.setInputVolume(1, 0, 50), 0);
    ASSERT_EQ(recorder.startRecording(1, 0, ""), 0);
    clock.advance(100);
    input.change({kHeadset, kMic, kLine});  // Line moves from 1 to 2 while it records
    clock.advance(100);
    ASSERT_EQ(recorder.stopRecording(), 0);
    clock.advance(0);
    EXPECT_EQ(input.stops, 1);
    const auto& pcm = recorder.recordedPcm();
    ASSERT_EQ(static_cast<qint64>(pcm.size()), 200 * kRecordSampleRate / 1000 * kRecordChannels);
    EXPECT_EQ(pcm.front(), 500);
    EXPECT_EQ(pcm.back(), -500);  // still at the volume of its device after the change
}

}  // namespace
}  // namespace yx
