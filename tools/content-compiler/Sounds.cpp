#include "Sounds.h"

#include <cmath>

namespace yx::content {

namespace {

constexpr int kRate = 44100;

// One note of a chime: its pitch, start and length in milliseconds, and whether it is a soft buzz
// (odd harmonics) rather than a bell (a sine with one overtone).
struct Note {
    double hz;
    int startMs;
    int lengthMs;
    bool buzz = false;
};

PcmBuffer render(const std::vector<Note>& notes, float level) {
    int endMs = 0;
    for (const Note& n : notes) {
        endMs = std::max(endMs, n.startMs + n.lengthMs);
    }
    PcmBuffer pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 2;
    const qint64 frames = static_cast<qint64>(endMs) * kRate / 1000;
    pcm.samples.assign(frames * 2, 0.0f);
    for (const Note& n : notes) {
        const qint64 first = static_cast<qint64>(n.startMs) * kRate / 1000;
        const qint64 count = static_cast<qint64>(n.lengthMs) * kRate / 1000;
        for (qint64 i = 0; i < count && first + i < frames; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double attack = std::min(1.0, t / 0.005);  // no click at the start
            const double decay = std::exp(-4.0 * t * 1000.0 / n.lengthMs);
            const double release = std::min(1.0, (count - i) / (0.01 * kRate));  // nor at the end
            double wave;
            if (n.buzz) {
                wave = std::sin(2 * M_PI * n.hz * t) + std::sin(6 * M_PI * n.hz * t) / 3 +
                       std::sin(10 * M_PI * n.hz * t) / 5;
            } else {
                wave = std::sin(2 * M_PI * n.hz * t) + 0.3 * std::sin(4 * M_PI * n.hz * t);
            }
            const float v = static_cast<float>(level * attack * decay * release * wave);
            pcm.samples[(first + i) * 2] += v;
            pcm.samples[(first + i) * 2 + 1] += v;
        }
    }
    return pcm;
}

// Equal-tempered pitch of a MIDI note number.
double pitch(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace

std::vector<EffectSound> effectSounds() {
    return {
        // A bright rising third: right.
        {"ok.wav", render({{pitch(84), 0, 180}, {pitch(88), 90, 320}}, 0.35f)},
        // Two low falling notes: wrong answer.
        {"no.wav", render({{pitch(62), 0, 180}, {pitch(57), 140, 300}}, 0.4f)},
        // A slow descending minor line: time is up.
        {"Fail.wav", render({{pitch(67), 0, 260}, {pitch(63), 220, 260}, {pitch(60), 440, 600}}, 0.35f)},
        // A quick rising arpeggio: a deal cleared.
        {"pass.wav", render({{pitch(72), 0, 160}, {pitch(76), 100, 160}, {pitch(79), 200, 360}}, 0.35f)},
        // A short soft buzz: a wrong pair.
        {"WRONG.wav", render({{pitch(45), 0, 260, true}}, 0.3f)},
        // A fanfare ending on a long chord: the lesson won.
        {"Win.wav", render({{pitch(72), 0, 150},
                            {pitch(76), 150, 150},
                            {pitch(79), 300, 150},
                            {pitch(84), 450, 900},
                            {pitch(79), 450, 900},
                            {pitch(76), 450, 900}},
                           0.25f)},
    };
}

QByteArray silenceMp3(int seconds) {
    PcmBuffer pcm;
    pcm.sampleRate = kRate;
    pcm.channels = 2;
    pcm.samples.assign(static_cast<size_t>(seconds) * kRate * 2, 0.0f);
    return encodeMp3(pcm);
}

}  // namespace yx::content
