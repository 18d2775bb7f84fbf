/*
 * Turns a checked CourseSource and its clips into the six content databases, one writer function
 * per database, run in a fixed order by writeDatabases. Each writer opens a DatabaseFile, which
 * creates every table of that database's schema and begins a transaction. It then inserts rows
 * through prepared statements cached per table, and finally commits. Word and sentence texts are
 * enciphered with the word or text key, and only the resource database is opened with a password.
 */
#include "DatabaseWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>

#include "Pictures.h"
#include "Rtf.h"
#include "content/ConvertCode.h"
#include "content/Schema.h"
#include "content/Sqlite.h"

namespace yx::content {

namespace {

// One database being written: its tables created from the schema, all rows in one transaction.
class DatabaseFile {
public:
    // schema_ is initialised before db_ because it is declared first, and db_ needs schema_.file.
    // Only the file name of that path is kept, placed under dataFolder.
    DatabaseFile(const QString& dataFolder, const char* name, QByteArrayView password)
        : schema_(*schema::findDatabase(QString::fromLatin1(name))),
          db_(SqliteDatabase::create(QDir(dataFolder).filePath(QFileInfo(schema_.file).fileName()),
                                     password)) {
        for (const schema::Table& table : schema_.tables) {
            db_.exec(schema::createTableSql(table));
        }
        // BEGIN opens one transaction that holds every insert until commit(); the table creation
        // above runs before it.
        db_.exec(QStringLiteral("BEGIN"));
    }

    // Appends a row; `values` follow the schema's column order.
    void insert(const char* table, const QVariantList& values) {
        // A statement is prepared once per table on its first insert and reused afterwards, so a
        // thousand Word rows share one prepared statement.
        auto it = statements_.find(table);
        if (it == statements_.end()) {
            it = statements_.emplace(table, db_.prepare(insertSql(table))).first;
        }
        SqliteStatement& statement = it->second;
        // reset lets the statement run again after the previous step. Parameters are numbered from
        // 1 as SQLite counts them, so values[0] binds to parameter 1.
        statement.reset();
        for (int i = 0; i < values.size(); ++i) {
            statement.bind(i + 1, values[i]);
        }
        statement.step();
    }

    void commit() {
        // The cached statements are released before the transaction ends, and the cache is empty
        // after commit.
        statements_.clear();
        db_.exec(QStringLiteral("COMMIT"));
    }

private:
    // Lists every column of the named table in schema order with one placeholder each; a table
    // with columns a, b, c gives INSERT INTO T(a,b,c) VALUES(?,?,?). insert() relies on its values
    // matching this count and order.
    QString insertSql(const char* table) const {
        for (const schema::Table& t : schema_.tables) {
            if (qstrcmp(t.name, table) == 0) {
                QStringList names;
                QStringList marks;
                for (const schema::Column& c : t.columns) {
                    names << QLatin1String(c.name);
                    marks << QStringLiteral("?");
                }
                return QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                    .arg(QLatin1String(table), names.join(u','), marks.join(u','));
            }
        }
        // A table name that is not in this database's schema throws, naming both the table and the
        // database.
        throw Error(
            QStringLiteral("no table %1 in %2").arg(QLatin1String(table), QLatin1String(schema_.name)));
    }

