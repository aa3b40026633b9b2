// SPDX-License-Identifier: MIT
// The monkey test's engine on its own: the shrinker on lists whose failure is
// known, the action log's round trip of awkward texts, and the child runner's
// reading of how a child ended (this same executable plays the children).

#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

#include "tests/ui/monkey/ActionLog.h"
#include "tests/ui/monkey/Child.h"
#include "tests/ui/monkey/Random.h"
#include "tests/ui/monkey/Shrink.h"

using monkey::Record;

namespace {

constexpr int exitOwnVerdict = 4;

// A list of the numbers below `size` that fails once all of `needed` are in
// it, at the one of them that comes last, as a run fails at the action that
// completes what breaks the rule.
std::optional<std::size_t> failsWith(const std::vector<int> &list, const std::vector<int> &needed) {
  std::size_t last = 0;
  for (const int item : needed) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end()) {
      return std::nullopt;
    }
    last = std::max(last, static_cast<std::size_t>(found - list.begin()) + 1);
  }
  return last;
}

std::vector<int> upTo(int size) {
  std::vector<int> list(static_cast<std::size_t>(size));
  for (int i = 0; i < size; ++i) {
    list[static_cast<std::size_t>(i)] = i;
  }
  return list;
}

// The children this test starts, by role.
int playChild(const QByteArray &role) {
  monkey::LogWriter log;
  if (!log.open(monkey::childFile())) {
    return 2;
  }
  const auto logActions = [&log](int count) {
    for (int i = 0; i < count; ++i) {
      log.append({QString::number(i)});
    }
  };
  if (role == "pass") {
    return 0;
  }
  if (role == "broken") {
    logActions(9);
    monkey::reportFailure({7, QStringLiteral("labels"), QStringLiteral("shown\t1|2\nexpected 3")});
    return monkey::exitFailed;
  }
  if (role == "silent") {
    return monkey::exitFailed;
  }
  if (role == "verdict") {
    return exitOwnVerdict;
  }
  if (role == "crash") {
    logActions(3);
    std::abort();
  }
  if (role == "stuck") {
    logActions(2);
    const monkey::Watchdog watchdog(1);
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
  }
  if (role == "endless") {
    logActions(4);
    std::this_thread::sleep_for(std::chrono::seconds(60));
    return 0;
  }
  return 2;
}

} // namespace

class MonkeyEngineTest : public QObject {
  Q_OBJECT

private slots:
  void everyDrawLandsInItsBand();
  void shrinksToWhatFails_data();
  void shrinksToWhatFails();
  void shrinkingOutOfTimeStillFails_data();
  void shrinkingOutOfTimeStillFails();
  void logKeepsEveryText();
  void logIsOnFileAsWritten();
  void childEnds_data();
  void childEnds();
};

// Each entry takes as many of the draws below the total as its weight, in one
// band in the table's order, so a table draws as the chain of subtractions it
// replaced; an entry of weight 0 is never drawn.
void MonkeyEngineTest::everyDrawLandsInItsBand() {
  const std::vector<monkey::Weighted<char>> table{{26, 'a'}, {0, 'b'}, {28, 'c'}, {1, 'd'}, {45, 'e'}};
  QCOMPARE(monkey::totalWeight(table), 100);
  QString bands;
  for (int draw = 0; draw < 100; ++draw) {
    bands += QChar::fromLatin1(table[monkey::entryAt(table, draw)].item);
  }
  QCOMPARE(bands, QString(26, u'a') + QString(28, u'c') + u'd' + QString(45, u'e'));
}

void MonkeyEngineTest::shrinksToWhatFails_data() {
  QTest::addColumn<int>("size");
  QTest::addColumn<std::vector<int>>("needed");
  QTest::newRow("the first of 100") << 100 << std::vector<int>{0};
  QTest::newRow("the last of 100") << 100 << std::vector<int>{99};
  QTest::newRow("two far apart") << 100 << std::vector<int>{3, 96};
  QTest::newRow("three side by side") << 101 << std::vector<int>{40, 41, 42};
  QTest::newRow("four scattered in 1000") << 1000 << std::vector<int>{1, 333, 334, 998};
  QTest::newRow("every one of five") << 5 << std::vector<int>{0, 1, 2, 3, 4};
}

void MonkeyEngineTest::shrinksToWhatFails() {
  QFETCH(int, size);
  QFETCH(std::vector<int>, needed);
  const auto shrunk = monkey::shrink(
      upTo(size), [&needed](const std::vector<int> &list) { return failsWith(list, needed); },
      [] { return true; });
  QCOMPARE(shrunk.items, needed);
  QVERIFY(shrunk.complete);
  QVERIFY(shrunk.tries > 0);
}

// Cut short after a number of looks at the clock, the shrinker gives a list
// that still fails, not the last one it tried.
void MonkeyEngineTest::shrinkingOutOfTimeStillFails_data() {
  QTest::addColumn<int>("looks");
  for (const int looks : {0, 1, 2, 5, 17}) {
    QTest::addRow("after %d looks", looks) << looks;
  }
}

