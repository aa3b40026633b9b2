// SPDX-License-Identifier: MIT
// The probe's report on Linux: the line of FirstPaintProbe.h, to the file
// descriptor named by TABLETKI_PROBE_FD.
#include "FirstPaintReport.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr auto fdVariable = "TABLETKI_PROBE_FD";

int reportDescriptor() {
  const char *text = std::getenv(fdVariable);
  if (text == nullptr) {
    return STDOUT_FILENO;
  }
  const std::string_view value(text);
  int fd = -1;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), fd);
  if (error != std::errc() || end != value.data() + value.size() || fd < 0) {
    std::fprintf(stderr, "startup probe: %s=\"%s\" is not a file descriptor\n", fdVariable, text);
    std::exit(2);
  }
  return fd;
}

// The "<name>:   <number> kB" line of /proc/self/status, or -1.
long statusKiB(std::string_view status, std::string_view name) {
  const std::size_t at = status.find(name);
  if (at == std::string_view::npos) {
    return -1;
  }
  std::string_view rest = status.substr(at + name.size());
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  long value = -1;
  std::from_chars(rest.data(), rest.data() + rest.size(), value);
  return value;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

long long nanoseconds(const timespec &time) {
  return static_cast<long long>(time.tv_sec) * 1'000'000'000LL + time.tv_nsec;
}

bool report(int fd) {
  // The clocks first, so reading /proc is not counted.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  timespec cpu{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);

  std::array<char, 4096> status{};
  std::size_t length = 0;
  const int file = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (file >= 0) {
    ssize_t got = 0;
    while ((got = ::read(file, status.data() + length, status.size() - length)) > 0) {
      length += static_cast<std::size_t>(got);
    }
    ::close(file);
  }
  const std::string_view text(status.data(), length);

  std::array<char, 96> line{};
  const int size = std::snprintf(line.data(), line.size(), "%lld %lld %ld %ld\n", nanoseconds(now),
                                 nanoseconds(cpu), statusKiB(text, "VmRSS:"), statusKiB(text, "VmHWM:"));
  return size > 0 && writeAll(fd, std::string_view(line.data(), static_cast<std::size_t>(size)));
}

// Read as the program starts, so a bad value stops it at once and the
// report does nothing but read the clocks and write.
const int probeFd = reportDescriptor();

} // namespace

bool reportFirstPaint() {
  if (report(probeFd)) {
    return true;
  }
  std::fprintf(stderr, "startup probe: cannot write to descriptor %d: %s\n", probeFd, std::strerror(errno));
  return false;
}
