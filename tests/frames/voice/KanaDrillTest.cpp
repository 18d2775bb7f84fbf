/*
 * Tests of the kana set, question drawing and the hint text, with no frame. The voiced set pairs
 * じ/ぢ and ず/づ under one romanisation so that kana sounding alike can be checked: they are never
 * each other's wrong choices and are accepted together. Entries are numbered from 1 in load order.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/Clock.h"
#include "frames/voice/KanaDrill.h"

namespace yx {
namespace {

// Builds a kana record from UTF-8 hiragana, katakana and romanisation.
KanaRecord kana(const char* ping, const char* pian, const char* roman) {
    KanaRecord r;
    r.hiragana = QString::fromUtf8(ping);
    r.katakana = QString::fromUtf8(pian);
    r.roman = QString::fromUtf8(roman);
    return r;
}

// Six voiced kana: entries 1 and 2 share "ji", 3 and 4 share "zu".
KanaSet voicedSet() {
    KanaSet set;
    set.load({kana("じ", "ジ", "ji"), kana("ぢ", "ヂ", "ji"), kana("ず", "ズ", "zu"), kana("づ", "ヅ", "zu"),
              kana("ば", "バ", "ba"), kana("ぱ", "パ", "pa")});
    return set;
}

struct HintCase {
    bool kanaHint;
    bool romanHint;
    const char* shown;
};

class KanaHintTest : public ::testing::TestWithParam<HintCase> {};

TEST_P(KanaHintTest, FollowsBothBoxes) {
    const HintCase& c = GetParam();
    EXPECT_EQ(kanaHintText(c.kanaHint, c.romanHint, QStringLiteral("キャ"), QStringLiteral("kya")),
              QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(Boxes, KanaHintTest,
                         ::testing::Values(HintCase{true, true, "キャ  [kya]"}, HintCase{true, false, "キャ"},
                                           HintCase{false, true, "kya"}, HintCase{false, false, ""}));

TEST(KanaSetTest, KanaOfOneSoundAreNeverWrongChoicesAndAreAcceptedTogether) {
    const KanaSet set = voicedSet();
    // Kana 1 excludes itself and 2, its sound-alike; kana 5, with no alike, excludes only itself.
    EXPECT_EQ(set.wrongCandidates(1), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(set.wrongCandidates(4), (std::vector<int>{1, 2, 5, 6}));
    EXPECT_EQ(set.wrongCandidates(5), (std::vector<int>{1, 2, 3, 4, 6}));
    // Accepted answers list the asked kana first, then its alikes, in the script asked.
    EXPECT_EQ(set.acceptedAnswers(2, KanaScript::Hiragana), (QStringList{"ぢ", "じ"}));
    EXPECT_EQ(set.acceptedAnswers(3, KanaScript::Katakana), (QStringList{"ズ", "ヅ"}));
    EXPECT_EQ(set.acceptedAnswers(6, KanaScript::Hiragana), (QStringList{"ぱ"}));
    EXPECT_EQ(set.otherScriptText(1, KanaScript::Katakana), QStringLiteral("じ"));

    // Without romanisation a kana is known by its spelling alone.
    KanaSet bare;
    bare.load({kana("あ", "ア", ""), kana("い", "イ", "")});
    EXPECT_EQ(bare.wrongCandidates(1), (std::vector<int>{2}));
}

TEST(KanaQuestionTest, HoldsTheAnswerOnceAndDistinctWrongChoicesAtEveryDraw) {
    const KanaSet set = voicedSet();
    ManualClock clock;
    std::set<int> rightPositions;
    for (int draw = 0; draw < 50; ++draw) {
        // The clock moves between draws so each draw runs at a different clock time.
        clock.advance(7);
        const KanaQuestion q = drawKanaQuestion(set, 1, clock);
        ASSERT_EQ(q.choices.size(), 4u);
        EXPECT_EQ(q.choices[static_cast<size_t>(q.rightPosition)], 1);
        EXPECT_EQ(std::set<int>(q.choices.begin(), q.choices.end()).size(), 4u);
        EXPECT_EQ(std::count(q.choices.begin(), q.choices.end(), 2), 0);  // ぢ sounds like じ
        rightPositions.insert(q.rightPosition);
    }
    // Over 50 draws the right answer lands on all four positions.
    EXPECT_EQ(rightPositions.size(), 4u);  // the answer moves about
}

TEST(KanaQuestionTest, ASmallSetGivesAsManyChoicesAsItHas) {
    KanaSet one;
    one.load({kana("あ", "ア", "a")});
    ManualClock clock;
    const KanaQuestion q = drawKanaQuestion(one, 1, clock);
    EXPECT_EQ(q.choices, std::vector<int>{1});
    EXPECT_EQ(q.rightPosition, 0);

    KanaSet alike;
    alike.load({kana("じ", "ジ", "ji"), kana("ぢ", "ヂ", "ji")});
    // In a set of two alike kana, the only choice is the one asked.
    EXPECT_EQ(drawKanaQuestion(alike, 2, clock).choices, std::vector<int>{2});
}

}  // namespace
}  // namespace yx
