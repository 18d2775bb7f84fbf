/*
 * Turns the command-line answers into PlannedAnswer values and runs them through the scheduler in
 * order, starting from a fresh MemoryState, so each answer sees the memory and interval the one
 * before left. Each result is then printed as one line.
 */
#include "review/Simulation.h"

namespace yx {

std::optional<PlannedAnswer> parsePlannedAnswer(const QString& text) {
    // Splitting "3@2" gives two parts and "3" gives one, leaving the days empty; "3@2@1" gives
    // three and is refused, and "@2" fails because its empty grade part does not read as a number.
    const QStringList parts = text.split(QLatin1Char('@'));
    if (parts.size() > 2) {
        return std::nullopt;
    }
    bool ok = false;
    const int grade = parts[0].toInt(&ok);
    if (!ok || grade < 1 || grade > 4) {
        return std::nullopt;
    }
    PlannedAnswer answer{static_cast<Grade>(grade), std::nullopt};
    if (parts.size() == 2) {
        const int days = parts[1].toInt(&ok);
        if (!ok || days < 0) {
            return std::nullopt;
        }
        answer.daysAfterPrevious = days;
    }
    return answer;
}

std::vector<SimulatedAnswer> simulateAnswers(const FsrsScheduler& scheduler,
                                             const std::vector<PlannedAnswer>& answers) {
    std::vector<SimulatedAnswer> result;
    MemoryState memory;
    int lastInterval = 0;
    for (const PlannedAnswer& answer : answers) {
        // An answer without days comes on the day the card fell due, so it waits the interval the
        // last schedule gave; for a fresh card that is 0 elapsed days.
        const int elapsed = answer.daysAfterPrevious.value_or(lastInterval);
        const Schedule schedule = scheduler.next(memory, elapsed, answer.grade);
        result.push_back({answer.grade, schedule});
        memory = schedule.memory;
        lastInterval = schedule.intervalDays;
    }
    return result;
}

QString simulatedAnswerLine(const SimulatedAnswer& answer) {
    return QStringLiteral("grade=%1 stability=%2 difficulty=%3 interval=%4")
        .arg(static_cast<int>(answer.grade))
        .arg(answer.schedule.memory.stability, 0, 'f', 4)
        .arg(answer.schedule.memory.difficulty, 0, 'f', 4)
        .arg(answer.schedule.intervalDays);
}

}  // namespace yx
