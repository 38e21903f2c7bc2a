/*
 * Presents a ResultsTable to a Qt view without copying its cells: texts are fetched from the table
 * on request, and the table's change handler is turned into model signals. Table row 0 supplies
 * the horizontal header, and the data rows are shifted by kFirstDataRow so that the view counts
 * them from 0.
 */
#include "ui/main_window/results_table_model.h"

namespace {
// First and last row both count, hence the + 1.
constexpr int kDataRows = ResultsTable::kLastDataRow - ResultsTable::kFirstDataRow + 1;
constexpr Qt::Alignment kCellAlignment = Qt::AlignLeft | Qt::AlignTop;
}  // namespace

ResultsTableModel::ResultsTableModel(ResultsTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {
  table_.SetCellChangedHandler([this](int column, int row) { CellChanged(column, row); });
}

// The handler captures this, so it must be removed before the model goes; the table has to outlive
// the model for that.
ResultsTableModel::~ResultsTableModel() { table_.SetCellChangedHandler({}); }

int ResultsTableModel::rowCount(const QModelIndex& parent) const {
  // A valid parent is a cell, and cells of a flat table have no children.
  return parent.isValid() ? 0 : kDataRows;
}

int ResultsTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ResultsTable::kColumnCount;
}

QVariant ResultsTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) {
    return QString::fromStdString(
        table_.GetCellText(index.column(), index.row() + ResultsTable::kFirstDataRow));
  }
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(kCellAlignment);
  return {};
}

QVariant ResultsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal) return {};
  if (role == Qt::DisplayRole) return QString::fromStdString(table_.GetCellText(section, 0));
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(kCellAlignment);
  // Without a valid size set, the view works out the heading's size itself.
  if (role == Qt::SizeHintRole && headingSectionSize_.isValid()) return headingSectionSize_;
  return {};
}

Qt::ItemFlags ResultsTableModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;  // never editable
}

void ResultsTableModel::CellChanged(int column, int row) {
  if (row == 0) {
    emit headerDataChanged(Qt::Horizontal, column, column);
  } else {
    // The reverse of the shift in data(): table row kFirstDataRow becomes view row 0.
    const QModelIndex cell = index(row - ResultsTable::kFirstDataRow, column);
    emit dataChanged(cell, cell, {Qt::DisplayRole});
  }
}
