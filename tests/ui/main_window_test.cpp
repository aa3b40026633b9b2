// SPDX-License-Identifier: MIT
#include <QAccessible>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

#include "calc/shots.h"
#include "tests/ui/TestMain.h"
#include "ui/platform/AutoSizeLabel.h"
#include "ui/platform/ErrorDisplay.h"
#include "ui/platform/RadioGroup.h"

namespace {

// The separator the results must carry in this run: ctest runs the suite under
// LC_ALL=C and under LC_ALL=ru_RU.UTF-8.
QChar expectedSeparator() { return qgetenv("LC_ALL").startsWith("ru") ? u',' : u'.'; }

// Replaces every dot in the text, so it is meant for numbers alone: under a Russian LC_ALL
// "-33511.2" becomes "-33511,2", while elsewhere the text comes back unchanged.
QString withSeparator(QString text) { return text.replace(u'.', expectedSeparator()); }

// What pressCalculate() copies from the error box while it is still open. When no box appeared,
// shown stays false and the other fields keep their empty defaults, so check shown first.
struct SeenMessageBox {
  bool shown = false;
  bool applicationModal = false;
  QString title;
  QString text;
  QRect frame;
};

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so each starts
// with new windows. The usual path is enter(), then pressCalculate(), then a comparison of
// results() with the expected texts.
class MainWindowTest : public WindowsFixture {
  Q_OBJECT

private slots:
  void init();
  void cleanup();

  void startState();
  void showsTheResults_data();
  void showsTheResults();
  void conversionFailureShowsTheMessageBox_data();
  void conversionFailureShowsTheMessageBox();
  void longestTextStillFitsTheScreen();
  void rangeFailureShowsTheInputErrorWindowOnce();
  void clearKeepsTheResults();
  void aboutAndQuit();
  void asksForTheOtherWindowsBySignal();
  void rereadsTheSeparatorWhenTheRegionChanges();
  void labelsLieUnderTheOtherControls();
  void editsAreNamedByTheirCaptions();
  void everyWindowHasItsIcon();
  void mainWindowIsNeverScaled();
  void smallWindowsScaleInsideTheirSize_data();
  void smallWindowsScaleInsideTheirSize();

private:
  QString caption(const QString &label) const { return control<AutoSizeLabel>(label)->text(); }
  QStringList results() const;
  // A type of -1 leaves the shot type alone; it does not clear a selection made earlier.
  void enter(const QString &ore, const QString &crystal, const QString &count, const QString &sell, int type,
             bool blessed);
  SeenMessageBox pressCalculate();

