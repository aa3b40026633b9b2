// The keyboard rules of the three windows, typed into the real windows the
// program shows: the tab order, what Enter, Space and Escape do, and where the
// arrow keys go.

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWindow>

#include <memory>
#include <vector>

#include "tests/ui/TestMain.h"
#include "ui/platform/RadioGroup.h"

namespace {

const QStringList buttonNames{"Button1", "Button2", "Button3", "Button4"};
// The tab order of the main window without the radio group, which stands for
// its selected item at the end.
const QStringList tabOrderWithoutItem{"Edit1",   "Edit2",     "Edit3",   "Edit4",  "Button1",
                                      "Button2", "CheckBox1", "Button3", "Button4"};
const QStringList typedInputs{"100", "200", "1000", "10"};
const QStringList clearedInputs{"", "", "", "0"};

QString itemName(int index) { return QStringLiteral("RadioGroup1 item %1").arg(index); }

// Types a key the way the keyboard does: into the window that has the
// keyboard, which offers it as a shortcut and then hands it to its focus
// widget.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWindow *window = QGuiApplication::focusWindow();
  QVERIFY2(window != nullptr, "no window has the keyboard");
  QTest::keyClick(window, key, modifiers);
}

} // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

  std::unique_ptr<ProgramWindows> windows;

  template <typename T = QWidget> T *control(const QString &name) const {
    return findControl<T>(windows->Form1, name);
  }
  RadioGroup *group() const { return control<RadioGroup>(QStringLiteral("RadioGroup1")); }
  QRadioButton *item(int index) const { return group()->items().value(index); }

  // The focus as the tests name it: the control's name, or the item's.
  QString nameOf(const QWidget *widget) const {
    if (widget == nullptr) {
      return QStringLiteral("(no focus)");
    }
    const qsizetype index = group()->items().indexOf(qobject_cast<const QRadioButton *>(widget));
    return index >= 0 ? itemName(int(index)) : widget->objectName();
  }
  QString focusName() const { return nameOf(QApplication::focusWidget()); }

  QStringList editTexts() const {
    QStringList texts;
    for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
      texts.append(control<QLineEdit>(QString::fromLatin1(name))->text());
    }
    return texts;
  }
  void setEditTexts(const QStringList &texts) {
    for (int i = 0; i < 4; ++i) {
      control<QLineEdit>(QStringLiteral("Edit%1").arg(i + 1))->setText(texts.value(i));
    }
  }

  // One spy per push button of the main window, in buttonNames order.
  std::vector<std::unique_ptr<QSignalSpy>> spyOnButtons() const {
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QString &name : buttonNames) {
      spies.push_back(std::make_unique<QSignalSpy>(control<QPushButton>(name), &QPushButton::clicked));
    }
    return spies;
  }
  // The names of the buttons that were clicked, once per click.
  static QStringList clicked(const std::vector<std::unique_ptr<QSignalSpy>> &spies) {
    QStringList names;
    for (std::size_t i = 0; i < spies.size(); ++i) {
      for (qsizetype n = 0; n < spies[i]->count(); ++n) {
        names.append(buttonNames[qsizetype(i)]);
      }
    }
    return names;
  }

  // Opens a small window the way the user does: Er by calculating with a price
  // of 0, About by its button.
  QWidget *openSmallWindow(const QString &name) {
    if (name == u"Er") {
      setEditTexts({"0", "1", "1", "0"});
      QTest::mouseClick(control(QStringLiteral("Button1")), Qt::LeftButton);
      return &windows->Er;
    }
    QTest::mouseClick(control(QStringLiteral("Button3")), Qt::LeftButton);
    return &windows->About;
  }

