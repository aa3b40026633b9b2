// SPDX-License-Identifier: MIT
#pragma once

#include <QProxyStyle>

// The style of a window that is laid out in pixels once and never scaled: the
// application's style, but
//  - with the indicator sizes and label spacings of check boxes and radio
//    buttons that it has at 96 pixels per inch, whatever the screen's, so the
//    texts stay where they were designed;
//  - with the whole control as the click target of a check box or radio
//    button (Qt's styles take only the indicator and the text), which is also
//    the extent screen readers report for it.
class UnscaledStyle : public QProxyStyle {
  Q_OBJECT

public:
  UnscaledStyle();

  int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr) const override;
  QRect subElementRect(SubElement element, const QStyleOption *option, const QWidget *widget) const override;
};

// Gives `window` and every widget in it an UnscaledStyle of its own, owned by the
// window. A RadioGroup passes it on to the items it creates later.
void useUnscaledStyle(QWidget *window);
