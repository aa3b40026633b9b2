// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The commands' options as one table, and the parser made from it. The help's
// Options section (cli/Help.h) and the bash completion (cli/Completion.h) are
// made from the same table, and a test pins the manual page to it: a new
// option is one row in Options.cpp and what it does.

enum class TCommand { Calc, Compare };

enum class TOutput { Text, Json, Csv, Spreadsheet };

// What a command line asks for.
struct TRequest {
  TCommand Command = TCommand::Calc;
  std::vector<std::string> Values; // ORE, CRYSTAL, COUNT, SELL
  std::int32_t ShotIndex = -1;
  bool Blessed = false;
  std::optional<char32_t> Separator;
  TOutput Output = TOutput::Text;
  std::string Language; // "ru", "en": --language, which TakeLanguage takes out first
};

// Where an option may stand.
enum TScope : unsigned {
  ForCalc = 1,
  ForCompare = 2,
  ForCommands = ForCalc | ForCompare,
  // Anywhere before "--", with or without a command, and it wins over
  // everything else there (-h, --help, --version).
  Anywhere = 4,
  // Anywhere before "--", before the command too, and taken out before
  // anything else is read (TakeLanguage): the windows take it as well.
  Everywhere = 8,
};

struct TOption {
  std::string_view Name;      // "--type"
  std::string_view ShortName; // "-h", or empty
  std::string_view ValueName; // the value as the help names it ("TYPE"); empty: the option takes none
  unsigned Scope;
  // Options of one group exclude each other ("--json, --csv and --spreadsheet
  // cannot be combined"); empty for none.
  std::string_view Group;
  // The help's description: paragraphs separated by '\n', wrapped by the help;
  // English, marked for the catalogue, shown in the interface language.
  std::string_view Help;
  // Sets what the option asks for in the request; the reason when its value
  // is not one it takes. Empty for the Anywhere options, which Answer.
  std::optional<std::string> (*Set)(TRequest &Request, std::string_view Value) = nullptr;
  // The text an Anywhere option writes instead of running a command.
  std::string (*Answer)() = nullptr;
  // The values the completion offers, and a listing of them that the help
  // shows after the first paragraph of its description; empty for none.
  std::vector<std::string> (*Values)() = nullptr;
  std::string (*ValueListing)() = nullptr;
};

// Every option, in the help's order.
std::span<const TOption> OptionTable();

// The option with this name or short name, if any.
const TOption *FindOption(std::string_view Name);

// The command a word names, if any: "calc" or "compare".
std::optional<TCommand> FindCommand(std::string_view Word);
std::string_view CommandName(TCommand Command);

// The Anywhere option among Args before "--", in table order, if any.
const TOption *AnywhereOption(const std::vector<std::string> &Args);

// The first --language before "--" (its value the next word or after '='),
// taken out of Args, as the program's start takes it before it chooses
// between the windows and the command line (i18n/Language.h). Its code, or
// empty when it is not given; a failure (no value, an unknown language, given
// twice) gives the reason.
struct TLanguageFailure {
  std::string Reason;
};
std::variant<std::string, TLanguageFailure> TakeLanguage(std::vector<std::string> &Args);

// A request from Args, which begin with the command's word; else the reason
// the usage error gives. Only -h and words that start with "--" are options,
// so "-5" and "-$1F" are values; "--" ends the options. A value follows its
// option as the next word or after '=' ("--type=2" is "--type 2").
std::variant<TRequest, std::string> ParseRequest(TCommand Command, const std::vector<std::string> &Args);

// Why a character cannot be the decimal separator, or nothing when it can:
// it must not read as part of a number (a decimal digit of any script, a
// plus or minus sign or one that looks like it, E or e), nor hide or break
// the number (a space, a line or paragraph separator, a control, format or
// combining character, a noncharacter or a code point Unicode has not
// assigned).
std::optional<std::string_view> UnfitSeparatorReason(char32_t Character);
