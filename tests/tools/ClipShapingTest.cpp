// Trimming clips to their voice and bringing them to one loudness, on synthetic sounds built to look like
// speech in the ways that matter: a faint noise floor, soft fricative onsets, a fading nasal end, and clicks
// or bursts in the silence that are not voice.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "Loudness.h"
#include "VoiceTrim.h"
#include "audio/AudioFile.h"

namespace yx::test {
namespace {

using namespace yx::content;

constexpr int kRate = 44100;

qint64 frameAt(double ms) {
    return static_cast<qint64>(ms * kRate / 1000.0);
}

double msAt(qint64 frame) {
    return static_cast<double>(frame) * 1000.0 / kRate;
}

float fromDb(double db) {
    return static_cast<float>(std::pow(10.0, db / 20.0));
}

// A mono sound of `ms` milliseconds of white noise at `floorDb` RMS (digital silence for -inf).
PcmBuffer floor(int ms, double floorDb) {
    PcmBuffer pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 1;
    pcm.samples.assign(frameAt(ms), 0.0f);
    if (std::isfinite(floorDb)) {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> uniform(-1, 1);
        const float amplitude = fromDb(floorDb) * std::sqrt(3.0f);
        for (float& s : pcm.samples) {
            s = amplitude * uniform(random);
        }
    }
    return pcm;
}

// Adds white noise at `rmsDb` over [fromMs, toMs): a fricative such as the h of は or the s of さ.
void addNoise(PcmBuffer& pcm, double fromMs, double toMs, double rmsDb) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> uniform(-1, 1);
    const float amplitude = fromDb(rmsDb) * std::sqrt(3.0f);
    for (qint64 f = frameAt(fromMs); f < frameAt(toMs); ++f) {
        pcm.samples[f] += amplitude * uniform(random);
    }
}

// Adds a tone over [fromMs, toMs) starting at `peakDb` and falling by `fallDb` by its end: a vowel (no fall)
// or a nasal fading out.
void addTone(PcmBuffer& pcm, double fromMs, double toMs, double peakDb, double fallDb = 0) {
    const qint64 first = frameAt(fromMs);
    const qint64 count = frameAt(toMs) - first;
    for (qint64 i = 0; i < count; ++i) {
        const double db = peakDb - fallDb * static_cast<double>(i) / static_cast<double>(count);
        pcm.samples[first + i] += fromDb(db) * static_cast<float>(std::sin(2 * M_PI * 220.0 * i / kRate));
    }
}

struct VoiceCase {
    const char* name;
    PcmBuffer pcm;
    double earliestBeginMs, latestBeginMs;  // where the voice must be found to begin
    double earliestEndMs, latestEndMs;      // and to end
};

std::vector<VoiceCase> voiceCases() {
    std::vector<VoiceCase> cases;
    {  // ふ, は: a faint fricative 18 dB under the vowel, 20 dB over the floor, then the vowel.
        PcmBuffer pcm = floor(1200, -66);
        addNoise(pcm, 400, 470, -46);
        addTone(pcm, 470, 800, -12);
        cases.push_back({"soft fricative onset", pcm, 390, 410, 800, 810});
    }
    {  // さ in a clip whose noise floor lies only 40 dB under the voice.
        PcmBuffer pcm = floor(1200, -50);
        addNoise(pcm, 400, 480, -32);
        addTone(pcm, 480, 800, -10);
        cases.push_back({"fricative over a high floor", pcm, 390, 410, 800, 810});
    }
    {  // ん: the vowel, then a nasal fading 36 dB over 200 ms into the floor.
        PcmBuffer pcm = floor(1400, -66);
        addTone(pcm, 400, 700, -12);
        addTone(pcm, 700, 900, -20, 36);
        cases.push_back({"fading nasal end", pcm, 390, 410, 860, 910});
    }
    {  // A click 250 ms before the voice and a synthesiser's burst of noise 400 ms after it.
        PcmBuffer pcm = floor(1500, -66);
        addNoise(pcm, 150, 152, -6);
        addTone(pcm, 400, 700, -12);
        addNoise(pcm, 1100, 1130, -50);
        cases.push_back({"click and end burst", pcm, 390, 410, 700, 710});
    }
    {  // A plosive burst, its closure, then the vowel: one stretch of voice from the burst.
        PcmBuffer pcm = floor(1200, -66);
        addNoise(pcm, 400, 430, -30);
        addTone(pcm, 480, 800, -12);
        cases.push_back({"plosive burst before a gap", pcm, 390, 410, 800, 810});
    }
    {  // Voice from the first sample to the last: nothing to find around it.
        PcmBuffer pcm = floor(600, -std::numeric_limits<double>::infinity());
        addTone(pcm, 0, 600, -12);
        cases.push_back({"no silence at all", pcm, 0, 0, 600, 600});
    }
    return cases;
}

TEST(FindVoice, FindsSoftOnsetsAndFadingEndsButNotClicks) {
    for (const VoiceCase& c : voiceCases()) {
        SCOPED_TRACE(c.name);
        const std::optional<FrameSpan> voice = findVoice(c.pcm);
        ASSERT_TRUE(voice.has_value());
        EXPECT_GE(msAt(voice->begin), c.earliestBeginMs);
        EXPECT_LE(msAt(voice->begin), c.latestBeginMs);
        EXPECT_GE(msAt(voice->end), c.earliestEndMs);
        EXPECT_LE(msAt(voice->end), c.latestEndMs);
    }
}

TEST(FindVoice, SilenceHasNone) {
    EXPECT_FALSE(findVoice(floor(1000, -std::numeric_limits<double>::infinity())).has_value());
    EXPECT_FALSE(findVoice(PcmBuffer{}).has_value());
}

TEST(TrimToVoice, KeepsTheMarginsAroundTheVoiceAndFadesTheCut) {
    const TrimSettings settings;
    for (const VoiceCase& c : voiceCases()) {
        SCOPED_TRACE(c.name);
        const FrameSpan voice = *findVoice(c.pcm);
        PcmBuffer trimmed = c.pcm;
        trimToVoice(trimmed, settings);
        const qint64 begin = std::max<qint64>(0, voice.begin - frameAt(settings.leadMarginMs));
        const qint64 end = std::min(c.pcm.frames(), voice.end + frameAt(settings.tailMarginMs));
        ASSERT_EQ(trimmed.frames(), end - begin);
        // Past the fades, every sample is the original one: nothing of the voice is cut or changed.
        const qint64 fade = frameAt(settings.fadeMs);
        for (qint64 f = fade; f < trimmed.frames() - fade; ++f) {
            ASSERT_EQ(trimmed.samples[f], c.pcm.samples[begin + f]) << "frame " << f;
        }
        // The fades start and end at (almost) nothing, so the cut does not click.
        EXPECT_LE(std::abs(trimmed.samples.front()), 0.01f * std::abs(c.pcm.samples[begin]) + 1e-6f);
        EXPECT_LE(std::abs(trimmed.samples.back()), 0.01f * std::abs(c.pcm.samples[end - 1]) + 1e-6f);
    }
}

TEST(TrimToVoice, TheMarginsAreSettings) {
    PcmBuffer pcm = floor(1500, -66);
    addTone(pcm, 500, 800, -12);
    trimToVoice(pcm, TrimSettings{20, 40, 5});
    EXPECT_NEAR(pcm.durationMs(), 20 + 300 + 40, 1);
}

TEST(TrimToVoice, StereoChannelsStayTogether) {
    PcmBuffer mono = floor(1200, -66);
    addTone(mono, 400, 700, -12);
    PcmBuffer stereo = mono;
    stereo.channels = 2;
    stereo.samples.clear();
    for (const float s : mono.samples) {
        stereo.samples.insert(stereo.samples.end(), {s, -s});
    }
    trimToVoice(mono);
    trimToVoice(stereo);
    ASSERT_EQ(stereo.frames(), mono.frames());
    for (qint64 f = 0; f < mono.frames(); ++f) {
        ASSERT_EQ(stereo.samples[f * 2], mono.samples[f]);
        ASSERT_EQ(stereo.samples[f * 2 + 1], -mono.samples[f]);
    }
}

// A 997 Hz sine of `peakDb` lasting `ms`, on `channels` channels.
PcmBuffer sine(double peakDb, int ms, int channels) {
    return makeTone(997, ms, kRate, channels, fromDb(peakDb));
}

TEST(IntegratedLoudness, MeasuresASineAsTheStandardDoes) {
    // Two channels of a sine peaking at -20 dBFS read -20 LUFS; one channel is heard on both speakers.
    EXPECT_NEAR(integratedLoudness(sine(-20, 2000, 2)), -20.0, 0.1);
    EXPECT_NEAR(integratedLoudness(sine(-20, 2000, 1)), -20.0, 0.1);
    // Shorter than one gating block: measured over repetitions, not lost.
    EXPECT_NEAR(integratedLoudness(sine(-20, 150, 1)), -20.0, 0.2);
    EXPECT_TRUE(std::isinf(integratedLoudness(floor(1000, -std::numeric_limits<double>::infinity()))));
    EXPECT_NEAR(truePeak(sine(-20, 500, 2)), -20.0, 0.1);
}

TEST(NormaliseLoudness, BringsEveryKindOfClipToTheTargetUnderTheCeiling) {
    PcmBuffer spiky = sine(-32, 1500, 1);
    for (qint64 f = 0; f < spiky.frames(); f += frameAt(100)) {
        spiky.samples[f] = 0.9f;  // clicks 30 dB above the tone: the gain the tone needs would clip them
    }
    PcmBuffer speechLike = floor(1500, -66);
    addNoise(speechLike, 300, 380, -40);
    addTone(speechLike, 380, 900, -14);
    addTone(speechLike, 900, 1100, -20, 30);
    const std::vector<std::pair<const char*, PcmBuffer>> cases = {
        {"quiet", sine(-45, 1000, 1)}, {"loud", sine(-1, 1000, 2)},
        {"short", sine(-30, 200, 1)},  {"spiky", spiky},
        {"speech-like", speechLike},
    };
    for (const LoudnessSettings& settings : {LoudnessSettings{}, LoudnessSettings{-23, -2}}) {
        for (auto [name, pcm] : cases) {
            SCOPED_TRACE(name);
            SCOPED_TRACE(settings.targetLufs);
            const qint64 frames = pcm.frames();
            normaliseLoudness(pcm, settings);
            EXPECT_EQ(pcm.frames(), frames);
            EXPECT_NEAR(integratedLoudness(pcm), settings.targetLufs, 0.5);
            EXPECT_LE(truePeak(pcm), settings.truePeakCeilingDbtp);
        }
    }
}

TEST(NormaliseLoudness, LeavesSilenceAlone) {
    PcmBuffer silence = floor(500, -std::numeric_limits<double>::infinity());
    normaliseLoudness(silence);
    for (const float s : silence.samples) {
        ASSERT_EQ(s, 0.0f);
    }
}

TEST(ClipSettings, EveryValueIsInTheCacheKeyText) {
    EXPECT_NE(describe(TrimSettings{}), describe(TrimSettings{71, 80, 5}));
    EXPECT_NE(describe(TrimSettings{}), describe(TrimSettings{70, 81, 5}));
    EXPECT_NE(describe(TrimSettings{}), describe(TrimSettings{70, 80, 6}));
    EXPECT_NE(describe(LoudnessSettings{}), describe(LoudnessSettings{-19, -1}));
    EXPECT_NE(describe(LoudnessSettings{}), describe(LoudnessSettings{-18, -2}));
}

}  // namespace
}  // namespace yx::test
