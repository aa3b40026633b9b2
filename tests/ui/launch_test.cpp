// SPDX-License-Identifier: MIT
// The launch request to start maximized or minimized, and, on the windows
// platform, what only Windows has: the secondary windows owned by a hidden
// window (so they have no taskbar entry and the main window can cover them),
// minimizing the main window hiding them until it is restored, and MAINICON
// on the taskbar entry.

#include <QWindow>

#include <memory>

#include "tests/ui/TestMain.h"
#include "ui/platform/LaunchState.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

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
  void secondaryWindowsHaveAHiddenOwner();
  void minimizingTheMainWindowHidesTheOthers();
  void taskbarShowsTheProgramIcon();
};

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

void LaunchTest::showsInTheRequestedState() {
  QFETCH(LaunchShowState, state);
  QFETCH(bool, maximized);
  QFETCH(bool, minimized);
  TForm1 &main = windows->Form1;
  showAtLaunch(&main, state);
  QVERIFY(main.isVisible());
  QTRY_COMPARE(main.isMaximized(), maximized);
  QCOMPARE(main.isMinimized(), minimized);
  // The window's size limits stay as designed whatever the state; a window
  // manager holds a maximized window to them.
  QCOMPARE(main.minimumSize(), QSize(611, 243));
  QCOMPARE(main.maximumSize(), QSize(611, 243));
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
  QVERIFY(QApplication::activeWindow() != &windows->Form1);
#ifdef Q_OS_WIN
  if (QGuiApplication::platformName() == QLatin1String("windows")) {
    QVERIFY(IsIconic(reinterpret_cast<HWND>(windows->Form1.winId())));
  }
#endif
}

void LaunchTest::secondaryWindowsHaveAHiddenOwner() {
#ifdef Q_OS_WIN
  if (QGuiApplication::platformName() != QLatin1String("windows")) {
    QSKIP("native windows only on the windows platform");
  }
  windows->Form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&windows->Form1));
  const auto mainHandle = reinterpret_cast<HWND>(windows->Form1.winId());
  QCOMPARE(GetWindow(mainHandle, GW_OWNER), HWND{});
  for (QWidget *window : {static_cast<QWidget *>(&windows->Er), static_cast<QWidget *>(&windows->About)}) {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const auto handle = reinterpret_cast<HWND>(window->winId());
    const HWND owner = GetWindow(handle, GW_OWNER);
    QVERIFY(owner != nullptr);
    QVERIFY(owner != mainHandle);
    QVERIFY(!IsWindowVisible(owner));
    QCOMPARE(GetWindowLongPtrW(handle, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0);
  }
#else
  QSKIP("Windows only");
#endif
}

void LaunchTest::minimizingTheMainWindowHidesTheOthers() {
#ifdef Q_OS_WIN
  if (QGuiApplication::platformName() != QLatin1String("windows")) {
    QSKIP("native windows only on the windows platform");
  }
  windows->Form1.show();
  windows->Er.show();
  QVERIFY(QTest::qWaitForWindowExposed(&windows->Er));
  const auto handle = reinterpret_cast<HWND>(windows->Er.winId());
  windows->Form1.showMinimized();
  QTRY_VERIFY(!IsWindowVisible(handle));
  QVERIFY(windows->Er.isMinimized());
  windows->Form1.showNormal();
  QTRY_VERIFY(IsWindowVisible(handle));
  QVERIFY(!windows->Er.isMinimized());
#else
  QSKIP("Windows only");
#endif
}

// The big icon, which the taskbar entry and Alt+Tab show, is MAINICON (this
// test carries the program's resources); the window's own icon stays.
void LaunchTest::taskbarShowsTheProgramIcon() {
#ifdef Q_OS_WIN
  if (QGuiApplication::platformName() != QLatin1String("windows")) {
    QSKIP("native windows only on the windows platform");
  }
  const HANDLE mainIcon =
      LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                 GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR | LR_SHARED);
  QVERIFY(mainIcon != nullptr);
  windows->Form1.show();
  QVERIFY(QTest::qWaitForWindowExposed(&windows->Form1));
  // The larger sizes come after the first paint, and MAINICON stays.
  QTRY_COMPARE(windows->Form1.windowIcon().availableSizes(),
               QList<QSize>({{32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  const auto handle = reinterpret_cast<HWND>(windows->Form1.winId());
  QCOMPARE(reinterpret_cast<HANDLE>(SendMessageW(handle, WM_GETICON, ICON_BIG, 0)), mainIcon);
  QVERIFY(SendMessageW(handle, WM_GETICON, ICON_SMALL, 0) != 0);
#else
  QSKIP("Windows only");
#endif
}

TABLETKI_TEST_MAIN(LaunchTest)
#include "launch_test.moc"
