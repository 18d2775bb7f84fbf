/*
 * Prepares sound for voice analysis: monoAt averages the channels and resamples through
 * libsamplerate, loudnessLufs measures with libebur128, and normaliseLoudness scales to a target;
 * makeAnalysisSignal chains them in that order.
 */
#include "audio/analysis/AnalysisSignal.h"

#include <ebur128.h>
#include <samplerate.h>

#include <cmath>
#include <limits>
#include <memory>

#include "core/Error.h"

namespace yx {
namespace {

constexpr double kGatingBlockMs = 400;

}  // namespace

std::vector<float> monoAt(const PcmBuffer& pcm, int rate) {
    const qint64 frames = pcm.frames();
    std::vector<float> mono(static_cast<std::size_t>(frames));
    if (pcm.channels <= 0 || frames == 0)
        return {};
    for (qint64 f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < pcm.channels; ++c)
            sum += pcm.samples[static_cast<std::size_t>(f * pcm.channels + c)];
        mono[static_cast<std::size_t>(f)] = sum / static_cast<float>(pcm.channels);
    }
    if (pcm.sampleRate == rate)
        return mono;

    const double ratio = static_cast<double>(rate) / pcm.sampleRate;
    // The output gets one slot beyond the rounded-up length; 44 100 frames going from 44 100 Hz to
    // 16 000 Hz give 16 001 slots, and only the frames actually generated are kept.
    std::vector<float> out(static_cast<std::size_t>(std::ceil(static_cast<double>(frames) * ratio)) + 1);
    SRC_DATA data{};
    data.data_in = mono.data();
    data.input_frames = static_cast<long>(mono.size());
    data.data_out = out.data();
    data.output_frames = static_cast<long>(out.size());
    data.src_ratio = ratio;
    if (const int error = src_simple(&data, SRC_SINC_FASTEST, 1); error != 0)
        throw Error(QStringLiteral("Resampling failed: %1").arg(QString::fromUtf8(src_strerror(error))));
    out.resize(static_cast<std::size_t>(data.output_frames_gen));
    return out;
}

double loudnessLufs(const std::vector<float>& mono, int rate) {
    constexpr double kSilent = -std::numeric_limits<double>::infinity();
    if (mono.empty() || rate <= 0)
        return kSilent;
    // ebur128_destroy takes the address of the pointer, so the deleter wraps it; the state is
    // freed on every return and on the throw.
    const auto destroy = [](ebur128_state* s) { ebur128_destroy(&s); };
    std::unique_ptr<ebur128_state, decltype(destroy)> state(
        ebur128_init(1, static_cast<unsigned long>(rate), EBUR128_MODE_I), destroy);
    if (!state)
        throw Error(QStringLiteral("The loudness meter could not be set up"));
    ebur128_add_frames_float(state.get(), mono.data(), mono.size());
    double lufs = kSilent;
    if (ebur128_loudness_global(state.get(), &lufs) != EBUR128_SUCCESS || !std::isfinite(lufs)) {
        // Shorter than a gating block (or all below the absolute gate): the momentary loudness spans the
        // block, the sound and silence before it, so it is raised by the share of the block the sound fills.
        const double ms = static_cast<double>(mono.size()) * 1000 / rate;
        // For 100 ms of sound the momentary value is raised by 10·log10(400/100), about 6 dB; a
        // sound of 400 ms or more that still has no gated value counts as silent.
        if (ms >= kGatingBlockMs || ebur128_loudness_momentary(state.get(), &lufs) != EBUR128_SUCCESS)
            lufs = kSilent;
        else
            lufs += 10 * std::log10(kGatingBlockMs / ms);
    }
    return std::isfinite(lufs) ? lufs : kSilent;
}

double normaliseLoudness(std::vector<float>& mono, int rate, double targetLufs) {
    const double lufs = loudnessLufs(mono, rate);
    if (!std::isfinite(lufs))
        return lufs;
    // The gain is in amplitude, so a −33 LUFS signal brought to −23 is multiplied by 10^(10/20),
    // about 3.16.
    const auto gain = static_cast<float>(std::pow(10.0, (targetLufs - lufs) / 20.0));
    for (float& s : mono)
        s *= gain;
    return lufs;
}

AnalysisSignal makeAnalysisSignal(const PcmBuffer& pcm) {
    AnalysisSignal signal;
    signal.samples = monoAt(pcm, kAnalysisRate);
    // Loudness is measured after resampling, on the very samples that are then scaled.
    signal.originalLufs = normaliseLoudness(signal.samples, kAnalysisRate, kAnalysisLoudness);
    return signal;
}

}  // namespace yx
