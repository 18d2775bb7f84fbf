#pragma once
// The recorder's side of an input device: the format every take is captured in and the interface through
// which the recorder reaches the machine's input devices (the sound device module's Qt input in the program,
// a fake in tests).

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace yx {

// The recording format, fixed for every take.
inline constexpr int kRecordSampleRate = 44100;
inline constexpr int kRecordChannels = 2;

// One input device as a backend offers it: its display text and its input channels (sources).
struct AudioInputDeviceInfo {
    QString description;
    QStringList channels;
};

// Access to the machine's input devices. Captured sound is pulled: takeCaptured() hands over what arrived
// since the previous call, as interleaved 16-bit stereo at 44 100 Hz. When the machine's devices change
// (a headset plugged in or pulled out), the backend updates devices() and calls the devices-changed handler;
// a running capture goes on on its device as long as it exists.
class AudioInputBackend {
public:
    virtual ~AudioInputBackend() = default;
    virtual std::vector<AudioInputDeviceInfo> devices() const = 0;
    void setDevicesChangedHandler(std::function<void()> handler) { devicesChanged_ = std::move(handler); }
    // True when `device` can be opened for capture in the recording format.
    virtual bool canOpen(int device) = 0;
    // Starts capturing from `device`; false when the device refuses.
    virtual bool start(int device) = 0;
    virtual std::vector<std::int16_t> takeCaptured() = 0;
    // Stops capturing; whatever was captured before remains for one more takeCaptured().
    virtual void stop() = 0;

protected:
    void notifyDevicesChanged() {
        if (devicesChanged_)
            devicesChanged_();
    }

private:
    std::function<void()> devicesChanged_;
};

}  // namespace yx
