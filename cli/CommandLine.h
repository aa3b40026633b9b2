// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// The command line: the window's calculation without a window, for scripts and
// spreadsheets, and -h/--help and --version. Needs no display and no
// QCoreApplication.
//
//   calc ORE CRYSTAL COUNT SELL [--type TYPE] [--blessed] [--separator C] [--json]
//       the six results as the window's labels would show them, one
//       "caption: value" line each, in the window's wording
//   compare ORE CRYSTAL COUNT SELL [--separator C] [--json | --csv]
//       one row per shot type and per Blessed Spiritshot, sorted by profit, best
//       first, with the break-even price (BreakEvenPrice)
//
// The four values are texts converted exactly as the window's fields are
// (CalculateBatch). Only words that start with "--" are options, so "-5" and
// "-$1F" are values; "--" ends the options.

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitOutputFailed = 1; // standard output could not be written
inline constexpr int ExitBadInput = 2;     // a value, an option or a command was wrong

// Whether the arguments ask for the command line rather than the windows: a
// first argument that is a word (a command, known or not), or -h, --help or
// --version. Any other first argument that starts with '-' is Qt's own
// ("-platform offscreen"), and so is no argument: those go to the windows.
bool WantsCommandLine(int argc, char **argv);

// Runs one command and returns the exit status. Args are UTF-8 and begin after
// the program name. Results go to Out. A failure goes to Err and gives
// ExitBadInput: the window's conversion message with its full stop ("'12 ' is
// not a valid integer value."), the input error window's first line for a
// value out of range, or a reason line and a usage line for a wrong command or
// option.
// RegionalSeparator is asked only when --separator is not given.
int RunCommandLine(const std::vector<std::string> &Args, std::ostream &Out, std::ostream &Err,
                   const std::function<char32_t()> &RegionalSeparator);

// The program's entry for the command line: the system's arguments as UTF-8,
// the standard streams, and the user's regional decimal separator.
int RunCommandLine(int argc, char **argv);