  // The separator that rereadsTheSeparatorWhenTheRegionChanges() hands to the windows through a
  // lambda. The lambda reads the field anew at each call, so a test can change the region under
  // running windows.
  QString separatorText_ = QStringLiteral(".");
};

void MainWindowTest::init() {
  // One test object serves all the tests, so a comma left by an earlier test has to be undone
  // here.
  separatorText_ = QStringLiteral(".");
  // If the windows do not start, the failure in init() keeps the test function itself from
  // running.
  QVERIFY(startWindows());
}

// Runs after a failed or skipped test too. The English rows of showsTheResults() can return early,
// and without this their language would carry over into the next test.
void MainWindowTest::cleanup() {
  stopWindows();
  useTestLanguage();
}

// The order is that of the "shown" column in showsTheResults_data(): five numbers, then the
// verdict. Callers rely on the verdict being last.
QStringList MainWindowTest::results() const {
  return {caption(form1::costPerShot), caption(form1::oreNeeded), caption(form1::crystalsNeeded),
          caption(form1::totalCost),   caption(form1::profit),    caption(form1::verdict)};
}

void MainWindowTest::enter(const QString &ore, const QString &crystal, const QString &count,
                           const QString &sell, int type, bool blessed) {
  setInputs({ore, crystal, count, sell});
  // The shot type constants double as positions in the radio group, so the value picks the button
  // directly. With -1 nothing is clicked and a new window keeps having no type selected.
  if (type >= 0) {
    QTest::mouseClick(control<RadioGroup>(form1::shotType)->items().at(type), Qt::LeftButton);
  }
  // A click toggles the box, so it is made only when the current state differs from the wanted
  // one.
  if (control<QCheckBox>(form1::blessed)->isChecked() != blessed) {
    QTest::mouseClick(control<QCheckBox>(form1::blessed), Qt::LeftButton);
  }
}

// Presses "Считай капусту!" and, when the error display opens, records it and
// closes it from inside its own event loop.
SeenMessageBox MainWindowTest::pressCalculate() {
  SeenMessageBox seen;
  // The timer has to be set before the click: a modal box keeps mouseClick() from returning, and
  // only something already queued can run inside the box's event loop.
  QTimer::singleShot(0, this, [&seen] {
    // The cast gives null when no modal window is open or when it is of another type; seen then
    // stays as it was created.
    if (auto *box = qobject_cast<ErrorMessageBox *>(QApplication::activeModalWidget())) {
      seen = {true, box->windowModality() == Qt::ApplicationModal, box->windowTitle(), box->text(),
              box->frameGeometry()};
      // Lets the click return. Everything needed from the box has been copied by now.
      box->accept();
    }
  });
  QTest::mouseClick(control<QPushButton>(form1::calculateButton), Qt::LeftButton);
  // When no box opened, the timer has not fired yet. It is run here because its lambda refers to
  // the local variable seen, which is gone after the return.
  QCoreApplication::processEvents();
  return seen;
}

void MainWindowTest::startState() {
  QCOMPARE(windows->Form1.windowTitle(), QStringLiteral("Morvane II: Расчёт таблеток"));
  QCOMPARE(results(), QStringList({"0", "0", "0", "0", "Нет навара", "Нет исходных данных"}));
  QCOMPARE(control<QLineEdit>(form1::orePrice)->text(), QString());
  QCOMPARE(control<QLineEdit>(form1::crystalPrice)->text(), QString());
  QCOMPARE(control<QLineEdit>(form1::shotCount)->text(), QString());
  // The sell price is the only edit that starts with a text. The other three are empty, so
  // pressing the button right away fails on the ore price, as the first row of the conversion test
  // expects.
  QCOMPARE(control<QLineEdit>(form1::sellPrice)->text(), QStringLiteral("0"));
  QCOMPARE(control<RadioGroup>(form1::shotType)->itemIndex(), -1);
  QVERIFY(!control<QCheckBox>(form1::blessed)->isChecked());
  QCOMPARE(QApplication::focusWidget(), control<QLineEdit>(form1::orePrice));
  QVERIFY(!windows->Er().isVisible());
  QVERIFY(!windows->About().isVisible());
}

// Each row is run in Russian and again in English. Values are streamed in the order the columns
// are added here, and QFETCH finds them by these names, so the two functions change together.
void MainWindowTest::showsTheResults_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<int>("type");
  QTest::addColumn<bool>("blessed");
  QTest::addColumn<QStringList>("shown"); // cost, ore, crystals, total, profit, verdict
  QTest::addColumn<int>("profitWidth");   // in MS Sans Serif, either separator

