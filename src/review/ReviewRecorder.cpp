/*
 * Maps drill outcomes to FSRS grades and passes each one to the review store with the drill's log
 * name and the wall-clock time. After each stored judgement it notifies the listener set by
 * setJudgedCallback().
 */
#include "review/ReviewRecorder.h"

namespace yx {

ReviewRecorder::ReviewRecorder(ReviewStore* store, WallClock now) : store_(store), now_(std::move(now)) {}

QString ReviewRecorder::drillName(Drill drill) {
    switch (drill) {
        case Drill::Recall:
            return QStringLiteral("recall");
        case Drill::Dictation:
            return QStringLiteral("dictation");
        case Drill::ListenChoose:
            return QStringLiteral("listen-choose");
        case Drill::WordByWord:
            return QStringLiteral("word-by-word");
        case Drill::Spelling:
            return QStringLiteral("spelling");
        case Drill::Game:
            return QStringLiteral("game");
        case Drill::KanaChoice:
            return QStringLiteral("kana-choice");
        case Drill::KanaDictation:
            return QStringLiteral("kana-dictation");
        case Drill::DailyReview:
            return QStringLiteral("daily-review");
    }
    // Reached only by a value outside the enum; the log then gets an empty drill name.
    return {};
}

bool ReviewRecorder::timesAnswers(Drill drill) {
    return drill == Drill::ListenChoose || drill == Drill::KanaChoice;
}

Grade ReviewRecorder::gradeFor(Drill drill, DrillOutcome outcome, double seconds) {
    switch (outcome) {
        case DrillOutcome::Wrong:
            return Grade::Again;
        case DrillOutcome::RightWithHelp:
            return Grade::Hard;
        case DrillOutcome::Right:
            break;
    }
    // The default seconds of -1 never counts as quick. A right answer in ListenChoose within 3.5 s
    // is graded easy; the same answer in Spelling is graded good, because that drill is not timed.
    const bool quick = timesAnswers(drill) && seconds >= 0.0 && seconds <= kQuickAnswerSeconds;
    return quick ? Grade::Easy : Grade::Good;
}

void ReviewRecorder::judgeWord(const QString& soundCode, const QString& word, const QString& lesson,
                               Drill drill, DrillOutcome outcome, double seconds) {
    // The sound code becomes the card's code, so a word without one gets no card.
    if (soundCode.isEmpty()) {
        return;
    }
    judge({CardKind::Word, soundCode}, word, lesson, drill, gradeFor(drill, outcome, seconds), seconds);
}

void ReviewRecorder::judgeKana(const QString& kana, Drill drill, DrillOutcome outcome, double seconds) {
    if (kana.isEmpty()) {
        return;
    }
    judge({CardKind::Kana, kana}, kana, QString(), drill, gradeFor(drill, outcome, seconds), seconds);
}

void ReviewRecorder::judge(const CardKey& key, const QString& text, const QString& lesson, Drill drill,
                           Grade grade, double seconds) {
    if (!store_) {
        return;
    }
    // A failed write goes to the error handler and the callback is skipped, so the due count is
    // not refreshed for a judgement that was never stored.
    try {
        store_->record({key, text, lesson, grade, drillName(drill), seconds}, now_());
    } catch (const Error& error) {
        handleError(error);
        return;
    }
    if (judged_) {
        judged_();
    }
}

void ReviewRecorder::storeChanged() const {
    if (judged_) {
        judged_();
    }
}

int ReviewRecorder::dueToday() const {
    return store_ ? store_->dueCount(today()) : 0;
}

}  // namespace yx
