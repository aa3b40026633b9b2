// SPDX-License-Identifier: MIT
// The keyboard rules of the three windows, typed into the real windows the
// program shows: the tab order, what Enter, Space and Escape do, and where the
// arrow keys go.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QWindow>

#include <cstddef>
#include <memory>
#include <vector>

#include "tests/ui/TestMain.h"
#include "ui/platform/RadioGroup.h"

namespace {

// Every test works on a freshly started set of windows: it puts the program into a state, gives
// one control the focus, sends keys through type() and compares what changed. Focus is compared as
// text, so a radio item gets a made-up name while other controls answer with their object name.
// Button presses are counted by spies, which must exist before the key is sent. The position of a
// name in this list ties a spy to its button. The functions ending in _data supply the rows for
// the test of the same name.
const QStringList buttonNames{form1::calculateButton, form1::quitButton, form1::aboutButton,
                              form1::clearButton};
// The tab order of the main window without the radio group, which stands for
// its selected item before the first edit.
const QStringList tabOrderWithoutItem{form1::orePrice,  form1::crystalPrice,    form1::shotCount,
                                      form1::sellPrice, form1::calculateButton, form1::quitButton,
                                      form1::blessed,   form1::aboutButton,     form1::clearButton};
// One text for each edit, in the order of form1::inputs, so the list can be written with
// setEditTexts() and compared with editTexts(). All four are whole numbers in range: Button1 can
// calculate from them without an error window.
const QStringList typedInputs{"100", "200", "1000", "10"};
// What Button4 leaves behind: three empty edits, while the sell price goes back to its starting
// "0" and not to an empty text.
const QStringList clearedInputs{"", "", "", "0"};

// Index counts from 0 like the group's itemIndex(), so the same number selects an item and names
// it in a comparison.
QString itemName(int index) { return QStringLiteral("RadioGroup1 item %1").arg(index); }

// Types a key the way the keyboard does: into the window that has the
// keyboard, which offers it as a shortcut and then hands it to its focus
// widget.
void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // Window activation belongs to the window system, so there may be no focus window at all. The
  // check turns that into a readable failure instead of sending a key to a null window.
  QWindow *window = QGuiApplication::focusWindow();
  QVERIFY2(window != nullptr, "no window has the keyboard");
  // A click is a press and a release. Both are needed: Qt's buttons act on Space only when the key
  // comes up.
  QTest::keyClick(window, key, modifiers);
}

} // namespace

// QtTest calls init() and cleanup() around each data row as well as around each plain test, so no
// row sees the focus, texts or selection another row left.
class KeyboardTest : public WindowsFixture {
  Q_OBJECT

  RadioGroup *group() const { return control<RadioGroup>(form1::shotType); }
  // value() returns a null pointer for an index outside the list, where at() would assert.
  QRadioButton *item(int index) const { return group()->items().value(index); }

  // The focus as the tests name it: the control's name, or the item's.
  QString nameOf(const QWidget *widget) const {
    // Without this case a lost focus would be a null dereference; the text makes it an ordinary
    // mismatch in the test's output.
    if (widget == nullptr) {
      return QStringLiteral("(no focus)");
    }
    // The cast gives null for anything but a radio button, and null is not found among the items,
    // so index is -1 and the object name is used. For the fifth item index is 4 and the result is
    // "RadioGroup1 item 4".
    const qsizetype index = group()->items().indexOf(qobject_cast<const QRadioButton *>(widget));
    return index >= 0 ? itemName(int(index)) : widget->objectName();
  }
  QString focusName() const { return nameOf(QApplication::focusWidget()); }

  // Reads the edits in the order of form1::inputs, the order typedInputs and clearedInputs are
  // written in.
  QStringList editTexts() const {
    QStringList texts;
    for (const QString &name : form1::inputs) {
      texts.append(control<QLineEdit>(name)->text());
    }
    return texts;
  }
  void setEditTexts(const QStringList &texts) const { setInputs(texts); }