  struct Row {
    const char *name;
    QStringList inputs;
    int type;
    bool blessed;
    QStringList shown;
    int profitWidth;
  };
  // Profit is sell price times count less the total. For the blessed row, 80 ore at 100 and 20
  // crystals at 200 make 12000, and 10 * 1000 - 12000 = -2000. In the first row both sides are
  // 9000 on paper, yet the floating-point remainder of about -1E-12 is shown and decides the
  // verdict. With no type selected the cost is 0, so 25 * 40 gives a profit of 1000. The largest
  // batch multiplies two numbers of 2147483647, far beyond 32 bits, and shows 15 digits.
  const Row rows[] = {
      {"SpS B-grade loses a rounding error",
       {"100", "3000", "300", "30"},
       int(stSpsB),
       false,
       {"30", "30", "2", "9000", "-1.06581410364015E-12", "Игрок болен"},
       118},
      {"SS D-grade loses",
       {"16", "614", "111704", "6"},
       int(stSsD),
       false,
       {"6.3", "1117.04", "1117.04", "703735.2", "-33511.2", "Игрок болен"},
       42},
      {"SS D-grade breaks even",
       {"580", "19920", "72994", "205"},
       int(stSsD),
       false,
       {"205", "729.94", "729.94", "14963770", "0", "Это несерьёзно"},
       6},
      {"blessed SpS D-grade",
       {"100", "200", "1000", "10"},
       int(stSpsD),
       true,
       {"12", "80", "20", "12000", "-2000", "Игрок болен"},
       27},
      {"SS C-grade thirds",
       {"1", "1", "1000", "0"},
       int(stSsC),
       false,
       {"0.02", "16.6666666666667", "3.33333333333333", "20", "-20", "Игрок болен"},
       15},
      {"no type selected, low profit",
       {"100", "200", "40", "25"},
       -1,
       true,
       {"0", "0", "0", "0", "1000", "Прибыль низкая"},
       24},
      {"empty sell price counts as 0",
       {"5", "5", "10", ""},
       int(stSsS),
       false,
       {"0.82", "1.6", "0.04", "8.2", "-8.2", "Игрок болен"},
       18},
      {"largest batch",
       {"1", "1", "2147483647", "2147483647"},
       -1,
       false,
       {"0", "0", "0", "0", "4.61168601413242E18", "Иди банчить"},
       112},
  };
  // The same digits in English, and the verdict in its words.
  const QHash<QString, QString> english{{"Игрок болен", "The player is ill"},
                                        {"Это несерьёзно", "Not serious"},
                                        {"Прибыль низкая", "Low profit"},
                                        {"Иди банчить", "Go sell"}};
  for (const Row &row : rows) {
    QTest::newRow(row.name) << "ru" << row.inputs << row.type << row.blessed << row.shown << row.profitWidth;
  }
  for (const Row &row : rows) {
    QStringList shown = row.shown;
    // A verdict without an entry in the table becomes an empty string, and its row then fails; a
    // new verdict above needs its translation added.
    shown.last() = english.value(shown.last());
    QTest::addRow("in English: %s", row.name)
        << "en" << row.inputs << row.type << row.blessed << shown << row.profitWidth;
  }
}

void MainWindowTest::showsTheResults() {
  QFETCH(QString, language);
  QFETCH(QStringList, inputs);
  QFETCH(int, type);
  QFETCH(bool, blessed);
  QFETCH(QStringList, shown);
  QFETCH(int, profitWidth);

  // init() has already opened the windows in the default language, so the other language needs
  // them closed, the language switched and the windows opened again, in this order.
  if (language != u"ru") {
    // The decimal separator stays the region's whatever the language.
    stopWindows();
    useTestLanguage(language);
    QVERIFY(startWindows());
  }
  enter(inputs[0], inputs[1], inputs[2], inputs[3], type, blessed);
  const SeenMessageBox box = pressCalculate();
  QVERIFY(!box.shown);
  QVERIFY(!windows->Er().isVisible());
  QStringList expected;
  // Only the five numbers get the region's separator; the verdict is a sentence and is compared as
  // it stands.
  for (qsizetype i = 0; i < 5; ++i) {
    expected.append(withSeparator(shown[i]));
  }
  expected.append(shown[5]);
  QCOMPARE(results(), expected);
  // Results grow to the right from their designed place.
  const auto *profit = control<AutoSizeLabel>(form1::profit);
  // The same place is expected for every row, from "0" to the 21 characters of the rounding error,
  // so only the width may follow the text.
  QCOMPARE(profit->pos(), QPoint(392, 144));
  // Placed after the comparison of the texts, so a system without the face still checks the values
  // and loses only the width.
  if (!isFormFace(profit->font())) {
    QSKIP("MS Sans Serif is missing: the result's width is not checked");
  }
  QCOMPARE(profit->width(), profitWidth);
}

