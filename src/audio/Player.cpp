#include "audio/Player.h"

#include <SoundTouch.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace yx {

namespace {
constexpr int kFeedFrames = 2048;  // source frames handed to the stretcher at a time
}

Player::Player(Clock& clock, int outputRate, int outputChannels, std::function<void()> onEnd)
    : clock_(clock),
      outputRate_(outputRate),
      outputChannels_(outputChannels),
      onEnd_(std::move(onEnd)),
      endTimer_(clock) {
    endTimer_.setCallback([this] { ended(); });
}

Player::~Player() = default;

void Player::load(PcmBuffer sound) {
    stop();
    sound_ = std::move(sound);
}

void Player::close() {
    stop();
    sound_ = PcmBuffer{};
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
    readFrame_ = 0;
    resetStream();
}

void Player::setVolume(int volume) {
    volume_ = std::clamp(volume, 0, 100);
}

void Player::setTempoPercent(double percent) {
    const double tempo = std::clamp(percent, kMinTempo, kMaxTempo);
    if (playing_) {
        startFrame_ = static_cast<double>(positionFrames());
        startedMs_ = clock_.elapsedMs();
    }
    tempo_ = tempo;
    if (playing_)
        armEnd();
    if (rendering_) {
        if (stretch_)
            stretch_->setTempoChange(tempo_);
        else if (tempo_ != 0.0)
            resetStream();  // continues from the current read position through the stretcher
    }
}

double Player::lengthMs() const {
    return sound_.durationMs() / speed();
}

qint64 Player::positionFrames() const {
    if (!playing_)
        return 0;
    const double elapsed = static_cast<double>(clock_.elapsedMs() - startedMs_);
    const double frame = startFrame_ + elapsed * sound_.sampleRate / 1000.0 * speed();
    return std::min(static_cast<qint64>(frame), sound_.frames());
}

void Player::armEnd() {
    const double remainingMs = (sound_.frames() - startFrame_) * 1000.0 / sound_.sampleRate / speed();
    endTimer_.start(static_cast<int>(std::ceil(std::max(0.0, remainingMs))));
}

void Player::resetStream() {
    if (tempo_ == 0.0 && sound_.sampleRate == outputRate_) {
        stretch_.reset();
    } else {
        stretch_ = std::make_unique<soundtouch::SoundTouch>();
        stretch_->setSampleRate(static_cast<uint>(sound_.sampleRate));
        stretch_->setChannels(static_cast<uint>(sound_.channels));
        stretch_->setTempoChange(tempo_);
        // Resampling to the output rate: a rate change of source/output, heard at the output rate, keeps
        // the pitch.
        stretch_->setRate(static_cast<double>(sound_.sampleRate) / outputRate_);
    }
    flushed_ = false;
    rendering_ = true;
}

int Player::pullFrames(float* dest, int frames) {
    const int channels = sound_.channels;
    if (!stretch_) {
        const int n = static_cast<int>(std::min<qint64>(frames, sound_.frames() - readFrame_));
        std::memcpy(dest, sound_.samples.data() + readFrame_ * channels, sizeof(float) * n * channels);
        readFrame_ += n;
        return n;
    }
    while (static_cast<int>(stretch_->numSamples()) < frames && !flushed_) {
        const qint64 n = std::min<qint64>(kFeedFrames, sound_.frames() - readFrame_);
        if (n > 0) {
            stretch_->putSamples(sound_.samples.data() + readFrame_ * channels, static_cast<uint>(n));
            readFrame_ += n;
        } else {
            stretch_->flush();
            flushed_ = true;
        }
    }
    return static_cast<int>(stretch_->receiveSamples(dest, static_cast<uint>(frames)));
}

void Player::renderAdd(float* out, int frames) {
    if (!rendering_)
        return;
    const int in = sound_.channels;
    scratch_.resize(static_cast<size_t>(frames) * in);
    const int n = pullFrames(scratch_.data(), frames);
    if (n < frames)
        rendering_ = false;  // the stream is exhausted
    const float gain = volume_ / 100.0f;
    if (gain == 0.0f)
        return;
    for (int i = 0; i < n; ++i) {
        const float* src = scratch_.data() + static_cast<size_t>(i) * in;
        float* dst = out + static_cast<size_t>(i) * outputChannels_;
        if (outputChannels_ == 1 && in > 1) {
            float sum = 0;
            for (int c = 0; c < in; ++c)
                sum += src[c];
            dst[0] += gain * sum / static_cast<float>(in);
        } else {
            for (int c = 0; c < outputChannels_; ++c)
                dst[c] += gain * src[in == 1 ? 0 : c % in];
        }
    }
}

void Player::ended() {
    playing_ = false;
    if (onEnd_)
        onEnd_();
}

}  // namespace yx
