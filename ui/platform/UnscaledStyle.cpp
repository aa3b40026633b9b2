// SPDX-License-Identifier: MIT
#include "ui/platform/UnscaledStyle.h"

#include <QApplication>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include "ui/platform/Scaling.h"

namespace {

// Qt's styles scale these with the DPI of the font in the style option.
bool scalesWithDpi(QStyle::PixelMetric metric) {
  switch (metric) {
  case QStyle::PM_IndicatorWidth:
  case QStyle::PM_IndicatorHeight:
  case QStyle::PM_ExclusiveIndicatorWidth:
  case QStyle::PM_ExclusiveIndicatorHeight:
  case QStyle::PM_CheckBoxLabelSpacing:
  case QStyle::PM_RadioButtonLabelSpacing:
    return true;
  default:
    return false;
  }
}

// Font metrics as a 96 pixels-per-inch device gives them.
QFontMetrics designMetrics(const QFont &font) {
  static const QImage device = [] {
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = qRound(designPixelsPerInch / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
  }();
  return QFontMetrics(font, &device);
}

} // namespace

// A base style of its own: a proxy becomes its base style's proxy, and the
// application's style must stay its own.
UnscaledStyle::UnscaledStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

int UnscaledStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const {
  if (!scalesWithDpi(metric)) {
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
  // These metrics read nothing beyond the common part of the option.
  QStyleOption atDesign = option ? *option : QStyleOption();
  atDesign.fontMetrics = designMetrics(widget ? widget->font() : QApplication::font());
  return QProxyStyle::pixelMetric(metric, &atDesign, widget);
}

QRect UnscaledStyle::subElementRect(SubElement element, const QStyleOption *option,
                                    const QWidget *widget) const {
  if ((element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect) && option != nullptr) {
    return option->rect;
  }
  return QProxyStyle::subElementRect(element, option, widget);
}

void useUnscaledStyle(QWidget *window) {
  auto *style = new UnscaledStyle;
  style->setParent(window);
  window->setStyle(style);
  for (QWidget *widget : window->findChildren<QWidget *>()) {
    widget->setStyle(style);
  }
}
