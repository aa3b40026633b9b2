// SPDX-License-Identifier: MIT
// Runs a first-paint probe and prints how long it took from exec to the first
// paint of its main window, the CPU time it had used by then, and its resident
// memory then:
//   <ms> <CPU ms> <VmRSS KiB> <VmHWM KiB>
// Usage: startup_launch PROBE [ARG...]
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

constexpr int timeoutMs = 30'000;

std::int64_t monotonicNs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

[[noreturn]] void fail(const char *what) {
  std::fprintf(stderr, "startup_launch: %s\n", what);
  std::exit(1);
}

// Reads the probe's one line, or gives up when the probe exits first or the
// time runs out.
std::string readLine(int fd, pid_t child) {
  std::string line;
  const std::int64_t deadline = monotonicNs() + std::int64_t{timeoutMs} * 1'000'000;
  while (line.find('\n') == std::string::npos) {
    pollfd watch{fd, POLLIN, 0};
    const auto left = static_cast<int>((deadline - monotonicNs()) / 1'000'000);
    const int ready = left > 0 ? ::poll(&watch, 1, left) : 0;
    if (ready < 0 && errno == EINTR) {
      continue;
    }
    if (ready <= 0) {
      ::kill(child, SIGKILL);
      ::waitpid(child, nullptr, 0);
      fail(ready == 0 ? "the probe painted no main window in 30 s" : std::strerror(errno));
    }
    char buffer[128];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) {
      break;
    }
    if (got > 0) {
      line.append(buffer, static_cast<std::size_t>(got));
    }
  }
  return line;
}

bool parse(std::string_view &text, long long &value) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return error == std::errc();
}

} // namespace

int main(int argc, char *argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup_launch PROBE [ARG...]\n");
    return 2;
  }

  int fds[2];
  if (::pipe(fds) != 0) {
    fail(std::strerror(errno));
  }
  ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
  ::setenv("TABLETKI_PROBE_FD", std::to_string(fds[1]).c_str(), 1);

  // The child stamps the time here, so nothing but execv lies between the
  // stamp and the new program.
  void *shared =
      ::mmap(nullptr, sizeof(std::int64_t), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    fail(std::strerror(errno));
  }
  auto *execNs = static_cast<std::int64_t *>(shared);

  const pid_t child = ::fork();
  if (child < 0) {
    fail(std::strerror(errno));
  }
  if (child == 0) {
    ::close(fds[0]);
    *execNs = monotonicNs();
    ::execv(argv[1], argv + 1);
    std::fprintf(stderr, "startup_launch: cannot run %s: %s\n", argv[1], std::strerror(errno));
    ::_exit(127);
  }
  ::close(fds[1]);

  const std::string line = readLine(fds[0], child);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "startup_launch: %s ended with %s %d\n", argv[1],
                 WIFEXITED(status) ? "exit code" : "signal",
                 WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
    return 1;
  }

  std::string_view text(line);
  long long paintNs = 0;
  long long cpuNs = 0;
  long long rssKiB = 0;
  long long hwmKiB = 0;
  if (!parse(text, paintNs) || !parse(text, cpuNs) || !parse(text, rssKiB) || !parse(text, hwmKiB)) {
    fail(line.empty() ? "the probe wrote nothing" : "the probe's line is not \"<ns> <ns> <KiB> <KiB>\"");
  }
  std::printf("%.3f %.3f %lld %lld\n", static_cast<double>(paintNs - *execNs) / 1e6,
              static_cast<double>(cpuNs) / 1e6, rssKiB, hwmKiB);
  return 0;
}
