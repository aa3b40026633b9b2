#include "ui/Info.h"

#include "ui/platform/SmallWindow.h"

TAbout::TAbout(int pixelsPerInch, QWidget *parent) : QWidget(parent) {
  setupUi(this);
  setUpSmallWindow(this, QStringLiteral(":/icons/about"), designedPosition, clientArea, Button1,
                   pixelsPerInch);
  connect(Button1, &QPushButton::clicked, this, &TAbout::Button1Click);
}

void TAbout::Button1Click() { hide(); }
