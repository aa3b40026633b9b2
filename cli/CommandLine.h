// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "cli/WindowArguments.h"

// The command line: the window's calculation without a window, for scripts and
// spreadsheets, and -h/--help and --version. Needs no display and no
// QCoreApplication.
//
//   calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed] [--separator C] [--json]
//       the six results as the window's labels would show them, one
//       "caption: value" line each, in the window's wording
//   compare ORE CRYSTAL COUNT SELL [--separator C] [--json | --csv | --spreadsheet]
//       one row per shot type and per Blessed Spiritshot, sorted by profit, best
//       first, with the break-even price (CompareShotTypes)
//
// The four values are texts converted exactly as the window's fields are
// (CalculateBatch). The options are one table (cli/Options.h); the output
// formats are in cli/Writers.h, the help in cli/Help.h, and which arguments
// open the window instead in cli/WindowArguments.h.

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitOutputFailed = 1; // standard output could not be written
inline constexpr int ExitBadInput = 2;     // a value, an option or a command was wrong

// Runs one command and returns the exit status. Args are UTF-8 and begin after
// the program name. Results go to Out. A failure goes to Err and gives
// ExitBadInput: the window's conversion message with its full stop ("'12 ' is
// not a valid integer value."), the input error window's first line for a
// value out of range, or a reason line and a usage line for a wrong command or
// option, an option before the command among them. Output that cannot be
// written (a full disk) gives ExitOutputFailed and a line on Err; a reader
// that closed its pipe gets no line (see TConsole for how the program ends).
// RegionalSeparator is asked only when --separator is not given, UserLanguage
// (a code the catalogue has) only when --language is not; the language chosen
// is installed (i18n/Language.h) before anything is written.
int RunCommandLine(std::vector<std::string> Args, std::ostream &Out, std::ostream &Err,
                   const std::function<char32_t()> &RegionalSeparator,
                   const std::function<std::string()> &UserLanguage);

// The program's entry for the command line: the system's arguments as UTF-8,
// the standard streams, the user's regional decimal separator and the first of
// their interface languages that the program has (QLocale::uiLanguages()).
int RunCommandLine(int argc, char **argv);
