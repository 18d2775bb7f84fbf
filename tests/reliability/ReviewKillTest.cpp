// Sudden death of the program while it writes answers to the review store: a child process writes 1 000
// answers and is killed with SIGKILL at random moments, then started again where it stopped. After each kill
// the store opens without being set aside, passes SQLite's integrity check, and holds every answer the child
// finished, plus at most the one it was writing, each together with the card schedule it moved.
#include <gtest/gtest.h>

#include <unistd.h>

#include "SuddenDeath.h"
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
    test::SuddenDeath run;
    run.steps = kAnswers;
    run.mostStepsPerRun = 10;
    run.longestAimUs = 300;
    run.child = [&](int first, int report) { answerWriter(path, first, report); };
    run.stepsHeld = [&] { return checkedAnswers(path); };
    EXPECT_GT(test::killRepeatedly(run), 20);
}

}  // namespace
}  // namespace yx
