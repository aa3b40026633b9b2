// SPDX-License-Identifier: MIT
// The console on Windows: the program is a GUI program there, started without
// one.
#include "cli/Console.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

std::vector<std::string> Utf8Arguments(int argc, char **argv) {
  int Count = 0;
  if (LPWSTR *Wide = CommandLineToArgvW(GetCommandLineW(), &Count)) {
    std::vector<std::string> Arguments;
    for (int I = 0; I < Count; ++I) {
      const int Size = WideCharToMultiByte(CP_UTF8, 0, Wide[I], -1, nullptr, 0, nullptr, nullptr);
      std::string Text(static_cast<std::size_t>(Size > 0 ? Size : 1), '\0');
      WideCharToMultiByte(CP_UTF8, 0, Wide[I], -1, Text.data(), Size, nullptr, nullptr);
      Text.resize(Text.size() - 1);
      Arguments.push_back(std::move(Text));
    }
    LocalFree(Wide);
    return Arguments;
  }
  return {argv, argv + argc};
}

namespace {

bool Unconnected(DWORD Handle) { return GetFileType(GetStdHandle(Handle)) == FILE_TYPE_UNKNOWN; }

} // namespace

bool ReaderStoppedEarly() {
  const DWORD Error = GetLastError();
  return errno == EPIPE || Error == ERROR_BROKEN_PIPE || Error == ERROR_NO_DATA ||
         Error == ERROR_PIPE_NOT_CONNECTED;
}

TConsole::TConsole() {
  const bool NoOutput = Unconnected(STD_OUTPUT_HANDLE);
  const bool NoError = Unconnected(STD_ERROR_HANDLE);
  if ((NoOutput || NoError) && AttachConsole(ATTACH_PARENT_PROCESS)) {
    if (NoOutput) {
      std::freopen("CONOUT$", "w", stdout);
    }
    if (NoError) {
      std::freopen("CONOUT$", "w", stderr);
    }
  }
  OutputCodePage_ = GetConsoleOutputCP();
  if (OutputCodePage_ != 0) {
    SetConsoleOutputCP(CP_UTF8);
  }
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

TConsole::~TConsole() {
  std::fflush(stdout);
  std::fflush(stderr);
  if (OutputCodePage_ != 0) {
    SetConsoleOutputCP(OutputCodePage_);
  }
}
