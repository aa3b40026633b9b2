// SPDX-License-Identifier: MIT
// The comparison window: what it shows after which press, how it is opened
// from the main window, kept and copied, and the two pieces it is drawn with
// (the place beside the main window, the profit bar).

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTableView>
#include <QTimer>

#include <cstddef>
#include <functional>
#include <string_view>

#include "calc/compare.h"
#include "calc/comparetable.h"
#include "tests/ui/Comparison.h"
#include "tests/ui/TestMain.h"
#include "ui/Compare.h"
#include "ui/Error.h"
#include "ui/platform/DataBar.h"
#include "ui/platform/ErrorDisplay.h"
#include "ui/platform/Placement.h"

namespace {

QStringList headings() {
  QStringList texts;
  for (const TCompareColumn &column : CompareColumns) {
    texts.append(translatedText(column.Heading));
  }
  return texts;
}

QString placeholder() {
  return translatedText("TCompare",
                        "Сначала нажми «%1» в главном окне: тут будут все типы таблеток при тех же ценах.")
      .arg(translatedText("TForm1", "Считай капусту!"));
}

QString rectText(const QRect &r) {
  return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

int profitColumn() { return static_cast<int>(headings().indexOf(translatedText(ResultLines[4].Heading))); }

// Runs `inside` once the next popup menu is open, then closes it if it is
// still open; `open` opens it (and may block in its event loop).
void withMenu(const std::function<void()> &open, const std::function<void(QMenu *)> &inside) {
  bool seen = false;
  QTimer::singleShot(0, qApp, [&] {
    QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()) != nullptr);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    seen = true;
    inside(menu);
    if (menu->isVisible()) {
      menu->close();
    }
  });
  open();
  QTRY_VERIFY(seen);
}

// The action of `menu` whose text is `text`, or null.
QAction *actionNamed(const QMenu *menu, const QString &text) {
  for (QAction *action : menu->actions()) {
    if (action->text() == text) {
      return action;
    }
  }
  return nullptr;
}

} // namespace

class CompareTest : public WindowsFixture {
  Q_OBJECT

  TCompare &compare() const { return windows->Compare(); }
  QTableView *table() const { return findControl<QTableView>(compare(), compare::table); }
  QString valuesLine() const { return findControl<QLabel>(compare(), compare::valuesLine)->text(); }

  // The table's rows and headings as a person sees them.
  QList<QStringList> shownRows() const { return shownCells(*table()->model()); }
  QStringList shownHeadings() const {
    QStringList texts;
    for (int column = 0; column < table()->model()->columnCount(); ++column) {
      texts.append(table()->model()->headerData(column, Qt::Horizontal).toString());
    }
    return texts;
  }

