#pragma once
// The output on a real device: one QAudioSink in pull mode reading from a QIODevice of ours, which mixes
// the players through the render function and converts to the output's sample format. Once started it
// keeps streaming (silence while no player sounds), so a new sound is heard with no stream set-up delay.
//
// The output follows the machine's default output device: when the device list changes (a headset plugged
// in or pulled out, a sound server restarted) and the default is another device than the stream's, the
// stream moves to it; a program that started with no device gains sound when one appears. A stream that
// ended (the sound server went away) is opened again by the next sound. The format, taken from the device
// given at construction (44 100 Hz 16-bit stereo when there is none), stays for the output's life; the
// sound server converts it for each device.
// Lives on the GUI thread; the sink reads on that thread. Part of the sound device module
// (libyuexue-sound.so), which the program loads once its splash is on the screen.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QIODevice>

#include <memory>
#include <vector>

#include "audio/AudioOutput.h"

class QAudioSink;

namespace yx {

class DeviceWatch;

class DeviceOutput : public AudioOutput {
public:
    // `device` gives the format: its preferred one, or 44 100 Hz 16-bit stereo when it is null or names
    // none usable.
    explicit DeviceOutput(const QAudioDevice& device);
    ~DeviceOutput() override;

    int sampleRate() const override { return format_.sampleRate(); }
    int channels() const override { return format_.channelCount(); }
    // True while there is a default output device to play on.
    bool isAudible() const override;
    void setRenderer(RenderFn render) override;
    void start() override;
    // The device the stream plays on now (null when there is none).
    QAudioDevice currentDevice() const { return device_; }

private:
    class Stream;
    // Opens the stream on the default device of this moment; without a device the output stays silent.
    void open();
    void followDefaultDevice();

    QAudioFormat format_;
    std::unique_ptr<Stream> stream_;
    std::unique_ptr<QAudioSink> sink_;
    QAudioDevice device_;   // the device of sink_
    bool started_ = false;  // a player asked for sound: the stream is kept on the default device from then on
    std::unique_ptr<DeviceWatch> watch_;
};

// The output on the default device, following it as devices come and go.
std::unique_ptr<AudioOutput> openDefaultOutput();

}  // namespace yx
