// SPDX-License-Identifier: MIT
#include "packaging/windows/ConsoleRelay.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct TNameCase {
  const char *Name;
  std::wstring_view CommandLine;
  std::wstring_view Arguments;
};

// The arguments must reach the program exactly as typed: quotes, doubled
// spaces and backslashes are the program's to read, not the launcher's.
const TNameCase NameCases[] = {
    {"bare name", L"morvane-tabletki calc 1 2 3 4", L" calc 1 2 3 4"},
    {"tab after the name", L"morvane-tabletki\tcalc", L"\tcalc"},
    {"quoted path with spaces", L"\"C:\\My Games\\morvane-tabletki.com\" calc  \"SpS D-grade\"",
     L" calc  \"SpS D-grade\""},
    // CommandLineToArgvW reads no escape in the name: the first quote closes it.
    {"backslash before the closing quote", L"\"C:\\games\\\" --help", L" --help"},
    {"argument glued to the quoted name", L"\"m.com\"calc", L"calc"},
    {"quote inside an unquoted name", L"C:\\a\"b c\" calc", L" c\" calc"},
    {"name alone", L"morvane-tabletki", L""},
    {"unclosed quote", L"\"C:\\games\\morvane-tabletki.com", L""},
    {"empty line", L"", L""},
};

TEST(ArgumentsAfterProgramName, KeepsTheArgumentsAsTyped) {
  for (const auto &Case : NameCases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(ArgumentsAfterProgramName(Case.CommandLine), Case.Arguments);
  }
}

struct TPrefixCase {
  const char *Name;
  std::string_view Bytes;
  std::size_t Whole;
};

const TPrefixCase PrefixCases[] = {
    {"ASCII", "ab", 2},
    {"empty", "", 0},
    {"two-byte letter whole", "a\xD0\x94", 3},
    {"two-byte letter cut", "a\xD0", 1},
    {"three-byte sign cut after one", "1\xE2", 1},
    {"three-byte sign cut after two", "1\xE2\x82", 1},
    {"three-byte sign whole", "1\xE2\x82\xAC", 4},
    {"four-byte sign cut after three", "\xF0\x9F\x98", 0},
    {"four-byte sign whole", "\xF0\x9F\x98\x80", 4},
    {"Cyrillic line, last letter cut", "\xD0\x9D\xD0\xB0\xD0", 4},
    // Not UTF-8: nothing to wait for.
    {"stray continuation bytes", "a\x80\x80\x80\x80", 5},
    {"byte that starts nothing", "a\xFF", 2},
    {"lead followed by ASCII",
     "\xD0"
     "a",
     2},
};

TEST(WholeUtf8Prefix, LeavesOutOnlyAnUnfinishedCharacter) {
  for (const auto &Case : PrefixCases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(WholeUtf8Prefix(Case.Bytes), Case.Whole);
  }
}

// The program's output as it reached the console, piece by piece.
std::vector<std::string> Pieces(const std::vector<std::string_view> &Writes) {
  TConsoleAssembler Assembler;
  std::vector<std::string> Shown;
  for (const auto Write : Writes) {
    if (std::string Piece = Assembler.Take(Write); !Piece.empty()) {
      Shown.push_back(std::move(Piece));
    }
  }
  if (std::string Rest = Assembler.Finish(); !Rest.empty()) {
    Shown.push_back(std::move(Rest));
  }
  return Shown;
}

TEST(TConsoleAssembler, ShowsWholeLinesHoweverTheOutputWasCut) {
  const std::string Line = "\xD0\x9D\xD0\xB0\xD0\xB2\xD0\xB0\xD1\x80, \xD0\xB0\xD0\xB4\xD0\xB5\xD0\xBD: 5\n";
  std::vector<std::string_view> ByteByByte;
  for (std::size_t I = 0; I < Line.size(); ++I) {
    ByteByByte.push_back(std::string_view(Line).substr(I, 1));
  }
  EXPECT_EQ(Pieces(ByteByByte), std::vector<std::string>{Line});

  // Two lines in one write and half of a third: the whole ones at once.
  EXPECT_EQ(Pieces({"a\nb\nc", "d\n"}), (std::vector<std::string>{"a\nb\n", "cd\n"}));
  // Output that does not end with a line end still shows at the end.
  EXPECT_EQ(Pieces({"no line end"}), std::vector<std::string>{"no line end"});
  // CRLF stays together.
  EXPECT_EQ(Pieces({"a\r", "\nb"}), (std::vector<std::string>{"a\r\n", "b"}));
}

TEST(TConsoleAssembler, CutsAnEndlessLineBetweenCharacters) {
  // A line longer than the limit, with a two-byte letter across the limit.
  std::string Long(TConsoleAssembler::LineLimit, 'x');
  Long += "\xD0";
  TConsoleAssembler Assembler;
  EXPECT_EQ(Assembler.Take(Long), std::string(TConsoleAssembler::LineLimit, 'x'));
  EXPECT_EQ(Assembler.Take("\x94\n"), "\xD0\x94\n");
  EXPECT_EQ(Assembler.Finish(), "");

  // Up to the limit a line is held back whole.
  TConsoleAssembler Holding;
  EXPECT_EQ(Holding.Take(std::string(TConsoleAssembler::LineLimit, 'y')), "");
  EXPECT_EQ(Holding.Finish(), std::string(TConsoleAssembler::LineLimit, 'y'));
}

} // namespace
