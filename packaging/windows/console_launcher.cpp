// SPDX-License-Identifier: MIT
// morvane-tabletki.com: the program's face in cmd.exe, PowerShell and Windows
// Terminal. morvane-tabletki.exe is a GUI program, so a shell neither waits
// for it nor keeps its exit status, and a double-click must not open a
// console. This small console program sits beside it; the shells try .COM
// before .EXE (PATHEXT), so a bare "morvane-tabletki" starts it. It runs the
// .exe beside itself with the same arguments, waits for it and exits with its
// status. A redirected stream is handed to the program as it is. A console is
// fed through a pipe and written with WriteConsoleW in whole lines, so the
// text shows right whatever the console's code page and however the program's
// C library cuts its writes. Exit status 1 when the program cannot be started.

#include <windows.h>

#include <string>

#include "packaging/windows/ConsoleRelay.h"
#include "packaging/windows/ConsoleWrite.h"

namespace {

bool IsConsole(HANDLE Handle) {
  DWORD Mode = 0;
  return Handle != nullptr && Handle != INVALID_HANDLE_VALUE && GetConsoleMode(Handle, &Mode) != 0;
}

std::wstring ModulePath() {
  std::wstring Path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD Length = GetModuleFileNameW(nullptr, Path.data(), static_cast<DWORD>(Path.size()));
    if (Length == 0) {
      return {};
    }
    if (Length < Path.size()) {
      Path.resize(Length);
      return Path;
    }
    Path.resize(Path.size() * 2);
  }
}

// The program beside this launcher: the same path, ending in .exe.
std::wstring ProgramPath() {
  std::wstring Path = ModulePath();
  const std::size_t Dot = Path.find_last_of(L".\\/");
  if (Dot != std::wstring::npos && Path[Dot] == L'.') {
    Path.resize(Dot);
  }
  return Path + L".exe";
}

std::wstring Widened(const std::string &Utf8) {
  if (Utf8.empty()) {
    return {};
  }
  const int Size = MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), nullptr, 0);
  std::wstring Wide(static_cast<std::size_t>(Size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, Utf8.data(), static_cast<int>(Utf8.size()), Wide.data(), Size);
  return Wide;
}

// A message of the launcher's own, on standard error whatever it is.
void Complain(const std::wstring &Text) {
  const HANDLE Err = GetStdHandle(STD_ERROR_HANDLE);
  if (IsConsole(Err)) {
    WriteToConsole(Err, Text);
    return;
  }
  const int Size = WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string Utf8(static_cast<std::size_t>(Size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, Text.data(), static_cast<int>(Text.size()), Utf8.data(), Size, nullptr,
                      nullptr);
  DWORD Written = 0;
  WriteFile(Err, Utf8.data(), static_cast<DWORD>(Utf8.size()), &Written, nullptr);
}

std::wstring SystemMessage(DWORD Code) {
  wchar_t *Buffer = nullptr;
  const DWORD Length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                          FORMAT_MESSAGE_IGNORE_INSERTS,
                                      nullptr, Code, 0, reinterpret_cast<wchar_t *>(&Buffer), 0, nullptr);
  std::wstring Text = Length > 0 ? std::wstring(Buffer, Length) : L"error " + std::to_wstring(Code);
  LocalFree(Buffer);
  while (!Text.empty() && (Text.back() == L'\n' || Text.back() == L'\r' || Text.back() == L' ')) {
    Text.pop_back();
  }
  return Text;
}

// An inheritable copy of one of our standard handles, or the handle itself
// when there is none to copy.
HANDLE Inheritable(HANDLE Handle) {
  HANDLE Copy = nullptr;
  if (Handle == nullptr || Handle == INVALID_HANDLE_VALUE ||
      !DuplicateHandle(GetCurrentProcess(), Handle, GetCurrentProcess(), &Copy, 0, TRUE,
                       DUPLICATE_SAME_ACCESS)) {
    return Handle;
  }
  return Copy;
}

