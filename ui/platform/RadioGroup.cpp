#include "ui/platform/RadioGroup.h"

#include <QButtonGroup>
#include <QRadioButton>

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent), group_(new QButtonGroup(this)) {}

void RadioGroup::setItems(const QStringList &texts) {
  qDeleteAll(items_);
  items_.clear();
  const int itemWidth = width() - 10; // one column across the group
  for (const QString &text : texts) {
    auto *item = new QRadioButton(text, this);
    item->setGeometry(itemLeft, firstItemTop + itemHeight * int(items_.size()), itemWidth, itemHeight);
    group_->addButton(item, int(items_.size()));
    items_.append(item);
    if (isVisible()) {
      item->show();
    }
  }
}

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
