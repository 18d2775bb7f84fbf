#include <gtest/gtest.h>

#include <atomic>

#include "audio/AudioFile.h"
#include "core/Error.h"
#include "export/Mp3Piece.h"
#include "export/Mp3Stream.h"

namespace yx {
namespace {

QByteArray wholeFileOf(int ms) {
    return encodeMp3(makeTone(440, ms));
}

QByteArray firstFrame(const QByteArray& stream) {
    return stream.left(mp3::frameLength(reinterpret_cast<const uchar*>(stream.constData())));
}

TEST(Mp3StreamTest, FramesOfALameStreamAndItsTagFrame) {
    const QByteArray stream = wholeFileOf(1000);
    const std::vector<qint64> starts = mp3::frameOffsets(stream);
    ASSERT_GT(starts.size(), 30u);
    EXPECT_EQ(starts.front(), 0);
    EXPECT_NO_THROW(mp3::readTag(firstFrame(stream)));
    EXPECT_THROW(mp3::readTag(stream.mid(starts[1], starts[2] - starts[1])), Error);
    // 128 kbit/s at 44 100 Hz: 417 or 418 bytes a frame.
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_TRUE(starts[i] - starts[i - 1] == 417 || starts[i] - starts[i - 1] == 418);
}

TEST(Mp3StreamTest, BrokenOffStreamIsRefused) {
    const QByteArray stream = wholeFileOf(300);
    EXPECT_THROW(mp3::frameOffsets(stream.left(stream.size() - 10)), Error);
    EXPECT_THROW(mp3::frameOffsets(QByteArray("not an mp3 stream")), Error);
}

// The tag LAME writes for a stream it encoded in one go is what completeTag() rebuilds, from another
// stream's tag, with the facts of that stream: frame and byte counts, delay, padding and both CRCs.
TEST(Mp3StreamTest, CompletedTagMatchesLamesOwn) {
    for (const int ms : {250, 1000, 2345}) {
        const QByteArray stream = wholeFileOf(ms);
        const QByteArray tagFrame = firstFrame(stream);
        const mp3::TagFields lame = mp3::readTag(tagFrame);
        const std::vector<qint64> starts = mp3::frameOffsets(stream);

        EXPECT_EQ(lame.tagCrc, mp3::crc16(tagFrame.constData(), 190)) << ms;
        EXPECT_EQ(lame.musicCrc,
                  mp3::crc16(stream.constData() + tagFrame.size(), stream.size() - tagFrame.size()))
            << ms;
        EXPECT_EQ(lame.audioFrames, static_cast<qint64>(starts.size()) - 1) << ms;
        EXPECT_EQ(lame.fileBytes, stream.size()) << ms;
        EXPECT_EQ(lame.encoderDelay + lame.padding + qint64{ms} * 441 / 10,
                  lame.audioFrames * mp3::kSamplesPerFrame)
            << ms;

        mp3::TagFacts facts;
        facts.audioFrames = lame.audioFrames;
        facts.fileBytes = stream.size();
        facts.encoderDelay = lame.encoderDelay;
        facts.padding = lame.padding;
        facts.musicCrc = lame.musicCrc;
        facts.toc = mp3::seekTable(std::vector<qint64>(starts.begin() + 1, starts.end()));
        // The template comes from another stream, so every field must be written.
        const mp3::TagFields rebuilt = mp3::readTag(mp3::completeTag(firstFrame(wholeFileOf(100)), facts));
        EXPECT_EQ(rebuilt.audioFrames, lame.audioFrames);
        EXPECT_EQ(rebuilt.fileBytes, lame.fileBytes);
        EXPECT_EQ(rebuilt.musicLength, lame.musicLength);
        EXPECT_EQ(rebuilt.encoderDelay, lame.encoderDelay);
        EXPECT_EQ(rebuilt.padding, lame.padding);
        EXPECT_EQ(rebuilt.musicCrc, lame.musicCrc);
        // The seek table is ours, so the tag's own CRC is checked against the rebuilt bytes.
        const QByteArray rebuiltFrame = mp3::completeTag(firstFrame(wholeFileOf(100)), facts);
        EXPECT_EQ(mp3::readTag(rebuiltFrame).tagCrc, mp3::crc16(rebuiltFrame.constData(), 190));
    }
}

TEST(Mp3StreamTest, PieceLeavesOutTheEncodersTagFrame) {
    const PcmBuffer tone = makeTone(330, 500);
    std::atomic<bool> cancel{false};
    const std::optional<Mp3Piece> piece = encodePiece(tone.samples.data(), tone.frames(), cancel);
    ASSERT_TRUE(piece);
    EXPECT_EQ(piece->samples, tone.frames());
    EXPECT_EQ(piece->frameStarts, mp3::frameOffsets(piece->bytes));
    EXPECT_EQ(mp3::readTag(piece->tagTemplate).encoderDelay, 576);
    // The frames hold the delay, the sound and the padding, nothing more.
    const mp3::TagFields tag = mp3::readTag(piece->tagTemplate);
    EXPECT_EQ(piece->frames() * qint64{mp3::kSamplesPerFrame},
              tag.encoderDelay + tone.frames() + tag.padding);
    EXPECT_EQ(piece->bytesOfFrames(piece->frames() + 5), piece->bytes.size());
    EXPECT_EQ(piece->bytesOfFrames(0), 0);

    cancel = true;
    EXPECT_FALSE(encodePiece(tone.samples.data(), tone.frames(), cancel));
}

}  // namespace
}  // namespace yx