  // One spy per push button of the main window, in buttonNames order.
  std::vector<std::unique_ptr<QSignalSpy>> spyOnButtons() const {
    // A QSignalSpy can be neither copied nor moved, so the vector owns each one through a pointer.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QString &name : buttonNames) {
      // A spy counts from its construction on. Callers therefore set up texts and focus first,
      // create the spies next and send the key last.
      spies.push_back(std::make_unique<QSignalSpy>(control<QPushButton>(name), &QPushButton::clicked));
    }
    return spies;
  }
  // The names of the buttons that were clicked, once per click.
  static QStringList clicked(const std::vector<std::unique_ptr<QSignalSpy>> &spies) {
    // The result follows the order of buttonNames, not the order of the clicks. Comparing it with
    // a one-name list catches a wrong button, an extra button and a double press: two clicks on
    // Button3 give its name twice.
    QStringList names;
    for (std::size_t i = 0; i < spies.size(); ++i) {
      for (qsizetype n = 0; n < spies[i]->count(); ++n) {
        names.append(buttonNames[qsizetype(i)]);
      }
    }
    return names;
  }

private slots:
  // A failed start fails the test here, before its body touches any control.
  void init() { QVERIFY(startWindows()); }
  void cleanup() { stopWindows(); }

  // The other tests build on this start: the first edit has the keyboard and no radio item is
  // selected.
  void focusStartsInFirstEdit() {
    QCOMPARE(QApplication::activeWindow(), &windows->Form1);
    QCOMPARE(focusName(), form1::orePrice);
    QCOMPARE(group()->itemIndex(), -1);
  }

  // Three keys, each with and without a selected item, make six rows. Forward tells the test which
  // way round the order the key should go.
  void tabGoesRoundTheOrder_data() {
    QTest::addColumn<int>("selected"); // the radio item selected, -1 for none
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("forward");
    // Item 4 lies inside the group, so a Tab that entered at the first or the last item instead of
    // the selected one would be noticed.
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

    // Selecting from code must leave the focus where it is; the comparison with order.first()
    // below depends on it.
    group()->setItemIndex(selected);
    QStringList order = tabOrderWithoutItem;
    if (selected >= 0) {
      // The group stands before the first edit, which in a closed ring is the same as after the
      // last button: Tab on Button4 reaches the item, and the next Tab reaches Edit1. Keeping it
      // at the end leaves Edit1 at index 0, where the walk starts.
      order.append(itemName(selected));
    }
    const auto count = int(order.size());
    QCOMPARE(focusName(), order.first());
    // Once round and one step on, so the wrap is passed in both directions.
    for (int step = 1; step <= count + 1; ++step) {
      type(key, modifiers);
      // The remainder of a negative number is negative in C++, so count is added before the second
      // remainder. With 9 stops, one step back gives -1 % 9 = -1, then 8, the last button; step 9
      // forward gives 0 and step 10 gives 1.
      const int expected = ((forward ? step : -step) % count + count) % count;
      QCOMPARE(focusName(), order[expected]);
    }
    // Passing through the group with Tab must neither select an item nor change the selected one.
    QCOMPARE(group()->itemIndex(), selected);
  }

  // The rows enter an edit by Tab, by Tab across the wrap, by Shift+Tab and by an arrow key from a
  // button; all of these must select the text in the same way.
  void keyboardEntrySelectsWholeText_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("edit");
    QTest::newRow("Tab into Edit4 holding 0")
        << form1::shotCount << Qt::Key_Tab << Qt::KeyboardModifiers() << form1::sellPrice;
    QTest::newRow("Tab round into Edit1")
        << form1::clearButton << Qt::Key_Tab << Qt::KeyboardModifiers() << form1::orePrice;
    QTest::newRow("Shift+Tab into Edit3") << form1::sellPrice << Qt::Key_Backtab
                                          << Qt::KeyboardModifiers(Qt::ShiftModifier) << form1::shotCount;
    QTest::newRow("Left from Button1 into Edit4")
        << form1::calculateButton << Qt::Key_Left << Qt::KeyboardModifiers() << form1::sellPrice;
  }
  void keyboardEntrySelectsWholeText() {
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, edit);

    // Each edit holds something, so whichever one a row enters has text to select.
    setEditTexts({"100", "200", "1000", "0"});
    auto *target = control<QLineEdit>(edit);
    // A caret left inside the text must not survive the keyboard entry.
    target->setCursorPosition(1);
    // The start is set from code with a neutral reason. The selection checked below can then come
    // only from the key that moves the focus on.
    control(from)->setFocus(Qt::OtherFocusReason);
    type(key, modifiers);
    QCOMPARE(focusName(), edit);
    // An empty edit would also have an empty selection and pass the next comparison without
    // proving anything.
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

    // The verdict as the window starts with it. Finding it after the key shows that no calculation
    // ran.
    const QString noVerdict = QStringLiteral("Нет исходных данных");
    // The typed inputs with no shot type: shots cost nothing, all is profit.
    const QString goSell = QStringLiteral("Иди банчить");
    const QStringList none;
    const Qt::KeyboardModifiers plain;
    const Qt::KeyboardModifiers keypad(Qt::KeypadModifier);
    for (const QString &edit : form1::inputs) {
      // Key_Return is the main keyboard's Enter; Key_Enter with the keypad modifier is the
      // keypad's. Qt reports them as different keys, so both need rows.
      QTest::addRow("Enter in %s", qPrintable(edit))
          << edit << Qt::Key_Return << plain << none << typedInputs << noVerdict << false << true;
    }
    QTest::newRow("keypad Enter in Edit4")
        << form1::sellPrice << Qt::Key_Enter << keypad << none << typedInputs << noVerdict << false << true;
    // Each of the two keys is tried on each of the four buttons, eight rows in all.
    const struct {
      const char *key;
      Qt::Key code;
      Qt::KeyboardModifiers modifiers;
    } keys[] = {{"Enter", Qt::Key_Return, plain}, {"Space", Qt::Key_Space, plain}};
    for (const auto &k : keys) {
      QTest::addRow("%s on Button1 calculates", k.key)
          << form1::calculateButton << k.code << k.modifiers << QStringList{form1::calculateButton}
          << typedInputs << goSell << false << true;
      // These are the rows that expect the main window to be gone. Its controls can still be read,
      // since the window is hidden and not destroyed.
      QTest::addRow("%s on Button2 closes the window", k.key)
          << form1::quitButton << k.code << k.modifiers << QStringList{form1::quitButton} << typedInputs
          << noVerdict << false << false;
      QTest::addRow("%s on Button3 shows About", k.key)
          << form1::aboutButton << k.code << k.modifiers << QStringList{form1::aboutButton} << typedInputs
          << noVerdict << true << true;
      // Clearing does not calculate, so the verdict stays at its starting text.
      QTest::addRow("%s on Button4 clears the inputs", k.key)
          << form1::clearButton << k.code << k.modifiers << QStringList{form1::clearButton} << clearedInputs
          << noVerdict << false << true;
    }
    QTest::newRow("keypad Enter on Button4 clears the inputs")
        << form1::clearButton << Qt::Key_Enter << keypad << QStringList{form1::clearButton} << clearedInputs
        << noVerdict << false << true;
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
    // Created after the texts and the focus are set, so the count covers the key alone.
    const auto spies = spyOnButtons();
    type(key, modifiers);
    QCOMPARE(clicked(spies), pressed);
    QCOMPARE(editTexts(), inputs);
    QCOMPARE(control<QLabel>(form1::verdict)->text(), verdict);
    QCOMPARE(windows->About().isVisible(), aboutShown);
    QCOMPARE(windows->Form1.isVisible(), mainShown);
    // None of the rows has a reason to open the input error window: the typed values are in range,
    // and after clearing nothing is calculated.
    QVERIFY(!windows->Er().isVisible());
  }

  // Enter must stay with the focused button: a default button would take it
  // from the edits.
  void noButtonIsDefault() {
    // All three windows are checked, the small ones without being shown.
    const QList<QWidget *> all{&windows->Form1, &windows->Er(), &windows->About()};
    for (const QWidget *window : all) {
      const auto buttons = window->findChildren<QPushButton *>();
      // With no buttons found the inner loop would check nothing and still pass.
      QVERIFY(!buttons.isEmpty());
      for (const QPushButton *button : buttons) {
        const QString where = window->objectName() + u'.' + button->objectName();
        QVERIFY2(!button->isDefault(), qPrintable(where));
        // In Qt an auto-default button becomes the default one by taking the focus, so isDefault()
        // being false now would not be enough.
        QVERIFY2(!button->autoDefault(), qPrintable(where));
      }
    }
  }

  // The box starts unchecked, so true means that the key toggled it and false that the key was
  // ignored.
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

    auto *box = control<QCheckBox>(form1::blessed);
    box->setFocus(Qt::OtherFocusReason);
    const auto spies = spyOnButtons();
    type(key, modifiers);
    QCOMPARE(box->isChecked(), checked);
    QCOMPARE(focusName(), form1::blessed);
    QCOMPARE(clicked(spies), QStringList());
    // Only the Space row gets here. The second press must clear the box again, which tells
    // toggling from merely checking.
    if (checked) {
      type(key, modifiers);
      QVERIFY(!box->isChecked());
    }
  }

  void escapeDoesNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("in an edit") << form1::crystalPrice;
    QTest::newRow("on a button") << form1::quitButton;
    QTest::newRow("on the check box") << form1::blessed;
  }
  void escapeDoesNothing() {
    QFETCH(QString, focus);

    setEditTexts(typedInputs);
    control(focus)->setFocus(Qt::OtherFocusReason);
    const auto spies = spyOnButtons();
    // Qt dialogs close on Escape by default; here the window, the focus, the texts and the check
    // box must all stay as they were.
    type(Qt::Key_Escape);
    QVERIFY(windows->Form1.isVisible());
    QCOMPARE(QApplication::activeWindow(), &windows->Form1);
    QCOMPARE(focusName(), focus);
    QCOMPARE(editTexts(), typedInputs);
    QCOMPARE(clicked(spies), QStringList());
    QVERIFY(!control<QCheckBox>(form1::blessed)->isChecked());
  }

  // On a button or the check box the arrows step through the controls of the
  // client area in tab order, wrapping, like Tab but without pressing
  // anything.
  void arrowsOnButtonsMoveThroughTheTabOrder_data() {
    // The item selected before the key, -1 for none. It decides where an arrow goes from Button4:
    // to Edit1 without a selection, to the item with one.
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("to");
    QTest::newRow("Right on Button1 to Button2")
        << -1 << form1::calculateButton << Qt::Key_Right << form1::quitButton;
    QTest::newRow("Down on Button1 to Button2")
        << -1 << form1::calculateButton << Qt::Key_Down << form1::quitButton;
    QTest::newRow("Left on Button2 to Button1")
        << -1 << form1::quitButton << Qt::Key_Left << form1::calculateButton;
    QTest::newRow("Up on Button2 to Button1")
        << -1 << form1::quitButton << Qt::Key_Up << form1::calculateButton;
    // The arrows do not stop at the buttons; the step back from Button1 lands in an edit, just as
    // Shift+Tab would.
    QTest::newRow("Left on Button1 back to Edit4")
        << -1 << form1::calculateButton << Qt::Key_Left << form1::sellPrice;
    QTest::newRow("Right on CheckBox1 to Button3")
        << -1 << form1::blessed << Qt::Key_Right << form1::aboutButton;
    QTest::newRow("Up on CheckBox1 to Button2") << -1 << form1::blessed << Qt::Key_Up << form1::quitButton;
    QTest::newRow("Right on Button4, no item, wraps to Edit1")
        << -1 << form1::clearButton << Qt::Key_Right << form1::orePrice;
    // Item 7, not the first item, is the group's place in the order because it is the selected
    // one.
    QTest::newRow("Down on Button4 to the selected item")
        << 7 << form1::clearButton << Qt::Key_Down << itemName(7);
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
    QVERIFY(!control<QCheckBox>(form1::blessed)->isChecked());
    // Arriving at the group by arrow leaves the selection alone. Only an arrow pressed inside the
    // group changes it.
    QCOMPARE(group()->itemIndex(), selected);
  }

  // The caret starts at 2 in "12345", so one step left gives 1 and one step right gives 3.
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

    auto *edit = control<QLineEdit>(form1::crystalPrice);
    edit->setText(QStringLiteral("12345"));
    edit->setFocus(Qt::OtherFocusReason);
    // Last on purpose: setText() moves the caret to the end of the text, so a position set earlier
    // would be lost.
    edit->setCursorPosition(2);
    type(key);
    // An arrow inside an edit belongs to the edit and must not move the focus as it does on a
    // button.
    QCOMPARE(focusName(), form1::crystalPrice);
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

    // The wrapping rows use 9 as the last index, which holds only for ten items.
    QCOMPARE(group()->items().size(), qsizetype(10));
    QRadioButton *start = item(from);
    // On the button's circle, which is always inside its click area.
    QTest::mouseClick(start, Qt::LeftButton, {}, QPoint(6, start->height() / 2));
    // The mouse click has to give both the focus and the selection, or the key below would start
    // from the wrong item.
    QCOMPARE(focusName(), itemName(from));
    QCOMPARE(group()->itemIndex(), from);

    type(key);
    // Here focus and selection move together, unlike the arrows on a button, which move the focus
    // only.
    QCOMPARE(focusName(), itemName(to));
    QCOMPARE(group()->itemIndex(), to);
    QVERIFY(item(to)->isChecked());
    QVERIFY(!item(from)->isChecked());
    // Tab leaves the group from the item reached.
    type(Qt::Key_Tab);
    // The whole group is one Tab stop: even from item 0 the next stop is Edit1, not item 1.
    QCOMPARE(focusName(), form1::orePrice);
  }

  void smallWindowsCloseOnEnterOrSpace_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("clickBackground"); // first, with the mouse, where no control is
    QTest::addColumn<bool>("hides");
    const Qt::KeyboardModifiers plain;
    // Seven rows for each window. QtTest stores a char pointer given to a row as a QString, which
    // matches the column's type.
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
    auto *button = shown->findChild<QPushButton *>(smallWindow::hideButton);
    QVERIFY(button != nullptr);
    // Activation can arrive late. Since type() sends to whichever window has the keyboard, a key
    // sent too early would go to the main window.
    QTRY_COMPARE(QApplication::activeWindow(), shown);
    QCOMPARE(QApplication::focusWidget(), button);
    if (clickBackground) {
      auto *client = shown->findChild<QWidget *>(clientAreaName);
      QVERIFY(client != nullptr);
      // Left of the button, below the last line of text.
      const QPoint empty(4, button->geometry().center().y());
      // No child at this point means the click reaches the background itself and not a label or
      // the button.
      QCOMPARE(client->childAt(empty), nullptr);
      QTest::mouseClick(client, Qt::LeftButton, {}, empty);
      QCOMPARE(QApplication::focusWidget(), button);
    }

    type(key, modifiers);
    QCOMPARE(shown->isVisible(), !hides);
    if (!hides) {
      // A window that stays open keeps its button focused, so a later Enter or Space still closes
      // it.
      QCOMPARE(QApplication::focusWidget(), button);
    }
  }
};

TABLETKI_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
