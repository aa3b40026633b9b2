// SPDX-License-Identifier: MIT
#pragma once

#include <QIcon>
#include <QString>
#include <QStringList>

class QWidget;

// An icon of the PNG pictures in `files`, one size each. They are read as PNG
// outright: left to guess, Qt would first load every image format plugin to
// ask whether it wants the file.
QIcon pngIcon(const QStringList &files);

// Gives `window` the icon in the PNG `file` at once and adds the sizes in
// `largerFiles`, for task switchers and docks that show the icon big, only
// after the window's first paint. Decoding them and, on X11, handing the window
// manager every size as pixels (about 360 KB for 48 to 256 pixels) would
// otherwise come between the start and the first picture of the window. A
// window that is never painted never decodes them.
void setWindowIconWithLargerSizesLater(QWidget *window, const QString &file, const QStringList &largerFiles);
