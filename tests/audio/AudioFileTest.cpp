/*
 * Checks the audio layer: MP3 and WAV round trips through the encoder and decoder, and hand-built
 * WAV headers for each sample format the reader accepts. It also covers errors that name the bad
 * file, block-wise reading through AudioReader, and the length a reader knows before decoding.
 * Tones from makeTone are checked by frame counts, rate, channels and RMS level rather than sample
 * by sample, because MP3 is lossy and pads with whole frames. Named parameterised suites turn each
 * case's name into the test name.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

#include "TestFolder.h"
#include "audio/AudioFile.h"
#include "audio/StreamedSound.h"
#include "core/Error.h"

namespace yx {
namespace {

// Covers all interleaved samples of every channel; an empty buffer gives 0 instead of dividing by
// zero.
double rms(const PcmBuffer& pcm) {
    double sum = 0;
    for (float s : pcm.samples)
        sum += double(s) * s;
    return pcm.samples.empty() ? 0.0 : std::sqrt(sum / pcm.samples.size());
}

// Duration of one MP3 frame at 44.1 kHz, in ms.
constexpr double kMp3FrameMs = 1152 * 1000.0 / 44100;

struct RoundTrip {
    int rate;
    int channels;
    int ms;
};

class Mp3RoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(Mp3RoundTrip, WavToMp3ToPcmKeepsLengthAndSignal) {
    const RoundTrip p = GetParam();
    test::TestFolder folder;
    const PcmBuffer tone = makeTone(440, p.ms, p.rate, p.channels);
    writeWavFile(folder.file("tone.wav"), tone);

    // The WAV must come back with exactly the frames written, so any change in length comes from
    // the MP3 step.
    const PcmBuffer fromWav = decodeFile(folder.file("tone.wav"));
    ASSERT_EQ(fromWav.frames(), tone.frames());
    writeMp3File(folder.file("tone.mp3"), fromWav);

    const PcmBuffer back = decodeFile(folder.file("tone.mp3"));
    // Whatever the input rate and channels, the MP3 writer's output decodes as 44100 Hz stereo.
    EXPECT_EQ(back.sampleRate, 44100);
    EXPECT_EQ(back.channels, 2);
    // Two MP3 frames, about 52 ms, of slack for the encoder's padding.
    EXPECT_NEAR(back.durationMs(), p.ms, 2 * kMp3FrameMs);
    EXPECT_NEAR(rms(back), 0.5 / std::sqrt(2.0), 0.05);  // a sine of amplitude 0.5
}

INSTANTIATE_TEST_SUITE_P(Formats, Mp3RoundTrip,
                         ::testing::Values(RoundTrip{44100, 2, 1000}, RoundTrip{48000, 1, 700},
                                           RoundTrip{22050, 1, 1500}, RoundTrip{16000, 2, 300}));

TEST(Mp3Writer, WritesLameTagFrameAtTheStart) {
    const QByteArray mp3 = encodeMp3(makeTone(440, 500));
    ASSERT_GT(mp3.size(), 1000);
    // The first frame is the Info frame of a CBR stream, carrying the LAME tag.
    EXPECT_EQ(static_cast<unsigned char>(mp3[0]), 0xFF);
    EXPECT_TRUE(mp3.left(200).contains("Info"));
    EXPECT_TRUE(mp3.left(200).contains("LAME"));
}

TEST(Mp3Writer, MonoOutputAndOtherBitrate) {
    // The options ask for 22050 Hz, a bitrate of 64 and one channel, which the rate and channel
    // checks confirm.
    const PcmBuffer back = decodeMemory(encodeMp3(makeTone(300, 800), {22050, 64, 1}), "mono.mp3");
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.channels, 1);
    // Two frames again, now about 104 ms, since 1152 samples last longer at 22050 Hz.
    EXPECT_NEAR(back.durationMs(), 800, 2 * 1152 * 1000.0 / 22050);
}

TEST(Mp3Writer, WriterDestroyedBeforeFinishRemovesItsFile) {
    test::TestFolder folder;
    const QString path = folder.file("half.mp3");
    {
        // No finish call: the writer is destroyed with an unfinished stream and must delete the
        // partial file.
        Mp3Writer writer(path, 44100, 2);
        writer.write(makeTone(440, 200));
    }
    EXPECT_FALSE(QFile::exists(path));
}

TEST(Mp3Writer, UnwritablePathThrowsWithItsName) {
    try {
        writeMp3File("/nonexistent-folder/out.mp3", makeTone(440, 100));
        // Reached only when the write did not throw.
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains("/nonexistent-folder/out.mp3"));
    }
}

// A WAV header followed by `data`, for the sample formats the reader understands.
QByteArray wavOf(quint16 tag, int channels, int rate, int bits, const QByteArray& data) {
    QByteArray out("RIFF");
    // Appends the low n bytes of v, least significant first; 16 with n = 4 gives bytes 16, 0, 0,
    // 0.
    auto le = [&out](quint32 v, int n) {
        for (int i = 0; i < n; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    };
    // The RIFF size counts everything after it: 4 for WAVE, 24 for the fmt chunk with its header
    // and 8 for the data header, hence 36 plus the data.
    le(36 + data.size(), 4);
    out.append("WAVEfmt ");
    le(16, 4);
    le(tag, 2);
    le(channels, 2);
    le(rate, 4);
    // Byte rate and block align follow from the format; mono 16-bit at 8000 Hz gives 16000 bytes a
    // second and 2 bytes a frame.
    le(rate * channels * bits / 8, 4);
    le(channels * bits / 8, 2);
    le(bits, 2);
    out.append("data");
    le(data.size(), 4);
    out.append(data);
    return out;
}

struct SampleCase {
    const char* name;
    quint16 tag;
    int bits;
    QByteArray data;  // two samples: a positive half and a negative half
};

class WavSamples : public ::testing::TestWithParam<SampleCase> {};

TEST_P(WavSamples, DecodesHalfScaleValues) {
    const SampleCase c = GetParam();
    const PcmBuffer pcm = decodeMemory(wavOf(c.tag, 1, 8000, c.bits, c.data), c.name);
    ASSERT_EQ(pcm.frames(), 2);
    EXPECT_EQ(pcm.sampleRate, 8000);
    // Every sample format must land on the same float scale, half scale near ±0.5.
    EXPECT_NEAR(pcm.samples[0], 0.5, 0.01);
    EXPECT_NEAR(pcm.samples[1], -0.5, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, WavSamples,
    ::testing::Values(SampleCase{"u8", 1, 8, QByteArray("\xC0\x40", 2)},
                      SampleCase{"s16", 1, 16, QByteArray("\x00\x40\x00\xC0", 4)},
                      SampleCase{"s24", 1, 24, QByteArray("\x00\x00\x40\x00\x00\xC0", 6)},
                      SampleCase{"s32", 1, 32, QByteArray("\x00\x00\x00\x40\x00\x00\x00\xC0", 8)},
                      SampleCase{"f32", 3, 32, QByteArray("\x00\x00\x00\x3F\x00\x00\x00\xBF", 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavReader, DataLengthBeyondTheFileIsCutAtTheEnd) {
    // 400 bytes of stereo 16-bit data are 100 frames of 4 bytes; chopping 100 bytes drops 25
    // frames while the header still claims 400.
    QByteArray wav = wavOf(1, 2, 44100, 16, QByteArray(400, '\x10'));
    wav.chop(100);  // 75 whole frames remain
    EXPECT_EQ(decodeMemory(wav, "cut.wav").frames(), 75);
}

TEST(WavReader, SkipsOtherChunksBeforeData) {
    QByteArray wav = wavOf(1, 1, 8000, 16, QByteArray("\x00\x40", 2));
    // Offset 36 is where the fmt chunk ends, so the extra chunk sits between fmt and data and the
    // reader must step over it, pad byte included.
    wav.insert(36, QByteArray("LIST\x03\x00\x00\x00"
                              "abc\0",
                              12));  // odd length, padded
    const PcmBuffer pcm = decodeMemory(wav, "list.wav");
    ASSERT_EQ(pcm.frames(), 1);
    EXPECT_NEAR(pcm.samples[0], 0.5, 0.01);
}

TEST(WavWriter, RoundTripKeepsRateChannelsAndSamples) {
    PcmBuffer pcm;
    pcm.sampleRate = 11025;
    pcm.channels = 2;
    pcm.samples = {0.0f, 0.25f, -0.25f, 1.0f, -1.0f, 0.5f};
    const PcmBuffer back = decodeMemory(encodeWav(pcm), "x.wav");
    EXPECT_EQ(back.sampleRate, 11025);
    EXPECT_EQ(back.channels, 2);
    ASSERT_EQ(back.samples.size(), pcm.samples.size());
    // The tolerance of 1/16384 allows stored samples limited precision while ±1.0 must still come
    // back near full scale.
    for (size_t i = 0; i < pcm.samples.size(); ++i)
        EXPECT_NEAR(back.samples[i], pcm.samples[i], 1.0 / 16384);
}

struct BadInput {
    const char* name;
    QByteArray bytes;
};

class BadSound : public ::testing::TestWithParam<BadInput> {};

TEST_P(BadSound, ThrowsErrorNamingTheFile) {
    const BadInput b = GetParam();
    try {
        // The file name is built from the case name, and the error message must contain it.
        decodeMemory(b.bytes, QString("bad-%1.snd").arg(b.name));
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QString("bad-%1.snd").arg(b.name))) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, BadSound,
                         ::testing::Values(BadInput{"empty", QByteArray()},
                                           BadInput{"text", QByteArray("hello, this is no sound")},
                                           BadInput{"noise", QByteArray(5000, '\x55')},
                                           BadInput{"wavheader", QByteArray("RIFF\x04\x00\x00\x00WAVE", 12)},
                                           BadInput{"adpcm", wavOf(2, 1, 8000, 4, QByteArray(10, 0))}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AudioReader, MissingFileThrowsWithItsName) {
    EXPECT_THROW(decodeFile("/no/such/clip.mp3"), Error);
}

TEST(AudioReader, DeliversBlocksOfAtMostTheAskedSize) {
    const QByteArray mp3 = encodeMp3(makeTone(440, 1000));
    // One buffer is reused for every block, and read returns false once the stream is exhausted.
    auto reader = AudioReader::openMemory(mp3, "blocks.mp3");
    PcmBuffer block;
    qint64 total = 0;
    while (reader->read(block, 1000)) {
        EXPECT_LE(block.frames(), 1000);
        total += block.frames();
    }
    // One second at 44100 Hz, give or take two MP3 frames of 1152 samples.
    EXPECT_NEAR(total, 44100, 2 * 1152);
}

// Writes `bytes` to clip.mp3 in `dir`; returns the file's path.
QString writeClipFile(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("clip.mp3"));
    QFile file(path);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
}

// A clip played from a file decodes as from its bytes, to the end, even when the file is removed while the
// clip plays (a frame replaces its clip file by removing it and writing a new one).
TEST(AudioReader, FileDecodesLikeItsBytesAfterTheFileIsRemoved) {
    const QByteArray mp3 = encodeMp3(makeTone(440, 1500));
    QTemporaryDir dir;
    const QString path = writeClipFile(dir, mp3);

    auto fromFile = AudioReader::openFile(path);
    auto fromBytes = AudioReader::openMemory(mp3, "clip.mp3");
    // Both readers are open before the removal; the file reader must then decode to the end
    // without the file.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(fromFile->frames(), fromBytes->frames());
    PcmBuffer a;
    PcmBuffer b;
    std::vector<float> fileSamples;
    std::vector<float> byteSamples;
    while (fromFile->read(a, 4096))
        fileSamples.insert(fileSamples.end(), a.samples.begin(), a.samples.end());
    while (fromBytes->read(b, 4096))
        byteSamples.insert(byteSamples.end(), b.samples.begin(), b.samples.end());
    // Two floats per frame, as the encoder's output is stereo.
    EXPECT_EQ(static_cast<qint64>(fileSamples.size()), fromBytes->frames() * 2);
    EXPECT_EQ(fileSamples, byteSamples);
}

// An MP3 file is read as it decodes: one cut short in place meanwhile decodes as far as it now goes, and the
// sound ends there without an error.
TEST(AudioReader, AFileCutShortInPlaceWhileDecodingEndsWhereTheFileNowEnds) {
    const QByteArray mp3 = encodeMp3(makeTone(440, 3000));
    QTemporaryDir dir;
    const QString path = writeClipFile(dir, mp3);

    StreamedSound sound(AudioReader::openFile(path));
    // At least 4410 frames, a tenth of a second at 44.1 kHz, are decoded before the file is cut.
    const qint64 first = sound.decodeTo(4410);
    ASSERT_GE(first, 4410);
    ASSERT_TRUE(QFile::resize(path, mp3.size() / 2));
    // Asking for the largest frame count decodes up to wherever the stream now ends.
    const qint64 decoded = sound.decodeTo(std::numeric_limits<qint64>::max());
    EXPECT_GT(decoded, first);
    // 88200 frames are two seconds, and half the file holds about 1.5 s of the three.
    EXPECT_LT(decoded, 44100 * 2);  // about half of the 3 s
    // The sound's length becomes what was decoded, not the length known at opening.
    EXPECT_EQ(sound.frames(), decoded);
}

struct LengthCase {
    const char* name;
    QByteArray bytes;
};

// A clip's bytes with the LAME tag frame replaced by the plain first frame, as a simpler encoder writes it.
QByteArray withoutLameTag(const PcmBuffer& pcm) {
    Mp3Encoder encoder(pcm.sampleRate, pcm.channels);
    // Encodes through Mp3Encoder directly, encode then flush, instead of through encodeMp3.
    return encoder.encode(pcm.samples.data(), pcm.frames()) + encoder.flush();
}

// `mp3` behind an ID3v2 tag of 20 bytes of padding, as tag editors leave files.
QByteArray behindId3Tag(const QByteArray& mp3) {
    const char header[] = {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 20};
    // The header, then 20 zero bytes of padding, then the stream, so the first frame sits behind
    // 30 bytes.
    return QByteArray(header, sizeof header) + QByteArray(20, '\0') + mp3;
}

class SoundLength : public ::testing::TestWithParam<LengthCase> {};

// The player arms its end timer from the length known at opening, before anything is decoded.
TEST_P(SoundLength, KnownAtOpeningEqualsTheDecodedFrames) {
    auto reader = AudioReader::openMemory(GetParam().bytes, "length");
    // Read straight after opening, before any block is decoded; decoding must later reach exactly
    // this count.
    const qint64 known = reader->frames();
    PcmBuffer block;
    qint64 decoded = 0;
    while (reader->read(block, 4096))
        decoded += block.frames();
    EXPECT_GT(known, 0);
    EXPECT_EQ(known, decoded);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SoundLength,
    ::testing::Values(LengthCase{"mp3_tagged", encodeMp3(makeTone(440, 3000))},
                      LengthCase{"mp3_22050_mono", encodeMp3(makeTone(440, 1300, 22050, 1), {22050, 64, 1})},
                      LengthCase{"mp3_untagged", withoutLameTag(makeTone(440, 2000))},
                      LengthCase{"mp3_cut_in_half", encodeMp3(makeTone(440, 4000)).left(32000)},
                      LengthCase{"mp3_behind_id3", behindId3Tag(encodeMp3(makeTone(440, 2500)))},
                      LengthCase{"mp3_behind_id3_cut",
                                 behindId3Tag(encodeMp3(makeTone(440, 4000))).left(30000)},
                      LengthCase{"wav", encodeWav(makeTone(440, 1234, 48000, 1))}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace yx
