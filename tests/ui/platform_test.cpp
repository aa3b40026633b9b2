// SPDX-License-Identifier: MIT
#include <QFontDatabase>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextEdit>

#include "tests/ui/TestMain.h"
#include "ui/platform/ApplicationTitle.h"
#include "ui/platform/AutoSizeLabel.h"
#include "ui/platform/DecimalSeparator.h"
#include "ui/platform/ErrorDisplay.h"
#include "ui/platform/KeyboardNavigator.h"
#include "ui/platform/RadioGroup.h"
#include "ui/platform/Scaling.h"

// Checks the helpers and widgets of ui/platform with Qt Test, from rounding and string rules to
// real windows driven by simulated mouse and keys. A slot ending in _data fills a table, and Qt
// Test runs the slot of the same name once for each row, which reads its columns with QFETCH. Each
// test builds its own widgets, so no state passes between tests. Those that show a window wait
// until it is exposed or active before they read its layout or send input. The two label tests
// leave exact pixel widths to the end, where they are skipped if the font is missing.
class PlatformTest : public QObject {
  Q_OBJECT

private slots:
  void mulDivRoundsHalvesAwayFromZero_data();
  void mulDivRoundsHalvesAwayFromZero();
  void titleComesFromTheExecutableName_data();
  void titleComesFromTheExecutableName();
  void fullStopIsAppendedAfterHigherCharacters_data();
  void fullStopIsAppendedAfterHigherCharacters();
  void labelFitsItsTextAndKeepsItsLeftEdge();
  void labelSetThroughQLabelIsFittedBeforeItIsSeen();
  void radioGroupCanSelectNothing();
  void radioItemsSpanTheGroupWhateverTheOrder();
  void navigatorFollowsItemsMadeAfterIt();
  void separatorIsReadAgainOnLocaleChange_data();
  void separatorIsReadAgainOnLocaleChange();
  void messageBoxShowsPlainTextAndFitsTheScreen_data();
  void messageBoxShowsPlainTextAndFitsTheScreen();
  void messageBoxClosesFromTheKeyboard_data();
  void messageBoxClosesFromTheKeyboard();
};

void PlatformTest::mulDivRoundsHalvesAwayFromZero_data() {
  QTest::addColumn<int>("a");
  QTest::addColumn<int>("b");
  QTest::addColumn<int>("c");
  QTest::addColumn<int>("result");
  QTest::newRow("font height at 120 ppi") << 11 << 120 << 96 << 14; // 13.75
  QTest::newRow("font height at 144 ppi") << 11 << 144 << 96 << 17; // 16.5
  QTest::newRow("exact") << 26 << 16 << 13 << 32;
  // 112 * 16 / 13 is 137.85, so this row fails if the quotient is truncated to 137.
  QTest::newRow("below the half") << 112 << 16 << 13 << 138; // 137.8
  // Rounding halves upwards would give -16 here; away from zero gives -17.
  QTest::newRow("negative half") << -11 << 3 << 2 << -17;    // -16.5
  // The quotient is again -16.5, but its sign comes from the divisor, so looking at the sign of
  // the first operand alone is not enough.
  QTest::newRow("negative divisor") << 11 << 3 << -2 << -17;
  // The product, 6000000000, does not fit in a 32-bit int although the result does, so the
  // multiplication has to be done in a wider type.
  QTest::newRow("no overflow") << 2000000000 << 3 << 4 << 1500000000;
}

void PlatformTest::mulDivRoundsHalvesAwayFromZero() {
  QFETCH(int, a);
  QFETCH(int, b);
  QFETCH(int, c);
  QFETCH(int, result);
  QCOMPARE(mulDiv(a, b, c), result);
}

void PlatformTest::titleComesFromTheExecutableName_data() {
  QTest::addColumn<QString>("path");
  QTest::addColumn<QString>("title");
  // A lower-case first letter is not raised, and the hyphen stays.
  QTest::newRow("installed program") << "/usr/bin/morvane-tabletki"
                                     << "morvane-tabletki";
  // The full stop in the directory x.y must not count: the path is reduced to TABLETKI.V2.EXE
  // first, then cut to TABLETKI, then lowered after its first letter.
  QTest::newRow("cut at the first full stop") << "/opt/x.y/TABLETKI.V2.EXE"
                                              << "Tabletki";
  QTest::newRow("first letter keeps its case") << "C:/Games/Tabletki.exe"
                                               << "Tabletki";
  QTest::newRow("Cyrillic lowered") << "/tmp/ТАБЛЕТКИ"
                                    << "Таблетки";
  QTest::newRow("starts with a full stop") << "/tmp/.hidden"
                                           << "";
}

