// SPDX-License-Identifier: MIT
#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio items in one column, with an item index that can
// be -1: no item selected and every button clear. Each item spans the group's
// width less its frame, whenever the items were set and whatever size the
// group gets later (a hidden group applies a new size when it is shown). A
// style set on the group is passed on to its items.
class RadioGroup : public QGroupBox {
  Q_OBJECT

public:
  explicit RadioGroup(QWidget *parent = nullptr);

  // Replaces the items; none is selected afterwards. Emits itemsReplaced().
  void setItems(const QStringList &texts);
  QList<QRadioButton *> items() const { return items_; }

  int itemIndex() const;
  // -1 (or any index out of range) clears every button. Never emits a click.
  void setItemIndex(int index);

  static constexpr int itemLeft = 8;
  static constexpr int firstItemTop = 17;
  static constexpr int itemHeight = 20;
  // The frame on either side of the items: 8 on the left, 2 on the right.
  static constexpr int itemsInset = 10;

signals:
  void itemsReplaced();

protected:
  void changeEvent(QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

private:
  void placeItems();

  QButtonGroup *group_;
  QList<QRadioButton *> items_;
};
