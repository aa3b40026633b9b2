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
