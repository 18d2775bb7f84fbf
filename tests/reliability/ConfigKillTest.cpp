// Sudden death of the program while it writes its settings: a child process makes 1 000 configuration
// writes and is killed with SIGKILL at random moments, then started again where it stopped. After each kill
// Config.ini parses line by line, keeps every other setting, and holds the value of the last write the child
// finished or of the one it was making.
#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include <unistd.h>

#include "SuddenDeath.h"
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
    test::SuddenDeath run;
    run.steps = kWrites;
    run.mostStepsPerRun = 24;
    run.longestAimUs = 3000;
    run.child = [&](int first, int report) { writer(path, first, report); };
    run.stepsHeld = [&] { return checkedLesson(path); };
    EXPECT_GT(test::killRepeatedly(run), 20);
}

}  // namespace
}  // namespace yx
