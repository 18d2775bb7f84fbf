// Sudden death of a course build: a process builds a new course over an old one and is killed with
// SIGKILL at each of its steps in turn (every progress line, and so every file put in place). After each
// kill the program folder holds the old course or the new one, its keys matching its databases; the next
// build's clean-up leaves no staging folder behind.
#include <QDir>
#include <QProcess>

#include "CompilerFixture.h"
#include "CourseInstall.h"
#include "content/ContentStore.h"
#include "content/ConvertCode.h"
#include "content/Schema.h"

namespace yx::test {
namespace {

constexpr const char* kLesson = "晨风教程初级第1课";

class CourseBuildKillTest : public CompilerFixture {
protected:
    // Runs a build that kills itself at its `step`-th progress line (0: never).
    QProcess::ExitStatus buildKilledAt(int step, int* exitCode) const {
        QProcess build;
        build.start(QStringLiteral(YX_KILLED_BUILD), {source(), program(), cache(), QString::number(step)});
        build.waitForFinished(120000);
        *exitCode = build.exitCode();
        return build.exitStatus();
    }

    // The first word and the last applied sentence of lesson 1 as the keys beside the databases decipher
    // them, or why the course could not be read.
    QString course() const {
        try {
            ContentStore store{ProgramFolder(program())};
            const std::vector<WordRecord> words = store.words(QString::fromUtf8(kLesson));
            const std::vector<TextRecord> texts =
                store.texts(QString::fromUtf8(kLesson), schema::kAppliedText.toString());
            if (words.empty() || texts.empty())
                return QStringLiteral("no words or texts");
            return DecryptToJapanese(words.front().kanji, store.keys().wordKey()) + u'|' +
                   DecryptToJapanese(texts.back().japanese, store.keys().textKey());
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
    }

    QStringList stagingFolders() const {
        return QDir(program()).entryList({".yuexue-content-*"}, QDir::AllEntries | QDir::Hidden);
    }
};

TEST_F(CourseBuildKillTest, ABuildKilledAtAnyStepLeavesTheOldCourseOrTheNewOne) {
    int exitCode = -1;
    ASSERT_EQ(buildKilledAt(0, &exitCode), QProcess::NormalExit);
    ASSERT_EQ(exitCode, 0);
    const QString oldCourse = QStringLiteral("私|荷物はこれです。");
    ASSERT_EQ(course(), oldCourse);

    // The new course: another word and sentence, enciphered with other keys.
    replaceLine("course/u1/l01/words.txt", 3, QStringLiteral("僕 | ぼく | boku | 代 | 我"));
    replaceLine("course/u1/l01/applied.txt", 3, QStringLiteral("鍵はこれです。 | 钥匙是这个。 |"));
    replaceLine("keys.txt", 4, QStringLiteral("WordFieldKey = 70Y_c8lChDImL9kDOy7l_x4H3y<Q[l9("));
    replaceLine("keys.txt", 6, QStringLiteral("TextFieldKey = /?qb$m>]Y7*nCfNay7F7ogch)E<dhT9N"));
    const QString newCourse = QStringLiteral("僕|鍵はこれです。");

    int kills = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        const QProcess::ExitStatus status = buildKilledAt(step, &exitCode);
        const QString afterKill = course();
        EXPECT_TRUE(afterKill == oldCourse || afterKill == newCourse) << afterKill.toStdString();
        content::finishInterruptedInstalls(program());
        EXPECT_EQ(course(), afterKill);
        EXPECT_EQ(stagingFolders(), QStringList());
        if (status == QProcess::NormalExit) {
            ASSERT_EQ(exitCode, 0);
            EXPECT_EQ(course(), newCourse);
            break;
        }
        ++kills;
    }
    EXPECT_GE(kills, 10);  // a line for each file put in place, besides the build's own
}

// Where folders cannot be exchanged, the old data/ is moved into the stage before the new one comes: a kill
// between the two leaves no data/, and the next build puts the old one back.
TEST_F(CourseBuildKillTest, AFolderMovedAsideIsPutBackByTheNextBuild) {
    folder_.write("program/.yuexue-content-AbC123/.replaced/data/Keys.ini", "old keys");
    folder_.write("program/.yuexue-content-AbC123/.replaced/help/Main.htm", "old help");
    folder_.write("program/.yuexue-content-AbC123/MuteData/1.MP3", "new silence");
    folder_.write("program/help/Main.htm", "new help");
    content::finishInterruptedInstalls(program());
    EXPECT_EQ(folder_.read("program/data/Keys.ini"), "old keys");
    EXPECT_EQ(folder_.read("program/help/Main.htm"), "new help");
    EXPECT_EQ(QDir(program()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{"data", "help"}));
}

}  // namespace
}  // namespace yx::test
