// Effect sounds of the program folder on player 3.

#include <gtest/gtest.h>

#include <QDir>

#include "EffectSoundFixture.h"
#include "frames/common/EffectSound.h"

namespace yx {
namespace {

// With no player given, EffectSound plays on SoundPlay::EffectPlayer.
class EffectSoundTest : public test::EffectSoundFixture {
protected:
    EffectSound effects{play, programFolder};
};

struct FileCase {
    const char* onDisk;  // the file as it lies in the program folder
    const char* asked;   // the name the program plays
};

class EffectSoundFiles : public EffectSoundTest, public ::testing::WithParamInterface<FileCase> {};

// The name is matched without regard to case in both directions. The 300 ms loaded length shows
// that the written file is the one that was found.
TEST_P(EffectSoundFiles, AreFoundWithoutRegardToCase) {
    folder.write(QString::fromLatin1(GetParam().onDisk), wavClip(300));
    EXPECT_TRUE(effects.play(QString::fromLatin1(GetParam().asked)));
    EXPECT_TRUE(play.isPlaying(SoundPlay::EffectPlayer));
    EXPECT_EQ(loadedMs(SoundPlay::EffectPlayer), 300);
    EXPECT_FALSE(play.isPlaying(SoundPlay::ClipPlayer));
    EXPECT_FALSE(play.isPlaying(SoundPlay::KanaPlayer));
}

INSTANTIATE_TEST_SUITE_P(Cases, EffectSoundFiles,
                         ::testing::Values(FileCase{"ok.wav", "ok.wav"}, FileCase{"OK.wav", "ok.wav"},
                                           FileCase{"ok.wav", "OK.wav"}, FileCase{"wrong.WAV", "WRONG.wav"},
                                           FileCase{"Win.wav", "Win.wav"}, FileCase{"FAIL.wav", "Fail.wav"}));

// playAnswer(true) plays ok.wav and playAnswer(false) plays no.wav, as the 500 ms loaded length
// shows.
TEST_F(EffectSoundTest, ASecondSoundReplacesTheFirstAtOnce) {
    folder.write(QStringLiteral("ok.wav"), wavClip(300));
    folder.write(QStringLiteral("no.wav"), wavClip(500));
    std::vector<qint64> ends;
    QObject::connect(&play, &SoundPlay::soundDone, [&](int player) {
        if (player == SoundPlay::EffectPlayer)
            ends.push_back(clock.elapsedMs());
    });
    ASSERT_TRUE(effects.playAnswer(true));
    clock.advance(100);
    ASSERT_TRUE(effects.playAnswer(false));
    EXPECT_EQ(loadedMs(SoundPlay::EffectPlayer), 500);
    clock.advance(1000);
    // Replacing the first sound at 100 ms gives it no end event, so the only end is at 100 + 500 =
    // 600 ms.
    EXPECT_EQ(ends, (std::vector<qint64>{600}));
}

TEST_F(EffectSoundTest, AnotherPlayerCanBeGiven) {
    folder.write(QStringLiteral("pass.wav"), wavClip(400));
    // The third constructor argument sends the sound to another player, here the clip player.
    EffectSound onClips(play, programFolder, SoundPlay::ClipPlayer);
    ASSERT_TRUE(onClips.play(QStringLiteral("pass.wav")));
    EXPECT_TRUE(play.isPlaying(SoundPlay::ClipPlayer));
    EXPECT_EQ(loadedMs(SoundPlay::ClipPlayer), 400);
    EXPECT_FALSE(play.isPlaying(SoundPlay::EffectPlayer));
}

TEST_F(EffectSoundTest, AMissingFilePlaysNothingAndLeavesThePlayerAlone) {
    folder.write(QStringLiteral("pass.wav"), wavClip(400));
    ASSERT_TRUE(effects.play(QStringLiteral("pass.wav")));
    // A name with no file returns false before touching the player, so pass.wav keeps playing with
    // its 400 ms length.
    EXPECT_FALSE(effects.play(QStringLiteral("no.wav")));
    EXPECT_TRUE(play.isPlaying(SoundPlay::EffectPlayer));
    EXPECT_EQ(loadedMs(SoundPlay::EffectPlayer), 400);
}

TEST_F(EffectSoundTest, AFolderOrAFileThatIsNoSoundPlaysNothing) {
    // A directory named ok.wav and a file of non-sound bytes both make playAnswer return false
    // rather than throw.
    QDir(folder.path()).mkpath(QStringLiteral("ok.wav"));
    EXPECT_FALSE(effects.playAnswer(true));
    folder.write(QStringLiteral("no.wav"), QByteArray("not a sound"));
    EXPECT_FALSE(effects.playAnswer(false));
    EXPECT_FALSE(play.isPlaying(SoundPlay::EffectPlayer));
}

}  // namespace
}  // namespace yx
