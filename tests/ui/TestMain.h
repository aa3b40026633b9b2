#pragma once

#include <QApplication>
#include <QTest>

#include "ui/Startup.h"

// A control of a window by its object name; a missing one ends the run, as
// every later check would only fail on it.
template <typename T = QWidget> T *findControl(const QWidget &window, const QString &name) {
  auto *found = window.findChild<T *>(name);
  if (found == nullptr) {
    qFatal("%s has no control %s", qPrintable(window.objectName()), qPrintable(name));
  }
  return found;
}

// QTEST_MAIN with the program's own start-up around it, so the tests see the
// style, font and scaling settings the program runs with.
#define TABLETKI_TEST_MAIN(TestClass)                                                                        \
  int main(int argc, char *argv[]) {                                                                         \
    prepareApplication();                                                                                    \
    QApplication app(argc, argv);                                                                            \
    setUpApplication();                                                                                      \
    TestClass test;                                                                                          \
    return QTest::qExec(&test, argc, argv);                                                                  \
  }
