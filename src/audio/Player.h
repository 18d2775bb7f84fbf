#pragma once
// One player of the shared SoundPlay: holds at most one sound, plays it at a volume and a tempo, and
// reports its end.
//
// Time and sound are kept apart. How long a sound plays is decided by the Clock alone: play() arms a timer
// for the sound's length after tempo (source length / (1 + tempo/100)), and when it fires the player calls
// its end callback once. The PCM the output mixes (renderAdd) follows independently, at the output's rate;
// after the end event the remaining samples are still rendered (the output may lag the clock by its
// latency) unless the sound is stopped. So on a silent output, and on a ManualClock in tests, every sound
// still takes exactly its length and still ends.
//
// The sound is streamed: its length is known when it is loaded, and each rendered block decodes, stretches
// (SoundTouch, pitch unchanged) and converts to the output's rate and channels (SampleRateConverter) only
// what it needs, so the first block of a long clip is as quick as that of a short one.
//
// A stopped, closed or replaced sound never calls its end callback. Volume 0 … 100 (linear gain /100),
// tempo −50 … +50 percent. Frames are counted per channel.

#include <QtGlobal>

#include <functional>
#include <memory>
#include <vector>

#include "audio/AudioFile.h"
#include "audio/StreamedSound.h"
#include "core/Clock.h"

namespace soundtouch {
class SoundTouch;
}

namespace yx {

class SampleRateConverter;

class Player {
public:
    static constexpr double kMinTempo = -50.0;
    static constexpr double kMaxTempo = 50.0;

    // `onEnd` runs (from the clock's timer) when a sound has played to its end.
    Player(Clock& clock, int outputRate, int outputChannels, std::function<void()> onEnd);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Replaces the sound (stopping it first). An empty sound leaves the player empty.
    void load(std::unique_ptr<StreamedSound> sound);
    void close();
    void stop();
    // Plays the sound from its start (restarting it when it plays). Does nothing when empty.
    void play();
    void setVolume(int volume);            // clamped to 0 … 100
    void setTempoPercent(double percent);  // clamped to kMinTempo … kMaxTempo; applies to a playing sound

    bool isLoaded() const { return sound_ != nullptr; }
    bool isPlaying() const { return playing_; }
    int volume() const { return volume_; }
    double tempoPercent() const { return tempo_; }
    // The sound, decoded on demand (null when empty).
    StreamedSound* sound() const { return sound_.get(); }
    // The sound's playing time at the current tempo, in ms.
    double lengthMs() const;
    // The source frame the clock says is playing now (0 when not playing).
    qint64 positionFrames() const;

    // Adds `frames` frames of this player's output (at the output's rate and channel count, volume applied)
    // to `out`. Used by the output's mixer; renders nothing once the stream is exhausted or stopped.
    void renderAdd(float* out, int frames);

private:
    double speed() const { return 1.0 + tempo_ / 100.0; }
    void armEnd();
    void resetStream();
    void startStretching();
    // Moves about `frames` next source frames (within the pipeline's least and most feed) through the
    // stretcher and the converter into pending_; false once the source and the pipeline are exhausted.
    bool produce(qint64 frames);
    // The source frames that give `samples` more output samples: as many as the rates need without the
    // stretcher, which gives nothing before a full feed has gone in.
    qint64 sourceFramesFor(std::size_t samples) const;
    void ended();

    Clock& clock_;
    const int outputRate_;
    const int outputChannels_;
    std::function<void()> onEnd_;
    Timer endTimer_;

    std::unique_ptr<StreamedSound> sound_;
    int volume_ = 100;
    double tempo_ = 0.0;

    // Clock side: when the sound started (re-based at a tempo change) and from which source frame.
    bool playing_ = false;
    qint64 startedMs_ = 0;
    double startFrame_ = 0.0;

    // Render side: source → stretcher (when the tempo is not 0) → converter → pending_ (output format).
    bool rendering_ = false;
    bool drained_ = false;  // the last source frame has gone into the pipeline
    qint64 readFrame_ = 0;  // next source frame handed to the pipeline
    std::unique_ptr<soundtouch::SoundTouch> stretch_;
    std::unique_ptr<SampleRateConverter> converter_;
    std::vector<float> stretched_;
    std::vector<float> pending_;  // converted frames not yet mixed
    size_t pendingRead_ = 0;      // samples of pending_ already mixed
};

}  // namespace yx
