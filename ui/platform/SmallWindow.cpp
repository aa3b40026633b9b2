// SPDX-License-Identifier: MIT
#include "ui/platform/SmallWindow.h"

#include <QPushButton>

#include "ui/platform/KeyboardNavigator.h"
#include "ui/platform/Scaling.h"
#include "ui/platform/WindowIcon.h"

void setUpSmallWindow(QWidget *window, const QString &iconBase, QPoint designedPosition, QWidget *content,
                      QPushButton *button, int pixelsPerInch) {
  window->setWindowIcon(
      pngIcon({iconBase + QStringLiteral("-16.png"), iconBase + QStringLiteral("-24.png")}));
  window->move(designedPosition);
  // Reaches only the font and the controls that exist at this call, so `content` must be complete
  // by now. At 120 pixels per inch the font height becomes 11 * 120 / 96 = 13.75, rounded to 14.
  scaleWindow(window, content, pixelsPerInch);
  new KeyboardNavigator({button}, window);
  button->setFocus();
}
