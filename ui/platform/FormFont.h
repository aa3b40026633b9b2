// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

// The face every window is laid out for: "MS Sans Serif", whose design size is
// a character height of 11 pixels (13 with its line).
inline constexpr int designFontPixelHeight = 11;

// "MS Sans Serif" at the given character height. A face file that comes with
// the program (the Windows zip's, beside the executable) is loaded first; then
// the system's font database is asked; then the free face is loaded from the
// files set when the program is configured (fonts-wine's places). When none has
// it, standard error says so once. The face is a bitmap font that has only its
// design size, so any other height, and a missing face, give the platform's
// sans-serif at that pixel height instead, never a serif face. A face file is
// read and added from memory, so it loads from any folder.
QFont formFont(int pixelHeight = designFontPixelHeight);

// Adds the font file at path to the application's fonts, from any folder;
// Qt's font id, or -1 when the file cannot be read or holds no font.
int addFontFile(const QString &path);

// Makes formFont() the application's font, so every window and control uses it.
void installFormFont();
