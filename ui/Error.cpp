// SPDX-License-Identifier: MIT
#include "ui/Error.h"

#include "calc/texts.h"
#include "i18n/Language.h"
#include "ui/platform/SmallWindow.h"
#include "ui_Error.h"

TEr::TEr(int pixelsPerInch, QWidget *parent) : QWidget(parent), ui_(std::make_unique<Ui::TEr>()) {
  ui_->setupUi(this);
  // The command line gives the same first line; it lives in calc/texts.h.
  ui_->Label1->setText(translatedText(RangeErrorFirstLine));
  setUpSmallWindow(this, QStringLiteral(":/icons/er"), designedPosition, ui_->clientArea, ui_->Button1,
                   pixelsPerInch);
  connect(ui_->Button1, &QPushButton::clicked, this, &TEr::Button1Click);
}

TEr::~TEr() = default;

void TEr::Button1Click() { hide(); }
