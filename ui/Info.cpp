// SPDX-License-Identifier: MIT
#include "ui/Info.h"

#include "ui/platform/SmallWindow.h"
#include "ui_Info.h"

// Fills the window from its form, then passes the controls setupUi made to setUpSmallWindow.
TAbout::TAbout(int pixelsPerInch, QWidget *parent) : QWidget(parent), ui_(std::make_unique<Ui::TAbout>()) {
  ui_->setupUi(this);
  setUpSmallWindow(this, QStringLiteral(":/icons/about"), designedPosition, ui_->clientArea, ui_->Button1,
                   pixelsPerInch);
  connect(ui_->Button1, &QPushButton::clicked, this, &TAbout::Button1Click);
}

// Defined here because unique_ptr needs the complete Ui::TAbout to delete it.
TAbout::~TAbout() = default;

void TAbout::Button1Click() { hide(); }
