// SPDX-License-Identifier: MIT
// A second floor: a plain Qt window of the main window's size and place with
// as many widgets of each kind, each with a short Cyrillic text in Qt's
// default font, started the same way. Unlike the empty window, it pays what
// any window with text pays before its first paint, the font database among
// it; the difference to the program is what the program's own code costs.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include "FirstPaintProbe.h"

int main(int argc, char *argv[]) {
  // As in probe_bare.cpp.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  QApplication app(argc, argv);
  installFirstPaintProbe();

  QWidget window;
  window.setObjectName(QStringLiteral("Form1"));
  window.setFixedSize(611, 243);
  window.move(211, 266);
  auto *area = new QWidget(&window);
  area->setGeometry(5, 5, 601, 233);

  auto *group = new QGroupBox(QStringLiteral("Группа"), area);
  group->setGeometry(0, 0, 121, 225);
  for (int i = 0; i < 10; ++i) {
    (new QRadioButton(QStringLiteral("Пункт %1").arg(i), group))->setGeometry(8, 16 + 20 * i, 105, 20);
  }
  for (int i = 0; i < 4; ++i) {
    (new QLineEdit(area))->setGeometry(264, 80 + 32 * i, 113, 21);
    (new QPushButton(QStringLiteral("Кнопка %1").arg(i), area))->setGeometry(128 + 96 * i, 208, 89, 25);
  }
  (new QCheckBox(QStringLiteral("Флажок с текстом подлиннее"), area))->setGeometry(128, 48, 233, 25);
  auto *box = new QFrame(area);
  box->setFrameShape(QFrame::Box);
  box->setGeometry(384, 32, 217, 161);
  for (int i = 0; i < 20; ++i) {
    auto *label = new QLabel(QStringLiteral("Надпись номер %1:").arg(i), area);
    label->move(i < 10 ? 128 : 392, 16 * (i % 10));
    label->adjustSize();
  }
  window.show();
  return QApplication::exec();
}