// Ends the program with the launcher, so Ctrl+C or a closed console window
// ends it too, as it would end a console program.
HANDLE KillOnCloseJob() {
  const HANDLE Job = CreateJobObjectW(nullptr, nullptr);
  if (Job == nullptr) {
    return nullptr;
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION Limits{};
  Limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  SetInformationJobObject(Job, JobObjectExtendedLimitInformation, &Limits, sizeof Limits);
  return Job;
}

} // namespace

int main() {
  const std::wstring Program = ProgramPath();
  std::wstring CommandLine =
      L"\"" + Program + L"\"" + std::wstring(ArgumentsAfterProgramName(GetCommandLineW()));

  const HANDLE In = GetStdHandle(STD_INPUT_HANDLE);
  const HANDLE Out = GetStdHandle(STD_OUTPUT_HANDLE);
  const HANDLE Err = GetStdHandle(STD_ERROR_HANDLE);
  const bool OutToConsole = IsConsole(Out);
  const bool ErrToConsole = IsConsole(Err);

  // One pipe for whatever goes to the console, so output and errors keep the
  // order the program wrote them in.
  HANDLE ReadEnd = nullptr;
  HANDLE WriteEnd = nullptr;
  if (OutToConsole || ErrToConsole) {
    SECURITY_ATTRIBUTES Inherit{sizeof Inherit, nullptr, TRUE};
    if (!CreatePipe(&ReadEnd, &WriteEnd, &Inherit, 0)) {
      Complain(L"morvane-tabletki: " + SystemMessage(GetLastError()) + L"\n");
      return 1;
    }
    SetHandleInformation(ReadEnd, HANDLE_FLAG_INHERIT, 0);
  }

  STARTUPINFOW Startup{};
  Startup.cb = sizeof Startup;
  Startup.dwFlags = STARTF_USESTDHANDLES;
  Startup.hStdInput = Inheritable(In);
  Startup.hStdOutput = OutToConsole ? WriteEnd : Inheritable(Out);
  Startup.hStdError = ErrToConsole ? WriteEnd : Inheritable(Err);

  PROCESS_INFORMATION Process{};
  const BOOL Started = CreateProcessW(Program.c_str(), CommandLine.data(), nullptr, nullptr, TRUE,
                                      CREATE_SUSPENDED, nullptr, nullptr, &Startup, &Process);
  const DWORD StartError = GetLastError();
  for (const HANDLE Handle : {Startup.hStdInput, Startup.hStdOutput, Startup.hStdError}) {
    if (Handle != In && Handle != Out && Handle != Err && Handle != WriteEnd && Handle != nullptr &&
        Handle != INVALID_HANDLE_VALUE) {
      CloseHandle(Handle);
    }
  }
  // Only the program may hold the pipe's write end, so reading ends with it.
  if (WriteEnd != nullptr) {
    CloseHandle(WriteEnd);
  }
  if (!Started) {
    Complain(L"morvane-tabletki: cannot start " + Program + L": " + SystemMessage(StartError) + L"\n");
    return 1;
  }

  const HANDLE Job = KillOnCloseJob();
  if (Job != nullptr) {
    AssignProcessToJobObject(Job, Process.hProcess);
  }
  ResumeThread(Process.hThread);
  CloseHandle(Process.hThread);

  if (ReadEnd != nullptr) {
    const HANDLE Console = OutToConsole ? Out : Err;
    TConsoleAssembler Assembler;
    char Buffer[4096];
    DWORD Read = 0;
    while (ReadFile(ReadEnd, Buffer, sizeof Buffer, &Read, nullptr) && Read > 0) {
      WriteToConsole(Console, Widened(Assembler.Take(std::string_view(Buffer, Read))));
    }
    WriteToConsole(Console, Widened(Assembler.Finish()));
    CloseHandle(ReadEnd);
  }

  WaitForSingleObject(Process.hProcess, INFINITE);
  DWORD Status = 1;
  GetExitCodeProcess(Process.hProcess, &Status);
  CloseHandle(Process.hProcess);
  return static_cast<int>(Status);
}
