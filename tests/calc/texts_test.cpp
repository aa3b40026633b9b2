// SPDX-License-Identifier: MIT
#include "calc/texts.h"

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace {

// Checks the helpers and tables behind the displayed texts: the full stop after a message, the
// UTF-8 encoding of a character, the lines that describe the results, and the verdict words. The
// first two compare exact bytes for chosen edge cases. The table tests look for duplicates
// instead, by inserting each text into a set and requiring that it was not there before.
TEST(WithFullStop, AppendsAfterCharactersAboveTheFullStop) {
  struct Case {
    const char *Name;
    std::string_view Message;
    std::string_view Shown;
  };
  // The last byte decides. A hyphen is 0x2D, a full stop 0x2E and a slash 0x2F, so "a-" stays as
  // it is and "a/" gets the stop.
  const Case Cases[] = {
      {"conversion message", "'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"empty", "", ""},
      {"already a full stop", "Done.", "Done."},
      {"space", "a ", "a "},
      {"hyphen, just below", "a-", "a-"},
      {"slash, just above", "a/", "a/."},
      {"digit", "12", "12."},
      // Every byte of a multi-byte character is above the full stop only when
      // read unsigned.
      {"Cyrillic", "ошибка", "ошибка."},
      {"four-byte character", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80."},
      {"a text with a NUL inside", std::string_view("a\0b", 3), std::string_view("a\0b.", 4)},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(C.Name);
    EXPECT_EQ(WithFullStop(C.Message), C.Shown);
  }
}

TEST(AppendUtf8, WritesEachLengthUpToItsLastCodePoint) {
  struct Case {
    char32_t Character;
    std::string_view Bytes;
  };
  // Lengths change after 0x7F, 0x7FF and 0xFFFF, so both sides of each limit are listed. 0x80
  // splits into the bits 00010 and 000000, giving C2 80.
  const Case Cases[] = {
      {U'\0', std::string_view("\0", 1)},
      {U'.', "."},
      {0x7F, "\x7F"},
      {0x80, "\xC2\x80"},
      {U'٫', "\xD9\xAB"},
      {0x7FF, "\xDF\xBF"},
      {0x800, "\xE0\xA0\x80"},
      {0xFFFF, "\xEF\xBF\xBF"},
      {0x10000, "\xF0\x90\x80\x80"},
      {0x10FFFF, "\xF4\x8F\xBF\xBF"},
  };
  for (const Case &C : Cases) {
    SCOPED_TRACE(static_cast<unsigned long>(C.Character));
    // Starts with content, so a call that replaced the text instead of appending would fail.
    std::string Text = "x";
    AppendUtf8(Text, C.Character);
    EXPECT_EQ(Text, "x" + std::string(C.Bytes));
  }
}

// A line copied from its neighbour, and not all edited, would show one
// number twice or under two captions.
TEST(ResultLines, EachNumberHasItsOwnNameCaptionHeadingAndMember) {
  // The sets start with the verdict's own texts, so a result line may not reuse those either.
  std::set<std::string_view> Names{VerdictName}, Captions{VerdictCaption}, Headings{VerdictHeading};
  TCalcResult Marked;
  for (std::size_t I = 0; I < ResultLines.size(); ++I)
    Marked.*ResultLines[I].Member = static_cast<double>(I + 1);
  for (std::size_t I = 0; I < ResultLines.size(); ++I) {
    const TResultLine &Line = ResultLines[I];
    SCOPED_TRACE(Line.Name);
    EXPECT_TRUE(Names.insert(Line.Name).second);
    EXPECT_TRUE(Captions.insert(Line.Caption).second);
    EXPECT_TRUE(Headings.insert(Line.Heading).second);
    EXPECT_EQ(Marked.*Line.Member, static_cast<double>(I + 1)) << "another line writes the same member";
  }
}

TEST(VerdictText, EveryVerdictHasWordsOfItsOwn) {
  const TVerdict Verdicts[] = {TVerdict::Ill, TVerdict::NotSerious, TVerdict::Low, TVerdict::GoSell};
  std::set<std::string_view> Seen;
  for (const TVerdict Verdict : Verdicts) {
    EXPECT_FALSE(VerdictText(Verdict).empty());
    EXPECT_TRUE(Seen.insert(VerdictText(Verdict)).second);
  }
  // The list of verdicts above is kept by hand; this fails if VerdictTexts has more entries than
  // the list.
  EXPECT_EQ(Seen.size(), VerdictTexts.size());
  // Tiny but still negative, so rounding it to zero before the comparison could change the
  // verdict.
  EXPECT_EQ(VerdictText(VerdictFor(-1e-300)), "Игрок болен");
  EXPECT_EQ(VerdictText(VerdictFor(1000.5)), "Иди банчить");
}

} // namespace
