#pragma once

#include <QFont>

// The face every window is laid out for: "MS Sans Serif", whose design size is
// a character height of 11 pixels (13 with its line).
inline constexpr int designFontPixelHeight = 11;

// "MS Sans Serif" at the given character height. When the system lacks the
// face, the free one from fonts-wine is loaded; when that file is missing too,
// standard error says so once. The face is a bitmap font that has only its
// design size, so any other height, and a missing face, give the platform's
// sans-serif at that pixel height instead.
QFont formFont(int pixelHeight = designFontPixelHeight);

// Makes formFont() the application's font, so every window and control uses it.
void installFormFont();
