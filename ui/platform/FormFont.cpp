// SPDX-License-Identifier: MIT
#include "ui/platform/FormFont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>

#include <cstdio>

#include "ui/platform/NativeWindow.h"

namespace {

const QString faceName = QStringLiteral("MS Sans Serif");

// Where the free face may lie on disk, most likely first; set at configure time
// (TABLETKI_FORM_FONT_FILES). The trailing null keeps the array valid when the
// list is empty. A relative place is beside the program, and such a file, which
// comes with the program, is preferred to the system's face: the Windows build
// carries the free TrueType face, as Qt draws Windows' own bitmap "MS Sans
// Serif" only at its 10-point size, and most Windows systems have it without
// Cyrillic.
constexpr const char *faceFiles[] = {TABLETKI_FORM_FONT_FILES nullptr};

bool shippedWithProgram(const char *file) { return QDir::isRelativePath(QString::fromUtf8(file)); }

// The system's own font database first: Windows has the face, and so has a
// Linux system where it is set up for fontconfig. A substitute the database
// only maps the name to does not count.
bool systemHasFace() {
  if (QFontDatabase::hasFamily(faceName)) {
    return true;
  }
  QFont probe(faceName);
  probe.setPixelSize(designFontPixelHeight);
  return QFontInfo(probe).family().compare(faceName, Qt::CaseInsensitive) == 0;
}

// Where the user finds the face when it is missing: in the program's folder
// when a file comes with the program, else in the package.
QString whereTheFaceComesFrom() {
  for (const char *file : faceFiles) {
    if (file != nullptr && shippedWithProgram(file)) {
      return QStringLiteral("it comes in the program's folder as ") +
             QDir::toNativeSeparators(QString::fromUtf8(file));
    }
  }
  return QStringLiteral("it comes with the package fonts-wine");
}

bool loadFaceFile(bool shipped) {
  for (const char *file : faceFiles) {
    if (file == nullptr || shippedWithProgram(file) != shipped) {
      continue;
    }
    const QString path = shipped ? QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(file)
                                 : QString::fromUtf8(file);
    if (addFontFile(path) >= 0 && QFontDatabase::hasFamily(faceName)) {
      return true;
    }
  }
  return false;
}

bool faceAvailable() {
  static const bool available = [] {
    if (loadFaceFile(true) || systemHasFace() || loadFaceFile(false)) {
      return true;
    }
    std::fprintf(stderr,
                 "morvane-tabletki: font \"MS Sans Serif\" not found; %s. Using the default sans-serif, "
                 "some texts may not fit.\n",
                 whereTheFaceComesFrom().toLocal8Bit().constData());
    return false;
  }();
  return available;
}

// The first of the system's sans-serif faces that Qt can draw at that height.
// Given a face it cannot load, Qt takes any face at all (on Windows' FreeType
// engine the first in the alphabet, a serif one), so each is tried here. When
// none resolves to itself, as fontconfig's alias "Sans Serif" never does, the
// first stands and the system resolves it.
QString systemSansSerif(int pixelHeight) {
  const QStringList families = systemSansSerifFamilies();
  for (const QString &family : families) {
    QFont probe(family);
    probe.setPixelSize(pixelHeight);
    if (QFontInfo(probe).family().compare(family, Qt::CaseInsensitive) == 0) {
      return family;
    }
  }
  return families.value(0);
}

} // namespace

// Read here and added from memory: Qt's font engine on Windows opens a font
// file by its 8-bit name, so adding it by path fails in a folder whose name the
// system's code page cannot spell (a Cyrillic user name on an English system).
int addFontFile(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return -1;
  }
  return QFontDatabase::addApplicationFontFromData(file.readAll());
}

QFont formFont(int pixelHeight) {
  QFont font;
  if (faceAvailable() && pixelHeight == designFontPixelHeight) {
    font.setFamily(faceName);
  } else {
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(systemSansSerif(pixelHeight));
  }
  font.setPixelSize(pixelHeight);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

void installFormFont() { QApplication::setFont(formFont()); }
