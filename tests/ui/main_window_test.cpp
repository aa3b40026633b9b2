#include <QCheckBox>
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

QString withSeparator(QString text) { return text.replace(u'.', expectedSeparator()); }

struct SeenMessageBox {
  bool shown = false;
  bool applicationModal = false;
  QString title;
  QString text;
  QRect frame;
};

} // namespace

class MainWindowTest : public QObject {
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
  void rereadsTheSeparatorWhenTheRegionChanges();
  void controlsSitAsDesigned_data();
  void controlsSitAsDesigned();
  void labelsLieUnderTheOtherControls();
  void radioGroupListsTheShotTypes();
  void everyWindowHasItsIcon();
  void mainWindowIsNeverScaled();
  void smallWindowsScaleInsideTheirSize();

private:
  template <typename T> T *control(const char *name) const {
    return findControl<T>(windows_->Form1, QString::fromLatin1(name));
  }
  QString caption(const char *label) const { return control<AutoSizeLabel>(label)->text(); }
  QStringList results() const;
  void enter(const QString &ore, const QString &crystal, const QString &count, const QString &sell, int type,
             bool blessed);
  SeenMessageBox pressCalculate();

  QString separatorText_ = QStringLiteral(".");
  std::unique_ptr<ProgramWindows> windows_;
};

void MainWindowTest::init() {
  separatorText_ = QStringLiteral(".");
  windows_ = std::make_unique<ProgramWindows>(96);
  windows_->Form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&windows_->Form1));
}

void MainWindowTest::cleanup() { windows_.reset(); }

QStringList MainWindowTest::results() const {
  return {caption("Label11"), caption("Label12"), caption("Label17"),
          caption("Label13"), caption("Label14"), caption("Label16")};
}

void MainWindowTest::enter(const QString &ore, const QString &crystal, const QString &count,
                           const QString &sell, int type, bool blessed) {
  control<QLineEdit>("Edit1")->setText(ore);
  control<QLineEdit>("Edit2")->setText(crystal);
  control<QLineEdit>("Edit3")->setText(count);
  control<QLineEdit>("Edit4")->setText(sell);
  if (type >= 0) {
    QTest::mouseClick(control<RadioGroup>("RadioGroup1")->items().at(type), Qt::LeftButton);
  }
  if (control<QCheckBox>("CheckBox1")->isChecked() != blessed) {
    QTest::mouseClick(control<QCheckBox>("CheckBox1"), Qt::LeftButton);
  }
}

// Presses "Считай капусту!" and, when the error display opens, records it and
// closes it from inside its own event loop.
SeenMessageBox MainWindowTest::pressCalculate() {
  SeenMessageBox seen;
  QTimer::singleShot(0, this, [&seen] {
    if (auto *box = qobject_cast<ErrorMessageBox *>(QApplication::activeModalWidget())) {
      seen = {true, box->windowModality() == Qt::ApplicationModal, box->windowTitle(), box->text(),
              box->frameGeometry()};
      box->accept();
    }
  });
  QTest::mouseClick(control<QPushButton>("Button1"), Qt::LeftButton);
  QCoreApplication::processEvents();
  return seen;
}

void MainWindowTest::startState() {
  QCOMPARE(windows_->Form1.windowTitle(), QStringLiteral("Morvane II: Расчёт таблеток"));
  QCOMPARE(results(), QStringList({"0", "0", "0", "0", "Нет навара", "Нет исходных данных"}));
  QCOMPARE(control<QLineEdit>("Edit1")->text(), QString());
  QCOMPARE(control<QLineEdit>("Edit2")->text(), QString());
  QCOMPARE(control<QLineEdit>("Edit3")->text(), QString());
  QCOMPARE(control<QLineEdit>("Edit4")->text(), QStringLiteral("0"));
  QCOMPARE(control<RadioGroup>("RadioGroup1")->itemIndex(), -1);
  QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
  QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("Edit1"));
  QVERIFY(!windows_->Er.isVisible());
  QVERIFY(!windows_->About.isVisible());
}

