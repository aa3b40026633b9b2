// SPDX-License-Identifier: MIT
#include "ui/tabletki.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <variant>

#include "calc/batch.h"
#include "calc/format.h"
#include "calc/shots.h"
#include "calc/texts.h"
#include "i18n/Language.h"
#include "ui/platform/AutoSizeLabel.h"
#include "ui/platform/ErrorDisplay.h"
#include "ui/platform/KeyboardNavigator.h"
#include "ui/platform/NativeWindow.h"
#include "ui/platform/UnscaledStyle.h"
#include "ui/platform/WindowIcon.h"
#include "ui_tabletki.h"

namespace {

// Borrows the bytes without copying, so the array must outlive the view. The size goes along, so a
// NUL inside the text does not end it.
std::string_view view(const QByteArray &bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QString fromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The label of `window` whose property `property` names the result `name`
// ("CostPerShot", "Verdict"), or null.
AutoSizeLabel *findLabel(const QWidget &window, const char *property, std::string_view name) {
  for (AutoSizeLabel *label : window.findChildren<AutoSizeLabel *>()) {
    if (label->property(property).toString() == fromUtf8(name)) {
      return label;
    }
  }
  return nullptr;
}

// The same where the window description must have one: a result's own label.
AutoSizeLabel *labelFor(const QWidget &window, const char *property, std::string_view name) {
  if (AutoSizeLabel *label = findLabel(window, property, name)) {
    return label;
  }
  qFatal("tabletki.ui has no label whose %s is %.*s", property, static_cast<int>(name.size()), name.data());
}

} // namespace

// Defined here because destroying the unique_ptr needs the complete Ui::TForm1, which the header
// only declares.
TForm1::~TForm1() = default;

TForm1::TForm1(RegionalDecimalSeparator::Source separator, QWidget *parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()), decimalSeparator_(std::move(separator)) {
  Ui::TForm1 &ui = *ui_;
  ui.setupUi(this);
  // The title bar's own 32-pixel picture, and the larger sizes of the same
  // picture for task switchers and docks that show the window's icon big.
  QStringList icons{QStringLiteral(":/icons/form1.png")};
  for (const int size : {48, 64, 128, 256}) {
    icons.append(QStringLiteral(":/icons/hicolor/%1x%1/apps/morvane-tabletki.png").arg(size));
  }
  setWindowIconAfterFirstPaint(this, icons);
  move(designedPosition);

  QStringList items;
  for (const std::string_view text : ShotItemTexts) {
    items.append(fromUtf8(text));
  }
  ui.RadioGroup1->setItems(items);

  // The captions the other front ends show too come from calc/texts.h, in the
  // interface language; the description holds their Russian for the designer.
  // The two amounts have none of their own: they share a heading and units.
  for (std::size_t i = 0; i < ResultLines.size(); ++i) {
    resultLabels_[i] = labelFor(*this, "result", ResultLines[i].Name);
    if (AutoSizeLabel *caption = findLabel(*this, "captionOf", ResultLines[i].Name)) {
      caption->setText(translatedText(ResultLines[i].Caption));
    }
  }
  verdictLabel_ = labelFor(*this, "result", VerdictName);
  labelFor(*this, "captionOf", VerdictName)->setText(translatedText(VerdictCaption));
  ui.RadioGroup1->setTitle(translatedText(ShotTypeHeading));

  // Screen readers announce each edit by its caption, and read each result
  // with its heading; the result's text stays its name.
  ui.Label1->setBuddy(ui.Edit1);
  ui.Label2->setBuddy(ui.Edit2);
  ui.Label3->setBuddy(ui.Edit3);
  ui.Label4->setBuddy(ui.Edit4);
  // The two amounts share a heading; their units tell them apart.
  const auto withUnit = [](const QLabel *heading, const QLabel *unit) {
    return heading->text() + u' ' + unit->text();
  };
  ui.Label11->setAccessibleDescription(ui.Label7->text());
  ui.Label12->setAccessibleDescription(withUnit(ui.Label8, ui.Label18));
  ui.Label17->setAccessibleDescription(withUnit(ui.Label8, ui.Label19));
  ui.Label13->setAccessibleDescription(ui.Label9->text());
  ui.Label14->setAccessibleDescription(ui.Label10->text());
  ui.Label16->setAccessibleDescription(ui.Label15->text());

  // Laid out in pixels and never scaled, whatever the screen's DPI.
  useUnscaledStyle(this);

  // The window's one tab order.
  auto *keyboard = new KeyboardNavigator({ui.RadioGroup1, ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Button1,
                                          ui.Button2, ui.CheckBox1, ui.Button3, ui.Button4},
                                         this);
  keyboard->focusFirst();

  // The comparison, from the context menu or by its shortcut anywhere in the
  // window. Shift+F10 opens the context menu as the Menu key does: X11 never
  // makes it a context menu request, so it is a shortcut here everywhere.
  comparisonAction_ = new QAction(comparisonItemText(), this);
  comparisonAction_->setShortcut(comparisonShortcut);
  connect(comparisonAction_, &QAction::triggered, this, &TForm1::showComparison);
  addAction(comparisonAction_);
  // On Windows the same command in the system menu (Alt+Space), where classic
  // Windows tools put their own.
  addSystemMenuCommand(this, comparisonItemText(), comparisonShortcut, [this] { showComparison(); });
  auto *menuKey = new QAction(this);
  menuKey->setShortcut(Qt::SHIFT | Qt::Key_F10);
  connect(menuKey, &QAction::triggered, this, &TForm1::contextMenuForFocus);
  addAction(menuKey);
  for (QLineEdit *edit : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4}) {
    edit->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(edit, &QWidget::customContextMenuRequested, this,
            [this, edit](const QPoint &position) { showContextMenu(edit->mapToGlobal(position), edit); });
  }

