// SPDX-License-Identifier: MIT
// The windows on screens of 96 and 120 pixels per inch (the offscreen platform
// set up so by CTest): the main window stays exactly as designed, indicators
// and all, while the two small windows scale inside their fixed size and the
// comparison window takes the scaled font.

#include <QCheckBox>
#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTableView>

#include "tests/ui/TestMain.h"
#include "ui/platform/RadioGroup.h"
#include "ui/platform/Scaling.h"

namespace {

// Where the style puts a button's indicator and its text.
template <typename Button> QRect subRect(Button *button, QStyle::SubElement element) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  option.rect = button->rect();
  return button->style()->subElementRect(element, &option, button);
}

} // namespace

class HighDpiTest : public WindowsFixture {
  Q_OBJECT

private slots:
  void init() { QVERIFY(startWindows(screenPixelsPerInch())); }
  void cleanup() { stopWindows(); }

  void screenIsAsConfigured() {
    const QByteArray wanted = qgetenv("TABLETKI_TEST_PPI");
    if (wanted.isEmpty()) {
      QSKIP("TABLETKI_TEST_PPI is not set; CTest sets it with the screen it configures");
    }
    QCOMPARE(screenPixelsPerInch(), wanted.toInt());
  }

  // As designed at 96 pixels per inch: a 13-pixel check box square and a
  // 12-pixel radio circle, each with its text 6 pixels after it.
  void indicatorsKeepTheirDesignedSize() {
    auto *box = control<QCheckBox>(form1::blessed);
    QCOMPARE(subRect(box, QStyle::SE_CheckBoxIndicator), QRect(0, 6, 13, 13));
    QCOMPARE(subRect(box, QStyle::SE_CheckBoxContents), QRect(18, 0, 214, 25));
    for (QRadioButton *item : control<RadioGroup>(form1::shotType)->items()) {
      QCOMPARE(subRect(item, QStyle::SE_RadioButtonIndicator), QRect(0, 4, 12, 12));
      QCOMPARE(subRect(item, QStyle::SE_RadioButtonContents), QRect(18, 0, 93, 20));
    }
  }

  void mainWindowKeepsItsFont() {
    QCOMPARE(windows->Form1.font().pixelSize(), 11);
    QCOMPARE(control(form1::blessed)->font().pixelSize(), 11);
    QCOMPARE(windows->Form1.size(), QSize(611, 243));
  }

  void smallWindowsScaleWithTheScreen() {
    // 11 pixels as designed at 96 pixels per inch; 11 * 120 / 96 = 13.75 at 120.
    const QHash<int, int> pixelHeights{{96, 11}, {120, 14}};
    if (!pixelHeights.contains(screenPixelsPerInch())) {
      QSKIP("a screen of 96 or 120 pixels per inch only; CTest configures them");
    }
    const int pixelHeight = pixelHeights.value(screenPixelsPerInch());
    QCOMPARE(windows->Er().font().pixelSize(), pixelHeight);
    QCOMPARE(windows->About().font().pixelSize(), pixelHeight);
    QCOMPARE(windows->Er().size(), QSize(297, 83));
    QCOMPARE(windows->About().size(), QSize(307, 116));
  }

  // The comparison window, laid out rather than placed, takes the scaled font
  // and sizes its rows and its first size by it: every column of everyday
  // values in view.
  void comparisonWindowScalesWithTheScreen() {
    const QHash<int, int> pixelHeights{{96, 11}, {120, 14}};
    if (!pixelHeights.contains(screenPixelsPerInch())) {
      QSKIP("a screen of 96 or 120 pixels per inch only; CTest configures them");
    }
    TCompare &compare = windows->Compare();
    QCOMPARE(compare.font().pixelSize(), pixelHeights.value(screenPixelsPerInch()));
    auto *table = findControl<QTableView>(compare, compare::table);
    QVERIFY(table->verticalHeader()->defaultSectionSize() > QFontMetrics(compare.font()).height());
    control<QLineEdit>(form1::orePrice)->setText(QStringLiteral("100"));
    control<QLineEdit>(form1::crystalPrice)->setText(QStringLiteral("3000"));
    control<QLineEdit>(form1::shotCount)->setText(QStringLiteral("300"));
    control<QLineEdit>(form1::sellPrice)->setText(QStringLiteral("30"));
    QTest::mouseClick(control(form1::calculateButton), Qt::LeftButton);
    compare.show();
    QVERIFY(QTest::qWaitForWindowExposed(&compare));
    QVERIFY(table->horizontalHeader()->length() <= table->viewport()->width());
    QVERIFY(table->verticalHeader()->length() <= table->viewport()->height());
  }
};

TABLETKI_TEST_MAIN(HighDpiTest)
#include "high_dpi_test.moc"
