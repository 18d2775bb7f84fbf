/*
 * Builds the display strings of a word row. Plain string rules give the Japanese line, the meaning
 * line and the "n/m" position, and two helpers feed them, and the accent, from the current row of
 * a WorkingTable.
 */
#include "frames/common/WordDisplay.h"

#include "content/ContentStore.h"
#include "content/WorkingTable.h"

namespace yx {

QString wordJapaneseLine(const QString& kanji, const QString& kana) {
    if (kanji.isEmpty())
        return kana;
    // Example: kanji "学生" and kana "がくせい" give "学生 (がくせい)".
    return kanji + QStringLiteral(" (") + kana + QLatin1Char(')');
}

QString wordMeaningLine(const QString& partOfSpeech, const QString& chinese) {
    if (chinese.isEmpty())
        return QStringLiteral("无");
    if (partOfSpeech.isEmpty())
        return chinese;
    // Example: part of speech "名" and meaning "学生" give "[名] 学生".
    return QLatin1Char('[') + partOfSpeech + QStringLiteral("] ") + chinese;
}

QString positionText(int recNo, int count) {
    return QString::number(recNo) + QLatin1Char('/') + QString::number(count);
}

WordLines wordLinesOf(const WorkingTable& table) {
    return {wordJapaneseLine(table.text(QStringLiteral("HanZi")), table.text(QStringLiteral("JiaMing"))),
            wordMeaningLine(table.text(QStringLiteral("CiXing")), table.text(QStringLiteral("Chinese")))};
}

KanaAccent wordAccentOf(const WorkingTable& table, ContentStore& store) {
    // The empty check comes before any column is read, so an empty table gives a default
    // KanaAccent without asking the store.
    if (table.recordCount() == 0)
        return {};
    return {table.text(QStringLiteral("JiaMing")), store.wordAccent(table.text(QStringLiteral("SoundCode")))};
}

}  // namespace yx
