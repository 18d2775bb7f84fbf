#pragma once
// The word display rule shared by every page of the word frames: the Japanese line, the meaning line and
// the position "n/m", built from a word row (its columns "HanZi", "JiaMing", "CiXing", "Chinese": kanji,
// kana, part of speech, meaning).

#include <QString>

namespace yx {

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

}  // namespace yx
