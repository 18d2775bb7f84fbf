/*
 * Tests how the MP3 output folder is chosen, read from Config.ini and checked before it is stored.
 * The fixture gives each test its own HOME and XDG_CONFIG_HOME, so the default depends only on
 * what the test creates there, and opens a ConfigIni in a second folder. Stored values that are
 * neither absolute nor home-relative fall back to the default, typed values are storable only if
 * they read back identically, and the writer refuses line breaks in any value.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "TestFolder.h"
#include "core/ConfigIni.h"
#include "core/Error.h"
#include "core/OutputFolder.h"

namespace yx {
namespace {

using test::TestFolder;

// A home folder of the test's own, without the desktop's folder settings, for as long as the test runs.
class OutputFolderTest : public ::testing::Test {
protected:
    // Saves both variables before pointing them into the test's home. TearDown puts them back.
    void SetUp() override {
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", home.file(".config").toUtf8());
    }
    void TearDown() override {
        qputenv("HOME", savedHome_);
        // An empty saved value is taken as unset, so a variable that was set but empty comes back
        // unset.
        if (savedConfig_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }

    QString underHome(const QString& relative) const { return home.path() + QLatin1Char('/') + relative; }

    TestFolder home;
    TestFolder folder;
    ConfigIni ini{folder.file("Config.ini")};

private:
    QByteArray savedHome_;
    QByteArray savedConfig_;
};

TEST_F(OutputFolderTest, DefaultIsInTheMusicFolderOrElseInHome) {
    // With no Music folder the default sits directly in home.
    EXPECT_EQ(defaultMp3OutputFolder(), underHome("晨风教程初级MP3"));
    ASSERT_TRUE(QDir(home.path()).mkpath("Music"));
    EXPECT_EQ(defaultMp3OutputFolder(), underHome("Music/晨风教程初级MP3"));
    // The desktop's own name for the music folder is followed.
    ASSERT_TRUE(QDir(home.path()).mkpath("音乐"));
    // user-dirs.dirs names 音乐 as the music folder, and that name wins over Music.
    home.write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/音乐\"\n");
    EXPECT_EQ(defaultMp3OutputFolder(), underHome("音乐/晨风教程初级MP3"));
}

TEST_F(OutputFolderTest, StoredValuesReadAsFolders) {
    struct Case {
        const char* stored;
        QString folder;
    };
    const QString fallback = underHome("晨风教程初级MP3");
    // ~ and ~/ expand to the test home. ~other, a relative path, a Windows path and an empty value
    // all give the fallback.
    const Case cases[] = {
        {"/srv/mp3", "/srv/mp3"}, {"~/x", underHome("x")}, {"~", home.path()},
        {"~other/x", fallback},   {"rel", fallback},       {"C:\\晨风教程初级MP3", fallback},
        {"", fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(outputFolderFromStored(QString::fromUtf8(c.stored)), c.folder);
    }
    EXPECT_EQ(readMp3OutputFolder(ini), fallback);  // nothing stored
    ini.write(settings::Mp3Export::OutPath, "~/导出");
    EXPECT_EQ(readMp3OutputFolder(ini), underHome("导出"));
}

TEST_F(OutputFolderTest, OnlyPathsThatReadBackIdenticallyAreStorable) {
    struct Case {
        const char* name;
        QString typed;
        QString stored;  // empty: refused
    };
    // One slash and 2099 letters make 2100 characters, and one and 2046 make 2047, the longest
    // accepted, matching the 2047-character cut on stored strings.
    const QString longPath = QLatin1Char('/') + QString(2099, QLatin1Char('a'));
    const QString longest = QLatin1Char('/') + QString(2046, QLatin1Char('a'));
    const Case cases[] = {
        {"absolute", "/srv/晨风 MP3", "/srv/晨风 MP3"},
        {"home", "~/x", underHome("x")},
        {"relative", "rel", ""},
        {"windows", "C:\\x", ""},
        {"leading blank", " /lead", ""},
        {"trailing blank", "/trail ", ""},
        {"quoted", "\"/srv/q\"", ""},
        {"line feed", "/a\nb", ""},
        {"carriage return", "/a\rb", ""},
        {"2100 characters", longPath, ""},
        {"2047 characters", longest, longest},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString problem;
        EXPECT_EQ(storableOutputFolder(c.typed, &problem), c.stored);
        // problem is filled exactly when the value is refused.
        EXPECT_EQ(problem.isEmpty(), !c.stored.isEmpty()) << problem.toStdString();
        if (c.stored.isEmpty())
            continue;
        // What is storable reads back as written.
        ini.write(settings::Mp3Export::OutPath, c.stored);
        EXPECT_EQ(readMp3OutputFolder(ini), c.stored);
    }
}

TEST_F(OutputFolderTest, ResetWritesTheDefaultFolder) {
    ASSERT_TRUE(QDir(home.path()).mkpath("Music"));
    ini.write(settings::Mp3Export::OutPath, "/srv/old");
    resetSettings(ini);
    // The reset writes the default as computed at that moment, with Music present, over /srv/old.
    EXPECT_EQ(ini.read(settings::Mp3Export::OutPath), underHome("Music/晨风教程初级MP3"));
}

TEST_F(OutputFolderTest, TheWriterRefusesLineBreaksInAnyValue) {
    ini.write(settings::System::Tempo, 5);
    const QByteArray before = folder.read("Config.ini");
    // A lone line feed, a lone carriage return and a CR LF pair each throw, and the file stays as
    // it was.
    for (const char* value : {"a\nb", "a\rb", "\r\n"}) {
        SCOPED_TRACE(value);
        EXPECT_THROW(ini.writeString("WordCJ", "Lesson", QString::fromUtf8(value)), Error);
        EXPECT_EQ(folder.read("Config.ini"), before);
    }
}

}  // namespace
}  // namespace yx
