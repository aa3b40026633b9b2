// SPDX-License-Identifier: MIT
#include <cstdint>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "tests/common/Seed.h"

namespace {

// Checks how the seed of a randomised test is read from text and how it is printed for a replay.
// ParseSeed takes the text and a default, and its result carries either the seed with an empty
// Error or an Error that quotes the refused text. The last test joins both directions by feeding
// the end of SeedLine's output back to ParseSeed. The default differs from the seeds the tests
// write out, so getting it back shows that the text was taken as unset.
constexpr std::uint64_t Default = 777;

TEST(ParseSeed, ReadsWhatCReadsAsAWholeNumber) {
  struct TCase {
    const char *Name;
    std::string_view Text;
    std::uint64_t Seed;
  };
  // The prefix picks the base as in a C literal: "017" is octal, 1 * 8 + 7 = 15. The largest
  // 64-bit value is accepted in all three bases.
  const TCase Cases[] = {
      {"set but empty is unset", "", Default},
      {"only spaces is unset", " \t ", Default},
      {"zero", "0", 0},
      {"zero in octal", "00", 0},
      {"decimal", "20260101", 20260101},
      {"hex", "0x7AB1E7C1", 0x7AB1E7C1},
      {"hex, capital X and small digits", "0X7ab1e7c1", 0x7AB1E7C1},
      {"octal", "017", 15},
      {"spaces and tabs around", " \t12\t ", 12},
      {"the top in decimal", "18446744073709551615", UINT64_MAX},
      {"the top in hex", "0xFFFFFFFFFFFFFFFF", UINT64_MAX},
      {"the top in octal", "01777777777777777777777", UINT64_MAX},
      {"past 32 bits", "4294967296", std::uint64_t{1} << 32},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TSeedReading Reading = ParseSeed(Case.Text, Default);
    EXPECT_EQ(Reading.Error, "");
    EXPECT_EQ(Reading.Seed, Case.Seed);
  }
}

TEST(ParseSeed, RefusesAnythingElseAndSaysWhy) {
  struct TCase {
    const char *Name;
    std::string_view Text;
    std::string_view Why;
  };
  // A leading 0 means octal, so "08" is refused rather than read as eight, and "12F" has no prefix
  // that would allow the F. Texts that are well formed but reach 2^64 get a reason of their own.
  const TCase Cases[] = {
      {"a word", "abc", "is not a number"},
      {"digits then letters", "12abc", "is not a number"},
      {"minus", "-1", "is not a number"},
      {"plus", "+5", "is not a number"},
      {"exponent", "1e3", "is not a number"},
      {"a fraction", "1.5", "is not a number"},
      {"two numbers", "1 2", "is not a number"},
      {"hex prefix alone", "0x", "is not a number"},
      {"hex digit in decimal", "12F", "is not a number"},
      {"eight in octal", "08", "is not a number"},
      {"one past the top", "18446744073709551616", "is too large"},
      {"far past the top", "99999999999999999999999", "is too large"},
      {"one past the top in hex", "0x10000000000000000", "is too large"},
      {"one past the top in octal", "02000000000000000000000", "is too large"},
  };
  for (const TCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    const TSeedReading Reading = ParseSeed(Case.Text, Default);
    const std::string Quoted =
        "TABLETKI_SEED=\"" + std::string(Case.Text) + "\" " + std::string(Case.Why) + ":";
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The wording after the colon stays free to change.
    EXPECT_EQ(Reading.Error.rfind(Quoted, 0), 0u) << Reading.Error;
  }
}

// A seed copied from the printed line replays the run it came from.
TEST(SeedLine, EndsInTheAssignmentThatReadsBackTheSeed) {
  for (const std::uint64_t Seed :
       {std::uint64_t{0}, std::uint64_t{20260101}, std::uint64_t{0x7AB1E7C1}, UINT64_MAX}) {
    const std::string Line = SeedLine("RandomTest", Seed);
    const std::string Prefix = "[ seed     ] RandomTest: TABLETKI_SEED=";
    // Must stop the test on failure: substr below throws if the line is shorter than the prefix.
    ASSERT_EQ(Line.rfind(Prefix, 0), 0u) << Line;
    // Everything after the prefix is parsed, so extra words at the end of the line would fail as a
    // bad seed.
    const TSeedReading Reading = ParseSeed(std::string_view(Line).substr(Prefix.size()), Default);
    EXPECT_EQ(Reading.Error, "");
    EXPECT_EQ(Reading.Seed, Seed) << Line;
  }
}

} // namespace
