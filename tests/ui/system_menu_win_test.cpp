// SPDX-License-Identifier: MIT
// The program's own commands in a window's system menu on Windows, which only
// the windows platform has (offscreen, these skip): the command ends the menu
// after a separator, with its shortcut after a tab; choosing it, by a message
// as the menus send it or by Alt+Space and the keyboard, runs it once; the
// system's own commands still work; and the command stays through what the
// window goes through. The main window's command is the program's own, which
// opens the comparison window.

#include <iterator>
#include <vector>

#include "tests/ui/TestMain.h"
#include "ui/platform/NativeWindow.h"

#include <windows.h>

namespace {

const QString compareText = QStringLiteral("Сравнить все типы…");
const QString separator = QStringLiteral("(separator)");

HWND handleOf(const QWidget *window) { return reinterpret_cast<HWND>(window->winId()); }

HMENU systemMenu(const QWidget *window) { return GetSystemMenu(handleOf(window), FALSE); }

// The menu's items in order, each by its text as Windows has it.
QStringList menuItems(HMENU menu) {
  QStringList items;
  for (int i = 0; i < GetMenuItemCount(menu); ++i) {
    if ((GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_SEPARATOR) != 0) {
      items.append(separator);
      continue;
    }
    wchar_t text[256] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), text, static_cast<int>(std::size(text)), MF_BYPOSITION);
    items.append(QString::fromWCharArray(text));
  }
  return items;
}

// The command of the menu's last item, as WM_SYSCOMMAND carries it.
WPARAM lastCommand(HMENU menu) { return GetMenuItemID(menu, GetMenuItemCount(menu) - 1); }

