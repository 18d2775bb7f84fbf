// yuexue-export run as a learner runs it: the executable copied into a program folder with small content
// databases, so that it finds the content beside itself as the program does.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "ExportFixture.h"
#include "export/cli/ExportCommand.h"

namespace yx {
namespace {

// Each test runs the copied tool as a child process, with `out` as its working directory, so files
// written without -o land in `out`.
class ExportCommandTest : public test::ExportFixture {
protected:
    // `code` is the exit code, or -1 when the process did not end normally; `out` and `err` are
    // the two streams decoded from UTF-8.
    struct Ran {
        int code = -1;
        QString out;
        QString err;
    };

    // Every test starts with one unit holding lessons 1 to 3 in that order, so a lesson's list
    // position equals its number; clips are added per test.
    ExportCommandTest() {
        content.unit(QStringLiteral("第 1 单元"));
        for (int lesson = 1; lesson <= 3; ++lesson)
            content.lesson(lessonName(lesson), QStringLiteral("第 1 单元"));
        tool = dir.file(QStringLiteral("yuexue-export"));
        QFile::copy(QStringLiteral(YX_EXPORT_TOOL), tool);
    }

    // Both streams are read only after the process ends or the 60 s wait runs out, so a hung tool
    // reports what it had printed up to then.
    Ran runTool(const QStringList& arguments) const {
        QProcess process;
        process.setWorkingDirectory(out);
        process.start(tool, arguments);
        process.waitForFinished(60000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    QString tool;
};

// Each line has the list position right-aligned in two columns, two spaces and the lesson name;
// listing alone writes no file.
TEST_F(ExportCommandTest, ListsTheLessonsWithTheirNumbers) {
    const Ran ran = runTool({QStringLiteral("--list")});
    EXPECT_EQ(ran.code, 0);
    EXPECT_EQ(ran.out,
              QStringLiteral(" 1  晨风教程初级第1课\n 2  晨风教程初级第2课\n 3  晨风教程初级第3课\n"));
}

TEST_F(ExportCommandTest, ExportsOneLessonByNumberOrName) {
    // Two 300 ms words at 2 plays with 1 s pauses: 4 × 13 230 frames plus 3 pauses of 44 100
    // frames, 185 220 frames in all.
    words(2, 2, 300);
    Ran ran = runTool({QStringLiteral("--lesson"), QStringLiteral("2"), QStringLiteral("--plays"),
                       QStringLiteral("2"), QStringLiteral("--pause"), QStringLiteral("1")});
    EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
    const QString file = QDir(out).filePath(QStringLiteral("第02课_单词.mp3"));
    EXPECT_TRUE(ran.out.contains(QStringLiteral("第02课_单词.mp3")));
    EXPECT_EQ(test::decodeWithMpg123(file).frames(), expectedFrames({300, 300}, 2, 1));

    // By name with short options, into a nested folder that does not exist yet; with no --plays or
    // --pause the expected length is one play with a one-second pause.
    ran = runTool(
        {QStringLiteral("-l"), lessonName(2), QStringLiteral("-o"), dir.file(QStringLiteral("new/folder"))});
    EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
    EXPECT_EQ(test::decodeWithMpg123(dir.file(QStringLiteral("new/folder/第02课_单词.mp3"))).frames(),
              expectedFrames({300, 300}, 1, 1));
}

// Lesson 1 has a good and a broken text clip, lesson 2 has none and lesson 3 has one; the missing
// file for lesson 2 sets the exit code, while lesson 1's broken clip is only skipped and counted
// on stderr.
TEST_F(ExportCommandTest, AllLessonsSayWhichHaveNoClipsAndCountSkippedOnes) {
    text(1, QStringLiteral("基本课文"), QStringLiteral("QELTK010101"), test::toneMp3(300));
    text(1, QStringLiteral("应用课文"), QStringLiteral("QELTK010201"), QByteArray("not a sound"));
    text(3, QStringLiteral("应用课文"), QStringLiteral("QELTK030101"), test::toneMp3(200));
    const Ran ran = runTool({QStringLiteral("--all"), QStringLiteral("--texts")});
    EXPECT_EQ(ran.code, ExportCommand::kFileNotMade) << ran.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("第01课_课文.mp3"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("第02课_课文.mp3"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("第03课_课文.mp3"))));
    // Each file is a track of the course's album, numbered by its lesson's place in the list.
    for (const int lesson : {1, 3}) {
        const ExportTags tags =
            test::readId3v2Tags(QDir(out).filePath(exportFileName(lesson, ExportKind::Texts)));
        EXPECT_EQ(tags.title, lessonName(lesson));
        EXPECT_EQ(tags.album, QString::fromUtf8(kCourseTitle));
        EXPECT_EQ(tags.track, lesson);
    }
    // Builds the request that lesson 2's texts would have, to get the exact message the tool
    // prints for it.
    ExportRequest second = request(2, 1, 1, ExportKind::Texts);
    EXPECT_TRUE(ran.out.contains(noClipsMessage(second))) << ran.out.toStdString();
    EXPECT_TRUE(ran.err.contains(skippedClipsMessage(1))) << ran.err.toStdString();
}

// 0 when every file was made whole, kClipsSkipped when a file lacks clips (named with the reason), and
// kFileNotMade when a file was not made, whatever else happened.
TEST_F(ExportCommandTest, TheExitCodeSaysWhetherEveryFileWasMadeWhole) {
    // Lesson 1 has two good words, lesson 2 one good and one broken word, and lesson 3 no words at
    // all.
    words(1, 2, 200);
    word(2, QStringLiteral("QELTD020101"), test::toneMp3(200));
    word(2, QStringLiteral("QELTD020102"), QByteArray("not a sound"));
    struct Case {
        QStringList arguments;
        int code;
        QString err;
    };
    // With --all, lesson 3's missing file outranks lesson 2's skipped clip, yet the skipped clip
    // is still named; an empty expected text checks nothing, since every string contains it.
    const Case cases[] = {
        {{QStringLiteral("-l"), QStringLiteral("1")}, 0, QString()},
        {{QStringLiteral("-l"), QStringLiteral("2")},
         ExportCommand::kClipsSkipped,
         QStringLiteral("QELTD020102: ")},
        {{QStringLiteral("-l"), QStringLiteral("3")}, ExportCommand::kFileNotMade, QString()},
        {{QStringLiteral("--all")}, ExportCommand::kFileNotMade, QStringLiteral("QELTD020102: ")},
    };
    for (const Case& c : cases) {
        const Ran ran = runTool(c.arguments);
        EXPECT_EQ(ran.code, c.code) << c.arguments.join(u' ').toStdString() << ": " << ran.err.toStdString();
        EXPECT_TRUE(ran.err.contains(c.err)) << ran.err.toStdString();
    }
}

// The output folder on a file system with room for a few frames only: the export ends with the file's name
// and the system's reason, and leaves nothing behind.
TEST_F(ExportCommandTest, AFullDiskNamesTheFileAndTheReason) {
    words(1, 20, 1000);
    const QString full = dir.file(QStringLiteral("full"));
    QDir().mkpath(full);
    QProcess process;
    // unshare gives the shell a mount namespace of its own, so the 64 KiB tmpfs is seen only
    // there. Exit 77 means the mount was refused. The shell keeps the tool's exit code, and `ls
    // -A` lists the folder, hidden files included, on stdout.
    process.start(
        QStringLiteral("unshare"),
        {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
         QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 77; \"$2\" -l 1 -p 3 -o \"$1\"; "
                        "code=$?; ls -A \"$1\"; exit $code"),
         QStringLiteral("sh"), full, tool});
    process.waitForFinished(60000);
    const QString err = QString::fromUtf8(process.readAllStandardError());
    // Without the right to mount, the test cannot make a full disk and is skipped rather than
    // failed.
    if (process.exitCode() == 77)
        GTEST_SKIP() << "no small file system can be mounted here: " << err.toStdString();
    EXPECT_EQ(process.exitCode(), ExportCommand::kFileNotMade) << err.toStdString();
    const QString file = QDir(full).filePath(exportFileName(1, ExportKind::Words));
    EXPECT_TRUE(err.contains(file)) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("No space left on device"))) << err.toStdString();
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()), QString());  // the folder is left empty
}

