#pragma once

#include <QProxyStyle>

// The platform's style, except that the icons of the overflow buttons of menu bars and tool bars
// are read from their image files when first drawn instead of when the bar is made. Those files
// are the only images a window needs before it shows, and the first image read loads every
// image format plugin; the buttons only show when a bar is too narrow for its entries.
class ApplicationStyle : public QProxyStyle {
  Q_OBJECT

 public:
  ApplicationStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
