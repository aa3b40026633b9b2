// SPDX-License-Identifier: MIT
#include "ui/platform/Scaling.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdint>

#include "ui/platform/AutoSizeLabel.h"
#include "ui/platform/FormFont.h"

namespace {

// Line height that the design geometry assumes; the 11 pixels of designFontPixelHeight are the
// character height without the rest of the line.
constexpr int designTextHeight = 13;

QRect scaled(const QRect &r, int m, int d) {
  return {mulDiv(r.x(), m, d), mulDiv(r.y(), m, d), mulDiv(r.width(), m, d), mulDiv(r.height(), m, d)};
}

} // namespace

int screenPixelsPerInch() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<int>(std::lround(screen->logicalDotsPerInchY())) : designPixelsPerInch;
}

// Rounds to nearest, halves away from zero, with a 64-bit product so it cannot overflow.
// mulDiv(11, 120, 96) is (1320 + 48) / 96 = 14, and mulDiv(-5, 1, 2) is -3. c must not be zero.
int mulDiv(int a, int b, int c) {
  std::int64_t product = std::int64_t{a} * b;
  std::int64_t divisor = c;
  if (divisor < 0) {
    product = -product;
    divisor = -divisor;
  }
  const std::int64_t magnitude = ((product < 0 ? -product : product) + divisor / 2) / divisor;
  return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

// Expects the design geometry: it multiplies the current sizes, so a second call would scale them
// again.
void scaleWindow(QWidget *window, QWidget *content, int pixelsPerInch) {
  if (pixelsPerInch == designPixelsPerInch) {
    return;
  }
  const QFont font = formFont(mulDiv(designFontPixelHeight, pixelsPerInch, designPixelsPerInch));
  window->setFont(font);
  // Geometry follows the measured line height of the chosen font, not the ratio of pixels per
  // inch, so controls grow as much as their text does.
  const int m = QFontMetrics(font).height();
  const int d = designTextHeight;

  content->resize(mulDiv(content->width(), m, d), mulDiv(content->height(), m, d));
  // A wrapper between window and content keeps the content's left and top offsets as equal borders
  // on the right and bottom.
  if (QWidget *margin = content->parentWidget(); margin != nullptr && margin != window) {
    margin->resize(content->x() + content->width() + content->x(),
                   content->y() + content->height() + content->y());
  }
  for (QWidget *control : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
    control->setGeometry(scaled(control->geometry(), m, d));
    if (auto *label = qobject_cast<AutoSizeLabel *>(control)) {
      if (label->hasOwnFont()) {
        label->setFont(formFont(mulDiv(designFontPixelHeight, m, d)));
      }
      label->fitToText(); // a label's size always comes from its text
    }
  }
}
