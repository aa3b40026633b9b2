// SPDX-License-Identifier: MIT
#include "ui/platform/ApplicationTitle.h"

#include <QCoreApplication>
#include <QFileInfo>

// Makes the title by string steps alone, without reading the disk.
QString titleFromExecutablePath(const QString &path) {
  QString name = QFileInfo(path).fileName();
  const qsizetype dot = name.indexOf(u'.');
  // A leading full stop counts too: ".bin" gives an empty title.
  if (dot >= 0) {
    name.truncate(dot);
  }
  return name.left(1) + name.mid(1).toLower();
}

QString applicationTitle() { return titleFromExecutablePath(QCoreApplication::applicationFilePath()); }
