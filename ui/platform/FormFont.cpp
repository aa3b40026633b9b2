// SPDX-License-Identifier: MIT
#include "ui/platform/FormFont.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>

#include <cstdio>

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

bool loadFaceFile(bool shipped) {
  for (const char *file : faceFiles) {
    if (file == nullptr || shippedWithProgram(file) != shipped) {
      continue;
    }
    const QString path = shipped ? QCoreApplication::applicationDirPath() + u'/' + QString::fromUtf8(file)
                                 : QString::fromUtf8(file);
    if (QFontDatabase::addApplicationFont(path) >= 0 && QFontDatabase::hasFamily(faceName)) {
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
#ifdef Q_OS_WIN
    std::fputs("morvane-tabletki: font \"MS Sans Serif\" not found; it comes in the program's folder as "
               "fonts\\ms_sans_serif.ttf. Using the default sans-serif, some texts may not fit.\n",
               stderr);
#else
    std::fputs("morvane-tabletki: font \"MS Sans Serif\" not found; it comes with the package "
               "fonts-wine. Using the default sans-serif, some texts may not fit.\n",
               stderr);
#endif
    return false;
  }();
  return available;
}

} // namespace

QFont formFont(int pixelHeight) {
  QFont font;
  if (faceAvailable() && pixelHeight == designFontPixelHeight) {
    font.setFamily(faceName);
  } else {
    font.setFamilies({});
    font.setStyleHint(QFont::SansSerif);
    font.setFamily(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
  }
  font.setPixelSize(pixelHeight);
  font.setWeight(QFont::Normal);
  font.setItalic(false);
  return font;
}

void installFormFont() { QApplication::setFont(formFont()); }

void prepareFormFontEngine() {
#ifdef Q_OS_WIN
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "windows:fontengine=freetype");
  }
#endif
}
