/*
 * Plays one streamed sound on two independent tracks. The clock side (startedMs_, startFrame_,
 * endTimer_) decides position and end. The render side pulls source frames on demand through an
 * optional SoundTouch stretcher and a SampleRateConverter into pending_, which renderAdd mixes
 * into the output. play() starts both, stop() ends both without the end callback, and a tempo
 * change re-bases the clock and retunes the stretcher.
 */
#include "audio/Player.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>

#include "audio/SampleRateConverter.h"

namespace yx {

namespace {
// Source frames handed to the pipeline at a time: no more than the output asks for (the first block needs
// only the first frames decoded), within these bounds.
constexpr qint64 kFeedFrames = 2048;
constexpr qint64 kLeastFeedFrames = 64;
}  // namespace

Player::Player(Clock& clock, int outputRate, int outputChannels, std::function<void()> onEnd)
    : clock_(clock),
      outputRate_(outputRate),
      outputChannels_(outputChannels),
      onEnd_(std::move(onEnd)),
      endTimer_(clock) {
    endTimer_.setCallback([this] { ended(); });
}

Player::~Player() = default;

void Player::load(std::unique_ptr<StreamedSound> sound) {
    stop();
    sound_ = sound && !sound->isEmpty() ? std::move(sound) : nullptr;
}

void Player::close() {
    stop();
    sound_.reset();
}

void Player::stop() {
    endTimer_.stop();
    playing_ = false;
    rendering_ = false;
}

void Player::play() {
    stop();
    if (!isLoaded())
        return;
    playing_ = true;
    startedMs_ = clock_.elapsedMs();
    startFrame_ = 0.0;
    armEnd();
    resetStream();
}

void Player::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
}

void Player::setTempoPercent(double percent) {
    const double tempo = std::clamp(percent, kMinTempo, kMaxTempo);
    if (playing_) {
        // Re-bases at the current position so the position continues without a jump. For example,
        // 1000 ms into a 44100 Hz sound at tempo 0, startFrame_ becomes 44100, and time from now
        // on counts at the new speed.
        startFrame_ = static_cast<double>(positionFrames());
        startedMs_ = clock_.elapsedMs();
    }
    tempo_ = tempo;
    if (playing_)
        armEnd();
    // A stretcher once made stays even if the tempo returns to 0; it then runs with a tempo change
    // of 0.
    if (rendering_) {
        if (stretch_)
            stretch_->setTempoChange(tempo_);
        else if (tempo_ != 0.0)
            startStretching();  // continues from the current read position through the stretcher
    }
}

double Player::lengthMs() const {
    return sound_ ? sound_->durationMs() / speed() : 0.0;
}

qint64 Player::positionFrames() const {
    if (!playing_)
        return 0;
    const double elapsed = static_cast<double>(clock_.elapsedMs() - startedMs_);
    // For example, 44100 Hz at +50 (speed 1.5) after 2000 ms from frame 0 gives 132300, capped at
    // the sound's frame count.
    const double frame = startFrame_ + elapsed * sound_->sampleRate() / 1000.0 * speed();
    return std::min(static_cast<qint64>(frame), sound_->frames());
}

void Player::armEnd() {
    // For example, 441000 frames at 44100 Hz and −50 (speed 0.5) arm the timer for 20000 ms.
    const double remainingMs = (sound_->frames() - startFrame_) * 1000.0 / sound_->sampleRate() / speed();
    endTimer_.start(static_cast<int>(std::ceil(std::max(0.0, remainingMs))));
}

void Player::resetStream() {
    stretch_.reset();
    if (tempo_ != 0.0)
        startStretching();
    converter_ = std::make_unique<SampleRateConverter>(sound_->sampleRate(), sound_->channels(), outputRate_,
                                                       outputChannels_);
    pending_.clear();
    pendingRead_ = 0;
    readFrame_ = 0;
    drained_ = false;
    rendering_ = true;
}

void Player::startStretching() {
    stretch_ = std::make_unique<soundtouch::SoundTouch>();
    stretch_->setSampleRate(static_cast<uint>(sound_->sampleRate()));
    stretch_->setChannels(static_cast<uint>(sound_->channels()));
    stretch_->setTempoChange(tempo_);
}

qint64 Player::sourceFramesFor(std::size_t samples) const {
    if (stretch_)
        return kFeedFrames;
    // Rounds up both steps: 1024 samples of stereo are 512 frames, and from 22050 to 48000 Hz
    // these need ceil(235.2) = 236 source frames.
    const auto frames = static_cast<qint64>((samples + outputChannels_ - 1) / outputChannels_);
    return (frames * sound_->sampleRate() + outputRate_ - 1) / outputRate_;
}

bool Player::produce(qint64 frames) {
    if (drained_)
        return false;
    const int channels = sound_->channels();
    const qint64 feed = std::clamp(frames, kLeastFeedFrames, kFeedFrames);
    const qint64 available = sound_->decodeTo(readFrame_ + feed);
    // Fewer frames than asked means the source ended. The frames from this call are still passed
    // on, and drained_ makes the next call return false.
    const bool last = available < readFrame_ + feed;
    const qint64 n = std::clamp<qint64>(available - readFrame_, 0, feed);
    // The pointer is taken before readFrame_ advances, so it points at the n frames handed over
    // now.
    const float* source = sound_->decoded().samples.data() + readFrame_ * channels;
    readFrame_ += n;
    drained_ = last;
    if (!stretch_) {
        converter_->process(source, n, last, pending_);
        return true;
    }
    if (n > 0)
        stretch_->putSamples(source, static_cast<uint>(n));
    // At the end the stretcher is flushed so its buffered tail comes out too.
    if (last)
        stretch_->flush();
    const uint ready = stretch_->numSamples();
    stretched_.resize(static_cast<size_t>(ready) * channels);
    const uint got = stretch_->receiveSamples(stretched_.data(), ready);
    converter_->process(stretched_.data(), got, last, pending_);
    return true;
}

void Player::renderAdd(float* out, int frames) {
    if (!rendering_)
        return;
    // Drops the samples mixed by the previous call first, so pending_ holds only unmixed output
    // and does not grow.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(pendingRead_));
    pendingRead_ = 0;
    const size_t wanted = static_cast<size_t>(frames) * outputChannels_;
    while (pending_.size() < wanted && produce(sourceFramesFor(wanted - pending_.size()))) {
    }
    const size_t n = std::min(wanted, pending_.size());
    // A short block only happens once produce() returned false, so rendering stops until play()
    // resets the stream.
    if (n < wanted)
        rendering_ = false;  // the stream is exhausted
    pendingRead_ = n;
    const float gain = volume_ / 100.0f;
    // Silence still consumes the samples, so the stream keeps pace with the output.
    if (gain == 0.0f)
        return;
    for (size_t i = 0; i < n; ++i)
        out[i] += gain * pending_[i];
}

void Player::ended() {
    playing_ = false;
    if (onEnd_)
        onEnd_();
}

}  // namespace yx
