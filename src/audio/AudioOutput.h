#pragma once
// Where the mixed sound of the players goes. The program uses DeviceOutput from its sound device module
// (SoundDevices.h), one QAudioSink in pull mode on the default output device of the moment (silent while
// there is none). SilentOutput renders nothing: the players still run on the Clock, so every sound still
// takes its length and ends. Tests use SilentOutput and call the mixer themselves; the program uses it when
// its sound device module cannot be loaded.
//
// The output asks its render function for interleaved float frames at sampleRate() and channels(); the
// function is called on the thread that owns the output (the GUI thread), never concurrently.

#include <functional>
#include <memory>

namespace yx {

class AudioOutput {
public:
    using RenderFn = std::function<void(float* interleaved, int frames)>;

    virtual ~AudioOutput() = default;
    virtual int sampleRate() const = 0;
    virtual int channels() const = 0;
    // True when sound reaches a device.
    virtual bool isAudible() const = 0;
    // Sets the function that fills each block; called once before start().
    virtual void setRenderer(RenderFn render) = 0;
    // Called whenever a player starts; the output starts pulling blocks if it has not yet.
    virtual void start() = 0;
};

class SilentOutput : public AudioOutput {
public:
    explicit SilentOutput(int sampleRate = 44100, int channels = 2)
        : rate_(sampleRate), channels_(channels) {}
    int sampleRate() const override { return rate_; }
    int channels() const override { return channels_; }
    bool isAudible() const override { return false; }
    void setRenderer(RenderFn) override {}
    void start() override {}

private:
    int rate_;
    int channels_;
};

}  // namespace yx
