// SPDX-License-Identifier: MIT
// The console elsewhere: the arguments and the standard streams are already
// what the commands need, but for SIGPIPE.
#include "cli/Console.h"

#include <csignal>

std::vector<std::string> Utf8Arguments(int argc, char **argv) { return {argv, argv + argc}; }

// A closed pipe is then a failed write, which the command line reports with
// exit status 1 as on Windows, rather than a signal that ends it silently.
TConsole::TConsole() { std::signal(SIGPIPE, SIG_IGN); }
TConsole::~TConsole() = default;
