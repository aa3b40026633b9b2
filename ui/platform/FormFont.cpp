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
    font.setFamilies(systemSansSerifFamilies());
  }
  font.setPixelSize(pixelHeight);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

void installFormFont() { QApplication::setFont(formFont()); }
