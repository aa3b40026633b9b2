// SPDX-License-Identifier: MIT
#include "tests/ui/monkey/Child.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/ui/monkey/ActionLog.h"

namespace monkey {
namespace {

// Runs this executable again as a child and turns the way it ended into a Failure, or none.
// runChild() passes the role and the file in two environment variables, which childRole() and
// childFile() read on the other side. The child answers with its exit code and, for a broken rule,
// the tagged line of reportFailure() on stdout. A Watchdog in the child turns a standstill into
// exitHung, which runChild() reads as a hang.
constexpr char roleVariable[] = "TABLETKI_MONKEY_ROLE";
constexpr char fileVariable[] = "TABLETKI_MONKEY_FILE";
constexpr char failureTag[] = "monkey-failure";

} // namespace

QByteArray childRole() { return qgetenv(roleVariable); }

QString childFile() { return qEnvironmentVariable(fileVariable); }

void reportFailure(const Failure &failure) {
  std::printf("%s\t%lld\t%s\t%s\n", failureTag, static_cast<long long>(failure.step),
              hex(failure.check).constData(), hex(failure.detail).constData());
  std::fflush(stdout);
}

ChildResult runChild(const QByteArray &role, const QString &path, int timeoutMs, std::size_t actions,
                     const QList<int> &ownCodes) {
  QProcess child;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QString::fromLatin1(roleVariable), QString::fromLatin1(role));
  environment.insert(QString::fromLatin1(fileVariable), path);
  child.setProcessEnvironment(environment);
  // The platform by option too: wine hands a Windows child no QT_* variable.
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("-platform"), QGuiApplication::platformName()});
  ChildResult result;
  const bool finished = child.waitForStarted() && child.waitForFinished(timeoutMs);
  if (!finished) {
    child.kill();
    // The killed child has to be gone before its output and exit code are read.
    child.waitForFinished();
  }
  result.output = child.readAllStandardOutput();
  result.errors = child.readAllStandardError();
  result.exitCode = child.exitCode();
  // With 3 records on file, `actions` 5 gives step 5, and `actions` 0 gives step 3.
  const auto lastAction = [&path, actions] {
    // A crash or hang happened during the last action that was logged.
    return static_cast<qsizetype>(actions > 0 ? actions : readRecords(path).size());
  };
  // A report counts only after a normal exit with exitFailed. Without a readable one, the code
  // falls through and counts as a crash below.
  if (result.exitCode == exitFailed && finished && child.exitStatus() == QProcess::NormalExit) {
    for (const QByteArray &line : result.output.split('\n')) {
      const QList<QByteArray> fields = line.trimmed().split('\t');
      if (fields.size() == 4 && fields[0] == failureTag) {
        result.failure = Failure{fields[1].toLongLong(), unhex(fields[2]), unhex(fields[3])};
      }
    }
    if (result.failure) {
      return result;
    }
  }
  // Tested before the crash, because a killed child and exitHung would both pass for one there.
  if (!finished || result.exitCode == exitHung) {
    result.failure = Failure{lastAction(), QStringLiteral("alive: hang"),
                             QStringLiteral("the program hung (no progress for %1 s)")
                                 .arg(finished ? hangSeconds : timeoutMs / 1000)};
  } else if (child.exitStatus() == QProcess::CrashExit ||
             (result.exitCode != 0 && !ownCodes.contains(result.exitCode))) {
    result.failure = Failure{lastAction(), QStringLiteral("alive: crash"),
                             QStringLiteral("the program crashed (exit code %1)").arg(result.exitCode)};
  }
  return result;
}

Watchdog::Watchdog(int seconds)
    : thread_([this, seconds] {
        std::int64_t seen = -1;
        int still = 0;
        while (!done_.load()) {
          std::this_thread::sleep_for(std::chrono::milliseconds(200));
          const std::int64_t now = steps_.load();
          still = now == seen ? still + 1 : 0;
          seen = now;
          // Five looks a second: with `seconds` 1 the first look only sets `seen`, and the fifth
          // unchanged one after it ends the process at about 1.2 s.
          if (still >= seconds * 5) {
            std::printf("monkey: no progress for %d s during action %lld\n", seconds,
                        static_cast<long long>(now));
            std::fflush(stdout);
            std::_Exit(exitHung);
          }
        }
      }) {}

Watchdog::~Watchdog() {
  // Must come before join(), which would otherwise wait on a loop that never ends.
  done_.store(true);
  thread_.join();
}

} // namespace monkey