void MainWindowTest::conversionFailureShowsTheMessageBox_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<QString>("message");

  QTest::newRow("empty ore price at start")
      << QStringList{"", "", "", "0"} << QStringLiteral("'' is not a valid integer value.");
  // An ore price of 0 is a range failure when everything converts. Here the crystal price does not
  // convert, so the message box must appear and the input error window must stay hidden.
  QTest::newRow("conversions come before the range check")
      << QStringList{"0", "abc", "1", "1"} << QStringLiteral("'abc' is not a valid integer value.");
  QTest::newRow("spaces and Cyrillic kept")
      << QStringList{"1", "1", " сто ", "1"} << QStringLiteral("' сто ' is not a valid integer value.");
  QTest::newRow("markup is shown as typed")
      << QStringList{"<b>1</b>", "1", "1", "1"} << QStringLiteral("'<b>1</b>' is not a valid integer value.");
  // The first three inputs are valid, so the message can only come from the sell price. A comma
  // does not make a fraction here, whatever the region's separator.
  QTest::newRow("sell price converted too")
      << QStringList{"1", "1", "1", "1,5"} << QStringLiteral("'1,5' is not a valid integer value.");
}

void MainWindowTest::conversionFailureShowsTheMessageBox() {
  QFETCH(QStringList, inputs);
  QFETCH(QString, message);

  enter(inputs[0], inputs[1], inputs[2], inputs[3], stSpsD, false);
  // Taken after the inputs are entered and before the button is pressed, to show that a failed
  // conversion leaves the earlier results in place.
  const QStringList before = results();
  const SeenMessageBox box = pressCalculate();

  QVERIFY(box.shown);
  QVERIFY(box.applicationModal);
  QCOMPARE(box.title, QStringLiteral("main_window_test")); // from this executable's file name
  QCOMPARE(box.text, message);
  QCOMPARE(results(), before);
  QVERIFY(!windows->Er().isVisible());
  QCOMPARE(control<QLineEdit>(form1::orePrice)->text(), inputs[0]);
  // The window system hands activation back in its own time, so the check is repeated until it
  // holds or times out.
  QTRY_COMPARE(QApplication::activeWindow(), &windows->Form1);
}

void MainWindowTest::longestTextStillFitsTheScreen() {
  auto *edit = control<QLineEdit>(form1::orePrice);
  // The text is 100001 characters long and setText() cuts it at maxLength(), the x going first.
  // Sevens alone still fail to convert, as the number is far too large. The other edits stay as
  // they started, so the message must quote the ore price, the first one converted.
  edit->setText(QString(100000, u'7') + u'x');
  QCOMPARE(edit->text().size(), edit->maxLength()); // the edit keeps what it accepts

  const SeenMessageBox box = pressCalculate();
  QVERIFY(box.shown);
  QCOMPARE(box.text, "'" + edit->text() + "' is not a valid integer value.");
  // The frame includes the title bar and was recorded while the box was open. On failure its size
  // is printed.
  QVERIFY2(windows->Form1.screen()->availableGeometry().contains(box.frame),
           qPrintable(QStringLiteral("box %1x%2").arg(box.frame.width()).arg(box.frame.height())));
}

void MainWindowTest::rangeFailureShowsTheInputErrorWindowOnce() {
  // All four inputs convert, and the ore price of 0 alone is out of range. This path opens a
  // window that is not modal, so pressCalculate() reports no box.
  enter(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), stSpsD, false);
  const QStringList before = results();
  QVERIFY(!pressCalculate().shown);
  QVERIFY(windows->Er().isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &windows->Er());
  QCOMPARE(results(), before);

  // A second failure raises the same window again; the main window stays usable.
  windows->Form1.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &windows->Form1);
  // Counted while the input error window already exists, so a second copy made by the next failure
  // would raise the number.
  const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
  QVERIFY(!pressCalculate().shown);
  QTRY_COMPARE(QApplication::activeWindow(), &windows->Er());
  QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
  QVERIFY(windows->Form1.isEnabled());
}

