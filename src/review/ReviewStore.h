#pragma once
// ReviewStore: the learner's memory of every word and kana, in one SQLite file beside Config.ini. A card is
// made when a word (by sound code) or a kana is first judged; every judgement adds a log row (time, card,
// grade, drill, seconds taken) in one transaction together with the card's new schedule. Only a card's first
// judgement on a calendar day moves its schedule; later ones that day are only logged.
//
// Days are local calendar days as Julian day numbers. The file runs in WAL mode, so a process killed at any
// moment keeps every answer it committed.

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "content/Sqlite.h"
#include "core/Error.h"
#include "core/ProgramFolder.h"
#include "review/FsrsScheduler.h"

namespace yx {

enum class CardKind { Word = 0, Kana = 1 };

// What a card stands for: a word by its sound code, a kana by itself.
struct CardKey {
    CardKind kind = CardKind::Word;
    QString code;
};

// One judgement by a drill. `text` and `lesson` describe the card (the word's writing, the name of its
// lesson; kana have no lesson). `seconds` is the time the learner took, or negative when the drill does not
// time answers.
struct Judgement {
    CardKey key;
    QString text;
    QString lesson;
    Grade grade = Grade::Good;
    QString drill;
    double seconds = -1.0;
};

struct ReviewCard {
    qint64 id = 0;
    CardKey key;
    QString text;
    QString lesson;
    MemoryState memory;
    qint64 dueDay = 0;
    qint64 lastDay = 0;
};

// What a judgement did: whether it moved the card's schedule and, if so, the new due day.
struct RecordedJudgement {
    bool moved = false;
    qint64 dueDay = 0;
};

class ReviewStore {
public:
    static constexpr const char* kFileName = "Review.db";

    // Opens or creates the store at `path`. Throws SqliteError when the file cannot be opened or is not a
    // sound store (not a database, damaged pages, tables of another shape).
    explicit ReviewStore(const QString& path);

    static qint64 dayOf(const QDateTime& when) { return when.date().toJulianDay(); }

    // Writes one judgement made at `when` in one transaction.
    RecordedJudgement record(const Judgement& judgement, const QDateTime& when);

    // The cards due on `day` or before, oldest due first (then in the order they were made); at most
    // `limit` when it is not negative.
    std::vector<ReviewCard> dueCards(qint64 day, int limit = -1) const;
    int dueCount(qint64 day) const;
    // The earliest due day of all cards; none when there are no cards.
    std::optional<qint64> firstDueDay() const;
    std::optional<ReviewCard> card(const CardKey& key) const;
    int cardCount() const;
    int logCount() const;

    // Removes every card and log row.
    void clearHistory();

    const SqliteDatabase& database() const { return db_; }
    const QString& path() const { return path_; }

private:
    void createSchema();

    QString path_;
    SqliteDatabase db_;
    FsrsScheduler scheduler_;
};

// A store opened for the program: `store` is null when the file cannot be opened (locked, no rights) or a
// damaged file could not be replaced. `problem` is the message, in Chinese, for the learner; a damaged file
// (not a database, damaged pages, other tables) is renamed aside (its name, ".damaged-" and the time) and a
// fresh store takes its place; it is never emptied.
struct OpenedReviewStore {
    std::unique_ptr<ReviewStore> store;
    QString problem;
};
OpenedReviewStore openReviewStore(const QString& path, const QDateTime& now);

// The store's path for a program folder: beside Config.ini.
QString reviewStorePath(const ProgramFolder& folder);

}  // namespace yx
