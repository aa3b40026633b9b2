// SPDX-License-Identifier: MIT
// The command line makes no QCoreApplication: the catalogue must serve the
// core's texts all the same.
#include <cstdio>

#include "calc/texts.h"
#include "i18n/Language.h"

// Takes the catalogue from its state at start to English, back to Russian and then to a refused
// German, with no application object at any point. The checks share one process and build on each
// other, so their order matters.
int main() {
  int failures = 0;
  // Counts a failure and goes on, so one run reports them all.
  const auto expect = [&failures](bool ok, const char *what) {
    if (!ok) {
      std::fprintf(stderr, "FAIL: %s\n", what);
      ++failures;
    }
  };
  // Has to precede every installLanguage call, or the starting language would go untested.
  expect(translatedText(VerdictText(TVerdict::GoSell)) == QStringLiteral("Иди банчить"),
         "Russian before any");
  expect(installLanguage(QStringLiteral("en")), "English installs without an application");
  expect(translatedText(VerdictText(TVerdict::GoSell)) == QStringLiteral("Go sell"),
         "the verdict in English");
  expect(translatedText(BlessedNo) == QStringLiteral("no"), "\"no\" in English");
  expect(installLanguage(QStringLiteral("ru")), "Russian installs again");
  expect(translatedText(BlessedNo) == QStringLiteral("нет"), "\"нет\" in Russian");
  expect(!installLanguage(QStringLiteral("de")), "no German");
  std::puts(failures == 0 ? "PASS: the catalogue without an application" : "FAILED");
  return failures == 0 ? 0 : 1;
}
