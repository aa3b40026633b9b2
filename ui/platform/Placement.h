// SPDX-License-Identifier: MIT
#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a window of frame size `frame` opens beside the window whose frame is
// `beside`, within the screen's available area `available`: to its right,
// top edges level, or else to its left, or else on the side with more room,
// then moved and, if it must, shrunk until it lies wholly within the area.
// Returns the new window's frame.
//   beside 100,100 300x200, frame 200x150, available 0,0 1000x800 -> 400,100 200x150
//   the same beside 700,100                                        -> 500,100 (left of it)
QRect frameBeside(const QRect &beside, const QSize &frame, const QRect &available);

// Moves and sizes `window` (not yet shown: its frame is not known, so it is
// taken to be that of `beside`) to open beside `beside` on that window's
// screen.
void placeBeside(QWidget *window, const QWidget *beside);

// Moves `window` wholly onto the available area of its screen, shrinking it
// if it must; a window already there stays.
void keepOnScreen(QWidget *window);
