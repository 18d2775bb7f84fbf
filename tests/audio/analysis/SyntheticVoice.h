#pragma once
// Speech-like test signals: a harmonic voice whose pitch follows a contour and whose spectrum passes
// through vowel formants syllable by syllable, with silence before and after. Used by the analysis tests
// and the scoring benchmark, where a plain tone is too simple to stand for a voice.

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "audio/AudioFile.h"

namespace yx::test {

struct Vowel {
    double f1, f2, f3;  // formant frequencies in Hz
};
inline constexpr Vowel kVowelA{800, 1200, 2500};
inline constexpr Vowel kVowelI{300, 2300, 3000};
inline constexpr Vowel kVowelU{350, 1300, 2400};
inline constexpr Vowel kVowelE{500, 1900, 2600};
inline constexpr Vowel kVowelO{500, 900, 2500};

struct VoiceShape {
    std::vector<Vowel> syllables = {kVowelA, kVowelI, kVowelU, kVowelE, kVowelO};
    double syllableMs = 180;
    // Pitch in Hz over the voice, `u` running from 0 to 1: by default a rise and fall of 5 semitones.
    std::function<double(double u)> pitch = [](double u) {
        return 120 * std::exp2(5.0 / 12 * std::sin(std::numbers::pi * u));
    };
    double stretch = 1.0;  // the same voice spoken this many times slower (pitch unchanged)
    double leadMs = 300;   // silence before and after
    float amplitude = 0.3f;
    int sampleRate = 44100;
    int channels = 1;
};

inline PcmBuffer syntheticVoice(const VoiceShape& voice) {
    const double voiceMs = voice.syllableMs * static_cast<double>(voice.syllables.size()) * voice.stretch;
    const auto lead = static_cast<qint64>(voice.leadMs * voice.sampleRate / 1000);
    const auto voiced = static_cast<qint64>(voiceMs * voice.sampleRate / 1000);
    PcmBuffer pcm;
    pcm.sampleRate = voice.sampleRate;
    pcm.channels = voice.channels;
    pcm.samples.assign(static_cast<std::size_t>((2 * lead + voiced) * voice.channels), 0.0f);

    const auto resonance = [](double f, double centre, double width) {
        const double x = (f - centre) / width;
        return 1.0 / (1.0 + x * x);
    };
    double phase = 0;
    const double n = static_cast<double>(voice.syllables.size());
    for (qint64 s = 0; s < voiced; ++s) {
        const double u = static_cast<double>(s) / static_cast<double>(voiced);  // 0–1 over the voice
        const double at = u * n;                                                // position in syllables
        const auto index = std::min(static_cast<std::size_t>(at), voice.syllables.size() - 1);
        const Vowel& v = voice.syllables[index];
        const Vowel& next = voice.syllables[std::min(index + 1, voice.syllables.size() - 1)];
        const double glide = std::clamp((at - static_cast<double>(index) - 0.7) / 0.3, 0.0, 1.0);
        const Vowel f{v.f1 + glide * (next.f1 - v.f1), v.f2 + glide * (next.f2 - v.f2),
                      v.f3 + glide * (next.f3 - v.f3)};
        const double f0 = voice.pitch(u);
        phase += 2 * std::numbers::pi * f0 / voice.sampleRate;
        double value = 0;
        for (int k = 1; k * f0 < std::min(5000.0, voice.sampleRate / 2.0); ++k) {
            const double hz = k * f0;
            const double gain =
                resonance(hz, f.f1, 90) + 0.7 * resonance(hz, f.f2, 120) + 0.4 * resonance(hz, f.f3, 150);
            value += gain / std::sqrt(k) * std::sin(k * phase);
        }
        // Each syllable swells and fades a little; the voice as a whole starts and ends softly.
        const double syllable = 0.6 + 0.4 * std::sin(std::numbers::pi * (at - std::floor(at)));
        const double edges = std::min({1.0, u * 20, (1 - u) * 20});
        const auto sample = static_cast<float>(voice.amplitude * 0.25 * value * syllable * edges);
        for (int c = 0; c < voice.channels; ++c)
            pcm.samples[static_cast<std::size_t>((lead + s) * voice.channels + c)] = sample;
    }
    return pcm;
}

// `pcm` scaled by `db` decibels.
inline PcmBuffer louder(PcmBuffer pcm, double db) {
    const auto gain = static_cast<float>(std::pow(10.0, db / 20));
    for (float& s : pcm.samples)
        s *= gain;
    return pcm;
}

}  // namespace yx::test
