#pragma once
// The lesson loads shared by the frames: the words or texts of a lesson read from "JapaneseWordText",
// deciphered, and appended in load order into a working table of "MEMORY" (the working-table pattern).
// Each load seeds the random generator from the clock once, builds the load order (shuffled on request),
// recreates the table by its script, fills it with the table's controls disabled, goes to the first row
// and enables the controls again (which refreshes attached models once; no afterScroll is emitted, the frame
// shows its first row itself).

#include <QString>

#include <vector>

namespace yx {

class Clock;
class ContentStore;
class WorkingTable;

// Columns of a word table.
enum class WordColumns {
    // WordTemp of the word frames: "ID", "JapaneseFull", "HanZi" (kanji), "JiaMing" (kana), "Roman",
    // "CiXing" (part of speech), "Chinese", "Lesson", "SoundCode" and the mark column "GD_Flag" ("0").
    WithMark,
    // WordMini of the mini window and the word table of voice repeat: the same without the mark column.
    WithoutMark,
};

struct LoadOptions {
    bool shuffled = false;  // the frame's random-order setting
    // Fill the table in the source's own order even when `shuffled` (word review's listen-and-choose);
    // the shuffled order is still returned.
    bool fillInSourceOrder = false;
};

struct LessonLoad {
    int recordCount = 0;     // rows of the source query (RecCount)
    std::vector<int> order;  // the load order, numbers 1 … recordCount
};

// Words of `lesson` into `table` named `tableName`. "JapaneseFull" := the deciphered kanji when the source
// has them, else the deciphered kana; "HanZi" and "Chinese" stay null when the source is empty; "Roman",
// "CiXing", "Lesson", "SoundCode" as stored.
LessonLoad loadLessonWords(ContentStore& store, WorkingTable& table, const QString& tableName,
                           const QString& lesson, WordColumns columns, LoadOptions options,
                           const Clock& clock);

// Texts of `lesson` of one kind (`kind` "基本课文" or "应用课文") or of all kinds (`kind` empty) into a
// table with the columns ID, Japanese STRING(300), Chinese STRING(300), Lesson, SoundCode (TextTemp, and
// voice repeat's WordTextTemp for texts).
LessonLoad loadLessonTexts(ContentStore& store, WorkingTable& table, const QString& tableName,
                           const QString& lesson, const QString& kind, LoadOptions options,
                           const Clock& clock);

// The word game's two tables: WordTemp ("ID", "FlStrDisp", "HanZi", "JiaMing", "Roman", "CiXing", "CiYi"
// (meaning), "Lesson", "SoundCode", "GD_Flag") and SoundTemp ("ID", "FullDispStr", "CiYi", "SoundCode"). A
// word is skipped when its deciphered Chinese is blank or it has no display form (gameDisplayForm).
// "FlStrDisp" is the deciphered kanji or else the kana; "FullDispStr" is the display form; the "CiYi" of
// SoundTemp is the source Chinese as stored.
// The word game's display form of a word: kanji + " 『" + kana + "』", or the one of them that is not
// blank, or empty when both are.
QString gameDisplayForm(const QString& kanji, const QString& kana);

LessonLoad loadGameWords(ContentStore& store, WorkingTable& words, WorkingTable& sounds,
                         const QString& lesson, LoadOptions options, const Clock& clock);

}  // namespace yx
