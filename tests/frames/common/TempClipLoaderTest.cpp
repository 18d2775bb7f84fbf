// Clips loaded through a file under Temp, with the fall-back to memory.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "EffectSoundFixture.h"
#include "frames/common/TempClipLoader.h"

namespace yx {
namespace {

// Uses the fixture's player and program folder, with the clip file set to Temp/LXSound.wav in it.
class TempClipLoaderTest : public test::EffectSoundFixture {
protected:
    TempClipLoader loader{play, programFolder, QStringLiteral("Temp/LXSound.wav")};
};

// Loading writes the bytes unchanged to the file and fills only the named player, which holds the
// 250 ms clip without playing it.
TEST_F(TempClipLoaderTest, WritesTheClipFileAndLoadsItWithoutPlaying) {
    const QByteArray clip = wavClip(250);
    ASSERT_TRUE(loader.load(SoundPlay::ClipPlayer, clip));
    EXPECT_EQ(folder.read(QStringLiteral("Temp/LXSound.wav")), clip);
    EXPECT_EQ(loadedMs(SoundPlay::ClipPlayer), 250);
    EXPECT_FALSE(play.isPlaying(SoundPlay::ClipPlayer));
    EXPECT_EQ(loadedMs(SoundPlay::KanaPlayer), 0);
}

// The file is overwritten rather than appended to, and the player then holds the second clip's 150
// ms.
TEST_F(TempClipLoaderTest, TheNextClipReplacesTheFile) {
    ASSERT_TRUE(loader.load(SoundPlay::ClipPlayer, wavClip(400)));
    const QByteArray second = wavClip(150);
    ASSERT_TRUE(loader.load(SoundPlay::ClipPlayer, second));
    EXPECT_EQ(folder.read(QStringLiteral("Temp/LXSound.wav")), second);
    EXPECT_EQ(loadedMs(SoundPlay::ClipPlayer), 150);
}

// Temp is removed and TEMP made in its place. The loader still finds the folder, and filePath
// reports the folder as it is spelled on disk.
TEST_F(TempClipLoaderTest, TheTempFolderIsFoundWithoutRegardToCase) {
    QDir(folder.path()).rmdir(QStringLiteral("Temp"));
    QDir(folder.path()).mkpath(QStringLiteral("TEMP"));
    ASSERT_TRUE(loader.load(SoundPlay::KanaPlayer, wavClip(200)));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("TEMP/LXSound.wav"))));
    EXPECT_EQ(loader.filePath(), folder.file(QStringLiteral("TEMP/LXSound.wav")));
}

// Ways the file can fail; each time the clip is loaded from memory.
struct FailCase {
    const char* name;
    // A plain function pointer: the lambdas below capture nothing, so they convert to it.
    void (*breakIt)(const test::TestFolder& folder);
};

class TempClipFallback : public TempClipLoaderTest, public ::testing::WithParamInterface<FailCase> {};

// Every way of breaking the file still ends with a true load and the clip's full length in the
// player.
TEST_P(TempClipFallback, LoadsTheClipFromMemory) {
    GetParam().breakIt(folder);
    ASSERT_TRUE(loader.load(SoundPlay::ClipPlayer, wavClip(350)));
    EXPECT_EQ(loadedMs(SoundPlay::ClipPlayer), 350);
}

// One case has no Temp folder. The other puts a directory where the file would be written, so
// writing the file fails.
INSTANTIATE_TEST_SUITE_P(Cases, TempClipFallback,
                         ::testing::Values(FailCase{"NoTempFolder",
                                                    [](const test::TestFolder& f) {
                                                        QDir(f.path()).rmdir(QStringLiteral("Temp"));
                                                    }},
                                           FailCase{"AFolderWhereTheFileGoes",
                                                    [](const test::TestFolder& f) {
                                                        QDir(f.path()).mkpath(
                                                            QStringLiteral("Temp/LXSound.wav"));
                                                    }}),
                         [](const ::testing::TestParamInfo<FailCase>& info) {
                             return std::string(info.param.name);
                         });

// Temp keeps read and execute but loses write for everyone, so the clip file cannot be created
// there.
TEST_F(TempClipLoaderTest, AWriteProtectedTempFolderFallsBackToMemory) {
    QFile::setPermissions(folder.file(QStringLiteral("Temp")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                              QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther);
    // The rights are dropped for the scope, since a process running as root is not held back by
    // file permissions.
    test::DropRoot asUser;
    ASSERT_TRUE(loader.load(SoundPlay::ClipPlayer, wavClip(350)));
    EXPECT_EQ(loadedMs(SoundPlay::ClipPlayer), 350);
    // The fallback leaves no file behind.
    EXPECT_FALSE(QFile::exists(loader.filePath()));
}

// An empty clip returns false, empties a player that held a clip and deletes the earlier file;
// after that, playSound plays nothing.
TEST_F(TempClipLoaderTest, AnEmptyClipLoadsNothingAndEmptiesThePlayer) {
    ASSERT_TRUE(loader.load(SoundPlay::ClipPlayer, wavClip(300)));
    EXPECT_FALSE(loader.load(SoundPlay::ClipPlayer, QByteArray()));
    EXPECT_EQ(loadedMs(SoundPlay::ClipPlayer), 0);
    EXPECT_FALSE(QFile::exists(loader.filePath()));  // no clip of the kana before is left behind
    play.playSound(SoundPlay::ClipPlayer);
    EXPECT_FALSE(play.isPlaying(SoundPlay::ClipPlayer));
}

// The bytes start with a RIFF/WAVE header but hold no sound, so the load fails and nothing is
// loaded.
TEST_F(TempClipLoaderTest, BytesThatAreNoSoundLoadNothing) {
    EXPECT_FALSE(loader.load(SoundPlay::ClipPlayer, QByteArray("RIFF....WAVEnot really")));
    EXPECT_EQ(loadedMs(SoundPlay::ClipPlayer), 0);
}

// removeFile deletes only the loader's own file and leaves the folder's other files. A second call
// with nothing to delete is allowed.
TEST_F(TempClipLoaderTest, RemoveFileDeletesOnlyTheClipFile) {
    folder.write(QStringLiteral("Temp/Other.wav"), QByteArray("x"));
    ASSERT_TRUE(loader.load(SoundPlay::ClipPlayer, wavClip(100)));
    loader.removeFile();
    EXPECT_FALSE(QFile::exists(loader.filePath()));
    EXPECT_TRUE(QFile::exists(folder.file(QStringLiteral("Temp/Other.wav"))));
    loader.removeFile();  // nothing to delete: no harm
}

}  // namespace
}  // namespace yx
