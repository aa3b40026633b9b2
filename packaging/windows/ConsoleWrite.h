// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string_view>

// Writes UTF-16 text to a console with WriteConsoleW, in chunks the console
// takes; stops at the first failure (a closed console).
inline void WriteToConsole(HANDLE Console, std::wstring_view Text) {
  while (!Text.empty()) {
    DWORD Written = 0;
    const DWORD Chunk = Text.size() > 8192 ? 8192 : static_cast<DWORD>(Text.size());
    if (!WriteConsoleW(Console, Text.data(), Chunk, &Written, nullptr) || Written == 0) {
      return;
    }
    Text.remove_prefix(Written);
  }
}