void MainWindowTest::clearKeepsTheResults() {
  // The inputs of the "blessed SpS D-grade" row, whose profit of -2000 gives the verdict checked
  // below. Results other than the starting ones are needed to tell keeping from resetting.
  enter(QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("1000"), QStringLiteral("10"), stSpsD,
        true);
  QVERIFY(!pressCalculate().shown);
  const QStringList shown = results();
  QCOMPARE(shown.last(), QStringLiteral("Игрок болен"));

  // Created after enter(), whose own click on this button would otherwise be counted. Clearing has
  // to deselect the button without a clicked signal.
  QSignalSpy clicks(control<RadioGroup>(form1::shotType)->items().at(stSpsD), &QRadioButton::clicked);
  QTest::mouseClick(control<QPushButton>(form1::clearButton), Qt::LeftButton);
  QCOMPARE(control<QLineEdit>(form1::orePrice)->text(), QString());
  QCOMPARE(control<QLineEdit>(form1::crystalPrice)->text(), QString());
  QCOMPARE(control<QLineEdit>(form1::shotCount)->text(), QString());
  QCOMPARE(control<QLineEdit>(form1::sellPrice)->text(), QStringLiteral("0"));
  QVERIFY(!control<QCheckBox>(form1::blessed)->isChecked());
  QCOMPARE(control<RadioGroup>(form1::shotType)->itemIndex(), -1);
  // Asks the buttons themselves as well, since the index and the checked marks could disagree.
  for (QRadioButton *item : control<RadioGroup>(form1::shotType)->items()) {
    QVERIFY(!item->isChecked());
  }
  QCOMPARE(clicks.count(), 0);
  QCOMPARE(results(), shown);
}

void MainWindowTest::aboutAndQuit() {
  QTest::mouseClick(control<QPushButton>(form1::aboutButton), Qt::LeftButton);
  QVERIFY(windows->About().isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &windows->About());

  // "Свалить" ends the event loop even with the about window open.
  QTimer::singleShot(0, this,
                     [this] { QTest::mouseClick(control<QPushButton>(form1::quitButton), Qt::LeftButton); });
  // If the click does not end the event loop, this ends it with 1 after five seconds, and the
  // comparison with 0 fails instead of the test waiting forever.
  QTimer::singleShot(5000, this, [] { QCoreApplication::exit(1); });
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!windows->Form1.isVisible());
}

// On its own, without the other two windows, the main window only says what
// it wants shown.
void MainWindowTest::asksForTheOtherWindowsBySignal() {
  TForm1 alone;
  alone.show();
  QVERIFY(QTest::qWaitForWindowActive(&alone));
  QSignalSpy outOfRange(&alone, &TForm1::inputOutOfRange);
  QSignalSpy about(&alone, &TForm1::aboutRequested);
  // The fixture's windows are open as well, so controls are looked up in this window by name and
  // not through control().
  const auto press = [&alone](const QString &name) {
    QTest::mouseClick(findControl(alone, name), Qt::LeftButton);
  };

  // The sell price keeps its starting "0" and no type is selected, so the ore price is the only
  // input that puts the calculation out of range. Once it becomes 1 further down, the same button
  // emits nothing more.
  findControl<QLineEdit>(alone, form1::orePrice)->setText(QStringLiteral("0"));
  findControl<QLineEdit>(alone, form1::crystalPrice)->setText(QStringLiteral("1"));
  findControl<QLineEdit>(alone, form1::shotCount)->setText(QStringLiteral("1"));
  press(form1::calculateButton);
  QCOMPARE(outOfRange.count(), 1);
  QCOMPARE(about.count(), 0);
  press(form1::aboutButton);
  QCOMPARE(outOfRange.count(), 1);
  QCOMPARE(about.count(), 1);
  findControl<QLineEdit>(alone, form1::orePrice)->setText(QStringLiteral("1"));
  press(form1::calculateButton); // in range
  QCOMPARE(outOfRange.count(), 1);
}

