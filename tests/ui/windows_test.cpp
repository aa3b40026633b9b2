// SPDX-License-Identifier: MIT
// Showing, hiding, closing, moving, sizing and minimizing the four windows,
// with the secondary windows opened the way the user opens them.
//
// The offscreen platform has no window manager: raise() is a no-op there, so
// the stacking order cannot be seen, and a maximize request is carried out
// without regard to the size limits (a window manager honours them, so the
// test checks the limits the window tells it instead).

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <memory>

#include "tests/ui/TestMain.h"

namespace {

int visibleTopLevelCount() {
  int count = 0;
  for (const QWidget *widget : QApplication::topLevelWidgets()) {
    count += widget->isVisible() ? 1 : 0;
  }
  return count;
}

QString stateOf(const QWidget *window) {
  const QString state = !window->isVisible()    ? QStringLiteral("hidden")
                        : window->isMinimized() ? QStringLiteral("minimized")
                                                : QStringLiteral("normal");
  return window->objectName() + u' ' + state;
}

} // namespace

class WindowsTest : public WindowsFixture {
  Q_OBJECT

  QWidget *window(const QString &name) {
    if (name == u"Er") {
      return &windows->Er();
    }
    if (name == u"About") {
      return &windows->About();
    }
    if (name == u"Compare") {
      return &windows->Compare();
    }
    return &windows->Form1;
  }
  // The button of the main window that opens a secondary window.
  QPushButton *opener(const QString &name) const {
    return control<QPushButton>(name == u"Er" ? form1::calculateButton : form1::aboutButton);
  }
  QWidget *open(const QString &name) { return openSmallWindow(name); }

private slots:
  void init() { QVERIFY(startWindows()); }
  void cleanup() { stopWindows(); }

  void onlyTheMainWindowAtStart() {
    QVERIFY(windows->Form1.isVisible());
    QVERIFY(!windows->Er().isVisible());
    QVERIFY(!windows->About().isVisible());
    QVERIFY(!windows->Compare().isVisible());
    QCOMPARE(visibleTopLevelCount(), 1);
  }

  // The secondary windows are made after the main window's first paint, so
  // they do not delay it, and before the user can ask for them.
  void secondaryWindowsAreMadeAfterTheFirstPaint() {
    stopWindows();
    windows = std::make_unique<ProgramWindows>(96);
    QCOMPARE(QApplication::topLevelWidgets(), QWidgetList{&windows->Form1});
    windows->Form1.show();
    QVERIFY(QTest::qWaitForWindowExposed(&windows->Form1));
    QTRY_COMPARE(QApplication::topLevelWidgets().size(), 4);
    QVERIFY(!windows->Er().isVisible());
    QVERIFY(!windows->About().isVisible());
    QVERIFY(!windows->Compare().isVisible());
    QCOMPARE(QApplication::topLevelWidgets().size(), 4);
  }

