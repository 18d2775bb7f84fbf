// Sudden death of the program while it writes answers to the review store: a child process writes 1 000
// answers and is killed with SIGKILL at random moments, then started again where it stopped. After each kill
// the store opens without being set aside, passes SQLite's integrity check, and holds every answer the child
// finished, plus at most the one it was writing, each together with the card schedule it moved.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#include "TestFolder.h"
#include "review/ReviewStore.h"

namespace yx {
namespace {

constexpr int kAnswers = 1000;
constexpr int kCards = 25;

// Answer i judges card i % kCards on day i / kCards, so every answer moves its card's schedule.
QDateTime answerTime(int answer) {
    return QDateTime(QDate(2026, 1, 1).addDays(answer / kCards), QTime(9, 0));
}

Judgement answerJudgement(int answer) {
    const QString code = QStringLiteral("K%1").arg(answer % kCards);
    return {{CardKind::Word, code},   code,
            QStringLiteral("第1课"),  answer % 3 == 0 ? Grade::Again : Grade::Good,
            QStringLiteral("recall"), 1.5};
}

// Writes answers first … kAnswers, reporting each finished one on `report`; never returns.
[[noreturn]] void answerWriter(const QString& path, int first, int report) {
    ReviewStore store(path);
    for (int i = first; i <= kAnswers; ++i) {
        store.record(answerJudgement(i), answerTime(i));
        if (::write(report, &i, sizeof i) != sizeof i)
            _exit(2);
    }
    _exit(0);
}

// The number of answers in the store after checking it; -1 when it is damaged or its cards disagree with
// its log.
int checkedAnswers(const QString& path) {
    const OpenedReviewStore opened = openReviewStore(path, QDateTime::currentDateTime());
    if (!opened.problem.isEmpty() || !opened.store)
        return -1;
    const ReviewStore& store = *opened.store;
    SqliteStatement check = store.database().prepare(QStringLiteral("PRAGMA integrity_check"));
    if (!check.step() || check.text(0) != QLatin1String("ok"))
        return -1;
    // Every card's last answer day is the day of its newest log row: a card never moved without its row.
    SqliteStatement agree = store.database().prepare(QStringLiteral(
        "SELECT count(*) FROM cards c WHERE c.last_day <> (SELECT max(day) FROM log l WHERE l.card = c.id)"));
    agree.step();
    if (agree.integer(0) != 0)
        return -1;
    return store.logCount();
}

TEST(ReviewSuddenDeath, AWriterKilledAtAnyMomentLosesAtMostTheAnswerInFlight) {
    test::TestFolder folder;
    const QString path = folder.file(QString::fromLatin1(ReviewStore::kFileName));
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);

    int done = 0;  // answers known to be in the store
    int kills = 0;
    while (done < kAnswers) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            answerWriter(path, done + 1, pipeEnds[1]);
        }
        close(pipeEnds[1]);

        // Let the child finish a random number of answers, then kill it a random time into the next one.
        const int let = std::uniform_int_distribution<int>(0, 10)(random);
        int finished = done;
        bool ended = false;
        for (int i = 0; i < let && !ended; ++i)
            ended = read(pipeEnds[0], &finished, sizeof finished) != sizeof finished;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, 300)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int more = 0;
        while (read(pipeEnds[0], &more, sizeof more) == sizeof more)
            finished = more;
        close(pipeEnds[0]);
        if (WIFSIGNALED(status))
            ++kills;

        const int answers = checkedAnswers(path);
        ASSERT_TRUE(answers == finished || answers == finished + 1)
            << "after kill " << kills << ": the store holds " << answers << " answers, the last finished was "
            << finished;
        done = answers;
    }
    EXPECT_GT(kills, 20);
    std::printf("%d answers, %d kills\n", kAnswers, kills);
}

}  // namespace
}  // namespace yx
