#pragma once
// The output on a real device: one QAudioSink in pull mode reading from a QIODevice of ours, which mixes
// the players through the render function and converts to the output's sample format. Once started it
// keeps streaming (silence while no player sounds), so a new sound is heard with no stream set-up delay.
// The sound server moves a running stream to its new default device when the default changes or the device
// goes away. When the server itself goes away the stream ends, and the next sound opens a new one on the
// default device of that moment (none: silence; the players still keep their time). The format, taken from
// the device given at construction, stays for the output's life.
// Lives on the GUI thread; the sink reads on that thread.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QIODevice>

#include <memory>
#include <vector>

#include "audio/AudioOutput.h"

class QAudioSink;

namespace yx {

class DeviceOutput : public AudioOutput {
public:
    // `device` gives the format: its preferred one, or 44 100 Hz 16-bit stereo when it names none usable.
    explicit DeviceOutput(const QAudioDevice& device);
    ~DeviceOutput() override;

    int sampleRate() const override { return format_.sampleRate(); }
    int channels() const override { return format_.channelCount(); }
    bool isAudible() const override { return true; }
    void setRenderer(RenderFn render) override;
    void start() override;

private:
    class Stream;

    QAudioFormat format_;
    std::unique_ptr<Stream> stream_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace yx
