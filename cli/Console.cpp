// SPDX-License-Identifier: MIT
#include "cli/Console.h"

#include <QLocale>
#include <QString>

#include "calc/format.h"

// The locale's decimal point is a string; ResolveDecimalSeparator reduces it to one char32_t.
char32_t SystemDecimalSeparator() {
  return ResolveDecimalSeparator(QLocale::system().decimalPoint().toStdU32String());
}
