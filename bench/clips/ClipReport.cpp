// clip_report: measures the clips of a compiled course.
//
//   clip_report <program-folder> [--list]
//       For every word, sentence and kana clip: its length, the silence before and after its voice, its
//       integrated loudness (LUFS) and true peak (dBTP); then the distribution of each per kind, and how
//       many word and sentence clips break the limits (lead ≤ 80 ms, trail ≤ 120 ms, −18 ± 1 LUFS,
//       true peak ≤ −1 dBTP). Exits with 1 when any does.
//   clip_report --edges <before-folder> <after-folder> <code>...
//       The listening check of trimming: finds each clip (a sound code, or a kana code such as 026) of the
//       second course inside the same clip of the first, untrimmed one, and compares the energy of the
//       first and last 30 ms of voice and of the 50 ms before and after it, each relative to its clip's
//       loudest 10 ms, so that a cut consonant or a cut-off final ん shows as a drop.

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <vector>

#include "Loudness.h"
#include "VoiceTrim.h"
#include "audio/AudioFile.h"
#include "content/ContentStore.h"

namespace {

using namespace yx;

// The limits that report applies to word and sentence clips only. Kana clips are measured and
// summarised, but they are never counted as broken.
constexpr double kMaxLeadMs = 80;
constexpr double kMaxTrailMs = 120;
constexpr double kTargetLufs = -18;
constexpr double kLoudnessToleranceLu = 1;
constexpr double kMaxTruePeakDbtp = -1;

// Writes the line and a newline to standard output, in the local 8-bit encoding that qPrintable
// gives.
void print(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
}

// One clip as clipsOf gathers it: its code, its kind and its encoded bytes. The bytes are empty
// when the store has no sound for the code.
struct Clip {
    QString code;
    QString kind;  // "word", "sentence" or "kana"
    QByteArray bytes;
};

// What measure finds for one clip. Every field is in milliseconds except lufs (integrated
// loudness) and dbtp (true peak). report keeps one Measure per clip, grouped by kind, and builds
// each summary column from them through member pointers.
struct Measure {
    double lengthMs = 0;
    double leadMs = 0;
    double trailMs = 0;
    double lufs = 0;
    double dbtp = 0;
};

// Walks every unit, each lesson of the unit, and within a lesson its words and then its texts. The
// kana come after all units, so this order is also the order of the --list output. A word or text
// whose sound code has no clip in the store gets empty bytes instead of being dropped, so it still
// gets a row.
std::vector<Clip> clipsOf(ContentStore& store) {
    std::vector<Clip> clips;
    for (const QString& unit : store.unitTitles()) {
        for (const QString& lesson : store.lessonNames(unit)) {
            for (const WordRecord& w : store.words(lesson)) {
                clips.push_back({w.soundCode, "word", store.clipSound(w.soundCode).value_or(QByteArray())});
            }
            for (const TextRecord& t : store.allTexts(lesson)) {
                clips.push_back(
                    {t.soundCode, "sentence", store.clipSound(t.soundCode).value_or(QByteArray())});
            }
        }
    }
    for (const KanaRecord& k : store.kana()) {
        clips.push_back({k.code, "kana", k.sound});
    }
    return clips;
}

Measure measure(const PcmBuffer& pcm) {
    Measure m;
    m.lengthMs = pcm.durationMs();
    const double msPerFrame = 1000.0 / pcm.sampleRate;
    // findVoice gives the frame span of the voice. Lead is the frames before its begin, and trail
    // is the frames from its end to the last frame, each converted with msPerFrame. For example,
    // at 44100 Hz a voice that begins at frame 2205 gives a lead of 2205 × 1000 / 44100 = 50 ms.
    if (const std::optional<content::FrameSpan> voice = content::findVoice(pcm)) {
        m.leadMs = static_cast<double>(voice->begin) * msPerFrame;
        m.trailMs = static_cast<double>(pcm.frames() - voice->end) * msPerFrame;
    } else {
        // When no voice is found, the whole clip counts as both lead and trail. A silent 500 ms
        // word clip therefore reports lead 500 and trail 500, and fails both limits.
        m.leadMs = m.trailMs = m.lengthMs;
    }
    m.lufs = content::integratedLoudness(pcm);
    m.dbtp = content::truePeak(pcm);
    return m;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    return values[static_cast<size_t>(std::lround(p * static_cast<double>(values.size() - 1)))];
}

// Each of the five percentile calls sorts its own copy of the values.
QString distribution(const std::vector<double>& values) {
    return QStringLiteral("min %1  p10 %2  median %3  p90 %4  max %5")
        .arg(percentile(values, 0), 7, 'f', 1)
        .arg(percentile(values, 0.1), 7, 'f', 1)
        .arg(percentile(values, 0.5), 7, 'f', 1)
        .arg(percentile(values, 0.9), 7, 'f', 1)
        .arg(percentile(values, 1), 7, 'f', 1);
}

// Returns 0 when every word and sentence clip is within the limits, otherwise 1. The per-kind
// summaries are printed after all clips, in the map's key order of kind.
int report(const QString& folder, bool list) {
    ContentStore store{ProgramFolder(folder)};
    std::map<QString, std::vector<Measure>> byKind;
    int broken = 0;
    for (const Clip& clip : clipsOf(store)) {
        const Measure m = measure(decodeMemory(clip.bytes, clip.code));
        byKind[clip.kind].push_back(m);
        QStringList faults;
        // Kana clips skip every check, so their faults list stays empty and their --list line
        // names no fault.
        if (clip.kind != QLatin1String("kana")) {
            if (m.leadMs > kMaxLeadMs) {
                faults << "lead";
            }
            if (m.trailMs > kMaxTrailMs) {
                faults << "trail";
            }
            // A clip passes within 1 LU of −18, so −17.2 LUFS passes and −19.3 LUFS fails as
            // "loudness".
            if (std::abs(m.lufs - kTargetLufs) > kLoudnessToleranceLu) {
                faults << "loudness";
            }
            if (m.dbtp > kMaxTruePeakDbtp) {
                faults << "peak";
            }
            // broken counts clips, not faults: a clip that fails both lead and peak adds one.
            broken += faults.isEmpty() ? 0 : 1;
        }
        if (list) {
            print(QStringLiteral("%1 %2 length %3 ms  lead %4 ms  trail %5 ms  %6 LUFS  %7 dBTP  %8")
                      .arg(clip.code, -12)
                      .arg(clip.kind, -8)
                      .arg(m.lengthMs, 6, 'f', 0)
                      .arg(m.leadMs, 4, 'f', 0)
                      .arg(m.trailMs, 4, 'f', 0)
                      .arg(m.lufs, 6, 'f', 1)
                      .arg(m.dbtp, 5, 'f', 1)
                      .arg(faults.join(u' ')));
        }
    }
    for (const auto& [kind, measures] : byKind) {
        print(QStringLiteral("%1 clips: %2").arg(kind).arg(measures.size()));
        // Takes one Measure field through a member pointer, collects it over every clip of this
        // kind and turns it into a distribution line, so the five rows share this one lambda.
        const auto column = [&](double Measure::*field) {
            std::vector<double> values;
            for (const Measure& m : measures) {
                values.push_back(m.*field);
            }
            return distribution(values);
        };
        print(QStringLiteral("  length ms  %1").arg(column(&Measure::lengthMs)));
        print(QStringLiteral("  lead ms    %1").arg(column(&Measure::leadMs)));
        print(QStringLiteral("  trail ms   %1").arg(column(&Measure::trailMs)));
        print(QStringLiteral("  LUFS       %1").arg(column(&Measure::lufs)));
        print(QStringLiteral("  dBTP       %1").arg(column(&Measure::dbtp)));
    }
    print(QStringLiteral("word and sentence clips outside the limits (lead ≤ %1 ms, trail ≤ %2 ms, %3 ± %4 "
                         "LUFS, peak ≤ %5 dBTP): %6")
              .arg(kMaxLeadMs)
              .arg(kMaxTrailMs)
              .arg(kTargetLufs)
              .arg(kLoudnessToleranceLu)
              .arg(kMaxTruePeakDbtp)
              .arg(broken));
    return broken == 0 ? 0 : 1;
}

// The clip's channels mixed to one.
std::vector<float> mono(const PcmBuffer& pcm) {
    // Averages the channels of each frame, so stereo gives (L + R) / 2. The samples are read
    // interleaved frame by frame, at index f × channels + c.
    std::vector<float> out(pcm.frames(), 0.0f);
    for (qint64 f = 0; f < pcm.frames(); ++f) {
        for (int c = 0; c < pcm.channels; ++c) {
            out[f] += pcm.samples[f * pcm.channels + c] / static_cast<float>(pcm.channels);
        }
    }
    return out;
}

// Normalised cross-correlation of b against a shifted by offset, using every step-th frame and
// stopping at the end of either vector. The result lies between −1 and 1, and it is 0 when either
// side has no energy in the overlap.
double correlation(const std::vector<float>& a, const std::vector<float>& b, qint64 offset, qint64 step) {
    double ab = 0, aa = 0, bb = 0;
    for (qint64 i = 0; i < static_cast<qint64>(b.size()) && i + offset < static_cast<qint64>(a.size());
         i += step) {
        ab += static_cast<double>(a[i + offset]) * b[i];
        aa += static_cast<double>(a[i + offset]) * a[i + offset];
        bb += static_cast<double>(b[i]) * b[i];
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Where `part` starts inside `whole` (in frames): a coarse search over every 16th offset, then a fine one.
qint64 findOffset(const std::vector<float>& whole, const std::vector<float>& part) {
    // span is how many frames longer whole is than part. When part is the longer one, the coarse
    // pass tries offset 0 only.
    const auto span = static_cast<qint64>(whole.size()) - static_cast<qint64>(part.size());
    qint64 best = 0;
    // Starts below −1, the lowest possible correlation, so the first offset tried always becomes
    // best.
    double bestScore = -2;
    // The coarse pass tries every 16th offset and scores every 4th frame. The fine pass then tries
    // each offset within 16 of the coarse best and scores every frame; a coarse best of 480 gives
    // fine tries from 464 to 496. bestScore carries over, so a fine offset only wins when its full
    // score beats the coarse step-4 score.
    for (qint64 d = 0; d <= std::max<qint64>(0, span); d += 16) {
        if (const double score = correlation(whole, part, d, 4); score > bestScore) {
            bestScore = score;
            best = d;
        }
    }
    const qint64 coarse = best;
    for (qint64 d = std::max<qint64>(0, coarse - 16); d <= coarse + 16; ++d) {
        if (const double score = correlation(whole, part, d, 1); score > bestScore) {
            bestScore = score;
            best = d;
        }
    }
    return best;
}

// Energy of frames [from, from + ms) in dB relative to the loudest 10 ms window of the clip.
double relativeEnergy(const std::vector<float>& x, int rate, qint64 from, int ms) {
    // energyOf clamps its range to the vector, so a span that starts before 0 or runs past the end
    // adds only the frames inside it.
    const auto energyOf = [&](qint64 a, qint64 b) {
        double e = 0;
        for (qint64 i = std::max<qint64>(0, a); i < std::min<qint64>(b, static_cast<qint64>(x.size())); ++i) {
            e += static_cast<double>(x[i]) * x[i];
        }
        return e;
    };
    // The window is 10 ms, which is 441 frames at 44100 Hz. loudest is the mean power of the
    // loudest of these non-overlapping windows. A short last window is still divided by the full
    // window length.
    const qint64 window = rate / 100;
    double loudest = 0;
    for (qint64 i = 0; i < static_cast<qint64>(x.size()); i += window) {
        loudest = std::max(loudest, energyOf(i, i + window) / static_cast<double>(window));
    }
    // length is the span in frames, so 30 ms at 44100 Hz is 1323 frames. A span with a hundredth
    // of the loudest power gives −20 dB. The 1e-20 floor keeps log10 finite for digital silence.
    const qint64 length = static_cast<qint64>(rate) * ms / 1000;
    const double mean = energyOf(from, from + length) / static_cast<double>(length);
    return 10.0 * std::log10(std::max(mean, 1e-20) / loudest);
}

// A code starting with "QELT" is looked up as a sound code, and any other code as a kana code.
// Returns nullopt when the lookup finds nothing.
std::optional<QByteArray> findClip(ContentStore& store, const QString& code) {
    if (code.startsWith(QLatin1String("QELT"))) {
        return store.clipSound(code);
    }
    if (const std::optional<KanaRecord> kana = store.kanaByCode(code)) {
        return kana->sound;
    }
    return std::nullopt;
}

// Prints one row per code and returns 0. It stops with 2 at the first code that is missing from
// either course or has no voice in the untrimmed clip; rows already printed stay.
int edges(const QString& beforeFolder, const QString& afterFolder, const QStringList& codes) {
    ContentStore beforeStore{ProgramFolder(beforeFolder)};
    ContentStore afterStore{ProgramFolder(afterFolder)};
    print(QStringLiteral("energy in dB relative to the clip's loudest 10 ms, before → after trimming"));
    print(
        QStringLiteral("code          voice (ms)   kept  first 30 ms of voice   50 ms before it    kept  "
                       "last 30 ms of voice    50 ms after it"));
    for (const QString& code : codes) {
        const std::optional<QByteArray> beforeBytes = findClip(beforeStore, code);
        const std::optional<QByteArray> afterBytes = findClip(afterStore, code);
        if (!beforeBytes || !afterBytes) {
            print(QStringLiteral("%1: no such clip").arg(code));
            return 2;
        }
        const PcmBuffer beforePcm = decodeMemory(*beforeBytes, code);
        const PcmBuffer afterPcm = decodeMemory(*afterBytes, code);
        // Voice is found only in the untrimmed clip. Its bounds are carried into the trimmed clip
        // by subtracting cut, the number of frames trimmed from the front as findOffset locates
        // them.
        const std::optional<content::FrameSpan> voice = content::findVoice(beforePcm);
        if (!voice) {
            print(QStringLiteral("%1: no voice found").arg(code));
            return 2;
        }
        const std::vector<float> before = mono(beforePcm);
        const std::vector<float> after = mono(afterPcm);
        const int rate = beforePcm.sampleRate;
        const qint64 cut = findOffset(before, after);
        // For example, if 100 ms was trimmed at 44100 Hz, cut is about 4410. A voice beginning at
        // frame 6615 (150 ms) then lies at frame 2205 (50 ms) of the trimmed clip.
        const qint64 beginAfter = voice->begin - cut;
        const qint64 endAfter = voice->end - cut;
        const auto ms = [&](qint64 frames) { return static_cast<double>(frames) * 1000.0 / rate; };
        const auto frames = [&](int ms) { return static_cast<qint64>(rate) * ms / 1000; };
        // Gives the energy before trimming, an arrow, and the energy at the shifted position after
        // trimming. It shows "(cut)" instead when that span does not lie wholly inside the trimmed
        // clip, such as the 50 ms before the voice when only 30 ms of lead remains.
        const auto pair = [&](qint64 from, qint64 fromAfter, int length) {
            return QStringLiteral("%1 → %2")
                .arg(relativeEnergy(before, rate, from, length), 6, 'f', 1)
                .arg(fromAfter >= 0 && fromAfter + frames(length) <= static_cast<qint64>(after.size())
                         ? QString::number(relativeEnergy(after, rate, fromAfter, length), 'f', 1)
                         : QStringLiteral("(cut)"),
                     6);
        };
        // The kept lead is beginAfter, and the kept trail is the trimmed clip's length minus
        // endAfter, both shown in milliseconds.
        print(QStringLiteral("%1 %2–%3  %4  %5    %6   %7  %8    %9")
                  .arg(code, -12)
                  .arg(ms(voice->begin), 5, 'f', 0)
                  .arg(ms(voice->end), -5, 'f', 0)
                  .arg(ms(beginAfter), 4, 'f', 0)
                  .arg(pair(voice->begin, beginAfter, 30))
                  .arg(pair(voice->begin - frames(50), beginAfter - frames(50), 50))
                  .arg(ms(static_cast<qint64>(after.size()) - endAfter), 4, 'f', 0)
                  .arg(pair(voice->end - frames(30), endAfter - frames(30), 30))
                  .arg(pair(voice->end, endAfter, 50)));
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    try {
        // "--edges" with just the two folders leaves the code list empty; then only the two header
        // lines are printed and the result is 0.
        if (args.size() >= 3 && args[0] == QLatin1String("--edges")) {
            return edges(args[1], args[2], args.mid(3));
        }
        // --list may stand anywhere among the arguments, and removeAll drops every copy of it.
        // Exactly one argument must remain, and it is taken as the folder; any other shape falls
        // through to the usage text and exit 2.
        const bool list = args.removeAll(QStringLiteral("--list")) > 0;
        if (args.size() == 1) {
            return report(args[0], list);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "clip_report: %s\n", e.what());
        return 2;
    }
    std::fputs(
        "usage: clip_report <program-folder> [--list]\n"
        "       clip_report --edges <before-folder> <after-folder> <code>...\n",
        stderr);
    return 2;
}
