// SPDX-License-Identifier: MIT
// The main window as a mouse and a screen reader meet it: where a click takes
// effect, and what the accessibility interfaces say of the controls, the
// results and the error display.

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include "tests/ui/TestMain.h"
#include "ui/platform/ErrorDisplay.h"
#include "ui/platform/RadioGroup.h"

namespace {

QAccessibleInterface *accessible(QObject *object) {
  QAccessibleInterface *found = QAccessible::queryAccessibleInterface(object);
  if (found == nullptr) {
    qFatal("%s has no accessibility interface", qPrintable(object->objectName()));
  }
  return found;
}

} // namespace

class AccessTest : public WindowsFixture {
  Q_OBJECT

  // Clicks at `point` of the window's client area (margin included), on
  // whatever lies there, as the window system delivers a click.
  void clickAt(QPoint point) const {
    QWidget *window = &windows->Form1;
    QWidget *target = window->childAt(point);
    if (target == nullptr) {
      target = window;
    }
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, point));
  }

private slots:
  void init() { QVERIFY(startWindows()); }
  void cleanup() { stopWindows(); }

  // Anywhere in the check box's 233 x 25 toggles it. Points are in the
  // window's client area: the control lies at 128, 48 inside the 5-pixel
  // margin, so at 133, 53 here.
  void wholeCheckBoxTakesTheClick_data() {
    QTest::addColumn<QPoint>("point");
    QTest::newRow("on the square") << QPoint(139, 65);
    QTest::newRow("on the text") << QPoint(205, 65);
    QTest::newRow("above the text") << QPoint(233, 54);
    QTest::newRow("right of the text") << QPoint(355, 65);
    QTest::newRow("top left corner") << QPoint(133, 53);
    QTest::newRow("bottom right corner") << QPoint(365, 77);
  }
  void wholeCheckBoxTakesTheClick() {
    QFETCH(QPoint, point);
    auto *box = control<QCheckBox>(form1::blessed);
    clickAt(point);
    QVERIFY(box->isChecked());
    clickAt(point);
    QVERIFY(!box->isChecked());
  }

  // Anywhere in an item's 111 x 20 row selects it: item i lies at 8, 17 + 20 i
  // in the group, at 13, 22 + 20 i in the window's client area.
  void wholeRadioItemTakesTheClick_data() {
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("item");
    QTest::newRow("first item, right of its text") << QPoint(113, 32) << 0;
    QTest::newRow("first item, top left corner") << QPoint(13, 22) << 0;
    QTest::newRow("fifth item, its right edge") << QPoint(123, 22 + 80 + 10) << 4;
    QTest::newRow("last item, bottom right corner") << QPoint(123, 22 + 180 + 19) << 9;
  }
  void wholeRadioItemTakesTheClick() {
    QFETCH(QPoint, point);
    QFETCH(int, item);
    clickAt(point);
    QCOMPARE(control<RadioGroup>(form1::shotType)->itemIndex(), item);
  }

  void clickBesideTheControlsDoesNothing() {
    clickAt(QPoint(375, 65)); // right of the check box
    QVERIFY(!control<QCheckBox>(form1::blessed)->isChecked());
    clickAt(QPoint(13, 228)); // below the last item
    QCOMPARE(control<RadioGroup>(form1::shotType)->itemIndex(), -1);
  }

  // A screen reader is told the control's designed extent.
  void checkBoxReportsItsWholeExtent() {
    QWidget *box = control(form1::blessed);
    QCOMPARE(accessible(box)->rect(), QRect(box->mapToGlobal(QPoint(0, 0)), QSize(233, 25)));
    QWidget *item = control<RadioGroup>(form1::shotType)->items().first();
    QCOMPARE(accessible(item)->rect().size(), QSize(111, 20));
  }

  // Each result is named by what it shows and described by its heading.
  void resultsCarryTheirHeadings_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("description");
    QTest::newRow("cost of one shot") << form1::costPerShot << "Себестоимость одной таблетки, аден:";
    QTest::newRow("ore needed") << form1::oreNeeded << "Ресурсов надо: руды,";
    QTest::newRow("crystals needed") << form1::crystalsNeeded << "Ресурсов надо: кристаллов";
    QTest::newRow("cost of all shots") << form1::totalCost << "Стоимость всех таблеток, аден:";
    QTest::newRow("profit") << form1::profit << "Навар, аден:";
    QTest::newRow("verdict") << form1::verdict << "Диагноз:";
  }
  void resultsCarryTheirHeadings() {
    QFETCH(QString, result);
    QFETCH(QString, description);
    auto *label = control<QLabel>(result);
    QAccessibleInterface *reader = accessible(label);
    QCOMPARE(reader->text(QAccessible::Description), description);
    QCOMPARE(reader->text(QAccessible::Name), label->text());

    setInputs({"100", "200", "1000", "10"});
    control<RadioGroup>(form1::shotType)->setItemIndex(0);
    QTest::mouseClick(control(form1::calculateButton), Qt::LeftButton);
    QVERIFY(label->text() != QStringLiteral("0"));
    QCOMPARE(reader->text(QAccessible::Name), label->text()); // the number, not a name of ours
    QCOMPARE(reader->text(QAccessible::Description), description);
  }

  void errorDisplayIsAModalAlert() {
    struct Seen {
      QAccessible::Role role = QAccessible::NoRole;
      QString name;
      bool modal = false;
      bool active = false;
      QString shown;
    } seen;
    QTimer::singleShot(0, this, [&seen] {
      auto *box = qobject_cast<ErrorMessageBox *>(QApplication::activeModalWidget());
      if (box == nullptr) {
        return;
      }
      const bool active = QTest::qWaitForWindowActive(box);
      QAccessibleInterface *reader = accessible(box);
      seen = {reader->role(), reader->text(QAccessible::Name), reader->state().modal != 0, active,
              box->text()};
      box->accept();
    });
    QTest::mouseClick(control(form1::calculateButton), Qt::LeftButton); // Edit1 is empty
    QCOMPARE(seen.role, QAccessible::AlertMessage);
    QCOMPARE(seen.name, QStringLiteral("'' is not a valid integer value."));
    QCOMPARE(seen.name, seen.shown);
    QVERIFY(seen.modal);
    QVERIFY(seen.active);
  }
};

TABLETKI_TEST_MAIN(AccessTest)
#include "access_test.moc"
