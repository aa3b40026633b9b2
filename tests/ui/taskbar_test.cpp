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

#include <utility>

#include "tests/ui/Stacking.h"
#include "tests/ui/TestMain.h"
#include "ui/platform/XcbProperties.h"

namespace {

xcb_connection_t *connection() {
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name) { return xcbAtom(connection(), name); }

// The 32-bit values of property `name` of `window`.
QList<quint32> windowProperty(xcb_window_t window, const char *name, xcb_atom_t type) {
  return xcbProperty32(connection(), window, atom(name), type);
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

// The window manager answers requests in turn: once it has answered one more,
// the frame size of a window it does not manage, it has dealt with every
// request made before it.
bool windowManagerCaughtUp() {
  xcb_connection_t *c = connection();
  const xcb_window_t probe = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, rootWindow(), 0, 0, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = probe;
  request.type = atom("_NET_REQUEST_FRAME_EXTENTS");
  xcb_send_event(c, 0, rootWindow(),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char *>(&request));
  xcb_flush(c);
  const bool answered = QTest::qWaitFor(
      [probe] { return !windowProperty(probe, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).isEmpty(); },
      windowManagerTimeout);
  xcb_destroy_window(c, probe);
  xcb_flush(c);
  return answered;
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

protected:
  void waitForWindowSystem() const override {
    QVERIFY2(windowManagerCaughtUp(), "openbox did not answer a request for a frame's size");
  }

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
    // openbox's switcher switches when Alt is let go. Alt is let go before
    // Tab: while Tab is down the key's grab sends every key to openbox, however
    // late openbox gets to the press.
    const QStringList altTab{"keydown", "alt", "keydown", "Tab", "keyup", "alt", "keyup", "Tab"};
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
    waitForWindowSystem();
    restore.replaceInStrings(QStringLiteral("WINDOW"), QString::number(idOf(&windows->Form1)));
    QVERIFY(xdotool(restore));
    // Under load, openbox's switcher now and then switches to nothing when the
    // main window it offers is the only one; a user presses Alt+Tab again.
    if (restore.contains(QStringLiteral("Tab")) && stacked.size() == 1 &&
        !QTest::qWaitFor([&all] { return !stacking(all).isEmpty(); }, 5000)) {
      QVERIFY(xdotool(restore));
    }
    QTRY_COMPARE_WITH_TIMEOUT(stacking(all), stacked, windowManagerTimeout);
    QTRY_COMPARE(activeWindowName(), stacked.last());
  }
};

TABLETKI_TEST_MAIN(TaskbarTest)
#include "taskbar_test.moc"
