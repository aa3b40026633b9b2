// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>

namespace monkey {

// A broken rule: at which action, which rule (a shrunk list must break the
// same one) and what was seen.
struct Failure {
  qsizetype step = 0;
  QString check;
  QString detail;
};

// Each run happens in a child process of the test, this same executable told
// its part by the environment, so a crash or a hang is a failure like any
// other: the actions that led to it are on file, and can be shrunk. Codes of
// their own, clear of the 3 that abort() leaves on Windows.
constexpr int exitFailed = 20;
constexpr int exitHung = 21;
constexpr int hangSeconds = 15;

// The part the parent gave this process, empty in the parent itself, and the
// file it gave with it.
QByteArray childRole();
QString childFile();

// What a child prints of a broken rule, on a line of its own, for the parent.
void reportFailure(const Failure &failure);

struct ChildResult {
  int exitCode = 0;
  std::optional<Failure> failure; // a broken rule, a crash or a hang
  QByteArray output;
  QByteArray errors;
};

// Runs this executable as a child in `role` on the log at `path`, for at most
// `timeoutMs`. A crash or a hang is put on the last action logged: the
// `actions`th when it is known, else the last one in the file. An exit code in
// `ownCodes` is the child's own verdict, not a crash.
ChildResult runChild(const QByteArray &role, const QString &path, int timeoutMs, std::size_t actions,
                     const QList<int> &ownCodes = {});

// A child that stops making progress (an endless loop, a modal loop nobody
// can answer) ends itself with exitHung, so a hang costs seconds and is
// shrunk like a crash. step() is the progress.
class Watchdog {
public:
  explicit Watchdog(int seconds = hangSeconds);
  ~Watchdog();
  Watchdog(const Watchdog &) = delete;
  Watchdog &operator=(const Watchdog &) = delete;

  void step() { ++steps_; }

private:
  std::atomic<std::int64_t> steps_{0};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

} // namespace monkey
