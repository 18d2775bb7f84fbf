#pragma once
// The three kana boards of the kana chart as data: for every button its number (objectName
// "sSpeedButton<N>"), its place on the board page, and — for a button that shows a kana — the kana's code
// ("001" … "104"), hiragana, katakana and romanisation. Buttons without a kana are blank cells of the chart.
// The boards hold no widgets; KanaBoardPage turns a board into buttons.

#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

namespace yx {

struct KanaKey {
    int buttonNumber = 0;  // the number that ends the button's object name
    QRect geometry;        // on the board page
    QString code;          // empty for a blank cell
    QString hiragana;      // the kana as it is written in hiragana
    QString katakana;
    QString roman;

    bool hasKana() const { return !code.isEmpty(); }
};

// Where the romanisation goes on a button: beside the kana or underneath them.
enum class RomanPlacement { Beside, Below };

// A heading above a column of the chart ("あ 行"); blank columns have an empty text.
struct ColumnHeader {
    QRect geometry;
    QString text;
};

// The heading at the right edge of a row: the vowel over "段".
struct RowHeader {
    QRect geometry;
    QString vowel;
};

struct KanaBoard {
    QString pageName;  // objectName of the board's page
    QString caption;   // the page's tab text
    RomanPlacement roman = RomanPlacement::Beside;
    std::vector<KanaKey> keys;
    std::vector<ColumnHeader> columnHeaders;
    std::vector<RowHeader> rowHeaders;
};

// The boards in page order: "清  音", "浊音与半浊音", "拗  音".
const std::vector<KanaBoard>& kanaBoards();

// The katakana of a hiragana text (other characters are kept).
QString katakanaOf(const QString& hiragana);

}  // namespace yx
