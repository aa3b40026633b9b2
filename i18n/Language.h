// SPDX-License-Identifier: MIT
#pragma once

// The interface language: which one the program shows, and its catalogue.
// The catalogue is one Qt Linguist file per language (tabletki_<code>.ts
// here), compiled into the program; the source texts are the Russian ones,
// in the .ui files and calc/texts.h. The language is the user's (their
// preferred interface languages, or --language); the decimal separator stays
// the region's whatever the language.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The languages the catalogue has, by code, from the catalogues compiled in:
// Russian first, the one shown when the user prefers none of them, then the
// others in the order of their codes.
const QStringList &availableLanguages();

// The first of `preferred` (BCP 47 tags, as QLocale::uiLanguages() gives
// them) that the catalogue has, matched by the language alone; Russian when
// none matches.
//   {"de", "en-GB"} -> "en"    {"uk", "ru-RU"} -> "ru"    {"fr"} -> "ru"
//   {"C"} -> "ru"              {"en_US"} -> "en"
QString chooseLanguage(const QStringList &preferred);

// Shows `language` (one of availableLanguages()) from now on: installs its
// catalogue on the running application, if there is one, in place of any
// installed before. Windows made afterwards show its texts; translatedText
// gives them with or without an application. False if there is no such
// catalogue.
bool installLanguage(const QString &language);

// The language installLanguage() last installed; empty before.
QString installedLanguage();

// A text of calc/texts.h (one of its literals, so NUL-terminated) in the
// installed language.
QString translatedText(std::string_view calcText);

// A source text of `context` (a literal, so NUL-terminated) in the installed
// language, with or without an application; the source text itself where the
// catalogue has none.
QString translatedText(const char *context, const char *sourceText);

// The program's arguments split into a "--language CODE" (or
// "--language=CODE") option and the rest, in their order; argv[0] stays
// first. The option is looked for only before "--", and only its first time:
// a second is left among the rest, for the command line to refuse.
struct LanguageArgument {
  std::vector<char *> others;       // the rest, followed by a null pointer
  std::optional<std::string> value; // CODE, when the option is given
  bool missingValue = false;        // "--language" was the last argument

  int othersCount() const { return static_cast<int>(others.size()) - 1; }
};
LanguageArgument takeLanguageArgument(int argc, char **argv);

// The language the windows show for `argument`: its value when it names one
// the catalogue has, else the first of the user's preferred interface
// languages (QLocale::system().uiLanguages()) that it has, else Russian.
// Empty when the option is given without a value or with one the catalogue
// lacks.
QString interfaceLanguage(const LanguageArgument &argument);
