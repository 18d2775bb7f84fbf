/*
 * Drives ClipPlayback::playSound through PlaybackFixture, whose lookup serves clips from an
 * in-memory table and throws for codes without a QELTD or QELTK prefix. A found clip is written to
 * Sound.mp3 in the program folder's Temp folder, which is matched without regard to case, and is
 * played on player 2. A single soundDone end is recorded when the clip's decoded length, divided
 * by the tempo's speed, has passed. A missing Temp folder or an unwritable file falls back to
 * playing from memory. Empty bytes or a missing row stop player 2 and remove the old file, and a
 * lookup or decode error is thrown after player 2 is stopped.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <cmath>

#include "PlaybackFixture.h"

namespace yx {
namespace {

class ClipPlaybackTest : public ::testing::Test, public test::PlaybackFixture {
protected:
    // The decoded length of the table's clip, rounded up to whole milliseconds, is the tick at
    // which the manual clock delivers the end event. For example, a decoded 926.5 ms gives 927.
    qint64 lengthOf(const QString& code) {
        return static_cast<qint64>(std::ceil(decodeMemory(clips[code], code).durationMs()));
    }
};

TEST_F(ClipPlaybackTest, WritesTheClipFileAndPlaysItOnPlayerTwo) {
    clips["QELTD010101"] = mp3Clip(900);
    playback.playSound("QELTD010101", 0, false);
    EXPECT_EQ(folder.read("Temp/Sound.mp3"), clips["QELTD010101"]);
    EXPECT_TRUE(play.isPlaying(SoundPlay::ClipPlayer));
    EXPECT_FALSE(play.isPlaying(SoundPlay::KanaPlayer));
    // Advancing by exactly the rounded length is enough to deliver the one end event at that tick.
    clock.advance(lengthOf("QELTD010101"));
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].player, 2);
    EXPECT_EQ(ends[0].atMs, lengthOf("QELTD010101"));
}

TEST_F(ClipPlaybackTest, TempFolderIsFoundWithoutRegardToCase) {
    // The folder is renamed to TEMP, so the clip has to land in the existing TEMP folder.
    QDir(folder.path()).rmdir("Temp");
    QDir(folder.path()).mkpath("TEMP");
    clips["QELTK010204"] = mp3Clip(300);
    playback.playSound("QELTK010204", 0, false);
    EXPECT_EQ(folder.read("TEMP/Sound.mp3"), clips["QELTK010204"]);
    // No second folder spelled Temp is created beside TEMP.
    EXPECT_FALSE(QFile::exists(folder.file("Temp")));
}

// tempo is passed to playSound, and speed is the rate the test expects from it: 0 gives 1.0, +50
// gives 1.5 and -50 gives 0.5.
struct TempoCase {
    double tempo;
    bool mute;
    double speed;
};

class ClipTempo : public ClipPlaybackTest, public ::testing::WithParamInterface<TempoCase> {};

TEST_P(ClipTempo, EndComesAfterTheLengthAtThatTempoMutedOrNot) {
    clips["QELTD020304"] = mp3Clip(1500);
    const double sourceMs = decodeMemory(clips["QELTD020304"], "clip").durationMs();
    playback.playSound("QELTD020304", GetParam().tempo, GetParam().mute);
    // For example, a source of 1526 ms at tempo 50 is expected to end at ceil(1526 / 1.5) = 1018
    // ms, whether muted or not.
    const qint64 expected = static_cast<qint64>(std::ceil(sourceMs / GetParam().speed));
    // One tick early there is no end yet, and the next tick brings exactly one.
    clock.advance(expected - 1);
    EXPECT_TRUE(ends.empty());
    clock.advance(1);
    EXPECT_EQ(ends.size(), 1u);

    std::vector<float> block(2 * 4096, 0.0f);  // a muted clip renders silence; a loud one does not
    // Playing player 2 again after its end shows that the mute set by ClipPlayback stays on the
    // loaded sound. The buffer holds two floats per frame for 4096 frames.
    play.playSound(2);
    play.renderMix(block.data(), 4096);
    const bool silent = std::all_of(block.begin(), block.end(), [](float s) { return s == 0.0f; });
    EXPECT_EQ(silent, GetParam().mute);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClipTempo,
                         ::testing::Values(TempoCase{0, false, 1.0}, TempoCase{50, false, 1.5},
                                           TempoCase{-50, false, 0.5}, TempoCase{0, true, 1.0},
                                           TempoCase{-50, true, 0.5}));

// The 2000 ms clip is cut off at 50 ms without an end event of its own. Only the 700 ms clip ends,
// counted from 50 ms, and the file now holds its bytes.
TEST_F(ClipPlaybackTest, SecondCallStopsTheFirstAtOnceAndOnlyItEnds) {
    clips["QELTD010101"] = mp3Clip(2000);
    clips["QELTD010102"] = mp3Clip(700);
    playback.playSound("QELTD010101", 0, false);
    clock.advance(50);
    playback.playSound("QELTD010102", 0, false);
    clock.advance(5000);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].atMs, 50 + lengthOf("QELTD010102"));
    EXPECT_EQ(folder.read("Temp/Sound.mp3"), clips["QELTD010102"]);
}

TEST_F(ClipPlaybackTest, WavClipPlaysToo) {
    // WAV bytes take the same path as MP3 and end once the tone's 600 ms have passed.
    clips["QELTK030101"] = encodeWav(makeTone(440, 600, 48000, 1));
    playback.playSound("QELTK030101", 0, false);
    clock.advance(600);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ClipPlaybackTest, MissingTempFolderPlaysFromMemory) {
    // With no Temp folder, nothing is written and no folder is made, yet the clip plays from
    // memory and still ends.
    QDir(folder.file("Temp")).removeRecursively();
    clips["QELTD010101"] = mp3Clip(400);
    playback.playSound("QELTD010101", 0, false);
    EXPECT_TRUE(play.isPlaying(2));
    EXPECT_FALSE(QFile::exists(folder.file("Temp/Sound.mp3")));
    clock.advance(lengthOf("QELTD010101"));
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ClipPlaybackTest, UnwritableClipFilePlaysFromMemory) {
    // A folder where the file should be: the file cannot be created, as with a locked file.
    QDir(folder.path()).mkpath("Temp/Sound.mp3/inner");
    clips["QELTD010101"] = mp3Clip(400);
    // Sound.mp3 is a directory here, so writing fails, and the clip still plays on player 2.
    playback.playSound("QELTD010101", 0, false);
    EXPECT_TRUE(play.isPlaying(2));
}

TEST_F(ClipPlaybackTest, ZeroByteClipPlaysNothing) {
    clips["QELTD010101"] = mp3Clip(400);
    playback.playSound("QELTD010101", 0, false);
    // An empty clip stops the playing one and deletes the old file. Neither the stopped clip nor
    // the empty one ever yields an end event.
    clips["QELTD010105"] = QByteArray();
    playback.playSound("QELTD010105", 0, false);
    EXPECT_FALSE(play.isPlaying(2));
    EXPECT_FALSE(QFile::exists(folder.file("Temp/Sound.mp3")));
    clock.advance(3000);
    EXPECT_TRUE(ends.empty());
}

TEST_F(ClipPlaybackTest, CodeWithoutRowPlaysNothingAndRemovesTheOldFile) {
    clips["QELTD010101"] = mp3Clip(400);
    playback.playSound("QELTD010101", 0, false);
    // The prefix is valid but the table has no row, so lookup returns nullopt, which is handled
    // like empty bytes.
    playback.playSound("QELTD019999", 0, false);
    EXPECT_FALSE(play.isPlaying(2));
    EXPECT_FALSE(QFile::exists(folder.file("Temp/Sound.mp3")));
    clock.advance(3000);
    EXPECT_TRUE(ends.empty());
}

TEST_F(ClipPlaybackTest, LookupErrorReachesTheCallerAfterStoppingPlayerTwo) {
    clips["QELTD010101"] = mp3Clip(1000);
    playback.playSound("QELTD010101", 0, false);
    // The prefix XXXXX makes lookup throw. Player 2 has already been stopped, and the stopped clip
    // gives no end event afterwards.
    EXPECT_THROW(playback.playSound("XXXXX010101", 0, false), Error);
    EXPECT_FALSE(play.isPlaying(2));
    EXPECT_EQ(folder.read("Temp/Sound.mp3"), clips["QELTD010101"]);  // nothing after the lookup ran
    clock.advance(3000);
    EXPECT_TRUE(ends.empty());
}

TEST_F(ClipPlaybackTest, AClipThatIsNoSoundIsAnErrorNamingItsCode) {
    clips["QELTD010101"] = mp3Clip(1000);
    playback.playSound("QELTD010101", 0, false);
    // These bytes do not decode as sound, so an Error is thrown whose message carries the code,
    // for the caller to report.
    clips["QELTD010102"] = "GIF89a, a picture";
    try {
        playback.playSound("QELTD010102", 0, false);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains("QELTD010102")) << e.message().toStdString();
    }
    EXPECT_FALSE(play.isPlaying(2));
    clock.advance(3000);
    EXPECT_TRUE(ends.empty());
}

TEST_F(ClipPlaybackTest, OtherPlayersKeepPlaying) {
    // Player 3 plays its own clip. playSound works only on player 2 and leaves player 3 running.
    play.loadSoundFromMemory(3, mp3Clip(300).constData(), mp3Clip(300).size());
    play.playSound(3);
    clips["QELTD010101"] = mp3Clip(1000);
    playback.playSound("QELTD010101", 0, false);
    EXPECT_TRUE(play.isPlaying(3));
}

}  // namespace
}  // namespace yx