    const schema::Database& schema_;
    SqliteDatabase db_;
    // Keyed by table name; std::map keeps each statement in place while others are added.
    std::map<QString, SqliteStatement> statements_;
};

// An enciphered field; a null text stays NULL.
QVariant enciphered(const QString& text, const QByteArray& key, bool japanese) {
    // Only a null string becomes NULL; an empty but non-null string is still enciphered.
    if (text.isNull()) {
        return QVariant();
    }
    return japanese ? EncryptFromJapanese(text, key) : EncryptFromChinese(text, key);
}

// The same null rule without encipherment, used for the part of speech.
QVariant nullable(const QString& text) {
    return text.isNull() ? QVariant() : QVariant(text);
}

// Units and lessons are written in a first pass, then words and sentences in a second, both in
// source order. A word gets a WordAccent row only when its accent was settled. Each Text row names
// its lesson and text kind joined by one space.
void writeWordText(const CourseSource& source, const ContentKeys& keys, const QString& dataFolder) {
    const QByteArray wordKey = keys.wordKey();
    const QByteArray textKey = keys.textKey();
    // Opened without a password; only the resource database takes one.
    DatabaseFile db(dataFolder, schema::kJapaneseWordText, {});
    for (const UnitSource& unit : source.units) {
        db.insert("Unit", {unit.title});
        for (const LessonSource& lesson : unit.lessons) {
            db.insert("Lesson", {lesson.name, unit.title});
        }
    }
    for (const UnitSource& unit : source.units) {
        for (const LessonSource& lesson : unit.lessons) {
            for (const WordSource& w : lesson.words) {
                db.insert("Word", {enciphered(w.kanji, wordKey, true), enciphered(w.kana, wordKey, true),
                                   w.roman, nullable(w.partOfSpeech), enciphered(w.chinese, wordKey, false),
                                   lesson.name, w.soundCode});
                if (!w.accent.isEmpty()) {
                    db.insert("WordAccent", {w.soundCode, accentStorageText(w.accent)});
                }
            }
            for (const TextSource& text : lesson.texts) {
                for (const SentenceSource& s : text.sentences) {
                    db.insert("Text",
                              {enciphered(s.japanese, textKey, true), enciphered(s.chinese, textKey, false),
                               lesson.name + u' ' + text.kind, s.soundCode});
                }
            }
        }
    }
    db.commit();
}

// One row of code and bytes per clip, in the map's ascending code order rather than source order.
void writeSounds(const char* database, const char* table, const std::map<QString, QByteArray>& clips,
                 const QString& dataFolder) {
    DatabaseFile db(dataFolder, database, {});
    for (const auto& [code, clip] : clips) {
        db.insert(table, {code, clip});
    }
    db.commit();
}

// Each kana row carries its rule as RTF and its clip; clips.kana.at throws std::out_of_range when
// a kana code has no clip.
void writeVoice(const CourseSource& source, const ClipSet& clips, const QString& dataFolder) {
    DatabaseFile db(dataFolder, schema::kJapaneseVoice, {});
    for (const KanaSource& k : source.kana) {
        db.insert("Voice", {k.code, k.hiragana, k.katakana, k.roman, k.type,
                            rtfKanaRule(k.hiragana, k.katakana, k.roman, k.note), clips.kana.at(k.code)});
    }
    for (const KanaExampleSource& e : source.kanaExamples) {
        db.insert("Word", {e.code, e.word, e.kana, e.chinese});
    }
    db.commit();
}

// Every entry gets a tree row, with a NULL parent in place of 0 for a top-level entry. Only
// entries of level 2 or deeper also get a data row, keyed by title and holding their paragraphs
// and pictures as one RTF document.
void writeTree(DatabaseFile& db, const char* treeTable, const char* dataTable,
               const std::vector<DocumentEntry>& entries) {
    for (const DocumentEntry& e : entries) {
        db.insert(treeTable, {e.key, e.parent == 0 ? QVariant() : QVariant(e.parent), e.title});
        if (e.level >= 2) {
            db.insert(dataTable, {e.title, rtfDocument(e.title, e.paragraphs, e.pictures)});
        }
    }
}

void writeGrammar(const CourseSource& source, const QString& dataFolder) {
    DatabaseFile db(dataFolder, schema::kGrammar, {});
    // Both trees go into the one grammar database, each in its own pair of tables.
    writeTree(db, "Introduction_TV", "Introduction_Data", source.introduction);
    writeTree(db, "VeloraCJ_TV", "VeloraCJ_Data", source.grammar);
    db.commit();
}

// A picture is read from its file when one is named, and otherwise drawn from the built-in
// drawings. An unreadable file is reported at the picture's source location.
void writeResource(const CourseSource& source, const ContentKeys& keys, const QString& dataFolder) {
    DatabaseFile db(dataFolder, schema::kResourceData, keys.password());
    for (const PictureSource& p : source.pictures) {
        QByteArray png;
        if (!p.file.isEmpty()) {
            QFile file(p.file);
            if (!file.open(QIODevice::ReadOnly)) {
                p.where.fail(QStringLiteral("cannot read the picture"));
            }
            png = file.readAll();
        } else {
            png = drawPicture(p.drawing);
        }
        db.insert("ICO", {png});
    }
    db.commit();
}

}  // namespace

// The databases are written one after another. An exception stops the sequence, so databases after
// the failing one are not created.
void writeDatabases(const CourseSource& source, const ClipSet& clips, const ContentKeys& keys,
                    const QString& dataFolder) {
    writeWordText(source, keys, dataFolder);
    writeSounds(schema::kJapaneseWordSound01, "Word01", clips.words, dataFolder);
    writeSounds(schema::kJapaneseTextSound01, "Text01", clips.texts, dataFolder);
    writeVoice(source, clips, dataFolder);
    writeGrammar(source, dataFolder);
    writeResource(source, keys, dataFolder);
}

}  // namespace yx::content
