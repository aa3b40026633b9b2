// SPDX-License-Identifier: MIT
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

#include "tests/ui/TestMain.h"
#include "ui/platform/FormFont.h"

// The window face comes from the system's fonts or, failing that, from the
// file fonts-wine installs; these tests run where that package is installed
// (scripts/deps.sh --ui) and are skipped elsewhere.
class FormFontTest : public QObject {
  Q_OBJECT

private slots:
  void designSizeUsesTheFace();
  void otherSizesUseTheSansSerifFace();
};

namespace {

bool faceFileInstalled() { return QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf")); }

} // namespace

void FormFontTest::designSizeUsesTheFace() {
  if (!faceFileInstalled() && !QFontDatabase::hasFamily(QStringLiteral("MS Sans Serif"))) {
    QSKIP("neither the system nor fonts-wine has \"MS Sans Serif\"");
  }
  const QFont font = formFont(designFontPixelHeight);
  QCOMPARE(QFontInfo(font).family(), QStringLiteral("MS Sans Serif"));
  // Its one strike: 11-pixel characters on a 13-pixel line.
  QCOMPARE(QFontMetrics(font).height(), 13);
  QCOMPARE(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
}

void FormFontTest::otherSizesUseTheSansSerifFace() {
  // The face is a bitmap font with one size; scaled windows get a face that scales.
  const QFont font = formFont(14);
  QVERIFY(QFontInfo(font).family() != QStringLiteral("MS Sans Serif"));
  QCOMPARE(QFontInfo(font).pixelSize(), 14);
}

TABLETKI_TEST_MAIN(FormFontTest)
#include "form_font_test.moc"
