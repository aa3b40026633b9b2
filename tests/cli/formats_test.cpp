// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "cli/Echo.h"
#include "cli/Formats.h"

namespace {

// Table tests for the text helpers of the command line: decoding UTF-8, naming code points,
// writing JSON numbers, quoting text for messages and escaping CSV fields. Each test runs its rows
// through one function and compares the whole result, so spelling and spacing are pinned too.
// SCOPED_TRACE adds the row name to a failure.
struct TDecodeCase {
  const char *Name;
  std::string_view Text;
  std::optional<std::u32string> CodePoints; // empty: not UTF-8
};

TEST(DecodeUtf8, TakesWellFormedTextAndRefusesEveryMalformedSequence) {
  // An empty text decodes to an empty string, which is not the same as nullopt. The last row
  // splits its literal because "\xD0a" would be read as one longer hex escape.
  const TDecodeCase Cases[] = {
      {"nothing", "", U""},
      {"ASCII", "a,", U"a,"},
      {"e and a combining accent", "e\xCC\x81", U"e\u0301"},
      {"two-byte Cyrillic", "\xD0\xB6", U"\u0436"},
      {"largest of three bytes", "\xEF\xBF\xBF", U"\uFFFF"},
      {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
      {"last code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"byte that is never UTF-8", "\xFF", std::nullopt},
      {"overlong two bytes", "\xC0\x80", std::nullopt},
      {"overlong three bytes", "\xE0\x80\xAF", std::nullopt},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", std::nullopt},
      {"surrogate", "\xED\xA0\x80", std::nullopt},
      {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
      {"lead byte past F4", "\xF5\x80\x80\x80", std::nullopt},
      {"truncated at the end", "a\xE2\x82", std::nullopt},
      {"stray continuation byte", "a\x80", std::nullopt},
      {"lead byte followed by ASCII",
       "\xD0"
       "a",
       std::nullopt},
  };
  for (const TDecodeCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(DecodeUtf8(Case.Text), Case.CodePoints);
  }
}

TEST(CodePointNames, WritesAtLeastFourUpperCaseHexDigits) {
  EXPECT_EQ(CodePointNames(U"e\u0301"), "U+0065 U+0301");
  // Built by length, since a literal would end at the NUL and give an empty text.
  EXPECT_EQ(CodePointNames(std::u32string(1, U'\0')), "U+0000");
  EXPECT_EQ(CodePointNames(U"\U0001F600\U0010FFFF"), "U+1F600 U+10FFFF");
  EXPECT_EQ(CodePointNames(U""), "");
}

struct TJsonNumberCase {
  const char *Name;
  double Value;
  std::string_view Json;
};

TEST(JsonNumber, HasTheFewestDigitsThatReadBack) {
  // Plain notation is kept past 2^53 while it needs no spare digits: 123456789012345680 stays, but
  // 4611686014132420608 has 19 digits where 17 are enough. Both e18 and e+22 are valid JSON, and
  // the exact spelling is compared.
  const TJsonNumberCase Cases[] = {
      {"whole", 5, "5"},
      {"whole with zeros", 9000, "9000"},
      {"just above 30", 30.000000000000004, "30.000000000000004"},
      {"a tenth", 0.1, "0.1"},
      {"small", 1e-05, "1e-05"},
      {"negative small", -1.0658141036401503e-12, "-1.0658141036401503e-12"},
      {"2^53, every digit needed", 9007199254740992.0, "9007199254740992"},
      {"past 2^53, plain with no digit to spare", 123456789012345680.0, "123456789012345680"},
      {"past 2^53, where plain has digits to spare", 4611686014132420608.0, "4.6116860141324206e18"},
      {"negative past 2^53", -4611686014132420608.0, "-4.6116860141324206e18"},
      {"2^63", 9223372036854775808.0, "9.223372036854776e18"},
      {"large and short", 1e22, "1e+22"},
  };
  for (const TJsonNumberCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(JsonNumber(Case.Value), Case.Json);
  }
}

struct TQuotedCase {
  const char *Name;
  std::string Text;
  std::string Shown;
};

TEST(Quoted, ShowsWhatWouldActOnTheTerminalAndCutsLongTexts) {
  // Valid code points that are not shown as they are appear as <U+...>, and bytes that do not
  // decode appear one by one as <0x..>. C2 9B is therefore one entry, FF D0 two. Up to 40
  // characters stay whole; from 41 on, the first 32 are shown with the full count.
  const TQuotedCase Cases[] = {
      {"plain", "--bogus", "'--bogus'"},
      {"empty", "", "''"},
      {"escape sequence", "\x1B[2J", "'<U+001B>[2J'"},
      {"line break", "--js\non", "'--js<U+000A>on'"},
      {"NUL", std::string("a\0b", 3), "'a<U+0000>b'"},
      {"C1 control and DEL", "\xC2\x9B\x7F", "'<U+009B><U+007F>'"},
      {"right-to-left override", "a\xE2\x80\xAE", "'a<U+202E>'"},
      {"bytes that are not UTF-8", "\xFF\xD0x", "'<0xFF><0xD0>x'"},
      {"Cyrillic and an accent stay", "руда e\xCC\x81", "'руда e\xCC\x81'"},
      {"40 characters stay whole", std::string(40, 'a'), "'" + std::string(40, 'a') + "'"},
      {"41 are cut", std::string(41, 'a'), "'" + std::string(32, 'a') + "...' (41 characters)"},
      {"characters, not bytes", std::string(20, 'a') + "ж", "'" + std::string(20, 'a') + "ж'"},
  };
  for (const TQuotedCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(Quoted(Case.Text), Case.Shown);
  }
}

struct TCsvCase {
  const char *Name;
  char Delimiter;
  std::string_view Text;
  std::string_view Field;
};

TEST(CsvField, QuotesWhatWouldSplitTheFieldAtItsOwnDelimiter) {
  // Only the delimiter in use forces quotes, so 0,02 is quoted between commas and left alone
  // between semicolons. A quote or a line end inside the text needs them too, and an inner quote
  // is doubled.
  const TCsvCase Cases[] = {
      {"plain", ',', "5", "5"},
      {"comma between commas", ',', "0,02", "\"0,02\""},
      {"comma between semicolons", ';', "0,02", "0,02"},
      {"semicolon between semicolons", ';', "a;b", "\"a;b\""},
      {"semicolon between commas", ',', "a;b", "a;b"},
      {"quote", ';', "a\"b", "\"a\"\"b\""},
      {"line end", ';', "a\r\nb", "\"a\r\nb\""},
      {"Cyrillic", ';', "Иди банчить", "Иди банчить"},
  };
  for (const TCsvCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    EXPECT_EQ(CsvField(Case.Text, Case.Delimiter), Case.Field);
  }
}

} // namespace
