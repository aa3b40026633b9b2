// SPDX-License-Identifier: MIT
// The console elsewhere: the arguments and the standard streams are already
// what the commands need.
#include "cli/Console.h"

std::vector<std::string> Utf8Arguments(int argc, char **argv) { return {argv, argv + argc}; }

TConsole::TConsole() = default;
TConsole::~TConsole() = default;
