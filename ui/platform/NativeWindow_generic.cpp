// SPDX-License-Identifier: MIT
// A Unix desktop without libxcb: Qt's own behaviour for the taskbar hint. The
// rest is in NativeWindow_unix.cpp.
#include "ui/platform/NativeWindow.h"

void leaveTaskbarToMainWindow(QWidget *) {}

std::optional<QList<QWidget *>> shownStacking(const QList<QWidget *> &) { return std::nullopt; }
