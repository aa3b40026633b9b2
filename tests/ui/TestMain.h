#pragma once

#include <QApplication>
#include <QTest>

#include "ui/Startup.h"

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
