// yuexue-review: the learner's review store from the command line.
//
//   yuexue-review simulate GRADES...     schedules one new card through the answers (1–4; "G@D" answers D
//   days
//                                        after the previous answer, otherwise on the day the card fell due)
//   yuexue-review due [--limit N]        the cards due today: code, word, due date, stability
//   yuexue-review stats                  the figures of the statistics window
//
// The store is the one beside Config.ini of the program folder this tool sits in, or --store <file>.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDate>

#include <cstdio>

#include "content/ContentStore.h"
#include "core/ProgramFolder.h"
#include "review/ReviewStatistics.h"
#include "review/ReviewStore.h"
#include "review/Simulation.h"

namespace {

void print(const QString& text) {
    std::fputs(qPrintable(text), stdout);
}

int fail(const QString& message) {
    std::fputs(qPrintable(QStringLiteral("yuexue-review: %1\n").arg(message)), stderr);
    return 1;
}

int simulate(const QStringList& steps) {
    if (steps.isEmpty()) {
        return fail(QStringLiteral("simulate needs at least one answer (1-4 or G@D)"));
    }
    std::vector<yx::PlannedAnswer> answers;
    for (const QString& step : steps) {
        const auto answer = yx::parsePlannedAnswer(step);
        if (!answer) {
            return fail(QStringLiteral("not an answer: %1 (1-4, or G@D with D days)").arg(step));
        }
        answers.push_back(*answer);
    }
    for (const yx::SimulatedAnswer& answer : yx::simulateAnswers(yx::FsrsScheduler(), answers)) {
        print(yx::simulatedAnswerLine(answer) + QLatin1Char('\n'));
    }
    return 0;
}

// The course's lessons beside this tool; none when there is no readable course (unseen words then count 0).
yx::LessonSizes lessonSizes() {
    try {
        yx::ContentStore content(yx::ProgramFolder::ofExecutable());
        return yx::courseLessonSizes(content);
    } catch (const yx::Error&) {
        return {};
    }
}

int listDue(const yx::ReviewStore& store, int limit) {
    const qint64 today = yx::ReviewStore::dayOf(QDateTime::currentDateTime());
    for (const yx::ReviewCard& card : store.dueCards(today, limit)) {
        print(QStringLiteral("%1\t%2\t%3\t%4\n")
                  .arg(card.key.code, card.text, QDate::fromJulianDay(card.dueDay).toString(Qt::ISODate))
                  .arg(card.memory.stability, 0, 'f', 4));
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows and simulates the learner's spaced review."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("simulate, due or stats"));
    const QCommandLineOption limitOption(QStringLiteral("limit"), QStringLiteral("at most N cards"),
                                         QStringLiteral("N"));
    const QCommandLineOption storeOption(QStringLiteral("store"), QStringLiteral("the review store file"),
                                         QStringLiteral("file"));
    parser.addOption(limitOption);
    parser.addOption(storeOption);
    parser.process(app);
    QStringList arguments = parser.positionalArguments();
    if (arguments.isEmpty()) {
        parser.showHelp(1);
    }
    const QString command = arguments.takeFirst();
    if (command == QLatin1String("simulate")) {
        return simulate(arguments);
    }
    if ((command != QLatin1String("due") && command != QLatin1String("stats")) || !arguments.isEmpty()) {
        return fail(QStringLiteral("unknown command: %1").arg(command));
    }
    const QString path = parser.isSet(storeOption) ? parser.value(storeOption)
                                                   : yx::reviewStorePath(yx::ProgramFolder::ofExecutable());
    try {
        const yx::ReviewStore store(path);
        if (command == QLatin1String("due")) {
            bool ok = true;
            const int limit = parser.isSet(limitOption) ? parser.value(limitOption).toInt(&ok) : -1;
            if (!ok || (parser.isSet(limitOption) && limit < 0)) {
                return fail(QStringLiteral("--limit takes a whole number"));
            }
            return listDue(store, limit);
        }
        const qint64 today = yx::ReviewStore::dayOf(QDateTime::currentDateTime());
        print(yx::statisticsText(yx::readStatistics(store, today, lessonSizes())));
        return 0;
    } catch (const yx::Error& error) {
        return fail(error.message());
    }
}
