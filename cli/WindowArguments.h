// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>
#include <vector>

// Telling the window's arguments from a command: Qt's own options and the
// paths of dropped files open the window; anything else is for the command
// line, which runs it or says what is wrong.

// Whether the arguments ask for the command line rather than the windows. The
// windows take no arguments but Qt's own options ("-platform offscreen",
// "-style=Fusion", with one dash or two) and the paths of existing files or
// folders, which they ignore: a file dropped on the program opens its window
// as usual. Anything else is for the command line: a first word that is a
// command, a word that starts with '-' and is not Qt's, or a word that is not
// an existing path. No argument at all is the window. Args begin after the
// program name.
//   {} -> false    {"-platform", "offscreen"} -> false    {"/home/me/a.txt"} -> false
//   {"calc", ...} -> true    {"--json", "calc", ...} -> true    {"-x"} -> true    {"calcx"} -> true
bool WantsCommandLine(const std::vector<std::string> &Args,
                      const std::function<bool(const std::string &)> &PathExists);

// The same for the system's arguments (taken as UTF-8, see Utf8Arguments) and
// its file system, without their --language (TakeLanguage); a --language
// that cannot be used asks for the command line, which refuses it.
bool WantsCommandLine(int argc, char **argv);

// Why arguments that do not begin with a command are refused: the first word
// that is neither Qt's option nor its value names the fault.
//   {"--json", "calc"} -> "option --json follows the command: calc or compare, then the values and options"
//   {"--help=1"} -> "option --help takes no value"    {} -> "no command"
std::string NotACommandReason(const std::vector<std::string> &Args);
