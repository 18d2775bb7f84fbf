#pragma once
// LearningQueue: the queue of one drill round (word-by-word, spelling, recall, dictation, listen-and-choose,
// the kana drills). Its entries are record numbers, 1 … n, of the rows being learnt — rows of a working table
// or of a query result — in the order the round asks them; the head is the one being asked. An entry judged
// right leaves the queue, one judged wrong goes behind all others; the round is finished when the queue is
// empty. Done is the number judged right so far.
//
// The queue leaves the table whole and only moves it to the row it needs. While it does, isMovingTable() is
// true: the page's row-change handler returns at once, and the page shows the head itself after the move, so
// a word is displayed and played once per move.

#include <deque>
#include <vector>

namespace yx {

class WorkingTable;

class LearningQueue {
public:
    // A round over `count` rows in their table order: 1 … count (none when `count` is 0 or less).
    void start(int count);
    // A round in the given order of record numbers (e.g. OrderList(n, true)).
    void start(const std::vector<int>& order);
    // No round: nothing left, nothing done.
    void clear();

    bool isFinished() const { return entries_.empty(); }
    // One entry left: judging it ends the round, whatever the judgement.
    bool isLast() const { return entries_.size() == 1; }
    // The record number being asked; 0 when the round is finished.
    int head() const { return entries_.empty() ? 0 : entries_.front(); }
    int left() const { return static_cast<int>(entries_.size()); }
    int total() const { return total_; }
    int done() const { return total_ - left(); }
    // The entries still to learn, head first.
    const std::deque<int>& entries() const { return entries_; }

    // The head leaves the queue (right) or goes behind all others (wrong). False, and nothing changes, when
    // the round is finished.
    bool judge(bool right);
    bool judgeRight() { return judge(true); }
    bool judgeWrong() { return judge(false); }

    // Moves `table` to the head's row (moveTableTo(table, head())).
    bool moveTableToHead(WorkingTable& table);
    // Moves `table` to row `recNo` with isMovingTable() set meanwhile. False, and the table stays where it
    // is, when the table is closed or has no such row.
    bool moveTableTo(WorkingTable& table, int recNo);
    // True while the queue moves the table: the page's row-change handler leaves the row to the page.
    bool isMovingTable() const { return moving_ > 0; }

private:
    std::deque<int> entries_;
    int total_ = 0;
    int moving_ = 0;
};

}  // namespace yx
