/*
 * Shows a working table's model as a read-only grid and keeps the grid's current row in step with
 * the table's current record, in both directions. setSource wires the model, the table's scroll
 * signal and the model's reset to followTable, which moves the grid to the table's record. The
 * selection model's row change goes to rowChosen, which moves the table. Column widths are
 * recomputed from the stored fractions whenever the fractions, the source or the grid's width
 * change.
 */
#include "frames/common/RecordGrid.h"

#include <QHeaderView>
#include <QStyledItemDelegate>

#include <cmath>

#include "content/WorkingTable.h"
#include "content/WorkingTableModel.h"

namespace yx {
namespace {

// Draws its column's cells in one font.
class FontDelegate : public QStyledItemDelegate {
public:
    // The font is stored with the delegate, and each delegate serves the one column it is
    // installed on.
    FontDelegate(const QFont& font, QObject* parent) : QStyledItemDelegate(parent), font_(font) {}

protected:
    // The base fills in the model's data and style first; only the font is overridden afterwards,
    // so text, alignment and colours still come from the model.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->font = font_;
    }

private:
    QFont font_;
};

}  // namespace

RecordGrid::RecordGrid(QWidget* parent) : QTableView(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setMinimumWidth(kIndicatorMinWidth);  // one-digit record numbers are not squeezed
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    // The clicked index is dropped; listeners are told only that a click happened.
    connect(this, &QAbstractItemView::clicked, this, [this] { emit cellClicked(); });
}

void RecordGrid::setColumnFractions(std::vector<double> fractions) {
    fractions_ = std::move(fractions);
    applyColumnWidths();
}

void RecordGrid::setColumnFont(int column, const QFont& font) {
    // Each call installs a fresh delegate parented to the grid, and the column's previous one is
    // then deleted, so repeated calls do not pile up delegates.
    QAbstractItemDelegate* old = itemDelegateForColumn(column);
    setItemDelegateForColumn(column, new FontDelegate(font, this));
    delete old;
}

void RecordGrid::setSource(WorkingTableModel* model, WorkingTable* table) {
    // Signals from a former table or model must not move this grid, so both tracked connections
    // are cut before rewiring.
    disconnect(scrollConnection_);
    disconnect(resetConnection_);
    // A table without a model is treated as no source, so hasSource() is false whenever the model
    // is null.
    table_ = model ? table : nullptr;
    QItemSelectionModel* oldSelection = selectionModel();
    setModel(model);
    delete oldSelection;  // the view does not free the selection model of its former model
    if (!table_)
        return;
    // This connection is not tracked, because it belongs to the selection model created by
    // setModel and ends when that object is deleted on the next call.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { rowChosen(current); });
    scrollConnection_ = connect(table_, &WorkingTable::afterScroll, this, [this] { followTable(); });
    resetConnection_ = connect(model, &QAbstractItemModel::modelReset, this, [this] { followTable(); });
    applyColumnWidths();
    // Picks up the table's current record at once instead of waiting for its next scroll.
    followTable();
}

void RecordGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The widths depend on width(), so the columns are shared out again on every resize.
    applyColumnWidths();
}

void RecordGrid::applyColumnWidths() {
    if (!model())
        return;
    // For example, a grid 457 wide gives a share of 400, and a fraction of 0.25 makes that column
    // 100 wide.
    const double share = width() - kReservedWidth;
    // Fractions beyond the model's column count are ignored, and columns with no fraction keep
    // their width.
    for (size_t c = 0; c < fractions_.size() && static_cast<int>(c) < model()->columnCount(); ++c)
        setColumnWidth(static_cast<int>(c), static_cast<int>(std::lround(share * fractions_[c])));
}

void RecordGrid::followTable() {
    if (!table_ || table_->controlsDisabled())
        return;
    // recNo is 1-based, so record 1 is row 0; a value below 1 means no record and selects nothing.
    const int row = table_->recNo() - 1;
    // Returning when the row is already current stops the loop with rowChosen, which
    // setCurrentIndex would otherwise trigger again.
    if (row < 0 || row == currentIndex().row())
        return;
    setCurrentIndex(model()->index(row, 0));
}

void RecordGrid::rowChosen(const QModelIndex& current) {
    if (!table_ || !current.isValid() || table_->controlsDisabled())
        return;
    // The table is moved only when it is on a different record, so a row selected by followTable
    // does not move the table a second time.
    if (current.row() + 1 != table_->recNo())
        table_->setRecNo(current.row() + 1);
}

}  // namespace yx