void MainWindowTest::showsTheResults_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<int>("type");
  QTest::addColumn<bool>("blessed");
  QTest::addColumn<QStringList>("shown"); // cost, ore, crystals, total, profit, verdict

  QTest::newRow("SpS B-grade loses a rounding error")
      << QStringList{"100", "3000", "300", "30"} << int(stSpsB) << false
      << QStringList{"30", "30", "2", "9000", "-1.06581410364015E-12", "Игрок болен"};
  QTest::newRow("SS D-grade loses") << QStringList{"16", "614", "111704", "6"} << int(stSsD) << false
                                    << QStringList{"6.3",      "1117.04",  "1117.04",
                                                   "703735.2", "-33511.2", "Игрок болен"};
  QTest::newRow("SS D-grade breaks even")
      << QStringList{"580", "19920", "72994", "205"} << int(stSsD) << false
      << QStringList{"205", "729.94", "729.94", "14963770", "0", "Это несерьёзно"};
  QTest::newRow("blessed SpS D-grade") << QStringList{"100", "200", "1000", "10"} << int(stSpsD) << true
                                       << QStringList{"12", "80", "20", "12000", "-2000", "Игрок болен"};
  QTest::newRow("SS C-grade thirds") << QStringList{"1", "1", "1000", "0"} << int(stSsC) << false
                                     << QStringList{"0.02", "16.6666666666667", "3.33333333333333", "20",
                                                    "-20",  "Игрок болен"};
  QTest::newRow("no type selected, low profit") << QStringList{"100", "200", "40", "25"} << -1 << true
                                                << QStringList{"0", "0", "0", "0", "1000", "Прибыль низкая"};
  QTest::newRow("empty sell price counts as 0")
      << QStringList{"5", "5", "10", ""} << int(stSsS) << false
      << QStringList{"0.82", "1.6", "0.04", "8.2", "-8.2", "Игрок болен"};
  QTest::newRow("largest batch") << QStringList{"1", "1", "2147483647", "2147483647"} << -1 << false
                                 << QStringList{"0", "0", "0", "0", "4.61168601413242E18", "Иди банчить"};
}

void MainWindowTest::showsTheResults() {
  QFETCH(QStringList, inputs);
  QFETCH(int, type);
  QFETCH(bool, blessed);
  QFETCH(QStringList, shown);

  enter(inputs[0], inputs[1], inputs[2], inputs[3], type, blessed);
  const SeenMessageBox box = pressCalculate();
  QVERIFY(!box.shown);
  QVERIFY(!windows_->Er.isVisible());
  QStringList expected;
  for (qsizetype i = 0; i < 5; ++i) {
    expected.append(withSeparator(shown[i]));
  }
  expected.append(shown[5]);
  QCOMPARE(results(), expected);
  // Results grow to the right from their designed place.
  QCOMPARE(control<AutoSizeLabel>("Label14")->pos(), QPoint(392, 144));
  QCOMPARE(control<AutoSizeLabel>("Label14")->width(),
           control<AutoSizeLabel>("Label14")->fontMetrics().horizontalAdvance(expected[4]));
}

void MainWindowTest::conversionFailureShowsTheMessageBox_data() {
  QTest::addColumn<QStringList>("inputs");
  QTest::addColumn<QString>("message");

  QTest::newRow("empty ore price at start")
      << QStringList{"", "", "", "0"} << QStringLiteral("'' is not a valid integer value.");
  QTest::newRow("conversions come before the range check")
      << QStringList{"0", "abc", "1", "1"} << QStringLiteral("'abc' is not a valid integer value.");
  QTest::newRow("spaces and Cyrillic kept")
      << QStringList{"1", "1", " сто ", "1"} << QStringLiteral("' сто ' is not a valid integer value.");
  QTest::newRow("markup is shown as typed")
      << QStringList{"<b>1</b>", "1", "1", "1"} << QStringLiteral("'<b>1</b>' is not a valid integer value.");
  QTest::newRow("sell price converted too")
      << QStringList{"1", "1", "1", "1,5"} << QStringLiteral("'1,5' is not a valid integer value.");
}

void MainWindowTest::conversionFailureShowsTheMessageBox() {
  QFETCH(QStringList, inputs);
  QFETCH(QString, message);

  enter(inputs[0], inputs[1], inputs[2], inputs[3], stSpsD, false);
  const QStringList before = results();
  const SeenMessageBox box = pressCalculate();

  QVERIFY(box.shown);
  QVERIFY(box.applicationModal);
  QCOMPARE(box.title, QStringLiteral("main_window_test")); // from this executable's file name
  QCOMPARE(box.text, message);
  QCOMPARE(results(), before);
  QVERIFY(!windows_->Er.isVisible());
  QCOMPARE(control<QLineEdit>("Edit1")->text(), inputs[0]);
  QTRY_COMPARE(QApplication::activeWindow(), &windows_->Form1);
}

