#pragma once
// Simulation: one new card scheduled through a list of answers, as `yuexue-review simulate` prints it. An
// answer is written "G" (grade 1–4, answered on the day the card fell due) or "G@D" (answered D days after
// the previous answer).

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "review/FsrsScheduler.h"

namespace yx {

struct PlannedAnswer {
    Grade grade = Grade::Good;
    // Days after the previous answer; none for "on the day the card fell due".
    std::optional<int> daysAfterPrevious;
};

struct SimulatedAnswer {
    Grade grade = Grade::Good;
    Schedule schedule;
};

// Reads "G" or "G@D"; none for anything else (a grade outside 1–4, negative or missing days).
std::optional<PlannedAnswer> parsePlannedAnswer(const QString& text);

std::vector<SimulatedAnswer> simulateAnswers(const FsrsScheduler& scheduler,
                                             const std::vector<PlannedAnswer>& answers);

// "grade=G stability=S difficulty=D interval=I" with S and D to 4 decimals.
QString simulatedAnswerLine(const SimulatedAnswer& answer);

}  // namespace yx
