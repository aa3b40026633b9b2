// SPDX-License-Identifier: MIT
#include "ui/platform/SmallWindow.h"

#include <QIcon>
#include <QPushButton>

#include "ui/platform/KeyboardNavigator.h"
#include "ui/platform/Scaling.h"

void setUpSmallWindow(QWidget *window, const QString &iconBase, QPoint designedPosition, QWidget *content,
                      QPushButton *button, int pixelsPerInch) {
  QIcon icon(iconBase + QStringLiteral("-16.png"));
  icon.addFile(iconBase + QStringLiteral("-24.png"));
  window->setWindowIcon(icon);
  window->move(designedPosition);
  scaleWindow(window, content, pixelsPerInch);
  new KeyboardNavigator({button}, window);
  button->setFocus();
}
