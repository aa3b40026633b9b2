// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text side of the console launcher (console_launcher.cpp), kept free of
// Windows so it is tested everywhere.

// What follows the program's own name in a Windows command line, exactly as
// typed: the launcher hands it on untouched, so the program splits the
// arguments just as CommandLineToArgvW would have split the launcher's. The
// name ends where CommandLineToArgvW ends it: at the closing quote when it
// starts with one (no escapes in the name), otherwise at the first space or
// tab.
//   L"morvane-tabletki calc 1 2"        -> L" calc 1 2"
//   L"\"C:\\My Games\\m.com\" calc"     -> L" calc"
//   L"\"m.com\"calc"                    -> L"calc"
//   L"m.com"                            -> L""
std::wstring_view ArgumentsAfterProgramName(std::wstring_view CommandLine);

// The length of the longest prefix of Bytes that does not end inside a UTF-8
// sequence: a lead byte near the end whose continuation bytes have not all
// arrived is left out, with what arrived of them. Bytes that are not UTF-8
// at all are counted whole, so they cannot hold the output back.
//   "ab"           -> 2
//   "a\xD0"        -> 1   (the first byte of "Д")
//   "a\xD0\x94"    -> 3
//   "\xE2\x82"     -> 0   (two bytes of a three-byte sequence)
std::size_t WholeUtf8Prefix(std::string_view Bytes);

// Gathers the program's output as it arrives through a pipe, however it was
// cut (a byte per write, or a buffer that ends inside a character), and gives
// it back in pieces a console shows right: whole lines, and whole characters
// when a line grows past LineLimit bytes.
class TConsoleAssembler {
public:
  static constexpr std::size_t LineLimit = 64 * 1024;

  // Adds Bytes and returns what is ready to show: everything up to and with
  // the last line end, or, when no line end came and more than LineLimit
  // bytes wait, their longest prefix of whole characters. Empty when nothing
  // is ready.
  std::string Take(std::string_view Bytes);

  // What is left once the output has ended, an incomplete character included.
  std::string Finish();

private:
  std::string Pending_;
};
