/*
 * Keeps numbered players, each a Slot pairing a Player with its waveform colours and peaks, plus a
 * separate take player. All of them are mixed into one AudioOutput through the renderer installed
 * in the constructor. Load calls close the slot first, then fill it and report whether the player
 * ended up loaded. Play calls start the player and then the output. Waveform peaks are computed at
 * once, but their signal waits for a zero-delay timer.
 */
#include "audio/SoundPlay.h"

#include <algorithm>

#include "audio/Player.h"
#include "audio/Waveform.h"
#include "core/Error.h"

namespace yx {

struct SoundPlay::Slot {
    Slot(Clock& clock, const AudioOutput& out, std::function<void()> onEnd)
        : player(clock, out.sampleRate(), out.channels(), std::move(onEnd)), analysisDone(clock, 0) {}

    Player player;
    QColor colour = Qt::green;
    QColor shadow = Qt::darkGreen;
    std::vector<float> peaks;  // of the last analysis
    Timer analysisDone;        // delivers waveAnalysisStopped from the event loop
};

namespace {

// The recorder's PCM as a sound to stream; null when it holds nothing playable.
std::unique_ptr<StreamedSound> recordedSound(const qint16* pcm, qint64 frames, int sampleRate, int channels) {
    // A missing pointer or any non-positive count yields null, which the callers turn into a false
    // result.
    if (!pcm || frames <= 0 || sampleRate <= 0 || channels <= 0)
        return nullptr;
    PcmBuffer sound;
    sound.sampleRate = sampleRate;
    sound.channels = channels;
    sound.samples = fromInt16(pcm, frames * channels);
    return std::make_unique<StreamedSound>(std::move(sound));
}

}  // namespace

SoundPlay::SoundPlay(Clock& clock, std::unique_ptr<AudioOutput> output)
    : clock_(clock),
      output_(std::move(output)),
      take_(std::make_unique<Player>(clock, output_->sampleRate(), output_->channels(), [] {})) {
    output_->setRenderer([this](float* out, int frames) { renderMix(out, frames); });
}

SoundPlay::~SoundPlay() {
    // The output may still pull a block while going away; it must find no players.
    output_->setRenderer({});
}

void SoundPlay::openPlayers(int players) {
    slots_.clear();
    // The count is clamped to 0 … kMaxPlayers, and players are numbered from 1, so player n sits
    // at index n - 1.
    for (int n = 1; n <= std::clamp(players, 0, kMaxPlayers); ++n) {
        auto s = std::make_unique<Slot>(clock_, *output_, [this, n] { emit soundDone(n); });
        // The peak count is read from the slot when the timer fires, so it reflects the latest
        // analysis.
        s->analysisDone.setCallback([this, n] {
            emit waveAnalysisStopped(n, static_cast<int>(slot(n)->peaks.size()), kPeakSliceMs);
        });
        slots_.push_back(std::move(s));
    }
}

SoundPlay::Slot* SoundPlay::slot(int player) const {
    if (player < 1 || player > static_cast<int>(slots_.size()))
        return nullptr;
    return slots_[static_cast<size_t>(player - 1)].get();
}

bool SoundPlay::load(int player, std::unique_ptr<StreamedSound> sound) {
    Slot* s = slot(player);
    if (!s)
        return false;
    s->player.load(std::move(sound));
    return s->player.isLoaded();
}

bool SoundPlay::loadSound(int player, const QString& path) {
    if (!slot(player))
        return false;
    // Closing first means a failed read leaves the player empty rather than still holding the old
    // sound.
    closeSound(player);
    try {
        return load(player, std::make_unique<StreamedSound>(AudioReader::openFile(path)));
    } catch (const Error&) {
        return false;
    }
}

bool SoundPlay::loadSoundFromMemory(int player, const void* data, qint64 size) {
    if (!slot(player))
        return false;
    closeSound(player);
    // The old sound is already closed here, so null or empty bytes still leave the player empty.
    if (!data || size <= 0)
        return false;
    try {
        // QByteArray copies the bytes, which is what lets the caller free its buffer after the
        // call.
        const QByteArray bytes(static_cast<const char*>(data), static_cast<qsizetype>(size));
        return load(player, std::make_unique<StreamedSound>(
                                AudioReader::openMemory(bytes, QStringLiteral("sound in memory"))));
    } catch (const Error&) {
        return false;
    }
}

bool SoundPlay::loadTake(int player, const qint16* pcm, qint64 frames, int sampleRate, int channels) {
    if (!slot(player))
        return false;
    closeSound(player);
    auto sound = recordedSound(pcm, frames, sampleRate, channels);
    return sound && load(player, std::move(sound));
}

bool SoundPlay::playTake(const qint16* pcm, qint64 frames, int sampleRate, int channels) {
    // A null sound is still handed to load, and isLoaded then decides the result.
    take_->load(recordedSound(pcm, frames, sampleRate, channels));
    if (!take_->isLoaded())
        return false;
    take_->play();
    output_->start();
    return true;
}

void SoundPlay::stopTake() {
    take_->close();
}

bool SoundPlay::isTakePlaying() const {
    return take_->isPlaying();
}

void SoundPlay::stopSound(int player) {
    if (Slot* s = slot(player))
        s->player.stop();
}

void SoundPlay::closeSound(int player) {
    if (Slot* s = slot(player))
        s->player.close();
}

void SoundPlay::setVolume(int player, int volume) {
    if (Slot* s = slot(player))
        s->player.setVolume(volume);
}

void SoundPlay::setTempoPercent(int player, double percent) {
    if (Slot* s = slot(player))
        s->player.setTempoPercent(percent);
}

void SoundPlay::playSound(int player) {
    Slot* s = slot(player);
    if (!s || !s->player.isLoaded())
        return;
    s->player.play();
    output_->start();
}

bool SoundPlay::isPlaying(int player) const {
    const Slot* s = slot(player);
    return s && s->player.isPlaying();
}

double SoundPlay::soundLengthMs(int player) const {
    const Slot* s = slot(player);
    return s ? s->player.lengthMs() : 0.0;
}

void SoundPlay::setWaveformShadowColour(int player, QColor colour) {
    if (Slot* s = slot(player))
        s->shadow = colour;
}

void SoundPlay::setWaveformColour(int player, QColor colour) {
    if (Slot* s = slot(player))
        s->colour = colour;
}

void SoundPlay::analyseWaveform(int player) {
    Slot* s = slot(player);
    if (!s)
        return;
    StreamedSound* sound = s->player.sound();
    // Peaks are computed here, synchronously, from the whole sound; an empty player gets no peaks.
    s->peaks = sound ? analysePeaks(sound->whole()) : std::vector<float>{};
    // The zero-interval timer defers waveAnalysisStopped to the event loop, so it is never emitted
    // inside this call.
    s->analysisDone.start();
}

QImage SoundPlay::renderWaveform(int player, int width, int height) const {
    const Slot* s = slot(player);
    if (!s)
        return renderPeaks({}, width, height, Qt::black, Qt::black);
    return renderPeaks(s->peaks, width, height, s->colour, s->shadow);
}

PcmBuffer SoundPlay::recentPcm(int player, int ms) const {
    const Slot* s = slot(player);
    if (!s || !s->player.isPlaying())
        return {};
    StreamedSound& streamed = *s->player.sound();
    // The end is the playing position, capped at what decodeTo reports, so only decoded frames are
    // read.
    const qint64 end = std::min(s->player.positionFrames(), streamed.decodeTo(s->player.positionFrames()));
    const PcmBuffer& sound = streamed.decoded();
    // Example: ms = 50 at 44100 Hz reaches back 50 * 44100 / 1000 = 2205 frames, and never before
    // frame 0.
    const qint64 first = std::max<qint64>(0, end - static_cast<qint64>(ms) * sound.sampleRate / 1000);
    PcmBuffer recent;
    recent.sampleRate = sound.sampleRate;
    recent.channels = sound.channels;
    // A volume of 0 … 100 becomes a gain of 0.0 … 1.0, applied to each sample copied.
    const float gain = s->player.volume() / 100.0f;
    for (qint64 i = first * sound.channels; i < end * sound.channels; ++i)
        recent.samples.push_back(gain * sound.samples[static_cast<size_t>(i)]);
    return recent;
}

float SoundPlay::recentLevel(int player, int ms) const {
    const PcmBuffer recent = recentPcm(player, ms);
    return rmsBefore(recent, recent.frames(), recent.frames());
}

void SoundPlay::renderMix(float* out, int frames) {
    // Each player adds into out, so the caller must zero it first; the take is mixed after the
    // numbered players.
    for (const auto& s : slots_)
        s->player.renderAdd(out, frames);
    take_->renderAdd(out, frames);
}

}  // namespace yx
