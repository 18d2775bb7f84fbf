// Sudden death of the program while it writes its settings: a child process makes 1 000 configuration
// writes and is killed with SIGKILL at random moments, then started again where it stopped. After each kill
// Config.ini parses line by line, keeps every other setting, and holds the value of the last write the child
// finished or of the one it was making.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "TestFolder.h"
#include "core/ConfigIni.h"

namespace yx {
namespace {

constexpr int kWrites = 1000;

QString lessonName(int write) {
    return QStringLiteral("晨风教程初级第%1课").arg(write);
}

// Makes writes first … kWrites, reporting each finished one on `report`; never returns.
[[noreturn]] void writer(const QString& path, int first, int report) {
    ConfigIni ini(path);
    for (int i = first; i <= kWrites; ++i) {
        ini.writeString(QStringLiteral("WordCJ"), QStringLiteral("Lesson"), lessonName(i));
        if (::write(report, &i, sizeof i) != sizeof i)
            _exit(2);
    }
    _exit(0);
}

// The number of the lesson in Config.ini after checking that every line is blank, a section header or a
// key=value line, and that the settings around it are whole; -1 when the file is damaged.
int checkedLesson(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    static const QRegularExpression lineForm(QStringLiteral("^(\\[[^\\]]+\\]|[A-Za-z_0-9]+=.*)$"));
    for (const QString& line : lines) {
        if (!lineForm.match(line).hasMatch())
            return -1;
    }
    ConfigIni ini(path);
    if (ini.readInteger(QStringLiteral("System"), QStringLiteral("SkinColor"), -1) != 3 ||
        ini.readString(QStringLiteral("WordCJ"), QStringLiteral("UnitName"), QString()) !=
            QStringLiteral("第 1 单元  小李赴日") ||
        ini.readString(QStringLiteral("MP3Out"), QStringLiteral("OutPath"), QString()) !=
            QStringLiteral("/home/学生/MP3"))
        return -1;
    static const QRegularExpression number(QStringLiteral("^晨风教程初级第(\\d+)课$"));
    const QRegularExpressionMatch m =
        number.match(ini.readString(QStringLiteral("WordCJ"), QStringLiteral("Lesson"), QString()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

TEST(ConfigSuddenDeath, AWriterKilledAtAnyMomentLeavesTheValueBeforeOrAfter) {
    test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("Config.ini"));
    {
        ConfigIni ini(path);
        ini.writeInteger(QStringLiteral("System"), QStringLiteral("SkinColor"), 3);
        ini.writeString(QStringLiteral("WordCJ"), QStringLiteral("UnitName"),
                        QStringLiteral("第 1 单元  小李赴日"));
        ini.writeString(QStringLiteral("WordCJ"), QStringLiteral("Lesson"), lessonName(0));
        ini.writeString(QStringLiteral("MP3Out"), QStringLiteral("OutPath"),
                        QStringLiteral("/home/学生/MP3"));
    }
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);

    int done = 0;  // writes known to be in the file
    int kills = 0;
    while (done < kWrites) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            writer(path, done + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);

        // Let the child finish a random number of writes, then kill it a random time into the next one.
        const int let = std::uniform_int_distribution<int>(0, 24)(random);
        int finished = done;
        bool ended = false;
        for (int i = 0; i < let && !ended; ++i)
            ended = read(pipeEnds[0], &finished, sizeof finished) != sizeof finished;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int more = 0;
        while (read(pipeEnds[0], &more, sizeof more) == sizeof more)
            finished = more;
        close(pipeEnds[0]);
        if (WIFSIGNALED(status))
            ++kills;

        const int lesson = checkedLesson(path);
        ASSERT_TRUE(lesson == finished || lesson == finished + 1)
            << "after kill " << kills << ": Config.ini holds " << lesson << ", the last finished write was "
            << finished;
        done = lesson;
    }
    EXPECT_GT(kills, 20);
    std::printf("%d writes, %d kills\n", kWrites, kills);
}

}  // namespace
}  // namespace yx
