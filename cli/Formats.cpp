// SPDX-License-Identifier: MIT
#include "cli/Formats.h"

#include <charconv>

// Turns values into text for JSON and CSV output, and counts or decodes UTF-8 characters. Each
// function works alone on its argument, with no shared state. Both quoting functions go byte by
// byte, which keeps multi-byte characters intact because all their bytes are 0x80 or above.
std::string JsonString(std::string_view Text) {
  std::string Json;
  Json.reserve(Text.size() + 2);
  Json += '"';
  for (const char C : Text) {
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
  char Text[32];
  // The longest such text has 24 characters, as in -2.2250738585072014e-308, so 32 bytes hold it;
  // no terminator is written, hence the pointer pair.
  const auto End = std::to_chars(Text, Text + sizeof Text, Value).ptr;
  return {Text, End};
}

std::string CsvField(std::string_view Text) {
  if (Text.find_first_of(",\"\r\n") == std::string_view::npos) {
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

std::optional<char32_t> SingleCharacter(std::string_view Text) {
  if (Text.empty()) {
    return std::nullopt;
  }
  const auto Lead = static_cast<unsigned char>(Text[0]);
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
  // Settled before the loop, so Text[I] stays in bounds and a second character is refused.
  if (Text.size() != Length) {
    return std::nullopt;
  }
  for (std::size_t I = 1; I < Length; ++I) {
    const auto Byte = static_cast<unsigned char>(Text[I]);
    if ((Byte & 0xC0) != 0x80) {
      return std::nullopt;
    }
    Value = (Value << 6) | (Byte & 0x3Fu);
  }
  // E0 80 80 gives 0, below 0x800; F4 90 80 80 gives 0x110000, past the last code point.
  if (Value < Least || Value > 0x10FFFF || (Value >= 0xD800 && Value <= 0xDFFF)) {
    return std::nullopt;
  }
  return Value;
}
