#pragma once
// An AudioInputBackend double for recorder and panel tests: the given devices (some may refuse to open),
// capturing in real time on the test's clock from a given looped PCM pattern, so that after advancing the
// clock by t ms exactly t × 44.1 frames have arrived.

#include <algorithm>
#include <set>
#include <utility>

#include "audio/SoundRecorder.h"
#include "core/Clock.h"

namespace yx::test {

class FakeAudioInput : public AudioInputBackend {
public:
    FakeAudioInput(Clock& clock, std::vector<AudioInputDeviceInfo> devices)
        : clock_(clock), devices_(std::move(devices)) {}

    // Interleaved stereo frames repeated for as long as a capture runs (silence when empty).
    void setPattern(std::vector<std::int16_t> pattern) { pattern_ = std::move(pattern); }
    void refuse(int device) { refused_.insert(device); }

    std::vector<AudioInputDeviceInfo> devices() const override { return devices_; }
    bool canOpen(int device) override { return !refused_.contains(device); }
    bool start(int device) override {
        ++starts;
        if (refused_.contains(device))
            return false;
        capturing = true;
        startedDevice = device;
        startMs_ = clock_.elapsedMs();
        delivered_ = 0;
        return true;
    }
    std::vector<std::int16_t> takeCaptured() override {
        if (!capturing)
            return std::exchange(pending_, {});
        const qint64 due = (clock_.elapsedMs() - startMs_) * kRecordSampleRate / 1000;
        std::vector<std::int16_t> out;
        for (; delivered_ < due; ++delivered_) {
            for (int c = 0; c < kRecordChannels; ++c) {
                const std::size_t frames = pattern_.size() / kRecordChannels;
                out.push_back(frames ? pattern_[(delivered_ % frames) * kRecordChannels + c] : 0);
            }
        }
        return out;
    }
    void stop() override {
        // What arrived up to now stays collectable once more, as with a real device.
        pending_ = takeCaptured();
        capturing = false;
        ++stops;
    }

    bool capturing = false;
    int startedDevice = -1;
    int starts = 0;
    int stops = 0;

private:
    Clock& clock_;
    std::vector<AudioInputDeviceInfo> devices_;
    std::vector<std::int16_t> pattern_;
    std::set<int> refused_;
    std::vector<std::int16_t> pending_;
    qint64 startMs_ = 0;
    qint64 delivered_ = 0;
};

}  // namespace yx::test
