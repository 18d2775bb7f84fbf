// The clips of a built course: spoken clips trimmed to their voice and brought to one loudness, teachers'
// recordings left as they are unless the row or the build asks, and a changed setting re-rendering the
// cached clips.

#include "CompilerFixture.h"
#include "Loudness.h"
#include "VoiceTrim.h"
#include "content/ContentStore.h"

namespace yx::test {
namespace {

using CompiledClipsTest = CompilerFixture;

// The one word whose clip comes from a teacher's recording rather than the speech engine, so the
// spoken-clip checks skip it and the recording tests read it back.
const QString kRecordedWord = QStringLiteral("QELTD0103");

struct ClipShape {
    double leadMs = 0;
    double trailMs = 0;
    double lengthMs = 0;
    double lufs = 0;
    double dbtp = 0;
};

// Derives lead and trail from the voice span: at 44100 Hz a voice beginning at frame 2205 gives a
// lead of 50 ms, and the trail counts the frames from the voice's end to the clip's end.
ClipShape shapeOf(const QByteArray& bytes) {
    const PcmBuffer pcm = decodeMemory(bytes, "clip");
    const std::optional<content::FrameSpan> voice = content::findVoice(pcm);
    EXPECT_TRUE(voice.has_value());
    ClipShape shape;
    shape.lengthMs = pcm.durationMs();
    shape.leadMs = static_cast<double>(voice->begin) * 1000.0 / pcm.sampleRate;
    shape.trailMs = static_cast<double>(pcm.frames() - voice->end) * 1000.0 / pcm.sampleRate;
    shape.lufs = content::integratedLoudness(pcm);
    shape.dbtp = content::truePeak(pcm);
    return shape;
}

// Builds with default settings and checks every spoken clip of two lessons and the kana for
// margins and loudness.
TEST_F(CompiledClipsTest, SpokenClipsStartAtOnceAndSoundEquallyLoud) {
    build();
    ContentStore store{ProgramFolder(program())};
    std::vector<std::pair<QString, QByteArray>> clips;
    for (const QString& lesson :
         {QStringLiteral("晨风教程初级第1课"), QStringLiteral("晨风教程初级第10课")}) {
        for (const WordRecord& w : store.words(lesson)) {
            if (w.soundCode != kRecordedWord) {
                clips.emplace_back(w.soundCode, *store.clipSound(w.soundCode));
            }
        }
        for (const TextRecord& t : store.allTexts(lesson)) {
            clips.emplace_back(t.soundCode, *store.clipSound(t.soundCode));
        }
    }
    for (const KanaRecord& k : store.kana()) {
        clips.emplace_back(k.code, k.sound);
    }
    // Eleven clips: 4 words, 5 sentences and 3 kana, less the recording, the same count the cache
    // test calls kSpoken.
    ASSERT_EQ(clips.size(), 11u);
    for (const auto& [code, bytes] : clips) {
        SCOPED_TRACE(code.toStdString());
        const ClipShape shape = shapeOf(bytes);
        // The fake engine puts 300 ms of silence before its tone and 400 ms after it.
        EXPECT_LE(shape.leadMs, 80);
        // The bounds straddle the default margins of 70 ms before the voice and 80 ms after it,
        // leaving room for where the voice's edges are found.
        EXPECT_GE(shape.leadMs, 30);
        EXPECT_LE(shape.trailMs, 120);
        EXPECT_GE(shape.trailMs, 50);
        // The default loudness target is -18 LUFS under a -1 dBTP true-peak ceiling.
        EXPECT_NEAR(shape.lufs, -18.0, 0.5);
        EXPECT_LE(shape.dbtp, -1.0);
    }
}

// A recording with half a second of silence on either side, some 9 dB quieter than the course.
QByteArray quietRecording() {
    // A 0.05 amplitude peak keeps the recording well under the course's loudness, so an
    // unnormalised clip stays below -24 LUFS.
    PcmBuffer pcm = makeTone(440, 700, 22050, 1, 0.05f);
    // At 22050 Hz, 11025 frames are 500 ms of digital silence on each side.
    pcm.samples.insert(pcm.samples.begin(), 11025, 0.0f);
    pcm.samples.insert(pcm.samples.end(), 11025, 0.0f);
    return encodeWav(pcm);
}

// The first three fields are inputs; the last two are the expected outcome.
struct RecordingCase {
    const char* edit;   // the row's RecordingEdit cell
    bool trimAll;       // --trim-recordings
    bool normaliseAll;  // --normalise-recordings
    bool trimmed;
    bool normalised;
};

TEST_F(CompiledClipsTest, RecordingsAreKeptUnlessTheRowOrTheBuildAsks) {
    // The row's cell and the build flags combine, so either one asks for a step; the cell accepts
    // both spellings of normalise, with commas or spaces between steps.
    const std::vector<RecordingCase> cases = {
        {"", false, false, false, false},
        {"", true, false, true, false},
        {"", false, true, false, true},
        {"", true, true, true, true},
        {"trim", false, false, true, false},
        {"normalise", false, false, false, true},
        {"trim, normalise", false, false, true, true},
        {"normalize trim", false, false, true, true},
        {"trim", false, true, true, true},
    };
    // The recording is written once; each case only rewrites the row and rebuilds.
    folder_.write("source/course/u1/l01/rec/eeto.wav", quietRecording());
    for (const RecordingCase& c : cases) {
        SCOPED_TRACE(c.edit);
        SCOPED_TRACE(c.trimAll ? "--trim-recordings" : "");
        SCOPED_TRACE(c.normaliseAll ? "--normalise-recordings" : "");
        replaceLine("course/u1/l01/words.txt", 5,
                    QStringLiteral(" | ええと | eeto | 感 |  | rec/eeto.wav | %1").arg(c.edit));
        content::BuildOptions options = this->options();
        options.clips.trimRecordings = c.trimAll;
        options.clips.normaliseRecordings = c.normaliseAll;
        const content::BuildReport report = content::buildContent(options);
        EXPECT_EQ(report.clips.recorded, 1);
        const ClipShape shape = shapeOf(*ContentStore{ProgramFolder(program())}.clipSound(kRecordedWord));
        if (c.trimmed) {
            // Trimmed: 70 ms lead margin, 700 ms of tone and 80 ms tail margin, 850 ms in all.
            EXPECT_NEAR(shape.lengthMs, 70 + 700 + 80, 25);
        } else {
            // Kept: the tone with both half-second silences, 1700 ms.
            EXPECT_NEAR(shape.lengthMs, 500 + 700 + 500, 25);
        }
        if (c.normalised) {
            EXPECT_NEAR(shape.lufs, -18.0, 0.5);
        } else {
            EXPECT_LT(shape.lufs, -24.0);
        }
    }
}

TEST_F(CompiledClipsTest, AnMp3RecordingIsKeptByteForByteUnlessChanged) {
    // Built from the WAV recording so that its shape matches the other recording tests.
    const QByteArray mp3 = encodeMp3(decodeMemory(quietRecording(), "rec.wav"));
    folder_.write("source/course/u1/l01/rec/eeto.mp3", mp3);
    replaceLine("course/u1/l01/words.txt", 5, " | ええと | eeto | 感 |  | rec/eeto.mp3");
    build();
    // An MP3 no step touches is stored as the very bytes it came in.
    EXPECT_EQ(*ContentStore{ProgramFolder(program())}.clipSound(kRecordedWord), mp3);
    replaceLine("course/u1/l01/words.txt", 5, " | ええと | eeto | 感 |  | rec/eeto.mp3 | trim");
    build();
    const QByteArray trimmed = *ContentStore{ProgramFolder(program())}.clipSound(kRecordedWord);
    EXPECT_NE(trimmed, mp3);
    // Trimming drops most of the 1000 ms of silence, which only a re-rendered clip can do.
    EXPECT_LT(shapeOf(trimmed).lengthMs, 1000);
}

TEST_F(CompiledClipsTest, AChangedTrimOrLoudnessSettingRendersTheClipsAgain) {
    constexpr int kSpoken = 11;  // 4 words, 5 sentences and 3 kana less the recording
    content::BuildOptions options = this->options();
    EXPECT_EQ(content::buildContent(options).clips.synthesized, kSpoken);

    // A new lead margin must miss the cache for every spoken clip, so none is counted as cached.
    options.clips.trim.leadMarginMs = 30;
    const content::BuildReport shorterLead = content::buildContent(options);
    EXPECT_EQ(shorterLead.clips.synthesized, kSpoken);
    EXPECT_EQ(shorterLead.clips.cached, 0);
    EXPECT_NEAR(shapeOf(*ContentStore{ProgramFolder(program())}.clipSound("QELTD0101")).leadMs, 30, 15);

    options.clips.loudness.targetLufs = -20;
    const content::BuildReport quieter = content::buildContent(options);
    EXPECT_EQ(quieter.clips.synthesized, kSpoken);
    EXPECT_NEAR(shapeOf(*ContentStore{ProgramFolder(program())}.clipSound("QELTD0101")).lufs, -20, 0.5);

    // With the settings unchanged, every spoken clip comes from the cache and none is synthesized.
    const content::BuildReport again = content::buildContent(options);
    EXPECT_EQ(again.clips.cached, kSpoken);
    EXPECT_EQ(again.clips.synthesized, 0);
}

}  // namespace
}  // namespace yx::test
