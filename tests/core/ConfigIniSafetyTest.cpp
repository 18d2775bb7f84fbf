// Config.ini as a learner's machine may hold it: unreadable, failing in the middle of a read, of mixed
// encodings, UTF-16, behind a symbolic link, read-only, with temporary files left by a killed program. None
// of these may lose a setting.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include "TestFolder.h"
#include "core/CodePage.h"
#include "core/ConfigIni.h"
#include "core/Error.h"

namespace yx {
namespace {

using test::TestFolder;

// Collects the messages handed to the error handler while alive.
class ShownErrors {
public:
    // Installs a handler that appends each message to messages and keeps what setErrorHandler
    // returned, which the destructor puts back. As a fixture member it collects messages for the
    // whole test.
    ShownErrors() : previous_(setErrorHandler([this](const QString& m) { messages.append(m); })) {}
    ~ShownErrors() { setErrorHandler(previous_); }
    QStringList messages;

private:
    ErrorHandler previous_;
};

// Three sections, two of them with Chinese values. Tests compare files byte for byte against this
// text, so any rewrite of a file that should be left alone shows up.
const QByteArray kWritten =
    "[System]\nSkinColor=3\n\n[WordCJ]\nLesson=晨风教程初级第2课\n\n[MP3Out]\nOutPath=/home/学生/MP3\n";

class ConfigIniSafetyTest : public ::testing::Test {
protected:
    TestFolder folder;
    // Initialised from folder, so it relies on folder being declared above it, since members are
    // built in declaration order.
    QString path = folder.file("Config.ini");
    ShownErrors shown;

    // Lists the test folder's entries except . and .., to prove that no temporary or backup file
    // is left beside Config.ini. Hidden entries are not listed, because QDir::Hidden is not asked
    // for.
    QStringList entries() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    }
};

TEST_F(ConfigIniSafetyTest, AFileThatCannotBeOpenedIsNeverWrittenAndTheProgramRunsOnDefaults) {
    folder.write("Config.ini", kWritten);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    // The folder lets anyone write: only the file's own permission stands in the way.
    ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0777), 0);
    {
        test::DropRoot nobody;
        ConfigIni ini(path);
        // Nothing of the file is used: SkinColor gives its default 0, not the stored 3.
        EXPECT_EQ(ini.read(settings::System::SkinColor), 0);
        ini.write(settings::System::SkinColor, 2);  // a click on a skin dot
        // The written value is kept in memory and served to later reads, although the file was
        // never read.
        EXPECT_EQ(ini.read(settings::System::SkinColor), 2);
        // The lesson comes back as the built-in first lesson, not the file's second lesson.
        EXPECT_EQ(ini.read(settings::WordLearning::kLesson.lesson), QString::fromUtf8(kFirstLesson));
    }
    // Mode 0600 again, so the bytes can be compared. They must still equal kWritten exactly.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    EXPECT_EQ(folder.read("Config.ini"), kWritten);
    EXPECT_EQ(entries(), QStringList{"Config.ini"});
    // Exactly one message, although the file was met by three reads and a write.
    EXPECT_EQ(shown.messages, QStringList{QStringLiteral("无法读取配置文件 %1：没有权限").arg(path)});
}

TEST_F(ConfigIniSafetyTest, AReadFailingAfterTheOpenLeavesTheFileAlone) {
    // /proc/self/mem opens, and reading it from address 0 fails with EIO.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path));
    ConfigIni ini(path);
    ini.writeString("System", "SkinColor", "2");
    EXPECT_EQ(ini.readInteger("System", "SkinColor", 0), 2);
    // The link still points where it did, so the write did not replace it.
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), QStringLiteral("/proc/self/mem"));
    EXPECT_EQ(entries(), QStringList{"Config.ini"});
    EXPECT_EQ(shown.messages, QStringList{QStringLiteral("无法读取配置文件 %1：输入/输出错误").arg(path)});
}

TEST_F(ConfigIniSafetyTest, AFileTooLargeToBeSettingsIsNotReadNorWritten) {
    // kWritten, two bytes, kMaxFileSize x's and a line feed. The file exceeds the limit by the
    // length of kWritten plus three, although valid settings stand at its start.
    const QByteArray large = kWritten + "; " + QByteArray(ConfigIni::kMaxFileSize, 'x') + "\n";
    folder.write("Config.ini", large);
    ConfigIni ini(path);
    // The SkinColor=3 at the start of the oversized file is not used.
    EXPECT_EQ(ini.read(settings::System::SkinColor), 0);
    ini.write(settings::System::SkinColor, 2);
    EXPECT_EQ(ini.read(settings::System::SkinColor), 2);
    // The file is kept byte for byte although a value was written.
    EXPECT_EQ(folder.read("Config.ini"), large);
    EXPECT_EQ(shown.messages,
              QStringList{QStringLiteral("无法读取配置文件 %1：文件太大（超过 256 KB）").arg(path)});
}

