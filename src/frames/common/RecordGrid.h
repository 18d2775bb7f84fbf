#pragma once
// RecordGrid: the read-only grid of a frame's working table (the data-bound grid of the word and text
// frames). Whole rows are selected, the vertical header shows the row numbers, and the columns share the
// grid's width in fixed proportions after a strip for the row numbers. The grid's current row and the
// table's current row follow each other: the learner's choice of a row moves the table (whose row change
// the frame handles), and a move of the table selects the row. A click on a cell is reported after that.

#include <QTableView>

#include <vector>

namespace yx {

class WorkingTable;
class WorkingTableModel;

class RecordGrid : public QTableView {
    Q_OBJECT
public:
    // Width kept for the row numbers and the frame when sharing out the columns.
    static constexpr int kReservedWidth = 57;
    // The narrowest the row-number column gets.
    static constexpr int kIndicatorMinWidth = 24;

    explicit RecordGrid(QWidget* parent = nullptr);

    // Column widths := (grid width − kReservedWidth) × fraction, rounded, one fraction per column.
    void setColumnFractions(std::vector<double> fractions);
    // Draws the cells of `column` in `font` (the Japanese column of a word grid).
    void setColumnFont(int column, const QFont& font);
    // Shows `model` over `table`; null detaches the grid (an empty grid, as with its data source off).
    void setSource(WorkingTableModel* model, WorkingTable* table);
    bool hasSource() const { return table_ != nullptr; }

signals:
    // A cell was clicked, after any change of row it made.
    void cellClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColumnWidths();
    void followTable();
    void rowChosen(const QModelIndex& current);

    std::vector<double> fractions_;
    WorkingTable* table_ = nullptr;
    QMetaObject::Connection scrollConnection_;
    QMetaObject::Connection resetConnection_;
};

}  // namespace yx
