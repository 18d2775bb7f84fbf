/*
 * Answers the program's content queries over the read-only databases. Every query goes through
 * database(), which opens a file on first use and keeps it in open_ for the store's lifetime. For
 * a keyed file it asks keys() for the resource password, and keys() loads the keys file only once.
 * Most queries prepare a new statement per call, while words() keeps one prepared statement, and
 * wordAccent() reads the whole accent table into a map on its first call. Enciphered columns are
 * passed on as stored; only wordAccentOfWriting enciphers its own inputs to compare them.
 */
#include "content/ContentStore.h"

#include "content/ClipLookup.h"
#include "content/ConvertCode.h"
#include "content/Schema.h"
#include "content/WorkingTable.h"
#include "core/Error.h"

namespace yx {
namespace {

// LIKE pattern that matches `text` anywhere, literally; used with ESCAPE '\'.
QString containsPattern(QString text) {
    // Backslashes are doubled first, so the escapes added for % and _ are not doubled in turn;
    // "a_b%" becomes "%a\_b\%%".
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('%'), QLatin1String("\\%"));
    text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return QLatin1Char('%') + text + QLatin1Char('%');
}

QStringList readStrings(SqliteStatement& statement) {
    QStringList list;
    while (statement.step())
        list << statement.text(0);
    return list;
}

std::vector<TextRecord> readTexts(SqliteStatement& statement) {
    std::vector<TextRecord> texts;
    while (statement.step())
        texts.push_back({statement.text(0), statement.text(1), statement.text(2), statement.text(3)});
    return texts;
}

QString documentTable(DocumentSet set, bool tree) {
    const QString base =
        set == DocumentSet::VeloraCJ ? QStringLiteral("VeloraCJ") : QStringLiteral("Introduction");
    return base + (tree ? QStringLiteral("_TV") : QStringLiteral("_Data"));
}

// The text of a column whose value often repeats from row to row (a lesson's name, a part of speech): the
// previous row's text again, shared and not converted, when the stored bytes are the same.
class RepeatedText {
public:
    RepeatedText() = default;
    // Starts from a value the column is known to hold (a query's parameter).
    explicit RepeatedText(const QString& likely) : bytes_(likely.toUtf8()), text_(likely) {}

    // Returns the cached QString when the row's bytes equal the previous row's, so equal values
    // share one string and are decoded from UTF-8 only once.
    QString read(const SqliteStatement& statement, int column) {
        const QByteArrayView bytes = statement.textView(column);
        // SQL NULL gives a null QString and leaves the cache as it was.
        if (bytes.isNull())
            return {};
        // A default-constructed reader has a null text, so its first non-null row always converts.
        if (text_.isNull() || bytes != bytes_) {
            bytes_ = bytes.toByteArray();
            text_ = QString::fromUtf8(bytes);
        }
        return text_;
    }

private:
    QByteArray bytes_;
    QString text_;
};

const QString kTextColumns = QStringLiteral("Japanese, Chinese, Lesson, SoundCode");
const QString kVoiceColumns = QStringLiteral("ChaXunBZ, PingJia, PianJia, LuoMa, Type, FaYin, Sound");

}  // namespace

ContentStore::ContentStore(ProgramFolder folder) : folder_(std::move(folder)) {}

ContentStore::ContentStore(ProgramFolder folder, ContentKeys keys)
    : folder_(std::move(folder)), keys_(std::move(keys)) {}

ContentStore::~ContentStore() = default;

const ContentKeys& ContentStore::keys() {
    if (!keys_)
        keys_ = ContentKeys::load(folder_.path(QLatin1String(ContentKeys::kFile)));
    return *keys_;
}

// Opened databases are kept by name; references into a std::map stay valid as more databases are
// added.
SqliteDatabase& ContentStore::database(const QString& name) {
    if (auto it = open_.find(name); it != open_.end())
        return it->second;
    const schema::Database* db = schema::findDatabase(name);
    if (db == nullptr)
        throw Error(QStringLiteral("Unknown database %1").arg(name));
    if (db->file == nullptr)
        throw Error(QStringLiteral("Cannot open database %1: no file is assigned to it").arg(name));
    const QString file = QLatin1String(db->file);
    // Only databases marked keyed need the password, so an unkeyed database can open without a
    // keys file.
    const QByteArray password = db->keyed ? keys().password() : QByteArray();
    auto [it, inserted] =
        open_.emplace(name, SqliteDatabase::openReadOnly(folder_.path(file), file, password));
    return it->second;
}

MemoryDatabase& ContentStore::memory() {
    if (!memory_)
        memory_ = std::make_unique<MemoryDatabase>();
    return *memory_;
}