INPUT key(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

// What the user types: Alt+Space for the system menu, End for its last item,
// Enter to choose it. Queued up front: the menu reads them in its own loop.
void chooseLastItemWithTheKeyboard() {
  std::vector<INPUT> keys{key(VK_MENU, false),   key(VK_SPACE, false), key(VK_SPACE, true),
                          key(VK_MENU, true),    key(VK_END, false),   key(VK_END, true),
                          key(VK_RETURN, false), key(VK_RETURN, true)};
  SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

// A top-level window whose native window a test can replace, as Qt does when
// a window's kind of surface changes.
class RecreatableWindow : public QWidget {
public:
  void replaceNativeWindow() {
    hide();
    destroy();
    show();
  }
};

} // namespace

class SystemMenuWinTest : public WindowsFixture {
  Q_OBJECT

private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("windows")) {
      QSKIP("native windows only on the windows platform");
    }
  }
  void init() {
    runs = 0;
    QVERIFY(startWindows());
    connect(&windows->Form1, &TForm1::comparisonRequested, this, [this] { ++runs; });
  }
  void cleanup() { stopWindows(); }

  // The system's items stay as they are, and the command follows them after a
  // separator, its shortcut after a tab; its id is one WM_SYSCOMMAND can carry
  // as the program's own.
  void commandEndsTheMenu_data() {
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<QString>("shown");
    QTest::newRow("shortcut after a tab") << QKeySequence(Qt::CTRL | Qt::Key_K) << compareText + "\tCtrl+K";
    QTest::newRow("shortcut of three keys")
        << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F7) << compareText + "\tCtrl+Shift+F7";
    QTest::newRow("no shortcut, no tab") << QKeySequence() << compareText;
  }
  void commandEndsTheMenu() {
    QFETCH(QKeySequence, shortcut);
    QFETCH(QString, shown);
    QWidget plain;
    QWidget window;
    for (QWidget *each : {&plain, &window}) {
      each->show();
      QVERIFY(QTest::qWaitForWindowExposed(each));
    }
    const QStringList systemItems = menuItems(systemMenu(&plain));
    QVERIFY(systemItems.size() >= 5);
    addSystemMenuCommand(&window, compareText, shortcut, [] {});

    QCOMPARE(menuItems(systemMenu(&window)), systemItems + QStringList({separator, shown}));
    const WPARAM id = lastCommand(systemMenu(&window));
    QVERIFY(id != 0);
    QVERIFY(id < 0xF000);
    QCOMPARE(id % 16, WPARAM{0});
  }

  // Given before the window has a native window, the command is there once it
  // has one.
  void commandGivenBeforeTheWindowIsShown() {
    QWidget window;
    int ran = 0;
    addSystemMenuCommand(&window, compareText, {}, [&ran] { ++ran; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(menuItems(systemMenu(&window)).mid(menuItems(systemMenu(&window)).size() - 2),
             QStringList({separator, compareText}));
    PostMessageW(handleOf(&window), WM_SYSCOMMAND, lastCommand(systemMenu(&window)), 0);
    QTRY_COMPARE(ran, 1);
  }

  // Two commands share one separator, each with its own id.
  void commandsFollowOneSeparator() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList ran;
    addSystemMenuCommand(&window, QStringLiteral("Первая"), {},
                         [&ran] { ran.append(QStringLiteral("first")); });
    addSystemMenuCommand(&window, QStringLiteral("Вторая"), {},
                         [&ran] { ran.append(QStringLiteral("second")); });
    const HMENU menu = systemMenu(&window);
    const QStringList items = menuItems(menu);
    QCOMPARE(items.mid(items.size() - 3),
             QStringList({separator, QStringLiteral("Первая"), QStringLiteral("Вторая")}));
    QVERIFY(items[items.size() - 4] != separator);
    const int count = GetMenuItemCount(menu);
    PostMessageW(handleOf(&window), WM_SYSCOMMAND, GetMenuItemID(menu, count - 1), 0);
    PostMessageW(handleOf(&window), WM_SYSCOMMAND, GetMenuItemID(menu, count - 2), 0);
    QTRY_COMPARE(ran, QStringList({QStringLiteral("second"), QStringLiteral("first")}));
  }

  // However the command reaches the window, it runs once; the low four bits
  // of WM_SYSCOMMAND are the system's and say nothing of the command.
  void choosingTheCommandRunsItOnce_data() {
    QTest::addColumn<bool>("sent");
    QTest::addColumn<WPARAM>("systemBits");
    QTest::newRow("posted, as the menu does") << false << WPARAM{0};
    QTest::newRow("sent, as the title bar's right-button menu does") << true << WPARAM{0};
    QTest::newRow("with the system's low bits") << false << WPARAM{0x3};
  }
  void choosingTheCommandRunsItOnce() {
    QFETCH(bool, sent);
    QFETCH(WPARAM, systemBits);
    const HWND handle = handleOf(&windows->Form1);
    const WPARAM command = lastCommand(systemMenu(&windows->Form1)) | systemBits;
    if (sent) {
      SendMessageW(handle, WM_SYSCOMMAND, command, 0);
    } else {
      PostMessageW(handle, WM_SYSCOMMAND, command, 0);
    }
    QTRY_COMPARE(runs, 1);
    QTRY_VERIFY(windows->Compare().isVisible());
    QTest::qWait(200);
    QCOMPARE(runs, 1);
    QVERIFY(windows->Form1.isVisible());
    QVERIFY(!IsIconic(handle));
  }

  // Alt+Space opens the window's menu with the command, and the keyboard
  // chooses it, also after a reset of the menu took it away.
  void altSpaceChoosesTheCommand_data() {
    QTest::addColumn<bool>("resetFirst");
    QTest::newRow("as the window starts") << false;
    QTest::newRow("after a reset of the menu") << true;
  }
  void altSpaceChoosesTheCommand() {
    QFETCH(bool, resetFirst);
    if (resetFirst) {
      GetSystemMenu(handleOf(&windows->Form1), TRUE);
    }
    chooseLastItemWithTheKeyboard();
    QTRY_COMPARE(runs, 1);
    QTest::qWait(200);
    QCOMPARE(runs, 1);
    QVERIFY(!IsIconic(handleOf(&windows->Form1)));
  }

  // The system's own commands do what they did, and run nothing of ours.
  void systemCommandsStillWork() {
    const HWND handle = handleOf(&windows->Form1);
    PostMessageW(handle, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    QTRY_VERIFY(IsIconic(handle));
    QTRY_VERIFY(windows->Form1.isMinimized());
    PostMessageW(handle, WM_SYSCOMMAND, SC_RESTORE, 0);
    QTRY_VERIFY(!IsIconic(handle));
    QTRY_VERIFY(!windows->Form1.isMinimized());

    QWidget other;
    other.setAttribute(Qt::WA_QuitOnClose, false);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    addSystemMenuCommand(&other, compareText, {}, [this] { ++runs; });
    PostMessageW(handleOf(&other), WM_SYSCOMMAND, SC_CLOSE, 0);
    QTRY_VERIFY(!other.isVisible());
    QCOMPARE(runs, 0);
  }

  // What the window goes through leaves the command in its menu, and it
  // still runs.
  void commandStays_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("minimize and restore") << "minimize";
    QTest::newRow("hide and show") << "hide";
    QTest::newRow("menu reset, then opened") << "reset";
    QTest::newRow("screen of another DPI") << "dpi";
  }
  void commandStays() {
    QFETCH(QString, change);
    QWidget &form = windows->Form1;
    const HWND handle = handleOf(&form);
    if (change == u"minimize") {
      form.showMinimized();
      QTRY_VERIFY(IsIconic(handle));
      form.showNormal();
      QTRY_VERIFY(!IsIconic(handle));
    } else if (change == u"hide") {
      form.hide();
      QTRY_VERIFY(!IsWindowVisible(handle));
      form.show();
      QTRY_VERIFY(IsWindowVisible(handle));
    } else if (change == u"reset") {
      GetSystemMenu(handle, TRUE);
      // What Windows sends the window as its menu opens.
      SendMessageW(handle, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(GetSystemMenu(handle, FALSE)),
                   MAKELPARAM(0, TRUE));
    } else {
      RECT frame{};
      GetWindowRect(handle, &frame);
      SendMessageW(handle, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&frame));
      QTest::qWait(100);
    }
    QCOMPARE(handleOf(&form), handle);
    const QStringList items = menuItems(systemMenu(&form));
    QCOMPARE(items.mid(items.size() - 2), QStringList({separator, compareText + "\tCtrl+T"}));
    // Once, after one separator.
    QCOMPARE(items.count(compareText + "\tCtrl+T"), 1);
    QVERIFY(items[items.size() - 3] != separator);
    PostMessageW(handle, WM_SYSCOMMAND, lastCommand(systemMenu(&form)), 0);
    QTRY_COMPARE(runs, 1);
  }

  // Qt makes a new native window for a top-level window whose kind of
  // surface changes; the new one has the command too.
  void commandStaysOnANewNativeWindow() {
    RecreatableWindow window;
    int ran = 0;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    addSystemMenuCommand(&window, compareText, {}, [&ran] { ++ran; });
    const HWND first = handleOf(&window);
    window.replaceNativeWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(!IsWindow(first));
    const QStringList items = menuItems(systemMenu(&window));
    QCOMPARE(items.mid(items.size() - 2), QStringList({separator, compareText}));
    QCOMPARE(items.count(compareText), 1);
    PostMessageW(handleOf(&window), WM_SYSCOMMAND, lastCommand(systemMenu(&window)), 0);
    QTRY_COMPARE(ran, 1);
    QTest::qWait(100);
    QCOMPARE(ran, 1);
  }

private:
  int runs = 0;
};

TABLETKI_TEST_MAIN(SystemMenuWinTest)
#include "system_menu_win_test.moc"
