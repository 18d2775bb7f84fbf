#pragma once
// Small content databases for the content tests, written into a test folder with the enciphering half of
// the field decipher: each database is created with the tables of the schema on first use, fields are
// enciphered with the test keys, and the keys file is saved beside them.

#include <QByteArray>
#include <QString>

#include <map>

#include "content/ContentKeys.h"
#include "content/Sqlite.h"
#include "core/ProgramFolder.h"

namespace yx::test {

class TestContent {
public:
    // Writes the keys file "data/Keys.ini" under `root`.
    explicit TestContent(const QString& root);

    // Fixed keys of the usual sizes (the word field key is not a multiple of 8 bytes long).
    static ContentKeys testKeys();
    const ContentKeys& keys() const { return keys_; }
    ProgramFolder folder() const { return ProgramFolder(root_); }

    // The database of that schema name, created with all its tables on first use.
    SqliteDatabase& database(const char* name);

    void unit(const QString& title);
    void lesson(const QString& name, const QString& unit);
    // A word; a null `hanZi` or `chinese` is stored as NULL.
    void word(const QString& lesson, const QString& kanji, const QString& kana, const QString& roman,
              const QString& partOfSpeech, const QString& chinese, const QString& soundCode);
    // A text sentence; `lesson` is the lesson name with its kind ("… 基本课文").
    void text(const QString& lesson, const QString& japanese, const QString& chinese,
              const QString& soundCode);
    // A clip in Word01 / Text01 (by the database name).
    void clip(const char* database, const char* table, const QString& soundCode, const QByteArray& sound);

    // Runs one statement with text parameters on a database.
    void insert(const char* database, const QString& sql, const QVariantList& values);

private:
    QString root_;
    ContentKeys keys_;
    std::map<QString, SqliteDatabase> open_;
};

}  // namespace yx::test
