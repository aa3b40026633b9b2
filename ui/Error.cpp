#include "ui/Error.h"

#include <QIcon>

#include "ui/platform/KeyboardNavigator.h"

TEr::TEr(int pixelsPerInch, QWidget *parent) : QWidget(parent) {
  setupUi(this);
  QIcon icon(QStringLiteral(":/icons/er-16.png"));
  icon.addFile(QStringLiteral(":/icons/er-24.png"));
  setWindowIcon(icon);
  move(designedPosition);
  scaleWindow(this, clientArea, pixelsPerInch);
  new KeyboardNavigator({Button1}, this);
  Button1->setFocus(); // so Enter or Space hides the window at once
  connect(Button1, &QPushButton::clicked, this, &TEr::Button1Click);
}

void TEr::Button1Click() { hide(); }
