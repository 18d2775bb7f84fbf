#pragma once
// The shared recorder: records the learner's voice from an input device into memory (44 100 Hz, 2 channels,
// 16-bit interleaved PCM), reports the recorded length while recording and the end of each take, plays the
// take back and feeds the live spectrum. Device access goes through an AudioInputBackend (the sound device
// module's in the program, a fake in tests); all timing runs on the project Clock, so the recorder is driven
// on the GUI thread and never blocks.
//
// Indices of devices and channels are 0-based; an index out of range (−1 for an empty selection) is refused
// with a non-zero result. Volumes are 0–100 per device and channel and scale the captured samples.
// The recorder keeps references to its clock and backend and does not own them.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "audio/AudioInput.h"
#include "core/Clock.h"

namespace yx {

// Where the recorder sends its take to be heard (in the program: the shared player's take path).
class RecordedSoundOutput {
public:
    virtual ~RecordedSoundOutput() = default;
    virtual void play(const std::vector<std::int16_t>& interleaved, int sampleRate, int channels) = 0;
    virtual void stop() = 0;
};

class SoundPlay;

// Plays the recorder's take on the shared player's take path (SoundPlay::playTake), which keeps its own
// copy of the sound and is none of the numbered players. The shared player must outlive this object.
class SoundPlayRecordedOutput : public RecordedSoundOutput {
public:
    explicit SoundPlayRecordedOutput(SoundPlay& soundPlay) : soundPlay_(soundPlay) {}
    void play(const std::vector<std::int16_t>& interleaved, int sampleRate, int channels) override;
    void stop() override;

private:
    SoundPlay& soundPlay_;
};

// Status values of the recorder. The stop rule of the recording panels is written against the numeric
// values of the recorder's status codes, so these keep theirs.
enum class RecorderStatus : int {
    Idle = 0,
    Recording = 1,        // capturing from an input device
    Finalizing = 2,       // capture stopped, the finalization report is on its way
    PlayingRecorded = 5,  // the take is being played back
};

class SoundRecorder : public QObject {
    Q_OBJECT
public:
    // Results of the operations: 0 is success.
    enum Result : int {
        kOk = 0,
        kNoSuchDevice = 1,
        kNoSuchChannel = 2,
        kDeviceNotAccessible = 3,
        kBusy = 4,
        kNothingRecorded = 5,
        kNotRecording = 6,
        kFileOutputUnsupported = 7,
        kUnsupportedMode = 8,
    };
    // How often the captured sound is collected and the duration reported, in milliseconds.
    static constexpr int kPollIntervalMs = 100;

    SoundRecorder(Clock& clock, AudioInputBackend& backend, QObject* parent = nullptr);
    ~SoundRecorder() override;

    void setOutput(RecordedSoundOutput* output) { output_ = output; }

    // Devices and channels.
    int inputDeviceCount() const;
    QString inputDeviceName(int device) const;
    int inputChannelCount(int device) const;
    QString inputChannelName(int device, int channel) const;
    // The current channel of `device` (0 until another is made current); −1 for an unknown device.
    int defaultInputChannel(int device) const;
    int setDefaultInputChannel(int device, int channel);
    // Input volume 0–100 (100 until set); −1 for an unknown device or channel.
    int inputVolume(int device, int channel) const;
    // `volume` is clamped to 0–100.
    int setInputVolume(int device, int channel, int volume);
    // Switches the recording device after checking that it opens.
    int changeInputDevice(int device);
    int currentInputDevice() const { return currentDevice_; }
    // Only mode 0 (record into memory) exists.
    int setMode(int mode);

    // Starts a new take from `device` and `channel`; `outputPath` must be empty (the take stays in memory).
    // The previous take is replaced.
    int startRecording(int device, int channel, const QString& outputPath);
    RecorderStatus status() const { return status_; }

    // Stop operations named by the panels' stop rule.
    int stopRecording();     // ends a recording; the finalization report follows on the clock
    int stopAll();           // ends whatever the recorder is doing
    int stopTakePlayback();  // ends the play-back of the take

    // Plays the take from its start (also while its finalization report is still on its way).
    int playBackTake();
    // Releases the take's memory. A running recording is not touched.
    int freeTake();
    // Discards the take so that nothing of it is played or shown. A running recording is not touched.
    int discardTake();
    // Ends whatever the recorder is doing and drops the take: capture stops with no finalization report,
    // play-back stops, nothing is kept. For a frame or an item that goes while the learner records.
    int abandonTake();

    // The last take (interleaved 16-bit stereo, 44 100 Hz), the frames captured so far while recording.
    const std::vector<std::int16_t>& recordedPcm() const { return pcm_; }
    qint64 recordedDurationMs() const;

    // The last `frames` frames of what is being heard: the newest captured sound while recording, the
    // sound around the play-back position while playing the take; empty when idle.
    std::vector<std::int16_t> currentSignal(int frames) const;

signals:
    // The recorded length so far in milliseconds, every kPollIntervalMs while recording.
    void durationReported(int durationMs);
    // The take has been finalised; 0 on success.
    void takeFinalised(int result);
    // The play-back of the take has reached its end (a stopped play-back reports nothing).
    void takePlaybackEnded();
    // The input devices changed: the list is re-read. Settings, channels and the current device follow their
    // device to its new index (a device that went away takes its settings with it; the current device then
    // becomes the first).
    void inputDevicesChanged();

private:
    bool validDevice(int device) const;
    bool validChannel(int device, int channel) const;
    void updateDevices();
    void collectCaptured();
    void finishCapture();
    void finishPlayback();
    std::pair<int, int> key(int device, int channel) const { return {device, channel}; }

    Clock& clock_;
    AudioInputBackend& backend_;
    RecordedSoundOutput* output_ = nullptr;
    std::vector<AudioInputDeviceInfo> devices_;
    std::map<int, int> currentChannel_;
    std::map<std::pair<int, int>, int> volume_;
    int currentDevice_ = 0;
    int recordingDevice_ = -1;
    int recordingChannel_ = -1;
    RecorderStatus status_ = RecorderStatus::Idle;
    std::vector<std::int16_t> pcm_;
    qint64 playStartMs_ = 0;
    Timer pollTimer_;
    Timer finalizeTimer_;
    Timer playbackTimer_;
};

}  // namespace yx
