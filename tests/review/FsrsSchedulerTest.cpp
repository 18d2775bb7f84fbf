// The scheduler against vectors written by the published reference scheduler (ts-fsrs 5.4.2, no fuzz, no
// short-term steps, retention 0.9, default weights): fsrs-vectors.json, made by make-fsrs-vectors.mjs.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "review/FsrsScheduler.h"
#include "review/Simulation.h"

namespace yx {
namespace {

// YX_FSRS_VECTORS is a path string set outside the test. An unreadable file or JSON that is not an
// array yields an empty array, which the size check in the test then rejects.
QJsonArray loadVectors() {
    QFile file(QStringLiteral(YX_FSRS_VECTORS));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << YX_FSRS_VECTORS;
        return {};
    }
    return QJsonDocument::fromJson(file.readAll()).array();
}

// `steps` holds space-separated planned answers such as "3@0 2@17". A token that does not parse is
// reported and dropped, so the answer count later disagrees with the expected list.
std::vector<PlannedAnswer> parseSteps(const QString& steps) {
    std::vector<PlannedAnswer> answers;
    for (const QString& step : steps.split(QLatin1Char(' '))) {
        const auto answer = parsePlannedAnswer(step);
        EXPECT_TRUE(answer.has_value()) << step.toStdString();
        if (answer) {
            answers.push_back(*answer);
        }
    }
    return answers;
}

TEST(FsrsSchedulerTest, matchesReferenceVectors) {
    const QJsonArray vectors = loadVectors();
    // The minimums of 20 vectors and more than 100 checked answers keep a file that parses but
    // holds little from passing.
    ASSERT_GE(vectors.size(), 20);
    const FsrsScheduler scheduler;
    int checked = 0;
    for (const auto& entry : vectors) {
        const QJsonObject vector = entry.toObject();
        const QString steps = vector.value(QStringLiteral("steps")).toString();
        const QJsonArray expected = vector.value(QStringLiteral("answers")).toArray();
        const auto simulated = simulateAnswers(scheduler, parseSteps(steps));
        // ASSERT ends the whole test at the first length mismatch, before any index past the
        // shorter list is read.
        ASSERT_EQ(simulated.size(), static_cast<size_t>(expected.size())) << steps.toStdString();
        for (qsizetype i = 0; i < expected.size(); ++i) {
            const QJsonObject want = expected[i].toObject();
            const Schedule& got = simulated[static_cast<size_t>(i)].schedule;
            SCOPED_TRACE(QStringLiteral("%1, answer %2").arg(steps).arg(i + 1).toStdString());
            EXPECT_NEAR(got.memory.stability, want.value(QStringLiteral("stability")).toDouble(), 1e-7);
            EXPECT_NEAR(got.memory.difficulty, want.value(QStringLiteral("difficulty")).toDouble(), 1e-7);
            // Stability and difficulty are compared to within 1e-7, and the interval in whole days
            // is compared exactly.
            EXPECT_EQ(got.intervalDays, want.value(QStringLiteral("interval")).toInt());
            ++checked;
        }
    }
    EXPECT_GT(checked, 100);
}

TEST(FsrsSchedulerTest, intervalsOfTheFourGradesDifferByAtLeastADay) {
    const FsrsScheduler scheduler;
    // {} is the fresh default state, and the rest are stability and difficulty pairs. {2.3065,
    // 2.1181} is the state printsOneLinePerAnswer expects after a first Good.
    const MemoryState states[] = {{}, {0.212, 6.4133}, {2.3065, 2.1181}, {30.0, 9.5}, {0.5, 10.0}};
    for (const MemoryState& state : states) {
        for (int elapsed : {0, 1, 3, 40}) {
            // `previous` starts at 0, so grade 1 must give at least 1 day, and each higher grade
            // at least one day more than the grade below.
            int previous = 0;
            for (int g = 1; g <= 4; ++g) {
                const int interval = scheduler.next(state, elapsed, static_cast<Grade>(g)).intervalDays;
                EXPECT_GE(interval, previous + 1) << "stability " << state.stability << ", grade " << g;
                previous = interval;
            }
        }
    }
}

TEST(FsrsSchedulerTest, recallIsNinetyPercentWhenTheIntervalEqualsTheStability) {
    const FsrsScheduler scheduler;
    for (double stability : {1.0, 7.5, 120.0}) {
        // The first argument is the elapsed days: 0 elapsed gives full recall, and elapsed equal
        // to stability gives 0.9.
        EXPECT_NEAR(scheduler.retrievability(stability, stability), 0.9, 1e-6);
        EXPECT_DOUBLE_EQ(scheduler.retrievability(0, stability), 1.0);
    }
}

TEST(FsrsSchedulerTest, plannedAnswersAreReadStrictly) {
    struct Case {
        const char* text;
        bool valid;
        int grade;
        int days;  // -1: on the due day
    };
    // A valid entry is a grade from 1 to 4, optionally followed by @ and a non-negative day count.
    // Without @, daysAfterPrevious is empty, which value_or shows as -1.
    const Case cases[] = {{"1", true, 1, -1},     {"4", true, 4, -1},   {"3@0", true, 3, 0},
                          {"2@17", true, 2, 17},  {"0", false, 0, 0},   {"5", false, 0, 0},
                          {"3@-1", false, 0, 0},  {"3@x", false, 0, 0}, {"", false, 0, 0},
                          {"3@1@2", false, 0, 0}, {"good", false, 0, 0}};
    for (const Case& c : cases) {
        const auto answer = parsePlannedAnswer(QString::fromLatin1(c.text));
        ASSERT_EQ(answer.has_value(), c.valid) << c.text;
        if (answer) {
            EXPECT_EQ(static_cast<int>(answer->grade), c.grade) << c.text;
            EXPECT_EQ(answer->daysAfterPrevious.value_or(-1), c.days) << c.text;
        }
    }
}

TEST(FsrsSchedulerTest, printsOneLinePerAnswer) {
    const FsrsScheduler scheduler;
    // A first Good with no day given, then Again five days later.
    const auto answers = simulateAnswers(scheduler, {{Grade::Good, std::nullopt}, {Grade::Again, 5}});
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(simulatedAnswerLine(answers[0]),
              QStringLiteral("grade=3 stability=2.3065 difficulty=2.1181 interval=3"));
    // Only the grade prefix of the second line is checked.
    EXPECT_TRUE(simulatedAnswerLine(answers[1]).startsWith(QStringLiteral("grade=1 stability=")));
}

}  // namespace
}  // namespace yx
