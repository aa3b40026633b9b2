#include "ui/Error.h"

#include "ui/platform/SmallWindow.h"

TEr::TEr(int pixelsPerInch, QWidget *parent) : QWidget(parent) {
  setupUi(this);
  setUpSmallWindow(this, QStringLiteral(":/icons/er"), designedPosition, clientArea, Button1, pixelsPerInch);
  connect(Button1, &QPushButton::clicked, this, &TEr::Button1Click);
}

void TEr::Button1Click() { hide(); }
