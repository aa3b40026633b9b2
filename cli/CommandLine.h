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
//   compare ORE CRYSTAL COUNT SELL [--separator C] [--json | --csv | --spreadsheet]
//       one row per shot type and per Blessed Spiritshot, sorted by profit, best
//       first, with the break-even price (CompareShotTypes)
//
// The four values are texts converted exactly as the window's fields are
// (CalculateBatch). Options follow the command, each at most once. Only -h
// and words that start with "--" are options, so "-5" and "-$1F" are values;
// "--" ends the options. -h, --help and --version win wherever they stand
// before "--".

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitOutputFailed = 1; // standard output could not be written
inline constexpr int ExitBadInput = 2;     // a value, an option or a command was wrong

// Whether the arguments ask for the command line rather than the windows. The
// windows take no arguments but Qt's own options ("-platform offscreen",
// "-style=Fusion", with one dash or two) and the paths of existing files or
// folders, which they ignore: a file dropped on the program opens its window
// as usual. Anything else is for the command line, which runs it or says what
// is wrong: a first word that is a command, a word that starts with '-' and is
// not Qt's, or a word that is not an existing path. No argument at all is the
// window. Args begin after the program name.
//   {} -> false    {"-platform", "offscreen"} -> false    {"/home/me/a.txt"} -> false
//   {"calc", ...} -> true    {"--json", "calc", ...} -> true    {"-x"} -> true    {"calcx"} -> true
bool WantsCommandLine(const std::vector<std::string> &Args,
                      const std::function<bool(const std::string &)> &PathExists);

// The same for the system's arguments (taken as UTF-8, see Utf8Arguments) and
// its file system.
bool WantsCommandLine(int argc, char **argv);

// Runs one command and returns the exit status. Args are UTF-8 and begin after
// the program name. Results go to Out. A failure goes to Err and gives
// ExitBadInput: the window's conversion message with its full stop ("'12 ' is
// not a valid integer value."), the input error window's first line for a
// value out of range, or a reason line and a usage line for a wrong command or
// option, an option before the command among them. Output that cannot be
// written (a full disk, a closed pipe) gives ExitOutputFailed and a line on Err.
// RegionalSeparator is asked only when --separator is not given.
int RunCommandLine(const std::vector<std::string> &Args, std::ostream &Out, std::ostream &Err,
                   const std::function<char32_t()> &RegionalSeparator);

// The program's entry for the command line: the system's arguments as UTF-8,
// the standard streams, and the user's regional decimal separator.
int RunCommandLine(int argc, char **argv);
