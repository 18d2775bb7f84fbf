/*
 * Mirrors a WorkingTable for grid views: each GridColumn is mapped to a table field index, and the
 * row count last announced to views is cached. The constructor turns the table's paired signals
 * into Qt's begin/end calls. Each "about to" signal opens an insert, remove or reset, and the
 * matching signal reads recordCount() into rows_ before closing it. A reset also resolves the
 * columns again, since a reopened table may have other fields.
 */
#include "content/WorkingTableModel.h"

namespace yx {

WorkingTableModel::WorkingTableModel(WorkingTable& table, std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), table_(table), columns_(std::move(columns)) {
    resolveColumns();
    rows_ = table_.recordCount();
    connect(&table_, &WorkingTable::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&table_, &WorkingTable::modelReset, this, [this] {
        resolveColumns();
        rows_ = table_.recordCount();
        endResetModel();
    });
    connect(&table_, &WorkingTable::rowsAboutToBeInserted, this,
            [this](int row) { beginInsertRows({}, row, row); });
    connect(&table_, &WorkingTable::rowsInserted, this, [this] {
        rows_ = table_.recordCount();
        endInsertRows();
    });
    connect(&table_, &WorkingTable::rowsAboutToBeRemoved, this,
            [this](int row) { beginRemoveRows({}, row, row); });
    connect(&table_, &WorkingTable::rowsRemoved, this, [this] {
        rows_ = table_.recordCount();
        endRemoveRows();
    });
    // With no columns, columnCount() - 1 is -1 and the end index would be invalid, so no
    // dataChanged is sent.
    connect(&table_, &WorkingTable::rowChanged, this, [this](int row) {
        if (!columns_.empty())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

void WorkingTableModel::resolveColumns() {
    fieldIndexes_.clear();
    for (const GridColumn& c : columns_)
        fieldIndexes_.push_back(table_.fieldIndex(c.field));
}

int WorkingTableModel::rowCount(const QModelIndex& parent) const {
    // Gives rows_, not recordCount(), so views see a count that matches the begin/end calls
    // already made.
    return parent.isValid() ? 0 : rows_;
}

int WorkingTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant WorkingTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const int field = fieldIndexes_[static_cast<size_t>(index.column())];
    // While the table's controls are disabled the rows may differ from those announced; cell() checks.
    return field < 0 ? QVariant() : table_.cell(index.row(), field);
}

QVariant WorkingTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= columnCount())
        return {};
    return columns_[static_cast<size_t>(section)].caption;
}

}  // namespace yx
