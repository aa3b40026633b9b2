// SPDX-License-Identifier: MIT
#include "cli/Translate.h"

#include "i18n/Language.h"

// Looks source strings up through the i18n layer and returns them as UTF-8 std::string, filling
// numbered placeholders from the given arguments.
std::string Text(const char *Source, std::initializer_list<std::string_view> Args) {
  const std::string Translated = translatedText("cli", Source).toStdString();
  std::string Out;
  Out.reserve(Translated.size());
  for (std::size_t I = 0; I < Translated.size(); ++I) {
    const char Next = I + 1 < Translated.size() ? Translated[I + 1] : '\0';
    // For "%2" Number is 2 and picks the second argument; with one argument given, both characters
    // stay as written.
    const auto Number = static_cast<std::size_t>(Next - '0');
    if (Translated[I] == '%' && Next >= '1' && Next <= '9' && Number <= Args.size()) {
      Out += Args.begin()[Number - 1];
      ++I;
    } else {
      Out += Translated[I];
    }
  }
  return Out;
}

std::string Translated(std::string_view CalcText) { return translatedText(CalcText).toStdString(); }

std::string ShownLanguage() { return installedLanguage().toStdString(); }
