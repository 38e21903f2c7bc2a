#pragma once

#include <QAbstractTableModel>

#include "results/results_table.h"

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

 private:
  void CellChanged(int column, int row);

  ResultsTable& table_;
};
