#pragma once
// The content store: the read-only content databases of the data folder, bound by name, and the in-memory
// database "MEMORY" of the working tables. A database file is opened read-only on first use and stays open;
// the two "02" sound databases have no file, so a lookup there fails like a missing file. A missing file,
// table or field throws yx::Error naming it; nothing here writes to a content database. Every statement is
// parameterised. Files are found under the program folder without regard to case.
//
// Record fields hold the values as stored: the enciphered Word and Text fields are still hex ciphertext
// (LessonLoader deciphers them); SQL NULL reads as a null QString. Lists come in table (rowid) order.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "content/ContentKeys.h"
#include "content/PitchAccent.h"
#include "content/Sqlite.h"
#include "core/ProgramFolder.h"

namespace yx {

class MemoryDatabase;

// The enciphered fields are the stored hex digits as bytes, deciphered once where they are shown.
struct WordRecord {
    QByteArray kanji;  // enciphered; may be null
    QByteArray kana;   // enciphered
    QString roman;
    QString partOfSpeech;
    QByteArray chinese;  // enciphered; may be null
    QString lesson;
    QString soundCode;
};

struct TextRecord {
    QString japanese;  // enciphered
    QString chinese;   // enciphered
    QString lesson;    // lesson name, one blank, kind
    QString soundCode;
};

struct KanaRecord {
    QString code;  // "001" … "104"
    QString hiragana;
    QString katakana;
    QString roman;
    QString type;              // schema::kPlainSounds, kVoicedSounds or kContractedSounds
    QByteArray pronunciation;  // the pronunciation-rule document
    QByteArray sound;          // WAV file bytes
};

// A word that shows a kana in use.
struct KanaExample {
    QString code;  // the kana's code
    QString kanji;
    QString kana;
    QString chinese;
};

struct DocumentTreeEntry {
    qint64 key = 0;
    qint64 parent = 0;  // 0 when the column is NULL
    QString list;       // the entry text, equal to a document title
};

// The two document sets of "Grammar": grammar notes and the pronunciation introduction.
enum class DocumentSet { VeloraCJ, Introduction };

class ContentStore {
public:
    // The keys are read from ContentKeys::kFile under `folder` when first needed.
    explicit ContentStore(ProgramFolder folder);
    ContentStore(ProgramFolder folder, ContentKeys keys);
    ~ContentStore();
    ContentStore(const ContentStore&) = delete;
    ContentStore& operator=(const ContentStore&) = delete;

    const ProgramFolder& folder() const { return folder_; }
    // The content keys (loaded on first call; throws yx::Error when the keys file is missing or broken).
    const ContentKeys& keys();
    // The bound database of that name, opened on first use. Throws yx::Error for an unknown name, a
    // database without file, a missing file or an unreadable one.
    SqliteDatabase& database(const QString& name);
    // The in-memory database "MEMORY" of the working tables.
    MemoryDatabase& memory();

    // The clip of `soundCode` (ClipLookup): nullopt when no row has that code, an empty array for a
    // zero-byte clip. Throws yx::Error for a code of another prefix, a lesson number that is no number, an
    // unbound "02" database and a missing file or table.
    std::optional<QByteArray> clipSound(const QString& soundCode);

    QStringList unitTitles();
    QStringList lessonNames(const QString& unitTitle);
    // Every lesson of every unit, in table order (the lesson list of the MP3 export).
    QStringList allLessonNames();
    std::vector<WordRecord> words(const QString& lesson);
    // The pitch accent of the word with that sound code: empty when the course does not know it (a course
    // built without accents, a malformed entry). The accents are read once, on the first call.
    WordAccent wordAccent(const QString& soundCode);
    // The pitch accent of a word found in the course's word table by its kana and its written form (a row
    // without a written form matches any); empty when no such word has one. For words outside the lessons,
    // such as the kana chart's examples.
    WordAccent wordAccentOfWriting(const QString& kanji, const QString& kana);
    // Texts of one kind: rows whose Lesson is `lesson` + " " + `kind`.
    std::vector<TextRecord> texts(const QString& lesson, const QString& kind);
    // Texts of all kinds: rows whose Lesson contains `lesson` (taken literally, % and _ included).
    std::vector<TextRecord> allTexts(const QString& lesson);

    // All kana, or those of one Type.
    std::vector<KanaRecord> kana();
    std::vector<KanaRecord> kana(const QString& type);
    std::optional<KanaRecord> kanaByCode(const QString& code);
    std::vector<KanaExample> kanaExamples(const QString& code);

    std::vector<DocumentTreeEntry> documentTree(DocumentSet set);
    // The document whose Title is `title`; nullopt when there is none.
    std::optional<QByteArray> document(DocumentSet set, const QString& title);

    // Rows of the picture table, and the picture of row `rowNumber` (from 1); an empty array when the row
    // does not exist.
    int iconCount();
    QByteArray icon(int rowNumber);

private:
    std::vector<KanaRecord> readKana(SqliteStatement& statement);

    ProgramFolder folder_;
    std::optional<ContentKeys> keys_;
    std::map<QString, SqliteDatabase> open_;
    // The words query, prepared on its first use (before the databases close).
    std::optional<SqliteStatement> wordsQuery_;
    std::unique_ptr<MemoryDatabase> memory_;
    std::optional<std::map<QString, WordAccent>> accents_;
};

}  // namespace yx