// Two exports of the same lesson into the same folder at once: each writes a file of its own and renames
// it into place, so both succeed and the file is whole.
TEST_F(ExportCommandTest, TwoExportsOfOneLessonAtOnceLeaveAWholeFile) {
    // Each round starts both processes before waiting on either, so their writes overlap; three
    // rounds give the race more chances to show.
    words(1, 12, 500);
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QProcess first, second;
        const QStringList arguments = {QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-p"),
                                       QStringLiteral("3")};
        first.setWorkingDirectory(out);
        second.setWorkingDirectory(out);
        first.start(tool, arguments);
        second.start(tool, arguments);
        for (QProcess* process : {&first, &second}) {
            ASSERT_TRUE(process->waitForFinished(60000));
            EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
        }
        const QString file = QDir(out).filePath(QStringLiteral("第01课_单词.mp3"));
        const test::Decoded decoded = test::decodeWithMpg123(file);
        EXPECT_EQ(decoded.errors, QString());
        // 12 clips of 22 050 frames, 3 plays each, make 793 800 frames; 35 pauses of 44 100 frames
        // add 1 543 500, for 2 337 300 in all.
        EXPECT_EQ(decoded.frames(), expectedFrames(std::vector<int>(12, 500), 3, 1));
        // Listing hidden files too shows that no temporary file of either process remains beside
        // the result.
        EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden),
                  QStringList{QStringLiteral("第01课_单词.mp3")});
    }
}

TEST_F(ExportCommandTest, WrongOptionsAreRefused) {
    words(1, 1, 200);
    // Refused cases: plays above 10, a zero pause, lesson 4 of 3, an unknown name, --plays with no
    // lesson, --all with --lesson, and root as the output folder.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--lesson"), QStringLiteral("1"), QStringLiteral("--plays"),
                      QStringLiteral("11")},
          QStringList{QStringLiteral("--lesson"), QStringLiteral("1"), QStringLiteral("--pause"),
                      QStringLiteral("0")},
          QStringList{QStringLiteral("--lesson"), QStringLiteral("4")},
          QStringList{QStringLiteral("--lesson"), QStringLiteral("no such lesson")},
          QStringList{QStringLiteral("--plays"), QStringLiteral("2")},
          QStringList{QStringLiteral("--all"), QStringLiteral("--lesson"), QStringLiteral("1")},
          QStringList{QStringLiteral("--all"), QStringLiteral("--output"), QStringLiteral("/")}}) {
        const Ran ran = runTool(arguments);
        EXPECT_EQ(ran.code, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_FALSE(ran.err.isEmpty());
    }
    // No refusal may leave anything in the working folder.
    EXPECT_TRUE(QDir(out).isEmpty());
}

}  // namespace
}  // namespace yx
