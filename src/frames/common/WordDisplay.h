#pragma once
// The word display rule shared by every page of the word frames: the Japanese line, the meaning line and
// the position "n/m", built from a word row (HanZi, JiaMing, CiXing, Chinese).

#include <QString>

namespace yx {

class WorkingTable;

// `jiaMing` alone when `hanZi` is empty, else `hanZi` + " (" + `jiaMing` + ")".
QString wordJapaneseLine(const QString& hanZi, const QString& jiaMing);
// "无" when `chinese` is empty, `chinese` alone when `ciXing` is empty, else "[" + `ciXing` + "] " +
// `chinese`.
QString wordMeaningLine(const QString& ciXing, const QString& chinese);
// The row number + "/" + the row count.
QString positionText(int recNo, int count);

struct WordLines {
    QString japanese;
    QString meaning;
};
// The lines of the current row of a word table (an empty table gives an empty Japanese line and "无").
WordLines wordLinesOf(const WorkingTable& table);

}  // namespace yx