void MainWindowTest::rereadsTheSeparatorWhenTheRegionChanges() {
  stopWindows();
  // The windows get their separator from the lambda instead of the system, which makes the result
  // the same under either locale ctest sets.
  QVERIFY(startWindows(96, [this] { return separatorText_; }));

  // The "SS C-grade thirds" inputs: a total of 20 over 1000 shots is 0.02 each, a fraction, so the
  // separator is visible.
  enter(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("0"), stSsC, false);
  QVERIFY(!pressCalculate().shown);
  QCOMPARE(caption(form1::costPerShot), QStringLiteral("0.02"));

  separatorText_ = QStringLiteral(",");
  QCOMPARE(pressCalculate().shown, false);
  QCOMPARE(caption(form1::costPerShot), QStringLiteral("0.02")); // read again only when the system says so

  QEvent change(QEvent::LocaleChange);
  // sendEvent() delivers the event before it returns, so the new separator is already in use at
  // the next press.
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(caption(form1::costPerShot), QStringLiteral("0.02")); // texts already shown stay
  QVERIFY(!pressCalculate().shown);
  QCOMPARE(caption(form1::costPerShot), QStringLiteral("0,02"));
  QCOMPARE(caption(form1::oreNeeded), QStringLiteral("16,6666666666667"));
}

void MainWindowTest::labelsLieUnderTheOtherControls() {
  const QObjectList stack = control<QWidget>(clientAreaName)->children(); // bottom first
  // Gives the position in the stack, higher meaning nearer the viewer, or -1 for a name that is
  // not found. As -1 lies below every real position, a missing control fails the second loop's
  // check.
  const auto at = [&stack](const QString &name) {
    for (qsizetype i = 0; i < stack.size(); ++i) {
      if (stack[i]->objectName() == name) {
        return i;
      }
    }
    return qsizetype{-1};
  };
  QStringList drawnInOrder;
  for (int i = 1; i <= 10; ++i) {
    drawnInOrder << QStringLiteral("Label%1").arg(i);
  }
  drawnInOrder << form1::resultsBox;
  for (int i = 11; i <= 20; ++i) {
    drawnInOrder << QStringLiteral("Label%1").arg(i);
  }
  // Comparing neighbours is enough: if each of the 21 names lies above the one before it, the
  // whole order holds. The results box has to come between Label10 and Label11.
  for (qsizetype i = 1; i < drawnInOrder.size(); ++i) {
    QVERIFY2(at(drawnInOrder[i - 1]) < at(drawnInOrder[i]), qPrintable(drawnInOrder[i]));
  }
  const QStringList above = {
      form1::shotType,        form1::orePrice,   form1::crystalPrice, form1::shotCount, form1::sellPrice,
      form1::calculateButton, form1::quitButton, form1::aboutButton,  form1::blessed,   form1::clearButton};
  // Label20 is the topmost of the chain just checked, so whatever lies above it lies above all the
  // labels and the results box.
  for (const QString &name : above) {
    QVERIFY2(at(name) > at(QStringLiteral("Label20")), qPrintable(name));
  }
  // Labels paint their background, so a long result is covered by the label to its right.
  QVERIFY(control<AutoSizeLabel>(form1::oreUnit)->autoFillBackground());
}

// A screen reader announces each edit by the caption beside it.
void MainWindowTest::editsAreNamedByTheirCaptions() {
  // Must stand in the order of form1::inputs, as both lists are walked with one index.
  const QStringList captions{QStringLiteral("Label1"), QStringLiteral("Label2"), QStringLiteral("Label3"),
                             QStringLiteral("Label4")};
  for (qsizetype i = 0; i < captions.size(); ++i) {
    auto *edit = control<QLineEdit>(form1::inputs.at(i));
    QCOMPARE(control<QLabel>(captions.at(i))->buddy(), edit);
    // Qt takes an edit's accessible name from the label that has it as buddy. The interface
    // belongs to Qt and is not deleted here.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(edit);
    QVERIFY(access != nullptr);
    QCOMPARE(access->text(QAccessible::Name), caption(captions.at(i)));
  }
}