std::optional<QByteArray> ContentStore::clipSound(const QString& soundCode) {
    const std::optional<ClipLocation> location = ClipLookup(soundCode);
    if (!location)
        throw Error(QStringLiteral("No clip table for the sound code %1").arg(soundCode));
    // The table name comes from ClipLookup's fixed values; only the sound code is a bound
    // parameter.
    SqliteStatement q =
        database(location->database)
            .prepare(QStringLiteral("SELECT Sound FROM %1 WHERE SoundCode = ?1").arg(location->table));
    q.bind(1, soundCode);
    if (!q.step())
        return std::nullopt;
    // A row that exists with a NULL Sound gives an empty array, and no row at all gives nullopt.
    return q.isNull(0) ? QByteArray() : q.blob(0);
}

QStringList ContentStore::unitTitles() {
    SqliteStatement q =
        database(schema::kJapaneseWordText).prepare(QStringLiteral("SELECT Unit FROM Unit ORDER BY rowid"));
    return readStrings(q);
}

QStringList ContentStore::lessonNames(const QString& unitTitle) {
    SqliteStatement q =
        database(schema::kJapaneseWordText)
            .prepare(QStringLiteral("SELECT Lesson FROM Lesson WHERE Unit = ?1 ORDER BY rowid"));
    q.bind(1, unitTitle);
    return readStrings(q);
}

QStringList ContentStore::allLessonNames() {
    SqliteStatement q = database(schema::kJapaneseWordText)
                            .prepare(QStringLiteral("SELECT Lesson FROM Lesson ORDER BY rowid"));
    return readStrings(q);
}

std::vector<WordRecord> ContentStore::words(const QString& lesson) {
    // Prepared on first use and reused afterwards, so each lesson load skips preparing the query
    // again.
    if (!wordsQuery_) {
        wordsQuery_ = database(schema::kJapaneseWordText)
                          .prepare(QStringLiteral("SELECT HanZi, JiaMing, Roman, CiXing, Chinese, Lesson, "
                                                  "SoundCode FROM Word WHERE Lesson = ?1 ORDER BY rowid"));
    }
    SqliteStatement& q = *wordsQuery_;
    // The guard covers the whole read of the shared statement, so the next call starts from a
    // statement whose parameter can be bound again.
    const SqliteStatement::ResetOnExit done(q);
    q.bind(1, lesson);
    RepeatedText partOfSpeech;
    // Every row matches Lesson = ?1, so seeding with the parameter means the lesson column is
    // normally never decoded at all.
    RepeatedText lessonName(lesson);
    std::vector<WordRecord> words;
    while (q.step()) {
        words.push_back({q.textBytes(0), q.textBytes(1), q.text(2), partOfSpeech.read(q, 3), q.textBytes(4),
                         lessonName.read(q, 5), q.text(6)});
    }
    return words;
}

