#pragma once
// SoundPlay: the shared player of the program, with three independent players numbered 1 … 3
// (KanaPlayer, ClipPlayer, EffectPlayer). Each player holds at most one sound (MP3 or WAV from a file or
// from bytes, or raw 16-bit PCM from the recorder). Loading reads the bytes and the sound's length; the
// sound is decoded while it plays. No file handle is kept, so a loaded file may be deleted or overwritten at
// once.
//
// Playing returns at once. How long a sound plays comes from the Clock: a sound takes its length after
// tempo, muted or not, with or without a sound device, and then emits soundDone(player) once. A sound
// that is stopped, closed or replaced before its end never emits soundDone, so automatic playback never
// moves on because of a stop. Events are signals emitted from the clock's timers, that is on the GUI
// thread from its event loop (or inside ManualClock::advance in tests), never inside a SoundPlay call.
//
// All players are mixed into one AudioOutput. Calls with a player number outside 1 … the count given to
// openPlayers do nothing (and return false where they return a result).
//
// Beside the numbered players, the recorder's take has a play-back path of its own (playTake), mixed into
// the same output: a frame that loads the take into a numbered player to draw it, or plays a clip there,
// never cuts the learner's take off.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

#include "audio/AudioFile.h"
#include "audio/AudioOutput.h"
#include "core/Clock.h"

namespace yx {

class Player;
class StreamedSound;

class SoundPlay : public QObject {
    Q_OBJECT
public:
    enum PlayerNumber : int { KanaPlayer = 1, ClipPlayer = 2, EffectPlayer = 3 };
    static constexpr int kMaxPlayers = 3;

    SoundPlay(Clock& clock, std::unique_ptr<AudioOutput> output);
    ~SoundPlay();
    SoundPlay(const SoundPlay&) = delete;
    SoundPlay& operator=(const SoundPlay&) = delete;

    // Creates `players` players (at most kMaxPlayers); replaces any earlier ones. Players never repeat a
    // sound by themselves, and sounds start and stop without cross-fading.
    void openPlayers(int players);

    // Stops and replaces the player's sound with the file at `path` (a full path). False, with the player
    // left empty, when the file cannot be read, is empty or does not begin as a sound.
    bool loadSound(int player, const QString& path);
    // The same from `size` bytes at `data`, which are copied: the caller's buffer may go after the call.
    bool loadSoundFromMemory(int player, const void* data, qint64 size);
    // The recorder's last take: interleaved 16-bit PCM, `frames` frames at `sampleRate` and `channels`.
    bool loadTake(int player, const qint16* pcm, qint64 frames, int sampleRate, int channels);
    // Stops at once (no soundDone); the sound stays loaded and plays again from its start.
    void stopSound(int player);
    // Stops and unloads.
    void closeSound(int player);
    // 0 … 100; 0 is silent, yet the sound runs its full length and ends with soundDone.
    void setVolume(int player, int volume);
    // −50 … +50 percent (clamped), pitch unchanged; 0 is normal speed. Applies to a playing sound too.
    void setTempoPercent(int player, double percent);
    // Plays the loaded sound from its start; does nothing when the player is empty.
    void playSound(int player);

    // Plays interleaved 16-bit PCM (`frames` frames at `sampleRate` and `channels`, copied) on the take's
    // own path, replacing what it played; false, with nothing playing, for an empty or malformed sound.
    // The take's end is not reported: the recorder times its play-back itself.
    bool playTake(const qint16* pcm, qint64 frames, int sampleRate, int channels);
    void stopTake();
    bool isTakePlaying() const;

    bool isPlaying(int player) const;
    // The loaded sound's playing time at the player's tempo, in ms (0 when empty).
    double soundLengthMs(int player) const;

    // The colours of a player's waveform picture: its shadow and its line.
    void setWaveformShadowColour(int player, QColor colour);
    void setWaveformColour(int player, QColor colour);
    // Analyses the loaded sound (one peak per kPeakSliceMs) and emits waveAnalysisStopped with
    // the peak count when the event loop next runs.
    void analyseWaveform(int player);
    // The whole sound's waveform at width × height pixels, one column per peak of the last
    // analysis, in the two colours on a transparent background.
    QImage renderWaveform(int player, int width, int height) const;

    // Level tap for a live display: the PCM (at the sound's own rate, volume applied) of the last `ms`
    // before the point the clock says is playing, and its root mean square; empty and 0 while the player
    // is not playing.
    PcmBuffer recentPcm(int player, int ms) const;
    float recentLevel(int player, int ms = 50) const;

    // Mixes `frames` frames of all players, at the output's rate and channel count, into `out` (which the
    // caller zeroes). The output calls it for each block; tests call it directly.
    void renderMix(float* out, int frames);
    const AudioOutput& output() const { return *output_; }

signals:
    // The player's sound has played to its end (see the class comment).
    void soundDone(int player);
    // The waveform analysis asked for by analyseWaveform has finished.
    void waveAnalysisStopped(int player, int totalPeaksDetected, float peakDurationMs);

private:
    struct Slot;
    Slot* slot(int player) const;
    bool load(int player, std::unique_ptr<StreamedSound> sound);

    Clock& clock_;
    std::unique_ptr<AudioOutput> output_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::unique_ptr<Player> take_;
};

}  // namespace yx
