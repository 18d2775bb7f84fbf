/*
 * Enables or disables a list's previous and next buttons from the table's 1-based current record
 * and record count, either for the current position or after moving one record.
 */
#include "frames/common/RowNavigation.h"

#include <QAbstractButton>

#include "content/WorkingTable.h"

namespace yx {

void updateRowNavigation(const WorkingTable& table, QAbstractButton* previous, QAbstractButton* next) {
    const int row = table.recNo();
    const bool first = row <= 1;
    const bool last = row >= table.recordCount();
    previous->setEnabled(!first);
    // On a one-record table, recNo 1 is both first and last, and next is still enabled because it
    // is the first row.
    next->setEnabled(first || !last);
}

void moveToPreviousRow(WorkingTable& table, QAbstractButton* previous, QAbstractButton* next) {
    table.prior();
    previous->setEnabled(table.recNo() > 1);
    next->setEnabled(true);
}

void moveToNextRow(WorkingTable& table, QAbstractButton* previous, QAbstractButton* next) {
    table.next();
    previous->setEnabled(true);
    next->setEnabled(table.recNo() < table.recordCount());
}

}  // namespace yx
