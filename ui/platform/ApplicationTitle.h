// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The program's title, made from its executable's file name: the name without
// its directory, cut at its first full stop, every character after the first
// in lower case. "/opt/x/TABLETKI.bin" -> "Tabletki".
QString titleFromExecutablePath(const QString &path);

// The title of the running program.
QString applicationTitle();