  connect(ui.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(ui.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(ui.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(ui.Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

void TForm1::Button1Click() {
  const Ui::TForm1 &ui = *ui_;
  const QByteArray ore = ui.Edit1->text().toUtf8();
  const QByteArray crystal = ui.Edit2->text().toUtf8();
  const QByteArray count = ui.Edit3->text().toUtf8();
  const QByteArray sell = ui.Edit4->text().toUtf8();
  const TCalcOutcome outcome = CalculateBatch(view(ore), view(crystal), view(count), view(sell),
                                              ui.RadioGroup1->itemIndex(), ui.CheckBox1->isChecked());

  if (const auto *result = std::get_if<TCalcResult>(&outcome)) {
    const char32_t separator = decimalSeparator_.separator();
    const auto text = [separator](double value) {
      return QString::fromStdString(FormatResultNumber(value, separator));
    };
    for (std::size_t i = 0; i < ResultLines.size(); ++i) {
      resultLabels_[i]->setText(text(result->*ResultLines[i].Member));
    }
    verdictLabel_->setText(translatedText(VerdictText(result->Verdict)));
    emit calculated({ui.Edit1->text(), ui.Edit2->text(), ui.Edit3->text(), ui.Edit4->text()}, separator);
  } else if (const auto *failure = std::get_if<TConversionError>(&outcome)) {
    showErrorMessage(QString::fromStdString(failure->Message));
  } else {
    emit inputOutOfRange();
  }
}

void TForm1::Button2Click() { close(); }

void TForm1::Button3Click() { emit aboutRequested(); }

// Resets the inputs only; the result labels keep the numbers and verdict of the last successful
// press.
void TForm1::Button4Click() {
  const Ui::TForm1 &ui = *ui_;
  ui.Edit1->setText(QString());
  ui.Edit2->setText(QString());
  ui.Edit3->setText(QString());
  // The selling price goes back to "0", while the other three edits become empty.
  ui.Edit4->setText(QStringLiteral("0"));
  ui.CheckBox1->setChecked(false);
  // -1 leaves no shot type chosen, and a press of Button1 then hands that -1 to CalculateBatch
  // unchanged.
  ui.RadioGroup1->setItemIndex(-1);
}

void TForm1::showComparison() { emit comparisonRequested(); }

QString TForm1::comparisonItemText() { return tr("Сравнить все типы…"); }

void TForm1::contextMenuEvent(QContextMenuEvent *event) {
  // From the keyboard, the menu opens at the focused control, not wherever
  // the mouse pointer happens to be.
  const QWidget *focus = focusWidget();
  const QPoint at = event->reason() == QContextMenuEvent::Keyboard && focus != nullptr
                        ? focus->mapToGlobal(focus->rect().center())
                        : event->globalPos();
  showContextMenu(at, nullptr);
}

void TForm1::showContextMenu(const QPoint &globalPosition, QLineEdit *edit) {
  std::unique_ptr<QMenu> menu;
  if (edit != nullptr) {
    menu.reset(edit->createStandardContextMenu());
    menu->addSeparator();
  } else {
    menu = std::make_unique<QMenu>(this);
  }
  menu->addAction(comparisonAction_);
  menu->exec(globalPosition);
}

void TForm1::contextMenuForFocus() {
  QWidget *target = focusWidget() != nullptr ? focusWidget() : this;
  const QPoint at = target->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QCoreApplication::sendEvent(target, &event);
}