void MainWindowTest::longestTextStillFitsTheScreen() {
  auto *edit = control<QLineEdit>("Edit1");
  edit->setText(QString(100000, u'7') + u'x');
  QCOMPARE(edit->text().size(), edit->maxLength()); // the edit keeps what it accepts

  const SeenMessageBox box = pressCalculate();
  QVERIFY(box.shown);
  QCOMPARE(box.text, "'" + edit->text() + "' is not a valid integer value.");
  QVERIFY2(windows_->Form1.screen()->availableGeometry().contains(box.frame),
           qPrintable(QStringLiteral("box %1x%2").arg(box.frame.width()).arg(box.frame.height())));
}

void MainWindowTest::rangeFailureShowsTheInputErrorWindowOnce() {
  enter(QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), stSpsD, false);
  const QStringList before = results();
  QVERIFY(!pressCalculate().shown);
  QVERIFY(windows_->Er.isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &windows_->Er);
  QCOMPARE(results(), before);

  // A second failure raises the same window again; the main window stays usable.
  windows_->Form1.activateWindow();
  QTRY_COMPARE(QApplication::activeWindow(), &windows_->Form1);
  const qsizetype windowsBefore = QApplication::topLevelWidgets().size();
  QVERIFY(!pressCalculate().shown);
  QTRY_COMPARE(QApplication::activeWindow(), &windows_->Er);
  QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
  QVERIFY(windows_->Form1.isEnabled());
}

void MainWindowTest::clearKeepsTheResults() {
  enter(QStringLiteral("100"), QStringLiteral("200"), QStringLiteral("1000"), QStringLiteral("10"), stSpsD,
        true);
  QVERIFY(!pressCalculate().shown);
  const QStringList shown = results();
  QCOMPARE(shown.last(), QStringLiteral("Игрок болен"));

  QSignalSpy clicks(control<RadioGroup>("RadioGroup1")->items().at(stSpsD), &QRadioButton::clicked);
  QTest::mouseClick(control<QPushButton>("Button4"), Qt::LeftButton);
  QCOMPARE(control<QLineEdit>("Edit1")->text(), QString());
  QCOMPARE(control<QLineEdit>("Edit2")->text(), QString());
  QCOMPARE(control<QLineEdit>("Edit3")->text(), QString());
  QCOMPARE(control<QLineEdit>("Edit4")->text(), QStringLiteral("0"));
  QVERIFY(!control<QCheckBox>("CheckBox1")->isChecked());
  QCOMPARE(control<RadioGroup>("RadioGroup1")->itemIndex(), -1);
  for (QRadioButton *item : control<RadioGroup>("RadioGroup1")->items()) {
    QVERIFY(!item->isChecked());
  }
  QCOMPARE(clicks.count(), 0);
  QCOMPARE(results(), shown);
}

void MainWindowTest::aboutAndQuit() {
  QTest::mouseClick(control<QPushButton>("Button3"), Qt::LeftButton);
  QVERIFY(windows_->About.isVisible());
  QTRY_COMPARE(QApplication::activeWindow(), &windows_->About);

  // "Свалить" ends the event loop even with the about window open.
  QTimer::singleShot(0, this, [this] { QTest::mouseClick(control<QPushButton>("Button2"), Qt::LeftButton); });
  QTimer::singleShot(5000, this, [] { QCoreApplication::exit(1); });
  QCOMPARE(QApplication::exec(), 0);
  QVERIFY(!windows_->Form1.isVisible());
}

