#pragma once
// The word display rule shared by every page of the word frames: the Japanese line, the meaning line and
// the position "n/m", built from a word row (its columns "HanZi", "JiaMing", "CiXing", "Chinese": kanji,
// kana, part of speech, meaning).

#include <QString>

#include "ui/KanaAccentLabel.h"

namespace yx {

class ContentStore;
class WorkingTable;

// `kana` alone when `kanji` is empty, else `kanji` + " (" + `kana` + ")".
QString wordJapaneseLine(const QString& kanji, const QString& kana);
// "无" when `chinese` is empty, `chinese` alone when `partOfSpeech` is empty, else "[" + `partOfSpeech` +
// "] " + `chinese`.
QString wordMeaningLine(const QString& partOfSpeech, const QString& chinese);
// The row number + "/" + the row count.
QString positionText(int recNo, int count);

struct WordLines {
    QString japanese;
    QString meaning;
};
// The lines of the current row of a word table (an empty table gives an empty Japanese line and "无").
WordLines wordLinesOf(const WorkingTable& table);
// The accent to mark on the current row's kana line: its kana ("JiaMing") and the course's accent of its
// "SoundCode"; none for an empty table or a word whose accent the course does not know.
KanaAccent wordAccentOf(const WorkingTable& table, ContentStore& store);

}  // namespace yx
