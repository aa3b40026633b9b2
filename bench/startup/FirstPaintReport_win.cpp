// SPDX-License-Identifier: MIT
// The probe's report on Windows: the line
//   <QueryPerformanceCounter ticks> <CPU ns> <working set KiB> <peak KiB>
// goes to the standard output handle, which startup_launch makes a pipe (a GUI program has
// no console, and wine passes no file descriptors).
#include "FirstPaintReport.h"

#include <array>
#include <cstdio>

#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

bool reportFirstPaint() {
  // The clocks first, so asking for the memory is not counted.
  LARGE_INTEGER now{};
  QueryPerformanceCounter(&now);
  // Kernel and user time of every thread, in 100 ns units.
  FILETIME created{};
  FILETIME exited{};
  FILETIME kernel{};
  FILETIME user{};
  long long cpuNs = -1;
  if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user)) {
    const auto ticks = [](const FILETIME &time) {
      return static_cast<long long>((static_cast<unsigned long long>(time.dwHighDateTime) << 32) |
                                    time.dwLowDateTime);
    };
    cpuNs = (ticks(kernel) + ticks(user)) * 100;
  }

  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  long long workingSetKiB = -1;
  long long peakKiB = -1;
  if (GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory)) {
    workingSetKiB = static_cast<long long>(memory.WorkingSetSize / 1024);
    peakKiB = static_cast<long long>(memory.PeakWorkingSetSize / 1024);
  }

  std::array<char, 96> line{};
  const int size = std::snprintf(line.data(), line.size(), "%lld %lld %lld %lld\n",
                                 static_cast<long long>(now.QuadPart), cpuNs, workingSetKiB, peakKiB);
  DWORD written = 0;
  const HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  // One write: a pipe takes a line this short whole.
  return size > 0 && out != nullptr && out != INVALID_HANDLE_VALUE &&
         WriteFile(out, line.data(), static_cast<DWORD>(size), &written, nullptr) &&
         written == static_cast<DWORD>(size);
}
