// SPDX-License-Identifier: MIT
#include "cli/Formats.h"

#include <algorithm>
#include <charconv>
#include <string_view>

// Writes and checks the small pieces of text the output formats are built from: JSON strings and
// numbers, CSV fields, and UTF-8 counting, decoding and naming. The functions keep no state and do
// not call each other. DecodeUtf8 validates its input, while the JSON, CSV and counting functions
// pass bytes of 0x80 and above through unchecked.
std::string JsonString(std::string_view Text) {
  std::string Json;
  Json.reserve(Text.size() + 2);
  Json += '"';
  for (const char C : Text) {
    // Compared as a signed char, the bytes of Cyrillic letters would be negative and be escaped as
    // controls.
    const auto Byte = static_cast<unsigned char>(C);
    if (C == '"' || C == '\\') {
      Json += '\\';
      Json += C;
    } else if (Byte < 0x20) {
      static constexpr char Hex[] = "0123456789abcdef";
      Json += "\\u00";
      Json += Hex[Byte >> 4];
      Json += Hex[Byte & 0xF];
    } else {
      Json += C;
    }
  }
  Json += '"';
  return Json;
}

std::string JsonNumber(double Value) {
  // The shortest form of a double takes at most 24 characters, so the conversion cannot run out of
  // room.
  char Text[32];
  const std::string_view Shortest(Text, std::to_chars(Text, Text + sizeof Text, Value).ptr);
  // A whole number written plainly has every digit of its exact value; past
  // 2^53 those can be more than the double needs.
  if (Shortest.find_first_of(".e") != std::string_view::npos) {
    return std::string(Shortest);
  }
  char Scientific[32];
  const std::string_view Digits(
      Scientific,
      std::to_chars(Scientific, Scientific + sizeof Scientific, Value, std::chars_format::scientific).ptr);
  const std::size_t E = Digits.find('e');
  // Significant digits are what stands before the e without point and sign: 4.6116860141324206e+18
  // has 18 characters there, so 17 digits.
  const std::size_t Needed = E - (Digits.find('.') < E ? 1 : 0) - (Digits.starts_with('-') ? 1 : 0);
  const std::string_view Plain = Shortest.substr(Shortest.starts_with('-') ? 1 : 0);
  // Trailing zeros do not count as digits, so 5000 needs one and stays plain, while
  // 4611686014132420608 has 19 against 17 and goes scientific. For 0 nothing is left to count, and
  // it stays plain.
  if (Plain.substr(0, Plain.find_last_not_of('0') + 1).size() <= Needed) {
    return std::string(Shortest);
  }
  std::string Exponent(Digits.substr(E + 1));
  if (Exponent.starts_with('+')) {
    Exponent.erase(0, 1);
  }
  // The last digit is kept even if it is a zero, so the exponent is never empty.
  Exponent.erase(0, std::min(Exponent.find_first_not_of('0'), Exponent.size() - 1));
  return std::string(Digits.substr(0, E + 1)) + Exponent;
}

std::string CsvField(std::string_view Text, char Delimiter) {
  const char Special[] = {Delimiter, '"', '\r', '\n'};
  if (Text.find_first_of(std::string_view(Special, sizeof Special)) == std::string_view::npos) {
    return std::string(Text);
  }
  std::string Field;
  Field.reserve(Text.size() + 2);
  Field += '"';
  for (const char C : Text) {
    if (C == '"') {
      Field += '"';
    }
    Field += C;
  }
  Field += '"';
  return Field;
}

std::size_t CharacterCount(std::string_view Text) {
  std::size_t Count = 0;
  for (const char C : Text) {
    if ((static_cast<unsigned char>(C) & 0xC0) != 0x80) {
      ++Count;
    }
  }
  return Count;
}

std::optional<std::u32string> DecodeUtf8(std::string_view Text) {
  std::u32string Decoded;
  std::size_t I = 0;
  while (I < Text.size()) {
    const auto Lead = static_cast<unsigned char>(Text[I]);
    std::size_t Length = 0;
    char32_t Value = 0;
    char32_t Least = 0; // the smallest value of this length, so overlong forms fail
    if (Lead < 0x80) {
      Length = 1;
      Value = Lead;
    } else if (Lead >= 0xC2 && Lead < 0xE0) {
      Length = 2;
      Value = Lead & 0x1Fu;
      Least = 0x80;
    } else if (Lead >= 0xE0 && Lead < 0xF0) {
      Length = 3;
      Value = Lead & 0x0Fu;
      Least = 0x800;
    } else if (Lead >= 0xF0 && Lead < 0xF5) {
      Length = 4;
      Value = Lead & 0x07u;
      Least = 0x10000;
    } else {
      return std::nullopt;
    }
    if (Text.size() - I < Length) {
      return std::nullopt;
    }
    for (std::size_t K = 1; K < Length; ++K) {
      const auto Byte = static_cast<unsigned char>(Text[I + K]);
      if ((Byte & 0xC0) != 0x80) {
        return std::nullopt;
      }
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
      Value = (Value << 6) | (Byte & 0x3Fu);
    }
    if (Value < Least || Value > 0x10FFFF || (Value >= 0xD800 && Value <= 0xDFFF)) {
      return std::nullopt;
    }
    Decoded += Value;
    I += Length;
  }
  return Decoded;
}

std::string CodePointNames(std::u32string_view Text) {
  static constexpr char Hex[] = "0123456789ABCDEF";
  std::string Names;
  for (const char32_t C : Text) {
    if (!Names.empty()) {
      Names += ' ';
    }
    std::string Digits;
    for (char32_t Rest = C; Rest != 0 || Digits.size() < 4; Rest >>= 4) {
      Digits.insert(Digits.begin(), Hex[Rest & 0xF]);
    }
    Names += "U+" + Digits;
  }
  return Names;
}
