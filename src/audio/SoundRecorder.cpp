/*
 * Records the learner's take from an AudioInputBackend into an in-memory buffer of 16-bit samples
 * and can play it back through output_ when one is set. It moves through the states Idle,
 * Recording, Finalizing and PlayingRecorded. While recording, a poll timer pulls captured samples
 * and reports the duration. Stopping collects the rest, and a zero-delay timer then reports the
 * finished take; play-back ends on a timer set to the take's length. Channel choices and volumes
 * are kept by device index and remapped whenever the backend reports changed devices.
 */
#include "audio/SoundRecorder.h"

#include "audio/SoundPlay.h"

#include <algorithm>

namespace yx {

SoundRecorder::SoundRecorder(Clock& clock, AudioInputBackend& backend, QObject* parent)
    : QObject(parent),
      clock_(clock),
      backend_(backend),
      devices_(backend.devices()),
      pollTimer_(clock, kPollIntervalMs, false),
      finalizeTimer_(clock, 0),
      playbackTimer_(clock) {
    pollTimer_.setCallback([this] {
        collectCaptured();
        emit durationReported(static_cast<int>(recordedDurationMs()));
    });
    finalizeTimer_.setCallback([this] {
        // Play-back may already have started from Finalizing, so only a recorder still in
        // Finalizing falls back to Idle here.
        if (status_ == RecorderStatus::Finalizing)
            status_ = RecorderStatus::Idle;
        emit takeFinalised(pcm_.empty() ? kNothingRecorded : kOk);
    });
    playbackTimer_.setCallback([this] {
        finishPlayback();
        emit takePlaybackEnded();
    });
    backend_.setDevicesChangedHandler([this] { updateDevices(); });
}

SoundRecorder::~SoundRecorder() {
    // Cleared first, so the backend cannot call updateDevices on an object being destroyed.
    backend_.setDevicesChangedHandler({});
    if (status_ == RecorderStatus::Recording)
        backend_.stop();
}

void SoundRecorder::updateDevices() {
    std::vector<AudioInputDeviceInfo> fresh = backend_.devices();
    // Each known device to its index in the new list, matched by its description; -1 when it went away.
    std::vector<int> moved(devices_.size(), -1);
    std::vector<bool> taken(fresh.size(), false);
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        for (std::size_t j = 0; j < fresh.size(); ++j) {
            if (!taken[j] && fresh[j].description == devices_[i].description) {
                moved[i] = static_cast<int>(j);
                taken[j] = true;
                break;
            }
        }
    }
    const auto newIndex = [&](int device) {
        return device >= 0 && device < static_cast<int>(moved.size()) ? moved[device] : -1;
    };
    const auto channelKept = [&](int device, int channel) {
        return device >= 0 && channel >= 0 && channel < fresh[device].channels.size();
    };
    std::map<int, int> channels;
    // Channel choices and volumes move to their device's new index. They are dropped when the
    // device went away or now has too few channels.
    for (const auto& [device, channel] : currentChannel_)
        if (channelKept(newIndex(device), channel))
            channels[newIndex(device)] = channel;
    std::map<std::pair<int, int>, int> volumes;
    for (const auto& [at, volume] : volume_)
        if (channelKept(newIndex(at.first), at.second))
            volumes[{newIndex(at.first), at.second}] = volume;
    currentChannel_ = std::move(channels);
    volume_ = std::move(volumes);
    // A current device that went away falls back to device 0.
    currentDevice_ = std::max(newIndex(currentDevice_), 0);
    if (recordingDevice_ >= 0)
        recordingDevice_ = newIndex(recordingDevice_);
    devices_ = std::move(fresh);
    emit inputDevicesChanged();
}

bool SoundRecorder::validDevice(int device) const {
    return device >= 0 && device < static_cast<int>(devices_.size());
}

bool SoundRecorder::validChannel(int device, int channel) const {
    return validDevice(device) && channel >= 0 && channel < devices_[device].channels.size();
}

int SoundRecorder::inputDeviceCount() const {
    return static_cast<int>(devices_.size());
}

