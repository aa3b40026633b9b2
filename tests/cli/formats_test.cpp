// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "cli/Formats.h"

namespace {

struct TDecodeCase {
  const char *Name;
  std::string_view Text;
  std::optional<std::u32string> CodePoints; // empty: not UTF-8
};

TEST(DecodeUtf8, TakesWellFormedTextAndRefusesEveryMalformedSequence) {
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
  EXPECT_EQ(CodePointNames(std::u32string(1, U'\0')), "U+0000");
  EXPECT_EQ(CodePointNames(U"\U0001F600\U0010FFFF"), "U+1F600 U+10FFFF");
  EXPECT_EQ(CodePointNames(U""), "");
}

struct TCsvCase {
  const char *Name;
  char Delimiter;
  std::string_view Text;
  std::string_view Field;
};

TEST(CsvField, QuotesWhatWouldSplitTheFieldAtItsOwnDelimiter) {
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
