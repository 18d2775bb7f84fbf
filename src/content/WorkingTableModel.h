#pragma once
// A table model over a WorkingTable for the grids: chosen fields as columns with their captions, the row
// number (from 1) as vertical header. Follows the table's row signals; while the table's controls are
// disabled it keeps showing the rows it knew and refreshes once when they are enabled again. Read-only.
// The model does not own the table, which must outlive it.

#include <QAbstractTableModel>
#include <QString>

#include <vector>

#include "content/WorkingTable.h"

namespace yx {

struct GridColumn {
    QString field;
    QString caption;
};

class WorkingTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    WorkingTableModel(WorkingTable& table, std::vector<GridColumn> columns, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void resolveColumns();

    WorkingTable& table_;
    std::vector<GridColumn> columns_;
    std::vector<int> fieldIndexes_;  // per column, -1 when the table lacks the field
    int rows_ = 0;                   // rows as last announced to views
};

}  // namespace yx
