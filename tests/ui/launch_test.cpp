// SPDX-License-Identifier: MIT
// The launch request to start maximized or minimized. What the taskbar makes of
// it on Windows, taskbar_win_test.cpp checks.

#include <QWindow>

#include <memory>

#include "tests/ui/TestMain.h"
#include "ui/platform/LaunchState.h"

// Turns a Windows show command into one of three launch states, then shows the main window in each
// state and checks what came of it. The mapping is tested on plain numbers, without showing a
// window; the showing is tested on windows built anew for each row, since a maximized or minimized
// window would carry its state into the next one. This macro lets the state travel through
// QtTest's data tables, whose values are held by meta-type.
Q_DECLARE_METATYPE(LaunchShowState)

class LaunchTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> windows;

private slots:
  void init() { windows = std::make_unique<ProgramWindows>(96); }
  void cleanup() { windows.reset(); }

  void showCommands_data();
  void showCommands();
  void showsInTheRequestedState_data();
  void showsInTheRequestedState();
  void startsMinimizedWithoutActivation();
};

// The numbers 0 to 11 are the ShowWindow commands of the Windows API. The minimizing ones are 2,
// 6, 7 and 11, the maximizing one is 3, and the rest, including the unknown 12, give Normal.
void LaunchTest::showCommands_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<LaunchShowState>("state");
  const struct {
    const char *name;
    int command;
    LaunchShowState state;
  } rows[] = {
      {"SW_HIDE", 0, LaunchShowState::Normal},
      {"SW_SHOWNORMAL", 1, LaunchShowState::Normal},
      {"SW_SHOWMINIMIZED", 2, LaunchShowState::Minimized},
      {"SW_SHOWMAXIMIZED", 3, LaunchShowState::Maximized},
      {"SW_SHOWNOACTIVATE", 4, LaunchShowState::Normal},
      {"SW_SHOW", 5, LaunchShowState::Normal},
      {"SW_MINIMIZE", 6, LaunchShowState::Minimized},
      {"SW_SHOWMINNOACTIVE", 7, LaunchShowState::Minimized},
      {"SW_SHOWNA", 8, LaunchShowState::Normal},
      {"SW_RESTORE", 9, LaunchShowState::Normal},
      {"SW_SHOWDEFAULT", 10, LaunchShowState::Normal},
      {"SW_FORCEMINIMIZE", 11, LaunchShowState::Minimized},
      {"unknown", 12, LaunchShowState::Normal},
  };
  for (const auto &row : rows) {
    QTest::newRow(row.name) << row.command << row.state;
  }
}

void LaunchTest::showCommands() {
  QFETCH(int, command);
  QFETCH(LaunchShowState, state);
  QCOMPARE(launchShowStateFromShowCommand(command), state);
}

void LaunchTest::showsInTheRequestedState_data() {
  QTest::addColumn<LaunchShowState>("state");
  QTest::addColumn<bool>("maximized");
  QTest::addColumn<bool>("minimized");
  QTest::newRow("normal") << LaunchShowState::Normal << false << false;
  QTest::newRow("maximized") << LaunchShowState::Maximized << true << false;
  QTest::newRow("minimized") << LaunchShowState::Minimized << false << true;
}

// Visibility is checked for the minimized state too: to Qt a minimized window is still visible.
void LaunchTest::showsInTheRequestedState() {
  QFETCH(LaunchShowState, state);
  QFETCH(bool, maximized);
  QFETCH(bool, minimized);
  TForm1 &main = windows->Form1;
  showAtLaunch(&main, state);
  QVERIFY(main.isVisible());
  // The window system may apply the state after the show returns, so this check waits.
  QTRY_COMPARE(main.isMaximized(), maximized);
  QCOMPARE(main.isMinimized(), minimized);
  // The window's size limits stay as designed whatever the state; a window
  // manager holds a maximized window to them.
  QCOMPARE(main.minimumSize(), QSize(611, 243));
  // Equal minimum and maximum sizes are what fixes the window's size.
  QCOMPARE(main.maximumSize(), QSize(611, 243));
  // On Windows the fixed limits win over maximizing, so the window must keep its designed size
  // there.
  if (QGuiApplication::platformName() == QLatin1String("windows") && maximized) {
    QCOMPARE(main.size(), QSize(611, 243));
  }
}

void LaunchTest::startsMinimizedWithoutActivation() {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    QSKIP("the offscreen platform activates every window it shows");
  }
  showAtLaunch(&windows->Form1, LaunchShowState::Minimized);
  QTRY_VERIFY(windows->Form1.isMinimized());
  // Whatever the window system sent with the show has arrived by now.
  QCoreApplication::processEvents();
  // Waiting with QTRY would prove nothing here, because the condition can be true before a late
  // activation arrives. That is why the events are processed first.
  QVERIFY(QApplication::activeWindow() != &windows->Form1);
}

TABLETKI_TEST_MAIN(LaunchTest)
#include "launch_test.moc"
