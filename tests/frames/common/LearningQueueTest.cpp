// The learning queue of a drill round: judging, counts and the table moves with the row-change flag.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/WorkingTable.h"
#include "frames/common/LearningQueue.h"

namespace yx {
namespace {

// Copies the queue's entries in order, head first.
std::vector<int> entriesOf(const LearningQueue& queue) {
    return {queue.entries().begin(), queue.entries().end()};
}

// A round of `count` entries in table order, the judgements in `judgements` ('R' right, 'W' wrong), then
// the queue and the counts.
struct JudgeCase {
    // The name becomes the generated test's name, so it must be a valid identifier.
    const char* name;
    int count;
    std::string judgements;
    std::vector<int> left;
    int done;
};

class LearningQueueJudging : public ::testing::TestWithParam<JudgeCase> {};

// Entries are numbered 1 to count. judge(true) removes the head and adds one to done, and
// judge(false) moves the head to the back. For example, "WW" on 3 goes [1,2,3] → [2,3,1] →
// [3,1,2].
TEST_P(LearningQueueJudging, RightLeavesWrongGoesBehindAllOthers) {
    const JudgeCase& c = GetParam();
    LearningQueue queue;
    queue.start(c.count);
    for (char judgement : c.judgements)
        queue.judge(judgement == 'R');
    EXPECT_EQ(entriesOf(queue), c.left);
    EXPECT_EQ(queue.total(), c.count);
    EXPECT_EQ(queue.done(), c.done);
    EXPECT_EQ(queue.left(), static_cast<int>(c.left.size()));
    // An empty queue reports head 0.
    EXPECT_EQ(queue.head(), c.left.empty() ? 0 : c.left.front());
    EXPECT_EQ(queue.isFinished(), c.left.empty());
    EXPECT_EQ(queue.isLast(), c.left.size() == 1);
}

// Judgements after the round is finished are ignored, as the RRRW row shows with done staying at
// 2. An empty lesson is finished from the start.
INSTANTIATE_TEST_SUITE_P(Cases, LearningQueueJudging,
                         ::testing::Values(JudgeCase{"Fresh", 4, "", {1, 2, 3, 4}, 0},
                                           JudgeCase{"RightRemovesTheHead", 4, "R", {2, 3, 4}, 1},
                                           JudgeCase{"WrongGoesToTheBack", 4, "W", {2, 3, 4, 1}, 0},
                                           JudgeCase{"WrongThenRightRemovesTheNext", 4, "WR", {3, 4, 1}, 1},
                                           JudgeCase{"AWrongWordComesBackAfterAllOthers", 3, "WRR", {1}, 2},
                                           JudgeCase{"TwoWrongKeepTheirOrder", 3, "WW", {3, 1, 2}, 0},
                                           JudgeCase{"WrongOnTheLastStaysTheHead", 1, "WW", {1}, 0},
                                           JudgeCase{"AllRightFinishes", 3, "RRR", {}, 3},
                                           JudgeCase{"JudgingAFinishedRoundChangesNothing", 2, "RRRW", {}, 2},
                                           JudgeCase{"AnEmptyLessonIsFinishedAtOnce", 0, "RW", {}, 0}),
                         [](const ::testing::TestParamInfo<JudgeCase>& info) {
                             return std::string(info.param.name);
                         });

// start(vector) keeps the given order. judgeWrong and judgeRight return true while there is a
// head. start(n) resets to 1..n with done at 0, and clear also zeroes total.
TEST(LearningQueue, StartsInAGivenOrderAndAgainAfresh) {
    LearningQueue queue;
    queue.start(std::vector<int>{3, 1, 4, 2});
    EXPECT_EQ(queue.head(), 3);
    EXPECT_TRUE(queue.judgeWrong());
    EXPECT_EQ(entriesOf(queue), (std::vector<int>{1, 4, 2, 3}));
    EXPECT_TRUE(queue.judgeRight());
    EXPECT_EQ(queue.done(), 1);

    queue.start(2);
    EXPECT_EQ(entriesOf(queue), (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.done(), 0);
    EXPECT_EQ(queue.total(), 2);

    queue.clear();
    EXPECT_TRUE(queue.isFinished());
    EXPECT_EQ(queue.total(), 0);
    EXPECT_FALSE(queue.judgeRight());
}

// A word table of the given words with a row-change handler that records the rows it would show, as a
// drill page does, and the rows it saw while the queue was moving the table.
class LearningQueueTable : public ::testing::Test {
protected:
    // Four rows are appended. recNo counts from 1, so row 2 holds ひる.
    void SetUp() override {
        table.open(workingTableScript(QStringLiteral("QueueTemp"),
                                      {QStringLiteral("ID AUTOINC"), QStringLiteral("JiaMing STRING(200)")}));
        for (const char* word : {"あさ", "ひる", "よる", "いえ"}) {
            table.append();
            table.setValue(QStringLiteral("JiaMing"), QString::fromUtf8(word));
            table.post();
        }
        table.first();
        // While the queue moves the table, the handler only records the row it reached. Any other
        // scroll counts as a word the page would show.
        QObject::connect(&table, &WorkingTable::afterScroll, [this] {
            if (queue.isMovingTable()) {
                suppressed.push_back(table.recNo());
                return;
            }
            shown.push_back(table.text(QStringLiteral("JiaMing")));
        });
    }

    MemoryDatabase memory;
    WorkingTable table{memory};
    LearningQueue queue;
    std::vector<QString> shown;
    std::vector<int> suppressed;
};

TEST_F(LearningQueueTable, MovingToTheHeadLeavesTheRowToThePage) {
    // After one wrong judgement the head is entry 2. moveTableToHead scrolls there with the flag
    // up, so the row is recorded as suppressed, not shown, and the flag is down again afterwards.
    queue.start(table.recordCount());
    queue.judgeWrong();
    ASSERT_TRUE(queue.moveTableToHead(table));
    EXPECT_EQ(table.recNo(), 2);
    EXPECT_EQ(table.text(QStringLiteral("JiaMing")), QStringLiteral("ひる"));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(suppressed, (std::vector<int>{2}));
    EXPECT_FALSE(queue.isMovingTable());
    EXPECT_EQ(table.recordCount(), 4);  // the table stays whole

    table.next();  // a move of the page's own is shown
    EXPECT_EQ(shown, (std::vector<QString>{QStringLiteral("よる")}));
}

TEST_F(LearningQueueTable, TheQueueWalksTheTableInItsOrder) {
    // Trace for 4,2,1,3 judged WRRWRR: [4,2,1,3] W → [2,1,3,4] R → [1,3,4] R → [3,4] W → [4,3] R →
    // [3] R → []. The heads asked are 4,2,1,3,4,3, that is いえ, ひる, あさ, よる, いえ, よる.
    queue.start(std::vector<int>{4, 2, 1, 3});
    std::vector<QString> asked;
    for (const char judgement : std::string("WRRWRR")) {
        ASSERT_TRUE(queue.moveTableToHead(table));
        asked.push_back(table.text(QStringLiteral("JiaMing")));
        queue.judge(judgement == 'R');
    }
    EXPECT_TRUE(queue.isFinished());
    EXPECT_EQ(asked, (std::vector<QString>{"いえ", "ひる", "あさ", "よる", "いえ", "よる"}));
    EXPECT_TRUE(shown.empty());
}

TEST_F(LearningQueueTable, NoMoveWithoutARow) {
    table.setRecNo(3);
    shown.clear();
    // Without a round there is no head. Row 5 lies past the four rows and row 0 before the first,
    // and a closed table takes no move at all. None of these scrolls, so both lists stay empty.
    EXPECT_FALSE(queue.moveTableToHead(table));  // no round
    EXPECT_FALSE(queue.moveTableTo(table, 5));
    EXPECT_FALSE(queue.moveTableTo(table, 0));
    EXPECT_EQ(table.recNo(), 3);
    table.close();
    EXPECT_FALSE(queue.moveTableTo(table, 1));
    EXPECT_TRUE(suppressed.empty());
    EXPECT_TRUE(shown.empty());
}

TEST_F(LearningQueueTable, AHandlerThatThrowsLeavesTheFlagDown) {
    // The second handler throws out of the scroll. The flag is still lowered, so later scrolls are
    // not taken for queue moves.
    QObject::connect(&table, &WorkingTable::afterScroll, [] { throw std::runtime_error("handler"); });
    queue.start(4);
    EXPECT_THROW(queue.moveTableTo(table, 2), std::runtime_error);
    EXPECT_FALSE(queue.isMovingTable());
}

}  // namespace
}  // namespace yx
