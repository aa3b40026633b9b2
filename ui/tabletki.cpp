#include "ui/tabletki.h"

#include <QIcon>

#include <string_view>
#include <variant>

#include "calc/batch.h"
#include "calc/format.h"
#include "calc/shots.h"
#include "ui/Error.h"
#include "ui/Info.h"
#include "ui/platform/ErrorDisplay.h"
#include "ui/platform/KeyboardNavigator.h"
#include "ui/platform/WindowGroup.h"

namespace {

std::string_view view(const QByteArray &bytes) {
  return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

TForm1::TForm1(RegionalDecimalSeparator::Source separator, QWidget *parent)
    : QWidget(parent), decimalSeparator_(std::move(separator)) {
  setupUi(this);
  // The title bar's own 32-pixel picture, and the larger sizes of the same
  // picture for task switchers and docks that show the window's icon big.
  QIcon icon(QStringLiteral(":/icons/form1.png"));
  for (const int size : {48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/morvane-tabletki.png").arg(size));
  }
  setWindowIcon(icon);
  move(designedPosition);

  QStringList items;
  for (const std::string_view text : ShotItemTexts) {
    items.append(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  }
  RadioGroup1->setItems(items);

  // Screen readers announce each edit by its caption.
  Label1->setBuddy(Edit1);
  Label2->setBuddy(Edit2);
  Label3->setBuddy(Edit3);
  Label4->setBuddy(Edit4);

  keyboard_ = new KeyboardNavigator(
      {Edit1, Edit2, Edit3, Edit4, Button1, Button2, CheckBox1, Button3, Button4, RadioGroup1}, this);
  keyboard_->focusFirst();

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

void TForm1::setWindows(TEr *er, TAbout *about) {
  Er = er;
  About = about;
}

void TForm1::Button1Click() {
  const QByteArray ore = Edit1->text().toUtf8();
  const QByteArray crystal = Edit2->text().toUtf8();
  const QByteArray count = Edit3->text().toUtf8();
  const QByteArray sell = Edit4->text().toUtf8();
  const TCalcOutcome outcome = CalculateBatch(view(ore), view(crystal), view(count), view(sell),
                                              RadioGroup1->itemIndex(), CheckBox1->isChecked());

  if (const auto *result = std::get_if<TCalcResult>(&outcome)) {
    const char32_t separator = decimalSeparator_.separator();
    const auto text = [separator](double value) {
      return QString::fromStdString(FormatResultNumber(value, separator));
    };
    Label11->setText(text(result->CostPerShot));
    Label12->setText(text(result->OreNeeded));
    Label13->setText(text(result->TotalCost));
    Label14->setText(text(result->Profit));
    Label16->setText(
        QString::fromUtf8(result->Verdict.data(), static_cast<qsizetype>(result->Verdict.size())));
    Label17->setText(text(result->CrystalsNeeded));
  } else if (const auto *failure = std::get_if<TConversionError>(&outcome)) {
    showErrorMessage(QString::fromStdString(failure->Message));
  } else if (Er != nullptr) {
    showWindow(Er);
  }
}

void TForm1::Button2Click() { close(); }

void TForm1::Button3Click() {
  if (About != nullptr) {
    showWindow(About);
  }
}

void TForm1::Button4Click() {
  Edit1->setText(QString());
  Edit2->setText(QString());
  Edit3->setText(QString());
  Edit4->setText(QStringLiteral("0"));
  CheckBox1->setChecked(false);
  RadioGroup1->setItemIndex(-1);
}
