#pragma once

#include <QStyledItemDelegate>

// Draws a results cell as a string grid does: the text left-aligned, 2 pixels right of and
// 2 pixels below the cell's top-left corner, clipped at the cell's edges rather than elided.
class GridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  static constexpr int kTextOffset = 2;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};
