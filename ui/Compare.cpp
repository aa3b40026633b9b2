// SPDX-License-Identifier: MIT
#include "ui/Compare.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/compare.h"
#include "calc/comparetable.h"
#include "calc/strtoint.h"
#include "calc/texts.h"
#include "i18n/Language.h"
#include "ui/platform/DataBar.h"
#include "ui/platform/FormFont.h"
#include "ui/platform/WindowIcon.h"
#include "ui_Compare.h"

namespace {

// Found by its heading, so the bar's value role, its delegate and the extra column width all
// follow the column wherever the table puts it. A result that is not below the column count stops
// the build.
constexpr std::size_t profitColumn = CompareResultColumn("Profit");
static_assert(profitColumn < CompareColumnCount, "the comparison has no profit column");

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The view borrows the bytes, so the array must outlive it; compare() keeps its texts in a local
// array for that reason.
std::string_view view(const QByteArray &bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// The comparison's rows as the table shows them: the cells in the interface
// language, and each row's profit for its bar.
class CompareModel final : public QAbstractTableModel {
public:
  using QAbstractTableModel::QAbstractTableModel;

  // Cells are stored ready to show, so painting converts nothing. The profit is also kept as a
  // number, because the bar needs its size and sign, not its text.
  struct Row {
    std::array<QString, CompareColumnCount> cells;
    double profit = 0;
  };

  // Replaces all rows in one model reset, which also clears the view's selection and current cell.
  // Column widths do not follow by themselves, so fitColumns() comes after it.
  void setRows(std::vector<Row> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
  }

  // Zero under a valid parent marks the model as a flat table: only the invisible root has rows
  // and columns.
  int rowCount(const QModelIndex &parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }
  int columnCount(const QModelIndex &parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(CompareColumnCount);
  }

  QVariant data(const QModelIndex &index, int role) const override {
    if (!index.isValid() || index.row() >= rowCount()) {
      return {};
    }
    const auto column = static_cast<std::size_t>(index.column());
    const Row &row = rows_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
      return row.cells[column];
    case Qt::TextAlignmentRole:
      return alignment(column);
    case DataBarDelegate::valueRole:
      // Other columns answer with an invalid QVariant, meaning no value to draw a bar for.
      return column == profitColumn ? QVariant(row.profit) : QVariant();
    default:
      return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
      return {};
    }
    const auto column = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole) {
      return translatedText(CompareColumns[column].Heading);
    }
    if (role == Qt::TextAlignmentRole) {
      return alignment(column);
    }
    return {};
  }

private:
  // Cells and headings both use this, so a number column's heading sits above its digits on the
  // right.
  static QVariant alignment(std::size_t column) {
    return QVariant::fromValue(Qt::AlignVCenter |
                               (CompareColumns[column].Number ? Qt::AlignRight : Qt::AlignLeft));
  }

  std::vector<Row> rows_;
};

// Keeps the order of the given rows. The separator goes only into the cell texts; the profit is
// taken straight from the result.
std::vector<CompareModel::Row> modelRows(const std::vector<TCompareRow> &rows, char32_t separator) {
  std::vector<CompareModel::Row> out;
  out.reserve(rows.size());
  for (const TCompareRow &row : rows) {
    const TCompareCells cells = CompareRowCells(row, separator);
    CompareModel::Row &shown = out.emplace_back();
    shown.profit = row.Result.Profit;
    for (std::size_t c = 0; c < CompareColumnCount; ++c) {
      // The item texts are the game's, the same in every language; the
      // other words come from calc/texts.h, shown translated.
      const bool word = c > 0 && !CompareColumns[c].Number;
      shown.cells[c] = word ? translatedText(cells[c]) : fromUtf8(cells[c]);
    }
  }
  return out;
}

// The value of a field as the calculation took it: an empty selling price is 0.
QString fieldValue(const QByteArray &text) {
  // Stays 0 for an empty text, which skips the parse. A text that does not parse is shown as
  // entered.
  std::int32_t value = 0;
  if (!text.isEmpty() && !TryStrToInt(view(text), value)) {
    return QString::fromUtf8(text);
  }
  return QString::number(value);
}