  // A press of "Считай капусту!" with these texts; a message box it opens
  // is closed again. Whether one opened.
  bool press(const QStringList &texts) {
    setInputs(texts);
    bool boxShown = false;
    QTimer::singleShot(0, this, [&boxShown] {
      if (auto *box = qobject_cast<ErrorMessageBox *>(QApplication::activeModalWidget())) {
        boxShown = true;
        box->accept();
      }
    });
    QTest::mouseClick(control(form1::calculateButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    return boxShown;
  }

  QString separatorText_ = QStringLiteral(".");

private slots:
  void init() {
    separatorText_ = QStringLiteral(".");
    QVERIFY(startWindows(96, [this] { return separatorText_; }));
  }
  void cleanup() { stopWindows(); }

  // The rows are calc/'s comparison for the texts of the press, whatever
  // type and flag the main window has selected, with the press's separator;
  // the line above names the values as the calculation took them.
  void rowsEqualTheComparisonOfCalc_data() {
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("line"); // the values the line above names
    QTest::newRow("everyday prices") << QStringList{"100", "3000", "300", "30"} << "."
                                     << "100 3000 300 30";
    QTest::newRow("everyday prices, comma") << QStringList{"100", "3000", "300", "30"} << ","
                                            << "100 3000 300 30";
    QTest::newRow("nothing breaks even at 0") << QStringList{"16", "614", "111704", "6"} << ","
                                              << "16 614 111704 6";
    QTest::newRow("empty selling price, hexadecimal and padded")
        << QStringList{"$64", "  x10", "0010", ""} << "."
        << "100 16 10 0";
    QTest::newRow("largest values") << QStringList{"2147483647", "2147483647", "2147483647", "2147483647"}
                                    << ","
                                    << "2147483647 2147483647 2147483647 2147483647";
  }
  void rowsEqualTheComparisonOfCalc() {
    QFETCH(QStringList, texts);
    QFETCH(QString, separator);
    QFETCH(QString, line);

    separatorText_ = separator;
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QVERIFY(!press(texts));
    const QList<QStringList> expected = calcComparisonRows(texts, separator.at(0).unicode());
    QCOMPARE(expected.size(), 15);
    QCOMPARE(shownRows(), expected);
    QCOMPARE(shownHeadings(), headings());
    const QStringList values = line.split(u' ');
    QCOMPARE(valuesLine(),
             translatedText("TCompare",
                            "Посчитано для: руда по %1, кристалл по %2, таблеток %3, продажа по %4 аден")
                 .arg(values[0], values[1], values[2], values[3]));

    // Numbers to the right, words to the left, headings as their column.
    const QAbstractItemModel *model = table()->model();
    for (int column = 0; column < model->columnCount(); ++column) {
      const Qt::Alignment side = CompareColumns[std::size_t(column)].Number ? Qt::AlignRight : Qt::AlignLeft;
      QCOMPARE(model->index(0, column).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                   Qt::AlignHorizontal_Mask,
               side);
      QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
                   Qt::AlignHorizontal_Mask,
               side);
    }
  }

  // Only a successful press changes the window, open or hidden; a failed
  // one and an edit of the fields leave it as it was. Before the first
  // success it says to press the button first.
  void changesOnlyOnASuccessfulPress_data() {
    QTest::addColumn<bool>("open");
    QTest::newRow("hidden") << false;
    QTest::newRow("open") << true;
  }
  void changesOnlyOnASuccessfulPress() {
    QFETCH(bool, open);

    if (open) {
      openCompare();
      QVERIFY(QTest::qWaitForWindowExposed(&compare()));
    }
    QCOMPARE(valuesLine(), placeholder());
    QCOMPARE(shownRows(), QList<QStringList>());
    QVERIFY(press({"", "1", "1", "1"})); // the message box
    QCOMPARE(valuesLine(), placeholder());
    QVERIFY(!press({"0", "1", "1", "1"})); // the input error window
    QTRY_VERIFY(windows->Er().isVisible());
    QCOMPARE(valuesLine(), placeholder());
    QCOMPARE(shownRows(), QList<QStringList>());

    const QStringList first{"100", "3000", "300", "30"};
    QVERIFY(!press(first));
    QCOMPARE(shownRows(), calcComparisonRows(first, U'.'));
    const QString firstLine = valuesLine();
    QVERIFY(firstLine.contains(u"3000"));

    setInputs({"5", "6", "7", "8"});
    QCOMPARE(shownRows(), calcComparisonRows(first, U'.'));
    QVERIFY(press({"x", "1", "1", "1"}));
    QVERIFY(!press({"1", "1", "0", "1"}));
    QCOMPARE(shownRows(), calcComparisonRows(first, U'.'));
    QCOMPARE(valuesLine(), firstLine);

    const QStringList second{"16", "614", "111704", "6"};
    QVERIFY(!press(second));
    QCOMPARE(shownRows(), calcComparisonRows(second, U'.'));
    QVERIFY(valuesLine().contains(u"111704"));
    QCOMPARE(compare().isVisible(), open);
  }

  // The context menu anywhere in the main window, the edits' own included,
  // and the shortcut open the window, or bring it forward; the layout of the
  // main window is untouched, and one window serves every way.
  void menuItemAndShortcutOpenTheWindow_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("at"); // the control it starts from
    QTest::addColumn<bool>("alreadyOpen");
    QTest::newRow("shortcut in an edit") << "shortcut" << form1::orePrice << false;
    QTest::newRow("shortcut on a button") << "shortcut" << form1::calculateButton << false;
    QTest::newRow("shortcut, already open behind") << "shortcut" << form1::sellPrice << true;
    QTest::newRow("right button on a heading") << "right button" << form1::profitHeading << false;
    QTest::newRow("right button on a result") << "right button" << form1::profit << true;
    QTest::newRow("right button in an edit") << "right button" << form1::crystalPrice << false;
    QTest::newRow("Menu key in an edit") << "Menu key" << form1::shotCount << false;
    QTest::newRow("Menu key on the check box") << "Menu key" << form1::blessed << false;
    QTest::newRow("Shift+F10 on a button") << "Shift+F10" << form1::aboutButton << false;
    QTest::newRow("Shift+F10 in an edit, already open") << "Shift+F10" << form1::orePrice << true;
    QTest::newRow("the public function") << "function" << form1::orePrice << false;
  }
  void menuItemAndShortcutOpenTheWindow() {
    QFETCH(QString, way);
    QFETCH(QString, at);
    QFETCH(bool, alreadyOpen);

    const QRect mainGeometry = windows->Form1.geometry();
    if (alreadyOpen) {
      QWidget *opened = openCompare();
      QVERIFY(QTest::qWaitForWindowActive(opened));
      windows->Form1.activateWindow();
      QTRY_COMPARE(QApplication::activeWindow(), &windows->Form1);
    }
    QWidget *start = control(at);
    start->setFocus();

    const bool isEdit = qobject_cast<QLineEdit *>(start) != nullptr;
    const auto chooseItem = [isEdit](QMenu *menu) {
      QAction *item = actionNamed(menu, TForm1::comparisonItemText());
      QVERIFY(item != nullptr);
      QCOMPARE(item->shortcut(), TForm1::comparisonShortcut);
      QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
      // An edit keeps its own commands above the item.
      QCOMPARE(menu->actions().size() > 2, isEdit);
      QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    };
    const QPoint centre = start->rect().center();
    if (way == u"shortcut") {
      QTest::keyClick(start, Qt::Key_T, Qt::ControlModifier);
    } else if (way == u"function") {
      windows->Form1.showComparison();
    } else if (way == u"Shift+F10") {
      withMenu([start] { QTest::keyClick(start, Qt::Key_F10, Qt::ShiftModifier); }, chooseItem);
    } else {
      const auto reason = way == u"Menu key" ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse;
      withMenu(
          [&] {
            // What Qt makes of the Menu key or the right button.
            QContextMenuEvent event(reason, centre, start->mapToGlobal(centre));
            QApplication::sendEvent(start, &event);
          },
          chooseItem);
    }
    QTRY_VERIFY(compare().isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &compare());
    QCOMPARE(QApplication::focusWidget(), table());
    int comparisons = 0;
    for (const QWidget *window : QApplication::topLevelWidgets()) {
      comparisons += qobject_cast<const TCompare *>(window) != nullptr ? 1 : 0;
    }
    QCOMPARE(comparisons, 1);
    QCOMPARE(windows->Form1.geometry(), mainGeometry);
    QVERIFY(windows->Form1.isEnabled()); // not modal
  }

