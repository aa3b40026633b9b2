// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>
#include <QTest>
#include <QWidget>

#include "tests/ui/TestMain.h"
#include "ui/platform/WindowGroup.h"

// The stacking check the taskbar tests of X11 and of Windows share; each reads
// the system's stacking its own way.

// The program's windows the system shows, neither withdrawn nor minimized, by
// object name from the bottom up.
using StackingReader = QStringList (*)(const QList<QWidget *> &windows);

// How long the window system may take to show a stacking: a window manager's
// round trips under a loaded machine (a whole test run beside) take seconds.
inline constexpr int windowManagerTimeout = 15000;

// A stacking the user leaves: the windows opened or activated in this order,
// each going on top, leave `stacked`, from the bottom up.
struct StackingCase {
  const char *tag;
  QStringList opened;
  QStringList stacked;
};

// Every subset of the input error and about windows shown, the main window
// under, over and between them, and the comparison window with them.
inline const StackingCase stackingCases[] = {
    {"main window alone", {}, {"Form1"}},
    {"input error window on top", {"Er"}, {"Form1", "Er"}},
    {"about window on top", {"About"}, {"Form1", "About"}},
    {"main window back on top", {"Er", "Form1"}, {"Er", "Form1"}},
    {"both small windows", {"About", "Er"}, {"Form1", "About", "Er"}},
    {"main window between them", {"Er", "Form1", "About"}, {"Er", "Form1", "About"}},
    {"comparison window on top", {"Compare"}, {"Form1", "Compare"}},
    {"all four, main window second",
     {"Compare", "About", "Form1", "Er"},
     {"Compare", "About", "Form1", "Er"}},
};

class StackingFixture : public WindowsFixture {
protected:
  // The windows open in the row's order (each shown on top), then the main
  // window is minimized and restored: they come back as they were, the one on
  // top active. A test's _data() and test function call these two.
  static void restoreKeepsTheStackingRows() {
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("stacked");
    for (const StackingCase &row : stackingCases) {
      QTest::newRow(row.tag) << row.opened << row.stacked;
    }
  }
  void checkRestoreKeepsTheStacking(StackingReader stacking) const {
    QFETCH(QStringList, opened);
    QFETCH(QStringList, stacked);
    const QList<QWidget *> all = allWindows();
    openInOrder(opened);
    QTRY_COMPARE_WITH_TIMEOUT(stacking(all), stacked, windowManagerTimeout);

    windows->Form1.showMinimized();
    QTRY_COMPARE_WITH_TIMEOUT(stacking(all), QStringList(), windowManagerTimeout);
    // A user restores long after the system has minimized every window.
    waitForWindowSystem();
    windows->Form1.showNormal();
    QTRY_COMPARE_WITH_TIMEOUT(stacking(all), stacked, windowManagerTimeout);
    // The one on top is the active one.
    QTRY_COMPARE(activeWindowName(), stacked.last());
  }

  QList<QWidget *> allWindows() const {
    return {&windows->Form1, &windows->Er(), &windows->About(), &windows->Compare()};
  }

  // Opens or activates the windows by name, in this order, each on top.
  void openInOrder(const QStringList &opened) const {
    for (const QString &name : opened) {
      QWidget *window = name == u"Form1" ? &windows->Form1 : openSmallWindow(name);
      showWindow(window);
      QVERIFY(QTest::qWaitForWindowActive(window));
      // A window is active before the system has dealt with all that showing
      // it asked; an activation still on its way would land after the next
      // window's.
      waitForWindowSystem();
    }
  }

  // Returns once the window system has dealt with every request made so far,
  // where a test can tell.
  virtual void waitForWindowSystem() const {}

  static QString activeWindowName() {
    const QWidget *active = QApplication::activeWindow();
    return active ? active->objectName() : QStringLiteral("none");
  }
};