// A free function has no translation context of its own, so it borrows TCompare's. The button's
// caption is looked up under TForm1, the context of the main window.
QString placeholderText() {
  return TCompare::tr("Сначала нажми «%1» в главном окне: тут будут все типы таблеток при тех же ценах.")
      .arg(translatedText("TForm1", "Считай капусту!"));
}

} // namespace

TCompare::TCompare(int pixelsPerInch, QWidget *parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TCompare>()) {
  ui_->setupUi(this);
  setWindowIcon(pngIcon({QStringLiteral(":/icons/form1.png")}));
  // The scaled font has to be set before the row height and the window size below are measured
  // from it.
  if (pixelsPerInch != designPixelsPerInch) {
    setFont(formFont(mulDiv(designFontPixelHeight, pixelsPerInch, designPixelsPerInch)));
  }

  QTableView *table = ui_->Table1;
  // The window is the parent of the model and the delegate and deletes both; the view takes
  // ownership of neither.
  auto *model = new CompareModel(this);
  model_ = model;
  bar_ = new DataBarDelegate(this);
  table->setModel(model);
  table->setItemDelegateForColumn(static_cast<int>(profitColumn), bar_);
  // Six pixels over the font's height: a font 15 pixels high gives rows of 21.
  table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setAccessibleName(windowTitle());
  ui_->Label1->setText(placeholderText());

  // The size that shows the whole table for everyday values, from a
  // comparison of such values measured once.
  const TCompareOutcome everyday = CompareShotTypes("100", "3000", "300", "30");
  if (const auto *sample = std::get_if<std::vector<TCompareRow>>(&everyday)) {
    model->setRows(modelRows(*sample, U','));
    fitColumns();
    const int frame = 2 * table->frameWidth();
    const int margins = 2 * layout()->contentsMargins().left();
    // The wider of the table and the label decides. The label holds the placeholder at this point,
    // so that text fits on opening too.
    const int width =
        std::max(table->horizontalHeader()->length() + frame, ui_->Label1->sizeHint().width()) + margins;
    const int height = table->horizontalHeader()->sizeHint().height() + table->verticalHeader()->length() +
                       frame + ui_->Label1->sizeHint().height() + layout()->spacing() + margins;
    resize(width, height);
    // The sample served only for measuring; the window starts with an empty table under the
    // placeholder.
    model->setRows({});
  }

  // Escape closes the window; closed, it is only hidden.
  auto *close = new QAction(this);
  close->setShortcut(Qt::Key_Escape);
  connect(close, &QAction::triggered, this, &QWidget::close);
  addAction(close);

  // The table's menu from the Menu key, and from Shift+F10 as on Windows.
  table->installEventFilter(this);
  connect(table, &QWidget::customContextMenuRequested, this, &TCompare::tableMenuRequested);
  auto *menuKey = new QAction(this);
  menuKey->setShortcut(Qt::SHIFT | Qt::Key_F10);
  connect(menuKey, &QAction::triggered, this, [this] {
    const QTableView *view = ui_->Table1;
    const QRect current = view->visualRect(view->currentIndex());
    // With no current cell the rectangle is invalid, and the menu opens at the viewport's top left
    // corner.
    tableMenuRequested(current.isValid() ? current.center() : QPoint());
  });
  addAction(menuKey);
  table->setFocus();
}

TCompare::~TCompare() = default;

