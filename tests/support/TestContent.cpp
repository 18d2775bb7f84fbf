/*
 * Builds the test content databases under a program folder's data directory. The constructor
 * creates that directory and saves the test keys. database() creates each schema database once and
 * caches it by name. The row helpers (unit, lesson, word, text, clip) all go through insert(),
 * which binds values into one prepared statement on the cached database. Word and text fields are
 * enciphered with the word or text key before they are inserted.
 */
#include "TestContent.h"

#include <QDir>

#include "content/ConvertCode.h"
#include "content/Schema.h"

namespace yx::test {

TestContent::TestContent(const QString& root) : root_(root), keys_(testKeys()) {
    // The data directory has to exist before the keys file and the database files can be written
    // into it.
    QDir(root_).mkpath(QStringLiteral("data"));
    keys_.save(folder().path(QLatin1String(ContentKeys::kFile)));
}

ContentKeys TestContent::testKeys() {
    // The keys are fixed plain strings, so the ContentStore built from testKeys() deciphers what
    // these helpers encipher.
    return ContentKeys::fromPlain("word-field-key-of-the-tests-27b", "a 30-byte key string for words",
                                  "text-field-key-for-the-test-32-b", "27-byte key string for text",
                                  "resource-password-24char", "a 32-byte key string for pictures");
}

SqliteDatabase& TestContent::database(const char* name) {
    // On a cache hit the open database is returned, so later inserts share one connection and its
    // tables are created only once.
    if (auto it = open_.find(QLatin1String(name)); it != open_.end())
        return it->second;
    const schema::Database* db = schema::findDatabase(QLatin1String(name));
    // Only databases the schema marks as keyed get the content password.
    const QByteArray password = db->keyed ? keys_.password() : QByteArray();
    SqliteDatabase created = SqliteDatabase::create(folder().path(QLatin1String(db->file)), password);
    // Syncing is off and the journal is kept in memory, so the many single-row inserts of a test
    // don't each wait on the disk.
    created.exec(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY"));
    for (const schema::Table& table : db->tables)
        created.exec(schema::createTableSql(table));
    // The database is moved into the map, and the returned reference stays valid because std::map
    // nodes never move when more databases are added.
    return open_.emplace(QLatin1String(name), std::move(created)).first->second;
}

void TestContent::insert(const char* database, const QString& sql, const QVariantList& values) {
    SqliteStatement q = this->database(database).prepare(sql);
    // SQLite parameters are numbered from 1, so value i binds to parameter i + 1.
    for (int i = 0; i < values.size(); ++i)
        q.bind(i + 1, values[i]);
    q.step();
}

void TestContent::unit(const QString& title) {
    insert(schema::kJapaneseWordText, QStringLiteral("INSERT INTO Unit(Unit) VALUES(?)"), {title});
}

void TestContent::lesson(const QString& name, const QString& unit) {
    insert(schema::kJapaneseWordText, QStringLiteral("INSERT INTO Lesson(Lesson, Unit) VALUES(?, ?)"),
           {name, unit});
}

void TestContent::word(const QString& lesson, const QString& kanji, const QString& kana, const QString& roman,
                       const QString& partOfSpeech, const QString& chinese, const QString& soundCode) {
    const QByteArray key = keys_.wordKey();
    // A null plain string becomes SQL NULL; any other value stores the enciphered hex. The kana
    // field is always enciphered.
    const auto cipher = [](const QString& plain, const QString& hex) {
        return plain.isNull() ? QVariant() : QVariant(hex);
    };
    insert(schema::kJapaneseWordText,
           QStringLiteral("INSERT INTO Word(HanZi, JiaMing, Roman, CiXing, Chinese, Lesson, SoundCode) "
                          "VALUES(?, ?, ?, ?, ?, ?, ?)"),
           {cipher(kanji, EncryptFromJapanese(kanji, key)), EncryptFromJapanese(kana, key), roman,
            partOfSpeech, cipher(chinese, EncryptFromChinese(chinese, key)), lesson, soundCode});
}

void TestContent::text(const QString& lesson, const QString& japanese, const QString& chinese,
                       const QString& soundCode) {
    const QByteArray key = keys_.textKey();
    insert(schema::kJapaneseWordText,
           QStringLiteral("INSERT INTO Text(Japanese, Chinese, Lesson, SoundCode) VALUES(?, ?, ?, ?)"),
           {EncryptFromJapanese(japanese, key), EncryptFromChinese(chinese, key), lesson, soundCode});
}

void TestContent::clip(const char* database, const char* table, const QString& soundCode,
                       const QByteArray& sound) {
    // The table name is spliced into the SQL text because identifiers cannot be bound as
    // parameters; only the code and the sound bytes are bound.
    insert(database,
           QStringLiteral("INSERT INTO %1(SoundCode, Sound) VALUES(?, ?)").arg(QLatin1String(table)),
           {soundCode, sound});
}

}  // namespace yx::test
