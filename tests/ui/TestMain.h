// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <utility>

#include "i18n/Language.h"
#include "tests/ui/Controls.h"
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

// Whether `font` draws as the window face. The text widths the tests write out
// hold only in it; where the face is missing, those checks are skipped.
inline bool isFormFace(const QFont &font) {
  return QFontInfo(font).family() == QLatin1String("MS Sans Serif");
}

// The program's windows as the window tests drive them. A test class derives
// from this, calls startWindows() in init() and stopWindows() in cleanup().
class WindowsFixture : public QObject {
protected:
  // New windows with the main window shown; false if it never became active.
  [[nodiscard]] bool
  startWindows(int pixelsPerInch = 96,
               RegionalDecimalSeparator::Source separator = RegionalDecimalSeparator::systemDecimalPoint) {
    windows = std::make_unique<ProgramWindows>(pixelsPerInch, std::move(separator));
    windows->Form1.show();
    return QTest::qWaitForWindowActive(&windows->Form1);
  }
  void stopWindows() { windows.reset(); }

  // A control of the main window.
  template <typename T = QWidget> T *control(const QString &name) const {
    return findControl<T>(windows->Form1, name);
  }

  void setInputs(const QStringList &texts) const {
    for (qsizetype i = 0; i < form1::inputs.size(); ++i) {
      control<QLineEdit>(form1::inputs[i])->setText(texts.value(i));
    }
  }

  // Opens the input error window the way the user does: a calculation with an
  // ore price of 0, which is out of range.
  QWidget *openEr() const {
    setInputs({"0", "1", "1", "0"});
    QTest::mouseClick(control(form1::calculateButton), Qt::LeftButton);
    return &windows->Er();
  }
  QWidget *openAbout() const {
    QTest::mouseClick(control(form1::aboutButton), Qt::LeftButton);
    return &windows->About();
  }
  // Opens the comparison window by its shortcut, from wherever the focus is
  // in the main window.
  QWidget *openCompare() const {
    QTest::keyClick(&windows->Form1, Qt::Key_T, Qt::ControlModifier);
    return &windows->Compare();
  }
  QWidget *openSmallWindow(const QString &name) const {
    return name == u"Er" ? openEr() : name == u"Compare" ? openCompare() : openAbout();
  }

  std::unique_ptr<ProgramWindows> windows;
};

// The interface language the tests run in, whatever the user's: Russian, the
// language of the source texts, unless TABLETKI_TEST_LANGUAGE names another.
inline void useTestLanguage(const QString &language = qEnvironmentVariable("TABLETKI_TEST_LANGUAGE",
                                                                           QStringLiteral("ru"))) {
  if (!installLanguage(language)) {
    qFatal("no catalogue for %s", qPrintable(language));
  }
}

// QTEST_MAIN with the program's own start-up around it, so the tests see the
// style, font and scaling settings the program runs with.
#define TABLETKI_TEST_MAIN(TestClass)                                                                        \
  int main(int argc, char *argv[]) {                                                                         \
    ProgramApplication app(argc, argv);                                                                      \
    useTestLanguage();                                                                                       \
    TestClass test;                                                                                          \
    return QTest::qExec(&test, argc, argv);                                                                  \
  }
