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

#include <string>
#include <string_view>
#include <thread>

#include "cli/Translate.h"
#include "packaging/windows/ConsoleRelay.h"
#include "packaging/windows/ConsoleWrite.h"

// Converts the UTF-16 command line to UTF-8, falling back to argv if splitting fails, and connects
// the standard streams to the parent's console. TConsole's constructor attaches before it switches
// the code page; its destructor flushes before restoring it.
std::vector<std::string> Utf8Arguments(int argc, char **argv) {
  int Count = 0;
  if (LPWSTR *Wide = CommandLineToArgvW(GetCommandLineW(), &Count)) {
    std::vector<std::string> Arguments;
    for (int I = 0; I < Count; ++I) {
      const int Size = WideCharToMultiByte(CP_UTF8, 0, Wide[I], -1, nullptr, 0, nullptr, nullptr);
      // Size includes the terminating null, dropped below: "abc" gives 4, then 3. A failed
      // conversion gives 0, so 1 keeps the resize from wrapping.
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

// A stream redirected to a file or pipe has a known type and is left alone.
bool Unconnected(DWORD Handle) { return GetFileType(GetStdHandle(Handle)) == FILE_TYPE_UNKNOWN; }

bool IsConsole(DWORD Handle) {
  DWORD Mode = 0;
  return GetConsoleMode(GetStdHandle(Handle), &Mode) != 0;
}

// Typed with its extension in a console, the program (a GUI program) runs
// beside the shell, which need not wait for it and does not get its exit
// status. Its output still reaches that console: through a pipe, and from
// there in whole lines as UTF-16, so it reads right whatever the console's
// code page and however the C library cuts its writes (a byte at a time, to
// a console, which shows each byte of a character as a character of its
// own). One program, one console.
struct TConsoleFeed {
  HANDLE Console = INVALID_HANDLE_VALUE;
  std::thread Relay;
};
TConsoleFeed Feed;

// The last line, in the language the program spoke.
constexpr const char *TypedWithExtension = QT_TRANSLATE_NOOP(
    "cli", "Type morvane-tabletki without .exe so the shell waits and gets the exit status.");

void WriteUtf8ToConsole(HANDLE Console, std::string_view Utf8) {
  if (Utf8.empty()) {
    return;
  }
  const int Size = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
  std::wstring Text(static_cast<std::size_t>(Size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), Text.data(), Size);
  WriteToConsole(Console, Text);
}

void RelayToConsole(HANDLE Read, HANDLE Console) {
  TConsoleAssembler Assembler;
  char Buffer[4096];
  DWORD Got = 0;
  while (ReadFile(Read, Buffer, sizeof Buffer, &Got, nullptr) && Got > 0) {
    WriteUtf8ToConsole(Console, Assembler.Take({Buffer, Got}));
  }
  WriteUtf8ToConsole(Console, Assembler.Finish());
  CloseHandle(Read);
}

// Points `Stream` at the file descriptor `Target`; a GUI program's streams
// start with none, so it first gets one of its own.
void Redirect(FILE *Stream, int Target) {
  if (_fileno(Stream) < 0) {
    std::freopen("NUL", "wb", Stream);
  }
  _dup2(Target, _fileno(Stream));
}

bool FeedConsole(bool Output, bool Error) {
  Feed.Console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE Read = nullptr;
  HANDLE Write = nullptr;
  if (Feed.Console == INVALID_HANDLE_VALUE || !CreatePipe(&Read, &Write, nullptr, 0)) {
    return false;
  }
  const int Pipe = _open_osfhandle(reinterpret_cast<intptr_t>(Write), _O_WRONLY | _O_BINARY);
  if (Output) {
    Redirect(stdout, Pipe);
  }
  if (Error) {
    Redirect(stderr, Pipe);
  }
  _close(Pipe);
  // The shell has shown its prompt already; the lines start on a line of their own.
  WriteUtf8ToConsole(Feed.Console, "\r\n");
  Feed.Relay = std::thread(RelayToConsole, Read, Feed.Console);
  return true;
}

// Closing the streams' ends of the pipe ends the relay, which then writes
// what was left; the last line says how to have the shell wait.
void EndConsoleFeed() {
  const int Nowhere = _open("NUL", _O_WRONLY | _O_BINARY);
  for (FILE *Stream : {stdout, stderr}) {
    std::fflush(Stream);
    _dup2(Nowhere, _fileno(Stream));
  }
  _close(Nowhere);
  Feed.Relay.join();
  WriteUtf8ToConsole(Feed.Console, Text(TypedWithExtension) + "\r\n");
  CloseHandle(Feed.Console);
}

} // namespace

bool ReaderStoppedEarly() {
  const DWORD Error = GetLastError();
  return errno == EPIPE || Error == ERROR_BROKEN_PIPE || Error == ERROR_NO_DATA ||
         Error == ERROR_PIPE_NOT_CONNECTED;
}

TConsole::TConsole() {
  const bool NoOutput = Unconnected(STD_OUTPUT_HANDLE);
  const bool NoError = Unconnected(STD_ERROR_HANDLE);
  const bool Attached = (NoOutput || NoError) && AttachConsole(ATTACH_PARENT_PROCESS);
  // Some shells hand a GUI program their console itself.
  const bool OutputToConsole = (Attached && NoOutput) || IsConsole(STD_OUTPUT_HANDLE);
  const bool ErrorToConsole = (Attached && NoError) || IsConsole(STD_ERROR_HANDLE);
  if ((OutputToConsole || ErrorToConsole) && FeedConsole(OutputToConsole, ErrorToConsole)) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return;
  }
  OutputCodePage_ = GetConsoleOutputCP();
  if (OutputCodePage_ != 0) {
    SetConsoleOutputCP(CP_UTF8);
  }
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

TConsole::~TConsole() {
  if (Feed.Relay.joinable()) {
    EndConsoleFeed();
    return;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  if (OutputCodePage_ != 0) {
    SetConsoleOutputCP(OutputCodePage_);
  }
}