void PlatformTest::titleComesFromTheExecutableName() {
  QFETCH(QString, path);
  QFETCH(QString, title);
  QCOMPARE(titleFromExecutablePath(path), title);
}

void PlatformTest::fullStopIsAppendedAfterHigherCharacters_data() {
  QTest::addColumn<QString>("message");
  QTest::addColumn<QString>("shown");
  QTest::newRow("conversion message") << "'x' is not a valid integer value"
                                      << "'x' is not a valid integer value.";
  QTest::newRow("empty") << ""
                         << "";
  QTest::newRow("ends with a full stop") << "Done."
                                         << "Done.";
  // The rule compares the last character with the full stop, U+002E. A space is U+0020, lower, so
  // nothing is added.
  QTest::newRow("ends with a space") << "a "
                                     << "a ";
  // The hyphen, U+002D, and the slash in the next row, U+002F, are the direct neighbours of the
  // full stop, so they pin down the comparison from both sides.
  QTest::newRow("ends with a hyphen, below the full stop") << "a-"
                                                           << "a-";
  QTest::newRow("ends with a slash, above it") << "a/"
                                               << "a/.";
  QTest::newRow("ends with Cyrillic") << "ошибка"
                                      << "ошибка.";
}

void PlatformTest::fullStopIsAppendedAfterHigherCharacters() {
  QFETCH(QString, message);
  QFETCH(QString, shown);
  QCOMPARE(messageWithFullStop(message), shown);
}

// Widths in MS Sans Serif: digits 6 pixels, the full stop 3.
void PlatformTest::labelFitsItsTextAndKeepsItsLeftEdge() {
  AutoSizeLabel label;
  label.move(392, 80);
  label.setText(QStringLiteral("0"));
  // Kept so that growth can be checked in whatever font is present, before the exact widths below.
  const int narrow = label.width();
  label.setText(QStringLiteral("1117.04"));
  QCOMPARE(label.pos(), QPoint(392, 80));
  QVERIFY(label.width() > narrow);
  QCOMPARE(label.height(), label.fontMetrics().height());
  const int wide = label.width();

  label.setText(QStringLiteral("<b>bold</b>"));
  QCOMPARE(label.textFormat(), Qt::PlainText);
  // Measured before the font is changed, because the expected 61 pixels hold for the original face
  // only.
  const int markup = label.width();

  // The face has one size only, so a bigger font is another face.
  QFont bigger = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  bigger.setPixelSize(30);
  label.setFont(bigger);
  QVERIFY(label.height() > 13);
  QCOMPARE(label.height(), QFontMetrics(bigger).height());

  // QSKIP leaves the function at once, so the checks that hold for every font have to come before
  // it.
  if (!isFormFace(QApplication::font())) {
    QSKIP("MS Sans Serif is missing: the widths are not checked");
  }
  QCOMPARE(narrow, 6);
  // Six digits of 6 pixels and one full stop of 3 make 39.
  QCOMPARE(wide, 39);
  QCOMPARE(markup, 61); // the tags as text
}

// A text set through QLabel, which cannot be overridden, is fitted before the
// user sees it: on show when hidden, with the repaint when visible.
void PlatformTest::labelSetThroughQLabelIsFittedBeforeItIsSeen() {
  QWidget window;
  window.resize(300, 50);
  auto *label = new AutoSizeLabel(&window);
  label->move(10, 20);
  label->setText(QStringLiteral("0"));
  const int narrow = label->width();
  // QLabel::setText is not virtual, so the static type of the pointer decides which one runs.
  // Through this pointer the label's own setText is bypassed.
  QLabel *plain = label;
  plain->setText(QStringLiteral("1117.04"));
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  const int wide = label->width();
  QVERIFY(wide > narrow);

  plain->setText(QStringLiteral("-1.06581410364015E-12"));
  // The new width comes only with the repaint, so this keeps the event loop running until it
  // arrives; an immediate check could still see the old width.
  QTRY_VERIFY(label->width() > wide);
  QCOMPARE(label->pos(), QPoint(10, 20));
  QCOMPARE(label->height(), label->fontMetrics().height());
  if (!isFormFace(label->font())) {
    QSKIP("MS Sans Serif is missing: the widths are not checked");
  }
  QCOMPARE(wide, 39);
  // The 17 digits take 102 pixels and the full stop 3, which leaves 13 for the two hyphens and the
  // E.
  QCOMPARE(label->width(), 118);
}

