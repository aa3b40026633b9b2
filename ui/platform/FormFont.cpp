#include "ui/platform/FormFont.h"

#include <QApplication>
#include <QFontDatabase>

#include <cstdio>

namespace {

const QString faceName = QStringLiteral("MS Sans Serif");
const QString freeFaceFile = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");

bool faceAvailable() {
  static const bool available = [] {
    if (QFontDatabase::hasFamily(faceName)) {
      return true;
    }
    if (QFontDatabase::addApplicationFont(freeFaceFile) >= 0 && QFontDatabase::hasFamily(faceName)) {
      return true;
    }
    std::fprintf(stderr,
                 "morvane-tabletki: font \"MS Sans Serif\" not found (install fonts-wine for %s); "
                 "using the default sans-serif, some texts may not fit\n",
                 qPrintable(freeFaceFile));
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