void MonkeyEngineTest::shrinkingOutOfTimeStillFails() {
  QFETCH(int, looks);
  const std::vector<int> needed{5, 50, 77};
  int left = looks;
  const auto shrunk = monkey::shrink(
      upTo(100), [&needed](const std::vector<int> &list) { return failsWith(list, needed); },
      [&left] { return left-- > 0; });
  QVERIFY(!shrunk.complete);
  QVERIFY(failsWith(shrunk.items, needed).has_value());
  QVERIFY(shrunk.items.size() <= 100);
}

void MonkeyEngineTest::logKeepsEveryText() {
  const std::vector<Record> records{
      {QStringLiteral("0"), QString(), QStringLiteral("Edit1")},
      {QString(), QStringLiteral("a\tb"), QStringLiteral("1\n2\r\n")},
      {QString(QChar(0xD800)), QStringLiteral("1") + QChar(0xDBFF), QString(QChar(0xDC00))},
      {QStringLiteral("\U0001F600 сто \u202E21"), QStringLiteral("\\x01\"'"), QStringLiteral(" ")},
      {QString(40000, u'7')},
  };
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("log"));
  QVERIFY(monkey::writeRecords(path, records));
  const std::vector<Record> read = monkey::readRecords(path);
  QCOMPARE(read.size(), records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    QCOMPARE(read[i], records[i]);
  }
}

// What a crash in the next action leaves behind: every record appended so
// far, and nothing of a line cut off halfway.
void MonkeyEngineTest::logIsOnFileAsWritten() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString path = folder.filePath(QStringLiteral("log"));
  monkey::LogWriter log;
  QVERIFY(log.open(path));
  log.append({QStringLiteral("1"), QStringLiteral("first")});
  log.append({QStringLiteral("2"), QStringLiteral("second")});
  QCOMPARE(monkey::readRecords(path).size(), std::size_t{2});
  {
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write(monkey::encodeRecord({QStringLiteral("3"), QStringLiteral("third")}).chopped(3));
  }
  const std::vector<Record> read = monkey::readRecords(path);
  QCOMPARE(read.size(), std::size_t{2});
  QCOMPARE(read.back(), (Record{QStringLiteral("2"), QStringLiteral("second")}));
}

void MonkeyEngineTest::childEnds_data() {
  QTest::addColumn<QByteArray>("role");
  QTest::addColumn<int>("timeoutMs");
  QTest::addColumn<int>("actions");
  QTest::addColumn<QString>("check"); // empty: no failure
  QTest::addColumn<int>("step");
  QTest::addColumn<QString>("detail");
  const int plenty = 60000;
  QTest::newRow("passes") << QByteArray("pass") << plenty << 0 << QString() << 0 << QString();
  QTest::newRow("gives its own verdict")
      << QByteArray("verdict") << plenty << 0 << QString() << 0 << QString();
  QTest::newRow("reports a broken rule") << QByteArray("broken") << plenty << 0 << QStringLiteral("labels")
                                         << 7 << QStringLiteral("shown\t1|2\nexpected 3");
  QTest::newRow("fails without a report")
      << QByteArray("silent") << plenty << 0 << QStringLiteral("alive: crash") << 0
      << QStringLiteral("the program crashed (exit code 20)");
  QTest::newRow("crashes, on the last action logged")
      << QByteArray("crash") << plenty << 0 << QStringLiteral("alive: crash") << 3 << QString();
  QTest::newRow("crashes during a list of known length")
      << QByteArray("crash") << plenty << 5 << QStringLiteral("alive: crash") << 5 << QString();
  QTest::newRow("stops making progress")
      << QByteArray("stuck") << plenty << 0 << QStringLiteral("alive: hang") << 2
      << QStringLiteral("the program hung (no progress for %1 s)").arg(monkey::hangSeconds);
  QTest::newRow("outlasts its time") << QByteArray("endless") << 1000 << 0 << QStringLiteral("alive: hang")
                                     << 4 << QStringLiteral("the program hung (no progress for 1 s)");
}

void MonkeyEngineTest::childEnds() {
  QFETCH(QByteArray, role);
  QFETCH(int, timeoutMs);
  QFETCH(int, actions);
  QFETCH(QString, check);
  QFETCH(int, step);
  QFETCH(QString, detail);
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const monkey::ChildResult result = monkey::runChild(role, folder.filePath(QStringLiteral("log")), timeoutMs,
                                                      static_cast<std::size_t>(actions), {exitOwnVerdict});
  if (check.isEmpty()) {
    QVERIFY2(!result.failure, qPrintable(result.failure ? result.failure->check : QString()));
    QCOMPARE(result.exitCode, role == "verdict" ? exitOwnVerdict : 0);
    return;
  }
  QVERIFY(result.failure);
  QCOMPARE(result.failure->check, check);
  QCOMPARE(result.failure->step, qsizetype{step});
  if (!detail.isEmpty()) {
    QCOMPARE(result.failure->detail, detail);
  }
}

int main(int argc, char *argv[]) {
  QGuiApplication app(argc, argv);
  const QByteArray role = monkey::childRole();
  if (!role.isEmpty()) {
    return playChild(role);
  }
  MonkeyEngineTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "monkey_engine_test.moc"
