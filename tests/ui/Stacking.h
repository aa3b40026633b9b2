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

class StackingFixture : public WindowsFixture {
protected:
  // The windows open in the row's order (each shown on top), then the main
  // window is minimized and restored: they come back as they were, the one on
  // top active. A test's _data() and test function call these two.
  static void restoreKeepsTheStackingRows() {
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("stacked");
    QTest::newRow("input error window on top") << QStringList{"Er"} << QStringList{"Form1", "Er"};
    QTest::newRow("main window back on top") << QStringList{"Er", "Form1"} << QStringList{"Er", "Form1"};
    QTest::newRow("both small windows") << QStringList{"About", "Er"} << QStringList{"Form1", "About", "Er"};
    QTest::newRow("main window between them")
        << QStringList{"Er", "Form1", "About"} << QStringList{"Er", "Form1", "About"};
    QTest::newRow("comparison window on top") << QStringList{"Compare"} << QStringList{"Form1", "Compare"};
    QTest::newRow("all four, main window second")
        << QStringList{"Compare", "About", "Form1", "Er"} << QStringList{"Compare", "About", "Form1", "Er"};
  }
  void checkRestoreKeepsTheStacking(StackingReader stacking) const {
    QFETCH(QStringList, opened);
    QFETCH(QStringList, stacked);
    const QList<QWidget *> all{&windows->Form1, &windows->Er(), &windows->About(), &windows->Compare()};
    for (const QString &name : opened) {
      QWidget *window = name == u"Form1" ? &windows->Form1 : openSmallWindow(name);
      showWindow(window);
      QVERIFY(QTest::qWaitForWindowActive(window));
    }
    QTRY_COMPARE(stacking(all), stacked);

    windows->Form1.showMinimized();
    QTRY_COMPARE(stacking(all), QStringList());
    windows->Form1.showNormal();
    QTRY_COMPARE(stacking(all), stacked);
    // The one on top is the active one.
    QTRY_COMPARE(activeWindowName(), stacked.last());
  }

private:
  static QString activeWindowName() {
    const QWidget *active = QApplication::activeWindow();
    return active ? active->objectName() : QStringLiteral("none");
  }
};
