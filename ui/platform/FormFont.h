// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The face every window is laid out for: "MS Sans Serif", whose design size is
// a character height of 11 pixels (13 with its line).
inline constexpr int designFontPixelHeight = 11;

// "MS Sans Serif" at the given character height. The system's font database
// is asked first; only when it lacks the face is the free one loaded from a
// file (fonts-wine's, at a place set when the program is configured). When
// neither has it, standard error says once which package provides it. The face is a bitmap font that has only
// its design size, so any other height, and a missing face, give the platform's sans-serif at that pixel
// height instead.
QFont formFont(int pixelHeight = designFontPixelHeight);

// Before the QApplication exists: on Windows, Qt's FreeType font engine, the
// one that loads the face's TrueType file; its default engine does not. Elsewhere
// nothing. A platform given on the command line still wins.
void prepareFormFontEngine();

// Makes formFont() the application's font, so every window and control uses it.
void installFormFont();
