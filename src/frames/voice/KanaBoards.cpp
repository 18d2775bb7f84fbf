#include "frames/voice/KanaBoards.h"

namespace yx {
namespace {

// One cell of a chart column: the hiragana and its romanisation, or a blank cell (null kana).
struct Cell {
    const char* kana;
    const char* roman;
};
constexpr Cell kBlank{nullptr, nullptr};

// A chart column from the top row down, with the heading above it.
struct Column {
    const char* header;
    std::vector<Cell> cells;
};

// 清音: the columns from "あ 行" (right) to "ん 行" (left).
const std::vector<Column> kPlainColumns = {
    {"あ 行", {{"あ", "a"}, {"い", "i"}, {"う", "u"}, {"え", "e"}, {"お", "o"}}},
    {"か 行", {{"か", "ka"}, {"き", "ki"}, {"く", "ku"}, {"け", "ke"}, {"こ", "ko"}}},
    {"さ 行", {{"さ", "sa"}, {"し", "shi"}, {"す", "su"}, {"せ", "se"}, {"そ", "so"}}},
    {"た 行", {{"た", "ta"}, {"ち", "chi"}, {"つ", "tsu"}, {"て", "te"}, {"と", "to"}}},
    {"な 行", {{"な", "na"}, {"に", "ni"}, {"ぬ", "nu"}, {"ね", "ne"}, {"の", "no"}}},
    {"は 行", {{"は", "ha"}, {"ひ", "hi"}, {"ふ", "fu"}, {"へ", "he"}, {"ほ", "ho"}}},
    {"ま 行", {{"ま", "ma"}, {"み", "mi"}, {"む", "mu"}, {"め", "me"}, {"も", "mo"}}},
    {"や 行", {{"や", "ya"}, kBlank, {"ゆ", "yu"}, kBlank, {"よ", "yo"}}},
    {"ら 行", {{"ら", "ra"}, {"り", "ri"}, {"る", "ru"}, {"れ", "re"}, {"ろ", "ro"}}},
    {"わ 行", {{"わ", "wa"}, kBlank, kBlank, kBlank, {"を", "wo"}}},
    {"ん 行", {{"ん", "n"}, kBlank, kBlank, kBlank, kBlank}},
};

// 浊音与半浊音: five columns of kana; the six columns further left are blank.
const std::vector<Column> kVoicedColumns = {
    {"が 行", {{"が", "ga"}, {"ぎ", "gi"}, {"ぐ", "gu"}, {"げ", "ge"}, {"ご", "go"}}},
    {"ざ 行", {{"ざ", "za"}, {"じ", "ji"}, {"ず", "zu"}, {"ぜ", "ze"}, {"ぞ", "zo"}}},
    {"だ 行", {{"だ", "da"}, {"ぢ", "ji"}, {"づ", "zu"}, {"で", "de"}, {"ど", "do"}}},
    {"ば 行", {{"ば", "ba"}, {"び", "bi"}, {"ぶ", "bu"}, {"べ", "be"}, {"ぼ", "bo"}}},
    {"ぱ 行", {{"ぱ", "pa"}, {"ぴ", "pi"}, {"ぷ", "pu"}, {"ぺ", "pe"}, {"ぽ", "po"}}},
    {"", {kBlank, kBlank, kBlank, kBlank, kBlank}},
    {"", {kBlank, kBlank, kBlank, kBlank, kBlank}},
    {"", {kBlank, kBlank, kBlank, kBlank, kBlank}},
    {"", {kBlank, kBlank, kBlank, kBlank, kBlank}},
    {"", {kBlank, kBlank, kBlank, kBlank, kBlank}},
    {"", {kBlank, kBlank, kBlank, kBlank, kBlank}},
};

// 拗音: eleven columns of the ゃ, ゅ and ょ rows; no headings.
const std::vector<Column> kContractedColumns = {
    {"", {{"きゃ", "kya"}, {"きゅ", "kyu"}, {"きょ", "kyo"}}},
    {"", {{"しゃ", "sha"}, {"しゅ", "shu"}, {"しょ", "sho"}}},
    {"", {{"ちゃ", "cha"}, {"ちゅ", "chu"}, {"ちょ", "cho"}}},
    {"", {{"にゃ", "nya"}, {"にゅ", "nyu"}, {"にょ", "nyo"}}},
    {"", {{"ひゃ", "hya"}, {"ひゅ", "hyu"}, {"ひょ", "hyo"}}},
    {"", {{"みゃ", "mya"}, {"みゅ", "myu"}, {"みょ", "myo"}}},
    {"", {{"りゃ", "rya"}, {"りゅ", "ryu"}, {"りょ", "ryo"}}},
    {"", {{"ぎゃ", "gya"}, {"ぎゅ", "gyu"}, {"ぎょ", "gyo"}}},
    {"", {{"じゃ", "ja"}, {"じゅ", "ju"}, {"じょ", "jo"}}},
    {"", {{"びゃ", "bya"}, {"びゅ", "byu"}, {"びょ", "byo"}}},
    {"", {{"ぴゃ", "pya"}, {"ぴゅ", "pyu"}, {"ぴょ", "pyo"}}},
};

// How a board's columns sit on its page. Columns run right to left from `firstX`; the buttons of column c
// are numbered from firstButton + c × 5 down the rows, and the codes count on over the kana cells in chart
// order (column by column, top to bottom) from `firstCode`.
struct Grid {
    int firstX;
    int firstY;
    QSize button;
    int rowPitch;
    int firstButton;
    int firstCode;
    int headerY;  // top of the column headings
};
constexpr int kButtonsPerColumn = 5;

QString codeText(int code) {
    return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
}

KanaBoard makeBoard(const char* pageName, const char* caption, RomanPlacement roman,
                    const std::vector<Column>& columns, const Grid& grid, bool headings) {
    KanaBoard board{QString::fromUtf8(pageName), QString::fromUtf8(caption), roman, {}, {}, {}};
    int code = grid.firstCode;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        const int x = grid.firstX - static_cast<int>(c) * grid.button.width();
        for (std::size_t r = 0; r < columns[c].cells.size(); ++r) {
            const Cell& cell = columns[c].cells[r];
            KanaKey key;
            key.buttonNumber =
                grid.firstButton + static_cast<int>(c) * kButtonsPerColumn + static_cast<int>(r);
            key.geometry = QRect(QPoint(x, grid.firstY + static_cast<int>(r) * grid.rowPitch), grid.button);
            if (cell.kana) {
                key.code = codeText(code++);
                key.hiragana = QString::fromUtf8(cell.kana);
                key.katakana = katakanaOf(key.hiragana);
                key.roman = QString::fromUtf8(cell.roman);
            }
            board.keys.push_back(key);
        }
        if (headings) {
            const int headingHeight = grid.firstY - grid.headerY - 4;
            board.columnHeaders.push_back({QRect(x, grid.headerY, grid.button.width(), headingHeight),
                                           QString::fromUtf8(columns[c].header)});
        }
    }
    if (headings) {
        static const char* const kVowels[] = {"あ", "い", "う", "え", "お"};
        const int right = grid.firstX + grid.button.width() + 2;
        for (int r = 0; r < kButtonsPerColumn; ++r) {
            board.rowHeaders.push_back(
                {QRect(right, grid.firstY + r * grid.rowPitch, 56, grid.button.height() - 1),
                 QString::fromUtf8(kVowels[r])});
        }
    }
    return board;
}

}  // namespace

QString katakanaOf(const QString& hiragana) {
    // Hiragana ぁ … ゖ and katakana ァ … ヶ lie 0x60 apart in the same order.
    QString katakana = hiragana;
    for (QChar& ch : katakana) {
        if (ch.unicode() >= 0x3041 && ch.unicode() <= 0x3096)
            ch = QChar(ch.unicode() + 0x60);
    }
    return katakana;
}

const std::vector<KanaBoard>& kanaBoards() {
    static const std::vector<KanaBoard> boards = {
        makeBoard("sTabSheet3", "清  音", RomanPlacement::Beside, kPlainColumns,
                  {667, 37, QSize(66, 71), 71, 1, 1, 8}, true),
        makeBoard("sTabSheet4", "浊音与半浊音", RomanPlacement::Beside, kVoicedColumns,
                  {667, 37, QSize(66, 71), 71, 56, 47, 8}, true),
        makeBoard("sTabSheet5", "拗  音", RomanPlacement::Below, kContractedColumns,
                  {709, 22, QSize(70, 110), 125, 111, 72, 0}, false),
    };
    return boards;
}

}  // namespace yx