private slots:
  void init() {
    windows = std::make_unique<ProgramWindows>(96);
    windows->Form1.show();
    QVERIFY(QTest::qWaitForWindowActive(&windows->Form1));
  }
  void cleanup() { windows.reset(); }

  void focusStartsInFirstEdit() {
    QCOMPARE(QApplication::activeWindow(), &windows->Form1);
    QCOMPARE(focusName(), QStringLiteral("Edit1"));
    QCOMPARE(group()->itemIndex(), -1);
  }

  void tabGoesRoundTheOrder_data() {
    QTest::addColumn<int>("selected"); // the radio item selected, -1 for none
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("forward");
    for (const int selected : {-1, 4}) {
      const QString what =
          selected < 0 ? QStringLiteral("no item selected") : QStringLiteral("item selected");
      const auto row = [&](const char *keys, Qt::Key key, Qt::KeyboardModifiers modifiers, bool forward) {
        QTest::addRow("%s, %s", keys, qPrintable(what)) << selected << key << modifiers << forward;
      };
      row("Tab", Qt::Key_Tab, Qt::NoModifier, true);
      row("Shift+Tab", Qt::Key_Tab, Qt::ShiftModifier, false);
      // What X11 delivers for Shift+Tab.
      row("Backtab", Qt::Key_Backtab, Qt::ShiftModifier, false);
    }
  }
  void tabGoesRoundTheOrder() {
    QFETCH(int, selected);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, forward);

    group()->setItemIndex(selected);
    QStringList order = tabOrderWithoutItem;
    if (selected >= 0) {
      order.append(itemName(selected));
    }
    const auto count = int(order.size());
    QCOMPARE(focusName(), order.first());
    // Once round and one step on, so the wrap is passed in both directions.
    for (int step = 1; step <= count + 1; ++step) {
      type(key, modifiers);
      const int expected = ((forward ? step : -step) % count + count) % count;
      QCOMPARE(focusName(), order[expected]);
    }
    QCOMPARE(group()->itemIndex(), selected);
  }

  void keyboardEntrySelectsWholeText_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("edit");
    QTest::newRow("Tab into Edit4 holding 0") << "Edit3" << Qt::Key_Tab << Qt::KeyboardModifiers() << "Edit4";
    QTest::newRow("Tab round into Edit1") << "Button4" << Qt::Key_Tab << Qt::KeyboardModifiers() << "Edit1";
    QTest::newRow("Shift+Tab into Edit3")
        << "Edit4" << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Edit3";
    QTest::newRow("Left from Button1 into Edit4")
        << "Button1" << Qt::Key_Left << Qt::KeyboardModifiers() << "Edit4";
  }
  void keyboardEntrySelectsWholeText() {
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, edit);

    setEditTexts({"100", "200", "1000", "0"});
    auto *target = control<QLineEdit>(edit);
    // A caret left inside the text must not survive the keyboard entry.
    target->setCursorPosition(1);
    control(from)->setFocus(Qt::OtherFocusReason);
    type(key, modifiers);
    QCOMPARE(focusName(), edit);
    QVERIFY(!target->text().isEmpty());
    QCOMPARE(target->selectedText(), target->text());
  }

  // Enter presses the focused push button and nothing else; Space presses it
  // as well. The columns after "pressed" say what the window looks like then.
  void enterAndSpacePressOnlyTheFocusedButton_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("verdict");
    QTest::addColumn<bool>("aboutShown");
    QTest::addColumn<bool>("mainShown");

    const QString noVerdict = QStringLiteral("Нет исходных данных");
    // The typed inputs with no shot type: shots cost nothing, all is profit.
    const QString goSell = QStringLiteral("Иди банчить");
    const QStringList none;
    const Qt::KeyboardModifiers plain;
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    for (const char *edit : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
      QTest::addRow("Enter in %s", edit)
          << edit << Qt::Key_Return << plain << none << typedInputs << noVerdict << false << true;
    }
    QTest::newRow("keypad Enter in Edit4")
        << "Edit4" << Qt::Key_Enter << keypad << none << typedInputs << noVerdict << false << true;
    const struct {
      const char *key;
      Qt::Key code;
      Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Enter", Qt::Key_Return, plain}, {"Space", Qt::Key_Space, plain}};
    for (const auto &k : keys) {
      QTest::addRow("%s on Button1 calculates", k.key)
          << "Button1" << k.code << k.modifiers << QStringList{"Button1"} << typedInputs << goSell << false
          << true;
      QTest::addRow("%s on Button2 closes the window", k.key)
          << "Button2" << k.code << k.modifiers << QStringList{"Button2"} << typedInputs << noVerdict << false
          << false;
      QTest::addRow("%s on Button3 shows About", k.key)
          << "Button3" << k.code << k.modifiers << QStringList{"Button3"} << typedInputs << noVerdict << true
          << true;
      QTest::addRow("%s on Button4 clears the inputs", k.key)
          << "Button4" << k.code << k.modifiers << QStringList{"Button4"} << clearedInputs << noVerdict
          << false << true;
    }
    QTest::newRow("keypad Enter on Button4 clears the inputs")
        << "Button4" << Qt::Key_Enter << keypad << QStringList{"Button4"} << clearedInputs << noVerdict
        << false << true;
  }
  void enterAndSpacePressOnlyTheFocusedButton() {
    QFETCH(QString, focus);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, pressed);
    QFETCH(QStringList, inputs);
    QFETCH(QString, verdict);
    QFETCH(bool, aboutShown);
    QFETCH(bool, mainShown);

    setEditTexts(typedInputs);
    control(focus)->setFocus(Qt::OtherFocusReason);
    const auto spies = spyOnButtons();
    type(key, modifiers);
    QCOMPARE(clicked(spies), pressed);
    QCOMPARE(editTexts(), inputs);
    QCOMPARE(control<QLabel>(QStringLiteral("Label16"))->text(), verdict);
    QCOMPARE(windows->About.isVisible(), aboutShown);
    QCOMPARE(windows->Form1.isVisible(), mainShown);
    QVERIFY(!windows->Er.isVisible());
  }

  // Enter must stay with the focused button: a default button would take it
  // from the edits.
  void noButtonIsDefault() {
    const QList<QWidget *> all{&windows->Form1, &windows->Er, &windows->About};
    for (const QWidget *window : all) {
      const auto buttons = window->findChildren<QPushButton *>();
      QVERIFY(!buttons.isEmpty());
      for (const QPushButton *button : buttons) {
        const QString where = window->objectName() + u'.' + button->objectName();
        QVERIFY2(!button->isDefault(), qPrintable(where));
        QVERIFY2(!button->autoDefault(), qPrintable(where));
      }
    }
  }

  void checkBoxKeys_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("checked");
    QTest::newRow("Space toggles it") << Qt::Key_Space << Qt::KeyboardModifiers() << true;
    QTest::newRow("Enter leaves it") << Qt::Key_Return << Qt::KeyboardModifiers() << false;
    QTest::newRow("keypad Enter leaves it")
        << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
  }
  void checkBoxKeys() {
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, checked);

    auto *box = control<QCheckBox>(QStringLiteral("CheckBox1"));
    box->setFocus(Qt::OtherFocusReason);
    const auto spies = spyOnButtons();
    type(key, modifiers);
    QCOMPARE(box->isChecked(), checked);
    QCOMPARE(focusName(), QStringLiteral("CheckBox1"));
    QCOMPARE(clicked(spies), QStringList());
    if (checked) {
      type(key, modifiers);
      QVERIFY(!box->isChecked());
    }
  }

  void escapeDoesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("in an edit") << "Edit2";
    QTest::newRow("on a button") << "Button2";
    QTest::newRow("on the check box") << "CheckBox1";
  }
  void escapeDoesNothing() {
    QFETCH(QString, focus);

    setEditTexts(typedInputs);
    control(focus)->setFocus(Qt::OtherFocusReason);
    const auto spies = spyOnButtons();
    type(Qt::Key_Escape);
    QVERIFY(windows->Form1.isVisible());
    QCOMPARE(QApplication::activeWindow(), &windows->Form1);
    QCOMPARE(focusName(), focus);
    QCOMPARE(editTexts(), typedInputs);
    QCOMPARE(clicked(spies), QStringList());
    QVERIFY(!control<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked());
  }

  // On a button or the check box the arrows step through the controls of the
  // client area in tab order, wrapping, like Tab but without pressing
  // anything.
  void arrowsOnButtonsMoveThroughTheTabOrder_data() {
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Right on Button1 to Button2") << -1 << "Button1" << Qt::Key_Right << "Button2";
    QTest::newRow("Down on Button1 to Button2") << -1 << "Button1" << Qt::Key_Down << "Button2";
    QTest::newRow("Left on Button2 to Button1") << -1 << "Button2" << Qt::Key_Left << "Button1";
    QTest::newRow("Up on Button2 to Button1") << -1 << "Button2" << Qt::Key_Up << "Button1";
    QTest::newRow("Left on Button1 back to Edit4") << -1 << "Button1" << Qt::Key_Left << "Edit4";
    QTest::newRow("Right on CheckBox1 to Button3") << -1 << "CheckBox1" << Qt::Key_Right << "Button3";
    QTest::newRow("Up on CheckBox1 to Button2") << -1 << "CheckBox1" << Qt::Key_Up << "Button2";
    QTest::newRow("Right on Button4, no item, wraps to Edit1") << -1 << "Button4" << Qt::Key_Right << "Edit1";
    QTest::newRow("Down on Button4 to the selected item") << 7 << "Button4" << Qt::Key_Down << itemName(7);
  }
  void arrowsOnButtonsMoveThroughTheTabOrder() {
    QFETCH(int, selected);
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(QString, to);

    group()->setItemIndex(selected);
    control(from)->setFocus(Qt::OtherFocusReason);
    const auto spies = spyOnButtons();
    type(key);
    QCOMPARE(focusName(), to);
    QCOMPARE(clicked(spies), QStringList());
    QVERIFY(!control<QCheckBox>(QStringLiteral("CheckBox1"))->isChecked());
    QCOMPARE(group()->itemIndex(), selected);
  }

  void arrowsInAnEditMoveTheCaret_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("caret");
    QTest::newRow("Left") << Qt::Key_Left << 1;
    QTest::newRow("Right") << Qt::Key_Right << 3;
    // A single-line edit has no line to go to; the caret stays.
    QTest::newRow("Up") << Qt::Key_Up << 2;
    QTest::newRow("Down") << Qt::Key_Down << 2;
  }
  void arrowsInAnEditMoveTheCaret() {
    QFETCH(Qt::Key, key);
    QFETCH(int, caret);

    auto *edit = control<QLineEdit>(QStringLiteral("Edit2"));
    edit->setText(QStringLiteral("12345"));
    edit->setFocus(Qt::OtherFocusReason);
    edit->setCursorPosition(2);
    type(key);
    QCOMPARE(focusName(), QStringLiteral("Edit2"));
    QCOMPARE(edit->cursorPosition(), caret);
    QCOMPARE(edit->text(), QStringLiteral("12345"));
  }

  void arrowsAmongRadioItemsSelect_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("to");
    QTest::newRow("Down to the next") << 0 << Qt::Key_Down << 1;
    QTest::newRow("Right to the next") << 3 << Qt::Key_Right << 4;
    QTest::newRow("Up to the previous") << 6 << Qt::Key_Up << 5;
    QTest::newRow("Left to the previous") << 1 << Qt::Key_Left << 0;
    QTest::newRow("Down from the last wraps to the first") << 9 << Qt::Key_Down << 0;
    QTest::newRow("Up from the first wraps to the last") << 0 << Qt::Key_Up << 9;
  }
  void arrowsAmongRadioItemsSelect() {
    QFETCH(int, from);
    QFETCH(Qt::Key, key);
    QFETCH(int, to);

    QCOMPARE(group()->items().size(), qsizetype(10));
    QRadioButton *start = item(from);
    // On the button's circle, which is always inside its click area.
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(6, start->height() / 2));
    QCOMPARE(focusName(), itemName(from));
    QCOMPARE(group()->itemIndex(), from);

    type(key);
    QCOMPARE(focusName(), itemName(to));
    QCOMPARE(group()->itemIndex(), to);
    QVERIFY(item(to)->isChecked());
    QVERIFY(!item(from)->isChecked());
    // Tab leaves the group from the item reached.
    type(Qt::Key_Tab);
    QCOMPARE(focusName(), QStringLiteral("Edit1"));
  }

  void smallWindowsCloseOnEnterOrSpace_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("clickBackground"); // first, with the mouse, where no control is
    QTest::addColumn<bool>("hides");
    const Qt::KeyboardModifiers plain;
    for (const char *window : {"Er", "About"}) {
      QTest::addRow("%s, Enter", window) << window << Qt::Key_Return << plain << false << true;
      QTest::addRow("%s, keypad Enter", window)
          << window << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << false << true;
      QTest::addRow("%s, Space", window) << window << Qt::Key_Space << plain << false << true;
      QTest::addRow("%s, Escape", window) << window << Qt::Key_Escape << plain << false << false;
      QTest::addRow("%s, Tab", window) << window << Qt::Key_Tab << plain << false << false;
      // A click beside the button must not take the keyboard from it.
      QTest::addRow("%s, Enter after a click on the background", window)
          << window << Qt::Key_Return << plain << true << true;
      QTest::addRow("%s, Space after a click on the background", window)
          << window << Qt::Key_Space << plain << true << true;
    }
  }
  void smallWindowsCloseOnEnterOrSpace() {
    QFETCH(QString, window);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, clickBackground);
    QFETCH(bool, hides);

    QWidget *shown = openSmallWindow(window);
    auto *button = shown->findChild<QPushButton *>(QStringLiteral("Button1"));
    QVERIFY(button != nullptr);
    QTRY_COMPARE(QApplication::activeWindow(), shown);
    QCOMPARE(QApplication::focusWidget(), button);
    if (clickBackground) {
      auto *client = shown->findChild<QWidget *>(QStringLiteral("clientArea"));
      QVERIFY(client != nullptr);
      // Left of the button, below the last line of text.
      const QPoint empty(4, button->geometry().center().y());
      QCOMPARE(client->childAt(empty), nullptr);
      QTest::mouseClick(client, Qt::LeftButton, {}, empty);
      QCOMPARE(QApplication::focusWidget(), button);
    }

    type(key, modifiers);
    QCOMPARE(shown->isVisible(), !hides);
    if (!hides) {
      QCOMPARE(QApplication::focusWidget(), button);
    }
  }
};

TABLETKI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
