// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class RadioGroup;

// The keyboard rules of a window, over an explicit tab order. That list is the
// window's only tab order (its .ui file holds none), and a radio group's items
// may be created or replaced at any time: the navigator follows them.
//  - Tab / Shift+Tab go through the order, round again; a RadioGroup in the
//    order stands for its selected item and is passed over when none is.
//  - Entering an edit by keyboard selects its whole text.
//  - Enter clicks the focused push button and does nothing anywhere else;
//    Escape does nothing.
//  - Arrow keys on a push button, check box or radio item move to the previous
//    (Left, Up) or next (Right, Down) control of the same container in tab
//    order, wrapping; among radio items the item reached is also selected.
class KeyboardNavigator : public QObject {
  Q_OBJECT

public:
  KeyboardNavigator(const QList<QWidget *> &order, QObject *parent);

  // The control Tab (forward) or Shift+Tab reaches from `from`, or nullptr.
  QWidget *nextInOrder(QWidget *from, bool forward) const;
  // Focuses the first control of the order that can take the focus.
  void focusFirst();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void watchItems(RadioGroup *group);
  QWidget *stopFor(QWidget *entry) const;
  qsizetype positionOf(QWidget *control) const;
  bool moveAmongItems(QWidget *item, bool forward);

  QList<QPointer<QWidget>> order_;
};