  // Closed by Escape, its close box or Alt+F4, it is hidden, not destroyed:
  // it comes back with its rows, its place and its size.
  void closingHidesTheWindow_data() {
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close()") << false;
  }
  void closingHidesTheWindow() {
    QFETCH(bool, byEscape);

    QVERIFY(!press({"100", "3000", "300", "30"}));
    QPointer<QWidget> window = openCompare();
    QVERIFY(QTest::qWaitForWindowActive(window));
    const QPoint moved(40, 30);
    const QSize resized(500, 260);
    window->resize(resized);
    window->move(moved);
    QTRY_COMPARE(window->pos(), moved);
    const QList<QStringList> rows = shownRows();
    if (byEscape) {
      QTest::keyClick(table(), Qt::Key_Escape);
    } else {
      QVERIFY(window->close());
    }
    QVERIFY(!window->isVisible());
    QVERIFY(!window.isNull());
    QVERIFY(windows->Form1.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &windows->Form1);
    QVERIFY(!window->testAttribute(Qt::WA_QuitOnClose));

    openCompare();
    QVERIFY(window->isVisible());
    QCOMPARE(window->pos(), moved);
    QCOMPARE(window->size(), resized);
    QCOMPARE(shownRows(), rows);
  }

  // The table takes the room of a window made larger.
  void theTableUsesTheRoom() {
    QWidget *window = openCompare();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize before = table()->size();
    window->resize(window->width() + 120, window->height() + 80);
    QTRY_COMPARE(table()->size(), before + QSize(120, 80));
  }