void PlatformTest::radioGroupCanSelectNothing() {
  RadioGroup group;
  group.resize(121, 225);
  group.setItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  QCOMPARE(group.itemIndex(), -1);

  // Attached after setItems, since the buttons must exist first. The count of 0 below shows that
  // selecting from code does not look like a click by the user.
  QSignalSpy clicks(group.items().at(1), &QRadioButton::clicked);
  group.setItemIndex(1);
  QCOMPARE(group.itemIndex(), 1);
  // Qt refuses to uncheck the checked button of an exclusive group, so clearing the selection
  // takes more than setChecked(false).
  group.setItemIndex(-1);
  QCOMPARE(group.itemIndex(), -1);
  // The buttons are checked as well as the index, since an index of -1 could hide a button that is
  // still marked.
  for (const QRadioButton *item : group.items()) {
    QVERIFY(!item->isChecked());
  }
  QCOMPARE(clicks.count(), 0);

  // Still an exclusive group afterwards.
  group.show();
  QVERIFY(QTest::qWaitForWindowExposed(&group));
  // Near the left end on purpose: a radio button ignores clicks outside its indicator and label,
  // and with one-letter texts the middle of a wide item would miss.
  const QPoint onTheButton(6, 10);
  QTest::mouseClick(group.items().at(0), Qt::LeftButton, {}, onTheButton);
  QTest::mouseClick(group.items().at(2), Qt::LeftButton, {}, onTheButton);
  QCOMPARE(group.itemIndex(), 2);
  QVERIFY(!group.items().at(0)->isChecked());
}

void PlatformTest::radioItemsSpanTheGroupWhateverTheOrder() {
  RadioGroup group;
  group.setItems({QStringLiteral("a"), QStringLiteral("b")}); // before the group has its size
  group.resize(121, 225);
  group.show(); // a hidden widget learns of its new size when it is shown
  QVERIFY(QTest::qWaitForWindowExposed(&group));
  // Items start 8 pixels from the left and are 10 narrower than the group: 121 gives 111 here, and
  // 61 gives 51 below.
  QCOMPARE(group.items().at(1)->geometry(), QRect(8, 37, 111, 20));
  group.resize(61, 225);
  QCOMPARE(group.items().at(0)->geometry(), QRect(8, 17, 51, 20));
}

// The navigator is made first, the items after it, and then replaced.
void PlatformTest::navigatorFollowsItemsMadeAfterIt() {
  QWidget window;
  auto *group = new RadioGroup(&window);
  group->setGeometry(0, 0, 121, 225);
  auto *button = new QPushButton(QStringLiteral("x"), &window);
  button->setGeometry(130, 0, 60, 25);
  // The group is still empty here, and the second setItems replaces the first set, so a list of
  // buttons taken at this point would be of no use later.
  new KeyboardNavigator({group, button}, &window);
  group->setItems({QStringLiteral("a"), QStringLiteral("b")});
  group->setItems({QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e")});
  window.show();
  // Being exposed is not enough: the keys below go to the focus window, which is there only once
  // the window is active.
  QVERIFY(QTest::qWaitForWindowActive(&window));

  group->setItemIndex(1);
  // Selection and focus are separate, so both are put on item 1 to give the arrow key a known
  // start.
  group->items().at(1)->setFocus(Qt::OtherFocusReason);
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
  QCOMPARE(group->itemIndex(), 2);
  QCOMPARE(QApplication::focusWidget(), group->items().at(2));
  // Only the navigator wraps from the last item to the first; Qt stops there.
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Down);
  QCOMPARE(group->itemIndex(), 0);
  QCOMPARE(QApplication::focusWidget(), group->items().at(0));
  // Tab treats the group as one stop: it goes from item 0 to the button, not to item 1, and the
  // next Tab returns to the selected item.
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), button);
  QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), group->items().at(0));
}

