#include "ui/Info.h"

#include <QIcon>

#include "ui/platform/KeyboardNavigator.h"

TAbout::TAbout(int pixelsPerInch, QWidget *parent) : QWidget(parent) {
  setupUi(this);
  QIcon icon(QStringLiteral(":/icons/about-16.png"));
  icon.addFile(QStringLiteral(":/icons/about-24.png"));
  setWindowIcon(icon);
  move(designedPosition);
  scaleWindow(this, clientArea, pixelsPerInch);
  new KeyboardNavigator({Button1}, this);
  Button1->setFocus(); // so Enter or Space hides the window at once
  connect(Button1, &QPushButton::clicked, this, &TAbout::Button1Click);
}

void TAbout::Button1Click() { hide(); }
