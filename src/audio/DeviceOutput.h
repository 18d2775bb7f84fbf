#pragma once
// The output on a real device: one QAudioSink in pull mode reading from a QIODevice of ours, which mixes
// the players through the render function and converts to the device's sample format. Once started it
// keeps streaming (silence while no player sounds), so a new sound is heard with no stream set-up delay.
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
    explicit DeviceOutput(const QAudioDevice& device);
    ~DeviceOutput() override;

    int sampleRate() const override { return format_.sampleRate(); }
    int channels() const override { return format_.channelCount(); }
    bool isAudible() const override { return true; }
    void setRenderer(RenderFn render) override;
    void start() override;

private:
    class Stream;

    QAudioDevice device_;
    QAudioFormat format_;
    std::unique_ptr<Stream> stream_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace yx
