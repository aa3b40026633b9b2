// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

inline constexpr int designPixelsPerInch = 96;

// The primary screen's logical pixels per inch (96 when there is no screen).
int screenPixelsPerInch();

// a * b / c rounded to the nearest integer, halves away from zero.
int mulDiv(int a, int b, int c);

// Scales a window that was designed at 96 pixels per inch to `pixelsPerInch`:
// the window font's character height becomes 11 * ppi / 96, rounded, and every
// control below `content` (position and size), the font of a label with a
// font of its own, and `content` itself grow by the ratio of the new font's
// text height to the design height of 13; the parent of `content` grows with
// it and keeps the margin round it. The window's own size stays, so the caller
// puts that parent where it can scroll. At 96 nothing changes.
void scaleWindow(QWidget *window, QWidget *content, int pixelsPerInch);