TEST_F(ConfigIniSafetyTest, EachLineIsDecodedOnItsOwn) {
    // A file the program wrote, with one line added by an editor that saves GBK.
    folder.write("Config.ini", kWritten + encodeCodePage(QStringLiteral("; 备注"), kChineseCodePage) + "\n");
    ConfigIni ini(path);
    EXPECT_EQ(ini.read(settings::WordLearning::kLesson.lesson), QStringLiteral("晨风教程初级第2课"));
    ini.write(settings::System::Tempo, 5);
    const QByteArray after = folder.read("Config.ini");
    ASSERT_TRUE(isValidUtf8(after));
    // The comment line was decoded from GBK on its own and saved back as the same text in UTF-8.
    EXPECT_TRUE(QString::fromUtf8(after).contains(QStringLiteral("; 备注\n")));
    EXPECT_EQ(ini.read(settings::WordLearning::kLesson.lesson), QStringLiteral("晨风教程初级第2课"));
    EXPECT_EQ(ini.read(settings::Mp3Export::OutPath), QStringLiteral("/home/学生/MP3"));
    EXPECT_TRUE(shown.messages.isEmpty());
}

TEST_F(ConfigIniSafetyTest, Utf16FilesWithAByteOrderMarkAreReadAndSavedAsUtf8) {
    // Line ends become CR LF before the text is encoded.
    const QString text = QString::fromUtf8(kWritten).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray little("\xFF\xFE", 2), big("\xFE\xFF", 2);
    // Each UTF-16 code unit is split into its low and high byte. Little-endian puts the low byte
    // first and big-endian the high byte first, each after its own byte order mark.
    for (const QChar c : text) {
        const char low = static_cast<char>(c.unicode() & 0xFF), high = static_cast<char>(c.unicode() >> 8);
        little.append(low).append(high);
        big.append(high).append(low);
    }
    // Both cases share one folder: each writes Config.ini afresh and opens a new ConfigIni on it.
    for (const Case& c : {Case{"UTF-16LE", little}, Case{"UTF-16BE", big}}) {
        folder.write("Config.ini", c.bytes);
        ConfigIni ini(path);
        EXPECT_EQ(ini.read(settings::System::SkinColor), 3) << c.name;
        EXPECT_EQ(ini.read(settings::WordLearning::kLesson.lesson), QStringLiteral("晨风教程初级第2课"))
            << c.name;
        ini.write(settings::System::Tempo, -20);
        // The saved file has no byte order mark and LF line ends, and Tempo=-20 is added at the
        // end of [System], before its blank line.
        EXPECT_EQ(folder.read("Config.ini"),
                  "[System]\nSkinColor=3\nTempo=-20\n\n[WordCJ]\nLesson=晨风教程初级第2课\n\n[MP3Out]\n"
                  "OutPath=/home/学生/MP3\n")
            << c.name;
    }
}

TEST_F(ConfigIniSafetyTest, WritesGoThroughASymbolicLinkToItsTarget) {
    const QString target = folder.write("settings/Config.ini", kWritten);
    // The link holds a relative target, which is resolved from the folder holding the link.
    ASSERT_TRUE(QFile::link(QStringLiteral("settings/Config.ini"), path));
    ConfigIni ini(path);
    ini.write(settings::System::SkinColor, 1);
    // The path is still a link to the same target, so the save did not turn it into a plain file.
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
    EXPECT_EQ(ConfigIni(target).read(settings::System::SkinColor), 1);
    EXPECT_EQ(ConfigIni(target).read(settings::Mp3Export::OutPath), QStringLiteral("/home/学生/MP3"));
    // No temporary file is left beside the target.
    EXPECT_EQ(QDir(folder.file("settings")).entryList(QDir::Files), QStringList{"Config.ini"});
}

TEST_F(ConfigIniSafetyTest, AReadOnlyFileIsLeftAlone) {
    folder.write("Config.ini", kWritten);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    ConfigIni ini(path);
    try {
        ini.write(settings::System::SkinColor, 1);
        ADD_FAILURE() << "the write should have failed";
    } catch (const Error& e) {
        // The Error names the path and says the file is read-only.
        EXPECT_EQ(e.message(), QStringLiteral("无法写入 %1：文件是只读的").arg(path));
    }
    EXPECT_EQ(folder.read("Config.ini"), kWritten);
    // The file's write protection was not cleared along the way.
    EXPECT_EQ(QFileInfo(path).permissions() & QFileDevice::WriteOwner, 0);
    EXPECT_EQ(entries(), QStringList{"Config.ini"});
}

TEST_F(ConfigIniSafetyTest, TemporaryFilesLeftBeforeTheProgramStartedAreRemoved) {
    folder.write("Config.ini", kWritten);
    // One day back, so these files count as left before the program started.
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-1);
    // As the expected list shows, only Config.ini.a1B2c3 and Config.ini.ZZZZZZ go. The .bak and
    // seven-character suffixes stay, and Other.ini.a1B2c3 has another base name.
    for (const char* name : {"Config.ini.a1B2c3", "Config.ini.ZZZZZZ", "Config.ini.bak", "Config.ini.9x9x9x9",
                             "Other.ini.a1B2c3"}) {
        QFile file(folder.write(QString::fromLatin1(name), QByteArray(64, 'x')));
        // The file is opened because setFileTime acts on an open QFile.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    // Written now, so it is recent and is kept, as it may belong to a program still running.
    folder.write("Config.ini.n0wN0w", "a write of another running program");
    ConfigIni ini(path);
    EXPECT_EQ(ini.read(settings::System::SkinColor), 3);
    EXPECT_EQ(entries(), (QStringList{"Config.ini", "Config.ini.9x9x9x9", "Config.ini.bak",
                                      "Config.ini.n0wN0w", "Other.ini.a1B2c3"}));
}

}  // namespace
}  // namespace yx