QString SoundRecorder::inputDeviceName(int device) const {
    return validDevice(device) ? devices_[device].description : QString();
}

int SoundRecorder::inputChannelCount(int device) const {
    return validDevice(device) ? static_cast<int>(devices_[device].channels.size()) : 0;
}

QString SoundRecorder::inputChannelName(int device, int channel) const {
    return validChannel(device, channel) ? devices_[device].channels[channel] : QString();
}

int SoundRecorder::defaultInputChannel(int device) const {
    if (!validDevice(device))
        return -1;
    const auto it = currentChannel_.find(device);
    // A device with no stored choice uses channel 0.
    return it == currentChannel_.end() ? 0 : it->second;
}

int SoundRecorder::setDefaultInputChannel(int device, int channel) {
    if (!validDevice(device))
        return kNoSuchDevice;
    if (!validChannel(device, channel))
        return kNoSuchChannel;
    currentChannel_[device] = channel;
    return kOk;
}

int SoundRecorder::inputVolume(int device, int channel) const {
    if (!validChannel(device, channel))
        return -1;
    const auto it = volume_.find(key(device, channel));
    // An unset volume is 100; an invalid channel gives -1.
    return it == volume_.end() ? 100 : it->second;
}

int SoundRecorder::setInputVolume(int device, int channel, int volume) {
    if (!validDevice(device))
        return kNoSuchDevice;
    if (!validChannel(device, channel))
        return kNoSuchChannel;
    volume_[key(device, channel)] = std::clamp(volume, 0, 100);
    return kOk;
}

int SoundRecorder::changeInputDevice(int device) {
    if (!validDevice(device))
        return kNoSuchDevice;
    // A valid device is still refused while recording, and then when the backend says it cannot be
    // opened.
    if (status_ == RecorderStatus::Recording)
        return kBusy;
    if (!backend_.canOpen(device))
        return kDeviceNotAccessible;
    currentDevice_ = device;
    return kOk;
}

int SoundRecorder::setMode(int mode) {
    // Only mode 0 is accepted, and nothing is stored.
    return mode == 0 ? kOk : kUnsupportedMode;
}

int SoundRecorder::startRecording(int device, int channel, const QString& outputPath) {
    // Recording to a file is refused outright; only the in-memory take exists.
    if (!outputPath.isEmpty())
        return kFileOutputUnsupported;
    if (!validDevice(device))
        return kNoSuchDevice;
    if (!validChannel(device, channel))
        return kNoSuchChannel;
    if (status_ != RecorderStatus::Idle)
        return kBusy;
    // The channel is not passed to the backend; here it only selects the volume applied in
    // collectCaptured.
    if (!backend_.start(device))
        return kDeviceNotAccessible;
    // The previous take is cleared only after the backend started, so a failed start keeps it.
    pcm_.clear();
    recordingDevice_ = device;
    recordingChannel_ = channel;
    status_ = RecorderStatus::Recording;
    pollTimer_.start();
    return kOk;
}

void SoundRecorder::collectCaptured() {
    std::vector<std::int16_t> block = backend_.takeCaptured();
    // Keep whole frames only; a backend hands over whole frames, a stray sample is dropped.
    block.resize(block.size() - block.size() % kRecordChannels);
    const int volume = inputVolume(recordingDevice_, recordingChannel_);
    if (volume >= 0 && volume < 100) {
        for (auto& s : block)
            s = static_cast<std::int16_t>(static_cast<int>(s) * volume / 100);
    }
    pcm_.insert(pcm_.end(), block.begin(), block.end());
}

void SoundRecorder::finishCapture() {
    pollTimer_.stop();
    // Collecting both before and after stopping the backend gathers what was pending and anything
    // handed over while it stopped.
    collectCaptured();
    backend_.stop();
    collectCaptured();
    status_ = RecorderStatus::Finalizing;
    // The take is reported from the zero-delay timer, not from inside this call.
    finalizeTimer_.start();
}