void MainWindowTest::rereadsTheSeparatorWhenTheRegionChanges() {
  windows_.reset();
  windows_ = std::make_unique<ProgramWindows>(96, [this] { return separatorText_; });
  windows_->Form1.show();
  QVERIFY(QTest::qWaitForWindowActive(&windows_->Form1));

  enter(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1000"), QStringLiteral("0"), stSsC, false);
  QVERIFY(!pressCalculate().shown);
  QCOMPARE(caption("Label11"), QStringLiteral("0.02"));

  separatorText_ = QStringLiteral(",");
  QCOMPARE(pressCalculate().shown, false);
  QCOMPARE(caption("Label11"), QStringLiteral("0.02")); // read again only when the system says so

  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  QCOMPARE(caption("Label11"), QStringLiteral("0.02")); // texts already shown stay
  QVERIFY(!pressCalculate().shown);
  QCOMPARE(caption("Label11"), QStringLiteral("0,02"));
  QCOMPARE(caption("Label12"), QStringLiteral("16,6666666666667"));
}

void MainWindowTest::controlsSitAsDesigned_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("text");

  struct Row {
    const char *name;
    QRect geometry;
    const char *text;
  };
  const Row rows[] = {
      {"Label1", {128, 80, 131, 13}, "Цена Spirit/Soul Ore, аден:"},
      {"Label2", {128, 112, 125, 13}, "Цена Grade Crystal, аден:"},
      {"Label3", {128, 144, 111, 13}, "Количество таблеток:"},
      {"Label4", {128, 176, 118, 13}, "По сколько продавать:"},
      {"Label5", {128, 0, 362, 13}, "Введите начальные параметры, соответствующие выбранному пункту."},
      {"Label6",
       {128, 16, 427, 13},
       "Увы, аден программа пока не выдаёт. Не пытаться использовать как банкомат!! ;)"},
      {"Label7", {392, 32, 194, 13}, "Себестоимость одной таблетки, аден:"},
      {"Label8", {392, 64, 78, 13}, "Ресурсов надо:"},
      {"Label9", {392, 96, 163, 13}, "Стоимость всех таблеток, аден:"},
      {"Label10", {392, 128, 65, 13}, "Навар, аден:"},
      {"Bevel1", {384, 32, 217, 161}, ""},
      {"Label11", {392, 48, 6, 13}, "0"},
      {"Label12", {392, 80, 6, 13}, "0"},
      {"Label13", {392, 112, 6, 13}, "0"},
      {"Label14", {392, 144, 58, 13}, "Нет навара"},
      {"Label15", {392, 160, 47, 13}, "Диагноз:"},
      {"Label16", {392, 176, 110, 13}, "Нет исходных данных"},
      {"Label17", {488, 80, 6, 13}, "0"},
      {"Label18", {456, 80, 28, 13}, "руды,"},
      {"Label19", {536, 80, 59, 13}, "кристаллов"},
      {"Label20", {128, 32, 229, 13}, "Галочка ниже не влияет на расчёт SoulShots!"},
      {"RadioGroup1", {0, 0, 121, 225}, "Тип таблеток"},
      {"Edit1", {264, 80, 113, 21}, ""},
      {"Edit2", {264, 112, 113, 21}, ""},
      {"Edit3", {264, 144, 113, 21}, ""},
      {"Edit4", {264, 176, 113, 21}, "0"},
      {"Button1", {128, 208, 97, 25}, "Считай капусту!"},
      {"Button2", {512, 208, 89, 25}, "Свалить"},
      {"CheckBox1", {128, 48, 233, 25}, "Считаем Blessed SpiritShots, а не обычные"},
      {"Button3", {408, 208, 89, 25}, "Шеф-повары"},
      {"Button4", {240, 208, 121, 25}, "Затереть параметры"},
  };
  for (const Row &row : rows) {
    QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.geometry << QString::fromUtf8(row.text);
  }
}

void MainWindowTest::controlsSitAsDesigned() {
  QFETCH(QString, name);
  QFETCH(QRect, geometry);
  QFETCH(QString, text);

  auto *widget = windows_->Form1.findChild<QWidget *>(name);
  QVERIFY(widget != nullptr);
  QCOMPARE(widget->parentWidget()->objectName(), QStringLiteral("clientArea"));
  QCOMPARE(widget->parentWidget()->geometry(), QRect(5, 5, 601, 233)); // the 5-pixel margin
  if (auto *label = qobject_cast<AutoSizeLabel *>(widget)) {
    QCOMPARE(label->text(), text);
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->pos(), geometry.topLeft());
    QCOMPARE(label->height(), label->fontMetrics().height());
    if (QFontInfo(label->font()).family() == QStringLiteral("MS Sans Serif")) {
      QCOMPARE(label->size(), geometry.size());
    } else {
      qWarning("MS Sans Serif is missing: label widths not checked");
    }
  } else {
    QCOMPARE(widget->geometry(), geometry);
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
      QCOMPARE(button->text(), text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
      QCOMPARE(edit->text(), text);
    } else if (auto *group = qobject_cast<RadioGroup *>(widget)) {
      QCOMPARE(group->title(), text);
    }
  }
  QCOMPARE(windows_->Form1.size(), QSize(611, 243));
  QCOMPARE(windows_->Form1.minimumSize(), QSize(611, 243));
  QCOMPARE(windows_->Form1.maximumSize(), QSize(611, 243));
}

