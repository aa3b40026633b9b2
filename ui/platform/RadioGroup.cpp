// SPDX-License-Identifier: MIT
#include "ui/platform/RadioGroup.h"

#include <QButtonGroup>
#include <QEvent>
#include <QRadioButton>

#include <utility>

// Keeps a column of radio buttons in step with an exclusive QButtonGroup, whose button ids equal
// the positions in items_. setItems rebuilds both, places the buttons and only then emits
// itemsReplaced, so listeners find the finished list. Later resizes and style changes are carried
// over to the buttons.
RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {}

void RadioGroup::setItems(const QStringList &texts) {
  qDeleteAll(items_);
  items_.clear();
  for (const QString &text : texts) {
    auto *item = new QRadioButton(text, this);
    // Qt does not hand a widget's own style down to its children, so items created later need it
    // set here.
    if (testAttribute(Qt::WA_SetStyle)) {
      item->setStyle(style());
    }
    group_->addButton(item, int(items_.size()));
    items_.append(item);
    if (isVisible()) {
      item->show();
    }
  }
  placeItems();
  emit itemsReplaced();
}

void RadioGroup::changeEvent(QEvent *event) {
  QGroupBox::changeEvent(event);
  if (event->type() == QEvent::StyleChange && testAttribute(Qt::WA_SetStyle)) {
    for (QRadioButton *item : std::as_const(items_)) {
      item->setStyle(style());
    }
  }
}

void RadioGroup::resizeEvent(QResizeEvent *event) {
  QGroupBox::resizeEvent(event);
  placeItems();
}

void RadioGroup::placeItems() {
  for (qsizetype i = 0; i < items_.size(); ++i) {
    // The third item, i = 2, has its top at 17 + 20 * 2 = 57.
    items_[i]->setGeometry(itemLeft, firstItemTop + itemHeight * int(i), width() - itemsInset, itemHeight);
  }
}

// checkedId is -1 when no button is checked.
int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index) {
  if (index >= 0 && index < items_.size()) {
    items_[index]->setChecked(true);
    return;
  }
  // An exclusive group refuses to clear its last checked button.
  group_->setExclusive(false);
  for (QRadioButton *item : items_) {
    item->setChecked(false);
  }
  group_->setExclusive(true);
}
