// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QString>

class QPushButton;
class QWidget;

// What the two small windows share once their description is built: the icon
// (`<iconBase>-16.png` and `-24.png`), the designed place, the scaling for the
// screen, and the keyboard rules around their one button, which has the focus
// on first show so Enter or Space hides the window at once.
void setUpSmallWindow(QWidget *window, const QString &iconBase, QPoint designedPosition, QWidget *content,
                      QPushButton *button, int pixelsPerInch);