  // A secondary window opens active with its button focused; hidden by its
  // button or closed, it gives the activation back to the main window, whose
  // focus is where it was, and the program goes on.
  void secondaryWindowOpensAndHides_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("byClose"); // close() instead of the window's button
    QTest::newRow("About, by Круто") << "About" << false;
    QTest::newRow("About, closed") << "About" << true;
    QTest::newRow("Er, by Блин") << "Er" << false;
    QTest::newRow("Er, closed") << "Er" << true;
  }
  void secondaryWindowOpensAndHides() {
    QFETCH(QString, name);
    QFETCH(bool, byClose);

    QWidget *secondary = open(name);
    QVERIFY(secondary->isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), secondary);
    auto *button = secondary->findChild<QPushButton *>(smallWindow::hideButton);
    QCOMPARE(QApplication::focusWidget(), button);
    QCOMPARE(visibleTopLevelCount(), 2);

    if (byClose) {
      QVERIFY(secondary->close());
    } else {
      QTest::mouseClick(button, Qt::LeftButton);
    }
    QVERIFY(!secondary->isVisible());
    QVERIFY(windows->Form1.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &windows->Form1);
    QCOMPARE(QApplication::focusWidget(), opener(name));
    // Closing it must not count towards ending the program.
    QVERIFY(!secondary->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(windows->Form1.testAttribute(Qt::WA_QuitOnClose));
  }

  // Opening a window that is already open brings the same window forward.
  void openingAgainReusesTheWindow_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("minimizedFirst"); // the window was minimized on its own
    QTest::newRow("Er, open") << "Er" << false;
    QTest::newRow("About, open") << "About" << false;
    QTest::newRow("Er, minimized") << "Er" << true;
    QTest::newRow("About, minimized") << "About" << true;
    QTest::newRow("Compare, open") << "Compare" << false;
    QTest::newRow("Compare, minimized") << "Compare" << true;
  }
  void openingAgainReusesTheWindow() {
    QFETCH(QString, name);
    QFETCH(bool, minimizedFirst);

    QWidget *secondary = open(name);
    QTRY_COMPARE(QApplication::activeWindow(), secondary);
    if (minimizedFirst) {
      secondary->showMinimized();
      QTRY_VERIFY(secondary->isMinimized());
    }
    windows->Form1.activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), &windows->Form1);

    QCOMPARE(open(name), secondary);
    QVERIFY(secondary->isVisible());
    QTRY_VERIFY(!secondary->isMinimized());
    QTRY_COMPARE(QApplication::activeWindow(), secondary);
    QCOMPARE(visibleTopLevelCount(), 2);
  }

  void hiddenWindowKeepsItsPosition_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("Er") << "Er";
    QTest::newRow("About") << "About";
  }
  void hiddenWindowKeepsItsPosition() {
    QFETCH(QString, name);

    QWidget *secondary = open(name);
    const QPoint moved(523, 431);
    secondary->move(moved);
    QTRY_COMPARE(secondary->pos(), moved);
    QTest::mouseClick(secondary->findChild<QPushButton *>(smallWindow::hideButton), Qt::LeftButton);
    QVERIFY(!secondary->isVisible());
    open(name);
    QVERIFY(secondary->isVisible());
    QCOMPARE(secondary->pos(), moved);
  }

  // Closing the main window ends the event loop, whatever else is open. Qt
  // decides that only while the loop runs, so the close happens inside it.
  void closingTheMainWindowEndsTheProgram_data() {
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<bool>("byButton"); // Свалить instead of close()
    QTest::newRow("Свалить") << QStringList() << true;
    QTest::newRow("Свалить, Er and About open") << QStringList{"Er", "About"} << true;
    QTest::newRow("close(), Er and About open") << QStringList{"Er", "About"} << false;
    QTest::newRow("close(), all open") << QStringList{"Er", "About", "Compare"} << false;
  }
  void closingTheMainWindowEndsTheProgram() {
    QFETCH(QStringList, opened);
    QFETCH(bool, byButton);

    for (const QString &name : opened) {
      QVERIFY(open(name)->isVisible());
    }
    QSignalSpy lastClosed(qApp, &QGuiApplication::lastWindowClosed);
    QTimer::singleShot(0, &windows->Form1, [this, byButton] {
      if (byButton) {
        QTest::mouseClick(control(form1::quitButton), Qt::LeftButton);
      } else {
        windows->Form1.close();
      }
    });
    // Only there so a loop that does not end fails the test instead of
    // hanging it.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(10000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!windows->Form1.isVisible());
    QCOMPARE(lastClosed.count(), 1);
  }

  void sizeIsFixed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::newRow("Form1") << "Form1" << QSize(611, 243);
    QTest::newRow("Er") << "Er" << QSize(297, 83);
    QTest::newRow("About") << "About" << QSize(307, 116);
  }
  void sizeIsFixed() {
    QFETCH(QString, name);
    QFETCH(QSize, size);

    QWidget *shown = name == u"Form1" ? &windows->Form1 : open(name);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->size(), size);
    QCOMPARE(shown->minimumSize(), size);
    QCOMPARE(shown->maximumSize(), size);
    // What the window manager is told, so it offers no resizing and no
    // maximizing.
    QVERIFY(shown->windowHandle() != nullptr);
    QCOMPARE(shown->windowHandle()->minimumSize(), size);
    QCOMPARE(shown->windowHandle()->maximumSize(), size);

    shown->resize(800, 600);
    QCoreApplication::processEvents();
    QCOMPARE(shown->size(), size);
  }

  void designedPositions_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("position");
    QTest::newRow("Form1") << "Form1" << QPoint(211, 266);
    QTest::newRow("Er") << "Er" << QPoint(379, 310);
    QTest::newRow("About") << "About" << QPoint(387, 314);
  }
  void designedPositions() {
    QFETCH(QString, name);
    QFETCH(QPoint, position);

    QWidget *shown = name == u"Form1" ? &windows->Form1 : open(name);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->pos(), position);
  }

  // Minimizing the main window takes the open secondary windows with it;
  // restoring it brings back those and no others.
  void minimizingTheMainWindowTakesTheOthers_data() {
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("nothing open") << QStringList();
    QTest::newRow("About open") << QStringList{"About"};
    QTest::newRow("Er and About open") << QStringList{"Er", "About"};
    QTest::newRow("Compare open") << QStringList{"Compare"};
    QTest::newRow("all open") << QStringList{"About", "Compare", "Er"};
  }
  void minimizingTheMainWindowTakesTheOthers() {
    QFETCH(QStringList, opened);

    // The window opened last is on top, and comes back on top and active.
    QWidget *top = &windows->Form1;
    for (const QString &name : opened) {
      top = open(name);
    }
    const auto states = [this] {
      return QStringList{stateOf(&windows->Er()), stateOf(&windows->About()), stateOf(&windows->Compare())};
    };
    const auto expected = [&opened](const QString &openState) {
      QStringList list;
      for (const char *name : {"Er", "About", "Compare"}) {
        list.append(QString::fromLatin1(name) + u' ' +
                    (opened.contains(QString::fromLatin1(name)) ? openState : QStringLiteral("hidden")));
      }
      return list;
    };

    windows->Form1.setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(windows->Form1.isMinimized());
    QVERIFY(windows->Form1.isVisible());
    QTRY_COMPARE(states(), expected(QStringLiteral("minimized")));

    windows->Form1.showNormal();
    QTRY_VERIFY(!windows->Form1.isMinimized());
    QTRY_COMPARE(states(), expected(QStringLiteral("normal")));
    QTRY_COMPARE(QApplication::activeWindow(), top);
  }
};

TABLETKI_TEST_MAIN(WindowsTest)
#include "windows_test.moc"
