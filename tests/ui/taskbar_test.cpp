// SPDX-License-Identifier: MIT
// Only the main window has a taskbar entry: the window manager is asked to
// leave the other windows out, every time they are shown. The comparison
// window opens beside the main window, frames and all. Needs a real X display
// with a window manager; taskbar_test.sh gives it one under Xvfb.

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

#include "tests/ui/Stacking.h"
#include "tests/ui/TestMain.h"

namespace {

struct FreeDeleter {
  void operator()(void *p) const { std::free(p); }
};

xcb_connection_t *connection() {
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection(), 0, static_cast<uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeDeleter> reply(
      xcb_intern_atom_reply(connection(), cookie, nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of property `name` of `window`.
QList<quint32> windowProperty(xcb_window_t window, const char *name, xcb_atom_t type) {
  const xcb_get_property_cookie_t cookie =
      xcb_get_property(connection(), 0, window, atom(name), type, 0, 1024);
  const std::unique_ptr<xcb_get_property_reply_t, FreeDeleter> reply(
      xcb_get_property_reply(connection(), cookie, nullptr));
  QList<quint32> values;
  if (reply && reply->format == 32) {
    const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i) {
      values.append(data[i]);
    }
  }
  return values;
}

xcb_window_t rootWindow() { return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root; }

xcb_window_t idOf(const QWidget *window) { return static_cast<xcb_window_t>(window->winId()); }

// What the window manager says of the window: whether it manages it, and
// whether it keeps it out of the taskbar.
QString taskbarState(const QWidget *window) {
  if (!windowProperty(rootWindow(), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW).contains(idOf(window))) {
    return QStringLiteral("not managed");
  }
  const bool skips = windowProperty(idOf(window), "_NET_WM_STATE", XCB_ATOM_ATOM)
                         .contains(atom("_NET_WM_STATE_SKIP_TASKBAR"));
  return skips ? QStringLiteral("no taskbar entry") : QStringLiteral("taskbar entry");
}

// The program's windows the window manager shows, neither withdrawn nor
// minimized, from the bottom up.
QStringList stacking(const QList<QWidget *> &windows) {
  QStringList names;
  for (const quint32 id : windowProperty(rootWindow(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW)) {
    for (const QWidget *window : windows) {
      if (idOf(window) == id &&
          !windowProperty(id, "_NET_WM_STATE", XCB_ATOM_ATOM).contains(atom("_NET_WM_STATE_HIDDEN"))) {
        names.append(window->objectName());
      }
    }
  }
  return names;
}

// Real input through the X server, as a user gives it: the window manager
// sees it as it sees a mouse or a keyboard.
bool xdotool(const QStringList &arguments) {
  return QProcess::execute(QStringLiteral("xdotool"), arguments) == 0;
}

// The middle of openbox's minimize box on the window's title bar: with
// Debian's default theme and title layout (the buttons minimize, maximize and
// close at the right, 16 pixels apart).
QPoint minimizeBox(const QWidget *window) {
  const QRect frame = window->frameGeometry();
  return {frame.right() - 42, frame.top() + (window->geometry().top() - frame.top()) / 2};
}

} // namespace

class TaskbarTest : public StackingFixture {
  Q_OBJECT

private slots:
  void initTestCase() {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || connection() == nullptr) {
      QSKIP("needs an X display (taskbar_test.sh runs this under Xvfb)");
    }
    if (windowProperty(rootWindow(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).isEmpty()) {
      QSKIP("no window manager runs on this display, and only one keeps a taskbar list");
    }
  }
  void init() { QVERIFY(startWindows()); }
  void cleanup() { stopWindows(); }

  void onlyTheMainWindowHasATaskbarEntry() {
    QTRY_COMPARE(taskbarState(&windows->Form1), QStringLiteral("taskbar entry"));
    QWidget *er = openEr();
    QWidget *about = openAbout();
    QTRY_COMPARE(taskbarState(er), QStringLiteral("no taskbar entry"));
    QTRY_COMPARE(taskbarState(about), QStringLiteral("no taskbar entry"));
    QCOMPARE(taskbarState(&windows->Form1), QStringLiteral("taskbar entry"));

    // The window manager forgets the state of a withdrawn window, so it is
    // asked again on every show.
    er->hide();
    QTRY_COMPARE(taskbarState(er), QStringLiteral("not managed"));
    windows->Form1.activateWindow();
    openEr();
    QTRY_COMPARE(taskbarState(er), QStringLiteral("no taskbar entry"));
  }

  // The comparison window opens beside the main window's frame, level with
  // its top, on the side with room, and wholly on the screen; it has no
  // taskbar entry either. The screen (1024 pixels wide) has room beside the
  // main window only for a narrow one, so it is made narrow first.
  void comparisonOpensBesideTheMainWindow_data() {
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<bool>("right"); // opens to the right of the main window
    QTest::newRow("room on the right") << 0 << true;
    QTest::newRow("room on the left only") << 400 << false;
  }
  void comparisonOpensBesideTheMainWindow() {
    QFETCH(int, mainLeft);
    QFETCH(bool, right);

    QWidget &main = windows->Form1;
    main.move(mainLeft, 100);
    QTRY_COMPARE(main.frameGeometry().topLeft(), QPoint(mainLeft, 100));
    QWidget &compare = windows->Compare();
    compare.resize(300, 250);
    QVERIFY(openCompare() == &compare);
    QVERIFY(QTest::qWaitForWindowActive(&compare));
    const QRect mainFrame = main.frameGeometry();
    // The window manager may still be placing the frame.
    QTRY_COMPARE(compare.frameGeometry().top(), mainFrame.top());
    if (right) {
      QTRY_COMPARE(compare.frameGeometry().left(), mainFrame.right() + 1);
    } else {
      QTRY_COMPARE(compare.frameGeometry().right(), mainFrame.left() - 1);
    }
    QVERIFY(compare.screen()->availableGeometry().contains(compare.frameGeometry()));
    QCOMPARE(compare.size(), QSize(300, 250));
    QTRY_COMPARE(taskbarState(&compare), QStringLiteral("no taskbar entry"));
  }

  // A minimize and restore keeps the stacking (tests/ui/Stacking.h).
  void restoreKeepsTheStacking_data() { restoreKeepsTheStackingRows(); }
  void restoreKeepsTheStacking() { checkRestoreKeepsTheStacking(stacking); }

  // As a user does it: a click on openbox's minimize box, whose press first
  // focuses and raises the main window, then a restore from a taskbar
  // (_NET_ACTIVE_WINDOW) or by Alt+Tab (openbox's own switcher).
  void restoreAfterAClickOnTheMinimizeBox_data() {
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("stacked");
    QTest::addColumn<QStringList>("restore");
    const QStringList taskbar{"windowactivate", "WINDOW"};
    // Alt held until openbox has taken the keyboard for its switcher, which
    // switches when Alt is let go.
    const QStringList altTab{"keydown", "alt", "key", "Tab", "sleep", "0.3", "keyup", "alt"};
    for (const auto &[how, restore] : {std::pair{"taskbar", taskbar}, std::pair{"Alt+Tab", altTab}}) {
      for (const StackingCase &row : stackingCases) {
        QTest::addRow("%s, restored by %s", row.tag, how) << row.opened << row.stacked << restore;
      }
    }
  }
  void restoreAfterAClickOnTheMinimizeBox() {
    QFETCH(QStringList, opened);
    QFETCH(QStringList, stacked);
    QFETCH(QStringList, restore);
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
      QSKIP("needs xdotool (scripts/deps.sh --xvfb)");
    }
    const QList<QWidget *> all = allWindows();
    // The pointer where the last click left it, off the windows, rather than
    // on the minimize box of the row before.
    QVERIFY(xdotool({"mousemove", "0", "0"}));
    openInOrder(opened);
    QTRY_COMPARE_WITH_TIMEOUT(stacking(all), stacked, windowManagerTimeout);

    const QPoint box = minimizeBox(&windows->Form1);
    // A window over the minimize box (the comparison window, wider than the
    // room beside the main window) is moved off it, as the user would.
    for (QWidget *window : all) {
      if (window != &windows->Form1 && window->isVisible() && window->frameGeometry().contains(box)) {
        window->move(window->frameGeometry().x(), box.y() + 24);
        QTRY_VERIFY(!window->frameGeometry().contains(box));
      }
    }
    QVERIFY(xdotool({"mousemove", QString::number(box.x()), QString::number(box.y()), "sleep", "0.1",
                     "mousedown", "1", "sleep", "0.1", "mouseup", "1"}));
    QTRY_VERIFY2(windows->Form1.isMinimized(), "the click missed the minimize box");
    QTRY_COMPARE_WITH_TIMEOUT(stacking(all), QStringList(), windowManagerTimeout);
    restore.replaceInStrings(QStringLiteral("WINDOW"), QString::number(idOf(&windows->Form1)));
    QVERIFY(xdotool(restore));
    QTRY_COMPARE_WITH_TIMEOUT(stacking(all), stacked, windowManagerTimeout);
    QTRY_COMPARE(activeWindowName(), stacked.last());
  }
};

TABLETKI_TEST_MAIN(TaskbarTest)
#include "taskbar_test.moc"
