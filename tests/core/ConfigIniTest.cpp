/*
 * Tests ConfigIni's ordinary behaviour through a fixture whose ConfigIni is opened on a Config.ini
 * that does not exist yet. Each test writes with writeString, writeInteger, writeBool or the typed
 * write of a settings entry, reads back with the matching read, and several then compare the
 * file's bytes. The tests cover defaults on a missing file, case-blind sections and keys, integer
 * and boolean parsing, the 2047-character cut, hand-written and GBK files, a refused write and
 * resetSettings.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestFolder.h"
#include "core/CodePage.h"
#include "core/ConfigIni.h"
#include "core/Error.h"

namespace yx {
namespace {

using test::TestFolder;

class ConfigIniTest : public ::testing::Test {
protected:
    TestFolder folder;
    QString path = folder.file("Config.ini");
    ConfigIni ini{path};
};

// Reads on a missing file give built-in defaults and create nothing. Only the write creates the
// file.
TEST_F(ConfigIniTest, MissingFileGivesDefaultsAndFirstWriteCreatesIt) {
    EXPECT_EQ(ini.read(settings::WordLearning::kLesson.unitName), QString::fromUtf8("第 1 单元  小李赴日"));
    EXPECT_EQ(ini.read(settings::WordLearning::kLesson.lesson), QString::fromUtf8("晨风教程初级第1课"));
    EXPECT_EQ(ini.read(settings::WordGame::GameTime), 60);
    EXPECT_TRUE(ini.read(settings::System::SoundHints));
    EXPECT_FALSE(QFile::exists(path));
    ini.writeString("WordCJ", "SpeakTimes", "3");
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(ini.readInteger("WordCJ", "SpeakTimes", 1), 3);
}

// The first write's spelling pX_Random is found through other casings of both section and key.
TEST_F(ConfigIniTest, SectionsAndKeysMatchWithoutRegardToCase) {
    ini.writeString("WSYExercise", "pX_Random", "0");
    EXPECT_FALSE(ini.read(settings::KanaDrills::DictationRandomOrder));
    // The stored string is found through lower- and upper-case spellings of both section and key.
    EXPECT_EQ(ini.readString("wsyexercise", "PX_RANDOM", "x"), "0");
    ini.writeBool("WSYEXERCISE", "PX_Random", true);
    EXPECT_TRUE(ini.readBool("WSYExercise", "px_random", false));
    // The second write replaced the first line instead of adding another.
    EXPECT_EQ(folder.read("Config.ini").count("X_Random"), 1);
}

// 77 is the default, so a case expecting 77 was refused: trailing letters, a bare 0x, a fraction,
// an empty value, or 99999999999, which exceeds int. Blanks around a number are ignored, hex takes
// 0x or 0X, and 0xFFFFFFFF wraps to -1.
TEST_F(ConfigIniTest, IntegerParsing) {
    struct Case {
        const char* stored;
        int expected;
    };
    const Case cases[] = {
        {"3", 3},    {"-10", -10},        {"0x10", 16},       {"0X1f", 31}, {"abc", 77},
        {"", 77},    {"12abc", 77},       {"0x", 77},         {"0xZZ", 77}, {" 42 ", 42},
        {"1.5", 77}, {"99999999999", 77}, {"0xFFFFFFFF", -1},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same key, so each read sees only the value just written.
        ini.writeString("T", "K", QString::fromUtf8(c.stored));
        EXPECT_EQ(ini.readInteger("T", "K", 77), c.expected) << "stored: " << c.stored;
    }
}

TEST_F(ConfigIniTest, BooleansAreIntegers) {
    struct Case {
        const char* stored;
        bool def;
        bool expected;
    };
    // Any integer other than 0 is true, 0x0 is false, and text that is no integer, such as yes,
    // gives the default.
    const Case cases[] = {
        {"1", false, true},  {"0", true, false},    {"5", false, true},   {"-1", false, true},
        {"yes", true, true}, {"yes", false, false}, {"0x0", true, false},
    };
    for (const Case& c : cases) {
        ini.writeString("T", "B", QString::fromUtf8(c.stored));
        EXPECT_EQ(ini.readBool("T", "B", c.def), c.expected) << "stored: " << c.stored;
    }
    ini.writeBool("T", "B", true);
    // writeBool stores 1 for true and 0 for false.
    EXPECT_EQ(ini.readString("T", "B", ""), "1");
    ini.writeBool("T", "B", false);
    EXPECT_EQ(ini.readString("T", "B", ""), "0");
}

TEST_F(ConfigIniTest, StringsKeepChineseAndAreCutAt2047Characters) {
    ini.write(settings::TextReading::kLesson.unitName, QString::fromUtf8("第 2 单元  新的生活"));
    EXPECT_EQ(ini.read(settings::TextReading::kLesson.unitName), QString::fromUtf8("第 2 单元  新的生活"));
    const QString exact(2047, QLatin1Char('a'));
    ini.writeString("T", "S", exact);
    EXPECT_EQ(ini.readString("T", "S", ""), exact);
    // The three extra characters are cut on write, so the read gives the 2047 again.
    ini.writeString("T", "S", exact + "bcd");
    EXPECT_EQ(ini.readString("T", "S", ""), exact);
}

TEST_F(ConfigIniTest, ReadsHandWrittenFilesAndKeepsOtherLines) {
    folder.write("Config.ini",
                 "; comment\r\n[System]\r\nSkinColor = 3\r\n\r\n[WordCJ]\r\nLesson=\"quoted\"\r\n"
                 "[System]\r\nSkinColor=4\r\n");
    EXPECT_EQ(ini.read(settings::System::SkinColor), 3);  // the first section of a name counts
    // The surrounding double quotes are removed on read.
    EXPECT_EQ(ini.readString("WordCJ", "Lesson", ""), "quoted");
    ini.writeInteger("System", "Tempo", -20);
    const QByteArray text = folder.read("Config.ini");
    // The rewrite keeps the comment and the blanks in "SkinColor = 3", turns CR LF into LF, and
    // adds Tempo after the last key of the first [System].
    EXPECT_TRUE(text.startsWith("; comment\n[System]\nSkinColor = 3\nTempo=-20\n")) << text.constData();
    EXPECT_EQ(ini.readString("WordCJ", "Lesson", ""), "quoted");
}

TEST_F(ConfigIniTest, GbkFileFromTheOriginalPlatformKeepsItsChineseNames) {
    const QString unit = QString::fromUtf8("第 3 单元  旅行");
    folder.write("Config.ini", "[WordCJ]\r\nUnitName=" + encodeCodePage(unit, kChineseCodePage) + "\r\n");
    // The GBK bytes are not valid UTF-8, so that line has to be read as GBK.
    ASSERT_FALSE(isValidUtf8(folder.read("Config.ini")));
    EXPECT_EQ(ini.read(settings::WordLearning::kLesson.unitName), unit);
    // A write turns the whole file into UTF-8 with the name intact.
    ini.writeInteger("WordCJ", "SpeakTimes", 2);
    EXPECT_TRUE(isValidUtf8(folder.read("Config.ini")));
    EXPECT_EQ(ini.read(settings::WordLearning::kLesson.unitName), unit);
}

TEST_F(ConfigIniTest, FailedWriteRaisesAndLeavesTheOldFileWhole) {
    ini.writeString("System", "SkinColor", "2");
    const QByteArray before = folder.read("Config.ini");
    // Read and execute only, for owner and others, so no file can be created in the folder.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadOther | QFileDevice::ExeOther);
    try {
        test::DropRoot nobody;
        ConfigIni other(path);
        other.writeString("System", "SkinColor", "4");
        ADD_FAILURE() << "the write should have failed";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("无法写入 %1：没有权限").arg(path));
    }
    QFile::setPermissions(folder.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // With owner write given back, the old bytes are still there and there is still one file, so
    // the failed write left nothing behind.
    EXPECT_EQ(folder.read("Config.ini"), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(ConfigIniTest, ResetWritesTheResetColumnAndLeavesTheRestAlone) {
    ini.write(settings::WordGame::GameTime, 90);
    ini.write(settings::System::WindowState, 1);
    // resetSettings writes its own values over several keys but leaves GameTime and WindowState as
    // set above.
    resetSettings(ini);
    EXPECT_EQ(ini.read(settings::MiniWindow::PauseSeconds), 2);
    EXPECT_EQ(ini.read(settings::Mp3Export::PauseSeconds), 2);
    EXPECT_EQ(ini.read(settings::WordReview::DictationMode), 0);
    EXPECT_EQ(ini.read(settings::WordLearning::FinishProgress), 0);
    EXPECT_FALSE(ini.read(settings::KanaDrills::DictationRandomOrder));
    EXPECT_TRUE(ini.read(settings::KanaDrills::ChoiceSoundHint));
    EXPECT_EQ(ini.read(settings::WordGame::GameTime), 90);
    EXPECT_EQ(ini.read(settings::System::WindowState), 1);
    EXPECT_EQ(ini.readInteger("System", "FirstRun", 0), 1);
    EXPECT_EQ(ini.read(settings::VoiceRepeat::kLesson.lesson), QString::fromUtf8("晨风教程初级第1课"));
    // Sections come in the reset's order, and the "UnfinishedWZ" key of [WordFX] is one line however often
    // written.
    const QString text = QString::fromUtf8(folder.read("Config.ini"));
    const QStringList order = {"[System]", "[WSYExercise]", "[WordCJ]", "[WordFX]",
                               "[Text]",   "[WordMini]",    "[MP3Out]", "[VoiceRepeat]"};
    qsizetype last = -1;
    for (const QString& s : order) {
        // Each section must start after the one before it. A missing section gives -1, which fails
        // EXPECT_GT.
        const qsizetype at = text.indexOf(s);
        EXPECT_GT(at, last) << s.toStdString();
        last = at;
    }
    // The key appears once in each of the two sections, so repeated writes did not add lines.
    EXPECT_EQ(text.count("UnfinishedWZ"), 2);  // once in [WordCJ], once in [WordFX]
    EXPECT_TRUE(text.contains("pX_RightPrompt=0"));
}

}  // namespace
}  // namespace yx
