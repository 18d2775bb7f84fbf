#pragma once
// The content databases as the program reads them: database names, files under the program folder, tables
// and the columns read, with their SQLite types. The content compiler creates exactly these tables (the
// program reads columns by name, so further columns do no harm). Rows are read in rowid order: the order in
// which the compiler inserts them is the order of units, lessons, words, texts and kana.
//
// Enciphered columns (hex DES text, ContentKeys): the kanji and kana of a word, "HanZi" and "JiaMing" (code
// page 932), and its "Chinese" (936) with the word field key; a text's "Japanese" (932) and "Chinese" (936)
// with the text field key. A word's "HanZi" and "Chinese" may be NULL. Resource.dat is keyed with the
// deciphered ResourcePassword (sqlite3_key).

#include <QString>
#include <QStringList>
#include <QStringView>

#include <span>

namespace yx::schema {

struct Column {
    const char* name;
    const char* type;  // SQLite type: TEXT, INTEGER or BLOB
};

struct Table {
    const char* name;
    std::span<const Column> columns;
};

struct Database {
    const char* name;  // the name the program binds the file to
    const char* file;  // under the program folder; nullptr for a database without a file
    std::span<const Table> tables;
    bool keyed;  // opened with the deciphered ResourcePassword
};

// Database names.
inline constexpr const char* kJapaneseVoice = "JapaneseVoice";
inline constexpr const char* kJapaneseWordText = "JapaneseWordText";
inline constexpr const char* kJapaneseWordSound01 = "JapaneseWordSound01";
inline constexpr const char* kJapaneseWordSound02 = "JapaneseWordSound02";
inline constexpr const char* kJapaneseTextSound01 = "JapaneseTextSound01";
inline constexpr const char* kJapaneseTextSound02 = "JapaneseTextSound02";
inline constexpr const char* kGrammar = "Grammar";
inline constexpr const char* kResourceData = "Resource_Data";

// The kinds of text of a lesson; Text.Lesson is the lesson name, one blank and the kind.
inline constexpr QStringView kBasicText = u"基本课文";
inline constexpr QStringView kAppliedText = u"应用课文";

// Voice.Type values: the plain (清音), voiced (浊音) and contracted (拗音) sounds.
inline constexpr const char* kPlainSounds = "QingYing";
inline constexpr const char* kVoicedSounds = "ZhuoYing";
inline constexpr const char* kContractedSounds = "AoYing";

inline constexpr Column kUnitColumns[] = {{"Unit", "TEXT"}};
inline constexpr Column kLessonColumns[] = {{"Lesson", "TEXT"}, {"Unit", "TEXT"}};
inline constexpr Column kWordColumns[] = {{"HanZi", "TEXT"},    {"JiaMing", "TEXT"}, {"Roman", "TEXT"},
                                          {"CiXing", "TEXT"},   {"Chinese", "TEXT"}, {"Lesson", "TEXT"},
                                          {"SoundCode", "TEXT"}};
inline constexpr Column kTextColumns[] = {
    {"Japanese", "TEXT"}, {"Chinese", "TEXT"}, {"Lesson", "TEXT"}, {"SoundCode", "TEXT"}};
// The pitch accent of a word by its sound code, in PitchAccent's stored form ("3/4", "2/2+0/3"). Courses
// built before accents were kept have no such table and show no accent marks.
inline constexpr Column kWordAccentColumns[] = {{"SoundCode", "TEXT"}, {"Accent", "TEXT"}};
inline constexpr Column kClipColumns[] = {{"SoundCode", "TEXT"}, {"Sound", "BLOB"}};
inline constexpr Column kVoiceColumns[] = {{"ChaXunBZ", "TEXT"}, {"PingJia", "TEXT"}, {"PianJia", "TEXT"},
                                           {"LuoMa", "TEXT"},    {"Type", "TEXT"},    {"FaYin", "BLOB"},
                                           {"Sound", "BLOB"}};
inline constexpr Column kKanaWordColumns[] = {
    {"ChaXunBZ", "TEXT"}, {"Japanese_HanZhi", "TEXT"}, {"Japanese_JiaMing", "TEXT"}, {"Chinese", "TEXT"}};
inline constexpr Column kTreeColumns[] = {{"Key", "INTEGER"}, {"Parent", "INTEGER"}, {"List", "TEXT"}};
inline constexpr Column kDocumentColumns[] = {{"Title", "TEXT"}, {"Data", "BLOB"}};
inline constexpr Column kIconColumns[] = {{"ICO", "BLOB"}};

inline constexpr Table kVoiceDbTables[] = {{"Voice", kVoiceColumns}, {"Word", kKanaWordColumns}};
inline constexpr Table kWordTextTables[] = {{"Unit", kUnitColumns},
                                            {"Lesson", kLessonColumns},
                                            {"Word", kWordColumns},
                                            {"Text", kTextColumns},
                                            {"WordAccent", kWordAccentColumns}};
inline constexpr Table kWordSound01Tables[] = {{"Word01", kClipColumns}};
inline constexpr Table kWordSound02Tables[] = {{"Word02", kClipColumns}};
inline constexpr Table kTextSound01Tables[] = {{"Text01", kClipColumns}};
inline constexpr Table kTextSound02Tables[] = {{"Text02", kClipColumns}};
inline constexpr Table kGrammarTables[] = {{"Introduction_TV", kTreeColumns},
                                           {"Introduction_Data", kDocumentColumns},
                                           {"VeloraCJ_TV", kTreeColumns},
                                           {"VeloraCJ_Data", kDocumentColumns}};
inline constexpr Table kResourceTables[] = {{"ICO", kIconColumns}};

inline constexpr Database kDatabases[] = {
    {kJapaneseVoice, "data/VoiceDB.dic", kVoiceDbTables, false},
    {kJapaneseWordText, "data/QELTData.dat", kWordTextTables, false},
    {kJapaneseWordSound01, "data/QELTData01.dat", kWordSound01Tables, false},
    {kJapaneseTextSound01, "data/QELTData03.dat", kTextSound01Tables, false},
    {kGrammar, "data/GData.dat", kGrammarTables, false},
    {kResourceData, "data/Resource.dat", kResourceTables, true},
    {kJapaneseWordSound02, nullptr, kWordSound02Tables, false},
    {kJapaneseTextSound02, nullptr, kTextSound02Tables, false},
};

// Indexes the content compiler creates for the program's lookups by lesson, sound code and title.
inline constexpr const char* kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS WordByLesson ON Word(Lesson)",
    "CREATE INDEX IF NOT EXISTS LessonByUnit ON Lesson(Unit)",
    "CREATE INDEX IF NOT EXISTS Word01ByCode ON Word01(SoundCode)",
    "CREATE INDEX IF NOT EXISTS Word02ByCode ON Word02(SoundCode)",
    "CREATE INDEX IF NOT EXISTS Text01ByCode ON Text01(SoundCode)",
    "CREATE INDEX IF NOT EXISTS Text02ByCode ON Text02(SoundCode)",
};
// The statements of kIndexes that apply to `database` (those whose table it has).
QStringList indexSql(const Database& database);

// The database of that name, or nullptr.
const Database* findDatabase(const QString& name);
// "CREATE TABLE <name>(<column> <type>, …)".
QString createTableSql(const Table& table);

}  // namespace yx::schema
