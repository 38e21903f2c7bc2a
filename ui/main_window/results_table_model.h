#pragma once

#include <QAbstractTableModel>
#include <QSize>

#include "number_texts/results_table.h"

// Shows a ResultsTable to a view: its heading row as the horizontal header, its data rows 1 to
// 100 as the view's rows 0 to 99. It stores nothing itself and passes every change of a cell
// on to the view.
class ResultsTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  ResultsTableModel(ResultsTable& table, QObject* parent);
  ~ResultsTableModel() override;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation,
                      int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The size of every heading section, for a view whose sections have fixed sizes. Given as their
  // size hint, the heading does not measure its texts in bold (as it does to leave room for a
  // highlighted section), which would load a bold face before the window first shows.
  void SetHeadingSectionSize(QSize size) { headingSectionSize_ = size; }

 private:
  void CellChanged(int column, int row);

  ResultsTable& table_;
  QSize headingSectionSize_;  // invalid: measured by the view
};