void PlatformTest::separatorIsReadAgainOnLocaleChange_data() {
  QTest::addColumn<QString>("regional");
  QTest::addColumn<uint>("used");
  QTest::newRow("comma") << "," << uint(U',');
  QTest::newRow("Arabic decimal separator") << QStringLiteral("\u066B") << uint(U'\u066B');
  QTest::newRow("none") << "" << uint(U'.');
  // Only a single character can serve as the separator, so a longer string falls back to the full
  // stop.
  QTest::newRow("longer than one character") << ", " << uint(U'.');
}

void PlatformTest::separatorIsReadAgainOnLocaleChange() {
  QFETCH(QString, regional);
  QFETCH(uint, used);

  QString current = QStringLiteral(".");
  // The lambda reads the local string by reference, so assigning to it plays the part of a changed
  // regional setting. The string is declared first and so outlives the separator.
  RegionalDecimalSeparator separator([&current] { return current; });
  QCOMPARE(uint(separator.separator()), uint(U'.'));
  current = regional;
  // The source has changed but no event has been sent, so the value read earlier must still be
  // returned.
  QCOMPARE(uint(separator.separator()), uint(U'.'));
  QEvent change(QEvent::LocaleChange);
  // sendEvent delivers before it returns, so the next line can check the new value without
  // waiting.
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(uint(separator.separator()), used);
}

void PlatformTest::messageBoxShowsPlainTextAndFitsTheScreen_data() {
  QTest::addColumn<QString>("message");
  QTest::newRow("short") << "'' is not a valid integer value";
  QTest::newRow("markup") << "'<img src=x><b>1</b>' is not a valid integer value";
  // There is no space to break at inside the digits, so wrapping at words alone would leave a line
  // far wider than the screen.
  QTest::newRow("one long word") << "'" + QString(32767, u'9') + "' is not a valid integer value";
  QTest::newRow("many lines") << "'" + QStringLiteral("1\n").repeated(5000) +
                                     "' is not a valid integer value";
}

void PlatformTest::messageBoxShowsPlainTextAndFitsTheScreen() {
  QFETCH(QString, message);

  ErrorMessageBox box(message);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  // No row ends with a full stop, so each gains one; the rest must come back unchanged, tags and
  // line breaks included.
  QCOMPARE(box.text(), message + u'.');
  const QRect screen = box.screen()->availableGeometry();
  // The frame is measured, since the title bar and borders must fit too; the size printed on
  // failure is that of the box without them.
  QVERIFY2(box.frameGeometry().width() <= screen.width() && box.frameGeometry().height() <= screen.height(),
           qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));

  // The whole text can be reached: it wraps, and scrolls when it is taller than the box.
  auto *text = box.findChild<QTextEdit *>(QStringLiteral("message"));
  // A maximum of 0 means there is nothing to scroll to sideways, so every line has been wrapped to
  // the width.
  QCOMPARE(text->horizontalScrollBar()->maximum(), 0);

  QTest::keyClick(&box, Qt::Key_Escape);
  QVERIFY(!box.isVisible());
}

void PlatformTest::messageBoxClosesFromTheKeyboard_data() {
  QTest::addColumn<Qt::Key>("key");
  QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
  QTest::addColumn<bool>("closes");
  QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers() << true;
  // A real keypad press carries this modifier, so a check for no modifiers at all would miss it.
  QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
  QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << true;
  QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers() << true;
  QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers() << false;
  QTest::newRow("a letter") << Qt::Key_A << Qt::KeyboardModifiers() << false;
}

void PlatformTest::messageBoxClosesFromTheKeyboard() {
  QFETCH(Qt::Key, key);
  QFETCH(Qt::KeyboardModifiers, modifiers);
  QFETCH(bool, closes);

  ErrorMessageBox box(QStringLiteral("'' is not a valid integer value"));
  box.show();
  QVERIFY(QTest::qWaitForWindowActive(&box));
  // Space presses a button only while it has the focus, so the box must open with the focus on its
  // button.
  QVERIFY(qobject_cast<QPushButton *>(QApplication::focusWidget()) != nullptr);
  QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
  QCOMPARE(box.isVisible(), !closes);
  if (closes) {
    // Accepted is 1, so the product is 1 for the keys that press the button and 0, which is
    // Rejected, for Escape.
    QCOMPARE(box.result(), int(QDialog::Accepted) * int(key != Qt::Key_Escape));
  }
}

// The class with Q_OBJECT is declared in a .cpp file, so the moc output has to be included here,
// after the declaration.
TABLETKI_TEST_MAIN(PlatformTest)
#include "platform_test.moc"
