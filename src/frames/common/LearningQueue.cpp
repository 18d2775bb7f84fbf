#include "frames/common/LearningQueue.h"

#include "content/WorkingTable.h"

namespace yx {

void LearningQueue::start(int count) {
    entries_.clear();
    for (int recNo = 1; recNo <= count; ++recNo)
        entries_.push_back(recNo);
    total_ = left();
}

void LearningQueue::start(const std::vector<int>& order) {
    entries_.assign(order.begin(), order.end());
    total_ = left();
}

void LearningQueue::clear() {
    entries_.clear();
    total_ = 0;
}

bool LearningQueue::judge(bool right) {
    if (entries_.empty())
        return false;
    const int entry = entries_.front();
    entries_.pop_front();
    if (!right)
        entries_.push_back(entry);
    return true;
}

bool LearningQueue::moveTableToHead(WorkingTable& table) {
    return moveTableTo(table, head());
}

bool LearningQueue::moveTableTo(WorkingTable& table, int recNo) {
    if (!table.isActive() || recNo < 1 || recNo > table.recordCount())
        return false;
    // Counted rather than set, so that a move made from inside a row-change handler keeps the flag up, and
    // lowered on the way out even when the handler throws.
    struct Moving {
        int& count;
        explicit Moving(int& c) : count(c) { ++count; }
        ~Moving() { --count; }
    } moving(moving_);
    table.setRecNo(recNo);
    return true;
}

}  // namespace yx