int SoundRecorder::stopRecording() {
    if (status_ != RecorderStatus::Recording)
        return kNotRecording;
    finishCapture();
    return kOk;
}

int SoundRecorder::stopAll() {
    if (status_ == RecorderStatus::Recording)
        finishCapture();
    else if (status_ == RecorderStatus::PlayingRecorded)
        stopTakePlayback();
    return kOk;
}

int SoundRecorder::stopTakePlayback() {
    if (status_ != RecorderStatus::PlayingRecorded)
        return kOk;
    // Without an output, play-back is timed by the timer alone.
    if (output_)
        output_->stop();
    // finishPlayback emits nothing; takePlaybackEnded comes only when the timer runs out.
    finishPlayback();
    return kOk;
}

void SoundRecorder::finishPlayback() {
    playbackTimer_.stop();
    status_ = RecorderStatus::Idle;
}

int SoundRecorder::playBackTake() {
    // While the finalization report is on its way the take is already complete and may be heard.
    if (status_ == RecorderStatus::Recording)
        return kBusy;
    if (pcm_.empty())
        return kNothingRecorded;
    if (status_ == RecorderStatus::PlayingRecorded)
        stopTakePlayback();
    if (output_)
        output_->play(pcm_, kRecordSampleRate, kRecordChannels);
    status_ = RecorderStatus::PlayingRecorded;
    playStartMs_ = clock_.elapsedMs();
    // The timer runs for the take's length, at least 1 ms, so a take shorter than a millisecond
    // still ends.
    playbackTimer_.start(static_cast<int>(std::max<qint64>(1, recordedDurationMs())));
    return kOk;
}

int SoundRecorder::discardTake() {
    if (status_ == RecorderStatus::Recording || status_ == RecorderStatus::Finalizing)
        return kBusy;
    stopTakePlayback();
    pcm_.clear();
    return kOk;
}

int SoundRecorder::abandonTake() {
    if (status_ == RecorderStatus::Recording) {
        pollTimer_.stop();
        backend_.stop();
        // Samples captured so far are taken and thrown away instead of joining the take.
        backend_.takeCaptured();
    }
    // Stopping the finalize timer means an abandoned take is never reported through takeFinalised.
    finalizeTimer_.stop();
    stopTakePlayback();
    status_ = RecorderStatus::Idle;
    pcm_.clear();
    return kOk;
}

int SoundRecorder::freeTake() {
    const int result = discardTake();
    if (result == kOk)
        pcm_.shrink_to_fit();
    return result;
}

qint64 SoundRecorder::recordedDurationMs() const {
    // Frames times 1000 over the rate, truncated to whole milliseconds.
    return static_cast<qint64>(pcm_.size() / kRecordChannels) * 1000 / kRecordSampleRate;
}

std::vector<std::int16_t> SoundRecorder::currentSignal(int frames) const {
    const qint64 total = static_cast<qint64>(pcm_.size() / kRecordChannels);
    qint64 end = 0;
    if (status_ == RecorderStatus::Recording)
        end = total;
    else if (status_ == RecorderStatus::PlayingRecorded)
        end = std::min(total, (clock_.elapsedMs() - playStartMs_) * kRecordSampleRate / 1000);
    // Example: frames 1024 with end 500 gives begin 0 and 500 frames; a negative frames counts as
    // 0.
    const qint64 begin = std::max<qint64>(0, end - std::max(0, frames));
    return {pcm_.begin() + begin * kRecordChannels, pcm_.begin() + end * kRecordChannels};
}

// ---------------------------------------------------------------------------------------------------------

void SoundPlayRecordedOutput::play(const std::vector<std::int16_t>& interleaved, int sampleRate,
                                   int channels) {
    // A non-positive channel count gives 0 frames, which playTake rejects; its result is not
    // passed on.
    const qint64 frames = channels > 0 ? static_cast<qint64>(interleaved.size()) / channels : 0;
    soundPlay_.playTake(interleaved.data(), frames, sampleRate, channels);
}

void SoundPlayRecordedOutput::stop() {
    soundPlay_.stopTake();
}

}  // namespace yx
