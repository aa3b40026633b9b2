// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include <initializer_list>
#include <string>
#include <string_view>

// The command line's texts in the interface language (i18n/Language.h), as
// UTF-8. Its own texts are English in the code, each marked where it stands
// with QT_TRANSLATE_NOOP("cli", ...) so that lupdate finds it; the core's come
// from calc/texts.h.

// A text of the command line's own in the installed language, with %1, %2, ...
// replaced by Args in one pass (an argument that itself holds "%2" stays as
// it is).
//   Text(QT_TRANSLATE_NOOP("cli", "option %1 needs a value"), {"--type"})
//     -> "option --type needs a value" (English) or "параметру --type нужно значение" (Russian)
std::string Text(const char *Source, std::initializer_list<std::string_view> Args = {});

// A text of calc/texts.h in the installed language.
std::string Translated(std::string_view CalcText);

// The language installed for the command line's texts: "ru", "en", ...
std::string ShownLanguage();
