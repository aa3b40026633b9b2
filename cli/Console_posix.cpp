// SPDX-License-Identifier: MIT
// The console elsewhere: the arguments and the standard streams are already
// what the commands need, but for SIGPIPE.
#include "cli/Console.h"

#include <cerrno>
#include <csignal>

std::vector<std::string> Utf8Arguments(int argc, char **argv) { return {argv, argv + argc}; }

// A reader that closed its pipe ends the program quietly by the signal, as it
// ends the shell's own tools, even where the parent left SIGPIPE ignored.
TConsole::TConsole() { std::signal(SIGPIPE, SIG_DFL); }
TConsole::~TConsole() = default;

bool ReaderStoppedEarly() { return errno == EPIPE; }
