// SPDX-License-Identifier: MIT
#include "ui/platform/DecimalSeparator.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLocale>

#include <utility>

#include "calc/format.h"

RegionalDecimalSeparator::RegionalDecimalSeparator(Source source, QObject *parent)
    : QObject(parent), source_(std::move(source)) {
  reread();
  // An application-wide filter: the change may be announced to the application
  // object or to any of its windows.
  if (QCoreApplication *app = QCoreApplication::instance()) {
    app->installEventFilter(this);
  }
}

void RegionalDecimalSeparator::reread() { separator_ = ResolveDecimalSeparator(source_().toStdU32String()); }

QString RegionalDecimalSeparator::systemDecimalPoint() { return QLocale::system().decimalPoint(); }

bool RegionalDecimalSeparator::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::LocaleChange) {
    reread();
  }
  return QObject::eventFilter(watched, event);
}
