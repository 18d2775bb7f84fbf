/*
 * Keeps the review history in an SQLite file with two tables. The cards table has one row per
 * (kind, code), holding the FSRS memory and the due day; the log table has one row per judgement.
 * Every write runs inside a Transaction started with BEGIN IMMEDIATE, so a card update and its log
 * row are both written or neither is. openReviewStore() opens the file; when SQLite reports it
 * damaged, it moves the file and its WAL files aside and starts an empty store, and other failures
 * leave the program without a store.
 */
#include "review/ReviewStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace yx {

namespace {

// Written to user_version only when the file still reads 0.
constexpr int kSchemaVersion = 1;

// SQLite's primary result codes for a file that is there but is no sound store of ours.
constexpr int kSqliteError = 1;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADatabase = 26;

bool isDamaged(const SqliteError& error) {
    // Extended result codes keep the primary code in the low byte, so masking lets any extended
    // corrupt code match 11.
    const int code = error.code() & 0xff;
    return code == kSqliteError || code == kSqliteCorrupt || code == kSqliteNotADatabase;
}

const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS cards (
    id INTEGER PRIMARY KEY,
    kind INTEGER NOT NULL,
    code TEXT NOT NULL,
    text TEXT NOT NULL,
    lesson TEXT NOT NULL,
    stability REAL NOT NULL,
    difficulty REAL NOT NULL,
    due_day INTEGER NOT NULL,
    last_day INTEGER NOT NULL,
    UNIQUE (kind, code)
);
-- Covers the due list, which then reads no table rows.
CREATE INDEX IF NOT EXISTS cards_by_due
    ON cards (due_day, id, kind, code, text, lesson, stability, difficulty, last_day);
CREATE TABLE IF NOT EXISTS log (
    id INTEGER PRIMARY KEY,
    time_ms INTEGER NOT NULL,
    day INTEGER NOT NULL,
    card INTEGER NOT NULL,
    grade INTEGER NOT NULL,
    drill TEXT NOT NULL,
    seconds REAL,
    moved INTEGER NOT NULL,
    was_due INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS log_by_day ON log (day);
)sql";

const char* const kCardColumns = "id, kind, code, text, lesson, stability, difficulty, due_day, last_day";

// The column indexes here follow the order of kCardColumns and must change with it.
ReviewCard readCard(const SqliteStatement& row) {
    ReviewCard card;
    card.id = row.integer(0);
    card.key = {static_cast<CardKind>(row.integer(1)), row.text(2)};
    card.text = row.text(3);
    card.lesson = row.text(4);
    card.memory = {row.value(5).toDouble(), row.value(6).toDouble()};
    card.dueDay = row.integer(7);
    card.lastDay = row.integer(8);
    return card;
}

// Commits on commit(), rolls back when left by an exception.
class Transaction {
public:
    // IMMEDIATE takes the write lock at once, so the read-then-write in record() cannot interleave
    // with another writer; a locked file waits up to busy_timeout before failing.
    explicit Transaction(const SqliteDatabase& db) : db_(db) { db_.exec(QStringLiteral("BEGIN IMMEDIATE")); }
    ~Transaction() {
        // Still being in a transaction means commit() was never reached, so rolling back keeps
        // partial writes out of the file.
        if (db_.inTransaction()) {
            try {
                db_.exec(QStringLiteral("ROLLBACK"));
            } catch (const Error&) {
                // The connection is gone; SQLite rolls back the journal on the next open.
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit() { db_.exec(QStringLiteral("COMMIT")); }

private:
    const SqliteDatabase& db_;
};

}  // namespace

ReviewStore::ReviewStore(const QString& path) : path_(path), db_(SqliteDatabase::create(path, {})) {
    // busy_timeout waits up to 2000 ms on a lock held by another connection, and WAL lets readers
    // go on during a write.
    db_.exec(QStringLiteral("PRAGMA busy_timeout=2000; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"));
    SqliteStatement check = db_.prepare(QStringLiteral("PRAGMA quick_check"));
    // Anything other than an "ok" first row is reported with the corrupt code, so
    // openReviewStore() treats the file as damaged and moves it aside.
    if (!check.step() || check.text(0) != QLatin1String("ok")) {
        throw SqliteError(QStringLiteral("%1: damaged pages").arg(path), kSqliteCorrupt);
    }
    createSchema();
}

void ReviewStore::createSchema() {
    Transaction transaction(db_);
    db_.exec(QString::fromLatin1(kSchema));
    SqliteStatement version = db_.prepare(QStringLiteral("PRAGMA user_version"));
    version.step();
    // A file that already has a version keeps its number.
    if (version.integer(0) == 0) {
        db_.exec(QStringLiteral("PRAGMA user_version=%1").arg(kSchemaVersion));
    }
    // A table of another shape (a file from elsewhere under this name) fails here rather than mid-drill.
    db_.prepare(QStringLiteral("SELECT %1 FROM cards LIMIT 0").arg(QLatin1String(kCardColumns)));
    db_.prepare(
        QStringLiteral("SELECT time_ms, day, card, grade, drill, seconds, moved, was_due FROM log LIMIT 0"));
    transaction.commit();
}

RecordedJudgement ReviewStore::record(const Judgement& judgement, const QDateTime& when) {
    const qint64 day = dayOf(when);
    Transaction transaction(db_);
    const std::optional<ReviewCard> existing = card(judgement.key);
    RecordedJudgement result;
    qint64 cardId = 0;
    bool wasDue = false;
    // Only the first answer of a day reschedules a card. A later answer on the same day, or one
    // made after the clock was set back before lastDay, is logged against the card but leaves its
    // memory and due day unchanged.
    if (existing && existing->lastDay >= day) {
        cardId = existing->id;
        result.dueDay = existing->dueDay;
    } else {
        const MemoryState memory = existing ? existing->memory : MemoryState{};
        // Elapsed days count whole days since the last rescheduling answer: a card last
        // rescheduled on day 100 and answered on day 104 gets 4.
        const int elapsed = existing ? static_cast<int>(day - existing->lastDay) : 0;
        const Schedule schedule = scheduler_.next(memory, elapsed, judgement.grade);
        result = {true, day + schedule.intervalDays};
        // A new card never counts as due, so the retention measures only cards that came up for
        // review.
        wasDue = existing && existing->dueDay <= day;
        SqliteStatement write = db_.prepare(
            existing ? QStringLiteral(
                           "UPDATE cards SET kind = ?1, code = ?2, text = ?3, lesson = ?4, stability = ?5, "
                           "difficulty = ?6, due_day = ?7, last_day = ?8 WHERE id = ?9")
                     : QStringLiteral(
                           "INSERT INTO cards (kind, code, text, lesson, stability, difficulty, due_day, "
                           "last_day) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
        write.bind(1, static_cast<qint64>(judgement.key.kind));
        write.bind(2, judgement.key.code);
        // The columns are NOT NULL, so a null string is bound as an empty one.
        write.bind(3, judgement.text.isNull() ? QStringLiteral("") : judgement.text);
        write.bind(4, judgement.lesson.isNull() ? QStringLiteral("") : judgement.lesson);
        write.bind(5, QVariant(schedule.memory.stability));
        write.bind(6, QVariant(schedule.memory.difficulty));
        write.bind(7, result.dueDay);
        write.bind(8, day);
        if (existing) {
            write.bind(9, existing->id);
        }
        write.step();
        // A new card's id comes from the insert just made, within the same transaction.
        cardId = existing ? existing->id : db_.lastInsertRowId();
    }
    SqliteStatement log = db_.prepare(
        QStringLiteral("INSERT INTO log (time_ms, day, card, grade, drill, seconds, moved, was_due) "
                       "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    log.bind(1, when.toMSecsSinceEpoch());
    log.bind(2, day);
    log.bind(3, cardId);
    log.bind(4, static_cast<qint64>(judgement.grade));
    log.bind(5, judgement.drill);
    // Negative seconds, such as the recorder's default of -1 for untimed drills, are stored as
    // NULL.
    if (judgement.seconds < 0) {
        log.bindNull(6);
    } else {
        log.bind(6, QVariant(judgement.seconds));
    }
    log.bind(7, static_cast<qint64>(result.moved));
    log.bind(8, static_cast<qint64>(wasDue));
    log.step();
    // This single commit covers both the card and its log row.
    transaction.commit();
    return result;
}

std::vector<ReviewCard> ReviewStore::dueCards(qint64 day, int limit) const {
    // Cards come out oldest due first, with ties broken by id; the covering index answers this
    // without reading the table.
    SqliteStatement query =
        db_.prepare(QStringLiteral("SELECT %1 FROM cards WHERE due_day <= ?1 ORDER BY due_day, id LIMIT ?2")
                        .arg(QLatin1String(kCardColumns)));
    query.bind(1, day);
    query.bind(2, static_cast<qint64>(limit));
    std::vector<ReviewCard> cards;
    while (query.step()) {
        cards.push_back(readCard(query));
    }
    return cards;
}

int ReviewStore::dueCount(qint64 day) const {
    SqliteStatement query = db_.prepare(QStringLiteral("SELECT count(*) FROM cards WHERE due_day <= ?1"));
    query.bind(1, day);
    query.step();
    return static_cast<int>(query.integer(0));
}

std::optional<qint64> ReviewStore::firstDueDay() const {
    SqliteStatement query = db_.prepare(QStringLiteral("SELECT min(due_day) FROM cards"));
    query.step();
    // min() over an empty cards table is NULL.
    if (query.isNull(0)) {
        return std::nullopt;
    }
    return query.integer(0);
}

std::optional<ReviewCard> ReviewStore::card(const CardKey& key) const {
    SqliteStatement query = db_.prepare(QStringLiteral("SELECT %1 FROM cards WHERE kind = ?1 AND code = ?2")
                                            .arg(QLatin1String(kCardColumns)));
    query.bind(1, static_cast<qint64>(key.kind));
    query.bind(2, key.code);
    // UNIQUE (kind, code) allows at most one row here.
    if (!query.step()) {
        return std::nullopt;
    }
    return readCard(query);
}

int ReviewStore::cardCount() const {
    SqliteStatement query = db_.prepare(QStringLiteral("SELECT count(*) FROM cards"));
    query.step();
    return static_cast<int>(query.integer(0));
}

int ReviewStore::logCount() const {
    SqliteStatement query = db_.prepare(QStringLiteral("SELECT count(*) FROM log"));
    query.step();
    return static_cast<int>(query.integer(0));
}

void ReviewStore::clearHistory() {
    Transaction transaction(db_);
    // Both tables are emptied in one transaction, so the log never refers to cards that are gone.
    db_.exec(QStringLiteral("DELETE FROM log; DELETE FROM cards"));
    transaction.commit();
}

OpenedReviewStore openReviewStore(const QString& path, const QDateTime& now) {
    OpenedReviewStore opened;
    // Only SqliteError is caught here; any other exception from the first open leaves this
    // function.
    try {
        opened.store = std::make_unique<ReviewStore>(path);
        return opened;
    } catch (const SqliteError& error) {
        // Damaged means one of the three primary codes above. A busy or permission failure keeps
        // the file as it is and returns with no store.
        if (!isDamaged(error)) {
            // Locked by another copy of the program, or a folder without rights: the file stays as it is.
            opened.problem = QStringLiteral("无法打开复习记录文件，本次学习不记录复习：\n%1\n（%2）")
                                 .arg(QDir::toNativeSeparators(path), error.message());
            return opened;
        }
        // The copy is named after the file plus a local timestamp to the second.
        const QString aside =
            path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-hhmmss"));
        if (!QFile::rename(path, aside)) {
            opened.problem =
                QStringLiteral("复习记录文件已损坏，也无法改名保存，本次学习不记录复习：\n%1\n（%2）")
                    .arg(QDir::toNativeSeparators(path), error.message());
            return opened;
        }
        // The WAL and shared-memory files follow the database, so the new file starts without
        // them. Their renames fail when the files do not exist, and such failures are ignored.
        for (const char* companion : {"-wal", "-shm"}) {
            QFile::rename(path + QLatin1String(companion), aside + QLatin1String(companion));
        }
        opened.problem = QStringLiteral("复习记录文件已损坏，已改名保存为 %1，并新建了空的复习记录。\n（%2）")
                             .arg(QFileInfo(aside).fileName(), error.message());
    }
    // Reached only after a damaged file was moved aside. This open creates an empty store, and a
    // failure here keeps the earlier message and appends its own.
    try {
        opened.store = std::make_unique<ReviewStore>(path);
    } catch (const Error& error) {
        opened.problem +=
            QStringLiteral("\n新建复习记录也失败了，本次学习不记录复习。（%1）").arg(error.message());
    }
    return opened;
}

QString reviewStorePath(const ProgramFolder& folder) {
    // The store sits in the folder of the configuration file, under kFileName.
    return QFileInfo(folder.configPath()).dir().filePath(QString::fromLatin1(ReviewStore::kFileName));
}

}  // namespace yx
