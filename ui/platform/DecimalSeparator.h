// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The decimal separator the results are written with, from the user's regional
// settings. Read on construction and again whenever the application receives
// QEvent::LocaleChange, so a change applies to the next calculation.
class RegionalDecimalSeparator : public QObject {
  Q_OBJECT

public:
  // Gives the regional decimal separator as text; injectable for tests.
  using Source = std::function<QString()>;

  explicit RegionalDecimalSeparator(Source source = systemDecimalPoint, QObject *parent = nullptr);

  char32_t separator() const { return separator_; }
  void reread();

  static QString systemDecimalPoint();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  Source source_;
  char32_t separator_ = U'.';
};
