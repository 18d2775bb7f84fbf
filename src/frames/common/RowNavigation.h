#pragma once
// The previous and next buttons of a list over its working table (the list player page, which the word
// browse page and the text reading frame are made of): which of them can be used at the current row, and
// the moves they make by hand.

class QAbstractButton;

namespace yx {

class WorkingTable;

// Previous can be used past the first row; next before the last row, and always on the first row.
void updateRowNavigation(const WorkingTable& table, QAbstractButton* previous, QAbstractButton* next);
// One row back: previous stays usable while rows lie before the new one; next becomes usable.
void moveToPreviousRow(WorkingTable& table, QAbstractButton* previous, QAbstractButton* next);
// One row on: next stays usable while rows lie after the new one; previous becomes usable.
void moveToNextRow(WorkingTable& table, QAbstractButton* previous, QAbstractButton* next);

}  // namespace yx