WordAccent ContentStore::wordAccent(const QString& soundCode) {
    if (!accents_) {
        // Set before the query runs, so the table is read only once however many calls follow.
        accents_.emplace();
        SqliteDatabase& db = database(schema::kJapaneseWordText);
        // A course database without a WordAccent table leaves the map empty, and every lookup
        // returns an empty accent.
        SqliteStatement exists = db.prepare(
            QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'WordAccent'"));
        if (exists.step()) {
            SqliteStatement q = db.prepare(QStringLiteral("SELECT SoundCode, Accent FROM WordAccent"));
            while (q.step()) {
                // Entries that parseAccentStorageText rejects are skipped; if a SoundCode appears
                // twice, the later row wins.
                if (std::optional<WordAccent> accent = parseAccentStorageText(q.text(1)))
                    (*accents_)[q.text(0)] = *std::move(accent);
            }
        }
    }
    const auto it = accents_->find(soundCode);
    return it == accents_->end() ? WordAccent() : it->second;
}

WordAccent ContentStore::wordAccentOfWriting(const QString& kanji, const QString& kana) {
    // A blank kana can match no word, so no query is made.
    if (kana.trimmed().isEmpty())
        return {};
    SqliteStatement q =
        database(schema::kJapaneseWordText)
            .prepare(QStringLiteral("SELECT SoundCode FROM Word WHERE JiaMing = ?1 AND "
                                    "(HanZi = ?2 OR COALESCE(HanZi, '') = '') ORDER BY rowid"));
    // The word texts are stored enciphered, the same text always the same way.
    const QByteArray key = keys().wordKey();
    q.bind(1, EncryptFromJapanese(kana, key));
    // With no written form given, the kana is used as the written form, so the kana also matches a
    // row whose HanZi holds the same kana.
    q.bind(2, EncryptFromJapanese(kanji.isEmpty() ? kana : kanji, key));
    // Rows are tried in rowid order, and the first one with a non-empty accent is returned.
    while (q.step()) {
        if (WordAccent accent = wordAccent(q.text(0)); !accent.isEmpty())
            return accent;
    }
    return {};
}

std::vector<TextRecord> ContentStore::texts(const QString& lesson, const QString& kind) {
    SqliteStatement q =
        database(schema::kJapaneseWordText)
            .prepare(
                QStringLiteral("SELECT %1 FROM Text WHERE Lesson = ?1 ORDER BY rowid").arg(kTextColumns));
    // Matches exactly: lesson "X" with kind "Y" looks for Lesson = "X Y".
    q.bind(1, lesson + QLatin1Char(' ') + kind);
    return readTexts(q);
}

std::vector<TextRecord> ContentStore::allTexts(const QString& lesson) {
    SqliteStatement q =
        database(schema::kJapaneseWordText)
            .prepare(QStringLiteral("SELECT %1 FROM Text WHERE Lesson LIKE ?1 ESCAPE '\\' ORDER BY rowid")
                         .arg(kTextColumns));
    // Escaped so that % or _ in a lesson name match only themselves.
    q.bind(1, containsPattern(lesson));
    return readTexts(q);
}

// Columns follow kVoiceColumns: five texts, then the pronunciation document and the WAV bytes.
std::vector<KanaRecord> ContentStore::readKana(SqliteStatement& q) {
    std::vector<KanaRecord> kana;
    while (q.step())
        kana.push_back({q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.blob(5), q.blob(6)});
    return kana;
}

std::vector<KanaRecord> ContentStore::kana() {
    SqliteStatement q =
        database(schema::kJapaneseVoice)
            .prepare(QStringLiteral("SELECT %1 FROM Voice ORDER BY rowid").arg(kVoiceColumns));
    return readKana(q);
}

std::vector<KanaRecord> ContentStore::kana(const QString& type) {
    SqliteStatement q =
        database(schema::kJapaneseVoice)
            .prepare(
                QStringLiteral("SELECT %1 FROM Voice WHERE Type = ?1 ORDER BY rowid").arg(kVoiceColumns));
    q.bind(1, type);
    return readKana(q);
}

// LIMIT 1 makes the first row by rowid win if several rows share a code.
std::optional<KanaRecord> ContentStore::kanaByCode(const QString& code) {
    SqliteStatement q =
        database(schema::kJapaneseVoice)
            .prepare(QStringLiteral("SELECT %1 FROM Voice WHERE ChaXunBZ = ?1 ORDER BY rowid LIMIT 1")
                         .arg(kVoiceColumns));
    q.bind(1, code);
    std::vector<KanaRecord> found = readKana(q);
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

std::vector<KanaExample> ContentStore::kanaExamples(const QString& code) {
    SqliteStatement q =
        database(schema::kJapaneseVoice)
            .prepare(QStringLiteral("SELECT ChaXunBZ, Japanese_HanZhi, Japanese_JiaMing, Chinese "
                                    "FROM Word WHERE ChaXunBZ = ?1 ORDER BY rowid"));
    q.bind(1, code);
    std::vector<KanaExample> examples;
    while (q.step())
        examples.push_back({q.text(0), q.text(1), q.text(2), q.text(3)});
    return examples;
}

std::vector<DocumentTreeEntry> ContentStore::documentTree(DocumentSet set) {
    // For example, VeloraCJ reads the tree from "VeloraCJ_TV" and its documents from
    // "VeloraCJ_Data".
    SqliteStatement q = database(schema::kGrammar)
                            .prepare(QStringLiteral("SELECT Key, Parent, List FROM %1 ORDER BY rowid")
                                         .arg(documentTable(set, true)));
    std::vector<DocumentTreeEntry> entries;
    while (q.step())
        entries.push_back({q.integer(0), q.integer(1), q.text(2)});
    return entries;
}

std::optional<QByteArray> ContentStore::document(DocumentSet set, const QString& title) {
    SqliteStatement q =
        database(schema::kGrammar)
            .prepare(QStringLiteral("SELECT Data FROM %1 WHERE Title = ?1 ORDER BY rowid LIMIT 1")
                         .arg(documentTable(set, false)));
    q.bind(1, title);
    if (!q.step())
        return std::nullopt;
    return q.blob(0);
}

int ContentStore::iconCount() {
    SqliteStatement q = database(schema::kResourceData).prepare(QStringLiteral("SELECT count(*) FROM ICO"));
    // count(*) always yields exactly one row, so the result of step needs no check.
    q.step();
    return static_cast<int>(q.integer(0));
}

QByteArray ContentStore::icon(int rowNumber) {
    if (rowNumber < 1)
        return {};
    SqliteStatement q = database(schema::kResourceData)
                            .prepare(QStringLiteral("SELECT ICO FROM ICO ORDER BY rowid LIMIT 1 OFFSET ?1"));
    // Rows count from 1, so row 1 is OFFSET 0; an offset past the end yields no row and an empty
    // array.
    q.bind(1, qint64{rowNumber - 1});
    if (!q.step())
        return {};
    return q.blob(0);
}

}  // namespace yx
