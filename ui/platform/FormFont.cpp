#include "ui/platform/FormFont.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <cstdio>

namespace {

const QString faceName = QStringLiteral("MS Sans Serif");

// Where the free face may lie on disk, most likely first; set at configure time
// (TABLETKI_FORM_FONT_FILES). The trailing null keeps the array valid when the
// list is empty, as on Windows, where the face comes with the system.
constexpr const char *faceFiles[] = {TABLETKI_FORM_FONT_FILES nullptr};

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

bool loadFaceFile() {
  for (const char *file : faceFiles) {
    if (file != nullptr && QFontDatabase::addApplicationFont(QString::fromUtf8(file)) >= 0 &&
        QFontDatabase::hasFamily(faceName)) {
      return true;
    }
  }
  return false;
}

bool faceAvailable() {
  static const bool available = [] {
    if (systemHasFace() || loadFaceFile()) {
      return true;
    }
    std::fputs("morvane-tabletki: font \"MS Sans Serif\" not found; it comes with the package "
               "fonts-wine. Using the default sans-serif, some texts may not fit.\n",
               stderr);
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
