// SPDX-License-Identifier: MIT
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>

#include <cstring>
#include <memory>

#include "calc/texts.h"

namespace {

// Finds the interface languages among the compiled-in catalogues, picks one from the command line
// or the system's preferences, and translates texts with it. The active translator and its code
// live in two function-local statics that installLanguage replaces together, so before its first
// success the code is empty. Lookups go through the application object when there is one,
// otherwise straight to the stored translator.
std::unique_ptr<QTranslator> &installedTranslator() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

QString &installedCode() {
  static QString code;
  return code;
}

} // namespace

const QStringList &availableLanguages() {
  // Each catalogue compiled in is a language; a new one needs no code.
  static const QStringList languages = [] {
    // Listed whatever the search finds, so the list is never empty and chooseLanguage can fall
    // back to its first entry.
    QStringList found{QStringLiteral("ru")};
    const QStringList files =
        QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("tabletki_*.qm")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
      // Cuts the 9-character prefix and the 3-character ".qm": "tabletki_en.qm" has 14 characters,
      // so mid(9, 2) gives "en".
      const QString code = file.mid(9, file.size() - 9 - 3);
      if (!found.contains(code)) {
        found.append(code);
      }
    }
    return found;
  }();
  return languages;
}

QString chooseLanguage(const QStringList &preferred) {
  for (const QString &tag : preferred) {
    // "en-GB", "en_US.UTF-8" and "en" all name English.
    const QString language = tag.section(u'-', 0, 0).section(u'_', 0, 0).section(u'.', 0, 0).toLower();
    if (availableLanguages().contains(language)) {
      return language;
    }
  }
  return availableLanguages().first();
}

bool installLanguage(const QString &language) {
  if (!availableLanguages().contains(language)) {
    return false;
  }
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral(":/i18n/tabletki_%1.qm").arg(language))) {
    return false;
  }
  // Without an application (the command line needs none) translatedText
  // asks the translator itself.
  if (QCoreApplication::instance() != nullptr) {
    // The old translator is unregistered before the assignment below destroys it. A failed load
    // has already returned, leaving the previous language in force.
    if (installedTranslator()) {
      QCoreApplication::removeTranslator(installedTranslator().get());
    }
    QCoreApplication::installTranslator(translator.get());
  }
  installedTranslator() = std::move(translator);
  installedCode() = language;
  return true;
}

QString installedLanguage() { return installedCode(); }

// The view's length is dropped, so calcText must be null-terminated, as a literal is.
QString translatedText(std::string_view calcText) { return translatedText(TextContext, calcText.data()); }

QString translatedText(const char *context, const char *sourceText) {
  if (QCoreApplication::instance() == nullptr && installedTranslator()) {
    const QString shown = installedTranslator()->translate(context, sourceText);
    return shown.isEmpty() ? QString::fromUtf8(sourceText) : shown;
  }
  return QCoreApplication::translate(context, sourceText);
}

LanguageArgument takeLanguageArgument(int argc, char **argv) {
  LanguageArgument split;
  constexpr std::string_view option = "--language";
  bool optionsEnded = false;
  for (int i = 0; i < argc; ++i) {
    const std::string_view word = argv[i];
    // After the first --language or a "--", the remaining words pass through unread, a second
    // --language included.
    if (i == 0 || optionsEnded || split.value || split.missingValue) {
      split.others.push_back(argv[i]);
    } else if (word == "--") {
      optionsEnded = true;
      split.others.push_back(argv[i]);
    } else if (word == option) {
      if (i + 1 < argc) {
        split.value = argv[++i];
      } else {
        split.missingValue = true;
      }
    } else if (word.starts_with(option) && word[option.size()] == '=') {
      // "--language=" gives an empty value, not a missing one.
      split.value = std::string(word.substr(option.size() + 1));
    } else {
      split.others.push_back(argv[i]);
    }
  }
  split.others.push_back(nullptr);
  return split;
}

// An empty result means the argument cannot be used. The match is exact: "EN" is refused, though
// chooseLanguage would lower-case it.
QString interfaceLanguage(const LanguageArgument &argument) {
  if (argument.missingValue) {
    return {};
  }
  if (argument.value) {
    const QString code = QString::fromStdString(*argument.value);
    return availableLanguages().contains(code) ? code : QString();
  }
  return chooseLanguage(QLocale::system().uiLanguages());
}
