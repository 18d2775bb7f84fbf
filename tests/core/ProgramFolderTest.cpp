/*
 * Tests ProgramFolder, which maps program-relative names to real paths and decides where
 * Config.ini and Temp live. Lookups match existing names without regard to case and accept
 * backslashes, and parts not found keep the spelling given. With user folders, paths whose first
 * part is Temp go to the scratch folder and everything else stays in the program folder. A folder
 * holding the installed marker makes locate use the user's folders, and isInstalled also counts a
 * folder the user may not write to.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include "TestFolder.h"
#include "core/ConfigIni.h"
#include "core/ProgramFolder.h"

namespace yx {
namespace {

TEST(ProgramFolder, FileNamesMatchWithoutRegardToCase) {
    test::TestFolder folder;
    folder.write("ok.wav", "x");
    folder.write("data/QELTData.dat", "x");
    ProgramFolder program(folder.path());
    EXPECT_EQ(program.path("OK.wav"), folder.file("ok.wav"));
    // Backslashes act as separators, and each part is matched to its spelling on disk.
    EXPECT_EQ(program.path("Data\\qeltdata.DAT"), folder.file("data/QELTData.dat"));
    EXPECT_TRUE(program.exists("OK.WAV"));
    // Missing parts keep the spelling given, so the path can be used to create the file.
    EXPECT_EQ(program.path("temp/Sound.mp3"), folder.file("temp/Sound.mp3"));
    EXPECT_FALSE(program.exists("temp/Sound.mp3"));
}

TEST(ProgramFolder, BesideTheProgramConfigAndTempAreInTheFolder) {
    test::TestFolder folder;
    folder.write("temp/old.mp3", "x");
    ProgramFolder program(folder.path());
    EXPECT_FALSE(program.usesUserFolders());
    EXPECT_EQ(program.configPath(), folder.file("Config.ini"));
    EXPECT_EQ(program.tempPath(), folder.file("temp"));
    // Temp resolves to the existing lower-case temp folder.
    EXPECT_EQ(program.path("Temp/Sound.mp3"), folder.file("temp/Sound.mp3"));
}

TEST(ProgramFolder, WithUserFoldersTempPathsGoToTheScratchFolderAndContentStays) {
    test::TestFolder folder;
    folder.write("program/data/QELTData.dat", "x");
    // Program, configuration and scratch folders are given explicitly.
    ProgramFolder program(folder.file("program"), folder.file("config"), folder.file("cache/Temp"));
    EXPECT_TRUE(program.usesUserFolders());
    EXPECT_EQ(program.configPath(), folder.file("config/Config.ini"));
    EXPECT_EQ(program.tempPath(), folder.file("cache/Temp"));
    struct Case {
        const char* relative;
        const char* expected;
    };
    // Only a first part named temp, in any case, is redirected. Temporary stays in the program
    // folder, and data still matches without regard to case.
    const Case cases[] = {
        {"Temp/Sound.mp3", "cache/Temp/Sound.mp3"},
        {"TEMP\\C_Temp.MP3", "cache/Temp/C_Temp.MP3"},
        {"temp", "cache/Temp"},
        {"Temporary/x", "program/Temporary/x"},
        {"data/qeltdata.dat", "program/data/QELTData.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(program.path(c.relative), folder.file(c.expected)) << c.relative;
}

// Points the user's configuration and cache folders into a test folder while alive.
class UserFolders {
public:
    // Saves both variables and points them at home/.config and home/.cache inside the test folder.
    explicit UserFolders(const test::TestFolder& folder)
        : oldConfig_(qgetenv("XDG_CONFIG_HOME")), oldCache_(qgetenv("XDG_CACHE_HOME")) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.file("home/.config")));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folder.file("home/.cache")));
    }
    ~UserFolders() {
        restore("XDG_CONFIG_HOME", oldConfig_);
        restore("XDG_CACHE_HOME", oldCache_);
    }

private:
    static void restore(const char* name, const QByteArray& value) {
        // An empty saved value is restored as unset.
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    QByteArray oldConfig_;
    QByteArray oldCache_;
};

TEST(ProgramFolder, AWritableFolderKeepsConfigAndTempBesideTheProgram) {
    test::TestFolder folder;
    UserFolders user(folder);
    // The folder is writable, holds the file yuexue and has no installed marker.
    folder.write("program/yuexue", "x");
    const ProgramFolder program = ProgramFolder::locate(folder.file("program"));
    EXPECT_FALSE(program.usesUserFolders());
    EXPECT_EQ(program.configPath(), folder.file("program/Config.ini"));
    // No yuexue folder was made under the configuration folder.
    EXPECT_FALSE(QFileInfo::exists(folder.file("home/.config/yuexue")));
}

TEST(ProgramFolder, AnInstalledFolderUsesTheUsersConfigurationAndCacheFolders) {
    test::TestFolder folder;
    UserFolders user(folder);
    folder.write(QStringLiteral("program/") + ProgramFolder::kInstalledMarker, "installed");
    const ProgramFolder program = ProgramFolder::locate(folder.file("program"));
    ASSERT_TRUE(program.usesUserFolders());
    EXPECT_EQ(program.configPath(), folder.file("home/.config/yuexue/Config.ini"));
    EXPECT_EQ(program.tempPath(), folder.file("home/.cache/yuexue/Temp"));
    EXPECT_TRUE(QFileInfo(program.tempPath()).isDir());  // created, as the sound services expect it

    // The first write creates Config.ini there; nothing is written beside the program.
    ConfigIni config(program.configPath());
    config.writeInteger("System", "SkinColor", 3);
    EXPECT_EQ(ConfigIni(folder.file("home/.config/yuexue/Config.ini")).readInteger("System", "SkinColor", 0),
              3);
    // Only the marker is in the program folder, because Config.ini went to the configuration
    // folder.
    EXPECT_EQ(QDir(folder.file("program")).entryList(QDir::Files | QDir::NoDotAndDotDot),
              QStringList{ProgramFolder::kInstalledMarker});
}

TEST(ProgramFolder, AFolderTheUserMayNotWriteToCountsAsInstalled) {
    test::TestFolder folder;
    folder.write("program/yuexue", "x");
    // Read and execute only, for owner and others.
    QFile::setPermissions(folder.file("program"), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                      QFileDevice::ReadOther | QFileDevice::ExeOther);
    {
        test::DropRoot drop;
        // isInstalled is checked inside the DropRoot scope.
        EXPECT_TRUE(ProgramFolder::isInstalled(folder.file("program")));
    }
    // Owner write is given back afterwards.
    QFile::setPermissions(folder.file("program"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther);
}

}  // namespace
}  // namespace yx