void MainWindowTest::labelsLieUnderTheOtherControls() {
  const QObjectList stack = control<QWidget>("clientArea")->children(); // bottom first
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
  drawnInOrder << QStringLiteral("Bevel1");
  for (int i = 11; i <= 20; ++i) {
    drawnInOrder << QStringLiteral("Label%1").arg(i);
  }
  for (qsizetype i = 1; i < drawnInOrder.size(); ++i) {
    QVERIFY2(at(drawnInOrder[i - 1]) < at(drawnInOrder[i]), qPrintable(drawnInOrder[i]));
  }
  const QStringList above = {"RadioGroup1", "Edit1",   "Edit2",   "Edit3",     "Edit4",
                             "Button1",     "Button2", "Button3", "CheckBox1", "Button4"};
  for (const QString &name : above) {
    QVERIFY2(at(name) > at(QStringLiteral("Label20")), qPrintable(name));
  }
  // Labels paint their background, so a long result is covered by the label to its right.
  QVERIFY(control<AutoSizeLabel>("Label18")->autoFillBackground());
}

void MainWindowTest::radioGroupListsTheShotTypes() {
  const QList<QRadioButton *> items = control<RadioGroup>("RadioGroup1")->items();
  QCOMPARE(items.size(), qsizetype{ShotTypeCount});
  for (int i = 0; i < ShotTypeCount; ++i) {
    const std::string_view text = ShotItemTexts[static_cast<std::size_t>(i)];
    QCOMPARE(items[i]->text(), QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    QCOMPARE(items[i]->geometry(), QRect(8, 17 + 20 * i, 111, 20));
    QVERIFY(!items[i]->isChecked());
  }
  QCOMPARE(items[0]->text(), QStringLiteral("SpS D-grade"));
}

void MainWindowTest::everyWindowHasItsIcon() {
  QCOMPARE(windows_->Form1.windowIcon().availableSizes(),
           QList<QSize>({{32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
  for (const QWidget *window : std::initializer_list<const QWidget *>{&windows_->Er, &windows_->About}) {
    const QList<QSize> sizes = window->windowIcon().availableSizes();
    QVERIFY2(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(24, 24)),
             qPrintable(window->objectName()));
  }
  QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(32, 32)));
  // The prohibition sign is red where its bar crosses the middle.
  const QImage sign = windows_->Er.windowIcon().pixmap(QSize(24, 24)).toImage();
  const QColor middle = sign.pixelColor(12, 12);
  QVERIFY2(middle.red() > 150 && middle.green() < 80 && middle.blue() < 80, qPrintable(middle.name()));
}

void MainWindowTest::mainWindowIsNeverScaled() {
  const ProgramWindows at120(120);
  for (const char *name : {"Label6", "Bevel1", "RadioGroup1", "Edit1", "Button1", "CheckBox1"}) {
    auto *designed = control<QWidget>(name);
    auto *widget = at120.Form1.findChild<QWidget *>(QString::fromLatin1(name));
    QCOMPARE(widget->geometry(), designed->geometry());
    QCOMPARE(widget->font(), designed->font());
  }
  QCOMPARE(at120.Form1.size(), QSize(611, 243));
}

void MainWindowTest::smallWindowsScaleInsideTheirSize() {
  const ProgramWindows at96(96);
  ProgramWindows at120(120);
  for (QWidget *window : {static_cast<QWidget *>(&at120.Er), static_cast<QWidget *>(&at120.About)}) {
    const QWidget *designed = window == &at120.Er ? static_cast<const QWidget *>(&at96.Er) : &at96.About;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->size(), designed->size());
    QCOMPARE(window->minimumSize(), designed->minimumSize());
    QCOMPARE(window->font().pixelSize(), 14); // 11 * 120 / 96, rounded

    const int m = QFontMetrics(window->font()).height();
    QVERIFY(m > 13);
    auto *button = window->findChild<QPushButton *>(QStringLiteral("Button1"));
    const QRect was = designed->findChild<QPushButton *>(QStringLiteral("Button1"))->geometry();
    QCOMPARE(button->geometry(), QRect(mulDiv(was.x(), m, 13), mulDiv(was.y(), m, 13),
                                       mulDiv(was.width(), m, 13), mulDiv(was.height(), m, 13)));
    auto *label =
        window->findChild<AutoSizeLabel *>(QStringLiteral("Label1")); // has a colour, so a font, of its own
    QCOMPARE(label->font().pixelSize(), mulDiv(11, m, 13));
    QCOMPARE(label->width(), label->fontMetrics().horizontalAdvance(label->text()));

    auto *scroll = window->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
    QVERIFY(scroll->widget()->width() > scroll->viewport()->width());
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
  }
}

TABLETKI_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
