/*
 * Drives the word-matching game frame through the WordMatchingTest fixture, which opens the frame
 * on a manual clock and records sounds, prompt boxes and clip plays. The tests check the game's
 * frame-kind declaration and how a lesson is dealt in rounds of up to seven word/meaning pairs.
 * They also check which pick sequences count as a join, how pictures and accent marks attach to
 * cards, and which checkbox settings reach the Game01 config. Each test picks cells through
 * pickCell or real mouse clicks, then advances the clock past kDealPauseMs or kWinPauseMs so the
 * next deal or the win prompt can happen.
 */
#include <QApplication>
#include <QTest>

#include <set>

#include "WordMatchingFixture.h"
#include "frames/game/GameFrames.h"
#include "ui/KanaAccentLabel.h"

namespace yx::test {
namespace {

namespace WordGame = settings::WordGame;

// Only one frame kind is declared, and its expected clean-up is the bitwise OR of the clip-frame
// clean-up and closing the effect player, so dropping either flag fails the check.
TEST(GameFrameKinds, DeclaresTheGame) {
    const FrameKinds kinds = gameFrameKinds();
    ASSERT_EQ(kinds.size(), 1u);
    EXPECT_EQ(kinds[0].name, QStringLiteral("GameFrame1"));
    EXPECT_EQ(kinds[0].bar.item, NavigationItem::WordsAndTexts);
    EXPECT_EQ(kinds[0].placement, FramePlacement::Fill);
    EXPECT_TRUE(kinds[0].lessonMenu);
    EXPECT_EQ(kinds[0].cleanUp, kClipFrameCleanUp | kCloseEffectPlayer);
}

using WordMatchingDealTest = WordMatchingTest;

// Sixteen words with meanings split into deals of at most seven pairs: 7 + 7 + 2 = 16. Each round
// checks that cell n shows the next word in order and that its meaning sits in meaningCellOf(n).
// It then joins everything, and between rounds the pass clip plays while the old deal stays until
// the pause is over.
TEST_F(WordMatchingDealTest, SixteenWordsDealSevenSevenTwoThenWin) {
    const std::vector<GameWord> words = sixteenWords();
    open();
    EXPECT_EQ(frame->sounds().recordCount(), 16);  // the two without a meaning are left out
    std::vector<QString> seen;
    std::vector<int> dealt;
    for (int round = 0; round < 3; ++round) {
        dealt.push_back(frame->pairsDealt());
        for (int n = 1; n <= frame->pairsDealt(); ++n) {
            // Words are dealt in the order sixteenWords() returns them, so the count of cells seen
            // so far indexes the word expected in the next cell.
            const GameWord& w = words[seen.size()];
            EXPECT_EQ(cell(n)->text(), w.display()) << "round " << round << " cell " << n;
            EXPECT_EQ(cell(meaningCellOf(n))->text(), w.meaning);
            seen.push_back(cell(n)->text());
        }
        joinAll();
        EXPECT_EQ(frame->pairsJoined(), dealt.back());
        if (round < 2) {
            EXPECT_EQ(playing(SoundPlay::ClipPlayer), QStringLiteral("pass.wav"));
            // Advancing kDealPauseMs − 1 ms and then 2 more brackets the pause: the new deal must
            // arrive after the full pause and not one millisecond early.
            clock.advance(WordMatchingFrame::kDealPauseMs - 1);
            EXPECT_EQ(frame->pairsJoined(), dealt.back());  // still the old deal during the pause
            clock.advance(2);
        }
    }
    EXPECT_EQ(dealt, (std::vector<int>{7, 7, 2}));
    EXPECT_EQ(seen.size(), 16u);

    // The last deal of two took cells 1, 2, 8 and 9 only (seen before it was joined).
    EXPECT_EQ(boxes(), 0);
    // The win box appears only once kWinPauseMs has passed after the last join. After that the
    // board is cleared and no join lines are left.
    clock.advance(WordMatchingFrame::kWinPauseMs);
    EXPECT_EQ(playing(SoundPlay::EffectPlayer), QStringLiteral("Win.wav"));
    ASSERT_EQ(boxes(), 1);
    EXPECT_EQ(prompts.boxes[0].icon, Prompts::Icon::Information);
    EXPECT_EQ(prompts.boxes[0].text,
              QStringLiteral("恭喜顺利过关，继续努力哦！\n\n请选择单词内容，继续进行游戏。"));
    for (int n = 1; n <= GameBoard::kCells; ++n)
        EXPECT_TRUE(cell(n)->isEmpty());
    EXPECT_EQ(frame->board().lines()->lineCount(), 0);
}

// A word card marks the accent the course keeps for the word, on its kana; a word without one, a meaning
// card and a card dealt again with another word carry no marks.
TEST_F(WordMatchingDealTest, WordCardsMarkTheAccentOfTheirKana) {
    // Stores an accent text for a word's sound code in the course's word table, so the frame can
    // find it when the word is dealt.
    const auto accent = [&](const QString& code, const char* text) {
        content.insert(schema::kJapaneseWordText,
                       QStringLiteral("INSERT INTO WordAccent(SoundCode, Accent) VALUES(?, ?)"),
                       {code, QString::fromLatin1(text)});
    };
    const std::vector<GameWord> words = sixteenWords();
    accent(words[0].soundCode, "2/2");  // 山 『やま』
    accent(words[1].soundCode, "0/3");  // りんご
    open();
    const auto label = [&](int n) { return qobject_cast<KanaAccentLabel*>(cell(n)->label()); };
    ASSERT_NE(label(1), nullptr);
    // The accent text "2/2" becomes the mark {2, 2}, while "0/3" becomes {3, 0}: the two numbers
    // of the text come out swapped in the mark.
    EXPECT_EQ(label(1)->accent(), (KanaAccent{QStringLiteral("やま"), {{2, 2}}}));
    EXPECT_EQ(label(2)->accent(), (KanaAccent{QStringLiteral("りんご"), {{3, 0}}}));
    for (int n : {1, 2})
        EXPECT_FALSE(label(n)->accentMarks().isEmpty()) << n;
    EXPECT_TRUE(label(3)->accent().accent.isEmpty());
    // Cells after kRows form the meaning column, and none of them may carry accent marks.
    for (int n = GameBoard::kRows + 1; n <= GameBoard::kCells; ++n)
        EXPECT_TRUE(label(n)->accentMarks().isEmpty()) << n;

    // After the first deal is joined and the pause has passed, cell 1 holds the eighth word, and
    // its label must drop the accent of the word it held before.
    joinAll();
    clock.advance(WordMatchingFrame::kDealPauseMs + 1);
    ASSERT_EQ(cell(1)->text(), words[7].display());
    EXPECT_TRUE(label(1)->accent().accent.isEmpty());
    EXPECT_TRUE(label(2)->accentMarks().isEmpty());
}

// Joining two full deals leaves the last deal of two pairs, which fills cells 1, 2, 8 and 9. Every
// other cell must be empty both by isEmpty and by its Empty state.
TEST_F(WordMatchingDealTest, LastDealOfTwoFillsCellsOneTwoEightNine) {
    open();
    for (int round = 0; round < 2; ++round) {
        joinAll();
        clock.advance(WordMatchingFrame::kDealPauseMs + 1);
    }
    ASSERT_EQ(frame->pairsDealt(), 2);
    std::set<int> filled;
    for (int n = 1; n <= GameBoard::kCells; ++n) {
        if (!cell(n)->isEmpty())
            filled.insert(n);
        EXPECT_EQ(cell(n)->state() != GameCell::State::Empty, !cell(n)->isEmpty()) << n;
    }
    EXPECT_EQ(filled, (std::set<int>{1, 2, 8, 9}));
    frame->pickCell(5);  // an empty cell: nothing happens
    // Picking an empty cell leaves no pending pick and starts no countdown.
    EXPECT_FALSE(frame->waitingPick());
    EXPECT_FALSE(frame->countdownTimer().isActive());
}

// With ten pictures and RandomOrder on, at least one meaning of the first seven words must sit
// outside its default cell n + 7. Each word and its meaning must show the same picture.
TEST_F(WordMatchingDealTest, MeaningsAreShuffledAndPicturesPairUp) {
    addPictures(10);
    config.write(WordGame::RandomOrder, true);
    open();
    bool shuffled = false;
    std::set<qint64> pictures;
    for (int n = 1; n <= 7; ++n) {
        const int m = meaningCellOf(n);
        shuffled = shuffled || m != n + 7;
        ASSERT_TRUE(cell(n)->hasPicture());
        EXPECT_EQ(cell(n)->picture()->pixmap().toImage(), cell(m)->picture()->pixmap().toImage());
        // The pixel at (16, 16) stands for a picture's identity here, so seven distinct values
        // mean seven distinct pictures.
        pictures.insert(cell(n)->picture()->pixmap().toImage().pixel(16, 16));
    }
    EXPECT_TRUE(shuffled);
    EXPECT_EQ(pictures.size(), 7u);  // one picture per pair, never the same twice
}

// With three pictures for seven pairs, exactly three pairs get a picture, each a different one. A
// pair's word and meaning either both show it or neither does.
TEST_F(WordMatchingDealTest, FewerPicturesThanPairsShowNoneRatherThanARepeat) {
    addPictures(3);
    open();
    int withPicture = 0;
    std::set<QRgb> colours;
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(cell(n)->hasPicture(), cell(meaningCellOf(n))->hasPicture());
        if (cell(n)->hasPicture()) {
            ++withPicture;
            colours.insert(cell(n)->picture()->pixmap().toImage().pixel(16, 16));
        }
    }
    EXPECT_EQ(withPicture, 3);
    EXPECT_EQ(colours.size(), 3u);
}

TEST_F(WordMatchingDealTest, NoPictureDatabaseStillDeals) {
    open();  // the test course has no picture database file
    EXPECT_EQ(frame->pairsDealt(), 7);
    EXPECT_FALSE(cell(1)->hasPicture());
    EXPECT_EQ(boxes(), 0);
}

// An empty lesson deals nothing. Picking every cell must start no countdown, and even after 5000
// ms no prompt box appears.
TEST_F(WordMatchingDealTest, EmptyLessonDealsAnEmptyBoard) {
    config.write(WordGame::kLesson.lesson, kEmptyLesson);
    open();
    EXPECT_EQ(frame->pairsDealt(), 0);
    for (int n = 1; n <= GameBoard::kCells; ++n)
        frame->pickCell(n);
    EXPECT_FALSE(frame->countdownTimer().isActive());
    clock.advance(5000);
    EXPECT_EQ(boxes(), 0);
}

// The picks: cells picked one after the other, whether they were joined, and the sound heard.
struct PickCase {
    const char* name;
    std::vector<int> picks;  // 1–7 the words of pairs 1–7; 8–14 the meaning of the word in cell pick − 7
    // Number of pairs expected to be joined after all picks, either 0 or 1 in the table below.
    int joined;
    // Clip expected on the effect player after the last pick.
    const char* effect;
};

class WordMatchingPickTest : public WordMatchingTest, public ::testing::WithParamInterface<PickCase> {};

// Turns each pick into a cell and picks them in order. It then checks the join count, the sound,
// that no pick is left pending, and that every picked cell is Joined and marked exactly when a
// join was expected.
TEST_P(WordMatchingPickTest, Picks) {
    const PickCase& c = GetParam();
    open();
    std::vector<int> cells;
    for (int p : c.picks)
        cells.push_back(p <= 7 ? p : meaningCellOf(p - 7));
    for (int n : cells)
        frame->pickCell(n);
    EXPECT_EQ(frame->pairsJoined(), c.joined);
    EXPECT_EQ(playing(SoundPlay::EffectPlayer), QLatin1String(c.effect));
    EXPECT_FALSE(frame->waitingPick());
    for (int n : cells) {
        const bool joined = cell(n)->state() == GameCell::State::Joined;
        EXPECT_EQ(joined, c.joined > 0) << n;
        EXPECT_EQ(cell(n)->isMarked(), joined) << n;
    }
}

// Each pair of picks either joins one pair with OK.wav or misses with Fail.wav. The same cell
// twice, two words, two meanings or a mismatched meaning all miss, and the lambda names each
// instance after its case.
INSTANTIATE_TEST_SUITE_P(Table, WordMatchingPickTest,
                         ::testing::Values(PickCase{"SameWordTwice", {1, 1}, 0, "Fail.wav"},
                                           PickCase{"SameMeaningTwice", {8, 8}, 0, "Fail.wav"},
                                           PickCase{"TwoWords", {1, 2}, 0, "Fail.wav"},
                                           PickCase{"TwoMeanings", {8, 9}, 0, "Fail.wav"},
                                           PickCase{"WrongMeaning", {1, 9}, 0, "Fail.wav"},
                                           PickCase{"WordThenMeaning", {3, 10}, 1, "OK.wav"},
                                           PickCase{"MeaningThenWord", {10, 3}, 1, "OK.wav"}),
                         [](const auto& info) { return std::string(info.param.name); });

// joins() stores each pair as (word cell, meaning cell) whichever was picked first, so the
// meaning-first join of 6 is stored as {6, meaning6}.
TEST_F(WordMatchingDealTest, MeaningFirstDrawsTheSameLineAsWordFirst) {
    open();
    const int meaning3 = meaningCellOf(3);
    const int meaning6 = meaningCellOf(6);
    frame->pickCell(3);  // word first
    frame->pickCell(meaning3);
    frame->pickCell(meaning6);  // meaning first
    frame->pickCell(6);
    EXPECT_EQ(frame->joins(), (std::vector<std::pair<int, int>>{{3, meaning3}, {6, meaning6}}));
    // Both lines run from the word's cell on the left to the meaning's cell on the right.
    const LineOverlay& lines = *frame->board().lines();
    // lineAt is asked about column 0 at the word cell's centre and about the last column at the
    // meaning cell's centre, so each line spans the whole drawing from word to meaning.
    const QImage drawing = lines.drawing();
    for (const auto& [word, meaning] : frame->joins()) {
        EXPECT_TRUE(lineAt(drawing, 0, lines.centreOf(cell(word)))) << word;
        EXPECT_TRUE(lineAt(drawing, drawing.width() - 1, lines.centreOf(cell(meaning)))) << meaning;
    }
}

// Once word 1 is joined, picking it and its meaning again leaves no pending pick and adds no join.
// Joined cells show bold text in blue (0, 0, 255), while a cell that only missed stays black and
// unmarked.
TEST_F(WordMatchingDealTest, JoinedCellsIgnoreClicksAndStayMarked) {
    open();
    joinWord(1);
    const int meaning = frame->joins()[0].second;
    frame->pickCell(1);
    frame->pickCell(meaning);
    EXPECT_FALSE(frame->waitingPick());
    EXPECT_EQ(frame->pairsJoined(), 1);
    frame->pickCell(2);  // a miss
    frame->pickCell(3);
    EXPECT_EQ(playing(SoundPlay::EffectPlayer), QStringLiteral("Fail.wav"));
    EXPECT_TRUE(cell(1)->isMarked());
    EXPECT_TRUE(cell(meaning)->isMarked());
    EXPECT_TRUE(cell(1)->label()->font().bold());
    EXPECT_EQ(cell(1)->label()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_FALSE(cell(2)->isMarked());
    EXPECT_EQ(cell(2)->label()->palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The cell's label and picture widgets each pass a click on as a pick. The first click leaves 4 as
// the pending pick, and the click on the meaning's picture completes the join.
TEST_F(WordMatchingDealTest, AClickOnALabelOrPictureIsAPick) {
    addPictures(7);
    open();
    QTest::mouseClick(cell(4)->label(), Qt::LeftButton);
    EXPECT_EQ(frame->waitingPick(), 4);
    const int meaning = meaningCellOf(4);
    QTest::mouseClick(cell(meaning)->picture(), Qt::LeftButton);
    EXPECT_EQ(frame->pairsJoined(), 1);
}

// Builds a lesson where two words share the meaning 书 and two share the display 橋 『はし』. A word and
// a meaning join when they match by meaning or by display, in either pick order.
TEST_F(WordMatchingDealTest, WordsThatMeanOrReadTheSameJoinEitherWay) {
    config.write(WordGame::kLesson.lesson, QStringLiteral("测试第4课"));
    content.lesson(QStringLiteral("测试第4课"), kGameUnit);
    for (const GameWord& w :
         {GameWord{"本", "ほん", "书", "QELTD040101"}, GameWord{"書物", "しょもつ", "书", "QELTD040102"},
          GameWord{"橋", "はし", "桥", "QELTD040103"}, GameWord{"橋", "はし", "桥梁", "QELTD040104"}})
        addWord(QStringLiteral("测试第4课"), w);
    open();
    ASSERT_EQ(frame->pairsDealt(), 4);
    // Index 0 is padding so that m[n] is the meaning cell of word n.
    std::vector<int> m = {0};
    for (int n = 1; n <= 4; ++n)
        m.push_back(meaningCellOf(n));
    // Word 1 to the meaning of word 2 (both "书"), word 3 to the meaning of word 4 (both "橋 『はし』"), and
    // the other way round.
    for (const auto& [word, meaning] :
         std::vector<std::pair<int, int>>{{1, m[2]}, {m[4], 3}, {2, m[1]}, {4, m[3]}}) {
        frame->pickCell(word);
        frame->pickCell(meaning);
    }
    EXPECT_EQ(frame->pairsJoined(), 4);
    // A word and a meaning that share neither are still a miss: "本" and "桥".
    frame->reloadLesson();
    clock.advance(2);
    frame->pickCell(1);
    frame->pickCell(meaningCellOf(3));
    EXPECT_EQ(frame->pairsJoined(), 0);
    EXPECT_EQ(playing(SoundPlay::EffectPlayer), QStringLiteral("Fail.wav"));
}

// Only a picked word cell is spoken, unmuted and with the System tempo of −20. Picking a meaning
// adds no play, and neither do picks made after the speak box is unchecked.
TEST_F(WordMatchingDealTest, SpeaksPickedWordsOnly) {
    config.write(settings::System::Tempo, -20);
    open();
    frame->pickCell(meaningCellOf(2));  // a meaning: not spoken
    EXPECT_TRUE(plays.empty());
    frame->pickCell(2);  // the word completes the pair and is spoken
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].code, QStringLiteral("QELTD010002"));
    EXPECT_EQ(plays[0].tempo, -20);
    EXPECT_FALSE(plays[0].mute);
    frame->pickCell(1);
    EXPECT_EQ(codesPlayed().back(), QStringLiteral("QELTD010001"));
    speakBox()->click();  // "朗读发音" off
    frame->pickCell(1);
    frame->pickCell(3);
    EXPECT_EQ(plays.size(), 2u);
}

// The word has an empty sound code and so no clip, and picking it plays nothing.
TEST_F(WordMatchingDealTest, AWordWithoutAClipIsNotSpoken) {
    config.write(WordGame::kLesson.lesson, QStringLiteral("测试第5课"));
    content.lesson(QStringLiteral("测试第5课"), kGameUnit);
    addWord(QStringLiteral("测试第5课"), GameWord{"", "はい", "是", ""});
    open();
    frame->pickCell(1);
    EXPECT_TRUE(plays.empty());
}

// The three checkboxes write their state to the config on every click. Turning picture hints off
// hides the pictures, and turning sound hints off silences the miss sound. The speed slider and
// the untimed box must leave Config.ini byte for byte unchanged.
TEST_F(WordMatchingDealTest, CheckBoxesAreStoredInGame01) {
    config.write(WordGame::SpeakWords, false);
    open();
    EXPECT_FALSE(speakBox()->isChecked());
    EXPECT_TRUE(soundHintBox()->isChecked());
    EXPECT_TRUE(pictureHintBox()->isChecked());
    speakBox()->click();
    soundHintBox()->click();
    pictureHintBox()->click();
    EXPECT_TRUE(config.read(WordGame::SpeakWords));
    EXPECT_FALSE(config.read(WordGame::SoundHints));
    EXPECT_FALSE(config.read(WordGame::PictureHints));
    EXPECT_TRUE(cell(1)->picture()->isHidden());
    frame->pickCell(1);
    frame->pickCell(2);
    EXPECT_EQ(playing(SoundPlay::EffectPlayer), QString());  // "声音提示" off: no miss sound
    // The speed and "不限时间" are not stored.
    const QByteArray stored = folder.read(QStringLiteral("Config.ini"));
    speedSlider()->setValue(30);
    untimedBox()->click();
    EXPECT_EQ(folder.read(QStringLiteral("Config.ini")), stored);
}

// Opening the frame must not write SoundTS or ICOTS into Game01; reading back the fallback "unset"
// shows the keys are absent.
TEST_F(WordMatchingDealTest, SetUpWritesNothing) {
    open();
    EXPECT_EQ(config.readString(QStringLiteral("Game01"), QStringLiteral("SoundTS"), QStringLiteral("unset")),
              QStringLiteral("unset"));
    EXPECT_EQ(config.readString(QStringLiteral("Game01"), QStringLiteral("ICOTS"), QStringLiteral("unset")),
              QStringLiteral("unset"));
}

}  // namespace
}  // namespace yx::test
