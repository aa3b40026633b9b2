// SPDX-License-Identifier: MIT
#include "calc/texts.h"

std::string WithFullStop(std::string_view Message) {
  std::string Shown(Message);
  // The last byte of a multi-byte UTF-8 character is 0x80 or more, so the
  // last byte sorts against the full stop as the last character does.
  if (!Shown.empty() && static_cast<unsigned char>(Shown.back()) > '.')
    Shown += '.';
  return Shown;
}

void AppendUtf8(std::string &Text, char32_t Character) {
  const auto Byte = [](char32_t Bits) { return static_cast<char>(static_cast<unsigned char>(Bits)); };
  if (Character < 0x80) {
    Text += Byte(Character);
  } else if (Character < 0x800) {
    Text += Byte(0xC0 | (Character >> 6));
    Text += Byte(0x80 | (Character & 0x3F));
  } else if (Character < 0x10000) {
    Text += Byte(0xE0 | (Character >> 12));
    Text += Byte(0x80 | ((Character >> 6) & 0x3F));
    Text += Byte(0x80 | (Character & 0x3F));
  } else {
    Text += Byte(0xF0 | (Character >> 18));
    Text += Byte(0x80 | ((Character >> 12) & 0x3F));
    Text += Byte(0x80 | ((Character >> 6) & 0x3F));
    Text += Byte(0x80 | (Character & 0x3F));
  }
}
