// SPDX-License-Identifier: MIT
#include "calc/strtoint.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Checks the reading of a text as a 32-bit integer: decimal with an optional sign, or unsigned
// hexadecimal after $, x or 0x, with spaces allowed only in front. Accepted and Rejected list the
// edge forms, and later tests cover very long texts, every possible byte after a digit, and values
// around the powers of two written in eight ways. Output variables are filled beforehand with a
// value that shows whether the call wrote to them.
struct TAcceptCase {
  const char *Name;
  // A std::string keeps its length, which the row with an embedded NUL needs.
  std::string Text;
  std::int32_t Value;
};

// Hexadecimal describes the 32 bits themselves, so $FFFFFFFF is -1 and $80000000 is the minimum.
// Decimal must fit the signed range, and leading zeros do not count towards the length in either
// form.
const TAcceptCase Accepted[] = {
    {"plain", "12", 12},
    {"zero", "0", 0},
    {"leading spaces", "   12", 12},
    {"plus", "+12", 12},
    {"minus", "-12", -12},
    {"leading zeros", "-0007", -7},
    {"max", "2147483647", INT32_MAX},
    {"min", "-2147483648", INT32_MIN},
    {"min with zeros", "-000002147483648", INT32_MIN},
    {"dollar", "$1F", 31},
    {"x", "x1F", 31},
    {"X", "X1f", 31},
    {"0x", "0x1F", 31},
    {"0X", "0X1f", 31},
    {"hex with spaces", "  $ff", 255},
    {"hex leading zeros", "$000000000FF", 255},
    {"hex all ones", "$FFFFFFFF", -1},
    {"hex sign bit", "$80000000", INT32_MIN},
    {"hex max positive", "$7FFFFFFF", INT32_MAX},
};

// Value is not read for these rows. In the NUL row the literal is split because "\02" would be a
// single octal escape; the length 3 covers the 1, the NUL and the 2.
const TAcceptCase Rejected[] = {
    {"empty", "", 0},
    {"spaces only", "   ", 0},
    {"trailing space", "12 ", 0},
    {"tab before", "\t12", 0},
    {"lone plus", "+", 0},
    {"lone minus", "-", 0},
    {"space after sign", "- 5", 0},
    {"two signs", "--5", 0},
    {"lone dollar", "$", 0},
    {"lone 0x", "0x", 0},
    {"signed hex", "-$1F", 0},
    {"plus hex", "+$1F", 0},
    {"double zero before x", "00x12", 0},
    {"bad hex digit", "$1G", 0},
    {"decimal point", "1.5", 0},
    {"exponent", "1e3", 0},
    {"one past max", "2147483648", 0},
    {"one past min", "-2147483649", 0},
    {"huge", "99999999999999999999999", 0},
    {"hex 33 bits", "$100000000", 0},
    {"cyrillic", "\xD0\xB0", 0},
    {"invalid utf-8", "1\xFF", 0},
    {"embedded nul",
     std::string("1\0"
                 "2",
                 3),
     0},
};

TEST(TryStrToInt, AcceptsDecimalAndHexadecimalForms) {
  for (const TAcceptCase &Case : Accepted) {
    SCOPED_TRACE(Case.Name);
    std::int32_t Value = 12345;
    ASSERT_TRUE(TryStrToInt(Case.Text, Value));
    EXPECT_EQ(Value, Case.Value);
  }
}

TEST(TryStrToInt, RejectsEverythingElseWithoutTouchingTheValue) {
  for (const TAcceptCase &Case : Rejected) {
    SCOPED_TRACE(Case.Name);
    // No valid prefix may leak out: for "12 " the variable must still hold 12345, not 12.
    std::int32_t Value = 12345;
    EXPECT_FALSE(TryStrToInt(Case.Text, Value));
    EXPECT_EQ(Value, 12345);
  }
}

TEST(TryStrToInt, HandlesVeryLongTexts) {
  std::int32_t Value = 0;
  // Leading zeros add nothing to the value, so their number must not count as overflow.
  EXPECT_TRUE(TryStrToInt(std::string(100000, '0') + "1", Value));
  EXPECT_EQ(Value, 1);
  EXPECT_TRUE(TryStrToInt(std::string(100000, ' ') + "$" + std::string(100000, '0') + "A", Value));
  EXPECT_EQ(Value, 10);
  // Overflow has to be noticed however many digits follow, not wrapped into some valid value.
  EXPECT_FALSE(TryStrToInt(std::string(100000, '9'), Value));
  EXPECT_FALSE(TryStrToInt(std::string(100000, ' '), Value));
}

TEST(TryStrToInt, EveryByteAfterADigitFailsUnlessItIsADigit) {
  for (int Byte = 0; Byte < 256; ++Byte) {
    // The braces build the string from two characters, so byte 0 is kept as content instead of
    // ending the text.
    const std::string Text = {'7', static_cast<char>(Byte)};
    std::int32_t Value = 0;
    SCOPED_TRACE(Byte);
    EXPECT_EQ(TryStrToInt(Text, Value), Byte >= '0' && Byte <= '9');
  }
}

TEST(TryStrToInt, EveryFormOfAValueReadsBackAsTheValue) {
  std::vector<std::int32_t> Values = {0, INT32_MIN, INT32_MAX};
  // Stops at 2^30, so each power, its negative and their neighbours fit 32 bits. Small shifts
  // produce duplicates, which do no harm.
  for (int Shift = 0; Shift < 31; ++Shift)
    for (const std::int64_t Near : {std::int64_t{1} << Shift, -(std::int64_t{1} << Shift)})
      for (const std::int64_t Step : {-1, 0, 1})
        Values.push_back(static_cast<std::int32_t>(Near + Step));
  for (const std::int32_t Value : Values) {
    // INT32_MIN has no positive counterpart in 32 bits, so the sign is removed in 64.
    const std::int64_t Wide = Value;
    const std::string Decimal = std::to_string(Wide < 0 ? -Wide : Wide);
    char Hex[16];
    // Masked to the low 32 bits, a negative value prints as its two's complement: -1 gives
    // FFFFFFFF.
    std::snprintf(Hex, sizeof Hex, "%X",
                  static_cast<unsigned>(static_cast<std::uint32_t>(Wide & 0xFFFFFFFF)));
    const std::string Forms[] = {
        std::to_string(Value),        (Value < 0 ? "-00" : "+00") + Decimal,
        "  " + std::to_string(Value), std::string("$") + Hex,
        std::string("x0") + Hex,      std::string("X") + Hex,
        std::string("0x") + Hex,      std::string(" 0X00") + Hex,
    };
    for (const std::string &Form : Forms) {
      SCOPED_TRACE(Form);
      // Flipping the lowest bit gives a start that differs from Value, so a call that returns true
      // without writing is caught.
      std::int32_t Back = Value ^ 1;
      EXPECT_TRUE(TryStrToInt(Form, Back));
      EXPECT_EQ(Back, Value);
    }
  }
}

} // namespace
