#pragma once
// ReviewRecorder: where every drill hands its judgements. It turns a drill's outcome into an FSRS grade and
// writes it to the review store at the time of the wall clock: wrong is 1 (again); right after a hint, a
// peek or a second try is 2 (hard); right is 3 (good); right within kQuickAnswerSeconds is 4 (easy) in the
// drills that time their answers. Without a store (it could not be opened) judgements go nowhere.
//
// A store that fails to write reports through the program's error handler; the drill carries on.

#include <QDateTime>
#include <QString>

#include <functional>

#include "review/ReviewStore.h"

namespace yx {

// The drills that feed the store.
enum class Drill {
    Recall,         // 记得 / 不记得
    Dictation,      // writing the word heard
    ListenChoose,   // choosing the word heard among four
    WordByWord,     // reading along word by word
    Spelling,       // spelling the word
    Game,           // matching words on the game board
    KanaChoice,     // choosing the kana heard
    KanaDictation,  // writing the kana heard
    DailyReview,    // the daily review ("今日复习")
};

enum class DrillOutcome { Wrong, RightWithHelp, Right };

class ReviewRecorder {
public:
    static constexpr double kQuickAnswerSeconds = 4.0;
    using WallClock = std::function<QDateTime()>;

    // `store` may be null; it and `now` outlive the recorder.
    ReviewRecorder(ReviewStore* store, WallClock now);

    // The name of the drill in the log ("recall", "kana-choice", …).
    static QString drillName(Drill drill);
    // True for the drills that time their answers.
    static bool timesAnswers(Drill drill);
    // The grade of an outcome; `seconds` is the time taken (ignored by drills that do not time answers).
    static Grade gradeFor(Drill drill, DrillOutcome outcome, double seconds);

    void judgeWord(const QString& soundCode, const QString& word, const QString& lesson, Drill drill,
                   DrillOutcome outcome, double seconds = -1.0);
    void judgeKana(const QString& kana, Drill drill, DrillOutcome outcome, double seconds = -1.0);
    // Writes a grade the learner chose (the four buttons of the daily review).
    void judge(const CardKey& key, const QString& text, const QString& lesson, Drill drill, Grade grade,
               double seconds);

    ReviewStore* store() const { return store_; }
    QDateTime now() const { return now_(); }
    qint64 today() const { return ReviewStore::dayOf(now_()); }
    // The cards due today; 0 without a store.
    int dueToday() const;

    // Called after every judgement written and every storeChanged() (the home page's due count listens).
    void setJudgedCallback(std::function<void()> callback) { judged_ = std::move(callback); }
    // Tells the listener that the store changed outside a judgement (its history was cleared).
    void storeChanged() const;

private:
    ReviewStore* store_;
    WallClock now_;
    std::function<void()> judged_;
};

}  // namespace yx
