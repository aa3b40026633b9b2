// SPDX-License-Identifier: MIT
#include "ui/platform/KeyboardNavigator.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

#include "ui/platform/RadioGroup.h"

namespace {

// Membership goes by parentage: only a radio button whose direct parent is a RadioGroup yields a
// group; any other widget gives null.
RadioGroup *groupOf(QWidget *widget) {
  return qobject_cast<QRadioButton *>(widget) ? qobject_cast<RadioGroup *>(widget->parentWidget()) : nullptr;
}

// Null is accepted because the QPointer entries of order_ turn null once their widget is
// destroyed.
bool canTakeFocus(const QWidget *widget) {
  return widget != nullptr && widget->isEnabled() && widget->focusPolicy() != Qt::NoFocus;
}

} // namespace

KeyboardNavigator::KeyboardNavigator(const QList<QWidget *> &order, QObject *parent) : QObject(parent) {
  for (QWidget *entry : order) {
    order_.append(entry);
    if (auto *group = qobject_cast<RadioGroup *>(entry)) {
      watchItems(group);
      // RadioGroup::setItems deletes its buttons and creates others, which carry no filter yet;
      // without this connection their keys would get Qt's own handling.
      connect(group, &RadioGroup::itemsReplaced, this, [this, group] { watchItems(group); });
    } else {
      entry->installEventFilter(this);
    }
  }
}

void KeyboardNavigator::watchItems(RadioGroup *group) {
  for (QRadioButton *item : group->items()) {
    item->installEventFilter(this); // Qt moves, never doubles, a filter already there
  }
}

// Turns an entry of the order into the widget that really gets the focus. A group with index -1,
// or whose selected item is disabled, yields null, so callers step over it.
QWidget *KeyboardNavigator::stopFor(QWidget *entry) const {
  if (auto *group = qobject_cast<RadioGroup *>(entry)) {
    const int index = group->itemIndex();
    QWidget *item = index >= 0 ? group->items().value(index) : nullptr;
    return canTakeFocus(item) ? item : nullptr;
  }
  return canTakeFocus(entry) ? entry : nullptr;
}

// A radio item is looked up through its group, since order_ holds the group and not its buttons.
// Returns -1 for a control outside the order.
qsizetype KeyboardNavigator::positionOf(QWidget *control) const {
  QWidget *entry = control;
  if (RadioGroup *group = groupOf(control)) {
    entry = group;
  }
  for (qsizetype i = 0; i < order_.size(); ++i) {
    if (order_[i] == entry) {
      return i;
    }
  }
  return -1;
}

QWidget *KeyboardNavigator::nextInOrder(QWidget *from, bool forward) const {
  const qsizetype count = order_.size();
  const qsizetype start = positionOf(from);
  for (qsizetype step = 1; step <= count; ++step) {
    // From an unknown control, forward begins at 0 and backward at count - 1. The double modulo
    // keeps the index positive: with count 5, start 0 and one step back, -1 becomes 4. The last
    // step lands on the start again, so a sole focusable control returns itself.
    qsizetype i = start < 0 ? (forward ? step - 1 : count - step) : start + (forward ? step : -step);
    i = ((i % count) + count) % count;
    if (QWidget *stop = stopFor(order_[i])) {
      return stop;
    }
  }
  return nullptr;
}

void KeyboardNavigator::focusFirst() {
  for (const QPointer<QWidget> &entry : order_) {
    if (QWidget *stop = stopFor(entry)) {
      stop->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// The item must belong to a group, which eventFilter checks first. The result is true even when no
// other item can take the focus, so the arrow key is used up either way.
bool KeyboardNavigator::moveAmongItems(QWidget *item, bool forward) {
  const QList<QRadioButton *> items = groupOf(item)->items();
  const qsizetype count = items.size();
  const qsizetype at = items.indexOf(qobject_cast<QRadioButton *>(item));
  for (qsizetype step = 1; step < count; ++step) {
    QRadioButton *next = items[(((at + (forward ? step : -step)) % count) + count) % count];
    if (canTakeFocus(next)) {
      next->setFocus(Qt::TabFocusReason);
      // A click, unlike setItemIndex, also emits clicked, so listeners see the same signal as for
      // the mouse.
      next->click();
      return true;
    }
  }
  return true;
}

bool KeyboardNavigator::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) {
    return QObject::eventFilter(watched, event);
  }
  auto *widget = qobject_cast<QWidget *>(watched);
  const auto *key = static_cast<QKeyEvent *>(event);
  // Keypad Enter carries KeypadModifier; left in, it would fail the NoModifier test below.
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  switch (key->key()) {
  case Qt::Key_Tab:
  case Qt::Key_Backtab: {
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
      return false;
    }
    // Shift with Key_Tab also counts as backward, besides Key_Backtab.
    const bool forward = key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
    if (QWidget *next = nextInOrder(widget, forward)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    // Consumed even when there is no stop, so Qt's own focus chain never gets the key.
    return true;
  }
  case Qt::Key_Return:
  case Qt::Key_Enter:
    if (mods == Qt::NoModifier) {
      if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->click();
      }
      return true;
    }
    return false;
  case Qt::Key_Escape:
    return true;
  case Qt::Key_Left:
  case Qt::Key_Up:
  case Qt::Key_Right:
  case Qt::Key_Down: {
    if (mods != Qt::NoModifier || !qobject_cast<QAbstractButton *>(widget)) {
      return false; // an edit moves its caret
    }
    const bool forward = key->key() == Qt::Key_Right || key->key() == Qt::Key_Down;
    if (groupOf(widget)) {
      return moveAmongItems(widget, forward);
    }
    // A button outside a group walks the whole order; reaching a group focuses its selected item
    // without clicking it.
    if (QWidget *next = nextInOrder(widget, forward)) {
      next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    }
    return true;
  }
  default:
    return false;
  }
}