void MainWindowTest::everyWindowHasItsIcon() {
  // The main window's and the program's icons follow the first paint; a
  // window never shown has none of its own.
  QTRY_COMPARE(windows->Form1.windowIcon().availableSizes(),
               QList<QSize>({{32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  QTRY_VERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
  const TForm1 unshown;
  // Gives anything the constructor may have queued its chance to run before the check.
  QCoreApplication::processEvents();
  // The attribute tells whether the window was given an icon itself; windowIcon() would fall back
  // to the program's icon and hide the difference.
  QVERIFY(!unshown.testAttribute(Qt::WA_SetWindowIcon));
  for (const QWidget *window : std::initializer_list<const QWidget *>{&windows->Er(), &windows->About()}) {
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(24, 24)),
             qPrintable(window->objectName()));
  }
  // The prohibition sign is red where its bar crosses the middle.
  const QImage sign = windows->Er().windowIcon().pixmap(QSize(24, 24)).toImage();
  const QColor middle = sign.pixelColor(12, 12);
  // The bounds accept different shades but no white or grey: red must be strong while green and
  // blue are both weak.
  QVERIFY2(middle.red() > 150 && middle.green() < 80 && middle.blue() < 80, qPrintable(middle.name()));
}

// On a real 120 ppi screen this is high_dpi_test's; here, the windows made for
// one keep the main window's designed size.
void MainWindowTest::mainWindowIsNeverScaled() {
  const ProgramWindows at120(120);
  QCOMPARE(at120.Form1.size(), QSize(611, 243));
}

// The places are the designed ones times 16/13, rounded. For Er, 112 becomes 137.8 and so 138, 48
// becomes 59, 65 becomes 80, and 25 becomes 30.8 and so 31.
void MainWindowTest::smallWindowsScaleInsideTheirSize_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("button");   // designed at 96: Er (112, 48, 65, 25), About (120, 80, 65, 25)
  QTest::addColumn<int>("labelWidth"); // its coloured label, in DejaVu Sans at 14 pixels
  QTest::newRow("Er") << QStringLiteral("Er") << QRect(138, 59, 80, 31) << 352;
  QTest::newRow("About") << QStringLiteral("About") << QRect(148, 98, 80, 31) << 372;
}

// At 120 ppi the face has no 14-pixel size, so the sans-serif stands in: with
// Debian's DejaVu Sans a line is 16 pixels, 16/13 of the design's 13.
void MainWindowTest::smallWindowsScaleInsideTheirSize() {
  QFETCH(QString, name);
  QFETCH(QRect, button);
  QFETCH(int, labelWidth);

  // Both sets are made for a stated resolution, so the test does not depend on the screen it runs
  // on. The one for 96 supplies the designed sizes to compare with.
  ProgramWindows at96(96);
  ProgramWindows at120(120);
  QWidget *window = name == u"Er" ? static_cast<QWidget *>(&at120.Er()) : &at120.About();
  const QWidget *designed = name == u"Er" ? static_cast<const QWidget *>(&at96.Er()) : &at96.About();
  window->show();
  QVERIFY(QTest::qWaitForWindowExposed(window));
  QCOMPARE(window->size(), designed->size());
  QCOMPARE(window->minimumSize(), designed->minimumSize());
  QCOMPARE(window->font().pixelSize(), 14); // 11 * 120 / 96, rounded
  QVERIFY(QFontMetrics(window->font()).height() > 13);

  auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
  // The contents grow with the font while the window keeps its size, so they no longer fit and the
  // scroll bar must have somewhere to go.
  QVERIFY(scroll->widget()->width() > scroll->viewport()->width());
  QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);

  const QString face = QFontInfo(window->font()).family();
  // The checks above hold for any sans-serif face; the pixel places below depend on a line height
  // of 16, so another face or height skips only them.
  if (face != u"DejaVu Sans" || QFontMetrics(window->font()).height() != 16) {
    QSKIP(qPrintable(QStringLiteral("the places are written out for DejaVu Sans, not %1").arg(face)));
  }
  QCOMPARE(window->findChild<QPushButton *>(smallWindow::hideButton)->geometry(), button);
  auto *label =
      window->findChild<AutoSizeLabel *>(smallWindow::colouredLabel); // has a colour, so a font, of its own
  QCOMPARE(label->font().pixelSize(), 14);                            // 11 * 16 / 13, rounded
  QCOMPARE(label->width(), labelWidth);
}

TABLETKI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
