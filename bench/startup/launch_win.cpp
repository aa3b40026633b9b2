// SPDX-License-Identifier: MIT
// The Windows launcher of the start-up benchmark: starts a first-paint probe
// and prints how long it took from CreateProcess to the first paint of its
// main window, the CPU time it had used by then, and its working set then
// (current and peak):
//   <ms> <CPU ms> <KiB> <KiB>
// Usage: startup_launch PROBE.exe [ARG...]   (arguments without quotes in them)
#include <cstdio>
#include <string>
#include <string_view>

#include <windows.h>

namespace {

int fail(const char *what) {
  std::fprintf(stderr, "startup_launch: %s (error %lu)\n", what, GetLastError());
  return 1;
}

bool parse(std::string_view &text, long long &value) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  std::size_t used = 0;
  try {
    value = std::stoll(std::string(text), &used);
  } catch (...) {
    return false;
  }
  text.remove_prefix(used);
  return true;
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_launch PROBE.exe [ARG...]\n");
    return 2;
  }
  std::string commandLine;
  for (int i = 1; i < argc; ++i) {
    commandLine += (i > 1 ? " \"" : "\"") + std::string(argv[i]) + '"';
  }

  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0) ||
      !SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0)) {
    return fail("cannot make a pipe");
  }
  // The probe's warnings go where ours go.
  HANDLE errors = nullptr;
  DuplicateHandle(GetCurrentProcess(), GetStdHandle(STD_ERROR_HANDLE), GetCurrentProcess(), &errors, 0, TRUE,
                  DUPLICATE_SAME_ACCESS);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = errors;
  PROCESS_INFORMATION process{};

  LARGE_INTEGER frequency{};
  LARGE_INTEGER started{};
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&started);
  if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                      &process)) {
    return fail(("cannot start " + commandLine).c_str());
  }
  CloseHandle(writeEnd);
  CloseHandle(process.hThread);

  // Up to the line's end, or the end of the pipe when the probe exits first.
  std::string line;
  char buffer[128];
  DWORD got = 0;
  while (line.find('\n') == std::string::npos && ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) &&
         got > 0) {
    line.append(buffer, got);
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  if (status != 0) {
    std::fprintf(stderr, "startup_launch: %s ended with exit code %lu\n", argv[1], status);
    return 1;
  }

  std::string_view text(line);
  long long paintTicks = 0;
  long long cpuNs = 0;
  long long workingSetKiB = 0;
  long long peakKiB = 0;
  if (!parse(text, paintTicks) || !parse(text, cpuNs) || !parse(text, workingSetKiB) ||
      !parse(text, peakKiB)) {
    std::fprintf(stderr, "startup_launch: %s\n",
                 line.empty() ? "the probe wrote nothing"
                              : "the probe's line is not \"<ticks> <ns> <KiB> <KiB>\"");
    return 1;
  }
  const double ms =
      static_cast<double>(paintTicks - started.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
  std::printf("%.3f %.3f %lld %lld\n", ms, static_cast<double>(cpuNs) / 1e6, workingSetKiB, peakKiB);
  return 0;
}
