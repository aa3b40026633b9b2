// SPDX-License-Identifier: MIT
#include "cli/WindowArguments.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>
#include <variant>

#include "cli/Console.h"
#include "cli/Echo.h"
#include "cli/Options.h"
#include "cli/Translate.h"

namespace {

// The options QApplication and QGuiApplication document, which Qt takes with
// one dash or two; true where the next word is the option's value.
struct TQtOption {
  std::string_view Name;
  bool TakesValue;
};
constexpr std::array<TQtOption, 14> QtOptions = {{
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"style", true},
    {"stylesheet", true},
    {"reverse", false},
    {"widgetcount", false},
}};
// The ones Qt also takes with their value after '='.
constexpr std::array<std::string_view, 3> QtOptionsWithEquals = {"style=", "stylesheet=", "qmljsdebugger="};

// How many words from Args[I] on are one option of Qt's with its value: 0 when
// Args[I] is not Qt's.
std::size_t QtOptionWords(const std::vector<std::string> &Args, std::size_t I) {
  std::string_view Word = Args[I];
  if (!Word.starts_with('-')) {
    return 0;
  }
  Word.remove_prefix(Word.starts_with("--") ? 2 : 1);
  for (const std::string_view Prefix : QtOptionsWithEquals) {
    if (Word.starts_with(Prefix)) {
      return 1;
    }
  }
  for (const TQtOption &Option : QtOptions) {
    if (Word == Option.Name) {
      return Option.TakesValue && I + 1 < Args.size() ? 2 : 1;
    }
  }
  return 0;
}

} // namespace

bool WantsCommandLine(int argc, char **argv) {
  const std::vector<std::string> All = Utf8Arguments(argc, argv);
  std::vector<std::string> Args(All.begin() + (All.empty() ? 0 : 1), All.end());
  // --language is the windows' as well; one the program cannot use is the
  // command line's to refuse.
  if (std::holds_alternative<TLanguageFailure>(TakeLanguage(Args))) {
    return true;
  }
  return WantsCommandLine(Args, [](const std::string &Path) {
    std::error_code Failure;
    const std::u8string Utf8(Path.begin(), Path.end());
    return std::filesystem::exists(std::filesystem::path(Utf8), Failure);
  });
}

bool WantsCommandLine(const std::vector<std::string> &Args,
                      const std::function<bool(const std::string &)> &PathExists) {
  if (!Args.empty() && FindCommand(Args[0])) {
    return true;
  }
  for (std::size_t I = 0; I < Args.size(); I += std::max<std::size_t>(QtOptionWords(Args, I), 1)) {
    if (QtOptionWords(Args, I) > 0) {
      continue;
    }
    if (Args[I].starts_with('-') || !PathExists(Args[I])) {
      return true;
    }
  }
  return false;
}

std::string NotACommandReason(const std::vector<std::string> &Args) {
  std::size_t I = 0;
  while (I < Args.size() && QtOptionWords(Args, I) > 0) {
    I += QtOptionWords(Args, I);
  }
  if (I == Args.size()) {
    return Text(QT_TRANSLATE_NOOP("cli", "no command"));
  }
  const std::string_view Word = Args[I];
  const std::size_t Equals = Word.find('=');
  const std::string_view Name = Word.substr(0, Equals);
  if (const TOption *Option = Word.starts_with("--") ? FindOption(Name) : nullptr) {
    // The Anywhere options answer wherever they stand; given a value they
    // can only be wrong.
    if (Option->Scope == Anywhere) {
      return Text(QT_TRANSLATE_NOOP("cli", "option %1 takes no value"), {Name});
    }
    return Text(QT_TRANSLATE_NOOP(
                    "cli", "option %1 follows the command: calc or compare, then the values and options"),
                {Name});
  }
  if (Word.starts_with('-')) {
    return Text(QT_TRANSLATE_NOOP("cli", "unknown option %1"), {Quoted(Word)});
  }
  if (FindCommand(Word)) {
    return Text(
        QT_TRANSLATE_NOOP("cli", "the command comes first, before %1, which is an option of the window"),
        {Quoted(Args[0])});
  }
  return Text(QT_TRANSLATE_NOOP("cli", "unknown command %1"), {Quoted(Word)});
}
