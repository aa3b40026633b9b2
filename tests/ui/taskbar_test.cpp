// SPDX-License-Identifier: MIT
// Only the main window has a taskbar entry: the window manager is asked to
// leave the other windows out, every time they are shown. The comparison
// window opens beside the main window, frames and all. Needs a real X display
// with a window manager; taskbar_test.sh gives it one under Xvfb.

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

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
};

TABLETKI_TEST_MAIN(TaskbarTest)
#include "taskbar_test.moc"