void TCompare::compare(const QStringList &inputTexts, char32_t separator) {
  std::array<QByteArray, 4> texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // value() gives an empty string past the end of the list, so a short list reads as empty
    // fields.
    texts[i] = inputTexts.value(static_cast<qsizetype>(i)).toUtf8();
  }
  const TCompareOutcome outcome =
      CompareShotTypes(view(texts[0]), view(texts[1]), view(texts[2]), view(texts[3]));
  const auto *rows = std::get_if<std::vector<TCompareRow>>(&outcome);
  if (rows == nullptr) {
    // Only a successful calculation comes here, and its texts succeed for
    // every type; the table shown stays.
    return;
  }
  // Both ends start at 0, so the range always contains zero: profits of 50 and 120 give 0 to 120,
  // and -30 and -10 give -30 to 0.
  double lowest = 0;
  double highest = 0;
  for (const TCompareRow &row : *rows) {
    lowest = std::min(lowest, row.Result.Profit);
    highest = std::max(highest, row.Result.Profit);
  }
  bar_->setRange(lowest, highest);
  // The cast holds because the constructor is the only place that sets model_, and it sets a
  // CompareModel.
  static_cast<CompareModel *>(model_)->setRows(modelRows(*rows, separator));
  fitColumns();
  // One arg() call with all four values fills the places in a single pass, so a "%2" inside a
  // value would not be replaced in turn.
  const QString line =
      tr("Посчитано для: руда по %1, кристалл по %2, таблеток %3, продажа по %4 аден")
          .arg(fieldValue(texts[0]), fieldValue(texts[1]), fieldValue(texts[2]), fieldValue(texts[3]));
  ui_->Label1->setText(line);
  ui_->Table1->setAccessibleDescription(line);
}

void TCompare::fitColumns() {
  QTableView *table = ui_->Table1;
  table->resizeColumnsToContents();
  // Room for the bars beside the profits' digits.
  const int profit = static_cast<int>(profitColumn);
  // Half as wide again, 80 pixels becoming 120. The resize above starts from the contents each
  // time, so repeated comparisons do not keep widening it.
  table->setColumnWidth(profit, table->columnWidth(profit) * 3 / 2);
}

QString TCompare::rowsText() const {
  const int rowCount = model_->rowCount();
  if (rowCount == 0) {
    return {};
  }
  QList<int> rows;
  // selectedRows() lists only rows selected across all columns; a few selected cells of a row do
  // not count.
  for (const QModelIndex &index : ui_->Table1->selectionModel()->selectedRows()) {
    rows.append(index.row());
  }
  // The selection comes in no set order; sorting restores the table's, so rows picked as 4, then 1
  // are copied as 1, 4.
  std::sort(rows.begin(), rows.end());
  if (rows.isEmpty()) {
    for (int row = 0; row < rowCount; ++row) {
      rows.append(row);
    }
  }
  const int columnCount = model_->columnCount();
  // Takes any function from column to text, so the headings and the rows are joined by the same
  // rule.
  const auto line = [columnCount](const auto &cell) {
    QStringList cells;
    for (int column = 0; column < columnCount; ++column) {
      cells.append(cell(column));
    }
    return cells.join(u'\t') + u'\n';
  };
  QString text = line(
      [this](int column) { return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString(); });
  for (const int row : std::as_const(rows)) {
    text += line([this, row](int column) { return model_->index(row, column).data().toString(); });
  }
  return text;
}

void TCompare::copyRows() {
  const QString text = rowsText();
  QClipboard *clipboard = QGuiApplication::clipboard();
  if (!text.isEmpty() && clipboard != nullptr) {
    clipboard->setText(text);
  }
}

bool TCompare::eventFilter(QObject *watched, QEvent *event) {
  // The table's own copy takes the current cell alone; this one takes rows.
  if (watched == ui_->Table1 &&
      (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
      static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
    // Accepting the ShortcutOverride makes Qt deliver the key as an ordinary KeyPress instead of
    // firing a shortcut; the copy happens on that second event, so once per press.
    event->accept();
    if (event->type() == QEvent::KeyPress) {
      copyRows();
    }
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// The position is in the viewport's coordinates, as both the table's signal and visualRect() give
// it. exec() returns once the menu closes, so the menu can live on the stack.
void TCompare::tableMenuRequested(const QPoint &position) {
  QMenu menu(this);
  QAction *copy = menu.addAction(tr("Копировать"), this, &TCompare::copyRows);
  copy->setShortcut(QKeySequence::Copy);
  copy->setEnabled(model_->rowCount() > 0);
  menu.exec(ui_->Table1->viewport()->mapToGlobal(position));
}
