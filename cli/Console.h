// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// What the command line needs of the system, so the commands themselves are
// the same everywhere.

// The program's arguments as UTF-8, the program name first. On Windows they are
// taken from the UTF-16 command line, so texts outside the ANSI code page
// survive; elsewhere they are argv as it is.
std::vector<std::string> Utf8Arguments(int argc, char **argv);

// While it lives, standard output and error reach the user as UTF-8 bytes.
// The program is a GUI program on Windows, started without a console: there it
// writes to the console of the shell that started it (unless a stream is
// redirected), sets that console to UTF-8 and gives back its code page at the
// end, and writes bytes untranslated, so CSV keeps its CRLF; a write to a
// closed pipe just fails there (ReaderStoppedEarly tells). Elsewhere it leaves
// SIGPIPE to end the program, quietly, as the shell's own tools end when their
// reader stops.
// Right after a write to standard output failed: whether it failed because
// the reader closed its end of the pipe, which is no failure to report.
// Windows says so by its own error codes, which its C library does not always
// map to EPIPE (wine gives EINVAL).
bool ReaderStoppedEarly();

class TConsole {
public:
  TConsole();
  ~TConsole();
  TConsole(const TConsole &) = delete;
  TConsole &operator=(const TConsole &) = delete;

private:
  [[maybe_unused]] unsigned OutputCodePage_ = 0; // the console's own, given back at the end
};

// The user's regional decimal separator, read the way the window reads it
// (QLocale::system(): the LC_ALL, LC_NUMERIC or LANG environment on Linux, the
// regional settings on Windows), reduced to one character or a full stop.
char32_t SystemDecimalSeparator();
