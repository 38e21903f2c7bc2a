/*
 * Paints a cell in two passes: the style draws it without text, then the text is drawn over it at
 * a fixed offset.
 */
#include "ui/main_window/grid_cell_delegate.h"

#include <QApplication>
#include <QPainter>

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  QStyleOptionViewItem cell = option;
  initStyleOption(&cell, index);
  // Taken before the clear below, since the second pass still needs it.
  const QString text = cell.text;
  cell.text.clear();  // the style draws the background, selection and focus; the text is ours
  const QWidget* view = option.widget;
  QStyle* style = view != nullptr ? view->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

  painter->save();
  // Long text is cut here; save() and restore() keep the clip, font and pen from reaching the next
  // cell.
  painter->setClipRect(option.rect);
  painter->setFont(cell.font);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
  painter->drawText(option.rect.adjusted(kTextOffset, kTextOffset, 0, 0),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
  painter->restore();
}
