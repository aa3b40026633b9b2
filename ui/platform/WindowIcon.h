// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QStringList>

class QWidget;

// An icon of the PNG pictures in `files`, one size each. They are read as PNG
// outright: left to guess, Qt would first load every image format plugin to
// ask whether it wants the file.
QIcon pngIcon(const QStringList &files);

// Gives `window` the icon of the PNG `files`, every size, once the window's
// first frame is painted (afterFirstPaint). Before it, decoding them and, on
// X11, handing the window manager every size as pixels (about 360 KB for 32 to
// 256 pixels) would come between the start and the window's first picture, and
// so would Qt's search for image format plugins, which the first picture read
// makes. A window that is never painted never decodes them.
void setWindowIconAfterFirstPaint(QWidget *window, const QStringList &files);
