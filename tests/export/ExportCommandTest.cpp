// yuexue-export run as a learner runs it: the executable copied into a program folder with small content
// databases, so that it finds the content beside itself as the program does.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "ExportFixture.h"

namespace yx {
namespace {

class ExportCommandTest : public test::ExportFixture {
protected:
    struct Ran {
        int code = -1;
        QString out;
        QString err;
    };

    ExportCommandTest() {
        content.unit(QStringLiteral("第 1 单元"));
        for (int lesson = 1; lesson <= 3; ++lesson)
            content.lesson(lessonName(lesson), QStringLiteral("第 1 单元"));
        tool = dir.file(QStringLiteral("yuexue-export"));
        QFile::copy(QStringLiteral(YX_EXPORT_TOOL), tool);
    }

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

TEST_F(ExportCommandTest, ListsTheLessonsWithTheirNumbers) {
    const Ran ran = runTool({QStringLiteral("--list")});
    EXPECT_EQ(ran.code, 0);
    EXPECT_EQ(ran.out,
              QStringLiteral(" 1  晨风教程初级第1课\n 2  晨风教程初级第2课\n 3  晨风教程初级第3课\n"));
}

TEST_F(ExportCommandTest, ExportsOneLessonByNumberOrName) {
    words(2, 2, 300);
    Ran ran = runTool({QStringLiteral("--lesson"), QStringLiteral("2"), QStringLiteral("--plays"),
                       QStringLiteral("2"), QStringLiteral("--pause"), QStringLiteral("1")});
    EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
    const QString file = QDir(out).filePath(QStringLiteral("第02课_单词.mp3"));
    EXPECT_TRUE(ran.out.contains(QStringLiteral("第02课_单词.mp3")));
    EXPECT_EQ(test::decodeWithMpg123(file).frames(), expectedFrames({300, 300}, 2, 1));

    ran = runTool(
        {QStringLiteral("-l"), lessonName(2), QStringLiteral("-o"), dir.file(QStringLiteral("new/folder"))});
    EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
    EXPECT_EQ(test::decodeWithMpg123(dir.file(QStringLiteral("new/folder/第02课_单词.mp3"))).frames(),
              expectedFrames({300, 300}, 1, 1));
}

TEST_F(ExportCommandTest, AllLessonsSayWhichHaveNoClipsAndCountSkippedOnes) {
    text(1, QStringLiteral("基本课文"), QStringLiteral("QELTK010101"), test::toneMp3(300));
    text(1, QStringLiteral("应用课文"), QStringLiteral("QELTK010201"), QByteArray("not a sound"));
    text(3, QStringLiteral("应用课文"), QStringLiteral("QELTK030101"), test::toneMp3(200));
    const Ran ran = runTool({QStringLiteral("--all"), QStringLiteral("--texts")});
    EXPECT_EQ(ran.code, 0) << ran.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("第01课_课文.mp3"))));
    EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("第02课_课文.mp3"))));
    EXPECT_TRUE(QFileInfo::exists(QDir(out).filePath(QStringLiteral("第03课_课文.mp3"))));
    ExportRequest second = request(2, 1, 1, ExportKind::Texts);
    EXPECT_TRUE(ran.out.contains(noClipsMessage(second))) << ran.out.toStdString();
    EXPECT_TRUE(ran.err.contains(skippedClipsMessage(1))) << ran.err.toStdString();
}

TEST_F(ExportCommandTest, WrongOptionsAreRefused) {
    words(1, 1, 200);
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
    EXPECT_TRUE(QDir(out).isEmpty());
}

}  // namespace
}  // namespace yx
