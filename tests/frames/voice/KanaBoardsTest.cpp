/*
 * Checks the fixed kana board tables that kanaBoards() returns, and katakanaOf. kanaKeys keeps a
 * board's keys that have kana, in table order, and findButton searches every board for a button
 * number. Through these, the tests check each page's name, caption and unbroken run of codes,
 * sampled buttons down to their geometry, the full set of blank buttons, unique button numbers,
 * and the headings. The last test checks that hiragana map to katakana while other characters pass
 * through.
 */
#include <gtest/gtest.h>

#include <set>

#include "frames/voice/KanaBoards.h"

namespace yx {
namespace {

std::vector<KanaKey> kanaKeys(const KanaBoard& board) {
    std::vector<KanaKey> keys;
    for (const KanaKey& key : board.keys) {
        if (key.hasKana())
            keys.push_back(key);
    }
    return keys;
}

// Returns the first key with that number across all boards, or nullptr if there is none.
const KanaKey* findButton(int button) {
    for (const KanaBoard& board : kanaBoards()) {
        for (const KanaKey& key : board.keys) {
            if (key.buttonNumber == button)
                return &key;
        }
    }
    return nullptr;
}

TEST(KanaBoards, PagesInOrderWithTheirCountsAndCodeRanges) {
    struct Case {
        const char* page;
        const char* caption;
        std::size_t kana;
        int firstCode;
    };
    // Runs of 46 from 1, 25 from 47 and 33 from 72 cover codes 1–46, 47–71 and 72–104.
    const Case cases[] = {
        {"sTabSheet3", "清  音", 46, 1},
        {"sTabSheet4", "浊音与半浊音", 25, 47},
        {"sTabSheet5", "拗  音", 33, 72},
    };
    ASSERT_EQ(kanaBoards().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const KanaBoard& board = kanaBoards()[i];
        SCOPED_TRACE(cases[i].page);
        EXPECT_EQ(board.pageName, QString::fromUtf8(cases[i].page));
        EXPECT_EQ(board.caption, QString::fromUtf8(cases[i].caption));
        const std::vector<KanaKey> keys = kanaKeys(board);
        ASSERT_EQ(keys.size(), cases[i].kana);
        // The codes count on without gap in chart order.
        for (std::size_t k = 0; k < keys.size(); ++k)
            EXPECT_EQ(keys[k].code.toInt(), cases[i].firstCode + static_cast<int>(k)) << keys[k].buttonNumber;
    }
}

TEST(KanaBoards, ButtonsHaveTheirNumbersCodesKanaAndPlaces) {
    struct Case {
        int button;
        const char* code;
        const char* hiragana;
        const char* katakana;
        const char* roman;
        QRect geometry;
    };
    // Button numbers run ahead of codes by the blanks before them. 41 gives 039 with blanks 37 and
    // 39. 56 gives 047 with the nine blanks of the first board. 111 gives 072 with thirty more
    // blanks. On the first two boards, columns are 66 px apart from x 667 down to 7 and rows are
    // 71 px apart. On the third, 163 = 111 + 5 × 10 + 2 lies in column 10 at x = 709 − 700 = 9.
    const Case cases[] = {
        {1, "001", "あ", "ア", "a", QRect(667, 37, 66, 71)},
        {12, "012", "し", "シ", "shi", QRect(535, 108, 66, 71)},
        {38, "037", "ゆ", "ユ", "yu", QRect(205, 179, 66, 71)},
        {41, "039", "ら", "ラ", "ra", QRect(139, 37, 66, 71)},
        {46, "044", "わ", "ワ", "wa", QRect(73, 37, 66, 71)},
        {50, "045", "を", "ヲ", "wo", QRect(73, 321, 66, 71)},
        {51, "046", "ん", "ン", "n", QRect(7, 37, 66, 71)},
        {56, "047", "が", "ガ", "ga", QRect(667, 37, 66, 71)},
        {67, "058", "ぢ", "ヂ", "ji", QRect(535, 108, 66, 71)},
        {80, "071", "ぽ", "ポ", "po", QRect(403, 321, 66, 71)},
        {111, "072", "きゃ", "キャ", "kya", QRect(709, 22, 70, 110)},
        {113, "074", "きょ", "キョ", "kyo", QRect(709, 272, 70, 110)},
        {116, "075", "しゃ", "シャ", "sha", QRect(639, 22, 70, 110)},
        {152, "097", "じゅ", "ジュ", "ju", QRect(149, 147, 70, 110)},
        {163, "104", "ぴょ", "ピョ", "pyo", QRect(9, 272, 70, 110)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const KanaKey* key = findButton(c.button);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->code, QLatin1String(c.code));
        EXPECT_EQ(key->hiragana, QString::fromUtf8(c.hiragana));
        EXPECT_EQ(key->katakana, QString::fromUtf8(c.katakana));
        EXPECT_EQ(key->roman, QLatin1String(c.roman));
        EXPECT_EQ(key->geometry, c.geometry);
    }
}

TEST(KanaBoards, BlankCellsAreButtonsWithoutKana) {
    // The first two boards have 55 buttons each. On the first, 37, 39, 47–49 and 52–55 are blank.
    // On the second, 81 to 110 are blank.
    std::set<int> expected = {37, 39, 47, 48, 49, 52, 53, 54, 55};
    for (int n = 81; n <= 110; ++n)
        expected.insert(n);
    std::set<int> blank;
    std::set<int> all;
    for (const KanaBoard& board : kanaBoards()) {
        for (const KanaKey& key : board.keys) {
            EXPECT_TRUE(all.insert(key.buttonNumber).second) << "button " << key.buttonNumber << " twice";
            if (!key.hasKana())
                blank.insert(key.buttonNumber);
        }
    }
    EXPECT_EQ(blank, expected);
    // Two boards of 55 buttons and one of 33 give 143, and insert() failing marks a repeated
    // number.
    EXPECT_EQ(all.size(), 55u + 55u + 33u);
    EXPECT_EQ(findButton(110)->geometry, QRect(7, 321, 66, 71));
    // Button 113 is row 3 of the first column and 116 opens the next, so 114 and 115 do not exist.
    EXPECT_EQ(findButton(114), nullptr);  // the third board has three rows per column
}

TEST(KanaBoards, ColumnHeadingsOfTheFirstTwoBoardsOnly) {
    const auto& boards = kanaBoards();
    ASSERT_EQ(boards[0].columnHeaders.size(), 11u);
    EXPECT_EQ(boards[0].columnHeaders.front().text, QStringLiteral("あ 行"));
    EXPECT_EQ(boards[0].columnHeaders.back().text, QStringLiteral("ん 行"));
    EXPECT_EQ(boards[0].columnHeaders.back().geometry.x(), 7);
    EXPECT_EQ(boards[1].columnHeaders[4].text, QStringLiteral("ぱ 行"));
    // Column 5 of the second board has an empty heading.
    EXPECT_TRUE(boards[1].columnHeaders[5].text.isEmpty());
    EXPECT_EQ(boards[0].rowHeaders.size(), 5u);
    EXPECT_EQ(boards[0].rowHeaders[4].vowel, QStringLiteral("お"));
    EXPECT_TRUE(boards[2].columnHeaders.empty());
    EXPECT_TRUE(boards[2].rowHeaders.empty());
    EXPECT_EQ(boards[2].roman, RomanPlacement::Below);
}

TEST(Katakana, MapsHiraganaAndKeepsEverythingElse) {
    // Small, voiced and rare hiragana map too. Katakana, the long-vowel mark, Latin letters and
    // kanji pass unchanged, and an empty string stays empty.
    EXPECT_EQ(katakanaOf(QStringLiteral("ぁあゔゖ")), QStringLiteral("ァアヴヶ"));
    EXPECT_EQ(katakanaOf(QStringLiteral("ア-a漢ー")), QStringLiteral("ア-a漢ー"));
    EXPECT_EQ(katakanaOf(QString()), QString());
}

}  // namespace
}  // namespace yx