  // Arrow keys move through the rows from the first; Ctrl+C and the table's
  // menu copy the selected rows, or all when none is selected, under the
  // headings, tab-separated.
  void copiesRowsWithHeadings() {
    const QStringList texts{"100", "3000", "300", "30"};
    QVERIFY(!press(texts));
    openCompare();
    QVERIFY(QTest::qWaitForWindowActive(&compare()));
    const QList<QStringList> rows = calcComparisonRows(texts, U'.');
    const auto tsv = [](const QList<QStringList> &lines) {
      QString text;
      for (const QStringList &line : lines) {
        text += line.join(u'\t') + u'\n';
      }
      return text;
    };
    QList<QStringList> all{headings()};
    all.append(rows);

    QApplication::clipboard()->clear();
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), tsv(all));

    QCOMPARE(table()->currentIndex().row(), 0);
    QTest::keyClick(table(), Qt::Key_Down);
    QCOMPARE(table()->currentIndex().row(), 1);
    QTest::keyClick(table(), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), tsv({headings(), rows[1], rows[2]}));

    // Two rows apart, chosen bottom first: copied in the table's order.
    table()->clearSelection();
    table()->selectRow(9);
    table()->selectionModel()->select(table()->model()->index(4, 0),
                                      QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QApplication::clipboard()->clear();
    const QPoint inside = table()->visualRect(table()->model()->index(4, 0)).center();
    withMenu(
        [this, inside] {
          QContextMenuEvent event(QContextMenuEvent::Mouse, inside, table()->viewport()->mapToGlobal(inside));
          QApplication::sendEvent(table()->viewport(), &event);
        },
        [](QMenu *menu) {
          QCOMPARE(menu->actions().size(), 1);
          QAction *copy = menu->actions().first();
          QCOMPARE(copy->shortcut(), QKeySequence(QKeySequence::Copy));
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(copy).center());
        });
    QCOMPARE(QApplication::clipboard()->text(), tsv({headings(), rows[4], rows[9]}));
  }

  // Shift+F10 opens the table's menu too, as the Menu key does.
  void tableMenuByKeyboard() {
    QVERIFY(!press({"100", "3000", "300", "30"}));
    openCompare();
    QVERIFY(QTest::qWaitForWindowActive(&compare()));
    QApplication::clipboard()->clear();
    withMenu([this] { QTest::keyClick(table(), Qt::Key_F10, Qt::ShiftModifier); },
             [](QMenu *menu) {
               QCOMPARE(menu->actions().size(), 1);
               QTest::mouseClick(menu, Qt::LeftButton, {},
                                 menu->actionGeometry(menu->actions().first()).center());
             });
    QCOMPARE(QApplication::clipboard()->text().count(u'\n'), 16);
  }

  // Before the first press there is nothing to copy, and the clipboard
  // keeps what it held.
  void nothingToCopyBeforeThePress() {
    openCompare();
    QVERIFY(QTest::qWaitForWindowActive(&compare()));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(compare().rowsText(), QString());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
  }

  // The profit cells carry a bar: green where the profit is at or above zero,
  // red below, and none in the other columns.
  void profitCellsCarryABar() {
    // Soulshots pay at these prices and most Spiritshots do not.
    QVERIFY(!press({"100", "3000", "300", "30"}));
    QWidget *window = openCompare();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Wide and tall enough for every cell, whatever the fonts make of the
    // size the window chose.
    window->resize(table()->horizontalHeader()->length() + 60,
                   table()->horizontalHeader()->height() + table()->verticalHeader()->length() + 80);
    QTRY_VERIFY(table()->viewport()->width() >= table()->horizontalHeader()->length());
    table()->clearSelection();
    table()->setCurrentIndex({});
    const QImage image = table()->viewport()->grab().toImage();
    const auto coloursIn = [&image](const QRect &whole) {
      const QRect cell = whole.intersected(image.rect());
      QSet<QRgb> colours;
      for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
          colours.insert(image.pixel(x, y) & 0xFFFFFF);
        }
      }
      return colours;
    };
    const QRgb green = DataBarDelegate::positiveColour().rgb() & 0xFFFFFF;
    const QRgb red = DataBarDelegate::negativeColour().rgb() & 0xFFFFFF;
    const QAbstractItemModel *model = table()->model();
    const int last = model->rowCount() - 1;
    const QSet<QRgb> best = coloursIn(table()->visualRect(model->index(0, profitColumn())));
    const QSet<QRgb> worst = coloursIn(table()->visualRect(model->index(last, profitColumn())));
    const QSet<QRgb> cost = coloursIn(table()->visualRect(model->index(0, profitColumn() - 1)));
    QVERIFY(model->index(0, profitColumn()).data().toString().toDouble() > 0);
    QVERIFY(model->index(last, profitColumn()).data().toString().toDouble() < 0);
    QVERIFY(best.contains(green) && !best.contains(red));
    QVERIFY(worst.contains(red) && !worst.contains(green));
    QVERIFY(!cost.contains(green) && !cost.contains(red));
  }

  // The bar's place in its cell: to scale from where zero lies, at least the
  // minimum width for any number other than zero, never past the cell.
  void dataBarRect_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");
    QTest::addColumn<QRect>("bar"); // in a cell at x 10, 100 pixels wide
    const double huge = 1e18;
    QTest::newRow("positive, mixed column") << 5.0 << -5.0 << 15.0 << QRect(35, 0, 25, 10);
    QTest::newRow("negative, mixed column") << -5.0 << -5.0 << 15.0 << QRect(10, 0, 25, 10);
    QTest::newRow("largest, all positive") << 15.0 << 0.0 << 15.0 << QRect(10, 0, 100, 10);
    QTest::newRow("half, all positive") << 7.5 << 1.0 << 15.0 << QRect(10, 0, 50, 10);
    QTest::newRow("lowest, all negative") << -20.0 << -20.0 << -1.0 << QRect(10, 0, 100, 10);
    QTest::newRow("5 beside 10^18: the minimum") << 5.0 << 0.0 << huge << QRect(10, 0, 2, 10);
    // Zero lies at the cell's left edge here: the bar stays inside the cell.
    QTest::newRow("-5 beside 10^18: the minimum, inside the cell")
        << -5.0 << -5.0 << huge << QRect(10, 0, 2, 10);
    QTest::newRow("10^18 beside 5") << huge << 0.0 << huge << QRect(10, 0, 100, 10);
    QTest::newRow("-10^18 beside 10^18") << -huge << -huge << huge << QRect(10, 0, 50, 10);
    QTest::newRow("zero: none") << 0.0 << -5.0 << 15.0 << QRect();
    QTest::newRow("column of zeros: none") << 0.0 << 0.0 << 0.0 << QRect();
    QTest::newRow("not a number: none") << qQNaN() << -5.0 << 15.0 << QRect();
  }
  void dataBarRect() {
    QFETCH(double, value);
    QFETCH(double, lowest);
    QFETCH(double, highest);
    QFETCH(QRect, bar);

    const QRect drawn = ::dataBarRect(value, lowest, highest, QRect(10, 0, 100, 10));
    QCOMPARE(drawn.isEmpty(), bar.isEmpty());
    if (!bar.isEmpty()) {
      QCOMPARE(drawn, bar);
    }
  }

  // Beside the main window, level with its top: to the right where there is
  // room, else to the left, else on the side with more; always wholly on the
  // available area, shrunk if it must be.
  void frameBeside_data() {
    QTest::addColumn<QRect>("beside");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("placed");
    const QSize frame(200, 150);
    QTest::newRow("room on the right") << QRect(100, 100, 300, 200) << frame << QRect(400, 100, 200, 150);
    QTest::newRow("room on the left only") << QRect(700, 100, 200, 200) << frame << QRect(500, 100, 200, 150);
    QTest::newRow("little room, more on the right")
        << QRect(100, 100, 800, 200) << frame << QRect(800, 100, 200, 150);
    QTest::newRow("little room, more on the left")
        << QRect(150, 100, 800, 200) << frame << QRect(0, 100, 200, 150);
    QTest::newRow("main window low on the screen")
        << QRect(100, 700, 300, 200) << frame << QRect(400, 650, 200, 150);
    QTest::newRow("main window partly off the top")
        << QRect(100, -50, 300, 200) << frame << QRect(400, 0, 200, 150);
    QTest::newRow("larger than the screen")
        << QRect(100, 100, 300, 200) << QSize(1400, 900) << QRect(0, 0, 1000, 800);
  }
  void frameBeside() {
    QFETCH(QRect, beside);
    QFETCH(QSize, frame);
    QFETCH(QRect, placed);

    const QRect available(0, 0, 1000, 800);
    QCOMPARE(::frameBeside(beside, frame, available), placed);
  }

  // On the real screen: the first opening puts it beside the main window and
  // wholly on the screen; one moved off the screen meanwhile comes back onto it.
  void opensWhollyOnTheScreen() {
    QWidget *window = openCompare();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect available = windows->Form1.screen()->availableGeometry();
    QVERIFY2(available.contains(window->frameGeometry()),
             qPrintable(rectText(window->frameGeometry()) + QStringLiteral(" on ") + rectText(available)));
    // Level with it, give or take the frame that offscreen makes up (its
    // frames differ before and after a window is shown); taskbar_test checks
    // the place against the frames a window manager draws.
    QVERIFY(qAbs(window->geometry().top() - windows->Form1.geometry().top()) <=
            windows->Form1.geometry().top() - windows->Form1.frameGeometry().top());
    QTest::keyClick(table(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activeWindow(), &windows->Form1);
    window->move(available.right() - 10, available.bottom() - 10);
    openCompare();
    QVERIFY(window->isVisible());
    QTRY_VERIFY2(
        available.contains(window->frameGeometry()),
        qPrintable(rectText(window->frameGeometry()) + QStringLiteral(" on ") + rectText(available)));
  }
};

TABLETKI_TEST_MAIN(CompareTest)
#include "compare_test.moc"
